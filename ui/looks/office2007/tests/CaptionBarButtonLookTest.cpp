/*
 * Checks the text colour and the drawing of buttons on a caption bar. Each case draws the same
 * button twice, through the look and through its Office XP base, on two separate canvases. The
 * pixels must agree in every case; only the returned text colour may differ, and it does so for a
 * button that is not highlighted, on a message bar, while the style is in force.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

using CaptionBarButtonLookTest = RealStyleFixture;

constexpr SIZE kCanvas = {60, 30};
const CRect kButton(2, 2, 40, 20);

// A caption bar in message-bar mode or not; the bar sets this itself.
struct ModeCaptionBar : CDovoCaptionBar {
  explicit ModeCaptionBar(BOOL messageBar) { m_bIsMessageBarMode = messageBar; }
};

TEST_F(CaptionBarButtonLookTest, IdleMessageBarButtonsTakeTheMenuTextColours) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Two made-up colours tell the sources apart: a system button must return the first, another
  // button the second.
  look->m_clrMenuBarBtnText = RGB(1, 2, 3);
  look->m_clrMenuText = RGB(4, 5, 6);
  struct Case {
    const char* name;
    BOOL inForce, messageBar, highlighted, sysButton;
    bool own;  // else the Office XP look's colour
  };
  const Case cases[] = {
      {"close button", TRUE, TRUE, FALSE, TRUE, true},         {"button", TRUE, TRUE, FALSE, FALSE, true},
      {"highlighted", TRUE, TRUE, TRUE, FALSE, false},         {"not a message bar", TRUE, FALSE, FALSE, FALSE, false},
      {"style not in force", FALSE, TRUE, FALSE, TRUE, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Set for each case, because the last one switches the style off.
    look->m_bLoaded = test.inForce;
    ModeCaptionBar bar(test.messageBar);
    wintest::MemoryCanvas canvas(kCanvas), xpCanvas(kCanvas);
    // The qualified call gives both the reference pixels and the text colour expected wherever the
    // 2007 look adds none of its own.
    const COLORREF xpText = look->CDovoVisualManagerXP::OnFillCaptionBarButton(
        CDC::FromHandle(xpCanvas.dc()), &bar, kButton, FALSE, test.highlighted, FALSE, FALSE, test.sysButton);
    const COLORREF own = test.sysButton ? RGB(1, 2, 3) : RGB(4, 5, 6);
    EXPECT_EQ(look->OnFillCaptionBarButton(CDC::FromHandle(canvas.dc()), &bar, kButton, FALSE, test.highlighted, FALSE,
                                           FALSE, test.sysButton),
              test.own ? own : xpText);
    EXPECT_TRUE(SamePixels(canvas, xpCanvas)) << "the Office XP look draws the button";
  }
}

}  // namespace
