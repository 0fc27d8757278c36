// Bad input closed as a class: every member a user can set, of every type
// the library exports a factory for, is given the values a careless or
// hostile user gives a member of its kind (a name the component list does
// not hold, a text outside the valid list, a count below 0 or at the end of
// an int, NaN, nothing). Each type is set up in this process as the driver
// sets it up in one of its own (`vlnexp TYPE --set ComponentList=A,B --set
// PATH=VALUE`), and the run must end as the driver's one rule says: the
// value refused as input the user gave (exit 2), with exactly one message;
// or taken with one note, where the type defines what the value means; or
// taken silently where the value is no fault. It never fails as something
// inside would (exit 1), and builds no element or equation on a refused
// value, nor on a name that the list does not hold. Beside each member
// given a refused value, the value the set-up gives it must be taken.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "driver/transcript.h"
#include "dynamic_library.h"
#include "every_set_up/library_types.h"
#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "kz_set.h"
#include "kz_varparam.h"

namespace {

dynamic_library::Handle Library() {
  static dynamic_library::Handle library = dynamic_library::Open(SWEPT_LIBRARY);
  return library;
}

// The component list every run gives the instance, with water for the
// types that need it; and a name neither holds.
using Components = std::vector<std::string>;
const Components kComponents = {"A", "B"}, kWithWater = {"A", "B", "Water"};
const std::string kForeign = "Bogus";

// What a member is, as its values are read.
enum class Kind {
  kReal,
  kInteger,
  kLogical,
  kText,           // a text with a valid list
  kFreeText,       // a text without one
  kStructureName,  // names a global structure
  kNameSet,        // a set of texts
  kIntegerSet,
  kIndexSet,  // an index set the type computes: it takes no value
  kPortList,  // the component list of a port the instance holds
};

struct Member {
  std::string path;
  Kind kind;
  std::string taken;  // the value the set-up gave it, in the form --set gives it
};

// A run's end, as the driver ends it.
struct Outcome {
  int status = 0;          // 0 set up, 1 failed inside, 2 refused
  std::string transcript;  // empty when no set-up ran
  std::string errors;      // the messages
};

// The messages written to stderr while one lives, kept instead.
class CapturedErrors {
 public:
  explicit CapturedErrors(std::string& into) : into_(into), file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    if (file_) dup2(fileno(file_), STDERR_FILENO);
  }
  ~CapturedErrors() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    if (!file_) return;
    std::rewind(file_);
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, file_)) into_.append(buffer, n);
    std::fclose(file_);
  }
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;

 private:
  std::string& into_;
  std::FILE* file_;
  int saved_;
};

std::string Transcript(const Flowsheet& sheet, KZ_ModelType* instance) {
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  PrintTranscript(out, sheet, instance, TranscriptOptions{});
  std::fclose(out);
  std::string transcript(text, size);
  std::free(text);
  return transcript;
}

// The model the instance holds at `path`, as the driver finds the holder of
// a component list given as PATH.ComponentList.
KZ_ModelType* HeldAt(KZ_ModelType* instance, const std::string& path) {
  for (KZ_ModelType* model : Flowsheet::Tree(instance))
    if (model != instance && model->PathFrom(instance) == path) return model;
  return nullptr;
}

const std::string kListSuffix = ".ComponentList";

bool Give(Flowsheet& sheet, KZ_ModelType* instance, const std::string& path, const std::string& value) {
  if (!path.ends_with(kListSuffix)) return sheet.SetValue(instance, path, value);
  KZ_ModelType* held = HeldAt(instance, path.substr(0, path.size() - kListSuffix.size()));
  std::vector<std::string> items;
  return held && Flowsheet::ListItems(value, "the component list", items) && sheet.SetComponents(held, items);
}

// What a run gives, after the component list: PATH=VALUE each.
using Settings = std::vector<std::pair<std::string, std::string>>;

// One run as the driver makes it, the values given after the component list,
// those of the component lists of held models last; `look` sees the instance
// before the flowsheet goes.
template <class Look>
Outcome SetUpWith(const std::string& type, const Components& components, const Settings& settings, Look look) {
  Outcome outcome;
  const int outOfMemory = host::OutOfMemoryCount();
  {
    CapturedErrors errors(outcome.errors);
    KZ_ModelType::m_stLastGroup = 0;
    Flowsheet sheet;
    HostLinks::UseFactories([](const std::string& named) { return FactoryOf(Library(), named); });
    KZ_ModelType* instance = sheet.Add(type.c_str(), FactoryOf(Library(), type)());
    if (!instance || sheet.Link(instance) > 0) {
      outcome.status = 1;
    } else {
      bool given = sheet.SetComponents(instance, components);
      for (const bool lists : {false, true})
        for (const auto& [path, value] : settings)
          if (path.ends_with(kListSuffix) == lists) given = Give(sheet, instance, path, value) && given;
      if (!given) {
        outcome.status = 2;
      } else {
        const bool setUp = sheet.SetUp(instance);
        outcome.status = sheet.UserValueRefused() ? 2 : setUp ? 0 : 1;
        outcome.transcript = Transcript(sheet, instance);
        look(instance);
      }
    }
    Journal::Clear();
  }
  if (host::OutOfMemoryCount() > outOfMemory) outcome.status = 1;
  return outcome;
}

Outcome SetUpWith(const std::string& type, const Components& components, const Settings& settings) {
  return SetUpWith(type, components, settings, [](KZ_ModelType*) {});
}

// A set's value as --set gives it: its elements between commas.
std::string Listed(const YWValue& value) {
  std::string text = value.Text();
  if (!text.empty() && text.back() == '"') text.pop_back();
  std::replace(text.begin(), text.end(), '"', ',');
  return text;
}

// KZ_<ARRAY>_SET<k>: the set of the k-th index of an array, which the type
// computes.
bool ComputedIndexSet(const std::string& name) {
  const size_t digits = name.find_last_not_of("0123456789") + 1;
  return name.starts_with("KZ_") && digits < name.size() && digits >= 8 && name.compare(digits - 4, 4, "_SET") == 0;
}

// The member as the sweep gives it values; false for what takes none of the
// user's (an array, a reference, a derivative), whose members may.
bool Classify(KZ_Containable& object, const std::string& path, std::vector<Member>& members) {
  if (path.empty() || path[0] == '$' || path.find(".$") != std::string::npos) return false;
  if (path.find("()") != std::string::npos) return true;  // an element of no name, which no path reaches
  if (dynamic_cast<KZ_Matrix*>(&object) || dynamic_cast<KZ_VirtualBase*>(&object)) return false;
  auto* value = dynamic_cast<KZ_VarParam*>(&object);
  if (!value) return false;
  Kind kind;
  std::string taken = value->Value().Text();
  if (dynamic_cast<KZ_GlobalStructureRefBase*>(value)) {
    kind = Kind::kStructureName;
  } else if (auto* text = dynamic_cast<KZ_STRINGPARAMETER*>(value)) {
    auto* valid = dynamic_cast<KZ_VarParamProp*>(text->FindProperty("VALID"));
    kind = valid && valid->Value().SetSize() > 0 ? Kind::kText : Kind::kFreeText;
    if (kind == Kind::kText && !(valid->Value() >= taken.c_str())) taken = valid->Value().String(0);
  } else if (auto* count = dynamic_cast<KZ_INTEGERPARAMETER*>(value)) {
    kind = Kind::kInteger;
    // A default below the lower bound (a gate's inputs before its type is
    // chosen) is no value a user may give.
    if (auto* lower = dynamic_cast<KZ_VarParamProp*>(count->FindProperty("LOWER")); lower && lower->IsAssigned())
      taken = std::to_string(std::max(count->v(), lower->Value().Integer()));
  } else if (dynamic_cast<KZ_LOGICALPARAMETER*>(value)) {
    kind = Kind::kLogical;
  } else if (dynamic_cast<KZ_STRINGSET*>(value)) {
    kind = Kind::kNameSet;
    taken = Listed(value->Value());
  } else if (dynamic_cast<KZ_INTEGERSET*>(value)) {
    kind = Kind::kIntegerSet;
    taken = Listed(value->Value());
  } else if (dynamic_cast<KZ_REALPARAMETER*>(value) || dynamic_cast<KZ_REALVARIABLE*>(value)) {
    kind = Kind::kReal;
  } else {
    return false;
  }
  if (ComputedIndexSet(value->Name())) kind = Kind::kIndexSet;
  members.push_back({path, kind, taken});
  return true;
}

// Where the paths of the members collected start: the instance, or the
// holder PARENT of its externals' objects.
struct Root {
  const KZ_Containable* object;
  std::string prefix;  // "" or "PARENT."
  std::string PathOf(const KZ_Containable& member) const { return prefix + member.PathFrom(object); }
};

// The members below `object` that a user can set, by their paths from the
// root: of an array, those of its first element only; of a replaceable
// member, those of what fills it; of the instance's externals, the objects of
// PARENT they reach; each global once, where it is first met.
void Collect(KZ_Containable& object, const Root& root, std::set<const KZ_Containable*>& seen,
             std::vector<Member>& members) {
  using HostKind = KZ_Containable::HostKind;
  for (KZ_Containable* member : object.RegisteredMembers()) {
    switch (member->Kind()) {
      case HostKind::kAttribute:
        continue;
      case HostKind::kExternal:
        // Only a standalone instance's own externals reach PARENT; a held
        // model's reach its holder's members, which are collected as such.
        if (auto* external = dynamic_cast<KZ_ExternalBase*>(member);
            external && &object == root.object && root.prefix.empty() && external->IsLinked()) {
          KZ_Containable* target = external->ExternalLink();
          const Root parent{HostLinks::Parent(), "PARENT."};
          if (seen.insert(target).second && !Classify(*target, parent.PathOf(*target), members))
            Collect(*target, parent, seen, members);
        }
        continue;
      case HostKind::kGlobal:
        // Reached through the first model that has it: one a sub-model has
        // exists once the sub-model is linked in the set-up.
        if (KZ_Type* global = HostLinks::Global(member->Name()); global && seen.insert(global).second)
          Classify(*global, root.PathOf(*member), members);
        continue;
      case HostKind::kVirtual:
        if (auto* slot = dynamic_cast<KZ_VirtualBase*>(member); slot && slot->IsFilled())
          Collect(*slot->VirtualLink(), root, seen, members);
        continue;
      case HostKind::kArray:
        if (auto* array = dynamic_cast<KZ_Matrix*>(member); array && array->ElementCount() > 0) {
          KZ_Type* first = array->ElementAt(0);
          if (!Classify(*first, root.PathOf(*first), members)) Collect(*first, root, seen, members);
        }
        continue;
      default:
        if (dynamic_cast<KZ_COMPONENTLISTNAME*>(member)) continue;  // a list, given as one
        if (!Classify(*member, root.PathOf(*member), members)) Collect(*member, root, seen, members);
    }
  }
}

// A type set up with a component list alone, the first of the two it sets
// up with: what a user can set in it (its members, and the component lists
// of the ports it holds), and the messages of that set-up.
struct Survey {
  Components components;
  Outcome outcome;
  std::vector<Member> members;
};

Survey Surveyed(const std::string& type) {
  Survey survey;
  for (const Components& components : {kComponents, kWithWater}) {
    survey.components = components;
    survey.members.clear();
    survey.outcome = SetUpWith(type, components, {}, [&](KZ_ModelType* instance) {
      std::set<const KZ_Containable*> seen;
      Collect(*instance, Root{instance, ""}, seen, survey.members);
      std::string list;
      for (const std::string& name : components) list += (list.empty() ? "" : ",") + name;
      for (KZ_ModelType* model : Flowsheet::Tree(instance))
        if (model != instance && model->HostPortTypeValue() >= 0 && model->Owner() == instance)
          survey.members.push_back({model->PathFrom(instance) + kListSuffix, Kind::kPortList, list});
    });
    if (survey.outcome.status == 0) break;
  }
  return survey;
}

// The values a user may give a member of its kind that it must not take as
// they stand.
std::vector<std::string> Hostile(Kind kind) {
  switch (kind) {
    case Kind::kReal:
      return {"nan"};
    case Kind::kInteger:
      return {"-1", "2147483647"};
    case Kind::kLogical:
    case Kind::kStructureName:
      return {kForeign};
    case Kind::kText:
    case Kind::kFreeText:
      return {kForeign, ""};
    case Kind::kNameSet:
      return {kForeign};
    case Kind::kIntegerSet:
    case Kind::kIndexSet:
      return {"-1"};
    case Kind::kPortList:
      return {kForeign, ""};
  }
  return {};
}

// How a run must end.
enum class Expected {
  kRefused,  // exit 2 with one message, nothing built on the value
  kNoted,    // exit 0 with one message: the type defines what the value means
  kTaken,    // exit 0 without a message: the value is no fault
};

// A member of a type given a value.
struct Row {
  const char* type;
  const char* member;  // its name, the last of its path
  const char* value;
};

// Values whose meaning the types define, swept whatever the member's kind,
// taken with a note: a count below 1 (or at 0 and below) that is a range 1
// to n, and so empty; a concentration basis of none of the bases, which gives
// no equation.
const Row kNoted[] = {
    {"SIGNALSELECTOR", "NSIGNAL", "-1"}, {"ZOVRXNBASECFG", "NCLS", "-1"},  {"ZOVRXNBASECFG", "NCONCTYPE", "-1"},
    {"ZOVRXNCFG", "NCLS", "-1"},         {"ZOVRXNCFG", "NCONCTYPE", "-1"}, {"MF2CONC", "CBASIS", "Bogus"},
};
// And taken as they are: a monomer that the list does not hold still gets its
// equation over what the holder holds; a salt reaction's number may be any a
// reaction takes; a stoichiometry record standing alone names the reactions
// of no set, so any name is a reaction's (a configuration holds its records
// to its own reactions); the upper end of a polymer's distribution bounds its
// points' values, not how many there are.
const Row kTakenAsDefined[] = {{"PROPS_FLASH4", "MONSET", "Bogus"},
                               {"CHEMISTRY", "CSALT", "2147483647"},
                               {"CSTOICHPARAM", "ACTIVERXN", "Bogus"},
                               {"POLYMERSTREAM", "UPPER", "2147483647"}};

// Members with no value to accept in the sweep's set-up: a subclass number
// names a subclass of the configuration's class, and a type standing alone
// has no configuration.
const Row kNoNeighbour[] = {{"GLHHWCLSDIST", "ISUBCLS", ""}};

// Sets of names that the user makes up (reactions, activity classes,
// assays, blends): a new name is one more element.
const char* const kNameSets[] = {"RXNSET", "RXNACTDEF", "ASSAYNAMES", "BLENDNAMES"};

// The flowsheet-wide sets of the components that carry a solid attribute or
// analysis: a stream checks them against the component list of its
// substreams of that kind, and the stream set up here has none, so nothing of
// its own is built over a name (another stream's substreams may hold it).
const char* const kSubstreamComponentSets[] = {
    "CAUSR1COMPS", "CAUSR2COMPS", "CAUSR3COMPS", "CAUSR4COMPS",   "CAUSR5COMPS",  "CAUSRACOMPS",   "CAUSRBCOMPS",
    "CAUSRCCOMPS", "CAUSRDCOMPS", "CAUSRECOMPS", "PROXANALCOMPS", "ULTANALCOMPS", "SULFANALCOMPS", "GENANALCOMPS"};

// Texts without a valid list that take any text, each with a meaning its
// types give it: handed to the routines as they are (RIGOR, KEYCOMPSA,
// VALIDPHASES); read by no statement (ZOVVERSION, ID, ASEG, PARTITION); one
// value tested and any other taking the other branch (EFFTYPE, PROPOPTION,
// COMPBASIS, FLOWBASIS, SSIMAPP, PHASE, RXNCLASS); the water component's
// name, which the statements use whether or not the list holds it, their
// equations refused only where an array lacks its element (WATERID); a
// reaction's name, which a type notes when its configuration lacks it, and
// a type standing alone has no configuration (IRXN). Every other text is
// checked: a structure's name, through the reference it is given to
// (CHEMISTRYNAME, CHEMID); a valid-list text's, through the member it is
// given to (GLOBALSTREAMCLASS); a basis of no equation, noted (CBASIS).
const char* const kAnyText[] = {"RIGOR",     "KEYCOMPSA", "VALIDPHASES", "ZOVVERSION", "ID",        "ASEG",
                                "PARTITION", "EFFTYPE",   "PROPOPTION",  "COMPBASIS",  "FLOWBASIS", "SSIMAPP",
                                "PHASE",     "RXNCLASS",  "WATERID",     "IRXN"};

// The member's name: the last part of its path, without an index.
std::string NameOf(const std::string& path) {
  std::string name;
  for (int depth = 0; const char c : path) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (c == '.' && depth == 0)
      name.clear();
    else if (depth == 0 && c != ')')
      name += c;
  }
  return name;
}

Expected ExpectedOf(const std::string& type, const Member& member, const std::string& value) {
  const std::string name = NameOf(member.path);
  for (const Row& row : kNoted)
    if (type == row.type && name == row.member && value == row.value) return Expected::kNoted;
  for (const Row& row : kTakenAsDefined)
    if (type == row.type && name == row.member && value == row.value) return Expected::kTaken;
  for (const auto& taken :
       {std::span<const char* const>(kNameSets), std::span<const char* const>(kSubstreamComponentSets)})
    if (member.kind == Kind::kNameSet && std::find(taken.begin(), taken.end(), name) != taken.end())
      return Expected::kTaken;
  return Expected::kRefused;
}

// The values the member is given: those hostile to its kind, and those
// whose meaning its type defines. A text's own value (the empty text of
// most) is the set-up's, not the user's.
std::vector<std::string> Swept(const std::string& type, const Member& member) {
  const bool anyText = member.kind == Kind::kFreeText &&
                       std::find(std::begin(kAnyText), std::end(kAnyText), NameOf(member.path)) != std::end(kAnyText);
  std::vector<std::string> values = anyText ? std::vector<std::string>{} : Hostile(member.kind);
  if (member.kind == Kind::kFreeText) std::erase(values, member.taken);
  for (const auto& table : {std::span<const Row>(kNoted), std::span<const Row>(kTakenAsDefined)})
    for (const Row& row : table)
      if (type == row.type && NameOf(member.path) == row.member &&
          std::find(values.begin(), values.end(), row.value) == values.end())
        values.push_back(row.value);
  return values;
}

// Whether the transcript names an element indexed by the value: "(V)",
// "(V, ", ", V)" outside the quoted descriptions and names.
bool Indexes(const std::string& transcript, const std::string& value) {
  std::string paths;
  bool quoted = false;
  for (const char c : transcript) {
    if (c == '"') quoted = !quoted;
    if (c == '\n') quoted = false;
    if (!quoted) paths += c;
  }
  for (const std::string& form : {"(" + value + ")", "(" + value + ", ", ", " + value + ")", ", " + value + ", "})
    if (paths.find(form) != std::string::npos) return true;
  return false;
}

std::string Shown(const std::string& type, const Components& components, const Settings& settings,
                  const Outcome& outcome, int messages) {
  std::string shown = type + " --set ComponentList=";
  for (size_t i = 0; i < components.size(); ++i) shown += (i ? "," : "") + components[i];
  for (const auto& [path, value] : settings) shown += " --set '" + path + "=" + value + "'";
  return shown + ": exit " + std::to_string(outcome.status) + ", " + std::to_string(messages) +
         " message(s) of its own\n" + outcome.errors.substr(0, 2000);
}

// The lines of `errors` that `before` does not hold: the messages a value
// brought.
int NewMessages(const std::string& errors, const std::string& before) {
  int found = 0;
  for (size_t at = 0, end; at < errors.size(); at = end + 1) {
    end = std::min(errors.find('\n', at), errors.size());
    if (before.find(errors.substr(at, end - at + 1)) == std::string::npos) ++found;
  }
  return found;
}

class BadInput : public ::testing::TestWithParam<std::string> {};

TEST_P(BadInput, IsRefusedOnceOrNotedAndBuildsNothing) {
  const std::string& type = GetParam();
  const Survey survey = Surveyed(type);
  ASSERT_EQ(survey.outcome.status, 0) << type << " does not set up with a component list alone\n"
                                      << survey.outcome.errors;
  // Beside the members given a value they must refuse, the values the set-up
  // gives them, all given in one run, which must take them.
  Settings neighbours;
  for (const Member& member : survey.members) {
    bool refused = false;
    for (const std::string& value : Swept(type, member)) {
      const Expected expected = ExpectedOf(type, member, value);
      refused = refused || expected == Expected::kRefused;
      const Outcome outcome = SetUpWith(type, survey.components, {{member.path, value}});
      const int messages = NewMessages(outcome.errors, survey.outcome.errors);
      const std::string shown = Shown(type, survey.components, {{member.path, value}}, outcome, messages);
      EXPECT_NE(outcome.status, 1) << "failed inside: " << shown;
      EXPECT_EQ(outcome.status, expected == Expected::kRefused ? 2 : 0) << shown;
      EXPECT_EQ(messages, expected == Expected::kTaken ? 0 : 1) << shown;
      if (expected == Expected::kRefused && !value.empty()) {
        EXPECT_FALSE(Indexes(outcome.transcript, value)) << "built on the value: " << shown << outcome.transcript;
      }
    }
    const bool noNeighbour = std::any_of(std::begin(kNoNeighbour), std::end(kNoNeighbour), [&](const Row& row) {
      return type == row.type && NameOf(member.path) == row.member;
    });
    if (refused && member.kind != Kind::kIndexSet && !noNeighbour) neighbours.emplace_back(member.path, member.taken);
  }
  const Outcome taken = SetUpWith(type, survey.components, neighbours);
  const int messages = NewMessages(taken.errors, survey.outcome.errors);
  EXPECT_EQ(taken.status, 0) << "not taken: " << Shown(type, survey.components, neighbours, taken, messages);
  EXPECT_EQ(messages, 0) << Shown(type, survey.components, neighbours, taken, messages);
}

INSTANTIATE_TEST_SUITE_P(EveryType, BadInput, ::testing::ValuesIn(Types(Library())),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
