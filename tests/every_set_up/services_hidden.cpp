// The host's services to the library, hidden: this program defines their
// names as absolute symbols of value 0 and exports them (CMakeLists.txt).
// The library looks a service up by name, and the program comes first in
// the order names are looked up in, so it finds them null, as in a host
// that has none.
asm(".globl vlnexpLibraryMessage\n.set vlnexpLibraryMessage, 0\n"
    ".globl vlnexpMemberPath\n.set vlnexpMemberPath, 0\n"
    ".globl vlnexpShownText\n.set vlnexpShownText, 0\n");

extern const bool kServicesHidden = true;
