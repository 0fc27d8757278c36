// The host's linking of externals down a chain of holders: a sub-model's
// external that names its holder's external reaches what that one reaches.
#include <gtest/gtest.h>

#include "kz_refs.h"
#include "pellicon.h"

namespace {

TEST(ExternalLinks, AnExternalNamingItsHoldersExternalReachesWhatThatOneReaches) {
  // TOP owns IRXN; MIDDLE and LEAF each refer to it by name.
  KZ_GENERICMODEL top, middle, leaf;
  KZ_STRINGPARAMETER irxn;
  KZ_External<KZ_STRINGPARAMETER> middleIrxn, leafIrxn;
  KZ_External<KZ_INTEGERPARAMETER> leafIcls;  // MIDDLE has no ICLS
  irxn.AddProperty(&top, "IRXN", nullptr, KZ_DirNone, false);
  middle.AddProperty(&top, "MIDDLE", nullptr, KZ_DirNone, false);
  middleIrxn.AddProperty(&middle, "IRXN", nullptr, KZ_DirNone, false);
  leaf.AddProperty(&middle, "LEAF", nullptr, KZ_DirNone, false);
  leafIrxn.AddProperty(&leaf, "IRXN", nullptr, KZ_DirNone, false);
  leafIcls.AddProperty(&leaf, "ICLS", nullptr, KZ_DirNone, false);
  EXPECT_EQ(HostLinks::LinkTree(top), 1);
  EXPECT_EQ(&*middleIrxn, &irxn);
  EXPECT_EQ(&*leafIrxn, &irxn);
  EXPECT_FALSE(leafIcls.IsLinked());
}

}  // namespace
