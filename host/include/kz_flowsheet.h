// The host's flowsheet: it owns the instances, takes the user's input and
// drives every instance through the set-up sequence.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "kz_model.h"

class Flowsheet {
 public:
  Flowsheet();
  Flowsheet(const Flowsheet&) = delete;
  Flowsheet& operator=(const Flowsheet&) = delete;
  // Releases every instance the flowsheet holds, then its globals and global
  // structures.
  ~Flowsheet();

  // Takes over the reference a factory returned; null is refused.
  KZ_ModelType* Add(const char* name, KZ_ModelType* instance);
  KZ_ModelType* Find(const char* name) const;

  // Links the references of the instance and of everything it holds:
  // externals by name, globals (created with their defaults when the
  // flowsheet has none yet), empty replaceable members with their defaults.
  // Returns how many stay unlinked.
  int Link(KZ_ModelType* instance);

  // The user's input. Each returns false, with a diagnostic, on bad input.
  // `path` is a member path relative to the instance: "IN_WS.CONNECTED",
  // "W.SPEC", "Z(WATER)", or a flowsheet global by name ("GLOBALPROPMODE")
  // once Link has made it. Values are read by the member's kind.
  bool SetValue(KZ_ModelType* instance, const std::string& path, const std::string& value);
  // Gives the component list of the instance and of everything it holds.
  void SetComponents(KZ_ModelType* instance, const std::vector<std::string>& names);
  void SetComponentOption(KZ_ModelType* instance, const std::string& option, const YWValue& value);

  // Link, then SetDims, ExecuteAssignments, SetUpEquations and JacPattern on the
  // instance and on every instance it holds, owners first. Each instance's
  // context is its depth in the containment tree. Returns false when a pass
  // reports a failure or a cursor runs past its storage.
  bool SetUp(KZ_ModelType* instance);

  // The instance and every model-type object it holds, owners first.
  static std::vector<KZ_ModelType*> Tree(KZ_ModelType* root);
  // The group number read before the instance's equations were set up.
  int FirstBlock(const KZ_ModelType* instance) const;
  // What SetUpEquations returned for the instance.
  int EquationCount(const KZ_ModelType* instance) const;

 private:
  struct Entry {
    std::string name;
    KZ_ModelType* instance;
  };
  struct Pattern {
    const KZ_ModelType* instance;
    int firstBlock = 0;
    int equations = 0;
    std::vector<int> rows, cols;
  };
  Pattern& PatternOf(const KZ_ModelType* instance);
  std::vector<Entry> instances_;
  std::vector<Pattern> patterns_;
};
