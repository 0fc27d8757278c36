// Runs a type's assignment statements: every value is handed to the host
// tagged with the context, the level and the statement's ordinal.
//
//   void KZ_WORKSTREAM::Statements(Assigner& a) {
//     a.Set(1, SPEED, 3600);
//     if (LogicalNot(a.Val(IN_WS.CONNECTED()))) { a.Spec(2, W, 4); ... }
//   }
#pragma once
#include <string>

#include "frame/host_services.h"
#include "kz_model.h"
#include "types/linked.h"
#include "types/report.h"

class Assigner {
 public:
  Assigner(KZ_Container& self, int level, int context) : self_(self), level_(level), context_(context) {}
  void SetPass(int pass) { pass_ = pass; }
  // 0 in the first pass, where the statements run, 1 in the second.
  int Pass() const { return pass_; }

  // The value's kind is that of the C++ value: 3600 is an integer, 3600.0 a real.
  template <class V>
  void Set(int ordinal, KZ_VarParamProp& target, const V& value) {
    KZ_Value tagged(value, context_, level_, ordinal);
    target.Assign(&tagged);
  }
  // A bound member's target is the object it is linked to.
  template <class T, class V>
  void Set(int ordinal, KZ_External<T>& target, const V& value) {
    Set(ordinal, Ref(target), value);
  }
  // A specification (1, 2, 4 or 8) of a variable.
  void Spec(int ordinal, KZ_Variable& variable, int specification) {
    Set(ordinal, variable.SPEC(), KZ_SpecType(specification));
  }
  void IndexSet(int ordinal, KZ_Set& set, const KZ_SetValue& value) {
    KZ_Value tagged(value, context_, level_, ordinal);
    self_.InitialiseInternalIndexSet(set, &tagged, pass_);
  }
  // A general value that holds a set, e.g. an option's value intersected with another set.
  void IndexSet(int ordinal, KZ_Set& set, const YWValue& value) {
    KZ_Value tagged(value, context_, level_, ordinal);
    self_.InitialiseInternalIndexSet(set, &tagged, pass_);
  }

  // A set the type derives from `source`, the component list or one of its
  // options (`from` names it). A value that the host keeps over the
  // assignment (the user's) may name nothing outside `source`; what does is
  // refused.
  template <class V>
  void SetFrom(int ordinal, KZ_Set& target, const V& source, const char* from = "the component list") {
    Set(ordinal, target, source);
    Within(target, source, from);
  }
  // A set that names elements of `source` (`from` names it): names outside
  // it are refused, as for a set derived from it.
  template <class V>
  void Within(KZ_Set& given, const V& source, const char* from = "the component list") {
    const std::string outside = Outside(given.v(), source);
    if (!outside.empty())
      Refuse(given, "%s names %s, which %s does not hold", MemberPath(given, &self_).text, Shown(outside.c_str()).text,
             from);
  }
  // A set the type derives from its input (`from` names what: counts,
  // options, records): a value that the host keeps over the assignment (the
  // user's) is refused, and false returned; the host takes it back.
  template <class V>
  bool Derive(int ordinal, KZ_Set& target, const V& value, const char* from) {
    Set(ordinal, target, value);
    if (target.v() == value) return true;
    Refuse(target, "%s is derived from %s: it takes no value of its own", MemberPath(target, &self_).text, from);
    return false;
  }
  // The names of the set `given` that `within` lacks, as "X, Y"; empty when
  // there are none.
  static std::string Outside(const YWValue& given, const YWValue& within) {
    std::string outside;
    for (int i = 0; i < given.SetSize(); ++i)
      if (!(within >= given.String(i))) outside += (outside.empty() ? "" : ", ") + std::string(given.String(i));
    return outside;
  }

  template <class X>
  static decltype(auto) Val(X& x) {
    return x.v();
  }
  template <class T>
  static decltype(auto) Val(KZ_External<T>& x) {
    return Ref(x).v();
  }

  // Reports, naming the instance, input that a statement passes over: the
  // value of `subject`, or no member's.
  void Report(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    TellAbout(HostMessage::kNote, self_, nullptr, format, args);
    va_end(args);
  }
  void Report(const KZ_Containable& subject, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    va_list args;
    va_start(args, format);
    TellAbout(HostMessage::kNote, self_, &subject, format, args);
    va_end(args);
  }
  // Reports, naming the instance, input about `subject` that the statements
  // cannot use and that only the user's input can give (a count above what
  // can be built): the host counts it as a user value refused, and the
  // statements build what the message says.
  void RefuseInput(const KZ_Containable& subject, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    va_list args;
    va_start(args, format);
    TellAbout(HostMessage::kRefusedInput, self_, &subject, format, args);
    va_end(args);
  }
  // Reports, naming the instance, a value of `member` that the statements
  // cannot use; when the user gave it, the host counts it as a user value
  // refused and takes it back, and notes it otherwise.
  void Refuse(const KZ_VarParamProp& member, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    va_list args;
    va_start(args, format);
    TellAbout(HostMessage::kRefusedValue, self_, &member, format, args);
    va_end(args);
  }

 private:
  KZ_Container& self_;
  int level_;
  int context_;
  int pass_ = 0;
};
