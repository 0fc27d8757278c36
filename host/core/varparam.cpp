/*
 * Gives variables and parameters their values and named attributes, such as bounds, quantity names
 * and connection flags, making each attribute object only when it is first asked for. A table per
 * class pairs each attribute name with a maker and two starting values. The typed accessors and
 * MakeAttribute both end in KZ_LazyAttributes, which finds the row, builds the attribute and keeps
 * it for its owner. Two pieces of state steer this: defaults_ says which class's tables and
 * defaults apply, and the initialisation count says which starting value holds. A constructor must
 * therefore set defaults_ before it calls InitializeSystemAttributes.
 */
#include "kz_varparam.h"

#include <array>
#include <climits>
#include <iterator>
#include <memory>

#include "kz_diagnostic.h"

// Turns the bare object from a table row's maker into a usable attribute; At calls it before the
// attribute becomes reachable through its owner.
void KZ_Attribute::Initialise(KZ_Containable* owner, const char* name, const YWValue& value) {
  SetKind(HostKind::kAttribute);
  SetOwnerAndName(owner, name);
  SetSystemValue(value);
}

// Resets an attribute in place: Restart and CopyFrom use it so that references already handed out
// stay valid and owner and name are left alone.
void KZ_Attribute::SetDefault(const YWValue& value) { SetSystemValue(value); }

bool KZ_LogicalVarParamProp::v() const { return value_.Logical(); }

// The lambda takes the owner as an argument instead of capturing this, so it holds no pointer to
// the object it was constructed in.
KZ_VarParam::KZ_VarParam()
    : attributeNamed_([](KZ_VarParam& owner, const char* name) -> KZ_Attribute& {
        return static_cast<KZ_Attribute&>(*owner.MakeAttribute(name));
      }) {}

void KZ_VarParam::InitializeSystemAttributes() {
  // Must come before the switch: Starting looks at this count, and while it is 0 the Restart calls
  // below would hand out the host's values instead of the type's.
  ++initializations_;
  unitsRow_ = KZ_PQRow();
  unitsColumn_ = KZ_PQCol();
  // The casts are unchecked, so defaults_ must name a class this object really derives from. With
  // kNone only the count and the units change.
  switch (defaults_) {
    case Defaults::kNone:
      break;
    case Defaults::kRealVariable:
      static_cast<KZ_REALVARIABLE*>(this)->InitializeDefaults();
      break;
    case Defaults::kString:
      static_cast<KZ_STRINGPARAMETER*>(this)->InitializeDefaults();
      break;
    case Defaults::kReal:
      static_cast<KZ_REALPARAMETER*>(this)->InitializeDefaults();
      break;
    case Defaults::kInteger:
      static_cast<KZ_INTEGERPARAMETER*>(this)->InitializeDefaults();
      break;
    case Defaults::kLogical:
      static_cast<KZ_LOGICALPARAMETER*>(this)->InitializeDefaults();
      break;
  }
}

// Looks the name up in the tables of the object's class and makes the attribute if it is not there
// yet. An unknown name gives null, and so does any name on a logical parameter, which has no
// table.
KZ_Containable* KZ_VarParam::MakeAttribute(const char* name) {
  switch (defaults_) {
    case Defaults::kRealVariable: {
      auto& variable = static_cast<KZ_REALVARIABLE&>(*this);
      // A real variable has two stores, its own and the one of KZ_Variable, which its attributes_
      // member hides. "SPEC" misses in the first and is found through the qualified name in the
      // second.
      if (KZ_Containable* made = variable.attributes_.Named(variable, name)) return made;
      return variable.KZ_Variable::attributes_.Named(variable, name);
    }
    case Defaults::kString:
      return static_cast<KZ_STRINGPARAMETER*>(this)->attributes_.Named(static_cast<KZ_STRINGPARAMETER&>(*this), name);
    case Defaults::kReal:
      return static_cast<KZ_REALPARAMETER*>(this)->attributes_.Named(static_cast<KZ_REALPARAMETER&>(*this), name);
    case Defaults::kInteger:
      return static_cast<KZ_INTEGERPARAMETER*>(this)->attributes_.Named(static_cast<KZ_INTEGERPARAMETER&>(*this), name);
    default:
      return nullptr;
  }
}

void KZ_VarParam::SetReal(double value) { value_ = YWValue(value); }

namespace {
// A default accessor may answer null, which reads as a default-constructed value.
YWValue Read(const KZ_Value* value) { return value ? value->value() : YWValue(); }

// One attribute an object may have: its name, its class, and the value it
// starts with once the object's type is initialised (the type's accessor,
// asked when the attribute is made) and before (the host's own).
template <class Owner>
struct AttributeRow {
  const char* name;
  // Returns a new object that the caller owns; At takes it into a unique_ptr at once.
  KZ_Attribute* (*make)();
  KZ_Value* (Owner::*typeDefault)() const;
  YWValue (*hostDefault)();
};

// One instantiation per attribute class gives the constexpr rows a plain function pointer to
// store.
template <class Attribute>
KZ_Attribute* Make() {
  return new Attribute;
}

// The attributes of each class, in the order of its table.
template <class Owner>
struct AttributeTable;

// Indexes into AttributeTable<KZ_REALVARIABLE>::kRows, so both must keep the same order:
// kConnected is 6, and row 6, counted from 0, is "ISCONNECTED". A row added in one place only
// would shift the rest, and the static casts in ISCONNECTED and its siblings would then meet the
// wrong class.
enum RealVariableRow : int {
  kLower,
  kUpper,
  kScale,
  kRecord,
  kQuantity,
  kUnit,
  kConnected,
  kMatched,
  kConnectedAsOutput,
};

template <>
struct AttributeTable<KZ_Variable> {
  // SPEC() addresses this row by the literal index 0, so "SPEC" has to stay first.
  static constexpr AttributeRow<KZ_Variable> kRows[] = {
      {"SPEC", Make<KZ_SpecVarParamProp>, &KZ_Variable::KZ_DefaultSPEC, [] { return YWValue(KZ_SpecType(1)); }},
  };
};
template <>
struct AttributeTable<KZ_REALVARIABLE> {
  using V = KZ_REALVARIABLE;
  static constexpr AttributeRow<V> kRows[] = {
      {"LOWER", Make<KZ_Attribute>, &V::KZ_DefaultLOWER, [] { return YWValue(-1e9); }},
      {"UPPER", Make<KZ_Attribute>, &V::KZ_DefaultUPPER, [] { return YWValue(1e9); }},
      {"SCALE", Make<KZ_Attribute>, &V::KZ_DefaultSCALE, [] { return YWValue(1.0); }},
      {"RECORD", Make<KZ_Attribute>, &V::KZ_DefaultRECORD, [] { return YWValue(false); }},
      {"PHYSICALQUANTITY", Make<KZ_Attribute>, &V::KZ_DefaultPHYSICALQUANTITY, [] { return YWValue(""); }},
      {"BASEUOMNAME", Make<KZ_Attribute>, &V::KZ_DefaultBASEUOMNAME, [] { return YWValue(""); }},
      {"ISCONNECTED", Make<KZ_LogicalVarParamProp>, &V::KZ_DefaultISCONNECTED, [] { return YWValue(false); }},
      {"ISMATCHED", Make<KZ_LogicalVarParamProp>, &V::KZ_DefaultISMATCHED, [] { return YWValue(false); }},
      {"ISCONNECTEDASOUTPUT", Make<KZ_LogicalVarParamProp>, &V::KZ_DefaultISCONNECTEDASOUTPUT,
       [] { return YWValue(false); }},
  };
};
template <>
struct AttributeTable<KZ_STRINGPARAMETER> {
  static constexpr AttributeRow<KZ_STRINGPARAMETER> kRows[] = {
      {"VALID", Make<KZ_Attribute>, &KZ_STRINGPARAMETER::KZ_DefaultVALID,
       [] { return YWValue(KZ_StrSetValue(nullptr)); }},
  };
};
template <>
struct AttributeTable<KZ_REALPARAMETER> {
  using P = KZ_REALPARAMETER;
  static constexpr AttributeRow<P> kRows[] = {
      {"LOWER", Make<KZ_Attribute>, &P::KZ_DefaultLOWER, [] { return YWValue(-1e37); }},
      {"UPPER", Make<KZ_Attribute>, &P::KZ_DefaultUPPER, [] { return YWValue(1e37); }},
      {"PHYSICALQUANTITY", Make<KZ_Attribute>, &P::KZ_DefaultPHYSICALQUANTITY, [] { return YWValue(""); }},
      {"BASEUOMNAME", Make<KZ_Attribute>, &P::KZ_DefaultBASEUOMNAME, [] { return YWValue(""); }},
  };
};
template <>
struct AttributeTable<KZ_INTEGERPARAMETER> {
  using P = KZ_INTEGERPARAMETER;
  static constexpr AttributeRow<P> kRows[] = {
      {"LOWER", Make<KZ_Attribute>, &P::KZ_DefaultLOWER, [] { return YWValue(INT_MIN); }},
      {"UPPER", Make<KZ_Attribute>, &P::KZ_DefaultUPPER, [] { return YWValue(INT_MAX); }},
  };
};

// Taken from the table itself, so a new row widens the storage in Made and the loops below without
// further edits.
template <class Owner>
constexpr int kAttributeCount = static_cast<int>(std::size(AttributeTable<Owner>::kRows));

// The value the attribute of a row starts with.
template <class Owner>
YWValue Starting(const Owner& owner, int row) {
  const AttributeRow<Owner>& r = AttributeTable<Owner>::kRows[row];
  // Before the first InitializeSystemAttributes the type's accessors are not consulted.
  if (owner.InitializationCount() == 0) return r.hostDefault();
  return Read((owner.*r.typeDefault)());
}
}  // namespace

// The attributes an object has made; a variable's derivative, which paths
// show as "$X", beside them.
template <class Owner>
struct KZ_LazyAttributes<Owner>::Made {
  std::array<std::unique_ptr<KZ_Attribute>, kAttributeCount<Owner>> attributes;
};
// The specialisation replaces the general struct entirely, so it has to repeat the attributes
// array that At, ValueAt and the other shared methods use. It must also stand before the explicit
// instantiations below.
template <>
struct KZ_LazyAttributes<KZ_Variable>::Made {
  std::array<std::unique_ptr<KZ_Attribute>, kAttributeCount<KZ_Variable>> attributes;
  std::unique_ptr<KZ_Derivative> derivative;
};

template <class Owner>
KZ_LazyAttributes<Owner>::~KZ_LazyAttributes() {
  delete made_;
}

template <class Owner>
typename KZ_LazyAttributes<Owner>::Made& KZ_LazyAttributes<Owner>::Own() {
  if (!made_) made_ = new Made;
  return *made_;
}

template <class Owner>
KZ_Attribute& KZ_LazyAttributes<Owner>::At(Owner& owner, int row) {
  std::unique_ptr<KZ_Attribute>& attribute = Own().attributes[row];
  if (!attribute) {
    const AttributeRow<Owner>& r = AttributeTable<Owner>::kRows[row];
    // Held locally until it is initialised: if a step throws, the object is freed and the slot
    // stays empty, so the next call starts afresh.
    std::unique_ptr<KZ_Attribute> made(r.make());
    made->Initialise(&owner, r.name, Starting(owner, row));
    attribute = std::move(made);
  }
  return *attribute;
}

template <class Owner>
KZ_Containable* KZ_LazyAttributes<Owner>::Named(Owner& owner, const char* name) {
  for (int row = 0; row < kAttributeCount<Owner>; ++row)
    if (CompareNoCase(name, AttributeTable<Owner>::kRows[row].name) == 0) return &At(owner, row);
  return nullptr;
}

template <class Owner>
YWValue KZ_LazyAttributes<Owner>::ValueAt(const Owner& owner, int row) const {
  return made_ && made_->attributes[row] ? made_->attributes[row]->Value() : Starting(owner, row);
}

template <class Owner>
void KZ_LazyAttributes<Owner>::Restart(const Owner& owner) {
  if (!made_) return;
  for (int row = 0; row < kAttributeCount<Owner>; ++row)
    if (made_->attributes[row]) made_->attributes[row]->SetDefault(Starting(owner, row));
}

template <class Owner>
void KZ_LazyAttributes<Owner>::CopyFrom(Owner& owner, const KZ_LazyAttributes& other, const Owner& otherOwner) {
  if (!made_ && !other.made_) return;
  for (int row = 0; row < kAttributeCount<Owner>; ++row) {
    const KZ_Attribute* theirs = other.made_ ? other.made_->attributes[row].get() : nullptr;
    if (theirs)
      At(owner, row) = *theirs;
    else if (made_ && made_->attributes[row])
      made_->attributes[row]->SetDefault(Starting(otherOwner, row));
  }
}

// The member definitions live only in this source, so other sources link against these
// instantiations. A further owner class needs both a table and a line here.
template class KZ_LazyAttributes<KZ_Variable>;
template class KZ_LazyAttributes<KZ_REALVARIABLE>;
template class KZ_LazyAttributes<KZ_STRINGPARAMETER>;
template class KZ_LazyAttributes<KZ_REALPARAMETER>;
template class KZ_LazyAttributes<KZ_INTEGERPARAMETER>;

// ---------------------------------------------------------------- variables

KZ_Derivative::KZ_Derivative() { SetKind(HostKind::kAttribute); }

KZ_Variable::KZ_Variable() = default;
// attributes_ is left out of the initialiser list and filled afterwards, so that the copy gets
// attribute objects of its own rather than sharing the source's.
KZ_Variable::KZ_Variable(const KZ_Variable& other) : KZ_VarParam(other) { CopyAttributes(other); }
KZ_Variable& KZ_Variable::operator=(const KZ_Variable& other) {
  KZ_VarParam::operator=(other);
  if (this != &other) CopyAttributes(other);
  return *this;
}
KZ_Variable::~KZ_Variable() = default;

KZ_SpecVarParamProp& KZ_Variable::SPEC() { return static_cast<KZ_SpecVarParamProp&>(attributes_.At(*this, 0)); }
// Works like At, but for an object outside the table: Named walks only the rows and so never
// returns the derivative.
KZ_Derivative& KZ_Variable::DERIVATIVE() {
  std::unique_ptr<KZ_Derivative>& derivative = attributes_.Own().derivative;
  if (!derivative) {
    auto made = std::make_unique<KZ_Derivative>();
    made->SetOwnerAndName(this, "", true);
    made->SetReal(StartingDerivative());
    derivative = std::move(made);
  }
  return *derivative;
}
// Follows the same rule as Starting: the type's accessor counts only once the object has been
// initialised.
double KZ_Variable::StartingDerivative() const {
  return InitializationCount() > 0 ? Read(KZ_DefaultDERIVATIVE()).Real() : 0.0;
}
void KZ_Variable::CopyAttributes(const KZ_Variable& other) {
  attributes_.CopyFrom(*this, other.attributes_, other);
  if (!attributes_.made_) return;
  if (other.attributes_.made_ && other.attributes_.made_->derivative)
    DERIVATIVE() = *other.attributes_.made_->derivative;
  else if (attributes_.made_->derivative)
    attributes_.made_->derivative->SetReal(other.StartingDerivative());
}

// The static is built on the first call and shared by every object that reaches this accessor.
// Callers must not delete it, and a change made through the pointer would show in all of them.
KZ_Value* KZ_Variable::KZ_DefaultVALUE() const {
  static KZ_Value Default(1.0, 0u);
  return &Default;
}
KZ_Value* KZ_Variable::KZ_DefaultSPEC() const {
  static KZ_Value Default(KZ_SpecType(1), 0, 0, 0);
  return &Default;
}
KZ_Value* KZ_Variable::KZ_DefaultDERIVATIVE() const {
  static KZ_Value Default(0.0, 0u);
  return &Default;
}

// Runs from InitializeSystemAttributes, after the count has gone up. Values set earlier on the
// variable, its made attributes and its derivative are overwritten.
void KZ_Variable::InitializeDefaults() {
  SetSystemValue(Read(KZ_DefaultVALUE()));
  attributes_.Restart(*this);
  if (attributes_.made_ && attributes_.made_->derivative) attributes_.made_->derivative->SetReal(StartingDerivative());
}

// With complete false the object stays uninitialised and its attributes start from the host's
// values; a derived constructor can then make the call itself.
KZ_REALVARIABLE::KZ_REALVARIABLE(bool complete) {
  defaults_ = Defaults::kRealVariable;
  if (complete) InitializeSystemAttributes();
}
KZ_REALVARIABLE::KZ_REALVARIABLE(const KZ_REALVARIABLE& other) : KZ_Variable(other) {
  attributes_.CopyFrom(*this, other.attributes_, other);
}
KZ_REALVARIABLE& KZ_REALVARIABLE::operator=(const KZ_REALVARIABLE& other) {
  KZ_Variable::operator=(other);
  if (this != &other) attributes_.CopyFrom(*this, other.attributes_, other);
  return *this;
}
KZ_REALVARIABLE::~KZ_REALVARIABLE() = default;

const char* KZ_REALVARIABLE::KZ_ContainerId() { return "RealVariable\tV7.2"; }
double KZ_REALVARIABLE::v() const { return value_.Real(); }

KZ_Attribute& KZ_REALVARIABLE::LOWER() { return attributes_.At(*this, kLower); }
KZ_Attribute& KZ_REALVARIABLE::UPPER() { return attributes_.At(*this, kUpper); }
KZ_LogicalVarParamProp& KZ_REALVARIABLE::ISCONNECTED() {
  return static_cast<KZ_LogicalVarParamProp&>(attributes_.At(*this, kConnected));
}
KZ_LogicalVarParamProp& KZ_REALVARIABLE::ISMATCHED() {
  return static_cast<KZ_LogicalVarParamProp&>(attributes_.At(*this, kMatched));
}
KZ_LogicalVarParamProp& KZ_REALVARIABLE::ISCONNECTEDASOUTPUT() {
  return static_cast<KZ_LogicalVarParamProp&>(attributes_.At(*this, kConnectedAsOutput));
}
// Goes through ValueAt, not LOWER(), so reading a bound never creates the attribute. A new plain
// variable answers -1e9.
double KZ_REALVARIABLE::KZ_LOWERValue() const { return attributes_.ValueAt(*this, kLower).Real(); }
double KZ_REALVARIABLE::KZ_UPPERValue() const { return attributes_.ValueAt(*this, kUpper).Real(); }

void KZ_REALVARIABLE::InitializeDefaults() {
  // The base resets the value, SPEC and the derivative; the line after it resets this class's
  // separate store.
  KZ_Variable::InitializeDefaults();
  attributes_.Restart(*this);
}

// Defines one default accessor. The arguments after the name pass unchanged to the KZ_Value
// constructor, and the macro is variadic because their number differs: two for numbers and
// strings, four for logicals.
#define HOST_DEFAULT(Class, Name, ...)        \
  KZ_Value* Class::KZ_Default##Name() const { \
    static KZ_Value Default(__VA_ARGS__);     \
    return &Default;                          \
  }

// These values repeat the host defaults in kRows, so a plain variable's attributes read the same
// before and after initialisation. Changing only one side would make them jump at that point.
HOST_DEFAULT(KZ_REALVARIABLE, LOWER, -1e9, 0u)
HOST_DEFAULT(KZ_REALVARIABLE, UPPER, 1e9, 0u)
HOST_DEFAULT(KZ_REALVARIABLE, SCALE, 1.0, 0u)
HOST_DEFAULT(KZ_REALVARIABLE, PHYSICALQUANTITY, "", 0u)
HOST_DEFAULT(KZ_REALVARIABLE, BASEUOMNAME, "", 0u)
HOST_DEFAULT(KZ_REALVARIABLE, RECORD, false, 0, 0, 0)
HOST_DEFAULT(KZ_REALVARIABLE, ISCONNECTED, false, 0, 0, 0)
HOST_DEFAULT(KZ_REALVARIABLE, ISMATCHED, false, 0, 0, 0)
HOST_DEFAULT(KZ_REALVARIABLE, ISCONNECTEDASOUTPUT, false, 0, 0, 0)

// --------------------------------------------------------------- parameters

// A parameter copies and assigns its attributes as a variable does.
#define PARAMETER_ATTRIBUTES(Class)                                                                                \
  Class::Class(const Class& other) : KZ_VarParam(other) { attributes_.CopyFrom(*this, other.attributes_, other); } \
  Class& Class::operator=(const Class& other) {                                                                    \
    KZ_VarParam::operator=(other);                                                                                 \
    if (this != &other) attributes_.CopyFrom(*this, other.attributes_, other);                                     \
    return *this;                                                                                                  \
  }                                                                                                                \
  Class::~Class() = default;

PARAMETER_ATTRIBUTES(KZ_STRINGPARAMETER)

KZ_STRINGPARAMETER::KZ_STRINGPARAMETER(bool complete) {
  defaults_ = Defaults::kString;
  // Gives the value its string type even when complete is false; otherwise InitializeDefaults
  // replaces it straight away.
  SetSystemValue(YWValue(""));
  if (complete) InitializeSystemAttributes();
}
const char* KZ_STRINGPARAMETER::KZ_ContainerId() { return "StringParameter\tV7.2"; }
HOST_DEFAULT(KZ_STRINGPARAMETER, VALUE, "", 0u)
HOST_DEFAULT(KZ_STRINGPARAMETER, TAG, "", 0u)
HOST_DEFAULT(KZ_STRINGPARAMETER, VALID, KZ_StrSetValue(nullptr), 0u)
KZ_Value* KZ_STRINGPARAMETER::KZ_VALIDValue() const { return KZ_DefaultVALID(); }

void KZ_STRINGPARAMETER::InitializeDefaults() {
  SetSystemValue(Read(KZ_DefaultVALUE()));
  attributes_.Restart(*this);
}

PARAMETER_ATTRIBUTES(KZ_REALPARAMETER)

KZ_REALPARAMETER::KZ_REALPARAMETER(bool complete) {
  defaults_ = Defaults::kReal;
  SetSystemValue(YWValue(0.0));
  if (complete) InitializeSystemAttributes();
}
const char* KZ_REALPARAMETER::KZ_ContainerId() { return "RealParameter\tV7.2"; }
double KZ_REALPARAMETER::v() const { return value_.Real(); }
HOST_DEFAULT(KZ_REALPARAMETER, VALUE, 0.0, 0u)
HOST_DEFAULT(KZ_REALPARAMETER, LOWER, -1e37, 0u)
HOST_DEFAULT(KZ_REALPARAMETER, PHYSICALQUANTITY, "", 0u)
HOST_DEFAULT(KZ_REALPARAMETER, BASEUOMNAME, "", 0u)
HOST_DEFAULT(KZ_REALPARAMETER, TAG, "", 0u)
HOST_DEFAULT(KZ_REALPARAMETER, UNITS, "", 0u)
HOST_DEFAULT(KZ_REALPARAMETER, UPPER, 1e37, 0u)
HOST_DEFAULT(KZ_REALPARAMETER, INTEGERPHYSICALQUANTITY, 0, 0u)

void KZ_REALPARAMETER::InitializeDefaults() {
  SetSystemValue(Read(KZ_DefaultVALUE()));
  // TAG, UNITS and INTEGERPHYSICALQUANTITY have no row in the table, so Restart never asks for
  // them. These calls run the accessors and drop the results.
  KZ_DefaultTAG();
  KZ_DefaultUNITS();
  KZ_DefaultINTEGERPHYSICALQUANTITY();
  attributes_.Restart(*this);
}

PARAMETER_ATTRIBUTES(KZ_INTEGERPARAMETER)

KZ_INTEGERPARAMETER::KZ_INTEGERPARAMETER(bool complete) {
  defaults_ = Defaults::kInteger;
  // An int literal, so the value starts as an integer, unlike the 0.0 of the real parameter.
  SetSystemValue(YWValue(0));
  if (complete) InitializeSystemAttributes();
}
const char* KZ_INTEGERPARAMETER::KZ_ContainerId() { return "IntegerParameter\tV7.2"; }
HOST_DEFAULT(KZ_INTEGERPARAMETER, VALUE, 0, 0u)
HOST_DEFAULT(KZ_INTEGERPARAMETER, LOWER, INT_MIN, 0u)
HOST_DEFAULT(KZ_INTEGERPARAMETER, TAG, "", 0u)
HOST_DEFAULT(KZ_INTEGERPARAMETER, UPPER, INT_MAX, 0u)

void KZ_INTEGERPARAMETER::InitializeDefaults() {
  // The value is set here because Restart touches only table rows, and VALUE is not one of them.
  SetSystemValue(Read(KZ_DefaultVALUE()));
  KZ_DefaultTAG();
  attributes_.Restart(*this);
}

// Has no attribute table, hence no attributes to copy or restart; its InitializeDefaults sets the
// value alone.
KZ_LOGICALPARAMETER::KZ_LOGICALPARAMETER(bool complete) {
  defaults_ = Defaults::kLogical;
  SetSystemValue(YWValue(true));
  if (complete) InitializeSystemAttributes();
}
const char* KZ_LOGICALPARAMETER::KZ_ContainerId() { return "LogicalParameter\tV7.2"; }
bool KZ_LOGICALPARAMETER::v() const { return value_.Logical(); }
HOST_DEFAULT(KZ_LOGICALPARAMETER, VALUE, true, 0, 0, 0)
void KZ_LOGICALPARAMETER::InitializeDefaults() { SetSystemValue(Read(KZ_DefaultVALUE())); }

// Passes false to the base so that initialisation runs once, from this body, and not a second time
// from the base constructor. Until it runs, the value is the true that the base constructor
// stored.
KZ_FalseLOGICALPARAMETER::KZ_FalseLOGICALPARAMETER(bool complete) : KZ_LOGICALPARAMETER(false) {
  if (complete) InitializeSystemAttributes();
}
HOST_DEFAULT(KZ_FalseLOGICALPARAMETER, VALUE, false, 0, 0, 0)
