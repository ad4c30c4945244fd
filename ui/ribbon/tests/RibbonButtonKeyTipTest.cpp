/*
 * Checks where a ribbon button places its key tips, first by kind of button and then by its row in
 * a panel. Both tables hold functions that compute the expected position from the tip's measured
 * size, so no font size is built into the numbers. The loops prepare a button, give it keys and a
 * rect, let it lay itself out through OnAfterChangeRect and only then ask for the tip's rect. A
 * button without a tip or without a rect has to give an empty one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

// 60 wide and 66 high with its centre at (130, 83), so the edges and the centre give clearly
// different positions.
const CRect kRect(100, 50, 160, 116);

// The members are plain function pointers, so the lambdas in the table can't capture; they use the
// constant kRect and what is passed in.
struct PlacementCase {
  const char* name;
  // Makes the button the kind the case is about.
  void (*prepare)(CDovoRibbonButton& button);
  BOOL menuTip;
  // The top-left corner of the tip of size s.
  CPoint (*expected)(CSize s, const CDovoRibbonButton& button);
};

void SmallButton(CDovoRibbonButton&) {}
// Turns an existing button into a large one by copying, as the loops have already built it without
// an icon. The source is gone when this returns, so the button has to manage with what it copied.
void LargeButton(CDovoRibbonButton& button) {
  CDovoRibbonButton large(0x9301, L"Send", ribbontest::MakeIcon(32, RGB(0, 0, 0)), FALSE, nullptr, TRUE);
  button.CopyFrom(large);
}
void LargeTextOnRight(CDovoRibbonButton& button) {
  LargeButton(button);
  button.SetTextAlwaysOnRight();
}

// For a tip of 20 by 16, the small button's goes to (110, 108), the large one's to (120, 108) and
// the menu's to (150, 108), all halfway over the bottom edge. With text on the right the tip goes
// to (116, 96): it ends at x 136, 4 past an icon width of 32, and 4 above the bottom. The tab
// row's goes to (110, 110), 2 lower than the small button's.
const PlacementCase kCases[] = {
    {"small", SmallButton, FALSE,
     [](CSize s, const CDovoRibbonButton&) { return CPoint(kRect.left + 10, kRect.bottom - s.cy / 2); }},
    {"small, the menu's tip", SmallButton, TRUE,
     [](CSize s, const CDovoRibbonButton&) { return CPoint(kRect.right - s.cx / 2, kRect.bottom - s.cy / 2); }},
    {"large", LargeButton, FALSE,
     [](CSize s, const CDovoRibbonButton&) {
       return CPoint(kRect.CenterPoint().x - s.cx / 2, kRect.bottom - s.cy / 2);
     }},
    {"large, the menu's tip", LargeButton, TRUE,
     [](CSize s, const CDovoRibbonButton&) { return CPoint(kRect.right - s.cx / 2, kRect.bottom - s.cy / 2); }},
    {"large, text on the right", LargeTextOnRight, FALSE,
     [](CSize s, const CDovoRibbonButton&) { return CPoint(kRect.left + 32 - s.cx + 4, kRect.bottom - s.cy - 4); }},
    {"large, text on the right, the menu's tip", LargeTextOnRight, TRUE,
     [](CSize s, const CDovoRibbonButton&) { return CPoint(kRect.right - s.cx / 2, kRect.bottom - s.cy - 4); }},
    {"on the quick access toolbar", [](CDovoRibbonButton& b) { b.m_bQuickAccessMode = TRUE; }, FALSE,
     [](CSize s, const CDovoRibbonButton&) { return CPoint(kRect.CenterPoint().x - s.cx / 2, kRect.CenterPoint().y); }},
    {"a menu item", [](CDovoRibbonButton& b) { b.m_bIsMenuMode = TRUE; }, FALSE,
     [](CSize, const CDovoRibbonButton&) { return CPoint(kRect.left + 10, kRect.CenterPoint().y); }},
    {"a backstage command", [](CDovoRibbonButton& b) { b.SetCommandButtonMode(); }, FALSE,
     [](CSize s, const CDovoRibbonButton& b) {
       // The margin is read from the button because it depends on the command-button mode set in
       // the step before.
       return CPoint(kRect.left + b.GetMargin().cx + s.cx / 2, kRect.CenterPoint().y - s.cy);
     }},
    {"a backstage command with a page",
     [](CDovoRibbonButton& b) {
       // The sub-item moves the tip from beside the middle line to the top-left corner, ending at
       // the left margin.
       b.SetCommandButtonMode();
       b.AddSubItem(std::make_unique<CDovoRibbonButton>(0x9302, L"Page"));
     },
     FALSE,
     [](CSize s, const CDovoRibbonButton& b) { return CPoint(kRect.left + b.GetMargin().cx - s.cx, kRect.top - 1); }},
    {"in the tab row", [](CDovoRibbonButton& b) { b.m_bIsTabElement = TRUE; }, FALSE,
     [](CSize s, const CDovoRibbonButton&) { return CPoint(kRect.left + 10, kRect.bottom - s.cy / 2 + 2); }},
};

TEST(RibbonButtonKeyTipTest, TheTipSitsWhereTheKindOfButtonWantsItAndNowhereWithoutTipOrPlace) {
  wintest::MemoryCanvas canvas(CSize(10, 10));
  CDC* dc = CDC::FromHandle(canvas.dc());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonButton button(0x9301, L"Send");
    // Preparation comes first, since LargeButton copies another button over this one; the keys and
    // the rect set afterwards are sure to stand.
    c.prepare(button);
    button.SetKeys(L"S", L"SM");
    button.SetRect(kRect);
    button.OnAfterChangeRect(dc);
    const CSize size = button.GetKeyTipSize(dc);
    // Two empty rects could match by accident, so a tip without a size stops the test.
    ASSERT_NE(CSize(0, 0), size);
    EXPECT_EQ(CRect(c.expected(size, button), size), button.GetKeyTipRect(dc, c.menuTip));
  }

  // The first button has a rect but no keys, the second was never given a rect.
  CDovoRibbonButton untipped(0x9301, L"Send");
  untipped.SetRect(kRect);
  EXPECT_TRUE(untipped.GetKeyTipRect(dc, FALSE).IsRectEmpty());
  CDovoRibbonButton hidden(0x9301, L"Send\nS");
  EXPECT_TRUE(hidden.GetKeyTipRect(dc, FALSE).IsRectEmpty());
}

// A panel placed at a rect, its caption 16 high at the bottom.
class PlacedPanel : public CDovoRibbonPanel {
 public:
  // Sets the rects directly, so the panel needs no layout. For the panel used below, from 10 to
  // 116, the caption starts at 100 and the middle line is (10 + 100) / 2 = 55.
  explicit PlacedPanel(const CRect& rect) {
    m_rect = rect;
    m_rectCaption = CRect(rect.left, rect.bottom - 16, rect.right, rect.bottom);
  }
};

struct PanelCase {
  const char* name;
  CRect rect;
  BOOL large;
  // The tip's top for a tip of height h; the panel's bottom above the caption is 100, its middle line 55.
  int (*top)(int h, const CRect& rect);
};

// For a tip 16 high the tops are 92, 4, 47 and 92. A large button and one in the bottom row are
// centred on the panel's edge at 100, not on their own bottoms at 96 and 94; the top row uses the
// button's top, 12, and a button across the line uses its own middle, 55.
const PanelCase kPanelCases[] = {
    {"large", CRect(10, 12, 60, 96), TRUE, [](int h, const CRect&) { return 100 - h / 2; }},
    {"small, in the top row", CRect(10, 12, 60, 34), FALSE, [](int h, const CRect& r) -> int { return r.top - h / 2; }},
    {"small, across the middle line", CRect(10, 44, 60, 66), FALSE,
     [](int h, const CRect& r) -> int { return r.CenterPoint().y - h / 2; }},
    {"small, in the bottom row", CRect(10, 72, 60, 94), FALSE, [](int h, const CRect&) { return 100 - h / 2; }},
};

TEST(RibbonButtonKeyTipTest, InAPanelTheTipsLineUpOnItsBottomEdgeAndRows) {
  wintest::MemoryCanvas canvas(CSize(10, 10));
  CDC* dc = CDC::FromHandle(canvas.dc());
  PlacedPanel panel(CRect(5, 10, 200, 116));
  for (const auto& c : kPanelCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonButton button(0x9303, L"Send");
    if (c.large) LargeButton(button);
    button.m_pParentPanel = &panel;
    button.SetKeys(L"S", L"SM");
    button.SetRect(c.rect);
    button.OnAfterChangeRect(dc);
    // Only the top is compared, as the panel cases differ in height alone.
    const CRect tip = button.GetKeyTipRect(dc, FALSE);
    EXPECT_EQ(c.top(tip.Height(), c.rect), tip.top);
  }
}

}  // namespace
