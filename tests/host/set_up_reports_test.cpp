// What the flowsheet reports of a set-up names the model: by its path, or,
// standing alone, by the name the flowsheet holds it under.
#include <gtest/gtest.h>

#include <string>

#include "kz_flowsheet.h"
#include "kz_refs.h"
#include "pellicon.h"

namespace {

TEST(SetUpReports, AFailedEquationSetUpNamesTheInstanceStandingAlone) {
  HostLinks::Clear();
  std::string reported;
  {
    Flowsheet sheet;
    auto* model = new KZ_GENERICMODEL;
    model->AddRef();
    sheet.Add("M1", model);
    sibling_test::SetBaseSetUpResult(-1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(sheet.SetUp(model));
    reported = ::testing::internal::GetCapturedStderr();
    sibling_test::SetBaseSetUpResult(0);
  }
  EXPECT_NE(reported.find("M1: setting up the equations failed (-1)"), std::string::npos) << reported;
}

}  // namespace
