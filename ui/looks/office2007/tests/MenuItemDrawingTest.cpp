/*
 * Checks how menu items are filled, highlighted, check-marked and split from their sub-menu arrow.
 * Most tests draw through the look and again straight from the expected skin, image strip or
 * brush, then compare the whole canvases. A bare item and menu bar supply the style bits on which
 * the choice depends. The last test probes single pixels of the classic look instead.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using MenuItemDrawingTest = RealStyleFixture;
using State = CDovoVisualManager::CDovoButtonState;

constexpr SIZE kCanvas = {120, 30};
constexpr COLORREF kBlank = RGB(1, 2, 3);
// Lies inside the canvas on all four sides, so paint outside the item shows up in the comparison.
const CRect kItem(2, 3, 110, 25);

std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

class MenuItem {
 public:
  // Neither object gets a window; the item only needs its style bits and a menu bar as its parent.
  explicit MenuItem(UINT style) {
    m_item.m_nStyle = style;
    m_item.m_pWndParent = &m_menu;
  }
  CDovoToolbarMenuButton* Get() { return &m_item; }

 private:
  // Declared before the item that points to it, so it is destroyed after that item.
  CDovoPopupMenuBar m_menu;
  CDovoToolbarMenuButton m_item;
};

// A checked item takes the checked back even when highlighted, and an unchecked one takes the
// highlight when highlighted or pressed. TBBS_DISABLED only moves the index from 0 to 1; an
// unchecked regular item is left unfilled.
TEST_F(MenuItemDrawingTest, MenuItemFillTakesTheHighlightOrTheCheckedBack) {
  struct Case {
    UINT style;
    State state;
    bool checkedBack;  // else the highlight skin, when frame is not -1
    int index;         // skin (highlight) or frame (checked back); -1: unfilled
  };
  const Case cases[] = {
      {0, CDovoVisualManager::ButtonsIsRegular, false, -1},
      {0, CDovoVisualManager::ButtonsIsHighlighted, false, 0},
      {0, CDovoVisualManager::ButtonsIsPressed, false, 0},
      {TBBS_DISABLED, CDovoVisualManager::ButtonsIsHighlighted, false, 1},
      {TBBS_CHECKED, CDovoVisualManager::ButtonsIsRegular, true, 0},
      {TBBS_CHECKED, CDovoVisualManager::ButtonsIsHighlighted, true, 0},
      {TBBS_CHECKED | TBBS_DISABLED, CDovoVisualManager::ButtonsIsRegular, true, 1},
  };
  const std::vector<std::uint32_t> blank = Draw([](CDC&) {});
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    for (const Case& test : cases) {
      SCOPED_TRACE(testing::Message() << style.name << " style " << std::hex << test.style << " state " << test.state);
      MenuItem item(test.style);
      const auto drawn = Draw([&](CDC& dc) { look->OnFillButtonInterior(&dc, item.Get(), kItem, test.state); });
      if (test.index < 0) {
        EXPECT_EQ(drawn, blank);
        continue;
      }
      const auto expected = Draw([&](CDC& dc) {
        if (test.checkedBack) {
          // The checked back reaches one row below the item: with kItem.bottom at 25 it is drawn
          // down to 26, so row 25 is covered too.
          look->m_ctrlMenuItemBack.Draw(&dc, CRect(kItem.left, kItem.top, kItem.right, kItem.bottom + 1), test.index);
        } else {
          look->m_ctrlMenuHighlighted[test.index].Draw(&dc, kItem);
        }
      });
      EXPECT_NE(expected, blank);
      EXPECT_EQ(drawn, expected);
    }
  }
}

TEST_F(MenuItemDrawingTest, HighlightedItemTakesTheSkinOfItsEnabledState) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kSilver);
  ASSERT_NE(look, nullptr);
  for (int disabled : {0, 1}) {
    MenuItem item(disabled ? TBBS_DISABLED : 0);
    COLORREF text = RGB(9, 9, 9);
    const auto drawn = Draw([&](CDC& dc) { look->OnHighlightMenuItem(&dc, item.Get(), kItem, text); });
    EXPECT_EQ(drawn, Draw([&](CDC& dc) { look->m_ctrlMenuHighlighted[disabled].Draw(&dc, kItem); })) << disabled;
    // The text colour is passed in as an arbitrary marker and must come back unchanged.
    EXPECT_EQ(text, RGB(9, 9, 9));
  }
}

TEST_F(MenuItemDrawingTest, CheckMarkComesFromItsRowAndIsMirroredOnlyForTheDraw) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const CRect rect(10, 3, 40, 27);
  struct Case {
    BOOL radio;
    UINT style;
    int row;
  };
  // The radio flag chooses the strip and the disabled bit chooses the row within it; neither
  // affects the other.
  const Case cases[] = {{FALSE, 0, 0}, {FALSE, TBBS_DISABLED, 1}, {TRUE, 0, 0}, {TRUE, TBBS_DISABLED, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "radio " << test.radio << " style " << std::hex << test.style);
    CDovoToolBarImages& marks = test.radio ? look->m_imgMenuItemMarkerR : look->m_imgMenuItemMarkerC;
    const CSize size = marks.GetImageSize();
    // Cuts one mark out of the strip: with marks 16 high, row 1 starts at y 16. The strip is
    // captured by reference, so the same lambda draws the mirrored mark while the strip is
    // mirrored.
    auto direct = [&](CDC& dc) { marks.DrawEx(&dc, rect, 0, 1, 1, CRect(CPoint(0, test.row * size.cy), size)); };
    const auto expected = Draw(direct);
    MenuItem item(test.style);
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawMenuCheck(&dc, item.Get(), rect, FALSE, test.radio); }), expected);
    // A radio dot looks the same mirrored.
    if (test.radio) continue;

    marks.Mirror();
    const auto mirrored = Draw(direct);
    marks.Mirror();
    // Makes sure the mark is lopsided enough for mirroring to show.
    EXPECT_NE(mirrored, expected);
    // A global setting, so it is reset right after the draw and before the next check, which keeps
    // it from reaching other draws.
    dovoGlobalData.m_layoutRTL = WS_EX_LAYOUTRTL;
    const auto rtl = Draw([&](CDC& dc) { look->OnDrawMenuCheck(&dc, item.Get(), rect, FALSE, test.radio); });
    dovoGlobalData.m_layoutRTL = 0;
    EXPECT_EQ(rtl, mirrored);
    EXPECT_EQ(Draw(direct), expected) << "the strip was left mirrored";
  }
}

// The split line between an item and its sub-menu arrow: the border skin when
// hot, else a one-pixel shadow line 4 pixels shorter at each end.
TEST_F(MenuItemDrawingTest, SplitItemLineIsTheBorderSkinWhenHotElseAShadowLine) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  ASSERT_TRUE(SkinHasImage(look->m_ctrlMenuButtonBorder));
  const CRect button(90, 3, 110, 25);
  MenuItem item(0);
  // Hot: the skin spans one pixel either side of the button's left edge at 90 and stops one row
  // short at top and bottom, hence 89 to 91 and 4 to 24.
  EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawMenuItemButton(&dc, item.Get(), button, TRUE, FALSE); }),
            Draw([&](CDC& dc) { look->m_ctrlMenuButtonBorder.Draw(&dc, CRect(89, 4, 91, 24)); }));
  EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawMenuItemButton(&dc, item.Get(), button, FALSE, FALSE); }),
            Draw([&](CDC& dc) {
              CBrush shadow(dovoGlobalData.m_colorShadow);
              // Not hot: one column at 89, from 3 + 4 = 7 to 25 - 4 = 21.
              dc.FillRect(CRect(89, 7, 90, 21), &shadow);
            }));
}

// The classic split line: an etched strip across the item's left edge.
TEST(ClassicMenuItemTest, SplitItemLineIsEtchedAndShorterWhenNotHot) {
  CDovoVisualManager look(TRUE);
  const CRect button(90, 3, 110, 25);
  for (BOOL hot : {TRUE, FALSE}) {
    // When hot, the strip fills rows 4 to 23; otherwise rows 7 to 20. The probes take the first
    // and last of these rows and the blank row just beyond each, with the shadow in column 89 and
    // the highlight in column 90.
    const int inset = hot ? 1 : 4;
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kBlank);
    ExpectDcKept(dc, [&] { look.OnDrawMenuItemButton(&dc, nullptr, button, hot, FALSE); });
    EXPECT_TRUE(wintest::pixelIs(canvas, 89, button.top + inset - 1, kBlank)) << hot;
    EXPECT_TRUE(wintest::pixelIs(canvas, 89, button.top + inset, dovoGlobalData.m_colorBarShadow)) << hot;
    EXPECT_TRUE(wintest::pixelIs(canvas, 90, button.bottom - inset - 1, dovoGlobalData.m_colorBarHighlight)) << hot;
    EXPECT_TRUE(wintest::pixelIs(canvas, 90, button.bottom - inset, kBlank)) << hot;
  }
}

}  // namespace
