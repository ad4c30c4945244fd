/*
 * Draws the drop button of a combo box on a small canvas and reads pixels back to check its frame
 * and its arrow. The frame test probes four points along the diagonal, enough to tell flat, raised
 * and dropped buttons apart. The arrow test builds the expected button by hand on a second canvas
 * and compares the two pixel by pixel.
 */
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using ComboDropButtonTest = ClassicLookTest;

// Right and bottom are exclusive: the last pixel inside is (19, 23), and (20, 24) is touched only
// when the button moves.
const CRect kButton(4, 4, 20, 24);

TEST_F(ComboDropButtonTest, FrameShowsTheButtonState) {
  struct Case {
    BOOL dropped, hot, highContrast;
    COLORREF topLeftInner;
    COLORREF bottomRight;
    COLORREF beyond;
  };
  // At rest the frame is highlight on both sides; hot or high contrast turns the lower right to
  // shadow. When dropped, (5, 5) is the shadow corner of the moved frame and (20, 24) its
  // highlight corner.
  const Case cases[] = {
      {FALSE, FALSE, FALSE, kBarFace, kBarHighlight, ClassicCanvas::kPaper},
      {FALSE, TRUE, FALSE, kBarFace, kBarShadow, ClassicCanvas::kPaper},
      {FALSE, FALSE, TRUE, kBarFace, kBarShadow, ClassicCanvas::kPaper},
      // Dropped: the button moves one pixel down and right and sinks.
      {TRUE, TRUE, FALSE, kBarShadow, kBarHighlight, kBarHighlight},
  };
  for (const Case& c : cases) {
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    ClassicCanvas canvas;
    m_look->OnDrawComboDropButton(canvas.DC(), kButton, FALSE, c.dropped, c.hot, nullptr);
    EXPECT_EQ(canvas.At(kButton.left, kButton.top), kBarHighlight) << c.dropped << c.hot << c.highContrast;
    EXPECT_EQ(canvas.At(kButton.left + 1, kButton.top + 1), c.topLeftInner) << c.dropped << c.hot;
    EXPECT_EQ(canvas.At(kButton.right - 1, kButton.bottom - 1), c.bottomRight) << c.dropped << c.hot;
    EXPECT_EQ(canvas.At(kButton.right, kButton.bottom), c.beyond) << c.dropped << c.hot;
  }
}

TEST_F(ComboDropButtonTest, ArrowIsCentredAndGreyWhenDisabled) {
  for (BOOL disabled : {FALSE, TRUE}) {
    ClassicCanvas drawn, expected;
    m_look->OnDrawComboDropButton(drawn.DC(), kButton, disabled, FALSE, FALSE, nullptr);
    expected.DC()->FillSolidRect(kButton, kBarFace);
    expected.DC()->Draw3dRect(kButton, kBarHighlight, kBarHighlight);
    ASSERT_TRUE(CDovoGlyphImages::DrawCentered(expected.DC(), 0, kButton,
                                               disabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase));
    int differences = 0, arrow = 0;
    for (int y = kButton.top; y < kButton.bottom; ++y) {
      for (int x = kButton.left; x < kButton.right; ++x) {
        differences += drawn.At(x, y) != expected.At(x, y) ? 1 : 0;
        // Pixels that are neither face nor frame belong to the arrow. Without this count, two
        // canvases that both lack the glyph would match and pass.
        arrow += drawn.At(x, y) != kBarFace && drawn.At(x, y) != kBarHighlight ? 1 : 0;
      }
    }
    EXPECT_EQ(differences, 0) << disabled;
    EXPECT_GT(arrow, 0) << disabled;
  }
}

}  // namespace
