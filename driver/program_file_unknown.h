// Why nothing can be looked for beside this program's own file, as a
// message ends.
#pragma once

constexpr char kProgramFileUnknown[] =
    "the system does not tell where this program's file is (it shows no /proc/self/exe)";
