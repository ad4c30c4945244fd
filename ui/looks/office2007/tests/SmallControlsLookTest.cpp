/*
 * Checks how the 2007 look paints slider thumbs and channels, calculator keys and displays, and
 * spin buttons, and when it hands them to an older look. Each test creates a FrameOracle, makes
 * its look current and then draws into memory canvases. Skinned parts are decoded from their
 * middle pixel; the rest is compared with a canvas built by other calls or with colours the test
 * has put into the look beforehand. The last test walks a table of operations and turns on the
 * global high contrast flag to force the fallback, so that flag has to be cleared again after each
 * use.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <commctrl.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/CDovoSliderCtrl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/SamePixels.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CDovoCalculator.h"

namespace {

constexpr SIZE kCanvas = {60, 40};

// Samples the centre because a skin's stretched middle part, numbered 4 in the expectations, lies
// there whatever its border widths.
FrameOracle::Part Middle(const FrameOracle& oracle, const wintest::MemoryCanvas& canvas, const CRect& rect) {
  const CPoint middle = rect.CenterPoint();
  return oracle.Decode(canvas.pixel(middle.x, middle.y));
}

// Tics on both sides give the H or V skin, and left or top tics alone give T or L. The remaining
// cases give B or R, and a horizontal thumb with no tics at all also takes B. Disabled outranks
// pressed, which outranks hot, so a thumb with all three set shows frame 3.
TEST(SmallControlsLookTest, SliderThumbsTakeTheSkinOfTheirTicsAndState) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  struct Case {
    BOOL leftTop, rightBottom, vertical;
    BOOL hot, pressed, disabled;
    const char* image;
    int frame;
  };
  const Case cases[] = {
      {TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, "SLIDER_THUMB_H", 0},
      {TRUE, FALSE, FALSE, TRUE, FALSE, FALSE, "SLIDER_THUMB_T", 1},
      {FALSE, FALSE, FALSE, TRUE, TRUE, FALSE, "SLIDER_THUMB_B", 2},
      {FALSE, TRUE, FALSE, TRUE, TRUE, TRUE, "SLIDER_THUMB_B", 3},
      {TRUE, TRUE, TRUE, TRUE, FALSE, FALSE, "SLIDER_THUMB_V", 1},
      {TRUE, FALSE, TRUE, FALSE, FALSE, TRUE, "SLIDER_THUMB_L", 3},
      {FALSE, TRUE, TRUE, FALSE, TRUE, FALSE, "SLIDER_THUMB_R", 2},
  };
  const CRect thumb(10, 6, 40, 36);
  for (const Case& c : cases) {
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    const DcSnapshot before(dc);
    look->OnDrawSliderThumb(&dc, nullptr, thumb, c.hot, c.pressed, c.disabled, c.vertical, c.leftTop, c.rightBottom,
                            FALSE);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    EXPECT_EQ(Middle(oracle, canvas, thumb), (FrameOracle::Part{c.image, c.frame, 4}));
  }
}

// The skin needs room beyond its fixed borders. The first thumb is exactly as wide as the left and
// right borders together and the second exactly as high as the top and bottom ones, so equality
// already counts as too small.
TEST(SmallControlsLookTest, ASliderThumbTooSmallForItsSkinIsDrawnClassically) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  const CRect& sides = look->m_ctrlSliderThumb[0].GetParams().m_rectSides;
  ASSERT_GT(sides.left + sides.right, 0);
  // Just too narrow, then just too low.
  for (const CRect& thumb :
       {CRect(10, 4, 10 + sides.left + sides.right, 36), CRect(10, 4, 50, 4 + sides.top + sides.bottom)}) {
    wintest::MemoryCanvas drawn(kCanvas), classic(kCanvas);
    look->OnDrawSliderThumb(CDC::FromHandle(drawn.dc()), nullptr, thumb, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE,
                            FALSE);
    // Naming the class bypasses virtual dispatch, so the base drawing runs on the same object and
    // serves as the reference.
    look->CDovoVisualManager::OnDrawSliderThumb(CDC::FromHandle(classic.dc()), nullptr, thumb, FALSE, FALSE, FALSE,
                                                FALSE, FALSE, FALSE, FALSE);
    EXPECT_TRUE(SamePixels(drawn, classic));
  }
}

// With no slider passed there is no selection range to ask for. The separator takes a horizontal
// flag where the channel takes a vertical one, hence the negation.
TEST(SmallControlsLookTest, AChannelWithoutASelectionRangeIsTheTwoLineSeparator) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  const CRect channel(6, 16, 54, 22);
  for (BOOL vertical : {FALSE, TRUE}) {
    wintest::MemoryCanvas drawn(kCanvas), separator(kCanvas);
    look->OnDrawSliderChannel(CDC::FromHandle(drawn.dc()), nullptr, vertical, channel, FALSE);
    look->DrawSeparator(CDC::FromHandle(separator.dc()), channel, look->m_penToolBarBottomLineLight,
                        look->m_penSeparator2, !vertical);
    EXPECT_TRUE(SamePixels(drawn, separator)) << vertical;
    // The count of black pixels must be above zero and below the channel's 48 * 6 = 288, so the
    // lines cover part of it. Two untouched canvases would also have matched each other.
    EXPECT_GT(drawn.countPixels(RGB(0, 0, 0), channel), 0);
    EXPECT_LT(drawn.countPixels(RGB(0, 0, 0), channel), channel.Width() * channel.Height());
  }
}

TEST(SmallControlsLookTest, ASelectionRangeChannelIsFilledAndFramedWithItsRangeHighlighted) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  // A colour of the test's own, so the channel's fill cannot be confused with its frame or with
  // the selection.
  look->m_clrToolBarGradientLight = RGB(1, 200, 2);
  // The trackbar class must be registered before a slider can be created.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&controls);
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 200, 60), nullptr, 0));
  const CDovoGlobalData& data = dovoGlobalData;
  struct Case {
    int first, last;
    BOOL onGlass;
    bool shown;
  };
  // Positions 20 to 60 give a visible selection, with and without glass. An empty one, 40 to 40,
  // must leave no selection colour in the channel.
  const Case cases[] = {{20, 60, FALSE, true}, {20, 60, TRUE, true}, {40, 40, FALSE, false}};
  for (const Case& c : cases) {
    CDovoSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | TBS_ENABLESELRANGE, CRect(0, 0, 160, 40), &parent, 1));
    slider.SetRangeMin(0);
    slider.SetRangeMax(100);
    // The low word of the packed value is the start of the selection and the high word its end;
    // FALSE asks for no redraw.
    slider.SendMessage(TBM_SETSEL, FALSE, MAKELPARAM(c.first, c.last));
    CRect selection;
    slider.GetSelectionRect(selection);
    CRect channel;
    slider.GetChannelRect(channel);
    // The frame takes the top and bottom rows, so three rows are the least that leave a centre row
    // showing the fill.
    ASSERT_GE(channel.Height(), 3);
    wintest::MemoryCanvas canvas(SIZE{200, 60});
    CDC& dc = *CDC::FromHandle(canvas.dc());
    const DcSnapshot before(dc);
    look->OnDrawSliderChannel(&dc, &slider, FALSE, channel, c.onGlass);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    EXPECT_EQ(canvas.pixel(channel.left, channel.top), data.m_colorBarShadow);
    // The top left corner has the shadow colour in either mode. The bottom right one has the
    // highlight colour, except on glass, where it is shadow too.
    EXPECT_EQ(canvas.pixel(channel.right - 1, channel.bottom - 1),
              c.onGlass ? data.m_colorBarShadow : data.m_colorBarHighlight);
    EXPECT_EQ(canvas.pixel(channel.left + 2, channel.CenterPoint().y), RGB(1, 200, 2));
    EXPECT_EQ(canvas.countPixels(data.m_colorSelection, channel) > 0, c.shown);
    if (c.shown) {
      EXPECT_EQ(canvas.pixel(selection.CenterPoint().x, channel.CenterPoint().y), data.m_colorSelection);
    }
    // Destroyed here while the object is still a complete CDovoSliderCtrl, and before the next
    // pass creates a child with the same id.
    slider.DestroyWindow();
  }
  parent.DestroyWindow();
}

// Gives a test control of the two flags that decide between the skin and the Office 2003 look. The
// object is passed along by pointer and gets no window.
class LookCalculator : public CDovoCalculator {
 public:
  LookCalculator(BOOL inDialog, BOOL lookStyle) {
    m_bIsDlgControl = inDialog;
    m_bVisualManagerStyle = lookStyle;
  }
};

// The commands sit on the edges of the groups: 1, 16, 50 and 59 are extended keys, while their
// neighbours 0, 17, 49 and 60 are plain. 99 is still plain and 100 is the first user key. In state
// 0 the group picks the frame: 0 for plain, 1 for extended, 2 for user. State 1 gives frame 4 and
// state 2 frame 3 whatever the group, but the text keeps its group's colour, as command 55 in
// state 1 shows.
TEST(SmallControlsLookTest, CalculatorKeysTakeTheFrameAndColourOfTheirGroup) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  look->m_clrCalculatorBtnText = RGB(10, 0, 0);
  look->m_clrCalculatorBtnTextExtended = RGB(0, 20, 0);
  look->m_clrCalculatorBtnTextUser = RGB(0, 0, 30);
  struct Case {
    int command, state, frame;
    COLORREF text;
  };
  const Case cases[] = {
      {55, 0, 1, RGB(0, 20, 0)},  {1, 0, 1, RGB(0, 20, 0)},  {16, 0, 1, RGB(0, 20, 0)},  {50, 0, 1, RGB(0, 20, 0)},
      {59, 0, 1, RGB(0, 20, 0)},  {0, 0, 0, RGB(10, 0, 0)},  {17, 0, 0, RGB(10, 0, 0)},  {49, 0, 0, RGB(10, 0, 0)},
      {60, 0, 0, RGB(10, 0, 0)},  {99, 0, 0, RGB(10, 0, 0)}, {100, 0, 2, RGB(0, 0, 30)}, {55, 1, 4, RGB(0, 20, 0)},
      {100, 2, 3, RGB(0, 0, 30)}, {17, 1, 4, RGB(10, 0, 0)},
  };
  const CRect key(10, 8, 40, 30);
  LookCalculator calculator(FALSE, FALSE);
  for (const Case& c : cases) {
    wintest::MemoryCanvas canvas(kCanvas);
    EXPECT_TRUE(
        look->OnDrawCalculatorButton(CDC::FromHandle(canvas.dc()), key, nullptr, c.state, c.command, &calculator));
    EXPECT_EQ(Middle(oracle, canvas, key), (FrameOracle::Part{"CALC_BTN", c.frame, 4})) << c.command;
    EXPECT_EQ(look->GetCalculatorButtonTextColor(c.command > 99, c.command), c.text) << c.command;
  }

  // A style without the calculator's skin: the push skin by state alone.
  look->m_ctrlCalculatorBtn.CleanUp();
  // Indexed by state, so state 1 shows frame 2 and state 2 frame 1. Command 55 would take frame 1
  // of the calculator's skin in state 0; here it takes frame 0, since the group no longer counts.
  const int pushFrames[3] = {0, 2, 1};
  for (int state = 0; state < 3; ++state) {
    wintest::MemoryCanvas canvas(kCanvas);
    EXPECT_TRUE(look->OnDrawCalculatorButton(CDC::FromHandle(canvas.dc()), key, nullptr, state, 55, nullptr));
    EXPECT_EQ(Middle(oracle, canvas, key), (FrameOracle::Part{"RB_BTN_PUSH", pushFrames[state], 4}));
  }
}

// The fallback needs both conditions: the calculator sits in a dialog and does not ask for the
// look's style. Either one alone keeps the skin.
TEST(SmallControlsLookTest, ACalculatorInASystemStyleDialogIsLeftToTheOffice2003Look) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  const CRect key(10, 8, 40, 30);
  struct Case {
    BOOL inDialog, lookStyle;
    bool skinned;
  };
  const Case cases[] = {{TRUE, FALSE, false}, {TRUE, TRUE, true}, {FALSE, FALSE, true}};
  for (const Case& c : cases) {
    LookCalculator calculator(c.inDialog, c.lookStyle);
    wintest::MemoryCanvas keyCanvas(kCanvas), display(kCanvas), plain(kCanvas);
    look->OnDrawCalculatorButton(CDC::FromHandle(keyCanvas.dc()), key, nullptr, 0, 3, &calculator);
    EXPECT_EQ(Middle(oracle, keyCanvas, key).image == "CALC_BTN", c.skinned);
    look->OnDrawCalculatorDisplay(CDC::FromHandle(display.dc()), key, L"12", FALSE, &calculator);
    look->CDovoVisualManager2003::OnDrawCalculatorDisplay(CDC::FromHandle(plain.dc()), key, L"12", FALSE, &calculator);
    // Key and display have to agree, so the display may equal the Office 2003 drawing in just the
    // case where the key is not skinned.
    EXPECT_EQ(SamePixels(display, plain), !c.skinned);
  }
}

// The plain colour is pure red and the highlighted one pure blue, so the stronger channel tells
// which end of the gradient a pixel is near. Rows 9 and 30 are read, the first and last inside the
// border.
TEST(SmallControlsLookTest, TheCalculatorDisplayIsAnEditGradientInTheEditBorder) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  look->m_clrRibbonEdit = RGB(200, 0, 0);
  look->m_clrRibbonEditHighlighted = RGB(0, 0, 200);
  look->m_clrRibbonEditBorder = RGB(0, 90, 0);
  const CRect rect(10, 8, 50, 32);
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  const DcSnapshot before(dc);
  EXPECT_TRUE(look->OnDrawCalculatorDisplay(&dc, rect, L"12", FALSE, nullptr));
  EXPECT_TRUE(DcSnapshot(dc) == before);
  // A border one pixel wide around 40 by 24 has 2 * (40 + 24) - 4 = 124 pixels, as each corner
  // belongs to two sides but is counted once.
  EXPECT_EQ(canvas.countPixels(RGB(0, 90, 0), rect), 2 * (rect.Width() + rect.Height()) - 4);
  // The highlighted colour lies at the bottom, the plain one at the top.
  EXPECT_GT(GetBValue(canvas.pixel(30, rect.bottom - 2)), GetRValue(canvas.pixel(30, rect.bottom - 2)));
  EXPECT_GT(GetRValue(canvas.pixel(30, rect.top + 1)), GetBValue(canvas.pixel(30, rect.top + 1)));
}

enum Fill { kNormal, kDisabled, kPressed, kHot };

// Paints the expected background of one half without its glyph. Normal and disabled go through the
// look's own fill method, while pressed and hot are framed gradients in the combo button colours.
void DrawExpectedPart(CDovoVisualManager2007& look, CDC* dc, const CRect& part, Fill fill) {
  switch (fill) {
    case kNormal:
    case kDisabled:
      look.OnFillSpinButton(dc, nullptr, part, fill == kDisabled);
      break;
    case kPressed:
      CDovoVisualManager2007::FillFramedGradient(dc, part, look.m_clrComboBtnStartPressed,
                                                 look.m_clrComboBtnFinishPressed, look.m_clrComboBtnBorderPressed);
      break;
    case kHot:
      CDovoVisualManager2007::FillFramedGradient(dc, part, look.m_clrComboBtnStartHighlighted,
                                                 look.m_clrComboBtnFinishHighlighted,
                                                 look.m_clrComboBtnBorderHighlighted);
      break;
  }
}

// Flags 1 and 2 press the first and second half, 4 and 8 hover over them, and 16 disables both.
// Press wins over hover within a half, so 1 | 4 is pressed, but the halves are independent: 1 | 8
// gives one pressed and one hot.
TEST(SmallControlsLookTest, SpinHalvesShowTheirStateAndDisabledOutranksPressAndHover) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  // Fills the test can tell apart.
  look->m_clrComboBtnStart = look->m_clrComboBtnFinish = RGB(200, 200, 200);
  look->m_clrComboBtnStartDisabled = look->m_clrComboBtnFinishDisabled = RGB(120, 120, 120);
  look->m_clrComboBtnStartPressed = look->m_clrComboBtnFinishPressed = RGB(250, 150, 50);
  look->m_clrComboBtnStartHighlighted = look->m_clrComboBtnFinishHighlighted = RGB(250, 230, 120);
  look->m_clrComboBtnBorderPressed = RGB(90, 40, 0);
  // This value is no RGB colour, unlike the pressed border, so the hot cases also cover a look
  // that has no real border colour.
  look->m_clrComboBtnBorderHighlighted = static_cast<COLORREF>(-1);

  // Odd sizes: the left or lower half is the smaller.
  const CRect vertical(10, 4, 26, 25), horizontal(10, 4, 31, 20);
  // The first part is the upper one and gets the odd row: 11 of the 21 rows, leaving 10.
  const CRect verticalParts[2] = {CRect(10, 4, 26, 15), CRect(10, 15, 26, 25)};
  // The first part is the right one, with 10 of the 21 columns, and the second the left one, with
  // 11.
  const CRect horizontalParts[2] = {CRect(21, 4, 31, 20), CRect(10, 4, 21, 20)};
  struct Case {
    int flags;
    BOOL horz;
    Fill fills[2];
    UINT glyphs[2];
  };
  const Case cases[] = {
      {0, FALSE, {kNormal, kNormal}, {7, 0}},
      {1 | 4, FALSE, {kPressed, kNormal}, {7, 0}},
      {2 | 8, FALSE, {kNormal, kPressed}, {7, 0}},
      {4, FALSE, {kHot, kNormal}, {7, 0}},
      {8, TRUE, {kNormal, kHot}, {1, 9}},
      {1 | 8, TRUE, {kPressed, kHot}, {1, 9}},
      {16 | 1 | 4, FALSE, {kDisabled, kDisabled}, {7, 0}},
      {16 | 2 | 8, TRUE, {kDisabled, kDisabled}, {1, 9}},
  };
  for (const Case& c : cases) {
    const CRect& rect = c.horz ? horizontal : vertical;
    const CRect* parts = c.horz ? horizontalParts : verticalParts;
    const bool disabled = (c.flags & 16) != 0;
    wintest::MemoryCanvas drawn(kCanvas), expected(kCanvas);
    CDC& dc = *CDC::FromHandle(drawn.dc());
    const DcSnapshot before(dc);
    look->OnDrawSpinButtons(&dc, rect, c.flags, c.horz, nullptr);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    CDC* expectedDc = CDC::FromHandle(expected.dc());
    for (int part = 0; part < 2; ++part) {
      DrawExpectedPart(*look, expectedDc, parts[part], c.fills[part]);
      CDovoGlyphImages::DrawCentered(expectedDc, c.glyphs[part], parts[part],
                                     disabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
    }
    EXPECT_TRUE(SamePixels(drawn, expected)) << "flags " << c.flags;
  }
}

// Each operation, drawn by the 2007 look or, with base set, by the Office 2003 look it falls back to.
struct FallbackCase {
  const char* name;
  // Both branches of an entry must pass the same arguments, so that the picture can differ only
  // through the method chosen. The qualified name calls the Office 2003 version directly instead
  // of the override.
  void (*draw)(CDovoVisualManager2007& look, CDC* dc, bool base);
  // The fallback draws otherwise than the style.
  bool differs = true;
};

const CRect kPart(6, 6, 54, 34);

const FallbackCase kFallbackCases[] = {
    {"spin",
     [](CDovoVisualManager2007& look, CDC* dc, bool base) {
       base ? look.CDovoVisualManager2003::OnDrawSpinButtons(dc, kPart, 1 | 4, FALSE, nullptr)
            : look.OnDrawSpinButtons(dc, kPart, 1 | 4, FALSE, nullptr);
     }},
    {"calculator key",
     [](CDovoVisualManager2007& look, CDC* dc, bool base) {
       base ? look.CDovoVisualManager2003::OnDrawCalculatorButton(dc, kPart, nullptr, 2, 55, nullptr)
            : look.OnDrawCalculatorButton(dc, kPart, nullptr, 2, 55, nullptr);
     }},
    {"calculator display",
     [](CDovoVisualManager2007& look, CDC* dc, bool base) {
       base ? look.CDovoVisualManager2003::OnDrawCalculatorDisplay(dc, kPart, L"1", FALSE, nullptr)
            : look.OnDrawCalculatorDisplay(dc, kPart, L"1", FALSE, nullptr);
     }},
    {"slider thumb",
     [](CDovoVisualManager2007& look, CDC* dc, bool base) {
       base ? look.CDovoVisualManager2003::OnDrawSliderThumb(dc, nullptr, kPart, TRUE, FALSE, FALSE, FALSE, TRUE, TRUE,
                                                             FALSE)
            : look.OnDrawSliderThumb(dc, nullptr, kPart, TRUE, FALSE, FALSE, FALSE, TRUE, TRUE, FALSE);
     }},
    {"slider channel",
     [](CDovoVisualManager2007& look, CDC* dc, bool base) {
       base ? look.CDovoVisualManager2003::OnDrawSliderChannel(dc, nullptr, FALSE, kPart, FALSE)
            : look.OnDrawSliderChannel(dc, nullptr, FALSE, kPart, FALSE);
     }},
    {"dialog",
     [](CDovoVisualManager2007& look, CDC* dc, bool base) {
       base ? look.CDovoVisualManager2003::OnFillDialog(dc, nullptr, kPart) : look.OnFillDialog(dc, nullptr, kPart);
     },
     // The classic fill asks the look for its dialog brush, which is still the style's.
     false},
    {"control border",
     [](CDovoVisualManager2007& look, CDC* dc, bool base) {
       CDovoPopupMenuBar bar;
       base ? look.CDovoVisualManager2003::OnDrawControlBorder(dc, kPart, &bar, FALSE)
            : look.OnDrawControlBorder(dc, kPart, &bar, FALSE);
     }},
};

// Draws each operation three times: styled, then with the flag set through the look, and then with
// the flag set through the Office 2003 method. The last two must match.
TEST(SmallControlsLookTest, WithoutTheStyleInForceEachOperationDrawsAsTheOffice2003Look) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  for (const FallbackCase& c : kFallbackCases) {
    wintest::MemoryCanvas styled(kCanvas), drawn(kCanvas), expected(kCanvas);
    c.draw(*look, CDC::FromHandle(styled.dc()), false);
    // The flag is global, so it is raised just for the two draws that need it and lowered before
    // the checks.
    dovoGlobalData.m_highContrastBlack = TRUE;
    c.draw(*look, CDC::FromHandle(drawn.dc()), false);
    c.draw(*look, CDC::FromHandle(expected.dc()), true);
    dovoGlobalData.m_highContrastBlack = FALSE;
    EXPECT_TRUE(SamePixels(drawn, expected)) << c.name;
    // Guards against an empty match: the styled drawing has to differ from the fallback, except
    // where the entry says that both look alike.
    EXPECT_EQ(!c.differs, SamePixels(styled, drawn)) << c.name;
  }
}

}  // namespace
