/*
 * Tests what the look paints or answers for popup window backgrounds and captions, tooltips, the
 * MDI client area and etched separators. Each test makes the blue style current and checks the
 * styled result, then clears m_bLoaded on the same look to check the fallback. Painting goes to
 * memory canvases that are compared with a reference drawing, a blank canvas or single colours.
 * The tests overwrite fields of the look, which is why each one calls MakeCurrent for itself.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"
#include "ui/pickers/CDovoPopupWindow.h"

namespace {

using PopupWindowLookTest = RealStyleFixture;

constexpr SIZE kCanvas = {60, 40};
const CRect kRect(4, 4, 54, 34);

TEST_F(PopupWindowLookTest, AlertBackgroundIsTheStylesGradientAndThe2003BarGradientWithoutIt) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Equal end colours would give a flat fill, and the check that the first and last rows differ
  // could not hold.
  ASSERT_NE(look->m_clrPopupGradientDark, look->m_clrPopupGradientLight);
  wintest::MemoryCanvas drawn(kCanvas), expected(kCanvas);
  CDC& dc = *CDC::FromHandle(drawn.dc());
  // Taken before the call and compared after it, so a pen, brush or other state left changed in
  // the DC fails the test.
  const DcSnapshot before(dc);
  look->OnErasePopupWindowBackground(&dc, kRect);
  EXPECT_TRUE(DcSnapshot(dc) == before);
  CDovoDrawManager(*CDC::FromHandle(expected.dc()))
      .FillGradient(kRect, look->m_clrPopupGradientDark, look->m_clrPopupGradientLight, TRUE);
  EXPECT_TRUE(SamePixels(drawn, expected));
  EXPECT_NE(dc.GetPixel(kRect.left, kRect.top), dc.GetPixel(kRect.left, kRect.bottom - 1)) << "not a gradient";

  // Only the flag is cleared. The colours read from the style stay in the look, so
  // m_clrBarGradientDark can still be compared below.
  look->m_bLoaded = FALSE;
  look->OnErasePopupWindowBackground(&dc, kRect);
  EXPECT_EQ(dc.GetPixel(kRect.left, kRect.bottom - 1), look->m_clrBarGradientDark);
}

TEST_F(PopupWindowLookTest, OnlyASmallCaptionIsFilledWithTheLightColourButEveryCaptionTakesTheStylesText) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const CDovoGlobalData& global = dovoGlobalData;
  struct Case {
    const char* name;
    BOOL inForce, small, large;
    COLORREF bottom, top, text;
  };
  // Other captions are the 2003 look's: a caption-bar gradient for a small and large one, else the toolbar's.
  const COLORREF styleText = look->m_clrOutlookCaptionTextNormal;
  // Small alone has the same colour at both ends, a flat fill. Small and large together take the
  // caption bar gradient, and large alone takes the toolbar's. With the style out of force the
  // text falls back to the global bar text.
  const Case cases[] = {
      {"small", TRUE, TRUE, FALSE, look->m_clrPopupGradientLight, look->m_clrPopupGradientLight, styleText},
      {"small and large", TRUE, TRUE, TRUE, look->m_clrCaptionBarGradientDark, look->m_clrCaptionBarGradientLight,
       styleText},
      {"large", TRUE, FALSE, TRUE, look->m_clrToolBarGradientDark, look->m_clrToolBarGradientLight, styleText},
      {"no style, small", FALSE, TRUE, FALSE, look->m_clrBarGradientLight, look->m_clrBarGradientLight,
       global.m_colorBarText},
      {"no style, large", FALSE, FALSE, TRUE, look->m_clrToolBarGradientDark, look->m_clrToolBarGradientLight,
       global.m_colorBarText},
  };
  // A gradient short of 64 rows skips steps at its ends.
  const auto nearColour = [](COLORREF a, COLORREF b) {
    // The caption here has 30 rows, so its first and last rows may miss the exact end colours. A
    // difference of 4 in each channel is accepted.
    return std::abs(GetRValue(a) - GetRValue(b)) <= 4 && std::abs(GetGValue(a) - GetGValue(b)) <= 4 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 4;
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Set for every case, because the same look is reused and keeps the value of the case before.
    look->m_bLoaded = test.inForce;
    // The popup never gets a window; the cases differ only in its two caption flags.
    CDovoPopupWindow popup;
    popup.m_bSmallCaption = test.small;
    popup.m_bLargeCaption = test.large;
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    const DcSnapshot before(dc);
    EXPECT_EQ(look->OnFillPopupWindowCaption(&dc, kRect, &popup), test.text);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    // The top colour is read in the first row and the bottom colour in the last one, row 33.
    EXPECT_TRUE(nearColour(dc.GetPixel(kRect.left, kRect.top), test.top));
    EXPECT_TRUE(nearColour(dc.GetPixel(kRect.right - 1, kRect.bottom - 1), test.bottom));
    // The separate query must agree with the colour the fill returned, whatever the caption's
    // size.
    EXPECT_EQ(look->GetPopupWindowCaptionTextColor(&popup, TRUE), test.inForce ? styleText : global.m_colorBarText);
  }
}

TEST_F(PopupWindowLookTest, TooltipRecordIsReplacedOnlyWhenTheStyleDefinesOne) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Values unlike those in the caller's record, so the result shows which record it came from: a
  // width of 77 means the style's, 5 means the caller's was kept.
  look->m_ToolTipParams.m_clrFill = RGB(1, 2, 3);
  look->m_ToolTipParams.m_nMaxDescrWidth = 77;
  look->m_ToolTipParams.m_bRoundedCorners = TRUE;
  // Without the style's record the 2003 look's: bar colours, rounded, the caller's width and balloon kept.
  CDovoToolTipStyle look2003;
  look2003.m_clrFill = dovoGlobalData.m_colorBarHighlight;
  // Equal to the width the caller passes in below, since this path must leave it alone.
  look2003.m_nMaxDescrWidth = 5;
  look2003.m_bRoundedCorners = TRUE;
  look2003.m_bBalloonTooltip = TRUE;
  struct Case {
    const char* name;
    BOOL defined, inForce;
    bool styles;  // else the 2003 look's
  };
  const Case cases[] = {{"defined", TRUE, TRUE, true},
                        {"not defined", FALSE, TRUE, false},
                        {"defined, style not in force", TRUE, FALSE, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    look->m_bToolTipParams = test.defined;
    look->m_bLoaded = test.inForce;
    CDovoToolTipStyle params;
    // This fill matches neither expected record, so a call that leaves the record untouched fails.
    params.m_clrFill = RGB(9, 9, 9);
    params.m_nMaxDescrWidth = 5;
    params.m_bBalloonTooltip = TRUE;
    EXPECT_TRUE(look->GetToolTipStyle(params, 3));
    // The first case expects the style's whole record, including its width of 77. The other two
    // expect the bar highlight colour, rounded corners and the caller's own width and balloon
    // setting.
    const CDovoToolTipStyle& expected = test.styles ? look->m_ToolTipParams : look2003;
    EXPECT_EQ(params.m_clrFill, expected.m_clrFill);
    EXPECT_EQ(params.m_nMaxDescrWidth, expected.m_nMaxDescrWidth);
    EXPECT_EQ(params.m_bRoundedCorners, expected.m_bRoundedCorners);
    EXPECT_EQ(params.m_bBalloonTooltip, expected.m_bBalloonTooltip);
  }
}

TEST_F(PopupWindowLookTest, MdiClientAreaTakesTheStylesBrushWhenItHasOne) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // The styled half of the test needs a brush, and the loop below deletes it later.
  ASSERT_NE(look->m_brMainClientArea.GetSafeHandle(), nullptr);
  wintest::MemoryCanvas canvas(kCanvas), blank(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  EXPECT_TRUE(look->OnEraseMDIClientArea(&dc, kRect));
  EXPECT_EQ(dc.GetPixel(kRect.CenterPoint()), look->m_clrMainClientArea);

  // The order matters. The first pass has the brush but not the style; the second has the style
  // but deletes the brush. Deleting it first would leave the first pass unable to show that the
  // flag alone is enough.
  for (bool inForce : {false, true}) {
    SCOPED_TRACE(inForce ? "no brush" : "style not in force");
    wintest::MemoryCanvas untouched(kCanvas);
    look->m_bLoaded = inForce;
    if (inForce) look->m_brMainClientArea.DeleteObject();
    // FALSE must go with an untouched canvas: the look may not paint and then decline.
    EXPECT_FALSE(look->OnEraseMDIClientArea(CDC::FromHandle(untouched.dc()), kRect));
    EXPECT_TRUE(SamePixels(untouched, blank));
  }
}

TEST_F(PopupWindowLookTest, EtchedSeparatorIsABarShadowLineBesideABarLightOne) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const CDovoGlobalData& global = dovoGlobalData;
  // If the two colours were equal, swapped lines would pass unnoticed.
  ASSERT_NE(global.m_colorBarShadow, global.m_colorBarLight);
  struct Case {
    const char* name;
    CRect rect;
    BOOL horz;
    CPoint shadow, light;
  };
  // The two lines meet at the middle of the narrow side. For rows 4 to 10 the middle is 7, so the
  // shadow lies in row 6 and the light line in row 7; the vertical case does the same with
  // columns.
  const Case cases[] = {
      {"horizontal", CRect(4, 4, 54, 10), TRUE, CPoint(20, 6), CPoint(20, 7)},
      {"vertical", CRect(4, 4, 10, 34), FALSE, CPoint(6, 20), CPoint(7, 20)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(kCanvas), blank(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    // The end of the previous case cleared the flag, so it has to be set again here.
    look->m_bLoaded = TRUE;
    const DcSnapshot before(dc);
    look->OnDrawEtchedSeparator(&dc, nullptr, test.rect, test.horz);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    EXPECT_EQ(dc.GetPixel(test.shadow), global.m_colorBarShadow);
    EXPECT_EQ(dc.GetPixel(test.light), global.m_colorBarLight);

    wintest::MemoryCanvas classic(kCanvas);
    look->m_bLoaded = FALSE;
    look->OnDrawEtchedSeparator(CDC::FromHandle(classic.dc()), nullptr, test.rect, test.horz);
    EXPECT_TRUE(SamePixels(classic, blank)) << "the classic look leaves the line to Windows";
  }
}

}  // namespace
