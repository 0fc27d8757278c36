// The operations that every build of the library exports, by kind of class:
// each class's constructors, destructor (not the deleting one), assignment,
// dereference and own operations, its virtual table, and the statics it
// exports as data. Names are written as C++ writes them, without blanks.
#pragma once
#include <string>
#include <vector>

struct ListedKind {
  std::string kind;
  std::vector<std::string> operations;
};

std::vector<ListedKind> ListedOperations();
