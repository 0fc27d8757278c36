#include "kz_varparam.h"

#include <array>
#include <climits>
#include <memory>

#include "kz_diagnostic.h"

void KZ_Attribute::Initialise(KZ_Containable* owner, const char* name, const YWValue& value) {
  SetKind(HostKind::kAttribute);
  SetOwnerAndName(owner, name);
  SetSystemValue(value);
}

bool KZ_LogicalVarParamProp::v() const { return value_.Logical(); }

KZ_VarParam::KZ_VarParam()
    : attributeNamed_([](KZ_VarParam& owner, const char* name) -> KZ_Attribute& {
        return static_cast<KZ_Attribute&>(*owner.MakeAttribute(name));
      }) {}

void KZ_VarParam::InitializeSystemAttributes() {
  ++initializations_;
  unitsRow_ = KZ_PQRow();
  unitsColumn_ = KZ_PQCol();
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

KZ_Containable* KZ_VarParam::MakeAttribute(const char* name) {
  switch (defaults_) {
    case Defaults::kRealVariable:
      return static_cast<KZ_REALVARIABLE*>(this)->MakeAttribute(name);
    case Defaults::kString:
      return static_cast<KZ_STRINGPARAMETER*>(this)->MakeAttribute(name);
    case Defaults::kReal:
      return static_cast<KZ_REALPARAMETER*>(this)->MakeAttribute(name);
    case Defaults::kInteger:
      return static_cast<KZ_INTEGERPARAMETER*>(this)->MakeAttribute(name);
    default:
      return nullptr;
  }
}

namespace {
// One attribute an object may have: its name, its class, and the value it
// starts with once the object's type is initialised (the type's accessor,
// asked when the attribute is made) and before (the host's own).
template <class Owner>
struct AttributeRow {
  const char* name;
  KZ_Attribute* (*make)();
  KZ_Value* (Owner::*typeDefault)() const;
  YWValue (*hostDefault)();
};

template <class Attribute>
KZ_Attribute* Make() {
  return new Attribute;
}

// The attributes of one object, each made when first asked for and owned by
// the object under its row's name.
template <class Owner, size_t N>
class AttributeSet {
 public:
  using Rows = std::array<AttributeRow<Owner>, N>;
  explicit AttributeSet(const Rows& rows) : rows_(rows) {}
  AttributeSet(const AttributeSet&) = delete;
  AttributeSet& operator=(const AttributeSet&) = delete;

  // The row of that name, case ignored, or N.
  static size_t RowOf(const Rows& rows, const char* name) {
    size_t i = 0;
    while (i < N && CompareNoCase(name, rows[i].name) != 0) ++i;
    return i;
  }
  KZ_Attribute& At(Owner& owner, size_t i) {
    if (!made_[i]) {
      std::unique_ptr<KZ_Attribute> made(rows_[i].make());
      made->Initialise(&owner, rows_[i].name, Starting(owner, i));
      made_[i] = std::move(made);
    }
    return *made_[i];
  }
  // What the attribute holds, or would start with if made now.
  YWValue ValueAt(const Owner& owner, size_t i) const { return made_[i] ? made_[i]->Value() : Starting(owner, i); }
  // The attributes made take their starting values again.
  void Restart(const Owner& owner) {
    for (size_t i = 0; i < N; ++i)
      if (made_[i]) made_[i]->SetDefault(Starting(owner, i));
  }
  // Each attribute either object has made takes what the other's holds, with
  // its source.
  void CopyValues(Owner& owner, const AttributeSet& other, const Owner& otherOwner) {
    for (size_t i = 0; i < N; ++i) {
      if (other.made_[i])
        At(owner, i) = *other.made_[i];
      else if (made_[i])
        made_[i]->SetDefault(other.Starting(otherOwner, i));
    }
  }

 private:
  YWValue Starting(const Owner& owner, size_t i) const {
    if (owner.InitializationCount() == 0) return rows_[i].hostDefault();
    const KZ_Value* value = (owner.*rows_[i].typeDefault)();
    return value ? value->value() : YWValue();
  }
  const Rows& rows_;
  std::array<std::unique_ptr<KZ_Attribute>, N> made_;
};

// A copy takes what the other's attributes hold, each with its source, for
// every attribute that either object has made.
template <class Set, class Owner>
void CopyAttributeSet(Set*& mine, Owner& owner, const Set* theirs, const Owner& other) {
  static const Set none;  // the attributes of an object that made none
  if (!mine && !theirs) return;
  if (!mine) mine = new Set;
  mine->CopyValues(owner, theirs ? *theirs : none, other);
}
}  // namespace
void KZ_VarParam::SetReal(double value) { value_ = YWValue(value); }

// ---------------------------------------------------------------- variables

KZ_Derivative::KZ_Derivative() { SetKind(HostKind::kAttribute); }

// SPEC as a row; the derivative, which paths show as "$X", beside it.
struct KZ_Variable::Attributes : AttributeSet<KZ_Variable, 1> {
  Attributes() : AttributeSet(kRows) {}
  static const Rows kRows;
  std::unique_ptr<KZ_Derivative> derivative;
};
const KZ_Variable::Attributes::Rows KZ_Variable::Attributes::kRows{{
    {"SPEC", Make<KZ_SpecVarParamProp>, &KZ_Variable::KZ_DefaultSPEC, [] { return YWValue(KZ_SpecType(1)); }},
}};

KZ_Variable::KZ_Variable() = default;
KZ_Variable::KZ_Variable(const KZ_Variable& other) : KZ_VarParam(other) { CopyAttributes(other); }
KZ_Variable& KZ_Variable::operator=(const KZ_Variable& other) {
  KZ_VarParam::operator=(other);
  if (this != &other) CopyAttributes(other);
  return *this;
}
KZ_Variable::~KZ_Variable() { delete attributes_; }

KZ_Variable::Attributes& KZ_Variable::Own() {
  if (!attributes_) attributes_ = new Attributes;
  return *attributes_;
}
KZ_SpecVarParamProp& KZ_Variable::SPEC() { return static_cast<KZ_SpecVarParamProp&>(Own().At(*this, 0)); }
KZ_Derivative& KZ_Variable::DERIVATIVE() {
  std::unique_ptr<KZ_Derivative>& derivative = Own().derivative;
  if (!derivative) {
    auto made = std::make_unique<KZ_Derivative>();
    made->SetOwnerAndName(this, "", true);
    made->SetReal(StartingDerivative());
    derivative = std::move(made);
  }
  return *derivative;
}
double KZ_Variable::StartingDerivative() const {
  return InitializationCount() > 0 ? Read(KZ_DefaultDERIVATIVE()).Real() : 0.0;
}
KZ_Containable* KZ_Variable::MakeAttribute(const char* name) {
  const size_t row = Attributes::RowOf(Attributes::kRows, name);
  return row < Attributes::kRows.size() ? &Own().At(*this, row) : nullptr;
}
void KZ_Variable::CopyAttributes(const KZ_Variable& other) {
  CopyAttributeSet(attributes_, *this, other.attributes_, other);
  if (!attributes_) return;
  if (other.attributes_ && other.attributes_->derivative)
    DERIVATIVE() = *other.attributes_->derivative;
  else if (attributes_->derivative)
    attributes_->derivative->SetReal(other.StartingDerivative());
}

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

void KZ_Variable::InitializeDefaults() {
  SetSystemValue(Read(KZ_DefaultVALUE()));
  if (!attributes_) return;
  attributes_->Restart(*this);
  if (attributes_->derivative) attributes_->derivative->SetReal(StartingDerivative());
}

namespace {
enum RealVariableRow : size_t {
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
}  // namespace

struct KZ_REALVARIABLE::Attributes : AttributeSet<KZ_REALVARIABLE, 9> {
  Attributes() : AttributeSet(kRows) {}
  static const Rows kRows;
};
const KZ_REALVARIABLE::Attributes::Rows KZ_REALVARIABLE::Attributes::kRows{{
    {"LOWER", Make<KZ_Attribute>, &KZ_REALVARIABLE::KZ_DefaultLOWER, [] { return YWValue(-1e9); }},
    {"UPPER", Make<KZ_Attribute>, &KZ_REALVARIABLE::KZ_DefaultUPPER, [] { return YWValue(1e9); }},
    {"SCALE", Make<KZ_Attribute>, &KZ_REALVARIABLE::KZ_DefaultSCALE, [] { return YWValue(1.0); }},
    {"RECORD", Make<KZ_Attribute>, &KZ_REALVARIABLE::KZ_DefaultRECORD, [] { return YWValue(false); }},
    {"PHYSICALQUANTITY", Make<KZ_Attribute>, &KZ_REALVARIABLE::KZ_DefaultPHYSICALQUANTITY, [] { return YWValue(""); }},
    {"BASEUOMNAME", Make<KZ_Attribute>, &KZ_REALVARIABLE::KZ_DefaultBASEUOMNAME, [] { return YWValue(""); }},
    {"ISCONNECTED", Make<KZ_LogicalVarParamProp>, &KZ_REALVARIABLE::KZ_DefaultISCONNECTED,
     [] { return YWValue(false); }},
    {"ISMATCHED", Make<KZ_LogicalVarParamProp>, &KZ_REALVARIABLE::KZ_DefaultISMATCHED, [] { return YWValue(false); }},
    {"ISCONNECTEDASOUTPUT", Make<KZ_LogicalVarParamProp>, &KZ_REALVARIABLE::KZ_DefaultISCONNECTEDASOUTPUT,
     [] { return YWValue(false); }},
}};

KZ_REALVARIABLE::KZ_REALVARIABLE(bool complete) {
  defaults_ = Defaults::kRealVariable;
  if (complete) InitializeSystemAttributes();
}
KZ_REALVARIABLE::KZ_REALVARIABLE(const KZ_REALVARIABLE& other) : KZ_Variable(other) {
  CopyAttributeSet(attributes_, *this, other.attributes_, other);
}
KZ_REALVARIABLE& KZ_REALVARIABLE::operator=(const KZ_REALVARIABLE& other) {
  KZ_Variable::operator=(other);
  if (this != &other) CopyAttributeSet(attributes_, *this, other.attributes_, other);
  return *this;
}
KZ_REALVARIABLE::~KZ_REALVARIABLE() { delete attributes_; }

const char* KZ_REALVARIABLE::KZ_ContainerId() { return "RealVariable\tV7.2"; }
double KZ_REALVARIABLE::v() const { return value_.Real(); }

KZ_REALVARIABLE::Attributes& KZ_REALVARIABLE::Own() {
  if (!attributes_) attributes_ = new Attributes;
  return *attributes_;
}
KZ_Attribute& KZ_REALVARIABLE::LOWER() { return Own().At(*this, kLower); }
KZ_Attribute& KZ_REALVARIABLE::UPPER() { return Own().At(*this, kUpper); }
KZ_LogicalVarParamProp& KZ_REALVARIABLE::ISCONNECTED() {
  return static_cast<KZ_LogicalVarParamProp&>(Own().At(*this, kConnected));
}
KZ_LogicalVarParamProp& KZ_REALVARIABLE::ISMATCHED() {
  return static_cast<KZ_LogicalVarParamProp&>(Own().At(*this, kMatched));
}
KZ_LogicalVarParamProp& KZ_REALVARIABLE::ISCONNECTEDASOUTPUT() {
  return static_cast<KZ_LogicalVarParamProp&>(Own().At(*this, kConnectedAsOutput));
}
double KZ_REALVARIABLE::KZ_LOWERValue() const {
  static const Attributes none;
  return (attributes_ ? *attributes_ : none).ValueAt(*this, kLower).Real();
}
double KZ_REALVARIABLE::KZ_UPPERValue() const {
  static const Attributes none;
  return (attributes_ ? *attributes_ : none).ValueAt(*this, kUpper).Real();
}
KZ_Containable* KZ_REALVARIABLE::MakeAttribute(const char* name) {
  const size_t row = Attributes::RowOf(Attributes::kRows, name);
  return row < Attributes::kRows.size() ? &Own().At(*this, row) : KZ_Variable::MakeAttribute(name);
}

void KZ_REALVARIABLE::InitializeDefaults() {
  KZ_Variable::InitializeDefaults();
  if (attributes_) attributes_->Restart(*this);
}

#define HOST_DEFAULT(Class, Name, ...)        \
  KZ_Value* Class::KZ_Default##Name() const { \
    static KZ_Value Default(__VA_ARGS__);     \
    return &Default;                          \
  }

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

// A parameter's attributes, as a variable's, each made when first asked for.
#define PARAMETER_ATTRIBUTES(Class, N)                                                          \
  struct Class::Attributes : AttributeSet<Class, N> {                                          \
    Attributes() : AttributeSet(kRows) {}                                                       \
    static const Rows kRows;                                                                    \
  };                                                                                            \
  Class::Class(const Class& other) : KZ_VarParam(other) {                                       \
    CopyAttributeSet(attributes_, *this, other.attributes_, other);                             \
  }                                                                                             \
  Class& Class::operator=(const Class& other) {                                                 \
    KZ_VarParam::operator=(other);                                                              \
    if (this != &other) CopyAttributeSet(attributes_, *this, other.attributes_, other);         \
    return *this;                                                                               \
  }                                                                                             \
  Class::~Class() { delete attributes_; }                                                       \
  Class::Attributes& Class::Own() {                                                             \
    if (!attributes_) attributes_ = new Attributes;                                             \
    return *attributes_;                                                                        \
  }                                                                                             \
  KZ_Containable* Class::MakeAttribute(const char* name) {                                      \
    const size_t row = Attributes::RowOf(Attributes::kRows, name);                              \
    return row < Attributes::kRows.size() ? &Own().At(*this, row) : nullptr;                    \
  }

PARAMETER_ATTRIBUTES(KZ_STRINGPARAMETER, 1)
const KZ_STRINGPARAMETER::Attributes::Rows KZ_STRINGPARAMETER::Attributes::kRows{{
    {"VALID", Make<KZ_Attribute>, &KZ_STRINGPARAMETER::KZ_DefaultVALID, [] { return YWValue(KZ_StrSetValue(nullptr)); }},
}};

KZ_STRINGPARAMETER::KZ_STRINGPARAMETER(bool complete) {
  defaults_ = Defaults::kString;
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
  if (attributes_) attributes_->Restart(*this);
}

PARAMETER_ATTRIBUTES(KZ_REALPARAMETER, 4)
const KZ_REALPARAMETER::Attributes::Rows KZ_REALPARAMETER::Attributes::kRows{{
    {"LOWER", Make<KZ_Attribute>, &KZ_REALPARAMETER::KZ_DefaultLOWER, [] { return YWValue(-1e37); }},
    {"UPPER", Make<KZ_Attribute>, &KZ_REALPARAMETER::KZ_DefaultUPPER, [] { return YWValue(1e37); }},
    {"PHYSICALQUANTITY", Make<KZ_Attribute>, &KZ_REALPARAMETER::KZ_DefaultPHYSICALQUANTITY, [] { return YWValue(""); }},
    {"BASEUOMNAME", Make<KZ_Attribute>, &KZ_REALPARAMETER::KZ_DefaultBASEUOMNAME, [] { return YWValue(""); }},
}};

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
  KZ_DefaultTAG();
  KZ_DefaultUNITS();
  KZ_DefaultINTEGERPHYSICALQUANTITY();
  if (attributes_) attributes_->Restart(*this);
}

PARAMETER_ATTRIBUTES(KZ_INTEGERPARAMETER, 2)
const KZ_INTEGERPARAMETER::Attributes::Rows KZ_INTEGERPARAMETER::Attributes::kRows{{
    {"LOWER", Make<KZ_Attribute>, &KZ_INTEGERPARAMETER::KZ_DefaultLOWER, [] { return YWValue(INT_MIN); }},
    {"UPPER", Make<KZ_Attribute>, &KZ_INTEGERPARAMETER::KZ_DefaultUPPER, [] { return YWValue(INT_MAX); }},
}};

KZ_INTEGERPARAMETER::KZ_INTEGERPARAMETER(bool complete) {
  defaults_ = Defaults::kInteger;
  SetSystemValue(YWValue(0));
  if (complete) InitializeSystemAttributes();
}
const char* KZ_INTEGERPARAMETER::KZ_ContainerId() { return "IntegerParameter\tV7.2"; }
HOST_DEFAULT(KZ_INTEGERPARAMETER, VALUE, 0, 0u)
HOST_DEFAULT(KZ_INTEGERPARAMETER, LOWER, INT_MIN, 0u)
HOST_DEFAULT(KZ_INTEGERPARAMETER, TAG, "", 0u)
HOST_DEFAULT(KZ_INTEGERPARAMETER, UPPER, INT_MAX, 0u)

void KZ_INTEGERPARAMETER::InitializeDefaults() {
  SetSystemValue(Read(KZ_DefaultVALUE()));
  KZ_DefaultTAG();
  if (attributes_) attributes_->Restart(*this);
}

KZ_LOGICALPARAMETER::KZ_LOGICALPARAMETER(bool complete) {
  defaults_ = Defaults::kLogical;
  SetSystemValue(YWValue(true));
  if (complete) InitializeSystemAttributes();
}
const char* KZ_LOGICALPARAMETER::KZ_ContainerId() { return "LogicalParameter\tV7.2"; }
bool KZ_LOGICALPARAMETER::v() const { return value_.Logical(); }
HOST_DEFAULT(KZ_LOGICALPARAMETER, VALUE, true, 0, 0, 0)
void KZ_LOGICALPARAMETER::InitializeDefaults() { SetSystemValue(Read(KZ_DefaultVALUE())); }

KZ_FalseLOGICALPARAMETER::KZ_FalseLOGICALPARAMETER(bool complete) : KZ_LOGICALPARAMETER(false) {
  if (complete) InitializeSystemAttributes();
}
HOST_DEFAULT(KZ_FalseLOGICALPARAMETER, VALUE, false, 0, 0, 0)
