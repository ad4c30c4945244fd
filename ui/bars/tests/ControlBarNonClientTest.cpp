#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/PaintProbe.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoControlBarImpl.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

namespace {

constexpr COLORREF kParent = RGB(0x20, 0x60, 0xC0);
constexpr COLORREF kClient = RGB(0xF0, 0xF0, 0x80);
constexpr COLORREF kNonClient = RGB(0x90, 0x90, 0x90);
constexpr COLORREF kGripper = RGB(0x10, 0xA0, 0x30);
constexpr int kBarWidth = 160;
constexpr int kBarHeight = 30;

// Fills every bar in a colour that tells the dock bar, a bar's client area
// and its non-client area apart, and grippers in one of their own; borders
// are the classic look's.
class StripLook : public wintest::RecordingLook {
 public:
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea) override {
    const COLORREF colour = bNCArea ? kNonClient : dynamic_cast<CDovoDockBar*>(pBar) != nullptr ? kParent : kClient;
    pDC->FillSolidRect(rectClip.IsRectEmpty() ? rectClient : rectClip, colour);
  }
  void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL /*bHorz*/, CDovoBaseControlBar* /*pBar*/) override {
    pDC->FillSolidRect(rectGripper, kGripper);
  }
};

// A bar whose non-client area is its painter's, as a toolbar's is.
class PaintedBar : public CDovoControlBar {
 public:
  CDovoControlBarImpl m_painter{this};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCCALCSIZE) {
      RECT& rect = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
      m_painter.CalcNcSize(rect);
      return 0;
    }
    if (message == WM_NCPAINT) {
      m_painter.DrawNcArea();
      return 0;
    }
    return CDovoControlBar::WindowProc(message, wParam, lParam);
  }
};

class ControlBarNonClientTest : public testing::Test {
 protected:
  void TearDown() override {
    m_bar.DestroyWindow();
    m_dockBar.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // A docked bar across the top of a dock bar, mirrored with `rightToLeft`.
  void CreateDocked(DWORD barStyle, BOOL rightToLeft) {
    const DWORD exStyle = rightToLeft ? WS_EX_LAYOUTRTL : 0;
    ASSERT_TRUE(m_dockBar.CreateEx(exStyle, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE,
                                   CRect(0, 0, kBarWidth + 20, kBarHeight + 20), CWnd::FromHandle(m_host.handle()),
                                   0xE81B, DWORD{0}));
    m_dockBar.m_dwBarStyle = CBRS_ALIGN_TOP;
    m_bar.m_parentDockBar = &m_dockBar;
    CreateBar(&m_dockBar, barStyle | CBRS_ALIGN_TOP);
  }
  void CreateBar(CWnd* parent, DWORD barStyle) {
    ASSERT_TRUE(m_bar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 10, 10), parent,
                               0x81, DOVO_CBRS_FLOAT));
    m_bar.m_dwBarStyle = barStyle;
    // The style was set after creation: the frame is measured again.
    m_bar.SetWindowPos(nullptr, 10, 10, kBarWidth, kBarHeight, SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  // The bar as it shows on screen, left to right as the user sees it: a
  // mirrored bar's window DC is read without its mirroring.
  wintest::MemoryCanvas Capture() {
    m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
    return CaptureAsShown();
  }
  wintest::MemoryCanvas CaptureAsShown() {
    CRect window;
    m_bar.GetWindowRect(window);
    wintest::MemoryCanvas canvas(window.Size());
    HDC source = ::GetWindowDC(m_bar.GetSafeHwnd());
    ::SetLayout(source, 0);
    ::BitBlt(canvas.dc(), 0, 0, window.Width(), window.Height(), source, 0, 0, SRCCOPY);
    ::ReleaseDC(m_bar.GetSafeHwnd(), source);
    return canvas;
  }
  static CRect Bounds(const wintest::MemoryCanvas& canvas, COLORREF colour) {
    return wintest::boundsOf(canvas, colour, CRect(0, 0, canvas.size().cx, canvas.size().cy));
  }

  StripLook m_look;
  wintest::TestWindow m_host{SIZE{240, 120}};
  CDovoDockBar m_dockBar;
  PaintedBar m_bar;
};

TEST_F(ControlBarNonClientTest, ADockedHorizontalBarKeepsItsGripperStripOnItsLeadingSide) {
  const struct {
    const char* name;
    DWORD style;
    BOOL rightToLeft;
    int leading;   // the strip where a reader starts, with the gripper
    int trailing;  // the other side
    BOOL gripper;
  } cases[] = {
      {"gripper", CBRS_GRIPPER, FALSE, 7 + 6, 6, TRUE},
      {"gripper and left border", CBRS_GRIPPER | CBRS_BORDER_LEFT, FALSE, 1 + 6 + 7, 6, TRUE},
      {"no gripper", CBRS_BORDER_LEFT, FALSE, 1 + 6, 6, FALSE},
      {"right to left, gripper", CBRS_GRIPPER, TRUE, 7 + 6, 6, TRUE},
      {"right to left, gripper and left border", CBRS_GRIPPER | CBRS_BORDER_LEFT, TRUE, 1 + 6 + 7, 6, TRUE},
      {"right to left, no gripper", CBRS_BORDER_LEFT, TRUE, 1 + 6, 6, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CreateDocked(test.style, test.rightToLeft);
    const wintest::MemoryCanvas canvas = Capture();
    ASSERT_TRUE(canvas.valid());
    ASSERT_EQ(canvas.size().cx, kBarWidth);
    CRect window;
    m_bar.GetWindowRect(window);
    CRect client;
    m_bar.GetClientRect(client);
    m_bar.ClientToScreen(client);
    client.NormalizeRect();
    const int left = client.left - window.left;
    const int right = window.right - client.right;
    EXPECT_EQ(test.rightToLeft ? right : left, test.leading);
    EXPECT_EQ(test.rightToLeft ? left : right, test.trailing);
    EXPECT_EQ(client.top - window.top, 2);
    EXPECT_EQ(window.bottom - client.bottom, 2);

    // Probed from the reader's side, away from the edges of each part.
    const auto shown = [&](int x) { return canvas.pixel(test.rightToLeft ? kBarWidth - 1 - x : x, kBarHeight / 2); };
    const int borderLine = (test.style & CBRS_BORDER_LEFT) != 0 ? 1 : 0;
    EXPECT_EQ(shown(borderLine + 3), test.gripper ? kGripper : kNonClient);
    EXPECT_EQ(shown(kBarWidth / 2), kClient);
    EXPECT_EQ(shown(kBarWidth - 3), kNonClient);
    const CRect gripper = Bounds(canvas, kGripper);
    if (!test.gripper) {
      EXPECT_TRUE(gripper.IsRectEmpty());
    }
    if (!test.rightToLeft) {
      // Mirrored drawing may land a column aside on some platforms; a plain
      // bar is exact to the pixel.
      const CRect painted = Bounds(canvas, kClient);
      EXPECT_EQ(painted.left, test.leading);
      EXPECT_EQ(kBarWidth - painted.right, test.trailing);
      EXPECT_EQ(painted.top, 2);
      EXPECT_EQ(painted.bottom, kBarHeight - 2);
      if (test.gripper) {
        // The gripper fills the strip between the border line and the client area.
        EXPECT_EQ(gripper.left, borderLine);
        EXPECT_EQ(painted.left - gripper.right, 1);
      }
    }
    if (!test.rightToLeft && test.gripper) wintest::savePng(canvas, TEST_OUTPUT_DIR "/control-bar-gripper.png");
    m_bar.DestroyWindow();
    m_dockBar.DestroyWindow();
  }
}

// In a mirrored frame the bar is the mirror image of itself in a plain one:
// the gripper strip and the client area change sides. Mirrored drawing may
// land a column aside on some platforms, so edges may differ by one pixel.
TEST_F(ControlBarNonClientTest, ARightToLeftBarIsTheMirrorImageOfALeftToRightOne) {
  CreateDocked(CBRS_GRIPPER | CBRS_BORDER_ANY, FALSE);
  const wintest::MemoryCanvas leftToRight = Capture();
  m_bar.DestroyWindow();
  m_dockBar.DestroyWindow();
  CreateDocked(CBRS_GRIPPER | CBRS_BORDER_ANY, TRUE);
  const wintest::MemoryCanvas rightToLeft = Capture();
  ASSERT_TRUE(leftToRight.valid());
  ASSERT_TRUE(rightToLeft.valid());

  const auto mirrored = [](CRect rect) {
    return CRect(kBarWidth - rect.right, rect.top, kBarWidth - rect.left, rect.bottom);
  };
  const auto withinAColumn = [](const CRect& actual, const CRect& expected) {
    return std::abs(actual.left - expected.left) <= 1 && std::abs(actual.right - expected.right) <= 1 &&
           actual.top == expected.top && actual.bottom == expected.bottom;
  };
  for (const COLORREF colour : {kGripper, kClient}) {
    const CRect plain = Bounds(leftToRight, colour);
    ASSERT_FALSE(plain.IsRectEmpty());
    const CRect shown = Bounds(rightToLeft, colour);
    EXPECT_TRUE(withinAColumn(shown, mirrored(plain)))
        << "shown " << shown.left << ".." << shown.right << ", mirror of " << plain.left << ".." << plain.right;
  }

  const int gap = 8;
  wintest::MemoryCanvas sideBySide(SIZE{2 * kBarWidth + gap, kBarHeight});
  ::PatBlt(sideBySide.dc(), 0, 0, 2 * kBarWidth + gap, kBarHeight, WHITENESS);
  ::BitBlt(sideBySide.dc(), 0, 0, kBarWidth, kBarHeight, leftToRight.dc(), 0, 0, SRCCOPY);
  ::BitBlt(sideBySide.dc(), kBarWidth + gap, 0, kBarWidth, kBarHeight, rightToLeft.dc(), 0, 0, SRCCOPY);
  wintest::savePng(sideBySide, TEST_OUTPUT_DIR "/control-bar-gripper-ltr-rtl.png");
}

// The gripper is where the non-client strip is, as the bar counts: its
// client coordinates and its window DC both start on the reader's side.
TEST_F(ControlBarNonClientTest, TheGripperRectangleIsTheSameInBothReadingOrders) {
  for (const BOOL rightToLeft : {FALSE, TRUE}) {
    SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
    CreateDocked(CBRS_GRIPPER | CBRS_BORDER_LEFT, rightToLeft);
    CRect client;
    m_bar.m_painter.GetGripperRect(client, TRUE);
    CRect window;
    m_bar.m_painter.GetGripperRect(window, FALSE);

    EXPECT_EQ(client, CRect(-(1 + 6 + 7), -2, -1, kBarHeight - 2));
    EXPECT_EQ(window, CRect(0, 0, 1 + 6 + 7 - 1, kBarHeight));
    m_bar.DestroyWindow();
    m_dockBar.DestroyWindow();
  }
}

// A WM_NCPAINT for part of the window paints that part only; the update
// region is in screen coordinates, which a mirrored bar does not share.
TEST_F(ControlBarNonClientTest, APaintOfTheGripperStripLeavesTheOtherSideAlone) {
  for (const BOOL rightToLeft : {FALSE, TRUE}) {
    SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
    CreateDocked(CBRS_GRIPPER, rightToLeft);
    m_bar.RedrawWindow(nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME | RDW_NOERASE | RDW_UPDATENOW);
    HDC dc = ::GetWindowDC(m_bar.GetSafeHwnd());
    ::PatBlt(dc, 0, 0, kBarWidth, kBarHeight, BLACKNESS);
    ::ReleaseDC(m_bar.GetSafeHwnd(), dc);
    CRect screen;
    m_bar.GetWindowRect(screen);
    const int strip = 7 + 6;
    CRect leading = screen;
    if (rightToLeft) {
      leading.left = leading.right - strip;
    } else {
      leading.right = leading.left + strip;
    }
    CRgn update;
    ASSERT_TRUE(update.CreateRectRgnIndirect(&leading));

    m_bar.SendMessage(WM_NCPAINT, reinterpret_cast<WPARAM>(update.GetSafeHandle()));

    const wintest::MemoryCanvas canvas = CaptureAsShown();
    // Counted from the reader's side.
    const auto shown = [&](int x) { return canvas.pixel(rightToLeft ? kBarWidth - 1 - x : x, kBarHeight / 2); };
    EXPECT_EQ(shown(3), kGripper);
    EXPECT_EQ(shown(kBarWidth - 3), RGB(0, 0, 0)) << "outside the update region";
    m_bar.DestroyWindow();
    m_dockBar.DestroyWindow();
  }
}

TEST_F(ControlBarNonClientTest, AFloatingBarHasNoGripper) {
  // A frame deletes itself once its window is gone.
  auto* frame = new CDovoMiniFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(300, 50, 500, 120)));
  CreateBar(frame, CBRS_ALIGN_TOP | CBRS_GRIPPER | CBRS_FLOATING | CBRS_BORDER_LEFT);
  ASSERT_TRUE(m_bar.IsFloating());

  const wintest::MemoryCanvas canvas = Capture();

  const CRect client = Bounds(canvas, kClient);
  EXPECT_EQ(client.left, 6) << "neither gripper nor border line";
  EXPECT_EQ(kBarWidth - client.right, 6);
  EXPECT_TRUE(Bounds(canvas, kGripper).IsRectEmpty());
  CRect gripper;
  m_bar.m_painter.GetGripperRect(gripper, TRUE);
  EXPECT_TRUE(gripper.IsRectEmpty());
  m_bar.DestroyWindow();
  frame->DestroyWindow();
}

TEST_F(ControlBarNonClientTest, TransparentBordersShowTheParentAndNoBorderLines) {
  CreateDocked(CBRS_BORDER_ANY, FALSE);
  m_bar.m_bTransparentBorders = TRUE;

  const wintest::MemoryCanvas canvas = Capture();

  const CRect client = Bounds(canvas, kClient);
  ASSERT_EQ(client.left, 1 + 6);
  // Every pixel outside the client area is the parent's.
  const CRect window(0, 0, kBarWidth, kBarHeight);
  const int nonClientPixels = window.Width() * window.Height() - client.Width() * client.Height();
  EXPECT_EQ(canvas.countPixels(kParent, window), nonClientPixels);
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/control-bar-transparent-borders.png");
}

TEST_F(ControlBarNonClientTest, OpaqueBordersAreDrawnByTheLook) {
  CreateDocked(CBRS_BORDER_ANY, FALSE);

  const wintest::MemoryCanvas canvas = Capture();

  EXPECT_EQ(canvas.countPixels(kParent, CRect(0, 0, kBarWidth, kBarHeight)), 0);
  EXPECT_EQ(canvas.pixel(3, kBarHeight / 2), kNonClient);
  EXPECT_NE(canvas.pixel(0, kBarHeight / 2), kNonClient) << "the left border line";
}

}  // namespace
