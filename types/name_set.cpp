#include "types/name_set.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace {

// ASCII letters lower-cased, whatever the locale, as the host compares names.
unsigned char Folded(char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

// A name's hash, the name running to `end` (a null or the quote that ends it
// in the literal).
std::size_t HashOf(const char* name, char end) {
  std::uint64_t hash = 14695981039346656037ull;
  for (; *name != end; ++name) hash = (hash ^ Folded(*name)) * 1099511628211ull;
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

// Whether the name at `kept`, ended by a quote, is `name`, ignoring case.
bool Same(const char* kept, const char* name) {
  for (; *kept != '"' && *name; ++kept, ++name)
    if (Folded(*kept) != Folded(*name)) return false;
  return *kept == '"' && !*name;
}

}  // namespace

NameSet::~NameSet() {
  operator delete(text_);
  operator delete(slots_);
  operator delete(places_);
}

int NameSet::SlotOf(const char* name) const {
  const std::size_t mask = static_cast<std::size_t>(capacity_) - 1;
  std::size_t at = HashOf(name, '\0') & mask;
  while (slots_[at] && !Same(text_ + slots_[at] - 1, name)) at = (at + 1) & mask;
  return static_cast<int>(at);
}

bool NameSet::Holds(const char* name) const { return size_ > 0 && slots_[SlotOf(name)]; }

int NameSet::Position(const char* name) const {
  if (size_ == 0) return -1;
  const int slot = SlotOf(name);
  return slots_[slot] ? places_[slot] : -1;
}

bool NameSet::Add(const char* name) {
  if (Holds(name)) return true;
  const std::size_t length = std::strlen(name);
  if (!Reserve(length_ + length + 2) || (2 * (size_ + 1) > capacity_ && !Rehash())) return false;
  const int slot = SlotOf(name);
  slots_[slot] = static_cast<int>(length_) + 1;
  places_[slot] = size_;
  std::memcpy(text_ + length_, name, length);
  length_ += length;
  text_[length_++] = '"';
  text_[length_] = '\0';
  ++size_;
  return true;
}

bool NameSet::Reserve(std::size_t length) {
  if (length <= room_) return true;
  std::size_t room = room_ ? room_ : 64;
  while (room < length) room *= 2;
  auto* text = static_cast<char*>(operator new(room));
  if (!text) return false;
  if (text_) std::memcpy(text, text_, length_ + 1);
  operator delete(text_);
  text_ = text;
  room_ = room;
  return true;
}

// Twice the slots, each name put again where its hash takes it, in the
// order given.
bool NameSet::Rehash() {
  const int capacity = capacity_ ? 2 * capacity_ : 16;
  const std::size_t bytes = sizeof(int) * static_cast<std::size_t>(capacity);
  auto* slots = static_cast<int*>(operator new(bytes));
  auto* places = static_cast<int*>(operator new(bytes));
  if (!slots || !places) {
    operator delete(slots);
    operator delete(places);
    return false;
  }
  std::memset(slots, 0, bytes);
  const std::size_t mask = static_cast<std::size_t>(capacity) - 1;
  int place = 0;
  for (std::size_t start = 0; start < length_; start = std::strchr(text_ + start, '"') - text_ + 1) {
    std::size_t at = HashOf(text_ + start, '"') & mask;
    while (slots[at]) at = (at + 1) & mask;
    slots[at] = static_cast<int>(start) + 1;
    places[at] = place++;
  }
  operator delete(slots_);
  operator delete(places_);
  slots_ = slots;
  places_ = places;
  capacity_ = capacity;
  return true;
}
