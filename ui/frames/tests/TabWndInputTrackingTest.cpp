#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/frames/tests/TabWndInputTestSupport.h"

namespace {

// The trackers left on the screen by XOR drawings: each drawing takes the
// old rectangle away (drawing it again) and puts the new one on.
std::vector<CRect> TrackersOnScreen(const std::vector<LaidOutTabWnd::Drawing>& drawings) {
  std::vector<CRect> screen;
  const auto toggle = [&screen](const CRect& rect) {
    if (rect.IsRectEmpty()) return;
    const auto found = std::find(screen.begin(), screen.end(), rect);
    if (found == screen.end()) {
      screen.push_back(rect);
    } else {
      screen.erase(found);
    }
  };
  for (const LaidOutTabWnd::Drawing& drawing : drawings) {
    toggle(drawing.rectOld);
    toggle(drawing.rectNew);
  }
  return screen;
}

// A resize drag along the right edge: the tracker follows the mouse on the
// screen and goes at the end; only a drag that is not cancelled tells the
// parent of the new size.
struct ResizeEndCase {
  const char* name;
  UINT message;
  BOOL completes;
};

const ResizeEndCase kResizeEndCases[] = {
    {"released", WM_LBUTTONUP, TRUE},
    {"cancelled", WM_CANCELMODE, FALSE},
};

TEST_F(LaidOutTabWndTest, AResizeDragShowsItsTrackerAndOnlyAReleaseCompletesIt) {
  Create(0);
  AddPage(L"First");
  m_tabs.SetResizeMode(CDovoTabWnd::kResizeRight);
  CRect window;
  m_tabs.GetWindowRect(window);
  m_bounds = CRect(window.left, window.top, window.right + 200, window.bottom);
  for (const ResizeEndCase& test : kResizeEndCases) {
    SCOPED_TRACE(test.name);
    m_tabs.m_drawings.clear();
    m_completed.clear();

    m_tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(398, 100));
    ASSERT_EQ(::GetCapture(), m_tabs.GetSafeHwnd());
    std::vector<CRect> shown = TrackersOnScreen(m_tabs.m_drawings);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0], CRect(window.right - 5, window.top, window.right, window.bottom)) << "the resize bar";

    m_tabs.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(450, 100));
    shown = TrackersOnScreen(m_tabs.m_drawings);
    ASSERT_EQ(shown.size(), 1U) << "the tracker moved, not copied";
    EXPECT_EQ(shown[0], CRect(window.left + 448, window.top, window.left + 453, window.bottom));

    m_tabs.SendMessage(test.message, test.message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(450, 100));
    EXPECT_TRUE(TrackersOnScreen(m_tabs.m_drawings).empty()) << "the tracker is gone";
    EXPECT_NE(::GetCapture(), m_tabs.GetSafeHwnd());
    const std::vector<CRect> completed =
        test.completes ? std::vector<CRect>{CRect(window.left, window.top, window.left + 453, window.bottom)}
                       : std::vector<CRect>{};
    EXPECT_EQ(m_completed, completed);
  }
}

// Style 2: dragging the splitter between the tabs and the shared scroll bar
// gives the scroll bar what the tabs give up, within limits on both sides.
struct SplitterCase {
  const char* name;
  // Pixels the mouse moves from the press.
  int move;
  // Pixels the scroll bar's left edge moves; INT_MIN for as far as the tabs allow.
  int expected;
};

TEST_F(LaidOutTabWndTest, DraggingTheSplitterMovesTheScrollBarEdge) {
  Create(2);
  AddPage(L"First");
  AddPage(L"Second");
  const HWND bar = Child(L"ScrollBar");
  ASSERT_NE(bar, nullptr);
  const CRect start = ChildRect(bar);
  CRect tabsArea;
  m_tabs.GetTabsRect(tabsArea);
  ASSERT_EQ(tabsArea.right, start.left - 5) << "the splitter lies between them";
  const int narrowest = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
  const SplitterCase cases[] = {
      {"left", -50, -50},
      {"right", 30, 30},
      {"far right keeps the narrowest bar", 400, start.right - narrowest - start.left},
      {"far left leaves the tabs five pixels", -400, tabsArea.left + 5 - start.left},
  };
  for (const SplitterCase& test : cases) {
    SCOPED_TRACE(test.name);
    const CRect before = ChildRect(bar);
    const int y = before.CenterPoint().y;
    m_tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(before.left - 2, y));
    ASSERT_EQ(::GetCapture(), m_tabs.GetSafeHwnd());
    m_tabs.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(before.left + test.move, y));
    m_tabs.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(before.left + test.move, y));
    EXPECT_NE(::GetCapture(), m_tabs.GetSafeHwnd());

    const CRect after = ChildRect(bar);
    EXPECT_EQ(after.left, start.left + test.expected);
    EXPECT_EQ(after.right, start.right);
    m_tabs.GetTabsRect(tabsArea);
    EXPECT_EQ(tabsArea.right, after.left - 5) << "the tabs end at the splitter";

    m_tabs.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(before.left + test.move - 20, y));
    EXPECT_EQ(ChildRect(bar), after) << "the release ended the drag";
    // Back to the start for the next case.
    m_tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(after.left - 2, y));
    m_tabs.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.left, y));
    m_tabs.SendMessage(WM_CANCELMODE, 0, 0);
    ASSERT_EQ(ChildRect(bar).left, start.left);
    ASSERT_NE(::GetCapture(), m_tabs.GetSafeHwnd()) << "a cancel ends the drag too";
  }
}

}  // namespace
