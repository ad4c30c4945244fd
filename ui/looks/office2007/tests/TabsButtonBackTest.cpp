/*
 * Checks the background that the 2007 look paints for a button on a tab strip. For hot buttons the
 * same button is drawn a second time, straight from the toolbar skin or by the 2003 look, and the
 * centre pixels are compared. For an idle button the pixels are compared with the strip's own
 * background at the place the button covers. Real windows are created because the idle drawing
 * gets only a rectangle at the origin, so the button's place must come from its window.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using TabsButtonBackTest = RealStyleFixture;

constexpr SIZE kCanvas = {200, 100};
constexpr COLORREF kBlank = RGB(1, 2, 3);
const CRect kStrip(0, 0, 200, 100);
// Spans rows 2 to 21, inside the 24 pixel tab height set in Strip, so the tab area lies under the
// whole button.
const CRect kButton(150, 2, 170, 22);

class StripButton : public CDovoButton {
 public:
  void SetState(BOOL pushed, BOOL highlighted) {
    m_bPushed = pushed;
    m_bHighlighted = highlighted;
  }
};

// A tab window and a strip button side by side in one hidden parent, whose
// coordinates the canvas stands for.
class Strip {
 public:
  explicit Strip(int style) {
    m_parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, kStrip, nullptr, 0);
    // Placed at the parent's origin, so that strip and parent coordinates agree and kButton can be
    // read in either.
    m_tabs.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kStrip, &m_parent, 1);
    m_tabs.ModifyTabStyle(style);
    m_tabs.SetTabsHeight(24);
    m_tabs.SetLocation(CDovoTabWnd::LOCATION_TOP);
    m_button.Create(L"", WS_CHILD | WS_VISIBLE, kButton, &m_parent, 2);
  }
  // Destroying the parent destroys both child windows as well, while their C++ objects still
  // exist; the members are destructed only after this body.
  ~Strip() { m_parent.DestroyWindow(); }

  CWnd m_parent;
  CDovoTabWnd m_tabs;
  StripButton m_button;
};

// Draws on a fresh canvas and returns the colour at the button's centre, (160, 12). The count
// demands exactly 200 * 100 - 20 * 20 = 19600 blank pixels, so a drawing fails if it spills
// outside the button and also if it leaves a part of the button unpainted.
COLORREF CentreOf(const std::function<void(CDC&)>& draw) {
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  dc.FillSolidRect(kStrip, kBlank);
  ExpectDcKept(dc, [&] { draw(dc); });
  EXPECT_EQ(canvas.countPixels(kBlank, kStrip), kCanvas.cx * kCanvas.cy - kButton.Width() * kButton.Height())
      << "drawn outside the button";
  return canvas.pixel(kButton.CenterPoint().x, kButton.CenterPoint().y);
}

TEST_F(TabsButtonBackTest, HotButtonsOfThreeDStripsTakeTheToolbarSkinOverTheStripBack) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  Strip strip(0);
  ASSERT_NE(strip.m_button.GetSafeHwnd(), nullptr);
  struct Case {
    int style;
    BOOL pushed;
    BOOL highlighted;
    int frame;  // -1: the Office 2003 look's
  };
  const Case cases[] = {{0, FALSE, TRUE, 1}, {0, TRUE, TRUE, 2}, {1, FALSE, TRUE, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " pushed " << c.pushed << " hot " << c.highlighted);
    strip.m_tabs.ModifyTabStyle(c.style);
    strip.m_button.SetState(c.pushed, c.highlighted);
    const COLORREF drawn =
        CentreOf([&](CDC& dc) { look->OnEraseTabsButton(&dc, kButton, &strip.m_button, &strip.m_tabs); });
    if (c.frame < 0) {
      EXPECT_EQ(drawn, CentreOf([&](CDC& dc) {
                  // The qualified name bypasses the 2007 override and runs the base version
                  // directly.
                  look->CDovoVisualManager2003::OnEraseTabsButton(&dc, kButton, &strip.m_button, &strip.m_tabs);
                }));
      continue;
    }
    EXPECT_EQ(drawn, CentreOf([&](CDC& dc) { look->m_ctrlToolBarBtn.Draw(&dc, kButton, c.frame); }));
  }
}

// An idle button of a 3D strip is handed to the 2003 look, which paints in the
// button's own coordinates the strip's background that lies under it.
TEST_F(TabsButtonBackTest, IdleButtonsOfThreeDStripsShowTheStripBackUnderThem) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  Strip strip(0);
  ASSERT_NE(strip.m_button.GetSafeHwnd(), nullptr);
  // Pushed without highlight still counts as idle here: the strip's background is expected, not
  // the pushed skin frame.
  strip.m_button.SetState(TRUE, FALSE);
  wintest::MemoryCanvas back(kCanvas);
  CRect tabsArea(0, 0, kStrip.right, 24);
  look->OnEraseTabsArea(CDC::FromHandle(back.dc()), tabsArea, &strip.m_tabs);
  wintest::MemoryCanvas button(SIZE{kButton.Width(), kButton.Height()});
  CDC& dc = *CDC::FromHandle(button.dc());
  ExpectDcKept(
      dc, [&] { look->OnEraseTabsButton(&dc, CRect(CPoint(0, 0), kButton.Size()), &strip.m_button, &strip.m_tabs); });
  // Rows 0, 10 and 19 of the button match rows 2, 12 and 21 of the strip, and column 5 matches
  // column 155.
  for (int y : {0, kButton.Height() / 2, kButton.Height() - 1}) {
    EXPECT_EQ(button.pixel(5, y), back.pixel(kButton.left + 5, kButton.top + y)) << y;
  }
}

}  // namespace
