#include "listed_operations.h"

#include <initializer_list>

#include "library/referenced_kinds.h"

namespace {

// The members of one class, each "Class::member", and its virtual table.
void AddClass(std::vector<std::string>& operations, const std::string& instance,
              std::initializer_list<std::string> members) {
  for (const std::string& member : members) operations.push_back(instance + "::" + member);
  operations.push_back("vtablefor" + instance);
}

// The name of the class itself, without template arguments: its constructor's name.
std::string Simple(const std::string& instance) { return instance.substr(0, instance.find('<')); }

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

ListedKind ExternalReferences() {
  ListedKind kind{"KZ_External<T>", {}};
  auto add = [&](const std::string& type) {
    const std::string c = "KZ_External<" + type + ">";
    AddClass(kind.operations, c,
             {"KZ_External()", "KZ_External(" + c + "const&)", "~KZ_External()", "operator=(" + c + "const&)",
              "ExternalTypeName()", "operator*()"});
  };
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) add(WithoutBlanks(#__VA_ARGS__));
#include "library/referenced_types.def"
  return kind;
}

ListedKind VirtualSlots() {
  ListedKind kind{"KZ_Virtual<T>", {}};
  auto add = [&](const std::string& type) {
    const std::string c = "KZ_Virtual<" + type + ">";
    AddClass(kind.operations, c,
             {"KZ_Virtual()", "~KZ_Virtual()", "operator=(" + c + "const&)", "operator*()", "NewDefaultVirtual()",
              "VirtualBaseType()"});
  };
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) add(WithoutBlanks(#__VA_ARGS__));
#include "library/referenced_types.def"
  return kind;
}

ListedKind Arrays() {
  ListedKind kind{"set-indexed array", {}};
  auto add = [&](const std::string& c) {
    const std::string name = Simple(c), shape = name.substr(std::string("KZ_ARRAY_").size());
    std::string indices;
    for (char position : shape)
      indices += std::string(indices.empty() ? "" : ",") + (position == 'I' ? "int" : "charconst*");
    AddClass(kind.operations, c,
             {name + "()", name + "(" + c + "const&)", "~" + name + "()", "operator=(" + c + "const&)", "operator*()",
              "v()", "NewElement()", "operator()(" + indices + ")"});
  };
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) KZ_IF_ARRAY_##KIND(add(WithoutBlanks(#__VA_ARGS__));)
#include "library/referenced_types.def"
  return kind;
}

ListedKind GlobalStructureReferences() {
  ListedKind kind{"KZ_GLOBALSTRUCTUREREFNAME<S>", {}};
  auto add = [&](const std::string& structure) {
    const std::string c = "KZ_GLOBALSTRUCTUREREFNAME<" + structure + ">";
    AddClass(
        kind.operations, c,
        {"KZ_GLOBALSTRUCTUREREFNAME()", "~KZ_GLOBALSTRUCTUREREFNAME()", "operator=(" + c + "const&)", "operator*()",
         "operator" + structure + "&()", "CreateDummyInstance()", "CheckCompatibleStructureType(KZ_ModelType*)"});
  };
#define LIBRARY_TYPE(NAME, KIND) KZ_IF_STRUCTURE_##KIND(add("KZ_" #NAME);)
#include "library/library_types.def"
  return kind;
}

// The declaration class of one row, with its three descriptor tables; a
// declaration without inputs has an empty bIsVar.
ListedKind Declarations() {
  ListedKind kind{"procedure declaration", {}};
  auto add = [&](const std::string& name, int inputs, bool takesList) {
    const std::string c = "KZProc_" + name;
    AddClass(kind.operations, c,
             {c + (takesList ? "(bool,int,KZ_COMPONENTLISTNAME*)" : "(bool,int)"), c + "(" + c + "const&)",
              "operator=(" + c + "const&)", "~" + c + "()", "IsVariableInput(int)", "Dimensions(int)", "Type(int)",
              "ProcedureName()const", "DLLName()const", "nDims", "iTypes"});
    if (takesList) kind.operations.push_back(c + "::ComponentListName()const");
    if (inputs > 0) kind.operations.push_back(c + "::bIsVar");
  };
#define KZ_TAKES_LIST_LIST true
#define KZ_TAKES_LIST_NOLIST false
#define PROCEDURE(NAME, NIN, NOUT, NDIMS, BASE, VER, LIBRARY, SYMBOL, LIST, ...) add(#NAME, NIN, KZ_TAKES_LIST_##LIST);
#include "procedures/declarations.def"
#undef KZ_TAKES_LIST_LIST
#undef KZ_TAKES_LIST_NOLIST
  return kind;
}

// A catalogue row's items name the accessors it overrides; every default
// accessor exports its static Default, a valid list its Value as well.
#define VALUE(...) "KZ_DefaultVALUE"
#define LOWER(...) "KZ_DefaultLOWER"
#define UPPER(...) "KZ_DefaultUPPER"
#define SCALE(...) "KZ_DefaultSCALE"
#define QTY(...) "KZ_DefaultPHYSICALQUANTITY"
#define UOM(...) "KZ_DefaultBASEUOMNAME"
#define VALID(...) "KZ_DefaultVALID"
#define ROWCOL(...) "KZ_PQRow", "KZ_PQCol"
#define DESCRIPTION(...) "KZ_DefaultDESCRIPTION"
ListedKind CatalogueTypes() {
  ListedKind kind{"variable and parameter type", {}};
  auto add = [&](const std::string& c, std::initializer_list<std::string> accessors) {
    AddClass(kind.operations, c, {c + "()", c + "(bool)", "~" + c + "()", "operator=(" + c + "const&)", "operator*()"});
    for (const std::string& accessor : accessors) {
      const std::string member = c + "::" + accessor + "()const";
      kind.operations.push_back(member);
      if (accessor == "KZ_DefaultVALID") kind.operations.push_back(member + "::Value");
      if (accessor.starts_with("KZ_Default") && accessor != "KZ_DefaultDESCRIPTION")
        kind.operations.push_back(member + "::Default");
    }
  };
#define VARTYPE(NAME, BASE, ...) add("KZ_" #NAME, {__VA_ARGS__});
#include "types/variable_types.def"
#define PARAMTYPE(NAME, BASE, ...) add("KZ_" #NAME, {__VA_ARGS__});
#include "types/parameter_types.def"
  return kind;
}
#undef VALUE
#undef LOWER
#undef UPPER
#undef SCALE
#undef QTY
#undef UOM
#undef VALID
#undef ROWCOL
#undef DESCRIPTION

// The model, stream, structure and port types: the generated type's operations.
ListedKind GeneratedTypes() {
  ListedKind kind{"model, stream, structure and port type", {}};
  auto add = [&](const std::string& c) {
    AddClass(
        kind.operations, c,
        {"KZ_ContainerId()", c + "()", c + "(bool)", "~" + c + "()", "operator=(" + c + "const&)", "operator*()",
         "Construct()", "ExecuteAssignments0(int,int,long)", "KZ_DefaultDESCRIPTION()const", "SetDims()",
         "ContainerDerivesFrom(charconst*)const", "JacPattern(int*&,int*&,KZ_EquationType**)",
         "Jacobian(double*,int,int)", "Residuals(double*,int,int)", "ExecuteAssignments(int,int)", "SetUpEquations()"});
  };
#define LIBRARY_TYPE(NAME, KIND) add("KZ_" #NAME);
#include "library/library_types.def"
#define PORT_TYPE(NAME) add("KZ_" #NAME);
#include "library/port_types.def"
  return kind;
}

}  // namespace

std::vector<ListedKind> ListedOperations() {
  return {ExternalReferences(), VirtualSlots(),   Arrays(),        GlobalStructureReferences(),
          Declarations(),       CatalogueTypes(), GeneratedTypes()};
}
