/*
 * Draws the drop button of a date and time control on a memory canvas and reads back single pixels
 * at its corners. The tests change the look's combo button colours, or turn its style off through
 * m_bLoaded, and check which colour the frame or the filling takes. Two of them also compare a
 * DcSnapshot from before the call with one from after it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using DateTimeDropButtonLookTest = RealStyleFixture;

constexpr SIZE kCanvas = {40, 30};
// Right and bottom are exclusive, so the button's last pixel is (20, 23). That is why the tests
// read at right - 1 and bottom - 1.
const CRect kButton(4, 4, 21, 24);

TEST_F(DateTimeDropButtonLookTest, FrameTakesTheComboButtonBorderOfTheFirstStateThatHolds) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // The shipped styles leave the disabled border out.
  look->m_clrComboBtnBorderDisabled = RGB(200, 10, 10);
  struct Case {
    const char* name;
    BOOL disabled, pressed, highlighted;
    COLORREF border;
  };
  // Several flags are set at once in the last two cases to fix the order of precedence: disabled
  // wins over pressed, and pressed over highlighted.
  const Case cases[] = {
      {"normal", FALSE, FALSE, FALSE, look->m_clrComboBtnBorder},
      {"highlighted", FALSE, FALSE, TRUE, look->m_clrComboBtnBorderHighlighted},
      {"pressed and highlighted", FALSE, TRUE, TRUE, look->m_clrComboBtnBorderPressed},
      {"disabled and pressed", TRUE, TRUE, FALSE, look->m_clrComboBtnBorderDisabled},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A colour of -1 means that there is no border, and the corner pixels would then show the
    // gradient.
    ASSERT_NE(test.border, static_cast<COLORREF>(-1));
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    const DcSnapshot before(dc);
    look->OnDrawDateTimeDropButton(&dc, kButton, test.disabled, test.pressed, test.highlighted, nullptr);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    EXPECT_EQ(dc.GetPixel(kButton.TopLeft()), test.border);
    EXPECT_EQ(dc.GetPixel(kButton.right - 1, kButton.bottom - 1), test.border);
  }
}

TEST_F(DateTimeDropButtonLookTest, WithoutABorderColourTheGradientFillsTheWholeButton) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_clrComboBtnBorder = static_cast<COLORREF>(-1);
  // Equal ends make the gradient one flat colour, so the corner pixels can be compared exactly.
  look->m_clrComboBtnStart = look->m_clrComboBtnFinish = RGB(10, 200, 30);
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  look->OnDrawDateTimeDropButton(&dc, kButton, FALSE, FALSE, FALSE, nullptr);
  EXPECT_EQ(dc.GetPixel(kButton.TopLeft()), RGB(10, 200, 30));
  EXPECT_EQ(dc.GetPixel(kButton.right - 1, kButton.bottom - 1), RGB(10, 200, 30));
}

TEST_F(DateTimeDropButtonLookTest, WithoutTheStyleAHotButtonIsTheOfficeXPOne) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_bLoaded = FALSE;
  const CDovoGlobalData& global = dovoGlobalData;
  // A raised or sunken edge would put these two colours at opposite corners. The test expects one
  // flat border colour at both corners instead, which tells the two styles apart only if shadow
  // and highlight differ.
  ASSERT_NE(global.m_colorBarShadow, global.m_colorBarHighlight);
  for (BOOL pressed : {FALSE, TRUE}) {
    SCOPED_TRACE(pressed ? "pressed" : "raised");
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    const DcSnapshot before(dc);
    look->OnDrawDateTimeDropButton(&dc, kButton, FALSE, pressed, TRUE, nullptr);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    EXPECT_EQ(dc.GetPixel(kButton.TopLeft()), look->m_clrHighlightBorder);
    EXPECT_EQ(dc.GetPixel(kButton.right - 1, kButton.bottom - 1), look->m_clrHighlightBorder);
    EXPECT_EQ(dc.GetPixel(kButton.left + 1, kButton.top + 1), pressed ? look->m_clrHighlightDn : look->m_clrHighlight);
  }
}

}  // namespace
