// The holder PARENT that stands in for the model holding an instance that
// stands alone, and the objects it makes for that instance's externals
// (kz_refs.h says which). Private to the host.
#pragma once
#include <string>
#include <vector>

#include "kz_refs.h"

class StandIns {
 public:
  // The holder, or null before an external asked for an object.
  KZ_Type* Holder() const { return holder_; }

  // The holder's object for the external, made on first use; null, with a
  // diagnostic, when its kind has no stand-in or no memory is left.
  KZ_Containable* For(KZ_ExternalBase& external);

  void UseFactories(HostLinks::FactoryFinder finder) { findFactory_ = std::move(finder); }
  // The factory of a library type by its name, or null.
  HostLinks::TypeFactory FactoryOf(const std::string& type) const;

  // Releases the objects and the holder, and forgets the factories.
  void Clear();

 private:
  struct Made {
    std::string kind;  // the external's kind; an array of models adds its element type
    KZ_Type* object;
  };
  // A new object of the kind (one reference held), recorded in `made` as
  // what it was made as; null, reported, when nothing can stand in.
  KZ_Type* Make(KZ_ExternalBase& external, std::string& made);
  KZ_Type* holder_ = nullptr;
  std::vector<Made> made_;
  HostLinks::FactoryFinder findFactory_;
};

StandIns& StandInObjects();
