// Procedure equations and call records: what keeps a declaration alive while
// a model's equations refer to it, and the host's solution-time driving.
#include <memory>
#include <new>
#include <string_view>

#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "kz_procedure.h"

namespace {
// Owner, object and text are optional, and what the three numbers mean depends on the caller:
// AddProcCall passes the block and then 1 or 0 for whether there was a procedure.
void RecordProcedure(const char* what, const KZ_Containable* owner, const KZ_Containable* object, int a = 0, int b = 0,
                     int c = 0, std::string_view text = {}) {
  // The test comes before the entry is built, so with recording off no text is copied.
  if (!Journal::Recording()) return;
  JournalEntry e(JournalEntry::kProcedure);
  e.owner = owner;
  e.object = object;
  e.name = what;
  e.text = std::string(text);
  e.a = a;
  e.b = b;
  e.c = c;
  Journal::Add(std::move(e));
}
}  // namespace

// The name is the two texts joined, a null one counting as empty: "MIX" with suffix "_2" gives
// "MIX_2". The reference on the procedure is taken last and given back by the destructor, so the
// declaration outlives each equation that refers to it.
KZ_ProcedureEquationType::KZ_ProcedureEquationType(KZ_ProcedureType* procedure, int position, int callId,
                                                   KZ_Containable* model, const char* name, int counter, int flag,
                                                   const char* suffix)
    : procedure_(procedure),
      position_(position),
      callId_(callId),
      counter_(counter),
      flag_(flag),
      name_(std::string(name ? name : "") + (suffix ? suffix : "")),
      suffix_(suffix ? suffix : "") {
  // Recorded first: an equation whose construction fails holds no reference.
  RecordProcedure("Equation", model, nullptr, position, callId, flag, name_);
  if (procedure_) procedure_->AddRef();
}

KZ_ProcedureEquationType::~KZ_ProcedureEquationType() {
  if (procedure_) procedure_->Release();
}

void* KZ_ProcedureEquationType::operator new(std::size_t size) {
  void* block = MyAllocate(size);
  // An operator new that may throw must not return null, or the constructor would run on a null
  // block. The allocator's null therefore becomes the exception callers expect.
  if (!block) throw std::bad_alloc();
  return block;
}

// The block came from MyAllocate and so has to go back through MyFree, not the global delete.
void KZ_ProcedureEquationType::operator delete(void* block) { MyFree(block); }

// Equations are owned and deleted. A call only holds a reference on its procedure, so that is
// released instead, and a call without a procedure holds nothing.
KZ_ProcedureCalls::~KZ_ProcedureCalls() {
  for (KZ_EquationType* equation : equations_) delete equation;
  for (const Call& call : calls_)
    if (call.procedure) call.procedure->Release();
}

// Ownership passes only when push_back has succeeded. If it throws, the equation still belongs to
// the caller.
void KZ_ProcedureCalls::TakeEquation(KZ_EquationType* equation) { equations_.push_back(equation); }

void KZ_ProcedureCalls::AddCall(KZ_ProcedureType* procedure, int block) {
  calls_.push_back({procedure, block});
  // Counted after the entry is stored: were push_back to throw after AddRef, no entry would be
  // left to release it.
  if (procedure) procedure->AddRef();
}

namespace {
// Runs the procedures in the order AddCall stored them. Residuals and Jacobian hand one index by
// reference to all of them, so a procedure sees what the one before left in it.
template <class Each>
int ForEachCall(const std::vector<KZ_ProcedureCalls::Call>& calls, Each each) {
  int result = 0;
  for (const auto& call : calls) {
    if (!call.procedure) continue;
    int r = each(*call.procedure);
    // Only the first negative result is kept, and positive ones are dropped: 0, -2, 3, -1 gives
    // -2. A failure does not end the walk, so the later procedures are still called.
    if (r < 0 && result >= 0) result = r;
  }
  return result;
}
}  // namespace

int KZ_ProcedureCalls::Residuals(double* values, int& index) {
  return ForEachCall(calls_, [&](KZ_ProcedureType& p) { return p.Residuals(values, index); });
}

int KZ_ProcedureCalls::Jacobian(double* values, int& index) {
  return ForEachCall(calls_, [&](KZ_ProcedureType& p) { return p.Jacobian(values, index); });
}

int KZ_ProcedureCalls::Precall(bool flag) {
  return ForEachCall(calls_, [&](KZ_ProcedureType& p) { return p.Precall(flag); });
}

int KZ_ProcedureCalls::Postcall(bool flag) {
  return ForEachCall(calls_, [&](KZ_ProcedureType& p) { return p.Postcall(flag); });
}

int KZ_ProcedureCalls::ResidualCount() const {
  int n = 0;
  for (const auto& call : calls_)
    if (call.procedure) n += call.procedure->m_outputCount;
  return n;
}

int KZ_ProcedureCalls::JacobianCount() const {
  int n = 0;
  for (const auto& call : calls_)
    if (call.procedure) n += call.procedure->m_outputCount * (1 + call.procedure->m_solverInputCount);
  // An output counts once for itself and once for each solver input: 2 outputs and 3 solver inputs
  // give 2 * (1 + 3) = 8.
  return n;
}

// ------------------------------------------------------------ the model's side

// The model owns the equation from the call on, also where memory runs out.
void KZ_ModelType::AddEquation(KZ_EquationType* equation, int& counter, int block) {
  // The guard deletes the equation if anything below throws.
  std::unique_ptr<KZ_EquationType> owned(equation);
  auto* procedureEquation = dynamic_cast<KZ_ProcedureEquationType*>(equation);
  // An equation of another class, or a null one, goes on under an empty name.
  AddEquation(procedureEquation ? procedureEquation->Name() : "", counter, block);
  if (equation) ProcedureCalls().TakeEquation(equation);
  // Let go only once the list holds the equation. Without this it would be deleted here and again
  // by the list.
  owned.release();
}

void KZ_ModelType::AddProcCall(KZ_ProcedureType* procedure, int block) {
  ProcedureCalls().AddCall(procedure, block);
  RecordProcedure("AddProcCall", this, nullptr, block, procedure ? 1 : 0);
}

KZ_ProcedureCalls& KZ_ModelType::ProcedureCalls() {
  // Made on first use, so a model without equations and calls carries no list.
  if (!procedureCalls_) procedureCalls_ = std::make_shared<KZ_ProcedureCalls>();
  return *procedureCalls_;
}

namespace {
// The marks around a properties call, which a solver's request makes too:
// where memory runs out the mark is reported and lost, and the call goes on.
void MarkPropertiesCall(const char* what, const KZ_Containable* list) noexcept {
  try {
    RecordProcedure(what, nullptr, list);
  } catch (const std::bad_alloc&) {
    host::OutOfMemory("no memory left to record %s", what);
  }
}
}  // namespace

void KZ_COMPONENTLISTNAME::BeginPropertiesCall() { MarkPropertiesCall("BeginPropertiesCall", this); }
void KZ_COMPONENTLISTNAME::EndPropertiesCall() { MarkPropertiesCall("EndPropertiesCall", this); }

// ------------------------------------------------------------ values

double KZ_VarParamProp::Real() const { return value_.Real(); }
int KZ_VarParamProp::Integer() const { return value_.Integer(); }
const char* KZ_VarParamProp::String() const { return value_.String(); }
// An integer member keeps holding an integer.
void KZ_VarParamProp::SetCurrentValue(double value) {
  // The cast drops the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2.
  Apply(value_.ValueType() == YWValue::kInteger ? YWValue(static_cast<int>(value)) : YWValue(value));
}
void KZ_VarParamProp::SetCurrentValue(const char* text) { Apply(YWValue(text)); }

void KZ_Value::ResetValue(double value) {
  // The value turns real whatever it held before, so kind_ has to change with it.
  value_ = YWValue(value);
  kind_ = kReal;
}
