/*
 * Checks how toolbars hold and work out their button, image, menu and row sizes. Ordinary bars
 * read sizes shared by the whole class, while a locked bar reads its own; the tests set one kind
 * and check that the other is untouched. On top of that come large icons, the screen's image scale
 * and the text height, which change what the getters return. Much of this state is static or
 * global, so every test runs inside a fixture that holds a ClassWideToolBarState.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/tests/ToolBarTesting.h"

namespace {

class ToolBarSizesTest : public testing::Test {
 protected:
  ClassWideToolBarState m_classState;
};

TEST_F(ToolBarSizesTest, ABarStartsWithTheDefaultSizes) {
  CDovoToolBar bar;
  EXPECT_EQ(bar.GetButtonSize(), CSize(23, 22));
  EXPECT_EQ(bar.GetImageSize(), CSize(16, 15));
}

TEST_F(ToolBarSizesTest, SizesOfTheApplicationsStandardBarAreTaken) {
  CDovoToolBar bar;
  EXPECT_TRUE(bar.SetSizes(CSize(55, 55), CSize(47, 47)));
  EXPECT_EQ(bar.GetButtonSize(), CSize(55, 55));
  EXPECT_EQ(bar.GetImageSize(), CSize(47, 47));
}

// One bad dimension is enough to refuse the whole call: a good image size is not taken when the
// button size is bad, nor the other way round.
TEST_F(ToolBarSizesTest, EmptyOrNegativeSizesAreRefusedAndTheOldOnesKept) {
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
    // Sizes unlike the defaults of 23 x 22 and 16 x 15, so keeping the old ones can be told from
    // falling back to the defaults.
    ASSERT_TRUE(bar.SetSizes(CSize(30, 28), CSize(20, 18)));
    EXPECT_FALSE(bar.SetSizes(test.button, test.image)) << test.name;
    EXPECT_EQ(bar.GetButtonSize(), CSize(30, 28)) << test.name;
    EXPECT_EQ(bar.GetImageSize(), CSize(20, 18)) << test.name;
    TestToolBar locked;
    ASSERT_TRUE(locked.SetLockedSizes(CSize(40, 38), CSize(30, 28)));
    // Set by hand, as no images are loaded here; the getters return the bar's own sizes only once
    // it is locked.
    locked.m_locked = TRUE;
    EXPECT_FALSE(locked.SetLockedSizes(test.button, test.image)) << test.name;
    EXPECT_EQ(locked.GetButtonSize(), CSize(40, 38)) << test.name;
    EXPECT_EQ(locked.GetImageSize(), CSize(30, 28)) << test.name;
  }
}

// Ordinary bars share their sizes; a locked bar keeps its own, and ordinary
// sizes set later do not reach it.
TEST_F(ToolBarSizesTest, OrdinaryBarsShareTheirSizesAndLockedBarsKeepTheirOwn) {
  CDovoToolBar first;
  CDovoToolBar second;
  TestToolBar locked;
  ASSERT_TRUE(locked.SetLockedSizes(CSize(30, 30), CSize(24, 24)));
  locked.m_locked = TRUE;
  // A static call without any bar: both ordinary bars take the new sizes although they were made
  // before it.
  ASSERT_TRUE(CDovoToolBar::SetSizes(CSize(40, 36), CSize(32, 30)));
  EXPECT_EQ(first.GetButtonSize(), CSize(40, 36));
  EXPECT_EQ(second.GetImageSize(), CSize(32, 30));
  EXPECT_EQ(locked.GetButtonSize(), CSize(30, 30));
  EXPECT_EQ(locked.GetImageSize(), CSize(24, 24));
}

// The sizes given to the strips: plain images for the normal roles, twice as
// large (rounded) for the large ones.
TEST_F(ToolBarSizesTest, SizesReachTheStripsOfEachRole) {
  TestToolBar bar;
  ASSERT_TRUE(CDovoToolBar::SetSizes(CSize(24, 24), CSize(17, 15)));
  auto& shared = bar.SharedImages();
  EXPECT_EQ(shared.normal.GetImageSize(), CSize(17, 15));
  EXPECT_EQ(shared.cold.GetImageSize(), CSize(17, 15));
  EXPECT_EQ(shared.disabled.GetImageSize(), CSize(17, 15));
  // Twice 17 x 15 gives 34 x 30.
  EXPECT_EQ(shared.large.GetImageSize(), CSize(34, 30));
  EXPECT_EQ(shared.largeCold.GetImageSize(), CSize(34, 30));
  EXPECT_EQ(shared.largeDisabled.GetImageSize(), CSize(34, 30));
  // The bar is not marked as locked here, yet its own strips take the sizes; the last check shows
  // that the shared strips keep theirs.
  ASSERT_TRUE(bar.SetLockedSizes(CSize(20, 20), CSize(12, 11)));
  EXPECT_EQ(bar.m_lockedImages.normal.GetImageSize(), CSize(12, 11));
  EXPECT_EQ(bar.m_lockedImages.menu.GetImageSize(), CSize(12, 11));
  EXPECT_EQ(bar.m_lockedImages.menuDisabled.GetImageSize(), CSize(12, 11));
  EXPECT_EQ(bar.m_lockedImages.largeCold.GetImageSize(), CSize(24, 22));
  EXPECT_EQ(shared.normal.GetImageSize(), CSize(17, 15));
}

// Large icons double the sizes set while they are on, except on a bar that
// keeps its plain sizes.
TEST_F(ToolBarSizesTest, LargeIconsDoubleTheSizesOfBarsThatScale) {
  CDovoToolBar::m_bLargeIcons = TRUE;
  ASSERT_TRUE(CDovoToolBar::SetSizes(CSize(23, 22), CSize(16, 15)));
  TestToolBar scaling;
  TestToolBar plain;
  // Scaling is on unless turned off, as the first bar shows.
  plain.EnableLargeIconScaling(FALSE);
  TestToolBar locked;
  ASSERT_TRUE(locked.SetLockedSizes(CSize(21, 20), CSize(15, 14)));
  locked.m_locked = TRUE;
  const struct {
    const char* name;
    const CDovoToolBar& bar;
    CSize button;
    CSize image;
  } cases[] = {
      {"scaling bar", scaling, CSize(46, 44), CSize(32, 30)},
      {"bar without scaling", plain, CSize(23, 22), CSize(16, 15)},
      {"locked bar", locked, CSize(42, 40), CSize(30, 28)},
  };
  // The locked bar doubles its own 21 x 20 to 42 x 40, not the shared 23 x 22.
  for (const auto& test : cases) {
    EXPECT_EQ(test.bar.GetButtonSize(), test.button) << test.name;
    EXPECT_EQ(test.bar.GetImageSize(), test.image) << test.name;
  }
}

TEST_F(ToolBarSizesTest, UnsetMenuSizesAreTheToolbarSizes) {
  ASSERT_TRUE(CDovoToolBar::SetSizes(CSize(30, 28), CSize(20, 18)));
  // Nothing has set menu sizes yet, so both getters fall back to the toolbar's.
  EXPECT_EQ(CDovoToolBar::GetMenuButtonSize(), CSize(30, 28));
  EXPECT_EQ(CDovoToolBar::GetMenuImageSize(), CSize(20, 18));
  CDovoToolBar::SetMenuSizes(CSize(16, 16), CSize(16, 16));
  EXPECT_EQ(CDovoToolBar::GetMenuButtonSize(), CSize(16, 16));
  EXPECT_EQ(CDovoToolBar::GetMenuImageSize(), CSize(16, 16));
}

TEST_F(ToolBarSizesTest, MenuImagesFollowTheScreensImageScale) {
  CDovoToolBar::SetMenuSizes(CSize(-1, -1), CSize(16, 15));
  dovoGlobalData.m_dpiScale = 1.5;
  dovoGlobalData.m_scaleImagesByDpi = TRUE;
  // 16 times 1.5 is 24, and 15 times 1.5 is 22.5, which is rounded up to 23.
  EXPECT_EQ(CDovoToolBar::GetMenuImageSize(), CSize(24, 23));
  // The scale stays at 1.5; turning the flag off is enough to get the plain size back.
  dovoGlobalData.m_scaleImagesByDpi = FALSE;
  EXPECT_EQ(CDovoToolBar::GetMenuImageSize(), CSize(16, 15));
}

// A menu lays out in its own button size, or in the toolbar size when it
// has none (or a height of 0 or less).
TEST_F(ToolBarSizesTest, MenuRowsTakeTheMenuButtonSizeOrElseTheToolbarSize) {
  ASSERT_TRUE(CDovoToolBar::SetSizes(CSize(30, 28), CSize(20, 18)));
  // Lower than every button height below, so the text does not decide the row height.
  dovoGlobalData.m_textHeight = 10;
  // Height and width fall back separately: with a menu button of 40 x 0 the row takes the
  // toolbar's 28, but the column keeps the menu's 40.
  const struct {
    const char* name;
    CSize menuButton;
    int rowHeight;
    int columnWidth;
  } cases[] = {
      {"menu size", CSize(40, 24), 24, 40},
      {"unset", CSize(-1, -1), 28, 30},
      {"height 0", CSize(40, 0), 28, 40},
  };
  for (const auto& test : cases) {
    CDovoToolBar::SetMenuSizes(test.menuButton, CSize(16, 16));
    TestToolBar menu;
    menu.m_dwBarStyle = CBRS_ALIGN_TOP;
    menu.m_menuMode = TRUE;
    EXPECT_EQ(menu.GetRowHeight(), test.rowHeight) << test.name;
    EXPECT_EQ(menu.GetColumnWidth(), test.columnWidth) << test.name;
  }
}

// Rows are never lower than the text of the bar's orientation, so a large
// system font makes a bar of 16-pixel buttons taller.
TEST_F(ToolBarSizesTest, ALargeFontMakesTheRowTallerThanTheButtons) {
  ASSERT_TRUE(CDovoToolBar::SetSizes(CSize(16, 16), CSize(12, 12)));
  const int savedVerticalHeight = dovoGlobalData.m_vertTextHeight;
  // Lower than the 16-pixel buttons, so a vertical bar keeps rows of 16 even when the horizontal
  // text is 27 high.
  dovoGlobalData.m_vertTextHeight = 12;
  const struct {
    const char* name;
    DWORD alignment;
    int textHeight;
    int rowHeight;
  } cases[] = {
      {"small font", CBRS_ALIGN_TOP, 13, 16},
      {"large font", CBRS_ALIGN_TOP, 27, 27},
      {"large font, vertical bar", CBRS_ALIGN_LEFT, 27, 16},
  };
  for (const auto& test : cases) {
    dovoGlobalData.m_textHeight = test.textHeight;
    CDovoToolBar bar;
    bar.m_dwBarStyle = test.alignment;
    EXPECT_EQ(bar.GetRowHeight(), test.rowHeight) << test.name;
    // The text height affects the rows alone; the column stays as wide as the button.
    EXPECT_EQ(bar.GetColumnWidth(), 16) << test.name;
  }
  // The checks above are EXPECTs, which do not leave the test when they fail, so this line is
  // still reached.
  dovoGlobalData.m_vertTextHeight = savedVerticalHeight;
}

}  // namespace
