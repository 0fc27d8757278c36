// The polymer stream's port: the material port with slip, plus the polymer's
// segment, site and attribute sets with the attribute arrays over them; and
// its reverse-flow variant, the base of the material stream's port.
#pragma once
#include "types/material_ports.h"
#include "types/polymer_attribute_names.h"
#include "types/reverse_flow.h"

// The names of the polymer's attributes: scalar, per segment, per site, per
// site and segment, and the catalyst's scalar and per-site attributes; the
// polymer stream holds them too. A port's are its holder's to decide.
#define KZ_POLYMER_ATTRIBUTE_SETS(M, ...)                                                   \
  M(ATTS, KZ_STRINGSET, polymer_attributes::kScalar __VA_OPT__(, ) __VA_ARGS__)             \
  M(SEGATTS, KZ_STRINGSET, polymer_attributes::kSegment __VA_OPT__(, ) __VA_ARGS__)         \
  M(SITEATTS, KZ_STRINGSET, polymer_attributes::kSite __VA_OPT__(, ) __VA_ARGS__)           \
  M(SITESEGATTS, KZ_STRINGSET, polymer_attributes::kSiteSegment __VA_OPT__(, ) __VA_ARGS__) \
  M(CATATTS, KZ_STRINGSET, polymer_attributes::kCatalyst __VA_OPT__(, ) __VA_ARGS__)        \
  M(CATSITEATTS, KZ_STRINGSET, polymer_attributes::kCatalystSite __VA_OPT__(, ) __VA_ARGS__)

// The stream that holds the port hands it its sets: the arrays over a value
// of the user's wait for the stream to take it.
#define KZ_MATERIALPORTRP_MEMBERS(M)                                                  \
  M(SEGMENTS, KZ_STRINGSET, OfOption{"SEGMENTS"}, kHolderChecks)                      \
  M(SITES, KZ_INTEGERSET, kNumbersFromOne, kHolderChecks)                             \
  KZ_POLYMER_ATTRIBUTE_SETS(M, kHolderChecks)                                         \
  M(POLSCALAR, KZ_ARRAY_S<KZ_POLATTRIBUTES>, KZ_DIM(ATTS))                            \
  M(POLSEG, KZ_ARRAY_SS<KZ_POLATTRIBUTES>, KZ_DIM(SEGMENTS, SEGATTS))                 \
  M(POLSITE, KZ_ARRAY_IS<KZ_POLATTRIBUTES>, KZ_DIM(SITES, SITEATTS))                  \
  M(POLSITESEG, KZ_ARRAY_SIS<KZ_POLATTRIBUTES>, KZ_DIM(SEGMENTS, SITES, SITESEGATTS)) \
  M(CATSCALAR, KZ_ARRAY_S<KZ_POLATTRIBUTES>, KZ_DIM(CATATTS))                         \
  M(CATSITE, KZ_ARRAY_IS<KZ_POLATTRIBUTES>, KZ_DIM(SITES, CATSITEATTS))               \
  M(RSET, KZ_INTEGERSET, kNumbersFromZero, kHolderChecks)                             \
  M(W, KZ_ARRAY_I<KZ_POS_LARGE>, KZ_DIM(RSET))

class TAVRELO_API KZ_MATERIALPORTRP : public KZ_MATERIALPORTR {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTRP, KZ_MATERIALPORTR)
  void Statements(Assigner& a);
};

#define KZ_MATERIALPORTRPREV_MEMBERS(M) KZ_REVERSE_FLOW_MEMBERS(M)

class TAVRELO_API KZ_MATERIALPORTRPREV : public KZ_MATERIALPORTRP {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTRPREV, KZ_MATERIALPORTRP)
  void Statements(Assigner& a);
};
