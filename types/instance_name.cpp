/*
 * Builds the text that names an instance in a message, in a fixed buffer returned by value, so
 * nothing here allocates the result. InstancePath recurses up the owners and writes on the way
 * back, root first. InstanceName falls back on the container id when that path is empty.
 */
#include "types/instance_name.h"

#include <cstring>

#include "kz_model.h"

namespace {
// Appends to a text that stays terminated within its size.
struct Writer {
  char* text;
  size_t size;
  size_t used = 0;
  void Add(const char* part, size_t length) {
    // One byte stays reserved for the terminator: with size 160 and used 150, room is 9, so a
    // longer part loses its tail. The subtraction needs used below size, which the clamp on n
    // preserves.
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
  WritePath(*at.Owner(), out);
  const auto& index = at.ElementIndex();
  if (index.empty()) {
    // No dot is written while the text is empty, so a member T of an unnamed root reads "T" and
    // not ".T".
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

InstanceText InstancePath(const KZ_Containable& instance) {
  InstanceText path;
  Writer out{path.text, sizeof path.text};
  out.Add("");
  WritePath(instance, out);
  return path;
}

InstanceText InstanceName(const KZ_Type& instance) {
  InstanceText name = InstancePath(instance);
  if (name.text[0] == '\0') {
    Writer out{name.text, sizeof name.text};
    const char* id = instance.KZ_DefaultDESCRIPTION();
    // Without a tab strcspn returns the full length, so the whole id is taken.
    out.Add(id, std::strcspn(id, "\t"));
  }
  return name;
}
