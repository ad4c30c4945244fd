/*
 * Checks how a menu is resized by its gripper: which hit-test code the band answers, how far the
 * size follows the mouse, and how a resize ends. The fixture sets the window size and the resize
 * fields by hand. Tests post mouse messages first and then call TrackResize, which reads them from
 * the queue in its own loop until a button release, a refusal or a quit ends it. The last tests
 * watch the resizing flags during a new layout and a quit that arrives in the middle of the loop.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

// A resizable menu at (100, 100) whose gripper band the layout put at the
// bottom of its 80 x 60 client area.
class PopupMenuResizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_popup.Create(&m_fixture.frame(), 100, 100, nullptr));
    m_popup.m_nShadowDepth = 0;
    // The numbers in the tests rest on this place and size: screen point (110, 152) is client
    // point (10, 52), inside the band from y = 48 to 60.
    m_popup.SetWindowPos(nullptr, 100, 100, 80, 60, SWP_NOZORDER | SWP_NOACTIVATE);
    m_popup.m_bResizable = TRUE;
    m_popup.m_sizeMinResize = CSize(40, 30);
    m_popup.m_rectGripper = CRect(0, 48, 80, 60);
  }
  void TearDown() override {
    if (m_popup.GetSafeHwnd() != nullptr) m_popup.DestroyWindow();
    // Mouse messages a refused resize left unread.
    MSG leftOver;
    // A null window takes the mouse messages of every window of this thread.
    while (::PeekMessageW(&leftOver, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
  }
  LRESULT HitAt(int x, int y) { return m_popup.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)); }
  // Takes screen coordinates, as the tests think in them, but posts client ones, as mouse messages
  // carry them. Posting only queues the message; it is handled when TrackResize runs.
  void PostMouse(UINT message, CPoint screen) {
    m_popup.ScreenToClient(&screen);
    m_popup.PostMessage(message, 0, MAKELPARAM(screen.x, screen.y));
  }

  popuptest::FrameFixture m_fixture;
  CDovoPopupMenu m_popup;
};

TEST_F(PopupMenuResizeTest, TheGripperAnswersTheSidesItResizes) {
  const struct {
    const char* what;
    BOOL verticalOnly;
    BOOL atTop;
    CPoint point;
    LRESULT code;
  } cases[] = {
      {"vertical, bottom band", TRUE, FALSE, CPoint(110, 152), HTBOTTOM},
      {"vertical, top band", TRUE, TRUE, CPoint(110, 152), HTTOP},
      {"both, right end of the band", FALSE, FALSE, CPoint(175, 152), HTBOTTOMRIGHT},
      {"both, top band", FALSE, TRUE, CPoint(175, 152), HTTOPRIGHT},
      {"both, left of the square", FALSE, FALSE, CPoint(110, 152), HTCLIENT},
      {"above the band", TRUE, FALSE, CPoint(110, 120), HTCLIENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A minimum width of 0 is what makes the menu resize vertically only.
    m_popup.m_sizeMinResize.cx = c.verticalOnly ? 0 : 40;
    // Only the flag changes and the band stays at y = 48, so a top code shows that the flag, not
    // the position, picks the side.
    m_popup.m_bGripperAtTop = c.atTop;
    EXPECT_EQ(HitAt(c.point.x, c.point.y), c.code);
  }
}

// The last move is 50 right of and 10 below the window's corner at (100, 100). The width becomes
// 50 plus both borders, while the height of 10 is raised to the minimum of 30.
TEST_F(PopupMenuResizeTest, ResizingStopsAtTheMinimumHeight) {
  PostMouse(WM_MOUSEMOVE, CPoint(170, 200));
  PostMouse(WM_MOUSEMOVE, CPoint(150, 110));
  PostMouse(WM_LBUTTONUP, CPoint(150, 110));
  EXPECT_TRUE(m_popup.TrackResize());
  EXPECT_EQ(m_popup.m_sizeUser, CSize(50 + 2 * m_popup.GetBorderSize(), 30))
      << "10 pixels high would be under the minimum";
  EXPECT_TRUE(m_popup.m_bUserResized);
  EXPECT_FALSE(m_popup.m_bResizing);
  EXPECT_EQ(::GetCapture(), nullptr);
}

// The mouse goes to x = 300, yet the width stays 80. The height follows it: 190 - 100 = 90.
TEST_F(PopupMenuResizeTest, VerticalResizingKeepsTheWidth) {
  m_popup.m_sizeMinResize = CSize(0, 30);
  PostMouse(WM_MOUSEMOVE, CPoint(300, 190));
  PostMouse(WM_LBUTTONUP, CPoint(300, 190));
  EXPECT_TRUE(m_popup.TrackResize());
  EXPECT_EQ(m_popup.m_sizeUser, CSize(80, 90));
}

TEST_F(PopupMenuResizeTest, AnotherWindowsCaptureRefusesTheResize) {
  CWnd other;
  ASSERT_TRUE(
      other.CreateEx(0, AfxRegisterWndClass(0), L"Other", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), nullptr, 0));
  // TrackResize must find the mouse already captured, give up without a change, and leave the
  // capture with its holder.
  other.SetCapture();
  PostMouse(WM_MOUSEMOVE, CPoint(170, 200));
  EXPECT_FALSE(m_popup.TrackResize());
  EXPECT_FALSE(m_popup.m_bUserResized);
  EXPECT_EQ(::GetCapture(), other.GetSafeHwnd());
  ::ReleaseCapture();
  other.DestroyWindow();
}

// An item that notes whether its menu and bar were marked as resizing when it moved.
class ResizeWatchingItem : public FixedSizeMenuItem {
 public:
  ResizeWatchingItem(CSize size, const CDovoPopupMenu& menu) : FixedSizeMenuItem(size), m_menu(menu) {}
  // The flags are read at the moment of the move because both are FALSE again once RelayoutItems
  // has returned. If the parent is not an items bar the cast gives null and the result is false.
  void OnMove() override {
    const auto* bar = dynamic_cast<CDovoPopupMenuBar*>(m_pWndParent);
    m_movedWhileResizing = m_menu.m_bResizing && bar != nullptr && bar->m_bResizing;
  }
  BOOL m_movedWhileResizing = FALSE;

 private:
  const CDovoPopupMenu& m_menu;
};

TEST_F(PopupMenuResizeTest, RelayoutItemsRearrangesTheItemsMarkedAsResizing) {
  CDovoPopupMenuBar* bar = m_popup.GetMenuBar();
  const int rowHeight = bar->GetRowHeight();
  for (int row = 0; row < 3; ++row) {
    auto item = std::make_unique<ResizeWatchingItem>(CSize(60, rowHeight), m_popup);
    // The rows start out unscrolled, with row 0 at the top, so the new layout has to move them.
    item->m_rect = CRect(0, row * rowHeight, 60, (row + 1) * rowHeight);
    bar->AddItem(std::move(item));
  }
  // With one row hidden above, the first item must end at 1 - rowHeight: for rows of 20 pixels, at
  // -19.
  bar->m_nFirstVisibleRow = 1;

  m_popup.RelayoutItems();
  auto* first = static_cast<ResizeWatchingItem*>(m_popup.GetMenuItem(0));
  EXPECT_EQ(first->m_rect.top, 1 - rowHeight) << "one row scrolled off";
  EXPECT_TRUE(first->m_movedWhileResizing);
  EXPECT_FALSE(m_popup.m_bResizing);
  EXPECT_FALSE(bar->m_bResizing);
}

// A window that quits the application when it receives WM_APP.
LRESULT CALLBACK QuitOnApp(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The quit is posted from inside a window procedure so that it happens while TrackResize is
  // dispatching messages.
  if (message == WM_APP) ::PostQuitMessage(7);
  return ::DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(PopupMenuResizeTest, AQuitDuringTheResizeIsPostedAgain) {
  WNDCLASSW quitClass = {};
  quitClass.lpfnWndProc = &QuitOnApp;
  quitClass.hInstance = ::GetModuleHandleW(nullptr);
  quitClass.lpszClassName = L"PopupMenuResizeQuit";
  ::RegisterClassW(&quitClass);
  const HWND quitter = ::CreateWindowW(L"PopupMenuResizeQuit", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                       quitClass.hInstance, nullptr);
  ASSERT_NE(quitter, nullptr);
  // No button release is posted, so only the quit can end this resize.
  PostMouse(WM_MOUSEMOVE, CPoint(170, 200));
  ::PostMessageW(quitter, WM_APP, 0, 0);
  EXPECT_FALSE(m_popup.TrackResize());
  EXPECT_TRUE(m_popup.m_bUserResized) << "the move before the quit was followed";
  EXPECT_FALSE(m_popup.m_bResizing);
  EXPECT_EQ(::GetCapture(), nullptr);
  MSG quit = {};
  // TrackResize's loop takes WM_QUIT off the queue, so the outer message loop would miss it unless
  // it were posted again with its exit code. Removing it here also keeps it from ending the loop
  // of a later test.
  EXPECT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 7u);
  ::DestroyWindow(quitter);
}

}  // namespace
