#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/CompositionOn.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using WindowRegionTest = RealStyleFixture;

constexpr int kWidth = 200;
constexpr int kHeight = 120;

// Whether the window's region holds each corner pixel, top left clockwise; no region holds them all.
struct Corners {
  bool topLeft;
  bool topRight;
  bool bottomRight;
  bool bottomLeft;
};

bool operator==(const Corners& a, const Corners& b) {
  return a.topLeft == b.topLeft && a.topRight == b.topRight && a.bottomRight == b.bottomRight &&
         a.bottomLeft == b.bottomLeft;
}

Corners RegionCorners(HWND window) {
  CRgn region;
  region.CreateRectRgn(0, 0, 0, 0);
  if (::GetWindowRgn(window, region) == ERROR) return {true, true, true, true};
  return {region.PtInRegion(0, 0) != FALSE, region.PtInRegion(kWidth - 1, 0) != FALSE,
          region.PtInRegion(kWidth - 1, kHeight - 1) != FALSE, region.PtInRegion(0, kHeight - 1) != FALSE};
}

template <typename Wnd>
Corners RegionOf(CDovoVisualManager2007& look, BOOL& result, bool zoomed = false) {
  wintest::TestWindow window(SIZE{kWidth, kHeight});
  Wnd wnd;
  wnd.Attach(window.handle());
  if (zoomed) wnd.ShowWindow(SW_MAXIMIZE);
  result = look.OnSetWindowRegion(&wnd, kWidth, kHeight);
  const Corners corners = RegionCorners(window.handle());
  wnd.Detach();
  return corners;
}

TEST_F(WindowRegionTest, FramesAreRoundedAtTheCornersTheyShow) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  BOOL result = FALSE;
  EXPECT_TRUE((RegionOf<CFrameWnd>(*look, result) == Corners{false, false, false, false}));
  EXPECT_TRUE(result);
  EXPECT_TRUE((RegionOf<CMDIChildWnd>(*look, result) == Corners{false, false, true, true}));
  EXPECT_TRUE(result);
  EXPECT_TRUE((RegionOf<CFrameWnd>(*look, result, true) == Corners{true, true, true, true}));
  EXPECT_TRUE(result);
}

TEST_F(WindowRegionTest, NoRegionWhileTheStyleIsNotInForce) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  struct Case {
    const char* name;
    BOOL* field;
    BOOL value;
  };
  const Case cases[] = {
      {"8 bits", &dovoGlobalData.m_bitsPerPixel, 8},
      {"high contrast black", &dovoGlobalData.m_highContrastBlack, TRUE},
      {"high contrast white", &dovoGlobalData.m_highContrastWhite, TRUE},
      {"unloaded", &look->m_bLoaded, FALSE},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const BOOL saved = *test.field;
    *test.field = test.value;
    BOOL result = TRUE;
    const Corners corners = RegionOf<CFrameWnd>(*look, result);
    *test.field = saved;
    EXPECT_FALSE(result);
    EXPECT_TRUE((corners == Corners{true, true, true, true}));
  }
  const auto savedComposition = dovoGlobalData.m_pfnDwmIsCompositionEnabled;
  dovoGlobalData.m_pfnDwmIsCompositionEnabled = &CompositionOn;
  BOOL result = TRUE;
  const Corners corners = RegionOf<CFrameWnd>(*look, result);
  dovoGlobalData.m_pfnDwmIsCompositionEnabled = savedComposition;
  EXPECT_FALSE(result);
  EXPECT_TRUE((corners == Corners{true, true, true, true}));
  CFrameWnd none;
  EXPECT_FALSE(look->OnSetWindowRegion(&none, kWidth, kHeight));
}

}  // namespace
