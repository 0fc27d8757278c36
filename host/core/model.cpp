/*
 * Records the equations, conditions and expression tokens a model emits, puts them in the journal,
 * and serves the texts of scripts. The expression interface, given to three classes by one macro,
 * turns each argument into an ExprToken and hands it to the recorder on KZ_ModelType. The recorder
 * adds it to the condition being emitted or, when none is, to the equation of the given index.
 * Order carries the meaning: an equation must be added before its tokens, and the equations of a
 * THEN branch come before their condition, so their guards are filled in backwards once the
 * condition arrives.
 */
#include "kz_model.h"

#include <algorithm>
#include <unordered_map>

#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "kz_tokens.h"

// Shared by all models: the highest block SetGroupLimits has been given, or 0 until one above 0
// comes.
int KZ_ModelType::m_stLastGroup = 0;

namespace {
void Record(JournalEntry::Kind kind, const KZ_Containable* owner, int a = 0, int b = 0) {
  Journal::Add(JournalBrief{kind, owner, nullptr, a, b});
}

void RecordNamed(JournalEntry::Kind kind, const KZ_Containable* owner, int a, int b, const char* name) {
  if (!name || !*name) return Record(kind, owner, a, b);
  JournalEntry e{kind};
  e.owner = owner;
  e.a = a;
  e.b = b;
  e.name = name;
  Journal::Add(e);
}
}  // namespace

// A null value, or one that is not a set, is diagnosed and changes nothing: no entry is made and
// the set keeps what it had. Otherwise AssignUser marks the set as the user's, so a later Assign
// to it is journaled but overruled.
void KZ_Container::InitialiseInternalIndexSet(KZ_Set& set, KZ_Value* value, int pass) {
  if (!value || !value->value().IsSet()) {
    host::Diagnose("internal index set %s given a value that is not a set", set.PathFrom(nullptr).c_str());
    return;
  }
  JournalEntry e(JournalEntry::kInitIndexSet);
  e.object = &set;
  e.owner = this;
  e.value = value->value();
  e.valueKind = value->kind();
  e.context = value->context();
  e.level = value->level();
  e.ordinal = value->ordinal();
  e.a = pass;
  Journal::Add(std::move(e));
  set.AssignUser(value->value());  // computed by its type: nothing overrides it
}

// elseOpen runs from the outermost open ELSE to the innermost, so closing one is a pop from its
// end. It and openCondition hold positions in conditions, not pointers, since that vector may move
// its elements as it grows; an openCondition of -1 means none.
struct KZ_ModelType::Recording {
  std::vector<RecordedEquation> equations;
  std::vector<RecordedCondition> conditions;
  std::vector<int> elseOpen;  // conditions whose ELSE branch is being emitted
  int pendingConditionals = 0;
  int openCondition = -1;  // condition whose tokens are being emitted
};

KZ_ModelType::Recording& KZ_ModelType::Recorded() {
  if (!recording_) recording_ = std::make_unique<Recording>();
  return *recording_;
}

// A model that has recorded nothing answers with one shared empty list, so a const reader need not
// make a Recording.
const std::vector<RecordedEquation>& KZ_ModelType::Equations() const {
  static const std::vector<RecordedEquation> none;
  return recording_ ? recording_->equations : none;
}

const std::vector<RecordedCondition>& KZ_ModelType::Conditions() const {
  static const std::vector<RecordedCondition> none;
  return recording_ ? recording_->conditions : none;
}

KZ_ModelType::KZ_ModelType() { SetKind(HostKind::kModel); }
// The recording is not taken over: a copy starts without equations. The kind is set again because
// KZ_Containable's copy constructor takes nothing from its source.
KZ_ModelType::KZ_ModelType(const KZ_ModelType& other) : KZ_Container(other) { SetKind(HostKind::kModel); }
KZ_ModelType& KZ_ModelType::operator=(const KZ_ModelType& other) {
  KZ_Container::operator=(other);
  return *this;
}
// Defined here, where Recording is a complete type, as its owning pointer needs to delete it.
KZ_ModelType::~KZ_ModelType() = default;

void KZ_ModelType::SetGroupLimits(int block) {
  m_stLastGroup = std::max(m_stLastGroup, block);
  Record(JournalEntry::kSetGroupLimits, this, block);
}

void KZ_ModelType::AddNonZero(KZ_VarParam& term) { Journal::Add(JournalBrief{JournalEntry::kAddNonZero, this, &term}); }

void KZ_ModelType::AddNonZero(KZ_SetIter& index) {
  Journal::Add(JournalBrief{JournalEntry::kAddNonZero, this}, index.Current().c_str());
}

// Which branch has ended is not known yet, so the call is only counted; the next call that settles
// decides.
void KZ_ModelType::AddConditional() {
  Record(JournalEntry::kAddConditional, this);
  ++Recorded().pendingConditionals;
}

int KZ_ModelType::SetLocalEqnCount(int count) {
  localEqnCount_ = count;
  Record(JournalEntry::kSetLocalEqnCount, this, count);
  return count;
}

// Each limit points one past the last place its cursor may write; null leaves that cursor
// unchecked. Clearing the flag lets a new pass report its own overrun.
void KZ_ModelType::SetCursorLimits(const int* rowsEnd, const int* colsEnd) {
  rowsEnd_ = rowsEnd;
  colsEnd_ = colsEnd;
  cursorOverrun_ = false;
}

// Settling comes first because it also zeroes the pending count: an AddConditional left over from
// one recording would otherwise close an ELSE of the next. The cursor limits stay.
void KZ_ModelType::ResetRecorder() {
  SettleConditionals(false);
  procedureCalls_.reset();
  Recording& r = Recorded();
  r.equations.clear();
  r.conditions.clear();
  r.elseOpen.clear();
  r.openCondition = -1;
  Record(JournalEntry::kResetExpressions, this);
}

// An AddConditional ends a THEN branch when the condition itself follows,
// and an ELSE branch otherwise.
void KZ_ModelType::SettleConditionals(bool beforeCondExpress) {
  if (!recording_) return;
  Recording& r = *recording_;
  // With an IF b nested in the THEN branch of an IF a, b's ELSE and a's THEN end together, so two
  // calls are pending when a's condition arrives. One of them ended a's THEN: closes is 2 - 1 = 1,
  // and only b leaves elseOpen.
  int closes = r.pendingConditionals - (beforeCondExpress ? 1 : 0);
  for (; closes > 0 && !r.elseOpen.empty(); --closes) r.elseOpen.pop_back();
  r.pendingConditionals = 0;
}

// The equation takes the counter's value before it is raised, and an ELSE guard for each condition
// in elseOpen, in the order RecordCondExpress compares. Settling must come first, or an ELSE
// branch that has just ended would still guard it.
void KZ_ModelType::AddEquation(const char* name, int& counter, int block) {
  SettleConditionals(false);
  RecordedEquation equation;
  equation.name = name ? name : "";
  equation.index = counter;
  equation.block = block;
  Recording& r = Recorded();
  for (int c : r.elseOpen) equation.guards.push_back({c, false});
  r.equations.push_back(std::move(equation));
  RecordNamed(JournalEntry::kAddEquation, this, counter, block, name);
  ++counter;
}

// An open condition takes the token whatever e is. Otherwise the search runs back from the latest
// equation, so the newest wins if an index is repeated. The pointer goes into a vector that grows:
// use it before another equation or condition is added. Callers journal first, so a token without
// an equation still has its entry.
RecordedTokens* KZ_ModelType::TokensFor(int e) {
  Recording& r = Recorded();
  if (r.openCondition >= 0) return &r.conditions[r.openCondition].tokens;
  for (auto it = r.equations.rbegin(); it != r.equations.rend(); ++it)
    if (it->index == e) return &it->tokens;
  host::Diagnose("expression token for equation %d, which was never added", e);
  return nullptr;
}

void KZ_ModelType::RecordOp(EOp op, int e) {
  SettleConditionals(false);
  Record(JournalEntry::kAddOp, this, op, e);
  if (auto* tokens = TokensFor(e)) tokens->push_back({ExprToken::kOp, op});
}

void KZ_ModelType::RecordToken(ExprToken token, int e) {
  SettleConditionals(false);
  const JournalBrief brief{JournalEntry::kAddTerm, this, nullptr, 0, e, token.kind};
  switch (token.kind) {
    case ExprToken::kReal:
      Journal::Add(brief, token.real);
      break;
    case ExprToken::kInteger:
      Journal::Add(brief, token.integer);
      break;
    case ExprToken::kProc: {
      // A procedure token journals both a name and a value, its output number, so it fills a whole
      // entry instead of a brief. The procedure's pointer is kept in the token alone.
      JournalEntry entry(JournalEntry::kAddTerm);
      entry.owner = this;
      entry.b = e;
      entry.c = token.kind;
      entry.name = token.text;
      entry.value = YWValue(token.code);
      Journal::Add(entry);
      break;
    }
    default:
      Journal::Add(brief, token.text.c_str());
      break;
  }
  if (auto* tokens = TokensFor(e)) tokens->push_back(token);
}

void KZ_ModelType::RecordCursorTerm(ExprToken token, int*& rows, int*& cols, int e) {
  SettleConditionals(false);
  // Terms of a condition take no place in the Jacobian pattern, so they leave both cursors where
  // they are.
  const bool writes = Recorded().openCondition < 0;
  const JournalBrief brief{JournalEntry::kAddTerm, this, token.term, writes, e, token.kind};
  if (token.kind == ExprToken::kIndex)
    Journal::Add(brief, token.text.c_str());
  else
    Journal::Add(brief);
  if (writes) {
    // Both cursors are checked before either is written, which keeps them in step. With room for
    // two, the third term finds rows equal to rowsEnd_ and writes nothing, though its token is
    // still recorded below. An index has no term, so its column is written as -1.
    if ((rowsEnd_ && rows >= rowsEnd_) || (colsEnd_ && cols >= colsEnd_)) {
      if (!cursorOverrun_)
        host::Diagnose("%s: Jacobian pattern written past the storage the counting pass sized",
                       PathFrom(nullptr).c_str());
      // One diagnosis stands for the whole overrun, until SetCursorLimits clears the flag.
      cursorOverrun_ = true;
    } else {
      *rows++ = e;
      *cols++ = token.term ? ColumnOf(token.term) : -1;
    }
  }
  if (auto* tokens = TokensFor(e)) tokens->push_back(token);
}

void KZ_ModelType::RecordCondExpress(int first, const char* name, int depth) {
  SettleConditionals(true);
  Recording& r = Recorded();
  int id = static_cast<int>(r.conditions.size());
  // The -1 holds the place of the last index, which RecordEndCondExpress fills in.
  r.conditions.push_back({name ? name : "", first, depth, -1, {}});
  // The THEN branch is the run of latest equations at or above `first` that
  // share the current ELSE context.
  for (auto it = r.equations.rbegin(); it != r.equations.rend(); ++it) {
    if (it->index < first) break;
    // Say condition 0, depth 2, lies inside the THEN branch of this one, depth 1, and equation 1
    // is in its ELSE. The context starts as [0]; 0 is no longer in elseOpen and 2 > 1, so it is
    // dropped, the context matches the empty elseOpen, and equation 1 gets this THEN guard too.
    std::vector<int> context;
    for (const auto& g : it->guards)
      if (!g.thenBranch) context.push_back(g.condition);
    // Guards of conditions declared inside this branch are not part of the context.
    std::erase_if(context, [&](int c) {
      return std::find(r.elseOpen.begin(), r.elseOpen.end(), c) == r.elseOpen.end() && r.conditions[c].depth > depth;
    });
    // Another ELSE context means the branch began after this equation, so the walk ends.
    if (context != r.elseOpen) break;
    it->guards.push_back({id, true});
  }
  r.openCondition = id;
  RecordNamed(JournalEntry::kAddCondExpress, this, first, depth, name);
}

// The end of a condition's expression opens its ELSE branch: equations added from here on carry
// its ELSE guard until a settled AddConditional closes it. An unmatched call is diagnosed and not
// journaled.
void KZ_ModelType::RecordEndCondExpress(int e) {
  SettleConditionals(false);
  Recording& r = Recorded();
  if (r.openCondition < 0) {
    host::Diagnose("EndCondExpress without AddCondExpress");
    return;
  }
  r.conditions[r.openCondition].last = e;
  r.elseOpen.push_back(r.openCondition);
  r.openCondition = -1;
  Record(JournalEntry::kEndCondExpress, this, 0, e);
}

namespace {
ExprToken TextToken(const char* text) {
  ExprToken t{ExprToken::kText};
  t.text = text ? text : "";
  return t;
}
ExprToken SetToken(const KZ_SetValue& value) {
  ExprToken t{ExprToken::kText};
  t.text = value.Text();
  return t;
}
ExprToken RealToken(double value) {
  ExprToken t{ExprToken::kReal};
  t.real = value;
  return t;
}
ExprToken IntegerToken(int value) {
  ExprToken t{ExprToken::kInteger};
  t.integer = value;
  return t;
}
// The token points at the term itself, which must live as long as the token is read; SetToken
// keeps the text as it was at the call.
ExprToken TermToken(KZ_VarParam& term) {
  ExprToken t{ExprToken::kTerm};
  t.term = &term;
  return t;
}
ExprToken IndexToken(const KZ_IntegerSetIter& index) {
  ExprToken t{ExprToken::kIndex};
  t.real = index.v();
  t.text = index.Current();
  return t;
}
ExprToken IndexToken(const KZ_StringSetIter& index) {
  ExprToken t{ExprToken::kIndex};
  t.text = index.Current();
  return t;
}
ExprToken ProcedureToken(KZ_ProcedureType* procedure, int output, const char* name) {
  ExprToken t{ExprToken::kProc};
  t.procedure = procedure;
  t.code = output;
  t.text = name ? name : "";
  return t;
}
}  // namespace

// Every kind of type records its tokens on its model base.
#define EXPRESSION_INTERFACE(Class)                                                                    \
  int Class::Compatibility() { return 6; }                                                             \
  void Class::ResetExpressions() { KZ_ModelType::ResetRecorder(); }                                    \
  void Class::AddOp(EOp op, int e) { KZ_ModelType::RecordOp(op, e); }                                  \
  void Class::AddTerm(KZ_StrSetValue& value, int e) { KZ_ModelType::RecordToken(SetToken(value), e); } \
  void Class::AddTerm(KZ_IntSetValue& value, int e) { KZ_ModelType::RecordToken(SetToken(value), e); } \
  void Class::AddTerm(KZ_SetValue& value, int e) { KZ_ModelType::RecordToken(SetToken(value), e); }    \
  void Class::AddTerm(KZ_SpecType value, int e) { AddTerm(static_cast<int>(value), e); }               \
  void Class::AddTerm(const char* text, int e) { KZ_ModelType::RecordToken(TextToken(text), e); }      \
  void Class::AddTerm(double value, int e) { KZ_ModelType::RecordToken(RealToken(value), e); }         \
  void Class::AddTerm(int value, int e) { KZ_ModelType::RecordToken(IntegerToken(value), e); }         \
  void Class::AddTerm(KZ_VarParam& term, int*& rows, int*& cols, int e) {                              \
    KZ_ModelType::RecordCursorTerm(TermToken(term), rows, cols, e);                                    \
  }                                                                                                    \
  void Class::AddTerm(KZ_IntegerSetIter& index, int*& rows, int*& cols, int e) {                       \
    KZ_ModelType::RecordCursorTerm(IndexToken(index), rows, cols, e);                                  \
  }                                                                                                    \
  void Class::AddTerm(KZ_StringSetIter& index, int*& rows, int*& cols, int e) {                        \
    KZ_ModelType::RecordCursorTerm(IndexToken(index), rows, cols, e);                                  \
  }                                                                                                    \
  void Class::AddCondExpress(int first, const char* name, int depth) {                                 \
    KZ_ModelType::RecordCondExpress(first, name, depth);                                               \
  }                                                                                                    \
  void Class::EndCondExpress(int e) { KZ_ModelType::RecordEndCondExpress(e); }                         \
  void Class::AddProcExpression(KZ_ProcedureType* procedure, int output, int e, const char* name) {    \
    KZ_ModelType::RecordToken(ProcedureToken(procedure, output, name), e);                             \
  }
// A KZ_SpecType goes through the class's own int overload, so it is recorded as an integer token.
EXPRESSION_INTERFACE(KZ_ModelTypeEx)
EXPRESSION_INTERFACE(KZ_PortTypeEx)
EXPRESSION_INTERFACE(KZ_StructureTypeEx)
#undef EXPRESSION_INTERFACE

namespace {
// Made on the first call, so a script constructed among another file's statics finds the list
// ready.
std::vector<host_test::ScriptObjectRecord>& ScriptObjectRecords() {
  static std::vector<host_test::ScriptObjectRecord> records;
  return records;
}
}  // namespace

const std::vector<host_test::ScriptObjectRecord>& host_test::ScriptObjectsBuilt() { return ScriptObjectRecords(); }

// The record stays when the script goes, and holds the table's pointer, not its text.
KZ_Script::KZ_Script(const char* const* table, int index, int total) : table_(table), index_(index), total_(total) {
  ScriptObjectRecords().push_back({table, index, total});
}

KZ_Script::~KZ_Script() = default;

// The array must end with a script whose index is -1. A null argument or an unknown name gives an
// empty text, not a null pointer.
const char16_t* KZ_Script::Script(const KZ_Script* scripts, const char16_t* name, int index) {
  static const char16_t empty[] = u"";
  if (!scripts || !name) return empty;
  for (const KZ_Script* s = scripts; s->index_ != -1; ++s) {
    // The table's first string is the script's name; its lines follow, up to a null pointer.
    // Setting bit 0x20 on both sides makes 'A' (0x41) equal 'a' (0x61).
    const char* own = s->table_[0];
    const char16_t* n = name;
    while (*own && *n && (*own | 0x20) == (static_cast<char>(*n) | 0x20)) ++own, ++n;
    // Both names must have ended, so one that merely begins the other does not match.
    if (*own || *n) continue;
    // The text is joined at the first request and kept, so the pointer returned lasts with the
    // script. Nothing is put between lines, and the cast through unsigned char keeps a byte such
    // as 0xE9 from widening to 0xFFE9.
    if (s->text_.empty())
      for (const char* const* line = s->table_ + 1; *line; ++line)
        for (const char* c = *line; *c; ++c) s->text_ += static_cast<char16_t>(static_cast<unsigned char>(*c));
    return s->text_.c_str();
  }
  return empty;
}
