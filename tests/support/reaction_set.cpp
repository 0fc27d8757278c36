/*
 * Builds the path and value pairs of a reaction set and applies them to a new RXNCFG structure.
 * Reaction makes the pairs of one reaction, ReactionABC puts the set's own entries before them,
 * and DefineReactionSet writes the pairs in order, then runs one set-up. Its failures are
 * non-fatal to the test, so the caller must check for null.
 */
#include "support/reaction_set.h"

#include <gtest/gtest.h>

#include "support/host_session.h"

ReactionValues Reaction(const std::string& r, const std::string& phase,
                        const std::vector<std::pair<std::string, int>>& coefficients) {
  const std::string union_ = "RXNPARAM(" + r + ").";
  ReactionValues values = {{"RXNCLS(" + r + ",1)", "1"}, {"RXNCLS(" + r + ",2)", "1"}, {union_ + "PHASE", phase}};
  std::string reactants, products;
  for (const auto& [c, coefficient] : coefficients) {
    // The sign alone picks the list, so a coefficient of 0 would count as a product. A -1, B -2, C
    // 1 gives "A,B" and "C".
    std::string& list = coefficient < 0 ? reactants : products;
    list += (list.empty() ? "" : ",") + c;
    const std::string entry = "CSTOICH(" + phase + "," + c + ").";
    values.push_back({entry + "ACTIVERXN", r});
    values.push_back({entry + "COEF(" + r + ")", std::to_string(coefficient)});
  }
  values.push_back({union_ + "REACTANTS", reactants});
  values.push_back({union_ + "PRODUCTS", products});
  return values;
}

ReactionValues ReactionABC() {
  ReactionValues values = {{"RXNSET", "R1"}, {"RXNLIST(1)", "R1"}, {"NCLS", "1"}, {"ACTIVECLS(1)", "PowerLaw"}};
  for (const auto& value : Reaction("R1", "Liquid", {{"A", -1}, {"B", -2}, {"C", 1}})) values.push_back(value);
  return values;
}

KZ_ZOVRXNCFG* DefineReactionSet(Flowsheet& sheet, const ReactionValues& values,
                                const std::vector<std::string>& components) {
  auto* cfg = dynamic_cast<KZ_ZOVRXNCFG*>(sheet.AddStructure("RXNCFG", CreateByFactory("ZOVRXNCFG")));
  if (!cfg || !sheet.SetComponents(cfg, components)) {
    ADD_FAILURE() << "no reaction set";
    return nullptr;
  }
  for (const auto& [path, value] : values)
    if (!sheet.SetValue(cfg, path, value)) {
      // The first refused value ends the definition, before any set-up has run.
      ADD_FAILURE() << "RXNCFG." << path << " refused " << value;
      return nullptr;
    }
  // Its first set-up makes the elements the values are kept for; what that
  // run's statements could not read yet is reported then, not in the tests'.
  if (!sheet.SetUp(cfg)) {
    ADD_FAILURE() << "RXNCFG not set up";
    return nullptr;
  }
  return cfg;
}
