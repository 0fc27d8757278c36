// A rate model made by its exported factory over the flowsheet's reaction
// configuration RXNCFG, set up as the host does, and what tests read of its
// tree: an instance by its path, any instance's equations written out, and
// the pass agreement of every instance.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/model_session.h"
#include "support/reaction_set.h"

// One reaction of a fixture configuration: its kinetic class (a rate law's
// literal), its phase, and its components' coefficients, reactants
// negative.
struct FixtureReaction {
  std::string name, rateLaw, phase;
  std::vector<std::pair<std::string, int>> coefficients;
};

// The configuration's values for the reactions, each "On", of a kinetic
// class of its own (class k for the k-th, subclass 1), all of the one
// concentration type (the first reaction's phase, "Mole fraction").
ReactionValues ReactionSetOf(const std::vector<FixtureReaction>& reactions);
// R1: A -> B of the "PowerLaw" class 1 and R2: B -> C of the "Equil" class
// 2, in the vapour.
ReactionValues ChainedReactions();

struct RateModelSession : FactorySession {
  // The instance of `type` over the components, RXNCFG defined with the
  // values over its own (by default the same) and set up.
  RateModelSession(const char* type, const ReactionValues& configuration,
                   const std::vector<std::string>& components = {"A", "B", "C"},
                   const std::vector<std::string>& configurationComponents = {});
  // Names RXNCFG for the instance, applies the settings and sets up.
  bool SetUp(const Settings& settings = {});
  // The same, writing what the set-up reported to `reported` instead of
  // stderr.
  bool SetUp(const Settings& settings, std::string& reported);

  // The model of the instance's tree at the path ("" for the instance
  // itself), null when there is none.
  KZ_ModelType* At(const std::string& path) const;
  // Its equations as WrittenEquations writes them.
  std::vector<std::string> WrittenOf(const std::string& path) const;
  // The assignments of one ordinal (level 0) to the members whose paths
  // begin with `prefix`, as "path value", in the last round of the set-up
  // or, with `allRounds`, in all of them.
  std::vector<std::string> Assigned(int ordinal, const std::string& prefix, bool allRounds = false) const;
  // The values an internal index set was given in the set-up's rounds, as
  // "pass: value".
  std::vector<std::string> IndexSetValues(const std::string& path) const;
  // Expects both passes of every model of the tree to agree.
  void ExpectEveryPassAgreement() const;

  KZ_ZOVRXNCFG* cfg = nullptr;

 private:
  size_t setUpStart_ = 0;  // the journal's length when the last set-up began
};
