// Whether a text holds a value its member may take: one of its valid list,
// checked as the user gives it and again once the assignments have run, or
// the name of a global structure of the type a reference takes, checked as
// the user gives it.
#include <cstring>
#include <new>

#include "kz_diagnostic.h"
#include "kz_flowsheet.h"
#include "kz_refs.h"
#include "kz_user_text.h"
#include "user_sources.h"

namespace {
// A list as a reader writes it, "Local, Rigorous", each item as Printable shows it.
std::string Listed(const YWValue& list) {
  std::string text;
  for (int i = 0; i < list.SetSize(); ++i) {
    const std::string item = list.HasTextElements() ? list.String(i) : std::to_string(list.Integer(i));
    text += (i ? ", " : "") + host::Printable(item);
  }
  return text;
}

// The valid list a text is checked against, or null where it has none: a
// member whose type gives it an empty list, which no assignment replaced,
// takes any text. A list that an assignment gave is checked against, an
// empty one too: no text is in it.
const YWValue* ValidList(KZ_STRINGPARAMETER& parameter) {
  KZ_Attribute& valid = parameter.VALID();
  return valid.Value().SetSize() > 0 || valid.IsAssigned() ? &valid.Value() : nullptr;
}

// The valid values as a message ends "is not one of the valid values: ",
// each shown: the user may have given the list.
std::string ValidValues(const YWValue& valid) {
  return valid.SetSize() == 0 ? "none (the valid list is empty)" : Listed(valid);
}

// The name of a structure's type: "CHEMISTRY" of "Structure CHEMISTRY\tV7.2".
std::string TypeName(const KZ_ModelType& structure) {
  const std::string id = structure.KZ_DefaultDESCRIPTION();
  const std::string kind = id.substr(0, id.find('\t'));
  return kind.substr(kind.find(' ') + 1);
}

// The name of the type of the structures a reference takes.
std::string TakenType(KZ_GlobalStructureRefBase& reference) {
  KZ_ModelType* made = reference.CreateDummyInstance();
  if (!made) throw std::bad_alloc();
  made->AddRef();
  std::string type;
  try {
    type = TypeName(*made);
  } catch (...) {
    made->Release();
    throw;
  }
  made->Release();
  return type;
}

// Whether `name` designates a global structure that the reference takes, or
// is empty (it then names none); else the message, which says, where it
// names none, the nearest names of the structures it takes.
bool NamesAStructure(KZ_GlobalStructureRefBase& reference, const std::string& path, const char* name,
                     std::string& message) {
  KZ_ModelType* structure = *name ? HostLinks::GlobalStructure(name) : nullptr;
  if (!*name || (structure && reference.CheckCompatibleStructureType(structure))) return true;
  message = host::Printable(path) + " takes the name of a global structure of type " + TakenType(reference) + ": \"" +
            host::Printable(name) + "\"";
  if (structure) {
    message += " names one of type " + TypeName(*structure);
    return false;
  }
  std::vector<std::string> names;
  for (KZ_ModelType* defined : HostLinks::GlobalStructures())
    if (reference.CheckCompatibleStructureType(defined)) names.push_back(defined->Name());
  message += " names none" + host::NearestNote(name, names);
  return false;
}
}  // namespace

bool Flowsheet::ValidText(KZ_VarParamProp& member, const char* text, const std::string& path) {
  auto* parameter = dynamic_cast<KZ_STRINGPARAMETER*>(&member);
  if (!parameter) return true;
  if (auto* reference = dynamic_cast<KZ_GlobalStructureRefBase*>(parameter)) {
    std::string message;
    if (NamesAStructure(*reference, path, text, message)) return true;
    host::Diagnose("%s", message.c_str());
    return false;
  }
  const YWValue* valid = ValidList(*parameter);
  if (!valid || *valid >= text) return true;
  host::Diagnose("\"%s\" is not one of the valid values of %s: %s", host::Printable(text).c_str(),
                 host::Printable(path).c_str(), ValidValues(*valid).c_str());
  return false;
}

bool Flowsheet::AssignedTextValid(KZ_VarParamProp& member, const std::string& path, UserSources& given,
                                  const KZ_ModelType* root) {
  auto* parameter = dynamic_cast<KZ_STRINGPARAMETER*>(&member);
  if (!parameter) return true;
  const char* text = parameter->v();
  const YWValue* valid = ValidList(*parameter);
  if (!valid || *valid >= text) return true;
  const std::string message = "\"" + host::Printable(text) + "\", which the assignments gave " + host::Printable(path) +
                              ", is not one of its valid values: " + ValidValues(*valid);
  if (const KZ_VarParamProp* source = given.Of(member, text, *valid)) {
    const bool holdsText = source->Value().ValueType() == YWValue::kText;
    host::RefuseUserValue("%s; the value given to %s %s", message.c_str(), host::Printable(source->PathFrom(root)).c_str(),
                          holdsText ? "holds it" : "is that list");
    userValueRefused_ = true;
    return true;
  }
  // An empty text that no value of the user's holds is one that no one gave
  // a value (a stand-in's, or an unset text copied): it is left be.
  if (!*text) return true;
  host::Diagnose("%s", message.c_str());
  return false;
}

bool Flowsheet::HoldsGivenText(const KZ_VarParamProp& text) const {
  const auto given = textsGiven_.find(&text);
  return given != textsGiven_.end() && given->second.serial == text.Serial() &&
         std::strcmp(text.String(), given->second.text.c_str()) == 0;
}

void Flowsheet::ForgetGoneTexts() {
  std::erase_if(textsGiven_, [](const auto& given) {
    return !KZ_Containable::IsLive(given.first) || given.first->Serial() != given.second.serial;
  });
}
