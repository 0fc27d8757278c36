#include "transcript.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "counted.h"
#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "kz_journal.h"
#include "kz_procedure.h"

namespace {
// Whether an assignment's target is the instance's own, or an object of the
// flowsheet that no model holds: a global, or what the instance's externals
// are linked to while it stands alone.
bool AssignedThrough(const KZ_Containable* object, const KZ_Containable* root) {
  const KZ_Containable* top = object;
  for (; top->Owner(); top = top->Owner())
    if (top == root) return true;
  return top == root || !dynamic_cast<const KZ_ModelType*>(top);
}

std::string Quoted(const char* text) { return text ? "\"" + std::string(text) + "\"" : "(none)"; }

void PrintMembers(std::FILE* out, KZ_ModelType* root) {
  std::fputs("Members:\n", out);
  for (size_t i = 0; i < Journal::Size(); ++i) {
    // What lies outside the tree (the structures standing in for its
    // references) is passed over.
    if (Journal::KindAt(i) != JournalEntry::kRegister) continue;
    const JournalBrief brief = Journal::BriefAt(i);
    if (!Flowsheet::InTree(brief.object, root) || !Journal::NamesLiveObjectAt(i)) continue;
    const char* description = Journal::DescriptionAt(i);
    std::fprintf(out, description ? "  %s  \"%s\"  direction %d" : "  %s  %s  direction %d",
                 brief.object->PathFrom(root).c_str(), description ? description : "(none)", brief.a);
    const int portType = brief.object->HostPortTypeValue();
    if (portType >= 0) std::fprintf(out, "  port type %d", portType);
    std::fputc('\n', out);
  }
}

// Whether another value held over an assignment: the host did not apply
// it, keeping an owner's or the user's; but a user's value that the type
// refused, putting its own back, did not hold.
bool Overruled(const JournalEntry& e) {
  if (e.a) return false;
  const auto* member = dynamic_cast<const KZ_VarParamProp*>(e.object);
  return !e.b || !member || !(member->Value() == e.value);
}

// The assignments of the set-up's last round (SetDims and the assignments run
// again while a round changes a structure name or an index set's passes), to
// the instance's members, to globals and to linked objects; not those that
// the models PARENT made for a standalone instance make themselves.
void PrintAssignments(std::FILE* out, KZ_ModelType* root, const Flowsheet& flowsheet) {
  std::fputs("Assignments:\n", out);
  const auto& heldRanges = flowsheet.HeldAssignments();
  auto held = heldRanges.begin();
  for (size_t i = flowsheet.AssignmentsStart(); i < Journal::Size(); ++i) {
    while (held != heldRanges.end() && held->second <= i) ++held;
    if (held != heldRanges.end() && held->first <= i) continue;
    const JournalEntry::Kind kind = Journal::KindAt(i);
    const bool set = kind == JournalEntry::kInitIndexSet;
    if (kind != JournalEntry::kAssign && !set) continue;
    const JournalEntry e = Journal::At(i);
    if (!e.NamesLiveObject() || !AssignedThrough(e.object, root)) continue;
    std::string value = e.value.Text();
    if (e.value.ValueType() == YWValue::kText) value = Quoted(value.c_str());
    std::string note = set ? "  (index set, pass " + std::to_string(e.a) + ")" : Overruled(e) ? "  (overruled)" : "";
    std::fprintf(out, "  %d  %s  %s  %s%s\n", e.ordinal, e.PathFrom(root).c_str(),
                 KZ_Value::KindName(KZ_Value::Kind(e.valueKind)), value.c_str(), note.c_str());
  }
}

// The run-time branches an equation lies in, outermost first.
std::vector<RecordedEquation::Guard> Branches(const KZ_ModelType& model, const RecordedEquation& eq) {
  auto guards = eq.guards;
  std::stable_sort(guards.begin(), guards.end(), [&](const auto& a, const auto& b) {
    return model.Conditions()[a.condition].depth < model.Conditions()[b.condition].depth;
  });
  return guards;
}

// The declaration class behind a procedure equation, or null for an equation.
KZ_ProcedureType* ProcedureOf(const RecordedEquation& eq) {
  return !eq.tokens.empty() && eq.tokens[0].kind == ExprToken::kProc ? eq.tokens[0].procedure : nullptr;
}

std::string ClassName(const KZ_ProcedureType* procedure) {
  const char* mangled = typeid(*procedure).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : mangled;
}

// What a call passed besides its arguments' order: its declaration's mode,
// and the call identifier and flag its equations carry.
std::string CallDetails(KZ_ModelType& model, const KZ_ProcedureType& procedure, const KZ_Containable* root) {
  std::string text = "  mode " + std::to_string(procedure.Mode());
  for (const KZ_EquationType* made : model.ProcedureCalls().Equations()) {
    auto* equation = dynamic_cast<const KZ_ProcedureEquationType*>(made);
    if (!equation || equation->Procedure() != &procedure) continue;
    text += ", call id " + std::to_string(equation->CallId()) + ", flag " + std::to_string(equation->Flag());
    break;
  }
  return text + ": " + host::RenderCallArguments(procedure, root);
}

// A real in the shortest form that reads back exactly.
std::string Number(double value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "?";
}

// "  [residual R]" at the current values, or why there is none.
std::string ResidualNote(const RecordedEquation& eq) {
  const host::EvalResult residual = host::Evaluator().Residual(eq);
  return residual.Ok() ? "  [residual " + Number(residual.value) + "]" : "  [no residual: " + residual.error + "]";
}

std::string ConditionNote(const RecordedCondition& condition) {
  const host::EvalResult value = host::Evaluator().ConditionValue(condition);
  if (!value.Ok()) return "  [no value: " + value.error + "]";
  return value.value != 0.0 ? "  [holds]" : "  [fails]";
}

void PrintEquations(std::FILE* out, KZ_ModelType& model, int firstBlock, const KZ_Containable* root,
                    const TranscriptOptions& options) {
  std::vector<RecordedEquation::Guard> open;
  const auto& equations = model.Equations();
  for (size_t at = 0; at < equations.size(); ++at) {
    const auto& eq = equations[at];
    auto branches = Branches(model, eq);
    size_t common = 0;
    while (common < open.size() && common < branches.size() && open[common].condition == branches[common].condition &&
           open[common].thenBranch == branches[common].thenBranch)
      ++common;
    for (size_t i = common; i < branches.size(); ++i) {
      std::string indent(2 * (i + 1), ' ');
      const auto& condition = model.Conditions()[branches[i].condition];
      if (branches[i].thenBranch) {
        std::string number = condition.name.rfind("KZ_If", 0) == 0 ? condition.name.substr(5) : condition.name;
        std::fprintf(out, "%sWHEN %s: %s%s\n", indent.c_str(), number.c_str(),
                     host::RenderTokens(condition.tokens, root).c_str(),
                     options.residuals ? ConditionNote(condition).c_str() : "");
      } else {
        std::fprintf(out, "%sOTHERWISE\n", indent.c_str());
      }
    }
    open = branches;
    std::string indent(2 * (branches.size() + 1), ' ');
    if (KZ_ProcedureType* procedure = ProcedureOf(eq)) {
      // A procedure-call statement: its class and the equations it made.
      std::string made;
      for (; at < equations.size() && ProcedureOf(equations[at]) == procedure; ++at)
        made += " \"" + equations[at].name + "\"";
      --at;
      std::string statement = eq.name.substr(0, eq.name.rfind('['));
      std::string details = options.calls ? CallDetails(model, *procedure, root) : "";
      std::fprintf(out, "%s\"%s\", block %d: CALL %s:%s%s\n", indent.c_str(), statement.c_str(), eq.block - firstBlock,
                   ClassName(procedure).c_str(), made.c_str(), details.c_str());
      continue;
    }
    std::fprintf(out, "%s\"%s\", block %d: %s%s\n", indent.c_str(), eq.name.c_str(), eq.block - firstBlock,
                 host::RenderTokens(eq.tokens, root).c_str(), options.residuals ? ResidualNote(eq).c_str() : "");
  }
}

// Per model with equations: its counts, and whether the counting pass and
// the expression pass agree equation by equation (what disagrees, if not).
// A model whose counting pass failed has no expression pass to compare.
void PrintPasses(std::FILE* out, const Flowsheet& flowsheet, KZ_ModelType* instance,
                 const std::vector<KZ_ModelType*>& tree) {
  std::fputs("Passes:\n", out);
  for (KZ_ModelType* model : tree) {
    if (flowsheet.EquationCount(model) < 0) continue;
    const host::PassAgreement agreement = host::CheckPassAgreement(*model);
    if (model->Equations().empty() && agreement.Agrees()) continue;
    if (model != instance) std::fprintf(out, " of %s:\n", model->PathFrom(instance).c_str());
    std::fprintf(out, "  %s, %s: the passes %s\n", Counted(agreement.expressedEquations, "equation").c_str(),
                 Counted(agreement.expressedNonZeros, "non-zero").c_str(), agreement.Agrees() ? "agree" : "disagree");
    for (const std::string& mismatch : agreement.mismatches) std::fprintf(out, "    %s\n", mismatch.c_str());
  }
}
}  // namespace

void PrintTranscript(std::FILE* out, const Flowsheet& flowsheet, KZ_ModelType* instance,
                     const TranscriptOptions& options) {
  PrintMembers(out, instance);
  PrintAssignments(out, instance, flowsheet);
  std::fputs("Equations:\n", out);
  const std::vector<KZ_ModelType*> tree = Flowsheet::Tree(instance);
  for (KZ_ModelType* model : tree) {
    if (model->Equations().empty()) continue;
    if (model != instance) std::fprintf(out, " of %s:\n", model->PathFrom(instance).c_str());
    PrintEquations(out, *model, flowsheet.FirstBlock(model), model, options);
  }
  PrintPasses(out, flowsheet, instance, tree);
}

bool PrintScript(std::FILE* out, KZ_ModelType* instance, const std::string& name) {
  const std::u16string wide(name.begin(), name.end());
  const char16_t* text = instance->Script(wide.c_str(), 0);
  if (!text || !*text) return false;
  std::string lines;
  for (const char16_t* c = text; *c; ++c) lines += static_cast<char>(*c);
  std::fprintf(out, "Script %s: %s\n", name.c_str(), Counted(lines.size(), "character").c_str());
  for (size_t at = 0; at < lines.size();) {
    const size_t end = lines.find('\n', at);
    const size_t next = end == std::string::npos ? lines.size() : end + 1;
    std::fprintf(out, "  %s\n", lines.substr(at, (end == std::string::npos ? lines.size() : end) - at).c_str());
    at = next;
  }
  return true;
}
