// The polymer stream's attribute selections: the polymer switches, the
// polymer, catalyst, segment and site sets and the selected attribute names
// from the component list's options, the attribute sets, the scale of each
// selected attribute, start values and lower bounds of the averages and
// fractions, and the points of the molecular-weight distribution. A value
// of the user's under which the rows of a stream carrying polymer would
// read an attribute its families lack is refused (a site count, the
// selection, a family; the switch POLYMER_IN_STREAM, where the option
// "POLY-ATT" selects nothing), and so is the component-list option or the
// flowsheet-wide set that leaves one out, which stops the stream.
#include <climits>
#include <cmath>

#include "frame/host_services.h"
#include "streams/polymer_stream.h"
#include "streams/polymer_stream_read_attributes.h"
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
// names that narrows the selection to it.
struct PolymerFamily {
  KZ_STRINGSET KZ_POLYMERSTREAM::*names;
  KZ_Global<KZ_STRINGSET> KZ_POLYMERSTREAM::*flowsheetNames;
};
constexpr PolymerFamily kPolymerFamilies[] = {
    {&KZ_POLYMERSTREAM::ATTS, &KZ_POLYMERSTREAM::ATTSET},
    {&KZ_POLYMERSTREAM::SEGATTS, &KZ_POLYMERSTREAM::SEGATTSET},
    {&KZ_POLYMERSTREAM::SITEATTS, &KZ_POLYMERSTREAM::SITEATTSET},
    {&KZ_POLYMERSTREAM::SITESEGATTS, &KZ_POLYMERSTREAM::SITESEGATTSET},
};

// The attributes that the rows of a stream carrying polymer, with sites or
// without, read and would lack were each family the names of `selection`
// that its flowsheet-wide set holds, as the statements derive it.
KZ_SetValue LackedUnder(KZ_POLYMERSTREAM& s, Assigner& a, bool sites, const YWValue& selection) {
  auto holds = [&](KZ_STRINGSET KZ_POLYMERSTREAM::*names, const char* name) {
    for (const PolymerFamily& family : kPolymerFamilies)
      if (family.names == names)
        return ValueContains(name, selection) && ValueContains(name, a.Val(*(s.*family.flowsheetNames)));
    return false;
  };
  KZ_SetValue lacking;
  polymer_stream::EachUnselected(sites, holds, [&](const polymer_stream::ReadAttribute& read) {
    lacking += KZ_StrSetValue(KZ_Concat(read.name, "\""));
  });
  return lacking;
}

// A stream told it carries polymer whose option "POLY-ATT" selects no
// attribute, with the option's sites or without: nothing gives what its
// rows read of the inlet. POLYMER_IN_STREAM is refused, and the stream
// carries none; should a holder's assignment hand it "Yes" again, the
// stream stops.
void RefuseCarryingNoAttribute(KZ_POLYMERSTREAM& s, Assigner& a, bool sites, const YWValue& option) {
  if (option.SetSize() > 0 || !s.CarriesPolymer(a)) return;
  a.Refuse(s.POLYMER_IN_STREAM, YWValue("No"),
           "POLYMER_IN_STREAM is \"%s\", but the component list's option \"POLY-ATT\" selects no attribute: "
           "nothing gives %s, which the equations read of the inlet",
           Shown(a.Val(s.POLYMER_IN_STREAM)).text, Assigner::Listed(LackedUnder(s, a, sites, option)).text);
  if (s.CarriesPolymer(a)) a.StopOverRefusedInput();
}

// A site count of the user's, other than the option's `count`, that gives a
// stream carrying polymer sites whose rows read attributes the selection
// lacks (the option "POLY-ATT" within the flowsheet-wide sets, as the
// families take it after): refused, NSITES holding `count` again. Where
// the option's own count gives such sites, the option cannot be put back:
// it is refused, and the stream stops (RefuseUnreadableSelection).
void RefuseSitesWithoutTheirAttributes(KZ_POLYMERSTREAM& s, Assigner& a, int count, const YWValue& selection) {
  const int given = a.Val(s.NSITES);
  if (given == count || given < 1 || !s.CarriesPolymer(a)) return;
  const KZ_SetValue lacking = LackedUnder(s, a, true, selection);
  if (lacking.SetSize() > 0)
    a.Refuse(s.NSITES, YWValue(count),
             "NSITES is %d, which gives the polymer sites, where the component list's option \"SITES\" gives %d, "
             "but the attribute selection lacks %s, which the equations read at each site",
             given, count, Assigner::Listed(lacking).text);
}

// A selection of the user's within the option "POLY-ATT" keeps each
// attribute of `option` that the rows of a stream carrying polymer read:
// one that drops any is refused, and the families take the option's names.
// No array follows the selection itself, so the stream goes on.
void RefuseDroppedSelection(KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& option) {
  if (!s.CarriesPolymer(a)) return;
  const bool sites = s.HasSites(a);
  KZ_SetValue dropped = LackedUnder(s, a, sites, a.Val(s.POLYATTSEL));
  dropped -= LackedUnder(s, a, sites, option);
  if (dropped.SetSize() > 0)
    a.Refuse(s.POLYATTSEL, option,
             "POLYATTSEL lacks %s, which the component list's option \"POLY-ATT\" holds and the equations read of "
             "the inlet",
             Assigner::Listed(dropped).text);
}

// A family of a polymer's attributes that the user narrows within its
// selection keeps each attribute of `selected`, what the statements give
// it, that the rows read of the inlet: one that drops any is refused, and
// holds `selected` again.
void RefuseDroppedReads(KZ_POLYMERSTREAM& s, Assigner& a, KZ_STRINGSET& family, const YWValue& selected) {
  if (!s.CarriesPolymer(a)) return;
  // Only the family's own attributes count; a condition of theirs on
  // another family reads one assigned before.
  auto holds = [&](KZ_STRINGSET KZ_POLYMERSTREAM::*names, const char* name) {
    KZ_STRINGSET& read = s.*names;
    return ValueContains(name, &read == &family ? a.Val(family) : refused_values::Of(read)) != 0;
  };
  KZ_SetValue dropped;
  polymer_stream::EachUnselected(s.HasSites(a), holds, [&](const polymer_stream::ReadAttribute& read) {
    if (&(s.*read.names) == &family && ValueContains(read.name, selected))
      dropped += KZ_StrSetValue(KZ_Concat(read.name, "\""));
  });
  if (dropped.SetSize() > 0)
    a.Refuse(family, selected, "%s lacks %s, which the selection POLYATTSEL holds and the equations read of the inlet",
             MemberPath(family, &s).text, Assigner::Listed(dropped).text);
}

// The component list's options under which the rows of a stream carrying
// polymer read `lacking`, which the option "POLY-ATT" lacks: its site
// attributes, where the option "SITES" gives the sites, or others.
void RefuseOptions(KZ_POLYMERSTREAM& s, Assigner& a, bool sites, const KZ_SetValue& lacking) {
  KZ_ComponentListOptionArray& options = s.ComponentList()->Options();
  const ShownText listed = Assigner::Listed(lacking);
  if (sites) {
    KZ_ComponentListOption& count = options(ListOption("SITES"));
    a.RefuseInput(count,
                  "the component list's option \"SITES\" is %s, which gives the polymer sites, but the attribute "
                  "selection lacks %s, which the equations read at each site",
                  Assigner::Listed(count.v()).text, listed.text);
  } else {
    a.RefuseInput(options(ListOption("POLY-ATT")),
                  "the component list's option \"POLY-ATT\" lacks %s, which the equations read of the inlet",
                  listed.text);
  }
}

// The rows of a stream carrying polymer read an attribute its families lack
// where no member of the user's made them lack it (those are refused as they
// are met): the component list's option "POLY-ATT", which selects some,
// lacks it, or a flowsheet-wide set leaves out one the option selects.
// Neither can be put back, and no equation the stream would build is whole:
// each is refused in a line of its own, about what holds the value, and the
// stream stops.
void RefuseUnreadableSelection(KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& option) {
  if (!s.CarriesPolymer(a)) return;
  const bool sites = s.HasSites(a);
  KZ_SetValue ofOption, ofSet[std::size(kPolymerFamilies)];
  auto selects = [&](KZ_STRINGSET KZ_POLYMERSTREAM::*names, const char* name) { return s.Selects(a, s.*names, name); };
  polymer_stream::EachUnselected(sites, selects, [&](const polymer_stream::ReadAttribute& read) {
    const KZ_StrSetValue name(KZ_Concat(read.name, "\""));
    if (!ValueContains(read.name, option)) {
      ofOption += name;
      return;
    }
    // The option holds it: the family's flowsheet-wide set left it out.
    for (size_t k = 0; k < std::size(kPolymerFamilies); ++k)
      if (kPolymerFamilies[k].names == read.names) ofSet[k] += name;
  });
  bool refused = ofOption.SetSize() > 0;
  if (refused) RefuseOptions(s, a, sites, ofOption);
  for (size_t k = 0; k < std::size(kPolymerFamilies); ++k) {
    if (ofSet[k].SetSize() == 0) continue;
    KZ_Global<KZ_STRINGSET>& names = s.*kPolymerFamilies[k].flowsheetNames;
    a.RefuseInput(*names, "%s lacks %s, which the selection POLYATTSEL holds and the equations read of the inlet",
                  MemberPath(names, &s).text, Assigner::Listed(ofSet[k]).text);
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
    RefuseDroppedReads(*this, a, target, value);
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
  RefuseCarryingNoAttribute(*this, a, count > 0, option);
  a.Set(138, NSITES, count);
  RefuseSitesWithoutTheirAttributes(*this, a, count, option);
  a.Derive(139, SITES, CountedRange(a.Val(NSITES)), "NSITES");
  a.Set(140, POLYATTSEL, option);
  RefuseDroppedSelection(*this, a, option);
  a.Set(141, CATATTSEL, options(ListOption("CATA-ATT")).v());

  selected(142, ATTS, POLYATTSEL, ATTSET);
  selected(143, SEGATTS, POLYATTSEL, SEGATTSET);
  selected(144, SITEATTS, POLYATTSEL, SITEATTSET);
  selected(145, SITESEGATTS, POLYATTSEL, SITESEGATTSET);
  RefuseUnreadableSelection(*this, a, option);
  selected(146, CATATTS, CATATTSEL, CATATTSET);
  selected(147, CATSITEATTS, CATATTSEL, CATSITEATTSET);
  YWValue all = a.Val(POLYATTSEL);
  all += a.Val(CATATTSEL);
  a.Derive(148, ALLATTS, all, "the union of POLYATTSEL and CATATTSEL");

  // POLSCALES holds the selected names (ALLATTS) only.
  for (int k = 0; k < static_cast<int>(std::size(kAttributeScales)); ++k)
    if (KZ_REALPARAMETER* scale = FindElement(POLSCALES, kAttributeScales[k].name))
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
    if (KZ_INTEGERPARAMETER* point = FindElement(RARRAY, i))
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
