/*
 * Checks how the 2007 look fills toolbar buttons, draws the system buttons of a menu bar and
 * chooses menu text colours, and which menu text colours the classic look chooses. The drawing
 * tests paint once through the look and once directly from its images, then compare all pixels; a
 * blank drawing stands for the cases where nothing may be painted. The colour tests compare return
 * values, and clear the look's loaded flag for a while to reach the 2003 fallback.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using ToolbarButtonDrawingTest = RealStyleFixture;
using State = CDovoVisualManager::CDovoButtonState;

constexpr SIZE kCanvas = {40, 30};
constexpr COLORREF kBlank = RGB(1, 2, 3);

std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

struct ButtonCase {
  UINT style;
  State state;
  int frame;  // -1: left unfilled
};

// Pressed wins over checked, as the fourth row shows: it has both flags and takes frame 2, not 4.
// A disabled button is filled only if it is also checked, and then takes frame 0 whatever its
// state.
const ButtonCase kButtonCases[] = {
    {0, CDovoVisualManager::ButtonsIsRegular, -1},
    {0, CDovoVisualManager::ButtonsIsHighlighted, 1},
    {TBBS_PRESSED, CDovoVisualManager::ButtonsIsPressed, 2},
    {TBBS_PRESSED | TBBS_CHECKED, CDovoVisualManager::ButtonsIsHighlighted, 2},
    {TBBS_CHECKED, CDovoVisualManager::ButtonsIsPressed, 3},
    {TBBS_CHECKED, CDovoVisualManager::ButtonsIsHighlighted, 4},
    {TBBS_CHECKED | TBBS_DISABLED, CDovoVisualManager::ButtonsIsPressed, 0},
    {TBBS_CHECKED | TBBS_DISABLED, CDovoVisualManager::ButtonsIsHighlighted, 0},
    {TBBS_DISABLED, CDovoVisualManager::ButtonsIsHighlighted, -1},
    {TBBS_DISABLED | TBBS_PRESSED, CDovoVisualManager::ButtonsIsPressed, -1},
};

TEST_F(ToolbarButtonDrawingTest, ToolbarButtonTakesTheSkinFrameOfItsState) {
  const CRect rect(4, 3, 30, 27);
  const std::vector<std::uint32_t> blank = Draw([](CDC&) {});
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    // The table uses frames 0 to 4, so fewer than five would make the direct drawing below
    // meaningless.
    ASSERT_GE(look->m_ctrlToolBarBtn.GetFrameCount(), 5) << style.name;
    for (const ButtonCase& test : kButtonCases) {
      SCOPED_TRACE(testing::Message() << style.name << " style " << std::hex << test.style << " state " << test.state);
      CDovoToolbarButton button;
      button.m_nStyle = test.style;
      const auto drawn = Draw([&](CDC& dc) { look->OnFillButtonInterior(&dc, &button, rect, test.state); });
      if (test.frame < 0) {
        EXPECT_EQ(drawn, blank);
        continue;
      }
      // Without this, a skin that draws nothing would pass the comparison below.
      EXPECT_NE(drawn, blank);
      EXPECT_EQ(drawn, Draw([&](CDC& dc) { look->m_ctrlToolBarBtn.Draw(&dc, rect, test.frame); }));
    }
  }
}

TEST_F(ToolbarButtonDrawingTest, MenuBarSystemButtonDrawsItsGlyphRowOnTheRibbonButtonBack) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const CRect rect(2, 2, 36, 28);
  // Returns a drawing that copies one row of the strip. The row and the rectangle are captured by
  // value because the returned lambda outlives this call's parameters; the strip is captured by
  // reference and belongs to the look.
  auto glyph = [&](CDovoToolBarImages& strip, int row) {
    return [&strip, row, rect](CDC& dc) {
      const CSize size = strip.GetImageSize();
      // The source rectangle selects the image: row 3 starts 3 * size.cy pixels down the strip.
      strip.DrawEx(&dc, rect, 0, 1, 1, CRect(CPoint(0, row * size.cy), size));
    };
  };
  struct Case {
    UINT command;
    UINT style;
    BOOL highlighted;
    int back;  // frame of the ribbon button back, -1 for none
    CDovoToolBarImages* strip;
    int row;
  };
  // A highlighted button gets back frame 0, or 1 when it is pressed too. A disabled one gets no
  // back even when highlighted, and its glyph comes from row 3. SC_MAXIMIZE has no strip here and
  // must leave the canvas blank.
  const Case cases[] = {
      {SC_CLOSE, 0, FALSE, -1, &look->m_imgSysBtnClose[0], 0},
      {SC_MINIMIZE, 0, TRUE, 0, &look->m_imgSysBtnMinimize[0], 0},
      {SC_RESTORE, TBBS_PRESSED, TRUE, 1, &look->m_imgSysBtnRestore[0], 0},
      {SC_CLOSE, TBBS_DISABLED, TRUE, -1, &look->m_imgSysBtnClose[0], 3},
      {SC_MAXIMIZE, 0, TRUE, -1, nullptr, 0},
  };
  const std::vector<std::uint32_t> blank = Draw([](CDC&) {});
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "command " << std::hex << test.command << " style " << test.style);
    const auto drawn =
        Draw([&](CDC& dc) { look->OnDrawMenuSystemButton(&dc, rect, test.command, test.style, test.highlighted); });
    if (test.strip == nullptr) {
      EXPECT_EQ(drawn, blank);
      continue;
    }
    const auto expected = Draw([&](CDC& dc) {
      // The back goes first, since it would otherwise cover the glyph.
      if (test.back >= 0) look->m_ctrlRibbonBtn[0].Draw(&dc, rect, test.back);
      glyph(*test.strip, test.row)(dc);
    });
    EXPECT_NE(expected, blank);
    EXPECT_EQ(drawn, expected);
  }
}

TEST_F(ToolbarButtonDrawingTest, MenuTextColoursComeFromTheStyleWhileItIsInForce) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlack);
  ASSERT_NE(look, nullptr);
  struct Case {
    BOOL highlighted;
    BOOL disabled;
    COLORREF styled;
  };
  // Highlighting makes no difference in this function; the highlighted colour comes from a
  // function of its own, checked after the loop.
  const Case cases[] = {
      {FALSE, FALSE, look->m_clrMenuText},
      {TRUE, FALSE, look->m_clrMenuText},
      {FALSE, TRUE, look->m_clrMenuTextDisabled},
      {TRUE, TRUE, look->m_clrMenuTextDisabled},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "highlighted " << test.highlighted << " disabled " << test.disabled);
    EXPECT_EQ(look->GetMenuItemTextColor(nullptr, test.highlighted, test.disabled), test.styled);
    // With the flag cleared the look must answer as its base class does. The checks in between
    // don't abort the test, so the flag is set again even when one fails.
    look->m_bLoaded = FALSE;
    EXPECT_EQ(look->GetMenuItemTextColor(nullptr, test.highlighted, test.disabled),
              look->CDovoVisualManager2003::GetMenuItemTextColor(nullptr, test.highlighted, test.disabled));
    look->m_bLoaded = TRUE;
  }
  EXPECT_EQ(look->GetHighlightedMenuItemTextColor(nullptr), look->m_clrMenuTextHighlighted);
  EXPECT_EQ(look->GetDisabledTextColor(), look->m_clrToolBarBtnTextDisabled);
  // If both colours were equal, the cases above couldn't tell an enabled item from a disabled one.
  EXPECT_NE(look->m_clrMenuText, look->m_clrMenuTextDisabled);
  look->m_bLoaded = FALSE;
  EXPECT_EQ(look->GetDisabledTextColor(), look->CDovoVisualManager2003::GetDisabledTextColor());
  look->m_bLoaded = TRUE;
}

// The classic look's menu text: highlighted items on the selection colour.
TEST(ClassicMenuTextTest, ColoursFollowTheHighlightAndTheEnabledState) {
  CDovoVisualManager look(TRUE);
  struct Case {
    BOOL highlighted;
    BOOL disabled;
    COLORREF colour;
  };
  // A disabled item turns from the gray text colour to the face colour once it is highlighted.
  const Case cases[] = {
      {FALSE, FALSE, dovoGlobalData.m_colorWindowText},
      {TRUE, FALSE, dovoGlobalData.m_colorSelectionText},
      {FALSE, TRUE, dovoGlobalData.m_colorGrayText},
      {TRUE, TRUE, dovoGlobalData.m_colorFace},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(look.GetMenuItemTextColor(nullptr, test.highlighted, test.disabled), test.colour)
        << "highlighted " << test.highlighted << " disabled " << test.disabled;
  }
  CDovoToolbarMenuButton item;
  EXPECT_EQ(look.GetHighlightedMenuItemTextColor(&item), dovoGlobalData.m_colorSelectionText);
  // The same item is now disabled. This function then gives the gray text colour, not the face
  // colour that the table expects for a highlighted, disabled item.
  item.m_nStyle = TBBS_DISABLED;
  EXPECT_EQ(look.GetHighlightedMenuItemTextColor(&item), dovoGlobalData.m_colorGrayText);
}

}  // namespace
