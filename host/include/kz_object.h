// The host's object chain: reference counting, containment, registration and
// assignment. Every object of the model library sits on this chain.
#pragma once
#include <cstdint>
#include <new>
#include <string>
#include <vector>
#include "vlnexp_api.h"

#include "kz_memory.h"
#include "kz_value.h"

class KZ_COMPONENTLISTNAME;
class KZ_EquationType;
class KZ_Type;

enum KZ_Direction : int { KZ_DirNone = 0, KZ_DirInput = 4, KZ_DirOutput = 8 };
enum KZ_HostPortType : int {};
enum KZ_AssignStatus : int { KZ_AssignDone = 0, KZ_AssignOverruled = 1, KZ_AssignRefused = 2 };

struct VLNEXP_API IUnknown {
  virtual unsigned long AddRef() = 0;
  virtual unsigned long Release() = 0;
  virtual ~IUnknown() = default;
};

struct VLNEXP_API IDispatch : IUnknown {};

class VLNEXP_API KZ_PtrVectorObject : public IDispatch {
 public:
  unsigned long AddRef() override;
  unsigned long Release() override;  // destroys the object when the count reaches zero
  VLNEXP_STANDIN unsigned long RefCount() const { return references_; }

  // Host objects live in the host allocator whichever module deletes them.
  // The plain form throws std::bad_alloc when there is no memory; the host's
  // own code uses the nothrow form and reports.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* block) { MyFree(block); }
  static void operator delete(void* block, const std::nothrow_t&) noexcept { MyFree(block); }
  static void* operator new(std::size_t, void* place) { return place; }
  static void operator delete(void*, void*) {}

 private:
  unsigned long references_ = 0;
};

class VLNEXP_API KZ_Update : public KZ_PtrVectorObject {};

class VLNEXP_API KZ_Containable : public KZ_Update {
 public:
  KZ_Containable();
  KZ_Containable(const KZ_Containable& other);
  KZ_Containable& operator=(const KZ_Containable& other);
  ~KZ_Containable() override;

  virtual KZ_COMPONENTLISTNAME* ComponentList();
  virtual bool IsConnected();
  virtual void ExternalsMap(const char* name);

  // The stand-in's own bookkeeping.
  VLNEXP_STANDIN KZ_Containable* Owner() const { return owner_; }
  VLNEXP_STANDIN const char* Name() const { return name_.c_str(); }
  // Null when the member was registered without a description.
  VLNEXP_STANDIN const char* Description() const;
  VLNEXP_STANDIN int DirectionValue() const { return direction_; }
  VLNEXP_STANDIN int HostPortTypeValue() const { return hostPortType_; }

  // Members registered with this object as owner, in registration order.
  VLNEXP_STANDIN const std::vector<KZ_Containable*>& RegisteredMembers() const { return members_; }
  // The member of that name; an attribute not made yet is made now.
  VLNEXP_STANDIN KZ_Containable* FindProperty(const char* name) const;
  // Follows a member path such as "IN_WS.W" or "Z(WATER)".
  VLNEXP_STANDIN KZ_Containable* FindPath(const std::string& path);

  // The member path from `root` (exclusive): "IN_WS.W", "Z(WATER)", "$X", "W.SPEC".
  VLNEXP_STANDIN std::string PathFrom(const KZ_Containable* root) const;

  VLNEXP_STANDIN const char* ExternalsMapName() const;

  // Whether the object still exists; the journal uses it to render paths.
  VLNEXP_STANDIN static bool IsLive(const KZ_Containable* object);
  // The object's number among all made: another at its address has another.
  VLNEXP_STANDIN std::uint32_t Serial() const { return serial_; }

  // What the host's walks over the members need to know of an object,
  // without asking its class: how it registered (a reference of one of the
  // kinds below), or what the host made it as.
  enum class HostKind : unsigned char {
    kPlain,
    kExternal,
    kGlobal,
    kGlobalStructure,
    kVirtual,
    kModel,
    kArray,
    kAttribute
  };
  VLNEXP_STANDIN HostKind Kind() const { return kind_; }
  // Counts every change of the models a tree holds (a model, or an object
  // holding one, joining or leaving an owner): a walk over the models stands
  // while it stays the same.
  VLNEXP_STANDIN static unsigned long MembershipChanges();

  // Host bookkeeping used by arrays and attributes.
  VLNEXP_STANDIN void SetElementIndex(std::vector<std::string> index);
  VLNEXP_STANDIN const std::vector<std::string>& ElementIndex() const { return elementIndex_; }
  VLNEXP_STANDIN void SetOwnerAndName(KZ_Containable* owner, const char* name, bool derivative = false);

 protected:
  VLNEXP_STANDIN void Register(KZ_Containable* owner, const char* name, const char* description, int direction,
                               bool flag, const char* how);
  VLNEXP_STANDIN void SetKind(HostKind kind) { kind_ = kind; }
  VLNEXP_STANDIN void RemoveMember(KZ_Containable* member);

 private:
  // Appends the path from root to `path`, the owners' first.
  void AppendPath(const KZ_Containable* root, std::string& path) const;
  friend class KZ_Type;
  friend class Journal;
  friend struct JournalEntry;
  friend struct JournalNames;
  KZ_Containable* owner_ = nullptr;
  std::string name_;
  int direction_ = 0;
  int hostPortType_ = -1;
  bool derivative_ = false;
  HostKind kind_ = HostKind::kPlain;
  mutable std::uint32_t journalId_ = 0;  // how the journal names the object, 0 until it does
  std::uint32_t serial_;                 // the object's number among all made: another at its address has another
  // Texts few objects have, by their numbers in the host's pool of texts.
  std::uint32_t description_ = kNoDescription;
  std::uint32_t externalsMap_ = 0;
  static constexpr std::uint32_t kNoDescription = UINT32_MAX;
  std::vector<std::string> elementIndex_;
  std::vector<KZ_Containable*> members_;
};

// Something that takes values: the member itself or an attribute of it.
// Precedence: a value given by the user is never overwritten by a default
// assignment; between default assignments, one made in a smaller context
// (an owning instance) wins over one made in a larger context (the type's own
// instance); at the same context the later assignment wins. The flowsheet
// passes each instance's depth in the containment tree as its context.
class VLNEXP_API KZ_VarParamProp : public KZ_Containable {
 public:
  virtual KZ_AssignStatus Assign(KZ_Value* value);
  // The current value as procedure calls read and set it (kz_procedure.h).
  double Real() const;
  int Integer() const;
  const char* String() const;
  void SetCurrentValue(double value);
  void SetCurrentValue(const char* text);
  // Whether the current value comes from an assignment of a type.
  bool IsDefaultAssignment() const { return source_ == kAssigned; }

  // The stand-in's own: a value given by the user (the flowsheet), the
  // current value, and where it came from.
  VLNEXP_STANDIN void AssignUser(const YWValue& value);
  VLNEXP_STANDIN const YWValue& Value() const { return value_; }
  VLNEXP_STANDIN bool IsUserGiven() const { return source_ == kUser; }
  VLNEXP_STANDIN bool IsAssigned() const { return source_ != kSystem; }

 protected:
  // A system default: the starting value, beaten by any assignment.
  VLNEXP_STANDIN void SetSystemValue(const YWValue& value);

 private:
  // The host's classes that keep a value of their own read and write it.
  friend class KZ_SpecVarParamProp;
  friend class KZ_LogicalVarParamProp;
  friend class KZ_ComponentListOption;
  friend class KZ_VarParam;
  friend class KZ_REALVARIABLE;
  friend class KZ_STRINGPARAMETER;
  friend class KZ_REALPARAMETER;
  friend class KZ_INTEGERPARAMETER;
  friend class KZ_LOGICALPARAMETER;
  friend class KZ_Set;
  friend class KZ_COMPONENTLISTNAME;
  // Stores a value; a set and a component list follow it further
  // (the object's Taker).
  void Apply(const YWValue& value);
  YWValue value_;
  enum Source : unsigned char { kSystem, kAssigned, kUser } source_ = kSystem;
  enum class Taker : unsigned char { kValue, kSet, kComponentList } taker_ = Taker::kValue;
  int context_ = 0;
};

class VLNEXP_API KZ_Type : public KZ_VarParamProp {
 public:
  KZ_Type* AddProperty(KZ_Containable* owner, const char* name, const char* description, KZ_Direction direction,
                       bool flag);
  virtual void HostPortType(KZ_HostPortType type);
  // Direction and export marking set on a whole member, as a multiport does
  // on its connection array; a member is exported once it has a port type.
  void SetDirection(KZ_Direction direction) { direction_ = direction; }
  bool IsToBeExported() const { return hostPortType_ >= 0; }
  void UnsetIsToBeExported() { hostPortType_ = -1; }

  virtual void SetDims() {}
  virtual const char* KZ_DefaultDESCRIPTION() const { return ""; }
  virtual bool ContainerDerivesFrom(const char* name) const { return false; }
  virtual int PortCount() { return 0; }
  virtual KZ_Type* GetPort(int) { return nullptr; }
  virtual int JacPattern(int*& rows, int*& cols, KZ_EquationType** types) { return 0; }
  virtual int Jacobian(double*, int, int) { return 0; }
  virtual int Residuals(double*, int, int) { return 0; }
  virtual bool IsAnArray() const { return false; }
};
