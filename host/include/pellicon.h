// The sibling system library: generic bases, the multi-position array bases
// and the length parameter (its stand-in is host/sibling).
#pragma once
#include "kz_array.h"
#include "kz_model.h"

// PELLICON_API marks a class or function that the sibling library exports.
#if defined(_WIN32)
#if defined(PELLICON_BUILDING)
#define PELLICON_API __declspec(dllexport)
#else
// Code that includes this header without defining PELLICON_BUILDING imports these names. Only the
// sibling's own build may define it, or a user's module would claim to export classes it does not
// define.
#define PELLICON_API __declspec(dllimport)
#endif
#else
// Keeps the names exported even when the library is built with hidden visibility as its default.
// On a class it also covers the virtual table and type information, which derived types in other
// modules need.
#define PELLICON_API __attribute__((visibility("default")))
#endif

namespace sibling_test {
// Makes every generic base's SetUpEquations return `result` (0 restores).
VLNEXP_STANDIN PELLICON_API void SetBaseSetUpResult(int result);
}  // namespace sibling_test

// The generic bases: each holds its component list, registered first, and
// answers the calls a derived type makes of its base.
#define PELLICON_GENERIC_BASE(Class)                                              \
 public:                                                                          \
  explicit Class(bool complete = true);                                           \
  Class& operator=(const Class& other);                                           \
  ~Class() override;                                                              \
  void Construct();                                                               \
  void SetDims() override;                                                        \
  long ExecuteAssignments(int level, int context) override;                       \
  int SetUpEquations() override;                                                  \
  int JacPattern(int*& rows, int*& cols, KZ_EquationType** types) override;       \
  KZ_COMPONENTLISTNAME* ComponentList() override;                                 \
  VLNEXP_STANDIN KZ_COMPONENTLISTNAME& COMPONENTLIST() { return componentList_; } \
  static const char* KZ_ContainerId();                                            \
  const char* KZ_DefaultDESCRIPTION() const override;                             \
  bool ContainerDerivesFrom(const char* name) const override;                     \
                                                                                  \
 private:                                                                         \
  KZ_COMPONENTLISTNAME componentList_;

class PELLICON_API KZ_GENERICMODEL : public KZ_ModelTypeEx2 {
  // The macro ends under private, so a derived type cannot touch componentList_ directly. It goes
  // through the virtual ComponentList(), since COMPONENTLIST() is barred where TAVRELO_BUILDING is
  // defined.
  PELLICON_GENERIC_BASE(KZ_GENERICMODEL)
};

class PELLICON_API KZ_GENERICSTREAM : public KZ_ModelTypeEx2 {
  PELLICON_GENERIC_BASE(KZ_GENERICSTREAM)
};

class PELLICON_API KZ_GENERICSTRUCTURE : public KZ_StructureTypeEx {
  // The base differs from that of the two classes above but the overrides are the same, so
  // KZ_StructureTypeEx must keep each of them virtual with these signatures.
  PELLICON_GENERIC_BASE(KZ_GENERICSTRUCTURE)
};

// A port; its connection flag tells whether it is connected.
class PELLICON_API KZ_GENERICPORT : public KZ_PortTypeEx {
  // Declares componentList_ ahead of connected_, so the list is constructed first and destroyed
  // last. Members added after this line are private until public is stated again.
  PELLICON_GENERIC_BASE(KZ_GENERICPORT)

 public:
  bool IsConnected() override;
  // Gives the port's own flag by reference, valid as long as the port lives, so a caller can
  // change it in place.
  KZ_FalseLOGICALPARAMETER& CONNECTED() { return connected_; }

 private:
  KZ_FalseLOGICALPARAMETER connected_;
};
#undef PELLICON_GENERIC_BASE

class PELLICON_API KZ_BASE_II : public KZ_Matrix {
 public:
  KZ_BASE_II();
  KZ_BASE_II(const KZ_BASE_II& other);
  KZ_BASE_II& operator=(const KZ_BASE_II& other);
  ~KZ_BASE_II() override;
  void SetDim(KZ_Set& a, KZ_Set& b);
  // The element comes back as a plain KZ_Type, so the caller must know what type the array holds
  // before casting it.
  KZ_Type* Find(int a, int b) const;
};
class PELLICON_API KZ_BASE_IS : public KZ_Matrix {
 public:
  KZ_BASE_IS();
  KZ_BASE_IS(const KZ_BASE_IS& other);
  KZ_BASE_IS& operator=(const KZ_BASE_IS& other);
  ~KZ_BASE_IS() override;
  void SetDim(KZ_Set& a, KZ_Set& b);
  // Find(2, "A") fits here, Find("A", 2) fits KZ_BASE_SI. A literal 0 as b compiles as a null
  // pointer, not as a number.
  KZ_Type* Find(int a, const char* b) const;
};
class PELLICON_API KZ_BASE_SI : public KZ_Matrix {
 public:
  KZ_BASE_SI();
  KZ_BASE_SI(const KZ_BASE_SI& other);
  KZ_BASE_SI& operator=(const KZ_BASE_SI& other);
  ~KZ_BASE_SI() override;
  void SetDim(KZ_Set& a, KZ_Set& b);
  KZ_Type* Find(const char* a, int b) const;
};
class PELLICON_API KZ_BASE_SS : public KZ_Matrix {
 public:
  KZ_BASE_SS();
  KZ_BASE_SS(const KZ_BASE_SS& other);
  KZ_BASE_SS& operator=(const KZ_BASE_SS& other);
  ~KZ_BASE_SS() override;
  void SetDim(KZ_Set& a, KZ_Set& b);
  KZ_Type* Find(const char* a, const char* b) const;
};
class PELLICON_API KZ_BASE_ISS : public KZ_Matrix {
 public:
  KZ_BASE_ISS();
  KZ_BASE_ISS(const KZ_BASE_ISS& other);
  KZ_BASE_ISS& operator=(const KZ_BASE_ISS& other);
  ~KZ_BASE_ISS() override;
  // All three are KZ_Set&, so the compiler does not catch two sets given in the wrong order, and a
  // temporary set cannot be passed.
  void SetDim(KZ_Set& a, KZ_Set& b, KZ_Set& c);
  KZ_Type* Find(int a, const char* b, const char* c) const;
};
class PELLICON_API KZ_BASE_SIS : public KZ_Matrix {
 public:
  KZ_BASE_SIS();
  KZ_BASE_SIS(const KZ_BASE_SIS& other);
  KZ_BASE_SIS& operator=(const KZ_BASE_SIS& other);
  ~KZ_BASE_SIS() override;
  void SetDim(KZ_Set& a, KZ_Set& b, KZ_Set& c);
  KZ_Type* Find(const char* a, int b, const char* c) const;
};

class PELLICON_API KZ_LENGTHPARAMETER : public KZ_REALPARAMETER {
 public:
  // While the KZ_REALPARAMETER constructor runs, virtual calls still reach that class's defaults;
  // the three overrides below take effect only once this constructor's own part begins.
  explicit KZ_LENGTHPARAMETER(bool complete = true);
  KZ_Value* KZ_DefaultVALUE() const override;
  KZ_Value* KZ_DefaultPHYSICALQUANTITY() const override;
  KZ_Value* KZ_DefaultBASEUOMNAME() const override;
};
