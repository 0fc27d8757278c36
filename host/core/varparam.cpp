#include "kz_varparam.h"

#include <climits>

#include "kz_diagnostic.h"

void KZ_Attribute::Initialise(KZ_Containable* owner, const char* name, const YWValue& value) {
  SetKind(HostKind::kAttribute);
  SetOwnerAndName(owner, name);
  SetSystemValue(value);
}

bool KZ_LogicalVarParamProp::v() const { return value_.Logical(); }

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

void KZ_VarParam::SetReal(double value) { value_ = YWValue(value); }

// ---------------------------------------------------------------- variables

KZ_Derivative::KZ_Derivative() { SetKind(HostKind::kAttribute); }

KZ_Variable::KZ_Variable() {
  spec_.Initialise(this, "SPEC", YWValue(KZ_SpecType(1)));
  derivative_.SetOwnerAndName(this, "", true);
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
  spec_.SetDefault(Read(KZ_DefaultSPEC()));
  derivative_.SetReal(Read(KZ_DefaultDERIVATIVE()).Real());
}

KZ_REALVARIABLE::KZ_REALVARIABLE(bool complete) {
  defaults_ = Defaults::kRealVariable;
  lower_.Initialise(this, "LOWER", YWValue(-1e9));
  upper_.Initialise(this, "UPPER", YWValue(1e9));
  scale_.Initialise(this, "SCALE", YWValue(1.0));
  record_.Initialise(this, "RECORD", YWValue(false));
  quantity_.Initialise(this, "PHYSICALQUANTITY", YWValue(""));
  unit_.Initialise(this, "BASEUOMNAME", YWValue(""));
  connected_.Initialise(this, "ISCONNECTED", YWValue(false));
  matched_.Initialise(this, "ISMATCHED", YWValue(false));
  connectedAsOutput_.Initialise(this, "ISCONNECTEDASOUTPUT", YWValue(false));
  if (complete) InitializeSystemAttributes();
}

const char* KZ_REALVARIABLE::KZ_ContainerId() { return "RealVariable\tV7.2"; }
double KZ_REALVARIABLE::v() const { return value_.Real(); }
double KZ_REALVARIABLE::KZ_LOWERValue() const { return lower_.Value().Real(); }
double KZ_REALVARIABLE::KZ_UPPERValue() const { return upper_.Value().Real(); }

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

void KZ_REALVARIABLE::InitializeDefaults() {
  KZ_Variable::InitializeDefaults();
  lower_.SetDefault(Read(KZ_DefaultLOWER()));
  upper_.SetDefault(Read(KZ_DefaultUPPER()));
  scale_.SetDefault(Read(KZ_DefaultSCALE()));
  quantity_.SetDefault(Read(KZ_DefaultPHYSICALQUANTITY()));
  unit_.SetDefault(Read(KZ_DefaultBASEUOMNAME()));
  record_.SetDefault(Read(KZ_DefaultRECORD()));
  connected_.SetDefault(Read(KZ_DefaultISCONNECTED()));
  matched_.SetDefault(Read(KZ_DefaultISMATCHED()));
  connectedAsOutput_.SetDefault(Read(KZ_DefaultISCONNECTEDASOUTPUT()));
}

// --------------------------------------------------------------- parameters

KZ_STRINGPARAMETER::KZ_STRINGPARAMETER(bool complete) {
  defaults_ = Defaults::kString;
  valid_.Initialise(this, "VALID", KZ_StrSetValue(nullptr));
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
  valid_.SetDefault(Read(KZ_DefaultVALID()));
}

KZ_REALPARAMETER::KZ_REALPARAMETER(bool complete) {
  defaults_ = Defaults::kReal;
  lower_.Initialise(this, "LOWER", YWValue(-1e37));
  upper_.Initialise(this, "UPPER", YWValue(1e37));
  quantity_.Initialise(this, "PHYSICALQUANTITY", YWValue(""));
  unit_.Initialise(this, "BASEUOMNAME", YWValue(""));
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
  lower_.SetDefault(Read(KZ_DefaultLOWER()));
  quantity_.SetDefault(Read(KZ_DefaultPHYSICALQUANTITY()));
  unit_.SetDefault(Read(KZ_DefaultBASEUOMNAME()));
  KZ_DefaultTAG();
  KZ_DefaultUNITS();
  upper_.SetDefault(Read(KZ_DefaultUPPER()));
  KZ_DefaultINTEGERPHYSICALQUANTITY();
}

KZ_INTEGERPARAMETER::KZ_INTEGERPARAMETER(bool complete) {
  defaults_ = Defaults::kInteger;
  lower_.Initialise(this, "LOWER", YWValue(INT_MIN));
  upper_.Initialise(this, "UPPER", YWValue(INT_MAX));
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
  lower_.SetDefault(Read(KZ_DefaultLOWER()));
  KZ_DefaultTAG();
  upper_.SetDefault(Read(KZ_DefaultUPPER()));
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
