// Bad input closed as a class: every member a user can set, of every type
// the library exports a factory for, is given the values a hostile user
// gives a member of its kind (a name the component list does not hold, a
// text outside the valid list, a count below 0 or at the end of an int,
// NaN, nothing), and so is each attribute a user may name (a text's valid
// list, the bounds of a count or a real, a variable's specification); and
// the values a careless one gives (another element of the set it ranges
// over, a structure's name another structure of its type, the value
// emptied, a count one more or one less, a superset and a subset of a set),
// which the type refuses as it refuses a hostile one, or takes; a member the
// type describes as internal that its statements give (a holder's link to
// its sub-model) refuses them all. So does a structure a type reads, its
// own members given the careless values in the runs of the type set up over
// it (every member, indexed ones and those the base sets, in place of the
// base's value, over one model of each kind, kEveryStructureMember; a count
// that dimensions a set one more, with a member moved to the new element):
// what the structure takes, the type must build whole over, or refuse as
// input in words naming the structure (what the structure refuses is judged
// where it stands alone).
// The first and the last element of each array are given them, and the
// members of elements that the type builds only under some input are
// reached by setting it up with that input first (Base): among them, those
// of the elements a type makes with its references filled, by a
// configuration or a chemistry whose arrays have elements and by the
// holder's indices that pick them; a type that takes a reference is swept
// so. Each type is set up in this process as the driver sets it up in one
// of its own (`vlnexp TYPE --set ComponentList=A,B --set PATH=VALUE`), and
// the run must end as the driver's one rule says: the value refused as
// input the user gave (exit 2), with exactly one message; or taken with one
// note, where the type defines what the value means; or taken silently where
// the value is no fault. It never fails as something inside would (exit 1),
// nor ends the process. A value refused builds what the value before it
// builds (the run without it): the same members, assignments, equations and
// non-zeros, save the lines that show the member's own value. A value taken
// builds a whole model against that run, element by element
// (element_ledger.h): no element with more equations than its member's had,
// none that had its equation left free, none added that nothing gives, none
// read that nothing gives which that run did not read, save where the type
// builds so by design (kBuiltSo, each row a fault of one kind). Beside each
// member given a refused value, the value the set-up gives it must be
// taken.
//
// So is each component-list option that a type's set-up reads: its name
// mistyped, or with a blank or a hidden character in it, is refused before
// any set-up, the host knowing the options the library's types read; an
// option whose value is components of the list is refused a name the list
// does not hold, and one that names global structures a name of none, and
// builds nothing over it.
//
//   bad_input_sweep [gtest options]   runs the sweep as tests, and writes
//                                     what each run builds into the folder
//                                     SWEEP_BUILDS names, where set
//   bad_input_sweep --builds FOLDER   writes what each of its runs builds
//
// Built twice, as it is and with the host's services to the library hidden
// (every_set_up/services_hidden.cpp): what each run builds, written by the
// two, must be the same (compare_builds.cmake), since what the library
// builds may not depend on the services. A run that ends the process is
// told on the sweep's standard error.
#include <gtest/gtest.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "driver/transcript.h"
#include "dynamic_library.h"
#include "every_set_up/library_types.h"
#include "every_set_up/services.h"
#include "kz_array.h"
#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_journal.h"
#include "kz_refs.h"
#include "kz_set.h"
#include "kz_user_text.h"
#include "kz_varparam.h"
#include "option_names.h"
#include "support/two_reactions.h"
#include "sweep/element_ledger.h"

namespace {

dynamic_library::Handle Library() {
  static dynamic_library::Handle library = dynamic_library::Open(SWEPT_LIBRARY);
  return library;
}

// The component-list options the library's types read, as it exports them,
// or null: given them, the host refuses any other, as in the driver.
const char* const* OptionsRead() {
  static const char* const* names = [] {
    void* read = dynamic_library::Symbol(Library(), kComponentListOptionsExport);
    return read && dynamic_library::IsFunction(read) ? reinterpret_cast<ComponentListOptionsExport*>(read)() : nullptr;
  }();
  return names;
}

// The component list every run gives the instance, with water for the
// types that need it; and a name neither holds.
using Components = std::vector<std::string>;
const Components kComponents = {"A", "B"}, kWithWater = {"A", "B", "Water"};
const std::string kForeign = "Bogus";
// The name of no chemistry, which the option "CHEMISTRY" may give.
const std::string kNoChemistry = "<none>";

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
  kIndexSet,   // an index set the type computes: it takes no value
  kPortList,   // the component list of a port the instance holds
  kValidList,  // the valid list of a text (VALID): its type's own
  kOwnBound,   // a bound (LOWER, UPPER) of an integer that its type holds to bounds: it takes none of the user's
  kBound,      // a bound that the type leaves to the user: of a real, or of an integer it holds to none (kUnbounded)
  kSpecification,  // a variable's specification (SPEC)
};

struct Member {
  std::string path;
  Kind kind;
  std::string taken;      // the value the set-up gave it, in the form --set gives it; empty for none
  int portType = -1;      // of a port's component list: the port's type for the host
  bool assigned = false;  // of a bound: the set-up's statements gave it
  bool together = false;  // a number of a sub-model, given with the others of its real (HostsNumber)
  bool internal = false;  // its type describes it as internal, for no user to change
  bool madeUp = false;    // a set of names the user makes up (kAnyName)
};

// A real's value, its bounds and a variable's specification: numbers the
// host checks as it takes them, whatever holds the member. Those of a
// sub-model, an element of an array of models whose type is swept standing
// alone too, and those a type reaches with its references filled, are
// given together, a real's own and its attributes' in one run, each refused
// on its own.
bool HostsNumber(Kind kind) { return kind == Kind::kReal || kind == Kind::kBound || kind == Kind::kSpecification; }

// A member of a type: the type swept, and the member's path from it with
// its indices left out ("PFLASH2.VALIDPHASES" for PFLASH2(1).VALIDPHASES,
// "PARENT.IRXN"), or, with them, one element's ("ACTIVECONCTYPE(1, 1)").
struct Place {
  const char* type;
  const char* member;
};
// A member of a type given a value.
struct Row {
  Place place;
  const char* value;
};

bool At(const Place& place, const std::string& type, const std::string& path) {
  const bool element = std::strchr(place.member, '(') != nullptr;
  return type == place.type && (element ? path : Unindexed(path)) == place.member;
}
bool At(const Place& place, const std::string& type, const Member& member) { return At(place, type, member.path); }

template <class Places>
bool AnyAt(const Places& places, const std::string& type, const Member& member) {
  return std::any_of(std::begin(places), std::end(places), [&](const Place& place) { return At(place, type, member); });
}

// The integers that their types hold to no bounds: the points of a
// polymer's distribution, and the reactions a chemistry's components take
// part in. Every other integer, a count or a number that picks an element,
// has its type's bounds, which are its own: a user's would widen or narrow
// what the type builds.
const Place kUnbounded[] = {{"POLYMERSTREAM", "RARRAY"}, {"CHEMISTRY", "GENARRAY"}};

bool BoundOfUnbounded(const std::string& type, const Member& bound) {
  const std::string integer = bound.path.substr(0, bound.path.rfind('.'));
  return std::any_of(std::begin(kUnbounded), std::end(kUnbounded),
                     [&](const Place& place) { return At(place, type, integer); });
}

// A run's end, as the driver ends it.
struct Outcome {
  int status = 0;                       // 0 set up, 1 failed inside, 2 refused
  std::string transcript;               // empty when no set-up ran
  bool complete = false;                // the set-up ran to its end
  std::string errors;                   // the messages
  std::optional<ElementLedger> ledger;  // what a run taken built, where asked
  // The refusals the library told the host, a repeat the host does not
  // show among them, and those the host showed; and whom each was about.
  int refusalsTold = 0, refusalsShown = 0;
  std::vector<std::string> refusedAbout;
};

// The refusals the library has told the host so far.
int RefusalsTold() {
  return host::LibraryMessagesGiven(LibraryMessage::kRefusedValue) +
         host::LibraryMessagesGiven(LibraryMessage::kRefusedInput);
}

// The run whose messages are kept, as a command line of the driver, and
// where they are kept: told on the sweep's own standard error where the run
// ends the process (the host exits on what it cannot go on from, the
// library aborts where the host's services are hidden), with its messages,
// which the test would otherwise never show.
struct RunInProgress {
  std::string command;
  int kept = -1, saved = -1;
};
RunInProgress inProgress;

void TellTheRunThatEndsTheProcess() {
  if (inProgress.kept < 0) return;
  const auto put = [](const char* text, size_t size) { return write(inProgress.saved, text, size) > 0; };
  const char kEnded[] = "bad_input_sweep: this run ended the process: ";
  put(kEnded, sizeof kEnded - 1);
  put(inProgress.command.c_str(), inProgress.command.size());
  put("\n", 1);
  char buffer[4096];
  lseek(inProgress.kept, 0, SEEK_SET);
  for (ssize_t n; (n = read(inProgress.kept, buffer, sizeof buffer)) > 0 && put(buffer, n);) {
  }
}

// The messages written to stderr while one lives, kept instead.
class CapturedErrors {
 public:
  CapturedErrors(std::string& into, std::string command)
      : into_(into), file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    if (!file_) return;
    dup2(fileno(file_), STDERR_FILENO);
    inProgress = {std::move(command), fileno(file_), saved_};
  }
  ~CapturedErrors() {
    inProgress.kept = -1;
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

const std::string kListSuffix = ".ComponentList", kOptionPrefix = "ComponentList.";

// A setting that fills the replaceable member it names with a new object of
// the type its value names, as the driver's --fill does, before any value.
const std::string kFill = "--fill ";

// A value given as the driver gives it: a held model's component list, a
// component-list option, a slot filled, or a member's value.
bool Give(Flowsheet& sheet, KZ_ModelType* instance, const std::string& path, const std::string& value) {
  std::vector<std::string> items;
  if (path.starts_with(kFill)) return sheet.FillSlot(instance, path.substr(kFill.size()), value);
  if (path.starts_with(kOptionPrefix)) {
    if (!Flowsheet::ListItems(value, "the option value", items)) return false;
    std::string literal;
    for (const std::string& item : items) literal += item + "\"";
    return sheet.SetComponentOption(instance, path.substr(kOptionPrefix.size()), KZ_StrSetValue(literal.c_str()));
  }
  if (!path.ends_with(kListSuffix)) return sheet.SetValue(instance, path, value);
  KZ_ModelType* held = HeldAt(instance, path.substr(0, path.size() - kListSuffix.size()));
  return held && Flowsheet::ListItems(value, "the component list", items) && sheet.SetComponents(held, items);
}

// What a run gives, after the component list: PATH=VALUE each.
using Settings = std::vector<std::pair<std::string, std::string>>;

// A global structure that a type's references name, made under its name
// before the instance, given its component list and values, and set up
// first, as the driver's --structure makes one.
struct Structure {
  std::string name;
  const char* type;
  Components components;
  Settings settings;
  // Values of its own members: one of a member they set given in place of
  // theirs, any other before them; either may take away elements that they
  // set, which are passed over.
  Settings swept = {};
  Settings Given() const;
};

// A member's path as the sweep collects it or as a setting writes it, the
// same: "ACTIVECONCTYPE(1,2)" for ACTIVECONCTYPE(1, 2).
std::string PathKey(std::string path) {
  std::erase(path, ' ');
  return path;
}

Settings Structure::Given() const {
  Settings before, given = settings;
  for (const auto& value : swept) {
    const auto replaced = std::find_if(given.begin(), given.end(), [&](const auto& setting) {
      return PathKey(setting.first) == PathKey(value.first);
    });
    if (replaced == given.end())
      before.push_back(value);
    else
      replaced->second = value.second;
  }
  before.insert(before.end(), given.begin(), given.end());
  return before;
}

Settings Joined(const Settings& base, const Settings& given) {
  Settings settings = base;
  settings.insert(settings.end(), given.begin(), given.end());
  return settings;
}

// The global structures a run defines: none, or the structure a base
// fills its references with and, after it, another of its type over its
// component list alone (a configuration of no reaction, a chemistry of
// none), named as it is with its last character the next (E1, E2): the one
// a careless user names in its place.
std::vector<Structure> Defined(const Structure* structure) {
  if (!structure) return {};
  Structure another{structure->name, structure->type, structure->components, {}};
  ++another.name.back();
  return {*structure, another};
}

// Fills a model's slots, then gives it its component list, which what
// fills them takes too, and then its values, those of the component lists
// of held models last; false where one is refused.
bool GiveAll(Flowsheet& sheet, KZ_ModelType* model, const Components& components, const Settings& settings) {
  bool given = true;
  for (const auto& [path, value] : settings)
    if (path.starts_with(kFill)) given = Give(sheet, model, path, value) && given;
  given = sheet.SetComponents(model, components) && given;
  for (const bool lists : {false, true})
    for (const auto& [path, value] : settings)
      if (!path.starts_with(kFill) && path.ends_with(kListSuffix) == lists)
        given = Give(sheet, model, path, value) && given;
  return given;
}

// A set's value, as --set gives it, split into its elements.
Components Elements(const std::string& listed) {
  Components elements;
  for (size_t at = 0, end; !listed.empty() && at <= listed.size(); at = end + 1) {
    end = std::min(listed.find(',', at), listed.size());
    elements.push_back(listed.substr(at, end - at));
  }
  return elements;
}

// The component lists a run defines on the flowsheet, as --list does: a
// name and its components between commas each.
using Lists = std::vector<std::pair<std::string, std::string>>;

// A run as a command line of the driver.
std::string CommandLine(const std::string& type, const Structure* structure, const Lists& lists,
                        const Components& components, const Settings& settings) {
  const auto list = [](const Components& names) {
    std::string listed = "ComponentList=";
    for (size_t i = 0; i < names.size(); ++i) listed += (i ? "," : "") + names[i];
    return listed;
  };
  const auto values = [](const std::string& prefix, const Settings& given) {
    std::string shown;
    for (const auto& [path, value] : given)
      shown += path.starts_with(kFill) ? " " + path + "=" + value
                                       : " --set '" + host::Escaped(prefix + path + "=" + value) + "'";
    return shown;
  };
  std::string shown;
  for (const auto& [name, listed] : lists) shown += "--list '" + host::Escaped(name + "=" + listed) + "' ";
  for (const Structure& defined : Defined(structure))
    shown += "--structure " + defined.name + "=" + defined.type + " --set " + defined.name + "." +
             list(defined.components) + values(defined.name + ".", defined.Given()) + " ";
  return shown + type + " --set " + list(components) + values("", settings);
}

// One run as the driver makes it, the structures (where given) made and
// given their values first, then the flowsheet's lists defined, then the
// instance's values given after its component list; `look` sees the
// instance, the structure given (or null) and the run's end before the
// flowsheet goes.
template <class Look>
Outcome SetUpWith(const std::string& type, const Structure* structure, const Lists& lists, const Components& components,
                  const Settings& settings, Look look) {
  Outcome outcome;
  const int outOfMemory = host::OutOfMemoryCount();
  const size_t refusalsBefore = host::LibraryRefusalsAbout().size();
  outcome.refusalsTold = -RefusalsTold();
  outcome.refusalsShown = -host::UserValuesRefused();
  {
    CapturedErrors errors(outcome.errors, CommandLine(type, structure, lists, components, settings));
    KZ_ModelType::m_stLastGroup = 0;
    Flowsheet sheet;
    if (OptionsRead()) sheet.ReadOptions(OptionsRead());
    HostLinks::UseFactories([](const std::string& named) { return FactoryOf(Library(), named); });
    const std::vector<Structure> structures = Defined(structure);
    std::vector<KZ_ModelType*> defined;
    bool linked = true;
    for (const Structure& made : structures) {
      defined.push_back(sheet.AddStructure(made.name.c_str(), FactoryOf(Library(), made.type)()));
      linked = linked && defined.back() && sheet.Link(defined.back()) == 0;
    }
    KZ_ModelType* instance = sheet.Add(type.c_str(), FactoryOf(Library(), type)());
    const bool defines = std::all_of(lists.begin(), lists.end(), [&](const auto& list) {
      return sheet.DefineComponentList(list.first, Elements(list.second));
    });
    if (!instance || !linked || sheet.Link(instance) > 0 || !defines) {
      outcome.status = 1;
    } else {
      // A value of the structure's own that it refuses leaves the run to
      // the type over what the structure keeps.
      bool given = true;
      for (size_t i = 0; i < structures.size(); ++i) {
        const Structure& made = structures[i];
        given = given && (GiveAll(sheet, defined[i], made.components, made.Given()) || !made.swept.empty());
      }
      given = given && GiveAll(sheet, instance, components, settings);
      if (!given) {
        outcome.status = 2;
      } else {
        const bool setUp = sheet.SetUp(instance);
        outcome.status = sheet.UserValueRefused() ? 2 : setUp ? 0 : 1;
        outcome.transcript = Transcript(sheet, instance);
        outcome.complete = setUp;
        look(instance, defined.empty() ? nullptr : defined[0], outcome);
      }
    }
    Journal::Clear();
  }
  if (host::OutOfMemoryCount() > outOfMemory) outcome.status = 1;
  outcome.refusalsTold += RefusalsTold();
  outcome.refusalsShown += host::UserValuesRefused();
  outcome.refusedAbout.assign(host::LibraryRefusalsAbout().begin() + refusalsBefore,
                              host::LibraryRefusalsAbout().end());
  return outcome;
}

Outcome SetUpWith(const std::string& type, const Structure* structure, const Lists& lists, const Components& components,
                  const Settings& settings) {
  return SetUpWith(type, structure, lists, components, settings, [](KZ_ModelType*, KZ_ModelType*, Outcome&) {});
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

// The attribute `name` of a value, as the set-up left it; null when the
// value has none of that name.
KZ_VarParamProp* AttributeOf(KZ_VarParam& value, const char* name) {
  return dynamic_cast<KZ_VarParamProp*>(value.FindProperty(name));
}

// The attributes of a value that a user may name, after the value itself.
void AddAttributes(KZ_VarParam& value, const Member member, std::vector<Member>& members) {
  const auto add = [&](const char* name, Kind kind) {
    KZ_VarParamProp* attribute = AttributeOf(value, name);
    if (!attribute) return;
    std::string taken = attribute->Value().ValueType() == YWValue::kNone ? "" : attribute->Value().Text();
    if (kind == Kind::kValidList) taken = Listed(attribute->Value());
    members.push_back({member.path + "." + name, kind, taken, -1, attribute->IsAssigned()});
  };
  switch (member.kind) {
    case Kind::kText:
      add("VALID", Kind::kValidList);
      break;
    case Kind::kInteger:
      add("LOWER", Kind::kOwnBound);
      add("UPPER", Kind::kOwnBound);
      break;
    case Kind::kReal:
      add("LOWER", Kind::kBound);
      add("UPPER", Kind::kBound);
      if (dynamic_cast<KZ_Variable*>(&value)) add("SPEC", Kind::kSpecification);
      break;
    default:
      break;
  }
}

// The member as the sweep gives it values, with its attributes; false for
// what takes none of the user's (an array, a reference, a derivative), whose
// members may.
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
    KZ_VarParamProp* valid = AttributeOf(*text, "VALID");
    kind = valid && valid->Value().SetSize() > 0 ? Kind::kText : Kind::kFreeText;
    if (kind == Kind::kText && !(valid->Value() >= taken.c_str())) taken = valid->Value().String(0);
  } else if (auto* count = dynamic_cast<KZ_INTEGERPARAMETER*>(value)) {
    kind = Kind::kInteger;
    // A default below the lower bound (a gate's inputs before its type is
    // chosen) is no value a user may give.
    if (KZ_VarParamProp* lower = AttributeOf(*count, "LOWER"); lower && lower->IsAssigned())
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
  const char* description = value->Description();
  members.back().internal = description && std::strstr(description, "do not modify");
  AddAttributes(*value, members.back(), members);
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
// root: of an array, those of its first and its last element; of a
// replaceable member, those of what fills it; of the instance's externals,
// the objects of PARENT they reach; each global once, where it is first met.
void Collect(KZ_Containable& object, const Root& root, std::set<const KZ_Containable*>& seen,
             std::vector<Member>& members, bool held = false) {
  using HostKind = KZ_Containable::HostKind;
  const size_t first = members.size();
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
            Collect(*target, parent, seen, members, held);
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
          Collect(*slot->VirtualLink(), root, seen, members, held);
        continue;
      case HostKind::kArray:
        if (auto* array = dynamic_cast<KZ_Matrix*>(member); array && array->ElementCount() > 0) {
          const long last = static_cast<long>(array->ElementCount()) - 1;
          for (const long at : {0L, last}) {
            KZ_Type* element = array->ElementAt(at);
            const bool subModel = dynamic_cast<KZ_ModelType*>(element) && !dynamic_cast<KZ_StructureType*>(element);
            if (!Classify(*element, root.PathOf(*element), members))
              Collect(*element, root, seen, members, held || subModel);
            if (last == 0) break;  // the first is the last
          }
        }
        continue;
      default:
        if (dynamic_cast<KZ_COMPONENTLISTNAME*>(member)) continue;  // a list, given as one
        if (!Classify(*member, root.PathOf(*member), members)) Collect(*member, root, seen, members, held);
    }
  }
  if (held)
    for (size_t at = first; at < members.size(); ++at) members[at].together = HostsNumber(members[at].kind);
}

// A reaction configuration E1 of two reactions (support/two_reactions.h) of
// one kinetic class of the kind given; `more` gives what a class of that
// kind holds.
Structure Configuration(const char* kind, const Settings& more = {}) {
  Structure configuration{"E1", "ZOVRXNCFG", kComponents, TwoReactions(kind)};
  configuration.settings.insert(configuration.settings.end(), more.begin(), more.end());
  return configuration;
}
const Structure kPowerLaw = Configuration("PowerLaw");
const Structure kLhhw = Configuration("LHHW", {{"RXNPARAM(R1).LHHW(1).NADSTERM", "1"},
                                               {"RXNPARAM(R1).LHHW(1).ADSPARAM(1).ACTIVECOMPS", "A"},
                                               {"RXNPARAM(R2).LHHW(1).NADSTERM", "1"},
                                               {"RXNPARAM(R2).LHHW(1).ADSPARAM(1).ACTIVECOMPS", "B"}});
const Structure kGlhhw = Configuration("GLHHW", OneAdsorbingSubclass());
const Structure kEquil = Configuration("Equil");
// A chemistry over A and B of one reaction, A -> B.
const Structure kChemistry{
    "Chemistry.E1",
    "CHEMISTRY",
    kComponents,
    {{"NRXN", "1"}, {"REAC(1)", "A"}, {"PROD(1)", "B"}, {"STOIC(1,A)", "-1"}, {"STOIC(1,B)", "1"}}};

// Sets of names that take any name, each one more element: reactions,
// activity classes, assays and blends, which the user makes up; the
// flowsheet's sets of the components that carry a solid attribute or
// analysis, which another stream's substreams may hold.
const Place kAnyName[] = {
    {"ZOVRXNBASECFG", "RXNSET"},         {"ZOVRXNBASECFG", "RXNACTDEF"},     {"ZOVRXNCFG", "RXNSET"},
    {"ZOVRXNCFG", "RXNACTDEF"},          {"MATERIALSTREAM", "ASSAYNAMES"},   {"MATERIALSTREAM", "BLENDNAMES"},
    {"POLYMERSTREAM", "ASSAYNAMES"},     {"POLYMERSTREAM", "BLENDNAMES"},    {"MATERIALSTREAM", "CAUSR1COMPS"},
    {"MATERIALSTREAM", "CAUSR2COMPS"},   {"MATERIALSTREAM", "CAUSR3COMPS"},  {"MATERIALSTREAM", "CAUSR4COMPS"},
    {"MATERIALSTREAM", "CAUSR5COMPS"},   {"MATERIALSTREAM", "CAUSRACOMPS"},  {"MATERIALSTREAM", "CAUSRBCOMPS"},
    {"MATERIALSTREAM", "CAUSRCCOMPS"},   {"MATERIALSTREAM", "CAUSRDCOMPS"},  {"MATERIALSTREAM", "CAUSRECOMPS"},
    {"MATERIALSTREAM", "PROXANALCOMPS"}, {"MATERIALSTREAM", "ULTANALCOMPS"}, {"MATERIALSTREAM", "SULFANALCOMPS"},
    {"MATERIALSTREAM", "GENANALCOMPS"},
};

// Input under which a type builds elements (and the members they hold) that
// it builds none of with a component list alone: two reactions, classes and
// concentration types of a configuration, the species of a chemistry's
// reactions, a stream's sensor, its solids (the flowsheet's lists of their
// components defined, `lists`), a polymer in a polymer stream; and a type's
// references filled, by a structure whose arrays have elements (a
// configuration, a chemistry) and by its holder's indices that pick them;
// and input under which a type derives a member the plain set-up reaches
// otherwise (`again`: a stream's feed sets, which a connected inlet gives
// no names; its solid substreams, which its class gives; a polymer
// stream's distribution points and attribute families, which its polymer
// and the selection give). A base is set up first; its members that the
// plain set-up lacks, and those it sweeps again, are swept on it, and a
// value refused there builds what the base builds.
struct Base {
  const char* type;
  Settings settings;
  const Structure* structure = nullptr;
  std::vector<std::string> again = {};
  Lists lists = {};
};
const Base kBases[] = {
    // A configuration's classes and concentration types without a reaction:
    // the set-up's run makes their elements, which take the user's values
    // after it.
    {"ZOVRXNCFG", {{"NCLS", "1"}, {"NCONCTYPE", "1"}}},
    {"ZOVRXNBASECFG", {{"NCLS", "1"}, {"NCONCTYPE", "1"}}},
    {"ZOVRXNCFG", {{"RXNSET", "R1,R2"}, {"NCLS", "1"}, {"NCONCTYPE", "1"}}},
    {"ZOVRXNBASECFG", {{"RXNSET", "R1,R2"}, {"NCLS", "1"}, {"NCONCTYPE", "1"}}},
    {"CHEMISTRY", {{"NRXN", "2"}}},
    {"ZOVRXNPARAMUNION", {{"ACTIVECOMPS", "A,B"}}},
    {"ADSPARAM", {{"ACTIVECOMPS", "A,B"}}},
    {"CSTOICHPARAM", {{"ACTIVERXN", "R1,R2"}}},
    {"MATERIALSTREAM", {{"SENSORACTIVE", "Yes"}}},
    {"MATERIALSTREAM", {{"IN_F.CONNECTED", "true"}}, nullptr, {"FEEDINDEX", "FEEDINDEX1"}},
    {"POLYMERSTREAM", {{"IN_F.CONNECTED", "true"}}, nullptr, {"FEEDINDEX", "FEEDINDEX1"}},
    {"MATERIALSTREAM",
     {{"SOLIDSPRESENT", "Yes"}, {"STREAMCLASS", "MCINCPSD"}},
     nullptr,
     {"NCSOLID", "CISOLID"},
     {{"NC1", "COAL"}, {"CI1", "SAND"}}},
    {"POLYMERSTREAM",
     {{"ComponentList.Polymer", "B"},
      {"POLYMER_IN_STREAM", "Yes"},
      {"ComponentList.POLY-ATT", "ZMOM,SFLOW,SMOM"},
      {"ComponentList.Segments", "S1,S2"}},
     nullptr,
     {"RSET", "ATTS", "SEGATTS", "SITEATTS", "SITESEGATTS", "NSITES"}},
    {"CALCDHRXN", {{"IRXNCFG", "E1"}}, &kPowerLaw},
    {"CALCCONC", {{"IRXNCFG", "E1"}}, &kPowerLaw},
    {"CALCKEQ", {{"IRXNCFG", "E1"}, {"PARENT.IRXN", "R1"}}, &kEquil},
    {"EQUILRXNRATE",
     {{"IRXNCFG", "E1"}, {"PARENT.IRXN", "R1"}, {"PARENT.ICLS", "1"}, {"PARENT.IRXNCONCTYPE", "1"}},
     &kEquil},
    {"GLHHWCLSDIST", {{"IRXNCFG", "E1"}, {"PARENT.ICLS", "1"}, {"ISUBCLS", "1"}}, &kGlhhw},
    {"GLHHWRXNRATE",
     {{"IRXNCFG", "E1"},
      {"PARENT.IRXN", "R1"},
      {"PARENT.ICLS", "1"},
      {"PARENT.ISUBCLS", "1"},
      {"PARENT.IRXNCONCTYPE", "1"},
      {"PARENT.CLSDIST(1).IRXNCFG", "E1"},
      {"PARENT.CLSDIST(1).ICLS", "1"}},
     &kGlhhw},
    {"LHHWRXNRATE", {{"IRXNCFG", "E1"}, {"PARENT.IRXN", "R1"}, {"PARENT.IRXNCONCTYPE", "1"}}, &kLhhw},
    {"POWERLAWRXNRATE", {{"IRXNCFG", "E1"}, {"PARENT.IRXN", "R1"}, {"PARENT.IRXNCONCTYPE", "1"}}, &kPowerLaw},
    {"ZOVCLSDISTUNION", {{"IRXNCFG", "E1"}, {"ICLS", "1"}}, &kGlhhw},
    {"ZOVRXNDISTUNION",
     {{"IRXNCFG", "E1"}, {"IRXN", "R1"}, {"IRXNCONCTYPE", "1"}, {"PARENT.IRXNCFGMODEL(1).IRXNCFG", "E1"}},
     &kLhhw},
    {"ZOVRXNBASEMODEL", {{"IRXNCFG", "E1"}}, &kPowerLaw},
    {"ZOVRXNMODEL", {{"IRXNCFG", "E1"}, {"PARENT.IRXNCFGMODEL(1).IRXNCFG", "E1"}}, &kPowerLaw},
    {"ZOVRXNBASECFGMODEL", {{"IRXNCFG", "E1"}}, &kPowerLaw},
    {"ZOVRXNCFGMODEL", {{"IRXNCFG", "E1"}}, &kPowerLaw},
    {"ZOVRXNRATE", {{"IRXNCFG", "E1"}}, &kPowerLaw},
    {"ZOVPLUGRXNRATE", {{"IRXNCFG", "E1"}}, &kGlhhw},
    {"ZOVRXNRATECUSTOM", {{"IRXNCFG", "E1"}}, &kPowerLaw},
    {"ZOVPLUGRXNRATECUSTOM", {{"IRXNCFG", "E1"}}, &kEquil},
    {"ZOVRXNCONTAINER",
     {{"IMAXCFGS", "1"}, {"IRXNMODEL.IRXNCFG", "E1"}, {"IRXNCFGMODEL(1).IRXNCFG", "E1"}},
     &kPowerLaw},
    // The container holding the standard reaction and configuration models:
    // the configuration's members judged two levels down (the models' own
    // are swept where their types stand alone).
    {"ZOVRXNCONTAINER",
     {{kFill + "IRXNMODEL", "ZOVRXNMODEL"},
      {kFill + "IRXNCFGMODEL", "ZOVRXNCFGMODEL"},
      {"IMAXCFGS", "1"},
      {"IRXNMODEL.IRXNCFG", "E1"},
      {"IRXNCFGMODEL(1).IRXNCFG", "E1"}},
     &kPowerLaw},
    {"MATERIALSTREAM", {{"ComponentList.TRUE-COMP", "Yes"}, {"ComponentList.CHEMISTRY", "E1"}}, &kChemistry},
    {"PROPS_EFLASH", {{"CHEMISTRYNAME", "Chemistry.E1"}}, &kChemistry},
    {"PROPS_EFLASH_EXT", {{"CHEMISTRYNAME", "Chemistry.E1"}}, &kChemistry},
};

// A set-up a type's members are swept on: with a component list alone, or
// on a base; what a user can set in it that an earlier one did not reach
// (its members, the component lists of the ports it holds, and, on the
// component list alone, the options it reads), and the messages of that
// set-up.
struct Survey {
  Components components;
  Settings base;
  const Structure* structure = nullptr;
  Lists lists;
  Outcome outcome;  // with what it built, element by element
  std::vector<Member> members;
  std::vector<std::string> options;  // the component-list options it reads
  // The sets whose elements a member's value may be made of: the component
  // list, then the name sets and the valid lists of the set-up, the
  // structure's name sets among them, and the names of the global
  // structures of its type.
  std::vector<Components> sets;
  // The structure's own members swept (kEveryStructureMember), as the type's
  // are collected: those of the first and the last element of each of its
  // arrays, and those the structure's settings give.
  std::vector<Member> structureMembers;
};

// The values of the name sets that `object` holds, at any depth.
void CollectNameSets(const KZ_Containable& object, std::vector<Components>& sets) {
  if (const auto* set = dynamic_cast<const KZ_STRINGSET*>(&object)) {
    if (Components elements = Elements(Listed(set->Value())); !elements.empty()) sets.push_back(std::move(elements));
    return;
  }
  for (const KZ_Containable* member : object.RegisteredMembers())
    if (member->Kind() != KZ_Containable::HostKind::kAttribute) CollectNameSets(*member, sets);
}

// The types over a structure in whose runs its every member is swept (its
// indexed ones and those its settings give): one of each kind of model that
// reads it, of each kind of configuration (the rate models, the plug-flow
// model, the container, and the rate laws of the configurations no rate
// model is set up over) and the electrolyte flash over a chemistry. In the
// runs of the other types its members that hold no index and that its
// settings leave are swept: those each reads of it alone.
const char* const kEveryStructureMember[] = {"ZOVRXNRATE",           "ZOVRXNRATECUSTOM", "ZOVPLUGRXNRATE",
                                             "ZOVPLUGRXNRATECUSTOM", "ZOVRXNCONTAINER",  "LHHWRXNRATE",
                                             "EQUILRXNRATE",         "PROPS_EFLASH"};

// Whether the runs of `type` sweep every member of the structure it reads.
bool SweepsEveryStructureMember(const std::string& type) {
  return std::any_of(std::begin(kEveryStructureMember), std::end(kEveryStructureMember),
                     [&](const char* swept) { return type == swept; });
}

Survey Surveyed(const std::string& type, const Components& components, const Settings& base,
                const Structure* structure = nullptr, const Lists& lists = {}) {
  Survey survey{components, base, structure, lists, {}, {}, {}, {components}};
  const auto look = [&](KZ_ModelType* instance, KZ_ModelType* defined, Outcome& outcome) {
    std::set<const KZ_Containable*> seen;
    Collect(*instance, Root{instance, ""}, seen, survey.members);
    std::string list;
    for (const std::string& name : components) list += (list.empty() ? "" : ",") + name;
    for (KZ_ModelType* model : Flowsheet::Tree(instance))
      if (model != instance && model->HostPortTypeValue() >= 0 && model->Owner() == instance)
        survey.members.push_back(
            {model->PathFrom(instance) + kListSuffix, Kind::kPortList, list, model->HostPortTypeValue()});
    for (const Member& member : survey.members)
      if (member.kind == Kind::kNameSet || member.kind == Kind::kIndexSet || member.kind == Kind::kValidList)
        if (Components elements = Elements(member.taken); !elements.empty()) survey.sets.push_back(elements);
    if (defined) {
      CollectNameSets(*defined, survey.sets);
      std::set<const KZ_Containable*> its;
      Collect(*defined, Root{defined, ""}, its, survey.structureMembers);
      const bool every = SweepsEveryStructureMember(type);
      std::erase_if(survey.structureMembers, [&](const Member& member) {
        // An attribute (a text's valid list) is its value's.
        const bool attribute = member.kind == Kind::kValidList || member.kind == Kind::kOwnBound ||
                               member.kind == Kind::kBound || member.kind == Kind::kSpecification;
        const std::string value = attribute ? member.path.substr(0, member.path.rfind('.')) : member.path;
        return !every && (value.find_first_of(".(") != std::string::npos ||
                          std::any_of(structure->settings.begin(), structure->settings.end(),
                                      [&](const auto& setting) { return setting.first == value; }));
      });
      for (Member& member : survey.structureMembers) member.madeUp = AnyAt(kAnyName, structure->type, member);
    }
    Components names;
    for (const Structure& made : Defined(structure)) names.push_back(made.name);
    if (!names.empty()) survey.sets.push_back(names);
    outcome.ledger = LedgerOf(*instance);
  };
  survey.outcome = SetUpWith(type, structure, lists, components, base, look);
  return survey;
}

// The options of the exported table that the survey's set-up reads: those
// whose value, the list's first component, a count of 2 or the name of no
// chemistry, changes what it builds; none where all of them given at once
// change nothing, as for most types. What is built, not what is said,
// decides, so that the options found are the same with the host's services
// and without them. (An option whose name the input composes is read only
// under that input.)
std::vector<std::string> OptionsReadIn(const std::string& type, const Survey& survey) {
  std::vector<std::string> read;
  const std::string& component = survey.components[0];
  auto changes = [&](const Outcome& run) { return run.transcript != survey.outcome.transcript; };
  for (const std::string& value : {component, std::string("2"), kNoChemistry}) {
    Settings each;
    for (const char* const* name = OptionsRead(); name && *name; ++name)
      if (!std::strchr(*name, '<')) each.emplace_back(kOptionPrefix + *name, value);
    if (!changes(SetUpWith(type, nullptr, {}, survey.components, each))) continue;
    for (const auto& option : each) {
      const std::string name = option.first.substr(kOptionPrefix.size());
      if (std::find(read.begin(), read.end(), name) == read.end() &&
          changes(SetUpWith(type, nullptr, {}, survey.components, {option})))
        read.push_back(name);
    }
  }
  return read;
}

// The set-ups of a type: with the first of the two component lists it sets
// up with alone, then on each of its bases, each with the members the ones
// before did not reach.
std::vector<Survey> Surveys(const std::string& type) {
  std::vector<Survey> surveys;
  for (const Components& components : {kComponents, kWithWater}) {
    surveys = {Surveyed(type, components, {})};
    if (surveys[0].outcome.status == 0) break;
  }
  if (surveys[0].outcome.status == 0) surveys[0].options = OptionsReadIn(type, surveys[0]);
  std::set<std::string> reached;
  for (const Member& member : surveys[0].members) reached.insert(member.path);
  for (const Base& base : kBases) {
    if (type != base.type) continue;
    Survey survey = Surveyed(type, surveys[0].components, base.settings, base.structure, base.lists);
    // Swept on it: what the plain set-up lacks and what it sweeps again;
    // with references filled, also what the elements an earlier set-up
    // reached hold that is read as names or counts (numbers the host checks
    // alike in every context), and the references to structures, which
    // name one here. What the base gives is its own: a value refused there
    // would build on the value before the base's.
    std::erase_if(survey.members, [&](const Member& member) {
      const bool named = member.path.find('(') != std::string::npos || member.kind == Kind::kStructureName;
      const bool again = (base.structure && named && !HostsNumber(member.kind)) ||
                         std::find(base.again.begin(), base.again.end(), member.path) != base.again.end();
      const bool given = std::any_of(base.settings.begin(), base.settings.end(),
                                     [&](const auto& setting) { return setting.first == member.path; });
      return (!reached.insert(member.path).second && !again) || given;
    });
    if (base.structure)
      for (Member& member : survey.members) member.together = HostsNumber(member.kind);
    if (std::any_of(base.settings.begin(), base.settings.end(),
                    [](const auto& setting) { return setting.first.starts_with(kFill); }))
      survey.members.clear();
    surveys.push_back(std::move(survey));
  }
  for (Survey& survey : surveys)
    for (Member& member : survey.members)
      if (member.kind == Kind::kOwnBound && BoundOfUnbounded(type, member)) member.kind = Kind::kBound;
  return surveys;
}

// The values a user may give a member of its kind that it must not take as
// they stand.
std::vector<std::string> Hostile(const Member& member) {
  switch (member.kind) {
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
    case Kind::kValidList:
      // One that does not hold the text's value, and one that holds a text
      // the type does not know beside its own.
      return {kForeign, member.taken + "," + kForeign};
    case Kind::kOwnBound:
      return {"-1", "2147483647"};
    case Kind::kBound:
      return {"nan"};
    case Kind::kSpecification:
      return {kForeign, "3"};
  }
  return {};
}

// How a run must end.
enum class Expected {
  kRefused,  // exit 2 with one message per value refused, building what the value before builds
  kNoted,    // exit 0 with one message: the type defines what the value means
  kTaken,    // exit 0 without a message: the value is no fault
  kEither,   // a careless value: refused as kRefused, or taken with at most a note; whole when taken
};

// Values whose meaning the types define, swept whatever the member's kind,
// taken with a note: a count below 1 (or at 0 and below) that is a range 1
// to n, and so empty; a concentration basis of none of the bases, which gives
// no equation.
const Row kNoted[] = {
    {{"SIGNALSELECTOR", "NSIGNAL"}, "-1"}, {{"ZOVRXNBASECFG", "NCLS"}, "-1"},  {{"ZOVRXNBASECFG", "NCONCTYPE"}, "-1"},
    {{"ZOVRXNCFG", "NCLS"}, "-1"},         {{"ZOVRXNCFG", "NCONCTYPE"}, "-1"}, {{"MF2CONC", "CBASIS"}, "Bogus"},
    {{"POLYMERSTREAM", "NSITES"}, "-1"},
};
// And taken as they are: a monomer that the list does not hold still gets its
// equation over what the holder holds; a salt reaction's number may be any a
// reaction takes; a stoichiometry record standing alone names the reactions
// of no set, so any name is a reaction's (a configuration holds its records
// to its own reactions); the upper end of a polymer's distribution bounds its
// points' values, not how many there are; the empty name of a stream's flash
// chemistry names none, as a flash's own does standing alone.
const Row kTakenAsDefined[] = {{{"PROPS_FLASH4", "MONSET"}, "Bogus"},
                               {{"CHEMISTRY", "CSALT"}, "2147483647"},
                               {{"CSTOICHPARAM", "ACTIVERXN"}, "Bogus"},
                               {{"POLYMERSTREAM", "UPPER"}, "2147483647"},
                               {{"MATERIALSTREAM", "PEFLASH2.CHEMISTRYNAME"}, ""}};

// The ports of an exchange adapter, which join each other: any list is
// taken, the components both carry exchanged, none where they share none.
const Place kExchangePorts[] = {{"VELTAFEED", "EXPORT.ComponentList"},
                                {"VELTAFEED", "FEED.ComponentList"},
                                {"VELTAPRODUCT", "PROD.ComponentList"},
                                {"VELTAPRODUCT", "EXPORT.ComponentList"}};

// Members with no value to accept in the sweep's set-up: a subclass number
// names a subclass of the configuration's class, and a type standing alone
// has no configuration.
const Place kNoNeighbour[] = {{"GLHHWCLSDIST", "ISUBCLS"}};

// Texts without a valid list that take any text, each with a meaning its
// type gives it:
const Place kAnyText[] = {
    // handed to the routines as they are;
    {"PROPS_FLASH2W", "RIGOR"},
    {"PROPS_FLASH2W_ENTR", "RIGOR"},
    {"PROPS_FLASH2W_EXT", "RIGOR"},
    {"PROPS_FLASH3", "RIGOR"},
    {"PROPS_FLASH3_ENTR", "RIGOR"},
    {"PROPS_FLASH3_EXT", "RIGOR"},
    {"PROPS_FLASH4", "RIGOR"},
    {"PROPS_FLASH3", "KEYCOMPSA"},
    {"PROPS_FLASH3_ENTR", "KEYCOMPSA"},
    {"PROPS_FLASH3_EXT", "KEYCOMPSA"},
    {"PROPS_FLASH4", "KEYCOMPSA"},
    {"PROPS_LLE", "KEYCOMPSA"},
    {"PROPS_LLE_EXT", "KEYCOMPSA"},
    {"MATERIALSTREAM", "PFLASH2.VALIDPHASES"},
    {"POLYMERSTREAM", "PFLASH2.VALIDPHASES"},
    {"PROPS_ENTR", "VALIDPHASES"},
    {"PROPS_FLASH2", "VALIDPHASES"},
    {"PROPS_FLASH2_ENTR", "VALIDPHASES"},
    {"PROPS_FLASH2_EXT", "VALIDPHASES"},
    {"PROPS_FLASH3", "VALIDPHASES"},
    {"PROPS_FLASH3_ENTR", "VALIDPHASES"},
    {"PROPS_FLASH3_EXT", "VALIDPHASES"},
    // read by no statement;
    {"ZOVRXNBASECFG", "ZOVVERSION"},
    {"ZOVRXNMODEL", "PARENT.IRXNCFGMODEL.CALCDHRXN.IRXN"},
    {"ZOVRXNDISTUNION", "PARENT.IRXNCFGMODEL.CALCDHRXN.IRXN"},
    {"ZOVRXNCFG", "ZOVVERSION"},
    {"ZOVRXNCFG", "ID"},
    {"POLYMERSTREAM", "ASEG"},
    {"PROPS_FLASH4", "PARENT.PARTITION"},
    // one value tested, any other taking the other branch;
    {"PROPS_EFLASH_EXT", "PARENT.EFFTYPE"},
    {"PROPS_FLASH2_EXT", "PARENT.EFFTYPE"},
    {"PROPS_FLASH2W_EXT", "PARENT.EFFTYPE"},
    {"PROPS_FLASH3_EXT", "PARENT.EFFTYPE"},
    {"ZOVRXNPARAMUNION", "PARENT.PROPOPTION"},
    {"ASSAY", "PARENT.COMPBASIS"},
    {"ASSAY", "PARENT.FLOWBASIS"},
    {"BLEND", "PARENT.COMPBASIS"},
    {"BLEND", "PARENT.FLOWBASIS"},
    {"MATERIALSTREAM", "SSIMAPP"},
    {"MF2CONC", "PHASE"},
    {"ZOVRXNMODEL", "DRVFORCE.PHASE"},
    {"ZOVRXNRATE", "IRXNMODEL.DRVFORCE.PHASE"},
    {"ZOVPLUGRXNRATE", "IRXNMODEL.DRVFORCE.PHASE"},
    {"ZOVRXNDISTUNION", "PARENT.RXNSTATUS"},
    // a concentration type's phase, which a configuration hands to the
    // driving-force model of that type (MF2CONC's PHASE);
    {"ZOVRXNBASECFG", "ACTIVECONCTYPE(1, 1)"},
    {"ZOVRXNCFG", "ACTIVECONCTYPE(1, 1)"},
    // the water component's name, which the statements use whether or not
    // the list holds it, their equations refused only where an array lacks
    // its element;
    {"MF2CONC", "WATERID"},
    {"ZOVRXNMODEL", "DRVFORCE.WATERID"},
    {"ZOVRXNRATE", "IRXNMODEL.DRVFORCE.WATERID"},
    {"ZOVPLUGRXNRATE", "IRXNMODEL.DRVFORCE.WATERID"},
    {"PROPS_FLASH2W", "WATERID"},
    {"PROPS_FLASH2W_ENTR", "WATERID"},
    {"PROPS_FLASH2W_EXT", "WATERID"},
    {"PROPS_LWE", "WATERID"},
    {"PROPS_LWE_EXT", "WATERID"},
    // a reaction's name, which a type notes when its configuration lacks it,
    // and a type standing alone has no configuration.
    {"CALCDHRXN", "IRXN"},
    {"ZOVRXNCFGMODEL", "CALCDHRXN.IRXN"},
    {"ZOVRXNRATE", "IRXNCFGMODEL.CALCDHRXN.IRXN"},
    {"ZOVPLUGRXNRATE", "IRXNCFGMODEL.CALCDHRXN.IRXN"},
    {"ZOVRXNDISTUNION", "IRXN"},
    {"CALCKEQ", "PARENT.IRXN"},
    {"EQUILRXNRATE", "PARENT.IRXN"},
    {"GLHHWRXNRATE", "PARENT.IRXN"},
    {"LHHWRXNRATE", "PARENT.IRXN"},
    {"POWERLAWRXNRATE", "PARENT.IRXN"},
    // the phase, basis and water component of a driving-force model PARENT
    // makes, which the type reaches but does not read: the model's own
    // equations, which note a basis of none, are built in its holder's set-up.
    {"CALCCONC", "PARENT.DRVFORCE.PHASE"},
    {"CALCCONC", "PARENT.DRVFORCE.CBASIS"},
    {"CALCCONC", "PARENT.DRVFORCE.WATERID"},
    {"EQUILRXNRATE", "PARENT.DRVFORCE.PHASE"},
    {"EQUILRXNRATE", "PARENT.DRVFORCE.CBASIS"},
    {"EQUILRXNRATE", "PARENT.DRVFORCE.WATERID"},
    {"GLHHWCLSDIST", "PARENT.DRVFORCE.PHASE"},
    {"GLHHWCLSDIST", "PARENT.DRVFORCE.CBASIS"},
    {"GLHHWCLSDIST", "PARENT.DRVFORCE.WATERID"},
    {"GLHHWRXNRATE", "PARENT.DRVFORCE.PHASE"},
    {"GLHHWRXNRATE", "PARENT.DRVFORCE.CBASIS"},
    {"GLHHWRXNRATE", "PARENT.DRVFORCE.WATERID"},
    {"LHHWRXNRATE", "PARENT.DRVFORCE.PHASE"},
    {"LHHWRXNRATE", "PARENT.DRVFORCE.CBASIS"},
    {"LHHWRXNRATE", "PARENT.DRVFORCE.WATERID"},
    {"POWERLAWRXNRATE", "PARENT.DRVFORCE.PHASE"},
    {"POWERLAWRXNRATE", "PARENT.DRVFORCE.CBASIS"},
    {"POWERLAWRXNRATE", "PARENT.DRVFORCE.WATERID"},
    {"ZOVCLSDISTUNION", "PARENT.DRVFORCE.PHASE"},
    {"ZOVCLSDISTUNION", "PARENT.DRVFORCE.CBASIS"},
    {"ZOVCLSDISTUNION", "PARENT.DRVFORCE.WATERID"},
    {"ZOVRXNDISTUNION", "PARENT.DRVFORCE.PHASE"},
    {"ZOVRXNDISTUNION", "PARENT.DRVFORCE.CBASIS"},
    {"ZOVRXNDISTUNION", "PARENT.DRVFORCE.WATERID"},
};
// Every other text is checked: a structure's name, and the text the name is
// built from (CHEMISTRYNAME, CHEMID); a valid-list text's, through the
// member it is given to (GLOBALSTREAMCLASS); a basis of no equation, noted
// (CBASIS), or refused where a configuration gives it (ACTIVECONCTYPE(k, 2));
// a reaction dispatch's class, derived from its reaction's record or none
// without one (RXNCLASS).

// Integers that their types derive from other input: a configuration's
// number of reactions from RXNSET, whether a component takes part in a
// chemistry's reaction from its species. A value of the user's within the
// bounds is refused as well.
const Place kDerived[] = {{"ZOVRXNBASECFG", "NRXN"}, {"ZOVRXNCFG", "NRXN"}, {"CHEMISTRY", "GENARRAY"}};

Expected ExpectedOf(const std::string& type, const Member& member, const std::string& value) {
  // A port's component list that shares no component with its holder's: a
  // material or polymer stream's equations run over the components both
  // hold, so nothing flows through, which is noted; a work or heat
  // stream's read no component list.
  if (member.kind == Kind::kPortList && member.portType != 0)
    return member.portType == 1 ? Expected::kNoted : Expected::kTaken;
  for (const Row& row : kNoted)
    if (At(row.place, type, member) && value == row.value) return Expected::kNoted;
  for (const Row& row : kTakenAsDefined)
    if (At(row.place, type, member) && value == row.value) return Expected::kTaken;
  if (member.kind == Kind::kNameSet && AnyAt(kAnyName, type, member)) return Expected::kTaken;
  if (member.kind == Kind::kPortList && AnyAt(kExchangePorts, type, member)) return Expected::kTaken;
  return Expected::kRefused;
}

// The values the member is given: those hostile to its kind, and those
// whose meaning its type defines. A text's own value (the empty text of
// most), and a bound's, is the set-up's, not the user's.
std::vector<std::string> Swept(const std::string& type, const Member& member) {
  const bool anyText = member.kind == Kind::kFreeText && AnyAt(kAnyText, type, member);
  std::vector<std::string> values = anyText ? std::vector<std::string>{} : Hostile(member);
  if (member.kind == Kind::kFreeText || member.kind == Kind::kOwnBound) std::erase(values, member.taken);
  for (const auto& table : {std::span<const Row>(kNoted), std::span<const Row>(kTakenAsDefined)})
    for (const Row& row : table)
      if (At(row.place, type, member) && std::find(values.begin(), values.end(), row.value) == values.end())
        values.push_back(row.value);
  return values;
}

// The member at `path`, of those collected, or null.
const Member* Find(const std::vector<Member>& members, const std::string& path) {
  for (const Member& member : members)
    if (member.path == path) return &member;
  return nullptr;
}

// A component a list does not hold, which a port's list may carry beside
// its holder's.
const std::string kAnotherComponent = "C";

// The values a careless user gives a member, where they differ from its
// own: another element of the set it ranges over, the value emptied, a
// count one more and one less, a superset and a subset of a set. A text or
// a name set made of elements of a set in reach ranges over the first such
// set that holds an element it lacks (a name set of no element, as far as
// the sweep knows, over the component list; a port's list over a list with
// another component); a text with a valid list over that list; an integer
// set over the integers. Numbers (reals, bounds, specifications), valid
// lists and the index sets the types compute take none: their hostile
// values and bounds reach what a careless one would. A set of names the
// user makes up takes a name made up beside its own.
std::vector<std::string> Careless(const Member& member, const Survey& survey) {
  const Components taken = Elements(member.taken);
  const auto joined = [](const Components& elements) {
    std::string listed;
    for (const std::string& element : elements) listed += (listed.empty() ? "" : ",") + element;
    return listed;
  };
  // The first element of a set in reach holding all of `held` that `held`
  // lacks, after the last of them; empty where there is none.
  const auto another = [&](const std::vector<Components>& sets, const Components& held) -> std::string {
    for (const Components& set : sets) {
      if (!std::all_of(held.begin(), held.end(),
                       [&](const std::string& e) { return std::find(set.begin(), set.end(), e) != set.end(); }))
        continue;
      const auto last = held.empty() ? set.begin() : std::find(set.begin(), set.end(), held.back());
      for (size_t step = 0; step < set.size(); ++step) {
        const std::string& candidate = set[(last - set.begin() + step) % set.size()];
        if (std::find(held.begin(), held.end(), candidate) == held.end()) return candidate;
      }
    }
    return "";
  };
  std::vector<std::string> values;
  switch (member.kind) {
    case Kind::kInteger:
      if (!member.taken.empty())
        for (const int step : {1, -1}) values.push_back(std::to_string(std::stoll(member.taken) + step));
      break;
    case Kind::kLogical:
      values.push_back(strcasecmp(member.taken.c_str(), "TRUE") == 0 ? "false" : "true");
      break;
    case Kind::kText:
      if (const Member* valid = Find(survey.members, member.path + ".VALID"))
        values.push_back(another({Elements(valid->taken)}, {member.taken}));
      break;
    case Kind::kFreeText:
    case Kind::kStructureName:
      if (!member.taken.empty()) values = {another(survey.sets, {member.taken}), ""};
      break;
    case Kind::kNameSet:
    case Kind::kIntegerSet:
    case Kind::kPortList: {
      std::string added;
      if (member.kind == Kind::kIntegerSet) {
        int most = 0;
        for (const std::string& element : taken) most = std::max(most, std::stoi(element));
        added = std::to_string(most + 1);
      } else if (member.kind == Kind::kPortList) {
        added = kAnotherComponent;
      } else {
        added = another(taken.empty() ? std::vector<Components>{survey.components} : survey.sets, taken);
        // A name the user makes up: the last one's with its last character the next (R2, R3).
        if (added.empty() && member.madeUp && !taken.empty()) ++(added = taken.back()).back();
      }
      if (!added.empty()) {
        Components superset = taken, replaced = taken;
        superset.push_back(added);
        values.push_back(joined(superset));
        if (!replaced.empty()) {
          replaced.back() = added;
          values.push_back(joined(replaced));
        }
      }
      if (!taken.empty()) values.push_back(joined(Components(taken.begin(), taken.end() - 1)));
      values.push_back("");
      break;
    }
    default:
      break;
  }
  std::erase_if(values, [&](const std::string& value) { return value == member.taken; });
  std::vector<std::string> once;
  for (const std::string& value : values)
    if (std::find(once.begin(), once.end(), value) == once.end()) once.push_back(value);
  return once;
}

// Whether a set-up's statements assign the member at `path`, as its
// transcript shows ("  ORDINAL  PATH  KIND  VALUE").
bool Assigned(const std::string& transcript, const std::string& path) {
  const size_t from = transcript.find("\nAssignments:\n"), to = transcript.find("\nEquations:\n");
  for (size_t at = transcript.find("  " + path + "  ", from); from != std::string::npos && at < to;
       at = transcript.find("  " + path + "  ", at + 1))
    if (std::isdigit(static_cast<unsigned char>(transcript[at - 1]))) return true;
  return false;
}

// One run of the sweep: the values given beside a survey's base, and how
// the run must end.
struct Case {
  const Survey* survey;
  Settings given;
  Expected expected;
  int refused = 1;                  // the values refused, one message each
  const Outcome* before = nullptr;  // the run of the value before, when not the survey's
  bool mayStop = true;              // a set refused among them may stop a model, which says why in place of the rest
  Settings structureGiven = {};     // or a value given to a member of the survey's structure instead
};

// The runs of a survey's members: each hostile value alone; an integer's
// refused value beside a bound that would let it in, and its value taken
// beside a bound that would keep it out. A user's bound makes a value the
// type refuses no more its own than it makes one the type takes not; the
// bound is refused itself, where it is its type's own and not the value it
// holds. And a derived integer given the next value up from its own.
void AddCases(const std::string& type, const Survey& survey, std::vector<Case>& cases) {
  auto refusedBeside = [](const Member& bound, const std::string& value) {
    return bound.kind == Kind::kOwnBound && value != bound.taken ? 1 : 0;
  };
  // The numbers of a sub-model's real, its own and its attributes', given
  // together: each of their n-th values in one run.
  std::map<std::string, std::vector<Settings>> together;
  for (const Member& member : survey.members) {
    if (!member.together) continue;
    const std::string real = member.kind == Kind::kReal ? member.path : member.path.substr(0, member.path.rfind('.'));
    std::vector<Settings>& runs = together[real];
    const std::vector<std::string> values = Swept(type, member);
    for (size_t n = 0; n < values.size(); ++n) {
      if (ExpectedOf(type, member, values[n]) != Expected::kRefused) continue;
      if (runs.size() <= n) runs.resize(n + 1);
      runs[n].emplace_back(member.path, values[n]);
    }
  }
  for (const auto& [real, runs] : together)
    for (const Settings& given : runs)
      if (!given.empty())
        cases.push_back({&survey, given, Expected::kRefused, static_cast<int>(given.size()), nullptr, false});
  for (const Member& member : survey.members) {
    if (member.together) continue;
    std::vector<std::string> swept = Swept(type, member);
    if (member.kind == Kind::kInteger && AnyAt(kDerived, type, member)) {
      swept.push_back(std::to_string(std::stoi(member.taken) + 1));
      cases.push_back({&survey, {{member.path, swept.back()}}, Expected::kRefused});
    }
    // A member the type marks internal that the statements give (a
    // holder's link to its sub-model) takes none of them.
    const bool given = member.internal && Assigned(survey.outcome.transcript, member.path);
    for (const std::string& value : Careless(member, survey))
      if (std::find(swept.begin(), swept.end(), value) == swept.end())
        cases.push_back({&survey, {{member.path, value}}, given ? Expected::kRefused : Expected::kEither});
    for (const std::string& value : Swept(type, member)) {
      const Expected expected = ExpectedOf(type, member, value);
      cases.push_back({&survey, {{member.path, value}}, expected});
      const std::string bound = member.path + (value.starts_with('-') ? ".LOWER" : ".UPPER");
      if (const Member* attribute = Find(survey.members, bound);
          attribute && member.kind == Kind::kInteger && expected == Expected::kRefused)
        cases.push_back({&survey,
                         {{bound, value}, {member.path, value}},
                         Expected::kRefused,
                         1 + refusedBeside(*attribute, value)});
    }
    if (member.kind != Kind::kInteger || member.taken.empty()) continue;
    const long long taken = std::stoll(member.taken);
    for (const auto& [name, excluding] : {std::pair{".LOWER", taken + 1}, std::pair{".UPPER", taken - 1}})
      if (const Member* attribute = Find(survey.members, member.path + name))
        if (const int refused = refusedBeside(*attribute, std::to_string(excluding)))
          cases.push_back({&survey,
                           {{attribute->path, std::to_string(excluding)}, {member.path, member.taken}},
                           Expected::kRefused,
                           refused});
  }
}

// Component-list options whose value is components of the list, whose
// names index its mole fractions: a name the list does not hold is refused,
// and nothing is built over it. A segment is no component: any name is a
// segment's.
const char* const kOptionsOfComponents[] = {"POLYMER", "CATALYST"};
const char* const kOptionsOfAnyNames[] = {"SEGMENTS"};
// Options that name global structures: a name of none is refused, and
// nothing is built over it; the name of none at all is taken.
const char* const kOptionsOfStructures[] = {"CHEMISTRY"};

bool Among(std::span<const char* const> names, const std::string& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const char* among) { return strcasecmp(among, name.c_str()) == 0; });
}

// Names a user gives meaning an option, none of them its name: a letter
// left out, or put in front; a blank at an end (a space, a no-break space,
// an ideographic space); a zero-width space, a right-to-left override, an
// escape sequence, a byte that is no UTF-8.
std::vector<std::string> Misnamed(const std::string& option) {
  std::string shorter = option;
  shorter.erase(shorter.size() - 2, 1);
  const std::string head = option.substr(0, 2), tail = option.substr(2);
  return {shorter,
          "X" + option,
          " " + option,
          option + " ",
          option + "\xC2\xA0",
          "\xE3\x80\x80" + option,
          head + "\xE2\x80\x8B" + tail,
          "\xE2\x80\xAE" + option,
          option + "\x1B[0m",
          head + "\xFF" + tail};
}

// The runs of the options a survey's set-up reads: an option no type reads,
// and each one's names misnamed, refused before any set-up; to an option of
// components, the list's first component, taken, and a name the list does
// not hold, alone and beside it, refused; to an option of any names, a name
// the list does not hold, taken; to an option of structures, a name of none
// refused, and "<none>" taken.
void AddOptionCases(const Survey& survey, std::vector<Case>& cases) {
  if (survey.options.empty()) return;
  std::vector<const char*> exported;
  for (const char* const* name = OptionsRead(); *name; ++name) exported.push_back(*name);
  const std::string& component = survey.components[0];
  cases.push_back({&survey, {{kOptionPrefix + kForeign, component}}, Expected::kRefused});
  for (const std::string& option : survey.options) {
    for (const std::string& name : Misnamed(option))
      if (!Among(exported, name)) cases.push_back({&survey, {{kOptionPrefix + name, component}}, Expected::kRefused});
    const std::string path = kOptionPrefix + option;
    if (Among(kOptionsOfComponents, option)) {
      cases.push_back({&survey, {{path, component}}, Expected::kTaken});
      cases.push_back({&survey, {{path, kForeign}}, Expected::kRefused});
      cases.push_back({&survey, {{path, component + "," + kForeign}}, Expected::kRefused});
    } else if (Among(kOptionsOfAnyNames, option)) {
      cases.push_back({&survey, {{path, kForeign}}, Expected::kTaken});
    } else if (Among(kOptionsOfStructures, option)) {
      cases.push_back({&survey, {{path, kForeign}}, Expected::kRefused});
      cases.push_back({&survey, {{path, kNoChemistry}}, Expected::kTaken});
    }
  }
}

// A survey's refusals all at once, the first value refused alone of each
// member whose values the types check (the host refuses the others before
// any set-up: a real that is no number, a text outside a valid list it
// knows, a specification, an index set): those of counts and of their
// bounds, which refuse a value each and stop nothing; then those of sets
// too, the first of which that arrays follow stops the model that holds it.
void AddEveryRefusalAtOnce(const Survey& survey, const std::vector<Case>& single, std::vector<Case>& cases) {
  Settings unsets, all;
  for (const Case& c : single) {
    if (c.survey != &survey || c.expected != Expected::kRefused || c.given.size() != 1) continue;
    const auto& [path, value] = c.given[0];
    const Member* member = Find(survey.members, path);
    if (!member || std::any_of(all.begin(), all.end(), [&](const auto& given) { return given.first == path; }))
      continue;
    const bool count = member->kind == Kind::kInteger || member->kind == Kind::kOwnBound;
    const bool set =
        member->kind == Kind::kNameSet || member->kind == Kind::kIntegerSet || member->kind == Kind::kPortList;
    if (count) unsets.push_back(c.given[0]);
    if (count || set) all.push_back(c.given[0]);
  }
  if (unsets.size() > 1)
    cases.push_back({&survey, unsets, Expected::kRefused, static_cast<int>(unsets.size()), nullptr, false});
  if (all.size() > unsets.size() && all.size() > 1)
    cases.push_back({&survey, all, Expected::kRefused, static_cast<int>(all.size())});
}

// Counts of a structure that dimension a set, each with a member whose
// value is an element of that set: the count one more is given with the
// member moved to the new element (the second class, with a reaction in it).
struct CountAndElement {
  Place count;
  const char* element;
};
const CountAndElement kCountsAndElements[] = {
    {{"ZOVRXNCFG", "NCLS"}, "RXNCLS(R1,1)"},
    {{"ZOVRXNCFG", "NCONCTYPE"}, "RXNCONCTYPE(R1)"},
    {{"ZOVRXNCFG", "NCONCTYPE"}, "CLSCONCTYPE(1)"},
    {{"ZOVRXNCFG", "CLSPARAM(1).NSUBCLS"}, "RXNCLS(R1,2)"},
};

// The careless values of the survey's structure's own members, in the run
// of the model that reads it: those of a member the structure's settings
// give in place of theirs.
void AddStructureCases(const Survey& survey, std::vector<Case>& cases) {
  Survey structure = survey;
  structure.members = survey.structureMembers;
  for (const Member& member : structure.members)
    for (const std::string& value : Careless(member, structure))
      cases.push_back({&survey, {}, Expected::kEither, 1, nullptr, true, {{member.path, value}}});
  for (const CountAndElement& row : kCountsAndElements) {
    const Member* count = Find(structure.members, row.count.member);
    if (!count || survey.structure->type != std::string(row.count.type) || count->taken.empty()) continue;
    const std::string next = std::to_string(std::stoll(count->taken) + 1);
    cases.push_back({&survey, {}, Expected::kEither, 1, nullptr, true, {{count->path, next}, {row.element, next}}});
  }
}

// Each row gives its case on every survey over a structure of its type,
// in the runs of a type that sweeps each member of the structure: a row that
// gives none is swept no more.
void ExpectEachCountAndElementGiven(const std::string& type, const std::vector<Survey>& surveys,
                                    const std::vector<Case>& cases) {
  if (!SweepsEveryStructureMember(type)) return;
  for (const Survey& survey : surveys)
    for (const CountAndElement& row : kCountsAndElements) {
      if (!survey.structure || survey.structure->type != std::string(row.count.type)) continue;
      const bool given = std::any_of(cases.begin(), cases.end(), [&](const Case& c) {
        return c.survey == &survey && c.structureGiven.size() == 2 && c.structureGiven[0].first == row.count.member &&
               c.structureGiven[1].first == row.element;
      });
      EXPECT_TRUE(given) << type << " over " << survey.structure->name << ": " << row.count.member << " one more, with "
                         << row.element << " on the new element, is swept no more";
    }
}

// Every run of a type's sweep.
std::vector<Case> Cases(const std::string& type, const std::vector<Survey>& surveys) {
  std::vector<Case> cases;
  for (const Survey& survey : surveys)
    if (survey.outcome.status == 0) {
      AddCases(type, survey, cases);
      AddOptionCases(survey, cases);
    }
  const std::vector<Case> single = cases;
  for (const Survey& survey : surveys) AddEveryRefusalAtOnce(survey, single, cases);
  for (const Survey& survey : surveys)
    if (survey.outcome.status == 0) AddStructureCases(survey, cases);
  return cases;
}

// The structure a case's run defines, if any: its survey's, given the
// case's values of its own members first.
std::optional<Structure> StructureOf(const Case& c) {
  if (!c.survey->structure) return std::nullopt;
  Structure structure = *c.survey->structure;
  structure.swept = c.structureGiven;
  return structure;
}

// A case's run; `judged`, with what it built element by element, where it
// was taken.
Outcome SetUpCase(const std::string& type, const Case& c, bool judged = false) {
  const std::optional<Structure> structure = StructureOf(c);
  return SetUpWith(type, structure ? &*structure : nullptr, c.survey->lists, c.survey->components,
                   Joined(c.survey->base, c.given), [&](KZ_ModelType* instance, KZ_ModelType*, Outcome& outcome) {
                     // A structure's settings the value took away the host refuses, and passes over.
                     const bool taken = outcome.status == 0 || (!c.structureGiven.empty() && outcome.complete);
                     if (judged && taken) outcome.ledger = LedgerOf(*instance);
                   });
}

// Of the values given, the numbers and texts, which a type that refuses
// them puts back (the host keeps a set or a list as given, and an empty
// text, which names nothing a type checks, the host checks against its
// valid list).
Settings PutBack(const Settings& given, const std::vector<Member>& members) {
  Settings numbers;
  for (const auto& value : given)
    if (const Member* member = Find(members, value.first);
        member && member->kind != Kind::kNameSet && member->kind != Kind::kIntegerSet &&
        member->kind != Kind::kIndexSet && member->kind != Kind::kPortList && member->kind != Kind::kValidList &&
        !(member->kind == Kind::kText && value.second.empty()))
      numbers.push_back(value);
  return numbers;
}

// The assignment lines of the members `paths` names, marked overruled, that
// the value before does not show: a number or a text refused is put back, so
// that the type's assignments to it hold. (One that the value before shows
// marked stays so: an owner's equal value held over it there, the user's
// here, before the type put its own back.)
std::string MarkedBeyond(const std::string& built, const std::string& before, const Settings& paths) {
  const auto marked = [&](const std::string& transcript) {
    std::multiset<std::string> lines;
    bool assignments = false;
    for (size_t at = 0, end; at < transcript.size(); at = end + 1) {
      end = std::min(transcript.find('\n', at), transcript.size());
      const std::string line = transcript.substr(at, end - at);
      if (!line.starts_with("  ")) assignments = line == "Assignments:";
      if (!assignments || !line.ends_with("  (overruled)")) continue;
      const size_t path = line.find("  ", 2) + 2;
      const std::string shownPath = line.substr(path, line.find("  ", path) - path);
      if (std::any_of(paths.begin(), paths.end(), [&](const auto& given) { return given.first == shownPath; }))
        lines.insert(line);
    }
    return lines;
  };
  const std::multiset<std::string> made = marked(built), was = marked(before);
  std::string beyond;
  for (const std::string& line : made)
    if (made.count(line) > was.count(line)) beyond += "+ " + line + "\n";
  return beyond;
}

// A transcript without the lines of the assignments section that show the
// values of `paths` or of their parts (the type's assignment to a set beside
// the user's value, marked overruled; a number or a text put back; a port's
// component list as the type computes it), the lists of the ports a port's
// list given is compared with among them; and without the first pass of the
// internal index sets, which the second recomputes from what the statements
// left: it shows the round before, and a value refused once the first pass
// has made the element its check reads (a stream's free-water flash, whose
// WATERID it reads) costs the host a further round.
const std::string kPortListSet = ".ComponentList.COMPONENTS";
std::string WithoutShownValues(const std::string& transcript, const Settings& paths) {
  std::string kept;
  bool members = false, assignments = false;
  for (size_t at = 0, end; at < transcript.size(); at = end + 1) {
    end = std::min(transcript.find('\n', at), transcript.size());
    const std::string line = transcript.substr(at, end - at);
    if (!line.starts_with("  ")) {
      members = line == "Members:";
      assignments = line == "Assignments:";
    }
    // "  PATH  DESCRIPTION ..." and "  ORDINAL  PATH  KIND  VALUE"
    const size_t path = members ? 2 : line.find("  ", 2) + 2, pathEnd = line.find("  ", path);
    const std::string shownPath = pathEnd == std::string::npos ? "" : line.substr(path, pathEnd - path);
    const bool shown =
        (members || assignments) && !shownPath.empty() &&
        std::any_of(paths.begin(), paths.end(), [&](const auto& given) {
          return assignments && (shownPath == given.first || shownPath.starts_with(given.first + ".") ||
                                 (given.first.ends_with(kListSuffix) && shownPath.ends_with(kPortListSet)));
        });
    const bool firstPass = assignments && line.ends_with("(index set, pass 0)");
    if (!shown && !firstPass) kept += line + "\n";
  }
  return kept;
}

// What a run that stopped a model, or did not end, built beyond the value
// before: members and equations that the value before lacks, and
// assignments to what it holds no member of; empty where it built within it.
std::string BuiltBeyond(const std::string& built, const std::string& before) {
  struct Sections {
    std::multiset<std::string> members, equations;
    std::set<std::string> paths;  // of the members and of what is assigned
    std::vector<std::string> assigned;
  };
  const auto read = [](const std::string& transcript) {
    Sections read;
    std::string section;
    for (size_t at = 0, end; at < transcript.size(); at = end + 1) {
      end = std::min(transcript.find('\n', at), transcript.size());
      const std::string line = transcript.substr(at, end - at);
      if (!line.starts_with(" ")) {
        section = line;
        continue;
      }
      // "  PATH  DESCRIPTION ..." and "  ORDINAL  PATH  KIND  VALUE"
      if (section == "Members:") {
        read.members.insert(line);
        read.paths.insert(line.substr(2, line.find("  ", 2) - 2));
      } else if (section == "Assignments:") {
        const size_t path = line.find("  ", 2) + 2;
        read.assigned.push_back(line.substr(path, line.find("  ", path) - path));
        read.paths.insert(read.assigned.back());
      } else if (section == "Equations:") {
        read.equations.insert(line);
      }
    }
    return read;
  };
  const Sections made = read(built), was = read(before);
  std::string beyond;
  for (const auto& [lines, within] :
       {std::pair{&made.members, &was.members}, std::pair{&made.equations, &was.equations}})
    for (const std::string& line : *lines)
      if (lines->count(line) > within->count(line)) beyond += "+ " + line + "\n";
  for (const std::string& path : made.assigned)
    if (!was.paths.count(path)) beyond += "+ assigned " + path + "\n";
  return beyond.substr(0, 4000);
}

// The lines that one transcript holds and the other lacks, as many times
// as it lacks them: "+ " those of `built`, "- " those of `before`.
std::string Difference(const std::string& built, const std::string& before) {
  std::map<std::string, int> count;
  const auto each = [](const std::string& text, auto&& take) {
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
      end = std::min(text.find('\n', at), text.size());
      take(text.substr(at, end - at));
    }
  };
  each(built, [&](const std::string& line) { ++count[line]; });
  each(before, [&](const std::string& line) { --count[line]; });
  std::string shown;
  for (const auto& [line, times] : count)
    for (int i = 0; i < std::abs(times); ++i) shown += (times > 0 ? "+ " : "- ") + line + "\n";
  return shown.substr(0, 4000);
}

std::string Shown(const std::string& type, const Survey& survey, const Settings& settings, const Outcome& outcome,
                  int messages) {
  const std::string shown = CommandLine(type, survey.structure, survey.lists, survey.components, settings);
  return shown + ": exit " + std::to_string(outcome.status) + ", " + std::to_string(messages) +
         " message(s) of its own\n" + outcome.errors.substr(0, 2000);
}

// The lines of `errors` that `before` does not hold (and that hold `part`,
// where given): the messages a value brought.
int NewMessages(const std::string& errors, const std::string& before, const char* part = "") {
  int found = 0;
  for (size_t at = 0, end; at < errors.size(); at = end + 1) {
    end = std::min(errors.find('\n', at), errors.size());
    const std::string line = errors.substr(at, end - at + 1);
    if (before.find(line) == std::string::npos && line.find(part) != std::string::npos) ++found;
  }
  return found;
}

// How a model says it stops where the host keeps a set as the user gave it
// that the type refused, without elements of the value it builds on: a
// message of its own beside the refusal's.
const char* const kStops = ": the host keeps it as given (";

// The value before each member given a value it refuses, all given in one
// run on each survey: the run takes them without a word.
void ExpectNeighboursTaken(const std::string& type, const std::vector<Survey>& surveys,
                           const std::vector<Case>& cases) {
  for (const Survey& survey : surveys) {
    Settings neighbours;
    for (const Member& member : survey.members) {
      const bool refused = member.together || std::any_of(cases.begin(), cases.end(), [&](const Case& c) {
                             return c.survey == &survey && c.expected == Expected::kRefused && c.given.size() == 1 &&
                                    c.given[0].first == member.path;
                           });
      const bool none = member.kind == Kind::kIndexSet || member.kind == Kind::kValidList ||
                        member.kind == Kind::kOwnBound || AnyAt(kNoNeighbour, type, member) ||
                        ((member.kind == Kind::kBound || member.kind == Kind::kSpecification) && member.taken.empty());
      if (refused && !none) neighbours.emplace_back(member.path, member.taken);
    }
    const Settings settings = Joined(survey.base, neighbours);
    const Outcome taken = SetUpWith(type, survey.structure, survey.lists, survey.components, settings);
    const int messages = NewMessages(taken.errors, survey.outcome.errors);
    EXPECT_EQ(taken.status, 0) << "not taken: " << Shown(type, survey, settings, taken, messages);
    EXPECT_EQ(messages, 0) << Shown(type, survey, settings, taken, messages);
  }
}

// Whether a member at `place` is among those the surveys reach.
bool Reached(const std::vector<Survey>& surveys, const std::string& type, const Place& place) {
  return std::any_of(surveys.begin(), surveys.end(), [&](const Survey& survey) {
    return std::any_of(survey.members.begin(), survey.members.end(),
                       [&](const Member& member) { return At(place, type, member); });
  });
}

// A user's bound on an integer its type holds to bounds is refused saying
// what the bound is: the type's own where the set-up's statements give it,
// else one that would bind nothing, the integer being checked against its
// bounds alone.
void ExpectBoundsRefusedAsWhatTheyAre(const std::string& type, const Survey& survey, const Settings& given,
                                      const std::string& errors, const std::string& before, const std::string& shown) {
  for (const auto& [path, value] : given) {
    const Member* bound = Find(survey.members, path);
    if (!bound || bound->kind != Kind::kOwnBound || value == bound->taken) continue;
    // The message names the model that holds the integer, and the bound by
    // the integer's name ("IRXNMODEL(1): ICFG.LOWER", "PARENT.CLSDIST(1):
    // ICLS.LOWER" of a model PARENT made); one of PARENT's own, or of the
    // instance, after the instance's type ("GLHHWCLSDIST: ICFG.LOWER").
    const size_t named = path.rfind('.', path.rfind('.') - 1);
    const std::string holder = named == std::string::npos ? "" : path.substr(0, named);
    const std::string words = (holder.empty() || holder == "PARENT" ? type : holder) + ": " +
                              path.substr(named == std::string::npos ? 0 : named + 1) +
                              (bound->assigned ? " is the type's own: " : " takes no value of its own: ");
    EXPECT_EQ(NewMessages(errors, before, words.c_str()), 1)
        << path << " not refused as " << (bound->assigned ? "the type's own" : "binding nothing") << ": " << shown;
  }
}

// What each run of a type's sweep builds, written into FOLDER/TYPE.txt as it
// ends: the transcript under a line naming the type and the values given,
// without the messages and the exit status. No folder, nothing written.
class Builds {
 public:
  Builds(const char* folder, const std::string& type)
      : type_(type),
        file_(folder ? std::string(folder) + "/" + type + ".txt" : ""),
        out_(folder ? std::fopen(file_.c_str(), "w") : nullptr) {}
  ~Builds() {
    if (out_) std::fclose(out_);
  }
  Builds(const Builds&) = delete;
  Builds& operator=(const Builds&) = delete;
  void Add(const Case& c, const Outcome& outcome) {
    if (!out_) return;
    std::string line = "== " + type_;
    if (const Structure* structure = c.survey->structure)
      line += std::string(" --structure ") + structure->name + "=" + structure->type;
    for (const auto& [path, value] : c.structureGiven)
      line += " " + host::Escaped(c.survey->structure->name + ("." + path) + "=" + value);
    for (const auto& [path, value] : Joined(c.survey->base, c.given)) line += " " + host::Escaped(path + "=" + value);
    std::fprintf(out_, "%s\n%s%s", line.c_str(), outcome.transcript.c_str(),
                 !outcome.transcript.empty() && !outcome.complete ? "Incomplete\n" : "");
  }
  // Whether all was written, or nothing was asked; told where not.
  bool Written() {
    if (file_.empty()) return true;
    const bool written = out_ && std::fclose(out_) == 0;
    out_ = nullptr;
    if (!written) std::fprintf(stderr, "bad_input_sweep: %s could not be written\n", file_.c_str());
    return written;
  }

 private:
  std::string type_, file_;
  std::FILE* out_;
};

// The folder the sweep's tests write what their runs build into, where the
// environment names one (SWEEP_BUILDS): the sweep built without the host's
// services writes its own into another, to be compared (compare_builds.cmake).
const char* BuildsFolder() { return std::getenv("SWEEP_BUILDS"); }

// Elements that a value taken builds as the check would call a fault of one
// kind, which the type builds so: the value's member, the kind, and the
// members of the elements, between blanks.
struct BuiltSo {
  Place place;
  ElementFault::Kind kind;
  const char* elements;
};
using F = ElementFault;
const BuiltSo kBuiltSo[] = {
    // A stream passes its inlet's composition to its outlet, and takes its
    // own from the one or the other, over the components both lists hold:
    // a component only one port holds gets no row.
    {{"MATERIALSTREAM", "IN_F.ComponentList"}, F::kDefinitionLost, "OUT_P.Z ZN"},
    {{"MATERIALSTREAM", "OUT_P.ComponentList"}, F::kUndefinedAdded, "OUT_P.Z"},
    {{"POLYMERSTREAM", "OUT_P.ComponentList"}, F::kUndefinedAdded, "OUT_P.Z"},
    // So does an exchange adapter, from the port it takes to the one it gives.
    {{"VELTAFEED", "EXPORT.ComponentList"}, F::kDefinitionLost, "FEED.Z"},
    {{"VELTAFEED", "FEED.ComponentList"}, F::kUndefinedAdded, "FEED.Z"},
    {{"VELTAPRODUCT", "PROD.ComponentList"}, F::kDefinitionLost, "EXPORT.Z"},
    {{"VELTAPRODUCT", "EXPORT.ComponentList"}, F::kUndefinedAdded, "EXPORT.Z"},
    // A polymer stream passes its distribution over the points both ports
    // hold; a material stream its solid substreams over the substreams both
    // hold, and those only where the stream carries solids: a port's own
    // set beyond the stream's is the port's alone.
    {{"POLYMERSTREAM", "OUT_P.RSET"}, F::kUndefinedAdded, "OUT_P.W"},
    {{"MATERIALSTREAM", "OUT_P.CISOLID"}, F::kUndefinedAdded, "OUT_P.F_CI OUT_P.H_CI OUT_P.T_CI OUT_P.V_CI"},
    // A material stream passes no distribution at all: its ports' points
    // are the ports' alone.
    {{"MATERIALSTREAM", "OUT_P.RSET"}, F::kUndefinedAdded, "OUT_P.W"},
    // A feed on the standard-volume basis holds every array over FEEDINDEX1
    // for each component; those that only the assays and blends (ZVLSTD,
    // FVLSTDC) or a concentration basis (the polymer stream's C, CM) write
    // are read by no equation on another, as the blended flows and
    // fractions over the component list are without assays.
    {{"MATERIALSTREAM", "FLOWBASIS"}, F::kUndefinedAdded, "FVLSTDC ZVLSTD"},
    {{"POLYMERSTREAM", "FLOWBASIS"}, F::kUndefinedAdded, "C CM FVLSTDC ZVLSTD"},
    {{"MATERIALSTREAM", "OUT_P.NCSOLID"}, F::kUndefinedAdded, "OUT_P.FM_NC OUT_P.HM_NC OUT_P.T_NC OUT_P.VM_NC"},
    // A polymer stream that carries neither polymer nor catalyst builds no
    // attribute equation, yet its sites follow their count and its segments
    // the list's option: the attributes over a site or a segment stand
    // without an equation, read by none, as its composite attributes do.
    {{"POLYMERSTREAM", "NSITES"},
     F::kUndefinedAdded,
     "ASDPN ASDPW ASFMOM ASMWN ASMWSEG ASMWW ASPDI ASPFRAC ASSMOM ASTMOM ASZMOM CIONFLOW CISFLOW CISFRAC CVSFLOW "
     "CVSFRAC DSDPN DSDPW DSFMOM DSMWN DSMWSEG DSMWW DSPDI DSPFRAC DSSMOM DSTMOM DSZMOM LSDPN LSDPW LSFMOM LSMWN "
     "LSMWSEG LSMWW LSPDI LSPFRAC LSSMOM LSTMOM LSZMOM P0FLOW PT0FLOW SATFLOW SATFRAC SDPN SDPW SDPZ SFLCB SFMOM "
     "SFSCB SLCB SMWN SMWSEG SMWW SMWZ SPDI SPFRAC SSCB SSMOM STMOM SZMOM"},
    {{"POLYMERSTREAM", "ComponentList.SEGMENTS"},
     F::kUndefinedAdded,
     "CIS_FLOW CIS_FRAC LEFLOW LEFRAC LSFLOW LSFRAC MWSEGS SFLOW SFLOWC SFRAC TDBFLOW TDBFRAC TRANSFLO TRANSFRA "
     "VINYLFLO VINYLFRA XDENSITY XFLOW"},
    // An electrolyte flash splits its true mixture into Vapor-Liquid,
    // Liquid-Only or Vapor-Only alone: over its type's other phases it
    // states no split, and its liquid's true composition stands as nothing
    // gives it (it says so in a note).
    {{"PROPS_EFLASH", "VALIDPHASES"}, F::kDefinitionLost, "XS"},
    {{"PROPS_EFLASH_EXT", "VALIDPHASES"}, F::kDefinitionLost, "PARENT.XS"},
    // A chemistry of no reactions, its default, gives a flash no
    // equilibrium residual: standing alone, where its holder gives its
    // temperature, the flash relates it to nothing, as over no chemistry at
    // all.
    {{"PROPS_EFLASH", "Chemistry.E1.NRXN"}, F::kDefinitionLost, "T"},
    // The segment flows of a property model are an input of its polymer
    // forms alone, as its moments are, one a segment of the list's option.
    {{"MATERIALSTREAM", "ComponentList.SEGMENTS"}, F::kUndefinedAdded, "PFLASH2.SFLOWC"},
    {{"POLYMERSTREAM", "ComponentList.SEGMENTS"}, F::kUndefinedAdded, "PFLASH2.SFLOWC"},
    {{"PROPS_FLASH2", "ComponentList.SEGMENTS"}, F::kUndefinedAdded, "SFLOWC"},
    {{"PROPS_FLASH2_ENTR", "ComponentList.SEGMENTS"}, F::kUndefinedAdded, "SFLOWC"},
    {{"PROPS_FLASH2_EXT", "ComponentList.SEGMENTS"}, F::kUndefinedAdded, "SFLOWC"},
    {{"PROPS_LIQUID", "ComponentList.SEGMENTS"}, F::kUndefinedAdded, "SFLOWC"},
    {{"PROPS_LIQUID_EXT", "ComponentList.SEGMENTS"}, F::kUndefinedAdded, "SFLOWC"},
    {{"PROPS_LIQ_ENTR", "ComponentList.SEGMENTS"}, F::kUndefinedAdded, "SFLOWC"},
    {{"PROPS_VAPOR", "ComponentList.SEGMENTS"}, F::kUndefinedAdded, "SFLOWC"},
    {{"PROPS_VAP_ENTR", "ComponentList.SEGMENTS"}, F::kUndefinedAdded, "SFLOWC"},
    // A rate model gives every active phase of its configuration a holdup in
    // its reaction model, but links only its own phase's composition and
    // density: those of the others get no equation there.
    {{"ZOVRXNRATE", "E1.ACTIVEPHASE"}, F::kUndefinedAdded, "IRXNMODEL.RHO IRXNMODEL.Z"},
    {{"ZOVRXNRATECUSTOM", "E1.ACTIVEPHASE"}, F::kUndefinedAdded, "IRXNMODEL.RHO IRXNMODEL.Z"},
    {{"ZOVPLUGRXNRATE", "E1.ACTIVEPHASE"}, F::kUndefinedAdded, "IRXNMODEL.RHO IRXNMODEL.Z"},
    {{"ZOVPLUGRXNRATECUSTOM", "E1.ACTIVEPHASE"}, F::kUndefinedAdded, "IRXNMODEL.RHO IRXNMODEL.Z"},
    // A rate law makes a factor of each of its reaction's reverse
    // components, and states their equations only for a reversible reaction:
    // those of an irreversible one stand without.
    {{"LHHWRXNRATE", "E1.RXNPARAM.ACTIVECOMPSREV"}, F::kUndefinedAdded, "COMPDRVFORCETERMREV"},
    {{"ZOVRXNRATE", "E1.RXNPARAM.ACTIVECOMPSREV"},
     F::kUndefinedAdded,
     "IRXNMODEL.RXNDIST.POWERLAW.COMPDRVFORCETERMREV"},
    {{"ZOVPLUGRXNRATE", "E1.RXNPARAM.ACTIVECOMPSREV"},
     F::kUndefinedAdded,
     "IRXNMODEL.RXNDIST.GLHHW.COMPDRVFORCETERMREV"},
    {{"ZOVRXNCONTAINER", "E1.RXNPARAM.ACTIVECOMPSREV"},
     F::kUndefinedAdded,
     "IRXNMODEL.RXNDIST.POWERLAW.COMPDRVFORCETERMREV"},
    // So does a reaction's own phase, which the configuration's active
    // phases take.
    {{"ZOVRXNRATECUSTOM", "E1.RXNPARAM.PHASE"}, F::kUndefinedAdded, "IRXNMODEL.RHO IRXNMODEL.Z"},
    {{"ZOVPLUGRXNRATECUSTOM", "E1.RXNPARAM.PHASE"}, F::kUndefinedAdded, "IRXNMODEL.RHO IRXNMODEL.Z"},
    // A concentration type of no basis of the chain has a driving-force
    // model that states no concentration (it says so in a note), which the
    // rate laws of the type read.
    {{"ZOVRXNRATE", "E1.ACTIVECONCTYPE"}, F::kDefinitionLost, "IRXNMODEL.DRVFORCE.CONC"},
    {{"ZOVRXNCONTAINER", "E1.ACTIVECONCTYPE"}, F::kDefinitionLost, "IRXNMODEL.DRVFORCE.CONC"},
    // What a model reads that its holder, the caller, gives it, or the user
    // fixes: inputs the run without the value did not read.
    //   a flash's Murphree form, the reference vapour composition, which a
    //   stream links no value to (the entropy form of the two-phase flash
    //   alone fixes it);
    {{"PROPS_FLASH2", "EFFTYPE"}, F::kReadUndefined, "YIN"},
    {{"PROPS_FLASH2W", "EFFTYPE"}, F::kReadUndefined, "YIN"},
    {{"PROPS_FLASH2W_ENTR", "EFFTYPE"}, F::kReadUndefined, "YIN"},
    {{"PROPS_FLASH3", "EFFTYPE"}, F::kReadUndefined, "YIN"},
    {{"PROPS_FLASH3_ENTR", "EFFTYPE"}, F::kReadUndefined, "YIN"},
    {{"PROPS_EFLASH", "EFFTYPE"}, F::kReadUndefined, "YIN"},
    {{"PROPS_EFLASH_EXT", "PARENT.EFFTYPE"}, F::kReadUndefined, "YIN"},
    {{"MATERIALSTREAM", "PFLASH2.EFFTYPE"}, F::kReadUndefined, "PFLASH2.YIN"},
    {{"POLYMERSTREAM", "PFLASH2.EFFTYPE"}, F::kReadUndefined, "PFLASH2.YIN"},
    //   a property model's polymer form, the polymer's moments, which a
    //   stream without polymer gives none of;
    {{"PROPS_FLASH2", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_FLASH2_ENTR", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_FLASH2_EXT", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_FLASH2W", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_FLASH2W_ENTR", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_FLASH3", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_FLASH3_ENTR", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_LIQUID", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_LIQUID_EXT", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_LIQ_ENTR", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_LLE", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_LLE_EXT", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_LWE", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_LWE_EXT", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_VAPOR", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"PROPS_VAP_ENTR", "POLYMERPROP"}, F::kReadUndefined, "SMOMC ZMOMC"},
    {{"MATERIALSTREAM", "PFLASH2.POLYMERPROP"}, F::kReadUndefined, "PFLASH2.SMOMC"},
    {{"POLYMERSTREAM", "PFLASH2.POLYMERPROP"}, F::kReadUndefined, "PFLASH2.SMOMC"},
    //   an electrolyte flash's energy balance, the feed's enthalpy;
    {{"PROPS_EFLASH", "ENERGYBALANCE"}, F::kReadUndefined, "HF"},
    {{"PROPS_EFLASH_EXT", "ENERGYBALANCE"}, F::kReadUndefined, "HF"},
    {{"MATERIALSTREAM", "PEFLASH2.ENERGYBALANCE"}, F::kReadUndefined, "PEFLASH2.HF"},
    //   a stream's sensor, the stream's composition Z, which a stream whose
    //   inlet is free states only where its composition specification
    //   writes it;
    {{"MATERIALSTREAM", "SENSORACTIVE"}, F::kReadUndefined, "Z"},
    {{"POLYMERSTREAM", "SENSORACTIVE"}, F::kReadUndefined, "Z"},
    //   a rate model's solid catalyst, the bed's voidage and the catalyst's
    //   density, which the caller gives; a reaction on the catalyst-weight
    //   basis reads the configuration model's, which a rate model links only
    //   where a solid catalyst is present, and a container not at all (its
    //   holder gives them);
    {{"ZOVRXNRATE", "SOLIDCATALYSTPRESENT"}, F::kReadUndefined, "BEDVOIDAGE CATDENSITY"},
    {{"ZOVRXNRATECUSTOM", "SOLIDCATALYSTPRESENT"}, F::kReadUndefined, "BEDVOIDAGE CATDENSITY"},
    {{"ZOVPLUGRXNRATE", "SOLIDCATALYSTPRESENT"}, F::kReadUndefined, "BEDVOIDAGE CATDENSITY"},
    {{"ZOVRXNRATE", "E1.RXNPARAM.RBASIS"}, F::kReadUndefined, "IRXNCFGMODEL.BEDVOIDAGE IRXNCFGMODEL.CATDENSITY"},
    {{"ZOVPLUGRXNRATE", "E1.RXNPARAM.RBASIS"}, F::kReadUndefined, "IRXNCFGMODEL.BEDVOIDAGE IRXNCFGMODEL.CATDENSITY"},
    {{"ZOVRXNCONTAINER", "E1.RXNPARAM.RBASIS"}, F::kReadUndefined, "IRXNCFGMODEL.BEDVOIDAGE IRXNCFGMODEL.CATDENSITY"},
    //   the Simple heats of reaction, the temperature and the molar weights
    //   a configuration model hands its heat-of-reaction model, of which a
    //   rate model links the molar weights alone, and a container, whose
    //   holder gives the rest, none.
    {{"ZOVRXNCFGMODEL", "E1.PROPOPTION"}, F::kReadUndefined, "MWS T"},
    {{"ZOVRXNRATE", "E1.PROPOPTION"}, F::kReadUndefined, "IRXNCFGMODEL.T"},
    {{"ZOVPLUGRXNRATE", "E1.PROPOPTION"}, F::kReadUndefined, "IRXNCFGMODEL.T"},
    {{"ZOVRXNCONTAINER", "E1.PROPOPTION"}, F::kReadUndefined, "IRXNCFGMODEL.T"},
};

// The members `members` names, between blanks.
std::vector<std::string> NamedIn(const std::string& members) {
  std::vector<std::string> named;
  for (size_t at = 0, end; at < members.size(); at = end + 1) {
    end = std::min(members.find(' ', at), members.size());
    named.push_back(members.substr(at, end - at));
  }
  return named;
}

// Whether `members`, between blanks, names `member`.
bool Named(const std::string& members, const std::string& member) {
  return std::ranges::count(NamedIn(members), member) > 0;
}

// The values a case gives, a structure's by the structure's name:
// "E1.RXNLIST(2)=R1".
std::string ValuesOf(const Case& c) {
  std::string values;
  for (const auto& [path, value] : c.given.empty() ? c.structureGiven : c.given)
    values += (values.empty() ? "" : ", ") + (c.given.empty() ? c.survey->structure->name + "." : "") + path + "=" +
              host::Escaped(value);
  return values;
}

// The row of kBuiltSo that excuses a fault of `kind` of an element of
// `member` that a value of `given` builds in `type`, or null.
const BuiltSo* BuiltSoRow(const std::string& type, const std::string& given, ElementFault::Kind kind,
                          const std::string& member) {
  for (const BuiltSo& row : kBuiltSo)
    if (row.kind == kind && At(row.place, type, given) && Named(row.elements, member)) return &row;
  return nullptr;
}

// The elements each row of kBuiltSo excused in this process, by the row:
// a row names only what its type builds so.
std::map<const BuiltSo*, std::set<std::string>> excused;

// What a value taken builds is whole against the run without it, element
// by element: no element with more equations than its member's had, none
// left free that that run determines, none added that nothing gives, none
// that an equation the value adds gives nothing to rest on, none read that
// nothing gives which that run did not read.
void ExpectWhole(const std::string& type, const Case& c, const ElementLedger& built, const std::string& shown) {
  // The value's member: one of the structure's by the structure's name.
  const std::string given =
      c.given.empty() ? c.survey->structure->name + ("." + c.structureGiven[0].first) : c.given[0].first;
  const auto builtSo = [&](ElementFault::Kind kind, const std::string& member) {
    const BuiltSo* row = BuiltSoRow(type, given, kind, member);
    if (row) excused[row].insert(member);
    return row != nullptr;
  };
  const std::vector<ElementFault> faults = Faults(*c.survey->outcome.ledger, built, builtSo);
  EXPECT_TRUE(faults.empty()) << type << " " << ValuesOf(c)
                              << " builds a model that is not whole: " << Described(faults) << "\n"
                              << shown;
}

// Every element each row of kBuiltSo of `type` names, it excused in the
// type's sweep: a row widened beyond what its type builds so fails here.
void ExpectEachBuiltSoElementExcused(const std::string& type) {
  for (const BuiltSo& row : kBuiltSo) {
    if (type != row.place.type) continue;
    for (const std::string& member : NamedIn(row.elements))
      EXPECT_TRUE(excused[&row].count(member)) << type << " " << row.place.member << " (" << static_cast<char>(row.kind)
                                               << ") names " << member << ", which no value of its swept builds so";
  }
}

// A value of a structure's own member, in the run of a model that reads
// it: one the structure (or a record it holds) refuses is judged where the
// structure stands alone; one it takes, the model set up over it must
// build whole, or refuse as input it builds nothing over, in words that
// name the structure ("configuration \"E1\""). The host refuses the
// settings of elements the value took away, or that it leaves unread ("no
// element ... to set", "never reads this element of PARENT"), which are
// passed over.
void ExpectStructureValueTakenWhole(const std::string& type, const Case& c, const Outcome& outcome) {
  const std::string& name = c.survey->structure->name;
  const std::string& before = c.survey->outcome.errors;
  if (std::any_of(outcome.refusedAbout.begin(), outcome.refusedAbout.end(),
                  [&](const std::string& about) { return about == name || about.starts_with(name + "."); }))
    return;
  const std::optional<Structure> structure = StructureOf(c);
  const std::string shown = CommandLine(type, &*structure, c.survey->lists, c.survey->components, c.survey->base) +
                            ": exit " + std::to_string(outcome.status) + "\n" + outcome.errors.substr(0, 2000);
  if (outcome.refusalsTold > 0) {
    EXPECT_GT(NewMessages(outcome.errors, before, ("\"" + name + "\"").c_str()), 0)
        << type << " " << ValuesOf(c)
        << ": a model refuses a value its structure takes, naming the structure not: " << shown;
    return;
  }
  const int passedOver = NewMessages(outcome.errors, before, ("vlnexp: no element \"" + name + ".").c_str()) +
                         NewMessages(outcome.errors, before, "never reads this element of PARENT");
  EXPECT_TRUE(outcome.status == 0 || (outcome.status == 2 && passedOver > 0))
      << type << " " << ValuesOf(c) << ": a value its structure takes does not set up the model over it: " << shown;
  if (outcome.ledger) ExpectWhole(type, c, *outcome.ledger, shown);
}

// A row of kBuiltSo excuses a fault only of its own kind, of an element of
// a member it names, that a value of its member builds in its type: no
// other kind, element, member or type.
TEST(BuiltSo, ExcusesOnlyItsKindOfTheElementsItNamesThatAValueOfItsMemberBuilds) {
  const struct {
    const char* type;
    const char* given;  // the value's member
    ElementFault::Kind kind;
    const char* member;  // of the element
    bool excused;
  } cases[] = {
      {"MATERIALSTREAM", "IN_F.ComponentList", F::kDefinitionLost, "OUT_P.Z", true},
      {"MATERIALSTREAM", "IN_F.ComponentList", F::kDefinitionLost, "ZN", true},
      {"MATERIALSTREAM", "IN_F.ComponentList", F::kUndefinedAdded, "OUT_P.Z", false},
      {"MATERIALSTREAM", "IN_F.ComponentList", F::kDefinitionLost, "OUT_P.T", false},
      {"MATERIALSTREAM", "OUT_P.ComponentList", F::kDefinitionLost, "ZN", false},
      {"POLYMERSTREAM", "IN_F.ComponentList", F::kDefinitionLost, "OUT_P.Z", false},
      {"ZOVRXNRATE", "E1.RXNPARAM(R2).RBASIS", F::kReadUndefined, "IRXNCFGMODEL.CATDENSITY", true},
      {"ZOVRXNRATE", "E1.RXNPARAM(R2).RBASIS", F::kReadUndefined, "IRXNCFGMODEL.T", false},
      {"ZOVRXNRATE", "E1.RXNPARAM(R2).PHASE", F::kReadUndefined, "IRXNCFGMODEL.CATDENSITY", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BuiltSoRow(c.type, c.given, c.kind, c.member) != nullptr, c.excused)
        << c.type << " " << c.given << " (" << static_cast<char>(c.kind) << ") " << c.member;
}

class BadInput : public ::testing::TestWithParam<std::string> {};

TEST_P(BadInput, IsRefusedOnceOrNotedAndBuildsWhatTheValueBeforeBuilds) {
  const std::string& type = GetParam();
  const std::vector<Survey> surveys = Surveys(type);
  for (const Survey& survey : surveys)
    ASSERT_EQ(survey.outcome.status, 0) << Shown(type, survey, survey.base, survey.outcome, 0)
                                        << "\ndoes not set up without a word of a refusal";
  for (const Place& place : kDerived)
    EXPECT_TRUE(type != place.type || Reached(surveys, type, place))
        << place.type << " " << place.member << " is reached by no survey: it is swept no more";
  // A type that takes a reference is swept with it filled too.
  const bool filled = std::any_of(std::begin(kBases), std::end(kBases),
                                  [&](const Base& base) { return type == base.type && base.structure; });
  for (const Member& member : surveys[0].members)
    EXPECT_TRUE(filled || member.kind != Kind::kStructureName)
        << type << " " << member.path << " names a structure, and no base fills it: the members of the elements "
        << "it makes with a structure named are swept no more";
  const std::vector<Case> cases = Cases(type, surveys);
  ExpectEachCountAndElementGiven(type, surveys, cases);
  Builds builds(BuildsFolder(), type);
  for (const Case& c : cases) {
    const Outcome outcome = SetUpCase(type, c, true);
    builds.Add(c, outcome);
    if (!c.structureGiven.empty()) {
      ExpectStructureValueTakenWhole(type, c, outcome);
      continue;
    }
    const Outcome& valueBefore = c.before ? *c.before : c.survey->outcome;
    const int messages = NewMessages(outcome.errors, valueBefore.errors);
    const int stops = NewMessages(outcome.errors, valueBefore.errors, kStops);
    const Settings settings = Joined(c.survey->base, c.given);
    const std::string shown = Shown(type, *c.survey, settings, outcome, messages);
    EXPECT_NE(outcome.status, 1) << "failed inside: " << shown;
    // A structure's name refused is told once, however many runs meet it,
    // not left to the host to show once.
    const bool names = std::any_of(c.given.begin(), c.given.end(), [&](const auto& given) {
      const Member* member = Find(c.survey->members, given.first);
      return member && member->kind == Kind::kStructureName;
    });
    EXPECT_TRUE(!names || outcome.refusalsTold <= outcome.refusalsShown) << "a refusal told more than once: " << shown;
    // A careless value is refused as a hostile one is, or taken.
    const bool refused = c.expected == Expected::kRefused || (c.expected == Expected::kEither && outcome.status == 2);
    EXPECT_TRUE(c.expected == Expected::kEither || outcome.status == (refused ? 2 : 0)) << shown;
    const int expected = refused ? c.refused : c.expected == Expected::kTaken ? 0 : 1;
    // A model that stops over a set tells why in place of the refusals its
    // statements would have made. A careless value taken is noted at most.
    if (c.refused > 1 && stops > 0)
      EXPECT_TRUE(messages - stops >= 1 && messages - stops <= expected) << shown;
    else if (!refused && c.expected == Expected::kEither)
      EXPECT_LE(messages, expected) << shown;
    else
      EXPECT_EQ(messages - stops, expected) << shown;
    if (!refused) {
      if (outcome.ledger) ExpectWhole(type, c, *outcome.ledger, shown);
      continue;
    }
    EXPECT_TRUE(c.mayStop || stops == 0) << "numbers and texts refused stopped a model: " << shown;
    ExpectBoundsRefusedAsWhatTheyAre(type, *c.survey, c.given, outcome.errors, valueBefore.errors, shown);
    EXPECT_EQ(MarkedBeyond(outcome.transcript, valueBefore.transcript, PutBack(c.given, c.survey->members)), "")
        << "a value refused held over the type's assignment: " << shown;
    // A refusal met in the set-up ends it part-way only where it stops a
    // model of the instance's tree; one PARENT made for it stands for what
    // its holder holds, and states no equations here.
    const std::string parents = "vlnexp: PARENT.";
    bool stopped = false;
    for (size_t at = outcome.errors.find(kStops); at != std::string::npos; at = outcome.errors.find(kStops, at + 1))
      stopped |= outcome.errors.compare(outcome.errors.rfind('\n', at) + 1, parents.size(), parents) != 0;
    if (!outcome.transcript.empty()) {
      EXPECT_EQ(outcome.complete, !stopped)
          << (stopped ? "a stop ends whole: " : "a refusal ends Incomplete: ") << shown;
    }
    const std::string built = WithoutShownValues(outcome.transcript, c.given);
    const std::string before = WithoutShownValues(valueBefore.transcript, c.given);
    if (stops == 0 && outcome.complete)
      EXPECT_TRUE(built == before) << "builds other than the value before: " << shown << Difference(built, before);
    else
      EXPECT_EQ(BuiltBeyond(built, before), "") << "builds beyond the value before: " << shown;
  }
  ExpectNeighboursTaken(type, surveys, cases);
  ExpectEachBuiltSoElementExcused(type);
  EXPECT_TRUE(builds.Written());
}

INSTANTIATE_TEST_SUITE_P(EveryType, BadInput, ::testing::ValuesIn(Types(Library())),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// What each run of every type's sweep builds, written into `folder`.
int WriteBuilds(const char* folder) {
  bool written = true;
  for (const std::string& type : Types(Library())) {
    const std::vector<Survey> surveys = Surveys(type);
    Builds builds(folder, type);
    for (const Case& c : Cases(type, surveys)) builds.Add(c, SetUpCase(type, c));
    written = builds.Written() && written;
  }
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!ServicesAsBuilt("bad_input_sweep")) return 1;
  std::atexit(TellTheRunThatEndsTheProcess);
  std::signal(SIGABRT, [](int) { TellTheRunThatEndsTheProcess(); });
  if (argc == 3 && std::strcmp(argv[1], "--builds") == 0) return WriteBuilds(argv[2]);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
