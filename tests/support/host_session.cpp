/*
 * Creates types from the built library, runs the host driver as a separate process, and turns
 * journals, transcripts and procedure calls into lines that tests can compare. RunDriver's output
 * feeds Section, and Unbound brings a bound form's lines to the shape of the plain form's.
 */
#include "support/host_session.h"

#include <sys/wait.h>
#include <cstdio>

#include "dynamic_library.h"
#include "kz_evaluator.h"
#include "kz_procedure.h"
#include "support/driver_runs.h"

KZ_ModelType* CreateByFactory(const std::string& type) {
  // Static, so the library is opened once, on the first call.
  static dynamic_library::Handle library = dynamic_library::Open(TAVRELO_LIBRARY_PATH);
  auto factory = dynamic_library::Function<KZ_ModelType*()>(library, (type + "Factory").c_str());
  return factory ? factory() : nullptr;
}

std::vector<JournalEntry> EntriesIn(const KZ_Containable* root, JournalEntry::Kind kind) {
  std::vector<JournalEntry> found;
  for (const auto& e : Journal::Entries()) {
    // Liveness is checked before the owner chain is followed, because entries can outlast their
    // objects. An entry without an object is placed by its owner.
    if (e.kind != kind || !KZ_Containable::IsLive(e.object ? e.object : e.owner)) continue;
    for (const KZ_Containable* at = e.object ? e.object : e.owner; at; at = at->Owner())
      if (at == root) {
        found.push_back(e);
        break;
      }
  }
  return found;
}

std::vector<std::string> RunDriver(const std::string& arguments, int* exitCode) {
  // Run in the shell's place (Driver), so that a driver ended by a signal is
  // told from one that exits.
  std::vector<std::string> lines;
  FILE* pipe = popen((Driver() + LibraryOption() + arguments).c_str(), "r");
  if (!pipe) return lines;
  char buffer[4096];
  std::string current;
  while (fgets(buffer, sizeof buffer, pipe)) {
    // A line longer than the buffer arrives in pieces, which are joined until the newline comes.
    current += buffer;
    if (!current.empty() && current.back() == '\n') {
      current.pop_back();
      lines.push_back(current);
      current.clear();
    }
  }
  int status = pclose(pipe);
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return lines;
}

std::vector<std::string> Section(const std::vector<std::string>& transcript, const std::string& heading) {
  std::vector<std::string> lines;
  bool inside = false;
  for (const auto& line : transcript) {
    // A non-empty line that does not start with a space is a heading and opens or closes the
    // section. Empty lines inside the section are kept.
    if (!line.empty() && line[0] != ' ') {
      inside = line == heading;
      continue;
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

// For example, "PARENT.T mode 1 id 203 flag 0" becomes "T mode 1 flag 0", and 203 is appended to
// `ids`.
std::string Unbound(std::string line, std::vector<int>& ids) {
  for (size_t at; (at = line.find("PARENT.")) != std::string::npos;) line.erase(at, 7);
  if (size_t at = line.find(" id "); at != std::string::npos) {
    const size_t end = line.find(' ', at + 4);
    ids.push_back(std::stoi(line.substr(at + 4, end - at - 4)));
    line.erase(at, end - at);
  }
  return line;
}

std::vector<std::string> CallLines(KZ_ModelType& model) {
  std::vector<std::string> lines;
  const KZ_ProcedureType* last = nullptr;
  for (KZ_EquationType* made : model.ProcedureCalls().Equations()) {
    auto* equation = dynamic_cast<KZ_ProcedureEquationType*>(made);
    // Neighbouring equations that share a procedure belong to one call, so only the first gives a
    // line.
    if (!equation || equation->Procedure() == last) continue;
    last = equation->Procedure();
    std::string name = equation->Name();
    // Cuts the name at its last bracket; a name without one stays whole, as rfind then gives npos.
    lines.push_back(name.substr(0, name.rfind('[')) + " mode " + std::to_string(last->Mode()) + " id " +
                    std::to_string(equation->CallId()) + " flag " + std::to_string(equation->Flag()) + ": " +
                    host::RenderCallArguments(*last, &model));
  }
  return lines;
}
