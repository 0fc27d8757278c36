#include "kz_flowsheet.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "columns.h"
#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_host_options.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "kz_user_text.h"
#include "out_of_memory.h"
#include "user_sources.h"

namespace {
constexpr int kGuardWords = 8;
constexpr int kGuardMark = 0x5a5a5a5a;

using HostKind = KZ_Containable::HostKind;

// The models at and below `object`, owners first; with `depths`, each
// model's depth below the object, counted from `depth`.
void CollectTree(KZ_Containable* object, std::vector<KZ_ModelType*>& found, std::vector<int>* depths = nullptr,
                 int depth = 0) {
  if (object->Kind() == HostKind::kModel) {
    found.push_back(static_cast<KZ_ModelType*>(object));
    if (depths) depths->push_back(depth);
  }
  for (KZ_Containable* member : object->RegisteredMembers())
    if (member->Kind() != HostKind::kAttribute) CollectTree(member, found, depths, depth + 1);
}

// Calls `visit` with the object and, while it answers true, with what the
// object holds, owners first.
template <class Visit>
void Walk(KZ_Containable& object, Visit& visit) {
  if (!visit(object)) return;
  for (KZ_Containable* member : object.RegisteredMembers()) Walk(*member, visit);
}

int Depth(const KZ_Containable* object, const KZ_Containable* root) {
  int depth = 0;
  for (; object && object != root; object = object->Owner()) ++depth;
  return depth;
}

bool Holds(const KZ_Containable* root, const KZ_Containable* object) {
  for (; object; object = object->Owner())
    if (object == root) return true;
  return false;
}

// The models a round of a set-up walks, owners first: with `held`, those
// that the holder PARENT made for a standalone instance's externals, which
// stand for what the instance's holder would hold; then the instance's tree.
std::vector<KZ_ModelType*> RoundOrder(KZ_ModelType* root, bool held, std::vector<int>* depths = nullptr) {
  std::vector<KZ_ModelType*> order;
  if (KZ_Containable* holder = HostLinks::Parent(); held && holder && !root->Owner())
    CollectTree(holder, order, depths);
  CollectTree(root, order, depths);
  return order;
}

// The models a round has yet to drive, the next at the back, each with its
// depth: what a model's assignments change is replaced at the back alone, so
// that a round costs what its models cost, however many there are. Each
// model it lists is counted in `listed`.
class Pending {
 public:
  explicit Pending(size_t& listed) : listed_(listed) {}
  // The whole tree again, but for the models already driven at its front.
  void Reload(KZ_ModelType* root, bool held, const std::unordered_set<KZ_ModelType*>& done) {
    std::vector<int> depths;
    models_ = RoundOrder(root, held, &depths);
    listed_ += models_.size();
    std::reverse(models_.begin(), models_.end());
    depths_.assign(depths.rbegin(), depths.rend());
    while (!models_.empty() && done.count(models_.back())) Pop();
  }
  bool Empty() const { return models_.empty(); }
  std::pair<KZ_ModelType*, int> Pop() {
    std::pair<KZ_ModelType*, int> next{models_.back(), depths_.back()};
    models_.pop_back();
    depths_.pop_back();
    return next;
  }
  // Walks the subtree of `model`, just driven, again in place of what was
  // waiting of it (the entries next that lie deeper), or drops it all where
  // the model itself has gone.
  void Rewalk(KZ_ModelType* model, int depth) {
    while (!depths_.empty() && depths_.back() > depth) Pop();
    if (!KZ_Containable::IsLive(model)) return;
    std::vector<KZ_ModelType*> own;
    std::vector<int> ownDepths;
    CollectTree(model, own, &ownDepths, depth);
    listed_ += own.size();
    // The model itself, first of its subtree, is driven already.
    models_.insert(models_.end(), own.rbegin(), own.rend() - 1);
    depths_.insert(depths_.end(), ownDepths.rbegin(), ownDepths.rend() - 1);
  }

 private:
  std::vector<KZ_ModelType*> models_;
  std::vector<int> depths_;
  size_t& listed_;
};

// PARENT and the models it made take the standalone instance's component
// list, as the models a holder holds share its list.
void ShareComponentList(KZ_ModelType* root) {
  KZ_Containable* holder = HostLinks::Parent();
  const KZ_COMPONENTLISTNAME* list = root->ComponentList();
  if (root->Owner() || !holder || !list) return;
  holder->ComponentList()->TakeOver(*list);
  std::vector<KZ_ModelType*> held;
  CollectTree(holder, held);
  for (KZ_ModelType* model : held)
    if (KZ_COMPONENTLISTNAME* own = model->ComponentList()) own->TakeOver(*list);
}

// The arrays PARENT made for a standalone instance's externals: they make
// any element looked up, a user's look-up too.
std::vector<KZ_Matrix*> ParentArrays() {
  std::vector<KZ_Matrix*> arrays;
  if (KZ_Containable* parent = HostLinks::Parent())
    for (KZ_Containable* member : parent->RegisteredMembers())
      if (auto* array = dynamic_cast<KZ_Matrix*>(member); array && array->AnswersEveryIndex()) arrays.push_back(array);
  return arrays;
}

// Whether the user gave the object, or anything it holds, a value.
bool HoldsUserValue(const KZ_Containable& object) {
  if (auto* value = dynamic_cast<const KZ_VarParamProp*>(&object); value && value->IsUserGiven()) return true;
  for (const KZ_Containable* member : object.RegisteredMembers())
    if (HoldsUserValue(*member)) return true;
  return false;
}

// The names the global-structure references of the models hold, by member
// path from root; a reference without a name is left out, so that one made
// during a round and named by it counts as a change.
std::map<std::string, std::string> StructureNames(KZ_Containable* root, const std::vector<KZ_ModelType*>& models) {
  std::map<std::string, std::string> names;
  for (KZ_ModelType* model : models) {
    // The models below it are among `models` themselves.
    auto note = [&](KZ_Containable& object) {
      if (object.Kind() == HostKind::kAttribute || (object.Kind() == HostKind::kModel && &object != model)) return false;
      if (object.Kind() == HostKind::kGlobalStructure) {
        auto& reference = static_cast<KZ_GlobalStructureRefBase&>(object);
        std::string name = reference.v();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!name.empty()) names.emplace(reference.PathFrom(root), std::move(name));
      }
      return true;
    };
    Walk(*model, note);
  }
  return names;
}

// Whether an internal index set computed since `from` gained elements in
// its second pass: the elements made then missed the statements of their
// owner's first pass.
bool IndexSetsGrew(size_t from) {
  std::unordered_map<const KZ_Containable*, YWValue> firstPass;
  for (size_t i = from; i < Journal::Size(); ++i) {
    if (Journal::KindAt(i) != JournalEntry::kInitIndexSet) continue;
    const JournalBrief brief = Journal::BriefAt(i);
    if (brief.a == 0) {
      firstPass[brief.object] = Journal::At(i).value;
    } else if (auto at = firstPass.find(brief.object); at != firstPass.end()) {
      YWValue gained = Journal::At(i).value;
      gained -= at->second;
      if (gained.SetSize() > 0) return true;
    }
  }
  return false;
}

}  // namespace

Flowsheet::Flowsheet() = default;

Flowsheet::~Flowsheet() {
  for (auto it = instances_.rbegin(); it != instances_.rend(); ++it) it->instance->Release();
  HostLinks::Clear();
  host::ForgetColumns();
}

int Flowsheet::Link(KZ_ModelType* instance) {
  return OutOfMemoryFails("linking references", 1, [&] { return instance ? HostLinks::LinkTree(*instance) : 0; });
}

KZ_ModelType* Flowsheet::Add(const char* name, KZ_ModelType* instance) {
  if (!instance) {
    host::Diagnose("no instance to add as \"%s\"", name ? name : "");
    return nullptr;
  }
  return OutOfMemoryFails("adding an instance", static_cast<KZ_ModelType*>(nullptr), [&] {
    try {
      instances_.push_back({name ? name : "", instance});
    } catch (...) {
      instance->Release();  // the reference was handed over
      throw;
    }
    return instance;
  });
}

KZ_ModelType* Flowsheet::AddStructure(const char* name, KZ_ModelType* structure) {
  KZ_ModelType* defined = OutOfMemoryFails("defining a global structure", static_cast<KZ_ModelType*>(nullptr),
                                           [&] { return HostLinks::DefineGlobalStructure(name, structure); });
  if (structure) structure->Release();
  return defined;
}

std::string Flowsheet::Named(const KZ_ModelType* model) const {
  const std::string path = model->PathFrom(nullptr);
  if (!path.empty()) return host::Printable(path);
  for (const auto& entry : instances_)
    if (entry.instance == model) return host::Printable(entry.name);
  return path;
}

KZ_ModelType* Flowsheet::Find(const char* name) const {
  for (const auto& entry : instances_)
    if (CompareNoCase(entry.name.c_str(), name) == 0) return entry.instance;
  return nullptr;
}

std::vector<KZ_ModelType*> Flowsheet::Tree(KZ_ModelType* root) {
  std::vector<KZ_ModelType*> found;
  if (root) CollectTree(root, found);
  return found;
}

bool Flowsheet::InTree(const KZ_Containable* object, const KZ_Containable* root) {
  if (!KZ_Containable::IsLive(object)) return false;
  for (const KZ_Containable* at = object; at; at = at->Owner())
    if (at == root) return true;
  return false;
}

int Flowsheet::FirstBlock(const KZ_ModelType* instance) const {
  auto at = patterns_.find(instance);
  return at != patterns_.end() ? at->second.firstBlock : 0;
}

int Flowsheet::EquationCount(const KZ_ModelType* instance) const {
  auto at = patterns_.find(instance);
  return at != patterns_.end() ? at->second.equations : 0;
}

bool Flowsheet::LeftEmptyGivenAnew(size_t from) {
  bool anew = false;
  for (size_t i = from; i < Journal::Size(); ++i) {
    if (Journal::KindAt(i) != JournalEntry::kAssign) continue;
    // A statement the user's value held over: applied no, the user's kept.
    const JournalBrief brief = Journal::BriefAt(i);
    if (brief.a || !brief.b || !Journal::NamesLiveObjectAt(i)) continue;
    const auto* set = dynamic_cast<const KZ_Set*>(brief.object);
    if (set && set->v().SetSize() == 0 && leftEmptyGiven_.emplace(set, set->Serial()).second) anew = true;
  }
  return anew;
}

bool Flowsheet::DimensionAndAssign(KZ_ModelType* root, bool held) {
  // An element made takes the values kept for the members it holds before
  // it is dimensioned, as the instance took its own before its SetDims.
  struct Giving {
    Flowsheet* flowsheet;
    KZ_ModelType* root;
  } giving{this, root};
  KZ_Matrix::OnElementMade(
      [](KZ_Type& element, void* context) {
        auto& to = *static_cast<Giving*>(context);
        to.flowsheet->ElementMade(to.root, element);
      },
      &giving);
  struct Ending {
    ~Ending() { KZ_Matrix::OnElementMade(nullptr, nullptr); }
  } ending;
  for (int round = 1;; ++round) {
    ++roundsRun_;
    givenLateAnew_ = false;
    runsBegan_ = false;
    const size_t roundStart = Journal::Size();
    if (held) {
      assignmentsStart_ = roundStart;
      heldAssignments_.clear();
    }
    auto tree = RoundOrder(root, held);
    const auto namesBefore = StructureNames(root, tree);
    // A model's SetDims may remove one after it (an element whose index its
    // sets lost): each is dimensioned while it lives, not another made at
    // its address since.
    std::vector<std::uint32_t> serials;
    for (const KZ_ModelType* model : tree) serials.push_back(model->Serial());
    for (size_t i = 0; i < tree.size(); ++i)
      if (KZ_Containable::IsLive(tree[i]) && tree[i]->Serial() == serials[i]) tree[i]->SetDims();

    // Owners first; what an owner's assignments create is driven in turn,
    // each after the values kept for what exists by then are given. When a
    // model's assignments change which models the tree holds, its own
    // subtree is walked again; a change elsewhere is found by the walk of the
    // whole tree that ends the round, which goes on from the first model it
    // finds not yet driven.
    std::unordered_set<KZ_ModelType*> done;
    Pending pending(modelsListed_);
    pending.Reload(root, held, done);
    unsigned long walked = KZ_Containable::MembershipChanges();
    for (;;) {
      if (pending.Empty()) {
        pending.Reload(root, held, done);
        if (pending.Empty()) break;
      }
      const auto [model, depth] = pending.Pop();
      // One that a change elsewhere removed is passed over.
      if (!KZ_Containable::IsLive(model) || !done.insert(model).second) continue;
      // Each round begins with every value kept; from there on only the
      // elements made can have brought one its element.
      if (done.size() == 1)
        ApplyKept(root, false);
      else
        ApplyKeptOfElementsMade(root);
      runsBegan_ = true;
      const size_t start = Journal::Size();
      model->ExecuteAssignments(0, Depth(model, root));
      if (!Holds(root, model)) heldAssignments_.push_back({start, Journal::Size()});
      if (walked != KZ_Containable::MembershipChanges()) {
        pending.Rewalk(model, depth);
        walked = KZ_Containable::MembershipChanges();
      }
    }
    // The values for what the last model's run made, as for any model's.
    ApplyKeptOfElementsMade(root);
    const bool leftEmptyGiven = LeftEmptyGivenAnew(roundStart);
    if (StructureNames(root, RoundOrder(root, held)) == namesBefore && !IndexSetsGrew(roundStart) && !givenLateAnew_ &&
        !leftEmptyGiven) {
      ApplyKept(root, true);
      return true;
    }
    if (round == kRoundsAtMost) {
      host::Diagnose(
          "%s: its index sets, the global structures its assignments name or what the user's values reach still "
          "change after %d rounds",
          Named(root).c_str(), kRoundsAtMost);
      return false;
    }
  }
}

namespace {
// The object as what holds a value: every object but a reference to an
// external or a global is one. Told by its kind, as a walk over every object
// of a tree asks it of each.
KZ_VarParamProp* HoldsValue(KZ_Containable& object) {
  const HostKind kind = object.Kind();
  return kind == HostKind::kExternal || kind == HostKind::kGlobal ? nullptr : static_cast<KZ_VarParamProp*>(&object);
}

// The texts and sets the user gave to the tree's members and to the globals
// it reads: an assigned text that fails its valid list came from the user
// when one of them holds it, or is that list.
std::vector<const KZ_VarParamProp*> UserTexts(KZ_Containable& root) {
  std::vector<const KZ_VarParamProp*> given;
  auto note = [&](KZ_Containable& object) {
    if (object.Kind() == HostKind::kAttribute) return false;
    const KZ_VarParamProp* prop = HoldsValue(object);
    if (object.Kind() == HostKind::kGlobal) {
      auto& reference = static_cast<KZ_GlobalBase&>(object);
      if (reference.IsLinked()) prop = reference.GlobalLink();
    }
    if (prop && prop->IsUserGiven() && (prop->Value().ValueType() == YWValue::kText || prop->Value().IsSet()))
      given.push_back(prop);
    return true;
  };
  Walk(root, note);
  return given;
}
}  // namespace

// Every text with a valid list, checked against it once the assignments
// have run, wherever its value came from: the user, an assignment or a
// global that an assignment copied; an empty text that an assignment gave
// where the user gave one of its type empty. A text no one gave a value is
// left be, and so is one of the user's that the library took back (it
// holds another value than the user's): the library has answered for it. A
// global-structure name is checked where the user gives it; one that an
// assignment gave, and the counts and sets, the library checks itself.
bool Flowsheet::TextsValid(KZ_ModelType* root) {
  ForgetGoneTexts();
  bool valid = true;
  UserSources given(UserTexts(*root));
  auto check = [&](KZ_Containable& object) {
    if (object.Kind() == HostKind::kAttribute) return false;
    // What no one gave a value has none to check; a text parameter holds a
    // text, and a global-structure name is no text with a valid list.
    KZ_VarParamProp* value = HoldsValue(object);
    auto* parameter = value && value->IsAssigned() && value->Value().ValueType() == YWValue::kText
                          ? dynamic_cast<KZ_STRINGPARAMETER*>(value)
                          : nullptr;
    if (!parameter || dynamic_cast<KZ_GlobalStructureRefBase*>(parameter)) return true;
    if (parameter->IsUserGiven() && HoldsGivenText(*parameter) &&
        !ValidText(*parameter, parameter->v(), parameter->PathFrom(root))) {
      userValueRefused_ = true;
    } else if (parameter->IsDefaultAssignment() &&
               !AssignedTextValid(*parameter, parameter->PathFrom(root), given, root)) {
      valid = false;
    }
    return true;
  };
  Walk(*root, check);
  return valid;
}

void Flowsheet::ParentElementsRead(const KZ_ModelType* root) const {
  for (const KZ_Matrix* array : ParentArrays())
    for (int i = 0; i < array->ElementCount(); ++i)
      if (!array->LookedUp(i) && HoldsUserValue(*array->ElementAt(i)))
        host::RefuseUserValue("%s: %s never reads this element of PARENT, so the value given to it goes nowhere",
                              host::Printable(array->ElementAt(i)->PathFrom(nullptr)).c_str(), Named(root).c_str());
}

bool Flowsheet::SetUp(KZ_ModelType* root) {
  const host::ReportsOnce once;  // each round meets the same input again
  userValueRefused_ = false;
  modelsListed_ = 0;
  roundsRun_ = 0;
  givenLate_.clear();
  leftEmptyGiven_.clear();
  kept_.ForgetVisits();
  keysRead_ = 0;
  assignmentsStart_ = Journal::Size();
  heldAssignments_.clear();
  const int refusedBefore = host::UserValuesRefused();
  const bool ok = OutOfMemoryFails("setting up the flowsheet", false, [&] {
    if (!root) return false;
    std::vector<TreeSetUp> trees;
    for (KZ_ModelType* structure : HostLinks::GlobalStructures())
      if (structure != root) trees.push_back({structure, false});
    trees.push_back({root, true});
    if (host::Options().instanceFirst) std::rotate(trees.begin(), trees.end() - 1, trees.end());
    bool ok = true;
    if (!host::Options().treesFirst) {
      for (TreeSetUp& tree : trees) ok = SetUpTree(tree) && ok;
      return ok;
    }
    for (TreeSetUp& tree : trees) ok = AssignTree(tree) && ok;
    for (const TreeSetUp& tree : trees)
      if (tree.linked) ok = StateEquations(tree) && ok;
    return ok;
  });
  if (host::UserValuesRefused() != refusedBefore) userValueRefused_ = true;
  return ok;
}

bool Flowsheet::SetUpTree(TreeSetUp& setUp) {
  const bool assigned = AssignTree(setUp);
  return StateEquations(setUp) && assigned;
}

bool Flowsheet::AssignTree(TreeSetUp& setUp) {
  KZ_ModelType* root = setUp.root;
  setUp.outOfMemory = host::OutOfMemoryCount();
  if (int unlinked = Link(root); unlinked > 0) {
    host::Diagnose("%d reference(s) of %s stay unlinked: it is not set up", unlinked, Named(root).c_str());
    setUp.linked = false;
    return false;
  }
  if (setUp.held) {
    ShareComponentList(root);
    for (KZ_Matrix* array : ParentArrays()) array->ForgetLookUps();
  }
  bool ok = DimensionAndAssign(root, setUp.held);
  return TextsValid(root) && ok;
}

bool Flowsheet::StateEquations(const TreeSetUp& setUp) {
  if (!setUp.linked) return false;
  KZ_ModelType* root = setUp.root;
  bool ok = true;
  KZ_ModelType::m_stLastGroup = 0;
  auto tree = Tree(root);
  for (KZ_ModelType* model : tree) {
    Pattern& pattern = patterns_[model];
    pattern.firstBlock = KZ_ModelType::m_stLastGroup;
    const size_t declaredBefore = Journal::Count(JournalEntry::kAddNonZero, model);
    int nonZerosBefore = model->m_nonZeroCount;
    pattern.equations = model->SetUpEquations();
    if (pattern.equations < 0) {
      // A refusal of the user's input has said why; a failure, or input the
      // type's own defaults gave, has the host's line.
      if (!host::RefusedTheUsersInput(*model))
        host::Diagnose("%s: setting up the equations failed (%d)", Named(model).c_str(), pattern.equations);
      ok = false;
    }
    long long nonZeros = static_cast<long long>(model->m_nonZeroCount) - nonZerosBefore +
                         static_cast<long long>(Journal::Count(JournalEntry::kAddNonZero, model) - declaredBefore);
    if (pattern.equations >= 0 && nonZeros > INT_MAX) {
      host::Diagnose("%s: %lld Jacobian non-zeros, more than the count can hold", Named(model).c_str(), nonZeros);
      pattern.equations = -1;
      ok = false;
    }
    pattern.nonZeros = pattern.equations < 0 ? 0 : static_cast<int>(nonZeros);
  }
  // Each model's pattern is checked as it is written, and not kept: the
  // model's recorded terms say the same.
  std::vector<int> rowStore, colStore;
  for (KZ_ModelType* model : tree) {
    const Pattern& pattern = patterns_[model];
    if (pattern.equations < 0) continue;  // a refused count has no expressions
    rowStore.assign(pattern.nonZeros + kGuardWords, kGuardMark);
    colStore.assign(pattern.nonZeros + kGuardWords, kGuardMark);
    int* rows = rowStore.data();
    int* cols = colStore.data();
    model->SetCursorLimits(rows + pattern.nonZeros, cols + pattern.nonZeros);
    if (model->JacPattern(rows, cols, nullptr) < 0) ok = false;
    bool guardIntact =
        std::all_of(rowStore.end() - kGuardWords, rowStore.end(), [](int w) { return w == kGuardMark; }) &&
        std::all_of(colStore.end() - kGuardWords, colStore.end(), [](int w) { return w == kGuardMark; });
    if (model->CursorOverrun() || !guardIntact) {
      host::Diagnose("%s: the expression pass wrote more terms than the counting pass declared", Named(model).c_str());
      ok = false;
    }
    model->SetCursorLimits(nullptr, nullptr);
  }
  if (setUp.held) ParentElementsRead(root);
  if (host::OutOfMemoryCount() != setUp.outOfMemory) {
    host::Diagnose("%s: the host ran out of memory while setting it up", Named(root).c_str());
    ok = false;
  }
  return ok;
}
