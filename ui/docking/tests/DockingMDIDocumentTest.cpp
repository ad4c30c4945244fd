// A docking pane shown as a document in an MDI child: it leaves its slider
// tree and the dock manager's list, remembers its place there to go back
// to, and is hidden by closing its child frame.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

namespace {

class DockingMDIDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_app = std::make_unique<CWinApp>(L"DockingMDIDocumentTest");
    CDovoGlyphImages::Initialize();
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 500)));
    m_frameWindow = m_frame->GetSafeHwnd();
    m_top = &docktest::NewMultiFramePane(m_panes, m_frame, 501);
    m_bottom = &docktest::NewMultiFramePane(m_panes, m_frame, 502);
    ASSERT_TRUE(m_top->DockToFrameWindow(CBRS_ALIGN_LEFT));
    ASSERT_TRUE(m_bottom->DockToWindow(m_top, CBRS_ALIGN_BOTTOM));
    m_frame->RecalcLayout();
    ASSERT_NE(m_top->GetDefaultSlider(), nullptr);
    ASSERT_EQ(m_bottom->GetDefaultSlider(), m_top->GetDefaultSlider());
  }
  void TearDown() override {
    for (auto& pane : m_panes) {
      if (pane->GetSafeHwnd() != nullptr) pane->DestroyWindow();
    }
    m_panes.clear();
    if (::IsWindow(m_frameWindow)) ::DestroyWindow(m_frameWindow);
    wintest::pumpPendingMessages();
    AfxDeleteTempMaps();
  }

  CDovoDockManager& manager() { return *m_frame->GetDockManager(); }
  BOOL Listed(CDovoDockingControlBar& pane) {
    return manager().GetControlBars().Find(static_cast<CDovoBaseControlBar*>(&pane)) != nullptr;
  }

  // A child frame of the MDI client; deletes itself with its window.
  CDovoMDIChildWnd* NewDocument() {
    auto* document = new CDovoMDIChildWnd;
    if (!document->Create(nullptr, L"Document", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                          m_frame)) {
      return nullptr;
    }
    return document;
  }

  // The pane moves into the child as the frame's conversion moves it.
  static void ShowAsDocument(CDovoDockingControlBar& pane, CDovoMDIChildWnd& document) {
    CWnd* oldParent = pane.GetParent();
    pane.OnBeforeChangeParent(&document, FALSE);
    pane.SetParent(&document);
    pane.OnAfterChangeParent(oldParent);
    document.m_pHostedBar = &pane;
  }

  std::unique_ptr<CWinApp> m_app;
  // Deletes itself with its window.
  CDovoMDIFrameWnd* m_frame = nullptr;
  HWND m_frameWindow = nullptr;
  docktest::Panes m_panes;
  CDovoDockingControlBar* m_top = nullptr;
  CDovoDockingControlBar* m_bottom = nullptr;
};

TEST_F(DockingMDIDocumentTest, ADocumentLeavesItsTreeAndGoesBackBelowThePaneItWasDockedWith) {
  CDovoSlider* slider = m_bottom->GetDefaultSlider();
  CDovoMDIChildWnd* document = NewDocument();
  ASSERT_NE(document, nullptr);

  ShowAsDocument(*m_bottom, *document);
  ASSERT_TRUE(m_bottom->IsMDITabbed());
  EXPECT_EQ(m_bottom->GetDefaultSlider(), nullptr);
  EXPECT_FALSE(Listed(*m_bottom)) << "the dock manager no longer lays it out";
  EXPECT_TRUE(Listed(*m_top));
  EXPECT_EQ(m_bottom->m_recentDockInfo.GetRecentDefaultSlider(), slider) << "the place it left is kept";

  document->m_pHostedBar = nullptr;
  EXPECT_TRUE(m_bottom->DockControlBar(nullptr, nullptr, DM_DBL_CLICK));
  m_frame->RecalcLayout();
  EXPECT_EQ(m_bottom->GetParent(), m_frame);
  EXPECT_EQ(m_bottom->GetDefaultSlider(), slider) << "back in the tree it left";
  CRect top;
  CRect bottom;
  m_top->GetWindowRect(top);
  m_bottom->GetWindowRect(bottom);
  EXPECT_GE(bottom.top, top.bottom) << "below the other pane again";
  EXPECT_EQ(bottom.left, top.left);
  document->DestroyWindow();
}

TEST_F(DockingMDIDocumentTest, ShowingADocumentShowsItAndHidingItClosesItsChildFrame) {
  CDovoMDIChildWnd* document = NewDocument();
  ASSERT_NE(document, nullptr);
  const HWND documentWindow = document->GetSafeHwnd();
  ShowAsDocument(*m_bottom, *document);
  m_bottom->ShowWindow(SW_HIDE);

  m_bottom->ShowControlBar(TRUE, FALSE, FALSE);
  wintest::pumpPendingMessages();
  EXPECT_TRUE(m_bottom->IsWindowVisible());
  EXPECT_TRUE(::IsWindow(documentWindow));
  EXPECT_FALSE(Listed(*m_bottom)) << "shown as a document, not docked";

  m_bottom->ShowControlBar(FALSE, FALSE, FALSE);
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(documentWindow)) << "the document's child frame closed";
}

}  // namespace
