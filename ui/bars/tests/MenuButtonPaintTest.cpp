/*
 * Draws a split toolbar button into memory canvases and checks the pixels as well as the calls
 * made to the look. MenuButtonLook adds its entries to m_barCalls before passing each call on, so
 * a test can compare the whole sequence in order. Each case sets the button's style, popup pointer
 * and arrow flag, draws, and then reads m_rectArrow, the calls and the black pixels. The last test
 * saves a picture for a person instead of comparing it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using wintest::MemoryCanvas;

// Notes the line between a split button's command part and its arrow.
class MenuButtonLook : public bartest::ToolBarLook {
 public:
  // Noted before the base draws, so the entry comes ahead of the border entry for the same
  // rectangle, as in "separator 29,0,31,22 2" followed by "border 29,0,31,22 2". The last number
  // is the button state.
  void OnDrawMenuButtonBorder(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, CDovoButtonState state,
                              BOOL bHorz) override {
    m_barCalls.push_back("separator " + describe(rect) + " " + std::to_string(static_cast<int>(state)));
    ToolBarLook::OnDrawMenuButtonBorder(pDC, pButton, rect, state, bHorz);
  }
  void OnDrawMenuArrowOnCustomizeList(CDC* pDC, CRect rectCommand, BOOL bSelected) override {
    m_barCalls.push_back("list arrow " + describe(rectCommand));
    ToolBarLook::OnDrawMenuArrowOnCustomizeList(pDC, rectCommand, bSelected);
  }
};

// A split toolbar button 40 x 22: command 101 with a menu of one item.
class SplitButtonPaintTest : public testing::Test {
 protected:
  void SetUp() override {
    m_button.m_nID = 101;
    m_button.m_rect = CRect(0, 0, 40, 22);
    auto* item = new CDovoToolbarMenuButton;
    item->m_nID = 201;
    m_button.m_subButtons.AddTail(item);
    // Called after the sub-button is added, because the button decides here whether it has an
    // arrow, and its sub-buttons count in that decision.
    m_button.OnChangeParentWnd(nullptr);
  }
  // The pointer is borrowed from m_openMenu, so it is cleared before the button is destroyed.
  void TearDown() override { m_button.m_pPopupMenu = nullptr; }

  // Draws the button at `origin` on a white canvas.
  void draw(MemoryCanvas& canvas, CPoint origin, BOOL highlighted) {
    CDC dc;
    // The canvas keeps its DC; without the Detach below, the destructor of the CDC would delete
    // it.
    dc.Attach(canvas.dc());
    m_button.m_rect = CRect(origin, CSize(40, 22));
    m_button.OnDraw(&dc, m_button.m_rect, nullptr, TRUE, FALSE, highlighted, TRUE, TRUE);
    dc.Detach();
  }
  static MemoryCanvas whiteCanvas(SIZE size) {
    MemoryCanvas canvas(size);
    const RECT all = {0, 0, size.cx, size.cy};
    ::FillRect(canvas.dc(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    return canvas;
  }
  // Black glyph pixels inside the arrow part, away from its border.
  int arrowPixels(const MemoryCanvas& canvas) const {
    // Drawing sets m_rectArrow, so this is of use only after draw(). An arrow part of 30,0,40,22
    // is counted within 32,2,38,20.
    CRect inside = m_button.m_rectArrow;
    inside.DeflateRect(2, 2);
    return canvas.countPixels(RGB(0, 0, 0), inside);
  }

  // Members are destroyed in reverse order, so the look and the menu outlive the button that uses
  // them.
  MenuButtonLook m_look;
  CDovoPopupMenu m_openMenu;
  CDovoToolbarMenuButton m_button;
};

TEST_F(SplitButtonPaintTest, TheArrowPartAndTheCommandPartShowTheirOwnState) {
  // The rectangles below are expected for these sizes; with others the test stops here instead of
  // failing case by case.
  ASSERT_EQ(CDovoGlyphImages::Size(), CSize(9, 9));
  ASSERT_EQ(m_look.GetMenuImageMargin(), 2);
  // The separator is two pixels wide and straddles the arrow's left edge: 29 to 31 for an arrow
  // part starting at 30. A pressed button moves both one pixel right and down, so 30,0,40,22
  // becomes 31,1,41,23. Opened by its arrow, the button has no separator and two borders, state 2
  // for the command part and state 1 for the arrow. A menu open without an arrow click shows the
  // whole button pressed, even when it is not highlighted.
  const struct {
    const char* name;
    BOOL highlighted;
    UINT style;
    BOOL open;
    BOOL arrowClicked;
    CRect arrow;
    std::vector<std::string> calls;
  } cases[] = {
      {"cold", FALSE, 0, FALSE, FALSE, CRect(30, 0, 40, 22), {}},
      {"hot",
       TRUE,
       0,
       FALSE,
       FALSE,
       CRect(30, 0, 40, 22),
       {"separator 29,0,31,22 2", "border 29,0,31,22 2", "border 0,0,40,22 2"}},
      {"pressed on its command",
       TRUE,
       TBBS_PRESSED,
       FALSE,
       FALSE,
       CRect(31, 1, 41, 23),
       {"separator 30,1,32,23 1", "border 30,1,32,23 1", "border 0,0,40,22 1"}},
      {"opened by its arrow",
       TRUE,
       0,
       TRUE,
       TRUE,
       CRect(30, 0, 40, 22),
       {"border 1,-1,30,23 2", "border 30,0,40,22 1"}},
      {"opened by the keyboard",
       FALSE,
       0,
       TRUE,
       FALSE,
       CRect(31, 1, 41, 23),
       {"separator 30,1,32,23 1", "border 30,1,32,23 1", "border 0,0,40,22 1"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The look gathers calls across cases, so each case starts with an empty list.
    m_look.m_barCalls.clear();
    m_button.m_nStyle = test.style;
    // The menu never gets a window in this test; the non-null pointer alone makes the button count
    // as open.
    m_button.m_pPopupMenu = test.open ? &m_openMenu : nullptr;
    m_button.m_bArrowClicked = test.arrowClicked;
    // Two pixels larger than the button each way, so an arrow part shifted to 31,1,41,23 still
    // fits.
    MemoryCanvas canvas = whiteCanvas(SIZE{42, 24});
    draw(canvas, CPoint(0, 0), test.highlighted);
    EXPECT_EQ(m_button.m_rectArrow, test.arrow);
    EXPECT_EQ(m_look.m_barCalls, test.calls);
    EXPECT_GT(arrowPixels(canvas), 0) << "the arrow glyph";
    EXPECT_EQ(m_button.m_nStyle, test.style) << "the style comes back";
  }
}

TEST_F(SplitButtonPaintTest, AButtonWithoutArrowDrawsNone) {
  // Overrides what OnChangeParentWnd chose in SetUp. The button has neither text nor image, so a
  // black pixel anywhere would come from an arrow.
  m_button.m_bArrow = FALSE;
  MemoryCanvas canvas = whiteCanvas(SIZE{42, 24});
  draw(canvas, CPoint(0, 0), FALSE);
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, 42, 24}), 0);
}

TEST_F(SplitButtonPaintTest, InAMenuTheButtonDrawsAsAMenuRow) {
  m_button.m_bMenuMode = TRUE;
  m_button.m_strText = _T("Open");
  MemoryCanvas drawn = whiteCanvas(SIZE{42, 24});
  draw(drawn, CPoint(0, 0), FALSE);
  MemoryCanvas row = whiteCanvas(SIZE{42, 24});
  CDC dc;
  dc.Attach(row.dc());
  // Draws the reference picture by calling the row drawing directly, with the same rectangle as
  // draw() used.
  m_button.DrawMenuItem(&dc, CRect(0, 0, 40, 22), nullptr, FALSE, FALSE, TRUE);
  dc.Detach();

  EXPECT_TRUE(m_look.m_barCalls.empty()) << "no toolbar arrow or border";
  EXPECT_GT(drawn.countPixels(RGB(255, 255, 255), RECT{0, 0, 42, 24}), 0);
  // Two blank canvases would also be equal, so the comparison below means something only if fewer
  // than all 1008 pixels are white.
  EXPECT_LT(drawn.countPixels(RGB(255, 255, 255), RECT{0, 0, 42, 24}), 42 * 24) << "the row shows its label";
  EXPECT_TRUE(std::equal(drawn.bits(), drawn.bits() + 42 * 24, row.bits()));
}

TEST_F(SplitButtonPaintTest, ACommandListRowShowsTheArrowOfAButtonWithASubMenu) {
  MemoryCanvas canvas = whiteCanvas(SIZE{120, 24});
  CDC dc;
  dc.Attach(canvas.dc());
  // The result is the width used, here the full 120 of the row.
  EXPECT_EQ(m_button.OnDrawOnCustomizeList(&dc, CRect(0, 0, 120, 24), FALSE), 120);
  EXPECT_EQ(m_look.m_barCalls, std::vector<std::string>{"list arrow 0,0,120,24"});
  m_look.m_barCalls.clear();
  // RemoveHead only takes the sub-button out of the list, so the test has to delete it.
  delete m_button.m_subButtons.RemoveHead();
  m_button.OnDrawOnCustomizeList(&dc, CRect(0, 0, 120, 24), FALSE);
  EXPECT_TRUE(m_look.m_barCalls.empty()) << "a plain command has no sub-menu";
  dc.Detach();
}

TEST_F(SplitButtonPaintTest, SplitButtonStatesForAPersonToLookAt) {
  MemoryCanvas canvas = whiteCanvas(SIZE{200, 30});
  const struct {
    BOOL highlighted;
    UINT style;
    BOOL open;
    BOOL arrowClicked;
  } states[] = {
      {FALSE, 0, FALSE, FALSE}, {TRUE, 0, FALSE, FALSE}, {TRUE, TBBS_PRESSED, FALSE, FALSE}, {TRUE, 0, TRUE, TRUE}};
  int left = 4;
  // The 40 pixel buttons start at 4, 52, 100 and 148, so the last one ends at 188, within the 200
  // pixel canvas.
  for (const auto& state : states) {
    m_button.m_nStyle = state.style;
    m_button.m_pPopupMenu = state.open ? &m_openMenu : nullptr;
    m_button.m_bArrowClicked = state.arrowClicked;
    draw(canvas, CPoint(left, 4), state.highlighted);
    left += 48;
  }
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/menu-button-split.png"));
}

}  // namespace
