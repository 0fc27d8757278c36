// What a replay records of a set-up (replay.h): the steps a run makes, the
// arrays' bindings, the look-ups of elements, the data the steps refer to
// and what a run made; and the identities of the journal's objects, of which
// the recorder makes them.
#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host_objects.h"
#include "procedure.h"
#include "replay.h"

namespace bench {

struct Replay::Step {
  enum Kind {
    kMake,
    kElement,
    kAttribute,
    kRegister,
    kPortType,
    kExternalsMap,
    kAssign,
    kIndexSet,
    kGroupLimits,
    kNonZero,
    kIndexNonZero,
    kConditional,
    kLocalCount,
    kReset,
    kEquation,
    kOp,
    kTerm,
    kIndexTerm,
    kReal,
    kInteger,
    kText,
    kProcedureTerm,
    kCondExpress,
    kEndCondExpress,
    kProcedureEquation,
    kProcedureCall,
    kRebind
  } kind;
  int object = -1;  // by number; made by kMake, kElement and kAttribute
  int owner = -1;   // the owner, or the model that receives the call
  // By kind: a registration's direction and flag; an equation's counter and
  // block; a token's code or value and equation; a procedure equation's
  // position, call id, flag, counter and block; a call's block.
  int a = 0, b = 0, c = 0, d = 0, e = 0;
  double real = 0.0;
  HostClass hostClass = HostClass::kNone;
  const std::string* text = nullptr;
  const std::string* more = nullptr;  // a description; a procedure equation's suffix
  KZ_Value* value = nullptr;
  KZ_StringSetIter* index = nullptr;
  const std::vector<std::string>* elementIndex = nullptr;
  // The declaration of a statement, at its first equation.
  const Declaration* declaration = nullptr;
  // An array's first registration: what it is bound to, once registered.
  const Binding* binding = nullptr;
  // An element of an array that is bound: found once its array is bound.
  bool found = false;
  // A model that the set-up made and removed again, a sub-model of the
  // assignments' first round: made on its own, as an array makes an element.
  bool alone = false;
  // Whether its object and its owner are found before it, as elements of
  // bound arrays or attributes of such elements.
  bool findObject = false, findOwner = false;
  // Whether it may change a set's value, and so the elements of arrays.
  bool changesSets = false;
  // The elements a call names on its way to its object: the element
  // operator's look-ups.
  const std::vector<Lookup>* lookups = nullptr;
};

// How an array is bound: the host class of its elements and, for each of its
// positions, the set it follows there. That is the replay's object for the
// set the array followed in the set-up (a set member, or a component list's
// components), which the replayed calls give its values, so that the array
// makes and removes its elements one at a time as it did in the set-up; or,
// where there is none, a set of the indices its elements took at the end.
struct Replay::Binding {
  HostClass elements;
  struct Position {
    const KZ_Set* followed = nullptr;  // in the set-up
    int set = -1, list = -1;           // the replay's object, by number
    std::unique_ptr<KZ_STRINGSET> indices;
  };
  std::vector<Position> positions;
};

struct Replay::Lookup {
  int array;  // by number
  std::vector<std::string> index;
  int element;  // the element itself, by number, where the replay made it
};

struct Replay::Recording {
  std::deque<std::string> texts;
  std::deque<Binding> bindings;
  std::deque<YWValue> listValues;
  std::unordered_map<int, const YWValue*> components;  // a component list's components, by its number
  std::vector<std::pair<int, const Binding*>> left;    // the arrays the set-up left, by number
  std::deque<std::vector<Lookup>> lookups;
  std::deque<KZ_Value> values;
  std::deque<std::unique_ptr<KZ_StringSetIter>> indices;
  std::deque<std::vector<std::string>> elementIndices;
  std::deque<Declaration> declarations;
  std::vector<HostClass> classes;            // by object number
  std::vector<int> stepOf;                   // the step that makes an object, by its number
  std::vector<int> arrayOf;                  // the bound array an element is found in, by its number; -1 for others
  std::vector<const Binding*> unregistered;  // what an array that no registration binds is bound to
  std::vector<int> attributeOf;              // the step that finds an attribute of such an element, by its number
  std::vector<int> gone;                     // objects that the set-up made and removed again
  std::vector<int> rows, cols;
  // What a run made, and how each was made.
  enum Made : char { kInBlock, kAlone, kByArray };
  std::vector<KZ_Containable*> objects;
  std::vector<Made> made;
  std::vector<bool> bound;  // arrays, once bound
  // The sets' values change, and with them the elements of the arrays that
  // follow them, in rounds; an object found in the current round is as found.
  int round = 0;
  std::vector<int> foundIn;
  std::vector<Model> models;
  Procedure* procedure = nullptr;  // of the statement whose equations are being made
  // The objects lie in one block from the host allocator, as a type's
  // members lie in its instance.
  std::size_t blockBytes = 0;
  char* block = nullptr;
  char* free = nullptr;

  const std::string* Text(const std::string& text) { return &texts.emplace_back(text); }
  KZ_StringSetIter* Index(const char* element) {
    auto& index =
        indices.emplace_back(std::make_unique<KZ_StringSetIter>(KZ_StrSetValue((std::string(element) + "\"").c_str())));
    index->Next();
    return index.get();
  }
};

// One object's life as the journal shows it. Another object may take the
// address of one that has gone: the journal tells the object that lives at
// the end from those that went before it at its address. Of those, an object
// registers once, after its own members, so a pointer stands for a new one
// when it registers again, or when a member registers under it by a name it
// already holds.
struct Replay::Identity {
  const KZ_Containable* pointer;
  bool registered = false;
  bool owner = false;  // members registered under it
  bool live = false;   // the object that lives at the end, which the set-up left
  std::string how;     // how it registered
  std::string path;    // its path at its first entry
  int number = -1;     // in the replay, once made
  std::unordered_set<std::string> members;
};

}  // namespace bench
