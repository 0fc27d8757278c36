#include "types/polymer_ports.h"

// ------------------------------------------------------------ MATERIALPORTRP

const char* KZ_MATERIALPORTRP::KZ_ContainerId() { return "Port MATERIALPORTRP\tV7.2"; }

MemberList KZ_MATERIALPORTRP::Members() {
  using Port = KZ_MATERIALPORTRP;
  static const MemberRow rows[] = {
      Row<&Port::SEGMENTS>("SEGMENTS", nullptr),
      Row<&Port::SITES>("SITES", nullptr),
      Row<&Port::ATTS>("ATTS", nullptr),
      Row<&Port::SEGATTS>("SEGATTS", nullptr),
      Row<&Port::SITEATTS>("SITEATTS", nullptr),
      Row<&Port::SITESEGATTS>("SITESEGATTS", nullptr),
      Row<&Port::CATATTS>("CATATTS", nullptr),
      Row<&Port::CATSITEATTS>("CATSITEATTS", nullptr),
      Row<&Port::POLSCALAR>("POLSCALAR", nullptr),
      Row<&Port::POLSEG>("POLSEG", nullptr),
      Row<&Port::POLSITE>("POLSITE", nullptr),
      Row<&Port::POLSITESEG>("POLSITESEG", nullptr),
      Row<&Port::CATSCALAR>("CATSCALAR", nullptr),
      Row<&Port::CATSITE>("CATSITE", nullptr),
      Row<&Port::RSET>("RSET", nullptr),
      Row<&Port::W>("W", nullptr),
  };
  return rows;
}

void KZ_MATERIALPORTRP::SetDims() {
  (*POLSCALAR).SetDim(ATTS);
  (*POLSEG).SetDim(SEGMENTS, SEGATTS);
  (*POLSITE).SetDim(SITES, SITEATTS);
  (*POLSITESEG).SetDim(SEGMENTS, SITES, SITESEGATTS);
  (*CATSCALAR).SetDim(CATATTS);
  (*CATSITE).SetDim(SITES, CATSITEATTS);
  (*W).SetDim(RSET);
  KZ_MATERIALPORTR::SetDims();
}

template <class A>
void KZ_MATERIALPORTRP::GlobalDefaults(A&) {}
template <class A>
void KZ_MATERIALPORTRP::IndexSets(A&) {}

template <class A>
void KZ_MATERIALPORTRP::Statements(A& a) {
  KZ_IntegerSetIter r(a.Val(RSET));
  while (r.Next()) a.Set(1, W(a.Val(r)).LOWER(), -1);
}

template <class Walk>
void KZ_MATERIALPORTRP::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTRP, KZ_MATERIALPORTR)

// --------------------------------------------------------- MATERIALPORTRPREV

const char* KZ_MATERIALPORTRPREV::KZ_ContainerId() { return "Port MATERIALPORTRPREV\tV7.2"; }

MemberList KZ_MATERIALPORTRPREV::Members() { return ReverseFlowMembers<KZ_MATERIALPORTRPREV>(); }

void KZ_MATERIALPORTRPREV::SetDims() {
  DimensionReverseFlow(*this);
  KZ_MATERIALPORTRP::SetDims();
}

template <class A>
void KZ_MATERIALPORTRPREV::GlobalDefaults(A&) {}
template <class A>
void KZ_MATERIALPORTRPREV::IndexSets(A&) {}
template <class A>
void KZ_MATERIALPORTRPREV::Statements(A& a) {
  AssignReverseFlow(a, *this);
}
template <class Walk>
void KZ_MATERIALPORTRPREV::EquationSection(Walk&) {}

KZ_DEFINE_PROTOCOL(KZ_MATERIALPORTRPREV, KZ_MATERIALPORTRP)
