// Lookups of data that may be incomplete, shared by the reaction framework's
// structures, rate laws and models, the streams and the control blocks. The
// reaction data is given by the user piece by piece and completed over
// several runs of the assignments, so an element that a statement reads may
// be missing: a reaction name outside RXNSET, a class outside CLSSET, a
// parameter record that its union has not created yet, a stoichiometry entry
// not given. Statements look elements up with Element instead of the array's
// element operator (which stops the process), skip what they cannot form, and
// note the inconsistency in a DataCheck.
//
//   Element(array, index...)  the element, or null when the array has none
//                             (types/elements.h)
//   ArraysHold(set, index)    whether arrays bound over the set have one
//   DataCheck check(*this);   notes inconsistencies while the statements run
//   check.Note("...", ...);   and reports them once, when it goes out of scope
//   check.About(member);      the first is about a value of that member
//   Refusal refusal;          why equations cannot be stated: the first
//   refusal.Note("...", ...); reason noted, for the walker's Refuse
//
// A note quotes the user's texts as Shown gives them (frame/host_services.h).
// Nothing here allocates: a message is written while the host may be out of
// memory.
//
// Assignments that visit every element of a set, one loop per statement:
//   EachName(a.Val(ACTIVECOMPS), [&](const char* c) { a.Set(22, EXPONENT(c), 1); });
//   EachNumber(a.Val(CLSSET), [&](int c) { ... });
#pragma once
#include <cstdarg>

#include "frame/arrays.h"
#include "frame/host_services.h"
#include "types/elements.h"
#include "types/refused_values.h"

// Whether arrays bound over `set` have an element at `index`, as the library
// builds on the set: those of the host's value of it, which they follow,
// unless the set keeps arrays off (refused_values.h) and the library builds
// on none of its names, which an array an earlier set-up bound over it
// follows still.
template <class Index>
bool ArraysHold(const KZ_Set& set, Index index) {
  return !refused_values::KeepsArraysOff(set) && SetHolds(set, index);
}

template <class Body>
void EachName(const YWValue& set, Body body) {
  KZ_StringSetIter i(set);
  while (i.Next()) body(i.v());
}
template <class Body>
void EachNumber(const YWValue& set, Body body) {
  KZ_IntegerSetIter i(set);
  while (i.Next()) body(i.v());
}

// The product, starting from 1, of factor(c) over the names c of a set in
// its order, leaving out the one at the 0-based position `skip` (none for
// -1): the evaluators' products.
template <class Factor>
double ProductOver(const YWValue& set, int skip, Factor factor) {
  double product = 1.0;
  EachName(set, [&](const char* c) {
    if (skip-- != 0) product *= factor(c);
  });
  return product;
}

// Collects what one run of a type's statements had to skip; its destructor
// reports the number of entries and the first of them in one diagnostic.
class DataCheck {
 public:
  explicit DataCheck(const KZ_Type& owner) : owner_(owner) {}
  DataCheck(const DataCheck&) = delete;
  DataCheck& operator=(const DataCheck&) = delete;
  ~DataCheck();
  void Note(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // The member whose value the entry just noted is about, when it is the
  // first: the report is then that input refused (types/report.h).
  void About(const KZ_Containable& member) {
    if (count_ == 1) subject_ = &member;
  }
  int Count() const { return count_; }

 private:
  const KZ_Type& owner_;
  const KZ_Containable* subject_ = nullptr;
  int count_ = 0;
  char first_[kMessageLength / 2] = "";
};

// Why a model can state no equations over the reaction data: the first
// reason noted, worded in its own buffer, with the member whose value it is
// about where one was named; empty while there is none.
class Refusal {
 public:
  void Note(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Note(const KZ_Containable& subject, const char* format, ...) __attribute__((format(printf, 3, 4)));
  explicit operator bool() const { return why_[0] != '\0'; }
  const char* Why() const { return why_; }
  const KZ_Containable* Subject() const { return subject_; }

 private:
  void Word(const char* format, va_list args);
  char why_[kMessageLength / 2] = "";
  const KZ_Containable* subject_ = nullptr;
};

// The walker's equations refused for the reason noted, about its member.
template <class Walk>
void RefuseEquations(Walk& w, const Refusal& refusal) {
  if (refusal.Subject())
    w.RefuseInput(*refusal.Subject(), refusal.Why());
  else
    w.RefuseInput(refusal.Why());
}
