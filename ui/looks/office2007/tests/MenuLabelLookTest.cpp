/*
 * Checks the label that heads a group of menu items: its background, its separator and the text
 * colour that OnDrawMenuLabel returns. One test compares it with a picture built from the group
 * brush and the separator, the other takes the group colours away and expects the bar background
 * and menu text.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/GdiColour.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

using MenuLabelLookTest = RealStyleFixture;

constexpr SIZE kCanvas = {60, 30};
const CRect kLabel(2, 2, 58, 20);
// As the group text colour, this value means that the style sets none and the menu text colour
// applies.
constexpr COLORREF kOwn = static_cast<COLORREF>(-1);

TEST_F(MenuLabelLookTest, LabelIsTheGroupBackgroundOverAStandardSeparatorInItsBottomTwoRows) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  ASSERT_NE(look->m_brMenuGroupBackground.GetSafeHandle(), nullptr);
  // The shipped styles leave the group text to the menu text.
  look->m_clrMenuGroupText = RGB(7, 8, 9);
  wintest::MemoryCanvas drawn(kCanvas), expected(kCanvas);
  CDC& dc = *CDC::FromHandle(drawn.dc());
  const DcSnapshot before(dc);
  EXPECT_EQ(look->OnDrawMenuLabel(&dc, kLabel), look->m_clrMenuGroupText);
  // The label has to leave the device context as it found it.
  EXPECT_TRUE(DcSnapshot(dc) == before);
  EXPECT_EQ(dc.GetPixel(kLabel.left, kLabel.top), BrushColour(look->m_brMenuGroupBackground));

  CDC& expectedDc = *CDC::FromHandle(expected.dc());
  expectedDc.FillRect(kLabel, &look->m_brMenuGroupBackground);
  // With kLabel.bottom at 20, the separator fills rows 18 and 19.
  look->DrawStandardSeparator(&expectedDc, CRect(kLabel.left, kLabel.bottom - 2, kLabel.right, kLabel.bottom), TRUE);
  EXPECT_TRUE(SamePixels(drawn, expected));
  EXPECT_NE(dc.GetPixel(kLabel.CenterPoint().x, kLabel.bottom - 1), BrushColour(look->m_brMenuGroupBackground))
      << "no separator";
}

TEST_F(MenuLabelLookTest, WithoutGroupColoursTheLabelTakesTheBarBackgroundAndMenuText) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Without a brush handle the look has no group background to paint with.
  look->m_brMenuGroupBackground.DeleteObject();
  look->m_clrMenuGroupText = kOwn;
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  EXPECT_EQ(look->OnDrawMenuLabel(&dc, kLabel), look->m_clrMenuText);
  EXPECT_EQ(dc.GetPixel(kLabel.left, kLabel.top), BrushColour(look->m_brBarBkgnd));
}

}  // namespace
