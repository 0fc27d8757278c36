// One log of every host call, in order. Tests and the driver read it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include "vlnexp_api.h"

#include "kz_value.h"

class KZ_Containable;

struct VLNEXP_API JournalEntry {
  enum Kind {
    kRegister,          // object registered under owner: name, description, a=direction, b=flag, text=how
    kHostPortType,      // a=type
    kExternalsMap,      // name=text
    kAssign,            // object=target, value, valueKind, context, level, ordinal, a=applied, b=a user's value kept
    kInitIndexSet,      // object=set, value, valueKind, context, level, ordinal, a=pass
    kSetGroupLimits,    // owner=model, a=block
    kAddNonZero,        // owner=model, object=term (null for a loop index), value=index value
    kAddConditional,    // owner=model
    kSetLocalEqnCount,  // owner=model, a=count
    kResetExpressions,  // owner=model
    kAddEquation,       // owner=model, name, a=index (counter before), b=block
    kAddOp,             // owner=model, a=code, b=e
    kAddTerm,           // owner=model, object (null for literals/loop index), value, b=e, a=cursor term (1/0),
                        // c=ExprToken::Kind; a procedure's output: name=call name, value=output number
    kAddCondExpress,    // owner=model, name, a=saved counter, b=depth
    kEndCondExpress,    // owner=model, b=e
    kProcedure,         // owner=model, name=what, a,b,c as the call gives
  };
  static constexpr int kKinds = kProcedure + 1;
  explicit JournalEntry(Kind k) : kind(k) {}
  Kind kind;
  const KZ_Containable* object = nullptr;
  const KZ_Containable* owner = nullptr;
  std::string name;
  std::string text;  // registration: how the member registered ("", "external", ...)
  std::optional<std::string> description;
  YWValue value;
  int valueKind = -1;  // KZ_Value::Kind, or -1
  int context = 0, level = 0, ordinal = 0;
  int a = 0, b = 0, c = 0;

  // The object's member path relative to root; once the object is gone, its
  // whole path as it last stood.
  std::string PathFrom(const KZ_Containable* root) const;
  // The whole path of the object the entry names, even where another object
  // has taken its address since. The journal keeps the paths of objects that
  // moved or went until it is cleared; after that, an entry read before gives
  // the path of its object only while the object exists.
  std::string OwnPath() const;
  // Whether the object the entry names still exists, wherever it has moved;
  // an object that has taken its address since is another.
  bool NamesLiveObject() const;

 private:
  friend class Journal;
  std::uint32_t objectId_ = 0;  // the journal's name for the object
  std::uint32_t serial_ = 0;    // the object's number among all made
  std::uint64_t clears_ = 0;    // how many clears the journal had seen when the entry was read
};

// The fields of an entry that take no memory of their own: enough to find
// entries and follow a pass without making each whole.
struct VLNEXP_API JournalBrief {
  JournalEntry::Kind kind;
  const KZ_Containable* owner = nullptr;
  const KZ_Containable* object = nullptr;
  int a = 0, b = 0, c = 0;
};

class VLNEXP_API Journal {
 public:
  class View;

  static void Clear();
  // While recording is off, Add keeps nothing: a host that solves at length
  // keeps no log of the calls it makes. The flowsheet reads the log while it
  // sets an instance up, so recording must be on then. On at start.
  static void SetRecording(bool on);
  static bool Recording();
  static void Add(const JournalEntry& entry);
  // Entries without name, text, description or other value than the one given.
  static void Add(const JournalBrief& brief);
  static void Add(const JournalBrief& brief, const char* text);
  static void Add(const JournalBrief& brief, double real);
  static void Add(const JournalBrief& brief, int integer);
  // A registration of the brief's object, under the name and description it
  // holds now: how it registered.
  static void AddRegistration(const JournalBrief& brief, const char* how);

  static std::size_t Size();
  static JournalEntry At(std::size_t i);
  static JournalBrief BriefAt(std::size_t i);
  // What a long walk over the entries reads of each, without making it whole:
  // its kind; whether the object it names still exists (JournalEntry::
  // NamesLiveObject); its description, null where it has none.
  static JournalEntry::Kind KindAt(std::size_t i);
  static bool NamesLiveObjectAt(std::size_t i);
  static const char* DescriptionAt(std::size_t i);
  // The entries in order, each made whole as it is read.
  static View Entries();
  // Entries of one kind, optionally only those whose owner is `owner`.
  static std::vector<JournalEntry> Of(JournalEntry::Kind kind, const KZ_Containable* owner = nullptr);
  // How many entries of a kind `owner` has made, and where its first and
  // past its last entry lie (an empty range when it has none).
  static std::size_t Count(JournalEntry::Kind kind, const KZ_Containable* owner);
  static std::pair<std::size_t, std::size_t> RangeOf(const KZ_Containable* owner);
  // Where `owner`'s entries lie: each run of them, first to past the last, in order.
  static std::vector<std::pair<std::size_t, std::size_t>> RunsOf(const KZ_Containable* owner);

  // Called by an object that goes away or is about to take another place:
  // the entries that name it keep the path it had (none when memory runs out).
  static void Retire(const KZ_Containable& object) noexcept;
};

class VLNEXP_API Journal::View {
 public:
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = JournalEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = JournalEntry;
    explicit iterator(std::size_t at) : at_(at) {}
    JournalEntry operator*() const { return Journal::At(at_); }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }
    bool operator!=(const iterator& other) const { return at_ != other.at_; }

   private:
    std::size_t at_;
  };
  std::size_t size() const { return Journal::Size(); }
  bool empty() const { return size() == 0; }
  JournalEntry operator[](std::size_t i) const { return Journal::At(i); }
  JournalEntry back() const { return Journal::At(size() - 1); }
  iterator begin() const { return iterator(0); }
  iterator end() const { return iterator(size()); }
};
