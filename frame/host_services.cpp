#include "frame/host_services.h"

#include <cstdarg>
#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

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

// The services, as the stand-in declares them (kz_diagnostic.h).
using MessageService = void(int kind, const KZ_Containable* about, const KZ_Containable* subject, const char* text);
using PathService = void(const KZ_Containable* member, const KZ_Containable* root, char* text, int size);
using ShownService = void(const char* text, char* shown, int size);

template <class Service>
Service* Found(const char* name) {
  return reinterpret_cast<Service*>(HostService(name));
}

}  // namespace

void TellHost(HostMessage kind, const KZ_Containable* about, const KZ_Containable* subject, const char* format, ...) {
  static MessageService* const service = Found<MessageService>("vlnexpLibraryMessage");
  if (!service) return;
  char text[kMessageLength];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  service(static_cast<int>(kind), about, subject, text);
}

ShownText Shown(const char* text) {
  static ShownService* const service = Found<ShownService>("vlnexpShownText");
  ShownText shown{""};
  if (service)
    service(text, shown.text, sizeof shown.text);
  else
    std::snprintf(shown.text, sizeof shown.text, "%s", text ? text : "");
  return shown;
}

ShownText MemberPath(const KZ_Containable& member, const KZ_Containable* root) {
  static PathService* const service = Found<PathService>("vlnexpMemberPath");
  ShownText path{""};
  if (service) service(&member, root, path.text, sizeof path.text);
  return path;
}
