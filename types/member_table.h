// The member list of a generated type: one row per member, in member order.
// It drives registration (Construct); construction, copying and destruction
// follow the declaration order of the data members, which is the same order.
#pragma once
#include <cstring>

#include "kz_model.h"

struct MemberRow {
  const char* name;
  const char* description;      // null: registered without a description
  KZ_Direction direction;
  int hostPortType;             // -1: not marked
  const char* indexes;          // internal index set: the array it indexes
  const char* externalsMap;     // text handed to ExternalsMap after registration
  void* (*registrar)(void* self, const MemberRow& row);
};

template <class T>
struct PointerToMemberOwner;
template <class C, class M>
struct PointerToMemberOwner<M C::*> {
  using type = C;
};

// Registers one member through its own kind's AddProperty and hands back
// what that returned (a KZ_Type* for ports, variables, parameters, arrays).
template <auto Member>
void* RegisterMember(void* self, const MemberRow& row) {
  using Owner = typename PointerToMemberOwner<decltype(Member)>::type;
  auto* owner = static_cast<Owner*>(self);
  return (owner->*Member).AddProperty(owner, row.name, row.description, row.direction, false);
}

// Row builders: Member<&Type::NAME>("NAME", "description")
template <auto Member>
constexpr MemberRow Row(const char* name, const char* description, KZ_Direction direction = KZ_DirNone,
                        int hostPortType = -1) {
  return {name, description, direction, hostPortType, nullptr, nullptr, &RegisterMember<Member>};
}

// An internal index set: registered just before the array it indexes.
template <auto Member>
constexpr MemberRow IndexSetRow(const char* name, const char* array) {
  return {name, nullptr, KZ_DirNone, -1, array, nullptr, &RegisterMember<Member>};
}

// A type's member table: MemberList(rows) over a static array of rows.
class MemberList {
 public:
  constexpr MemberList() = default;
  template <std::size_t N>
  constexpr MemberList(const MemberRow (&rows)[N]) : rows_(rows), size_(N) {}  // NOLINT
  const MemberRow* begin() const { return rows_; }
  const MemberRow* end() const { return rows_ + size_; }
  std::size_t size() const { return size_; }

 private:
  const MemberRow* rows_ = nullptr;
  std::size_t size_ = 0;
};

inline void RegisterMembers(void* self, MemberList rows) {
  for (const MemberRow& row : rows) {
    if (row.indexes) continue;
    for (const MemberRow& set : rows)
      if (set.indexes && std::strcmp(set.indexes, row.name) == 0) set.registrar(self, set);
    void* registered = row.registrar(self, row);
    if (row.hostPortType >= 0)
      static_cast<KZ_Type*>(registered)->HostPortType(KZ_HostPortType(row.hostPortType));
    if (row.externalsMap) static_cast<KZ_Type*>(registered)->ExternalsMap(row.externalsMap);
  }
}
