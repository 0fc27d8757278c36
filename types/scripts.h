// Named scripts that a type hands to the host's script engine, held as lines
// of text: a table of the script's name, its lines (each ending in a newline)
// and a null pointer.
//
//   class TAVRELO_API KZ_LOGICGATE : public KZ_GENERICMODEL {
//     KZ_GENERATED_TYPE(KZ_LOGICGATE, KZ_GENERICMODEL)
//     KZ_SCRIPTED
//   };
//   // .cpp
//   const char* const kInitialize[] = {"Initialize", "Sub Initialize\n", ..., nullptr};
//   KZ_DEFINE_SCRIPT(KZ_LOGICGATE, kInitialize)
//
// StaticScript builds the two script objects on its first call (the table's
// script, then the end marker) and answers through the host's lookup by name;
// Script answers what StaticScript answers.
#pragma once
#include "kz_model.h"

// The characters of a script's lines, its name not counted.
inline int ScriptLength(const char* const* table) {
  int total = 0;
  for (const char* const* line = table + 1; *line; ++line)
    for (const char* c = *line; *c; ++c) ++total;
  return total;
}

#define KZ_SCRIPTED                                                     \
  static const char16_t* StaticScript(const char16_t* name, int index); \
  const char16_t* Script(const char16_t* name, int index) override;

#define KZ_DEFINE_SCRIPT(Self, TABLE)                                                                       \
  const char16_t* Self::StaticScript(const char16_t* name, int index) {                                     \
    static const KZ_Script scripts[] = {KZ_Script(TABLE, 0, ScriptLength(TABLE)), KZ_Script(TABLE, -1, 0)}; \
    return KZ_Script::Script(scripts, name, index);                                                         \
  }                                                                                                         \
  const char16_t* Self::Script(const char16_t* name, int index) { return StaticScript(name, index); }
