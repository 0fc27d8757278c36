// The check of a polymer stream's attribute selection: the attribute names
// the stream knows, its families of them, and a selection tried by walking
// the rows of the branch the stream takes as they would read under it
// (TriedSelection).
#pragma once
#include <iterator>

#include "streams/polymer_stream.h"
#include "types/polymer_attribute_names.h"

namespace polymer_selection {

// The attribute names in the order of their scale statements (149 onwards),
// each with the global whose scale it takes: the site attributes of the
// composite moments and of the live polymer take the composite scale.
struct AttributeScale {
  const char* name;
  KZ_Global<KZ_REALPARAMETER> KZ_POLYMERSTREAM::*scale;
};
inline constexpr AttributeScale kAttributeScales[] = {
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
// names that narrows the selection to it, the ports' set it is handed to,
// and the names of its kind, the most it may hold.
struct PolymerFamily {
  KZ_STRINGSET KZ_POLYMERSTREAM::*names;
  KZ_Global<KZ_STRINGSET> KZ_POLYMERSTREAM::*flowsheetNames;
  KZ_STRINGSET KZ_MATERIALPORTRP::*portNames;
  const Among& kind;
};
inline constexpr PolymerFamily kPolymerFamilies[] = {
    {&KZ_POLYMERSTREAM::ATTS, &KZ_POLYMERSTREAM::ATTSET, &KZ_MATERIALPORTRP::ATTS, polymer_attributes::kScalar},
    {&KZ_POLYMERSTREAM::SEGATTS, &KZ_POLYMERSTREAM::SEGATTSET, &KZ_MATERIALPORTRP::SEGATTS,
     polymer_attributes::kSegment},
    {&KZ_POLYMERSTREAM::SITEATTS, &KZ_POLYMERSTREAM::SITEATTSET, &KZ_MATERIALPORTRP::SITEATTS,
     polymer_attributes::kSite},
    {&KZ_POLYMERSTREAM::SITESEGATTS, &KZ_POLYMERSTREAM::SITESEGATTSET, &KZ_MATERIALPORTRP::SITESEGATTS,
     polymer_attributes::kSiteSegment},
};
inline constexpr int kFamilies = std::size(kPolymerFamilies);

// A selection whose families hold `families`, walked over the stream's
// segments, the sites `sites` and the points `points`, each port's sets
// read as the stream would hand them. The catalyst's families read empty:
// each row reads a catalyst attribute under a test of its name in the
// family, and its scale under CATATTSEL.
class SelectionWalk {
 public:
  // `findsElements` false: a walk for what the rows give alone.
  SelectionWalk(KZ_POLYMERSTREAM& s, const KZ_SetValue (&families)[kFamilies], const KZ_SetValue& segments,
                const KZ_SetValue& sites, const KZ_SetValue& points, const KZ_SetValue& scales,
                bool findsElements = true);
  SelectionWalk(const SelectionWalk&) = delete;
  SelectionWalk& operator=(const SelectionWalk&) = delete;
  PortSetCheck& Check() { return check_; }
  const PortSetCheck& Check() const { return check_; }
  // Whether every element the rows read of the stream's own arrays was
  // there, not stood in for: what they give and read is known.
  bool ValuesKnown() const { return valuesKnown_; }

 private:
  static constexpr int kViews = 3 * kFamilies + 2 * 5 + 5;
  const KZ_SetValue none_{KZ_StrSetValue("")};
  PortSetCheck::View views_[kViews];
  PortSetCheck check_;
  bool valuesKnown_;
};

// An attribute selection a route tries: the names `selection` gives the
// scales (ALLATTS) and, within each family's flowsheet-wide set, the
// families, but the first `assigned` families, which hold what they were
// given. The rows of the branch the stream takes are walked as they would
// read under it, over the sites `sites` and, where `points`, a point of the
// distribution (the points read alike), and so are a feed's specifications. It
// lacks each attribute name a row reads that it lacks, and each that a row
// needs to give a value another row reads, where nothing else of the branch
// gives that value: one that rows give only where the selection holds more
// (an average, a degree of polymerization).
class TriedSelection {
 public:
  TriedSelection(KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& selection, int assigned, const YWValue& sites,
                 bool points);
  TriedSelection(const TriedSelection&) = delete;
  TriedSelection& operator=(const TriedSelection&) = delete;

  // The names the selection lacks: of each family, then of the scales.
  const KZ_SetValue& Lacking() const { return lacking_; }
  // Those that the family `k` lacks.
  const KZ_SetValue& LackingIn(int k) const { return lackingIn_[k]; }
  // Each of `names` with the statements that read it, and those that need it
  // to give a value that others read: "SMOM, which KZ_Eqn223 reads; LEFLOW,
  // which KZ_Eqn334 needs to give LMWSEG, which KZ_Eqn332 reads".
  struct Told {
    char text[3 * kMessageLength / 4];
  };
  Told Tell(const YWValue& names) const;
  // Whether memory ran out: what the selection lacks is not known.
  bool OutOfMemory() const { return outOfMemory_; }
  // Whether `other` lacks what this lacks, family by family, and tells each
  // name it lacks in the same words: a verdict drawn from either is the
  // other's.
  bool Alike(const TriedSelection& other) const;

 private:
  // An attribute name the selection lacks that the row `giver` needs to give
  // a value (of the member `value`) that rows of the branch read, where no
  // other row gives it; the statements that read it, the first few.
  struct Need {
    const char* name;
    int giver;
    const char* value;
    int readers[8];
    int readerCount;
  };
  using Families = KZ_SetValue[kFamilies];
  static const Families& Fill(Families& families, KZ_POLYMERSTREAM& s, Assigner& a, const YWValue& selection,
                              int assigned);
  void FindNeeds();
  // Notes that the row `giver` needs `name` to give `value`; false where
  // memory ran out.
  bool NoteNeed(const char* name, int giver, const KZ_VarParam* value);

  KZ_POLYMERSTREAM& s_;
  KZ_SetValue selection_, segments_, sites_, points_;
  Families families_;
  SelectionWalk walk_;
  Growing<Need> needs_;
  KZ_SetValue lackingIn_[kFamilies], lacking_;
  bool outOfMemory_ = false;
};

}  // namespace polymer_selection
