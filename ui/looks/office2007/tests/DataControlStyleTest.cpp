/*
 * Feeds short style texts to the look's section parsers and checks the colours, brushes, pens and
 * skin images that end up in the look's members. The fixture supplies m_look, and several tests
 * first write known values into its members, so that a value that was kept can be told from one
 * that was set. The texts hold only a few tags, because much of what is checked is what happens to
 * the tags left out: the old value stays, a reset value comes back, or a colour is derived from a
 * related one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/looks/office2007/tests/StyleLookFixture.h"
#include "ui/foundation/CDovoDrawManager.h"

namespace {

using DataControlStyleTest = StyleLookFixture;

// Marker colours that no style text in this file contains. Finding one after a parse shows that
// the member was left alone, or that its colour was copied from the member that held the marker.
constexpr COLORREF kRed = RGB(200, 30, 30), kGreen = RGB(30, 160, 60), kBlue = RGB(40, 60, 200);

TEST_F(DataControlStyleTest, EverySectionRefusesAnEmptyText) {
  EXPECT_FALSE(m_look.ParseStyleXMLPlanner(L""));
  EXPECT_FALSE(m_look.ParseStyleXMLGrid(L""));
  EXPECT_FALSE(m_look.ParseStyleXMLOutlook(L""));
  EXPECT_FALSE(m_look.ParseStyleXMLPopup(L""));
  EXPECT_FALSE(m_look.ParseStyleXMLSlider(L""));
  EXPECT_FALSE(m_look.ParseStyleXMLCalculator(L""));
}

TEST_F(DataControlStyleTest, PlannerWorkBrushIsRemadeOnlyWhenTheStyleGivesItsColour) {
  m_look.m_brPlannerWork.DeleteObject();
  m_look.m_brPlannerWork.CreateSolidBrush(kRed);
  // Comparing the handle shows whether the brush object itself was kept, which its colour alone
  // would not.
  const HGDIOBJ before = m_look.m_brPlannerWork.GetSafeHandle();
  // There is no WorkColor here, so the brush has to survive the parse. Caption2Start lands at
  // index 2 of the caption gradient, and BorderColor has two numbers where a colour needs three.
  ASSERT_TRUE(
      m_look.ParseStyleXMLPlanner(L"<NcAreaColor>213, 228, 242</NcAreaColor>\r\n<TODAY>\r\n"
                                  L"\t<Caption2Start>239, 155, 30</Caption2Start>\r\n"
                                  L"\t<BorderColor>1, 2</BorderColor>\r\n</TODAY>"));
  EXPECT_EQ(m_look.m_brPlannerWork.GetSafeHandle(), before);
  EXPECT_EQ(m_look.m_clrPlannerNcArea, RGB(213, 228, 242));
  EXPECT_EQ(m_look.m_clrPlannerTodayCaptionGradient[2], RGB(239, 155, 30));
  EXPECT_EQ(m_look.m_clrPlannerTodayBorder, RGB(238, 147, 17)) << "a malformed colour keeps the reset value";

  // WorkColor sets two things that have to agree, the planner's default colour and the work brush.
  // GetLogBrush reads back the colour the brush was really made with.
  ASSERT_TRUE(m_look.ParseStyleXMLPlanner(L"<WorkColor>141, 174, 217</WorkColor>"));
  EXPECT_EQ(m_look.m_clrPlannerDefault, RGB(141, 174, 217));
  LOGBRUSH brush = {};
  ASSERT_TRUE(m_look.m_brPlannerWork.GetLogBrush(&brush));
  EXPECT_EQ(brush.lbColor, RGB(141, 174, 217));
}

// A text colour that is left out takes the one resolved before it, in the order number, extended,
// user. In the third case number is 2,2,2, extended is missing and copies it, and user is given
// twice, where the first, 3,3,3, wins. With no text colour at all, the number colour held before
// the parse, kBlue, passes down over the kRed and kGreen of the other two.
TEST_F(DataControlStyleTest, CalculatorTextsFollowTheOneBefore) {
  const struct {
    LPCWSTR text;
    COLORREF number, extended, user;
  } cases[] = {
      {L"<TextNumber>21, 66, 139</TextNumber>", RGB(21, 66, 139), RGB(21, 66, 139), RGB(21, 66, 139)},
      {L"<TextExtended>1,1,1</TextExtended><TextNumber>2,2,2</TextNumber>", RGB(2, 2, 2), RGB(1, 1, 1), RGB(1, 1, 1)},
      {L"<TextUser>3,3,3</TextUser><TextNumber>2,2,2</TextNumber><TextUser>4,4,4</TextUser>", RGB(2, 2, 2),
       RGB(2, 2, 2), RGB(3, 3, 3)},
      {L"<BUTTON><SIZE>22,22</SIZE></BUTTON>", kBlue, kBlue, kBlue},
  };
  for (const auto& c : cases) {
    // Set again for each case, because m_look carries its values from one parse to the next. Three
    // different markers show which member a colour came from.
    m_look.m_clrCalculatorBtnText = kBlue;
    m_look.m_clrCalculatorBtnTextExtended = kRed;
    m_look.m_clrCalculatorBtnTextUser = kGreen;
    ASSERT_TRUE(m_look.ParseStyleXMLCalculator(c.text));
    EXPECT_EQ(m_look.m_clrCalculatorBtnText, c.number) << CStringA(c.text);
    EXPECT_EQ(m_look.m_clrCalculatorBtnTextExtended, c.extended) << CStringA(c.text);
    EXPECT_EQ(m_look.m_clrCalculatorBtnTextUser, c.user) << CStringA(c.text);
  }
}

TEST_F(DataControlStyleTest, SliderOutlookAndCalculatorSkinsTakeTheirImages) {
  // The first six entries stand in the index order of m_ctrlSliderThumb, so the loop below can use
  // i for both; reordering them breaks that check. No two images share a colour, so a swapped
  // image shows up.
  const struct {
    LPCWSTR image;
    COLORREF colour;
  } images[] = {
      {L"SLIDER_THUMB_B", RGB(10, 0, 0)},   {L"SLIDER_THUMB_H", RGB(20, 0, 0)},   {L"SLIDER_THUMB_T", RGB(30, 0, 0)},
      {L"SLIDER_THUMB_R", RGB(40, 0, 0)},   {L"SLIDER_THUMB_V", RGB(50, 0, 0)},   {L"SLIDER_THUMB_L", RGB(60, 0, 0)},
      {L"OUTLOOK_BTN_PAGE", RGB(0, 10, 0)}, {L"OUTLOOK_BAR_BACK", RGB(0, 20, 0)}, {L"CALC_BTN", RGB(0, 0, 10)}};
  for (const auto& image : images) AddImage(image.image, SIZE{6, 6}, image.colour);
  UseImages();
  // The thumbs come in another order here than in the array, starting with THUMB_L, so they have
  // to be matched by tag name and not by position.
  ASSERT_TRUE(m_look.ParseStyleXMLSlider(
      L"<THUMB_L><SIZE>6,6</SIZE></THUMB_L><THUMB_B><SIZE>6,6</SIZE></THUMB_B><THUMB_H><SIZE>6,6</SIZE></THUMB_H>"
      L"<THUMB_T><SIZE>6,6</SIZE></THUMB_T><THUMB_R><SIZE>6,6</SIZE></THUMB_R><THUMB_V><SIZE>6,6</SIZE></THUMB_V>"));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(DrawnColour(m_look.m_ctrlSliderThumb[i]), images[i].colour) << i;
  ASSERT_TRUE(m_look.ParseStyleXMLOutlook(
      L"<BAR><BACK><SIZE>6,6</SIZE></BACK></BAR><PAGEBUTTON><BACK><SIZE>6,6</SIZE></BACK>"
      L"<TextPressed>0, 0, 0</TextPressed></PAGEBUTTON><SPLITTER><BACK><SIZE>6,6</SIZE></BACK></SPLITTER>"
      L"<TextNormal>9,9,9</TextNormal>"));
  EXPECT_EQ(DrawnColour(m_look.m_ctrlOutlookWndPageBtn), RGB(0, 10, 0));
  EXPECT_EQ(DrawnColour(m_look.m_ctrlOutlookWndBar), RGB(0, 20, 0));
  // No image was added for the splitter. Its section still parses, and the parser still reports
  // success, but the skin stays without an image.
  EXPECT_FALSE(HasImage(m_look.m_ctrlOutlookSplitter));
  EXPECT_EQ(m_look.m_clrOutlookPageTextPressed, RGB(0, 0, 0));
  EXPECT_NE(m_look.m_clrOutlookCaptionTextNormal, RGB(9, 9, 9)) << "caption text lives under CAPTION only";
  ASSERT_TRUE(m_look.ParseStyleXMLCalculator(L"<BUTTON><SIZE>6,6</SIZE><CORNERS>2,3,2,2</CORNERS></BUTTON>"));
  EXPECT_EQ(DrawnColour(m_look.m_ctrlCalculatorBtn), RGB(0, 0, 10));
}

// Unlike the planner's border colour, which falls back to a reset value, a popup gradient end that
// the text leaves out keeps what the member held before the parse.
TEST_F(DataControlStyleTest, PopupGradientKeepsWhatTheStyleLeavesOut) {
  m_look.m_clrPopupGradientLight = kRed;
  m_look.m_clrPopupGradientDark = kGreen;
  ASSERT_TRUE(m_look.ParseStyleXMLPopup(L"<GradientFillDark>169, 198, 238</GradientFillDark>"));
  EXPECT_EQ(m_look.m_clrPopupGradientLight, kRed);
  EXPECT_EQ(m_look.m_clrPopupGradientDark, RGB(169, 198, 238));
}

// With only the normal colours given, the pressed header is the normal one turned over: start and
// finish change places and the border stays the same. The colours of the select-all area are
// derived as well, mostly from the same three.
TEST_F(DataControlStyleTest, GridHeaderWithOnlyNormalColoursDerivesTheRest) {
  // This member belongs to the header control and not to the grid. It is marked because one of the
  // derived grid colours below is taken from it.
  m_look.m_clrHeaderPressedBorder = kRed;
  m_look.m_clrGridHeaderPressedStart = kGreen;
  ASSERT_TRUE(m_look.ParseStyleXMLGrid(L"<LeftOffset>253, 238, 201</LeftOffset>"));
  EXPECT_EQ(m_look.m_clrGridHeaderPressedStart, kGreen) << "no HEADER keeps the header defaults";

  const COLORREF start = RGB(251, 253, 255), finish = RGB(196, 221, 255), border = RGB(101, 147, 207);
  ASSERT_TRUE(
      m_look.ParseStyleXMLGrid(L"<HEADER><NormalStart>251, 253, 255</NormalStart>"
                               L"<NormalFinish>196, 221, 255</NormalFinish>"
                               L"<NormalBorder>101, 147, 207</NormalBorder></HEADER>"));
  EXPECT_EQ(m_look.m_clrGridHeaderPressedStart, finish);
  EXPECT_EQ(m_look.m_clrGridHeaderPressedFinish, start);
  EXPECT_EQ(m_look.m_clrGridHeaderPressedBorder, border);
  // Halfway between the two, channel by channel: red (251 + 101) / 2 = 176, green (253 + 147) / 2
  // = 200, blue (255 + 207) / 2 = 231. The literal colour below pins the result down without
  // relying on InterpolateColors.
  const COLORREF middle = CDovoDrawManager::InterpolateColors(start, border, 0.5);
  EXPECT_EQ(middle, RGB(176, 200, 231));
  EXPECT_EQ(m_look.m_clrGridHeaderAllNormalBackStart, middle);
  EXPECT_EQ(m_look.m_clrGridHeaderAllNormalBackFinish, middle);
  EXPECT_EQ(m_look.m_clrGridHeaderAllPressedBackStart, kRed) << "the header control's pressed border";
  EXPECT_EQ(m_look.m_clrGridHeaderAllPressedBorderShadow, finish);
  EXPECT_EQ(m_look.m_clrGridHeaderAllPressedSignStart, start);
}

// Inside ALL_AREA a colour left out follows a related one that is given. In the first case the
// pressed back finish takes PressedBackStart, 2,2,2, the border shadow takes the highlighted
// border, 3,3,3, and both sign finishes take NormalSignStart, 4,4,4.
TEST_F(DataControlStyleTest, GridSelectAllColoursFollowTheirSiblings) {
  // In the second case the pressed back finish is 1,1,1, from NormalBackStart, and not the 5,5,5
  // of NormalBackFinish. Where no related colour is given, the header's own colours step in:
  // 196,221,255 is its NormalFinish and 251,253,255 its NormalStart.
  const struct {
    LPCWSTR area;
    COLORREF pressedBackFinish, pressedBorderShadow, normalSignFinish, pressedSignFinish;
  } cases[] = {
      {L"<NormalBackStart>1,1,1</NormalBackStart><PressedBackStart>2,2,2</PressedBackStart>"
       L"<NormalBorderHighlighted>3,3,3</NormalBorderHighlighted><NormalSignStart>4,4,4</NormalSignStart>",
       RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4), RGB(4, 4, 4)},
      {L"<NormalBackStart>1,1,1</NormalBackStart><NormalBackFinish>5,5,5</NormalBackFinish>"
       L"<PressedBorderHighlighted>6,6,6</PressedBorderHighlighted><PressedSignStart>7,7,7</PressedSignStart>",
       RGB(1, 1, 1), RGB(6, 6, 6), RGB(196, 221, 255), RGB(7, 7, 7)},
      {L"<NormalSignFinish>8,8,8</NormalSignFinish><PressedBackFinish>9,9,9</PressedBackFinish>", RGB(9, 9, 9),
       RGB(251, 253, 255), RGB(8, 8, 8), RGB(8, 8, 8)},
  };
  for (const auto& c : cases) {
    // The header colours are the same in each case, so that the fallbacks have known values. The
    // first piece is wrapped in a CString because two plain string pointers cannot be added.
    const CString text = CString(
                             L"<HEADER><NormalStart>251, 253, 255</NormalStart><NormalFinish>196, 221, 255"
                             L"</NormalFinish><ALL_AREA>") +
                         c.area + L"</ALL_AREA></HEADER>";
    ASSERT_TRUE(m_look.ParseStyleXMLGrid(text));
    EXPECT_EQ(m_look.m_clrGridHeaderAllPressedBackFinish, c.pressedBackFinish) << CStringA(c.area);
    EXPECT_EQ(m_look.m_clrGridHeaderAllPressedBorderShadow, c.pressedBorderShadow) << CStringA(c.area);
    EXPECT_EQ(m_look.m_clrGridHeaderAllNormalSignFinish, c.normalSignFinish) << CStringA(c.area);
    EXPECT_EQ(m_look.m_clrGridHeaderAllPressedSignFinish, c.pressedSignFinish) << CStringA(c.area);
  }
}

TEST_F(DataControlStyleTest, GridPensAndGroupLines) {
  // The sub line copies the group line unless the text gives it a colour. In the second case
  // GroupSubLine stands before GroupLine, and the later tag must not overwrite it.
  const struct {
    LPCWSTR text;
    COLORREF subLine;
  } cases[] = {{L"<GroupLine>111, 157, 217</GroupLine>", RGB(111, 157, 217)},
               {L"<GroupSubLine>227, 239, 255</GroupSubLine><GroupLine>111, 157, 217</GroupLine>", RGB(227, 239, 255)}};
  for (const auto& c : cases) {
    ASSERT_TRUE(m_look.ParseStyleXMLGrid(c.text));
    EXPECT_EQ(m_look.m_clrGridGroupLine, RGB(111, 157, 217));
    EXPECT_EQ(m_look.m_clrGridGroupSubLine, c.subLine) << CStringA(c.text);
  }
  // One pen takes its colour from the top level of the grid section, the other from inside HEADER.
  // GetLogPen reads the colour back from the GDI pen itself.
  ASSERT_TRUE(
      m_look.ParseStyleXMLGrid(L"<ExpandBoxDark>48, 72, 96</ExpandBoxDark>"
                               L"<HEADER><Separator>154, 197, 255</Separator></HEADER>"));
  LOGPEN pen = {};
  ASSERT_TRUE(m_look.m_penGridExpandBoxDark.GetLogPen(&pen));
  EXPECT_EQ(pen.lopnColor, RGB(48, 72, 96));
  ASSERT_TRUE(m_look.m_penGridSeparator.GetLogPen(&pen));
  EXPECT_EQ(pen.lopnColor, RGB(154, 197, 255));
}

// Without a COLORS section the rows borrow from the look: even rows take the light end of the tool
// bar gradient, odd rows the dark end, and selected groups and headers the highlighted combo
// button. The look's members therefore have to be set before the parse. Colours with nothing to
// borrow from, such as the header background, end at kNone.
TEST_F(DataControlStyleTest, GridWithoutColoursPaintsRowsLikeToolBars) {
  m_look.m_clrToolBarGradientLight = RGB(227, 239, 255);
  m_look.m_clrToolBarGradientDark = RGB(177, 211, 255);
  m_look.m_clrToolBarBtnText = RGB(9, 32, 90);
  m_look.m_clrRibbonComboBtnStartHighlighted = kRed;
  m_look.m_clrRibbonComboBtnFinishHighlighted = kGreen;
  ASSERT_TRUE(m_look.ParseStyleXMLGrid(L"<GroupLine>1,1,1</GroupLine>"));
  const CDovoGridColors& colors = m_look.m_GridColors;
  EXPECT_EQ(colors.m_EvenColors.m_clrBackground, RGB(227, 239, 255));
  EXPECT_EQ(colors.m_OddColors.m_clrBackground, RGB(177, 211, 255));
  EXPECT_EQ(colors.m_OddColors.m_clrText, RGB(9, 32, 90));
  EXPECT_EQ(colors.m_GroupSelColors.m_clrBackground, kRed);
  EXPECT_EQ(colors.m_HeaderSelColors.m_clrGradient, kGreen);
  EXPECT_EQ(colors.m_LeftOffsetColors.m_clrBorder, RGB(177, 211, 255));
  EXPECT_EQ(colors.m_HeaderColors.m_clrBackground, kNone);
  EXPECT_EQ(colors.m_clrBackground, kNone);
}

// Once the text has a COLORS section, nothing is borrowed from the look any more. The even rows
// would take kRed from the tool bar without that section, and here they have to end at kNone.
TEST_F(DataControlStyleTest, GridColoursOfTheStyleTakeNoLookColour) {
  m_look.m_clrToolBarGradientLight = kRed;
  // The tag names overlap on purpose of the check: COLOR_TEXT occurs both for the grid and inside
  // ODD_COLORS, and GROUP_SEL_COLORS ends in the name of SEL_COLORS. Each value has to reach its
  // own block.
  ASSERT_TRUE(
      m_look.ParseStyleXMLGrid(L"<COLORS>\r\n\t<COLOR_TEXT>1, 1, 1</COLOR_TEXT>\r\n"
                               L"\t<ODD_COLORS><COLOR_FILL>177, 211, 255</COLOR_FILL><COLOR_TEXT>9, 32, 90</COLOR_TEXT>"
                               L"<GRADIENT_ANGLE>45</GRADIENT_ANGLE></ODD_COLORS>\r\n"
                               L"\t<SEL_COLORS><COLOR_FILL>255, 244, 199</COLOR_FILL></SEL_COLORS>\r\n"
                               L"\t<GROUP_SEL_COLORS><COLOR_FILL>255, 220, 122</COLOR_FILL></GROUP_SEL_COLORS>\r\n"
                               L"\t<COLOR_H_LINE>177, 211, 255</COLOR_H_LINE>\r\n</COLORS>"));
  const CDovoGridColors& colors = m_look.m_GridColors;
  EXPECT_EQ(colors.m_clrText, RGB(1, 1, 1)) << "a block's text is not the grid's";
  EXPECT_EQ(colors.m_OddColors.m_clrText, RGB(9, 32, 90));
  EXPECT_EQ(colors.m_OddColors.m_nGradientAngle, 45);
  // 90 is the angle of a block whose text gives none; the 45 of the odd rows must not spread to
  // it.
  EXPECT_EQ(colors.m_EvenColors.m_nGradientAngle, 90);
  EXPECT_EQ(colors.m_EvenColors.m_clrBackground, kNone);
  EXPECT_EQ(colors.m_SelColors.m_clrBackground, RGB(255, 244, 199));
  EXPECT_EQ(colors.m_GroupSelColors.m_clrBackground, RGB(255, 220, 122));
  EXPECT_EQ(colors.m_clrHorzLine, RGB(177, 211, 255));
  EXPECT_EQ(colors.m_LeftOffsetColors.m_clrBorder, kNone);
}

}  // namespace
