#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/tests/FrameCaptionTestSupport.h"

namespace captiontest {
namespace {

constexpr DWORD kPlainChild = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
constexpr UINT kFoldersPane = 301;

CRect RectIn(CWnd& window, CWnd& parent) {
  CRect rect;
  window.GetWindowRect(rect);
  parent.ScreenToClient(rect);
  return rect;
}

// An ordinary child of a library MDI frame with a view and a pane of its
// own that may dock on any side of it, under a look that draws captions.
class MDIChildDockingTest : public FrameCaptionTest {
 protected:
  void SetUp() override {
    FrameCaptionTest::SetUp();
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDIChildDockingTest");
    m_mdiFrame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_mdiFrame->Create(nullptr, L"Mail", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 500)));
    m_mdiFrameHandle = m_mdiFrame->GetSafeHwnd();
    m_child = Open(L"Inbox");
    ASSERT_TRUE(m_view.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_WHITERECT, CRect(0, 0, 10, 10), m_child,
                              AFX_IDW_PANE_FIRST));
    ASSERT_TRUE(m_child->GetDockManager()->EnableDocking(CBRS_ALIGN_ANY));
    ASSERT_TRUE(m_pane.Create(L"Folders", m_child, CRect(0, 0, 120, 150), TRUE, kFoldersPane,
                              WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, DOVO_CBRS_FLOAT | DOVO_CBRS_RESIZE));
    m_pane.EnableDocking(CBRS_ALIGN_ANY);
  }
  void TearDown() override {
    CDovoMDIChildWnd::m_bBarsFloatOutside = FALSE;
    m_pane.DestroyWindow();
    if (::IsWindow(m_mdiFrameHandle)) ::DestroyWindow(m_mdiFrameHandle);
    wintest::pumpPendingMessages();
    FrameCaptionTest::TearDown();
  }
  CDovoMDIChildWnd* Open(const wchar_t* title) {
    auto* child = new CDovoMDIChildWnd;  // deletes itself with its window
    EXPECT_TRUE(child->Create(nullptr, title, kPlainChild, CRect(10, 10, 430, 330), m_mdiFrame));
    child->MDIActivate();
    wintest::pumpPendingMessages();
    return child;
  }
  void DockPane() {
    m_child->DockControlBar(&m_pane, AFX_IDW_DOCKBAR_LEFT, CRect(0, 0, 400, 400));
    m_child->RecalcLayout();
  }
  CRect ChildClient() {
    CRect client;
    m_child->GetClientRect(client);
    return client;
  }

  std::unique_ptr<CWinApp> m_ownApp;
  CDovoMDIFrameWnd* m_mdiFrame = nullptr;  // deletes itself with its window
  HWND m_mdiFrameHandle = nullptr;
  CDovoMDIChildWnd* m_child = nullptr;  // deletes itself with its window
  CWnd m_view;
  CDovoDockingControlBar m_pane;
};

// A pane docks inside the child, at its side and not at the place asked
// for, and the view takes what the pane leaves, also when the child is
// resized. Saved for a person to look at.
TEST_F(MDIChildDockingTest, APaneDocksInsideTheChildAndTheViewTakesWhatItLeaves) {
  DockPane();
  EXPECT_EQ(dovoGlobalUtils.GetDockManager(m_pane.GetDockSite()), m_child->GetDockManager());
  EXPECT_EQ(dovoGlobalUtils.GetDockManager(m_child), m_child->GetDockManager());
  const CRect pane = RectIn(m_pane, *m_child);
  const CRect client = ChildClient();
  EXPECT_EQ(pane.left, 0);
  EXPECT_EQ(pane.top, 0);
  EXPECT_EQ(pane.bottom, client.bottom) << "the whole left side, not the rectangle asked for";
  EXPECT_EQ(RectIn(m_view, *m_child), m_child->GetDockManager()->m_rectClientAreaBounds);
  EXPECT_GE(RectIn(m_view, *m_child).left, pane.right);
  EXPECT_EQ(RectIn(m_view, *m_child).right, client.right);

  const wintest::MemoryCanvas shot = wintest::captureWindow(m_child->GetSafeHwnd());
  ASSERT_TRUE(shot.valid());
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/mdi-child-docked-pane.png"));

  CRect window;
  m_child->GetWindowRect(window);
  m_child->SetWindowPos(nullptr, 0, 0, window.Width() + 60, window.Height() + 40,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const CRect grown = ChildClient();
  EXPECT_EQ(RectIn(m_pane, *m_child).bottom, grown.bottom);
  EXPECT_EQ(RectIn(m_view, *m_child), m_child->GetDockManager()->m_rectClientAreaBounds);
  EXPECT_EQ(RectIn(m_view, *m_child).right, grown.right);

  // A bar made wider takes its room from the view at the next layout.
  const CRect before = RectIn(m_view, *m_child);
  m_pane.SetWindowPos(nullptr, 0, 0, RectIn(m_pane, *m_child).Width() + 50, grown.Height(),
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_child->RecalcLayout();
  EXPECT_EQ(RectIn(m_view, *m_child), CRect(before.left + 50, 0, grown.right, grown.bottom));
}

// A pane that may float stays inside its child unless bars may float
// outside children, and docks on any side; one that can then neither
// resize nor float is only listed with the child's bars.
TEST_F(MDIChildDockingTest, APaneDockedInAChildFloatsOnlyWhenBarsMayFloatOutside) {
  const struct {
    const char* what;
    DWORD behaviour;
    BOOL outside;
    bool floats;
    DWORD alignment;
  } cases[] = {
      {"a pane kept inside", DOVO_CBRS_FLOAT | DOVO_CBRS_RESIZE, FALSE, false, CBRS_ALIGN_ANY},
      {"a pane that may float outside", DOVO_CBRS_FLOAT | DOVO_CBRS_RESIZE, TRUE, true, CBRS_ALIGN_ANY},
      {"a fixed bar kept inside", DOVO_CBRS_FLOAT, FALSE, false, CBRS_ALIGN_RIGHT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoMDIChildWnd::m_bBarsFloatOutside = c.outside;
    CDovoDockingControlBar pane;
    ASSERT_TRUE(pane.Create(L"Notes", m_child, CRect(0, 0, 100, 100), TRUE, kFoldersPane + 1,
                            WS_CHILD | WS_VISIBLE | CBRS_RIGHT, 0, c.behaviour));
    pane.EnableDocking(CBRS_ALIGN_RIGHT);
    m_child->DockControlBar(&pane, AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_EQ(pane.CanFloat() != FALSE, c.floats);
    EXPECT_EQ(pane.GetEnabledAlignment(), c.alignment);
    EXPECT_NE(m_child->GetDockManager()->GetControlBars().Find(&pane), nullptr) << "one of the child's bars";
    m_child->RemoveControlBarFromDockManager(&pane, FALSE);
    pane.DestroyWindow();
  }
}

// In print preview the child's own bars step aside and come back after;
// what the base notes of bars it would show again is left as it was.
TEST_F(MDIChildDockingTest, PrintPreviewHidesTheChildsBarsAndKeepsTheBasesBarStates) {
  DockPane();
  CPrintPreviewState state;
  state.dwStates = 0x5;
  m_child->OnSetPreviewMode(TRUE, &state);
  EXPECT_TRUE(m_child->GetDockManager()->IsPrintPreviewValid());
  EXPECT_FALSE(m_pane.IsWindowVisible());
  EXPECT_EQ(state.dwStates, 0x5u);
  EXPECT_EQ(m_view.GetDlgCtrlID(), AFX_IDW_PANE_SAVE);
  EXPECT_EQ(RectIn(m_view, *m_child), ChildClient()) << "set aside, it keeps the whole client area's size";

  m_child->OnSetPreviewMode(FALSE, &state);
  EXPECT_FALSE(m_child->GetDockManager()->IsPrintPreviewValid());
  EXPECT_TRUE(m_pane.IsWindowVisible());
  EXPECT_EQ(state.dwStates, 0x5u);
  EXPECT_EQ(RectIn(m_view, *m_child), m_child->GetDockManager()->m_rectClientAreaBounds) << "beside the pane again";
}

// The child's floating panes show only while it is the active child, and
// hear the idle update through it.
TEST_F(MDIChildDockingTest, AFloatingPaneOfTheChildShowsOnlyWhileTheChildIsActive) {
  CDovoMDIChildWnd::m_bBarsFloatOutside = TRUE;
  DockPane();
  ASSERT_TRUE(m_pane.FloatControlBar(CRect(650, 100, 800, 260)));
  CDovoMiniFrameWnd* floating = m_pane.GetParentMiniFrame();
  ASSERT_NE(floating, nullptr);
  ASSERT_TRUE(floating->IsWindowVisible());

  CDovoMDIChildWnd* other = Open(L"Sent");
  EXPECT_FALSE(floating->IsWindowVisible()) << "its child went to the back";
  m_child->MDIActivate();
  EXPECT_TRUE(floating->IsWindowVisible());

  wintest::MessageRecorder recorder;
  recorder.watch(floating->GetSafeHwnd(), wintest::WindowRole::child);
  EXPECT_EQ(m_child->SendMessage(WM_IDLEUPDATECMDUI, TRUE), 0);
  int idleUpdates = 0;
  for (const auto& message : recorder.messages()) idleUpdates += message.message == WM_IDLEUPDATECMDUI ? 1 : 0;
  EXPECT_EQ(idleUpdates, 1);
  other->MDIDestroy();

  const HWND floatingHandle = floating->GetSafeHwnd();
  m_child->MDIDestroy();
  EXPECT_FALSE(::IsWindow(floatingHandle)) << "the child's floating frames go with it";
}

// A pane that notes the docking menus asked of it.
class MenuPane : public CDovoDockingControlBar {
 public:
  BOOL OnShowControlBarMenu(CWnd* pWnd, CPoint point) override {
    (void)pWnd;
    (void)point;
    ++m_menus;
    return TRUE;
  }
  int m_menus = 0;
};

// Only the pane a child shows as its content is a document: it fills what
// the child's own bars leave and offers its docking menu on the child's
// caption; the child's docked panes are plain bars.
TEST_F(MDIChildDockingTest, OnlyThePaneShownAsTheContentIsTheChildsDocument) {
  DockPane();
  MenuPane document;
  ASSERT_TRUE(document.Create(L"Notes", m_mdiFrame, CRect(0, 0, 100, 100), TRUE, kFoldersPane + 2,
                              WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, DOVO_CBRS_FLOAT | DOVO_CBRS_RESIZE));
  m_child->AttachHostedBar(&document);
  EXPECT_TRUE(document.IsMDITabbed());
  EXPECT_FALSE(m_pane.IsMDITabbed()) << "docked in the child, it is no document";
  m_child->RecalcLayout();
  EXPECT_EQ(RectIn(document, *m_child), m_child->GetDockManager()->m_rectClientAreaBounds);

  CRect window;
  m_child->GetWindowRect(window);
  const LPARAM onCaption = MAKELPARAM(window.left + 40, window.top + 8);
  m_child->SendMessage(WM_NCRBUTTONUP, HTCAPTION, onCaption);
  EXPECT_EQ(document.m_menus, 1);
  m_child->SendMessage(WM_NCRBUTTONUP, HTBOTTOM, onCaption);
  EXPECT_EQ(document.m_menus, 1) << "only on the caption";
  m_child->MDIMaximize();
  m_child->SendMessage(WM_NCRBUTTONUP, HTCAPTION, onCaption);
  EXPECT_EQ(document.m_menus, 1) << "not while maximized";
  m_child->m_pHostedBar = nullptr;
  document.DestroyWindow();
}

// A child whose docking layout is noted.
class LayoutChild : public CDovoMDIChildWnd {
 public:
  void AdjustDockingLayout(HDWP hdwp = nullptr) override {
    ++m_layouts;
    CDovoMDIChildWnd::AdjustDockingLayout(hdwp);
  }
  int m_layouts = 0;
};

// Dragging the child's border lays its bars out only when the size changes.
TEST_F(MDIChildDockingTest, ABorderDragLaysOutTheBarsOnlyWhenTheSizeChanges) {
  auto* child = new LayoutChild;  // deletes itself with its window
  ASSERT_TRUE(child->Create(nullptr, L"Drafts", kPlainChild, CRect(10, 10, 330, 250), m_mdiFrame));
  CRect window;
  child->GetWindowRect(window);
  const struct {
    const char* what;
    CSize grow;
    int layouts;
  } cases[] = {
      {"moved only", CSize(0, 0), 0},
      {"wider", CSize(30, 0), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    child->m_layouts = 0;
    CRect proposed(window.left + 5, window.top, window.right + 5 + c.grow.cx, window.bottom + c.grow.cy);
    child->SendMessage(WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&proposed));
    EXPECT_EQ(child->m_layouts, c.layouts);
  }
  child->MDIDestroy();
}

}  // namespace
}  // namespace captiontest
