/*
 * Goes both ways between live host objects and HostClass values: ClassOf reads the class off an
 * existing object by its run-time type, and an array turns the class stored by Bind into a new
 * element.
 */
#include "host_objects.h"

namespace bench {

// Tests run top to bottom and the first cast that succeeds decides, so a class derived from
// another one tested here has to stand above it.
HostClass ClassOf(const KZ_Containable& object) {
  const KZ_Containable* o = &object;
  if (dynamic_cast<const KZ_GlobalStructureRefBase*>(o)) return HostClass::kStructureReference;
  if (dynamic_cast<const KZ_VirtualBase*>(o)) return HostClass::kVirtual;
  if (dynamic_cast<const KZ_ExternalBase*>(o)) return HostClass::kExternal;
  if (dynamic_cast<const KZ_GlobalBase*>(o)) return HostClass::kGlobal;
  if (dynamic_cast<const KZ_Matrix*>(o)) return HostClass::kArray;
  if (dynamic_cast<const KZ_StructureType*>(o)) return HostClass::kStructure;
  if (dynamic_cast<const KZ_PortType*>(o)) return HostClass::kPort;
  if (dynamic_cast<const KZ_ModelType*>(o)) return HostClass::kModel;
  if (dynamic_cast<const KZ_COMPONENTLISTNAME*>(o)) return HostClass::kComponentList;
  if (dynamic_cast<const KZ_STRINGSET*>(o)) return HostClass::kStringSet;
  if (dynamic_cast<const KZ_INTEGERSET*>(o)) return HostClass::kIntegerSet;
  if (dynamic_cast<const KZ_REALVARIABLE*>(o)) return HostClass::kRealVariable;
  if (dynamic_cast<const KZ_FalseLOGICALPARAMETER*>(o)) return HostClass::kFalseLogicalParameter;
  if (dynamic_cast<const KZ_LOGICALPARAMETER*>(o)) return HostClass::kLogicalParameter;
  if (dynamic_cast<const KZ_STRINGPARAMETER*>(o)) return HostClass::kStringParameter;
  if (dynamic_cast<const KZ_REALPARAMETER*>(o)) return HostClass::kRealParameter;
  if (dynamic_cast<const KZ_INTEGERPARAMETER*>(o)) return HostClass::kIntegerParameter;
  // Attributes and derivatives share one value, which IsElementClass rejects for array elements.
  if (dynamic_cast<const KZ_Attribute*>(o) || dynamic_cast<const KZ_Derivative*>(o)) return HostClass::kAttribute;
  return HostClass::kNone;
}

KZ_Type* Array::NewElement() {
  // The explicit return type gives both branches one type, as WithClass instantiates the lambda
  // for every class it lists.
  return WithClass(elements_, []<class T>() -> KZ_Type* {
    if constexpr (std::is_base_of_v<KZ_Type, T>)
      return New<T>();
    else
      return nullptr;
  });
}

}  // namespace bench
