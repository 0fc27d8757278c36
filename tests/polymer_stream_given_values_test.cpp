// The values a polymer stream's rows read, in each branch that derives its
// polymer's properties (a feed or a connected inlet, without sites or with
// two), judged from the equations it builds: each row gives the first value
// of the stream's it states and reads the others; a feed's specification
// (4) gives what it fixes. A value the rows of the whole selection give,
// and no specification fixes, is the selection's to give: under the whole
// selection and each that drops one or two of its attributes, the stream
// either builds with every such value it reads given and every attribute it
// reads selected, or refuses the selection in words that name only
// attributes it dropped, each row it says needs one giving the value it
// names under the whole selection and not without the attribute, each row
// it says reads the value reading it; and it refuses only a selection whose
// own rows, stated over it without the check, lack such a value or read an
// attribute it lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "kz_host_options.h"
#include "streams/polymer_stream.h"
#include "support/assignment_lines.h"
#include "support/polymer_session.h"

// Its own names: the tests are compiled together, each file's unnamed
// namespace in one.
namespace given_values {
namespace {

// A set of names written "A,B".
std::vector<std::string> AttributeList(const std::string& names) {
  std::vector<std::string> each;
  for (size_t start = 0; start < names.size();) {
    const size_t end = std::min(names.find(',', start), names.size());
    each.push_back(names.substr(start, end - start));
    start = end + 1;
  }
  return each;
}
std::string AttributeText(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
  return joined;
}

// The terms of written tokens, an element's index kept with it:
// "IN_F.POLSEG(S1, SFLOW)" is one.
std::vector<std::string> TermsOf(const std::string& tokens) {
  std::vector<std::string> terms(1);
  int depth = 0;
  for (char c : tokens) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (c == ' ' && depth == 0)
      terms.emplace_back();
    else
      terms.back() += c;
  }
  return terms;
}

// Whether a term is a value of the stream's own: no operator, literal or
// call, no member of a port or a sub-model, no parameter (EPS, the scales).
bool OwnValue(const std::string& term) {
  if (term.empty() || term.starts_with("op") || term == "CALL" || term.starts_with("KZProc_")) return false;
  if (std::isdigit(static_cast<unsigned char>(term[0])) || term[0] == '-' || term[0] == '"') return false;
  if (term.substr(0, term.find('(')).find('.') != std::string::npos) return false;
  return term != "EPS" && !term.starts_with("POLSCALES(");
}

// What the equations of a set-up give and read of the stream's values, and
// the attributes they read of the inlet and the scales.
struct Built {
  std::map<std::string, std::set<int>> givers;  // each value given, with the statements that give it
  std::set<std::string> fixed;
  std::map<std::string, std::set<int>> readers;  // each value read, with the statements that read it
  std::set<std::string> attributes;
  bool Gives(const std::string& value) const { return givers.count(value) > 0 || fixed.count(value) > 0; }
};

int StatementNumber(const std::string& name) { return std::stoi(name.substr(std::string("KZ_Eqn").size())); }

// The attribute a term reads of the inlet or of the scales, its last index
// ("IN_F.POLSEG(S1, SFLOW)" reads SFLOW); empty for any other term.
std::string AttributeRead(const std::string& term) {
  if (!term.starts_with("IN_F.POL") && !term.starts_with("POLSCALES(")) return "";
  const size_t from = term.find_last_of(" (") + 1;
  return term.substr(from, term.size() - 1 - from);
}

// What the rows a stream states give and read.
Built RowsOf(const PolymerSession& s) {
  Built built;
  for (const std::string& line : s.Written()) {
    const size_t colon = line.find(": ");
    const std::string tokens = line.substr(colon + 2);
    if (tokens.starts_with("CALL")) continue;
    const int statement = StatementNumber(line);
    bool gave = false;
    for (const std::string& term : TermsOf(tokens)) {
      if (std::string attribute = AttributeRead(term); !attribute.empty()) built.attributes.insert(attribute);
      if (!OwnValue(term)) continue;
      (gave ? built.readers : built.givers)[term].insert(statement);
      gave = true;
    }
  }
  return built;
}

// What the rows give and read, and what the assignments fix: "266
// DPN.SPEC specification 4" fixes DPN.
Built BuiltBy(const PolymerSession& s) {
  const std::string fixes = ".SPEC specification 4";
  Built built = RowsOf(s);
  for (const std::string& line : OwnAssignmentLines(s.sheet, s.model)) {
    if (!line.ends_with(fixes)) continue;
    const size_t name = line.find(' ') + 1;
    built.fixed.insert(line.substr(name, line.size() - fixes.size() - name));
  }
  return built;
}

// A branch deriving its polymer's properties, and its whole selection: the
// flowsheet-wide attribute sets as they are by default.
struct Branch {
  const char* name;
  const char* sites;  // the option "SITES", empty for none
  const char* connected;
  const char* whole;
};
constexpr const char* kComposite =
    "ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,FRAGFLOW,HTHFLOW,LSMOM,LSFLOW,LEFLOW,CIS-FLOW,TRANSFLO,TDBFLOW,XFLOW";
constexpr const char* kSite =
    "SZMOM,SSFLOW,SSMOM,STMOM,SLCB,SSCB,SATFLOW,LSSMOM,LSTMOM,ASSMOM,ASTMOM,DSSMOM,DSTMOM,LSSFLOW,LSEFLOW,ASSFLOW,"
    "ASEFLOW,DSSFLOW,DSEFLOW";
constexpr Branch kBranches[] = {{"a feed", "", "false", kComposite},
                                {"a connected inlet", "", "true", kComposite},
                                {"a feed on two sites", "2", "false", kSite},
                                {"a connected inlet on two sites", "2", "true", kSite}};

struct Outcome {
  bool setUp = false;
  std::string reported;
  Built built;
};
PolymerOptions Options(const Branch& branch, const std::string& selection) {
  PolymerOptions options = {{"Polymer", "P"}, {"Segments", "S1,S2"}, {"POLY-ATT", selection}};
  if (*branch.sites) options.push_back({"SITES", branch.sites});
  return options;
}
FactorySession::Settings Settings(const Branch& branch) {
  return {{"POLYMER_IN_STREAM", "Yes"}, {"IN_F.CONNECTED", branch.connected}, {"DERIVEDATTRIBUTES", "Yes"}};
}
Outcome SetUp(const Branch& branch, const std::string& selection) {
  PolymerSession s(Options(branch, selection), {"A", "P", "S1", "S2"});
  Outcome outcome;
  outcome.setUp = s.SetUp(Settings(branch), outcome.reported);
  outcome.built = BuiltBy(s);
  return outcome;
}

// The rows a selection builds, read off a stream set up with the whole
// selection: its families, the ports' and the scales' names narrowed to the
// selection, and its equations set up again without the assignments, where
// no check of the selection stands before them. The host makes any element
// a row reads outside the sets, and the written rows name it.
class RowsUnder {
 public:
  explicit RowsUnder(const Branch& branch)
      : anyIndex_({.findAnyIndex = true}), whole_(Options(branch, branch.whole), {"A", "P", "S1", "S2"}) {
    setUp_ = whole_.SetUp(Settings(branch));
    stream_ = dynamic_cast<KZ_POLYMERSTREAM*>(whole_.model);
    if (!stream_) return;
    KZ_POLYMERSTREAM& s = *stream_;
    families_ = {{{&s.ATTS, &s.IN_F.ATTS, &s.OUT_P.ATTS}, Names(s.ATTS.v())},
                 {{&s.SEGATTS, &s.IN_F.SEGATTS, &s.OUT_P.SEGATTS}, Names(s.SEGATTS.v())},
                 {{&s.SITEATTS, &s.IN_F.SITEATTS, &s.OUT_P.SITEATTS}, Names(s.SITEATTS.v())},
                 {{&s.SITESEGATTS, &s.IN_F.SITESEGATTS, &s.OUT_P.SITESEGATTS}, Names(s.SITESEGATTS.v())}};
  }
  bool SetUp() const { return setUp_ && stream_; }
  Built Of(const std::vector<std::string>& selection) {
    auto within = [&](const std::vector<std::string>& names) {
      std::string literal;
      for (const std::string& name : names)
        if (std::find(selection.begin(), selection.end(), name) != selection.end()) literal += name + "\"";
      return KZ_StrSetValue(literal.c_str());
    };
    for (const Family& family : families_)
      for (KZ_STRINGSET* set : family.sets) set->AssignUser(within(family.names));
    stream_->ALLATTS.AssignUser(within(selection));
    whole_.EquationsAgain();
    return RowsOf(whole_);
  }

 private:
  struct Family {
    std::vector<KZ_STRINGSET*> sets;  // the stream's and both ports'
    std::vector<std::string> names;   // under the whole selection
  };
  static std::vector<std::string> Names(const YWValue& set) {
    std::vector<std::string> names;
    for (int i = 0; i < set.SetSize(); ++i) names.push_back(set.String(i));
    return names;
  }
  host::ScopedHostOptions anyIndex_;
  PolymerSession whole_;
  bool setUp_ = false;
  KZ_POLYMERSTREAM* stream_ = nullptr;
  std::vector<Family> families_;
};

// Every refusal's clause that a row needs an attribute: "KZ_Eqn334 needs to
// give LMWSEG, which KZ_Eqn332 reads" or, after the first, "KZ_Eqn271 to
// give LDPN, which KZ_Eqn333 reads", with the attribute its clause names.
struct Need {
  std::string attribute;
  int giver;
  std::string value;
  std::vector<int> readers;
};
std::vector<Need> NeedsTold(const std::string& reported, std::vector<std::string>& named) {
  static const std::regex clause(R"((?:^|; )([A-Z][A-Z0-9-]*), which ([^;\n]*))");
  static const std::regex need(R"(KZ_Eqn(\d+) (?:needs )?to give (\w+), which ((?:KZ_Eqn\d+(?:, | and )?)+) reads?)");
  static const std::regex statement(R"(KZ_Eqn(\d+))");
  std::vector<Need> needs;
  const size_t lacks = reported.find(" lacks ");
  if (lacks == std::string::npos) return needs;
  const std::string told = reported.substr(lacks + 7, reported.find('\n', lacks) - lacks - 7);
  for (std::sregex_iterator c(told.begin(), told.end(), clause), end; c != end; ++c) {
    named.push_back((*c)[1]);
    const std::string rest = (*c)[2];
    for (std::sregex_iterator n(rest.begin(), rest.end(), need); n != end; ++n) {
      Need each{(*c)[1], std::stoi((*n)[1]), (*n)[2], {}};
      const std::string readers = (*n)[3];
      for (std::sregex_iterator r(readers.begin(), readers.end(), statement); r != end; ++r)
        each.readers.push_back(std::stoi((*r)[1]));
      needs.push_back(each);
    }
  }
  return needs;
}

void ExpectWholeByItsRows(const Branch& branch) {
  const std::vector<std::string> whole = AttributeList(branch.whole);
  const Outcome all = SetUp(branch, branch.whole);
  ASSERT_TRUE(all.setUp) << branch.name << "\n" << all.reported;
  // The values the whole selection's rows give and no specification fixes.
  std::set<std::string> byRows;
  for (const auto& [value, statements] : all.built.givers)
    if (!all.built.fixed.count(value)) byRows.insert(value);
  std::map<std::string, Built> without;  // the whole selection without one attribute
  auto wholeWithout = [&](const std::string& attribute) -> const Built& {
    if (!without.count(attribute)) {
      std::vector<std::string> kept;
      for (const std::string& name : whole)
        if (name != attribute) kept.push_back(name);
      without[attribute] = SetUp(branch, AttributeText(kept)).built;
    }
    return without[attribute];
  };

  std::vector<std::vector<std::string>> drops = {{}};
  for (size_t i = 0; i < whole.size(); ++i) {
    drops.push_back({whole[i]});
    for (size_t j = i + 1; j < whole.size(); ++j) drops.push_back({whole[i], whole[j]});
  }
  int refused = 0, needing = 0;
  std::vector<std::pair<std::vector<std::string>, std::string>> refusals;  // the selection kept, what was told
  for (const std::vector<std::string>& dropped : drops) {
    std::vector<std::string> kept;
    for (const std::string& name : whole)
      if (std::find(dropped.begin(), dropped.end(), name) == dropped.end()) kept.push_back(name);
    const std::string selection = AttributeText(kept);
    SCOPED_TRACE(std::string(branch.name) + ", dropping " + AttributeText(dropped));
    const Outcome given = SetUp(branch, selection);
    if (given.setUp) {
      EXPECT_EQ(given.reported, "") << "taken without a word";
      for (const auto& [value, statements] : given.built.readers)
        EXPECT_TRUE(!byRows.count(value) || given.built.Gives(value))
            << value << ", which KZ_Eqn" << *statements.begin() << " reads, is given by no row";
      for (const std::string& name : given.built.attributes)
        EXPECT_TRUE(std::find(kept.begin(), kept.end(), name) != kept.end()) << name << " read, not selected";
      continue;
    }
    ++refused;
    refusals.push_back({kept, given.reported});
    std::vector<std::string> named;
    const std::vector<Need> needs = NeedsTold(given.reported, named);
    EXPECT_FALSE(named.empty()) << given.reported;
    for (const std::string& name : named)
      EXPECT_TRUE(std::find(dropped.begin(), dropped.end(), name) != dropped.end())
          << name << " named, not dropped: " << given.reported;
    needing += needs.empty() ? 0 : 1;
    for (const Need& need : needs) {
      SCOPED_TRACE(need.attribute + ": KZ_Eqn" + std::to_string(need.giver) + " gives " + need.value);
      EXPECT_TRUE(byRows.count(need.value));
      const auto giving = all.built.givers.find(need.value);
      ASSERT_NE(giving, all.built.givers.end());
      EXPECT_TRUE(giving->second.count(need.giver)) << "gives it under the whole selection";
      const Built& lacking = wholeWithout(need.attribute);
      const auto still = lacking.givers.find(need.value);
      EXPECT_TRUE(still == lacking.givers.end() || !still->second.count(need.giver)) << "gives it without it";
      for (int reader : need.readers)
        EXPECT_TRUE(all.built.readers.count(need.value) && all.built.readers.at(need.value).count(reader))
            << "KZ_Eqn" << reader << " reads it";
    }
  }
  EXPECT_GT(refused, 0) << "each branch reads what some selection drops";

  // No selection is refused that its rows leave whole: those it would
  // build read an attribute it lacks, or a value the whole selection's rows
  // give that none of its own gives.
  RowsUnder under(branch);
  ASSERT_TRUE(under.SetUp()) << branch.name;
  for (const auto& [kept, reported] : refusals) {
    const Built rows = under.Of(kept);
    bool lacking = false;
    for (const std::string& name : rows.attributes)
      lacking = lacking || std::find(kept.begin(), kept.end(), name) == kept.end();
    for (const auto& [value, statements] : rows.readers)
      lacking = lacking || (byRows.count(value) && !rows.givers.count(value));
    EXPECT_TRUE(lacking) << branch.name << ", " << AttributeText(kept)
                         << " refused, yet its rows read all they read: " << reported;
  }
  EXPECT_EQ(needing > 0, !*branch.sites) << "a value given only under more attributes: read without sites alone";
}

TEST(PolymerStreamGivenValues, AFeedReadsOnlyValuesItsRowsGive) { ExpectWholeByItsRows(kBranches[0]); }
TEST(PolymerStreamGivenValues, AConnectedInletReadsOnlyValuesItsRowsGive) { ExpectWholeByItsRows(kBranches[1]); }
TEST(PolymerStreamGivenValues, AFeedOnSitesReadsOnlyValuesItsRowsGive) { ExpectWholeByItsRows(kBranches[2]); }
TEST(PolymerStreamGivenValues, AConnectedInletOnSitesReadsOnlyValuesItsRowsGive) { ExpectWholeByItsRows(kBranches[3]); }

}  // namespace
}  // namespace given_values
