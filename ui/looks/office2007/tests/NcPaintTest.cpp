#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/office2007/tests/LookFramedWindow.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using NcPaintTest = RealStyleFixture;

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

TEST_F(NcPaintTest, BorderTakesFrameZeroActiveAndOneInactive) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  ASSERT_TRUE(look->IsOwnerDrawCaption());
  LookFramedWindow<CFrameWnd> window(*look);
  CRect rectWindow;
  window.wnd().GetWindowRect(rectWindow);
  const CSize border = CDovoGlobalUtils::GetSystemBordersByStyle(kStyle);
  const CRect rectBorder(0, border.cy + ::GetSystemMetrics(SM_CYCAPTION), rectWindow.Width(), rectWindow.Height());
  wintest::MemoryCanvas frames[2] = {wintest::MemoryCanvas(rectWindow.Size()),
                                     wintest::MemoryCanvas(rectWindow.Size())};
  for (UINT frame = 0; frame < 2; ++frame) {
    look->m_ctrlMainBorder.DrawFrame(CDC::FromHandle(frames[frame].dc()), rectBorder, frame);
  }
  // A border pixel where the two frames differ.
  CPoint probe(-1, -1);
  for (int y = rectBorder.top; y < rectBorder.bottom && probe.x < 0; ++y) {
    for (int x = 0; x < rectBorder.right && probe.x < 0; ++x) {
      const bool onBorder = x < border.cx || x >= rectBorder.right - border.cx || y >= rectBorder.bottom - border.cy;
      if (onBorder && frames[0].pixel(x, y) != frames[1].pixel(x, y)) probe = CPoint(x, y);
    }
  }
  ASSERT_GE(probe.x, 0);
  for (const BOOL active : {TRUE, FALSE}) {
    SCOPED_TRACE(active ? "active" : "inactive");
    window.Activate(active);
    EXPECT_TRUE(window.painted());
    CWindowDC dc(&window.wnd());
    EXPECT_EQ(frames[active ? 0 : 1].pixel(probe.x, probe.y), dc.GetPixel(probe));
  }
}

TEST_F(NcPaintTest, PaintsNothingWhileTheStyleIsNotInForce) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  LookFramedWindow<CFrameWnd> window(*look);
  const struct {
    const char* name;
    BOOL* field;
    BOOL value;
  } cases[] = {{"8 bits", &dovoGlobalData.m_bitsPerPixel, 8},
               {"high contrast", &dovoGlobalData.m_highContrastBlack, TRUE},
               {"unloaded", &look->m_bLoaded, FALSE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const BOOL saved = *test.field;
    *test.field = test.value;
    window.wnd().SendMessage(WM_NCPAINT, 0, 0);
    *test.field = saved;
    EXPECT_FALSE(window.painted());
  }
  window.wnd().SendMessage(WM_NCPAINT, 0, 0);
  EXPECT_TRUE(window.painted());
}

}  // namespace
