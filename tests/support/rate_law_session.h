// One rate law of the reaction R1, A + B -> C in the liquid over the
// components A, B and C, held by the test holder: R1's kinetic class is the
// rate law's ("PowerLaw" for "POWERLAWRXNRATE", ...), its forward driving
// force is over A and B, and its one concentration type is (Liquid, Mole
// fraction), which the adsorption expression of a generalised LHHW class
// takes too. The holder gives the rate law IRXN R1, ICLS 1, ISUBCLS 1 and
// IRXNCONCTYPE 1.
#pragma once
#include <string>
#include <vector>

#include "support/journal_views.h"
#include "support/reaction_session.h"

// The path of R1's parameters from the holder.
inline const std::string kRec = "RXNCFG.RXNPARAM(R1).";

struct RateLawCase {
  // The configuration's values after the defaults above, then the holder's.
  RateLawCase(const char* type, const PathValues& values, const PathValues& holderValues = {});
  // The held rate law.
  KZ_ModelType& law() const;
  // Its equations as WrittenEquations writes them.
  std::vector<std::string> Written() const;
  // Its equations' names, in order.
  std::vector<std::string> Names() const;
  // The residual of its first equation of that name at the current values.
  double Residual(const std::string& name) const { return ReactionSession::Residual(law(), name); }
  // Its own assignments of one ordinal in the last round: to its members
  // (paths from it) and to the holder's arrays by reaction (paths from the
  // holder, "K(R1)").
  std::vector<Assignment> Assigned(int ordinal) const;
  // The value of a variable of the holder's tree, by its path from the
  // holder ("K(R1)"), and of one of the rate law's ("DFC").
  double Value(const std::string& path) const;
  double Own(const std::string& path) const;

  std::string type;
  ReactionSession s{{"A", "B", "C"}};
  bool setUp = false;
};

// Whether the rate law's two equation passes agree.
void ExpectPassesAgree(const RateLawCase& c);

// The member rows that every rate law begins with: the four globals, the 22
// external references and IRXNCFG.
std::vector<Registration> RateLawReferences();
