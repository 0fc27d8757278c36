// Variables, parameters and their attributes.
#pragma once
#include "kz_object.h"
#include "vlnexp_api.h"

// An attribute of a member (SPEC, LOWER, UPPER, RECORD, VALID, ...).
class VLNEXP_API KZ_Attribute : public KZ_VarParamProp {
 public:
  VLNEXP_STANDIN void Initialise(KZ_Containable* owner, const char* name, const YWValue& value);
  VLNEXP_STANDIN void SetDefault(const YWValue& value);
};

class VLNEXP_API KZ_SpecVarParamProp : public KZ_Attribute {
 public:
  KZ_SpecType v() const { return KZ_SpecType(value_.Integer()); }
  KZ_SpecType fv() const { return v(); }
};

class VLNEXP_API KZ_LogicalVarParamProp : public KZ_Attribute {
 public:
  bool v() const;
  bool fv() const { return v(); }
};

class KZ_VarParam;

// The attributes of a variable or parameter (SPEC, LOWER, VALID, ...). Each
// is made when it is first asked for, by its accessor or by name, and takes
// the default that the object's type answers then: most members never have
// theirs read or assigned, and each would be an object of its own. Which
// attributes a class has, and the work, are the host's (varparam.cpp); only
// the class and KZ_VarParam reach them.
template <class Owner>
class KZ_LazyAttributes {
  friend Owner;
  friend class KZ_VarParam;
  KZ_LazyAttributes() = default;
  KZ_LazyAttributes(const KZ_LazyAttributes&) = delete;
  KZ_LazyAttributes& operator=(const KZ_LazyAttributes&) = delete;
  ~KZ_LazyAttributes();
  struct Made;
  Made& Own();
  // The attribute of row `row` of the class's table, made now if it was not.
  KZ_Attribute& At(Owner& owner, int row);
  // The attribute of that name (case ignored), made now; null when the
  // class has none of that name.
  KZ_Containable* Named(Owner& owner, const char* name);
  // What the attribute of row `row` holds, or would start with if made now.
  YWValue ValueAt(const Owner& owner, int row) const;
  // The attributes made take their starting values again.
  void Restart(const Owner& owner);
  // Each attribute that either object has made takes what the other's
  // holds, with its source.
  void CopyFrom(Owner& owner, const KZ_LazyAttributes& other, const Owner& otherOwner);
  Made* made_ = nullptr;
};

class VLNEXP_API KZ_VarParam : public KZ_Type {
 public:
  KZ_VarParam();
  virtual int KZ_PQCol() const { return 0; }
  virtual int KZ_PQRow() const { return 0; }
  virtual bool IsSolverVariable() const { return false; }
  // Asks the type's units-table position once and stores it, and has its
  // attributes, once made, take the defaults that the type's accessors answer.
  void InitializeSystemAttributes();
  VLNEXP_STANDIN int UnitsRow() const { return unitsRow_; }
  // How often InitializeSystemAttributes ran on this object.
  VLNEXP_STANDIN int InitializationCount() const { return initializations_; }
  VLNEXP_STANDIN int UnitsColumn() const { return unitsColumn_; }
  // Sets the current value to a real, for the host's evaluator and tests.
  VLNEXP_STANDIN void SetReal(double value);

 private:
  // The host class whose defaults InitializeSystemAttributes asks for, as
  // its constructor records it.
  enum class Defaults : unsigned char { kNone, kRealVariable, kString, kReal, kInteger, kLogical };
  friend class KZ_REALVARIABLE;
  friend class KZ_STRINGPARAMETER;
  friend class KZ_REALPARAMETER;
  friend class KZ_INTEGERPARAMETER;
  friend class KZ_LOGICALPARAMETER;
  int unitsRow_ = 0, unitsColumn_ = 0;
  int initializations_ = 0;
  Defaults defaults_ = Defaults::kNone;
  // The attribute of that name, made now if it was not. The platform gives
  // some accessors only in line: they reach the host through the function
  // that its constructor stores, so that the library, which calls them,
  // takes no name from the host beyond the platform's interface.
  KZ_Attribute& (*attributeNamed_)(KZ_VarParam& owner, const char* name);
  // The attribute of that name (case ignored), made now; null when the
  // object has none of that name. The host's member look-up asks it.
  friend class KZ_Containable;
  KZ_Containable* MakeAttribute(const char* name);
};

class KZ_Variable;

// The time derivative $X of a variable.
class VLNEXP_API KZ_Derivative : public KZ_VarParam {
 public:
  KZ_Derivative();
  bool IsSolverVariable() const override { return true; }
};

class VLNEXP_API KZ_Variable : public KZ_VarParam {
 public:
  KZ_Variable();
  KZ_Variable(const KZ_Variable& other);
  KZ_Variable& operator=(const KZ_Variable& other);
  ~KZ_Variable() override;
  KZ_SpecVarParamProp& SPEC();
  KZ_Derivative& DERIVATIVE();
  bool IsSolverVariable() const override { return true; }

  virtual KZ_Value* KZ_DefaultVALUE() const;
  virtual KZ_Value* KZ_DefaultSPEC() const;
  virtual KZ_Value* KZ_DefaultDERIVATIVE() const;

 private:
  friend class KZ_VarParam;
  friend class KZ_REALVARIABLE;
  void InitializeDefaults();
  void CopyAttributes(const KZ_Variable& other);
  // The derivative's value when made now.
  double StartingDerivative() const;
  KZ_LazyAttributes<KZ_Variable> attributes_;
};

class VLNEXP_API KZ_REALVARIABLE : public KZ_Variable {
 public:
  explicit KZ_REALVARIABLE(bool complete = true);
  KZ_REALVARIABLE(const KZ_REALVARIABLE& other);
  KZ_REALVARIABLE& operator=(const KZ_REALVARIABLE& other);
  ~KZ_REALVARIABLE() override;
  static const char* KZ_ContainerId();

  double v() const;
  double fv() const { return v(); }

  KZ_Attribute& LOWER();
  KZ_Attribute& UPPER();
  KZ_Attribute& RECORD() { return attributeNamed_(*this, "RECORD"); }
  VLNEXP_STANDIN KZ_Attribute& SCALE() { return attributeNamed_(*this, "SCALE"); }
  VLNEXP_STANDIN KZ_Attribute& PHYSICALQUANTITY() { return attributeNamed_(*this, "PHYSICALQUANTITY"); }
  VLNEXP_STANDIN KZ_Attribute& BASEUOMNAME() { return attributeNamed_(*this, "BASEUOMNAME"); }
  KZ_LogicalVarParamProp& ISCONNECTED();
  KZ_LogicalVarParamProp& ISMATCHED();
  KZ_LogicalVarParamProp& ISCONNECTEDASOUTPUT();
  // The bounds as they stand, read without making the attributes: a solver's
  // request takes no memory.
  double KZ_LOWERValue() const;
  double KZ_UPPERValue() const;

  virtual KZ_Value* KZ_DefaultLOWER() const;
  virtual KZ_Value* KZ_DefaultUPPER() const;
  virtual KZ_Value* KZ_DefaultSCALE() const;
  virtual KZ_Value* KZ_DefaultPHYSICALQUANTITY() const;
  virtual KZ_Value* KZ_DefaultBASEUOMNAME() const;
  virtual KZ_Value* KZ_DefaultRECORD() const;
  virtual KZ_Value* KZ_DefaultISCONNECTED() const;
  virtual KZ_Value* KZ_DefaultISMATCHED() const;
  virtual KZ_Value* KZ_DefaultISCONNECTEDASOUTPUT() const;

 private:
  friend class KZ_VarParam;
  void InitializeDefaults();
  KZ_LazyAttributes<KZ_REALVARIABLE> attributes_;
};

class VLNEXP_API KZ_STRINGPARAMETER : public KZ_VarParam {
 public:
  explicit KZ_STRINGPARAMETER(bool complete = true);
  KZ_STRINGPARAMETER(const KZ_STRINGPARAMETER& other);
  KZ_STRINGPARAMETER& operator=(const KZ_STRINGPARAMETER& other);
  ~KZ_STRINGPARAMETER() override;
  static const char* KZ_ContainerId();
  const char* v() const { return value_.String(); }
  const char* fv() const { return v(); }
  KZ_Attribute& VALID() { return attributeNamed_(*this, "VALID"); }

  virtual KZ_Value* KZ_DefaultVALUE() const;
  virtual KZ_Value* KZ_DefaultTAG() const;
  virtual KZ_Value* KZ_DefaultVALID() const;
  virtual KZ_Value* KZ_VALIDValue() const;

 private:
  friend class KZ_VarParam;
  void InitializeDefaults();
  KZ_LazyAttributes<KZ_STRINGPARAMETER> attributes_;
};

class VLNEXP_API KZ_REALPARAMETER : public KZ_VarParam {
 public:
  explicit KZ_REALPARAMETER(bool complete = true);
  KZ_REALPARAMETER(const KZ_REALPARAMETER& other);
  KZ_REALPARAMETER& operator=(const KZ_REALPARAMETER& other);
  ~KZ_REALPARAMETER() override;
  static const char* KZ_ContainerId();
  double v() const;
  double fv() const { return v(); }
  KZ_Attribute& LOWER() { return attributeNamed_(*this, "LOWER"); }
  KZ_Attribute& UPPER() { return attributeNamed_(*this, "UPPER"); }
  VLNEXP_STANDIN KZ_Attribute& PHYSICALQUANTITY() { return attributeNamed_(*this, "PHYSICALQUANTITY"); }
  VLNEXP_STANDIN KZ_Attribute& BASEUOMNAME() { return attributeNamed_(*this, "BASEUOMNAME"); }

  virtual KZ_Value* KZ_DefaultVALUE() const;
  virtual KZ_Value* KZ_DefaultLOWER() const;
  virtual KZ_Value* KZ_DefaultPHYSICALQUANTITY() const;
  virtual KZ_Value* KZ_DefaultBASEUOMNAME() const;
  virtual KZ_Value* KZ_DefaultTAG() const;
  virtual KZ_Value* KZ_DefaultUNITS() const;
  virtual KZ_Value* KZ_DefaultUPPER() const;
  virtual KZ_Value* KZ_DefaultINTEGERPHYSICALQUANTITY() const;

 private:
  friend class KZ_VarParam;
  void InitializeDefaults();
  KZ_LazyAttributes<KZ_REALPARAMETER> attributes_;
};

class VLNEXP_API KZ_INTEGERPARAMETER : public KZ_VarParam {
 public:
  explicit KZ_INTEGERPARAMETER(bool complete = true);
  KZ_INTEGERPARAMETER(const KZ_INTEGERPARAMETER& other);
  KZ_INTEGERPARAMETER& operator=(const KZ_INTEGERPARAMETER& other);
  ~KZ_INTEGERPARAMETER() override;
  static const char* KZ_ContainerId();
  int v() const { return value_.Integer(); }
  int fv() const { return v(); }
  KZ_Attribute& LOWER() { return attributeNamed_(*this, "LOWER"); }
  KZ_Attribute& UPPER() { return attributeNamed_(*this, "UPPER"); }

  virtual KZ_Value* KZ_DefaultVALUE() const;
  virtual KZ_Value* KZ_DefaultLOWER() const;
  virtual KZ_Value* KZ_DefaultTAG() const;
  virtual KZ_Value* KZ_DefaultUPPER() const;

 private:
  friend class KZ_VarParam;
  void InitializeDefaults();
  KZ_LazyAttributes<KZ_INTEGERPARAMETER> attributes_;
};

class VLNEXP_API KZ_LOGICALPARAMETER : public KZ_VarParam {
 public:
  explicit KZ_LOGICALPARAMETER(bool complete = true);
  static const char* KZ_ContainerId();
  bool v() const;
  bool fv() const { return v(); }
  virtual KZ_Value* KZ_DefaultVALUE() const;

 private:
  friend class KZ_VarParam;
  void InitializeDefaults();
};

// A logical parameter whose default is FALSE (a port's connection flag).
class VLNEXP_API KZ_FalseLOGICALPARAMETER : public KZ_LOGICALPARAMETER {
 public:
  explicit KZ_FalseLOGICALPARAMETER(bool complete = true);
  KZ_Value* KZ_DefaultVALUE() const override;
};
