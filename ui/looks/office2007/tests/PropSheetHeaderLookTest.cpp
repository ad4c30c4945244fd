/*
 * Tests the header band of a property sheet. For each style the look's painting is compared pixel
 * by pixel with a gradient drawn directly through the draw manager. A second test clears m_bLoaded
 * and expects a plain fill in the bar face colour.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

using PropSheetHeaderLookTest = RealStyleFixture;

constexpr SIZE kCanvas = {80, 40};
// Covers the full width but only 30 of the 40 rows, so paint below the band would show in the
// comparison.
const CRect kBand(0, 0, 80, 30);

TEST_F(PropSheetHeaderLookTest, BandIsAMirroredGradientOfCaptionColoursInBlueAndBarColoursOtherwise) {
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    const bool blue = style.index == CDovoVisualManager2007::kBlue;
    const COLORREF outer = blue ? look->m_clrAppCaptionActiveStart : dovoGlobalData.m_colorBarHighlight;
    const COLORREF inner = blue ? look->m_clrAppCaptionActiveFinish : dovoGlobalData.m_colorBarLight;
    wintest::MemoryCanvas drawn(kCanvas), expected(kCanvas);
    CDC& dc = *CDC::FromHandle(drawn.dc());
    const DcSnapshot before(dc);
    // Passed by reference, so the look could change it; both tests expect it to stay TRUE.
    BOOL drawLine = TRUE;
    look->OnFillPropSheetHeaderArea(&dc, nullptr, kBand, drawLine);
    EXPECT_TRUE(drawLine);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    // The colours run outer to inner and back from inner to outer, which makes the halves mirror
    // each other around the split at 50.
    CDovoDrawManager(*CDC::FromHandle(expected.dc())).Fill4ColorsGradient(kBand, outer, inner, inner, outer, TRUE, 50);
    EXPECT_TRUE(SamePixels(drawn, expected));
  }
}

TEST_F(PropSheetHeaderLookTest, WithoutTheStyleTheBandIsTheBarFace) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_bLoaded = FALSE;
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  BOOL drawLine = TRUE;
  look->OnFillPropSheetHeaderArea(&dc, nullptr, kBand, drawLine);
  EXPECT_TRUE(drawLine);
  // Opposite corners are read, so a gradient between two colours would fail at one of them.
  EXPECT_EQ(dc.GetPixel(kBand.left, kBand.top), dovoGlobalData.m_colorBarFace);
  EXPECT_EQ(dc.GetPixel(kBand.right - 1, kBand.bottom - 1), dovoGlobalData.m_colorBarFace);
}

}  // namespace
