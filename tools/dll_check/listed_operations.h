// The operations that every build of the library exports, by kind of class:
// each class's constructors, destructor (not the deleting one), assignment,
// dereference and own operations (a declaration's options among them), its
// virtual table, and the statics it exports as data (the default values of
// the catalogue types, the descriptor tables of the declarations). Names are
// written as C++ writes them, without blanks.
#pragma once
#include <string>
#include <vector>

struct ListedKind {
  std::string kind;
  std::vector<std::string> operations;
};

std::vector<ListedKind> ListedOperations();
