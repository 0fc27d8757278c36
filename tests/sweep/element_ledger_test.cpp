// The sweep's judge of a value taken, on equations written by hand: a run
// with the value against the run without it, element by element.
#include "sweep/element_ledger.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "kz_array.h"
#include "kz_memory.h"
#include "kz_tokens.h"
#include "pellicon.h"

namespace {

// An array of real variables over a name set, made as the library makes its
// elements: storage from the host allocator.
class VariableArray : public KZ_BASE_S {
 public:
  // Placement new splits allocation from construction: when MyAllocate gives null, no constructor
  // runs and null goes back to the caller.
  KZ_Type* NewElement() override {
    void* storage = MyAllocate(sizeof(KZ_REALVARIABLE));
    return storage ? new (storage) KZ_REALVARIABLE(true) : nullptr;
  }
};

// A sub-model of one unknown, made an element of an array over a name set.
class LedgerSubModel : public KZ_GENERICMODEL {
 public:
  // V is already constructed when the body runs, so it can be registered with the sub-model as its
  // parent. Each element of SUB thus brings one unknown of its own, one level below the element.
  LedgerSubModel() { V.AddProperty(this, "V", nullptr, KZ_DirNone, false); }
  KZ_REALVARIABLE V;
};
// Its elements are models rather than variables, which lets a larger name set add a whole
// sub-model. The table expects no fault for the V inside one, even where no equation names it.
class SubModelArray : public KZ_BASE_S {
 public:
  KZ_Type* NewElement() override {
    void* storage = MyAllocate(sizeof(LedgerSubModel));
    return storage ? new (storage) LedgerSubModel() : nullptr;
  }
};

// One token of an equation written by hand: an operator, a term or a real.
using Token = std::variant<EOp, KZ_VarParam*, double>;
using Tokens = std::vector<Token>;

// A model whose equations a row writes: unknowns X and Y, a parameter K;
// over its components Z, F (fixed: specification 4), the port's ZIN and
// the sub-models SUB.
class LedgerModel : public KZ_GENERICMODEL {
 public:
  // `components` lists names each closed by a double quote: A"B" gives two elements in each array,
  // and an empty text gives none.
  explicit LedgerModel(const char* components) {
    X.AddProperty(this, "X", nullptr, KZ_DirNone, false);
    Y.AddProperty(this, "Y", nullptr, KZ_DirNone, false);
    K.AddProperty(this, "K", nullptr, KZ_DirNone, false);
    COMPS.AddProperty(this, "COMPS", nullptr, KZ_DirNone, false);
    Z.AddProperty(this, "Z", nullptr, KZ_DirNone, false);
    F.AddProperty(this, "F", nullptr, KZ_DirNone, false);
    IN.AddProperty(this, "IN", nullptr, KZ_DirInput, false);
    // The parent is the port IN and not the model, which is what makes the elements of ZIN given
    // from outside. The rows rely on it: a new ZIN(B) without an equation is not reported, while a
    // new Z(B) is.
    ZIN.AddProperty(&IN, "ZIN", nullptr, KZ_DirNone, false);
    SUB.AddProperty(this, "SUB", nullptr, KZ_DirNone, false);
    SUB.SetDim(COMPS);
    Z.SetDim(COMPS);
    F.SetDim(COMPS);
    ZIN.SetDim(COMPS);
    const KZ_StrSetValue names(components);
    KZ_Value given(names, 0, 0, 1);
    // The arrays are dimensioned over COMPS above, and the loop below counts the elements of F, so
    // the names have to be assigned between the two.
    COMPS.Assign(&given);
    for (int at = 0; at < F.ElementCount(); ++at) {
      KZ_Value fixed(KZ_SpecType(4), 0, 0, 2);
      static_cast<KZ_REALVARIABLE*>(F.ElementAt(at))->SPEC().Assign(&fixed);
    }
    // Comes last, once the members stand and before a row writes its first equation.
    ResetExpressions();
  }

  // Gives null for a component the array does not hold; `blend` depends on this to skip names.
  // Rows that put the result straight into an equation must name a component that exists, because
  // Write dereferences it.
  KZ_VarParam* At(VariableArray& array, const char* component) {
    return static_cast<KZ_VarParam*>(array.Find(component));
  }
  // Fixes a variable by its specification (4).
  static void Fix(KZ_VarParam* variable) {
    KZ_Value fixed(KZ_SpecType(4), 0, 0, 3);
    // The cast is unchecked, so only a variable may be passed: X, Y or an element of the arrays,
    // not the parameter K.
    static_cast<KZ_Variable*>(variable)->SPEC().Assign(&fixed);
  }

  // An equation, named by its number; or a row of the equation `name`.
  void Equation(const Tokens& tokens, const std::string& name = "") {
    // AddEquation moves counter_ on, which is why the tokens then go to counter_ - 1. The first
    // equation of a model is named E0 and its terms are written under number 0. Rows of one named
    // equation share the name but still take a number each.
    AddEquation((name.empty() ? "E" + std::to_string(counter_) : name).c_str(), counter_, 1);
    Write(tokens);
  }
  // A procedure call's equations: one per output, which it names first,
  // then its inputs.
  void Call(const std::vector<KZ_VarParam*>& outputs, const std::vector<KZ_VarParam*>& inputs) {
    // Only the address matters: it gives a non-null pointer of the right type, the same one for
    // each call written.
    static char tag;
    auto* call = reinterpret_cast<KZ_ProcedureType*>(&tag);  // stands for a declaration: never called here
    // Call({Y, Z(A)}, {X}) writes two equations: C[1] naming Y then X, and C[2] naming Z(A) then
    // X. The output has to come first, as that position tells it from the inputs. Without inputs
    // an equation names its output alone.
    for (size_t k = 0; k < outputs.size(); ++k) {
      AddEquation(("C[" + std::to_string(k + 1) + "]").c_str(), counter_, 1);
      AddProcExpression(call, static_cast<int>(k + 1), counter_ - 1, "C");
      Write({outputs[k]});
      for (KZ_VarParam* input : inputs) Write({input});
    }
  }
  // A run-time condition's two branches, each of one equation, as the
  // expression pass gives them: both under one equation number.
  void When(const Tokens& condition, const Tokens& then, const Tokens& otherwise) {
    // The number both branches will share, kept because writing the first branch moves counter_
    // on.
    const int saved = counter_;
    Equation(then);
    AddConditional();
    // The condition is attached to the number of the branch just written, and its tokens go there
    // too, since counter_ - 1 still equals `saved` at this point.
    AddCondExpress(saved, "KZ_If1", 1);
    Write(condition);
    EndCondExpress(counter_ - 1);
    // Stepping back gives the second branch the same number, and so the same E name, as the first.
    // Without it the branches would stand as two separate equations and an element in both would
    // count twice.
    counter_ = saved;
    Equation(otherwise);
    AddConditional();
  }

  KZ_REALVARIABLE X, Y;
  KZ_REALPARAMETER K;
  KZ_STRINGSET COMPS;
  VariableArray Z, F;
  KZ_GENERICPORT IN;
  VariableArray ZIN;
  SubModelArray SUB;

 private:
  void Write(const Tokens& tokens) {
    // A token holds exactly one of the three alternatives and get_if gives null for the others, so
    // one of the tests below succeeds for each token. Order is kept, because the equations are in
    // prefix form.
    for (const Token& token : tokens) {
      if (const EOp* op = std::get_if<EOp>(&token)) AddOp(*op, counter_ - 1);
      if (KZ_VarParam* const* term = std::get_if<KZ_VarParam*>(&token)) AddTerm(**term, rows_, cols_, counter_ - 1);
      if (const double* real = std::get_if<double>(&token)) AddTerm(*real, counter_ - 1);
    }
  }
  // Index storage handed to AddTerm with each variable term. rows_ and cols_ point into the
  // model's own arrays and are valid only as long as the model; the rows therefore take the model
  // by reference.
  int rowStore_[64] = {}, colStore_[64] = {};
  int* rows_ = rowStore_;
  int* cols_ = colStore_;
  // The number the next equation takes; the one open for tokens is counter_ - 1. Only When sets it
  // back.
  int counter_ = 0;
};

// One case of the table: two models built independently, each with its own components and
// equations, and the faults expected from comparing them. An empty fault list means that the
// change must pass unreported.
struct LedgerRow {
  const char* what;
  const char* componentsBefore;
  std::function<void(LedgerModel&)> before;
  const char* componentsAfter;
  std::function<void(LedgerModel&)> after;
  std::vector<std::pair<ElementFault::Kind, std::string>> faults;  // in path order within each kind
  // A member whose elements are built so, as faults of one kind.
  std::pair<ElementFault::Kind, const char*> builtSo = {ElementFault::kTwoDefinitions, ""};
};

TEST(ElementLedger, FlagsTwoDefinitionsALostOneAnAddedInputOneRestingOnNothingAndAReadOfNothingByElement) {
  using F = ElementFault;
  // Prefix form of Y - X = 0. The unknown named first is the one the equation is normally taken to
  // define, so the order of the operands matters in these rows.
  const auto yIsX = [](LedgerModel& m) { m.Equation({opMinus, &m.Y, &m.X}); };
  // Writes one equation per element the model has: two for A"B", one for A", none for an empty
  // set. The same function can therefore serve both runs when only the components differ.
  const auto zIsX = [](LedgerModel& m) {
    for (int at = 0; at < m.Z.ElementCount(); ++at)
      m.Equation({opMinus, static_cast<KZ_VarParam*>(m.Z.ElementAt(at)), &m.X});
  };
  // Y = X of a fixed X; and the same Y reading Z(A) too.
  const auto yIsFixedX = [](LedgerModel& m) {
    // X is held by an equation against the parameter K, not by its specification, so X and Y are
    // both determined and neither is left as an input.
    m.Equation({opMinus, &m.X, &m.K});
    m.Equation({opMinus, &m.Y, &m.X});
  };
  const auto yReadsZ = [](LedgerModel& m) {
    m.Equation({opMinus, &m.X, &m.K});
    m.Equation({opMinus, &m.Y, opPlus, &m.X, m.At(m.Z, "A")});
  };
  // The rows of the equation "BLEND": each Z(i) the sum of F(i) where
  // `fromF` names i, beside sums over nothing.
  const auto blend = [](const std::string& fromF) {
    // `fromF` is captured by value because the returned function runs long after blend has
    // returned.
    return [fromF](LedgerModel& m) {
      for (const char* c : {"A", "B", "C"}) {
        if (!m.At(m.Z, c)) continue;
        // With an empty `fromF` no name is found and each row takes the second form, Z(i) - (0 +
        // 0). With "A" only the row of Z(A) has a term, F(A), inside a sum. The shared name BLEND
        // makes the rows one equation to be judged together.
        if (fromF.find(c) != std::string::npos)
          m.Equation({opMinus, m.At(m.Z, c), opPlus, opSigma, m.At(m.F, c), opEnd, opSigma, opEnd}, "BLEND");
        else
          m.Equation({opMinus, m.At(m.Z, c), opPlus, opSigma, opEnd, opSigma, opEnd}, "BLEND");
      }
    };
  };
  // Some rows capture the helpers above by reference, which holds because the table is used only
  // within this test.
  const LedgerRow rows[] = {
      {"nothing changed", "A\"B\"", yIsX, "A\"B\"", yIsX, {}},
      {"two definitions: a parameter defines nothing, the first unknown is defined",
       "A\"",
       yIsX,
       "A\"",
       [](LedgerModel& m) {
         // Before, one equation over X and Y left one of them free; now two equations leave none.
         // K is a parameter, so the second equation's first unknown is Y, which the first already
         // defines.
         m.Equation({opMinus, &m.Y, &m.X});
         m.Equation({opMinus, &m.K, &m.Y});
       },
       {{F::kTwoDefinitions, "Y"}}},
      {"x = c and x = 0 define x",
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opPlus, -1.0, &m.X});
       },
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opPlus, -1.0, &m.X});
         // X = 1 and X = 0 name no other unknown, so nothing else could take up the second
         // equation.
         m.Equation({opUnaryPlus, &m.X});
       },
       {{F::kTwoDefinitions, "X"}}},
      {"a definition lost, of two elements",
       "A\"B\"",
       [&](LedgerModel& m) {
         yIsX(m);
         zIsX(m);
       },
       "A\"B\"",
       [](LedgerModel& m) {
         // Before, X was the one free unknown of four, with three equations. Here X is not read at
         // all, and Y takes the only equation, so Z(A) and Z(B) are both left without one.
         m.Equation({opMinus, &m.Y, opPlus, m.At(m.Z, "A"), m.At(m.Z, "B")});
       },
       {{F::kDefinitionLost, "Z(A)"}, {F::kDefinitionLost, "Z(B)"}}},
      {"an equation moved from one unknown to another leaves as many free: no loss",
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.Y, &m.K});
         m.Equation({opMinus, m.At(m.Z, "A"), &m.X});
       },
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.Y, &m.K});
         // X and Z(A) share one equation in either run, so one of them is free both times; the
         // call only turns round which.
         m.Call({&m.X}, {m.At(m.Z, "A")});
       },
       {}},
      {"a relation between given elements is excess, named by no unknown or by one determined: no new excess",
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.X, &m.K});
         m.Equation({opMinus, &m.Y, &m.X});
         // Both sides are given, F(A) by its specification and ZIN(A) by the port, so this
         // equation is one too many. In the other run X is already held by K when it is related to
         // ZIN(A), which is again one too many: one against one.
         m.Equation({opMinus, m.At(m.F, "A"), m.At(m.ZIN, "A")});
       },
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.X, &m.K});
         m.Equation({opMinus, &m.Y, &m.X});
         m.Equation({opMinus, &m.X, m.At(m.ZIN, "A")});
       },
       {}},
      {"an inlet's element its specification fixes is a relation between given elements, as the equation fixing it: "
       "the specification moved to an element an equation relates to the inlet's is no new excess",
       "A\"",
       [](LedgerModel& m) {
         m.Fix(m.At(m.ZIN, "A"));
         m.Equation({opMinus, &m.X, m.At(m.ZIN, "A")});
       },
       "A\"",
       [](LedgerModel& m) {
         // Fixing X makes X = ZIN(A) the one relation too many, in place of the fixed inlet
         // before. The added equation is used up by Y, so the count stays at one.
         m.Fix(&m.X);
         m.Equation({opMinus, &m.X, m.At(m.ZIN, "A")});
         m.Equation({opMinus, &m.X, &m.Y});
       },
       {}},
      {"while an equation more beside it is",
       "A\"",
       [](LedgerModel& m) {
         m.Fix(m.At(m.ZIN, "A"));
         m.Equation({opMinus, &m.X, m.At(m.ZIN, "A")});
       },
       "A\"",
       [](LedgerModel& m) {
         m.Fix(m.At(m.ZIN, "A"));
         m.Equation({opMinus, &m.X, m.At(m.ZIN, "A")});
         // X already follows from ZIN(A), so this equation has no unknown left to determine: two
         // relations too many against one before.
         m.Equation({opMinus, &m.X, &m.K});
       },
       {{F::kTwoDefinitions, "X"}}},
      {"one no equation reads is none (a component the port holds that the model does not carry)",
       "A\"",
       yIsFixedX,
       "A\"B\"",
       [](LedgerModel& m) {
         // ZIN(B) is fixed but appears in no equation, so its specification counts for nothing
         // here, unlike that of ZIN(A) in the rows above.
         m.Fix(m.At(m.ZIN, "B"));
         m.Equation({opMinus, &m.X, &m.K});
         m.Equation({opMinus, &m.X, &m.Y});
       },
       {}},
      {"an element no longer made is no loss", "A\"B\"", zIsX, "A\"", zIsX, {}},
      {"nor one no equation reads: it is no unknown", "A\"B\"", zIsX, "A\"B\"", yIsX, {}},
      {"an element added that nothing defines; not one a port holds or a specification fixes",
       "A\"",
       zIsX,
       "A\"B\"",
       [](LedgerModel& m) {
         // The larger set adds Z(B), F(B), ZIN(B) and the V of SUB(B), all without an equation,
         // and only Z(B) is expected.
         m.Equation({opMinus, m.At(m.Z, "A"), &m.X});
       },
       {{F::kUndefinedAdded, "Z(B)"}}},
      {"a sub-model the value adds is judged where its type stands alone",
       "",
       [](LedgerModel&) {},
       "A\"",
       [](LedgerModel&) {},
       {{F::kUndefinedAdded, "Z(A)"}}},
      {"an element added with its equation", "A\"", zIsX, "A\"B\"", zIsX, {}},
      {"an input over one more component, as its member's other elements", "A\"", yIsX, "A\"B\"C\"", yIsX, {}},
      {"an element with as many definitions as its member's others had",
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, m.At(m.Z, "A"), &m.K});
         m.Equation({opPlus, -1.0, m.At(m.Z, "A")});
       },
       "A\"B\"",
       [](LedgerModel& m) {
         // Z(B) is new and has no earlier count of its own. It is measured against Z(A), which had
         // two definitions before, so two are no fault.
         for (const char* c : {"A", "B"}) {
           m.Equation({opMinus, m.At(m.Z, c), &m.K});
           m.Equation({opPlus, -1.0, m.At(m.Z, c)});
         }
       },
       {}},
      {"a condition's two branches count once",
       "A\"",
       yIsX,
       "A\"",
       [](LedgerModel& m) {
         m.When({opGreater, &m.X, 0.0}, {opMinus, &m.Y, &m.X}, {opMinus, &m.Y, &m.K});
       },
       {}},
      {"a branch beside another equation of the element",
       "A\"",
       yIsX,
       "A\"",
       [](LedgerModel& m) {
         m.When({opGreater, &m.X, 0.0}, {opMinus, &m.Y, &m.X}, {opMinus, &m.Y, &m.K});
         // The two branches count as one definition of Y and this equation is the second.
         m.Equation({opMinus, &m.Y, &m.K});
       },
       {{F::kTwoDefinitions, "Y"}}},
      {"a procedure's outputs define each its element, not its inputs",
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.X, &m.K});
         m.Equation({opMinus, &m.Y, &m.X});
         m.Equation({opMinus, m.At(m.Z, "A"), &m.X});
       },
       "A\"",
       [](LedgerModel& m) {
         // Three equations for X, Y and Z(A) become two, one per output. X is now only an input of
         // the call and has lost the equation that held it.
         m.Call({&m.Y, m.At(m.Z, "A")}, {&m.X});
       },
       {{F::kDefinitionLost, "X"}}},
      {"an equation whose first unknown a call defines determines another it names",
       "A\"",
       [](LedgerModel& m) {
         m.Call({&m.X}, {});
         m.Call({&m.Y}, {&m.X});
       },
       "A\"",
       [](LedgerModel& m) {
         m.Call({&m.X}, {});
         // X is the call's output already, so the equation passes on to Y, which had a definition
         // before as well.
         m.Equation({opMinus, &m.X, &m.Y});
       },
       {}},
      {"but never an input",
       "A\"",
       [](LedgerModel& m) { m.Call({&m.X}, {&m.Y}); },
       "A\"",
       [](LedgerModel& m) {
         m.Call({&m.X}, {&m.Y});
         // The same equation as in the row above, but here Y was free in the run without the
         // value. An input may not absorb the equation, so it falls on X as a second definition.
         m.Equation({opMinus, &m.X, &m.Y});
       },
       {{F::kTwoDefinitions, "X"}}},
      {"a call whose output an equation holds at a constant determines an unknown it reads (a phase "
       "factor's complementarity)",
       "A\"",
       yIsX,
       "A\"B\"",
       [&](LedgerModel& m) {
         yIsX(m);
         m.Call({m.At(m.Z, "A")}, {m.At(m.Z, "B")});
         // This holds Z(A) at 1, which leaves the call's equation free to determine Z(B), the
         // unknown it reads. Z(B) is new, and would otherwise count as added without a definition.
         m.Equation({opPlus, -1.0, m.At(m.Z, "A")});
       },
       {}},
      {"an unknown only the run with the value reads is its input before one both read, no loss, but a read "
       "of what nothing gives (a Murphree form's reference composition)",
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.Y, &m.K});
         m.Equation({opMinus, &m.Y, &m.X});
       },
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.Y, &m.K});
         // Y is held by K, so one equation remains for Z(A) and X. X was determined before and
         // keeps it; Z(A), read only in this run, is taken as the free one.
         m.Equation({opMinus, &m.Y, opPlus, m.At(m.Z, "A"), &m.X});
       },
       {{F::kReadUndefined, "Z(A)"}}},
      {"and one only the run without it reads is that run's input",
       "A\"B\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.Y, &m.K});
         // Again one equation for two unknowns: Z(A), which the other run does not read, counts as
         // the input and X as determined. The call that defines X in the other run is therefore
         // not one definition too many.
         m.Equation({opMinus, &m.Y, opPlus, m.At(m.Z, "A"), &m.X});
       },
       "A\"B\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.Y, &m.K});
         m.Call({&m.X}, {});
         m.Equation({opMinus, &m.X, m.At(m.Z, "B")});
       },
       {}},
      {"but an equation short leaves one both read free, whatever the unknown only one reads",
       "A\"B\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.Y, &m.K});
         m.Equation({opMinus, &m.Y, &m.X});
         m.Equation({opMinus, m.At(m.Z, "B"), &m.X});
       },
       "A\"B\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.Y, &m.K});
         // Two equations for Y, Z(A), X and Z(B) leave two free. Z(A) accounts for one as this
         // run's own input; the other must be X or Z(B), both determined before, and is reported
         // as a loss.
         m.Equation({opMinus, &m.Y, opPlus, m.At(m.Z, "A"), opPlus, &m.X, m.At(m.Z, "B")});
       },
       {{F::kDefinitionLost, "Z(B)"}, {F::kReadUndefined, "Z(A)"}}},
      {"a procedure's output beside an equation of its element",
       "A\"",
       yIsX,
       "A\"",
       [](LedgerModel& m) {
         m.Call({&m.Y}, {&m.X});
         m.Equation({opMinus, &m.Y, &m.K});
       },
       {{F::kTwoDefinitions, "Y"}}},
      {"a derivative defines its variable's state",
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.X.DERIVATIVE(), &m.Y});
       },
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.X.DERIVATIVE(), &m.Y});
         // The equation of the derivative already counts as the definition of X, so this one is
         // the second.
         m.Equation({opMinus, &m.X, &m.K});
       },
       {{F::kTwoDefinitions, "X"}}},
      {"an equation added every row of which sums over nothing and reads nothing but what it defines",
       "A\"B\"",
       zIsX,
       "A\"B\"",
       blend(""),
       {{F::kRestsOnNothing, "Z(A)"}, {F::kRestsOnNothing, "Z(B)"}}},
      {"one row of several so is none: an element no sum reaches", "A\"B\"", zIsX, "A\"B\"", blend("A"), {}},
      {"nor an equation so that the run without the value has too", "A\"B\"", blend(""), "A\"B\"C\"", blend(""), {}},
      {"a read of an element the run without the value made unread, that nothing gives",
       "A\"",
       yIsFixedX,
       "A\"",
       yReadsZ,
       {{F::kReadUndefined, "Z(A)"}}},
      {"none where that run read it so too",
       "A\"",
       yReadsZ,
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.X, &m.K});
         m.Equation({opMinus, &m.Y, opMinus, m.At(m.Z, "A"), &m.X});
       },
       {}},
      {"an element added, read and given by nothing, of a member whose elements that run read so",
       "A\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.Y, opPlus, opSigma, m.At(m.Z, "A"), opEnd, &m.X});
       },
       "A\"B\"C\"",
       [](LedgerModel& m) {
         // Z(A) was read without a definition before, so the new Z(B) and Z(C) are judged by it
         // and pass.
         m.Equation({opMinus, &m.Y, opPlus, opSigma, m.At(m.Z, "A"), m.At(m.Z, "B"), m.At(m.Z, "C"), opEnd, &m.X});
       },
       {}},
      {"but one of a member whose elements it read not at all",
       "A\"",
       yIsX,
       "A\"B\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.Y, opPlus, &m.X, m.At(m.Z, "B")});
       },
       {{F::kReadUndefined, "Z(B)"}}},
      {"each of several so, in path order",
       "A\"B\"",
       yIsFixedX,
       "A\"B\"",
       [](LedgerModel& m) {
         m.Equation({opMinus, &m.X, &m.K});
         // Z(B) is read before Z(A) on purpose: the faults are expected by path, not in the order
         // of reading.
         m.Equation({opMinus, &m.Y, opPlus, &m.X, opPlus, m.At(m.Z, "B"), m.At(m.Z, "A")});
       },
       {{F::kReadUndefined, "Z(A)"}, {F::kReadUndefined, "Z(B)"}}},
      {"what the type builds so, by member and kind",
       "A\"",
       [&](LedgerModel& m) {
         yIsX(m);
         zIsX(m);
       },
       "A\"",
       [](LedgerModel& m) {
         // Y and Z(A) both lose their equations here. The loss is declared as built in for member
         // Z, so only Y remains to be reported.
         m.Equation({opMinus, &m.X, opPlus, &m.Y, m.At(m.Z, "A")});
       },
       {{F::kDefinitionLost, "Y"}},
       {F::kDefinitionLost, "Z"}},
      {"and no fault of another kind",
       "A\"",
       yIsFixedX,
       "A\"",
       yReadsZ,
       {{F::kReadUndefined, "Z(A)"}},
       {F::kUndefinedAdded, "Z"}},
  };
  for (const LedgerRow& row : rows) {
    // Fresh models for each row, so no equation or specification carries over to the next.
    LedgerModel before(row.componentsBefore), after(row.componentsAfter);
    row.before(before);
    row.after(after);
    // Both parts must match exactly, and the member is given without an index: "Z" covers Z(A) and
    // Z(B) alike, but only for the one kind.
    const auto builtSo = [&](ElementFault::Kind kind, const std::string& member) {
      return kind == row.builtSo.first && member == row.builtSo.second;
    };
    std::vector<std::pair<ElementFault::Kind, std::string>> found;
    // The order of the arguments matters: the run without the value comes first, and swapping them
    // would turn losses into additions.
    for (const ElementFault& fault : Faults(LedgerOf(before), LedgerOf(after), builtSo))
      found.emplace_back(fault.kind, fault.element);
    // The lists are compared whole, so a missing, extra or misplaced fault fails the row. A
    // failure does not stop the loop, and each row names itself by `what`.
    EXPECT_EQ(found, row.faults) << row.what;
  }
}

TEST(ElementLedger, DescribesEachKindByItsFirstElements) {
  using F = ElementFault;
  // Five lost definitions are one more than the list shows, so it is cut after D and closed with
  // the full number, 5. The count of 2 is printed for the two definitions, while the zeros of the
  // other kind are not.
  EXPECT_EQ(Described({{F::kTwoDefinitions, "K(R2)", 2},
                       {F::kDefinitionLost, "A", 0},
                       {F::kDefinitionLost, "B", 0},
                       {F::kDefinitionLost, "C", 0},
                       {F::kDefinitionLost, "D", 0},
                       {F::kDefinitionLost, "E", 0}}),
            "(a) K(R2) 2 equations; (b) A, B, C, D, ... 5 elements");
  // The index is dropped at each level of the path, not just the last, which gives the form in
  // which the table above names a member for `builtSo`.
  EXPECT_EQ(Unindexed("RXNDIST(R1).GLHHW(1).CONC(A)"), "RXNDIST.GLHHW.CONC");
}

}  // namespace
