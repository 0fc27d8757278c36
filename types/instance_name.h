// How a message names an instance, written into a buffer of its own: a
// message may be written while the host is out of memory, and a text the
// host allocates must not be freed by the library, whose allocation
// operators are its own.
//   InstancePath(model).text  its member path ("RXNCFG.RXNPARAM(R1)", the
//                             root's name first), as the host writes it
//   InstanceName(model).text  the path, or for an unnamed instance at the
//                             root its container id up to the tab
//                             ("Structure LHHWRXNPARAM")
// Both are cut short when too long.
#pragma once
class KZ_Containable;
class KZ_Type;

struct InstanceText {
  char text[160];
};
InstanceText InstancePath(const KZ_Containable& instance);
InstanceText InstanceName(const KZ_Type& instance);
