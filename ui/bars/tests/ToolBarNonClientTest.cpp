#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/bars/tests/ToolBarTesting.h"

namespace {

constexpr COLORREF kGripper = RGB(0x10, 0xA0, 0x30);
constexpr int kBarWidth = 200;
constexpr int kBarHeight = 30;
// A bar made by Create: borders of 1, a gripper of 7 on the reader's side
// and, docked at the top, a border line under it.
const CRect kDockedInsets(1 + 7, 1, 1, 1 + 1);

// The classic look, with grippers in a colour of their own.
class GripperLook : public wintest::RecordingLook {
 public:
  void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL /*bHorz*/, CDovoBaseControlBar* /*pBar*/) override {
    pDC->FillSolidRect(rectGripper, kGripper);
  }
};

// A window as it shows on screen, left to right as the user sees it: a
// mirrored window DC is read without its mirroring.
wintest::MemoryCanvas CaptureAsShown(CWnd& window) {
  window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  CRect bounds;
  window.GetWindowRect(bounds);
  wintest::MemoryCanvas canvas(bounds.Size());
  HDC source = ::GetWindowDC(window.GetSafeHwnd());
  ::SetLayout(source, 0);
  ::BitBlt(canvas.dc(), 0, 0, bounds.Width(), bounds.Height(), source, 0, 0, SRCCOPY);
  ::ReleaseDC(window.GetSafeHwnd(), source);
  return canvas;
}

class ToolBarNonClientTest : public testing::Test {
 protected:
  void TearDown() override {
    m_bar.DestroyWindow();
    m_dockBar.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // A toolbar made as the application makes one, docked across the top of a
  // dock bar that is mirrored with `rightToLeft`.
  void CreateDocked(BOOL rightToLeft) {
    ASSERT_TRUE(m_dockBar.CreateEx(rightToLeft ? WS_EX_LAYOUTRTL : 0, AfxRegisterWndClass(0), L"",
                                   WS_CHILD | WS_VISIBLE, CRect(0, 0, kBarWidth + 20, kBarHeight + 20),
                                   CWnd::FromHandle(m_host.handle()), 0xE81B, DWORD{0}));
    m_dockBar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_bar.Create(&m_dockBar, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0x81));
    for (const UINT command : {101, 102, 103}) {
      auto* button = new CDovoToolbarButton(command, -1, L"Go");
      button->m_bText = TRUE;
      button->m_bImage = FALSE;
      m_bar.InsertButton(button);
    }
    m_bar.SetWindowPos(nullptr, 10, 10, kBarWidth, kBarHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void Destroy() {
    m_bar.DestroyWindow();
    m_bar.RemoveAllButtons();
    m_dockBar.DestroyWindow();
  }
  // The screen rectangles of the window and of its client area.
  void ScreenRects(CRect& window, CRect& client) {
    m_bar.GetWindowRect(window);
    m_bar.GetClientRect(client);
    m_bar.ClientToScreen(client);
    client.NormalizeRect();
  }

  ClassWideToolBarState m_classState;
  wintest::TestWindow m_host{SIZE{260, 120}};
  CDovoDockBar m_dockBar;
  TestToolBar m_bar;
};

TEST_F(ToolBarNonClientTest, ADockedToolBarKeepsItsGripperStripOnTheReadersSide) {
  GripperLook look;
  for (const BOOL rightToLeft : {FALSE, TRUE}) {
    SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
    CreateDocked(rightToLeft);

    CRect window;
    CRect client;
    ScreenRects(window, client);
    const int leading = rightToLeft ? window.right - client.right : client.left - window.left;
    const int trailing = rightToLeft ? client.left - window.left : window.right - client.right;
    EXPECT_EQ(leading, kDockedInsets.left);
    EXPECT_EQ(trailing, kDockedInsets.right);
    EXPECT_EQ(client.top - window.top, kDockedInsets.top);
    EXPECT_EQ(window.bottom - client.bottom, kDockedInsets.bottom);
    // The bar's own measure of its edges, from the side it starts.
    EXPECT_EQ(m_bar.GetNonClientBorders(), kDockedInsets);

    const wintest::MemoryCanvas canvas = CaptureAsShown(m_bar);
    ASSERT_TRUE(canvas.valid());
    const auto shown = [&](int x) { return canvas.pixel(rightToLeft ? kBarWidth - 1 - x : x, kBarHeight / 2); };
    EXPECT_EQ(shown(3), kGripper);
    EXPECT_NE(shown(kBarWidth - 4), kGripper);
    EXPECT_EQ(canvas.countPixels(kGripper, CRect(kDockedInsets.left, 0, kBarWidth - kDockedInsets.left, kBarHeight)),
              0);
    Destroy();
  }
}

// The bar's size is its buttons' plus its edges, in either reading order.
TEST_F(ToolBarNonClientTest, TheFixedLayoutMakesRoomForTheEdgesInBothReadingOrders) {
  CreateDocked(FALSE);
  const CSize leftToRight = m_bar.CalcFixedLayout(FALSE, TRUE);
  const CSize buttons = m_bar.CalcSize(FALSE);
  Destroy();
  CreateDocked(TRUE);
  const CSize rightToLeft = m_bar.CalcFixedLayout(FALSE, TRUE);

  EXPECT_EQ(leftToRight,
            buttons + CSize(kDockedInsets.left + kDockedInsets.right, kDockedInsets.top + kDockedInsets.bottom));
  EXPECT_EQ(rightToLeft, leftToRight);
}

TEST_F(ToolBarNonClientTest, TheGripperShowsTheMoveCursorAndTheButtonsDoNot) {
  CreateDocked(FALSE);
  CRect window;
  m_bar.GetWindowRect(window);
  const struct {
    const char* name;
    CPoint screen;
    BOOL move;
  } cases[] = {
      {"gripper", CPoint(window.left + 3, window.top + kBarHeight / 2), TRUE},
      {"first button", CPoint(window.left + kDockedInsets.left + 8, window.top + kBarHeight / 2), FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ::SetCursor(nullptr);
    ASSERT_TRUE(::SetCursorPos(test.screen.x, test.screen.y));

    m_bar.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_bar.GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));

    EXPECT_EQ(::GetCursor() == dovoGlobalData.m_cursorMove, test.move);
  }
}

// The classic look's gripper is where a reader starts, and the far end of
// the bar, past the buttons, is plain; both bars are saved side by side.
TEST_F(ToolBarNonClientTest, TheClassicLookDrawsTheGripperOnTheReadersSide) {
  std::vector<wintest::MemoryCanvas> canvases;
  for (const BOOL rightToLeft : {FALSE, TRUE}) {
    SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
    CreateDocked(rightToLeft);
    canvases.push_back(CaptureAsShown(m_bar));
    const wintest::MemoryCanvas& canvas = canvases.back();
    ASSERT_TRUE(canvas.valid());
    // Columns counted from the reader's side.
    const auto shown = [&](int x, int y) { return canvas.pixel(rightToLeft ? kBarWidth - 1 - x : x, y); };
    const COLORREF face = shown(kBarWidth - 10, kBarHeight / 2);
    const auto marked = [&](int from, int to) {
      int count = 0;
      // Clear of the etched line a bar that cannot float has along its top.
      for (int y = 3; y < kBarHeight - 3; ++y) {
        for (int x = from; x < to; ++x) count += shown(x, y) != face ? 1 : 0;
      }
      return count;
    };
    EXPECT_GT(marked(1, kDockedInsets.left - 1), 0) << "the gripper";
    EXPECT_EQ(marked(kBarWidth - kDockedInsets.left, kBarWidth - 2), 0) << "the far end";
    Destroy();
  }

  const int gap = 8;
  wintest::MemoryCanvas sideBySide(SIZE{2 * kBarWidth + gap, kBarHeight});
  ::PatBlt(sideBySide.dc(), 0, 0, 2 * kBarWidth + gap, kBarHeight, WHITENESS);
  ::BitBlt(sideBySide.dc(), 0, 0, kBarWidth, kBarHeight, canvases[0].dc(), 0, 0, SRCCOPY);
  ::BitBlt(sideBySide.dc(), kBarWidth + gap, 0, kBarWidth, kBarHeight, canvases[1].dc(), 0, 0, SRCCOPY);
  wintest::savePng(sideBySide, TEST_OUTPUT_DIR "/toolbar-gripper-ltr-rtl.png");
}

}  // namespace
