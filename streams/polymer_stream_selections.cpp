// The polymer stream's attribute selections: the polymer switches, the
// polymer, catalyst, segment and site sets and the selected attribute names
// from the component list's options, the attribute sets, the scale of each
// selected attribute, start values and lower bounds of the averages and
// fractions, and the points of the molecular-weight distribution. A value
// of the user's under which the rows of the branch a stream carrying
// polymer takes would read an attribute its selection lacks is refused (a
// site count, the selection, a family; the switch POLYMER_IN_STREAM, where
// the option "POLY-ATT" selects nothing), and so is the component-list
// option or the flowsheet-wide set that leaves one out, which stops the
// stream. What the rows read is found by walking them (PortSetCheck).
#include <climits>
#include <cmath>

#include "frame/host_services.h"
#include "streams/polymer_stream.h"
#include "types/component_list_options.h"
#include "types/data_access.h"
#include "types/skipped_data.h"

namespace {
// The attribute names in the order of their scale statements (149 onwards),
// each with the global whose scale it takes: the site attributes of the
// composite moments and of the live polymer take the composite scale.
struct AttributeScale {
  const char* name;
  KZ_Global<KZ_REALPARAMETER> KZ_POLYMERSTREAM::*scale;
};
constexpr AttributeScale kAttributeScales[] = {
    {"ZMOM", &KZ_POLYMERSTREAM::ZMOM_SCALE},         {"SFLOW", &KZ_POLYMERSTREAM::SFLOW_SCALE},
    {"SMOM", &KZ_POLYMERSTREAM::SMOM_SCALE},         {"TMOM", &KZ_POLYMERSTREAM::TMOM_SCALE},
    {"LCB", &KZ_POLYMERSTREAM::LCB_SCALE},           {"SCB", &KZ_POLYMERSTREAM::SCB_SCALE},
    {"FRAGFLOW", &KZ_POLYMERSTREAM::FRAGFLOW_SCALE}, {"HTHFLOW", &KZ_POLYMERSTREAM::HTHFLOW_SCALE},
    {"LSFLOW", &KZ_POLYMERSTREAM::LSFLOW_SCALE},     {"LEFLOW", &KZ_POLYMERSTREAM::LEFLOW_SCALE},
    {"CIS-FLOW", &KZ_POLYMERSTREAM::CIS_FLOW_SCALE}, {"TRANSFLO", &KZ_POLYMERSTREAM::TRANSFLO_SCALE},
    {"TDBFLOW", &KZ_POLYMERSTREAM::TDBFLOW_SCALE},   {"XFLOW", &KZ_POLYMERSTREAM::XFLOW_SCALE},
    {"LSMOM", &KZ_POLYMERSTREAM::LSMOM_SCALE},       {"SZMOM", &KZ_POLYMERSTREAM::ZMOM_SCALE},
    {"SSFLOW", &KZ_POLYMERSTREAM::SFLOW_SCALE},      {"SSMOM", &KZ_POLYMERSTREAM::SMOM_SCALE},
    {"STMOM", &KZ_POLYMERSTREAM::TMOM_SCALE},        {"SLCB", &KZ_POLYMERSTREAM::LCB_SCALE},
    {"SSCB", &KZ_POLYMERSTREAM::SCB_SCALE},          {"LSSFLOW", &KZ_POLYMERSTREAM::LSFLOW_SCALE},
    {"LSEFLOW", &KZ_POLYMERSTREAM::LEFLOW_SCALE},    {"LSSMOM", &KZ_POLYMERSTREAM::LSMOM_SCALE},
    {"SATFLOW", &KZ_POLYMERSTREAM::SATFLOW_SCALE},   {"CPSFLOW", &KZ_POLYMERSTREAM::CPSFLOW_SCALE},
    {"CDSFLOW", &KZ_POLYMERSTREAM::CDSFLOW_SCALE},   {"CVSFLOW", &KZ_POLYMERSTREAM::CVSFLOW_SCALE},
    {"CISFLOW", &KZ_POLYMERSTREAM::CISFLOW_SCALE},   {"LSTMOM", &KZ_POLYMERSTREAM::LSTMOM_SCALE},
    {"ASSFLOW", &KZ_POLYMERSTREAM::ASSFLOW_SCALE},   {"ASEFLOW", &KZ_POLYMERSTREAM::ASEFLOW_SCALE},
    {"ASSMOM", &KZ_POLYMERSTREAM::ASSMOM_SCALE},     {"ASTMOM", &KZ_POLYMERSTREAM::ASTMOM_SCALE},
    {"DSSFLOW", &KZ_POLYMERSTREAM::DSSFLOW_SCALE},   {"DSEFLOW", &KZ_POLYMERSTREAM::DSEFLOW_SCALE},
    {"DSSMOM", &KZ_POLYMERSTREAM::DSSMOM_SCALE},     {"DSTMOM", &KZ_POLYMERSTREAM::DSTMOM_SCALE},
    {"P0FLOW", &KZ_POLYMERSTREAM::P0FLOW_SCALE},     {"PT0FLOW", &KZ_POLYMERSTREAM::PT0FLOW_SCALE},
    {"CIONFLOW", &KZ_POLYMERSTREAM::CIONFLOW_SCALE},
};
static_assert(std::size(kAttributeScales) == 41);

// The polymer's attribute families, each with the flowsheet-wide set of
// names that narrows the selection to it and the ports' set it is handed
// to.
struct PolymerFamily {
  KZ_STRINGSET KZ_POLYMERSTREAM::*names;
  KZ_Global<KZ_STRINGSET> KZ_POLYMERSTREAM::*flowsheetNames;
  KZ_STRINGSET KZ_MATERIALPORTRP::*portNames;
};
constexpr PolymerFamily kPolymerFamilies[] = {
    {&KZ_POLYMERSTREAM::ATTS, &KZ_POLYMERSTREAM::ATTSET, &KZ_MATERIALPORTRP::ATTS},
    {&KZ_POLYMERSTREAM::SEGATTS, &KZ_POLYMERSTREAM::SEGATTSET, &KZ_MATERIALPORTRP::SEGATTS},
    {&KZ_POLYMERSTREAM::SITEATTS, &KZ_POLYMERSTREAM::SITEATTSET, &KZ_MATERIALPORTRP::SITEATTS},
    {&KZ_POLYMERSTREAM::SITESEGATTS, &KZ_POLYMERSTREAM::SITESEGATTSET, &KZ_MATERIALPORTRP::SITESEGATTS},
};
constexpr int kFamilies = std::size(kPolymerFamilies);

// Whether the stream may sample its distribution at a point: a distributed
// stream whose NPTSMWD gives points or whose RSET, a value of the user's
// that statement 232 keeps, holds some. (A RSET of the user's left empty
// beside points of NPTSMWD is not told from one never given.)
bool HasPoints(KZ_POLYMERSTREAM& s, Assigner& a) {
  return s.Distributed(a) && (a.Val(*s.NPTSMWD) >= 1 || ValueSetSize(refused_values::Of(s.RSET)) > 0);
}

// An attribute selection a route tries: the names `selection` gives the
// scales (ALLATTS) and, within each family's flowsheet-wide set, the
// families, but the first `assigned` families, which hold what they were
// given. The rows of the branch the stream takes are walked as they would
// read under it, over the stream's segments, the sites `sites` and its
// distribution at one point where it has any (the points read alike), each
// port's sets read as the stream would hand them. The catalyst's families
// read empty: each row reads a catalyst attribute under a test of its name
// in the family, and its scale under CATATTSEL.
class TriedSelection {
 public:
  TriedSelection(KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& selection, int assigned, const YWValue& sites)
      : selection_(selection),
        segments_(a.Val(s.SEGMENTS)),
        sites_(sites),
        points_(CountedRange(HasPoints(s, a) ? 1 : 0)),
        check_(views_, kViews) {
    int count = 0;
    auto view = [&](KZ_Set& set, const KZ_SetValue& value) { views_[count++] = {&set, &value}; };
    for (int k = 0; k < kFamilies; ++k) {
      const PolymerFamily& family = kPolymerFamilies[k];
      if (k < assigned) {
        families_[k] = a.Val(s.*family.names);
      } else {
        families_[k] = selection;
        families_[k] *= a.Val(*(s.*family.flowsheetNames));
      }
      view(s.*family.names, families_[k]);
      view(s.IN_F.*family.portNames, families_[k]);
      view(s.OUT_P.*family.portNames, families_[k]);
    }
    for (KZ_MATERIALPORTRP* port : {&s.IN_F, &s.OUT_P}) {
      view(port->SEGMENTS, segments_);
      view(port->SITES, sites_);
      view(port->RSET, points_);
      view(port->CATATTS, none_);
      view(port->CATSITEATTS, none_);
    }
    view(s.SITES, sites_);
    view(s.CATATTS, none_);
    view(s.CATSITEATTS, none_);
    view(s.RSET, points_);
    view(s.ALLATTS, selection_);
    s.CheckReads(check_);
    for (int k = 0; k < kFamilies; ++k) {
      lackingIn_[k] = check_.Lacking(s.IN_F.*kPolymerFamilies[k].portNames);
      lackingIn_[k] += check_.Lacking(s.OUT_P.*kPolymerFamilies[k].portNames);
      lacking_ += lackingIn_[k];
    }
    lacking_ += check_.Lacking(s.ALLATTS);
  }
  TriedSelection(const TriedSelection&) = delete;
  TriedSelection& operator=(const TriedSelection&) = delete;

  // The names the rows read that the selection lacks: of each family, then
  // of the scales.
  const KZ_SetValue& Lacking() const { return lacking_; }
  // Those that the family `k` lacks.
  const KZ_SetValue& LackingIn(int k) const { return lackingIn_[k]; }
  // Each of `names` with the statements that read it.
  PortSetCheck::Reads Told(const YWValue& names) const { return check_.ReadersOf(names); }
  // Whether memory ran out: what the selection lacks is not known.
  bool OutOfMemory() const { return check_.OutOfMemory(); }

 private:
  static constexpr int kViews = 3 * kFamilies + 2 * 5 + 5;
  KZ_SetValue families_[kFamilies];
  KZ_SetValue selection_, segments_, sites_, points_, none_{KZ_StrSetValue("")};
  PortSetCheck::View views_[kViews];
  PortSetCheck check_;
  KZ_SetValue lackingIn_[kFamilies], lacking_;
};

// Stops the stream where memory ran out while trying a selection: what it
// lacks is not known.
void StopWithoutMemory(KZ_POLYMERSTREAM& s, const TriedSelection& tried) {
  if (!tried.OutOfMemory()) return;
  Fail(s, "no memory to check the attributes its selection gives its equations");
  if (!refused_values::Stop(s, true)) Fail(s, "no memory to stop the set-up");
  throw Assigner::Stops{};
}

// A stream told it carries polymer whose option "POLY-ATT" selects no
// attribute, where its rows read one at the option's `count` of sites:
// nothing gives it. POLYMER_IN_STREAM is refused, and the stream carries
// none; should a holder's assignment hand it "Yes" again, the stream stops.
void RefuseCarryingNoAttribute(KZ_POLYMERSTREAM& s, Assigner& a, int count, const YWValue& option) {
  if (option.SetSize() > 0 || !s.CarriesPolymer(a)) return;
  const TriedSelection tried(s, a, option, 0, CountedRange(count));
  StopWithoutMemory(s, tried);
  if (tried.Lacking().SetSize() == 0) return;
  a.Refuse(s.POLYMER_IN_STREAM, YWValue("No"),
           "POLYMER_IN_STREAM is \"%s\", but the component list's option \"POLY-ATT\" selects no attribute: "
           "nothing gives %s",
           Shown(a.Val(s.POLYMER_IN_STREAM)).text, tried.Told(tried.Lacking()).text);
  if (s.CarriesPolymer(a)) a.StopOverRefusedInput();
}

// A site count of the user's, other than the option's `count`, that gives a
// stream carrying polymer sites whose rows read attributes the selection
// lacks (the option "POLY-ATT" within the flowsheet-wide sets, as the
// families take it after): refused, NSITES holding `count` again. Where the
// option's own count gives such sites, the option cannot be put back: it is
// refused, and the stream stops (RefuseUnreadableSelection).
void RefuseSitesWithoutTheirAttributes(KZ_POLYMERSTREAM& s, Assigner& a, int count, const YWValue& option) {
  const int given = a.Val(s.NSITES);
  if (given == count || given < 1 || !s.CarriesPolymer(a)) return;
  const TriedSelection tried(s, a, option, 0, CountedRange(given));
  StopWithoutMemory(s, tried);
  if (tried.Lacking().SetSize() == 0) return;
  a.Refuse(s.NSITES, YWValue(count),
           "NSITES is %d, which gives the polymer sites, where the component list's option \"SITES\" gives %d, "
           "but the attribute selection lacks %s",
           given, count, tried.Told(tried.Lacking()).text);
}

// A selection of the user's within the option "POLY-ATT" keeps each
// attribute of `option` that the rows of a stream carrying polymer read:
// one that drops any is refused, and the families take the option's names.
// No array follows the selection itself, so the stream goes on.
void RefuseDroppedSelection(KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& option) {
  if (!s.CarriesPolymer(a) || Assigner::Holds(s.POLYATTSEL, option)) return;
  const TriedSelection tried(s, a, a.Val(s.POLYATTSEL), 0, a.Val(s.SITES)), whole(s, a, option, 0, a.Val(s.SITES));
  StopWithoutMemory(s, tried);
  StopWithoutMemory(s, whole);
  KZ_SetValue dropped = tried.Lacking();
  dropped -= whole.Lacking();
  if (dropped.SetSize() > 0)
    a.Refuse(s.POLYATTSEL, option, "POLYATTSEL lacks %s; the component list's option \"POLY-ATT\" holds each",
             tried.Told(dropped).text);
}

// The family `k` of a polymer's attributes, narrowed by the user within its
// selection, keeps each attribute of `selected`, what the statements give
// it, that the rows read: one that drops any is refused, and holds
// `selected` again.
void RefuseDroppedReads(KZ_POLYMERSTREAM& s, Assigner& a, int k, const YWValue& selected) {
  KZ_STRINGSET& family = s.*kPolymerFamilies[k].names;
  if (!s.CarriesPolymer(a) || Assigner::Holds(family, selected)) return;
  const TriedSelection tried(s, a, a.Val(s.POLYATTSEL), k + 1, a.Val(s.SITES));
  StopWithoutMemory(s, tried);
  KZ_SetValue dropped = tried.LackingIn(k);
  dropped *= selected;
  if (dropped.SetSize() > 0)
    a.Refuse(family, selected, "%s lacks %s; the selection POLYATTSEL holds each", MemberPath(family, &s).text,
             tried.Told(dropped).text);
}

// The rows of a stream carrying polymer read an attribute its families lack
// where no member of the user's made them lack it (those are refused as they
// are met): the component list's option "POLY-ATT", which selects some,
// lacks it, or a flowsheet-wide set leaves out one the option selects (the
// selection POLYATTSEL, and so the scales, holds what the option gives of
// what the rows read). Neither can be put back, and no equation the stream
// would build is whole: each is refused in a line of its own, about what
// holds the value, and the stream stops. Where the option "SITES" gives the
// sites, the option "POLY-ATT" is refused as lacking their attributes.
void RefuseUnreadableSelection(KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& option) {
  if (!s.CarriesPolymer(a)) return;
  const TriedSelection tried(s, a, a.Val(s.POLYATTSEL), kFamilies, a.Val(s.SITES));
  StopWithoutMemory(s, tried);
  KZ_SetValue ofOption = tried.Lacking();
  ofOption -= option;
  bool refused = false;
  if (ofOption.SetSize() > 0) {
    KZ_ComponentListOptionArray& options = s.ComponentList()->Options();
    if (s.HasSites(a)) {
      KZ_ComponentListOption& sites = options(ListOption("SITES"));
      a.RefuseInput(sites,
                    "the component list's option \"SITES\" is %s, which gives the polymer sites, but the attribute "
                    "selection lacks %s",
                    Assigner::Listed(sites.v()).text, tried.Told(ofOption).text);
    } else {
      a.RefuseInput(options(ListOption("POLY-ATT")), "the component list's option \"POLY-ATT\" lacks %s",
                    tried.Told(ofOption).text);
    }
    refused = true;
  }
  for (int k = 0; k < kFamilies; ++k) {
    KZ_SetValue ofSet = tried.LackingIn(k);
    ofSet *= option;
    if (ofSet.SetSize() == 0) continue;
    KZ_Global<KZ_STRINGSET>& names = s.*kPolymerFamilies[k].flowsheetNames;
    a.RefuseInput(*names, "%s lacks %s; the selection POLYATTSEL holds each", MemberPath(names, &s).text,
                  tried.Told(ofSet).text);
    refused = true;
  }
  if (refused) a.StopOverRefusedInput();
}

// A distribution point as an integer, truncated toward zero. A point that is
// no number (the logarithm of a negative UPPER) is 0; one beyond the integer
// range is its nearest end.
int PointToInteger(double point) {
  if (!std::isfinite(point)) return 0;
  if (point >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (point <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(point);
}
}  // namespace

void KZ_POLYMERSTREAM::AttributeSelections(Assigner& a) {
  KZ_ComponentListOptionArray& options = ComponentList()->Options();
  auto segments = [&](auto body) { EachName(a.Val(SEGMENTS), body); };
  auto sites = [&](auto body) { EachNumber(a.Val(SITES), body); };
  // Segments outside, sites inside.
  auto pairs = [&](auto body) { segments([&](const char* s) { sites([&](int j) { body(s, j); }); }); };
  // The selection intersected with a flowsheet-wide attribute-name set. A
  // value of the user's within the selection is what that set would give;
  // one naming what the selection lacks is refused, as nothing gives it a
  // scale.
  auto selected = [&](int ordinal, KZ_STRINGSET& target, KZ_STRINGSET& selection, KZ_Global<KZ_STRINGSET>& names) {
    YWValue value = a.Val(selection);
    value *= a.Val(*names);
    a.Set(ordinal, target, value);
    a.Within(target, a.Val(selection),
             &selection == &POLYATTSEL ? "the selection POLYATTSEL" : "the selection CATATTSEL", value);
    return value;
  };
  // A polymer family, whose names its rows read.
  auto polymerSelected = [&](int ordinal, int k) {
    const PolymerFamily& family = kPolymerFamilies[k];
    RefuseDroppedReads(*this, a, k, selected(ordinal, this->*family.names, POLYATTSEL, *this.*family.flowsheetNames));
  };

  a.Set(130, EPS, 1e-10);
  a.Set(131, POLYMER_IN_STREAM, "No");
  a.Set(132, CATALYST_IN_STREAM, "No");
  a.Set(133, DERIVEDATTRIBUTES, a.Val(*POLYMERSTREAMATTS));

  a.SetFromOption(134, POLYMER, *ComponentList(), ListOption("Polymer"));
  a.SetFromOption(135, CATALYST, *ComponentList(), ListOption("Catalyst"));
  a.Set(136, SEGMENTS, options(ListOption("Segments")).v());
  segments([&](const char* s) { a.Set(137, ASEG, s); });
  const int count = OptionCount(a, options(ListOption("SITES")), "SITES", "sites");
  const KZ_SetValue option(options(ListOption("POLY-ATT")).v());
  RefuseCarryingNoAttribute(*this, a, count, option);
  a.Set(138, NSITES, count);
  RefuseSitesWithoutTheirAttributes(*this, a, count, option);
  a.Derive(139, SITES, CountedRange(a.Val(NSITES)), "NSITES");
  a.Set(140, POLYATTSEL, option);
  RefuseDroppedSelection(*this, a, option);
  a.Set(141, CATATTSEL, options(ListOption("CATA-ATT")).v());

  polymerSelected(142, 0);
  polymerSelected(143, 1);
  polymerSelected(144, 2);
  polymerSelected(145, 3);
  RefuseUnreadableSelection(*this, a, option);
  selected(146, CATATTS, CATATTSEL, CATATTSET);
  selected(147, CATSITEATTS, CATATTSEL, CATSITEATTSET);
  YWValue all = a.Val(POLYATTSEL);
  all += a.Val(CATATTSEL);
  a.Derive(148, ALLATTS, all, "the union of POLYATTSEL and CATATTSEL");

  // POLSCALES holds the selected names (ALLATTS) only; each of the 41 is
  // looked up as the host's Find gives it, a name outside them included.
  for (int k = 0; k < static_cast<int>(std::size(kAttributeScales)); ++k)
    if (auto* scale = static_cast<KZ_REALPARAMETER*>(POLSCALES.Find(kAttributeScales[k].name)))
      a.Set(149 + k, *scale, a.Val(*(this->*kAttributeScales[k].scale)));

  segments([&](const char* s) { a.Set(190, SFRAC(s), 1); });
  a.Set(191, MWN.LOWER(), 0);
  a.Set(192, MWW.LOWER(), 0);
  a.Set(193, MWZ.LOWER(), 0);
  segments([&](const char* s) { a.Set(194, LSFRAC(s), 1); });
  segments([&](const char* s) { a.Set(195, LEFRAC(s), 1); });
  a.Set(196, LMWN.LOWER(), 0);
  a.Set(197, LMWW.LOWER(), 0);
  a.Set(198, LPFRAC, 0);
  sites([&](int j) { a.Set(199, SATFRAC(j), 0); });
  a.Set(200, ATFRAC, 0);
  pairs([&](const char* s, int j) { a.Set(201, ASSFRAC(s, j), 1); });
  pairs([&](const char* s, int j) { a.Set(202, ASEFRAC(s, j), 1); });
  sites([&](int j) { a.Set(203, ASMWN(j).LOWER(), 0); });
  sites([&](int j) { a.Set(204, ASMWW(j).LOWER(), 0); });
  sites([&](int j) { a.Set(205, ASPFRAC(j), 0); });
  pairs([&](const char* s, int j) { a.Set(206, DSSFRAC(s, j), 1); });
  pairs([&](const char* s, int j) { a.Set(207, DSEFRAC(s, j), 1); });
  sites([&](int j) { a.Set(208, DSMWN(j).LOWER(), 0); });
  sites([&](int j) { a.Set(209, DSMWW(j).LOWER(), 0); });
  sites([&](int j) { a.Set(210, DSPFRAC(j), 0); });
  pairs([&](const char* s, int j) { a.Set(211, LSSFRAC(s, j), 1); });
  pairs([&](const char* s, int j) { a.Set(212, LSEFRAC(s, j), 1); });
  sites([&](int j) { a.Set(213, LSMWN(j).LOWER(), 0); });
  sites([&](int j) { a.Set(214, LSMWW(j).LOWER(), 0); });
  sites([&](int j) { a.Set(215, LSPFRAC(j), 0); });
  pairs([&](const char* s, int j) { a.Set(216, SSFRAC(s, j), 1); });
  sites([&](int j) { a.Set(217, SMWN(j).LOWER(), 0); });
  sites([&](int j) { a.Set(218, SMWW(j).LOWER(), 0); });
  sites([&](int j) { a.Set(219, SMWZ(j).LOWER(), 0); });
  a.Set(220, CPSFRAC, 1);
  a.Set(221, CDSFRAC, 0);
  sites([&](int j) { a.Set(222, CVSFRAC(j), 0); });
  sites([&](int j) { a.Set(223, CISFRAC(j), 0); });
  sites([&](int j) { a.Set(224, P0FLOW(j), 0); });
  sites([&](int j) { a.Set(225, PT0FLOW(j), 0); });
  sites([&](int j) { a.Set(226, CIONFLOW(j), 0); });
  a.Spec(227, MAX_SITES, 4);
  a.Set(228, MAX_SITES, a.Val(*GLOBALMAX_SITES));
  sites([&](int j) { a.Set(229, SPFRAC(j), 1.0 / a.Val(NSITES)); });

  // The points lie evenly on a logarithmic scale up to UPPER.
  a.Set(230, RSET, KZ_SetValue());
  const double upper = a.Val(*UPPER);
  const double points = a.Val(*NPTSMWD);
  EachNumber(DistributionPoints(a), [&](int i) {
    if (KZ_INTEGERPARAMETER* point = Element(RARRAY, i))
      a.Set(231, *point, PointToInteger(std::pow(10.0, std::log10(upper) * i / points)));
  });
  // A distributed stream samples its distribution at the points a user's
  // RSET names as at RARRAY's; one without a distribution samples none, and
  // no row could give a point its value.
  if (Distributed(a))
    a.Set(232, RSET, UnionFn85090544());
  else
    a.Derive(232, RSET, UnionFn85090544(),
             "RARRAY, which holds no point unless DISTRIBUTION is On and POLYMER_IN_STREAM Yes");
}
