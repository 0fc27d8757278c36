// One log of every host call, in order. Tests and the driver read it.
#pragma once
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
    kAssign,            // object=target, value, valueKind, context, level, ordinal, a=applied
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
  explicit JournalEntry(Kind k) : kind(k) {}
  Kind kind;
  const KZ_Containable* object = nullptr;
  const KZ_Containable* owner = nullptr;
  std::string objectPath;  // path when recorded, used once the object is gone
  std::string name;
  std::string text;  // registration: how the member registered ("", "external", ...)
  std::optional<std::string> description;
  YWValue value;
  int valueKind = -1;  // KZ_Value::Kind, or -1
  int context = 0, level = 0, ordinal = 0;
  int a = 0, b = 0, c = 0;

  // The object's member path relative to root (the object's path when root is null).
  std::string PathFrom(const KZ_Containable* root) const;
};

class VLNEXP_API Journal {
 public:
  static void Clear();
  // While recording is off, Add keeps nothing: a host that solves at length
  // keeps no log of the calls it makes. The flowsheet reads the log while it
  // sets an instance up, so recording must be on then. On at start.
  static void SetRecording(bool on);
  static bool Recording();
  static void Add(JournalEntry entry);
  static const std::vector<JournalEntry>& Entries();
  // Entries of one kind, optionally only those whose owner is `owner`.
  static std::vector<JournalEntry> Of(JournalEntry::Kind kind, const KZ_Containable* owner = nullptr);
};
