// Residuals and Jacobian of procedure declarations through the template,
// against the same stand-in routine called directly (DirectCall): the floor
// packs the inputs and reads the outputs as any caller must, the limit calls
// the routine alone.
//
// Between two requests the host moves one input, as a solver moves the
// point, so that every residual request calls the routine; both sides do.
// The host's journal, its record for the tests, is off while they run, as a
// host keeps no log of its calls while it solves.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "benchmarks.h"
#include "compare.h"
#include "dynamic_library.h"
#include "frame/create.h"
#include "kz_journal.h"
#include "kz_procedure.h"
#include "pellicon.h"
#include "procedures/declarations.h"

namespace bench {
namespace {

// Keeps the host's journal off while it lives.
struct Unrecorded {
  Unrecorded() { Journal::SetRecording(false); }
  ~Unrecorded() { Journal::SetRecording(true); }
  Unrecorded(const Unrecorded&) = delete;
  Unrecorded& operator=(const Unrecorded&) = delete;
};

// A model whose one statement is the call under measure; its members are
// the call's arguments.
class CallHolder : public KZ_GENERICMODEL {
 public:
  CallHolder() : KZ_GENERICMODEL(true) {}

  KZ_REALVARIABLE& Variable(double value) { return Valued(Member<KZ_REALVARIABLE>(), value); }
  KZ_REALPARAMETER& Parameter(double value) { return Valued(Member<KZ_REALPARAMETER>(), value); }
  // n variables, the k-th of value base + k * step.
  std::vector<KZ_REALVARIABLE*> Variables(int n, double base, double step) {
    std::vector<KZ_REALVARIABLE*> array;
    for (int k = 0; k < n; ++k) array.push_back(&Variable(base + k * step));
    return array;
  }

  // Makes the call's equations as the expression pass does and returns the
  // declaration the model's equations keep.
  template <class D, class Arguments>
  D& Declare(Arguments arguments) {
    D* call;
    if constexpr (std::is_constructible_v<D, bool, int, KZ_COMPONENTLISTNAME*>)
      call = CreateForHost<D>(false, 0, &COMPONENTLIST());
    else
      call = CreateForHost<D>(false, 0);
    arguments(*call);
    call->LastArgument();
    arguments(*call);
    call->LastArgument();
    std::vector<int> rows(call->m_outputElementCount * (1 + call->m_solverInputCount) + 1);
    std::vector<int> cols(rows.size());
    int* r = rows.data();
    int* c = cols.data();
    int counter = 1;
    call->CreateEquationsAndSetGroup(1, 1, r, c, counter, this, "Call", 0);
    call->Release();
    return *static_cast<D*>(ProcedureCalls().Calls().at(0).procedure);
  }

 private:
  template <class T>
  T& Member() {
    auto* member = new T(true);
    members_.emplace_back(member);
    member->AddProperty(this, ("M" + std::to_string(members_.size())).c_str(), nullptr, KZ_DirNone, false);
    return *member;
  }
  template <class T>
  static T& Valued(T& member, double value) {
    member.SetCurrentValue(value);
    return member;
  }
  std::vector<std::unique_ptr<KZ_VarParam>> members_;
};

template <class D>
void Array(D& call, const std::vector<KZ_REALVARIABLE*>& elements) {
  call.Argument();
  call.SetDimensionSize(static_cast<int>(elements.size()));
  for (KZ_REALVARIABLE* v : elements) call.Element(*v);
}

// The stand-in routine called directly, on a buffer of its own laid out as
// the template laid out the declaration's, making the routine calls that the
// request makes by the declaration's rules: the routine's own derivatives, or
// one-sided differences over the solver inputs, each perturbing its word.
//
// As a caller (the floor) it does what any caller of the routine must: it
// packs the inputs from their variables through the host's API, presets the
// outputs from theirs where the declaration asks for it, sees whether the
// routine moved an input where the declaration writes its inputs back, reads
// the output variables for the residuals, and perturbs an input for a
// difference through its variable. Alone (the limit) it calls the routine on
// the buffer as it stands, with output values read once.
template <class D>
class DirectCall {
 public:
  DirectCall(D& call, bool asCaller)
      : asCaller_(asCaller),
        presetsOutputs_(call.PresetOutputs()),
        buffer_(call.m_buffer, call.m_buffer + call.BufferWords()),
        kept_(call.GetOffset(D::InputArgs())),
        dims_(call.DimSizes(), call.DimSizes() + DimensionSizes()),
        offsets_(call.GetOffsets(0), call.GetOffsets(0) + D::TotalArgs()),
        derivatives_(call.m_derivatives, call.m_derivatives + call.m_derivativeCount),
        inputDims_(call.InputDimCount()),
        outputWord_(call.GetOffset(D::InputArgs())),
        inputElements_(call.m_inputElementCount),
        outputElements_(call.m_outputElementCount),
        hostIntValue_(call.m_hostIntValue),
        routine_(dynamic_library::Function<KZ_Routine14>(KZ_RoutineLibraries::Handle(call.DLLName()),
                                                         call.ProcedureName())) {
    for (int j = 0; j < call.m_outputCount; ++j) {
      outputs_.push_back(call.OutputVar(j));
      outputValues_.push_back(call.OutputVar(j)->Real());
    }
    presets_.resize(outputs_.size());
    // The inputs' variables and words, and the solver inputs' words and
    // derivative columns.
    int dim = 0, column = 0, variable = 0;
    for (int a = 0; a < D::InputArgs(); ++a) {
      int n = 1;
      for (int d = 0; d < D::Dimensions(a); ++d) n *= call.DimSizes()[dim++];
      if (!call.ByReference(a)) {
        ++column;
        continue;
      }
      for (int e = 0; e < n; ++e, ++column) {
        KZ_VarParam* v = call.m_variables[variable++];
        inputs_.push_back({v, call.GetOffset(a), e, D::Type(a)});
        if (v->IsSolverVariable()) {
          solverWords_.push_back(call.GetOffset(a) + e);
          solverColumns_.push_back(column);
          solverVariables_.push_back(dynamic_cast<KZ_REALVARIABLE*>(v));
        }
      }
    }
  }
  bool Ready() const { return routine_ != nullptr; }

  // Dimension sizes over all arguments.
  static int DimensionSizes() {
    int sizes = 0;
    for (int a = 0; a < D::TotalArgs(); ++a) sizes += D::Dimensions(a);
    return sizes;
  }

  void Residuals(double* values) {
    if (asCaller_) Pack();
    Call(D::ReturnsDerivatives() ? KZ_ProcedureType::CallDerivatives : KZ_ProcedureType::CallResiduals);
    for (size_t j = 0; j < outputs_.size(); ++j)
      values[j] = (asCaller_ ? outputs_[j]->Real() : outputValues_[j]) - buffer_[outputWord_ + j];
  }

  // Right after Residuals, at its point: as a caller it reads the point
  // again, and calls the routine again where its derivatives are not for it.
  void Jacobian(double* values) {
    const size_t stride = 1 + solverWords_.size();
    const size_t outputs = outputs_.size();
    for (size_t j = 0; j < outputs; ++j) values[j * stride] = 1.0;
    const bool moved = asCaller_ && Pack();
    if (D::ReturnsDerivatives()) {
      if (moved) Call(KZ_ProcedureType::CallDerivatives);
      for (size_t j = 0; j < outputs; ++j)
        for (size_t c = 0; c < solverColumns_.size(); ++c)
          values[j * stride + 1 + c] = -derivatives_[j * inputElements_ + solverColumns_[c]];
      return;
    }
    if (D::AlwaysCall() || D::InputArgs() == 0 || moved) Call(KZ_ProcedureType::CallResiduals);
    const double* results = buffer_.data() + outputWord_;
    const std::vector<double> base(results, results + outputs);
    for (size_t c = 0; c < solverWords_.size(); ++c) {
      double& x = buffer_[solverWords_[c]];
      const double held = x, h = std::fabs(held) > 1.0 ? std::fabs(held) * 1e-6 : 1e-6;
      KZ_REALVARIABLE* variable = solverVariables_[c];
      if (asCaller_ && variable) {
        // The perturbed point is the variable's, within its bounds, set
        // through the host and set back after the call.
        const double lower = variable->KZ_LOWERValue(), upper = variable->KZ_UPPERValue();
        auto inside = [&](double point) { return lower <= point && point <= upper; };
        variable->SetCurrentValue(inside(held + h)   ? held + h
                                  : inside(held - h) ? held - h
                                  : held - lower <= upper - held ? upper
                                                                 : lower);
        x = variable->Real();
        Call(KZ_ProcedureType::CallResiduals);
        variable->SetCurrentValue(held);
      } else {
        x = held + h;
        Call(KZ_ProcedureType::CallResiduals);
      }
      const double step = x - held;
      x = held;
      for (size_t j = 0; j < outputs; ++j) values[j * stride + 1 + c] = -(results[j] - base[j]) / step;
    }
    std::copy(base.begin(), base.end(), buffer_.data() + outputWord_);
  }

  // Whether the routine has moved an input that the caller gives back.
  bool Moved() const { return moved_; }

 private:
  struct Input {
    KZ_VarParam* variable;
    int word, element, type;
  };

  // The inputs from their variables, and the outputs to preset from theirs;
  // true when an input moved.
  bool Pack() {
    char* bytes = reinterpret_cast<char*>(buffer_.data());
    bool moved = false;
    for (const Input& in : inputs_) {
      if (in.type == 4) {
        double& word = buffer_[in.word + in.element];
        const double value = in.variable->Real();
        moved |= !(word == value);
        word = value;
      } else if (in.type != 5) {
        int32_t& slot = reinterpret_cast<int32_t*>(bytes + 8 * in.word)[in.element];
        const int32_t value = in.variable->Integer();
        moved |= slot != value;
        slot = value;
      } else {
        char field[ConstProcValue::kTextWidth];
        const char* text = in.variable->String();
        const size_t n = std::min(std::strlen(text), sizeof field);
        std::memcpy(field, text, n);
        std::memset(field + n, ' ', sizeof field - n);
        char* slot = bytes + 8 * in.word + sizeof field * in.element;
        moved |= std::memcmp(slot, field, sizeof field) != 0;
        std::memcpy(slot, field, sizeof field);
      }
    }
    if (presetsOutputs_)
      for (size_t j = 0; j < outputs_.size(); ++j) presets_[j] = outputs_[j]->Real();
    return moved;
  }

  void Call(int32_t type) {
    double* inputs = buffer_.data();
    const size_t inputBytes = sizeof(double) * outputWord_;
    if (asCaller_ && presetsOutputs_) std::copy(presets_.begin(), presets_.end(), inputs + outputWord_);
    if (asCaller_ && D::PostsetInputs()) std::memcpy(kept_.data(), inputs, inputBytes);
    int32_t failure = 1, hostIntValue = hostIntValue_;
    routine_(inputs, dims_.data(), inputs, dims_.data() + inputDims_, offsets_.data(), offsets_.data() + D::InputArgs(),
             &failure, &hostIntArg_, nullptr, &hostIntValue, derivatives_.data(), &outputElements_, &inputElements_,
             &type);
    if (asCaller_ && D::PostsetInputs()) moved_ = moved_ || std::memcmp(kept_.data(), inputs, inputBytes) != 0;
  }

  bool asCaller_, presetsOutputs_;
  std::vector<double> buffer_, kept_;
  std::vector<int32_t> dims_, offsets_;
  std::vector<double> derivatives_;
  int inputDims_, outputWord_;
  int32_t inputElements_, outputElements_, hostIntArg_ = 0, hostIntValue_;
  KZ_Routine14* routine_;
  std::vector<KZ_VarParam*> outputs_;
  std::vector<double> outputValues_, presets_;
  std::vector<Input> inputs_;
  std::vector<int> solverWords_, solverColumns_;
  std::vector<KZ_REALVARIABLE*> solverVariables_;
  bool moved_ = false;
};

// One declaration with its arguments, ready to be asked for residuals and a
// Jacobian, and its direct call.
template <class D>
struct Measured {
  template <class Arguments>
  Measured(int components, Arguments arguments) {
    std::string list;
    for (int k = 1; k <= components; ++k) list += "C" + std::to_string(k) + "\"";
    holder.COMPONENTLIST().Components().AssignUser(KZ_StrSetValue(list.c_str()));
    call = &holder.Declare<D>([&](D& c) { arguments(holder, c, moved); });
    if (moved) start = moved->Real();
    residuals.resize(call->m_outputCount);
    jacobian.resize(call->m_outputCount * (1 + call->m_solverInputCount));
    clearLog = dynamic_library::Function<void()>(KZ_RoutineLibraries::Handle(call->DLLName()), "standin_ClearLog");
  }

  // The host moves the point, to one that no request has seen; the library
  // or a direct call answers.
  void Move() {
    if (moved) moved->SetCurrentValue(start + 1e-9 * double(++moves));
  }
  void Residuals() {
    int index = 0;
    call->Residuals(residuals.data(), index);
  }
  void Jacobian() {
    int index = 0;
    call->Jacobian(jacobian.data(), index);
  }

  CallHolder holder;
  D* call = nullptr;
  KZ_REALVARIABLE* moved = nullptr;
  std::vector<double> residuals, jacobian;
  void (*clearLog)() = nullptr;
  double start = 0.0;
  long moves = 0;
};

// Three figures of one declaration: residuals, residuals with the Jacobian,
// and the Jacobian alone as their difference.
template <class D, class Arguments>
void Register(const char* name, int components, Arguments arguments) {
  const std::string figure = std::string("call ") + name + " n=" + std::to_string(components);
  auto measure = [=](benchmark::State& state, bool withJacobian) {
    Unrecorded unrecorded;
    auto measured = std::make_shared<Measured<D>>(components, arguments);
    Measured<D>& m = *measured;
    m.Residuals();
    m.Jacobian();
    auto floor = std::make_shared<DirectCall<D>>(*m.call, true);
    auto limit = std::make_shared<DirectCall<D>>(*m.call, false);
    if (!floor->Ready() || !m.clearLog) {
      state.SkipWithError("the stand-in routine was not found");
      return;
    }
    auto side = [&m, withJacobian](auto run) {
      return Side{[&m, withJacobian, run] {
                    m.Move();
                    run(withJacobian);
                  },
                  [&m] { m.clearLog(); }};
    };
    Side library = side([&m](bool jacobian) {
      m.Residuals();
      if (jacobian) m.Jacobian();
    });
    auto direct = [&m](std::shared_ptr<DirectCall<D>> call) {
      return [&m, call](bool jacobian) {
        call->Residuals(m.residuals.data());
        if (jacobian) call->Jacobian(m.jacobian.data());
      };
    };
    Compare(state, figure + (withJacobian ? " Residuals+Jacobian" : " Residuals"), library, side(direct(floor)),
            side(direct(limit)));
    if (floor->Moved()) state.SkipWithError("the routine moved an input: the library writes it back");
  };
  bench::Register(figure + " Residuals", [=](benchmark::State& s) { measure(s, false); });
  bench::Register(figure + " Residuals+Jacobian", [=](benchmark::State& s) { measure(s, true); });
}

// A two-phase flash with a local parameter set: one output, derivatives by
// differences over three composition arrays and nine scalars.
void Flash2(int n) {
  Register<KZProc_PFLASH2_PAR>("PFLASH2_PAR", n, [n](CallHolder& h, KZProc_PFLASH2_PAR& c, KZ_REALVARIABLE*& moved) {
    moved = &h.Variable(300.0);
    c.Argument(*moved);
    c.Argument(h.Variable(1.5));
    Array(c, h.Variables(n, 0.5 / n, 0.0));
    Array(c, h.Variables(n, 0.4 / n, 1e-4));
    c.Argument(h.Variable(0.3));
    Array(c, h.Variables(n, 1.1, 0.01));
    for (int k = 0; k < 6; ++k) c.Argument(h.Variable(10.0 + k));
    c.Argument(1);
    c.Argument(h.Variable(0.0));
  });
}

// A three-phase flash: derivatives by differences over state and composition,
// three composition arrays and five scalars out.
void Flash3(int n) {
  Register<KZProc_PFLASH3>("PFLASH3", n, [n](CallHolder& h, KZProc_PFLASH3& c, KZ_REALVARIABLE*& moved) {
    moved = &h.Variable(300.0);
    c.Argument(*moved);
    c.Argument(h.Variable(1.5));
    Array(c, h.Variables(n, 1.0 / n, 0.0));
    c.Argument("Rigorous");
    for (int k = 0; k < 3; ++k) Array(c, h.Variables(n, 0.0, 0.0));
    for (int k = 0; k < 5; ++k) c.Argument(h.Variable(0.0));
  });
}

// Molar weights: no inputs, so every request calls the routine.
void MolWeights(int n) {
  Register<KZProc_PMOLWEIGHTS>("PMOLWEIGHTS", n, [n](CallHolder& h, KZProc_PMOLWEIGHTS& c, KZ_REALVARIABLE*&) {
    Array(c, h.Variables(n, 0.0, 0.0));
  });
}

// Equilibrium ratios with the routine's own derivatives.
void EquilibriumRatios(int n) {
  Register<KZProc_PYKX>("PYKX", n, [n](CallHolder& h, KZProc_PYKX& c, KZ_REALVARIABLE*& moved) {
    Array(c, h.Variables(n, 0.3 / n, 0.0));
    Array(c, h.Variables(n, 0.7 / n, 0.0));
    Array(c, h.Variables(n, 2.0, 0.1));
    c.Argument(h.Parameter(1.0));
    moved = &h.Variable(300.0);
    c.Argument(*moved);
    c.Argument(h.Variable(1.5));
    c.Argument("Text");
    Array(c, h.Variables(n, 0.0, 0.0));
  });
}
}  // namespace

void RegisterProcedureCalls() {
  for (int n : {10, 100}) {
    Flash2(n);
    Flash3(n);
    MolWeights(n);
    EquilibriumRatios(n);
  }
}

}  // namespace bench
