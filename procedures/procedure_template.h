// The procedure-call template: turns a procedure declaration into equations
// and calls its external routine.
//
// A declaration KZProc_X derives from KZ_ProcedureTemplate<KZProc_X, NIN, NOUT,
// NDIMS, BASE, VER> (see declarations.def). The template reaches the
// declaration's tables (IsVariableInput, Dimensions, Type) and its options
// (ReturnsDerivatives, AlwaysCall, PresetOutputs, PostsetInputs,
// CreateDerivatives, NegateDerivatives) by name through D: the declaration's
// own where it declares one, else the host base's.
//
// Arguments are numbered from 0, inputs first. A call's arguments are laid out
// in one buffer of 8-byte words, each argument from a word boundary: an integer
// takes 4 bytes per element, a real 8, a text a 40-character field; in the C
// convention a text array starts with one pointer slot per element.
//
// A procedure-call statement, in the counting pass:
//   KZProc_X call(true, mode);                     // or (true, mode, list)
//   call.Argument(...); ...                         // once
//   m_nonZeroCount += call.NZAndEqnContribution(this, base + k, n);
// and in the expression pass:
//   KZProc_X* call = CreateForHost<KZProc_X>(false, mode);
//   if (call) {
//     call->Argument(...); ...; call->LastArgument();  // measuring walk
//     call->Argument(...); ...; call->LastArgument();  // recording walk
//     call->CreateEquationsAndSetGroup(base + k, callId, rows, cols, counter, this, name, flag);
//     call->Release();
//   }
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "frame/create.h"
#include "kz_procedure.h"
#include "kz_varparam.h"

template <class D, int NIN, int NOUT, int NDIMS, class BASE, int VER>
class KZ_ProcedureTemplate : public BASE {
  static_assert(NIN >= 0 && NOUT >= 1 && NDIMS >= 0, "a procedure has inputs, at least one output, and dimensions");
  static_assert(VER == 1 || VER == 2 || VER == 4, "interface versions are 1, 2 and 4");

 public:
  using CallType = KZ_ProcedureType::CallType;

  KZ_ProcedureTemplate() = default;
  // A copy takes the layout, values and variables; its finite-difference and
  // index work arrays are obtained again when it needs them.
  KZ_ProcedureTemplate(const KZ_ProcedureTemplate& other) : BASE(other) { CopyOwnState(other); }
  KZ_ProcedureTemplate& operator=(const KZ_ProcedureTemplate& other) {
    if (this != &other) {
      BASE::operator=(other);
      ReleaseWorkArrays();
      CopyOwnState(other);
    }
    return *this;
  }
  ~KZ_ProcedureTemplate() override { ReleaseWorkArrays(); }

  static int InputArgs() { return NIN; }
  static int OutputArgs() { return NOUT; }
  static int TotalArgs() { return NIN + NOUT; }

  // ---- argument registration, in declaration order, inputs first

  void Argument(const char* text) { Constant().Set(text); }
  void Argument(KZ_StringSetIter& index) { Constant().Set(index.v()); }
  void Argument(int value) { Constant().Set(value); }
  void Argument(KZ_IntegerSetIter& index) { Constant().Set(index.v()); }
  void Argument(double value) { Constant().Set(value); }
  void Argument(KZ_VarParam& variable) {
    SetArg(true);
    Element(variable);
  }
  // Opens an array argument: its sizes (SetDimensionSize) and its elements
  // (Element, first index fastest) follow.
  void Argument() { SetArg(true); }

  void SetDimensionSize(int size) {
    if (!m_sizingPass || !ArgumentOpen() || m_dimsLeft <= 0) return;
    if (size < 0) size = 0;
    m_dimSizes[m_dimCount++] = size;
    m_elementCount *= size;
    if (--m_dimsLeft > 0) return;
    const int type = D::Type(m_argIndex);
    const uint32_t n = static_cast<uint32_t>(m_elementCount);
    if (!BASE::IsFortran() && type == 5) m_bufferWords += Words(KZ_ProcedureType::kPointerSlotBytes * n);
    m_bufferWords += Words(n * KZ_ProcedureType::TypeSize(type));
  }

  void Element(KZ_VarParam& variable) {
    if (!ArgumentOpen()) return;
    if (m_argIndex < NIN) {
      if (m_sizingPass) {
        if (variable.IsSolverVariable()) ++this->m_solverInputCount;
      } else if (this->m_inputVarCount < this->InputVarCapacity()) {
        const bool solver = variable.IsSolverVariable();
        this->m_variables[this->m_inputVarCount] = &variable;
        this->m_inputIsSolver[this->m_inputVarCount] = solver;
        if (solver) ++this->m_solverInputCount;
      }
      ++this->m_inputVarCount;
      ++this->m_inputElementCount;
    } else {
      const long at = long(this->m_inputVarCount) + this->m_outputElementCount;
      if (!m_sizingPass && at < this->VariableCapacity()) this->m_variables[at] = &variable;
      ++this->m_outputElementCount;
    }
  }

  // Ends a walk over the argument list. After the measuring walk the host
  // sizes the buffer and the variables; the recording walk then stores the
  // element variables and takes each input's solver-variable status.
  void LastArgument() {
    if (!m_sizingPass) return;
    P()->CreateDerivatives();
    BASE::FinalizeConstruction(GetOffset(NIN), m_bufferWords);
    this->m_inputVarCount = this->m_outputElementCount = this->m_inputElementCount = 0;
    this->m_solverInputCount = 0;
    m_argIndex = -1;
    m_sizingPass = false;
  }

  void SetOffset(int words) {
    if (ArgumentOpen()) m_offsets[m_argIndex] = words + BASE::LanguageBaseIndex();
  }
  const int32_t* GetOffsets(int argument) const { return m_offsets + argument; }
  int GetOffset(int argument) const { return m_offsets[argument] - BASE::LanguageBaseIndex(); }

  int GetIntegerArg(int argument) const { return m_constants[argument].Integer(); }
  double GetRealArg(int argument) const { return m_constants[argument].Real(); }
  const char* GetStringArg(int argument) const { return m_constants[argument].String(); }
  bool ByReference(int argument) const { return m_byReference[argument]; }

  // C convention: points each pointer slot of every text array input at its field.
  void InitializeCStrings() {
    int d = 0;
    for (int a = 0; a < NIN; ++a) {
      const int k = D::Dimensions(a);
      if (k == 0) continue;
      uint32_t n = 1;
      for (int i = 0; i < k; ++i) n *= static_cast<uint32_t>(m_dimSizes[d++]);
      if (D::Type(a) != 5) continue;
      char* slots = reinterpret_cast<char*>(this->m_buffer + GetOffset(a));
      char* fields = slots + 8 * Words(KZ_ProcedureType::kPointerSlotBytes * n);
      for (uint32_t e = 0; e < n; ++e) {
        char* field = fields + e * KZ_ProcedureType::TypeSize(5);
        std::memcpy(slots + e * KZ_ProcedureType::kPointerSlotBytes, &field, sizeof field);
      }
    }
  }

  // ---- packing

  void PackInputVars() {
    m_dimCount = 0;
    m_argIndex = 0;
    this->m_packCursor = this->m_variables;
    while (m_argIndex < NIN) {
      const int a = m_argIndex;
      switch (D::Type(a)) {
        case 2: case 3: ByReference(a) ? PackVarInteger() : PackVal(GetIntegerArg(a)); break;
        case 4: ByReference(a) ? PackVarReal() : PackVal(GetRealArg(a)); break;
        case 5: ByReference(a) ? PackVarString() : PackVal(GetStringArg(a)); break;
        default: ++m_argIndex; break;
      }
    }
  }

  bool PackVal(int value) {
    char* slot = reinterpret_cast<char*>(this->m_buffer + GetOffset(m_argIndex++));
    int32_t held;
    std::memcpy(&held, slot, sizeof held);
    if (held != value) {
      int32_t stored = value;
      std::memcpy(slot, &stored, sizeof stored);
      this->m_inputsChanged = true;
    }
    return this->m_inputsChanged;
  }
  bool PackVal(double value) {
    double& slot = this->m_buffer[GetOffset(m_argIndex++)];
    if (!(slot == value)) {
      slot = value;
      this->m_inputsChanged = true;
    }
    return this->m_inputsChanged;
  }
  bool PackVal(const char* text) { return BASE::PackStr(this->m_buffer + GetOffset(m_argIndex++), text); }

  bool PackVarInteger() { return PackVar([](KZ_VarParam* v) { return v->Integer(); }, &KZ_ProcedureType::PackIntegerArray); }
  bool PackVarReal() { return PackVar([](KZ_VarParam* v) { return v->Real(); }, &KZ_ProcedureType::PackRealArray); }
  bool PackVarString() { return PackVar([](KZ_VarParam* v) { return v->String(); }, &BASE::PackStringArray); }

  // Writes the outputs' current values into the output words; directly after
  // PackInputVars, whose cursor it continues.
  void PackOutputVars() {
    double* outputs = this->m_buffer + GetOffset(NIN);
    for (int j = 0; j < this->m_outputCount; ++j)
      if (KZ_VarParam* v = this->NextVariable()) outputs[j] = v->Real();
  }

  // Writes input values that the routine changed back into the calling
  // model's solver variables, where the declaration marks the input.
  void UnpackInputVars() {
    m_dimCount = 0;
    this->m_packCursor = this->m_variables;
    KZ_Value value(0.0, kValueTag);
    for (int a = 0; a < NIN; ++a) {
      uint32_t n = 1;
      for (int i = 0; i < D::Dimensions(a); ++i) n *= static_cast<uint32_t>(m_dimSizes[m_dimCount++]);
      if (!ByReference(a)) continue;
      const bool marked = D::IsVariableInput(a);
      const char* at = reinterpret_cast<const char*>(this->m_buffer + GetOffset(a));
      if (D::Type(a) == 5 && !BASE::IsFortran() && D::Dimensions(a) > 0)
        at += 8 * Words(KZ_ProcedureType::kPointerSlotBytes * n);
      for (uint32_t e = 0; e < n; ++e) {
        const long index = this->m_packCursor - this->m_variables;
        KZ_VarParam* v = this->NextVariable();
        if (!marked || !v || !this->InputIsSolverVariable(index)) continue;
        switch (D::Type(a)) {
          case 2: case 3: {
            int32_t held;
            std::memcpy(&held, at + 4 * e, sizeof held);
            if (v->Integer() != held) WriteBack(*v, double(held), value);
            break;
          }
          case 4: {
            double held;
            std::memcpy(&held, at + 8 * e, sizeof held);
            if (!(v->Real() == held)) WriteBack(*v, held, value);
            break;
          }
          case 5: {
            char text[ConstProcValue::kTextWidth + 1];
            CopyField(text, at + ConstProcValue::kTextWidth * e);
            if (text[0] && std::strcmp(v->String(), text) != 0) {
              v->SetCurrentValue(text);
              Changed(*v);
            }
            break;
          }
          default: break;
        }
      }
    }
    m_dimCount = 0;
    m_argIndex = 0;
  }

  // ---- equations

  // Counting pass: selects the block, adds the call's equations to `count`
  // and returns its Jacobian non-zeros.
  int NZAndEqnContribution(KZ_ModelTypeEx* model, int block, int& count) { return Contribution(model, block, count); }
  int NZAndEqnContribution(KZ_StructureTypeEx* model, int block, int& count) { return Contribution(model, block, count); }

  // Expression pass: one equation per output element, named from `name` and
  // the suffix "[output]" or "[output_element]".
  void CreateEquationsAndSetGroup(int block, int callId, int*& rows, int*& cols, int& counter,
                                  KZ_ModelTypeEx* model, const char* name, int flag) {
    CreateEquations(block, callId, rows, cols, counter, model, name, flag);
  }
  void CreateEquationsAndSetGroup(int block, int callId, int*& rows, int*& cols, int& counter,
                                  KZ_StructureTypeEx* model, const char* name, int flag) {
    CreateEquations(block, callId, rows, cols, counter, model, name, flag);
  }

  // ---- solution

  int Residuals(double* values, int& index) override {
    const int result = CallFn(KZ_ProcedureType::CallResiduals, true);
    if (result < 0) {
      index += this->m_outputCount;
      return result;
    }
    const double* results = this->m_buffer + GetOffset(NIN);
    for (int j = 0; j < this->m_outputCount; ++j) {
      KZ_VarParam* output = this->OutputVar(j);
      values[index++] = (output ? output->Real() : 0.0) - results[j];
    }
    return result;
  }

  int Jacobian(double* values, int& index) override {
    if (!this->m_derivativeMatrix) this->m_derivativeMatrix = ObtainZeroed<double>(MatrixEntries());
    const int result = CallFn(KZ_ProcedureType::CallJacobian, true);
    if (result < 0 || D::ReturnsDerivatives() || !m_jacobianStale) {
      CopyRows(values, index);
      return result;
    }
    return FiniteDifferences(values, index, result);
  }

  // Makes at most one routine call and leaves its results in the buffer: 0
  // when no call was needed, else the host's check of the call.
  int CallFn(CallType type, bool flag) {
    if (!this->m_buffer) return KZ_ProcedureType::kNotReady;
    switch (type) {
      case KZ_ProcedureType::CallPre:
        if (this->LastCall(KZ_ProcedureType::CallPre)) return 0;
        for (int k = 0; this->m_derivatives && k < this->m_derivativeCount; ++k) this->m_derivatives[k] = 0.0;
        this->m_inputsChanged = true;
        break;
      case KZ_ProcedureType::CallPost:
        if (this->LastCall(KZ_ProcedureType::CallPost) || this->LastCall(KZ_ProcedureType::CallNone)) return 0;
        this->m_inputsChanged = true;
        break;
      case KZ_ProcedureType::CallResiduals:
      case KZ_ProcedureType::CallJacobian:
        type = D::ReturnsDerivatives() ? KZ_ProcedureType::CallDerivatives : KZ_ProcedureType::CallResiduals;
        [[fallthrough]];
      case KZ_ProcedureType::CallDerivatives:
        this->m_inputsChanged = !(this->LastCall(type) && !D::AlwaysCall() && NIN != 0);
        break;
      default:
        return 0;
    }
    PackInputVars();
    if (!this->m_inputsChanged) return 0;
    m_jacobianStale = true;
    if (P()->PresetOutputs()) PackOutputVars();

    int32_t failure = 1, callType = type, hostInt = this->m_hostIntValue, spare = 0;
    int result = this->EnsureCompatibleDLLLoaded(VER);
    if (result < 0) return result;
    if (KZ_COMPONENTLISTNAME* list = this->ComponentListName()) list->BeginPropertiesCall();
    double* buffer = this->m_buffer;
    int32_t* inputOffsets = m_offsets;
    int32_t* outputOffsets = m_offsets + NIN;
    int32_t* outputDims = m_dimSizes + m_inputDimCount;
    if constexpr (VER == 4) {
      BuildIndexArrays();
      if (KZ_Routine16* routine = KZ_ProcedureType::GetProcedure13Address(this->m_dllFunction))
        routine(&callType, buffer, m_dimSizes, buffer, outputDims, inputOffsets, outputOffsets, &this->m_hostIntArg,
                this->m_hostRealArray, &hostInt, &this->m_derivativeCount, m_rowIndex, m_colIndex, &spare,
                this->m_derivatives, &failure);
    } else {
      if (KZ_Routine14* routine = KZ_ProcedureType::GetProcedureAddress(this->m_dllFunction))
        routine(buffer, m_dimSizes, buffer, outputDims, inputOffsets, outputOffsets, &failure, &this->m_hostIntArg,
                this->m_hostRealArray, &hostInt, this->m_derivatives, &this->m_outputElementCount,
                &this->m_inputElementCount, &callType);
    }
    if (KZ_COMPONENTLISTNAME* list = this->ComponentListName()) list->EndPropertiesCall();
    result = this->CheckIFailAndOutputs(failure, type, flag);
    if (result < 0) return result;
    if ((this->LastCall(KZ_ProcedureType::CallResiduals) || this->LastCall(KZ_ProcedureType::CallDerivatives)) &&
        D::PostsetInputs())
      UnpackInputVars();
    if (this->LastCall(KZ_ProcedureType::CallDerivatives)) P()->NegateDerivatives();
    return result;
  }

  // Read-only views for the host's driver and tests.
  int InputDimCount() const { return m_inputDimCount; }
  int DimCount() const { return m_dimCount; }
  const int32_t* DimSizes() const { return m_dimSizes; }
  int BufferWordsLaidOut() const { return m_bufferWords; }
  bool SizingPass() const { return m_sizingPass; }
  bool JacobianStale() const { return m_jacobianStale; }
  const int32_t* RowIndex() const { return m_rowIndex; }
  const int32_t* ColIndex() const { return m_colIndex; }

 protected:
  D* P() { return static_cast<D*>(this); }
  const D* P() const { return static_cast<const D*>(this); }

  // Opens the next argument; `byReference` tells whether variables give it.
  void SetArg(bool byReference) {
    ++m_argIndex;
    if (!ArgumentOpen()) return;
    m_byReference[m_argIndex] = byReference;
    if (!m_sizingPass) return;
    SetOffset(m_bufferWords);
    m_dimsLeft = D::Dimensions(m_argIndex);
    if (m_dimsLeft == 0)
      m_bufferWords += Words(KZ_ProcedureType::TypeSize(D::Type(m_argIndex)));
    else
      m_elementCount = 1;
    if (m_argIndex == NIN) m_inputDimCount = m_dimCount;
  }

 private:
  static constexpr unsigned kValueTag = 0x3E000000u;
  static constexpr double kLargest = 1.79769313486231e308;  // the clamp of a finite difference
  static constexpr double kBaseStep = 1e-6;

  static uint32_t Words(uint32_t bytes) { return (bytes + 7) >> 3; }
  bool ArgumentOpen() const { return m_argIndex >= 0 && m_argIndex < NIN + NOUT; }

  // Opens the next argument as a constant and gives its slot; an argument
  // out of the declaration's inputs gets a slot that nothing reads.
  ConstProcValue& Constant() {
    SetArg(false);
    ++this->m_inputElementCount;
    return m_argIndex >= 0 && m_argIndex < NIN ? m_constants[m_argIndex] : m_constants[NIN];
  }

  template <class Read, class PackArray>
  bool PackVar(Read read, PackArray packArray) {
    const int a = m_argIndex;
    const int k = D::Dimensions(a);
    if (k == 0) {
      KZ_VarParam* v = this->NextVariable();
      if (!v) {
        ++m_argIndex;
        return this->m_inputsChanged;
      }
      return PackVal(read(v));
    }
    (this->*packArray)(this->m_buffer + GetOffset(a), k, m_dimSizes + m_dimCount);
    ++m_argIndex;
    m_dimCount += k;
    return this->m_inputsChanged;
  }

  void WriteBack(KZ_VarParam& v, double x, KZ_Value& value) {
    SetInput(v, x, value);
    Changed(v);
  }
  static void SetInput(KZ_VarParam& v, double x, KZ_Value& value) {
    if (v.IsDefaultAssignment()) {
      value.ResetValue(x);
      v.Assign(&value);
    } else {
      v.SetCurrentValue(x);
    }
  }
  static void Changed(KZ_VarParam& v) {
    if (KZ_IncrementalUpdate* controller = KZ_ProcedureType::UpdateController()) controller->VariableChanged(&v, false);
  }
  // A 40-character field up to its first NUL, without trailing blanks.
  static void CopyField(char* text, const char* field) {
    int n = 0;
    while (n < ConstProcValue::kTextWidth && field[n]) {
      text[n] = field[n];
      ++n;
    }
    while (n > 0 && text[n - 1] == ' ') --n;
    text[n] = '\0';
  }

  template <class M>
  int Contribution(M* model, int block, int& count) {
    model->SetGroupLimits(block);
    count += this->m_outputElementCount;
    return this->m_outputElementCount * this->m_solverInputCount + this->m_outputElementCount;
  }

  template <class M>
  void CreateEquations(int block, int callId, int*& rows, int*& cols, int& counter, M* model, const char* name,
                       int flag) {
    KZ_ModelExtensions& expressions = *model;
    char suffix[1024];
    suffix[0] = '[';
    int position = 1, dim = m_inputDimCount;
    long output = this->m_inputVarCount;
    for (int i = NIN; i < NIN + NOUT; ++i) {
      const int number = std::snprintf(suffix + 1, sizeof suffix - 1, "%d", i - NIN + 1);
      char* tail = suffix + 1 + number;
      long elements = 1;
      for (int d = 0; d < D::Dimensions(i); ++d) elements *= m_dimSizes[dim++];
      for (long e = 1; e <= elements; ++e) {
        if (D::Dimensions(i) > 0)
          std::snprintf(tail, sizeof suffix - (tail - suffix), "_%ld]", e);
        else
          std::snprintf(tail, sizeof suffix - (tail - suffix), "]");
        const int own = position++;
        KZ_VarParam* outputVariable = output < this->VariableCapacity() ? this->m_variables[output] : nullptr;
        ++output;
        auto* equation = CreateForHost<KZ_ProcedureEquationType>(this, own, callId, model, name, counter, flag, suffix);
        if (!equation) continue;
        model->AddEquation(equation, counter, block);
        const int index = counter - 1;
        expressions.AddProcExpression(this, own, index, name);
        if (outputVariable) expressions.AddTerm(*outputVariable, rows, cols, index);
        for (int v = 0; v < this->m_inputVarCount && v < this->InputVarCapacity(); ++v)
          if (this->InputIsSolverVariable(v)) expressions.AddTerm(*this->m_variables[v], rows, cols, index);
      }
    }
    model->AddProcCall(this->m_outputElementCount != 0 ? this : nullptr, block);
  }

  long MatrixEntries() const { return long(this->m_inputElementCount) * this->m_outputElementCount; }
  template <class T>
  static T* ObtainZeroed(long count) {
    const std::size_t bytes = sizeof(T) * static_cast<std::size_t>(count > 0 ? count : 1);
    void* block = AllocateForHost(bytes);
    if (block) std::memset(block, 0, bytes);
    return static_cast<T*>(block);
  }

  // Calls `each(column, variable)` for every input element: its column in the
  // derivative matrix, and its index in m_variables (-1 for a constant).
  template <class Each>
  void ForEachInputElement(Each each) const {
    int dim = 0, column = 0, variable = 0;
    for (int a = 0; a < NIN; ++a) {
      long n = 1;
      for (int d = 0; d < D::Dimensions(a); ++d) n *= m_dimSizes[dim++];
      if (!ByReference(a)) {
        each(column++, -1);
        continue;
      }
      for (long e = 0; e < n; ++e) each(column++, variable++);
    }
  }

  // Each row: 1 for its output, then the stored derivative of every solver input.
  void CopyRows(double* values, int& index) const {
    const double* matrix = this->m_derivativeMatrix;
    const long columns = this->m_inputElementCount;
    for (int j = 0; j < this->m_outputCount; ++j) {
      values[index++] = 1.0;
      ForEachInputElement([&](int column, int variable) {
        if (!this->InputIsSolverVariable(variable)) return;
        values[index++] = matrix && column < columns ? matrix[j * columns + column] : 0.0;
      });
    }
  }

  // One-sided differences over the solver inputs, bounded by their limits.
  int FiniteDifferences(double* values, int& index, int result) {
    const int outputs = this->m_outputCount;
    const int solverInputs = this->m_solverInputCount;
    const int stride = 1 + solverInputs;
    double* results = this->m_buffer + GetOffset(NIN);
    if (!m_savedOutputs) m_savedOutputs = ObtainZeroed<double>(outputs);
    if (!m_savedOutputs) {
      CopyRows(values, index);
      return KZ_ProcedureType::kOutOfMemory;
    }
    std::memcpy(m_savedOutputs, results, sizeof(double) * outputs);

    KZ_Value value(0.0, kValueTag);
    bool complete = true;
    int c = 0;
    ForEachInputElement([&](int, int variable) {
      if (!this->InputIsSolverVariable(variable) || c >= solverInputs) return;
      KZ_VarParam& v = *this->m_variables[variable];
      auto entry = [&](int row) -> double& { return values[index + row * stride + 1 + c]; };
      KZ_IncrementalUpdate* controller = KZ_ProcedureType::UpdateController();
      if (controller && !controller->IsVariableInUpdate(&v)) {
        for (int j = 0; j < outputs; ++j) entry(j) = 0.0;
        ++c;
        return;
      }
      const double x = v.Real();
      const double p = PerturbedPoint(v, x);
      const double h = p - x;
      SetInput(v, p, value);
      const int r = CallFn(KZ_ProcedureType::CallResiduals, true);
      v.SetCurrentValue(x);
      if (r < 0) {
        // No derivative from a failed evaluation: its column reads 0 and the
        // next request tries again.
        if (result >= 0) result = r;
        complete = false;
        for (int j = 0; j < outputs; ++j) entry(j) = 0.0;
        ++c;
        return;
      }
      for (int j = 0; j < outputs; ++j) entry(j) = Quotient(results[j] - m_savedOutputs[j], h);
      ++c;
    });
    for (int j = 0; j < outputs; ++j) values[index + j * stride] = 1.0;
    StoreRows(values + index, stride);
    index += outputs * stride;

    PackInputVars();
    std::memcpy(results, m_savedOutputs, sizeof(double) * outputs);
    if (complete) m_jacobianStale = false;
    return result;
  }

  // x plus a step of 1e-6, scaled by |x| above 1; backwards when that leaves
  // the bounds, else the farther bound.
  static double PerturbedPoint(const KZ_VarParam& v, double x) {
    double lower, upper;
    KZ_ProcedureType::Bounds(v, lower, upper);
    const double h = std::fabs(x) > 1.0 ? std::fabs(x) * kBaseStep : kBaseStep;
    auto inside = [&](double point) { return lower <= point && point <= upper; };
    if (inside(x + h)) return x + h;
    if (inside(x - h)) return x - h;
    return x - lower <= upper - x ? upper : lower;
  }

  // −d/h, clamped to ±K where the quotient would exceed it; 0 for a zero step
  // at which nothing moved.
  static double Quotient(double d, double h) {
    if (std::fabs(h) <= 1.0 && std::fabs(d) > std::fabs(h) * kLargest)
      return (h < 0) == (d < 0) ? -kLargest : kLargest;
    if (h == 0.0) return 0.0;
    return -d / h;
  }

  void StoreRows(const double* rows, int stride) {
    double* matrix = this->m_derivativeMatrix;
    if (!matrix) return;
    const long columns = this->m_inputElementCount;
    for (int j = 0; j < this->m_outputCount; ++j) {
      int c = 0;
      ForEachInputElement([&](int column, int variable) {
        if (!this->InputIsSolverVariable(variable)) return;
        if (column < columns) matrix[j * columns + column] = rows[j * stride + 1 + c];
        ++c;
      });
    }
  }

  // Version 4: the derivative entries in coordinate form, output-major, built
  // once; sized for every entry written as well as for the routine's count.
  void BuildIndexArrays() {
    if (m_rowIndex || this->m_derivativeCount == 0) return;
    const long written = MatrixEntries();
    const long size = written > this->m_derivativeCount ? written : this->m_derivativeCount;
    m_rowIndex = ObtainZeroed<int32_t>(size);
    m_colIndex = ObtainZeroed<int32_t>(size);
    if (!m_rowIndex || !m_colIndex) {
      ReleaseWorkArrays();
      return;
    }
    long k = 0;
    for (int i = 0; i < this->m_outputElementCount; ++i)
      for (int j = 0; j < this->m_inputElementCount; ++j, ++k) {
        m_rowIndex[k] = i + 1;
        m_colIndex[k] = j + 1;
      }
  }

  void ReleaseWorkArrays() {
    FreeForHost(m_savedOutputs);
    FreeForHost(m_rowIndex);
    FreeForHost(m_colIndex);
    m_savedOutputs = nullptr;
    m_rowIndex = m_colIndex = nullptr;
  }

  void CopyOwnState(const KZ_ProcedureTemplate& other) {
    m_elementCount = other.m_elementCount;
    m_dimsLeft = other.m_dimsLeft;
    m_dimCount = other.m_dimCount;
    m_inputDimCount = other.m_inputDimCount;
    std::memcpy(m_dimSizes, other.m_dimSizes, sizeof m_dimSizes);
    m_argIndex = other.m_argIndex;
    m_bufferWords = other.m_bufferWords;
    std::memcpy(m_offsets, other.m_offsets, sizeof m_offsets);
    m_sizingPass = other.m_sizingPass;
    std::memcpy(m_byReference, other.m_byReference, sizeof m_byReference);
    for (int a = 0; a <= NIN; ++a) m_constants[a] = other.m_constants[a];
    m_jacobianStale = true;
    if (!BASE::IsFortran() && this->m_buffer) InitializeCStrings();
  }

  int32_t m_elementCount = 1;
  int32_t m_dimsLeft = 0;
  int32_t m_dimCount = 0;
  int32_t m_inputDimCount = 0;
  int32_t m_dimSizes[NDIMS + 1] = {};
  int32_t m_argIndex = -1;
  int32_t m_bufferWords = 0;
  int32_t m_offsets[NIN + NOUT] = {};
  double* m_savedOutputs = nullptr;
  bool m_sizingPass = true;
  bool m_byReference[NIN + NOUT] = {};
  ConstProcValue m_constants[NIN + 1];
  int32_t* m_rowIndex = nullptr;
  int32_t* m_colIndex = nullptr;
  bool m_jacobianStale = true;
};
