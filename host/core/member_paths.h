// Member paths as the user writes them ("IN_WS.W", "Z(WATER)"): their
// steps, and what they name below an instance. Private to the host.
#pragma once
#include <string>
#include <vector>

#include "kz_model.h"

namespace user_input {
// The steps of a member path: names and index lists ("IN_WS", "W", "(WATER)").
// Empty when the path has an empty part: "", ".", "A..B", "A.", "Z()", "Z(A,)".
std::vector<std::string> PathSteps(const std::string& path);
// The index texts of an index step: "(A, B)" is A and B.
std::vector<std::string> IndexOf(const std::string& step);
// The path of the first `count` steps, as the user wrote them.
std::string JoinedSteps(const std::vector<std::string>& steps, size_t count);

// Where a path that names nothing stopped: the object it reached and the
// step that object has no member for.
struct Stop {
  KZ_Containable* at = nullptr;
  size_t step = 0;
};

// What the path names below the instance, or null; a path goes on through a
// replaceable member into the object that fills it. A path whose first name
// is no member may name a flowsheet global, or the holder PARENT, whose
// arrays make the element an index names. `stop` tells where a path that
// names nothing stopped; `awaitsElement` whether that was at an index of an
// array that has no such element (yet).
KZ_Containable* Resolve(KZ_ModelType* instance, const std::vector<std::string>& steps, bool* awaitsElement = nullptr,
                        Stop* stop = nullptr);
// The member paths nearest to a path that names nothing, as a message ends:
// those of the members of the object where it stopped, each after `before`
// (the name of the global structure the path is of, and a dot).
std::string NearestMembers(const std::vector<std::string>& steps, const Stop& stop, const std::string& before);
// The paths of the replaceable members at and below `object`.
void CollectSlots(const KZ_Containable& object, const KZ_ModelType* instance, std::vector<std::string>& paths);
// Values are given to variables, parameters, sets and attributes; not to a
// port, a sub-model, an array, a reference, a replaceable member (which
// takes an object) or the instance itself.
KZ_VarParamProp* Settable(KZ_Containable* member);
}  // namespace user_input
