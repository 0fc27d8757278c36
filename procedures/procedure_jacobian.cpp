// Residuals and Jacobian rows of a procedure call: the routine's own
// derivatives, or one-sided finite differences over the solver inputs.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "kz_varparam.h"
#include "procedures/procedure_engine.h"

namespace {
constexpr double kLargest = 1.79769313486231e308;  // the clamp of a finite difference
constexpr double kBaseStep = 1e-6;

// x plus a step of 1e-6, scaled by |x| above 1; backwards when that leaves
// the bounds, else the farther bound.
double PerturbedPoint(const KZ_VarParam& v, double x) {
  // A solver variable without bounds (a time derivative) is unbounded.
  double lower = -std::numeric_limits<double>::infinity(), upper = std::numeric_limits<double>::infinity();
  if (const auto* real = dynamic_cast<const KZ_REALVARIABLE*>(&v)) {
    lower = real->KZ_LOWERValue();
    upper = real->KZ_UPPERValue();
  }
  const double h = std::fabs(x) > 1.0 ? std::fabs(x) * kBaseStep : kBaseStep;
  auto inside = [&](double point) { return lower <= point && point <= upper; };
  if (inside(x + h)) return x + h;
  if (inside(x - h)) return x - h;
  return x - lower <= upper - x ? upper : lower;
}

// −d/h, clamped to ±K where the quotient would exceed it; 0 for a zero step
// at which nothing moved.
double Quotient(double d, double h) {
  if (std::fabs(h) <= 1.0 && std::fabs(d) > std::fabs(h) * kLargest) return (h < 0) == (d < 0) ? -kLargest : kLargest;
  if (h == 0.0) return 0.0;
  return -d / h;
}

bool NotANumber(double x) { return !(x == x); }
}  // namespace

int KZ_ProcedureEngine::Residuals(double* values, int& index) {
  KZ_ProcedureType& c = call_;
  const int result = CallFn(KZ_ProcedureType::CallResiduals, true);
  const long outputs = c.m_outputCount;
  if (result >= 0) {
    const double* results = c.m_buffer + InputWords();
    // The output element variables follow the input element variables.
    const long withVariable = std::clamp<long>(long(state_.variableRoom) - c.m_inputVarCount, 0, outputs);
    KZ_VarParam* const* variables = c.m_variables + c.m_inputVarCount;
    double* row = values + index;
    for (long j = 0; j < outputs; ++j) {
      KZ_VarParam* output = j < withVariable ? variables[j] : nullptr;
      row[j] = (output ? output->Real() : 0.0) - results[j];
    }
  }
  index += static_cast<int>(outputs);
  return result;
}

int KZ_ProcedureEngine::Jacobian(double* values, int& index) {
  if (!call_.m_derivativeMatrix) call_.m_derivativeMatrix = Obtain<double>(MatrixEntries());
  const int result = CallFn(KZ_ProcedureType::CallJacobian, true);
  if (result < 0 || shape_.returnsDerivatives || !state_.jacobianStale) {
    CopyRows(values, index);
    // Without a matrix the rows hold no derivative.
    return result < 0 || call_.m_derivativeMatrix ? result : kOutOfMemory;
  }
  return FiniteDifferences(values, index, result);
}

long KZ_ProcedureEngine::MatrixEntries() const { return long(call_.m_inputElementCount) * call_.m_outputElementCount; }

// Calls `each(column, variable, argument, element)` for every input element:
// its column in the derivative matrix, its index in m_variables (-1 for a
// constant), its argument and its place in the argument.
template <class Each>
void KZ_ProcedureEngine::ForEachInputElement(Each each) const {
  int dim = 0, column = 0, variable = 0;
  for (int a = 0; a < shape_.inputs; ++a) {
    long n = 1;
    for (int d = 0; d < Dimensions(a); ++d) n *= dimSizes_[dim++];
    if (!byReference_[a]) {
      each(column++, -1, a, 0L);
      continue;
    }
    for (long e = 0; e < n; ++e) each(column++, variable++, a, e);
  }
}

// Each row: 1 for its output, then the stored derivative of every solver
// input. The rows are written an argument at a time, all rows together.
void KZ_ProcedureEngine::CopyRows(double* values, int& index) const {
  const double* matrix = call_.m_derivativeMatrix;
  const long columns = call_.m_inputElementCount;
  const long variables = state_.inputRoom;
  const int rows = call_.m_outputCount;
  const long width = 1 + call_.m_solverInputCount;
  double* out = values + index;
  for (int j = 0; j < rows; ++j) out[j * width] = 1.0;
  long dim = 0, column = 0, variable = 0, entry = 1;  // entry: the argument's first place in a row
  for (int a = 0; a < shape_.inputs; ++a) {
    long n = 1;
    for (int d = 0; d < Dimensions(a); ++d) n *= dimSizes_[dim++];
    if (!byReference_[a]) {
      ++column;
      continue;
    }
    // Elements with a variable, and those of them with a stored entry.
    const long own = std::clamp(variables - variable, 0L, n);
    const long stored = matrix ? std::clamp(columns - column, 0L, own) : 0;
    if (stored == own && AllSolverInputs(variable, own)) {
      // Every element is a solver variable with its entry: one block a row.
      for (int j = 0; j < rows; ++j)
        std::memcpy(out + j * width + entry, matrix + j * columns + column, sizeof(double) * own);
      entry += own;
    } else {
      long place = entry;
      for (int j = 0; j < rows; ++j) {
        place = entry;
        for (long e = 0; e < own; ++e)
          if (SolverInput(variable + e)) out[j * width + place++] = e < stored ? matrix[j * columns + column + e] : 0.0;
      }
      entry = place;
    }
    column += n;
    variable += n;
  }
  index += static_cast<int>(rows * width);
}

// One-sided differences over the solver inputs, bounded by their limits.
int KZ_ProcedureEngine::FiniteDifferences(double* values, int& index, int result) {
  KZ_ProcedureType& c = call_;
  KZ_ProcedureState& s = state_;
  const int outputs = c.m_outputCount;
  const int solverInputs = c.m_solverInputCount;
  const int stride = 1 + solverInputs;
  double* results = c.m_buffer + InputWords();
  if (solverInputs == 0) {
    // Nothing to perturb: each row is its 1.
    for (int j = 0; j < outputs; ++j) values[index + j] = 1.0;
    index += outputs;
    if (c.m_derivativeMatrix) s.jacobianStale = false;
    return result;
  }
  if (!ObtainWorkArray()) {
    CopyRows(values, index);
    return kOutOfMemory;
  }
  std::memcpy(s.savedOutputs, results, sizeof(double) * outputs);

  // An input that stands for one element alone, packed as a number, is
  // perturbed on the short path.
  const bool alone = !InputsAliased();
  ShortPath path{s.savedOutputs + outputs};
  KZ_Value value(0.0, kValueTag);
  bool complete = true;
  int column = 0;  // the column among the solver inputs
  ForEachInputElement([&](int, int variable, int argument, long element) {
    if (!SolverInput(variable) || column >= solverInputs) return;
    KZ_VarParam& v = *c.m_variables[variable];
    auto entry = [&](int row) -> double& { return values[index + row * stride + 1 + column]; };
    KZ_IncrementalUpdate* controller = KZ_ProcedureType::UpdateController();
    if (controller && !controller->IsVariableInUpdate(&v)) {
      for (int j = 0; j < outputs; ++j) entry(j) = 0.0;
      ++column;
      return;
    }
    const double x = v.Real();
    const double p = PerturbedPoint(v, x);
    const double h = p - x;
    const int type = Type(argument);
    const bool onShortPath = alone && (type == 2 || type == 3 || type == 4);
    SetInput(v, p, value);
    const int r =
        onShortPath ? PerturbedCall(v, argument, element, path) : CallFn(KZ_ProcedureType::CallResiduals, true);
    v.SetCurrentValue(x);
    if (onShortPath)
      MovedBack(v, argument, element, path);
    else
      path.synced = false;
    if (r < 0) {
      // No derivative from a failed evaluation: its column reads 0 and the
      // next request tries again.
      if (result >= 0) result = r;
      complete = false;
      for (int j = 0; j < outputs; ++j) entry(j) = 0.0;
      ++column;
      return;
    }
    for (int j = 0; j < outputs; ++j) entry(j) = Quotient(results[j] - s.savedOutputs[j], h);
    ++column;
  });
  for (int j = 0; j < outputs; ++j) values[index + j * stride] = 1.0;
  StoreRows(values + index, stride);
  index += outputs * stride;

  PackInputVars();
  std::memcpy(results, s.savedOutputs, sizeof(double) * outputs);
  // Rows that could not be stored are computed again on the next request.
  if (complete && c.m_derivativeMatrix) s.jacobianStale = false;
  return result;
}

bool KZ_ProcedureEngine::InputsAliased() {
  KZ_ProcedureType& c = call_;
  if (state_.aliased < 0) {
    const long inputs = std::min<long>(c.m_inputVarCount, state_.inputRoom);
    const long all = std::min<long>(long(c.m_inputVarCount) + c.m_outputElementCount, state_.variableRoom);
    bool aliased = false;
    for (long i = 0; i < inputs && !aliased; ++i)
      if (SolverInput(i))
        for (long j = 0; j < all && !aliased; ++j) aliased = j != i && c.m_variables[j] == c.m_variables[i];
    state_.aliased = aliased;
  }
  return state_.aliased;
}

// The residual call at a point that differs from the pass's point in v
// alone. The inputs are packed in full only when the buffer no longer holds
// the point; otherwise v's word alone.
int KZ_ProcedureEngine::PerturbedCall(KZ_VarParam& v, int argument, long element, ShortPath& path) {
  KZ_ProcedureType& c = call_;
  CallType type = KZ_ProcedureType::CallResiduals;
  Prepare(type);
  if (shape_.version == 4 && !BuildIndexArrays()) return kOutOfMemory;
  if (path.synced) {
    if (path.carried) c.m_inputsChanged = true;
    PackElement(v, argument, element);
    // Where packing the inputs leaves it, for the outputs that follow.
    c.m_packCursor = c.m_variables + std::min(c.m_inputVarCount, state_.inputRoom);
    if (Type(argument) == 4 && NotANumber(v.Real())) path.lossy = true;
  } else {
    PackInputVars();
    std::memcpy(state_.packedInputs, c.m_buffer, InputBytes());
    path.lossy = shape_.postsetInputs && LossyInputs();
    path.synced = true;
  }
  path.carried = path.touched = path.wroteBack = false;
  return Invoke(type, true, &path);
}

// After the call v is back at the point. When the routine left the other
// input words alone and nothing was written back, v's word is moved back too,
// which the next call counts as a change of its inputs; otherwise the next
// call packs every input again.
void KZ_ProcedureEngine::MovedBack(KZ_VarParam& v, int argument, long element, ShortPath& path) {
  if (!path.synced) return;
  if (path.touched || path.wroteBack) {
    path.synced = false;
    return;
  }
  path.carried = PackElement(v, argument, element);
  if (Type(argument) == 4 && NotANumber(v.Real())) path.synced = false;
}

// As PackInputVars would pack the element; the packed inputs follow the buffer.
bool KZ_ProcedureEngine::PackElement(KZ_VarParam& v, int argument, long element) {
  const std::size_t at = sizeof(double) * GetOffset(argument);
  char* word = reinterpret_cast<char*>(call_.m_buffer) + at;
  char* kept = reinterpret_cast<char*>(state_.packedInputs) + at;
  bool changed;
  if (Type(argument) == 4) {
    word += 8 * element;
    kept += 8 * element;
    const double x = v.Real();
    double held;
    std::memcpy(&held, word, sizeof held);
    changed = !(held == x);
    if (changed) std::memcpy(word, &x, sizeof x);
    std::memcpy(kept, word, sizeof x);
  } else {
    word += 4 * element;
    kept += 4 * element;
    const int32_t x = v.Integer();
    changed = std::memcmp(word, &x, sizeof x) != 0;
    if (changed) std::memcpy(word, &x, sizeof x);
    std::memcpy(kept, word, sizeof x);
  }
  if (changed) call_.m_inputsChanged = true;
  return changed;
}

void KZ_ProcedureEngine::StoreRows(const double* rows, int stride) {
  double* matrix = call_.m_derivativeMatrix;
  if (!matrix) return;
  const long columns = call_.m_inputElementCount;
  const int outputs = call_.m_outputCount;
  int c = 0;
  ForEachInputElement([&](int column, int variable, int, long) {
    if (!SolverInput(variable)) return;
    if (column < columns)
      for (int j = 0; j < outputs; ++j) matrix[j * columns + column] = rows[j * stride + 1 + c];
    ++c;
  });
}
