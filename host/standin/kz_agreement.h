// Whether an instance's counting pass (SetUpEquations) and expression pass
// (JacPattern) agree, read from the Journal entries the instance owns.
//
// The expression pass is everything from the instance's last ResetExpressions
// (a derived type's run of them counts as one); the counting pass is the
// instance's counting entries before that, back to its previous expression
// pass. Run SetUpEquations once before each JacPattern, as the host does.
//
// Checked: equation by equation, the counting pass's block (SetGroupLimits)
// equals the expression pass's (AddEquation), and its AddNonZero sequence
// equals the terms that wrote the cursors, object for object (loop indices by
// value); the AddConditional calls stand at the same places; the totals agree;
// both branches of every run-time condition hold the same number of equations.
// A procedure call is one SetGroupLimits without non-zeros in the counting
// pass, and the run of equations that start with its procedure token in the
// expression pass (or, when its outputs have no element, its AddProcCall of
// no procedure); its non-zeros go to m_nonZeroCount instead.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "vlnexp_api.h"

#include "kz_model.h"
#include "kz_tokens.h"

namespace host {

struct VLNEXP_API PassAgreement {
  std::vector<std::string> mismatches;
  int countedEquations = 0;    // what the last SetLocalEqnCount was given
  int expressedEquations = 0;  // the expression pass's counter at its end
  int countedNonZeros = 0;     // AddNonZero calls plus the procedure calls' non-zeros
  int expressedNonZeros = 0;   // terms that wrote the cursors
  bool Agrees() const { return mismatches.empty(); }
  // The mismatches, one per line.
  std::string Report() const;
};

// `procedureNonZeros` is what the counting pass added to m_nonZeroCount for its
// procedure calls; by default the instance's m_nonZeroCount, which is right
// when SetUpEquations ran once on it.
VLNEXP_API PassAgreement CheckPassAgreement(const KZ_ModelType& model,
                                            std::optional<int> procedureNonZeros = std::nullopt);

}  // namespace host
