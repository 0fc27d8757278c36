// The two walkers over a type's one equation description.
//
// A type writes its equations once, as `template <class Walk> void EquationSection(Walk& w)`:
//   w.Eq(k, N, W, IN_WS.W);                    a formula (types/expression.h), lhs = rhs
//   w.Eq(k, N, 60.0_r * Der(X) + (X - Y));     a residual as given
//   w.Eq(k, N, [&] { w.Op(opMinus); w.Var(W); w.Var(IN_WS.W); });   tokens by hand, where a
//                                              table gives only the prefix tokens
// k is the block index, N the statement number ("KZ_Eqn" N) or the
// equation's own name. Tokens are sent exactly as the host receives them.
// Procedure-call statements (types/call_arguments.h):
//   w.Call(Decl<KZProc_PCOPY1>, k, N, callId, flag, list, X, Y);
// register the arguments on the declaration, once while counting and twice
// (measuring, then recording) while building expressions.
// Structure:
//   w.ForI(set, [&](KZ_IntegerSetIter& i) {...}) / w.ForS(...)   loops
//   w.AggI(opSigma, set, [&](KZ_IntegerSetIter& i) {...}) / AggS  aggregates
//   w.Agg(opSigma, [&] {...})                                      an aggregate's terms
//   w.When(N, cond, then, otherwise)                               run-time condition N
//                                                   (cond a formula or a body of tokens)
//   plain C++ `if` on w.Val(...) for structural conditions
//   w.Note([subject, ]format, ...): input a statement passes over as the
//   type defines it, about the member `subject` or none (types/report.h)
//   w.RefuseInput([subject, ]reason), before any statement: the type states
//   no equations for the input it was given (its options, counts, lists,
//   records); the counting pass says why, and both fail (a reason worded in
//   a char buffer takes no memory, which may be short)
//   w.Fail(reason), the same where the set-up went wrong before the
//   equations (a sub-model the assignments did not make): a failure inside
//   Walk::kReports: statements that skip what they cannot state report it
//   in the counting pass only (SkippedData skipped(*this, "...", Walk::kReports))
// The counting pass (SetUpEquations) and the expression pass (JacPattern)
// walk the same description, statement for statement; that they agree is
// checked, not given (host::CheckPassAgreement). The walkers keep iterators
// and names on the stack; the expression pass puts each call's declaration
// on the host's heap.
#pragma once
#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "frame/host_services.h"
#include "kz_model.h"
#include "types/call_arguments.h"
#include "types/expression.h"
#include "types/readers.h"
#include "types/report.h"


template <class Model>
class CountPass : public ReadsCurrent {
 public:
  static constexpr bool kReports = true;
  CountPass(Model& model, int base, int count) : model_(model), base_(base), count_(count) {}
  int Count() const { return count_; }
  // A procedure call was refused (its non-zeros do not fit an int), or the
  // type refused its equations.
  bool Failed() const { return failed_; }
  void RefuseInput(const char* reason) { RefuseInput(nullptr, reason); }
  void RefuseInput(const KZ_Containable& subject, const char* reason) { RefuseInput(&subject, reason); }
  void Fail(const char* reason) {
    ::Fail(model_, "%s", reason);
    failed_ = true;
  }
  void Note(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    TellAbout(LibraryMessage::kNote, model_, nullptr, format, args);
    va_end(args);
  }
  void Note(const KZ_Containable& subject, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    va_list args;
    va_start(args, format);
    TellAbout(LibraryMessage::kNote, model_, &subject, format, args);
    va_end(args);
  }

  template <class Body>
  void Eq(int block, int, Body body) { Equation(block, body); }
  template <class Body>
  void Eq(int block, const char*, Body body) { Equation(block, body); }
  // lhs = rhs, sent as lhs - rhs.
  template <class Name, class Lhs, class Rhs>
  requires(expr::IsOperand<Lhs> && expr::IsOperand<Rhs>) void Eq(int block, Name name, Lhs&& lhs, Rhs&& rhs) {
    Eq(block, name, expr::MakeBinary<opMinus>(std::forward<Lhs>(lhs), std::forward<Rhs>(rhs)));
  }

  void Op(EOp) {}
  void Var(KZ_VarParam& term) { model_.AddNonZero(term); }
  void Der(KZ_Variable& variable) { model_.AddNonZero(variable.DERIVATIVE()); }
  void Idx(KZ_IntegerSetIter& index) { model_.AddNonZero(index); }
  void Real(double) {}
  void Int(int) {}
  void Text(const char*) {}

  template <class Body>
  void ForI(const YWValue& set, Body body) { Loop<KZ_IntegerSetIter>(set, body); }
  template <class Body>
  void ForS(const YWValue& set, Body body) { Loop<KZ_StringSetIter>(set, body); }
  template <class Body>
  void AggI(EOp, const YWValue& set, Body body) { Loop<KZ_IntegerSetIter>(set, body); }
  template <class Body>
  void AggS(EOp, const YWValue& set, Body body) { Loop<KZ_StringSetIter>(set, body); }
  template <class Body>
  void Agg(EOp, Body terms) { terms(); }

  // Both branches exist; the condition itself declares no non-zeros.
  template <class Condition, class Then, class Otherwise>
  void When(int, Condition, Then then, Otherwise otherwise) {
    int saved = count_;
    then();
    model_.AddConditional();
    count_ = saved;
    otherwise();
    model_.AddConditional();
  }

  // The declaration on the stack adds its equations to the count and its
  // non-zeros to the model's counter; the sum is formed in 64 bits and
  // refused, once, when it no longer fits the counter.
  template <class D, class Name, class... Args>
  void Call(DeclTag<D> decl, int block, Name, int, int, KZ_COMPONENTLISTNAME* list, Args&&... args) {
    D call = MakeDeclaration<D>(decl.mode, list);
    PassArguments(call, *this, args...);
    const long long total =
        static_cast<long long>(model_.m_nonZeroCount) + call.NZAndEqnContribution(&model_, base_ + block, count_);
    failed_ = failed_ || call.Failed();
    if (total <= INT_MAX) {
      model_.m_nonZeroCount = static_cast<int>(total);
    } else if (!failed_) {
      ::Fail(model_, "its procedure calls have %lld Jacobian non-zeros, more than the count can hold", total);
      failed_ = true;
    }
  }

 private:
  template <class Body>
  void Equation(int block, Body& body) {
    model_.SetGroupLimits(base_ + block);
    ++count_;
    expr::Produce(*this, body);
  }
  template <class Iter, class Body>
  void Loop(const YWValue& set, Body& body) {
    Iter index(set);
    while (index.Next()) body(index);
  }

  Model& model_;
  int base_;
  int count_;
  bool failed_ = false;

  void RefuseInput(const KZ_Containable* subject, const char* reason) {
    ::RefuseInput(model_, subject, "%s", reason);
    failed_ = true;
  }
};

template <class Model>
class ExpressionPass : public ReadsConstant {
 public:
  static constexpr bool kReports = false;
  ExpressionPass(Model& model, KZ_ModelExtensions& host, int*& rows, int*& cols, int counter,
                 int base)
      : model_(model), host_(host), rows_(rows), cols_(cols), counter_(counter), base_(base) {}
  int Counter() const { return counter_; }
  // A procedure call could not give every equation it counted, or the type
  // refused its equations (the counting pass has reported why).
  bool Failed() const { return failed_; }
  void RefuseInput(const char*) { failed_ = true; }
  void RefuseInput(const KZ_Containable&, const char*) { failed_ = true; }
  void Fail(const char*) { failed_ = true; }
  void Note(const char*, ...) {}
  void Note(const KZ_Containable&, const char*, ...) {}

  template <class Body>
  void Eq(int block, int statement, Body body) {
    char name[24];
    std::snprintf(name, sizeof name, "KZ_Eqn%d", statement);
    Equation(block, name, body);
  }
  template <class Body>
  void Eq(int block, const char* name, Body body) { Equation(block, name, body); }
  // lhs = rhs, sent as lhs - rhs.
  template <class Name, class Lhs, class Rhs>
  requires(expr::IsOperand<Lhs> && expr::IsOperand<Rhs>) void Eq(int block, Name name, Lhs&& lhs, Rhs&& rhs) {
    Eq(block, name, expr::MakeBinary<opMinus>(std::forward<Lhs>(lhs), std::forward<Rhs>(rhs)));
  }

  void Op(EOp op) { host_.AddOp(op, Index()); }
  void Var(KZ_VarParam& term) { host_.AddTerm(term, rows_, cols_, Index()); }
  void Der(KZ_Variable& variable) { host_.AddTerm(variable.DERIVATIVE(), rows_, cols_, Index()); }
  void Idx(KZ_IntegerSetIter& index) { host_.AddTerm(index, rows_, cols_, Index()); }
  void Real(double value) { host_.AddTerm(value, Index()); }
  void Int(int value) { host_.AddTerm(value, Index()); }
  void Text(const char* text) { host_.AddTerm(text, Index()); }

  template <class Body>
  void ForI(const YWValue& set, Body body) { Loop<KZ_IntegerSetIter>(set, body); }
  template <class Body>
  void ForS(const YWValue& set, Body body) { Loop<KZ_StringSetIter>(set, body); }
  template <class Body>
  void AggI(EOp op, const YWValue& set, Body body) { Aggregate<KZ_IntegerSetIter>(op, set, body); }
  template <class Body>
  void AggS(EOp op, const YWValue& set, Body body) { Aggregate<KZ_StringSetIter>(op, set, body); }
  template <class Body>
  void Agg(EOp op, Body terms) {
    Op(op);
    terms();
    Op(opEnd);
  }

  // THEN, the condition (tagged with the last THEN equation), then ELSE on
  // the same equation numbers.
  template <class Condition, class Then, class Otherwise>
  void When(int number, Condition condition, Then then, Otherwise otherwise) {
    int saved = counter_;
    ++depth_;
    then();
    model_.AddConditional();
    char name[24];
    std::snprintf(name, sizeof name, "KZ_If%d", number);
    host_.AddCondExpress(saved, name, depth_);
    expr::Produce(*this, condition);
    host_.EndCondExpress(Index());
    counter_ = saved;
    otherwise();
    model_.AddConditional();
    --depth_;
  }

  // The declaration on the heap: two argument walks, its equations, and the
  // statement's reference given up once the host holds the declaration. A
  // call whose non-zeros the counting pass refused is given up after the
  // first walk, before it asks for storage.
  template <class D, class... Args>
  void Call(DeclTag<D> decl, int block, int statement, int callId, int flag, KZ_COMPONENTLISTNAME* list,
            Args&&... args) {
    char name[24];
    std::snprintf(name, sizeof name, "KZ_Eqn%d", statement);
    Call(decl, block, static_cast<const char*>(name), callId, flag, list, args...);
  }
  template <class D, class... Args>
  void Call(DeclTag<D> decl, int block, const char* name, int callId, int flag, KZ_COMPONENTLISTNAME* list,
            Args&&... args) {
    D* call = CreateDeclaration<D>(decl.mode, list);
    if (!call) {
      ::Fail(model_, "no memory for the procedure call \"%s\"", name);
      failed_ = true;
      return;
    }
    // Given up however the walk ends: the host's own containers may throw.
    const std::unique_ptr<D, void (*)(D*)> reference(call, [](D* held) { held->Release(); });
    PassArguments(*call, *this, args...);
    if (CallNonZeros(*call) > INT_MAX) {
      failed_ = true;
      return;
    }
    call->LastArgument();
    PassArguments(*call, *this, args...);
    call->LastArgument();
    call->CreateEquationsAndSetGroup(base_ + block, callId, rows_, cols_, counter_, &model_, name, flag);
    failed_ = failed_ || call->Failed();
  }

 private:
  int Index() const { return counter_ - 1; }
  template <class Body>
  void Equation(int block, const char* name, Body& body) {
    model_.AddEquation(name, counter_, base_ + block);
    expr::Produce(*this, body);
  }
  template <class Iter, class Body>
  void Loop(const YWValue& set, Body& body) {
    Iter index(set);
    while (index.Next()) body(index);
  }
  template <class Iter, class Body>
  void Aggregate(EOp op, const YWValue& set, Body& body) {
    Agg(op, [&] { Loop<Iter>(set, body); });
  }

  Model& model_;
  KZ_ModelExtensions& host_;
  int*& rows_;
  int*& cols_;
  int counter_;
  int base_;
  int depth_ = 0;
  bool failed_ = false;
};
