/*
 * Narrows a session's equations to one block and, if asked, to a range of statement numbers. Block
 * works on the written lines, while Names reads the recorded equations directly and Runs condenses
 * those names to statements. Both ranged forms share Within, which relies on each line starting
 * with the equation's name. Blocks count from the model's first, so the model must be set up
 * beforehand.
 */
#include "support/polymer_session.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "kz_agreement.h"

const char* const kCompositeAttributes =
    "ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,FRAGFLOW,HTHFLOW,LSMOM,LSFLOW,LEFLOW,CIS-FLOW,TRANSFLO,TDBFLOW,XFLOW";
const char* const kSiteAttributes =
    "SZMOM,SSFLOW,SSMOM,STMOM,SLCB,SSCB,SATFLOW,LSSMOM,LSSFLOW,LSEFLOW,ASSMOM,ASSFLOW,ASEFLOW,DSSMOM,DSSFLOW,"
    "DSEFLOW";
const char* const kCatalystAttributes = "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW,P0FLOW,PT0FLOW,CIONFLOW";

bool PolymerSession::SetUp(const Settings& common, const Settings& more) {
  // The second list is applied later, so for a path in both lists its value is the last one set.
  Settings settings = common;
  settings.insert(settings.end(), more.begin(), more.end());
  return SetUp(settings);
}

bool PolymerSession::SetUp(const Settings& settings, std::string& reported) {
  ::testing::internal::CaptureStderr();
  const bool setUp = SetUp(settings);
  reported = ::testing::internal::GetCapturedStderr();
  return setUp;
}

std::vector<std::string> PolymerSession::Block(int k) const {
  // The leading comma and space keep block 3 from matching 13. "KZ_Eqn9, 3: T" becomes "KZ_Eqn9:
  // T", with the block number cut out.
  const std::string mark = ", " + std::to_string(k) + ": ";
  std::vector<std::string> lines;
  for (const std::string& line : Written()) {
    const size_t at = line.find(mark);
    if (at != std::string::npos) lines.push_back(line.substr(0, at) + ": " + line.substr(at + mark.size()));
  }
  return lines;
}

namespace {
// The statement number of an equation name or a written line ("KZ_Eqn214[1_2]: ...").
int NumberOf(const std::string& name) { return std::atoi(name.c_str() + std::string("KZ_Eqn").size()); }

std::vector<std::string> Within(const std::vector<std::string>& lines, int first, int last) {
  std::vector<std::string> within;
  // Both bounds are inclusive, so equal bounds select a single statement.
  for (const std::string& line : lines)
    if (NumberOf(line) >= first && NumberOf(line) <= last) within.push_back(line);
  return within;
}
}  // namespace

std::vector<std::string> PolymerSession::Block(int k, int first, int last) const {
  return Within(Block(k), first, last);
}

std::vector<std::string> PolymerSession::Names(int k, int first, int last) const {
  return Within(Names(k), first, last);
}

std::vector<std::string> PolymerSession::Names(int k) const {
  std::vector<std::string> names;
  for (const RecordedEquation& e : model->Equations())
    if (e.block - sheet.FirstBlock(model) == k) names.push_back(e.name);
  return names;
}

std::vector<std::string> PolymerSession::Runs(int k) const { return Runs(k, 1, 433); }

std::vector<std::string> PolymerSession::Runs(int k, int first, int last) const {
  std::vector<std::string> runs;
  // Only the previous entry is compared, so a statement that returns after another is listed
  // again: KZ_Eqn5[1], KZ_Eqn5[2], KZ_Eqn6, KZ_Eqn5[3] give KZ_Eqn5, KZ_Eqn6, KZ_Eqn5.
  for (const std::string& name : Names(k, first, last))
    if (runs.empty() || runs.back() != StatementOf(name)) runs.push_back(StatementOf(name));
  return runs;
}

std::string PolymerSession::Disagreement() const {
  const auto agreement = host::CheckPassAgreement(*model);
  return agreement.Agrees() ? "" : agreement.Report();
}
