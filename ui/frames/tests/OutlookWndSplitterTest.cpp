#include <afxwin.h>
#include <gtest/gtest.h>

#include <set>

#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/tests/OutlookBarTestSupport.h"

namespace {

LPARAM At(CPoint point) { return MAKELPARAM(point.x, point.y); }

// The splitter sits just above the first large button.
CPoint OnSplitter(CDovoOutlookWnd& pages) {
  CRect area;
  pages.GetWndArea(area);
  return CPoint(area.CenterPoint().x, area.bottom + 4);
}

TEST_F(OutlookWndNavigationPaneTest, DraggingTheSplitterShowsAButtonForEveryWholeButtonHeightCrossed) {
  const int height = pages()->GetTabsHeight();
  ASSERT_GT(height, 0);
  // Each drag starts on the splitter where the last one left it and moves
  // the cursor by the given distance from there.
  const struct {
    int moveBy;
    int largeButtons;
  } cases[] = {
      {height / 2, 3},     // less than a button: nothing changes
      {height + 1, 2},     // one button down
      {1000, 0},           // to the bottom: every page on the toolbar
      {-(height + 4), 1},  // one button up
      {-1000, 3},          // to the top: no more than there are pages
  };
  for (const auto& c : cases) {
    const CPoint start = OnSplitter(*pages());
    pages()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(start));
    pages()->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(start + CPoint(0, c.moveBy)));
    pages()->SendMessage(WM_LBUTTONUP, 0, At(start + CPoint(0, c.moveBy)));
    EXPECT_EQ(pages()->m_nVisiblePageButtons, c.largeButtons) << "moved by " << c.moveBy;
    for (int i = 0; i < 3; i++) EXPECT_EQ(HasLargeButton(i), i < c.largeButtons) << c.moveBy << ", page " << i;
  }
  pages()->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(OnSplitter(*pages()) + CPoint(0, 1000)));
  EXPECT_EQ(pages()->m_nVisiblePageButtons, 3) << "the release ended the drag";
}

TEST_F(OutlookWndNavigationPaneTest, AtTheBottomNoFewerButtonsAreOfferedAndCancelModeEndsTheDrag) {
  const CPoint start = OnSplitter(*pages());
  pages()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(start));
  pages()->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(start + CPoint(0, 1000)));
  EXPECT_EQ(pages()->m_nVisiblePageButtons, 0);
  EXPECT_FALSE(pages()->CanShowFewerPageButtons());
  EXPECT_TRUE(pages()->CanShowMorePageButtons());
  EXPECT_EQ(EnabledBy(*pages(), CDovoOutlookWnd::kShowFewerButtons), FALSE) << "Show Fewer Buttons";
  // Every page has its small button on the toolbar instead.
  CWnd* child = pages()->GetDlgItem(0xE800);
  ASSERT_NE(child, nullptr);
  auto* toolbar = dynamic_cast<CDovoOutlookBarToolBar*>(CWnd::FromHandlePermanent(child->GetSafeHwnd()));
  ASSERT_NE(toolbar, nullptr);
  std::set<int> onToolbar;
  for (int button = 0; button < toolbar->GetCount(); button++) {
    int page = -1;
    if (toolbar->m_mapTabButtons.Lookup(button, page)) onToolbar.insert(page);
  }
  EXPECT_EQ(onToolbar, (std::set<int>{0, 1, 2}));
  for (int page = 0; page < 3; page++) EXPECT_FALSE(HasLargeButton(page)) << page;
  pages()->SendMessage(WM_CANCELMODE);
  pages()->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(OnSplitter(*pages()) + CPoint(0, -1000)));
  EXPECT_EQ(pages()->m_nVisiblePageButtons, 0);
}

// The cursor the window sets with the mouse at a client point.
HCURSOR CursorAt(CWnd& window, CPoint point) {
  window.ClientToScreen(&point);
  ::SetCursorPos(point.x, point.y);
  ::SetCursor(nullptr);
  window.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window.GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return ::GetCursor();
}

TEST_F(OutlookWndNavigationPaneTest, TheCursorSaysWhatAPressWouldDo) {
  CRect button;
  ASSERT_TRUE(pages()->GetTabRect(1, button));
  CRect area;
  pages()->GetWndArea(area);
  const struct {
    const char* where;
    CPoint point;
    HCURSOR cursor;
  } cases[] = {
      {"splitter", OnSplitter(*pages()), ::LoadCursor(nullptr, IDC_SIZENS)},
      {"page button", button.CenterPoint(), dovoGlobalData.GetHandCursor()},
      {"page", area.CenterPoint(), ::LoadCursor(nullptr, IDC_ARROW)},
  };
  for (const auto& c : cases) EXPECT_EQ(CursorAt(*pages(), c.point), c.cursor) << c.where;
}

}  // namespace
