/*
 * Checks how the classic look draws bars: background, border, gripper and separator. Backgrounds
 * and the separator on glass are painted on a canvas and probed by pixel. The other tests record
 * the drawing calls and compare the resulting list of shapes, so the order and exact extent of
 * each fill count, even where a later fill covers an earlier one. The kind of bar passed in, its
 * flags and the global high contrast setting select the expected colours. A change that gives the
 * same picture by different fills will still fail the recorded tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfShapeRecording.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/looks/classic/tests/TestBars.h"

namespace {

using BarsTest = ClassicLookTest;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kCaptionBack = RGB(0, 200, 0);

// The four fills Draw3dRect makes: top, left, right, bottom.
std::vector<EmfShape> Etched(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
  // The top and left fills stop one pixel short, while the right and bottom ones run the full
  // length and overlap in the corner. For (4, 0, 6, 20) they are (4, 0, 5, 1), (4, 0, 5, 19), (5,
  // 0, 6, 20) and (4, 19, 6, 20). The order has to match the recording.
  const int w = rect.Width();
  const int h = rect.Height();
  return {{EmfShape::kFill, CRect(rect.left, rect.top, rect.left + w - 1, rect.top + 1), topLeft},
          {EmfShape::kFill, CRect(rect.left, rect.top, rect.left + 1, rect.top + h - 1), topLeft},
          {EmfShape::kFill, CRect(rect.right - 1, rect.top, rect.right, rect.bottom), bottomRight},
          {EmfShape::kFill, CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), bottomRight}};
}

TEST_F(BarsTest, BackgroundTakesTheFillOfTheBarsKind) {
  GlassBar<CDovoToolBar> glassToolBar;
  GlassBar<CDovoCaptionBar> glassCaptionBar;
  CDovoToolBar toolBar;
  DialogToolBar dialogBar;
  StyledDialogToolBar styledDialogBar;
  CDovoOutlookBarPane outlookPane;
  CDovoCaptionBar defaultCaptionBar;
  CDovoCaptionBar colouredCaptionBar;
  colouredCaptionBar.m_clrBarBackground = kCaptionBack;
  CDovoCaptionBar messageBar;
  messageBar.m_clrBarBackground = kCaptionBack;
  messageBar.m_bIsMessageBarMode = TRUE;
  CDovoPopupMenuBar menuBar;
  CDovoPopupMenuBar paletteBar;
  paletteBar.m_bPaletteMode = TRUE;
  const CRect client(0, 0, 30, 20);
  // Of the three probes inside the client area, (15, 10) lies in this clip while (2, 2) and (29,
  // 19) lie outside it. Bars on glass and the Outlook pane in normal contrast are expected to fill
  // the whole client area regardless, and an empty clip means no clipping.
  const CRect clip(10, 5, 20, 15);
  const struct {
    const char* name;
    CDovoBaseControlBar* bar;
    BOOL highContrast;
    CRect clip;
    COLORREF inClip;
    COLORREF outsideClip;
  } cases[] = {
      {"toolbar on glass", &glassToolBar, FALSE, clip, kBlack, kBlack},
      {"caption bar on glass", &glassCaptionBar, FALSE, clip, kBlack, kBlack},
      {"toolbar", &toolBar, FALSE, clip, kBarFace, ClassicCanvas::kPaper},
      {"toolbar, empty clip", &toolBar, FALSE, CRect(), kBarFace, kBarFace},
      {"no bar", nullptr, FALSE, clip, kBarFace, ClassicCanvas::kPaper},
      {"dialog bar", &dialogBar, FALSE, clip, kFace, ClassicCanvas::kPaper},
      {"styled dialog bar", &styledDialogBar, FALSE, clip, kBarFace, ClassicCanvas::kPaper},
      {"Outlook pane", &outlookPane, FALSE, clip, kShadow, kShadow},
      {"Outlook pane, high contrast", &outlookPane, TRUE, clip, kBarFace, ClassicCanvas::kPaper},
      {"caption bar without a colour", &defaultCaptionBar, FALSE, clip, kBarShadow, ClassicCanvas::kPaper},
      {"caption bar with a colour", &colouredCaptionBar, FALSE, clip, kCaptionBack, ClassicCanvas::kPaper},
      {"caption bar, high contrast", &colouredCaptionBar, TRUE, clip, kBarFace, ClassicCanvas::kPaper},
      {"message bar", &messageBar, FALSE, clip, kBarFace, ClassicCanvas::kPaper},
      {"popup menu bar", &menuBar, FALSE, clip, kBarFace, ClassicCanvas::kPaper},
      {"palette menu bar", &paletteBar, FALSE, clip, kWindow, ClassicCanvas::kPaper},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Set for each row, so that a high contrast row does not affect the one after it.
    dovoGlobalData.m_highContrastBlack = test.highContrast;
    ClassicCanvas canvas;
    m_look->OnFillBarBackground(canvas.DC(), test.bar, client, test.clip);
    EXPECT_EQ(canvas.At(15, 10), test.inClip);
    EXPECT_EQ(canvas.At(2, 2), test.outsideClip);
    EXPECT_EQ(canvas.At(29, 19), test.outsideClip);
    EXPECT_EQ(canvas.At(35, 25), ClassicCanvas::kPaper) << "outside the client rectangle";
  }
}

// A bar that the docking framework reports undocked.
class FloatingToolBar : public CDovoToolBar {
 public:
  BOOL IsFloating() const override { return TRUE; }
};

TEST_F(BarsTest, BorderDrawsTheEdgesOfItsStyleAndShrinksByThem) {
  CDovoToolBar dockedBar;
  CDovoToolBar floatableBar;
  floatableBar.m_bCanFloat = TRUE;
  GlassBar<CDovoToolBar> glassBar;
  glassBar.m_bCanFloat = TRUE;
  FloatingToolBar floatingBar;
  const CRect window(0, 0, 20, 10);
  // The right edge owns both right corners: the top and bottom edges end before column 19. The
  // left edge ends before row 9 and leaves the bottom left pixel to the bottom edge. These are
  // plain edges, not the overlapping fills of Etched.
  const EmfShape left{EmfShape::kFill, CRect(0, 0, 1, 9), kBarHighlight};
  const EmfShape top{EmfShape::kFill, CRect(0, 0, 19, 1), kBarHighlight};
  const EmfShape right{EmfShape::kFill, CRect(19, 0, 20, 10), kBarShadow};
  const EmfShape bottom{EmfShape::kFill, CRect(0, 9, 19, 10), kBarShadow};
  // A docked bar that cannot float gets this pair across its full width, after its top edge. The
  // shadow repaints row 0 over the highlight, and row 1 becomes the highlight. The rectangle
  // handed back still shrinks by the one pixel of the edge alone.
  const EmfShape etchedShadow{EmfShape::kFill, CRect(0, 0, 20, 1), kBarShadow};
  const EmfShape etchedHighlight{EmfShape::kFill, CRect(0, 1, 20, 2), kBarHighlight};
  const auto black = [](EmfShape shape) {
    shape.colour = kBlack;
    return shape;
  };
  // CBRS_ALIGN_TOP carries no border bit, so nothing is drawn for it. A floating bar draws nothing
  // either, although its style asks for all four edges; in both rows the rectangle comes back
  // unchanged.
  const struct {
    const char* name;
    CDovoToolBar* bar;
    DWORD style;
    std::vector<EmfShape> shapes;
    CRect rest;
  } cases[] = {
      {"all edges", &floatableBar, CBRS_BORDER_ANY, {left, top, right, bottom}, CRect(1, 1, 19, 9)},
      {"top edge of a docked bar",
       &dockedBar,
       CBRS_BORDER_TOP,
       {top, etchedShadow, etchedHighlight},
       CRect(0, 1, 20, 10)},
      {"left and bottom", &floatableBar, CBRS_BORDER_LEFT | CBRS_BORDER_BOTTOM, {left, bottom}, CRect(1, 0, 20, 9)},
      {"on glass",
       &glassBar,
       CBRS_BORDER_ANY,
       {black(left), black(top), black(right), black(bottom)},
       CRect(1, 1, 19, 9)},
      {"no edges", &dockedBar, CBRS_ALIGN_TOP, {}, window},
      {"floating", &floatingBar, CBRS_BORDER_ANY, {}, window},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    test.bar->m_dwBarStyle = test.style;
    // The call shrinks the rectangle in place, so each row starts from a new copy.
    CRect rect = window;
    EmfShapeRecording recording;
    m_look->OnDrawBarBorder(recording.DC(), test.bar, rect);
    EXPECT_EQ(recording.Shapes(), test.shapes);
    EXPECT_EQ(rect, test.rest);
  }
}

// A tab window as a real window, so that a bar made in it finds it as its parent.
class TabWindow {
 public:
  TabWindow() : window_(SIZE{200, 120}) { tabs_.Attach(window_.handle()); }
  // The body runs before the members are destroyed, so the tab object lets go of the handle while
  // window_ is still there.
  ~TabWindow() { tabs_.Detach(); }
  CDovoTabWnd& tabs() { return tabs_; }

 private:
  wintest::TestWindow window_;
  CDovoTabWnd tabs_;
};

TEST_F(BarsTest, ABarShownAsATabIsSetApartUnlessItsTabCanBeDraggedOut) {
  const CRect window(0, 0, 20, 10);
  const EmfShape top{EmfShape::kFill, CRect(0, 0, 19, 1), kBarHighlight};
  const EmfShape etchedShadow{EmfShape::kFill, CRect(0, 0, 20, 1), kBarShadow};
  const EmfShape etchedHighlight{EmfShape::kFill, CRect(0, 1, 20, 2), kBarHighlight};
  // The tab decides, whatever the bar itself would answer.
  for (const BOOL detachable : {TRUE, FALSE}) {
    SCOPED_TRACE(detachable ? "detachable tab" : "fixed tab");
    TabWindow tabWindow;
    CDovoToolBar bar;
    ASSERT_TRUE(bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, window, &tabWindow.tabs(), 1));
    // The bar's own answer is set to the opposite of the tab's, so a look that asked the bar would
    // fail in both passes.
    bar.m_bCanFloat = !detachable;
    bar.m_dwBarStyle = CBRS_BORDER_TOP;
    // With another tab in front, the bar is not the first one, and the look has to find the right
    // tab for it.
    tabWindow.tabs().AddTab(nullptr, L"Mail");
    tabWindow.tabs().SetTabDetachable(tabWindow.tabs().AddTab(&bar, L"Tools"), detachable);
    CRect rect = window;
    EmfShapeRecording recording;
    m_look->OnDrawBarBorder(recording.DC(), &bar, rect);
    const std::vector<EmfShape> expected =
        detachable ? std::vector<EmfShape>{top} : std::vector<EmfShape>{top, etchedShadow, etchedHighlight};
    EXPECT_EQ(recording.Shapes(), expected);
    bar.DestroyWindow();
  }
}

TEST_F(BarsTest, GripperIsOneBarInLook2000AndTwoJoinedBarsOtherwise) {
  DialogToolBar dialogBar;
  // The horizontal flag describes the bar, so TRUE gives an upright gripper. Each gripper bar is 3
  // pixels thick: the classic pair covers columns 3 to 5 and 7 to 9 of a 10-pixel gripper, the
  // single Look2000 bar columns 4 to 6, one pixel shorter at both ends.
  const struct {
    const char* name;
    BOOL look2000;
    BOOL horizontal;
    CDovoBaseControlBar* bar;
    CRect gripper;
    std::vector<CRect> bars;
    COLORREF highlight;
    COLORREF shadow;
  } cases[] = {
      {"upright",
       FALSE,
       TRUE,
       nullptr,
       CRect(0, 0, 10, 30),
       {CRect(3, 2, 6, 28), CRect(7, 2, 10, 28)},
       kBarHighlight,
       kBarShadow},
      {"upright, Look2000", TRUE, TRUE, nullptr, CRect(0, 0, 10, 30), {CRect(4, 3, 7, 27)}, kBarHighlight, kBarShadow},
      {"lying",
       FALSE,
       FALSE,
       nullptr,
       CRect(0, 0, 30, 10),
       {CRect(2, 3, 28, 6), CRect(2, 7, 28, 10)},
       kBarHighlight,
       kBarShadow},
      {"lying, Look2000", TRUE, FALSE, nullptr, CRect(0, 0, 30, 10), {CRect(3, 4, 27, 7)}, kBarHighlight, kBarShadow},
      {"dialog bar",
       FALSE,
       TRUE,
       &dialogBar,
       CRect(0, 0, 10, 30),
       {CRect(3, 2, 6, 28), CRect(7, 2, 10, 28)},
       kBtnHighlight,
       kShadow},
  };
  // Dialog bars take the button colours and not the bar colours, which the last row can prove once
  // the button highlight has its test value.
  dovoGlobalData.m_colorBtnHighlight = kBtnHighlight;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_look->m_bLook2000 = test.look2000;
    EmfShapeRecording recording;
    m_look->OnDrawBarGripper(recording.DC(), test.gripper, test.horizontal, test.bar);
    std::vector<EmfShape> expected;
    for (const CRect& bar : test.bars) {
      for (const EmfShape& fill : Etched(bar, test.highlight, test.shadow)) expected.push_back(fill);
      // The classic bars each light one corner pixel: the bottom left upright, the top right lying.
      if (test.look2000) continue;
      // The pixel is one that the shadow fills have just covered, so it must come after them.
      // Upright, the bar (3, 2, 6, 28) gets it at (3, 27); lying, (2, 3, 28, 6) gets it at (27,
      // 3).
      const CPoint corner = test.horizontal ? CPoint(bar.left, bar.bottom - 1) : CPoint(bar.right - 1, bar.top);
      expected.push_back({EmfShape::kPixel, CRect(corner, CSize(1, 1)), test.highlight});
    }
    EXPECT_EQ(recording.Shapes(), expected);
  }
}

TEST_F(BarsTest, SeparatorIsAnEtchedLineAcrossTheMiddle) {
  CDovoToolBar toolBar;
  DialogToolBar dialogBar;
  dovoGlobalData.m_colorBtnHighlight = kBtnHighlight;
  // The line is two pixels thick and starts one before the midpoint, which is rounded down: a
  // width from 0 to 10 has its middle at 5 and gives columns 4 and 5, a width from 3 to 14 has it
  // at 8 and gives 7 and 8. A horizontal bar has upright separators.
  const struct {
    const char* name;
    CDovoBaseControlBar* bar;
    BOOL horizontal;
    CRect rect;
    CRect line;
    COLORREF shadow;
    COLORREF highlight;
  } cases[] = {
      {"horizontal bar", &toolBar, TRUE, CRect(0, 0, 10, 20), CRect(4, 0, 6, 20), kBarShadow, kBarHighlight},
      {"odd width", &toolBar, TRUE, CRect(3, 0, 14, 20), CRect(7, 0, 9, 20), kBarShadow, kBarHighlight},
      {"vertical bar", &toolBar, FALSE, CRect(0, 0, 20, 10), CRect(0, 4, 20, 6), kBarShadow, kBarHighlight},
      {"dialog bar", &dialogBar, TRUE, CRect(0, 0, 10, 20), CRect(4, 0, 6, 20), kShadow, kBtnHighlight},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EmfShapeRecording recording;
    m_look->OnDrawSeparator(recording.DC(), test.bar, test.rect, test.horizontal);
    // The shadow goes in as the top left colour here, the reverse of the gripper, so the line
    // looks cut in and not raised.
    EXPECT_EQ(recording.Shapes(), Etched(test.line, test.shadow, test.highlight));
  }
}

// On glass the etched pair would lose its alpha: one shadow line through the draw manager instead.
TEST_F(BarsTest, SeparatorOnGlassIsOneShadowLine) {
  CDovoToolBar toolBar;
  const struct {
    BOOL horizontal;
    CRect rect;
    CPoint onLine;
    CPoint beside;
  } cases[] = {{TRUE, CRect(0, 0, 10, 20), {5, 10}, {4, 10}}, {FALSE, CRect(0, 0, 20, 10), {10, 5}, {10, 4}}};
  // The single line lies on the midpoint, column or row 5. The pixel before it, which the etched
  // pair would have used for its shadow, must stay paper.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.horizontal ? "horizontal" : "vertical");
    ClassicCanvas canvas;
    // The switch is static and holds for drawing in general, so it is on for this one call and off
    // again before the checks; left on, it would carry over into later drawing.
    CDovoToolBarImages::SetDrawingOnGlass(TRUE);
    m_look->OnDrawSeparator(canvas.DC(), &toolBar, test.rect, test.horizontal);
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    EXPECT_EQ(canvas.At(test.onLine.x, test.onLine.y), kBarShadow);
    EXPECT_EQ(canvas.At(test.beside.x, test.beside.y), ClassicCanvas::kPaper);
  }
}

}  // namespace
