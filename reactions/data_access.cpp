/*
 * Builds readable instance names and condenses data problems into one diagnostic. InstanceName has
 * WritePath fill a fixed buffer through Writer, which truncates long text. DataCheck keeps the
 * first note, counts the rest and reports when destroyed, so its owner must outlive it.
 */
#include "reactions/data_access.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kz_diagnostic.h"

namespace {
// Appends to a text that stays terminated within its size.
struct Writer {
  char* text;
  size_t size;
  size_t used = 0;
  void Add(const char* part, size_t length) {
    // One byte is reserved for the terminator: with size 8 and used 5, room is 2, so adding "abcd"
    // stores "ab".
    const size_t room = size - 1 - used;
    const size_t n = length < room ? length : room;
    std::memcpy(text + used, part, n);
    used += n;
    text[used] = '\0';
  }
  void Add(const char* part) { Add(part, std::strlen(part)); }
};

void WritePath(const KZ_Containable& at, Writer& out) {
  if (!at.Owner()) {
    out.Add(at.Name());
    return;
  }
  // Owners are written first, so the path reads from the outermost inwards; an array element adds
  // just its index, as in "X(1, 2)".
  WritePath(*at.Owner(), out);
  const auto& index = at.ElementIndex();
  if (index.empty()) {
    if (out.used > 0) out.Add(".");
    out.Add(at.Name());
    return;
  }
  out.Add("(");
  for (size_t i = 0; i < index.size(); ++i) {
    if (i > 0) out.Add(", ");
    out.Add(index[i].c_str());
  }
  out.Add(")");
}
}  // namespace

InstanceText InstanceName(const KZ_Type& instance) {
  InstanceText name;
  Writer out{name.text, sizeof name.text};
  out.Add("");
  WritePath(instance, out);
  if (out.used == 0) {
    const char* id = instance.KZ_DefaultDESCRIPTION();
    out.Add(id, std::strcspn(id, "\t"));
  }
  return name;
}

void DataCheck::Note(const char* format, ...) {
  if (count_++ > 0) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(first_, sizeof first_, format, args);
  va_end(args);
}

DataCheck::~DataCheck() {
  if (count_ == 0) return;
  host::Diagnose("%s: %d inconsistent entr%s in the reaction data skipped, the first: %s",
                 InstanceName(owner_).text, count_, count_ == 1 ? "y" : "ies", first_);
}
