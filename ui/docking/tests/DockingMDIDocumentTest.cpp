// A docking pane shown as a document in an MDI child: it leaves its slider
// tree and the dock manager's list, remembers its place there to go back
// to, and is hidden by closing its child frame.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/docking/tests/SmartDockingTestSupport.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

namespace {

// Each test starts from an MDI frame with two panes in one slider tree at the left, m_bottom below
// m_top. A test can then turn a pane into a document and compare its later place with the one it
// had.
class DockingMDIDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // MFC expects a single application object per process, so one is made only when the test
    // program has none.
    if (AfxGetApp() == nullptr) m_app = std::make_unique<CWinApp>(L"DockingMDIDocumentTest");
    CDovoGlyphImages::Initialize();
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 500)));
    m_frameWindow = m_frame->GetSafeHwnd();
    m_top = &docktest::NewMultiFramePane(m_panes, m_frame, 501);
    m_bottom = &docktest::NewMultiFramePane(m_panes, m_frame, 502);
    ASSERT_TRUE(m_top->DockToFrameWindow(CBRS_ALIGN_LEFT));
    // m_top has to be docked first, since m_bottom takes its place relative to it and joins its
    // slider.
    ASSERT_TRUE(m_bottom->DockToWindow(m_top, CBRS_ALIGN_BOTTOM));
    m_frame->RecalcLayout();
    ASSERT_NE(m_top->GetDefaultSlider(), nullptr);
    ASSERT_EQ(m_bottom->GetDefaultSlider(), m_top->GetDefaultSlider());
  }
  void TearDown() override {
    for (auto& pane : m_panes) {
      // A pane's window may already have gone with a parent destroyed by the test, such as a
      // document's child frame; the pane object is still owned by m_panes.
      if (pane->GetSafeHwnd() != nullptr) pane->DestroyWindow();
    }
    m_panes.clear();
    // The frame object deletes itself with its window, so the saved handle is used instead of
    // m_frame. Messages still queued are then handled before the temporary MFC maps are cleared.
    if (::IsWindow(m_frameWindow)) ::DestroyWindow(m_frameWindow);
    wintest::pumpPendingMessages();
    AfxDeleteTempMaps();
  }

  CDovoDockManager& manager() { return *m_frame->GetDockManager(); }
  BOOL Listed(CDovoDockingControlBar& pane) {
    return manager().GetControlBars().Find(static_cast<CDovoBaseControlBar*>(&pane)) != nullptr;
  }

  // The pane's MDI child, when the pane is a document.
  static CDovoMDIChildWnd* DocumentOf(CDovoDockingControlBar& pane) {
    // The cast gives null for a parent of another kind, such as the main frame or a tabbed pane,
    // so null means the pane is not a document.
    return dynamic_cast<CDovoMDIChildWnd*>(pane.GetParent());
  }

  // Declared first and so destroyed last, after the pane objects.
  std::unique_ptr<CWinApp> m_app;
  // Deletes itself with its window.
  CDovoMDIFrameWnd* m_frame = nullptr;
  HWND m_frameWindow = nullptr;
  docktest::Panes m_panes;
  CDovoDockingControlBar* m_top = nullptr;
  CDovoDockingControlBar* m_bottom = nullptr;
};

TEST_F(DockingMDIDocumentTest, ADocumentLeavesItsTreeAndGoesBackBelowThePaneItWasDockedWith) {
  // Kept now because the pane reports no slider while it is a document; the same pointer is
  // compared again after the way back. m_top stays docked in the tree meanwhile.
  CDovoSlider* slider = m_bottom->GetDefaultSlider();
  m_bottom->SetWindowText(L"Output");

  CDovoMDIChildWnd* document = m_frame->ConvertBarToTabbedDocument(m_bottom);
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(DocumentOf(*m_bottom), document);
  EXPECT_EQ(document->m_pHostedBar, m_bottom);
  EXPECT_TRUE(m_bottom->IsMDITabbed());
  EXPECT_TRUE(m_bottom->IsWindowVisible());
  CString title;
  document->GetWindowText(title);
  EXPECT_EQ(title, L"Output") << "the child is titled as the pane";
  EXPECT_EQ(m_bottom->GetCaptionHeight(), 0) << "the child's caption stands for the pane's";
  CRect client;
  document->GetClientRect(client);
  CRect pane;
  m_bottom->GetWindowRect(pane);
  // Only the sizes are compared: one rectangle is in screen coordinates, the other in the child's
  // client coordinates.
  EXPECT_EQ(pane.Size(), client.Size()) << "the pane fills the child";
  EXPECT_EQ(m_bottom->GetDefaultSlider(), nullptr);
  EXPECT_FALSE(Listed(*m_bottom)) << "the dock manager no longer lays it out";
  EXPECT_TRUE(Listed(*m_top));
  EXPECT_EQ(m_bottom->m_recentDockInfo.GetRecentDefaultSlider(), slider) << "the place it left is kept";

  // Converting back closes the child, so only its handle may be asked about afterwards, not the
  // object.
  const HWND documentWindow = document->GetSafeHwnd();
  EXPECT_TRUE(m_frame->ConvertTabbedDocumentToBar(document));
  wintest::pumpPendingMessages();
  m_frame->RecalcLayout();
  EXPECT_FALSE(::IsWindow(documentWindow)) << "the child closed";
  EXPECT_EQ(m_bottom->GetParent(), m_frame);
  EXPECT_TRUE(m_bottom->IsWindowVisible());
  EXPECT_GT(m_bottom->GetCaptionHeight(), 0);
  EXPECT_EQ(m_bottom->GetDefaultSlider(), slider) << "back in the tree it left";
  CRect top;
  CRect bottom;
  m_top->GetWindowRect(top);
  m_bottom->GetWindowRect(bottom);
  // Not an exact match, because a gap may lie between the two panes.
  EXPECT_GE(bottom.top, top.bottom) << "below the other pane again";
  EXPECT_EQ(bottom.left, top.left);
}

TEST_F(DockingMDIDocumentTest, AChildWithoutAPaneIsNotConverted) {
  auto* child = new CDovoMDIChildWnd;
  ASSERT_TRUE(
      child->Create(nullptr, L"View", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, m_frame));
  EXPECT_FALSE(m_frame->ConvertTabbedDocumentToBar(child));
  EXPECT_FALSE(m_frame->ConvertTabbedDocumentToBar(nullptr));
  EXPECT_EQ(m_frame->ConvertBarToTabbedDocument(nullptr), nullptr);
  child->DestroyWindow();
}

// Follows one pane through document, hidden, document again and a repeated show. While hidden it
// is a child of the main frame, which lists it by window handle as a hidden tabbed bar; showing it
// takes it off that list.
TEST_F(DockingMDIDocumentTest, HidingADocumentClosesItsChildAndShowingItMakesADocumentAgain) {
  CDovoMDIChildWnd* document = m_frame->ConvertBarToTabbedDocument(m_bottom);
  ASSERT_NE(document, nullptr);
  const HWND documentWindow = document->GetSafeHwnd();

  m_bottom->ShowControlBar(FALSE, FALSE, FALSE);
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(documentWindow)) << "the document's child frame closed";
  ASSERT_NE(m_bottom->GetSafeHwnd(), nullptr) << "the pane outlives its document";
  EXPECT_FALSE(m_bottom->IsWindowVisible());
  EXPECT_EQ(m_bottom->GetParent(), m_frame) << "it waits in the frame it docks in";
  EXPECT_TRUE(m_frame->IsHiddenTabbedBar(m_bottom->GetSafeHwnd()));

  m_bottom->ShowControlBar(TRUE, FALSE, FALSE);
  wintest::pumpPendingMessages();
  CDovoMDIChildWnd* again = DocumentOf(*m_bottom);
  ASSERT_NE(again, nullptr) << "shown, it is a document again";
  EXPECT_TRUE(m_bottom->IsWindowVisible());
  EXPECT_FALSE(m_frame->IsHiddenTabbedBar(m_bottom->GetSafeHwnd()));
  EXPECT_FALSE(Listed(*m_bottom));

  m_bottom->ShowControlBar(TRUE, FALSE, FALSE);
  wintest::pumpPendingMessages();
  EXPECT_EQ(DocumentOf(*m_bottom), again) << "showing a shown document makes no second child";
  again->DestroyWindow();
}

TEST_F(DockingMDIDocumentTest, APaneMayBeATabbedDocumentOnlyInAnMDIFrameShowingTabs) {
  EXPECT_FALSE(m_bottom->CanBeTabbedDocument()) << "the MDI client shows no tabs";
  // Plain tabs and tabbed groups each have to be enough to allow documents, so the answer is asked
  // after each step. With groups on, the client mode reads 2.
  m_frame->m_wndClientArea.EnableMDITabs(TRUE, CDovoMDITabOptions());
  EXPECT_TRUE(m_bottom->CanBeTabbedDocument());
  m_frame->m_wndClientArea.EnableMDITabbedGroups(TRUE, CDovoMDITabOptions());
  EXPECT_TRUE(m_bottom->CanBeTabbedDocument());
  int mode = 0;
  EXPECT_TRUE(m_frame->GetMDIClientMode(&mode));
  EXPECT_EQ(mode, 2);

  ASSERT_TRUE(manager().EnableAutoHideBars(CBRS_ALIGN_ANY));
  ASSERT_NE(m_bottom->ChangeAutoHideMode(TRUE, CBRS_ALIGN_LEFT, nullptr, FALSE), nullptr);
  EXPECT_FALSE(m_bottom->CanBeTabbedDocument()) << "not while auto-hidden";
  // The call is made directly, without asking CanBeTabbedDocument first, so the refusal has to
  // come from within it.
  m_bottom->OnShowInMDITabs(TRUE);
  EXPECT_EQ(DocumentOf(*m_bottom), nullptr) << "an auto-hidden pane stays where it is";
}

TEST_F(DockingMDIDocumentTest, TabsBecomeDocumentsTheActiveOneOrEveryVisibleOne) {
  CDovoDockingControlBar& third = docktest::NewMultiFramePane(m_panes, m_frame, 503);
  CDovoDockingControlBar& fourth = docktest::NewMultiFramePane(m_panes, m_frame, 504);
  CDovoDockingControlBar* tabbedPane = nullptr;
  ASSERT_NE(third.AttachToTabWnd(m_top, DM_STANDARD, TRUE, &tabbedPane), nullptr);
  // The first attach puts m_top and third into a new tabbed pane and hands it back; fourth joins
  // that pane, not m_top, which makes three tabs.
  ASSERT_NE(fourth.AttachToTabWnd(tabbedPane, DM_STANDARD, TRUE), nullptr);
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(tabbedPane);
  ASSERT_NE(tabbed, nullptr);
  CDovoBaseTabWnd* tabs = tabbed->GetUnderlyingTabWnd();
  ASSERT_EQ(tabbed->GetTabsNum(), 3);
  // The request below converts the active tab, whichever pane was asked, so third has to be active
  // for its own request to move it.
  tabs->SetActiveTab(tabs->GetTabFromHwnd(third.GetSafeHwnd()));

  third.OnShowInMDITabs(TRUE);
  ASSERT_NE(DocumentOf(third), nullptr) << "a tab asks its tabbed pane, which converts its active tab";
  EXPECT_EQ(tabbed->GetTabsNum(), 2);
  EXPECT_EQ(tabs->GetTabFromHwnd(third.GetSafeHwnd()), -1);
  EXPECT_EQ(DocumentOf(*m_top), nullptr);

  // Two tabs are left, m_top and fourth. With m_top's tab hidden, the call with FALSE moves only
  // fourth, and the count goes from 2 to 1.
  tabs->ShowTab(tabs->GetTabFromHwnd(m_top->GetSafeHwnd()), FALSE, TRUE, FALSE);
  tabbed->OnShowInMDITabs(FALSE);
  EXPECT_NE(DocumentOf(fourth), nullptr) << "every visible tab goes";
  EXPECT_EQ(DocumentOf(*m_top), nullptr) << "a hidden tab stays";
  EXPECT_EQ(tabbed->GetTabsNum(), 1);
  EXPECT_FALSE(tabbed->IsWindowVisible()) << "left with hidden tabs only, the tabbed pane hides";
  DocumentOf(third)->DestroyWindow();
  DocumentOf(fourth)->DestroyWindow();
}

// The cursor goes to the screen point and the window gets the mouse message there.
void SendMouse(CWnd& window, UINT message, CPoint screen) {
  ::SetCursorPos(screen.x, screen.y);
  // Mouse messages carry client coordinates, while the cursor was placed in screen coordinates.
  // The point is a by-value copy, so the caller's stays as it was.
  window.ScreenToClient(&screen);
  // A release reports the left button as already up; a press or a move reports it held, which
  // keeps a drag going.
  window.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(screen.x, screen.y));
}

// The process-wide docking mode and theme come back whatever the test did.
struct DockModeKeeper {
  // Also runs when a failed ASSERT leaves the test in the middle of a drag, hence the capture
  // release. The theme is handed over together with smart mode, so that mode is set first and the
  // saved mode after it.
  ~DockModeKeeper() {
    ::ReleaseCapture();
    CDovoDockManager::SetDockMode(CDovoDockManager::kSmartDocking, theme);
    CDovoDockManager::SetDockMode(mode);
  }
  // Both values are read when the keeper is constructed, so it has to stand before the test's
  // first change of mode.
  int mode = CDovoDockManager::GetDockMode();
  int theme = CDovoDockManager::GetSmartDockingTheme();
};

TEST_F(DockingMDIDocumentTest, ASmartDropOnTheViewsCentreMarkerMakesTheDraggedPaneADocument) {
  const DockModeKeeper keeper;
  CDovoDockManager::SetDockMode(CDovoDockManager::kSmartDocking, 1);
  // Without MDI tabs a pane may not become a document, so the centre marker would have nothing to
  // offer.
  m_frame->m_wndClientArea.EnableMDITabs(TRUE, CDovoMDITabOptions());
  CDovoDockingControlBar& dragged = docktest::NewMultiFramePane(m_panes, m_frame, 505);
  ASSERT_TRUE(dragged.DockToFrameWindow(CBRS_ALIGN_RIGHT));
  ASSERT_TRUE(dragged.FloatControlBar(CRect(420, 200, 570, 350)));
  m_frame->RecalcLayout();
  CDovoMiniFrameWnd* frame = dragged.GetParentMiniFrame();
  ASSERT_NE(frame, nullptr);
  // The drop may destroy the floating frame, so its handle is kept for the check at the end.
  const HWND frameWindow = frame->GetSafeHwnd();

  CRect caption;
  frame->GetCaptionRect(caption);
  CRect window;
  frame->GetWindowRect(window);
  // The caption rectangle is taken relative to the window's corner: with the window at x 420 and
  // the caption starting at 4, the press lands at x 434, halfway down the caption.
  const CPoint press = window.TopLeft() + CPoint(caption.left + 10, caption.CenterPoint().y);
  SendMouse(*frame, WM_LBUTTONDOWN, press);
  // A short move with the button held starts the drag; the markers are fetched only after it.
  SendMouse(*frame, WM_MOUSEMOVE, press + CPoint(4, 4));
  CDovoSmartDockingManager* markers = manager().m_pSDManager;
  ASSERT_NE(markers, nullptr);
  CRect view = manager().m_rectClientAreaBounds;
  // The bounds are in the frame's client coordinates, and SendMouse wants screen points.
  m_frame->ClientToScreen(view);
  SendMouse(*frame, WM_MOUSEMOVE, view.CenterPoint());
  SendMouse(*frame, WM_MOUSEMOVE, view.CenterPoint() + CPoint(1, 0));
  const CPoint centre = docktest::SmartDockingTest::MiddleOf(*markers, 8);
  SendMouse(*frame, WM_MOUSEMOVE, centre);
  SendMouse(*frame, WM_MOUSEMOVE, centre + CPoint(1, 0));
  EXPECT_EQ(markers->m_nHighlightedMarker, 8) << "the view's centre marker lights in an MDI frame showing tabs";

  // Released at the point of the last move, where marker 8 was just seen lit.
  SendMouse(*frame, WM_LBUTTONUP, centre + CPoint(1, 0));
  wintest::pumpPendingMessages();
  CDovoMDIChildWnd* document = DocumentOf(dragged);
  // Not an ASSERT, so the checks on the frame and the markers still run when the drop made no
  // document.
  EXPECT_NE(document, nullptr) << "the pane is a document";
  // The frame of several panes stays for the pane's recent place, out of sight.
  EXPECT_FALSE(::IsWindow(frameWindow) && ::IsWindowVisible(frameWindow)) << "its emptied floating frame is gone";
  EXPECT_FALSE(markers->m_bStarted);
  if (document != nullptr) document->DestroyWindow();
}

}  // namespace
