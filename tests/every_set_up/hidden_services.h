// Hides the host's services to the library from the program or the module
// that includes this, once: it defines their names as absolute symbols of
// value 0, which the program exports (CMakeLists.txt) and a module does of
// itself. The library looks a service up by name, and the program, then a
// module preloaded into it, comes first in the order names are looked up
// in, so it finds them null, as in a host that has none.
#pragma once

asm(".globl vlnexpLibraryMessage\n.set vlnexpLibraryMessage, 0\n"
    ".globl vlnexpMemberPath\n.set vlnexpMemberPath, 0\n"
    ".globl vlnexpShownText\n.set vlnexpShownText, 0\n");
