/*
 * Checks that check boxes and radio buttons are drawn from the right skin frame, and that style
 * queries answer by the style and the high contrast flag. Expected pictures come from SkinFrame,
 * which paints one frame directly, and are compared as whole pixel vectors. Several tests change
 * dovoGlobalData or the skin itself, which other code reads too, so they put the value back once
 * the results are taken.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using CheckRadioLookTest = RealStyleFixture;

constexpr SIZE kCanvas = {40, 40};
// A box of 30 by 24 with canvas left free on each side, so that drawing outside it would show up
// in the comparison.
const CRect kBox(4, 6, 34, 30);

std::vector<std::uint32_t> Pixels(const wintest::MemoryCanvas& canvas) {
  const std::uint32_t* bits = canvas.bits();
  return std::vector<std::uint32_t>(bits, bits + kCanvas.cx * kCanvas.cy);
}

// The skin's frame drawn straight, centred in the box.
std::vector<std::uint32_t> SkinFrame(CDovoControlRenderer& skin, int frame) {
  wintest::MemoryCanvas canvas(kCanvas);
  skin.FillInterior(CDC::FromHandle(canvas.dc()), kBox, 1, 1, frame, 255);
  return Pixels(canvas);
}

struct CheckCase {
  bool radio;
  int state;
  BOOL highlighted, enabled, pressed;
  int frame;
};

// The expected frames fit state * 4 plus 0 at rest, 1 hot, 2 pressed and 3 disabled. Indeterminate
// and disabled is 2 * 4 + 3 = 11; a checked radio button that is hot and pressed is 1 * 4 + 2 = 6.
const CheckCase kCheckCases[] = {
    {false, 2, FALSE, FALSE, FALSE, 11},  // indeterminate, disabled
    {false, 2, TRUE, FALSE, TRUE, 11},    // disabled wins over hot and pressed
    {false, 1, TRUE, TRUE, FALSE, 5},    {false, 0, TRUE, TRUE, TRUE, 2},
    {false, 1, FALSE, TRUE, TRUE, 4},  // pressed but off the box shows at rest
    {true, 1, TRUE, TRUE, TRUE, 6},      {true, 0, FALSE, FALSE, FALSE, 3},
    {true, 1, FALSE, TRUE, FALSE, 4},
};

// A radio button is just on or off, so its state is reduced to a flag; a check box passes the
// number on, as 2 means indeterminate.
BOOL Draw(CDovoVisualManager2007& look, CDC& dc, const CheckCase& c) {
  return c.radio ? look.DrawRadioButton(&dc, kBox, c.highlighted, c.state != 0, c.enabled, c.pressed)
                 : look.DrawCheckBox(&dc, kBox, c.highlighted, c.state, c.enabled, c.pressed);
}

TEST_F(CheckRadioLookTest, DrawsTheSkinFrameOfTheStateCentredAndLeavesTheDcAsFound) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr) << style.name;
    for (const CheckCase& c : kCheckCases) {
      CDovoControlRenderer& skin = c.radio ? look->m_ctrlRibbonBtnRadio : look->m_ctrlRibbonBtnCheck;
      // Frame numbers start at 0, so frame 11 needs a skin of at least 12 frames.
      ASSERT_GT(skin.GetFrameCount(), c.frame) << style.name;
      wintest::MemoryCanvas canvas(kCanvas);
      CDC& dc = *CDC::FromHandle(canvas.dc());
      // The unusual text colour and the clip give the snapshot something to lose. The clip from 1
      // to 39 still holds all of kBox, so the picture is not cut.
      dc.SetTextColor(RGB(1, 2, 3));
      dc.IntersectClipRect(1, 1, 39, 39);
      const DcSnapshot before(dc);
      EXPECT_TRUE(Draw(*look, dc, c));
      EXPECT_TRUE(DcSnapshot(dc) == before) << style.name << " frame " << c.frame;
      EXPECT_EQ(Pixels(canvas), SkinFrame(skin, c.frame)) << style.name << " frame " << c.frame;
    }
  }
}

// The frames must differ for the table above to tell them apart.
TEST_F(CheckRadioLookTest, TheRealSkinsHaveDistinctFrames) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Each pair differs in one respect: 11 and 10 in disabled against pressed, 4 and 0 in checked
  // against unchecked.
  EXPECT_NE(SkinFrame(look->m_ctrlRibbonBtnCheck, 11), SkinFrame(look->m_ctrlRibbonBtnCheck, 10));
  EXPECT_NE(SkinFrame(look->m_ctrlRibbonBtnCheck, 4), SkinFrame(look->m_ctrlRibbonBtnCheck, 0));
  EXPECT_NE(SkinFrame(look->m_ctrlRibbonBtnRadio, 6), SkinFrame(look->m_ctrlRibbonBtnRadio, 5));
  EXPECT_NE(SkinFrame(look->m_ctrlRibbonBtnRadio, 6), SkinFrame(look->m_ctrlRibbonBtnRadio, 7));
}

TEST_F(CheckRadioLookTest, RightToLeftDrawsMirroredAndLeavesTheSkinUnmirrored) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CDovoControlRenderer& skin = look->m_ctrlRibbonBtnCheck;
  const std::vector<std::uint32_t> plain = SkinFrame(skin, 4);
  // Mirror works as a toggle, so the second call brings the skin back. The two pictures must
  // differ, or the test could not tell mirrored drawing from plain.
  ASSERT_TRUE(skin.Mirror());
  const std::vector<std::uint32_t> mirrored = SkinFrame(skin, 4);
  ASSERT_TRUE(skin.Mirror());
  ASSERT_NE(plain, mirrored);

  wintest::MemoryCanvas canvas(kCanvas);
  dovoGlobalData.m_layoutRTL = LAYOUT_RTL;
  const BOOL drawn = look->DrawCheckBox(CDC::FromHandle(canvas.dc()), kBox, FALSE, 1, TRUE, FALSE);
  dovoGlobalData.m_layoutRTL = 0;
  EXPECT_TRUE(drawn);
  EXPECT_EQ(Pixels(canvas), mirrored);
  // DrawCheckBox has to undo its own mirroring; a skin left mirrored would turn the next
  // left-to-right drawing around.
  EXPECT_FALSE(skin.IsMirrored());
  EXPECT_EQ(SkinFrame(skin, 4), plain);
}

TEST_F(CheckRadioLookTest, QueriesFollowTheStyleInForce) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlack);
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->IsHighlightTabsOnMouseOver());
  EXPECT_TRUE(look->IsTranslucentPopupAllowed());
  EXPECT_TRUE(look->IsOwnerDrawScrollBar());
  EXPECT_TRUE(look->IsOwnerDrawListBox());
  EXPECT_EQ(look->GetRibbonTabTextColor(FALSE), look->m_clrRibbonCategoryText);
  EXPECT_EQ(look->GetRibbonTabTextColor(TRUE), look->m_clrRibbonCategoryTextDisabled);
  EXPECT_EQ(look->GetRibbonButtonTextColor(FALSE), look->m_clrRibbonBarBtnText);
  EXPECT_EQ(look->GetRibbonButtonTextColor(TRUE), look->m_clrRibbonBarBtnTextDisabled);
  EXPECT_EQ(look->GetCheckRadioDefaultSize(), look->m_ctrlRibbonBtnCheck.GetParams().m_rectImage.Size() + CSize(2, 2));
  EXPECT_EQ(look->GetRibbonQATRightMargin(), 13);

  // Answers under high contrast are gathered in locals and the flag is cleared before they are
  // checked, because the flag is shared and SkinFrame below should run in the normal state.
  dovoGlobalData.m_highContrastBlack = TRUE;
  // The queries are joined with "or", so a false result means that all four said no.
  const BOOL ownerDraw = look->IsHighlightTabsOnMouseOver() || look->IsTranslucentPopupAllowed() ||
                         look->IsOwnerDrawScrollBar() || look->IsOwnerDrawListBox();
  const COLORREF tabText = look->GetRibbonTabTextColor(FALSE);
  const COLORREF buttonDisabled = look->GetRibbonButtonTextColor(TRUE);
  const COLORREF disabledText = look->GetDisabledTextColor();
  wintest::MemoryCanvas canvas(kCanvas);
  const BOOL themed = look->DrawCheckBox(CDC::FromHandle(canvas.dc()), kBox, FALSE, 1, TRUE, FALSE);
  const std::vector<std::uint32_t> drawn = Pixels(canvas);
  const int margin = look->GetRibbonQATRightMargin();
  dovoGlobalData.m_highContrastBlack = FALSE;
  EXPECT_FALSE(ownerDraw);
  EXPECT_EQ(tabText, static_cast<COLORREF>(-1));
  EXPECT_EQ(buttonDisabled, disabledText);
  // Frame 4 is what this checked, enabled box would get from the skin; high contrast must not draw
  // it.
  EXPECT_NE(drawn, SkinFrame(look->m_ctrlRibbonBtnCheck, 4));
  wintest::MemoryCanvas themeCanvas(kCanvas);
  dovoGlobalData.m_highContrastBlack = TRUE;
  // The qualified name bypasses virtual dispatch and runs the base class drawing, which gives both
  // the return value and the pixels to expect.
  EXPECT_EQ(themed,
            look->CDovoWinXPThemeManager::DrawCheckBox(CDC::FromHandle(themeCanvas.dc()), kBox, FALSE, 1, TRUE, FALSE));
  dovoGlobalData.m_highContrastBlack = FALSE;
  EXPECT_EQ(drawn, Pixels(themeCanvas));
  EXPECT_EQ(margin, 13);
}

// Type 10 gives 0 even though no style is loaded, while its neighbour 11 gives 13, so the
// exception is for that one type.
TEST_F(CheckRadioLookTest, QuickAccessMarginIsThirteenWithoutAStyleAndNoneForTypeTen) {
  CDovoVisualManager2007 unloaded;
  unloaded.m_bLoaded = FALSE;
  EXPECT_EQ(unloaded.GetRibbonQATRightMargin(), 13);
  unloaded.m_nType = 10;
  EXPECT_EQ(unloaded.GetRibbonQATRightMargin(), 0);
  unloaded.m_nType = 11;
  EXPECT_EQ(unloaded.GetRibbonQATRightMargin(), 13);
}

}  // namespace
