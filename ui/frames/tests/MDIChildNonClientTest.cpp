#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFullScreenImpl.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/tests/FrameCaptionTestSupport.h"

namespace captiontest {
namespace {

constexpr DWORD kPlainChild = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
constexpr DWORD kTabbedChild = kPlainChild & ~WS_SYSMENU;

LPARAM Packed(CPoint point) { return MAKELPARAM(point.x, point.y); }

// A view that notes the look changes it hears of.
class LookChangeView : public CView {
 public:
  int m_lookChanges = 0;

 protected:
  void OnDraw(CDC*) override {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_CHANGEVISUALMANAGER) ++m_lookChanges;
    return CView::WindowProc(message, wParam, lParam);
  }
};

// A child that notes the keyboard's system menu requests reaching the
// system, which would otherwise open the menu's modal loop.
class KeyMenuChild : public CDovoMDIChildWnd {
 public:
  int m_keyMenus = 0;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU) {
      ++m_keyMenus;
      return 0;
    }
    return CDovoMDIChildWnd::DefWindowProc(message, wParam, lParam);
  }
};

// A library MDI frame in plain MDI under a look that draws frame captions.
class MDIChildNonClientTest : public FrameCaptionTest {
 protected:
  void SetUp() override {
    FrameCaptionTest::SetUp();
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDIChildNonClientTest");
    m_mdiFrame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_mdiFrame->Create(nullptr, L"Mail", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_mdiFrameHandle = m_mdiFrame->GetSafeHwnd();
    m_mdiFrame->SetForegroundWindow();
    wintest::pumpPendingMessages();
  }
  void TearDown() override {
    if (::IsWindow(m_mdiFrameHandle)) ::DestroyWindow(m_mdiFrameHandle);
    wintest::pumpPendingMessages();
    FrameCaptionTest::TearDown();
  }
  template <class Child = CDovoMDIChildWnd>
  Child* Open(DWORD style = kPlainChild) {
    auto* child = new Child;  // deletes itself with its window
    EXPECT_TRUE(child->Create(nullptr, L"Inbox", style, CRect(20, 20, 340, 240), m_mdiFrame));
    child->MDIActivate();
    // The child takes on the look once it stands.
    wintest::pumpPendingMessages();
    return child;
  }
  // 0 plain MDI, 1 MDI tabs, 2 tab groups; each mode switches the other off.
  void SetMode(int mode) {
    CDovoMainClientAreaWnd& area = m_mdiFrame->m_wndClientArea;
    if (mode != 1) area.EnableMDITabs(FALSE, CDovoMDITabOptions());
    if (mode != 2) area.EnableMDITabbedGroups(FALSE, CDovoMDITabOptions());
    if (mode == 1) area.EnableMDITabs(TRUE, CDovoMDITabOptions());
    if (mode == 2) area.EnableMDITabbedGroups(TRUE, CDovoMDITabOptions());
    ASSERT_EQ(m_mdiFrame->GetMDIClientMode(nullptr) != FALSE, mode != 0);
  }
  static CPoint ScreenCentre(CWnd& child, const CDovoFrameCaptionButton& button) {
    CRect window;
    child.GetWindowRect(window);
    return window.TopLeft() + button.GetRect().CenterPoint();
  }
  int NcPaintsOf(CWnd& window) {
    m_look->clear();
    window.SendMessage(WM_NCPAINT, 1);
    return m_look->count("OnNcPaint");
  }

  std::unique_ptr<CWinApp> m_ownApp;
  CDovoMDIFrameWnd* m_mdiFrame = nullptr;  // deletes itself with its window
  HWND m_mdiFrameHandle = nullptr;
};

// An ordinary child's caption and borders are the look's, saved for a
// person to look at; a maximized child and a tab group's child keep the
// system's.
TEST_F(MDIChildNonClientTest, TheLookDrawsAnOrdinaryChildsCaptionAndBorders) {
  CDovoMDIChildWnd* child = Open();
  child->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shot = wintest::captureWindow(child->GetSafeHwnd());
  ASSERT_TRUE(shot.valid());
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/mdi-child-look.png"));
  const CRect caption = child->m_Impl.CalcCaptionRect();
  ASSERT_FALSE(caption.IsRectEmpty());
  EXPECT_EQ(shot.pixel(caption.left + 70, caption.CenterPoint().y + 5), kCaptionColour) << "the caption band";
  EXPECT_EQ(shot.pixel(1, caption.bottom + 20), kBorderColour) << "the left border";
  EXPECT_EQ(child->m_Impl.m_lstCaptionSysButtons.GetCount(), 3) << "close, maximize, minimize";

  const struct {
    const char* what;
    int mode;
    bool maximized;
    int paints;
  } cases[] = {
      {"an ordinary child", 0, false, 1},
      {"a maximized child", 0, true, 0},
      {"a tab group's child", 2, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetMode(c.mode);
    CDovoMDIChildWnd* other = Open();
    if (c.maximized) other->MDIMaximize();
    EXPECT_EQ(NcPaintsOf(*other), c.paints);
    other->MDIDestroy();
  }
}

// The look's caption buttons of the child light up under the pointer, and
// a click on one asks the child for its command; the hit test answers the
// look's button, where the system's caption has none.
TEST_F(MDIChildNonClientTest, TheLooksCaptionButtonsTrackThePointerAndCommandTheChild) {
  m_look->m_ncButtonSize = CSize(40, 18);
  CDovoMDIChildWnd* child = Open();
  child->m_Impl.LayoutCaptionButtons();
  CDovoFrameCaptionButton* minimize = child->m_Impl.m_lstCaptionSysButtons.Find(CDovoFrameCaptionButton::kHitMinimize);
  ASSERT_NE(minimize, nullptr);
  const CPoint centre = ScreenCentre(*child, *minimize);
  EXPECT_EQ(child->SendMessage(WM_NCHITTEST, 0, Packed(centre)), CDovoFrameCaptionButton::kHitMinimize);

  child->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, Packed(centre));
  EXPECT_TRUE(minimize->m_bFocused) << "hot";
  child->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_TRUE(minimize->m_bPushed);
  child->SendMessage(WM_LBUTTONUP, 0, 0);
  MSG command;
  ASSERT_TRUE(::PeekMessageW(&command, child->GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
  EXPECT_EQ(command.wParam, static_cast<WPARAM>(SC_MINIMIZE));
}

// Activation reaches the look's record of the child's caption state: the
// child sent to the back is drawn inactive, the new one active.
TEST_F(MDIChildNonClientTest, TheLookHearsTheChildsActivation) {
  CDovoMDIChildWnd* inbox = Open();
  CDovoMDIChildWnd* sent = Open();
  m_look->clear();
  inbox->MDIActivate();
  const std::vector<wintest::LookCall> calls = m_look->calls();
  const auto heard = [&calls](CWnd& child, const char* state) {
    const std::string arguments = wintest::RecordingLook::describe(&child) + " " + state;
    for (const wintest::LookCall& call : calls) {
      if (call.operation == "OnNcActivate" && call.arguments == arguments) return true;
    }
    return false;
  };
  EXPECT_TRUE(heard(*sent, "inactive"));
  EXPECT_TRUE(heard(*inbox, "active"));
}

// Without a border the system keeps no caption row, so the child adds the
// look's; with the system's caption, or maximized, it adds none.
TEST_F(MDIChildNonClientTest, ABorderlessChildMakesRoomForTheLooksCaption) {
  const auto captionRoom = [this](BOOL lookDrawsCaption, bool maximized) {
    m_look->m_ownerDrawCaption = lookDrawsCaption;
    CDovoMDIChildWnd* child = Open(kPlainChild & ~WS_BORDER);
    EXPECT_EQ(child->GetStyle() & WS_BORDER, 0u);
    if (maximized) child->MDIMaximize();
    child->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    CRect window;
    child->GetWindowRect(window);
    CRect client;
    child->GetClientRect(client);
    child->ClientToScreen(client);
    child->MDIDestroy();
    m_look->m_ownerDrawCaption = TRUE;
    return client.top - window.top;
  };
  EXPECT_EQ(captionRoom(TRUE, false) - captionRoom(FALSE, false), ::GetSystemMetrics(SM_CYCAPTION));
  EXPECT_EQ(captionRoom(TRUE, true), captionRoom(FALSE, true));
}

// A new look takes the child over: its region, its caption state, and the
// active view hears of it. A tab group's child keeps the system's frame.
TEST_F(MDIChildNonClientTest, ANewLookTakesTheChildOverAndReachesItsView) {
  m_look->m_setWindowRegion = TRUE;
  const struct {
    const char* what;
    int mode;
    int regions;
  } cases[] = {
      {"an ordinary child", 0, 1},
      {"a tab group's child", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetMode(c.mode);
    CDovoMDIChildWnd* child = Open();
    auto* view = new LookChangeView;  // deletes itself with its window
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), child, AFX_IDW_PANE_FIRST));
    child->SetActiveView(view, FALSE);
    m_look->clear();
    child->SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
    EXPECT_EQ(m_look->count("OnSetWindowRegion"), c.regions);
    EXPECT_EQ(m_look->count("OnNcActivate"), c.regions);
    EXPECT_EQ(view->m_lookChanges, 1);
    child->MDIDestroy();
  }
}

// Under tab groups a frame change takes away the region the look had set
// while the child was an ordinary one.
TEST_F(MDIChildNonClientTest, UnderTabGroupsAFrameChangeRemovesTheLooksRegion) {
  m_look->m_setWindowRegion = TRUE;
  CDovoMDIChildWnd* child = Open();
  ASSERT_TRUE(child->m_Impl.m_bWindowRegionSet);
  child->SetWindowRgn(::CreateRectRgn(0, 0, 100, 100), FALSE);
  SetMode(2);
  child->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  EXPECT_FALSE(child->m_Impl.m_bWindowRegionSet);
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(::GetWindowRgn(child->GetSafeHwnd(), region), ERROR) << "no region";
  ::DeleteObject(region);
}

// The keyboard's system menu stays shut on a tabbed child, which shows
// none; an ordinary child opens it.
TEST_F(MDIChildNonClientTest, AltSpaceOpensNoSystemMenuOnATabbedChild) {
  const struct {
    const char* what;
    DWORD style;
    int keyMenus;
  } cases[] = {
      {"an ordinary child", kPlainChild, 1},
      {"a tabbed child", kTabbedChild, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* child = Open<KeyMenuChild>(c.style);
    child->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE);
    EXPECT_EQ(child->m_keyMenus, c.keyMenus);
    // The content covers the client area: nothing is erased under it.
    wintest::MemoryCanvas canvas(SIZE{8, 8});
    CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, 8, 8, RGB(1, 2, 3));
    EXPECT_NE(child->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc())), 0);
    EXPECT_EQ(canvas.pixel(4, 4), RGB(1, 2, 3));
    child->MDIDestroy();
  }
}

// A child that notes the widths it is resized to.
class ResizeNotingChild : public CDovoMDIChildWnd {
 public:
  std::vector<int> m_widths;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_WINDOWPOSCHANGING && (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOSIZE) == 0) {
      m_widths.push_back(reinterpret_cast<const WINDOWPOS*>(lParam)->cx);
    }
    return CDovoMDIChildWnd::WindowProc(message, wParam, lParam);
  }
};

// Shown without a border or a document, the child is nudged one pixel
// wider and back, so that the system makes room for the look's caption.
TEST_F(MDIChildNonClientTest, ABorderlessChildIsNudgedWhenShownSoItsCaptionGetsRoom) {
  const struct {
    const char* what;
    DWORD style;
    std::vector<int> widths;
  } cases[] = {
      {"without a border", (kPlainChild & ~WS_BORDER & ~WS_VISIBLE), {321, 320}},
      {"with a border", kPlainChild & ~WS_VISIBLE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* child = new ResizeNotingChild;  // deletes itself with its window
    ASSERT_TRUE(child->Create(nullptr, L"Drafts", c.style, CRect(20, 20, 340, 240), m_mdiFrame));
    wintest::pumpPendingMessages();
    child->m_widths.clear();
    child->ShowWindow(SW_SHOW);
    EXPECT_EQ(child->m_widths, c.widths);
    child->MDIDestroy();
  }
}

// A new title keeps the look's caption: the system draws its own caption
// with the text, and the child paints the look's over it again.
TEST_F(MDIChildNonClientTest, ANewTitleKeepsTheLooksCaption) {
  CDovoMDIChildWnd* child = Open();
  child->SetWindowText(L"Drafts");
  const wintest::MemoryCanvas shot = wintest::captureWindow(child->GetSafeHwnd());
  ASSERT_TRUE(shot.valid());
  const CRect caption = child->m_Impl.CalcCaptionRect();
  EXPECT_EQ(shot.pixel(caption.left + 70, caption.CenterPoint().y + 5), kCaptionColour);
}

// The child is one of the library's frames while it lives: a new look
// reaches it as it reaches the MDI frame.
TEST_F(MDIChildNonClientTest, ANewLookReachesEveryLiveChild) {
  m_look->m_setWindowRegion = TRUE;
  CDovoMDIChildWnd* child = Open();
  CFrameWnd* const listed = child;
  m_look->clear();
  CDovoVisualManager::NotifyFrames();
  EXPECT_EQ(m_look->count("OnSetWindowRegion"), 2) << "the MDI frame's region and the child's";
  child->MDIDestroy();
  EXPECT_EQ(CDovoFrameWnd::GetFrameList().Find(listed), nullptr) << "a child that is gone hears no more";
  m_look->clear();
  CDovoVisualManager::NotifyFrames();
  EXPECT_EQ(m_look->count("OnSetWindowRegion"), 1) << "the MDI frame's alone";
}

// In the frame's full screen an ordinary child may grow to the full-screen
// rectangle; under MDI tabs it keeps the system's limits.
TEST_F(MDIChildNonClientTest, InFullScreenAChildMayGrowToTheFullScreenRectangle) {
  CDovoFullScreenImpl& fullScreen = m_mdiFrame->m_Impl.m_FullScreen;
  fullScreen.m_bFullScreen = TRUE;
  fullScreen.m_rectFullScreen.SetRect(-4, -30, 1030, 776);
  const struct {
    const char* what;
    int mode;
    bool grows;
  } cases[] = {
      {"plain MDI", 0, true},
      {"MDI tabs", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetMode(c.mode);
    CDovoMDIChildWnd* child = Open();
    MINMAXINFO info = {};
    child->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(CSize(info.ptMaxSize) == CSize(1034, 806), c.grows);
    EXPECT_EQ(CSize(info.ptMaxTrackSize) == CSize(1034, 806), c.grows);
    child->MDIDestroy();
  }
  fullScreen.m_bFullScreen = FALSE;
}

}  // namespace
}  // namespace captiontest
