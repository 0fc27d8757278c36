// The polymer stream's attribute selections: the polymer switches, the
// polymer, catalyst, segment and site sets and the selected attribute names
// from the component list's options, the attribute sets, the scale of each
// selected attribute, start values and lower bounds of the averages and
// fractions, and the points of the molecular-weight distribution. A value
// of the user's under which the rows of the branch a stream carrying
// polymer takes would read an attribute its selection lacks, or a value
// that only a row it leaves out would give, is refused (a site count, the
// selection, a family; the switch POLYMER_IN_STREAM, where the option
// "POLY-ATT" selects nothing), and so is the component-list option or the
// flowsheet-wide set that leaves one out, which stops the stream. What the
// rows read and give is found by walking them
// (streams/polymer_selection_check.h).
#include <climits>
#include <cmath>
#include <optional>

#include "frame/host_services.h"
#include "streams/polymer_selection_check.h"
#include "streams/polymer_stream.h"
#include "types/component_list_options.h"
#include "types/data_access.h"
#include "types/provisional_verdicts.h"
#include "types/skipped_data.h"

using polymer_selection::kAttributeScales;
using polymer_selection::kFamilies;
using polymer_selection::kPolymerFamilies;
using polymer_selection::TriedSelection;

namespace {
// The points the stream's RSET will hold, as the checks of its selection
// ask before statements 230 to 232 give it: none unless the stream is
// distributed; then those of a RSET of the user's, else those of NPTSMWD.
// A RSET the statements gave holds a default assignment, and one the user
// gave does not; but until statement 230 first gives it, a host may show a
// RSET the user left empty as it shows one never given, and so whether the
// points are NPTSMWD's is not known (Known). A verdict that depends on
// which is reached over NPTSMWD's points, as for a RSET never given, where
// it puts a member back, and stays provisional until the statements have
// given RSET (Settle); one that stops the stream waits for them
// (RefuseUnreadAtPoints).
class PointsAhead {
 public:
  // `given`: whether statement 230 has given RSET in a run before.
  PointsAhead(KZ_POLYMERSTREAM& s, Assigner& a, bool given) : s_(s), a_(a), points_(Read(given)) {}
  bool Known() const { return points_ != kUnknown; }
  // Whether RSET will hold points; where that is not known, whether
  // NPTSMWD gives some.
  bool Held() const { return points_ != kNone; }
  // A verdict that puts a member back over points not known: it waits for
  // them (Settle).
  void PutBackProvisionally() {
    if (!provisional_) provisional_.emplace(a_);
  }
  bool Provisional() const { return provisional_.has_value(); }
  // A verdict that stops the stream over points not known: reached once the
  // statements have given RSET.
  void StopOnceKnown() { stopsOnceKnown_ = true; }
  bool StopVerdictsWait() const { return stopsOnceKnown_; }
  // Once the statements have given RSET: a RSET that holds what they gave
  // (one never given) holds the points of NPTSMWD, over which the verdicts
  // were reached, and they stand. Else the user's RSET holds no point: the
  // verdicts are taken back, and the run builds nothing over them; the
  // host, which showed the RSET left empty as one never given, sets the
  // stream up again once a statement gave it, and the next run knows.
  void Settle() {
    if (!provisional_) return;
    if (s_.RSET.IsDefaultAssignment()) return provisional_->Stand();
    provisional_->TakeBack();
    if (!refused_values::Stop(s_, true)) Fail(s_, "no memory to stop the set-up");
    throw Assigner::Stops{};
  }

 private:
  enum Points { kNone, kSome, kUnknown };
  Points Read(bool given) const {
    if (!s_.Distributed(a_)) return kNone;
    const Points counted = a_.Val(*s_.NPTSMWD) >= 1 ? kSome : kNone;
    if (s_.RSET.IsDefaultAssignment()) return counted;
    if (ValueSetSize(a_.Val(s_.RSET)) > 0) return kSome;
    return given || counted == kNone ? kNone : kUnknown;
  }

  KZ_POLYMERSTREAM& s_;
  Assigner& a_;
  Points points_;
  std::optional<ProvisionalVerdicts> provisional_;
  bool stopsOnceKnown_ = false;
};

// How a route's verdict takes effect: it puts a member back, or it stops
// the stream.
enum class Verdict { kPutsBack, kStops };

// A selection tried over the points RSET will hold (TriedSelection). Where
// they are not known yet, it is tried without a point and at one: where the
// two lack alike and tell alike, either stands; else a verdict that puts a
// member back is reached at a point, provisionally (Refusing), and one that
// stops the stream waits for the points (Waits).
class TriedOverPoints {
 public:
  TriedOverPoints(KZ_POLYMERSTREAM& s, Assigner& a, PointsAhead& points, Verdict verdict, const YWValue& selection,
                  int assigned, const YWValue& sites)
      : points_(points) {
    const bool known = points.Known();
    for (const bool atPoints : {false, true})
      if (!known || points.Held() == atPoints) tried_[atPoints].emplace(s, a, selection, assigned, sites, atPoints);
    chosen_ = known ? points.Held() : verdict == Verdict::kPutsBack;
    const bool alike = known || tried_[0]->Alike(*tried_[1]);
    provisional_ = !alike && verdict == Verdict::kPutsBack;
    // A stop waits, too, for verdicts that do: what it tells beside them is
    // what stands.
    waits_ = !known && (!alike || points.Provisional()) && verdict == Verdict::kStops;
    if (waits_) points.StopOnceKnown();
  }
  // Whether the verdict waits for the points.
  bool Waits() const { return waits_; }
  const TriedSelection& operator*() const { return *tried_[chosen_]; }
  const TriedSelection* operator->() const { return &*tried_[chosen_]; }
  // Before a member is put back over what the selection lacks.
  void Refusing() const {
    if (provisional_) points_.PutBackProvisionally();
  }

 private:
  PointsAhead& points_;
  std::optional<TriedSelection> tried_[2];  // without a point, at one
  bool chosen_;
  bool provisional_;
  bool waits_;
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
void RefuseCarryingNoAttribute(KZ_POLYMERSTREAM& s, Assigner& a, int count, const YWValue& option,
                               PointsAhead& points) {
  if (option.SetSize() > 0 || !s.CarriesPolymer(a)) return;
  const TriedOverPoints tried(s, a, points, Verdict::kPutsBack, option, 0, CountedRange(count));
  StopWithoutMemory(s, *tried);
  if (tried->Lacking().SetSize() == 0) return;
  tried.Refusing();
  a.Refuse(s.POLYMER_IN_STREAM, YWValue("No"),
           "POLYMER_IN_STREAM is \"%s\", but the component list's option \"POLY-ATT\" selects no attribute: "
           "nothing gives %s",
           Shown(a.Val(s.POLYMER_IN_STREAM)).text, tried->Tell(tried->Lacking()).text);
  if (s.CarriesPolymer(a)) a.StopOverRefusedInput();
}

// A site count of the user's, other than the option's `count`, under which
// the rows of a stream carrying polymer read attributes the selection lacks
// (the option "POLY-ATT" within the flowsheet-wide sets, as the families
// take it after): those of the sites it gives, or, where it gives none, the
// rows without sites. It is refused, NSITES holding `count` again. Where
// the option's own count leaves the rows so, the option cannot be put back:
// it is refused, and the stream stops (RefuseUnreadableSelection).
void RefuseSitesWithoutTheirAttributes(KZ_POLYMERSTREAM& s, Assigner& a, int count, const YWValue& option,
                                       PointsAhead& points) {
  const int given = a.Val(s.NSITES);
  if (given == count || !s.CarriesPolymer(a)) return;
  const TriedOverPoints tried(s, a, points, Verdict::kPutsBack, option, 0, CountedRange(given));
  StopWithoutMemory(s, *tried);
  if (tried->Lacking().SetSize() == 0) return;
  tried.Refusing();
  a.Refuse(s.NSITES, YWValue(count),
           "NSITES is %d, which gives the polymer %s, where the component list's option \"SITES\" gives %d, but "
           "the attribute selection lacks %s",
           given, given >= 1 ? "sites" : "no sites", count, tried->Tell(tried->Lacking()).text);
}

// A selection of the user's within the option "POLY-ATT" keeps each
// attribute of `option` that the rows of a stream carrying polymer read or
// need: one that drops any is refused, and the families take the option's
// names. No array follows the selection itself, so the stream goes on.
void RefuseDroppedSelection(KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& option, PointsAhead& points) {
  if (!s.CarriesPolymer(a) || Assigner::Holds(s.POLYATTSEL, option)) return;
  const TriedOverPoints tried(s, a, points, Verdict::kPutsBack, a.Val(s.POLYATTSEL), 0, a.Val(s.SITES)),
      whole(s, a, points, Verdict::kPutsBack, option, 0, a.Val(s.SITES));
  StopWithoutMemory(s, *tried);
  StopWithoutMemory(s, *whole);
  KZ_SetValue dropped = tried->Lacking();
  dropped -= whole->Lacking();
  if (dropped.SetSize() == 0) return;
  tried.Refusing();
  whole.Refusing();
  a.Refuse(s.POLYATTSEL, option, "POLYATTSEL lacks %s; the component list's option \"POLY-ATT\" holds each",
           tried->Tell(dropped).text);
}

// The family `k` of a polymer's attributes, narrowed by the user within its
// selection, keeps each attribute of `selected`, what the statements give
// it, that the rows read or need: one that drops any is refused, and holds
// `selected` again; the arrays that follow it stop the stream. True where
// it was refused.
bool RefuseDroppedReads(KZ_POLYMERSTREAM& s, Assigner& a, int k, const YWValue& selected, PointsAhead& points) {
  KZ_STRINGSET& family = s.*kPolymerFamilies[k].names;
  if (!s.CarriesPolymer(a) || Assigner::Holds(family, selected)) return false;
  const TriedOverPoints tried(s, a, points, Verdict::kStops, a.Val(s.POLYATTSEL), k + 1, a.Val(s.SITES));
  StopWithoutMemory(s, *tried);
  if (tried.Waits()) return false;
  KZ_SetValue dropped = tried->LackingIn(k);
  dropped *= selected;
  if (dropped.SetSize() == 0) return false;
  a.Refuse(family, selected, "%s lacks %s; the selection POLYATTSEL holds each", MemberPath(family, &s).text,
           tried->Tell(dropped).text);
  return true;
}

// The rows of a stream carrying polymer read or need an attribute its
// families lack where no member of the user's made them lack it (those are
// refused as they are met): the component list's option "POLY-ATT", which
// selects some, lacks it, or a flowsheet-wide set leaves out one the option
// selects (the selection POLYATTSEL, and so the scales, holds what the
// option gives of what the rows read). Neither can be put back, and no
// equation the stream would build is whole: each is refused in a line of
// its own, about what holds the value. Where the option "SITES" gives the
// sites, the option "POLY-ATT" is refused as lacking their attributes. True
// where one was refused: the stream stops.
bool RefuseUnreadableSelection(KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& option, PointsAhead& points) {
  if (!s.CarriesPolymer(a)) return false;
  const TriedOverPoints tried(s, a, points, Verdict::kStops, a.Val(s.POLYATTSEL), kFamilies, a.Val(s.SITES));
  StopWithoutMemory(s, *tried);
  if (tried.Waits()) return false;
  KZ_SetValue ofOption = tried->Lacking();
  ofOption -= option;
  bool refused = false;
  if (ofOption.SetSize() > 0) {
    KZ_ComponentListOptionArray& options = s.ComponentList()->Options();
    if (s.HasSites(a)) {
      KZ_ComponentListOption& sites = options(ListOption("SITES"));
      a.RefuseInput(sites,
                    "the component list's option \"SITES\" is %s, which gives the polymer sites, but the attribute "
                    "selection lacks %s",
                    Assigner::Listed(sites.v()).text, tried->Tell(ofOption).text);
    } else {
      a.RefuseInput(options(ListOption("POLY-ATT")), "the component list's option \"POLY-ATT\" lacks %s",
                    tried->Tell(ofOption).text);
    }
    refused = true;
  }
  for (int k = 0; k < kFamilies; ++k) {
    KZ_SetValue ofSet = tried->LackingIn(k);
    ofSet *= option;
    if (ofSet.SetSize() == 0) continue;
    KZ_Global<KZ_STRINGSET>& names = s.*kPolymerFamilies[k].flowsheetNames;
    a.RefuseInput(*names, "%s lacks %s; the selection POLYATTSEL holds each", MemberPath(names, &s).text,
                  tried->Tell(ofSet).text);
    refused = true;
  }
  return refused;
}

// The routes that stop the stream, where their verdicts waited for the
// points, once the statements have given RSET: a family of the user's, the
// option and the flowsheet-wide sets. What the families took then stands,
// as arrays follow them: the stream stops.
void RefuseUnreadAtPoints(KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& option, bool given) {
  PointsAhead points(s, a, given);
  bool refused = false;
  for (int k = 0; k < kFamilies; ++k) {
    YWValue selected = a.Val(s.POLYATTSEL);
    selected *= a.Val(*(s.*kPolymerFamilies[k].flowsheetNames));
    refused = RefuseDroppedReads(s, a, k, selected, points) || refused;
  }
  refused = RefuseUnreadableSelection(s, a, option, points) || refused;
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
  PointsAhead pointsAhead(*this, a, m_pointsGiven);
  // A polymer family, whose names its rows read.
  auto polymerSelected = [&](int ordinal, int k) {
    const polymer_selection::PolymerFamily& family = kPolymerFamilies[k];
    RefuseDroppedReads(*this, a, k, selected(ordinal, this->*family.names, POLYATTSEL, *this.*family.flowsheetNames),
                       pointsAhead);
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
  RefuseCarryingNoAttribute(*this, a, count, option, pointsAhead);
  a.Set(138, NSITES, count);
  RefuseSitesWithoutTheirAttributes(*this, a, count, option, pointsAhead);
  a.Derive(139, SITES, CountedRange(a.Val(NSITES)), "NSITES");
  a.Set(140, POLYATTSEL, option);
  RefuseDroppedSelection(*this, a, option, pointsAhead);
  a.Set(141, CATATTSEL, options(ListOption("CATA-ATT")).v());

  polymerSelected(142, 0);
  polymerSelected(143, 1);
  polymerSelected(144, 2);
  polymerSelected(145, 3);
  if (RefuseUnreadableSelection(*this, a, option, pointsAhead)) a.StopOverRefusedInput();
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
  m_pointsGiven = true;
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
  pointsAhead.Settle();
  if (pointsAhead.StopVerdictsWait()) RefuseUnreadAtPoints(*this, a, option, m_pointsGiven);
}
