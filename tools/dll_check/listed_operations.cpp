/*
 * Writes out, from the library's own .def tables, the symbol names its classes are expected to
 * export, grouped by kind of class. Each builder defines a row macro and then includes a table, so
 * that the rows expand into calls of a local lambda, which spells one class's members and hands
 * them to AddClass. Several builders read the same table through different macros, so a new row
 * there can lengthen more than one list. ListedOperations gathers the groups into one vector. The
 * spelling is that of a demangled name without blanks ("charconst*", "unsignedint"), so a
 * signature changed in the library must be changed in the literals here too.
 */
#include "listed_operations.h"

#include <initializer_list>

#include "library/referenced_kinds.h"

namespace {

// The members of one class, each "Class::member", and its virtual table.
void AddClass(std::vector<std::string>& operations, const std::string& instance,
              std::initializer_list<std::string> members) {
  // Members are joined as plain text, so parameter types and a trailing const must already be in
  // the demangler's form.
  for (const std::string& member : members) operations.push_back(instance + "::" + member);
  // A demangler writes "vtable for X"; without blanks that is "vtablefor" followed directly by the
  // class, with no "::".
  operations.push_back("vtablefor" + instance);
}

// The name of the class itself, without template arguments: its constructor's name.
std::string Simple(const std::string& instance) { return instance.substr(0, instance.find('<')); }

// Stringising a macro argument keeps a blank between tokens that were spaced in the table, so
// "A<B, C>" has to become "A<B,C>" before it can equal a blank-free symbol name.
std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// The kind's text is a heading for the group, not a symbol; the symbols are built per referenced
// type. Constructors and destructor carry the bare template name, while their parameters carry the
// full instance held in c.
ListedKind ExternalReferences() {
  ListedKind kind{"KZ_External<T>", {}};
  auto add = [&](const std::string& type) {
    const std::string c = "KZ_External<" + type + ">";
    AddClass(kind.operations, c,
             {"KZ_External()", "KZ_External(" + c + "const&)", "~KZ_External()", "operator=(" + c + "const&)",
              "ExternalTypeName()", "operator*()"});
  };
// The type comes last and is taken as __VA_ARGS__ because the preprocessor splits "A<B,C>" at its
// comma; the variadic part puts the whole type back together before it is stringised.
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) add(WithoutBlanks(#__VA_ARGS__));
#include "library/referenced_types.def"
  return kind;
}

// Reads the same rows as ExternalReferences, so a type added to that table is expected in both
// forms. Unlike there, no copy constructor is listed.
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

// The index parameters of operator() follow from the letters after "KZ_ARRAY_" in the class name.
// For "KZ_ARRAY_IS<T>" Simple gives "KZ_ARRAY_IS", the shape is "IS", and the operator is listed
// as "operator()(int,charconst*)".
ListedKind Arrays() {
  ListedKind kind{"set-indexed array", {}};
  auto add = [&](const std::string& c) {
    // The class name must begin with "KZ_ARRAY_": the prefix is cut by length without being
    // compared, and substr throws on a name shorter than it.
    const std::string name = Simple(c), shape = name.substr(std::string("KZ_ARRAY_").size());
    std::string indices;
    for (char position : shape)
      indices += std::string(indices.empty() ? "" : ",") + (position == 'I' ? "int" : "charconst*");
    AddClass(kind.operations, c,
             {name + "()", name + "(" + c + "const&)", "~" + name + "()", "operator=(" + c + "const&)", "operator*()",
              "v()", "NewElement()", "operator()(" + indices + ")"});
  };
// The row's KIND is pasted into the name of a macro that receives the whole statement, semicolon
// included. A new KIND therefore needs a KZ_IF_ARRAY_ macro of its own, or the row will not
// compile.
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) KZ_IF_ARRAY_##KIND(add(WithoutBlanks(#__VA_ARGS__));)
#include "library/referenced_types.def"
  return kind;
}

// The conversion operator is named after its target, so for a structure KZ_X the list holds
// "operatorKZ_X&()" beside the dereference "operator*()".
ListedKind GlobalStructureReferences() {
  ListedKind kind{"KZ_GLOBALSTRUCTUREREFNAME<S>", {}};
  auto add = [&](const std::string& structure) {
    const std::string c = "KZ_GLOBALSTRUCTUREREFNAME<" + structure + ">";
    AddClass(
        kind.operations, c,
        {"KZ_GLOBALSTRUCTUREREFNAME()", "~KZ_GLOBALSTRUCTUREREFNAME()", "operator=(" + c + "const&)", "operator*()",
         "operator" + structure + "&()", "CreateDummyInstance()", "CheckCompatibleStructureType(KZ_ModelType*)"});
  };
// KIND picks the macro that handles the statement, as in Arrays; the adjacent literals "KZ_" and
// #NAME merge into one class name.
#define LIBRARY_TYPE(NAME, KIND) KZ_IF_STRUCTURE_##KIND(add("KZ_" #NAME);)
#include "library/library_types.def"
  return kind;
}

// A const member function has its "const" after the parameter list, hence "PortCount(bool)const";
// without it the name would denote a different symbol.
ListedKind Multiports() {
  ListedKind kind{"KZ_MULTIPORT<P>", {}};
  auto add = [&](const std::string& port) {
    const std::string c = "KZ_MULTIPORT<" + port + ">";
    AddClass(kind.operations, c,
             {"KZ_MULTIPORT()", "~KZ_MULTIPORT()", "operator=(" + c + "const&)", "operator*()", "DumpStructure()",
              "PortCount(bool)const", "GetPort(int&,bool)", "CreateConnectionPort(charconst*,unsignedint)",
              "FindConnectionPort(charconst*)"});
  };
#define PORT_TYPE(NAME) add("KZ_" #NAME);
#include "library/port_types.def"
  return kind;
}

// The three companions of each port type; all but their deleting destructors.
ListedKind Companions() {
  // The companions are plain classes, not template instances, so c serves as constructor name
  // unchanged and Simple is not needed.
  ListedKind kind{"multiport companion", {}};
  auto add = [&](const std::string& c) {
    AddClass(kind.operations, c, {c + "()", "~" + c + "()", "operator=(" + c + "const&)", "operator*()"});
  };
// The comma operator makes the three calls one statement, run from left to right for each port
// row.
#define PORT_TYPE(NAME) add("KZ_KZ_MI" #NAME), add("KZ_KZ_MO" #NAME), add("KZ_KZ_MIO" #NAME);
#include "library/port_types.def"
  return kind;
}

// The entries of a row's OPTIONS(...), as written.
std::vector<std::string> OptionsOf(const std::string& list) {
  // Splits at commas and drops blanks and empty entries: "Precall, Postcall" gives two options,
  // and an empty list gives none.
  std::vector<std::string> options;
  std::string option;
  // The comma added at the end closes the last entry, which would otherwise stay in `option` and
  // be lost.
  for (char c : list + ",") {
    if (c == ',') {
      if (!option.empty()) options.push_back(option);
      option.clear();
    } else if (c != ' ') {
      option += c;
    }
  }
  return options;
}

// The declaration class of one row: its operations, the options it declares
// and its descriptor tables, each the static of its accessor; a declaration
// without inputs has no bIsVar.
ListedKind Declarations() {
  // A static inside a function is named after the function with its parameters, hence
  // "Dimensions(int)::nDims". The constructor's signature depends on takesList, and so does the
  // presence of ComponentListName.
  ListedKind kind{"procedure declaration", {}};
  auto add = [&](const std::string& name, int inputs, bool takesList, const std::string& options) {
    const std::string c = "KZProc_" + name;
    AddClass(kind.operations, c,
             {c + (takesList ? "(bool,int,KZ_COMPONENTLISTNAME*)" : "(bool,int)"), c + "(" + c + "const&)",
              "operator=(" + c + "const&)", "~" + c + "()", "IsVariableInput(int)", "Dimensions(int)", "Type(int)",
              "ProcedureName()const", "DLLName()const", "Dimensions(int)::nDims", "Type(int)::iTypes"});
    if (takesList) kind.operations.push_back(c + "::ComponentListName()const");
    if (inputs > 0) kind.operations.push_back(c + "::IsVariableInput(int)::bIsVar");
    for (const std::string& option : OptionsOf(options)) {
      // These two options are member functions with a bool parameter; the others take none, so a
      // new option with parameters needs its own branch.
      if (option == "Precall" || option == "Postcall") {
        kind.operations.push_back(c + "::" + option + "(bool)");
      } else {
        kind.operations.push_back(c + "::" + option + "()");
        // This one option stands for three functions: its own and the pair that creates and
        // negates the derivatives.
        if (option == "ReturnsDerivatives") {
          kind.operations.push_back(c + "::CreateDerivatives()");
          kind.operations.push_back(c + "::NegateDerivatives()");
        }
      }
    }
  };
// The row's LIST or NOLIST is pasted onto KZ_TAKES_LIST_ and so becomes the bool that add expects.
#define KZ_TAKES_LIST_LIST true
#define KZ_TAKES_LIST_NOLIST false
// PROCEDURE passes OPTS on without # or ##, so the row's OPTIONS(...) is expanded first and
// reaches add as a single string for OptionsOf to split.
#define OPTIONS(...) #__VA_ARGS__
#define PROCEDURE(NAME, NIN, NOUT, NDIMS, BASE, VER, LIBRARY, SYMBOL, LIST, OPTS, ...) \
  add(#NAME, NIN, KZ_TAKES_LIST_##LIST, OPTS);
#include "procedures/declarations.def"
#undef KZ_TAKES_LIST_LIST
#undef KZ_TAKES_LIST_NOLIST
#undef OPTIONS
  return kind;
}

// The template instance of each declaration, exported whole.
ListedKind ProcedureTemplates() {
  // The constructor and destructor are spelled without template arguments, while the copy
  // constructor and assignment name the full instance as parameter type.
  ListedKind kind{"procedure template instance", {}};
  auto add = [&](const std::string& c) {
    AddClass(kind.operations, c,
             {"KZ_ProcedureTemplate()",
              "KZ_ProcedureTemplate(" + c + "const&)",
              "operator=(" + c + "const&)",
              "~KZ_ProcedureTemplate()",
              "P()",
              "P()const",
              "InputArgs()",
              "OutputArgs()",
              "TotalArgs()",
              "SetArg(bool)",
              "Argument(charconst*)",
              "Argument(KZ_StringSetIter&)",
              "Argument(int)",
              "Argument(KZ_IntegerSetIter&)",
              "Argument(double)",
              "Argument(KZ_VarParam&)",
              "Argument()",
              "SetDimensionSize(int)",
              "Element(KZ_VarParam&)",
              "SetOffset(int)",
              "GetOffsets(int)const",
              "GetOffset(int)const",
              "GetIntegerArg(int)const",
              "GetRealArg(int)const",
              "GetStringArg(int)const",
              "ByReference(int)const",
              "InitializeCStrings()",
              "LastArgument()",
              "PackVal(int)",
              "PackVal(double)",
              "PackVal(charconst*)",
              "PackVarInteger()",
              "PackVarReal()",
              "PackVarString()",
              "PackInputVars()",
              "PackOutputVars()",
              "UnpackInputVars()",
              "NZAndEqnContribution(KZ_ModelTypeEx*,int,int&)",
              "NZAndEqnContribution(KZ_StructureTypeEx*,int,int&)",
              "CreateEquationsAndSetGroup(int,int,int*&,int*&,int&,KZ_ModelTypeEx*,charconst*,int)",
              "CreateEquationsAndSetGroup(int,int,int*&,int*&,int&,KZ_StructureTypeEx*,charconst*,int)",
              "CallFn(KZ_ProcedureType::CallType,bool)",
              "Residuals(double*,int&)",
              "Jacobian(double*,int&)"});
  };
// The numbers are stringised as the row writes them and not evaluated, so they must be plain
// literals. A row X, 2, 1, 3, C, 4 gives
// "KZ_ProcedureTemplate<KZProc_X,2,1,3,KZ_ProcedureType_C,4>".
#define PROCEDURE(NAME, NIN, NOUT, NDIMS, BASE, VER, ...) \
  add("KZ_ProcedureTemplate<KZProc_" #NAME "," #NIN "," #NOUT "," #NDIMS ",KZ_ProcedureType_" #BASE "," #VER ">");
#include "procedures/declarations.def"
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
// One item becomes two accessor names; the comma between them separates two elements once the row
// lands in the braces of the initializer list.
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
      // KZ_DefaultLOWER adds its function and "::Default", KZ_DefaultVALID adds "::Value" as well,
      // while KZ_DefaultDESCRIPTION, KZ_PQRow and KZ_PQCol add the function alone.
      if (accessor.starts_with("KZ_Default") && accessor != "KZ_DefaultDESCRIPTION")
        kind.operations.push_back(member + "::Default");
    }
  };
// The row's items are expanded by the item macros above before they fill the braces, so those must
// still be defined here; a row without items gives an empty list.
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
  // KIND is ignored here, so structures are listed with the rest, besides their reference classes
  // in GlobalStructureReferences.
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

// The lists are built anew at each call, and duplicates in a table are not removed.
std::vector<ListedKind> ListedOperations() {
  return {ExternalReferences(), VirtualSlots(),  Arrays(),       GlobalStructureReferences(),
          Multiports(),         Companions(),    Declarations(), ProcedureTemplates(),
          CatalogueTypes(),     GeneratedTypes()};
}
