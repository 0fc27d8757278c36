// A reaction configuration's values, as a user gives them: over A and B, two
// reactions in the vapour, R1: A -> B and R2: B -> A, of one kinetic class
// of the rate law `law`, with one concentration type, the vapour's mole
// fractions. What a class of that law holds more is the caller's to add.
#pragma once
#include <strings.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

inline std::vector<std::pair<std::string, std::string>> TwoReactions(const std::string& law) {
  std::vector<std::pair<std::string, std::string>> values = {{"RXNSET", "R1,R2"},
                                                             {"NCLS", "1"},
                                                             {"NCONCTYPE", "1"},
                                                             {"RXNLIST(1)", "R1"},
                                                             {"RXNLIST(2)", "R2"},
                                                             {"ACTIVECLS(1)", law},
                                                             {"ACTIVECONCTYPE(1,1)", "Vapor"},
                                                             {"ACTIVECONCTYPE(1,2)", "Mole fraction"},
                                                             {"CLSCONCTYPE(1)", "1"},
                                                             {"CSTOICH(Vapor,A).ACTIVERXN", "R1,R2"},
                                                             {"CSTOICH(Vapor,A).COEF(R1)", "-1"},
                                                             {"CSTOICH(Vapor,A).COEF(R2)", "1"},
                                                             {"CSTOICH(Vapor,B).ACTIVERXN", "R1,R2"},
                                                             {"CSTOICH(Vapor,B).COEF(R1)", "1"},
                                                             {"CSTOICH(Vapor,B).COEF(R2)", "-1"}};
  for (const auto& [reaction, reactant, product] : {std::tuple{"R1", "A", "B"}, std::tuple{"R2", "B", "A"}}) {
    const std::string r = reaction, record = "RXNPARAM(" + r + ").";
    values.insert(values.end(), {{"RXNCLS(" + r + ",1)", "1"},
                                 {"RXNCLS(" + r + ",2)", "1"},
                                 {"RXNCONCTYPE(" + r + ")", "1"},
                                 {record + "PHASE", "Vapor"},
                                 {record + "REACTANTS", reactant},
                                 {record + "PRODUCTS", product},
                                 {record + "ACTIVECOMPS", reactant}});
  }
  return values;
}

// What a generalised LHHW class holds more: one subclass, in the vapour on
// mole fractions, of one adsorption term on A.
inline std::vector<std::pair<std::string, std::string>> OneAdsorbingSubclass() {
  return {{"CLSPARAM(1).NSUBCLS", "1"},
          {"CLSPARAM(1).GLHHW(1).PHASE", "Vapor"},
          {"CLSPARAM(1).GLHHW(1).CBASIS", "Mole fraction"},
          {"CLSPARAM(1).GLHHW(1).NADSTERM", "1"},
          {"CLSPARAM(1).GLHHW(1).ADSPARAM(1).ACTIVECOMPS", "A"}};
}

// The driver's options that set the configuration E1 up over A and B with
// TwoReactions(law), and OneAdsorbingSubclass() where the law is "GLHHW" in
// any case; `changes` replace its values of the same members, or come after
// them.
inline std::string TwoReactionsConfiguration(const std::string& law,
                                             const std::vector<std::pair<std::string, std::string>>& changes = {}) {
  std::vector<std::pair<std::string, std::string>> values = TwoReactions(law);
  if (strcasecmp(law.c_str(), "GLHHW") == 0) {
    const auto subclass = OneAdsorbingSubclass();
    values.insert(values.end(), subclass.begin(), subclass.end());
  }
  for (const auto& change : changes) {
    const auto at =
        std::find_if(values.begin(), values.end(), [&](const auto& value) { return value.first == change.first; });
    if (at == values.end())
      values.push_back(change);
    else
      *at = change;
  }
  std::string run = "--structure E1=ZOVRXNCFG --set E1.ComponentList=A,B ";
  for (const auto& [path, value] : values) run += "--set 'E1." + path + "=" + value + "' ";
  return run;
}
