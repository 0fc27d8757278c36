#include "kz_agreement.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "kz_journal.h"

namespace host {
namespace {

using Kind = JournalEntry::Kind;

// Journal positions: a journal holds far fewer than four billion entries.
using Position = std::uint32_t;

// One step of a pass: an equation (or, in the expression pass, a whole
// procedure call) with its non-zeros, terms [first, last) of its pass, or an
// AddConditional.
struct Item {
  bool conditional = false;
  int block = 0;
  std::size_t first = 0, last = 0;
  int counted = 0;  // counting pass: the equation's number, from 1
  const KZ_ProcedureType* procedure = nullptr;
  bool wholeCall = false;  // expression pass: the equations of one procedure call, merged
  bool emptyCall = false;  // expression pass: a procedure call without output elements
  int index = 0;           // expression pass: the equation index
  std::size_t entry = 0;   // expression pass: where its AddEquation lies in the journal
  std::size_t TermCount() const { return last - first; }
};

bool IsExpressionKind(Kind kind) {
  return kind == JournalEntry::kResetExpressions || kind == JournalEntry::kAddEquation ||
         kind == JournalEntry::kAddOp || kind == JournalEntry::kAddTerm || kind == JournalEntry::kAddCondExpress ||
         kind == JournalEntry::kEndCondExpress;
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::string TermText(std::size_t term, const KZ_Containable* root) {
  const JournalEntry e = Journal::At(term);
  if (!e.object) return "#" + e.value.Text();
  return e.PathFrom(root);
}

// How messages name a step; made only for a message.
std::string Label(const Item& item) {
  if (item.conditional) return "AddConditional";
  if (item.counted)
    return "counted equation " + std::to_string(item.counted) + " (block " + std::to_string(item.block) + ")";
  if (item.emptyCall) return "procedure call without output elements (block " + std::to_string(item.block) + ")";
  const std::string equation =
      "equation " + Quote(Journal::At(item.entry).name) + " (index " + std::to_string(item.index) + ")";
  return item.wholeCall ? "procedure call " + equation : equation;
}

bool SameTerm(Position a, Position b) {
  const KZ_Containable* objectA = Journal::BriefAt(a).object;
  const KZ_Containable* objectB = Journal::BriefAt(b).object;
  if (objectA || objectB) return objectA == objectB;
  return Journal::At(a).value.Text() == Journal::At(b).value.Text();
}

// The entries a model made, run by run: the passes are read from them
// without stepping over what other models recorded in between.
class OwnEntries {
 public:
  static constexpr std::size_t kNone = SIZE_MAX;
  explicit OwnEntries(const KZ_ModelType& model) : runs_(Journal::RunsOf(&model)) {}
  std::size_t End() const { return runs_.empty() ? 0 : runs_.back().second; }
  // The model's entry before position i, or kNone.
  std::size_t Previous(std::size_t i) const {
    auto run = std::lower_bound(runs_.begin(), runs_.end(), i, [](const auto& r, std::size_t at) { return r.first < at; });
    if (run == runs_.begin()) return kNone;
    --run;
    return std::min(i, run->second) - 1;
  }
  // The model's first position in [begin, end) that `wanted` accepts, or end.
  template <class Wanted>
  std::size_t First(std::size_t begin, std::size_t end, Wanted wanted) const {
    auto run = std::upper_bound(runs_.begin(), runs_.end(), begin,
                                [](std::size_t at, const auto& r) { return at < r.second; });
    for (; run != runs_.end() && run->first < end; ++run)
      for (std::size_t at = std::max(begin, run->first); at < std::min(end, run->second); ++at)
        if (wanted(at)) return at;
    return end;
  }
  // Calls f with each of the model's positions in [begin, end), in order.
  template <class F>
  void Each(std::size_t begin, std::size_t end, F f) const {
    First(begin, end, [&](std::size_t at) {
      f(at);
      return false;
    });
  }

 private:
  std::vector<std::pair<std::size_t, std::size_t>> runs_;
};

// Where each pass lies in the journal: the model's entries within each range.
struct Passes {
  std::size_t countingStart = 0, countingEnd = 0;  // the expression pass follows its end, past the resets
  std::size_t expressionStart = 0, expressionEnd = 0;
  bool haveExpression = false;
};

Passes FindPasses(const OwnEntries& own) {
  Passes passes;
  constexpr std::size_t kNone = OwnEntries::kNone;
  auto kind = [](std::size_t i) { return Journal::KindAt(i); };
  std::size_t reset = own.Previous(own.End());
  while (reset != kNone && kind(reset) != JournalEntry::kResetExpressions) reset = own.Previous(reset);
  if (reset == kNone) return passes;
  passes.haveExpression = true;
  passes.expressionStart = reset + 1;
  passes.expressionEnd = own.End();
  for (std::size_t p = own.Previous(reset); p != kNone && kind(p) == JournalEntry::kResetExpressions;
       p = own.Previous(p))
    reset = p;
  std::size_t start = reset;
  for (std::size_t p = own.Previous(start); p != kNone && !IsExpressionKind(kind(p)); p = own.Previous(p)) start = p;
  // A counting pass opens with the base's SetLocalEqnCount or a SetGroupLimits;
  // AddConditional calls before that close the previous expression pass.
  passes.countingStart = own.First(start, reset, [&](std::size_t at) {
    return kind(at) == JournalEntry::kSetLocalEqnCount || kind(at) == JournalEntry::kSetGroupLimits;
  });
  passes.countingEnd = reset;
  return passes;
}

class Checker {
 public:
  Checker(const KZ_ModelType& model, const OwnEntries& own, PassAgreement& result)
      : model_(model), own_(own), result_(result) {}

  void Run(const Passes& passes, int procedureNonZeros) {
    std::vector<Item> counted = CountingItems(passes.countingStart, passes.countingEnd);
    std::vector<Item> expressed = ExpressionItems(passes.expressionStart, passes.expressionEnd);
    CompareItems(counted, expressed);
    if (procedureTerms_ != procedureNonZeros)
      Add("procedure calls: the counting pass added " + std::to_string(procedureNonZeros) +
          " non-zeros to m_nonZeroCount, the expression pass wrote " + std::to_string(procedureTerms_) +
          " terms for them");
    result_.countedNonZeros += procedureNonZeros;
    if (result_.countedEquations != result_.expressedEquations)
      Add("equation count: SetLocalEqnCount was given " + std::to_string(result_.countedEquations) +
          ", the expression pass ends with counter " + std::to_string(result_.expressedEquations));
    if (result_.countedNonZeros != result_.expressedNonZeros)
      Add("non-zero count: the counting pass declares " + std::to_string(result_.countedNonZeros) +
          ", the expression pass writes " + std::to_string(result_.expressedNonZeros));
    CompareBranches();
  }

 private:
  void Add(std::string message) { result_.mismatches.push_back(std::move(message)); }

  std::vector<Item> CountingItems(std::size_t begin, std::size_t end) {
    std::vector<Item> items;
    bool seenCount = false;
    int equations = 0;
    own_.Each(begin, end, [&](std::size_t at) {
      const JournalBrief e = Journal::BriefAt(at);
      switch (e.kind) {
        case JournalEntry::kSetGroupLimits:
          items.push_back(Step(counted_, e.a));
          items.back().counted = ++equations;
          break;
        case JournalEntry::kAddNonZero:
          ++result_.countedNonZeros;
          if (items.empty() || items.back().conditional) {
            Add("AddNonZero of " + TermText(at, &model_) + " outside an equation of the counting pass");
          } else {
            counted_.push_back(static_cast<Position>(at));
            items.back().last = counted_.size();
          }
          break;
        case JournalEntry::kAddConditional:
          items.push_back({true});
          break;
        case JournalEntry::kSetLocalEqnCount:
          seenCount = true;
          result_.countedEquations = e.a;
          break;
        default:
          break;
      }
    });
    if (!seenCount) Add("no counting pass (SetLocalEqnCount) recorded before the expression pass");
    return items;
  }

  std::vector<Item> ExpressionItems(std::size_t begin, std::size_t end) {
    const auto& recorded = model_.Equations();
    std::vector<Item> items;
    size_t added = 0;
    Item* current = nullptr;
    own_.Each(begin, end, [&](std::size_t at) {
      const JournalBrief e = Journal::BriefAt(at);
      if (e.kind == JournalEntry::kAddEquation) {
        Item item = Step(expressed_, e.b);
        item.index = e.a;
        item.entry = at;
        if (added < recorded.size() && !recorded[added].tokens.empty() &&
            recorded[added].tokens[0].kind == ExprToken::kProc)
          item.procedure = recorded[added].tokens[0].procedure;
        ++added;
        result_.expressedEquations = e.a + 1;
        items.push_back(std::move(item));
        current = &items.back();
      } else if (e.kind == JournalEntry::kAddConditional) {
        items.push_back({true});
        current = nullptr;
      } else if (e.kind == JournalEntry::kProcedure && e.b == 0 && Journal::At(at).name == "AddProcCall") {
        // Its outputs have no element: no equation, one step of the counting pass.
        Item call = Step(expressed_, e.a);
        call.emptyCall = true;
        items.push_back(std::move(call));
        current = nullptr;
      } else if (e.kind == JournalEntry::kAddTerm && e.a == 1) {
        ++result_.expressedNonZeros;
        if (!current) {
          Add("term " + TermText(at, &model_) + " wrote the cursors outside an equation");
          return;
        }
        if (e.b != current->index)
          Add(Label(*current) + ": term " + TermText(at, &model_) + " carries equation index " + std::to_string(e.b));
        if (current->procedure) {
          ++current->last;  // a call's terms are counted, not compared
          return;
        }
        expressed_.push_back(static_cast<Position>(at));
        current->last = expressed_.size();
      }
    });
    items = MergeProcedureCalls(std::move(items));
    for (const auto& item : items)
      if (item.procedure) procedureTerms_ += static_cast<int>(item.TermCount());
    return items;
  }

  // A step whose terms will follow those its pass has so far.
  static Item Step(const std::vector<Position>& terms, int block) {
    Item item{false, block};
    item.first = item.last = terms.size();
    return item;
  }

  // The equations of one procedure call become one item, as the counting pass
  // declares a call with one SetGroupLimits.
  static std::vector<Item> MergeProcedureCalls(std::vector<Item> items) {
    std::vector<Item> merged;
    for (auto& item : items) {
      if (item.procedure && !merged.empty() && merged.back().procedure == item.procedure &&
          merged.back().block == item.block) {
        merged.back().last += item.TermCount();
        continue;
      }
      item.wholeCall = item.procedure != nullptr;
      merged.push_back(std::move(item));
    }
    return merged;
  }

  bool Matches(const Item& c, const Item& x) const {
    if (c.conditional || x.conditional) return c.conditional == x.conditional;
    if (c.block != x.block) return false;
    if (x.procedure || x.emptyCall) return c.TermCount() == 0;
    if (c.TermCount() != x.TermCount()) return false;
    for (size_t i = 0; i < c.TermCount(); ++i)
      if (!SameTerm(counted_[c.first + i], expressed_[x.first + i])) return false;
    return true;
  }

  // Steps that agree at the start and at the end are set aside, so a step
  // that only one pass has is named as such; the rest is compared in order.
  void CompareItems(const std::vector<Item>& counted, const std::vector<Item>& expressed) {
    size_t head = 0;
    while (head < counted.size() && head < expressed.size() && Matches(counted[head], expressed[head])) ++head;
    size_t cEnd = counted.size(), xEnd = expressed.size();
    while (cEnd > head && xEnd > head && Matches(counted[cEnd - 1], expressed[xEnd - 1])) --cEnd, --xEnd;
    size_t n = std::min(cEnd, xEnd) - head;
    for (size_t k = 0; k < n; ++k) {
      const Item& c = counted[head + k];
      const Item& x = expressed[head + k];
      if (c.conditional != x.conditional) {
        Add("the passes part at step " + std::to_string(head + k + 1) + ": " + Label(c) + " in the counting pass, " +
            Label(x) + " in the expression pass");
        return;
      }
      if (!c.conditional) CompareItem(c, x);
    }
    if (cEnd - head != xEnd - head) {
      bool countingLonger = cEnd - head > xEnd - head;
      const std::vector<Item>& items = countingLonger ? counted : expressed;
      size_t from = head + n, to = countingLonger ? cEnd : xEnd;
      std::string labels;
      for (size_t k = from; k < to; ++k) labels += (k > from ? "; " : "") + Describe(items[k], countingLonger);
      Add("the " + std::string(countingLonger ? "counting" : "expression") + " pass has " + std::to_string(to - from) +
          " step(s) more than the " + (countingLonger ? "expression" : "counting") + " pass: " + labels);
    }
  }

  std::string Describe(const Item& item, bool counting) const {
    if (item.conditional || (!counting && (item.procedure || item.emptyCall))) return Label(item);
    return Label(item) + " " + TermList(item, counting);
  }

  void CompareItem(const Item& c, const Item& x) {
    if (c.block != x.block)
      Add(Label(x) + ": block " + std::to_string(x.block) + " in the expression pass, " + std::to_string(c.block) +
          " in the counting pass");
    if (!x.procedure && !x.emptyCall) {
      CompareTerms(c, x);
    } else if (c.TermCount() > 0) {
      Add(Label(x) + ": the counting pass declares its non-zeros with AddNonZero " + TermList(c, true));
    }
  }

  void CompareTerms(const Item& c, const Item& x) {
    if (c.TermCount() != x.TermCount()) {
      Add(Label(x) + ": the counting pass declares " + TermList(c, true) + ", the expression pass writes " +
          TermList(x, false));
      return;
    }
    for (size_t i = 0; i < c.TermCount(); ++i)
      if (!SameTerm(counted_[c.first + i], expressed_[x.first + i])) {
        Add(Label(x) + ": non-zero " + std::to_string(i + 1) + " is " + TermText(counted_[c.first + i], &model_) +
            " in the counting pass, " + TermText(expressed_[x.first + i], &model_) + " in the expression pass");
        return;
      }
  }

  // One walk over the equations sorts them into the branches they lie in.
  void CompareBranches() {
    const auto& conditions = model_.Conditions();
    std::vector<std::set<int>> thenIndices(conditions.size()), elseIndices(conditions.size());
    for (const auto& equation : model_.Equations())
      for (const auto& guard : equation.guards)
        if (guard.condition >= 0 && static_cast<size_t>(guard.condition) < conditions.size())
          (guard.thenBranch ? thenIndices : elseIndices)[guard.condition].insert(equation.index);
    for (size_t c = 0; c < conditions.size(); ++c)
      if (thenIndices[c].size() != elseIndices[c].size())
        Add("condition " + Quote(conditions[c].name) + ": THEN holds " + std::to_string(thenIndices[c].size()) +
            " equation(s), OTHERWISE " + std::to_string(elseIndices[c].size()));
  }

  std::string TermList(const Item& item, bool counting) const {
    const std::vector<Position>& terms = counting ? counted_ : expressed_;
    std::string text = "[";
    for (size_t i = item.first; i < item.last; ++i) text += (i > item.first ? ", " : "") + TermText(terms[i], &model_);
    return text + "]";
  }

  const KZ_ModelType& model_;
  const OwnEntries& own_;
  PassAgreement& result_;
  int procedureTerms_ = 0;
  std::vector<Position> counted_, expressed_;  // the terms of each pass, in order
};

}  // namespace

std::string PassAgreement::Report() const {
  std::string text;
  for (const auto& m : mismatches) text += m + "\n";
  return text;
}

PassAgreement CheckPassAgreement(const KZ_ModelType& model, std::optional<int> procedureNonZeros) {
  PassAgreement result;
  const OwnEntries own(model);
  Passes passes = FindPasses(own);
  if (!passes.haveExpression) {
    result.mismatches.push_back("no expression pass (ResetExpressions) recorded for the instance");
    return result;
  }
  Checker(model, own, result).Run(passes, procedureNonZeros.value_or(model.m_nonZeroCount));
  return result;
}

}  // namespace host
