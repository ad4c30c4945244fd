// A docking pane moving between its places: floated out of its slider tree,
// docked back by a double click, shown and hidden inside its tree, made a
// tab, and a tabbed pane's drag ended by Esc.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/AutoHideTestPane.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

using docktest::kFrameClient;

// Moves real panes between places and after each step compares what several records say about
// them: the tree of the slider, the manager's list, the window's parent and the rectangle on
// screen. Docked rectangles are read in the frame's client coordinates, after a RecalcLayout has
// placed the panes. Mouse steps take a screen point on a caption, put the cursor there and send
// the button message with the same point in client coordinates. Windows that may vanish on the way
// are remembered by handle, because a handle can still be tested when the object behind a pointer
// is gone.
class DockingPanePlacesTest : public docktest::DockedPaneTest {
 protected:
  BOOL IsListed(const CDovoBaseControlBar& bar) {
    // The list is searched by address, so the const_cast serves only Find's parameter type and
    // nothing is written through it.
    return manager().GetControlBars().Find(const_cast<CDovoBaseControlBar*>(&bar)) != nullptr;
  }
  // The panes a slider's tree holds; none when the slider is gone.
  static std::vector<CObject*> TreePanes(HWND slider) {
    std::vector<CObject*> panes;
    // FromHandlePermanent returns null for a handle that no longer belongs to an MFC object, and
    // the cast passes null on, so a stale handle is allowed here. An empty result therefore means
    // either a destroyed slider or an empty tree.
    auto* window = dynamic_cast<CDovoSlider*>(CWnd::FromHandlePermanent(slider));
    if (window == nullptr) return panes;
    CObList bars;
    window->GetBars(bars);
    for (POSITION position = bars.GetHeadPosition(); position != nullptr;) panes.push_back(bars.GetNext(position));
    return panes;
  }
  // Gives a screen point 20 pixels in from the left and halfway down the caption: with the
  // window's top at 100 and a caption of 18, y is 109.
  static CPoint OnCaption(const CWnd& window, int captionHeight) {
    CRect rect;
    window.GetWindowRect(rect);
    return CPoint(rect.left + 20, rect.top + captionHeight / 2);
  }
  // Mouse messages carry client coordinates, and a caption outside the client area gives a
  // negative y. MAKELPARAM keeps the low 16 bits, so -9 travels as 0xFFF7 and is read back as a
  // signed -9. The point is passed by value, so the caller's screen point stays usable.
  static LPARAM ClientPoint(const CWnd& window, CPoint screen) {
    window.ScreenToClient(&screen);
    return MAKELPARAM(screen.x, screen.y);
  }
};

TEST_F(DockingPanePlacesTest, AFloatedPaneLeavesItsSliderTreeAndTheManagersListAndDocksAgainWhereAsked) {
  const struct {
    const char* name;
    DWORD side;
    // The client coordinate the pane's outer edge must reach: 0 on the left, the client width on
    // the right, the client height at the bottom.
    LONG edge;
  } cases[] = {{"back left", CBRS_ALIGN_LEFT, 0},
               {"to the right", CBRS_ALIGN_RIGHT, kFrameClient.cx},
               {"to the bottom", CBRS_ALIGN_BOTTOM, kFrameClient.cy}};
  UINT id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, ++id);
    ASSERT_NE(pane.GetDefaultSlider(), nullptr);
    // Taken before floating, because the pane has no default slider afterwards and the old one may
    // be destroyed once its tree is empty.
    const HWND oldSlider = pane.GetDefaultSlider()->GetSafeHwnd();
    ASSERT_TRUE(IsListed(pane));

    ASSERT_TRUE(pane.FloatControlBar(CRect(300, 300, 500, 450), DM_UNKNOWN));
    ASSERT_NE(pane.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(pane.GetDefaultSlider(), nullptr);
    EXPECT_FALSE(IsListed(pane));
    EXPECT_TRUE(TreePanes(oldSlider).empty());
    // Nothing is left at the left edge: the view gets the whole width.
    m_frame->RecalcLayout();
    // Either outcome passes: the emptied slider may be destroyed or merely hidden.
    EXPECT_FALSE(::IsWindow(oldSlider) && ::IsWindowVisible(oldSlider));

    ASSERT_TRUE(pane.DockToFrameWindow(c.side));
    m_frame->RecalcLayout();
    ASSERT_NE(pane.GetDefaultSlider(), nullptr);
    EXPECT_EQ(pane.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(pane.GetDefaultSlider()->GetCurrentAlignment(), c.side);
    EXPECT_EQ(TreePanes(pane.GetDefaultSlider()->GetSafeHwnd()), std::vector<CObject*>{&pane});
    EXPECT_TRUE(TreePanes(oldSlider).empty()) << "the tree it left keeps no trace of it";
    const CRect placed = m_frame->RectInClient(pane);
    const LONG edge = c.side == CBRS_ALIGN_LEFT    ? placed.left
                      : c.side == CBRS_ALIGN_RIGHT ? placed.right
                                                   : placed.bottom;
    EXPECT_EQ(edge, c.edge) << "it touches the frame's edge at its side";
    // Counts the entries instead of using Find, which stops at the first match and would not show
    // a pane listed twice.
    int listed = 0;
    for (POSITION position = manager().GetControlBars().GetHeadPosition(); position != nullptr;) {
      if (manager().GetControlBars().GetNext(position) == &pane) ++listed;
    }
    EXPECT_EQ(listed, 1);
    pane.DestroyWindow();
  }
}

TEST_F(DockingPanePlacesTest, DoubleClicksOnTheCaptionsFloatAPaneAndBringItBackIntoItsOldPlace) {
  CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_RIGHT, 150);
  CDovoSlider* slider = pane.GetDefaultSlider();
  ASSERT_NE(slider, nullptr);
  const HWND sliderWindow = slider->GetSafeHwnd();
  // The rectangle before floating is the reference for the return: the pane must come back to the
  // same pixels, not just to the same side.
  const CRect docked = m_frame->RectInClient(pane);

  CPoint point = OnCaption(pane, pane.GetCaptionHeight());
  ::SetCursorPos(point.x, point.y);
  // The cursor has been moved to the point the message names, so a handler that asks for the
  // cursor position and one that reads the message agree.
  pane.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, ClientPoint(pane, point));
  CDovoMiniFrameWnd* floating = pane.GetParentMiniFrame();
  ASSERT_NE(floating, nullptr);
  // The second double click is expected to destroy this frame, so only the handle may be used
  // after it.
  const HWND floatingWindow = floating->GetSafeHwnd();
  wintest::pumpPendingMessages();

  point = OnCaption(*floating, floating->GetCaptionHeight());
  ::SetCursorPos(point.x, point.y);
  floating->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, ClientPoint(*floating, point));
  wintest::pumpPendingMessages();
  m_frame->RecalcLayout();

  EXPECT_EQ(pane.GetParent(), m_frame);
  ASSERT_NE(pane.GetDefaultSlider(), nullptr);
  EXPECT_EQ(pane.GetDefaultSlider()->GetSafeHwnd(), sliderWindow) << "back in the tree it left";
  EXPECT_EQ(pane.GetDefaultSlider()->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
  EXPECT_EQ(m_frame->RectInClient(pane), docked);
  EXPECT_TRUE(pane.IsWindowVisible());
  EXPECT_TRUE(IsListed(pane));
  EXPECT_FALSE(::IsWindow(floatingWindow)) << "the emptied floating frame goes";
}

TEST_F(DockingPanePlacesTest, ADoubleClickOnOneOfSeveralFloatingPanesDocksItBackAndLeavesTheOthers) {
  CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, 155, L"Back");
  // Slider and rectangle are noted while the pane is still docked. It then passes through two
  // floating frames, its own and the shared one, and must still find this place again.
  const HWND slider = pane.GetDefaultSlider()->GetSafeHwnd();
  const CRect docked = m_frame->RectInClient(pane);
  ASSERT_TRUE(pane.FloatControlBar(CRect(300, 100, 500, 250), DM_UNKNOWN));
  CDovoDockingControlBar& other = NewPane(156, L"Stays");
  auto* shared = new CDovoMultiMiniFrameWnd;
  ASSERT_TRUE(shared->Create(L"", WS_VISIBLE, CRect(300, 100, 520, 420), m_frame));
  // Both panes are taken out of their present place and made children of the shared frame before
  // its tree receives them.
  for (CDovoDockingControlBar* moved : {&pane, &other}) {
    moved->UnDockControlBar(FALSE);
    moved->SetParent(shared);
  }
  // The first pane starts the frame's tree; the other joins it.
  shared->AddControlBar(&pane);
  ASSERT_TRUE(shared->GetContainerManager().InsertControlBar(&other, &pane, CBRS_ALIGN_BOTTOM));
  // The panes stand at y 0 and y 150, each 140 high, which leaves a gap of 10 pixels, so a point
  // on the first caption cannot fall on the second pane. SWP_FRAMECHANGED makes Windows
  // recalculate the non-client area even where the size stays the same.
  pane.SetWindowPos(nullptr, 0, 0, 200, 140, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, nullptr);
  other.SetWindowPos(nullptr, 0, 150, 200, 140, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, nullptr);
  wintest::pumpPendingMessages();
  // The click point is derived from this height; with 0 it would lie on the window's very edge.
  ASSERT_GT(pane.GetCaptionHeight(), 0);

  const CPoint point = OnCaption(pane, pane.GetCaptionHeight());
  ::SetCursorPos(point.x, point.y);
  pane.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, ClientPoint(pane, point));
  wintest::pumpPendingMessages();
  m_frame->RecalcLayout();

  EXPECT_EQ(pane.GetParent(), m_frame);
  ASSERT_NE(pane.GetDefaultSlider(), nullptr);
  EXPECT_EQ(pane.GetDefaultSlider()->GetSafeHwnd(), slider);
  EXPECT_EQ(m_frame->RectInClient(pane), docked);
  ASSERT_TRUE(::IsWindow(shared->GetSafeHwnd())) << "the frame keeps its other pane";
  EXPECT_EQ(other.GetParent(), shared);
  EXPECT_EQ(shared->GetBarCount(), 1);
  shared->DestroyWindow();
}

TEST_F(DockingPanePlacesTest, AHiddenPaneGivesItsRoomToTheRestOfItsTreeAndTakesItBackWhenShown) {
  CDovoDockingControlBar& upper = DockedPane(CBRS_ALIGN_LEFT, 160, L"Upper");
  CDovoDockingControlBar& lower = NewPane(161, L"Lower");
  ASSERT_TRUE(lower.DockToWindow(&upper, CBRS_ALIGN_BOTTOM));
  m_frame->RecalcLayout();
  const CRect upperShared = m_frame->RectInClient(upper);
  const CRect lowerShared = m_frame->RectInClient(lower);
  ASSERT_LT(upperShared.bottom, lowerShared.top) << "the two share the left edge one above the other";
  CDovoSlider* slider = upper.GetDefaultSlider();
  ASSERT_NE(slider, nullptr);

  lower.ShowControlBar(FALSE, FALSE, FALSE);
  m_frame->RecalcLayout();
  EXPECT_FALSE(lower.IsWindowVisible());
  EXPECT_EQ(m_frame->RectInClient(upper).top, upperShared.top);
  // If the upper pane spanned 0 to 190 and the lower 200 to 400, the upper must now span 0 to 400,
  // the gap included.
  EXPECT_EQ(m_frame->RectInClient(upper).bottom, lowerShared.bottom) << "the upper pane takes the whole height";

  lower.ShowControlBar(TRUE, FALSE, FALSE);
  m_frame->RecalcLayout();
  EXPECT_TRUE(lower.IsWindowVisible());
  // Only the order of the two is checked, so the split may differ from the one before hiding.
  EXPECT_LT(m_frame->RectInClient(upper).bottom, m_frame->RectInClient(lower).top);

  // The slider is read below through the pointer taken earlier, so hiding the last pane must leave
  // the slider's window in existence, only invisible.
  upper.ShowControlBar(FALSE, FALSE, FALSE);
  lower.ShowControlBar(FALSE, FALSE, FALSE);
  m_frame->RecalcLayout();
  EXPECT_FALSE(slider->IsWindowVisible()) << "a tree with nothing to show hides its slider";
}

TEST_F(DockingPanePlacesTest, AnAutoHiddenPaneIsNotVisibleThoughItsWindowIs) {
  docktest::AutoHideTestPane hidden;
  ASSERT_TRUE(hidden.CreateIn(m_frame, CSize(150, 200), 170, L"Output"));
  ASSERT_TRUE(hidden.EnterAutoHideMode(CBRS_ALIGN_LEFT));
  CDovoDockingControlBar& docked = DockedPane(CBRS_ALIGN_RIGHT, 171);
  // The premise of the test: the window itself is visible, so the FALSE from IsVisible can only
  // come from the auto-hide state.
  ASSERT_TRUE(hidden.IsWindowVisible());
  EXPECT_FALSE(hidden.IsVisible());
  EXPECT_TRUE(docked.IsVisible());
  // The window is destroyed while the local object is still complete, before its destructor runs.
  hidden.DestroyWindow();
}

TEST_F(DockingPanePlacesTest, ATabRemembersTheNodeOfItsTabbedPane) {
  CDovoDockingControlBar& target = DockedPane(CBRS_ALIGN_LEFT, 180);
  CDovoDockingControlBar& tab = DockedPane(CBRS_ALIGN_RIGHT, 181);
  const HWND rightSlider = tab.GetDefaultSlider()->GetSafeHwnd();
  CDovoDockingControlBar* tabbedPane = nullptr;
  // Joining the two panes yields a third one, the tabbed pane, through the last argument. It
  // stands in the slider's tree for both, so the node is looked up with it and not with the tab.
  ASSERT_NE(tab.AttachToTabWnd(&target, DM_STANDARD, TRUE, &tabbedPane), nullptr);
  ASSERT_NE(tabbedPane, nullptr);
  EXPECT_TRUE(TreePanes(rightSlider).empty()) << "the tab left its own tree";
  EXPECT_FALSE(IsListed(tab));

  CDovoSlider* slider = tabbedPane->GetDefaultSlider();
  ASSERT_NE(slider, nullptr);
  BOOL left = FALSE;
  CDovoBarContainer* node = slider->FindContainer(tabbedPane, left);
  ASSERT_NE(node, nullptr);
  // Has to run before the lookup below, which must then return the very node found in the tree.
  tab.StoreRecentTabInfo();
  EXPECT_EQ(tab.m_recentDockInfo.GetRecentTabContainer(TRUE), node);
  tabbedPane->DestroyWindow();
}

TEST_F(DockingPanePlacesTest, EscOnATabEndsTheDragOfItsTabbedPane) {
  // The mode is a static setting of the manager class, so it is chosen before any drag begins.
  CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  CDovoDockingControlBar& target = DockedPane(CBRS_ALIGN_LEFT, 190);
  CDovoDockingControlBar& tab = DockedPane(CBRS_ALIGN_RIGHT, 191);
  CDovoDockingControlBar* tabbedPane = nullptr;
  ASSERT_NE(tab.AttachToTabWnd(&target, DM_STANDARD, TRUE, &tabbedPane), nullptr);
  auto* tabbed = dynamic_cast<CDovoTabbedControlBar*>(tabbedPane);
  ASSERT_NE(tabbed, nullptr);
  m_frame->RecalcLayout();

  // The pass without Esc is the control: it shows that the drag outlives the message pump, so its
  // end in the second pass is due to the key.
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Esc pressed" : "no Esc");
    const CPoint press = OnCaption(*tabbed, tabbed->GetCaptionHeight());
    ::SetCursorPos(press.x, press.y);
    tabbed->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(*tabbed, press));
    ASSERT_TRUE(tabbed->m_bDragging);
    if (escape) {
      MSG key = {};
      // The key is addressed to the inner tab while the drag belongs to the tabbed pane around it,
      // so the tab has to pass the cancel outwards. The message is handed straight to
      // PreTranslateMessage and never enters the queue.
      key.hwnd = tab.GetSafeHwnd();
      key.message = WM_KEYDOWN;
      key.wParam = VK_ESCAPE;
      EXPECT_TRUE(tab.PreTranslateMessage(&key));
    }
    // Lets posted messages take effect before the drag state and the capture are read.
    wintest::pumpPendingMessages();
    EXPECT_EQ(tabbed->m_bDragging, !escape);
    EXPECT_EQ(::GetCapture() == tabbed->GetSafeHwnd(), !escape);
    ::ReleaseCapture();
    // In the pass without Esc the drag is still running; ending it here lets the next press start
    // from rest.
    tabbed->SendMessage(WM_CANCELMODE);
  }
  tabbed->DestroyWindow();
}

}  // namespace
