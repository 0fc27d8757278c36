// A model whose equations tests write by hand, token by token, as a generated
// type's JacPattern would.
#pragma once
#include <stdexcept>
#include <string>

#include "kz_tokens.h"
#include "pellicon.h"

class HandModel : public KZ_GENERICMODEL {
 public:
  HandModel() {
    X.AddProperty(this, "X", nullptr, KZ_DirNone, false);
    Y.AddProperty(this, "Y", nullptr, KZ_DirNone, false);
    Z.AddProperty(this, "Z", nullptr, KZ_DirNone, false);
    MODE.AddProperty(this, "MODE", nullptr, KZ_DirNone, false);
    IN.AddProperty(this, "IN_WS", nullptr, KZ_DirInput, false);
    W.AddProperty(&IN, "W", nullptr, KZ_DirNone, false);
  }

  // Starts an expression pass over fresh cursor storage.
  void Begin() {
    ResetExpressions();
    rows = rowStore;
    cols = colStore;
    counter = 0;
  }
  void Eq(const char* name, int block = 1) { AddEquation(name, counter, block); }
  void Op(EOp op) { AddOp(op, counter - 1); }
  void Var(KZ_VarParam& v) { AddTerm(v, rows, cols, counter - 1); }
  void Idx(KZ_IntegerSetIter& i) { AddTerm(i, rows, cols, counter - 1); }
  void Lit(double v) { AddTerm(v, counter - 1); }
  void Int(int v) { AddTerm(v, counter - 1); }
  void Txt(const char* t) { AddTerm(t, counter - 1); }

  // A run-time condition in the order the expression pass emits it.
  template <class Then, class Cond, class Else>
  void When(const char* name, int depth, Then then, Cond condition, Else otherwise) {
    int saved = counter;
    then();
    AddConditional();
    AddCondExpress(saved, name, depth);
    condition();
    EndCondExpress(counter - 1);
    counter = saved;
    otherwise();
    AddConditional();
  }

  // The recorded equation or condition of that name (the first one).
  const RecordedEquation& Equation(const std::string& name) const {
    for (const auto& e : Equations())
      if (e.name == name) return e;
    throw std::runtime_error("no equation " + name);
  }
  const RecordedCondition& Condition(const std::string& name) const {
    for (const auto& c : Conditions())
      if (c.name == name) return c;
    throw std::runtime_error("no condition " + name);
  }

  KZ_REALVARIABLE X, Y, Z;
  KZ_STRINGPARAMETER MODE;
  KZ_GENERICPORT IN;
  KZ_REALVARIABLE W;

  int rowStore[64] = {}, colStore[64] = {};
  int* rows = rowStore;
  int* cols = colStore;
  int counter = 0;
};
