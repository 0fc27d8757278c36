#include "sweep/element_ledger.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "kz_flowsheet.h"
#include "kz_model.h"
#include "kz_tokens.h"
#include "kz_varparam.h"

std::string Unindexed(const std::string& path) {
  std::string bare;
  for (int depth = 0; const char c : path) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth == 0 && c != ')') bare += c;
  }
  return bare;
}

namespace {

using Unknowns = std::vector<const KZ_VarParam*>;

// The variable a term stands for, or null for a parameter: a derivative
// stands for its own variable, whose state it gives.
const KZ_VarParam* Unknown(const KZ_VarParam* term) {
  if (dynamic_cast<const KZ_Derivative*>(term)) return dynamic_cast<const KZ_Variable*>(term->Owner());
  return dynamic_cast<const KZ_Variable*>(term);
}

// Whether its specification fixes a variable (4).
bool Fixed(const KZ_Variable& variable) {
  constexpr int kGiven = 4;
  return const_cast<KZ_Variable&>(variable).SPEC().v() == kGiven;
}

// Whether a variable is given: an inlet port's, which the connection gives,
// or one its specification fixes. Each is asked once a run.
class Given {
 public:
  explicit Given(std::unordered_set<const KZ_VarParam*> inlets) : inlets_(std::move(inlets)) {}
  bool operator()(const KZ_VarParam* term) {
    const auto [at, first] = given_.emplace(term, false);
    if (first && !(at->second = inlets_.count(term) > 0))
      if (const auto* variable = dynamic_cast<const KZ_Variable*>(term)) at->second = Fixed(*variable);
    return at->second;
  }

 private:
  std::unordered_set<const KZ_VarParam*> inlets_;
  std::unordered_map<const KZ_VarParam*, bool> given_;
};

// The element an equation defines first: a call's equation, its output
// element; null where it names no variable.
const KZ_VarParam* DefinedFirst(const RecordedEquation& equation) {
  const bool call = !equation.tokens.empty() && equation.tokens[0].kind == ExprToken::kProc;
  for (const ExprToken& token : equation.tokens)
    if (token.kind == ExprToken::kTerm && token.term)
      if (const KZ_VarParam* unknown = call ? token.term : Unknown(token.term)) return unknown;
  return nullptr;
}

// Whether a row of an equation rests on nothing: it sums over nothing (a
// sum closed as it opens) and reads no term but `defined`, its first.
bool RestsOnNothing(const RecordedEquation& equation, const KZ_VarParam* defined) {
  if (!defined || equation.tokens.front().kind == ExprToken::kProc) return false;
  bool sumOverNothing = false;
  for (size_t at = 0; at < equation.tokens.size(); ++at) {
    const ExprToken token = equation.tokens[at];
    if (token.kind == ExprToken::kTerm && Unknown(token.term) != defined) return false;
    sumOverNothing |= token.kind == ExprToken::kOp && token.code == opSigma && at + 1 < equation.tokens.size() &&
                      equation.tokens[at + 1].kind == ExprToken::kOp && equation.tokens[at + 1].code == opEnd;
  }
  return sumOverNothing;
}

// The variables equations of the tree hold at a constant, each naming no
// other (x = c, as a flash holds the common output of its phase-factor
// calls at 1).
std::unordered_set<const KZ_VarParam*> HeldAtConstants(const std::vector<KZ_ModelType*>& tree) {
  std::unordered_set<const KZ_VarParam*> held;
  for (const KZ_ModelType* model : tree)
    for (const RecordedEquation& equation : model->Equations()) {
      if (!equation.tokens.empty() && equation.tokens[0].kind == ExprToken::kProc) continue;
      std::unordered_set<const KZ_VarParam*> named;
      for (const ExprToken& token : equation.tokens)
        if (token.kind == ExprToken::kTerm && token.term)
          if (const KZ_VarParam* unknown = Unknown(token.term)) named.insert(unknown);
      if (named.size() == 1) held.insert(*named.begin());
    }
  return held;
}

// The unknowns an equation may determine, the one it defines first at the
// front: a call's equation, its output element; where that is given or
// held at a constant (a residual the call drives to its fixed value), the
// unknowns it reads. A given variable is no unknown.
Unknowns Determinable(const RecordedEquation& equation, Given& given,
                      const std::unordered_set<const KZ_VarParam*>& heldAtConstants) {
  bool output = !equation.tokens.empty() && equation.tokens[0].kind == ExprToken::kProc;
  Unknowns unknowns;
  for (const ExprToken& token : equation.tokens) {
    if (token.kind != ExprToken::kTerm || !token.term) continue;
    if (std::exchange(output, false)) {
      if (!given(token.term) && !heldAtConstants.count(token.term)) return {token.term};
      continue;
    }
    const KZ_VarParam* unknown = Unknown(token.term);
    if (unknown && !given(unknown) && std::find(unknowns.begin(), unknowns.end(), unknown) == unknowns.end())
      unknowns.push_back(unknown);
  }
  return unknowns;
}

// Equations matched to the unknowns they determine: each unknown to one
// equation, each equation to one of its unknowns, as many as can be, the
// first of each where it is free. Ranked, the unknowns of the first rank
// are matched first, as many as any such matching has, then those of the
// next, and each stays matched.
class Matching {
 public:
  // A rank from 0 to kLastRank, by the unknown's number.
  using Rank = std::function<int(int unknown)>;
  static constexpr int kLastRank = 2;
  Matching(const ElementLedger& ledger, const Rank& rank = nullptr)
      : rows_(ledger.rows),
        placed_(rows_.size(), false),
        determiner_(ledger.unknowns.size(), kNone),
        seen_(ledger.unknowns.size(), kNone) {
    for (int last = rank ? 0 : kLastRank; last <= kLastRank; ++last)
      Match([&](int unknown) { return !rank || rank(unknown) <= last; });
    excess_ = static_cast<int>(std::count(placed_.begin(), placed_.end(), false));
  }
  bool Determined(int unknown) const { return determiner_[unknown] != kNone; }
  int Excess() const { return excess_; }

 private:
  static constexpr int kNone = -1;
  using Allowed = std::function<bool(int unknown)>;
  // Each equation not yet placed to one of the unknowns `allowed`.
  void Match(const Allowed& allowed) {
    std::vector<int> waiting;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
      if (!placed_[row]) {
        const int first = rows_[row].front();
        placed_[row] = allowed(first) && determiner_[first] == kNone;
        if (placed_[row])
          determiner_[first] = row;
        else
          waiting.push_back(row);
      }
    for (const int row : waiting) placed_[row] = Place(row, allowed, ++search_);
  }
  // Whether `row` takes one of its unknowns, moving the equation that has
  // it on to another of its own (an augmenting path of the search).
  bool Place(int row, const Allowed& allowed, int search) {
    for (const int unknown : rows_[row]) {
      if (!allowed(unknown) || std::exchange(seen_[unknown], search) == search) continue;
      if (determiner_[unknown] == kNone || Place(determiner_[unknown], allowed, search)) {
        determiner_[unknown] = row;
        return true;
      }
    }
    return false;
  }
  const std::vector<std::vector<int>>& rows_;
  std::vector<bool> placed_;
  std::vector<int> determiner_, seen_;
  int search_ = 0, excess_ = 0;
};

// The variables below `object` (a model, an array, a variable), with the
// direction of the port that holds them (KZ_DirNone where none does).
void CollectVariables(const KZ_Containable& object, int port, std::vector<std::pair<const KZ_Variable*, int>>& found) {
  if (const auto* variable = dynamic_cast<const KZ_Variable*>(&object)) {
    found.emplace_back(variable, port);
    return;
  }
  if (dynamic_cast<const KZ_PortType*>(&object))
    port = object.DirectionValue() == KZ_DirOutput ? KZ_DirOutput : KZ_DirInput;
  for (const KZ_Containable* member : object.RegisteredMembers())
    if (member->Kind() != KZ_Containable::HostKind::kAttribute) CollectVariables(*member, port, found);
}

// The path of the model of the tree that holds an element: its path cut
// back, a member at a time, to one of the ledger's models.
std::string ModelOf(const std::string& element, const ElementLedger& ledger) {
  std::string path = element;
  while (!path.empty() && !ledger.models.count(path)) {
    size_t cut = path.size();
    for (int depth = 0; cut > 0; --cut) {
      const char c = path[cut - 1];
      depth += c == ')' ? 1 : c == '(' ? -1 : 0;
      if (depth == 0 && c == '.') break;
    }
    path.resize(cut > 0 ? cut - 1 : 0);
  }
  return path;
}

}  // namespace

ElementLedger LedgerOf(KZ_ModelType& instance) {
  // The tree's equations by number, a condition's branches as one: what each
  // defines first, and the unknowns it may determine, those its branches
  // name alike.
  std::vector<std::pair<const KZ_Variable*, int>> variables;
  CollectVariables(instance, KZ_DirNone, variables);
  std::unordered_set<const KZ_VarParam*> inlets;
  for (const auto& [variable, port] : variables)
    if (port == KZ_DirInput) inlets.insert(variable);
  Given given(std::move(inlets));
  std::vector<Unknowns> rows;
  std::unordered_map<const KZ_VarParam*, int> firsts;
  std::unordered_set<const KZ_VarParam*> read;
  const std::vector<KZ_ModelType*> tree = Flowsheet::Tree(&instance);
  const std::unordered_set<const KZ_VarParam*> heldAtConstants = HeldAtConstants(tree);
  ElementLedger ledger;
  const auto path = [&](const KZ_VarParam* element) { return element->PathFrom(&instance); };
  int givensOnly = 0;  // relations between given elements: equations that name no unknown, in any branch
  for (const KZ_ModelType* model : tree) {
    std::map<int, size_t> rowOf;
    std::set<int> unknownless;  // numbers of equations a branch of which names no unknown
    std::set<std::pair<int, const KZ_VarParam*>> counted;
    // By name, what the rows resting on nothing define; none once a row rests on something.
    std::map<std::string, std::optional<std::vector<std::string>>> bare;
    for (const RecordedEquation& equation : model->Equations()) {
      for (const ExprToken& token : equation.tokens)
        if (token.kind == ExprToken::kTerm && token.term)
          if (const KZ_VarParam* unknown = Unknown(token.term)) read.insert(unknown);
      const KZ_VarParam* first = DefinedFirst(equation);
      if (first && counted.emplace(equation.index, first).second) ++firsts[first];
      auto& defined = bare.try_emplace(equation.name, std::vector<std::string>{}).first->second;
      if (defined && RestsOnNothing(equation, first))
        defined->push_back(path(first));
      else
        defined.reset();
      Unknowns unknowns = Determinable(equation, given, heldAtConstants);
      if (unknowns.empty()) {
        unknownless.insert(equation.index);
        continue;
      }
      const auto [at, added] = rowOf.emplace(equation.index, rows.size());
      if (added) {
        rows.push_back(std::move(unknowns));
        continue;
      }
      Unknowns alike = rows[at->second];
      std::erase_if(alike, [&](const KZ_VarParam* u) {
        return std::find(unknowns.begin(), unknowns.end(), u) == unknowns.end();
      });
      if (!alike.empty()) rows[at->second] = std::move(alike);
    }
    for (const int index : unknownless) givensOnly += !rowOf.count(index);
    const std::string at = model->PathFrom(&instance);
    for (auto& [name, defined] : bare) {
      ledger.equations.emplace(at, name);
      if (defined) ledger.restingOnNothing.emplace(ElementLedger::EquationName{at, name}, std::move(*defined));
    }
  }
  // An inlet's element that an equation reads and its specification fixes
  // is given twice, by the connection and by the specification: a relation
  // between given elements, as the equation fixing it would be.
  for (const auto& [variable, port] : variables)
    givensOnly += port == KZ_DirInput && read.count(variable) && Fixed(*variable);
  std::unordered_map<const KZ_VarParam*, int> numbers;
  for (const Unknowns& row : rows) {
    std::vector<int>& numbered = ledger.rows.emplace_back();
    for (const KZ_VarParam* unknown : row) {
      const auto [at, added] = numbers.emplace(unknown, static_cast<int>(ledger.unknowns.size()));
      if (added) ledger.unknowns.push_back(path(unknown));
      numbered.push_back(at->second);
    }
  }
  const Matching matching(ledger);
  const auto determined = [&](const KZ_VarParam* unknown) {
    const auto number = numbers.find(unknown);
    return number != numbers.end() && matching.Determined(number->second);
  };
  ledger.excess = matching.Excess() + givensOnly;
  for (const KZ_ModelType* model : tree) ledger.models.insert(model->PathFrom(&instance));
  for (const auto& [element, count] : firsts) {
    const std::string at = path(element);
    ledger.definitions.emplace(at, count);
    int& most = ledger.mostByMember[Unindexed(at)];
    most = std::max(most, count);
  }
  using Standing = ElementLedger::Standing;
  for (const auto& [variable, port] : variables) {
    const std::string at = path(variable);
    const Standing standing = determined(variable)  ? Standing::kDetermined
                              : port == KZ_DirInput ? Standing::kPort
                              : given(variable)     ? Standing::kFixed
                                                    : Standing::kInput;
    const ElementLedger::Element element{standing, read.erase(variable) > 0 || port == KZ_DirOutput};
    if (standing == Standing::kInput) ledger.inputMembers.insert(Unindexed(at));
    if (element.Free()) ledger.freeReadMembers.insert(Unindexed(at));
    ledger.made.emplace(at, element);
  }
  for (const KZ_VarParam* outside : read) {
    const ElementLedger::Element element{determined(outside) ? Standing::kDetermined
                                         : given(outside)    ? Standing::kFixed
                                                             : Standing::kOutside,
                                         true};
    if (element.Free()) ledger.freeReadMembers.insert(Unindexed(path(outside)));
    ledger.made.emplace(path(outside), element);
  }
  return ledger;
}

std::vector<ElementFault> Faults(const ElementLedger& before, const ElementLedger& after, const BuiltSoTest& builtSo) {
  using Standing = ElementLedger::Standing;
  // Of the unknowns both runs read, those the value leaves free that the
  // run without it determines, and those it determines that were free
  // there: where as many are each, the value moved equations from one
  // unknown to another (a flash that a procedure solves, given its feed,
  // against one whose balances name the feed first). More left free leave
  // the system short of equations; more determined, or more excess
  // equations, give it too many. So that an equation that may take either
  // of two unknowns takes in both runs the same, each run's equations are
  // matched first to what the other determines of them, then to those only
  // the one reads (the reference composition of a Murphree form, the
  // entropies an option adds), last to those the other leaves free: the
  // run without the value against what the run with it determines, that
  // run then against the matching so found.
  std::vector<std::string> common;
  for (const auto& [element, made] : before.made)
    if (const auto now = after.made.find(element); now != after.made.end() && made.read && now->second.read)
      common.push_back(element);
  // What a run's matching determines, by path.
  const auto determinedBy = [](const ElementLedger& run, const Matching& matching) {
    std::unordered_set<std::string> determined;
    for (int unknown = 0; unknown < static_cast<int>(run.unknowns.size()); ++unknown)
      if (matching.Determined(unknown)) determined.insert(run.unknowns[unknown]);
    return determined;
  };
  const auto rankAgainst = [](const ElementLedger& run, const ElementLedger& other,
                              const std::unordered_set<std::string>& determined) {
    return [&run, &other, &determined](int unknown) {
      const std::string& path = run.unknowns[unknown];
      const auto made = other.made.find(path);
      if (made == other.made.end() || !made->second.read) return 1;
      return determined.count(path) ? 0 : 2;
    };
  };
  std::unordered_set<std::string> determinedAfter;
  for (const auto& [element, made] : after.made)
    if (made.standing == Standing::kDetermined) determinedAfter.insert(element);
  const std::unordered_set<std::string> then =
      determinedBy(before, Matching(before, rankAgainst(before, after, determinedAfter)));
  const std::unordered_set<std::string> now = determinedBy(after, Matching(after, rankAgainst(after, before, then)));
  const auto free = [](const ElementLedger& run, const std::unordered_set<std::string>& determined,
                       const std::string& element) {
    const Standing standing = run.made.at(element).standing;
    return standing != Standing::kPort && standing != Standing::kFixed && !determined.count(element);
  };
  // The unknowns left free are named as both matchings, and each run's
  // own, leave them: which of two alike an equation takes is no matter.
  std::vector<std::string> leftFree;
  int lost = 0, absorbed = 0;
  for (const std::string& element : common) {
    const bool lostHere = then.count(element) && free(after, now, element);
    lost += lostHere;
    absorbed += free(before, then, element) && now.count(element);
    if (lostHere || (before.made.at(element).standing == Standing::kDetermined && after.made.at(element).Free()))
      leftFree.push_back(element);
  }
  const bool overDetermined = after.excess > before.excess || absorbed > lost;
  const bool underDetermined = lost > absorbed;

  std::vector<ElementFault> faults;
  for (const auto& [element, definitions] : after.definitions) {
    // An element the run without the value lacks may have as many as the
    // other elements of its member had there.
    const auto was = before.definitions.find(element);
    int allowed = was == before.definitions.end() ? 0 : was->second;
    if (!before.made.count(element))
      if (const auto most = before.mostByMember.find(Unindexed(element)); most != before.mostByMember.end())
        allowed = most->second;
    if (overDetermined && definitions > 1 && definitions > allowed)
      faults.push_back({ElementFault::kTwoDefinitions, element, definitions});
  }
  // Named, where they can be, as those that lost the equation that defined
  // them first.
  std::vector<ElementFault> unfirst, left;
  if (underDetermined)
    for (const std::string& element : leftFree)
      (before.definitions.count(element) && !after.definitions.count(element) ? unfirst : left)
          .push_back({ElementFault::kDefinitionLost, element, 0});
  const std::vector<ElementFault>& named = unfirst.empty() ? left : unfirst;
  faults.insert(faults.end(), named.begin(), named.end());
  for (const auto& [element, made] : after.made)
    if (made.standing == Standing::kInput && !before.made.count(element) &&
        !before.inputMembers.count(Unindexed(element)) && before.models.count(ModelOf(element, after)))
      faults.push_back({ElementFault::kUndefinedAdded, element, 0});
  std::set<std::string> restingOnNothing;
  for (const auto& [equation, elements] : after.restingOnNothing)
    if (!before.equations.count(equation) && before.models.count(equation.first))
      restingOnNothing.insert(elements.begin(), elements.end());
  for (const std::string& element : restingOnNothing) faults.push_back({ElementFault::kRestsOnNothing, element, 0});
  // Read, and given by nothing, as the matching leaves it, where the run
  // without the value did not read it (an element it read is one of those
  // both read, whose balance the rule of (b) keeps: an equation may move
  // from one to another), or did not make it and read no element of its
  // member so. One outside the tree is its holder's to give.
  std::unordered_set<std::string> namedSo;
  for (const ElementFault& fault : faults)
    if (fault.kind == ElementFault::kDefinitionLost || fault.kind == ElementFault::kUndefinedAdded)
      namedSo.insert(fault.element);
  for (const auto& [element, made] : after.made) {
    if (!made.read || made.standing == Standing::kOutside || !free(after, now, element) || namedSo.count(element))
      continue;
    const auto was = before.made.find(element);
    const bool readSo =
        was == before.made.end() ? before.freeReadMembers.count(Unindexed(element)) > 0 : was->second.read;
    if (!readSo) faults.push_back({ElementFault::kReadUndefined, element, 0});
  }
  std::erase_if(faults, [&](const ElementFault& fault) { return builtSo(fault.kind, Unindexed(fault.element)); });
  std::sort(faults.begin(), faults.end(), [](const ElementFault& a, const ElementFault& b) {
    return std::tie(a.kind, a.element) < std::tie(b.kind, b.element);
  });
  return faults;
}

std::string Described(const std::vector<ElementFault>& faults) {
  constexpr size_t kNamed = 4;
  std::string text;
  for (size_t first = 0, end; first < faults.size(); first = end) {
    end = first;
    while (end < faults.size() && faults[end].kind == faults[first].kind) ++end;
    text += std::string(text.empty() ? "" : "; ") + "(" + static_cast<char>(faults[first].kind) + ")";
    for (size_t at = first; at < std::min(end, first + kNamed); ++at) {
      text += std::string(at == first ? " " : ", ") + faults[at].element;
      if (faults[at].kind == ElementFault::kTwoDefinitions)
        text += " " + std::to_string(faults[at].definitions) + " equations";
    }
    if (end - first > kNamed) text += ", ... " + std::to_string(end - first) + " elements";
  }
  return text;
}
