/*
 * Checks how the 2010 look draws push buttons and list rows in backstage mode. The fixture gives
 * the backstage button skin seven flat frames of different colours, so one pixel in the middle
 * tells which frame was drawn. DrawnFrame turns that pixel into an index, which the tests compare
 * along with the text colour the look hands back. The list test uses a flat strip instead and
 * probes the pixels around the mark.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoListBox.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/PushButtonCases.h"
#include "ui/looks/office2007/tests/StackedSkin.h"
#include "ui/looks/office2010/tests/StripMaker.h"
#include "ui/looks/office2010/tests/StyledLook.h"

namespace {

constexpr SIZE kCanvas = {100, 40};
// CRect leaves out its right and bottom, so the button covers columns 8 to 91 and rows 6 to 33,
// and its centre is (50, 20).
const CRect kRect(8, 6, 92, 34);
constexpr COLORREF kBlank = RGB(1, 2, 3);
// These must differ from each other and from kBlank, or DrawnFrame would report a wrong index.
constexpr COLORREF kFrames[] = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0), RGB(40, 0, 0),
                                RGB(50, 0, 0), RGB(60, 0, 0), RGB(70, 0, 0)};
constexpr COLORREF kCallerText = RGB(9, 9, 9);
constexpr COLORREF kTextHot = RGB(4, 4, 4);
constexpr COLORREF kTextDisabled = RGB(5, 5, 5);

class BackstageLookTest : public ::testing::Test {
 protected:
  BackstageLookTest() {
    MakeStackedSkin(look_.m_ctrlRibbonBsBtnPush,
                    {kFrames[0], kFrames[1], kFrames[2], kFrames[3], kFrames[4], kFrames[5], kFrames[6]});
    // Distinct colours show which toolbar text colour came back. The normal one is not set,
    // because an idle button has to leave the caller's colour alone.
    look_.m_clrToolBarBtnTextHighlighted = kTextHot;
    look_.m_clrToolBarBtnTextDisabled = kTextDisabled;
  }

  // The frame drawn in the middle of the button, -1 for none.
  int DrawnFrame(CDovoButton* button, COLORREF& text, const char* png = nullptr) {
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kBlank);
    ExpectDcKept(dc, [&] { EXPECT_TRUE(look_.OnDrawPushButton(&dc, kRect, button, text)); });
    if (png != nullptr) wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/") + png);
    const COLORREF middle = canvas.pixel(kRect.CenterPoint().x, kRect.CenterPoint().y);
    for (int frame = 0; frame < 7; ++frame) {
      if (middle == kFrames[frame]) return frame;
    }
    return -1;
  }

  StyledLook look_;
};

TEST_F(BackstageLookTest, ThePushButtonImageFollowsTheButtonsState) {
  // Indexed by the text number of a case: 0 keeps the caller's colour, 1 is hot and 2 is disabled.
  const COLORREF texts[] = {kCallerText, kTextHot, kTextDisabled};
  for (const PushButtonCase& c : PushButtonCases()) {
    SCOPED_TRACE(c.name);
    ButtonInWindow window(TRUE);
    LookButton& button = window.button();
    Enter(window, c);
    // The expected frame depends on the focus, so the test stops here if the window did not get it
    // as the case asks.
    ASSERT_EQ(::GetFocus() == button.GetSafeHwnd(), c.focused);
    COLORREF text = kCallerText;
    EXPECT_EQ(DrawnFrame(&button, text, c.frame == 2 ? "backstage-push-pressed.png" : nullptr), c.frame);
    EXPECT_EQ(text, texts[c.text]);
  }
}

// Whatever it remembers, a button without a window is idle.
TEST_F(BackstageLookTest, AButtonWithoutAWindowUsesTheNormalImage) {
  LookButton button(TRUE);
  button.SetState(TRUE, TRUE, TRUE, TRUE);
  COLORREF text = kCallerText;
  EXPECT_EQ(DrawnFrame(&button, text), 0);
  EXPECT_EQ(text, kCallerText);
}

TEST_F(BackstageLookTest, ButtonsOutsideTheBackstageAreThe2007Ones) {
  CDovoButton plain;
  COLORREF text = kCallerText;
  wintest::MemoryCanvas drawn(kCanvas);
  look_.OnDrawPushButton(CDC::FromHandle(drawn.dc()), kRect, &plain, text);
  // An idle backstage button would show frame 0, so the absence of its colour tells that another
  // path was taken.
  EXPECT_NE(drawn.pixel(kRect.CenterPoint().x, kRect.CenterPoint().y), kFrames[0]);
}

// Sets the two flags directly, so no property sheet has to be built around the list.
class SheetList : public CDovoListBox {
 public:
  SheetList(BOOL backstage, BOOL navigator) {
    m_bBackstageMode = backstage;
    m_bPropertySheetNavigator = navigator;
  }
};

// The selected page of a backstage sheet's list is marked at the right, centred.
TEST_F(BackstageLookTest, OnlyTheSelectedRowOfABackstageSheetListIsMarked) {
  constexpr COLORREF kMark = RGB(0, 128, 255);
  MakeStrip(look_.m_RibbonBsListIcon, {6, 10}, [](int, int) { return kMark; });
  SheetList sheetList(TRUE, TRUE);
  SheetList plainList(TRUE, FALSE);
  SheetList outside(FALSE, TRUE);
  const CRect row(0, 10, 80, 30);
  const struct {
    const char* name;
    SheetList* list;
    BOOL selected;
    bool marked;
  } cases[] = {{"selected", &sheetList, TRUE, true},
               {"not selected", &sheetList, FALSE, false},
               {"not a sheet list", &plainList, TRUE, false},
               {"not in the backstage", &outside, TRUE, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wintest::MemoryCanvas canvas(kCanvas);
    look_.OnFillListBoxItem(CDC::FromHandle(canvas.dc()), c.list, 0, row, FALSE, c.selected);
    EXPECT_EQ(canvas.pixel(79, 20) == kMark, c.marked);
    if (c.marked) {
      // Ten pixels in the eighteen rows left between the trimmed edges: from row 15 to 24.
      EXPECT_TRUE(wintest::pixelIs(canvas, 74, 15, kMark));
      EXPECT_TRUE(wintest::pixelIs(canvas, 79, 24, kMark));
      // One pixel beyond the mark above, below and to the left. It is 6 wide and flush right, so
      // it starts at 80 - 6 = 74, and its top is 11 + (18 - 10) / 2 = 15.
      EXPECT_NE(canvas.pixel(79, 14), kMark);
      EXPECT_NE(canvas.pixel(79, 25), kMark);
      EXPECT_NE(canvas.pixel(73, 20), kMark);
    }
  }
}

}  // namespace
