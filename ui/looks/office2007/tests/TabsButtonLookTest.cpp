/*
 * Counts pixels of the frame colour to check the border that the 2007 look draws around tab strip
 * buttons. The first test covers the four pushed and hot combinations with the style in force, the
 * second the 2003 frame that replaces it under high contrast. Both pass ODS_SELECTED throughout,
 * so a button that is neither pushed nor hot shows that this flag alone brings no frame.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/tests/StateButton.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using TabsButtonLookTest = RealStyleFixture;

constexpr SIZE kCanvas = {40, 30};
const CRect kButton(5, 5, 30, 25);

TEST_F(TabsButtonLookTest, PushedOrHotButtonsGetADarkFrameAndOthersNone) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const COLORREF dark = dovoGlobalData.m_colorBarDarkShadow;
  // The canvas starts black, so a black frame colour would make untouched pixels count as frame.
  ASSERT_NE(dark, RGB(0, 0, 0));
  struct Case {
    BOOL pushed, highlighted;
    bool framed;
  };
  const Case cases[] = {{FALSE, FALSE, false}, {TRUE, FALSE, true}, {FALSE, TRUE, true}, {TRUE, TRUE, true}};
  for (const Case& c : cases) {
    StateButton button(c.pushed, c.highlighted);
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    const DcSnapshot before(dc);
    CRect rect = kButton;
    look->OnDrawTabsButtonBorder(&dc, rect, &button, ODS_SELECTED, nullptr);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    EXPECT_EQ(rect, kButton);
    // The four corners belong to two sides each and are counted once: 2 * (25 + 20) - 4 = 86
    // pixels.
    const int frame = 2 * (kButton.Width() + kButton.Height()) - 4;
    EXPECT_EQ(canvas.countPixels(dark, kButton), c.framed ? frame : 0) << c.pushed << c.highlighted;
    // The same count over the whole canvas shows that no frame pixel fell outside the button.
    EXPECT_EQ(canvas.countPixels(dark, CRect(0, 0, kCanvas.cx, kCanvas.cy)), c.framed ? frame : 0);
  }
}

// Without the style the 2003 frame is drawn: only a pushed or hot button gets one, whatever the drawing state.
TEST_F(TabsButtonLookTest, WithoutTheStyleOnlyPushedOrHotButtonsGetTheHighlightFrame) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const COLORREF border = look->m_clrHighlightBorder;
  for (BOOL highlighted : {FALSE, TRUE}) {
    SCOPED_TRACE(highlighted);
    StateButton button(FALSE, highlighted);
    wintest::MemoryCanvas canvas(kCanvas);
    CRect rect = kButton;
    // High contrast switches the style off for this one call. The flag is global, so it is cleared
    // before the checks and later tests find it unset.
    dovoGlobalData.m_highContrastWhite = TRUE;
    look->OnDrawTabsButtonBorder(CDC::FromHandle(canvas.dc()), rect, &button, ODS_SELECTED, nullptr);
    dovoGlobalData.m_highContrastWhite = FALSE;
    EXPECT_EQ(rect, kButton);
    const int frame = 2 * (kButton.Width() + kButton.Height()) - 4;
    EXPECT_EQ(canvas.countPixels(border, CRect(0, 0, kCanvas.cx, kCanvas.cy)), highlighted ? frame : 0);
  }
}

}  // namespace
