// How a type reads the object one of its external references is linked to.
//
// The host links an external reference to any object of the referenced
// kind: the holding model's member, of the library's own type, or for a
// standalone instance an object of the host class at the root of that kind
// (a real variable, a string parameter, an array of the member's shape whose
// elements are of such a class). A type therefore reads a linked object as
// that root class, which both kinds of object are:
//   KZ_External<KZ_TEMPERATURE>                 a KZ_REALVARIABLE&
//   KZ_External<KZ_EFFICTYPE>                   a KZ_STRINGPARAMETER&
//   KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>>    a view of the linked KZ_BASE_S
//                                               whose elements are KZ_REALVARIABLE&
//   KZ_External<KZ_MATERIALPORT>                the port type itself
// Formulas, call arguments, Over and the readers' Val take a bound member as
// they take an own one and look the object up themselves; a type reaches it
// through Ref only to take an element or an attribute of it.
#pragma once
#include <concepts>
#include <type_traits>

#include "frame/arrays.h"
#include "frame/external.h"
#include "frame/host_services.h"
#include "kz_set.h"
#include "types/elements.h"

// The class a linked object of type T is read as.
template <class T>
struct LinkedClass {
  using type = T;  // model, stream, port and structure types
};
#define KZ_LINKED_ROOT(ROOT)           \
  template <std::derived_from<ROOT> T> \
  struct LinkedClass<T> {              \
    using type = ROOT;                 \
  };
KZ_LINKED_ROOT(KZ_REALVARIABLE)
KZ_LINKED_ROOT(KZ_STRINGPARAMETER)
KZ_LINKED_ROOT(KZ_REALPARAMETER)
KZ_LINKED_ROOT(KZ_INTEGERPARAMETER)
KZ_LINKED_ROOT(KZ_LOGICALPARAMETER)
KZ_LINKED_ROOT(KZ_STRINGSET)
#undef KZ_LINKED_ROOT

// A linked array: its base, whose shape it has (call_arguments.h), and its
// elements, each read as its root class and reached through the base's
// Find. A missing element, or one of another class than the member reads,
// stops the process, naming it.
template <class B, class E>
class LinkedArray {
 public:
  using Host = B;
  using Element = E;
  explicit LinkedArray(Host& array) : array_(array) {}
  template <class... Index>
  Element& operator()(Index... index) const {
    KZ_Type& found = ElementOrStop(array_.Find(index...), array_);
    auto* element = dynamic_cast<Element*>(&found);
    if (!element) StopAbout(found, "the element is of another kind than this array holds");
    return *element;
  }
  // The element at the index, or null when there is none (ElementIn) or it
  // is of another kind.
  template <class... Index>
  Element* Find(Index... index) const {
    return dynamic_cast<Element*>(ElementIn(array_, index...));
  }

 private:
  Host& array_;
};

#define KZ_LINKED_ARRAY(SHAPE, PARAMETERS, ARGUMENTS)                         \
  template <class E, class E2>                                                \
  struct LinkedClass<KZ_ARRAY_##SHAPE<E, E2>> {                               \
    using type = LinkedArray<KZ_BASE_##SHAPE, typename LinkedClass<E>::type>; \
  };
KZ_ARRAY_SHAPES(KZ_LINKED_ARRAY)
#undef KZ_LINKED_ARRAY

// The element of a linked array's view, as Element answers for an own one.
template <class B, class E, class... Index>
E* Element(const LinkedArray<B, E>& array, Index... index) {
  return array.Find(index...);
}

// The linked object read as LinkedClass<T>: a reference, or an array's view.
template <class T>
decltype(auto) ReadLinked(KZ_Containable& object) {
  using Class = typename LinkedClass<T>::type;
  if constexpr (requires { typename Class::Host; }) {
    auto* array = dynamic_cast<typename Class::Host*>(&object);
    if (!array) StopAbout(object, "the linked object is no array of the member's shape");
    return Class(*array);
  } else {
    return static_cast<Class&>(object);
  }
}

// The member itself, or for an external reference the object it is linked
// to, read as LinkedClass of its type.
template <class X>
X& Ref(X& member) {
  return member;
}
template <class T>
decltype(auto) Ref(KZ_External<T>& external) {
  return ReadLinked<T>(*external.ExternalLink());
}

// The object a message about the member is about: the member itself, or
// for an external reference the object it is linked to.
template <class X>
const KZ_Containable& SubjectOf(X& member) {
  return member;
}
template <class T>
const KZ_Containable& SubjectOf(KZ_External<T>& external) {
  return *external.ExternalLink();
}

// An array as a formula keeps it, own or bound, called with an element's
// index: a reference to an own array, the view of a linked one.
template <class A>
auto ArrayView(A& array) {
  if constexpr (std::is_lvalue_reference_v<decltype(Ref(array))>)
    return std::ref(array);
  else
    return Ref(array);
}
