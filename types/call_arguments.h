// The parts of a procedure-call statement that both equation walkers share:
// the declaration named as a value, and its arguments registered in order.
//
//   w.Call(Decl<KZProc_PENTH_MOL_VAP>, 3, "Rig_enth_mol_vap", 87722720, 0, ComponentList(),
//          T, P, Over(Y, *ComponentList()), HV);
//
// Decl<D> builds D with the mode of the caller-mode table
// (procedures/caller_modes.h), Decl<D>.Mode(m) with m instead. A member
// argument, or the array of Over, may be own or bound: an external reference
// passes the object it is linked to (types/linked.h). An argument is
//   a member (a variable or parameter)     Argument(member)
//   a real, integer or text literal        Argument(value)
//   a loop index                           Argument(index): its current element
//   Over(array, set[, set2[, set3]])        an array argument: Argument(), one
//                                          SetDimensionSize per set, then one
//                                          Element(array(i, j, k)) per element
//                                          over the sets in their order, the
//                                          first index fastest
// A set is a set member, a component list, or a set value computed for the
// statement. Slice(array, i) stands for the elements of `array` whose first
// index is i: Over(Slice(ZM_NC, 1), *NCSOLIDS); SliceLast(array, i) for
// those whose last index is i: Over(SliceLast(Z, point), *ComponentList()).
#pragma once
#include <type_traits>

#include "frame/create.h"
#include "kz_procedure.h"
#include "kz_set.h"
#include "pellicon.h"
#include "types/caller_mode.h"
#include "types/expression.h"
#include "types/linked.h"

template <class D>
struct DeclTag {
  int mode = CallerMode<D>::value;
  constexpr DeclTag Mode(int callerMode) const { return DeclTag{callerMode}; }
};
template <class D>
inline constexpr DeclTag<D> Decl{};

// The declaration object of one statement, given the component list where
// its constructor takes one: on the stack while counting, on the host's heap
// (null when it has no room) while building expressions.
template <class D>
D MakeDeclaration(int mode, KZ_COMPONENTLISTNAME* list) {
  if constexpr (std::is_constructible_v<D, bool, int, KZ_COMPONENTLISTNAME*>)
    return D(true, mode, list);
  else
    return D(true, mode);
}
template <class D>
D* CreateDeclaration(int mode, KZ_COMPONENTLISTNAME* list) {
  if constexpr (std::is_constructible_v<D, bool, int, KZ_COMPONENTLISTNAME*>)
    return CreateForHost<D>(false, mode, list);
  else
    return CreateForHost<D>(false, mode);
}

// The Jacobian non-zeros of a call whose arguments have been registered
// once: each output element's own, and one per output element and solver
// input. Formed in 64 bits: a call over many components may have more than
// an int holds.
inline long long CallNonZeros(const KZ_ProcedureType& call) {
  const long long outputs = call.m_outputElementCount;
  return outputs * call.m_solverInputCount + outputs;
}

// ---- array arguments

// The index positions of an array, each an integer (IntIndex) or a text
// (TextIndex) position, found from the array's base.
struct IntIndex {
  using Iter = KZ_IntegerSetIter;
};
struct TextIndex {
  using Iter = KZ_StringSetIter;
};
template <class... Positions>
struct IndexShape {};

IndexShape<IntIndex> ShapeOf(const KZ_BASE_I*);
IndexShape<TextIndex> ShapeOf(const KZ_BASE_S*);
IndexShape<IntIndex, IntIndex> ShapeOf(const KZ_BASE_II*);
IndexShape<IntIndex, TextIndex> ShapeOf(const KZ_BASE_IS*);
IndexShape<TextIndex, IntIndex> ShapeOf(const KZ_BASE_SI*);
IndexShape<TextIndex, TextIndex> ShapeOf(const KZ_BASE_SS*);
IndexShape<IntIndex, TextIndex, TextIndex> ShapeOf(const KZ_BASE_ISS*);
IndexShape<TextIndex, IntIndex, TextIndex> ShapeOf(const KZ_BASE_SIS*);

template <class A>
struct ArrayShape {
  using type = decltype(ShapeOf(static_cast<const A*>(nullptr)));
};
// A view of an array (types/linked.h) has the shape of the array it names.
template <class A>
  requires requires { typename A::Host; }
struct ArrayShape<A> {
  using type = typename ArrayShape<typename A::Host>::type;
};

// The elements of an array whose first index is fixed.
template <class A, class First>
struct ArraySlice {
  A& array;
  First first;
  template <class... Rest>
  decltype(auto) operator()(Rest... rest) const {
    return array(first, rest...);
  }
};
template <class A, class First>
ArraySlice<A, First> Slice(A& array, First first) {
  return {array, first};
}
template <class P, class... Rest>
IndexShape<Rest...> DropFirst(IndexShape<P, Rest...>);
template <class A, class First>
struct ArrayShape<ArraySlice<A, First>> {
  using type = decltype(DropFirst(typename ArrayShape<A>::type{}));
};

// The elements of an array whose last index is fixed.
template <class A, class Last>
struct ArrayLastSlice {
  A& array;
  Last last;
  template <class... Rest>
  decltype(auto) operator()(Rest... rest) const {
    return array(rest..., last);
  }
};
template <class A, class Last>
ArrayLastSlice<A, Last> SliceLast(A& array, Last last) {
  return {array, last};
}
template <class... Positions>
struct ShapeWithoutLast;
template <class P>
struct ShapeWithoutLast<P> {
  using type = IndexShape<>;
};
template <class P, class... Rest>
struct ShapeWithoutLast<P, Rest...> {
  template <class... Kept>
  static IndexShape<P, Kept...> Prepend(IndexShape<Kept...>);
  using type = decltype(Prepend(typename ShapeWithoutLast<Rest...>::type{}));
};
template <class... Positions>
typename ShapeWithoutLast<Positions...>::type DropLast(IndexShape<Positions...>);
template <class A, class Last>
struct ArrayShape<ArrayLastSlice<A, Last>> {
  using type = decltype(DropLast(typename ArrayShape<A>::type{}));
};

struct NoSet {};
inline constexpr NoSet kNoSet{};

// A is a reference to the array, or the view of a linked one, held by value.
template <class A, class S1, class S2 = NoSet, class S3 = NoSet>
struct ArrayArgument {
  A array;
  const S1& s1;
  const S2& s2;
  const S3& s3;
};
// What Over holds of the array it is given.
template <class A>
using HeldArray = decltype(Ref(std::declval<std::remove_reference_t<A>&>()));

template <class A, class S1>
ArrayArgument<HeldArray<A>, S1> Over(A&& array, const S1& s1) {
  return {Ref(array), s1, kNoSet, kNoSet};
}
template <class A, class S1, class S2>
ArrayArgument<HeldArray<A>, S1, S2> Over(A&& array, const S1& s1, const S2& s2) {
  return {Ref(array), s1, s2, kNoSet};
}
template <class A, class S1, class S2, class S3>
ArrayArgument<HeldArray<A>, S1, S2, S3> Over(A&& array, const S1& s1, const S2& s2, const S3& s3) {
  return {Ref(array), s1, s2, s3};
}

// Reads a set the way the pass reads values: a member or component list
// through the reader, a computed set value as it is.
template <class Reader, class S>
decltype(auto) SetValueOf(Reader& reader, const S& set) {
  if constexpr (std::is_base_of_v<YWValue, S>)
    return static_cast<const YWValue&>(set);
  else
    return reader.Val(set);
}

template <class Call, class Reader, class A, class S1, class P1>
void PassArray(Call& call, Reader& r, const ArrayArgument<A, S1>& arg, IndexShape<P1>) {
  typename P1::Iter i(SetValueOf(r, arg.s1));
  call.Argument();
  call.SetDimensionSize(i.Elements());
  while (i.Next()) call.Element(arg.array(r.Val(i)));
}

template <class Call, class Reader, class A, class S1, class S2, class P1, class P2>
void PassArray(Call& call, Reader& r, const ArrayArgument<A, S1, S2>& arg, IndexShape<P1, P2>) {
  typename P1::Iter i(SetValueOf(r, arg.s1));
  typename P2::Iter j(SetValueOf(r, arg.s2));
  call.Argument();
  call.SetDimensionSize(i.Elements());
  call.SetDimensionSize(j.Elements());
  while (j.Next()) {
    i.Reset();
    while (i.Next()) call.Element(arg.array(r.Val(i), r.Val(j)));
  }
}

template <class Call, class Reader, class A, class S1, class S2, class S3, class P1, class P2, class P3>
void PassArray(Call& call, Reader& r, const ArrayArgument<A, S1, S2, S3>& arg, IndexShape<P1, P2, P3>) {
  typename P1::Iter i(SetValueOf(r, arg.s1));
  typename P2::Iter j(SetValueOf(r, arg.s2));
  typename P3::Iter k(SetValueOf(r, arg.s3));
  call.Argument();
  call.SetDimensionSize(i.Elements());
  call.SetDimensionSize(j.Elements());
  call.SetDimensionSize(k.Elements());
  while (k.Next()) {
    j.Reset();
    while (j.Next()) {
      i.Reset();
      while (i.Next()) call.Element(arg.array(r.Val(i), r.Val(j), r.Val(k)));
    }
  }
}

template <class Call, class Reader, class X>
void PassArgument(Call& call, Reader&, X& argument) {
  call.Argument(argument);
}
template <class Call, class Reader, class T>
requires expr::IsBound<KZ_External<T>>
void PassArgument(Call& call, Reader&, KZ_External<T>& argument) { call.Argument(Ref(argument)); }
template <class Call, class Reader>
void PassArgument(Call& call, Reader&, expr::Term& argument) {
  call.Argument(*argument.x);
}
template <class Call, class Reader, class A, class S1, class S2, class S3>
void PassArgument(Call& call, Reader& reader, ArrayArgument<A, S1, S2, S3>& argument) {
  PassArray(call, reader, argument, typename ArrayShape<std::remove_cvref_t<A>>::type{});
}

// One walk over a statement's arguments.
template <class Call, class Reader, class... Args>
void PassArguments(Call& call, Reader& reader, Args&... args) {
  (PassArgument(call, reader, args), ...);
}
