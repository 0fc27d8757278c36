// Stand-in for the sibling system library: generic bases, the multi-position
// array bases and the length parameter.
#pragma once
#include "kz_array.h"
#include "kz_model.h"

// PELLICON_API marks a class or function that the sibling library exports.
#if defined(_WIN32)
#if defined(PELLICON_BUILDING)
#define PELLICON_API __declspec(dllexport)
#else
// Users of the library get this branch. The library's own build has to define PELLICON_BUILDING,
// or its classes would be declared as imported.
#define PELLICON_API __declspec(dllimport)
#endif
#else
// Keeps the symbol exported even when the library is compiled with hidden visibility as the
// default.
#define PELLICON_API __attribute__((visibility("default")))
#endif

namespace sibling_test {
// Makes every generic base's SetUpEquations return `result` (0 restores).
PELLICON_API void SetBaseSetUpResult(int result);
}  // namespace sibling_test

// What every generic base holds: its component list, registered first.
template <class Host>
class PELLICON_API KZ_GenericBase : public Host {
 public:
  // There is no default for `complete` here, so each derived class states it and passes its own
  // argument on.
  explicit KZ_GenericBase(bool complete);
  void Construct();
  void SetDims() override {}
  long ExecuteAssignments(int level, int context) override { return 0; }
  // Reports no local equations unless a test has set a negative result, which is returned instead.
  int SetUpEquations() override;
  int JacPattern(int*& rows, int*& cols, KZ_EquationType** types) override { return 0; }
  KZ_COMPONENTLISTNAME* ComponentList() override { return &componentList_; }
  // The same object that ComponentList() points to, given as a reference.
  KZ_COMPONENTLISTNAME& COMPONENTLIST() { return componentList_; }

 private:
  KZ_COMPONENTLISTNAME componentList_;
};

// The generic classes differ in their host type and their container id; the equation and component
// list handling comes from the template.
class PELLICON_API KZ_GENERICMODEL : public KZ_GenericBase<KZ_ModelTypeEx2> {
 public:
  explicit KZ_GENERICMODEL(bool complete = true) : KZ_GenericBase(complete) {}
  // Static, so the id can be read without an instance; KZ_DefaultDESCRIPTION returns the same
  // text.
  static const char* KZ_ContainerId() { return "Model GENERICMODEL\tV7.2"; }
  const char* KZ_DefaultDESCRIPTION() const override { return KZ_ContainerId(); }
  bool ContainerDerivesFrom(const char* name) const override;
};

class PELLICON_API KZ_GENERICSTREAM : public KZ_GenericBase<KZ_ModelTypeEx2> {
 public:
  explicit KZ_GENERICSTREAM(bool complete = true) : KZ_GenericBase(complete) {}
  static const char* KZ_ContainerId() { return "Model GENERICSTREAM\tV7.2"; }
  const char* KZ_DefaultDESCRIPTION() const override { return KZ_ContainerId(); }
  bool ContainerDerivesFrom(const char* name) const override;
};

class PELLICON_API KZ_GENERICSTRUCTURE : public KZ_GenericBase<KZ_StructureTypeEx> {
 public:
  explicit KZ_GENERICSTRUCTURE(bool complete = true) : KZ_GenericBase(complete) {}
  static const char* KZ_ContainerId() { return "Structure GENERICSTRUCTURE\tV7.2"; }
  const char* KZ_DefaultDESCRIPTION() const override { return KZ_ContainerId(); }
  bool ContainerDerivesFrom(const char* name) const override;
};

// A port; its connection flag tells whether it is connected.
class PELLICON_API KZ_GENERICPORT : public KZ_GenericBase<KZ_PortTypeEx> {
 public:
  explicit KZ_GENERICPORT(bool complete = true);
  // The port has its own Construct because it registers CONNECTED as well, after the component
  // list.
  void Construct();
  static const char* KZ_ContainerId() { return "Port GENERICPORT\tV7.2"; }
  const char* KZ_DefaultDESCRIPTION() const override { return KZ_ContainerId(); }
  bool ContainerDerivesFrom(const char* name) const override;
  bool IsConnected() override { return connected_.v(); }
  // Gives access to the flag that IsConnected reads, so a change made through this reference shows
  // in the next IsConnected call.
  KZ_FalseLOGICALPARAMETER& CONNECTED() { return connected_; }

 private:
  KZ_FalseLOGICALPARAMETER connected_;
};

class PELLICON_API KZ_BASE_II : public KZ_Matrix {
 public:
  void SetDim(KZ_Set& a, KZ_Set& b);
  KZ_Type* Find(int a, int b) const;
};
class PELLICON_API KZ_BASE_IS : public KZ_Matrix {
 public:
  void SetDim(KZ_Set& a, KZ_Set& b);
  // Find(3, "A") looks up the texts "3" and "A", as the integer is turned into its decimal digits
  // first.
  KZ_Type* Find(int a, const char* b) const;
};
class PELLICON_API KZ_BASE_SI : public KZ_Matrix {
 public:
  void SetDim(KZ_Set& a, KZ_Set& b);
  KZ_Type* Find(const char* a, int b) const;
};
class PELLICON_API KZ_BASE_SS : public KZ_Matrix {
 public:
  void SetDim(KZ_Set& a, KZ_Set& b);
  KZ_Type* Find(const char* a, const char* b) const;
};
// Three positions work as two do, with one more set to bind and one more text to look up.
class PELLICON_API KZ_BASE_ISS : public KZ_Matrix {
 public:
  void SetDim(KZ_Set& a, KZ_Set& b, KZ_Set& c);
  KZ_Type* Find(int a, const char* b, const char* c) const;
};
class PELLICON_API KZ_BASE_SIS : public KZ_Matrix {
 public:
  void SetDim(KZ_Set& a, KZ_Set& b, KZ_Set& c);
  KZ_Type* Find(const char* a, int b, const char* c) const;
};

class PELLICON_API KZ_LENGTHPARAMETER : public KZ_REALPARAMETER {
 public:
  // Pass false to put off InitializeSystemAttributes, as this class itself does with its base; it
  // must then be called later.
  explicit KZ_LENGTHPARAMETER(bool complete = true);
  // This and the two defaults below return pointers to objects shared by all instances, so
  // ownership stays with the library.
  KZ_Value* KZ_DefaultVALUE() const override;
  KZ_Value* KZ_DefaultPHYSICALQUANTITY() const override;
  KZ_Value* KZ_DefaultBASEUOMNAME() const override;
};
