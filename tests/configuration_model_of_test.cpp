// A framework model reaches its configuration model as IRXNCFGMODEL(ICFG)
// through its holder's array; an ICFG never assigned reads element 1, and an
// element the array does not have is reported, not read.
#include <gtest/gtest.h>

#include "frame/external.h"
#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "reactions/configuration_model_of.h"
#include "support/host_session.h"

// Copies the name its configuration model holds in its statements, and looks
// the model up once more in its equations.
#define KZ_TESTCFGREADER_MEMBERS(M)                            \
  M(ICFG, KZ_External<KZ_INTEGERPARAMETER>)                    \
  M(IRXNCFGMODEL, KZ_External<KZ_ARRAY_I<KZ_STRINGPARAMETER>>) \
  M(READ, KZ_STRINGPARAMETER)

class KZ_TESTCFGREADER : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTCFGREADER, KZ_GENERICMODEL)
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);
};

const char* KZ_TESTCFGREADER::KZ_ContainerId() { return "Model TESTCFGREADER\tV7.2"; }

void KZ_TESTCFGREADER::Statements(Assigner& a) {
  if (KZ_STRINGPARAMETER* model = ConfigurationModelOf(*this, a)) a.Set(1, READ, a.Val(*model));
}

template <class Walk>
void KZ_TESTCFGREADER::EquationSection(Walk& w) {
  ConfigurationModelOf(*this, w);
}

KZ_DEFINE_PROTOCOL(KZ_TESTCFGREADER, KZ_GENERICMODEL)

// The holder of the configuration models, here names over MODELS.
#define KZ_TESTCFGHOLDER_MEMBERS(M)                               \
  M(ICFG, KZ_INTEGERPARAMETER)                                    \
  M(MODELS, KZ_INTEGERSET)                                        \
  M(IRXNCFGMODEL, KZ_ARRAY_I<KZ_STRINGPARAMETER>, KZ_DIM(MODELS)) \
  M(READER, KZ_TESTCFGREADER)

class KZ_TESTCFGHOLDER : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTCFGHOLDER, KZ_GENERICMODEL)
};

const char* KZ_TESTCFGHOLDER::KZ_ContainerId() { return "Model TESTCFGHOLDER\tV7.2"; }

KZ_DEFINE_PROTOCOL(KZ_TESTCFGHOLDER, KZ_GENERICMODEL)

namespace {

struct Session {
  Session() {
    Journal::Clear();
    HostLinks::Clear();
  }
  ~Session() { HostLinks::Clear(); }
  Flowsheet sheet;
};

TEST(ConfigurationModelOf, ReadsTheElementThatIcfgNamesAndElementOneForNone) {
  struct Case {
    const char* icfg;  // null: never assigned
    const char* read;
    int reports;  // once per set-up, though the assignments and the counting pass both meet it
  };
  for (const Case& c : {Case{nullptr, "first", 0}, Case{"-3", "first", 0}, Case{"2", "second", 0}, Case{"3", "", 1}}) {
    SCOPED_TRACE(c.icfg ? c.icfg : "unassigned");
    Session s;
    auto* holder = AddInstance<KZ_TESTCFGHOLDER>(s.sheet);
    ASSERT_TRUE(s.sheet.SetValue(holder, "MODELS", "1,2"));
    ASSERT_TRUE(s.sheet.SetValue(holder, "IRXNCFGMODEL(1)", "first"));
    ASSERT_TRUE(s.sheet.SetValue(holder, "IRXNCFGMODEL(2)", "second"));
    if (c.icfg) {
      ASSERT_TRUE(s.sheet.SetValue(holder, "ICFG", c.icfg));
    }
    const int before = host::DiagnosticCount();
    ASSERT_TRUE(s.sheet.SetUp(holder));
    EXPECT_EQ(host::DiagnosticCount() - before, c.reports);
    EXPECT_STREQ(holder->READER.READ.v(), c.read);
  }
}

// Standing alone, the reader's array is the holder PARENT's, of the
// reference's shape and kind, and makes the element that is read: an empty
// text, and nothing to report.
TEST(ConfigurationModelOf, AStandaloneReaderReadsTheHoldersElement) {
  Session s;
  auto* reader = AddInstance<KZ_TESTCFGREADER>(s.sheet);
  const int before = host::DiagnosticCount();
  ASSERT_TRUE(s.sheet.SetUp(reader));
  EXPECT_EQ(host::DiagnosticCount() - before, 0);
  EXPECT_STREQ(reader->READ.v(), "");
  KZ_Containable* element = HostLinks::Parent()->FindPath("IRXNCFGMODEL(1)");
  ASSERT_NE(element, nullptr);
  EXPECT_NE(dynamic_cast<KZ_STRINGPARAMETER*>(element), nullptr);
}

}  // namespace
