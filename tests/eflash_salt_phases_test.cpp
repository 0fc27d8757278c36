// An electrolyte flash over a chemistry of two salt reactions, through the
// driver as a user runs it: the salt phases start as their pure salts where
// the chemistry's NSRXN holds both reactions; where it lacks them, given
// none or refused, each statement that would reach a salt phase of theirs
// is skipped, the flash's equations refuse the chemistry, and a vapour-only
// flash, which reads none of it, notes what was skipped.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/driver_runs.h"

namespace {

// Salt S of reaction 1, S -> B + C, and salt T of reaction 2, T -> B + C,
// both of type "Salt"; reaction 3, S -> T, of no type given.
const std::string kTwoSalts =
    "--structure Chemistry.E1=CHEMISTRY --set Chemistry.E1.ComponentList=B,C,S,T --set Chemistry.E1.NRXN=1,2,3 "
    "--set 'Chemistry.E1.RXN_TYPE(1)=Salt' --set 'Chemistry.E1.RXN_TYPE(2)=Salt' "
    "--set 'Chemistry.E1.REAC(1)=S' --set 'Chemistry.E1.PROD(1)=B,C' --set 'Chemistry.E1.REAC(2)=T' "
    "--set 'Chemistry.E1.PROD(2)=B,C' --set 'Chemistry.E1.REAC(3)=S' --set 'Chemistry.E1.PROD(3)=T' "
    "--set 'Chemistry.E1.CTYPE(B)=Ion' --set 'Chemistry.E1.CTYPE(C)=Ion' --set 'Chemistry.E1.CTYPE(S)=Salt' "
    "--set 'Chemistry.E1.CTYPE(T)=Salt' --set 'Chemistry.E1.CSALT(S)=1' --set 'Chemistry.E1.CSALT(T)=2' "
    "--set 'Chemistry.E1.STOIC(1,S)=-1' --set 'Chemistry.E1.STOIC(1,B)=1' --set 'Chemistry.E1.STOIC(1,C)=1' "
    "--set 'Chemistry.E1.STOIC(2,T)=-1' --set 'Chemistry.E1.STOIC(2,B)=1' --set 'Chemistry.E1.STOIC(2,C)=1' "
    "--set 'Chemistry.E1.STOIC(3,S)=-1' --set 'Chemistry.E1.STOIC(3,T)=1' ";
const std::string kFlash = "PROPS_EFLASH --set CHEMISTRYNAME=Chemistry.E1 --set ComponentList=B,C,S,T ";

// The transcript's assignments of ordinals 71 to 84, in order.
std::vector<std::string> Ordinals71To84(const std::string& transcript) {
  std::vector<std::string> lines;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    const std::string ordinal = line.substr(0, line.find_first_not_of(" 0123456789"));
    if (ordinal.starts_with("  ") && ordinal.ends_with("  ") && ordinal.size() == 6 && ordinal >= "  71  " &&
        ordinal <= "  84  ")
      lines.push_back(line);
  }
  return lines;
}

std::string Line(int ordinal, const std::string& target, const std::string& kind, const std::string& value) {
  return "  " + std::to_string(ordinal) + "  " + target + "  " + kind + "  " + value;
}

TEST(EflashSaltPhases, EachStatementReachingASaltPhaseTheChemistryLacksIsSkipped) {
  // Both reactions are local, and both salt reactions; reaction 3 is local
  // only (every component is in two reactions: no starting extent).
  const std::vector<std::string> local = {Line(71, "NRXN", "general", "1\""), Line(73, "NSRXN", "general", "1\""),
                                          Line(71, "NRXN", "general", "1\"2\""), Line(73, "NSRXN", "general", "1\"2\""),
                                          Line(71, "NRXN", "general", "1\"2\"3\"")};
  // Each phase a pure salt: the ion products X(B) X(C) at the even 1/4,
  // each salt's share XS 1/4, above 1e-5, so slack 0.
  auto salted = [&](bool vapourLiquid) {
    std::vector<std::string> lines = local;
    auto y = [&](const char* c) {
      if (vapourLiquid) lines.push_back(Line(77, std::string("Y(") + c + ")", "real", "0"));
    };
    lines.push_back(Line(75, "XIONPROD(1)", "real", "0.0625"));
    lines.push_back(Line(75, "XIONPROD(2)", "real", "0.0625"));
    for (const char* ion : {"B", "C"}) {
      y(ion);
      for (const char* r : {"1", "2"}) lines.push_back(Line(83, std::string("W(") + r + ", " + ion + ")", "real", "0"));
    }
    // Each salt's own phase, then the other, in the order of NSRXN.
    lines.push_back(Line(76, "X(S)", "real", "0"));
    y("S");
    lines.insert(lines.end(), {Line(78, "W(1, S)", "real", "1"), Line(79, "XSALT(1)", "real", "0.25"),
                               Line(80, "SFACTOR(1)", "integer", "0"), Line(83, "W(2, S)", "real", "0")});
    lines.push_back(Line(76, "X(T)", "real", "0"));
    y("T");
    lines.insert(lines.end(), {Line(83, "W(1, T)", "real", "0"), Line(78, "W(2, T)", "real", "1"),
                               Line(79, "XSALT(2)", "real", "0.25"), Line(80, "SFACTOR(2)", "integer", "0")});
    return lines;
  };
  // No salt phase to reach: the salts' X and, with a liquid, the Y of each
  // component of no VLE type.
  auto lacking = [&](bool vapourLiquid) {
    std::vector<std::string> lines = local;
    for (const char* c : {"B", "C", "S", "T"}) {
      if (*c == 'S' || *c == 'T') lines.push_back(Line(76, std::string("X(") + c + ")", "real", "0"));
      if (vapourLiquid) lines.push_back(Line(77, std::string("Y(") + c + ")", "real", "0"));
    }
    return lines;
  };
  const std::string chemistryRefuses =
      "vlnexp: Chemistry.E1: NSRXN holds 3, whose RXN_TYPE is not \"Salt\": its salt reactions must be reactions of "
      "NRXN whose RXN_TYPE is \"Salt\"\n";
  const std::string flashRefuses =
      "vlnexp: Model PROPS_EFLASH: local salt reaction 1 is not in the NSRXN of chemistry \"Chemistry.E1\", over "
      "which the salt phases are sized\n";
  // The two ion products and the eight shares of the four components.
  const std::string skipped =
      "vlnexp: Model PROPS_EFLASH: 10 statements reading the chemistry skipped, the first: local salt reaction 1 is "
      "not in the chemistry's NSRXN\n";
  const std::string vapourOnly = "--set VALIDPHASES=Vapor-Only";
  struct Case {
    std::string salts;  // the chemistry's NSRXN given
    std::string phases;
    int exitCode;
    std::string messages;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"--set Chemistry.E1.NSRXN=1,2 ", "", 0, "", salted(true)},
      {"--set Chemistry.E1.NSRXN=1,2 ", vapourOnly, 0, "", salted(false)},
      {"", "", kRefused, flashRefuses, lacking(true)},
      {"", vapourOnly, 0, skipped, lacking(false)},
      {"--set Chemistry.E1.NSRXN=1,2,3 ", "", kRefused, chemistryRefuses + flashRefuses, lacking(true)},
      {"--set Chemistry.E1.NSRXN=1,2,3 ", vapourOnly, kRefused, chemistryRefuses + skipped, lacking(false)},
  };
  for (const Case& c : cases) {
    const std::string arguments = kTwoSalts + c.salts + kFlash + c.phases;
    SCOPED_TRACE(arguments);
    const DriverRun run = Drive(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_EQ(run.output.substr(0, run.output.size() - run.transcript.size()), c.messages);
    EXPECT_EQ(Ordinals71To84(run.transcript), c.lines);
  }
}

}  // namespace
