// A pane dragged in the standard mode over tabbed panes: a pane that shows
// its tab strip takes a placeholder tab where the dragged pane would go, one
// at a time; a pane whose strip is hidden gets a tab-shaped outline.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "ui/docking/CDovoDragFrameImpl.h"
#include "ui/docking/CDovoDummyDockingControlBar.h"
#include "ui/docking/tests/TabbedPaneTestSupport.h"

namespace {

// Each test sends real mouse messages to a docked pane and then reads the members of its drag
// frame, so the preview is checked in mid-drag, before any drop. A drag has to be ended by the
// test itself, here with WM_CANCELMODE.
class TabbedPaneDragPreviewTest : public docktest::TabbedPaneTest {
 protected:
  void SetUp() override {
    TabbedPaneTest::SetUp();
    CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  }

  // Gives a screen point, as Send expects: 20 pixels in from the left edge and halfway down the
  // caption. A window at (100, 50) with a caption 18 high gives (120, 59).
  static CPoint OnCaption(const CDovoDockingControlBar& pane) {
    CRect window;
    pane.GetWindowRect(window);
    return CPoint(window.left + 20, window.top + pane.GetCaptionHeight() / 2);
  }
  // The mouse goes to the screen point and the pane hears it there.
  static void Send(CWnd& window, UINT message, CPoint screen) {
    ::SetCursorPos(screen.x, screen.y);
    CPoint client = screen;
    // The point is made relative to the window that gets the message, which during a drag is the
    // dragged pane and not the one under the mouse. The coordinates may thus be negative or lie
    // outside its client area.
    window.ScreenToClient(&client);
    window.SendMessage(message, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    wintest::pumpPendingMessages();
  }
  // How many tabs of the pane show the drag frame's placeholder.
  static int Placeholders(const CDovoBaseTabbedBar& tabbed, const CDovoDragFrameImpl& drag) {
    const CDovoBaseTabWnd* tabs = tabbed.GetUnderlyingTabWnd();
    int found = 0;
    for (int tab = 0; tab < tabs->GetTabsNum(); tab++) {
      const CWnd* window = tabs->GetTabWnd(tab);
      // The null test matters when no placeholder exists: a tab without a window would otherwise
      // equal the null m_pPlaceholder and be counted.
      found += window != nullptr && window == drag.m_pPlaceholder ? 1 : 0;
    }
    return found;
  }
};

TEST_F(TabbedPaneDragPreviewTest, ThePlaceholderTabLeavesOnePaneBeforeTheNextOneGetsIt) {
  CDovoTabbedControlBar* left = TabbedOf({&NewPane(500), &NewPane(501)}, CBRS_ALIGN_LEFT);
  CDovoTabbedControlBar* right = TabbedOf({&NewPane(502), &NewPane(503)}, CBRS_ALIGN_RIGHT);
  CDovoDockingControlBar& dragged = DockedPane(CBRS_ALIGN_BOTTOM, 504, L"Dragged");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  CDovoDragFrameImpl& drag = dragged.m_dragFrameImpl;

  Send(dragged, WM_LBUTTONDOWN, OnCaption(dragged));
  // The third step goes back to a pane that has already given up a placeholder, so a leftover tab
  // would show as a count of 4. Each pane owns tabs 0 and 1, which puts the placeholder at index
  // 2.
  for (CDovoTabbedControlBar* over : {left, right, left}) {
    SCOPED_TRACE(over == left ? "over the left pane" : "over the right pane");
    CDovoTabbedControlBar* other = over == left ? right : left;
    Send(dragged, WM_MOUSEMOVE, OnCaption(*over));
    ASSERT_NE(drag.m_pPlaceholder, nullptr);
    EXPECT_EQ(drag.m_pTabPreviewTarget, over);
    EXPECT_EQ(drag.m_nTabPreviewIndex, 2) << "the placeholder is the last tab";
    EXPECT_EQ(over->GetTabsNum(), 3);
    EXPECT_EQ(Placeholders(*over, drag), 1);
    EXPECT_EQ(other->GetTabsNum(), 2);
    EXPECT_EQ(Placeholders(*other, drag), 0);
    EXPECT_FALSE(drag.m_bTabOutlineDrawn);
    CString label;
    ASSERT_TRUE(over->GetUnderlyingTabWnd()->GetTabLabel(2, label));
    EXPECT_STREQ(label, L"Dragged");
  }
  // Cancelling ends the drag without a drop, so both panes must be back at their own two tabs and
  // the preview index at -1.
  dragged.SendMessage(WM_CANCELMODE);
  wintest::pumpPendingMessages();
  EXPECT_EQ(left->GetTabsNum(), 2);
  EXPECT_EQ(right->GetTabsNum(), 2);
  EXPECT_EQ(drag.m_nTabPreviewIndex, -1);
  drag.ResetState();
}

TEST_F(TabbedPaneDragPreviewTest, APaneShowingOneTabWithoutItsStripGetsATabShapedOutline) {
  const struct {
    const char* name;
    bool bothTabsShown;
    int previewIndex;
    int tabsDuringDrag;
  } cases[] = {
      {"the strip shows: a placeholder tab", true, 2, 3},
      {"one tab, no strip: an outline", false, 1, 2},
  };
  UINT id = 510;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& hidden = NewPane(++id);
    // The pane to be hidden is passed last, so it becomes tab 1 and the tab that stays visible is
    // tab 0.
    CDovoTabbedControlBar* tabbed = TabbedOf({&NewPane(++id), &hidden}, CBRS_ALIGN_LEFT);
    ASSERT_NE(tabbed, nullptr);
    // With one of two tabs hidden the preview goes to index 1, after the single visible tab.
    // GetTabsNum still answers 2, since it counts the hidden tab and an outline adds none.
    if (!c.bothTabsShown) tabbed->ShowTab(&hidden, FALSE, FALSE, FALSE);
    ASSERT_TRUE(tabbed->IsHideSingleTab());
    CDovoDockingControlBar& dragged = DockedPane(CBRS_ALIGN_RIGHT, ++id, L"Dragged");
    CDovoDragFrameImpl& drag = dragged.m_dragFrameImpl;

    Send(dragged, WM_LBUTTONDOWN, OnCaption(dragged));
    Send(dragged, WM_MOUSEMOVE, OnCaption(*tabbed));
    EXPECT_EQ(drag.m_nTabPreviewIndex, c.previewIndex);
    EXPECT_EQ(drag.m_bTabOutlineDrawn != FALSE, !c.bothTabsShown);
    EXPECT_EQ(tabbed->GetTabsNum(), c.tabsDuringDrag);

    dragged.SendMessage(WM_CANCELMODE);
    wintest::pumpPendingMessages();
    EXPECT_FALSE(drag.m_bTabOutlineDrawn) << "erased";
    EXPECT_EQ(tabbed->GetTabsNum(), 2);
    // The drag frame is a member of the dragged pane, so it is reset before that pane's window is
    // destroyed.
    drag.ResetState();
    tabbed->DestroyWindow();
    dragged.DestroyWindow();
  }
}

}  // namespace
