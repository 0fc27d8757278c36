/*
 * Builds a flowsheet with a chemistry block and an electrolyte flash that names it, for tests to
 * set up and read back. The constructor makes and links both blocks and gives the chemistry its
 * settings. SetUp then gives the flash its own and sets it up, after which Assignments and Written
 * report on it. The journal is shared by the whole process and cleared when a session starts, so a
 * second session wipes the entries an earlier one would read.
 */
#include "support/eflash_session.h"

#include <gtest/gtest.h>

#include "kz_journal.h"
#include "kz_refs.h"
#include "support/host_session.h"
#include "support/property_session.h"

const PropertySettings kWorkedChemistry = {
    {"NRXN", "1,2,3"},     {"NSRXN", "2"},       {"RXN_TYPE(2)", "Salt"}, {"REAC(1)", "A"},      {"PROD(1)", "B"},
    {"REAC(2)", "S"},      {"PROD(2)", "B,C"},   {"REAC(3)", "A"},        {"PROD(3)", "D"},      {"CTYPE(B)", "Ion"},
    {"CTYPE(C)", "Ion"},   {"CTYPE(S)", "Salt"}, {"CSALT(S)", "2"},       {"STOIC(1, A)", "-1"}, {"STOIC(1, B)", "1"},
    {"STOIC(2, S)", "-1"}, {"STOIC(2, B)", "1"}, {"STOIC(2, C)", "1"},    {"STOIC(3, A)", "-1"}, {"STOIC(3, D)", "1"}};

EflashSession::EflashSession(const char* type, const std::vector<std::string>& components,
                             const PropertySettings& given, const std::vector<std::string>& chemistryComponents) {
  Journal::Clear();
  HostLinks::Clear();
  chemistry = sheet.AddStructure("Chemistry.E1", CreateByFactory("CHEMISTRY"));
  flash = sheet.Add("F", CreateByFactory(type));
  // The failure is recorded without throwing, so the constructor returns a session with no
  // components, links or settings.
  if (!chemistry || !flash) {
    ADD_FAILURE() << "no " << type << " or CHEMISTRY";
    return;
  }
  EXPECT_TRUE(sheet.SetComponents(chemistry, chemistryComponents));
  EXPECT_TRUE(sheet.SetComponents(flash, components));
  sheet.Link(chemistry);
  sheet.Link(flash);
  for (const auto& [path, value] : given) EXPECT_TRUE(sheet.SetValue(chemistry, path, value)) << path;
  EXPECT_TRUE(sheet.SetValue(flash, "CHEMISTRYNAME", "Chemistry.E1"));
}

// This body runs before the members are destroyed, so the links go while the sheet still exists.
EflashSession::~EflashSession() { HostLinks::Clear(); }

bool EflashSession::SetUp(const PropertySettings& settings) {
  // Stops at the first refused setting: those before it stay given, and the flash is not set up.
  for (const auto& [path, value] : settings)
    if (!sheet.SetValue(flash, path, value)) return false;
  return sheet.SetUp(flash);
}

std::vector<std::string> EflashSession::Assignments() const {
  std::vector<std::string> lines;
  const auto& entries = Journal::Entries();
  for (size_t i = sheet.AssignmentsStart(); i < entries.size(); ++i) {
    const JournalEntry& e = entries[i];
    if (e.kind != JournalEntry::kAssign) continue;
    lines.push_back(std::to_string(e.ordinal) + " " + e.PathFrom(flash) + " " +
                    KZ_Value::KindName(KZ_Value::Kind(e.valueKind)) + " " + e.value.Text());
  }
  return lines;
}

std::vector<std::string> EflashSession::Written() const { return WrittenEquations(sheet, flash); }
