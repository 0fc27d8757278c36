// Reference members and the multiport base, and the host's linking of them.
//
// A reference member stands for an object outside its owner:
//   KZ_ExternalBase            a member of the owner's parent, found by name
//   KZ_GlobalBase              a flowsheet-wide global parameter, found by name
//   KZ_GlobalStructureRefBase  a string parameter naming a global structure
//   KZ_VirtualBase             a slot that the host fills with an object
// The library derives one template from each and supplies what only it can:
// the referenced type's name and the construction of default objects.
// Dereferencing a reference the host has not linked stops the process with a
// message naming the member, since the library never checks.
//
// Linking (HostLinks): the flowsheet links an instance's references before
// its set-up sequence; arrays link each element they create before its SetDims.
//   - An external links to the member of the same name of the owner's parent
//     (for an array element, the array's owner); when that member is itself
//     an external, to the object it is linked to. The externals of an
//     instance that stands alone link to the host's holder PARENT, which
//     stands for the model that would hold it and makes one object per
//     external name, of the kind the external's ExternalTypeName reports, at
//     its class's defaults: a real variable, a string, integer or real
//     parameter, a string set; a model of a library type is made through the
//     type's factory (UseFactories). An external over an array reports only
//     the array's kind, so the reference's class names the shape and the
//     element type: PARENT makes an array of that shape (UseArrayShape) that
//     makes every element looked up, a model of the element type through
//     its factory or an object of the host class at the root of its kind
//     (found from the type's run-time information in the library).
//     The externals of PARENT's models link to PARENT's objects in turn. Its
//     objects read as PARENT.T, PARENT.X(A), PARENT.DRVFORCE(1).CBASIS. The
//     flowsheet gives PARENT the standalone instance's component list, which
//     its models take, and dimensions and assigns them with the instance
//     (kz_flowsheet.h). The text given to the ExternalsMap of the
//     instance or of its array may rename targets: a list of entries
//     "EXTERNAL=TARGET" separated by commas; a bare entry
//     "<M>STREAM" stands for "<M>STREAM=<M>", the holding stream's member M
//     ("TSTREAM" is the stream's T).
//   - A global links to the flowsheet's global of the member's name; the first
//     member to ask for a global that is not yet defined creates it with
//     NewDefaultGlobal.
//   - A global-structure reference resolves its value, a structure name, on
//     every dereference, among the structures given to DefineGlobalStructure,
//     and accepts only a structure that CheckCompatibleStructureType accepts.
//     Linking gives it a structure of its type (CreateDummyInstance), shared
//     by the references of its class, that stands in while it names none,
//     so that a model may read it before its assignments name it, and while
//     its name designates no structure of its type, which the flowsheet
//     reports (kz_flowsheet.h).
//     KZ_StructureType::Assign on the structure a reference has just yielded
//     names it for the reference, assigning the reference the text with its
//     tag. KZ_StructureType::v() is the name it is defined under ("" for a stand-in).
//   - An empty virtual slot is filled with the object its NewDefaultVirtual
//     builds; FillVirtual puts in another one, FillVirtualWith one of a
//     library type derived from the slot's.
#pragma once
#include <functional>
#include <string>
#include "vlnexp_api.h"

#include "kz_model.h"

class KZ_Matrix;

class VLNEXP_API KZ_ExternalBase : public KZ_Containable {
 public:
  explicit KZ_ExternalBase(KZ_Containable* owner = nullptr);
  KZ_ExternalBase(const KZ_ExternalBase& other);
  KZ_ExternalBase& operator=(const KZ_ExternalBase& other);
  ~KZ_ExternalBase() override;

  // Registers the member with its owner (journal text "external").
  KZ_ExternalBase* AddProperty(KZ_Containable* owner, const char* name, const char* description, KZ_Direction direction,
                               bool flag);
  // The linked object; stops, naming the member, when there is none.
  KZ_Containable* ExternalLink() const;
  VLNEXP_STANDIN bool IsLinked() const { return link_ != nullptr; }
  // The container id of the kind of object the member refers to.
  virtual const char* ExternalTypeName() = 0;

 private:
  friend class HostLinks;
  KZ_Containable* link_ = nullptr;
};

class VLNEXP_API KZ_GlobalBase : public KZ_Containable {
 public:
  explicit KZ_GlobalBase(KZ_Containable* owner = nullptr);
  KZ_GlobalBase(const KZ_GlobalBase& other);
  KZ_GlobalBase& operator=(const KZ_GlobalBase& other);
  ~KZ_GlobalBase() override;

  // Registers the member with its owner (journal text "global").
  KZ_GlobalBase* AddProperty(KZ_Containable* owner, const char* name, const char* description, KZ_Direction direction,
                             bool flag);
  // The linked global; stops, naming the member, when there is none.
  KZ_Type* GlobalLink() const;
  VLNEXP_STANDIN bool IsLinked() const { return link_ != nullptr; }
  // A new global of the member's type with its defaults, or null.
  virtual KZ_Type* NewDefaultGlobal() = 0;

 private:
  friend class HostLinks;
  KZ_Type* link_ = nullptr;
};

class VLNEXP_API KZ_GlobalStructureRefBase : public KZ_STRINGPARAMETER {
 public:
  explicit KZ_GlobalStructureRefBase(KZ_ModelType* model = nullptr);
  KZ_GlobalStructureRefBase(const KZ_GlobalStructureRefBase& other);
  KZ_GlobalStructureRefBase& operator=(const KZ_GlobalStructureRefBase& other);
  ~KZ_GlobalStructureRefBase() override;

  // Registers the member with its owner (journal text "globalstructure").
  KZ_Type* AddProperty(KZ_Containable* owner, const char* name, const char* description, KZ_Direction direction,
                       bool flag);
  // The global structure that the value names, or the stand-in while the
  // value is empty. A name that designates no structure of the member's type
  // (none of that name, or one of another type) yields the stand-in too; the
  // flowsheet checks the names the user gives (kz_flowsheet.h), the library
  // those its assignments give. Stops, naming the member, when the stand-in
  // was never made.
  KZ_ModelType* Dereference() const;
  // Whether the last Dereference yielded the stand-in in place of the name
  // the value holds.
  bool StandsInForItsName() const;
  // A new structure of the member's type, its members registered, or null.
  virtual KZ_ModelType* CreateDummyInstance() = 0;
  // Whether the structure is of the member's type or of one derived from it.
  virtual bool CheckCompatibleStructureType(KZ_ModelType* structure) = 0;

 private:
  friend class HostLinks;
  KZ_ModelType* standIn_ = nullptr;  // one reference held
  mutable std::string unresolved_;   // the name the stand-in was last yielded for
};

class VLNEXP_API KZ_VirtualBase : public KZ_STRINGPARAMETER {
 public:
  explicit KZ_VirtualBase(KZ_Type* type = nullptr);
  KZ_VirtualBase(const KZ_VirtualBase& other);
  KZ_VirtualBase& operator=(const KZ_VirtualBase& other);
  // Releases the object that fills the slot.
  ~KZ_VirtualBase() override;

  // Registers the slot with its owner (journal text "virtual").
  KZ_Type* AddProperty(KZ_Containable* owner, const char* name, const char* description, KZ_Direction direction,
                       bool flag);
  // The object that fills the slot; stops, naming the member, when empty.
  KZ_Type* VirtualLink() const;
  VLNEXP_STANDIN bool IsFilled() const { return link_ != nullptr; }
  // A new default object of the slot's base type, not linked, or null.
  virtual KZ_Type* NewDefaultVirtual() = 0;
  // The container id that stands for the slot's base type.
  virtual const char* VirtualBaseType() = 0;

 private:
  friend class HostLinks;
  KZ_Type* link_ = nullptr;
};

// A port that holds any number of named connection ports; the template over
// the port type adds the connection array.
class VLNEXP_API KZ_MULTIPORT_BaseType : public KZ_PortType {
 public:
  KZ_MULTIPORT_BaseType();
  KZ_MULTIPORT_BaseType(const KZ_MULTIPORT_BaseType& other);
  KZ_MULTIPORT_BaseType& operator=(const KZ_MULTIPORT_BaseType& other);
  ~KZ_MULTIPORT_BaseType() override;
  static const char* KZ_ContainerId();
  const char* KZ_DefaultDESCRIPTION() const override { return KZ_ContainerId(); }
  bool ContainerDerivesFrom(const char* name) const override;
  virtual bool IsAMultiport() const { return true; }

  // The multiport's own direction and export marking.
  KZ_Direction Direction() const;
  using KZ_Type::HostPortType;
  KZ_HostPortType HostPortType() const;

  // The port's structure, one member path per line, to standard output.
  virtual void DumpStructure();
  // The multiport itself and its connection ports.
  using KZ_Type::GetPort;
  using KZ_Type::PortCount;
  virtual int PortCount(bool flag) const = 0;
  virtual KZ_Type* GetPort(int& index, bool flag) = 0;
  // Adds a connection of that name and returns its port.
  virtual KZ_PortType* CreateConnectionPort(const char* name, unsigned int tag) = 0;
  // The connection port of that name, or null.
  virtual KZ_PortType* FindConnectionPort(const char* name) = 0;

  // The set of connection names; the connection array is indexed by it.
  KZ_STRINGSET m_connectionNames;
};

// The four external references over host classes are the host's own.
template <class T>
class KZ_External;

template <>
class VLNEXP_API KZ_External<KZ_INTEGERPARAMETER> : public KZ_ExternalBase {
 public:
  KZ_External();
  KZ_External(const KZ_External& other);
  KZ_External& operator=(const KZ_External& other);
  ~KZ_External() override;
  const char* ExternalTypeName() override;
  KZ_INTEGERPARAMETER& operator*();
};

template <>
class VLNEXP_API KZ_External<KZ_STRINGPARAMETER> : public KZ_ExternalBase {
 public:
  KZ_External();
  KZ_External(const KZ_External& other);
  KZ_External& operator=(const KZ_External& other);
  ~KZ_External() override;
  const char* ExternalTypeName() override;
  KZ_STRINGPARAMETER& operator*();
};

// The host gives no dereference of these two.
template <>
class VLNEXP_API KZ_External<KZ_REALPARAMETER> : public KZ_ExternalBase {
 public:
  KZ_External();
  KZ_External(const KZ_External& other);
  KZ_External& operator=(const KZ_External& other);
  ~KZ_External() override;
  const char* ExternalTypeName() override;
};

template <>
class VLNEXP_API KZ_External<KZ_STRINGSET> : public KZ_ExternalBase {
 public:
  KZ_External();
  KZ_External(const KZ_External& other);
  KZ_External& operator=(const KZ_External& other);
  ~KZ_External() override;
  const char* ExternalTypeName() override;
};

// The host's linking of reference members, and the flowsheet's globals,
// global structures and named component lists. Objects handed over are held
// with one reference each until Clear.
class VLNEXP_API HostLinks {
 public:
  // Links one external member to a target (null unlinks it).
  VLNEXP_STANDIN static void LinkExternal(KZ_ExternalBase& member, KZ_Containable* target);
  // Links every external member of `instance` to the member of `parent` that
  // its name (or the externals map) names; returns how many found no target
  // and stay unlinked.
  VLNEXP_STANDIN static int LinkExternalsByName(KZ_Containable& instance, KZ_Containable& parent);

  // Defines a flowsheet global under a name, replacing one of that name, and
  // returns it; null is refused.
  VLNEXP_STANDIN static KZ_Type* DefineGlobal(const char* name, KZ_Type* global);
  // The global of that name (case ignored), or null.
  VLNEXP_STANDIN static KZ_Type* Global(const char* name);
  // Links the member to the global of its name, creating that global with the
  // member's NewDefaultGlobal when the flowsheet has none yet. False when it
  // could not be created.
  VLNEXP_STANDIN static bool LinkGlobal(KZ_GlobalBase& member);

  // Defines a global structure under a name, replacing one of that name;
  // null is refused.
  VLNEXP_STANDIN static KZ_ModelType* DefineGlobalStructure(const char* name, KZ_ModelType* structure);
  // Creates a structure of the reference's type (CreateDummyInstance) and
  // defines it under the name; null when it could not be created.
  VLNEXP_STANDIN static KZ_ModelType* CreateGlobalStructure(KZ_GlobalStructureRefBase& reference, const char* name);
  // The global structure of that name (case ignored), or null.
  VLNEXP_STANDIN static KZ_ModelType* GlobalStructure(const char* name);
  // The global structures in the order of their names.
  VLNEXP_STANDIN static std::vector<KZ_ModelType*> GlobalStructures();

  // Defines a component list of the flowsheet under a name, replacing one of
  // that name, with the components given; null, reported, when no memory
  // could be had or the name is empty.
  VLNEXP_STANDIN static KZ_COMPONENTLISTNAME* DefineComponentList(const char* name, const KZ_SetValue& components);
  // The component list of that name (case ignored), or null.
  VLNEXP_STANDIN static KZ_COMPONENTLISTNAME* ComponentList(const char* name);

  // Fills the slot with the object (null empties it), releasing what filled
  // it before. The slot holds one reference to the object; the object takes
  // the slot's place in the owner's member paths.
  VLNEXP_STANDIN static void FillVirtual(KZ_VirtualBase& slot, KZ_Type* object);
  // Fills the slot with a new object of the library type named (made by its
  // factory, see UseFactories), or, when the slot holds an array over
  // integers, with such an array whose elements are of that type. False,
  // reported, when the library has no such type or it does not derive from
  // the type the slot (or its array's elements) is declared with.
  VLNEXP_STANDIN static bool FillVirtualWith(KZ_VirtualBase& slot, const std::string& type);

  // Links every reference of `root` and of everything below it: externals by
  // name, globals, empty virtual slots with their defaults, global-structure
  // references with their stand-ins. Links already made are made again by
  // name. Returns how many references stay unlinked.
  VLNEXP_STANDIN static int LinkTree(KZ_Containable& root);

  // The holder of the standalone instances' externals (PARENT), or null
  // before one was linked.
  VLNEXP_STANDIN static KZ_Containable* Parent();
  // How PARENT finds the factory of a library type by the type's name
  // ("MF2CONC"): the finder answers null for a name the library has no
  // factory of. Until one is given, PARENT makes no models.
  using TypeFactory = KZ_ModelType* (*)();
  using FactoryFinder = std::function<TypeFactory(const std::string& type)>;
  VLNEXP_STANDIN static void UseFactories(FactoryFinder finder);
  // How PARENT makes an array of a shape ("I", "SS"): one that answers every
  // index, making each element it lacks with `element` (null without memory).
  // The host makes those of one position, the sibling library those of two
  // and three, each when it loads.
  using ElementMaker = std::function<KZ_Type*()>;
  using ArrayMaker = KZ_Matrix* (*)(ElementMaker element);
  VLNEXP_STANDIN static void UseArrayShape(const char* shape, ArrayMaker maker);

  // Releases the flowsheet's globals, global structures, component lists and
  // PARENT, and forgets the factories.
  VLNEXP_STANDIN static void Clear();
};
