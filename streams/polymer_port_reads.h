// How the polymer stream's equations reach the attribute elements of its
// ports and the elements of its own that a check reads over other sets
// (the scales, the distribution's points), and a walk of those equations
// that checks sets before any array is bound over them.
//
// The stream hands each port its sets. A port given others by the user
// holds every element that a row reads over the port's own sets (a
// connected inlet's zero rows) or over both ports' (the pass-through), but
// may lack one that a row reads over the stream's sets and attribute names
// (a feed's attributes, the derived attributes, the distribution). The
// stream takes such sets only where its rows lack none: it walks them once
// with a PortSetCheck, which reads through the sets the arrays will follow
// and notes what a port lacks, before it takes or refuses them. Its
// attribute selection is checked by the same walk, the sets read as the
// stream would hand them under the selection tried
// (streams/polymer_stream_selections.cpp).
#pragma once
#include <optional>
#include <type_traits>
#include <utility>

#include "frame/host_services.h"
#include "frame/value_helpers.h"

#include "kz_model.h"
#include "types/address_index.h"
#include "types/call_arguments.h"
#include "types/growing.h"
#include "types/name_set.h"
#include "types/polymer_ports.h"
#include "types/readers.h"
#include "types/variable_types.h"

class PortSetCheck;

// An index of an element and the set that must hold it.
template <class Index>
struct PortIndex {
  KZ_Set& set;
  Index value;
};

// The element of `array` at `at...` as the walk `Walk` reads it: through the
// array while counting and building expressions, through its sets in a
// PortSetCheck.
template <class Walk, class Array, class... Index>
auto& ReadElement(Walk& w, Array& array, PortIndex<Index>... at) {
  if constexpr (std::is_same_v<Walk, PortSetCheck>)
    return w.Read(array, at...);
  else
    return array(at.value...);
}

// A port's attribute elements as the walk `Walk` reads them: through the
// port's arrays while counting and building expressions, through the port's
// sets in a PortSetCheck.
template <class Walk>
class PortReads {
 public:
  PortReads(Walk& w, KZ_MATERIALPORTRP& port) : w_(w), p_(port) {}
  KZ_POLATTRIBUTES& POLSCALAR(const char* a) { return Read(p_.POLSCALAR, At(p_.ATTS, a)); }
  KZ_POLATTRIBUTES& POLSEG(const char* g, const char* a) {
    return Read(p_.POLSEG, At(p_.SEGMENTS, g), At(p_.SEGATTS, a));
  }
  KZ_POLATTRIBUTES& POLSITE(int n, const char* a) { return Read(p_.POLSITE, At(p_.SITES, n), At(p_.SITEATTS, a)); }
  KZ_POLATTRIBUTES& POLSITESEG(const char* g, int n, const char* a) {
    return Read(p_.POLSITESEG, At(p_.SEGMENTS, g), At(p_.SITES, n), At(p_.SITESEGATTS, a));
  }
  KZ_POLATTRIBUTES& CATSCALAR(const char* a) { return Read(p_.CATSCALAR, At(p_.CATATTS, a)); }
  KZ_POLATTRIBUTES& CATSITE(int n, const char* a) { return Read(p_.CATSITE, At(p_.SITES, n), At(p_.CATSITEATTS, a)); }
  KZ_POS_LARGE& W(int r) { return Read(p_.W, At(p_.RSET, r)); }
  // Whether the element `x` is unmatched, the test of the rows `first` to
  // `last`. A PortSetCheck walks those rows either way, and counts what `x`
  // read as the test's reads.
  bool Unmatched(KZ_POLATTRIBUTES& x, int first, int last) {
    if constexpr (std::is_same_v<Walk, PortSetCheck>) {
      w_.MatchTest(first, last);
      return true;
    } else {
      return LogicalNot(w_.Val(x.ISMATCHED())) != 0;
    }
  }

 private:
  template <class Index>
  static PortIndex<Index> At(KZ_Set& set, Index value) {
    return {set, value};
  }
  template <class Array, class... Index>
  auto& Read(Array& array, PortIndex<Index>... at) {
    return ReadElement(w_, array, at...);
  }

  Walk& w_;
  KZ_MATERIALPORTRP& p_;
};

// A walk of the rows that read the ports' attribute elements, as the two
// passes walk them but sending nothing: each element read is looked for in
// its sets as the host shows them, the user's where given, or as a view
// gives them; an element a set lacks is noted against the set, with the
// statement that reads it. Values are read as the assignments read them.
// A set is read once, at its first element read, and each element read is
// found in constant time.
//
// The walk also notes which of the stream's values the rows give and which
// they read. A row gives the first value it states (its first term that is
// no attribute, point or scale read through their sets: "LMWSEG = ...",
// "0.001 * LMWW / (LMWSEG + EPS) = 0.001 * LDPW" gives LMWW) and reads its
// other terms; a procedure call gives its outputs; a feed's specification
// gives what it fixes (Fix). A value is known by its object.
class PortSetCheck : public ReadsCurrentUndecided {
 public:
  static constexpr bool kReports = false;

  // A set read as `value` in place of what the host shows.
  struct View {
    const KZ_Set* set;
    const KZ_SetValue* value;
  };
  PortSetCheck() = default;
  // `findsElements` false: a walk for what the rows give alone, which looks
  // for no element in its sets (and so notes what they read only in part).
  PortSetCheck(const View* views, int count, bool findsElements = true)
      : views_(views), viewCount_(count), findsElements_(findsElements) {}

  // The names or numbers `set` lacks of those the rows read, in the order
  // first read (numbers ascending); empty where it lacks none.
  KZ_SetValue Lacking(const KZ_Set& set) const;
  // The statements that read `name` where a set lacked it, in the order
  // read, joined "KZ_Eqn267, KZ_Eqn268 and the match test of KZ_Eqn206 to
  // KZ_Eqn208", and how many there are.
  struct Readers {
    char text[kMessageLength / 2];
    int count;
  };
  Readers ReadersOf(const char* name) const;
  // Whether memory ran out: what the sets lack is not known.
  bool OutOfMemory() const { return outOfMemory_; }

  // What gives `x`: the first row or call that does (its statement), else
  // kFixed where a specification fixes it, else kNothing.
  static constexpr int kFixed = 0;
  static constexpr int kNothing = -1;
  int GivenBy(const void* x) const;
  // Whether a specification fixes `x`.
  bool Fixed(const void* x) const;
  // Each value a row read, with its statement, in the order read.
  struct ValueRead {
    const KZ_VarParam* value;
    int statement;
  };
  const Growing<ValueRead>& ValueReads() const { return valueReads_; }
  // A feed's specification of `x` (4).
  void Fix(int, KZ_Variable& x) { Give(&x, kFixed); }
  // Each test of an attribute name in a set (Tested), once. The rows test
  // names they write, which outlive the walk.
  struct Test {
    const KZ_Set* set;
    const char* name;
  };
  const Growing<Test>& Tests() const { return tests_; }
  void Tested(const KZ_Set& set, const char* name);

  template <class X>
  decltype(auto) Val(X& x) {
    if constexpr (std::is_base_of_v<KZ_Set, X>)
      return Viewed(x);
    else
      return ReadsCurrentUndecided::Val(x);
  }
  template <class T>
  decltype(auto) Val(KZ_External<T>& x) {
    return Val(Ref(x));
  }

  template <class Array, class... Index>
  auto& Read(Array& array, PortIndex<Index>... at) {
    if (findsElements_) (Look(at.set, at.value), ...);
    using Element = std::remove_reference_t<decltype(array(at.value...))>;
    if constexpr (std::is_same_v<Element, KZ_POS_LARGE>)
      return weight_;
    else if constexpr (std::is_same_v<Element, KZ_REALPARAMETER>)
      return scale_;
    else
      return attribute_;
  }
  // What was read since the last statement is the reads of the test that
  // decides the rows `first` to `last`.
  void MatchTest(int first, int last);

  bool Failed() const { return false; }
  void RefuseInput(const char*) {}
  void RefuseInput(const KZ_Containable&, const char*) {}
  void Fail(const char*) {}
  void Note(const char*, ...) {}
  void Note(const KZ_Containable&, const char*, ...) {}

  // A statement's reads: those of its expression and those made since the
  // last statement, as its terms were taken.
  template <class Body>
  void Eq(int, int statement, Body body) {
    row_ = {statement, false};
    expr::Produce(*this, body);
    row_.statement = 0;
    if (pending_ && pending_->Size() > 0) Statement(statement);
  }
  template <class Lhs, class Rhs>
  requires(expr::IsOperand<Lhs>&& expr::IsOperand<Rhs>) void Eq(int block, int statement, Lhs&& lhs, Rhs&& rhs) {
    Eq(block, statement, expr::MakeBinary<opMinus>(std::forward<Lhs>(lhs), std::forward<Rhs>(rhs)));
  }
  void Op(EOp) {}
  void Var(KZ_VarParam& x) {
    if (row_.statement > 0) Term(x);
  }
  void Der(KZ_Variable&) {}
  void Idx(KZ_IntegerSetIter&) {}
  void Real(double) {}
  void Int(int) {}
  void Text(const char*) {}

  template <class Body>
  void ForI(const YWValue& set, Body body) {
    Loop<KZ_IntegerSetIter>(set, body);
  }
  template <class Body>
  void ForS(const YWValue& set, Body body) {
    Loop<KZ_StringSetIter>(set, body);
  }
  template <class Body>
  void AggI(EOp, const YWValue& set, Body body) {
    if (Gathers()) Loop<KZ_IntegerSetIter>(set, body);
  }
  template <class Body>
  void AggS(EOp, const YWValue& set, Body body) {
    if (Gathers()) Loop<KZ_StringSetIter>(set, body);
  }
  template <class Body>
  void Agg(EOp, Body terms) {
    if (Gathers()) terms();
  }
  template <class Condition, class Then, class Otherwise>
  void When(int, Condition condition, Then then, Otherwise otherwise) {
    then();
    expr::Produce(*this, condition);
    otherwise();
  }
  // A procedure call reads none of the ports' attributes, and gives its
  // outputs.
  template <class D, class... Args>
  void Call(DeclTag<D>, int, int statement, int, int, KZ_COMPONENTLISTNAME*, Args&&... args) {
    CallOutputs outputs{*this, D::InputArgs(), statement};
    PassArguments(outputs, *this, args...);
  }

 private:
  // A set the rows read by: the names it holds, and those of the names the
  // rows read that it lacks. Numbers are kept as their names.
  struct PortSet {
    const KZ_Set* set = nullptr;
    bool numbers = false;
    NameSet held;
    NameSet lacking;
  };
  template <class Iter, class Body>
  static void Loop(const YWValue& set, Body& body) {
    Iter index(set);
    while (index.Next()) body(index);
  }
  // Registers a call's arguments as the template does, giving those from
  // the `inputs`-th on.
  struct CallOutputs {
    PortSetCheck& check;
    int inputs;
    int statement;
    int argument = 0;
    void Argument() { ++argument; }
    template <class X>
    void Argument(X& x) {
      Argument();
      if constexpr (std::is_base_of_v<KZ_VarParam, X>) Element(x);
    }
    void Argument(const char*) { Argument(); }
    void Argument(int) { Argument(); }
    void Argument(double) { Argument(); }
    void SetDimensionSize(int) {}
    void Element(KZ_VarParam& x) {
      if (argument > inputs) check.Give(&x, statement);
    }
  };
  // Whether an aggregate's terms are walked: always where elements are
  // looked for; in a walk for what the rows give alone, until its row gave.
  bool Gathers() const { return findsElements_ || !row_.gave; }
  // A term of the row being walked: the first value it states is given by
  // it, the others read.
  void Term(KZ_VarParam& x);
  void Give(const void* x, int statement);
  const KZ_SetValue& Viewed(const KZ_Set& set) const;
  void Look(const KZ_Set& set, const char* name);
  void Look(const KZ_Set& set, int number);
  void LookIn(PortSet* record, const char* name);
  // The set's record, made at its first element read; null where memory ran
  // out.
  PortSet* RecordOf(const KZ_Set& set, bool numbers);
  // The names lacked since the last statement are read by `statement`
  // ("KZ_Eqn216").
  void Statement(int statement);
  void ReadBy(const char* statement);

  const View* views_ = nullptr;
  int viewCount_ = 0;
  bool findsElements_ = true;
  KZ_POLATTRIBUTES attribute_{true};  // what a read gives in place of an element
  KZ_POS_LARGE weight_{true};
  KZ_REALPARAMETER scale_{true};
  // The sets of the stream's two ports, and its own the scales and the
  // distribution are read by.
  static constexpr int kPortSets = 20;
  PortSet sets_[kPortSets];
  int count_ = 0;
  // The names lacked since the last statement, and each name lacked with a
  // statement that read it ("SMOM\tKZ_Eqn268").
  std::optional<NameSet> pending_;
  NameSet readers_;
  // The row being walked (statement 0 between rows) and whether it gave a
  // value yet; for each value given, its giver.
  struct Row {
    int statement = 0;
    bool gave = false;
  } row_;
  struct Given {
    int statement;
    bool fixed;
  };
  AddressIndex givenAt_;
  Growing<Given> given_;
  Growing<ValueRead> valueReads_;
  Growing<Test> tests_;
  bool outOfMemory_ = false;
};
