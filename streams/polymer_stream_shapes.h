// Shapes that recur in the polymer stream's equations, over either walker.
#pragma once
#include <string>

#include "properties/skipped_data.h"
#include "streams/polymer_stream.h"

namespace polymer_stream {

// The elements the sets share, read through `r`, in the order the first one
// holds them.
template <class Reader, class First, class... Rest>
KZ_SetValue Common(Reader& r, First& first, Rest&... rest) {
  KZ_SetValue common = r.Val(first);
  ((common *= r.Val(rest)), ...);
  return common;
}

// a = b.
template <class Walk>
void Equal(Walk& w, int block, int statement, KZ_VarParam& a, KZ_VarParam& b) {
  w.Eq(block, statement, [&] {
    w.Op(opMinus);
    w.Var(a);
    w.Var(b);
  });
}

// a = b * c.
template <class Walk>
void EqualsProduct(Walk& w, int block, int statement, KZ_VarParam& a, KZ_VarParam& b, KZ_VarParam& c) {
  w.Eq(block, statement, [&] {
    w.Op(opMinus);
    w.Var(a);
    w.Op(opTimes);
    w.Var(b);
    w.Var(c);
  });
}

// a * b = c.
template <class Walk>
void ProductEquals(Walk& w, int block, int statement, KZ_VarParam& a, KZ_VarParam& b, KZ_VarParam& c) {
  w.Eq(block, statement, [&] {
    w.Op(opMinus);
    w.Op(opTimes);
    w.Var(a);
    w.Var(b);
    w.Var(c);
  });
}

// 1.0 = volume * density: the density is the molar volume's reciprocal.
template <class Walk>
void Reciprocal(Walk& w, int block, int statement, KZ_VarParam& volume, KZ_VarParam& density) {
  w.Eq(block, statement, [&] {
    w.Op(opMinus);
    w.Real(1.0);
    w.Op(opTimes);
    w.Var(volume);
    w.Var(density);
  });
}

// x = 1, sent as -1.0 + x.
template <class Walk>
void IsOne(Walk& w, int block, int statement, KZ_VarParam& x) {
  w.Eq(block, statement, [&] {
    w.Op(opPlus);
    w.Real(-1.0);
    w.Var(x);
  });
}

// A specified total that the user fixed or a connection gives.
template <class Reader>
bool FixedOrConnected(Reader& r, KZ_REALVARIABLE& x) {
  return r.Val(x.SPEC()) == 4 || r.Val(x.ISCONNECTED());
}

inline std::string IndexText(const char* index) { return index; }
inline std::string IndexText(int index) { return std::to_string(index); }

// Whether `array` holds the element of `index`; notes the element that
// statement N of `owner` would read otherwise.
template <class Array, class First, class... Rest>
bool Holds(SkippedData& skipped, const KZ_Type& owner, int statement, Array& array, First first, Rest... rest) {
  if (FindElement(array, first, rest...)) return true;
  std::string index = IndexText(first);
  ((index += ", " + IndexText(rest)), ...);
  skipped.Note("\"KZ_Eqn%d\" reads %s(%s), which does not exist", statement, array.PathFrom(&owner).c_str(),
               index.c_str());
  return false;
}

}  // namespace polymer_stream
