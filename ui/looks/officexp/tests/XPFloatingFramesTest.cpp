/*
 * Checks the frames and captions the XP look gives to floating windows: toolbars, task panes, app
 * bars and plain mini frames. The border tests sample pixels from the outer edge inwards, and the
 * caption test checks both the fill and the text colour returned. The look picks its colours by
 * the kind of frame and by what the frame holds, so the tests pass real frame objects, with
 * windows where a child is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoTaskPaneMiniFrameWnd.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"

namespace {

// The fixture's greens run from 10 to 130 in steps of ten, so 140 cannot be mistaken for one of
// them.
constexpr COLORREF kFloatingBorder = RGB(0, 140, 0);

class XPFloatingFramesWithBorderTest : public XPLookTest {
 protected:
  void SetUp() override {
    // Has to run first: it makes m_xp, whose brush is replaced on the next line.
    XPLookTest::SetUp();
    Remake(m_xp->m_brFloatingToolbarBorder, kFloatingBorder);
  }
};

COLORREF BrushColour(CBrush& brush) {
  // Zeroed, so a failed GetLogBrush gives black instead of a stray value.
  LOGBRUSH logBrush{};
  brush.GetLogBrush(&logBrush);
  return logBrush.lbColor;
}

// The colours along a row from the left edge.
std::vector<COLORREF> Row(ClassicCanvas& canvas, int y, int count) {
  std::vector<COLORREF> row;
  for (int x = 0; x < count; ++x) row.push_back(canvas.At(x, y));
  return row;
}

TEST_F(XPFloatingFramesWithBorderTest, AFloatingToolbarsBorderIsTwoDarkPixelsThenBarFace) {
  ClassicCanvas canvas(40, 40);
  m_xp->OnDrawFloatingToolbarBorder(canvas.DC(), nullptr, CRect(0, 0, 40, 40), CRect(3, 3, 3, 3));
  // Bar face still shows at x = 3 and 4, beyond the border width of 3 passed in, while the middle
  // of the window stays paper.
  const std::vector<COLORREF> expected = {kFloatingBorder, kFloatingBorder, kBarFace, kBarFace, kBarFace};
  EXPECT_EQ(Row(canvas, 20, 5), expected);
  // The right side mirrors the left.
  EXPECT_EQ(canvas.At(39, 20), kFloatingBorder);
  EXPECT_EQ(canvas.At(38, 20), kFloatingBorder);
  EXPECT_EQ(canvas.At(37, 20), kBarFace);
  EXPECT_EQ(canvas.At(20, 1), kFloatingBorder);
  EXPECT_EQ(canvas.At(20, 2), kBarFace);
  // The inner strips stop a pixel short of each corner, which stays dark.
  EXPECT_EQ(canvas.At(2, 2), kFloatingBorder);
  EXPECT_EQ(canvas.At(3, 2), kBarFace);
  EXPECT_EQ(canvas.At(20, 20), kPaper);
}

TEST_F(XPFloatingFramesWithBorderTest, TaskPaneFramesAndAppBarsTakeTheLightDitherInside) {
  CDovoTaskPaneMiniFrameWnd taskPaneFrame;
  ClassicCanvas frame(40, 40);
  m_xp->OnDrawMiniFrameBorder(frame.DC(), &taskPaneFrame, CRect(0, 0, 40, 40), CRect(3, 3, 3, 3));
  ClassicCanvas appBar(40, 40);
  m_xp->OnDrawAppBarBorder(appBar.DC(), nullptr, CRect(0, 0, 40, 40), CRect(3, 3, 3, 3));
  for (ClassicCanvas* canvas : {&frame, &appBar}) {
    EXPECT_EQ(canvas->At(1, 20), kFloatingBorder);
    EXPECT_EQ(canvas->At(3, 20), kLightBrush);
  }
  // Other mini frames keep the classic raised border.
  CDovoMiniFrameWnd plainFrame;
  ClassicCanvas classic(40, 40);
  ClassicCanvas xp(40, 40);
  // The expected colours come from the classic look itself, drawn for the same frame, so this
  // holds whatever that look paints.
  m_look->OnDrawMiniFrameBorder(classic.DC(), &plainFrame, CRect(0, 0, 40, 40), CRect(3, 3, 3, 3));
  m_xp->OnDrawMiniFrameBorder(xp.DC(), &plainFrame, CRect(0, 0, 40, 40), CRect(3, 3, 3, 3));
  EXPECT_EQ(Row(classic, 20, 5), Row(xp, 20, 5));
}

TEST_F(XPFloatingFramesWithBorderTest, MiniFrameCaptionsTakeTheColoursOfWhatTheyHold) {
  CDovoMiniFrameWnd toolbarFrame;
  // This frame and plainFrame have the same type. The toolbar created as a child window is what
  // sets them apart, hence the real windows here and none for the other two.
  ASSERT_TRUE(toolbarFrame.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
  CDovoToolBar toolBar;
  // The qualified call creates a bare window and bypasses any Create of the toolbar class.
  ASSERT_TRUE(toolBar.CWnd::Create(AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 10, 10), &toolbarFrame, 1));
  CDovoTaskPaneMiniFrameWnd taskPaneFrame;
  CDovoMiniFrameWnd plainFrame;
  struct Case {
    const char* name;
    CDovoMiniFrameWnd* frame;
    BOOL active;
    COLORREF fill, text;
  };
  const Case cases[] = {
      {"toolbar", &toolbarFrame, FALSE, kFloatingBorder, kBarHighlight},
      {"tasks pane", &taskPaneFrame, TRUE, kBarFace, kBarText},
      {"other, active", &plainFrame, TRUE, BrushColour(dovoGlobalData.m_brushActiveCaption),
       dovoGlobalData.m_colorCaptionText},
      {"other, inactive", &plainFrame, FALSE, BrushColour(dovoGlobalData.m_brushInactiveCaption),
       dovoGlobalData.m_colorInactiveCaptionText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas(20, 20);
    EXPECT_EQ(m_xp->OnFillMiniFrameCaption(canvas.DC(), CRect(0, 0, 20, 10), c.frame, c.active), c.text);
    EXPECT_EQ(canvas.At(5, 5), c.fill);
    // The caption ends at y = 10, so the fill must not reach this row.
    EXPECT_EQ(canvas.At(5, 15), kPaper);
  }
  // Child before parent, while both objects still exist.
  toolBar.DestroyWindow();
  toolbarFrame.DestroyWindow();
}

}  // namespace
