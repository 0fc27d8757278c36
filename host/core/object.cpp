#include "kz_object.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "kz_live_objects.h"
#include "kz_memory.h"
#include "kz_set.h"
#include "kz_varparam.h"
#include "text_pool.h"

namespace {
unsigned long liveObjectProbes = 0;

// The addresses of the objects that exist, in an open table: no memory is
// taken per object, and an object's slot is found in a probe or two however
// many there are. The table grows with the most objects that have existed at
// once and never shrinks, and an object that goes leaves no mark: the
// objects after it on its probe move back, so nothing is rehashed but to
// grow, and a set-up made again finds the table as the last one left it.
class LiveSet {
 public:
  void insert(const KZ_Containable* object) {
    if (3 * (live_ + 1) > 2 * slots_.size()) Grow();
    const size_t at = Find(object);
    if (slots_[at] == object) return;
    slots_[at] = object;
    ++live_;
  }
  void erase(const KZ_Containable* object) {
    if (slots_.empty()) return;
    size_t hole = Find(object);
    if (slots_[hole] != object) return;
    --live_;
    // An object further on moves into the hole where its probe passes it.
    const size_t mask = slots_.size() - 1;
    for (size_t next = (hole + 1) & mask; slots_[next]; next = (next + 1) & mask)
      if (((next - Home(slots_[next])) & mask) >= ((next - hole) & mask)) {
        slots_[hole] = slots_[next];
        hole = next;
      }
    slots_[hole] = nullptr;
  }
  size_t count(const KZ_Containable* object) const {
    return object && !slots_.empty() && slots_[Find(object)] == object ? 1 : 0;
  }

 private:
  // Every bit of the address mixed into every bit of the home: objects that
  // the allocator lays out a power of two apart land in as many slots as
  // objects spread at random do, not on one.
  size_t Home(const KZ_Containable* object) const {
    std::uint64_t mixed = reinterpret_cast<std::uintptr_t>(object);
    mixed = (mixed ^ (mixed >> 33)) * 0xff51afd7ed558ccdULL;
    mixed = (mixed ^ (mixed >> 33)) * 0xc4ceb9fe1a85ec53ULL;
    return static_cast<size_t>(mixed ^ (mixed >> 33)) & (slots_.size() - 1);
  }
  // The object's slot, or the free one that ends its probe.
  size_t Find(const KZ_Containable* object) const {
    const size_t mask = slots_.size() - 1;
    size_t at = Home(object);
    while (slots_[at] && slots_[at] != object) {
      at = (at + 1) & mask;
      ++liveObjectProbes;
    }
    return at;
  }
  // Room for twice the objects that exist: a table at most two thirds full
  // keeps probes short.
  void Grow() {
    std::vector<const KZ_Containable*> old = std::move(slots_);
    size_t size = 64;
    while (size < 2 * (live_ + 1)) size *= 2;
    slots_.assign(size, nullptr);
    for (const KZ_Containable* object : old)
      if (object) slots_[Find(object)] = object;
  }
  std::vector<const KZ_Containable*> slots_;
  size_t live_ = 0;
};

// Counts every change of an object's owner, name or index, and every object
// that goes: a path worked out before stands while it stays the same.
unsigned long pathChanges = 0;

// The journal's entries keep the paths that the object and what it holds had
// so far: they are about to change.
void RetirePaths(const KZ_Containable& object) {
  Journal::Retire(object);
  for (const KZ_Containable* member : object.RegisteredMembers()) RetirePaths(*member);
}

// The object's path and those of what it holds change now.
void PathsChange(const KZ_Containable& object) {
  RetirePaths(object);
  ++pathChanges;
}

// Never destroyed: objects that outlive the statics still leave it.
LiveSet& LiveObjects() {
  static LiveSet* live = new LiveSet;
  return *live;
}
unsigned long membershipChanges = 0;

// Whether the object is a model or holds one: only such a move changes the
// models a tree holds.
bool HoldsModel(const KZ_Containable& object) {
  if (object.Kind() == KZ_Containable::HostKind::kModel) return true;
  for (const KZ_Containable* member : object.RegisteredMembers())
    if (member->Kind() != KZ_Containable::HostKind::kAttribute && HoldsModel(*member)) return true;
  return false;
}
std::uint32_t objectsMade = 0;

// The path of the owner whose member's path was asked for last, from the root
// it was asked from: the members of one owner are mostly asked for in a row.
// Never destroyed: objects that outlive the statics still ask for paths.
struct OwnerPath {
  const KZ_Containable* owner = nullptr;
  const KZ_Containable* root = nullptr;
  unsigned long changes = 0;
  std::string path;
};
OwnerPath& LastOwnerPath() {
  static OwnerPath* last = new OwnerPath;
  return *last;
}

// The member of that name among those the owner holds now, elements aside.
// Every registration asks it, so it steps over the members by hand: in the
// plain build an iterator's every step is a call.
KZ_Containable* MemberNamed(const KZ_Containable& owner, const char* name) {
  const std::vector<KZ_Containable*>& members = owner.RegisteredMembers();
  KZ_Containable* const* const end = members.data() + members.size();
  for (KZ_Containable* const* at = members.data(); at != end; ++at)
    if (CompareNoCase((*at)->Name(), name) == 0 && (*at)->ElementIndex().empty()) return *at;
  return nullptr;
}

// What a new member of that name would clash with: a member, or the
// attribute of that name of a variable or parameter, made or not.
const KZ_Containable* SameNamed(const KZ_Containable& owner, const char* name) {
  return owner.Kind() == KZ_Containable::HostKind::kPlain ? owner.FindProperty(name) : MemberNamed(owner, name);
}
}  // namespace

unsigned long KZ_PtrVectorObject::AddRef() { return ++references_; }

unsigned long KZ_PtrVectorObject::Release() {
  if (references_ == 0) {
    host::Diagnose("Release of an object that holds no reference");
    return 0;
  }
  if (--references_ == 0) {
    delete this;
    return 0;
  }
  return references_;
}

void* KZ_PtrVectorObject::operator new(std::size_t size) {
  void* block = MyAllocate(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void* KZ_PtrVectorObject::operator new(std::size_t size, const std::nothrow_t&) noexcept { return MyAllocate(size); }

KZ_Containable::KZ_Containable() : serial_(++objectsMade) { LiveObjects().insert(this); }
KZ_Containable::KZ_Containable(const KZ_Containable&) : KZ_Update(), serial_(++objectsMade) {
  LiveObjects().insert(this);
}
KZ_Containable& KZ_Containable::operator=(const KZ_Containable&) { return *this; }

KZ_Containable::~KZ_Containable() {
  Journal::Retire(*this);
  if (owner_) {
    owner_->RemoveMember(this);
    if (HoldsModel(*this)) ++membershipChanges;
  }
  for (KZ_Containable* member : members_)
    if (member->owner_ == this) {
      RetirePaths(*member);
      member->owner_ = nullptr;
    }
  ++pathChanges;
  LiveObjects().erase(this);
}

bool KZ_Containable::IsLive(const KZ_Containable* object) { return LiveObjects().count(object) != 0; }
unsigned long host::LiveObjectProbes() { return liveObjectProbes; }
unsigned long KZ_Containable::MembershipChanges() { return membershipChanges; }

// From the end, by hand as in MemberNamed: arrays give their elements back last first.
void KZ_Containable::RemoveMember(KZ_Containable* member) {
  for (std::size_t at = members_.size(); at-- > 0;)
    if (members_.data()[at] == member) {
      members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(at));
      return;
    }
}

KZ_Containable* KZ_Containable::FindProperty(const char* name) const {
  if (KZ_Containable* member = MemberNamed(*this, name)) return member;
  auto* owner = dynamic_cast<KZ_VarParam*>(const_cast<KZ_Containable*>(this));
  return owner ? owner->MakeAttribute(name) : nullptr;
}

KZ_Containable* KZ_Containable::FindPath(const std::string& path) {
  KZ_Containable* at = this;
  size_t i = 0;
  while (at && i < path.size()) {
    if (path[i] == '.') {
      ++i;
      continue;
    }
    if (path[i] == '(') {
      size_t close = path.find(')', i);
      if (close == std::string::npos) return nullptr;
      std::vector<std::string> index;
      std::string inside = path.substr(i + 1, close - i - 1), part;
      for (char c : inside + ",") {
        if (c == ',') {
          size_t b = part.find_first_not_of(' '), e = part.find_last_not_of(' ');
          index.push_back(b == std::string::npos ? "" : part.substr(b, e - b + 1));
          part.clear();
        } else {
          part += c;
        }
      }
      // Only an array holds elements.
      const auto* array = dynamic_cast<const KZ_Matrix*>(at);
      at = array ? array->ElementFor(index) : nullptr;
      i = close + 1;
      continue;
    }
    size_t end = path.find_first_of(".(", i);
    if (end == std::string::npos) end = path.size();
    at = at->FindProperty(path.substr(i, end - i).c_str());
    i = end;
  }
  return at;
}

void KZ_Containable::AppendPath(const KZ_Containable* root, std::string& path) const {
  if (this == root) return;
  if (!owner_) {
    path += name_;
    return;
  }
  const size_t start = path.size();
  OwnerPath& last = LastOwnerPath();
  if (last.owner != owner_ || last.root != root || last.changes != pathChanges) {
    std::string ownerPath;
    owner_->AppendPath(root, ownerPath);
    last = {owner_, root, pathChanges, std::move(ownerPath)};
  }
  path += last.path;
  if (derivative_) {
    path.insert(start, "$");
    return;
  }
  if (!elementIndex_.empty()) {
    path += '(';
    for (size_t i = 0; i < elementIndex_.size(); ++i) {
      if (i) path += ", ";
      path += elementIndex_[i];
    }
    path += ')';
    return;
  }
  if (path.size() > start) path += '.';
  path += name_;
}

std::string KZ_Containable::PathFrom(const KZ_Containable* root) const {
  std::string path;
  AppendPath(root, path);
  return path;
}

KZ_COMPONENTLISTNAME* KZ_Containable::ComponentList() { return nullptr; }
bool KZ_Containable::IsConnected() { return false; }

const char* KZ_Containable::Description() const {
  return description_ == kNoDescription ? nullptr : host::TextOf(description_).c_str();
}

const char* KZ_Containable::ExternalsMapName() const { return host::TextOf(externalsMap_).c_str(); }

void KZ_Containable::ExternalsMap(const char* name) {
  externalsMap_ = host::TextNumber(name ? name : "");
  JournalEntry e(JournalEntry::kExternalsMap);
  e.object = this;
  e.name = ExternalsMapName();
  Journal::Add(std::move(e));
}

void KZ_Containable::SetElementIndex(std::vector<std::string> index) {
  if (index != elementIndex_) PathsChange(*this);
  elementIndex_ = std::move(index);
}

void KZ_Containable::SetOwnerAndName(KZ_Containable* owner, const char* name, bool derivative) {
  if (owner_ != owner || name_ != (name ? name : "") || derivative_ != derivative) PathsChange(*this);
  if (owner_ != owner && HoldsModel(*this)) ++membershipChanges;
  if (owner_ && owner_ != owner) owner_->RemoveMember(this);
  if (owner && owner_ != owner) owner->members_.push_back(this);
  owner_ = owner;
  name_ = name ? name : "";
  derivative_ = derivative;
}

void KZ_Containable::Register(KZ_Containable* owner, const char* name, const char* description, int direction,
                              bool flag, const char* how) {
  if (!name || !*name) host::Diagnose("a member registered without a name");
  if (const KZ_Containable* same = owner ? SameNamed(*owner, name ? name : "") : nullptr; same && same != this)
    host::Diagnose("member \"%s\" registered twice", name);
  SetOwnerAndName(owner, name);
  description_ = description ? host::TextNumber(description) : kNoDescription;
  direction_ = direction;
  Journal::AddRegistration({JournalEntry::kRegister, owner, this, direction, flag}, how);
}

KZ_AssignStatus KZ_VarParamProp::Assign(KZ_Value* value) {
  if (!value) {
    host::Diagnose("Assign of a null value to %s", PathFrom(nullptr).c_str());
    return KZ_AssignRefused;
  }
  bool applies = source_ == kSystem || (source_ == kAssigned && value->context() <= context_);
  JournalEntry e(JournalEntry::kAssign);
  e.object = this;
  e.value = value->value();
  e.valueKind = value->kind();
  e.context = value->context();
  e.level = value->level();
  e.ordinal = value->ordinal();
  e.a = applies;
  e.b = source_ == kUser;
  Journal::Add(std::move(e));
  if (!applies) return KZ_AssignOverruled;
  source_ = kAssigned;
  context_ = value->context();
  Apply(value->value());
  return KZ_AssignDone;
}

void KZ_VarParamProp::Apply(const YWValue& value) {
  switch (taker_) {
    case Taker::kSet:
      return static_cast<KZ_Set*>(this)->Take(value);
    case Taker::kComponentList:
      return static_cast<KZ_COMPONENTLISTNAME*>(this)->Take(value);
    case Taker::kValue:
      value_ = value;
      return;
  }
}

void KZ_VarParamProp::AssignUser(const YWValue& value) {
  source_ = kUser;
  Apply(value);
}

void KZ_VarParamProp::SetSystemValue(const YWValue& value) {
  source_ = kSystem;
  Apply(value);
}

KZ_Type* KZ_Type::AddProperty(KZ_Containable* owner, const char* name, const char* description, KZ_Direction direction,
                              bool flag) {
  Register(owner, name, description, direction, flag, "");
  return this;
}

void KZ_Type::HostPortType(KZ_HostPortType type) {
  hostPortType_ = type;
  JournalEntry e(JournalEntry::kHostPortType);
  e.object = this;
  e.a = type;
  Journal::Add(std::move(e));
}
