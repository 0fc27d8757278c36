#include "support/driver_runs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/build_paths.h"

ShellResult Shell(const std::string& command, const std::string& redirect) {
  EXPECT_NE(command.find("exec "), std::string::npos) << command;
  ShellResult result;
  FILE* pipe = popen((command + " 2>&1" + redirect).c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string DriverFile() { return VLNEXP_DRIVER_PATH; }
std::string Driver() { return "exec " + DriverFile(); }
std::string LibraryOption() { return std::string(" --lib ") + TAVRELO_LIBRARY_PATH + " "; }

DriverRun Drive(const std::string& arguments, const std::string& environment) {
  const std::string messages = ::testing::TempDir() + "vlnexp_messages_" + std::to_string(getpid()) + ".txt";
  const ShellResult result = Shell(environment + Driver() + LibraryOption() + arguments, " 2>" + messages);
  DriverRun run{result.exitCode, result.output, ""};
  std::ifstream file(messages);
  run.output = std::string(std::istreambuf_iterator<char>(file), {}) + run.transcript;
  std::remove(messages.c_str());
  return run;
}

DriverRun ExpectTheSameBuildWithoutServices(const std::string& arguments, const DriverRun& offered) {
  const std::string hiding =
      std::string("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD=") +
      SERVICES_HIDDEN_PATH + " ";
  const DriverRun hidden = Drive(arguments, hiding);
  EXPECT_NE(hidden.exitCode, -1) << arguments << ", the services hidden: aborted\n" << hidden.output;
  EXPECT_EQ(hidden.transcript, offered.transcript) << arguments << ", the services hidden";
  return hidden;
}

void ExpectTheSameOutcomeOnAnyHost(const std::string& arguments, const DriverRun& run) {
  // Both options in one run, for the cost of one: what either shows, both together show.
  const DriverRun other = Drive(arguments, "VLNEXP_STANDIN_HOST=trees-first,find-any-index ");
  const auto messages = [](const DriverRun& of) {
    return of.output.substr(0, of.output.size() - of.transcript.size());
  };
  EXPECT_EQ(other.exitCode, run.exitCode) << arguments << ", on another host\n" << other.output;
  EXPECT_EQ(messages(other), messages(run)) << arguments << ", on another host";
  EXPECT_EQ(TranscriptSection(other.transcript, "Equations:"), TranscriptSection(run.transcript, "Equations:"))
      << arguments << ", on another host";
}

std::multiset<std::string> TranscriptSection(const std::string& transcript, const std::string& heading) {
  std::multiset<std::string> lines;
  std::istringstream in(transcript);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(" "))
      inside = line == heading;
    else if (inside)
      lines.insert(line);
  }
  return lines;
}
