// The statements that link one conditional property sub-model to the stream:
// statement k in block k, the sub-model's member on the left. Each statement
// evaluates the sub-model's condition afresh and runs over [1 : flag], so it
// states its equations once or not at all.
#pragma once
#include "streams/material_stream.h"
#include "types/equation_shapes.h"

template <class Walk, class SubModel>
class SubModelLinks {
 public:
  SubModelLinks(Walk& w, KZ_MATERIALSTREAM& stream, MaterialSubModel which, KZ_ARRAY_I<SubModel>& array)
      : w_(w), stream_(stream), which_(which), array_(array) {}

  // sub = own.
  template <class Member>
  void Link(int k, Member SubModel::*sub, KZ_VarParam& own) {
    Each([&](SubModel& s) { Equation(k, s.*sub, own); });
  }

  // sub(j) = own(j) for j in the sub-model's component list ∩ `over`.
  template <class Member, class Own, class Set>
  void Link(int k, Member SubModel::*sub, Own& own, Set& over) {
    Each([&](SubModel& s) {
      KZ_SetValue common = w_.Val(*s.ComponentList());
      common *= w_.Val(over);
      w_.ForS(common, [&](KZ_StringSetIter& j) { Equation(k, (s.*sub)(w_.Val(j)), own(w_.Val(j))); });
    });
  }

 private:
  template <class Statement>
  void Each(Statement statement) {
    w_.ForI(OneIf(stream_.SubModelExists(w_, which_)), [&](KZ_IntegerSetIter& i) { statement(array_(w_.Val(i))); });
  }
  void Equation(int k, expr::Term sub, expr::Term own) { Equal(w_, k, k, sub, own); }

  Walk& w_;
  KZ_MATERIALSTREAM& stream_;
  MaterialSubModel which_;
  KZ_ARRAY_I<SubModel>& array_;
};
