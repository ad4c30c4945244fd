/*
 * Checks how the Office 2003 look paints Outlook bar page buttons, the splitter, the caption and
 * auto-hide buttons. The shared fixture gives the gradient ends distinct shades, and the tests
 * probe the outermost pixels of a small canvas to learn which end lies at which edge. Gradient
 * pixels are compared with a tolerance, while borders and dots must match exactly. Only the
 * auto-hide test needs real windows, since its result depends on whether a pane is shown.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2003/tests/Office2003ShadesFixture.h"

namespace {

using Office2003OutlookBarTest = Office2003ShadesTest;

TEST_F(Office2003OutlookBarTest, PageButtonsTakeTheGradientOfTheirState) {
  struct Case {
    const char* name;
    BOOL highlighted, pressed;
    COLORREF bottom, top;
  };
  // Pressing a button that is not highlighted turns the gradient round, with the light end at the
  // bottom. With both states set, the dark end is at the bottom again.
  const Case cases[] = {
      {"normal", FALSE, FALSE, kBarDark, kBarLight},
      {"highlighted", TRUE, FALSE, kHighlightDark, kHighlightLight},
      {"pressed", FALSE, TRUE, kHighlightDnLight, kHighlightDnDark},
      {"pressed and highlighted", TRUE, TRUE, kHighlightDnDark, kHighlightDnLight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas(40, 30);
    // The call reports the text colour through this argument, so it starts as black and is checked
    // after the fill.
    COLORREF text = 0;
    m_look.OnFillOutlookPageButton(canvas.DC(), CRect(0, 0, 40, 30), c.highlighted, c.pressed, text);
    EXPECT_TRUE(NearColour(canvas.At(20, 29), c.bottom));
    EXPECT_TRUE(NearColour(canvas.At(20, 0), c.top));
    EXPECT_EQ(text, dovoGlobalData.m_colorBtnText);
  }
}

TEST_F(Office2003OutlookBarTest, PageButtonBorderIsLightAboveAndGripperBelow) {
  ClassicCanvas canvas(40, 30);
  CRect rect(0, 0, 40, 30);
  // MFC helpers such as Draw3dRect change the DC's background colour, so it is noted here and must
  // be the same after the border is drawn.
  const COLORREF back = canvas.DC()->GetBkColor();
  m_look.OnDrawOutlookPageButtonBorder(canvas.DC(), rect, TRUE, FALSE);
  EXPECT_EQ(canvas.At(0, 15), dovoGlobalData.m_colorBtnHighlight);
  EXPECT_EQ(canvas.At(20, 0), dovoGlobalData.m_colorBtnHighlight);
  // The right and bottom of a CRect are exclusive, so the last painted column is 39 and the last
  // row 29.
  EXPECT_EQ(canvas.At(39, 15), kGripper);
  EXPECT_EQ(canvas.At(20, 29), kGripper);
  EXPECT_EQ(canvas.At(20, 15), ClassicCanvas::kPaper);
  EXPECT_EQ(canvas.DC()->GetBkColor(), back);
}

// A splitter 8 high: dots 5 apart, each 2 wide, the first at 50 - 25.
TEST_F(Office2003OutlookBarTest, SplitterShowsTenShadowedDotsCentredOnItsCaptionGradient) {
  ClassicCanvas canvas(100, 8);
  m_look.OnDrawOutlookBarSplitter(canvas.DC(), CRect(0, 0, 100, 8));
  for (int dot = 0; dot < 10; dot++) {
    // Ten dots at a step of 5 take 50 pixels, so in a width of 100 they start at 25 and the last
    // one starts at 70.
    const int x = 25 + 5 * dot;
    SCOPED_TRACE(x);
    EXPECT_EQ(canvas.At(x, 2), kGripper);
    EXPECT_EQ(canvas.At(x + 1, 3), kGripper);
    // The light shadow lies one pixel right of and below the dot, so it shows at x + 2 in row 4.
    EXPECT_EQ(canvas.At(x + 2, 4), dovoGlobalData.m_colorBtnHighlight);
    EXPECT_NE(canvas.At(x + 3, 3), kGripper);
  }
  // One pixel before the first dot, and the place where an eleventh would start.
  EXPECT_NE(canvas.At(24, 2), kGripper);
  EXPECT_NE(canvas.At(75, 2), kGripper);
  // Dark (red) below, light (blue) above.
  EXPECT_GT(GetRValue(canvas.At(5, 7)), GetBValue(canvas.At(5, 7)));
  EXPECT_GT(GetBValue(canvas.At(5, 0)), GetRValue(canvas.At(5, 0)));

  ClassicCanvas caption(40, 100);
  COLORREF text = 0;
  m_look.OnFillOutlookBarCaption(caption.DC(), CRect(0, 0, 40, 100), text);
  EXPECT_TRUE(NearColour(caption.At(20, 99), kCaptionDark));
  EXPECT_TRUE(NearColour(caption.At(20, 0), kCaptionLight));
  EXPECT_EQ(text, dovoGlobalData.m_colorBarHighlight);
}

// The gradient runs across the frame edge the button stands on; a shown pane lights it.
TEST_F(Office2003OutlookBarTest, AutoHideButtonsRunTheirGradientAcrossTheirEdge) {
  struct Case {
    const char* name;
    DWORD alignment;
    BOOL shown;
    // The first edge is the left column, or the bottom row for top and bottom alignment. The light
    // end belongs there in all four cases.
    COLORREF first, second;
  };
  const Case cases[] = {
      {"left, hidden", CBRS_ALIGN_LEFT, FALSE, kBarLight, kBarDark},
      {"right, shown", CBRS_ALIGN_RIGHT, TRUE, kHighlightLight, kHighlightDark},
      {"top, hidden", CBRS_ALIGN_TOP, FALSE, kBarLight, kBarDark},
      {"bottom, shown", CBRS_ALIGN_BOTTOM, TRUE, kHighlightLight, kHighlightDark},
  };
  // A child window counts as visible only while its parents are, so the site itself must be shown
  // for the "shown" panes.
  CWnd site;
  ASSERT_TRUE(
      site.CreateEx(0, AfxRegisterWndClass(0), L"Site", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoAutoHideButton button;
    CDovoDockingControlBar pane;
    ASSERT_TRUE(pane.Create(L"Files", &site, CRect(0, 0, 150, 120), TRUE, 100,
                            WS_CHILD | (c.shown ? WS_VISIBLE : 0) | c.alignment, 0, 0));
    ASSERT_TRUE(button.Create(nullptr, &pane, c.alignment));
    ClassicCanvas canvas(40, 40);
    m_look.OnFillAutoHideButtonBackground(canvas.DC(), CRect(0, 0, 40, 40), &button);
    // Top and bottom buttons blend over the rows, so they are probed in rows 39 and 0. Left and
    // right ones blend over the columns, probed at 0 and 39.
    const bool acrossRows = (c.alignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    const CPoint firstEdge = acrossRows ? CPoint(20, 39) : CPoint(0, 20);
    const CPoint secondEdge = acrossRows ? CPoint(20, 0) : CPoint(39, 20);
    EXPECT_TRUE(NearColour(canvas.At(firstEdge.x, firstEdge.y), c.first));
    EXPECT_TRUE(NearColour(canvas.At(secondEdge.x, secondEdge.y), c.second));
    // The pane's window goes at the end of its round, so the next case starts with no earlier pane
    // under the site.
    pane.DestroyWindow();
  }
  site.DestroyWindow();
}

}  // namespace
