/*
 * Passes the library's messages to the host and asks it for display texts and member paths,
 * through services looked up by name at run time. TellHost formats a message, which then either
 * waits in the innermost HeldMessages or goes to Give, where repeats within a set-up of equations
 * are dropped before the host's service is called. The running set-up, the innermost hold and the
 * table of told messages are plain globals, so TellingOnce and HeldMessages objects must end in
 * the reverse order of their making.
 */
#include "frame/host_services.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "frame/create.h"

namespace {

using AnyFunction = void (*)();

// The host's service of that name, or null.
AnyFunction HostService(const char* name) {
#if defined(_WIN32)
  HMODULE host = GetModuleHandleA("vlnexp.dll");
  return host ? reinterpret_cast<AnyFunction>(GetProcAddress(host, name)) : nullptr;
#else
  return reinterpret_cast<AnyFunction>(dlsym(RTLD_DEFAULT, name));
#endif
}

template <class Service>
Service* Found(const char* name) {
  return reinterpret_cast<Service*>(HostService(name));
}

// The messages told in set-ups of equations, by their owner and a hash of
// what they say; where they fill the room, a message is told again.
struct Told {
  const KZ_Containable* owner;
  std::uint64_t message;
};
Told told[256];
int toldCount = 0;
const KZ_Containable* settingUp = nullptr;  // the owner of the set-up running

std::uint64_t HashOf(LibraryMessage kind, const KZ_Containable* about, const KZ_Containable* subject,
                     const char* text) {
  // The addresses are mixed in along with the text, so the same words about another object count
  // as a different message.
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
  mix(static_cast<std::uint64_t>(kind));
  mix(reinterpret_cast<std::uintptr_t>(about));
  mix(reinterpret_cast<std::uintptr_t>(subject));
  for (const char* c = text; *c; ++c) mix(static_cast<unsigned char>(*c));
  return hash;
}

// Whether the set-up running told the message before; keeps it where not.
bool ToldBefore(std::uint64_t message) {
  for (int i = 0; i < toldCount; ++i)
    if (told[i].owner == settingUp && told[i].message == message) return true;
  // A full table records nothing more, but messages already in it are still recognised.
  if (toldCount < static_cast<int>(std::size(told))) told[toldCount++] = {settingUp, message};
  return false;
}

}  // namespace

// Set-ups can nest: the inner owner takes over and the outer one returns afterwards. What was told
// stays recorded until ForgetTold.
TellingOnce::TellingOnce(const KZ_Containable& owner) : before_(settingUp) { settingUp = &owner; }
TellingOnce::~TellingOnce() { settingUp = before_; }

void ForgetTold(const KZ_Containable& owner) {
  int kept = 0;
  // Closes the gaps in place; kept never passes i, so no entry is overwritten before it is read.
  for (int i = 0; i < toldCount; ++i)
    if (told[i].owner != &owner) told[kept++] = told[i];
  toldCount = kept;
}

struct HeldMessages::Held {
  Held* next;
  LibraryMessage kind;
  const KZ_Containable* about;
  const KZ_Containable* subject;
  char text[1];  // as long as the message
};

namespace {

HeldMessages* holding = nullptr;  // the hold messages wait in, the innermost

void Give(LibraryMessage kind, const KZ_Containable* about, const KZ_Containable* subject, const char* text) {
  // Looked up once, at the first message; a service not found then stays absent and messages are
  // dropped.
  static LibraryMessageService* const service = Found<LibraryMessageService>(kLibraryMessageService);
  if (!service) return;
  // Stop messages are neither checked nor recorded, so they always go through.
  if (settingUp && kind != LibraryMessage::kStop && ToldBefore(HashOf(kind, about, subject, text))) return;
  service(static_cast<int>(kind), about, subject, text);
}

}  // namespace

HeldMessages::HeldMessages() : before_(holding) { holding = this; }

HeldMessages::~HeldMessages() {
  // Give does not look at holding, so these messages go to the host and not into an outer hold.
  Tell();
  holding = before_;
}

void HeldMessages::Tell() {
  for (Held* held = first_; held; held = held->next) Give(held->kind, held->about, held->subject, held->text);
  Drop();
}

bool HeldMessages::Keep(LibraryMessage kind, const KZ_Containable* about, const KZ_Containable* subject,
                        const char* text) {
  const std::size_t length = std::strlen(text);
  // Held already counts one character, which covers the terminator: "abc" adds 3 bytes and copies
  // 4.
  void* memory = AllocateForHost(sizeof(Held) + length);
  if (!memory) return false;
  Held* held = new (memory) Held{nullptr, kind, about, subject, {}};
  std::memcpy(held->text, text, length + 1);
  *last_ = held;
  // last_ points at the link to fill next, so messages are told in the order they were kept.
  last_ = &held->next;
  return true;
}

void HeldMessages::Drop() {
  while (Held* held = first_) {
    first_ = held->next;
    FreeForHost(held);
  }
  last_ = &first_;
}

void TellHost(LibraryMessage kind, const KZ_Containable* about, const KZ_Containable* subject, const char* format,
              ...) {
  char text[kMessageLength];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // A message that cannot be kept for want of memory is told at once, ahead of those waiting.
  if (holding && kind != LibraryMessage::kStop && holding->Keep(kind, about, subject, text)) return;
  Give(kind, about, subject, text);
}

ShownText Shown(const char* text) {
  static ShownTextService* const service = Found<ShownTextService>(kShownTextService);
  ShownText shown{""};
  if (service)
    service(text, shown.text, sizeof shown.text);
  else
    std::snprintf(shown.text, sizeof shown.text, "%s", text ? text : "");
  return shown;
}

ShownText MemberPath(const KZ_Containable& member, const KZ_Containable* root) {
  static MemberPathService* const service = Found<MemberPathService>(kMemberPathService);
  // Without the service the path stays empty.
  ShownText path{""};
  if (service) service(&member, root, path.text, sizeof path.text);
  return path;
}
