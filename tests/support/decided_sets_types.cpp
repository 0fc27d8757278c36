/*
 * Derives four sets one at a time and notes after each which arrays have gained dimensions, so a
 * test can see when binding happens. The holder sizes its own index set from NDECIDED, which makes
 * that many instances.
 */
#include "support/decided_sets_types.h"

#include "frame/array_members.h"

const char* KZ_TESTDECIDED::KZ_ContainerId() { return "Model TESTDECIDED\tV7.2"; }

std::string KZ_TESTDECIDED::BoundArrays() const {
  const std::pair<const char*, const KZ_Matrix*> arrays[] = {{"A", &A}, {"B", &B}, {"C", &C}, {"D", &D},
                                                             {"E", &E}, {"F", &F}, {"G", &G}};
  std::string bound;
  for (const auto& [name, array] : arrays)
    if (array->Dimensions() > 0) bound += name;
  return bound;
}

void KZ_TESTDECIDED::Statements(Assigner& a) {
  KZ_Set* const sets[] = {&N1, &T1, &N2, &T2};
  static const KZ_SetValue derived[] = {KZ_IntSetValue("1\""), KZ_StrSetValue("X\""), KZ_IntSetValue("2\""),
                                        KZ_StrSetValue("Y\"")};
  const bool firstRun = !ran;
  // Set before the loop, so a run that stops partway still counts as the first.
  ran = true;
  for (int step = 0; step < 4; ++step) {
    a.Derive(step + 1, *sets[step], derived[step], "no input");
    // After the third step N1, T1 and N2 are decided, which covers the dimensions of A, B and G
    // alone.
    if (firstRun) boundAfter.push_back(BoundArrays());
  }
}

KZ_DEFINE_PROTOCOL(KZ_TESTDECIDED, KZ_GENERICMODEL)

const char* KZ_TESTDECIDERS::KZ_ContainerId() { return "Model TESTDECIDERS\tV7.2"; }

void KZ_TESTDECIDERS::IndexSets(Assigner& a) { a.IndexSet(1, KZ_DECIDED_SET1, KZ_IntSetValue(1, a.Val(NDECIDED))); }

KZ_DEFINE_PROTOCOL(KZ_TESTDECIDERS, KZ_GENERICMODEL)
