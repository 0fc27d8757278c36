// An electrolyte flash made through its factory, with a global chemistry of
// its own: the chemistry's settings are given before the set-up (values for
// its elements once its SetDims has made them), then the flash's.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "kz_flowsheet.h"

using PropertySettings = std::vector<std::pair<std::string, std::string>>;

// Components A, B, C, S, D; 1 "Equil" A -> B, 2 "Salt" S -> B + C with B and
// C "Ion", S "Salt" of salt reaction 2, 3 "Equil" A -> D; coefficients -1
// for reactants, 1 for products.
extern const PropertySettings kWorkedChemistry;

struct EflashSession {
  // The flash of `type` over `components`, named after the chemistry
  // "Chemistry.E1" given by `chemistry` over `chemistryComponents`.
  EflashSession(const char* type, const std::vector<std::string>& components, const PropertySettings& chemistry,
                const std::vector<std::string>& chemistryComponents = {"A", "B", "C", "S", "D"});
  ~EflashSession();
  bool SetUp(const PropertySettings& settings = {});
  // The assignments of the flash's last round (its globals' and PARENT's
  // included), each as "ordinal target kind value".
  std::vector<std::string> Assignments() const;
  // The flash's equations as WrittenEquations writes them.
  std::vector<std::string> Written() const;
  Flowsheet sheet;
  KZ_ModelType* chemistry = nullptr;
  KZ_ModelType* flash = nullptr;
};
