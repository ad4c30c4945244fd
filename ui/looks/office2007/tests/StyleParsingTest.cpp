/*
 * Feeds small style texts to the parser and checks the colours, skins, pens and measures it leaves
 * in a look and in the shared dovoGlobalData. The fixture builds a module of known images,
 * installs it as the resource handle and sets the image prefix; only then can a parse find its
 * pictures. Each test goes through Parse, which resets the look first, and then reads the look's
 * members directly. The global colours, the prefix and the resource handle are shared by the whole
 * program, so they have to be set up or put back around each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/tests/StyleModule.h"

namespace {

// The mark of a colour that neither the text nor a fallback has set. The tab face and black
// colours use CLR_DEFAULT for the same purpose, so the two marks must not be mixed up in
// expectations.
const COLORREF kNone = CLR_NONE;

// Parses style texts straight into a look, its images from a module made
// for the test and under the blue prefix.
class StyleParsingTest : public ::testing::Test {
 protected:
  // The images go in before Load, which makes the module from what has been added. A picture that
  // a new test needs has to be listed here, or its skin will have no frames.
  void SetUp() override {
    // The 12 by 10 size matches the SIZE elements in the texts below. The plain MAINBRD next to
    // 2007_2_MAINBRD serves the test that parses under a second prefix.
    for (LPCWSTR name :
         {L"2007_2_MAINBRD", L"2007_2_MAINBRD_CAPTION", L"2007_2_SYS_BTN_BACK", L"MAINBRD", L"2007_2_TAB_FLAT",
          L"2007_2_TAB_3D", L"2007_2_SB_V_BACK_1", L"2007_2_SB_V_ITEM_2", L"2007_2_SB_H_BACK_1"}) {
      m_module.AddPng(name, {12, 10}, RGB(40, 80, 120));
    }
    // A strip 51 pixels wide and 16 high, cut by an IconSize of 17, 16, gives the count of 3 that
    // the caption test expects.
    for (LPCWSTR glyph : {L"CLOSE", L"RESTORE", L"MAXIMIZE", L"MINIMIZE", L"HELP"}) {
      // Three glyphs side by side.
      m_module.AddPng(std::wstring(L"2007_2_SYS_BTN_") + glyph, {3 * 17, 16}, RGB(0, 0, 0));
    }
    // Cut into cells of 4, 4, this 8 by 4 picture holds two grippers.
    m_module.AddPng(L"2007_2_GRIPPER", {8, 4}, RGB(40, 80, 120));
    // The resource exists under the right name but cannot be decoded, which is a different case
    // from a missing image. The menu test expects an empty image list from it and a parse that
    // still succeeds.
    m_module.AddRaw(L"2007_2_MENU_ITEM_MARKER_C", "not a picture");
    const HINSTANCE module = m_module.Load();
    ASSERT_NE(module, nullptr);
    // Kept before the handle is replaced, because TearDown has to give the program its own
    // resources back.
    m_program = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
    // The prefix is joined to the names the parser looks for: 2007_2_ and MAINBRD give
    // 2007_2_MAINBRD.
    CDovoVisualManager2007::m_strImagePrefix = L"2007_2_";
  }

  // The program's resource handle comes back first, while m_module still exists, so that the
  // handle never refers to a module already gone. The global colours are then refreshed, because a
  // GLOBALS section writes to data that the next test also sees.
  void TearDown() override {
    AfxSetResourceHandle(m_program);
    CDovoVisualManager2007::CleanStyle();
    dovoGlobalData.UpdateSysColors();
  }

  // Resetting first keeps the loops below honest: a skin or colour from the text before cannot
  // satisfy the next expectation. Only the look is reset here. A test that depends on the starting
  // global colours has to call UpdateSysColors itself.
  BOOL Parse(const std::string& text) {
    m_look.ResetStyleColors();
    CDovoTagManager tm(CString(text.c_str()));
    return m_look.ParseStyleXML(tm);
  }

  // Declared before m_look, so it is destroyed after it: the module outlives the look whose images
  // came from it.
  StyleModule m_module;
  HINSTANCE m_program = nullptr;
  CDovoVisualManager2007 m_look;
};

// Covers the companions too: ActiveCaption alone also sets the inactive caption, while an
// InactiveCaption in the same text wins, giving 2, 2, 2 and not 1, 1, 1. Tabs and spaces around
// the numbers and commas do not matter.
TEST_F(StyleParsingTest, GlobalsSetTheSharedColoursAndTheirCompanions) {
  // The pointer to member lets one loop check a different global colour in each row. The colour
  // checked is often not the one named in the text, as with ActiveCaption and
  // m_colorInactiveCaption.
  const struct {
    const char* text;
    COLORREF CDovoGlobalData::*field;
    COLORREF expected;
  } cases[] = {
      {"<BarFace>213, 228, 242</BarFace>", &CDovoGlobalData::m_colorBarFace, RGB(213, 228, 242)},
      {"<BarFace>\t213 ,228,  242 </BarFace>", &CDovoGlobalData::m_colorBarFace, RGB(213, 228, 242)},
      {"<ActiveCaption>255, 231, 162</ActiveCaption>", &CDovoGlobalData::m_colorInactiveCaption, RGB(255, 231, 162)},
      {"<ActiveCaption>1, 1, 1</ActiveCaption><InactiveCaption>2, 2, 2</InactiveCaption>",
       &CDovoGlobalData::m_colorInactiveCaption, RGB(2, 2, 2)},
      {"<CaptionText>21, 74, 147</CaptionText>", &CDovoGlobalData::m_colorInactiveCaptionText, RGB(21, 74, 147)},
      {"<Highlight>180, 201, 233</Highlight><HighlightText>0, 0, 0</HighlightText>", &CDovoGlobalData::m_colorSelection,
       RGB(180, 201, 233)},
      {"<Highlight>180, 201, 233</Highlight><HighlightText>0, 0, 0</HighlightText>",
       &CDovoGlobalData::m_colorSelectionText, RGB(0, 0, 0)},
  };
  for (const auto& c : cases) {
    // The first two cases expect the same colour, so without this refresh the second would pass on
    // what the first left behind.
    dovoGlobalData.UpdateSysColors();
    ASSERT_TRUE(Parse(std::string("<GLOBALS>") + c.text + "</GLOBALS>"));
    EXPECT_EQ(dovoGlobalData.*c.field, c.expected) << c.text;
  }
}

// A highlight needs both its back and its text colour, and a colour needs three numbers. Where
// either is lacking the parser keeps the old value and still reports success.
TEST_F(StyleParsingTest, GlobalsLeaveWhatTheyCannotReadAlone) {
  dovoGlobalData.UpdateSysColors();
  // The starting colours depend on the system settings, so they are read after the refresh and not
  // written as constants.
  const COLORREF selection = dovoGlobalData.m_colorSelection;
  const COLORREF selectionText = dovoGlobalData.m_colorSelectionText;
  const COLORREF barText = dovoGlobalData.m_colorBarText;
  ASSERT_TRUE(
      Parse("<GLOBALS><Highlight>1, 2, 3</Highlight><BarText>21, 66</BarText>"
            "<HighlightGradientDark>255, 219, 117</HighlightGradientDark>"
            "<HighlightGradientLight>255, 245, 204</HighlightGradientLight></GLOBALS>"));
  EXPECT_EQ(dovoGlobalData.m_colorSelection, selection) << "Highlight without HighlightText";
  EXPECT_EQ(dovoGlobalData.m_colorSelectionText, selectionText);
  EXPECT_EQ(dovoGlobalData.m_colorBarText, barText) << "a colour of two numbers";
  // The pressed gradient is the highlight gradient turned round: its dark end takes the light
  // colour 255, 245, 204 and its light end the dark colour 255, 219, 117. The checked gradient
  // below keeps the dark colour at its dark end.
  EXPECT_EQ(m_look.m_clrHighlightDnGradientDark, RGB(255, 245, 204));
  EXPECT_EQ(m_look.m_clrHighlightDnGradientLight, RGB(255, 219, 117));
  EXPECT_EQ(m_look.m_clrHighlightCheckedGradientDark, RGB(255, 219, 117));
  // The text names no dialog background, so the light bar colour stands in for it.
  EXPECT_EQ(m_look.m_clrDlgBackground, dovoGlobalData.m_colorBarLight);
  // Without a TOOLTIP element the flag stays off, which tells a style with tooltip settings of its
  // own from one without.
  EXPECT_FALSE(m_look.m_bToolTipParams);
}

// The section overrides single values of a default set. Whatever it does not mention has to keep
// its default and not become zero.
TEST_F(StyleParsingTest, GlobalsTooltipStartsFromTheDefaults) {
  ASSERT_TRUE(
      Parse("<GLOBALS><TOOLTIP><DRAW_SEPARATOR>FALSE</DRAW_SEPARATOR><ROUNDED_CORNERS>TRUE"
            "</ROUNDED_CORNERS><COLOR_FILL>255, 255, 255</COLOR_FILL><COLOR_TEXT>76, 76, 76</COLOR_TEXT>"
            "</TOOLTIP></GLOBALS>"));
  EXPECT_TRUE(m_look.m_bToolTipParams);
  EXPECT_TRUE(m_look.m_ToolTipParams.m_bRoundedCorners);
  EXPECT_EQ(m_look.m_ToolTipParams.m_clrFill, RGB(255, 255, 255));
  EXPECT_EQ(m_look.m_ToolTipParams.m_clrText, RGB(76, 76, 76));
  // Neither the border colour nor the description width is in the text, so these two lines check
  // the defaults themselves.
  EXPECT_EQ(m_look.m_ToolTipParams.m_clrBorder, kNone);
  EXPECT_EQ(m_look.m_ToolTipParams.m_nMaxDescrWidth, 200);
}

// The same four sections are parsed in opposite orders and have to give the same colours. Within
// BARS, TOOLBAR stands before DEFAULT in both texts, so that the order of nested elements is
// tested as well.
TEST_F(StyleParsingTest, SectionOrderInTheTextDoesNotMatter) {
  const std::string globals = "<GLOBALS><BarFace>9, 9, 9</BarFace><BarText>1, 2, 3</BarText></GLOBALS>";
  const std::string bars =
      "<BARS><TOOLBAR><GradientLight>20, 30, 40</GradientLight></TOOLBAR><DEFAULT><Bkgnd>5, 6, 7</Bkgnd>"
      "<GradientLight>8, 8, 8</GradientLight></DEFAULT></BARS>";
  const std::string mainWnd = "<MAINWND><MainClientArea>164, 195, 235</MainClientArea></MAINWND>";
  const std::string menu = "<MENU><TextNormal>0, 21, 110</TextNormal></MENU>";
  const std::string orders[] = {globals + mainWnd + menu + bars, bars + menu + mainWnd + globals};
  for (const std::string& text : orders) {
    ASSERT_TRUE(Parse(text));
    EXPECT_EQ(dovoGlobalData.m_colorBarFace, RGB(9, 9, 9));
    EXPECT_EQ(m_look.m_clrBarBkgnd, RGB(5, 6, 7));
    EXPECT_EQ(m_look.m_clrToolBarGradientLight, RGB(20, 30, 40));
    // The toolbar gives only a light colour and DEFAULT gives no dark one, so 8, 8, 8 passes from
    // DEFAULT's GradientLight to the toolbar's dark end.
    EXPECT_EQ(m_look.m_clrToolBarGradientDark, RGB(8, 8, 8)) << "from the DEFAULT read before TOOLBAR";
    EXPECT_EQ(m_look.m_clrToolBarBtnText, RGB(1, 2, 3)) << "from GLOBALS read before BARS";
    EXPECT_EQ(m_look.m_clrMainClientArea, RGB(164, 195, 235));
    EXPECT_EQ(m_look.m_clrMenuRarelyUsed, RGB(5, 6, 7)) << "no Rarely: the bar background";
  }
}

// CAPTION and MAINWND each have a BORDER, and CAPTION's comes first in the text. The parser has to
// take the direct child for the window frame, not the first BORDER it meets.
TEST_F(StyleParsingTest, MainWindowCaptionSkinsAndButtons) {
  ASSERT_TRUE(
      Parse("<MAINWND><CAPTION><TextCenter>TRUE</TextCenter><BORDER><SIZE>12, 10</SIZE><CORNERS>5, 9, 5, 3</CORNERS>"
            "</BORDER><BUTTONS><NORMAL><ConstSize>23, 23</ConstSize><IconSize>17, 16</IconSize><SIZE>12, 10</SIZE>"
            "</NORMAL><SMALL><ConstSize>16, 16</ConstSize><SIZE>12, 10</SIZE></SMALL></BUTTONS></CAPTION>"
            "<BORDER><SIZE>12, 10</SIZE></BORDER></MAINWND>"));
  EXPECT_TRUE(m_look.m_bNcTextCenter);
  EXPECT_EQ(m_look.m_ctrlMainBorder.GetParams().m_imageName, CString(L"2007_2_MAINBRD"));
  EXPECT_EQ(m_look.m_ctrlMainBorder.GetFrameCount(), 1) << "the caption's BORDER does not answer for the window's";
  EXPECT_EQ(m_look.m_ctrlMainBorderCaption.GetFrameCount(), 1);
  EXPECT_EQ(m_look.m_ctrlMainBorderAppCaption.GetFrameCount(), 1) << "no APP_BORDER: a copy of the caption";
  // The four numbers are read in the order left, top, right, bottom, and the copy made for the
  // application caption carries them along with the image.
  EXPECT_EQ(m_look.m_ctrlMainBorderAppCaption.GetParams().m_rectCorners, CRect(5, 9, 5, 3));
  // Index 0 holds the NORMAL buttons and index 1 the SMALL ones, here and in the glyph and back
  // arrays below.
  EXPECT_EQ(m_look.m_szNcBtnSize[0], CSize(23, 23));
  EXPECT_EQ(m_look.m_szNcBtnSize[1], CSize(16, 16));
  EXPECT_EQ(m_look.m_imgSysBtnClose[0].GetCount(), 3);
  EXPECT_EQ(m_look.m_imgSysBtnHelp[0].GetImageSize(), CSize(17, 16));
  EXPECT_EQ(m_look.m_imgSysBtnClose[1].GetCount(), 0) << "no IconSize: no glyphs";
  EXPECT_EQ(m_look.m_ctrlSysBtnBack[1].GetFrameCount(), 1) << "but the back skin all the same";
  EXPECT_EQ(m_look.m_ctrlSysBtnBackClose[0].GetFrameCount(), 0) << "no such image";
}

// Both pictures are in the module, so the frame count proves that the image was found under the
// joined name and not just that the name was stored.
TEST_F(StyleParsingTest, ImageNamesTakeThePrefixOfTheirStyle) {
  const struct {
    LPCWSTR prefix;
    LPCWSTR image;
  } cases[] = {{L"2007_2_", L"2007_2_MAINBRD"}, {L"", L"MAINBRD"}};
  for (const auto& c : cases) {
    // The prefix is static and the last value set here outlives the test, until the next SetUp
    // sets its own.
    CDovoVisualManager2007::m_strImagePrefix = c.prefix;
    ASSERT_TRUE(Parse("<MAINWND><BORDER><SIZE>12, 10</SIZE></BORDER></MAINWND>"));
    EXPECT_EQ(m_look.m_ctrlMainBorder.GetParams().m_imageName, CString(c.image));
    EXPECT_EQ(m_look.m_ctrlMainBorder.GetFrameCount(), 1) << c.image;
  }
}

// Few colours are given and many are checked: the rest come down a chain from the toolbar. The
// calculator and ribbon texts are filled in although the document has neither a RIBBON nor a
// CALCULATOR section.
TEST_F(StyleParsingTest, BarsDeriveTheirDefaultsFromEarlierSections) {
  ASSERT_TRUE(
      Parse("<BARS><TOOLBAR><GRIPPER><SIZE>4, 4</SIZE></GRIPPER><TextNormal>9, 32, 90</TextNormal><TextDisabled>141, "
            "141, 141</TextDisabled>"
            "</TOOLBAR><MENUBAR><GradientLight>191, 219, 255</GradientLight></MENUBAR>"
            "<STATUSBAR><TextNormal>1, 1, 1</TextNormal></STATUSBAR>"
            "<CAPTIONBAR><TextNormal>8, 55, 114</TextNormal></CAPTIONBAR></BARS>"));
  // The 8 by 4 picture cut by SIZE 4, 4 makes two images.
  EXPECT_EQ(m_look.m_imgToolBarGripper.GetCount(), 2);
  EXPECT_EQ(m_look.m_clrMenuBarBtnText, RGB(9, 32, 90));
  // The highlighted text does not follow the toolbar's 9, 32, 90 like the normal one, but the
  // global bar text.
  EXPECT_EQ(m_look.m_clrMenuBarBtnTextHighlighted, dovoGlobalData.m_colorBarText);
  EXPECT_EQ(m_look.m_clrMenuBarBtnTextDisabled, RGB(141, 141, 141));
  // MENUBAR gives only GradientLight, and the vertical gradient starts from it.
  EXPECT_EQ(m_look.m_clrMenuBarGradientVertLight, RGB(191, 219, 255));
  EXPECT_EQ(m_look.m_clrStatusBarText, RGB(1, 1, 1));
  EXPECT_EQ(m_look.m_clrStatusBarTextDisabled, RGB(141, 141, 141));
  EXPECT_EQ(m_look.m_clrCaptionBarTextMessage, RGB(8, 55, 114));
  EXPECT_EQ(m_look.m_clrOutlookPageTextPressed, RGB(8, 55, 114));
  EXPECT_EQ(m_look.m_clrRibbonPanelText, RGB(9, 32, 90));
  EXPECT_EQ(m_look.m_clrCalculatorBtnTextUser, RGB(9, 32, 90));
}

// The first index is 1 for vertical and 0 for horizontal. The second is the number in the
// element's name less one, so BACK_1 is [1][0] and ITEM_2 is [1][1].
TEST_F(StyleParsingTest, ScrollBarSkinsLoadOnlyForTheOrientationsGiven) {
  ASSERT_TRUE(
      Parse("<BARS><SCROLLBAR><VERT><BACK_1><SIZE>12, 10</SIZE><CORNERS>1, 1</CORNERS></BACK_1>"
            "<ITEM_2><SIZE>12, 10</SIZE></ITEM_2></VERT></SCROLLBAR></BARS>"));
  EXPECT_EQ(m_look.m_ctrlScrollBar_Back[1][0].GetFrameCount(), 1);
  EXPECT_EQ(m_look.m_ctrlScrollBar_Back[1][0].GetParams().m_rectCorners, CRect(0, 0, 0, 0))
      << "two corner numbers are no rectangle";
  EXPECT_EQ(m_look.m_ctrlScrollBar_Item[1][1].GetFrameCount(), 1);
  // The module does hold a picture for the horizontal back, so the skin is empty only because the
  // text has no element for that orientation.
  EXPECT_EQ(m_look.m_ctrlScrollBar_Back[0][0].GetFrameCount(), 0);
  EXPECT_EQ(m_look.m_ctrlScrollBar_ThumbBack[1][0].GetFrameCount(), 0);
}

// Besides its own colours, MENU supplies defaults to sections read later: EDIT names no
// highlighted border here and takes ItemBorder's 255, 189, 105.
TEST_F(StyleParsingTest, MenuReadsItsColoursAndSkipsABrokenImage) {
  ASSERT_TRUE(
      Parse("<MENU><Rarely>215, 227, 234</Rarely><BorderSize>2</BorderSize><ItemBorder>255, 189, 105"
            "</ItemBorder><ItemCheck><SIZE>10, 14</SIZE></ItemCheck><GroupBackground>222, 232, 239"
            "</GroupBackground></MENU><EDIT><Selection>1, 2, 3</Selection></EDIT>"));
  EXPECT_EQ(m_look.m_clrMenuRarelyUsed, RGB(215, 227, 234));
  EXPECT_EQ(m_look.m_nMenuImageMargin, 2);
  EXPECT_EQ(m_look.m_imgMenuItemMarkerC.GetCount(), 0);
  EXPECT_EQ(m_look.m_clrEditBorderHighlighted, RGB(255, 189, 105)) << "the item border read by MENU";
  EXPECT_EQ(m_look.m_clrEditSelection, RGB(1, 2, 3));
  EXPECT_EQ(m_look.m_clrRibbonEditSelection, RGB(1, 2, 3));
  // GroupBackground gives the grid caption a brush of its own. Comparing handles shows that the
  // bar background brush is not simply handed out again.
  EXPECT_NE(m_look.GetGridCaptionBrush(nullptr)->GetSafeHandle(), m_look.m_brBarBkgnd.GetSafeHandle());
}

// In the first case no pressed colour is given, so the border takes 1, 1, 1 and the button 2, 2, 2
// from their own highlighted colours. In the second the pressed colours are given and win. The
// ribbon combo button follows the plain one both times.
TEST_F(StyleParsingTest, ComboPressedColoursFollowTheHighlightedOnesReadJustBefore) {
  const struct {
    const char* text;
    COLORREF pressed;
    COLORREF buttonPressed;
  } cases[] = {
      {"<COMBO><BorderHighlighted>1, 1, 1</BorderHighlighted><BUTTON><BtnBorderHighlighted>2, 2, 2"
       "</BtnBorderHighlighted></BUTTON></COMBO>",
       RGB(1, 1, 1), RGB(2, 2, 2)},
      {"<COMBO><BorderHighlighted>1, 1, 1</BorderHighlighted><BorderPressed>3, 3, 3</BorderPressed><BUTTON>"
       "<BtnBorderPressed>4, 4, 4</BtnBorderPressed></BUTTON></COMBO>",
       RGB(3, 3, 3), RGB(4, 4, 4)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Parse(c.text));
    EXPECT_EQ(m_look.m_clrComboBorderPressed, c.pressed) << c.text;
    EXPECT_EQ(m_look.m_clrComboBtnBorderPressed, c.buttonPressed) << c.text;
    EXPECT_EQ(m_look.m_clrRibbonComboBtnBorderPressed, c.buttonPressed) << c.text;
    EXPECT_EQ(m_look.m_clrComboBtnBorderDisabled, kNone);
  }
}

// Covers the skins, the pens made from border colours and the text colours taken from MENUBAR. In
// the pairs of tab skins index 0 is upright and index 1 is the flipped one for tabs at the bottom.
TEST_F(StyleParsingTest, TabsSkinsPensAndDerivedTexts) {
  CPen& untouched = m_look.m_penTabFlatOuter[1];
  ASSERT_TRUE(
      Parse("<BARS><MENUBAR><TextNormal>5, 5, 5</TextNormal><TextHighlighted>6, 6, 6</TextHighlighted>"
            "</MENUBAR></BARS><TABS><3D><BUTTON><CORNERS>5, 5, 5, 2</CORNERS></BUTTON></3D><FLAT><BUTTON>"
            "<SIZE>12, 10</SIZE><CORNERS>4, 4, 0, 6</CORNERS></BUTTON><Black>146, 165, 199</Black>"
            "<BorderInnerNormal>243, 247, 253</BorderInnerNormal></FLAT></TABS>"));
  EXPECT_EQ(m_look.m_ctrlTab3D[0].GetFrameCount(), 0) << "a BUTTON without RECT or SIZE";
  EXPECT_EQ(m_look.m_ctrlTab3D[1].GetFrameCount(), 0);
  EXPECT_EQ(m_look.m_ctrlTabFlat[0].GetParams().m_rectCorners, CRect(4, 4, 0, 6));
  // Flipping swaps the top and bottom corner sizes and leaves left and right alone: 4, 4, 0, 6
  // becomes 4, 6, 0, 4.
  EXPECT_EQ(m_look.m_ctrlTabFlat[1].GetParams().m_rectCorners, CRect(4, 6, 0, 4)) << "upside down";
  EXPECT_EQ(m_look.m_ctrlTabFlat[1].GetFrameCount(), 1);
  EXPECT_EQ(m_look.m_clrTabFlatBlack, RGB(146, 165, 199));
  EXPECT_EQ(m_look.m_clrTabFlatFace, CLR_DEFAULT);
  // A pen is made only where the text gives its colour. BorderInnerNormal is the one border colour
  // here, so the inner pen at index 0 has a handle and the other pens checked have none.
  EXPECT_NE(m_look.m_penTabFlatInner[0].GetSafeHandle(), nullptr);
  EXPECT_EQ(m_look.m_penTabFlatInner[1].GetSafeHandle(), nullptr);
  EXPECT_EQ(untouched.GetSafeHandle(), nullptr);
  // The inactive and highlighted 3D labels take the menu bar's TextNormal, 5, 5, 5, and the active
  // one its TextHighlighted, 6, 6, 6. An inactive flat label takes 6, 6, 6 as well.
  EXPECT_EQ(m_look.m_clrTab3DTextInactive, RGB(5, 5, 5));
  EXPECT_EQ(m_look.m_clrTab3DTextActive, RGB(6, 6, 6));
  EXPECT_EQ(m_look.m_clrTab3DTextHighlighted, RGB(5, 5, 5));
  EXPECT_EQ(m_look.m_clrTabFlatTextInactive, RGB(6, 6, 6));
}

TEST_F(StyleParsingTest, TaskPaneAndHeaderColours) {
  ASSERT_TRUE(
      Parse("<BARS><DEFAULT><GradientLight>7, 7, 7</GradientLight></DEFAULT></BARS><TASK><GROUP><SPECIAL>"
            "<CAPTION><TextNormal>8, 55, 114</TextNormal></CAPTION><AREA><DarkNormal>1, 2, 3</DarkNormal>"
            "</AREA></SPECIAL><BORDER>173, 209, 255</BORDER></GROUP></TASK><HEADER><NormalStart>248, 251, "
            "253</NormalStart><NormalBorder>158, 182, 206</NormalBorder><PressedBorder>242, 149, 54"
            "</PressedBorder></HEADER>"));
  // TASK gives no gradient, so the task pane falls back on the light colour that DEFAULT set for
  // the bars.
  EXPECT_EQ(m_look.m_clrTaskPaneGradientDark, RGB(7, 7, 7));
  EXPECT_EQ(m_look.m_clrTaskSpecialCaptionText, RGB(8, 55, 114));
  EXPECT_EQ(m_look.m_clrTaskPaneGroupAreaSpecialDark, RGB(1, 2, 3));
  EXPECT_EQ(m_look.m_clrTaskPaneGroupBorder, RGB(173, 209, 255));
  EXPECT_NE(m_look.m_penTaskPaneGroupBorder.GetSafeHandle(), nullptr);
  EXPECT_EQ(m_look.m_clrHeaderNormalText, kNone);
  EXPECT_EQ(m_look.m_clrGridHeaderNormalBorder, RGB(158, 182, 206));
  // The colour halfway between the header's start and its border. For red that is (248 + 158) / 2
  // = 203; green and blue end in .5, so the test leaves the rounding to InterpolateColors itself.
  EXPECT_EQ(m_look.m_clrGridHeaderAllNormalBackStart,
            CDovoDrawManager::InterpolateColors(RGB(248, 251, 253), RGB(158, 182, 206), 0.5));
  // There is no pressed fill in the text, so the pressed border colour is used for it.
  EXPECT_EQ(m_look.m_clrGridHeaderAllPressedBackFinish, RGB(242, 149, 54));
}

// A reset does not clear everything to one value: colours go back to CLR_NONE, CLR_DEFAULT or a
// fixed colour, depending on the member, and the grid separator pen exists again afterwards.
TEST_F(StyleParsingTest, ResetForgetsTheStyle) {
  ASSERT_TRUE(
      Parse("<MAINWND><BORDER><SIZE>12, 10</SIZE></BORDER></MAINWND><EDIT><Selection>1, 2, 3</Selection>"
            "</EDIT><TABS><FLAT><Face>1, 1, 1</Face></FLAT></TABS>"));
  // Set by hand, so that the reset has a raised flag to clear.
  m_look.m_bLoaded = TRUE;
  m_look.ResetStyleColors();
  EXPECT_FALSE(m_look.m_bLoaded);
  EXPECT_EQ(m_look.m_ctrlMainBorder.GetFrameCount(), 0);
  EXPECT_EQ(m_look.m_clrEditSelection, kNone);
  EXPECT_EQ(m_look.m_clrTabFlatFace, CLR_DEFAULT);
  EXPECT_EQ(m_look.m_clrPlannerTodayBorder, RGB(238, 147, 17));
  EXPECT_EQ(m_look.m_GridColors.m_EvenColors.m_nGradientAngle, 90);
  EXPECT_NE(m_look.m_penGridSeparator.GetSafeHandle(), nullptr);
}

}  // namespace
