// What the stand-in offers the model library beyond the platform's
// interface, found by name at run time (vlnexp_services.h).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "kz_diagnostic.h"
#include "kz_object.h"
#include "kz_set.h"
#include "kz_user_text.h"

namespace {

// Writes a text of `length` bytes as Printable cuts it, unescaped (the message
// it goes into is escaped as a whole), into `shown` of `size` bytes; `start`
// holds the text, or, of a longer one, more than its first kPrintableLength + 3
// bytes, which decide the cut.
void WriteShown(std::string_view start, std::size_t length, char* shown, int size) {
  const std::size_t part = host::PrintablePart(start);
  if (part == length) {
    // As "%.*s" writes it, without printf's cost for each message.
    const std::string_view kept = start.substr(0, std::min(part, static_cast<std::size_t>(size) - 1));
    const std::size_t n = std::min(kept.find('\0'), kept.size());
    std::memcpy(shown, kept.data(), n);
    shown[n] = '\0';
  } else {
    std::snprintf(shown, size, "%.*s...  (%zu bytes)", static_cast<int>(part), start.data(), length);
  }
}

// Appends to a text that stays terminated within its size, and counts what
// did not fit: a message may be given while memory has run out.
struct Writer {
  char* text;
  std::size_t size;
  std::size_t used = 0;
  std::size_t length = 0;  // of all that was added
  void Add(const char* part, std::size_t n) {
    length += n;
    const std::size_t room = size - 1 - used;
    if (n > room) n = room;
    std::memcpy(text + used, part, n);
    used += n;
    text[used] = '\0';
  }
  void Add(const char* part) { Add(part, std::strlen(part)); }
  void WriteShown(char* shown, int shownSize) const { ::WriteShown({text, used}, length, shown, shownSize); }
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

// The library's messages so far, by kind (LibraryMessagesGiven), and the
// names of the instances its refusals were about (LibraryRefusalsAbout).
int given[static_cast<int>(LibraryMessage::kFailure) + 1];
std::vector<std::string> refusalsAbout;

}  // namespace

int host::LibraryMessagesGiven(LibraryMessage kind) { return given[static_cast<int>(kind)]; }
const std::vector<std::string>& host::LibraryRefusalsAbout() { return refusalsAbout; }

void vlnexpLibraryMessage(int kind, const KZ_Containable* about, const KZ_Containable* subject, const char* text) {
  if (kind >= 0 && kind < static_cast<int>(std::size(given))) ++given[kind];
  char name[128] = "";
  if (about) {
    char path[160] = "";
    Writer out{path, sizeof path};
    WriteName(*about, out);
    out.WriteShown(name, sizeof name);
  }
  const char* separator = about ? ": " : "";
  if (!text) text = "";
  switch (static_cast<LibraryMessage>(kind)) {
    case LibraryMessage::kRefusedValue:
    case LibraryMessage::kRefusedInput:
      refusalsAbout.emplace_back(name);
      if (const auto* given = dynamic_cast<const KZ_VarParamProp*>(subject); about && given && given->IsUserGiven())
        host::LibraryRefusedUsersInput(*about);
      // A set its assignments refuse as it stands is one that arrays of the
      // instance would follow: the instance stops, and binds none of them.
      if (kind == static_cast<int>(LibraryMessage::kRefusedInput) && about && dynamic_cast<const KZ_Set*>(subject))
        host::LibraryStoppedOverASet(*about);
      host::RefuseUserValue("%s%s%s", name, separator, text);
      break;
    case LibraryMessage::kStop:
      host::Fatal("%s%s%s", name, separator, text);
    case LibraryMessage::kNote:
    case LibraryMessage::kFailure:
    default:
      host::Diagnose("%s%s%s", name, separator, text);
      break;
  }
}

void vlnexpMemberPath(const KZ_Containable* member, const KZ_Containable* root, char* text, int size) {
  if (!text || size <= 0) return;
  text[0] = '\0';
  if (!member) return;
  const std::string path = member->PathFrom(root ? root : member->Owner());
  WriteShown(path, path.size(), text, size);
}

void vlnexpShownText(const char* text, char* shown, int size) {
  if (!shown || size <= 0) return;
  const std::string_view whole = text ? text : "";
  WriteShown(whole, whole.size(), shown, size);
}
