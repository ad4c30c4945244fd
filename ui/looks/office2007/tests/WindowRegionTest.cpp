/*
 * Checks the look's OnSetWindowRegion: which corners it rounds, the exact region for several
 * window kinds, when it refuses, and whether repeated resizing leaves GDI objects behind. RegionOf
 * and ApplyRegion attach a new window to an MFC object of the class under test, call the look,
 * then read the region back from the system before detaching. The last test changes global data
 * and the look's loaded flag, which other tests share, so it puts the old value back before it
 * checks the outcome.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "testing/win32/win32/RegionAssertion.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/tests/GuiObjectCount.h"
#include "ui/looks/office2007/tests/CompositionOn.h"
#include "ui/looks/office2007/tests/LookFramedWindow.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"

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
  // GetWindowRgn copies into a region that already exists, so an empty one is created first to
  // supply the handle.
  region.CreateRectRgn(0, 0, 0, 0);
  // ERROR means that no region is set; the window is then not clipped, so every corner counts as
  // held.
  if (::GetWindowRgn(window, region) == ERROR) return {true, true, true, true};
  // Pixels are counted from 0, so the last column is 199 and the last row 119 for the 200 by 120
  // window.
  return {region.PtInRegion(0, 0) != FALSE, region.PtInRegion(kWidth - 1, 0) != FALSE,
          region.PtInRegion(kWidth - 1, kHeight - 1) != FALSE, region.PtInRegion(0, kHeight - 1) != FALSE};
}

// The template argument gives the window its MFC class, while the HWND is made the same way for
// each class. The look's return value goes to result and the corners are the return value.
template <typename Wnd>
Corners RegionOf(CDovoVisualManager2007& look, BOOL& result, bool zoomed = false) {
  wintest::TestWindow window(SIZE{kWidth, kHeight});
  Wnd wnd;
  wnd.Attach(window.handle());
  // Must come before the call to the look, which is to answer for the maximised state.
  if (zoomed) wnd.ShowWindow(SW_MAXIMIZE);
  result = look.OnSetWindowRegion(&wnd, kWidth, kHeight);
  const Corners corners = RegionCorners(window.handle());
  // A CWnd that still holds a handle destroys the window in its destructor, so the handle is
  // released before wnd goes out of scope.
  wnd.Detach();
  return corners;
}

TEST_F(WindowRegionTest, FramesAreRoundedAtTheCornersTheyShow) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  BOOL result = FALSE;
  EXPECT_TRUE((RegionOf<CFrameWnd>(*look, result) == Corners{false, false, false, false}));
  EXPECT_TRUE(result);
  // An MDI child is rounded at the top only; its bottom corners stay square.
  EXPECT_TRUE((RegionOf<CMDIChildWnd>(*look, result) == Corners{false, false, true, true}));
  EXPECT_TRUE(result);
  // This proves only that no corner is cut: a full rectangle and no region at all give the same
  // Corners.
  EXPECT_TRUE((RegionOf<CFrameWnd>(*look, result, true) == Corners{true, true, true, true}));
  EXPECT_TRUE(result);
}

// The look's answer for a window of class Wnd, and the region the window then has (none: ERROR).
template <typename Wnd, BOOL kHadCaption = TRUE>
BOOL ApplyRegion(CDovoVisualManager2007& look, CRgn& region, int& kind) {
  wintest::TestWindow window(SIZE{kWidth, kHeight});
  Wnd wnd;
  // The assignment is compiled only for dialogs and property sheets, so the other classes need no
  // m_Impl with this field.
  if constexpr (std::is_base_of<CDovoDialog, Wnd>::value || std::is_base_of<CDovoPropertySheet, Wnd>::value) {
    wnd.m_Impl.m_bHadCaption = kHadCaption;
  }
  wnd.Attach(window.handle());
  const BOOL result = look.OnSetWindowRegion(&wnd, kWidth, kHeight);
  // The caller must pass a region that already has a handle; kind tells a missing region (ERROR)
  // from one that was copied.
  kind = ::GetWindowRgn(window.handle(), region);
  wnd.Detach();
  return result;
}

void TopCornersOnly(CRgn& region) {
  region.CreateRoundRectRgn(0, 0, kWidth + 1, kHeight + 1, 9, 9);
  CRgn bottom;
  // The rounding ends well above row 9, so adding the full-width rows 9 to 119 squares the bottom
  // corners and leaves the top ones round.
  bottom.CreateRectRgn(0, 9, kWidth, kHeight);
  region.CombineRgn(&region, &bottom, RGN_OR);
}

TEST_F(WindowRegionTest, RegionFollowsTheWindowKind) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  struct Case {
    const char* name;
    BOOL (*apply)(CDovoVisualManager2007&, CRgn&, int&);
    BOOL result;
    // Null: the window keeps no region.
    void (*expected)(CRgn&);
  };
  // A dialog without a caption still gets a region, but a plain rectangle; the ribbon bar is the
  // one case that is refused.
  const Case cases[] = {
      {"popup menu", &ApplyRegion<CDovoPopupMenu>, TRUE,
       [](CRgn& region) { region.CreateRoundRectRgn(0, 0, kWidth + 1, kHeight + 1, 3, 3); }},
      {"ribbon bar", &ApplyRegion<CDovoRibbonBar>, FALSE, nullptr},
      {"captioned dialog", &ApplyRegion<CDovoDialog>, TRUE, &TopCornersOnly},
      {"captioned property sheet", &ApplyRegion<CDovoPropertySheet>, TRUE, &TopCornersOnly},
      {"dialog without caption", &ApplyRegion<CDovoDialog, FALSE>, TRUE,
       [](CRgn& region) { region.CreateRectRgn(0, 0, kWidth + 1, kHeight + 1); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    int kind = ERROR;
    EXPECT_EQ(test.result, test.apply(*look, region, kind));
    // Stays without a handle when the case expects no region.
    CRgn expected;
    if (test.expected != nullptr) test.expected(expected);
    EXPECT_TRUE(wintest::windowRegionIs(kind, region, expected));
  }
}

TEST_F(WindowRegionTest, ResizingLeaksNoGdiObject) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  LookFramedWindow<CFrameWnd> window(*look);
  CFrameWnd& wnd = window.wnd();
  // Each resize sets a new region and repaints the frame through the look.
  auto resize = [&](int step) {
    // Consecutive steps differ in size, so each is a real resize: step 6 gives 206 by 121, step 7
    // gives 200 by 122.
    const CSize size(kWidth + step % 7, kHeight + step % 5);
    wnd.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(look->OnSetWindowRegion(&wnd, size.cx, size.cy));
    // RDW_UPDATENOW paints before the call returns, so objects left by the painting are there when
    // the count is taken.
    wnd.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(window.painted());
  };
  // The first paint makes what the look keeps for later ones.
  resize(0);
  const DWORD before = CountGdiObjects();
  // A single object leaked per step would raise the count by 100.
  for (int step = 1; step <= 100; ++step) resize(step);
  EXPECT_EQ(before, CountGdiObjects());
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
    // Starts as TRUE so that the FALSE expected below can only come from the look.
    BOOL result = TRUE;
    const Corners corners = RegionOf<CFrameWnd>(*look, result);
    *test.field = saved;
    EXPECT_FALSE(result);
    EXPECT_TRUE((corners == Corners{true, true, true, true}));
  }
  const auto savedComposition = dovoGlobalData.m_pfnDwmIsCompositionEnabled;
  // With desktop composition reported as on, the look must leave the frame without a region.
  dovoGlobalData.m_pfnDwmIsCompositionEnabled = &CompositionOn;
  BOOL result = TRUE;
  const Corners corners = RegionOf<CFrameWnd>(*look, result);
  dovoGlobalData.m_pfnDwmIsCompositionEnabled = savedComposition;
  EXPECT_FALSE(result);
  EXPECT_TRUE((corners == Corners{true, true, true, true}));
  // Never attached to a window, so the look has no HWND to set a region on and must answer FALSE.
  CFrameWnd none;
  EXPECT_FALSE(look->OnSetWindowRegion(&none, kWidth, kHeight));
}

}  // namespace
