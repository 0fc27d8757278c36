// Model, port and structure types and the host's equation services.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "vlnexp_api.h"

#include "kz_set.h"

class KZ_ProcedureType;
class KZ_ProcedureCalls;
struct ExprToken;
class RecordedTokens;
struct RecordedCondition;
struct RecordedEquation;

class VLNEXP_API KZ_EquationType {
 public:
  virtual ~KZ_EquationType() = default;
};

// The expression interface: every token of an equation is one call.
class VLNEXP_API KZ_ModelExtensions {
 public:
  virtual ~KZ_ModelExtensions() = default;
  virtual int Compatibility() = 0;
  virtual void ResetExpressions() = 0;
  virtual void AddOp(EOp op, int e) = 0;
  virtual void AddTerm(KZ_StrSetValue& value, int e) = 0;
  virtual void AddTerm(KZ_IntSetValue& value, int e) = 0;
  virtual void AddTerm(KZ_SetValue& value, int e) = 0;
  virtual void AddTerm(KZ_SpecType value, int e) = 0;
  virtual void AddTerm(const char* text, int e) = 0;
  virtual void AddTerm(double value, int e) = 0;
  virtual void AddTerm(int value, int e) = 0;
  virtual void AddTerm(KZ_VarParam& term, int*& rows, int*& cols, int e) = 0;
  virtual void AddTerm(KZ_IntegerSetIter& index, int*& rows, int*& cols, int e) = 0;
  virtual void AddTerm(KZ_StringSetIter& index, int*& rows, int*& cols, int e) = 0;
  virtual void AddCondExpress(int first, const char* name, int depth) = 0;
  virtual void EndCondExpress(int e) = 0;
  virtual void AddProcExpression(KZ_ProcedureType* procedure, int output, int e, const char* name) = 0;
};
class VLNEXP_API KZ_ModelDiscontinuity {
 public:
  virtual ~KZ_ModelDiscontinuity() = default;
};
class VLNEXP_API KZ_ModelExtensions2 {
 public:
  virtual ~KZ_ModelExtensions2() = default;
};

class VLNEXP_API KZ_Container : public KZ_Type {
 public:
  virtual long ExecuteAssignments(int level, int context) { return 0; }
  void InitialiseInternalIndexSet(KZ_Set& set, KZ_Value* value, int pass);
};

class VLNEXP_API KZ_ModelType : public KZ_Container {
 public:
  KZ_ModelType();
  KZ_ModelType(const KZ_ModelType& other);
  KZ_ModelType& operator=(const KZ_ModelType& other);
  ~KZ_ModelType() override;
  virtual int SetUpEquations() { return SetLocalEqnCount(0); }
  // The text of the named script; a type without scripts has none (empty).
  virtual const char16_t* Script(const char16_t* name, int index) { return u""; }

  static int m_stLastGroup;
  int m_nonZeroCount = 0;

  // Counting pass.
  void SetGroupLimits(int block);
  void AddNonZero(KZ_VarParam& term);
  void AddNonZero(KZ_SetIter& index);
  void AddConditional();
  int SetLocalEqnCount(int count);
  VLNEXP_STANDIN int LocalEqnCount() const { return localEqnCount_; }

  // Expression pass.
  void AddEquation(const char* name, int& counter, int block);
  // Limits of the storage behind the rows and cols cursors; a term that would
  // write past them is refused and reported.
  VLNEXP_STANDIN void SetCursorLimits(const int* rowsEnd, const int* colsEnd);
  VLNEXP_STANDIN bool CursorOverrun() const { return cursorOverrun_; }
  // Procedure-call statements (kz_procedure.h): the model holds their
  // equation objects and call records, which keep each declaration alive.
  void AddEquation(KZ_EquationType* equation, int& counter, int block);
  void AddProcCall(KZ_ProcedureType* procedure, int block);
  VLNEXP_STANDIN KZ_ProcedureCalls& ProcedureCalls();

  // What the expression pass recorded (kz_tokens.h).
  VLNEXP_STANDIN const std::vector<RecordedEquation>& Equations() const;
  VLNEXP_STANDIN const std::vector<RecordedCondition>& Conditions() const;

  // Column the host gives a term in the Jacobian pattern.
  VLNEXP_STANDIN static int ColumnOf(const KZ_Containable* term);

 private:
  // The expression recorder behind the KZ_ModelExtensions of the three
  // kinds of type.
  friend class KZ_ModelTypeEx;
  friend class KZ_PortTypeEx;
  friend class KZ_StructureTypeEx;
  void ResetRecorder();
  void RecordOp(EOp op, int e);
  void RecordToken(ExprToken token, int e);
  void RecordCursorTerm(ExprToken token, int*& rows, int*& cols, int e);
  void RecordCondExpress(int first, const char* name, int depth);
  void RecordEndCondExpress(int e);
  void SettleConditionals(bool beforeCondExpress);
  RecordedTokens* TokensFor(int e);
  // The equations and conditions recorded, made at the first token.
  struct Recording;
  Recording& Recorded();
  std::unique_ptr<Recording> recording_;
  int localEqnCount_ = 0;
  const int* rowsEnd_ = nullptr;
  const int* colsEnd_ = nullptr;
  bool cursorOverrun_ = false;
  std::shared_ptr<KZ_ProcedureCalls> procedureCalls_;
};

// The expression interface, as the host implements it for models and
// streams, for ports and for structures: it records every token.
#define VLNEXP_EXPRESSION_INTERFACE                                               \
  int Compatibility() override;                                                   \
  void ResetExpressions() override;                                               \
  void AddOp(EOp op, int e) override;                                             \
  void AddTerm(KZ_StrSetValue& value, int e) override;                            \
  void AddTerm(KZ_IntSetValue& value, int e) override;                            \
  void AddTerm(KZ_SetValue& value, int e) override;                               \
  void AddTerm(KZ_SpecType value, int e) override;                                \
  void AddTerm(const char* text, int e) override;                                 \
  void AddTerm(double value, int e) override;                                     \
  void AddTerm(int value, int e) override;                                        \
  void AddTerm(KZ_VarParam& term, int*& rows, int*& cols, int e) override;        \
  void AddTerm(KZ_IntegerSetIter& index, int*& rows, int*& cols, int e) override; \
  void AddTerm(KZ_StringSetIter& index, int*& rows, int*& cols, int e) override;  \
  void AddCondExpress(int first, const char* name, int depth) override;           \
  void EndCondExpress(int e) override;                                            \
  void AddProcExpression(KZ_ProcedureType* procedure, int output, int e, const char* name) override;

class VLNEXP_API KZ_ModelTypeEx : public KZ_ModelType,
                                  public KZ_ModelExtensions,
                                  public KZ_ModelDiscontinuity,
                                  public KZ_ModelExtensions2 {
 public:
  VLNEXP_EXPRESSION_INTERFACE
};
class VLNEXP_API KZ_ModelTypeEx2 : public KZ_ModelTypeEx {};

class VLNEXP_API KZ_PortType : public KZ_ModelType {
 public:
  virtual bool IsAPort() const { return true; }
};
class VLNEXP_API KZ_PortTypeEx : public KZ_PortType, public KZ_ModelExtensions {
 public:
  VLNEXP_EXPRESSION_INTERFACE
};

class VLNEXP_API KZ_StructureType : public KZ_ModelType {
 public:
  // Names, for the global-structure reference that has just yielded this
  // structure, the global structure it stands for (kz_refs.h).
  KZ_AssignStatus Assign(KZ_Value* value) override;
  // The name the structure is defined under; "" for a stand-in.
  const char* v() const;
};
class VLNEXP_API KZ_StructureTypeEx : public KZ_StructureType, public KZ_ModelExtensions, public KZ_ModelDiscontinuity {
 public:
  VLNEXP_EXPRESSION_INTERFACE
};
#undef VLNEXP_EXPRESSION_INTERFACE

// Scripts: a table of lines and the host's lookup by name.
class VLNEXP_API KZ_Script {
 public:
  KZ_Script(const char* const* table, int index, int total);
  KZ_Script(const KZ_Script&) = delete;
  KZ_Script& operator=(const KZ_Script&) = delete;
  ~KZ_Script();
  static const char16_t* Script(const KZ_Script* scripts, const char16_t* name, int index);
  VLNEXP_STANDIN const char* const* Table() const { return table_; }
  VLNEXP_STANDIN int Index() const { return index_; }
  VLNEXP_STANDIN int Total() const { return total_; }

 private:
  const char* const* table_;
  int index_;
  int total_;
  mutable std::u16string text_;
};

namespace host_test {
// A script object as it was built: its table, index and total.
struct VLNEXP_API ScriptObjectRecord {
  const char* const* table;
  int index;
  int total;
};
// Every script object built in this process so far, in order.
VLNEXP_STANDIN VLNEXP_API const std::vector<ScriptObjectRecord>& ScriptObjectsBuilt();
}  // namespace host_test
