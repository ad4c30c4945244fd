#include <afxwin.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "testing/win32/win32/RegionAssertion.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/office2007/tests/CompositionOn.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;

enum class Ribbon { kNone, kShown, kHidden, kKeepsCaption };

// The answer for a shown window of class Wnd and the region it then has (ERROR: none).
template <typename Wnd>
BOOL ApplyRegion(CDovoVisualManager& look, Ribbon ribbon, bool zoomed, CRgn& region, int& kind) {
  wintest::TestWindow window(SIZE{kWidth, kHeight});
  const DWORD ribbonStyle = WS_CHILD | (ribbon == Ribbon::kHidden ? 0 : WS_VISIBLE);
  wintest::TestWindow ribbonWindow(window.handle(), RECT{0, 0, kWidth, 40}, {}, ribbonStyle);
  CDovoRibbonBar bar(ribbon != Ribbon::kKeepsCaption);
  bar.Attach(ribbonWindow.handle());
  Wnd wnd;
  wnd.Attach(window.handle());
  if constexpr (!std::is_same<Wnd, CFrameWnd>::value) {
    if (ribbon != Ribbon::kNone) wnd.m_Impl.m_pRibbonBar = &bar;
  }
  // A region left from before, which a maximized frame loses.
  CRgn previous;
  previous.CreateRectRgn(0, 0, kWidth / 2, kHeight / 2);
  if (wnd.SetWindowRgn(previous, FALSE)) previous.Detach();
  if (zoomed) wnd.ShowWindow(SW_MAXIMIZE);
  const BOOL result = look.OnSetWindowRegion(&wnd, kWidth, kHeight);
  kind = ::GetWindowRgn(window.handle(), region);
  wnd.Detach();
  bar.Detach();
  return result;
}

void Previous(CRgn& region) { region.CreateRectRgn(0, 0, kWidth / 2, kHeight / 2); }

// The top corners are cut square and filled again with a quarter ellipse.
void RoundedTop(CRgn& region) {
  region.CreateRectRgn(0, 0, kWidth, kHeight);
  CRgn part;
  part.CreateRectRgn(0, 0, 5, 5);
  region.CombineRgn(&region, &part, RGN_XOR);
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
    BOOL (*apply)(CDovoVisualManager&, Ribbon, bool, CRgn&, int&);
    Ribbon ribbon;
    bool zoomed;
    BOOL result;
    // Null: no region.
    void (*expected)(CRgn&);
  };
  const Case cases[] = {
      {"platform frame", &ApplyRegion<CFrameWnd>, Ribbon::kShown, false, FALSE, &Previous},
      {"frame without ribbon", &ApplyRegion<CDovoFrameWnd>, Ribbon::kNone, false, FALSE, &Previous},
      {"hidden ribbon", &ApplyRegion<CDovoFrameWnd>, Ribbon::kHidden, false, FALSE, &Previous},
      {"ribbon keeping the caption", &ApplyRegion<CDovoFrameWnd>, Ribbon::kKeepsCaption, false, FALSE, &Previous},
      {"frame", &ApplyRegion<CDovoFrameWnd>, Ribbon::kShown, false, TRUE, &RoundedTop},
      {"MDI frame", &ApplyRegion<CDovoMDIFrameWnd>, Ribbon::kShown, false, TRUE, &RoundedTop},
      {"maximized frame", &ApplyRegion<CDovoFrameWnd>, Ribbon::kShown, true, TRUE, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    int kind = ERROR;
    EXPECT_EQ(test.result, test.apply(look, test.ribbon, test.zoomed, region, kind));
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
  const BOOL result = ApplyRegion<CDovoFrameWnd>(look, Ribbon::kShown, false, region, kind);
  dovoGlobalData.m_pfnDwmIsCompositionEnabled = saved;
  EXPECT_FALSE(result);
  CRgn previous;
  Previous(previous);
  EXPECT_TRUE(wintest::windowRegionIs(kind, region, previous));
}

}  // namespace
