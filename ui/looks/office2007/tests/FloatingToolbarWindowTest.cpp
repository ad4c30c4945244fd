/*
 * Checks the border around a floating toolbar on a real window, under the classic look and under
 * the 2007 one. A host window answers WM_NCPAINT by letting the current look paint its frame, and
 * the tests then read pixels back from the window. The look has to be made current before the
 * window is built, as painting asks for the current one each time. Both tests end by showing that
 * the toolbar draws no border of its own while it floats.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/BarWindows.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using FloatingToolbarWindowTest = RealStyleFixture;

// A toolbar floating in a shown mini frame with a sizing border and no
// caption; the frame's border is painted by the current look, as the docking
// framework paints it on WM_NCPAINT.
class FloatingToolbarWindow {
 public:
  FloatingToolbarWindow()
      : window_(
            SIZE{120, 30},
            [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
              // Messages arrive while the window is still being created, before frame_ has its
              // handle, and again after the destructor has detached it. Those go to the default
              // procedure.
              if (message == WM_NCPAINT && frame_.GetSafeHwnd() != nullptr) {
                PaintBorder();
                // Passing the message on as well would let the system paint its own frame over the
                // look's.
                return 0;
              }
              return ::DefWindowProcW(hwnd, message, wParam, lParam);
            },
            WS_POPUP | WS_THICKFRAME | WS_VISIBLE) {
    frame_.Attach(window_.handle());
    created_ = CreateBar(toolBar_, frame_, CRect(0, 0, 120, 30));
    // Asks for borders on all sides, so that a missing bar border comes from the floating and not
    // from the style.
    toolBar_.m_dwBarStyle = CBRS_BORDER_ANY;
  }
  ~FloatingToolbarWindow() {
    // The toolbar goes first, while its parent window still exists. Detaching then leaves the
    // handle to window_, which created it.
    toolBar_.DestroyWindow();
    frame_.Detach();
  }
  // The window procedure captures this, so a copy would leave it pointing at the first object.
  FloatingToolbarWindow(const FloatingToolbarWindow&) = delete;
  FloatingToolbarWindow& operator=(const FloatingToolbarWindow&) = delete;

  bool created() const { return created_ != FALSE; }
  CDovoToolBar& toolBar() { return toolBar_; }
  // RDW_FRAME with RDW_INVALIDATE brings on WM_NCPAINT, and RDW_UPDATENOW has it handled before
  // the call returns, so pixels can be read straight afterwards.
  void Repaint() { frame_.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW); }
  CSize size() const { return WindowRect().Size(); }
  // The widths of the frame's border on each side, as its client area sits in it.
  CRect borderSizes() const {
    CRect client;
    frame_.GetClientRect(client);
    frame_.ClientToScreen(client);
    const CRect window = WindowRect();
    // The result is four widths, not a rectangle: with the window's left at 100 and the client's
    // at 108 on screen, left is 8.
    return CRect(client.left - window.left, client.top - window.top, window.right - client.right,
                 window.bottom - client.bottom);
  }
  COLORREF pixel(int x, int y) {
    // A window DC has its origin at the window's corner, not the client's, so the border can be
    // reached from (0, 0), as in PaintBorder.
    CWindowDC dc(&frame_);
    return dc.GetPixel(x, y);
  }

 private:
  CRect WindowRect() const {
    CRect rect;
    frame_.GetWindowRect(rect);
    return rect;
  }
  void PaintBorder() {
    CWindowDC dc(&frame_);
    CDovoVisualManager::GetInstance()->OnDrawFloatingToolbarBorder(&dc, &toolBar_, CRect(CPoint(0, 0), size()),
                                                                   borderSizes());
  }

  CDovoMiniFrameWnd frame_;
  CDovoToolBar toolBar_;
  BOOL created_ = FALSE;
  // Declared last, so that it is built after the members its procedure uses and destroyed before
  // them.
  wintest::TestWindow window_;
};

struct Probe {
  const char* name;
  CPoint point;
  COLORREF colour;
};

void ExpectProbes(FloatingToolbarWindow& window, const std::vector<Probe>& probes) {
  // Paints anew before reading, so that the probes see the look's border and not what the window
  // showed earlier.
  window.Repaint();
  for (const Probe& probe : probes) {
    EXPECT_EQ(window.pixel(probe.point.x, probe.point.y), probe.colour)
        << probe.name << " at " << probe.point.x << "," << probe.point.y;
  }
}

// The bar floats: its own border is left to the frame.
void ExpectNoBarBorder(CDovoVisualManager& look, CDovoToolBar& bar) {
  ASSERT_TRUE(bar.IsFloating());
  wintest::MemoryCanvas canvas(SIZE{40, 20});
  CRect rect(0, 0, 40, 20);
  // The look must neither shrink the rectangle nor touch any of the canvas's 800 black pixels.
  look.OnDrawBarBorder(CDC::FromHandle(canvas.dc()), &bar, rect);
  EXPECT_EQ(rect, CRect(0, 0, 40, 20));
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, 40, 20}), 40 * 20);
}

TEST_F(FloatingToolbarWindowTest, TheClassicLookFramesTheFloatingToolbarInRaisedRings) {
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // Compares the exact class, since a derived look would frame the toolbar in other colours.
  ASSERT_EQ(look->GetRuntimeClass(), RUNTIME_CLASS(CDovoVisualManager));
  FloatingToolbarWindow window;
  ASSERT_TRUE(window.created());
  const CSize size = window.size();
  // The face ring is probed at x = 2, which lies in the border when that is at least 3 wide. The
  // midpoints x and y keep the probes away from the corners.
  ASSERT_GE(window.borderSizes().left, 3);
  const int y = size.cy / 2;
  const int x = size.cx / 2;
  const CDovoGlobalData& colours = dovoGlobalData;
  ExpectProbes(window, {
                           {"outer left", {0, y}, colours.m_colorBarFace},
                           {"outer top", {x, 0}, colours.m_colorBarFace},
                           {"outer right", {size.cx - 1, y}, colours.m_colorBarDarkShadow},
                           {"outer bottom", {x, size.cy - 1}, colours.m_colorBarDarkShadow},
                           {"inner left", {1, y}, colours.m_colorBarHighlight},
                           {"inner right", {size.cx - 2, y}, colours.m_colorBarShadow},
                           {"inner bottom", {x, size.cy - 2}, colours.m_colorBarShadow},
                           {"face ring", {2, y}, colours.m_colorBarFace},
                       });
  ExpectNoBarBorder(*look, window.toolBar());
}

TEST_F(FloatingToolbarWindowTest, The2007LookFramesTheFloatingToolbarInItsBorderColour) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  LOGBRUSH border = {};
  ASSERT_NE(look->m_brFloatingToolbarBorder.GetLogBrush(&border), 0);
  const COLORREF face = dovoGlobalData.m_colorBarFace;
  ASSERT_NE(border.lbColor, face);
  FloatingToolbarWindow window;
  ASSERT_TRUE(window.created());
  const CSize size = window.size();
  const CRect sizes = window.borderSizes();
  // The inner probes sit 2 pixels in from an edge, at 2 on the left and at size - 3 on the right
  // and bottom, so the border must be at least 3 wide.
  ASSERT_GE(sizes.left, 3);
  ASSERT_GE(sizes.bottom, 3);
  const int y = size.cy / 2;
  const int x = size.cx / 2;
  // Two pixels in, the face colour shows at the middle of a side, while the corner (2, 2) keeps
  // the border colour because the inner strips stop short of it.
  ExpectProbes(window, {
                           {"outer left", {0, y}, border.lbColor},
                           {"outer right", {size.cx - 1, y}, border.lbColor},
                           {"outer bottom", {x, size.cy - 1}, border.lbColor},
                           {"corner of the outer ring", {2, 2}, border.lbColor},
                           {"inner left", {2, y}, face},
                           {"inner bottom", {x, size.cy - 3}, face},
                           {"inner right", {size.cx - 3, y}, face},
                       });
  ExpectNoBarBorder(*look, window.toolBar());
}

}  // namespace
