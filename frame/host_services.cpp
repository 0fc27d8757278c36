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

template <class Service>
Service* Found(const char* name) {
  return reinterpret_cast<Service*>(HostService(name));
}

}  // namespace

void TellHost(LibraryMessage kind, const KZ_Containable* about, const KZ_Containable* subject, const char* format, ...) {
  static LibraryMessageService* const service = Found<LibraryMessageService>(kLibraryMessageService);
  if (!service) return;
  char text[kMessageLength];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  service(static_cast<int>(kind), about, subject, text);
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
  ShownText path{""};
  if (service) service(&member, root, path.text, sizeof path.text);
  return path;
}
