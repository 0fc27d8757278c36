/*
 * Turns the journal's registration entries for one owner into text, so that a type's members can
 * be compared as plain strings.
 */
#include "support/registrations.h"

#include "kz_journal.h"

std::vector<std::string> OwnMembers(const KZ_Containable* owner) {
  std::vector<std::string> lines;
  for (const auto& e : Journal::Of(JournalEntry::kRegister, owner)) {
    if (e.name == "ComponentList") continue;
    std::string line = e.name + "  " + (e.description ? "\"" + *e.description + "\"" : "(none)") + "  direction " +
                       std::to_string(e.a);
    if (e.text == "global") line += "  global";
    // The entry can outlive its object, so the object is asked only while it is live.
    const int portType = KZ_Containable::IsLive(e.object) ? e.object->HostPortTypeValue() : -1;
    if (portType >= 0) line += "  port type " + std::to_string(portType);
    lines.push_back(line);
  }
  return lines;
}
