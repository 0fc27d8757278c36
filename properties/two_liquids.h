// The members of liquid 1 or 2 of a sub-model with two liquid phases, by the
// liquid's number: Liquid<1>::X(m) is m.X1, Liquid<2>::X(m) is m.X2. A member
// a form holds as an external reference is used as an own one, its element
// taken through Ref: Ref(L::X(m))(c). A form that lacks a member never names
// its accessor.
//   BothLiquids([&](auto l) { using L = decltype(l); ... L::kNumber ... });
//                                 the body for liquid 1, then liquid 2
#pragma once

template <int N>
struct Liquid {
  static constexpr int kNumber = N;
#define KZ_LIQUID_MEMBER(Name, One, Two) \
  template <class M>                     \
  static auto& Name(M& m) {              \
    if constexpr (N == 1)                \
      return m.One;                      \
    else                                 \
      return m.Two;                      \
  }
  KZ_LIQUID_MEMBER(X, X1, X2)
  KZ_LIQUID_MEMBER(LF, LF1, LF2)
  KZ_LIQUID_MEMBER(FACTOR, L1FACTOR, L2FACTOR)
  KZ_LIQUID_MEMBER(HL, HL1, HL2)
  KZ_LIQUID_MEMBER(SL, SL1, SL2)
  KZ_LIQUID_MEMBER(RHOL, RHOL1, RHOL2)
  KZ_LIQUID_MEMBER(RHOML, RHOML1, RHOML2)
  KZ_LIQUID_MEMBER(MWL, MWL1, MWL2)
  KZ_LIQUID_MEMBER(K, K1, K2)
  KZ_LIQUID_MEMBER(EFF, EFF1, EFF2)
  KZ_LIQUID_MEMBER(LOCK, LOCK1, LOCK2)
  KZ_LIQUID_MEMBER(DSID_ENTR, DSID_ENTR_LIQ1, DSID_ENTR_LIQ2)
#undef KZ_LIQUID_MEMBER
};

template <class Body>
void BothLiquids(Body body) {
  body(Liquid<1>{});
  body(Liquid<2>{});
}
