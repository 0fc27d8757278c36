// The names the user gives: of components, of component lists, of a set's
// elements. Private to the host.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace user_input {
// What keeps a text from being a name (of a component, a component list, a
// set's element), as "the name ..." goes on; empty for a name. The blanks at
// either end would be lost where a name travels in a text field filled with
// blanks.
std::string NameFault(const std::string& name);
// Names of components, or of what `what` names (component lists, options);
// false, reported, when one is no name.
bool ComponentNames(const std::vector<std::string>& names, const char* what = "component");
// Whether a component list names each component once, case ignored, as the
// host compares component names; false, reported, when one is named twice.
bool NamedOnce(const std::vector<std::string>& names);
// Whether `pattern`, a component-list option's name as the library lists
// it (option_names.h), stands for the user's option `name`, case ignored: a
// part in angle brackets at its start for one or more characters, <n> at its
// end for a whole number.
bool NamesOption(std::string_view pattern, std::string_view name);
}  // namespace user_input
