// How the driver's messages show a file's path, and a reason the system
// gives: escaped and cut as the user's texts are, the file's name kept.
#pragma once
#include <string>

// The path with its hidden characters escaped (host::Escaped), and one
// longer than host::kPrintableLength bytes cut in its folders, never inside
// a character, with its length in bytes:
// "/home/user/a-lo.../libTavrelo240_1.so  (300 bytes)". The file's name
// stays whole where it is shown in no more bytes than the longest name a
// file system allows; one that is not (a longer one, which names no file,
// or one its escapes make longer) is cut as a text is (host::Printable).
std::string ShownPath(const std::string& path);

// A reason the system gives (the loader's, which may quote a long name) as
// messages show it: each of its parts between ": " as ShownPath shows it.
std::string ShownReason(const std::string& reason);
