#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

const CRect kRect(100, 50, 160, 116);

struct PlacementCase {
  const char* name;
  // Makes the button the kind the case is about.
  void (*prepare)(CDovoRibbonButton& button);
  BOOL menuTip;
  // The top-left corner of the tip of size s.
  CPoint (*expected)(CSize s, const CDovoRibbonButton& button);
};

void SmallButton(CDovoRibbonButton&) {}
void LargeButton(CDovoRibbonButton& button) {
  CDovoRibbonButton large(0x9301, L"Send", ribbontest::MakeIcon(32, RGB(0, 0, 0)), FALSE, nullptr, TRUE);
  button.CopyFrom(large);
}
void LargeTextOnRight(CDovoRibbonButton& button) {
  LargeButton(button);
  button.SetTextAlwaysOnRight();
}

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
    {"a backstage command", [](CDovoRibbonButton& b) { b.SetBackstageViewMode(); }, FALSE,
     [](CSize s, const CDovoRibbonButton& b) {
       return CPoint(kRect.left + b.GetMargin().cx + s.cx / 2, kRect.CenterPoint().y - s.cy);
     }},
    {"a backstage command with a page",
     [](CDovoRibbonButton& b) {
       b.SetBackstageViewMode();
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
    c.prepare(button);
    button.SetKeys(L"S", L"SM");
    button.SetRect(kRect);
    button.OnAfterChangeRect(dc);
    const CSize size = button.GetKeyTipSize(dc);
    ASSERT_NE(CSize(0, 0), size);
    EXPECT_EQ(CRect(c.expected(size, button), size), button.GetKeyTipRect(dc, c.menuTip));
  }

  CDovoRibbonButton untipped(0x9301, L"Send");
  untipped.SetRect(kRect);
  EXPECT_TRUE(untipped.GetKeyTipRect(dc, FALSE).IsRectEmpty());
  CDovoRibbonButton hidden(0x9301, L"Send\nS");
  EXPECT_TRUE(hidden.GetKeyTipRect(dc, FALSE).IsRectEmpty());
}

}  // namespace
