/*
 * Checks two things a caption bar gets from the look: its text colour, which depends on
 * message-bar mode and on whether the style is loaded, and the shading of its information area.
 * The shading is sampled at single pixels on the frame and just inside it, and the device context
 * must come back unchanged.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/tests/BarWindows.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using CaptionBarLookTest = RealStyleFixture;

TEST_F(CaptionBarLookTest, TextColourFollowsTheModeOrIsTheClassicOne) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Made-up colours, different from each other, so a result shows which member it was read from.
  look->m_clrCaptionBarText = RGB(10, 20, 30);
  look->m_clrCaptionBarTextMessage = RGB(40, 50, 60);
  CDovoCaptionBar caption;
  CDovoCaptionBar message;
  message.m_bIsMessageBarMode = TRUE;
  const struct {
    BOOL loaded;
    CDovoCaptionBar* bar;
    COLORREF expected;
  } cases[] = {
      {TRUE, &caption, RGB(10, 20, 30)},
      {TRUE, &message, RGB(40, 50, 60)},
      // The classic light text on the caption bar's dark background.
      {FALSE, &caption, dovoGlobalData.m_colorWindow},
      {FALSE, &message, ::GetSysColor(COLOR_INFOTEXT)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "loaded " << test.loaded << " message " << test.bar->m_bIsMessageBarMode);
    look->m_bLoaded = test.loaded;
    EXPECT_EQ(look->GetCaptionBarTextColor(test.bar), test.expected);
  }
}

// Light at the top to the base colour at the bottom, in a one-pixel frame:
// white, the bar face and its dark shadow, or shades of the bar's own colour.
TEST_F(CaptionBarLookTest, InformationAreaIsShadedFromTheBarColour) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const COLORREF own = RGB(100, 60, 20);
  // A bar colour of -1 stands for no colour of its own, and white and the system colours are used.
  // Otherwise light and frame are the bar's own colour scaled to 150 and 80 percent.
  const struct {
    COLORREF barColour;
    COLORREF light;
    COLORREF base;
    COLORREF frame;
  } cases[] = {
      {static_cast<COLORREF>(-1), RGB(255, 255, 255), dovoGlobalData.m_colorBarFace,
       dovoGlobalData.m_colorBarDarkShadow},
      {own, CDovoDrawManager::ScaleColorPercent(own, 150), own, CDovoDrawManager::ScaleColorPercent(own, 80)},
  };
  // The right and bottom edges of a CRect are exclusive, so the last row inside is 44. The samples
  // at (5, 20) and (30, 44) therefore lie on the left and bottom frame, and rows 6 and 43 are the
  // first and last of the shading.
  const CRect rect(5, 5, 55, 45);
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "bar colour " << std::hex << test.barColour);
    CDovoCaptionBar bar;
    bar.m_clrBarBackground = test.barColour;
    wintest::MemoryCanvas canvas({60, 50});
    CDC& dc = *CDC::FromHandle(canvas.dc());
    ExpectDcKept(dc, [&] { look->OnDrawCaptionBarInfoArea(&dc, &bar, rect); });
    EXPECT_TRUE(wintest::pixelIs(canvas, 5, 20, test.frame));
    EXPECT_TRUE(wintest::pixelIs(canvas, 30, 44, test.frame));
    // A shaded row need not hit the end colour exactly, so these two allow a small difference,
    // while the frame has to match.
    EXPECT_TRUE(Near(canvas.pixel(30, 6), test.light));
    EXPECT_TRUE(Near(canvas.pixel(30, 43), test.base));
  }
}

}  // namespace
