/*
 * Checks the classic look's status bar panes, Outlook page buttons, caption bars and floating
 * frames. The drawing tests paint into a fresh canvas and read single pixels back, with
 * ClassicCanvas::kPaper standing for a pixel the look must leave alone; the text tests compare
 * returned colours. The caption and frame tests also need real windows, because the look is handed
 * frame objects attached to them. High contrast and the caption colours come from dovoGlobalData,
 * which these tests share with the look.
 */
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoStatusBarPaneInfo.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using BarCaptionsTest = ClassicLookTest;

// Reads the colour back out of a brush through its LOGBRUSH, so that the global caption brushes
// can be compared with canvas pixels.
COLORREF BrushColour(CBrush& brush) {
  LOGBRUSH logBrush = {};
  brush.GetLogBrush(&logBrush);
  return logBrush.lbColor;
}

TEST_F(BarCaptionsTest, StatusPaneBorderIsSunkenRaisedOrNone) {
  const struct {
    UINT style;
    COLORREF topLeft;
    COLORREF bottomRight;
  } cases[] = {
      {0, kBarShadow, kBarHighlight},
      {SBPS_POPOUT, kBarHighlight, kBarShadow},
      {SBPS_NOBORDERS, ClassicCanvas::kPaper, ClassicCanvas::kPaper},
  };
  // The right edge of a CRect is exclusive, so the pane from 5 to 35 has its border in columns 5
  // and 34; column 20 shows that the interior is not filled.
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "style " << std::hex << test.style);
    ClassicCanvas canvas;
    m_look->OnDrawStatusBarPaneBorder(canvas.DC(), nullptr, CRect(5, 5, 35, 25), 1, test.style);
    EXPECT_EQ(canvas.At(5, 15), test.topLeft);
    EXPECT_EQ(canvas.At(34, 15), test.bottomRight);
    EXPECT_EQ(canvas.At(20, 15), ClassicCanvas::kPaper);
  }
}

TEST_F(BarCaptionsTest, StatusPaneTextIsGreyWhenDisabledElseItsOwnOrTheButtonText) {
  const COLORREF own = RGB(1, 200, 3);
  const struct {
    UINT style;
    COLORREF own;
    COLORREF expected;
  } cases[] = {
      {0, static_cast<COLORREF>(-1), kBtnText},
      {0, own, own},
      {SBPS_DISABLED, own, kGrayText},
  };
  // The last row gives the pane a colour of its own as well as the disabled style, which proves
  // that the grey wins over it; the first row's -1 stands for no own colour.
  for (const auto& test : cases) {
    CDovoStatusBarPaneInfo pane;
    pane.nStyle = test.style;
    pane.clrText = test.own;
    EXPECT_EQ(m_look->GetStatusBarPaneTextColor(nullptr, &pane), test.expected);
  }
}

// Pressed and highlighted sinks; highlighted or pressed alone gets a dark
// outer ring; the face left is one pixel inside the last ring.
TEST_F(BarCaptionsTest, OutlookPageButtonBorderRingsFollowTheState) {
  const struct {
    BOOL highlighted;
    BOOL pressed;
    COLORREF outerTopLeft;
    COLORREF outerBottomRight;
    COLORREF innerTopLeft;
    int inset;
  } cases[] = {
      {FALSE, FALSE, kBarHighlight, kBarShadow, ClassicCanvas::kPaper, 1},
      {TRUE, FALSE, kBarFace, kBarDarkShadow, kBarHighlight, 2},
      {FALSE, TRUE, kBarFace, kBarDarkShadow, kBarHighlight, 2},
      {TRUE, TRUE, kBarDarkShadow, kBarFace, kBarShadow, 2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "highlighted " << test.highlighted << " pressed " << test.pressed);
    ClassicCanvas canvas;
    CRect rect(5, 5, 35, 25);
    m_look->OnDrawOutlookPageButtonBorder(canvas.DC(), rect, test.highlighted, test.pressed);
    // The call shrinks the rectangle it is given: an inset of 2 turns (5, 5, 35, 25) into (7, 7,
    // 33, 23). With a single ring, column 6 is already inside it and stays paper.
    EXPECT_EQ(rect, CRect(5 + test.inset, 5 + test.inset, 35 - test.inset, 25 - test.inset));
    EXPECT_EQ(canvas.At(5, 15), test.outerTopLeft);
    EXPECT_EQ(canvas.At(34, 15), test.outerBottomRight);
    EXPECT_EQ(canvas.At(6, 15), test.innerTopLeft);
  }
  ClassicCanvas canvas;
  COLORREF text = 0;
  m_look->OnFillOutlookPageButton(canvas.DC(), CRect(0, 0, 40, 40), TRUE, TRUE, text);
  EXPECT_EQ(canvas.At(20, 20), kBarFace);
  EXPECT_EQ(text, kBarText);
}

TEST_F(BarCaptionsTest, CaptionBarTextAndInformationArea) {
  CDovoCaptionBar caption;
  CDovoCaptionBar message;
  message.m_bIsMessageBarMode = TRUE;
  EXPECT_EQ(m_look->GetCaptionBarTextColor(&caption), kWindow);
  EXPECT_EQ(m_look->GetCaptionBarTextColor(&message), ::GetSysColor(COLOR_INFOTEXT));
  // The flag is global and takes effect on the next call, so it goes back to FALSE before the
  // drawing checks that follow.
  dovoGlobalData.m_highContrastWhite = TRUE;
  EXPECT_EQ(m_look->GetCaptionBarTextColor(&message), kBarText);
  dovoGlobalData.m_highContrastWhite = FALSE;

  // The area has a sunken ring around a raised one: shadow then highlight in columns 5 and 6, and,
  // counted inwards from the right, highlight then shadow in columns 34 and 33.
  ClassicCanvas plain;
  m_look->OnDrawCaptionBarInfoArea(plain.DC(), &caption, CRect(5, 5, 35, 35));
  EXPECT_EQ(plain.At(20, 20), ::GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(plain.At(5, 20), kBarShadow);
  EXPECT_EQ(plain.At(6, 20), kBarHighlight);
  EXPECT_EQ(plain.At(34, 20), kBarHighlight);
  EXPECT_EQ(plain.At(33, 20), kBarShadow);

  // With a background of its own, the bar passes that colour to the area and its outer edge is
  // scaled from it, in place of the fixed info and shadow colours.
  caption.m_clrBarBackground = RGB(100, 150, 200);
  ClassicCanvas coloured;
  m_look->OnDrawCaptionBarInfoArea(coloured.DC(), &caption, CRect(5, 5, 35, 35));
  EXPECT_EQ(coloured.At(20, 20), RGB(100, 150, 200));
  EXPECT_EQ(coloured.At(5, 20), CDovoDrawManager::ScaleColorPercent(RGB(100, 150, 200), 80));
}

// Flat caption colours; a floating toolbar's caption always looks active.
TEST_F(BarCaptionsTest, CaptionsAreFilledWithTheCaptionColours) {
  const COLORREF active = BrushColour(dovoGlobalData.m_brushActiveCaption);
  const COLORREF inactive = BrushColour(dovoGlobalData.m_brushInactiveCaption);
  // If both captions had one colour, the checks in the loop could not tell an active caption from
  // an inactive one.
  ASSERT_NE(active, inactive);
  wintest::TestWindow toolbarWindow(SIZE{100, 40});
  wintest::TestWindow paneWindow(SIZE{100, 40});
  CDovoMiniFrameWnd toolbarFrame;
  CDovoMiniFrameWnd paneFrame;
  toolbarFrame.Attach(toolbarWindow.handle());
  paneFrame.Attach(paneWindow.handle());
  CDovoToolBar toolBar;
  CWnd pane;
  // The two frames differ in the child they hold, a toolbar or a plain window, and that child is
  // what must make their captions differ. Creating it needs a parent with a real handle, hence the
  // attached windows.
  ASSERT_TRUE(toolBar.Create(nullptr, L"", WS_CHILD, CRect(0, 0, 50, 20), &toolbarFrame, 1));
  ASSERT_TRUE(pane.Create(nullptr, L"", WS_CHILD, CRect(0, 0, 50, 20), &paneFrame, 1));
  const CRect rect(0, 0, 40, 20);
  for (const BOOL bActive : {TRUE, FALSE}) {
    SCOPED_TRACE(bActive ? "active" : "inactive");
    const COLORREF text = bActive ? dovoGlobalData.m_colorCaptionText : dovoGlobalData.m_colorInactiveCaptionText;
    ClassicCanvas dockedCaption;
    EXPECT_EQ(m_look->OnDrawControlBarCaption(dockedCaption.DC(), nullptr, bActive, rect, CRect()), text);
    EXPECT_EQ(dockedCaption.At(20, 10), bActive ? active : inactive);
    ClassicCanvas paneCaption;
    EXPECT_EQ(m_look->OnFillMiniFrameCaption(paneCaption.DC(), rect, &paneFrame, bActive), text);
    EXPECT_EQ(paneCaption.At(20, 10), bActive ? active : inactive);
    ClassicCanvas toolbarCaption;
    // Both passes expect the active text and fill here, whatever bActive says, while the pane's
    // frame follows bActive.
    EXPECT_EQ(m_look->OnFillMiniFrameCaption(toolbarCaption.DC(), rect, &toolbarFrame, bActive),
              dovoGlobalData.m_colorCaptionText);
    EXPECT_EQ(toolbarCaption.At(20, 10), active);
  }
  // The children go first, while their parents still exist. Detaching then keeps the frame objects
  // from destroying windows that were made by TestWindow when they go out of scope.
  pane.DestroyWindow();
  toolBar.DestroyWindow();
  toolbarFrame.Detach();
  paneFrame.Detach();
}

TEST_F(BarCaptionsTest, FloatingToolbarBorderIsTwoRaisedRingsAndAFlatOne) {
  ClassicCanvas canvas;
  m_look->OnDrawFloatingToolbarBorder(canvas.DC(), nullptr, CRect(0, 0, 40, 40), CRect(3, 3, 3, 3));
  const struct {
    int x;
    COLORREF colour;
  } probes[] = {{0, kBarFace},        {1, kBarHighlight}, {2, kBarFace}, {3, ClassicCanvas::kPaper},
                {39, kBarDarkShadow}, {38, kBarShadow},   {37, kBarFace}};
  // Row 20 crosses the three rings: columns 0, 1 and 2 on the left, 39, 38 and 37 on the right.
  // Column 3 is the first one inside the border.
  for (const auto& probe : probes) EXPECT_EQ(canvas.At(probe.x, 20), probe.colour) << probe.x;
}

// Two raised rings, the outer one in a dark red or blue while the frame is
// over a docking target, then two flat face rings inside the border.
TEST_F(BarCaptionsTest, MiniFrameBorderShowsTheDockingPreview) {
  wintest::TestWindow window(SIZE{100, 40});
  CDovoMiniFrameWnd frame;
  frame.Attach(window.handle());
  const struct {
    int preview;
    COLORREF outer;
    COLORREF secondBottomRight;
  } cases[] = {
      {0, kBarFace, kBarShadow},
      {1, RGB(127, 0, 0), RGB(127, 0, 0)},
      {2, RGB(0, 0, 127), RGB(0, 0, 127)},
  };
  // The preview colour replaces the outer ring's left side and the second ring's right side,
  // columns 0 and 38. The highlight in column 1 and the dark shadow in column 39 stay as they are
  // in each state, so the frame still looks raised.
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "preview " << test.preview);
    frame.m_nDockingPreviewState = test.preview;
    ClassicCanvas canvas;
    m_look->OnDrawMiniFrameBorder(canvas.DC(), &frame, CRect(0, 0, 40, 40), CRect(4, 4, 4, 4));
    const struct {
      int x;
      COLORREF colour;
    } probes[] = {
        {0, test.outer}, {1, kBarHighlight},           {2, kBarFace},       {3, kBarFace}, {4, ClassicCanvas::kPaper},
        {37, kBarFace},  {38, test.secondBottomRight}, {39, kBarDarkShadow}};
    for (const auto& probe : probes) EXPECT_EQ(canvas.At(probe.x, 20), probe.colour) << probe.x;
  }
  frame.Detach();
}

}  // namespace
