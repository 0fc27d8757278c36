#include "platform_imports.h"

#include <map>
#include <set>

namespace {

// A class of a platform piece and the operations and data of it that the
// library may use, among them those the piece gives only in line (which the
// library compiles a copy of) and the virtual operations a class derived
// from it inherits; its constructors, destructor and assignment, its virtual
// table and its type information go with the class.
struct ClassInterface {
  std::string name;
  std::vector<std::string> members;
};

// The host runtime as the platform describes it: the services the library's
// calls rely on, and the calls each type makes. The free functions stand
// under the empty name.
const std::vector<ClassInterface>& HostInterface() {
  static const std::vector<ClassInterface> classes = {
      {"", {"MyAllocate", "MyFree"}},
      // reference counting, containment and registration
      {"IUnknown", {}},
      {"IDispatch", {}},
      // The stand-in's objects live in its allocator: every class derived from
      // it, the library's too, finds its deallocation, which gives the memory
      // to MyFree as the library's own operator delete would.
      {"KZ_PtrVectorObject", {"AddRef", "Release", "operatordelete"}},
      {"KZ_Update", {}},
      {"KZ_Containable", {"ComponentList", "IsConnected", "ExternalsMap"}},
      {"KZ_VarParamProp", {"Assign", "Real", "Integer", "String", "SetCurrentValue", "IsDefaultAssignment"}},
      {"KZ_Type",
       {"AddProperty", "HostPortType", "SetDirection", "IsToBeExported", "UnsetIsToBeExported", "SetDims",
        "KZ_DefaultDESCRIPTION", "ContainerDerivesFrom", "PortCount", "GetPort", "JacPattern", "Jacobian", "Residuals",
        "IsAnArray"}},
      {"KZ_Container", {"ExecuteAssignments", "InitialiseInternalIndexSet"}},
      // variables and parameters
      {"KZ_VarParam", {"InitializeSystemAttributes", "IsSolverVariable", "KZ_PQRow", "KZ_PQCol"}},
      {"KZ_SpecVarParamProp", {"v", "fv"}},
      {"KZ_LogicalVarParamProp", {"v", "fv"}},
      {"KZ_Variable",
       {"SPEC", "DERIVATIVE", "IsSolverVariable", "KZ_DefaultVALUE", "KZ_DefaultSPEC", "KZ_DefaultDERIVATIVE"}},
      {"KZ_REALVARIABLE",
       {"KZ_ContainerId",
        "v",
        "fv",
        "LOWER",
        "UPPER",
        "RECORD",
        "ISCONNECTED",
        "ISMATCHED",
        "ISCONNECTEDASOUTPUT",
        "KZ_LOWERValue",
        "KZ_UPPERValue",
        "KZ_DefaultLOWER",
        "KZ_DefaultUPPER",
        "KZ_DefaultSCALE",
        "KZ_DefaultPHYSICALQUANTITY",
        "KZ_DefaultBASEUOMNAME",
        "KZ_DefaultRECORD",
        "KZ_DefaultISCONNECTED",
        "KZ_DefaultISMATCHED",
        "KZ_DefaultISCONNECTEDASOUTPUT"}},
      {"KZ_STRINGPARAMETER",
       {"KZ_ContainerId", "v", "fv", "VALID", "KZ_DefaultVALUE", "KZ_DefaultTAG", "KZ_DefaultVALID", "KZ_VALIDValue"}},
      {"KZ_REALPARAMETER",
       {"KZ_ContainerId", "v", "fv", "LOWER", "UPPER", "KZ_DefaultVALUE", "KZ_DefaultLOWER", "KZ_DefaultUPPER",
        "KZ_DefaultPHYSICALQUANTITY", "KZ_DefaultBASEUOMNAME", "KZ_DefaultTAG", "KZ_DefaultUNITS",
        "KZ_DefaultINTEGERPHYSICALQUANTITY"}},
      {"KZ_INTEGERPARAMETER",
       {"KZ_ContainerId", "v", "fv", "LOWER", "UPPER", "KZ_DefaultVALUE", "KZ_DefaultLOWER", "KZ_DefaultUPPER",
        "KZ_DefaultTAG"}},
      {"KZ_LOGICALPARAMETER", {"KZ_ContainerId", "v", "fv", "KZ_DefaultVALUE"}},
      {"KZ_FalseLOGICALPARAMETER", {"KZ_DefaultVALUE"}},
      // values
      {"YWValue",
       {"ValueType", "SetSize", "Integer", "String", "Clear", "CompareCI",
        "operator+=", "operator-=", "operator*=", "operator==", "operator!=", "operator>="}},
      {"KZ_SetValue", {}},
      {"KZ_StrSetValue", {}},
      {"KZ_IntSetValue", {}},
      {"KZ_Concat", {"operatorcharconst*"}},
      {"KZ_Value", {"ResetValue"}},
      // sets, iterators and component lists
      {"KZ_Set", {"v", "fv", "operatorKZ_SetValueconst&"}},
      {"KZ_STRINGSET", {"KZ_ContainerId"}},
      {"KZ_INTEGERSET", {"KZ_ContainerId"}},
      {"KZ_SetIter", {"Next", "Reset", "Elements"}},
      {"KZ_IntegerSetIter", {"v", "fv", "Elements"}},
      {"KZ_StringSetIter", {"v", "fv", "Elements"}},
      {"KZ_COMPONENTLISTNAME",
       {"KZ_ContainerId", "v", "fv", "operator*", "operatorKZ_STRINGSET&", "Options", "BeginPropertiesCall",
        "EndPropertiesCall"}},
      {"KZ_ComponentListOptionArray", {"operator()"}},
      {"KZ_ComponentListOption", {"v", "fv"}},
      // arrays
      {"KZ_Matrix",
       {"KZ_ContainerId", "KZ_DefaultDESCRIPTION", "IsAnArray", "NewElement", "NewElements",
        "CreateMissingArrayElement", "PortCount", "GetPort"}},
      {"KZ_BASE_I", {"SetDim", "Find"}},
      {"KZ_BASE_S", {"SetDim", "Find"}},
      // model structure and equations
      {"KZ_EquationType", {}},
      {"KZ_ModelExtensions", {}},
      {"KZ_ModelDiscontinuity", {}},
      {"KZ_ModelExtensions2", {}},
      {"KZ_ModelType",
       {"m_stLastGroup", "SetUpEquations", "Script", "SetGroupLimits", "AddNonZero", "AddConditional",
        "SetLocalEqnCount", "AddEquation", "AddProcCall"}},
      {"KZ_ModelTypeEx",
       {"Compatibility", "ResetExpressions", "AddOp", "AddTerm", "AddCondExpress", "EndCondExpress",
        "AddProcExpression"}},
      {"KZ_ModelTypeEx2", {}},
      {"KZ_PortType", {"IsAPort"}},
      {"KZ_PortTypeEx",
       {"Compatibility", "ResetExpressions", "AddOp", "AddTerm", "AddCondExpress", "EndCondExpress",
        "AddProcExpression"}},
      {"KZ_StructureType", {"Assign", "v"}},
      {"KZ_StructureTypeEx",
       {"Compatibility", "ResetExpressions", "AddOp", "AddTerm", "AddCondExpress", "EndCondExpress",
        "AddProcExpression"}},
      {"KZ_Script", {"Script"}},
      // ports and references
      {"KZ_MULTIPORT_BaseType",
       {"KZ_ContainerId", "KZ_DefaultDESCRIPTION", "ContainerDerivesFrom", "IsAMultiport", "DumpStructure", "Direction",
        "HostPortType", "IsToBeExported", "UnsetIsToBeExported", "SetDirection"}},
      {"KZ_ExternalBase", {"AddProperty", "ExternalLink"}},
      {"KZ_GlobalBase", {"AddProperty", "GlobalLink"}},
      {"KZ_GlobalStructureRefBase", {"AddProperty", "Dereference"}},
      {"KZ_VirtualBase", {"AddProperty", "VirtualLink"}},
      {"KZ_External<KZ_INTEGERPARAMETER>", {"ExternalTypeName", "operator*"}},
      {"KZ_External<KZ_STRINGPARAMETER>", {"ExternalTypeName", "operator*"}},
      {"KZ_External<KZ_REALPARAMETER>", {"ExternalTypeName"}},
      {"KZ_External<KZ_STRINGSET>", {"ExternalTypeName"}},
      // procedures
      {"KZ_ProcedureType",
       {"Jacobian",
        "Residuals",
        "SetMode",
        "FinalizeConstruction",
        "TypeSize",
        "PackIntegerArray",
        "PackRealArray",
        "HandleDerivatives",
        "LastCall",
        "CheckIFailAndOutputs",
        "EnsureCompatibleDLLLoaded",
        "GetProcedureAddress",
        "GetProcedure13Address",
        "UpdateController",
        "OutputVar",
        "ComponentListName",
        "Precall",
        "Postcall",
        "ReturnsDerivatives",
        "AlwaysCall",
        "PostsetInputs",
        "PresetOutputs",
        "CreateDerivatives",
        "NegateDerivatives"}},
      {"KZ_ProcedureType_F", {"IsFortran", "LanguageBaseIndex", "PackStr", "PackStringArray"}},
      {"KZ_ProcedureType_C",
       {"IsFortran", "LanguageBaseIndex", "PackStr", "PackStringArray", "FinalizeConstruction", "InitializeCStrings"}},
      {"ConstProcValue", {"Set", "Integer", "Real", "String"}},
      {"KZ_ProcedureEquationType", {}},
      {"KZ_IncrementalUpdate", {"IsVariableInUpdate"}},
  };
  return classes;
}

// The generic bases' operations that a derived type calls directly.
#define KZ_GENERIC_BASE_MEMBERS                                                                         \
  "Construct", "SetDims", "ExecuteAssignments", "SetUpEquations", "JacPattern", "ContainerDerivesFrom", \
      "ComponentList", "KZ_ContainerId", "KZ_DefaultDESCRIPTION"

// The sibling library as the platform describes it: the generic bases, the
// two- and three-position array bases and the length parameter.
const std::vector<ClassInterface>& SiblingInterface() {
  static const std::vector<ClassInterface> classes = {
      {"KZ_GENERICMODEL", {KZ_GENERIC_BASE_MEMBERS}},
      {"KZ_GENERICSTREAM", {KZ_GENERIC_BASE_MEMBERS}},
      {"KZ_GENERICSTRUCTURE", {KZ_GENERIC_BASE_MEMBERS}},
      {"KZ_GENERICPORT", {KZ_GENERIC_BASE_MEMBERS, "IsConnected", "CONNECTED"}},
      {"KZ_BASE_II", {"SetDim", "Find"}},
      {"KZ_BASE_IS", {"SetDim", "Find"}},
      {"KZ_BASE_SI", {"SetDim", "Find"}},
      {"KZ_BASE_SS", {"SetDim", "Find"}},
      {"KZ_BASE_ISS", {"SetDim", "Find"}},
      {"KZ_BASE_SIS", {"SetDim", "Find"}},
      {"KZ_LENGTHPARAMETER", {"KZ_DefaultVALUE", "KZ_DefaultPHYSICALQUANTITY", "KZ_DefaultBASEUOMNAME"}},
  };
  return classes;
}
#undef KZ_GENERIC_BASE_MEMBERS

// The piece's classes, each with the names of its members.
std::map<std::string, std::set<std::string>> Members(PlatformPiece piece) {
  std::map<std::string, std::set<std::string>> members;
  for (const ClassInterface& c : piece == PlatformPiece::kHost ? HostInterface() : SiblingInterface()) {
    std::set<std::string>& own = members[c.name];
    own.insert(c.members.begin(), c.members.end());
    if (c.name.empty()) continue;
    const std::string simple = c.name.substr(0, c.name.find('<'));
    own.insert({simple, "~" + simple, "operator="});
  }
  return members;
}

// The name without its parameters: "KZ_Type::AddProperty".
std::string WithoutParameters(std::string name) {
  if (name.ends_with(")const")) name.erase(name.size() - 5);
  if (!name.ends_with(")")) return name;
  int depth = 0;
  for (std::size_t at = name.size(); at-- > 0;) {
    if (name[at] == ')') ++depth;
    if (name[at] == '(' && --depth == 0) return name.substr(0, at);
  }
  return name;
}

// The class part and the member part of a qualified name, split at the last
// "::" outside template arguments; the class is empty for a free function.
std::pair<std::string, std::string> Split(const std::string& name) {
  int depth = 0;
  std::size_t split = std::string::npos;
  for (std::size_t at = 0; at + 1 < name.size(); ++at) {
    if (name[at] == '<') ++depth;
    if (name[at] == '>') --depth;
    if (depth == 0 && name[at] == ':' && name[at + 1] == ':') split = at;
  }
  if (split == std::string::npos) return {"", name};
  return {name.substr(0, split), name.substr(split + 2)};
}

// The class a name (readable, without blanks) is of, its tables and thunks
// included; empty for a free function.
std::string ClassOf(std::string name) {
  for (const char* thunk : {"non-virtualthunkto", "virtualthunkto"})
    if (name.starts_with(thunk)) name.erase(0, std::string(thunk).size());
  for (const char* table : {"vtablefor", "typeinfofor", "typeinfonamefor", "VTTfor"})
    if (name.starts_with(table)) return name.substr(std::string(table).size());
  return Split(WithoutParameters(name)).first;
}

// Whether the piece offers the name (readable, without blanks).
bool Offers(const std::map<std::string, std::set<std::string>>& members, std::string name) {
  if (name.find("std::") != std::string::npos || name.find("[abi:") != std::string::npos) return false;
  for (const char* thunk : {"non-virtualthunkto", "virtualthunkto"})
    if (name.starts_with(thunk)) name.erase(0, std::string(thunk).size());
  for (const char* table : {"vtablefor", "typeinfofor", "typeinfonamefor", "VTTfor"})
    if (name.starts_with(table)) return members.count(name.substr(std::string(table).size())) == 1;
  const auto [owner, member] = Split(WithoutParameters(name));
  const auto at = members.find(owner);
  return at != members.end() && at->second.count(member) == 1;
}

std::string LibraryName(PlatformPiece piece) { return piece == PlatformPiece::kHost ? "vlnexp" : "Pellicon240_1"; }

// One check per name the piece does not offer, `what` saying what the
// library does with it, and one that it offers them all.
std::vector<SurfaceCheck> CheckOffered(PlatformPiece piece, const std::vector<std::string>& names,
                                       const std::string& what, const std::string& all) {
  const auto members = Members(piece);
  std::vector<SurfaceCheck> checks;
  int refused = 0;
  for (const std::string& name : names) {
    if (Offers(members, name)) continue;
    ++refused;
    checks.push_back({what + " " + name + " " + (what == "takes" ? "from" : "of") + " " + LibraryName(piece) +
                          ", which does not offer it",
                      false});
  }
  checks.push_back({all + " (" + std::to_string(names.size()) + ") is offered", refused == 0});
  return checks;
}

}  // namespace

std::vector<SurfaceCheck> CheckPlatformImports(PlatformPiece piece, const std::vector<std::string>& importedSymbols) {
  std::vector<std::string> names;
  for (const std::string& symbol : importedSymbols) names.push_back(Readable(symbol));
  return CheckOffered(piece, names, "takes", "every name taken from " + LibraryName(piece));
}

std::vector<SurfaceCheck> CheckPlatformMembersDefined(PlatformPiece piece,
                                                      const std::vector<std::string>& definedSymbols,
                                                      const std::vector<std::string>& hostSymbols,
                                                      const std::vector<std::string>& siblingSymbols) {
  const auto classesOf = [](const std::vector<std::string>& symbols) {
    std::set<std::string> classes;
    for (const std::string& symbol : symbols)
      if (std::string owner = ClassOf(Readable(symbol)); !owner.empty()) classes.insert(owner);
    return classes;
  };
  std::set<std::string> classes = classesOf(hostSymbols);
  if (piece == PlatformPiece::kSibling) {
    std::set<std::string> sibling = classesOf(siblingSymbols);
    for (const std::string& host : classes) sibling.erase(host);
    classes = std::move(sibling);
  }
  std::vector<std::string> names;
  for (const std::string& symbol : definedSymbols) {
    const std::string name = Readable(symbol), owner = ClassOf(name);
    if (!owner.empty() && classes.count(owner)) names.push_back(name);
  }
  return CheckOffered(piece, names, "defines",
                      "every name the library defines of " + LibraryName(piece) + "'s classes");
}
