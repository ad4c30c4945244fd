/*
 * Checks the painting of a frame window's border and caption by reading pixels off a real window.
 * FrameOracle turns a pixel's colour back into the image, frame and part it came from, so the
 * first test can tell exactly which piece was drawn. The second test switches the style off in
 * several ways and expects WM_NCPAINT to leave the window to others.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/LookFramedWindow.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using NcPaintTest = RealStyleFixture;

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

TEST_F(NcPaintTest, BorderAndCaptionTakeFrameZeroActiveAndOneInactive) {
  // Where a probe lands, from the window's size and its borders.
  using Probe = CPoint (*)(CSize window, CSize border, int captionBottom);
  struct Case {
    const char* name;
    FrameOracle::Type type;
    // Worked out from the actual window, as border and caption sizes depend on the system. In a
    // window of 400 by 300 the left border is probed at (1, 150).
    Probe probe;
    const char* image;  // null: no skin's colour
    int part;
  };
  const Case cases[] = {
      {"left border", FrameOracle::kType20, [](CSize w, CSize, int) { return CPoint(1, w.cy / 2); }, "MAINBRD", 3},
      {"bottom border", FrameOracle::kType20, [](CSize w, CSize, int) { return CPoint(w.cx / 2, w.cy - 1); }, "MAINBRD",
       7},
      {"bottom left corner", FrameOracle::kType20, [](CSize w, CSize, int) { return CPoint(0, w.cy - 1); }, "MAINBRD",
       6},
      {"bottom right corner", FrameOracle::kType20, [](CSize w, CSize, int) { return CPoint(w.cx - 1, w.cy - 1); },
       "MAINBRD", 8},
      {"caption top left", FrameOracle::kType20, [](CSize, CSize, int) { return CPoint(0, 0); }, "MAINBRD_CAPTION", 0},
      {"caption top edge", FrameOracle::kType20, [](CSize w, CSize, int) { return CPoint(w.cx / 2, 0); },
       "MAINBRD_CAPTION", 1},
      {"caption inside", FrameOracle::kType20,
       [](CSize w, CSize b, int bottom) { return CPoint(w.cx - b.cx - 4, bottom / 2); }, "MAINBRD_CAPTION", 4},
      // Below type 20 the caption's inside is a gradient of the style's colours.
      {"type 10 caption top edge", FrameOracle::kType10, [](CSize w, CSize, int) { return CPoint(w.cx / 2, 0); },
       "MAINBRD_CAPTION", 1},
      {"type 10 caption inside", FrameOracle::kType10,
       [](CSize w, CSize b, int bottom) { return CPoint(w.cx - b.cx - 4, bottom / 2); }, nullptr, -1},
  };
  FrameOracle oracle;
  for (const Case& test : cases) {
    CDovoVisualManager2007* look = oracle.MakeCurrent(test.type);
    ASSERT_NE(nullptr, look) << test.name;
    ASSERT_TRUE(look->IsOwnerDrawCaption());
    LookFramedWindow<CFrameWnd> window(*look);
    CRect rectWindow;
    window.wnd().GetWindowRect(rectWindow);
    const CSize border = CDovoGlobalUtils::GetSystemBordersByStyle(kStyle);
    // The caption's bottom is the top border plus the caption height: 8 and 23 give 31, so the
    // probes inside the caption land at y 15.
    const CPoint probe = test.probe(rectWindow.Size(), border, border.cy + ::GetSystemMetrics(SM_CYCAPTION));
    for (const BOOL active : {TRUE, FALSE}) {
      SCOPED_TRACE(testing::Message() << test.name << (active ? ", active" : ", inactive"));
      window.Activate(active);
      EXPECT_TRUE(window.painted());
      // A window DC has its origin at the window's top left corner, borders included, so the probe
      // needs no offset.
      CWindowDC dc(&window.wnd());
      // Frame 0 belongs to the active window and frame 1 to the inactive one. Without an image the
      // oracle must find no match, written as an empty name and -1 twice.
      const FrameOracle::Part expected = test.image != nullptr
                                             ? FrameOracle::Part{test.image, active ? 0 : 1, test.part}
                                             : FrameOracle::Part{"", -1, -1};
      EXPECT_EQ(oracle.Decode(dc.GetPixel(probe)), expected) << "colour " << std::hex << dc.GetPixel(probe);
    }
  }
}

TEST_F(NcPaintTest, PaintsNothingWhileTheStyleIsNotInForce) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  LookFramedWindow<CFrameWnd> window(*look);
  const struct {
    const char* name;
    // BOOL is an int, so one pointer type serves both the flags and the colour depth.
    BOOL* field;
    BOOL value;
  } cases[] = {{"8 bits", &dovoGlobalData.m_bitsPerPixel, 8},
               {"high contrast", &dovoGlobalData.m_highContrastBlack, TRUE},
               {"unloaded", &look->m_bLoaded, FALSE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const BOOL saved = *test.field;
    *test.field = test.value;
    // SendMessage returns only after the message is handled, so the field can be put back on the
    // next line. Two of the fields are global and would otherwise affect later tests.
    window.wnd().SendMessage(WM_NCPAINT, 0, 0);
    *test.field = saved;
    EXPECT_FALSE(window.painted());
  }
  // The same message to the same window paints again once the fields are back, which shows that
  // the changed fields were what held it off.
  window.wnd().SendMessage(WM_NCPAINT, 0, 0);
  EXPECT_TRUE(window.painted());
}

}  // namespace
