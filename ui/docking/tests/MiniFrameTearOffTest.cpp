// A menu bar torn off a popup menu follows the mouse until the button is
// released, or goes when the move is cancelled and the menu comes back.
#include <gtest/gtest.h>

#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/tests/MiniFrameTestSupport.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoMenuFrameHooks.h"

namespace {

using docktest::MiniFrameTest;

struct Input {
  UINT message;
  WPARAM wParam;
};

class MiniFrameTearOffTest : public MiniFrameTest {
 protected:
  void TearDown() override {
    DropTornOffBar();
    MiniFrameTest::TearDown();
  }

  // A shown popup menu and, floating beside it, the bar torn off it, listed
  // with the frame's torn-off bars.
  void TearOffBar() {
    m_menu = new CDovoPopupMenu;
    ASSERT_TRUE(m_menu->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                 CRect(100, 100, 260, 300), nullptr, 0));
    m_menu->m_bAutoDelete = TRUE;
    m_menuWindow = m_menu->GetSafeHwnd();
    m_floating = new CDovoMiniFrameWnd;
    ASSERT_TRUE(m_floating->Create(L"", WS_VISIBLE, CRect(120, 110, 320, 170), m_frame));
    m_bar = new CDovoToolBar;
    ASSERT_TRUE(m_bar->Create(m_floating, WS_CHILD | WS_VISIBLE | CBRS_TOP, 210));
    m_floating->AddControlBar(m_bar);
    m_barWindow = m_bar->GetSafeHwnd();
    TornOff().AddTail(m_bar);
  }
  void DropTornOffBar() {
    ::ReleaseCapture();
    if (::IsWindow(m_barWindow)) {
      TornOff().RemoveAt(TornOff().Find(m_bar));
      m_floating->DestroyWindow();
      delete m_bar;
    }
    if (::IsWindow(m_menuWindow)) m_menu->DestroyWindow();
    m_barWindow = m_menuWindow = nullptr;
  }

  CList<CDovoControlBar*, CDovoControlBar*>& TornOff() { return *dovo_menu_frame::TearOffBars(m_frame); }

  // Posts the input the loop reads; a mouse move goes to the screen point.
  void Post(const Input& input, CPoint screen) {
    CPoint client = screen;
    m_bar->ScreenToClient(&client);
    const LPARAM lParam = input.message == WM_MOUSEMOVE ? MAKELPARAM(client.x, client.y) : 0;
    ::PostMessageW(m_barWindow, input.message, input.wParam, lParam);
  }

  CDovoPopupMenu* m_menu = nullptr;
  HWND m_menuWindow = nullptr;
  // Deletes itself with its window.
  CDovoMiniFrameWnd* m_floating = nullptr;
  CDovoToolBar* m_bar = nullptr;
  HWND m_barWindow = nullptr;
};

TEST_F(MiniFrameTearOffTest, TheBarFollowsTheMouseUntilReleasedOrGoesWhenTheMoveIsCancelled) {
  const struct {
    const char* name;
    std::vector<Input> inputs;
    bool kept;
  } cases[] = {
      {"released", {{WM_MOUSEMOVE, 0}, {WM_LBUTTONUP, 0}}, true},
      {"right button", {{WM_MOUSEMOVE, 0}, {WM_RBUTTONDOWN, MK_RBUTTON}}, false},
      {"Esc after another key", {{WM_MOUSEMOVE, 0}, {WM_KEYDOWN, 'A'}, {WM_KEYDOWN, VK_ESCAPE}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearOffBar();
    CRect start;
    m_floating->GetWindowRect(start);
    // The cursor takes the frame at the middle of its top, 5 pixels down.
    const CPoint to(400, 300);
    for (const Input& input : c.inputs) Post(input, to);
    m_menu->ShowWindow(SW_SHOWNA);

    EXPECT_EQ(m_floating->MoveTearOffBar(m_menu) != FALSE, c.kept);
    EXPECT_NE(::GetCapture(), m_barWindow);
    EXPECT_FALSE(::PeekMessageW(nullptr, m_barWindow, 0, 0, PM_NOREMOVE)) << "every posted input was read";
    if (c.kept) {
      CRect moved;
      m_floating->GetWindowRect(moved);
      EXPECT_EQ(moved.TopLeft(), to - CSize(start.Width() / 2, 5));
      EXPECT_EQ(moved.Size(), start.Size());
      EXPECT_FALSE(::IsWindowVisible(m_menuWindow)) << "the menu closes";
      EXPECT_TRUE(::IsWindow(m_barWindow));
      EXPECT_NE(TornOff().Find(m_bar), nullptr);
    } else {
      EXPECT_TRUE(::IsWindowVisible(m_menuWindow)) << "the menu comes back";
      EXPECT_FALSE(::IsWindow(m_barWindow)) << "the bar goes";
      EXPECT_TRUE(TornOff().IsEmpty());
    }
    DropTornOffBar();
  }
}

TEST_F(MiniFrameTearOffTest, NothingMovesWhileAnotherWindowHasTheMouse) {
  TearOffBar();
  CRect start;
  m_floating->GetWindowRect(start);
  m_frame->SetCapture();
  Post({WM_MOUSEMOVE, 0}, CPoint(400, 300));
  EXPECT_FALSE(m_floating->MoveTearOffBar(m_menu));
  EXPECT_EQ(::GetCapture(), m_frame->GetSafeHwnd());
  CRect after;
  m_floating->GetWindowRect(after);
  EXPECT_EQ(after, start);
  EXPECT_TRUE(::IsWindow(m_barWindow));
  MSG msg;
  while (::PeekMessageW(&msg, m_barWindow, 0, 0, PM_REMOVE)) {
  }
}

}  // namespace
