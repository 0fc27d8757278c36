// What a set-up builds, element by element, as its equations say it: which
// equations define each variable, which unknowns the system leaves free,
// and which variables the instance's tree makes that nothing gives. Two
// set-ups of a type, one with a value and one without it, compared this way
// show what the value broke.
//
// An equation defines the first variable it names: the host keeps
// lhs = rhs as lhs - rhs, x = c as (-c) + x and x = 0 as +x, and a
// parameter is no unknown. A procedure call's equation defines its output
// element, which it names first. A derivative stands for its variable,
// whose state it defines. The branches of a run-time condition share their
// equation's number and define an element once for it.
//
// Which unknowns the equations determine is a matching of equations to the
// unknowns they name, each equation's first preferred, as many as can be:
// an equation whose first unknown has its equation already determines
// another it names (the molar density of a phase, where a procedure gives
// the mass one), and a call whose output is given or held at a constant by
// an equation naming nothing else (a residual it drives to a fixed value, a
// flash's phase-factor pair held at 1) determines one of the unknowns it
// reads. A variable that its specification fixes (4) is given, and so is an
// element of an inlet port, which the connection gives; an outlet port's
// elements are read by the connection. The unknowns no equation
// determines are the system's inputs; the equations no unknown is left
// for, its excess: among them one that names none, a relation between given
// elements (a feed's inlet composition and its fixed specified flows), as
// much as one whose unknowns other equations took. An inlet's element that
// an equation reads and its specification fixes is such a relation too, as
// the equation fixing it would be (a feed's fixed inlet flow, which a feed
// fixing its outlet's instead relates to the outlet's). Two runs are
// compared on the unknowns both read, each run's equations matched first to
// what the other determines of them, so that an equation that may take
// either of two unknowns takes the same in both.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class KZ_ModelType;

// A member's path without its indices: "RXNDIST.GLHHW.K" for
// RXNDIST(R1).GLHHW(1).K.
std::string Unindexed(const std::string& path);

struct ElementLedger {
  // How a variable that the set-up made stands.
  enum class Standing : unsigned char {
    kDetermined,  // an equation of the tree determines it
    kPort,        // an inlet port's: the connection gives it
    kFixed,       // its specification makes it given (4)
    kInput,       // none of these
    kOutside,     // outside the tree (PARENT's, a structure's), read by an equation, none of these
  };
  struct Element {
    Standing standing;
    bool read;  // an equation of the tree names it, or it is an outlet's, which the connection reads
    bool Free() const { return read && (standing == Standing::kInput || standing == Standing::kOutside); }
  };
  // The unknowns equations may determine, by their paths; and for each
  // equation (a condition's branches as one) the numbers of those it may,
  // the one it defines first at the front.
  std::vector<std::string> unknowns;
  std::vector<std::vector<int>> rows;
  // The equations that define each element as its first variable, by the
  // element's path from the instance.
  std::unordered_map<std::string, int> definitions;
  // The most equations that define one element of a member.
  std::unordered_map<std::string, int> mostByMember;
  // The variables of the tree, and those outside it that an equation reads.
  std::unordered_map<std::string, Element> made;
  // The members with an element of the tree that nothing gives (kInput),
  // and those with an element an equation reads that nothing gives (Free).
  std::unordered_set<std::string> inputMembers, freeReadMembers;
  // The models of the tree, by their paths ("" for the instance).
  std::unordered_set<std::string> models;
  // The equations no unknown is left for, and the inlet's elements read
  // that their specifications fix.
  int excess = 0;
  // The tree's equations, by their model's path and their name; and of
  // them, each every row of which rests on nothing (sums over nothing and
  // reads no term but the element it defines), with the elements it defines.
  using EquationName = std::pair<std::string, std::string>;
  std::set<EquationName> equations;
  std::map<EquationName, std::vector<std::string>> restingOnNothing;
};

// The ledger of what the instance's tree built.
ElementLedger LedgerOf(KZ_ModelType& instance);

struct ElementFault {
  enum Kind : char {
    // The value over-determines the system (more excess equations, or more
    // of the unknowns both runs have determined than it leaves free): an
    // element more equations define first than the run without it gives
    // its member's elements.
    kTwoDefinitions = 'a',
    // The value leaves more of those unknowns free than it determines: one
    // that run determines, left free (first, one that lost the equation
    // defining it first).
    kDefinitionLost = 'b',
    // The value adds it to a model of the tree that run had, nothing gives
    // it, and no element of its member was so in that run. (A sub-model the
    // value adds is judged where its type stands alone.)
    kUndefinedAdded = 'c',
    // The value adds to a model of the tree that run had an equation (a
    // name that run lacks) every row of which sums over nothing and reads no
    // term but the element it defines: it gives that element nothing to
    // rest on (flows blended from no component, assay or blend). One row
    // so among others is no fault: an element no sum reaches rests on
    // nothing by design.
    kRestsOnNothing = 'd',
    // An equation reads it, and no equation defines it, no specification
    // fixes it and no connection gives it, where the run without the value
    // did not read it: whether or not that run made it (the molar weights a
    // Simple heat model reads that only a Rigorous one made), save one that
    // run did not make whose member had an element read so there (an input
    // over one more component). One both runs read is (b)'s to judge, as an
    // equation may move from one unknown to another; one outside the tree
    // (PARENT's, a structure's), its holder's to give; an element (b) or
    // (c) names is named so alone.
    kReadUndefined = 'e',
  };
  Kind kind;
  std::string element;
  int definitions = 0;
};

// What `after` (a run with a value) builds wrong, element by element, against
// `before` (the run without it): each element once, in path order, by kind.
// `builtSo` tells whether the type builds a member's elements so by design,
// as a fault of that kind.
using BuiltSoTest = std::function<bool(ElementFault::Kind kind, const std::string& member)>;
std::vector<ElementFault> Faults(const ElementLedger& before, const ElementLedger& after, const BuiltSoTest& builtSo);

// The faults in a few words each, a kind's first elements named: "(a) K(R2)
// 2 equations; (b) RATE(R1), ... 3 elements".
std::string Described(const std::vector<ElementFault>& faults);
