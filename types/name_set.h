// Names gathered once each, in the order first given, each found in
// constant time; names are compared ignoring case, as the host compares the
// names of a set. They are kept as a set literal ("S1\"S2\""), in the memory
// of the module that uses it: Add is false where none could be had.
#pragma once
#include <cstddef>

class NameSet {
 public:
  NameSet() = default;
  NameSet(const NameSet&) = delete;
  NameSet& operator=(const NameSet&) = delete;
  ~NameSet();

  bool Holds(const char* name) const;
  // The place of `name` among the names, in the order first given, from 0;
  // -1 where the set does not hold it.
  int Position(const char* name) const;
  // Adds `name` where the set does not hold it.
  bool Add(const char* name);
  int Size() const { return size_; }
  // The names as a set literal, each followed by a double quote.
  const char* Literal() const { return text_ ? text_ : ""; }

 private:
  // The slot that holds `name`, or the free one where it would go.
  int SlotOf(const char* name) const;
  bool Reserve(std::size_t length);
  bool Rehash();

  char* text_ = nullptr;  // the literal, ended by a null
  std::size_t length_ = 0, room_ = 0;
  int* slots_ = nullptr;  // where each name starts in text_, plus one; 0 where free
  int* places_ = nullptr;  // for each slot taken, the place of its name
  int capacity_ = 0;      // a power of two, at most half of it used
  int size_ = 0;
};
