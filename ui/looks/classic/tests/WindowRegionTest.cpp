/*
 * Checks which frames get a window region with rounded top corners from the classic look, and
 * which keep or lose the region they had. ApplyRegion builds a frame on a real test window, gives
 * it an older region, asks the look for a new one and reports what the window ends up with.
 * Previous and RoundedTop build the regions to compare with. The last tests count GDI objects over
 * repeated resizing and check how a frame's ribbon bar is found.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "testing/win32/win32/RegionAssertion.h"
#include "ui/foundation/tests/GuiObjectCount.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/office2007/tests/CompositionOn.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

enum class Ribbon { kNone, kShown, kHidden, kKeepsCaption };
enum class Frame { kRestored, kZoomed, kNoRegion };

// The answer for a shown window of class Wnd and the region it then has (ERROR: none).
template <typename Wnd>
BOOL ApplyRegion(CDovoVisualManager& look, Ribbon ribbon, Frame frame, CRgn& region, int& kind) {
  wintest::TestWindow window(SIZE{kWidth, kHeight});
  // A hidden ribbon is simply a child window without WS_VISIBLE; the bar is attached to it and
  // handed to the frame just the same.
  const DWORD ribbonStyle = WS_CHILD | (ribbon == Ribbon::kHidden ? 0 : WS_VISIBLE);
  wintest::TestWindow ribbonWindow(window.handle(), RECT{0, 0, kWidth, 40}, {}, ribbonStyle);
  CDovoRibbonBar bar(ribbon != Ribbon::kKeepsCaption);
  bar.Attach(ribbonWindow.handle());
  Wnd wnd;
  wnd.Attach(window.handle());
  // CFrameWnd has no m_Impl, so this block must be dropped at compile time for it to build.
  if constexpr (!std::is_same<Wnd, CFrameWnd>::value) {
    if (ribbon != Ribbon::kNone) wnd.m_Impl.m_pRibbonBar = &bar;
    wnd.m_Impl.m_bNoWindowRegion = frame == Frame::kNoRegion;
  }
  // A region left from before, which a maximized frame loses.
  CRgn previous;
  previous.CreateRectRgn(0, 0, kWidth / 2, kHeight / 2);
  // After a successful call the system owns the region, so the CRgn lets go of it. After a failed
  // one the CRgn still owns it and deletes it.
  if (wnd.SetWindowRgn(previous, FALSE)) previous.Detach();
  if (frame == Frame::kZoomed) wnd.ShowWindow(SW_MAXIMIZE);
  const BOOL result = look.OnSetWindowRegion(&wnd, kWidth, kHeight);
  // GetWindowRgn copies into a region that must already exist, which is why callers create an
  // empty one first. It returns ERROR when the window has none.
  kind = ::GetWindowRgn(window.handle(), region);
  // Both objects let go of their handles before they are destroyed; otherwise their destructors
  // would destroy windows that the TestWindow objects own.
  wnd.Detach();
  bar.Detach();
  return result;
}

// This must stay the same size as the region that ApplyRegion sets beforehand, 400 by 300, since
// it stands for a region left untouched.
void Previous(CRgn& region) { region.CreateRectRgn(0, 0, kWidth / 2, kHeight / 2); }

// The top corners are cut square and filled again with a quarter ellipse.
void RoundedTop(CRgn& region) {
  region.CreateRectRgn(0, 0, kWidth, kHeight);
  CRgn part;
  part.CreateRectRgn(0, 0, 5, 5);
  // The square lies wholly inside the region, so XOR cuts it out. The ellipse added next fills
  // back its own part of that corner, and the rest of it falls on area already covered.
  region.CombineRgn(&region, &part, RGN_XOR);
  // A CRgn must be empty before another region is created in it, hence the delete between the
  // steps.
  part.DeleteObject();
  part.CreateEllipticRgn(0, 0, 11, 11);
  region.CombineRgn(&region, &part, RGN_OR);
  part.DeleteObject();
  part.CreateRectRgn(kWidth - 5, 0, kWidth, 5);
  region.CombineRgn(&region, &part, RGN_XOR);
  part.DeleteObject();
  part.CreateEllipticRgn(kWidth - 10, 0, kWidth + 1, 11);
  region.CombineRgn(&region, &part, RGN_OR);
}

TEST(ClassicWindowRegionTest, OnlyAFrameWhoseRibbonDrawsTheCaptionIsRounded) {
  PlainClassicLook look;
  struct Case {
    const char* name;
    BOOL (*apply)(CDovoVisualManager&, Ribbon, Frame, CRgn&, int&);
    Ribbon ribbon;
    Frame frame;
    BOOL result;
    // Null: no region.
    void (*expected)(CRgn&);
  };
  // A result of FALSE with Previous means the look left the region alone. The maximized frame
  // answers TRUE although it ends up without a region, so the result alone does not say whether
  // there is one.
  const Case cases[] = {
      {"platform frame", &ApplyRegion<CFrameWnd>, Ribbon::kShown, Frame::kRestored, FALSE, &Previous},
      {"frame without ribbon", &ApplyRegion<CDovoFrameWnd>, Ribbon::kNone, Frame::kRestored, FALSE, &Previous},
      {"hidden ribbon", &ApplyRegion<CDovoFrameWnd>, Ribbon::kHidden, Frame::kRestored, FALSE, &Previous},
      {"ribbon keeping the caption", &ApplyRegion<CDovoFrameWnd>, Ribbon::kKeepsCaption, Frame::kRestored, FALSE,
       &Previous},
      {"frame", &ApplyRegion<CDovoFrameWnd>, Ribbon::kShown, Frame::kRestored, TRUE, &RoundedTop},
      {"MDI frame", &ApplyRegion<CDovoMDIFrameWnd>, Ribbon::kShown, Frame::kRestored, TRUE, &RoundedTop},
      {"maximized frame", &ApplyRegion<CDovoFrameWnd>, Ribbon::kShown, Frame::kZoomed, TRUE, nullptr},
      // The flag wins over the ribbon, and even a frame without one loses its region.
      {"frame kept without region", &ApplyRegion<CDovoFrameWnd>, Ribbon::kShown, Frame::kNoRegion, FALSE, nullptr},
      {"MDI frame kept without region", &ApplyRegion<CDovoMDIFrameWnd>, Ribbon::kNone, Frame::kNoRegion, FALSE,
       nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    int kind = ERROR;
    EXPECT_EQ(test.result, test.apply(look, test.ribbon, test.frame, region, kind));
    // When no region is expected, this object is left uncreated and is compared in that state.
    CRgn expected;
    if (test.expected != nullptr) test.expected(expected);
    EXPECT_TRUE(wintest::windowRegionIs(kind, region, expected));
  }
}

TEST(ClassicWindowRegionTest, CompositionLeavesTheRegionAsItWas) {
  PlainClassicLook look;
  const auto saved = dovoGlobalData.m_pfnDwmIsCompositionEnabled;
  dovoGlobalData.m_pfnDwmIsCompositionEnabled = &CompositionOn;
  CRgn region;
  region.CreateRectRgn(0, 0, 0, 0);
  int kind = ERROR;
  const BOOL result = ApplyRegion<CDovoFrameWnd>(look, Ribbon::kShown, Frame::kRestored, region, kind);
  // The pointer is global, so it is put back before the checks and later tests don't see
  // composition switched on.
  dovoGlobalData.m_pfnDwmIsCompositionEnabled = saved;
  EXPECT_FALSE(result);
  CRgn previous;
  Previous(previous);
  EXPECT_TRUE(wintest::windowRegionIs(kind, region, previous));
}

TEST(ClassicWindowRegionTest, OnlyTheTopCornersOfARestoredFrameAreRounded) {
  PlainClassicLook look;
  CRgn region;
  region.CreateRectRgn(0, 0, 0, 0);
  int kind = ERROR;
  ASSERT_TRUE(ApplyRegion<CDovoFrameWnd>(look, Ribbon::kShown, Frame::kRestored, region, kind));
  ASSERT_EQ(COMPLEXREGION, kind);
  // The cut squares are 5 pixels wide, so columns 5 and 794 on the top row and row 5 at both sides
  // are the first pixels certain to be inside. Both bottom corners stay square.
  const struct {
    POINT point;
    bool inside;
  } probes[] = {
      {{0, 0}, false},         {{kWidth - 1, 0}, false}, {{5, 0}, true},           {{0, 5}, true},
      {{kWidth - 6, 0}, true}, {{kWidth - 1, 5}, true},  {{0, kHeight - 1}, true}, {{kWidth - 1, kHeight - 1}, true},
      {{kWidth / 2, 0}, true}, {{11, 11}, true},
  };
  for (const auto& probe : probes) {
    EXPECT_EQ(probe.inside, region.PtInRegion(probe.point) != FALSE) << probe.point.x << "," << probe.point.y;
  }
}

// The window owns each region it is given and deletes the one it replaces.
TEST(ClassicWindowRegionTest, ResizingAndDestroyingAFrameLeakNoRegion) {
  PlainClassicLook look;
  // Counted after the look is built, so that objects it may hold itself are in both counts. The
  // inner block then destroys the windows, and the region still set on the frame, before the
  // second count.
  const DWORD before = CountGdiObjects();
  {
    wintest::TestWindow window(SIZE{kWidth, kHeight});
    wintest::TestWindow ribbonWindow(window.handle(), RECT{0, 0, kWidth, 40});
    CDovoRibbonBar bar(TRUE);
    bar.Attach(ribbonWindow.handle());
    CDovoFrameWnd frame;
    frame.Attach(window.handle());
    frame.m_Impl.m_pRibbonBar = &bar;
    for (int step = 0; step < 20; ++step) {
      // The size shrinks at each step, from 800 by 600 down to 610 by 505, so every call has to
      // replace the region with a different one.
      const int cx = kWidth - 10 * step, cy = kHeight - 5 * step;
      frame.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
      EXPECT_TRUE(look.OnSetWindowRegion(&frame, cx, cy));
    }
    frame.Detach();
    bar.Detach();
  }
  EXPECT_EQ(before, CountGdiObjects());
}

TEST(ClassicWindowRegionTest, OnlyALibraryFrameWithAWindowHasARibbonBar) {
  PlainClassicLook look;
  wintest::TestWindow window(SIZE{kWidth, kHeight});
  CDovoRibbonBar bar;
  CDovoFrameWnd frame, windowless;
  CDovoMDIFrameWnd mdiFrame;
  CFrameWnd platformFrame;
  // All three get the bar, so the null answer for the windowless frame comes from its missing
  // handle and not from a missing bar.
  for (CDovoFrameImpl* impl : {&frame.m_Impl, &windowless.m_Impl, &mdiFrame.m_Impl}) impl->m_pRibbonBar = &bar;
  const struct {
    const char* name;
    CWnd* wnd;
    bool attached;
    CDovoRibbonBar* expected;
  } cases[] = {
      {"frame", &frame, true, &bar},
      {"MDI frame", &mdiFrame, true, &bar},
      {"frame without a window", &windowless, false, nullptr},
      {"platform frame", &platformFrame, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The frames take turns with one window. Each must give it back before the next attaches, and
    // before its own destructor could destroy it.
    if (c.attached) c.wnd->Attach(window.handle());
    EXPECT_EQ(c.expected, look.GetFrameRibbonBar(c.wnd));
    if (c.attached) c.wnd->Detach();
  }
}

}  // namespace
