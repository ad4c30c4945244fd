#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/office2007/tests/BarWindows.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

using NcStatusStripTest = RealStyleFixture;

constexpr int kBarHeight = 20;

// The border of a shown frame as the look paints it: the main border, and
// over it the status bar's skin from `stripTop` down, when there is a strip.
wintest::MemoryCanvas ExpectedBorder(CDovoVisualManager2007& look, CSize window, int captionBottom, int stripTop) {
  wintest::MemoryCanvas canvas(window);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  look.m_ctrlMainBorder.DrawFrame(&dc, CRect(0, captionBottom, window.cx, window.cy), 0);
  if (stripTop >= 0) look.m_ctrlStatusBarBack.Draw(&dc, CRect(0, stripTop, window.cx, window.cy));
  return canvas;
}

// How many border pixels below the caption differ between the window and the picture.
int DifferentBorderPixels(CWnd& wnd, const wintest::MemoryCanvas& expected, int captionBottom, CSize border) {
  CWindowDC dc(&wnd);
  const SIZE size = expected.size();
  int different = 0;
  for (int y = captionBottom; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      const bool onBorder = x < border.cx || x >= size.cx - border.cx || y >= size.cy - border.cy;
      if (onBorder && dc.GetPixel(x, y) != expected.pixel(x, y)) ++different;
    }
  }
  return different;
}

// A ribbon status bar that covers the frame's bottom border has a strip as
// tall as itself; any other status bar one border taller. A child with the
// status bar's ID that is no status bar, or one that is hidden, has none.
TEST_F(NcStatusStripTest, StripBesideTheStatusBarIsAsTallAsTheBarOrOneBorderTaller) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  ASSERT_TRUE(look->IsOwnerDrawCaption());
  const struct {
    const char* name;
    int kind;  // 0 status bar, 1 ribbon status bar, 2 other window
    BOOL bottomFrame;
    BOOL visible;
    int extraHeight;  // -1: no strip
  } cases[] = {
      {"status bar", 0, FALSE, TRUE, 1},
      {"ribbon status bar", 1, FALSE, TRUE, 1},
      {"ribbon status bar covering the frame", 1, TRUE, TRUE, 0},
      {"hidden status bar", 0, FALSE, FALSE, -1},
      {"other window", 2, FALSE, TRUE, -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    HostWindow<CFrameWnd> frame;
    CRect client;
    frame.wnd().GetClientRect(client);
    std::unique_ptr<CWnd> bar;
    if (test.kind == 0) {
      bar = std::make_unique<CDovoStatusBar>();
    } else if (test.kind == 1) {
      auto ribbonBar = std::make_unique<CDovoRibbonStatusBar>();
      ribbonBar->m_bBottomFrame = test.bottomFrame;
      bar = std::move(ribbonBar);
    } else {
      bar = std::make_unique<CWnd>();
    }
    ASSERT_TRUE(CreateBar(*bar, frame.wnd(), CRect(0, client.bottom - kBarHeight, client.right, client.bottom),
                          AFX_IDW_STATUS_BAR));
    if (!test.visible) bar->ShowWindow(SW_HIDE);

    CRect rectWindow;
    frame.wnd().GetWindowRect(rectWindow);
    const CSize window = rectWindow.Size();
    const CSize border = CDovoGlobalUtils::GetSystemBorders(&frame.wnd());
    const int captionBottom = border.cy + ::GetSystemMetrics(SM_CYCAPTION);
    const int barTop = window.cy - kBarHeight;
    const auto asTall = ExpectedBorder(*look, window, captionBottom, barTop);
    const auto taller = ExpectedBorder(*look, window, captionBottom, barTop - border.cy);
    const auto none = ExpectedBorder(*look, window, captionBottom, -1);
    const wintest::MemoryCanvas* expected = test.extraHeight < 0 ? &none : test.extraHeight == 0 ? &asTall : &taller;

    // The skins blend into what lies under them: black, as under the pictures.
    CWindowDC(&frame.wnd()).FillSolidRect(0, 0, window.cx, window.cy, RGB(0, 0, 0));
    EXPECT_TRUE(look->OnNcPaint(&frame.wnd(), CObList(), CRect()));
    EXPECT_EQ(DifferentBorderPixels(frame.wnd(), *expected, captionBottom, border), 0);
    // The three pictures differ, so the window matches one of them only.
    for (const wintest::MemoryCanvas* other : {&asTall, &taller, &none}) {
      if (other != expected) {
        EXPECT_GT(DifferentBorderPixels(frame.wnd(), *other, captionBottom, border), 0);
      }
    }
  }
}

}  // namespace
