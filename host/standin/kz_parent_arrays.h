// The arrays of the holder PARENT (kz_refs.h), which the host makes in its
// shapes of one position and the sibling library in its shapes of two and
// three (HostLinks::UseArrayShape).
#pragma once
#include <new>
#include <utility>

#include "kz_array.h"
#include "kz_refs.h"

// An array of the base's shape that answers every index, each element it
// lacks made on first look-up; with nothing to make its elements (a model
// type while PARENT makes no models), one that holds none.
template <class Base>
class ParentArray : public Base {
 public:
  explicit ParentArray(HostLinks::ElementMaker element) : element_(std::move(element)) {
    if (element_) this->AnswerEveryIndex();
  }
  KZ_Type* NewElement() override { return element_ ? element_() : nullptr; }

 private:
  HostLinks::ElementMaker element_;
};

// A new ParentArray of the base's shape, or null without memory.
template <class Base>
KZ_Matrix* MakeParentArray(HostLinks::ElementMaker element) {
  return new (std::nothrow) ParentArray<Base>(std::move(element));
}
