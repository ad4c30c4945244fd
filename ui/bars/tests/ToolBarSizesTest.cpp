#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"

namespace {

TEST(ToolBarSizesTest, ABarStartsWithTheDefaultSizes) {
  CDovoToolBar bar;
  EXPECT_EQ(bar.GetButtonSize(), CSize(23, 22));
  EXPECT_EQ(bar.GetImageSize(), CSize(16, 15));
}

TEST(ToolBarSizesTest, SizesOfTheApplicationsStandardBarAreTaken) {
  CDovoToolBar bar;
  EXPECT_TRUE(bar.SetSizes(CSize(55, 55), CSize(47, 47)));
  EXPECT_EQ(bar.GetButtonSize(), CSize(55, 55));
  EXPECT_EQ(bar.GetImageSize(), CSize(47, 47));
}

TEST(ToolBarSizesTest, EmptyOrNegativeSizesAreRefusedAndTheOldOnesKept) {
  const struct {
    const char* name;
    CSize button;
    CSize image;
  } cases[] = {
      {"button width 0", CSize(0, 22), CSize(16, 15)},   {"button height 0", CSize(23, 0), CSize(16, 15)},
      {"image width 0", CSize(23, 22), CSize(0, 15)},    {"image height 0", CSize(23, 22), CSize(16, 0)},
      {"negative button", CSize(-5, 22), CSize(16, 15)}, {"negative image", CSize(23, 22), CSize(16, -1)},
  };
  for (const auto& test : cases) {
    CDovoToolBar bar;
    ASSERT_TRUE(bar.SetSizes(CSize(30, 28), CSize(20, 18)));
    EXPECT_FALSE(bar.SetSizes(test.button, test.image)) << test.name;
    EXPECT_EQ(bar.GetButtonSize(), CSize(30, 28)) << test.name;
    EXPECT_EQ(bar.GetImageSize(), CSize(20, 18)) << test.name;
  }
}

}  // namespace
