// One instance made by its exported factory and set up as the host does,
// with what tests read of it: its statements, its equations written out, its
// procedure calls and whether its two passes agree.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kz_flowsheet.h"

struct FactorySession {
  using Settings = std::vector<std::pair<const char*, const char*>>;

  // The instance "F" of `type`, its component list and the list's options
  // (option name, items "A,B") given and its references linked.
  FactorySession(const char* type, const std::vector<std::string>& components,
                 const std::vector<std::pair<std::string, std::string>>& options = {});
  // Applies the settings (member paths, flowsheet globals), then sets up.
  bool SetUp(const Settings& settings);

  // Each equation's statement: its name without a procedure equation's
  // suffix, one entry for the equations of one call.
  std::vector<std::string> Statements() const;
  // Each equation as "name, block: tokens", blocks counted from the
  // instance's first; a procedure equation's tokens as CALL.
  std::vector<std::string> Written() const;
  // Those of them in the blocks first to last.
  std::vector<std::string> Written(int first, int last) const;

  // Each procedure call in order (CallLines), in its parts.
  struct Call {
    std::string statement;
    int mode = 0, callId = 0, flag = 0;
    std::string arguments;  // "T P X(A) -> H"
  };
  std::vector<Call> Calls() const;

  // Sets the equations up again without running the assignments, as a
  // host's round that runs none before them, and expects the expression
  // pass to give the equations the counting pass counted: what that set-up
  // reported, and how many diagnostics.
  struct Reported {
    int diagnostics;
    std::string text;
  };
  Reported EquationsAgain();

  Flowsheet sheet;
  KZ_ModelType* model = nullptr;
};

// The counting and the expression pass of the model agree.
void ExpectAgreement(const KZ_ModelType& model);
void ExpectAgreement(const FactorySession& s);

// The driver's lines for members registered in the order of `names`, with
// the descriptions given and none for the others, after the component list.
std::vector<std::string> MemberLines(const std::vector<std::string>& names,
                                     const std::map<std::string, std::string>& descriptions);

// The equation names of written lines: "KZ_Eqn9, 3: ..." gives "KZ_Eqn9".
std::vector<std::string> NamesOf(const std::vector<std::string>& written);

// The statement a procedure equation belongs to: its name without the suffix.
std::string StatementOf(const std::string& equation);
