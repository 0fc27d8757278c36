// What the stand-in offers the model library beyond the platform's
// interface, found by name at run time (kz_diagnostic.h).
#include <cstring>

#include "kz_diagnostic.h"
#include "kz_object.h"
#include "library_subjects.h"

namespace {

// Appends to a text that stays terminated within its size: a message may be
// given while memory has run out.
struct Writer {
  char* text;
  std::size_t size;
  std::size_t used = 0;
  void Add(const char* part, std::size_t length) {
    const std::size_t room = size - 1 - used;
    const std::size_t n = length < room ? length : room;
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
    if (out.used > 0) out.Add(".");
    out.Add(at.Name());
    return;
  }
  out.Add("(");
  for (std::size_t i = 0; i < index.size(); ++i) {
    if (i > 0) out.Add(", ");
    out.Add(index[i].c_str());
  }
  out.Add(")");
}

// The instance's member path, the root's name first ("RXNCFG.RXNPARAM(R1)"),
// or for an unnamed instance at the root its container id up to the tab
// ("Structure LHHWRXNPARAM").
void WriteName(const KZ_Containable& instance, Writer& out) {
  WritePath(instance, out);
  if (out.used > 0) return;
  if (const auto* type = dynamic_cast<const KZ_Type*>(&instance)) {
    const char* id = type->KZ_DefaultDESCRIPTION();
    out.Add(id, std::strcspn(id, "\t"));
  }
}

// Whether the user gave the member its value.
bool GivenByUser(const KZ_Containable* member) {
  const auto* value = dynamic_cast<const KZ_VarParamProp*>(member);
  return value && value->IsUserGiven();
}

}  // namespace

void vlnexpLibraryMessage(int kind, const KZ_Containable* about, const KZ_Containable* subject, const char* text) {
  char name[160] = "";
  if (about) {
    Writer out{name, sizeof name};
    WriteName(*about, out);
  }
  const char* separator = about ? ": " : "";
  if (!text) text = "";
  host::NoteLibrarySubject(about, subject, text);
  if (kind == 1 && subject && !GivenByUser(subject)) kind = 0;
  if (kind == 1 && subject) {
    if (host::ValueRefused(subject)) return;
    host::NoteRefusedValue(subject);
  }
  switch (kind) {
    case 1:
      host::RefuseUserValue("%s%s%s", name, separator, text);
      break;
    case 2:
      host::Fatal("%s%s%s", name, separator, text);
    default:
      host::Diagnose("%s%s%s", name, separator, text);
      break;
  }
}

void vlnexpMemberPath(const KZ_Containable* member, const KZ_Containable* root, char* text, int size) {
  if (!text || size <= 0) return;
  text[0] = '\0';
  if (!member) return;
  Writer out{text, static_cast<std::size_t>(size)};
  const std::string path = member->PathFrom(root ? root : member->Owner());
  out.Add(path.c_str(), path.size());
}
