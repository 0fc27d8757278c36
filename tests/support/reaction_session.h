// A reaction configuration "RXNCFG" and the test holder on one flowsheet,
// over the components A, B, C and D by default, set up the way a user completes a
// reaction set: the configuration's values run after run, then the holder's.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "kz_flowsheet.h"
#include "support/journal_views.h"
#include "support/reaction_holder_type.h"

using PathValues = std::vector<std::pair<std::string, std::string>>;

struct ReactionSession {
  explicit ReactionSession(const std::vector<std::string>& components = {"A", "B", "C", "D"});
  ~ReactionSession();
  // Gives the configuration's values, then runs the set-up: the flowsheet
  // sets up the configuration, then the holder.
  bool Configure(const PathValues& values);
  // Gives the holder's values, then runs the set-up (again).
  bool SetUp(const PathValues& values = {});

  // The instance's own assignments of one ordinal in the last round of the
  // last set-up (OwnAssignments), the paths from the instance.
  std::vector<Assignment> Assigned(const KZ_Containable* instance, int ordinal) const;
  // The residual of the model's equation of that name (the first), at the
  // current values; NaN when it cannot be evaluated.
  static double Residual(const KZ_ModelType& model, const std::string& name);

  Flowsheet sheet;
  KZ_ZOVRXNCFG* cfg = nullptr;
  KZ_TESTREACTOR* holder = nullptr;
};

// Configures one reaction R1 in `phase` of class 1 with its rate law, A + B
// -> C (coefficients -1, -1, 1), and one concentration type (`phase`,
// `basis`) that class 1 and R1 take; then `values`. A reaction set is given
// the way a user completes it: the counts, then what the elements those
// create hold, then the stoichiometric coefficients and the values.
bool ConfigureOneReaction(ReactionSession& s, const char* rateLaw, const PathValues& values = {},
                          const char* phase = "Liquid", const char* basis = "Mole fraction");
