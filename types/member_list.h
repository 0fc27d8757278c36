// The member list of a generated type: written once, as a macro KZ_<NAME>_MEMBERS
// that names one row per member, in member order,
//
//   #define KZ_WORKSTREAM_MEMBERS(M)
//     M(IN_WS, KZ_WORKPORT, "Input, (Optional)", InPort(2))
//     M(W, KZ_POWER, "Power")
//     M(T, KZ_TEMPERATURE)
//
// (each line but the last ending in a backslash)
//
// M(NAME, TYPE[, "description"][, attributes...]): no description means the
// member is registered without one. Attributes: InPort(type) and
// OutPort(type), a port registered with direction input (4) or output (8) and
// then marked with HostPortType(type); ExternalsMapText("TEXT"), handed to
// ExternalsMap of the registered member. A member named KZ_<ARRAY>_SET<k> is
// the internal index set of position k of the array ARRAY, the row before it
// (or before its sibling sets): it is built after the array and registered
// just before it. Types with commas go through an alias or the templates'
// defaults: KZ_ARRAY_S<KZ_MOLEFRACTION>.
//
// From the list come the data members (KZ_GENERATED_TYPE) and a table of
// registration rows (KZ_DEFINE_PROTOCOL), whose order is checked while
// compiling: global references first, then external references, each group
// sorted ignoring case, then the rest; every internal index set right after
// its array.
#pragma once
#include <type_traits>

#include "kz_refs.h"

// Members that take the complete flag are built complete; arrays, references,
// integer sets and component lists with their default constructors.
template <class T>
T MakeMember() {
  if constexpr (std::is_constructible_v<T, bool>)
    return T(true);
  else
    return T();
}

enum class MemberKind { kGlobal, kExternal, kOther };

struct MemberRow {
  const char* name = nullptr;   // null: the end of the table
  const char* description = nullptr;
  KZ_Direction direction = KZ_DirNone;
  int hostPortType = -1;  // -1: not marked
  const char* externalsMap = nullptr;
  MemberKind kind = MemberKind::kOther;
  bool indexSet = false;
  // Registers the member of `self` through its own kind's AddProperty.
  KZ_Containable* (*registrar)(void* self, const MemberRow& row) = nullptr;
};

// ---- attributes of a row

struct InPort {
  int hostPortType;
};
struct OutPort {
  int hostPortType;
};
struct ExternalsMapText {
  const char* text;
};

constexpr void ApplyAttribute(MemberRow& row, const char* description) { row.description = description; }
constexpr void ApplyAttribute(MemberRow& row, InPort port) {
  row.direction = KZ_DirInput;
  row.hostPortType = port.hostPortType;
}
constexpr void ApplyAttribute(MemberRow& row, OutPort port) {
  row.direction = KZ_DirOutput;
  row.hostPortType = port.hostPortType;
}
constexpr void ApplyAttribute(MemberRow& row, ExternalsMapText map) { row.externalsMap = map.text; }

// ---- rows

template <class T>
struct PointerToMember;
template <class C, class M>
struct PointerToMember<M C::*> {
  using Owner = C;
  using Type = M;
};

template <auto Member>
KZ_Containable* RegisterMember(void* self, const MemberRow& row) {
  auto* owner = static_cast<typename PointerToMember<decltype(Member)>::Owner*>(self);
  return (owner->*Member).AddProperty(owner, row.name, row.description, row.direction, false);
}

// KZ_<ARRAY>_SET<k>, k one or more digits.
constexpr bool IsIndexSetName(const char* name) {
  if (name[0] != 'K' || name[1] != 'Z' || name[2] != '_') return false;
  const char* end = name;
  while (*end) ++end;
  const char* digits = end;
  while (digits > name && digits[-1] >= '0' && digits[-1] <= '9') --digits;
  return digits < end && digits - name > 7 && digits[-4] == '_' && digits[-3] == 'S' && digits[-2] == 'E' &&
         digits[-1] == 'T';
}

template <auto Member, class... Attributes>
constexpr MemberRow MakeMemberRow(const char* name, Attributes... attributes) {
  using Type = typename PointerToMember<decltype(Member)>::Type;
  MemberRow row;
  row.name = name;
  row.kind = std::is_base_of_v<KZ_GlobalBase, Type>     ? MemberKind::kGlobal
             : std::is_base_of_v<KZ_ExternalBase, Type> ? MemberKind::kExternal
                                                        : MemberKind::kOther;
  row.indexSet = IsIndexSetName(name);
  row.registrar = &RegisterMember<Member>;
  (ApplyAttribute(row, attributes), ...);
  return row;
}

// The data member and the registration row of one list entry.
#define KZ_MEMBER_FIELD(NAME, TYPE, ...) TYPE NAME = MakeMember<TYPE>();
#define KZ_MEMBER_ROW(NAME, TYPE, ...) MakeMemberRow<&KzSelf::NAME>(#NAME __VA_OPT__(, ) __VA_ARGS__),

// ---- the order check

constexpr int CompareNamesIgnoringCase(const char* a, const char* b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  for (;; ++a, ++b) {
    const int x = static_cast<unsigned char>(lower(*a));
    const int y = static_cast<unsigned char>(lower(*b));
    if (x != y || x == 0) return x - y;
  }
}

// Whether `set` is KZ_<array>_SET<k>.
constexpr bool IndexesArray(const char* set, const char* array) {
  const char* s = set + 3;
  while (*array && *s == *array) ++s, ++array;
  return *array == 0 && s[0] == '_' && s[1] == 'S' && s[2] == 'E' && s[3] == 'T' && s[4] >= '0' && s[4] <= '9';
}

// The position (from 0) of the first row out of member order, -1 when none
// is: global references come first, then external references, each group
// sorted ignoring case, then the rest; an index set follows its array (or
// a sibling set); only own members are ports.
constexpr int FirstMisplacedMember(const MemberRow* rows) {
  MemberKind group = MemberKind::kGlobal;
  const char* previous = nullptr;  // in the same group
  const char* array = nullptr;     // the last row that is not an index set
  for (const MemberRow* row = rows; row->name; ++row) {
    const int position = static_cast<int>(row - rows);
    if (row->kind < group) return position;
    if (row->kind != group) previous = nullptr;
    group = row->kind;
    if (group != MemberKind::kOther && previous && CompareNamesIgnoringCase(previous, row->name) >= 0) return position;
    previous = row->name;
    if (row->hostPortType >= 0 && group != MemberKind::kOther) return position;
    if (!row->indexSet)
      array = row->name;
    else if (!array || !IndexesArray(row->name, array))
      return position;
  }
  return -1;
}

// Registers the members of `self` in member order, each array's index sets
// just before it; a port is then marked with its host port type, and a
// member with an externals map gets it.
inline void RegisterMembers(void* self, const MemberRow* rows) {
  for (const MemberRow* row = rows; row->name; ++row) {
    if (row->indexSet) continue;
    for (const MemberRow* set = row + 1; set->name && set->indexSet; ++set) set->registrar(self, *set);
    KZ_Containable* registered = row->registrar(self, *row);
    if (row->hostPortType >= 0) static_cast<KZ_Type*>(registered)->HostPortType(KZ_HostPortType(row->hostPortType));
    if (row->externalsMap) registered->ExternalsMap(row->externalsMap);
  }
}
