// Set members, set iterators and the component list.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>
#include "vlnexp_api.h"

#include "kz_varparam.h"

class KZ_Matrix;

class VLNEXP_API KZ_Set : public KZ_VarParam {
 public:
  KZ_Set(const KZ_Set& other);
  KZ_Set& operator=(const KZ_Set& other);
  ~KZ_Set() override;
  const KZ_SetValue& v() const { return set_; }
  const KZ_SetValue& fv() const { return set_; }
  operator const KZ_SetValue&() const { return set_; }

  // Arrays bound to this set follow its value. A set that many arrays
  // follow (a flowsheet's global) finds them by address.
  VLNEXP_STANDIN void Bind(KZ_Matrix* array);
  VLNEXP_STANDIN void Unbind(KZ_Matrix* array);

 protected:
  VLNEXP_STANDIN explicit KZ_Set(unsigned short kind) : set_(kind) {
    taker_ = Taker::kSet;
    value_ = set_;
  }

 private:
  // Takes a value given to the set (KZ_VarParamProp::Apply), and has the
  // arrays bound to it follow.
  friend class KZ_VarParamProp;
  void Take(const YWValue& value);
  KZ_SetValue set_;
  std::vector<KZ_Matrix*> bound_;  // in the order bound, which is the order they follow
  std::unordered_set<KZ_Matrix*> boundSet_;
};

class VLNEXP_API KZ_STRINGSET : public KZ_Set {
 public:
  explicit KZ_STRINGSET(bool complete = true);
  KZ_STRINGSET(const KZ_STRINGSET& other) = default;
  KZ_STRINGSET& operator=(const KZ_STRINGSET& other) = default;
  ~KZ_STRINGSET() override;
  static const char* KZ_ContainerId();
};

class VLNEXP_API KZ_INTEGERSET : public KZ_Set {
 public:
  KZ_INTEGERSET();
  KZ_INTEGERSET(const KZ_INTEGERSET& other) = default;
  KZ_INTEGERSET& operator=(const KZ_INTEGERSET& other) = default;
  ~KZ_INTEGERSET() override;
  static const char* KZ_ContainerId();
};

// Iterators copy the set they walk, so a temporary set value may be given.
class VLNEXP_API KZ_SetIter {
 public:
  KZ_SetIter() = default;
  KZ_SetIter(const KZ_SetIter&) = delete;
  KZ_SetIter& operator=(const KZ_SetIter&) = delete;
  virtual ~KZ_SetIter() = default;
  bool Next() { return ++position_ < Elements(); }
  void Reset() { position_ = -1; }
  virtual int Elements() const = 0;
  VLNEXP_STANDIN int Position() const { return position_; }
  // The current element as text, for the journal.
  VLNEXP_STANDIN virtual std::string Current() const = 0;

 protected:
  int position_ = -1;
};

class VLNEXP_API KZ_IntegerSetIter : public KZ_SetIter {
 public:
  explicit KZ_IntegerSetIter(const YWValue& set);
  ~KZ_IntegerSetIter() override;
  int v() const;
  int fv() const { return v(); }
  int Elements() const override { return static_cast<int>(elements_.size()); }
  VLNEXP_STANDIN std::string Current() const override;

 private:
  std::vector<int> elements_;
};

class VLNEXP_API KZ_StringSetIter : public KZ_SetIter {
 public:
  explicit KZ_StringSetIter(const YWValue& set);
  ~KZ_StringSetIter() override;
  const char* v() const;
  const char* fv() const { return v(); }
  int Elements() const override { return static_cast<int>(elements_.size()); }
  VLNEXP_STANDIN std::string Current() const override;

 private:
  std::vector<std::string> elements_;
};

class VLNEXP_API KZ_ComponentListOption : public KZ_Attribute {
 public:
  KZ_SetValue v() const;
  KZ_SetValue fv() const { return v(); }
};

// The options of a component list, by name; a missing option reads as empty.
class VLNEXP_API KZ_ComponentListOptionArray {
 public:
  KZ_ComponentListOptionArray();
  KZ_ComponentListOptionArray(const KZ_ComponentListOptionArray&) = delete;
  KZ_ComponentListOptionArray& operator=(const KZ_ComponentListOptionArray&);
  ~KZ_ComponentListOptionArray();
  KZ_ComponentListOption& operator()(const char* name);
  // Gives the option a value (a set, or one element); false, reported, when
  // no memory could be had for a new option.
  VLNEXP_STANDIN bool Set(const char* name, const YWValue& value, KZ_Containable* owner);
  // Gives every option of `other` to this array.
  VLNEXP_STANDIN bool CopyFrom(const KZ_ComponentListOptionArray& other, KZ_Containable* owner);

 private:
  std::map<std::string, std::unique_ptr<KZ_ComponentListOption>> options_;
  KZ_ComponentListOption empty_;
};

// A component list: its component names and its options. Assigned a text, it
// takes the components and options of the flowsheet's list of that name
// (HostLinks::DefineComponentList), unless the user gave it components of its
// own; a name the flowsheet does not define is reported and changes nothing.
class VLNEXP_API KZ_COMPONENTLISTNAME : public KZ_Type {
 public:
  KZ_COMPONENTLISTNAME();
  KZ_COMPONENTLISTNAME& operator=(const KZ_COMPONENTLISTNAME& other);
  ~KZ_COMPONENTLISTNAME() override;
  static const char* KZ_ContainerId();
  KZ_COMPONENTLISTNAME& operator*() { return *this; }
  operator KZ_STRINGSET&() { return components_; }
  const KZ_SetValue& v() const { return components_.v(); }
  const KZ_SetValue& fv() const { return components_.fv(); }
  KZ_ComponentListOptionArray& Options() { return options_; }
  // Bracket a routine call made for this list (kz_procedure.h).
  void BeginPropertiesCall();
  void EndPropertiesCall();

  VLNEXP_STANDIN KZ_STRINGSET& Components() { return components_; }
  // Takes the components and options of another list, as a sub-model takes
  // its owner's; false when an option could not be made.
  VLNEXP_STANDIN bool TakeOver(const KZ_COMPONENTLISTNAME& other);

 private:
  // Takes a value given to the list (KZ_VarParamProp::Apply): a text names
  // the flowsheet's list whose components and options it takes.
  friend class KZ_VarParamProp;
  void Take(const YWValue& value);
  KZ_STRINGSET components_;
  KZ_ComponentListOptionArray options_;
  bool named_ = false;  // the components are those of a flowsheet list
};
