#include "kz_agreement.h"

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
  std::string label;  // how messages name it
  std::size_t first = 0, last = 0;
  const KZ_ProcedureType* procedure = nullptr;
  bool emptyCall = false;  // expression pass: a procedure call without output elements
  int index = 0;           // expression pass: the equation index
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

bool SameTerm(Position a, Position b) {
  const KZ_Containable* objectA = Journal::BriefAt(a).object;
  const KZ_Containable* objectB = Journal::BriefAt(b).object;
  if (objectA || objectB) return objectA == objectB;
  return Journal::At(a).value.Text() == Journal::At(b).value.Text();
}

// Where each pass lies in the journal: the model's entries within each range.
struct Passes {
  std::size_t countingStart = 0, countingEnd = 0;  // the expression pass follows its end, past the resets
  std::size_t expressionStart = 0, expressionEnd = 0;
  bool haveExpression = false;
};

Passes FindPasses(const KZ_ModelType& model) {
  Passes passes;
  const auto [from, to] = Journal::RangeOf(&model);
  constexpr std::size_t kNone = SIZE_MAX;
  auto own = [&](std::size_t i) { return Journal::BriefAt(i).owner == &model; };
  auto kind = [](std::size_t i) { return Journal::BriefAt(i).kind; };
  // The model's entry before position i, or kNone.
  auto previous = [&](std::size_t i) {
    while (i-- > from)
      if (own(i)) return i;
    return kNone;
  };
  std::size_t reset = previous(to);
  while (reset != kNone && kind(reset) != JournalEntry::kResetExpressions) reset = previous(reset);
  if (reset == kNone) return passes;
  passes.haveExpression = true;
  passes.expressionStart = reset + 1;
  passes.expressionEnd = to;
  for (std::size_t p = previous(reset); p != kNone && kind(p) == JournalEntry::kResetExpressions; p = previous(p))
    reset = p;
  std::size_t start = reset;
  for (std::size_t p = previous(start); p != kNone && !IsExpressionKind(kind(p)); p = previous(p)) start = p;
  // A counting pass opens with the base's SetLocalEqnCount or a SetGroupLimits;
  // AddConditional calls before that close the previous expression pass.
  while (start < reset && (!own(start) || (kind(start) != JournalEntry::kSetLocalEqnCount &&
                                           kind(start) != JournalEntry::kSetGroupLimits)))
    ++start;
  passes.countingStart = start;
  passes.countingEnd = reset;
  return passes;
}

class Checker {
 public:
  Checker(const KZ_ModelType& model, PassAgreement& result) : model_(model), result_(result) {}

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
    for (std::size_t at = begin; at != end; ++at) {
      const JournalBrief e = Journal::BriefAt(at);
      if (e.owner != &model_) continue;
      switch (e.kind) {
        case JournalEntry::kSetGroupLimits:
          items.push_back(
              Step(counted_, e.a,
                   "counted equation " + std::to_string(++equations) + " (block " + std::to_string(e.a) + ")"));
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
          items.push_back({true, 0, "AddConditional"});
          break;
        case JournalEntry::kSetLocalEqnCount:
          seenCount = true;
          result_.countedEquations = e.a;
          break;
        default:
          break;
      }
    }
    if (!seenCount) Add("no counting pass (SetLocalEqnCount) recorded before the expression pass");
    return items;
  }

  std::vector<Item> ExpressionItems(std::size_t begin, std::size_t end) {
    const auto& recorded = model_.Equations();
    std::vector<Item> items;
    size_t added = 0;
    Item* current = nullptr;
    for (std::size_t at = begin; at != end; ++at) {
      const JournalBrief e = Journal::BriefAt(at);
      if (e.owner != &model_) continue;
      if (e.kind == JournalEntry::kAddEquation) {
        Item item =
            Step(expressed_, e.b, "equation " + Quote(Journal::At(at).name) + " (index " + std::to_string(e.a) + ")");
        item.index = e.a;
        if (added < recorded.size() && !recorded[added].tokens.empty() &&
            recorded[added].tokens[0].kind == ExprToken::kProc)
          item.procedure = recorded[added].tokens[0].procedure;
        ++added;
        result_.expressedEquations = e.a + 1;
        items.push_back(std::move(item));
        current = &items.back();
      } else if (e.kind == JournalEntry::kAddConditional) {
        items.push_back({true, 0, "AddConditional"});
        current = nullptr;
      } else if (e.kind == JournalEntry::kProcedure && e.b == 0 && Journal::At(at).name == "AddProcCall") {
        // Its outputs have no element: no equation, one step of the counting pass.
        Item call = Step(expressed_, e.a, "procedure call without output elements (block " + std::to_string(e.a) + ")");
        call.emptyCall = true;
        items.push_back(std::move(call));
        current = nullptr;
      } else if (e.kind == JournalEntry::kAddTerm && e.a == 1) {
        ++result_.expressedNonZeros;
        if (!current) {
          Add("term " + TermText(at, &model_) + " wrote the cursors outside an equation");
          continue;
        }
        if (e.b != current->index)
          Add(current->label + ": term " + TermText(at, &model_) + " carries equation index " + std::to_string(e.b));
        if (current->procedure) {
          ++current->last;  // a call's terms are counted, not compared
          continue;
        }
        expressed_.push_back(static_cast<Position>(at));
        current->last = expressed_.size();
      }
    }
    items = MergeProcedureCalls(std::move(items));
    for (const auto& item : items)
      if (item.procedure) procedureTerms_ += static_cast<int>(item.TermCount());
    return items;
  }

  // A step whose terms will follow those its pass has so far.
  static Item Step(const std::vector<Position>& terms, int block, std::string label) {
    Item item{false, block, std::move(label)};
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
      if (item.procedure) item.label = "procedure call " + item.label;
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
        Add("the passes part at step " + std::to_string(head + k + 1) + ": " + c.label + " in the counting pass, " +
            x.label + " in the expression pass");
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
    if (item.conditional || (!counting && (item.procedure || item.emptyCall))) return item.label;
    return item.label + " " + TermList(item, counting);
  }

  void CompareItem(const Item& c, const Item& x) {
    if (c.block != x.block)
      Add(x.label + ": block " + std::to_string(x.block) + " in the expression pass, " + std::to_string(c.block) +
          " in the counting pass");
    if (!x.procedure && !x.emptyCall) {
      CompareTerms(c, x);
    } else if (c.TermCount() > 0) {
      Add(x.label + ": the counting pass declares its non-zeros with AddNonZero " + TermList(c, true));
    }
  }

  void CompareTerms(const Item& c, const Item& x) {
    if (c.TermCount() != x.TermCount()) {
      Add(x.label + ": the counting pass declares " + TermList(c, true) + ", the expression pass writes " +
          TermList(x, false));
      return;
    }
    for (size_t i = 0; i < c.TermCount(); ++i)
      if (!SameTerm(counted_[c.first + i], expressed_[x.first + i])) {
        Add(x.label + ": non-zero " + std::to_string(i + 1) + " is " + TermText(counted_[c.first + i], &model_) +
            " in the counting pass, " + TermText(expressed_[x.first + i], &model_) + " in the expression pass");
        return;
      }
  }

  void CompareBranches() {
    const auto& conditions = model_.Conditions();
    for (size_t c = 0; c < conditions.size(); ++c) {
      std::set<int> thenIndices, elseIndices;
      for (const auto& equation : model_.Equations())
        for (const auto& guard : equation.guards)
          if (guard.condition == static_cast<int>(c))
            (guard.thenBranch ? thenIndices : elseIndices).insert(equation.index);
      if (thenIndices.size() != elseIndices.size())
        Add("condition " + Quote(conditions[c].name) + ": THEN holds " + std::to_string(thenIndices.size()) +
            " equation(s), OTHERWISE " + std::to_string(elseIndices.size()));
    }
  }

  std::string TermList(const Item& item, bool counting) const {
    const std::vector<Position>& terms = counting ? counted_ : expressed_;
    std::string text = "[";
    for (size_t i = item.first; i < item.last; ++i) text += (i > item.first ? ", " : "") + TermText(terms[i], &model_);
    return text + "]";
  }

  const KZ_ModelType& model_;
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
  Passes passes = FindPasses(model);
  if (!passes.haveExpression) {
    result.mismatches.push_back("no expression pass (ResetExpressions) recorded for the instance");
    return result;
  }
  Checker(model, result).Run(passes, procedureNonZeros.value_or(model.m_nonZeroCount));
  return result;
}

}  // namespace host
