/*
 * Feeds short ribbon sections to ParseStyleXMLRibbon and checks the skins, colours and image sizes
 * it leaves in m_look. Tests that need pictures add them and call UseImages before parsing,
 * because the skins are checked for their images right after the parse. Much of what is checked
 * concerns values a section leaves out: some are taken from a related item, some from the tooltip
 * or the system, and some stay as they were. The scaling test also changes global settings, which
 * its fixture saves and restores.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/looks/office2007/tests/StyleLookFixture.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

using RibbonStyleTest = StyleLookFixture;

constexpr COLORREF kRed = RGB(200, 30, 30), kGreen = RGB(30, 160, 60), kBlue = RGB(40, 60, 200);

TEST_F(RibbonStyleTest, SkinsLoadTheImagesNamedWithThePrefixAndNoOthers) {
  // AddImage stores the picture under the style's prefixed name, which the skin reports below as
  // 2007_9_RB_CAT_BACK.
  AddImage(L"RB_CAT_BACK", SIZE{8, 6}, kRed);
  m_module.AddPng(L"RB_CAT_TAB", SIZE{8, 6}, kGreen);  // no prefix: not the style's
  AddImage(L"CALC_BTN", SIZE{8, 6}, kBlue);
  UseImages();
  ASSERT_TRUE(
      m_look.ParseStyleXMLRibbon(L"<CATEGORY>\r\n\t<BACK><SIZE>8, 6</SIZE><CORNERS>2, 2, 2, 2</CORNERS></BACK>\r\n"
                                 L"\t<TAB><BUTTON><SIZE>8, 6</SIZE></BUTTON></TAB>\r\n"
                                 L"\t<TAB_SEPARATOR><SIZE>1, 6</SIZE></TAB_SEPARATOR>\r\n</CATEGORY>"));
  EXPECT_TRUE(HasImage(m_look.m_ctrlRibbonCategoryBack));
  EXPECT_STREQ(m_look.m_ctrlRibbonCategoryBack.GetParams().m_imageName, L"2007_9_RB_CAT_BACK");
  // The drawn colour shows that the skin holds this very picture, not just some image.
  EXPECT_EQ(DrawnColour(m_look.m_ctrlRibbonCategoryBack), kRed);
  EXPECT_FALSE(HasImage(m_look.m_ctrlRibbonCategoryTab)) << "an image without the prefix belongs to no style";
  EXPECT_FALSE(HasImage(m_look.m_ctrlRibbonCategoryTabSep)) << "missing image";
}

TEST_F(RibbonStyleTest, EmptySectionIsRefusedAndUnknownItemsAreIgnored) {
  // An empty text makes the parse fail, whereas a text with nothing known in it succeeds.
  EXPECT_FALSE(m_look.ParseStyleXMLRibbon(L""));
  m_look.m_clrRibbonPanelText = kBlue;
  EXPECT_TRUE(m_look.ParseStyleXMLRibbon(L"<GADGET><TextNormal>1, 2, 3</TextNormal></GADGET>"));
  EXPECT_EQ(m_look.m_clrRibbonPanelText, kBlue) << "a key inside an unknown item answers for nothing";
  // The context panel colour is filled from the panel colour even though the section names
  // neither.
  EXPECT_EQ(m_look.m_clrRibbonContextPanelText, kBlue);
}

TEST_F(RibbonStyleTest, ContextCategoriesTakeOneDescriptionInSevenColours) {
  // The order is that of the records: entry 0 is R and entry 6 is V, and the loop below compares
  // them by index.
  const struct {
    LPCWSTR letter;
    COLORREF colour;
  } colours[] = {{L"R", RGB(220, 40, 40)}, {L"O", RGB(240, 140, 30)}, {L"Y", RGB(230, 220, 40)},
                 {L"G", RGB(40, 180, 60)}, {L"B", RGB(40, 90, 220)},  {L"I", RGB(70, 40, 160)},
                 {L"V", RGB(160, 60, 200)}};
  for (const auto& c : colours) {
    // Every letter gets a back and a tab picture but no caption picture, which the caption check
    // below depends on.
    AddImage(CString(L"RB_CTX_") + c.letter + L"_CAT_BACK", SIZE{9, 9}, c.colour);
    AddImage(CString(L"RB_CTX_") + c.letter + L"_CAT_TAB", SIZE{9, 9}, c.colour);
  }
  UseImages();
  // The section gives no active text colour, so each context record must take over this value.
  m_look.m_clrRibbonCategoryTextActive = kNone;
  // The ribbon's own CATEGORY comes first: a read finds the first item of a name at any depth.
  ASSERT_TRUE(m_look.ParseStyleXMLRibbon(
      L"<CATEGORY><TAB><TextNormal>200, 30, 30</TextNormal></TAB></CATEGORY>\n"
      L"<CONTEXT><CATEGORY>\n"
      L"  <BACK><SIZE>9,9</SIZE><CORNERS>3,3,3,3</CORNERS></BACK>\n"
      L"  <TAB><BUTTON><SIZE> 9 , 9 </SIZE></BUTTON><TextHighlighted> 1, 2, 3 </TextHighlighted></TAB>\n"
      L"  <CAPTION><TextNormal>4, 5, 6</TextNormal></CAPTION>\n"
      L"</CATEGORY></CONTEXT>"));
  // The single description must reach all seven records, each with the pictures of its own letter.
  // Blanks around numbers do no harm: the tab size is written as " 9 , 9 " and still loads.
  for (int i = 0; i < 7; ++i) {
    auto& record = m_look.m_ctrlRibbonContextCategory[i];
    EXPECT_EQ(record.m_ctrlBack.GetParams().m_imageName, CString(L"2007_9_RB_CTX_") + colours[i].letter + L"_CAT_BACK");
    EXPECT_EQ(DrawnColour(record.m_ctrlBack), colours[i].colour) << i;
    EXPECT_EQ(DrawnColour(record.m_ctrlTab), colours[i].colour) << i;
    // The caption skin keeps the name it looked for even though no such picture exists.
    EXPECT_STREQ(record.m_ctrlCaption.GetParams().m_imageName,
                 CString(L"2007_9_RB_CTX_") + colours[i].letter + L"_CAT_CAPTION");
    EXPECT_FALSE(HasImage(record.m_ctrlCaption)) << "caption image missing from the module";
    EXPECT_EQ(record.m_clrText, kRed) << "tab text follows the category text";
    EXPECT_EQ(record.m_clrTextHighlighted, RGB(1, 2, 3));
    EXPECT_EQ(record.m_clrTextActive, kNone);
    EXPECT_EQ(record.m_clrCaptionText, RGB(4, 5, 6));
  }
}

TEST_F(RibbonStyleTest, ContextPanelTextFollowsThePanelUnlessGivenItsOwn) {
  // The second case puts a caption's TextNormal ahead of the panel's own; the panel must still
  // read 1,1,1 and not the nested 9,9,9. The last case has two numbers instead of three, so it
  // counts as no colour and the earlier blue stays.
  const struct {
    LPCWSTR text;
    COLORREF panel, contextPanel, contextCaption;
  } cases[] = {
      {L"<KEYTIP></KEYTIP>", kBlue, kBlue, kGreen},
      {L"<PANEL><CAPTION><TextNormal>9,9,9</TextNormal></CAPTION><TextNormal>1,1,1</TextNormal></PANEL>", RGB(1, 1, 1),
       RGB(1, 1, 1), RGB(9, 9, 9)},
      {L"<PANEL><TextNormal>1,1,1</TextNormal></PANEL>"
       L"<CONTEXT><PANEL><TextNormal>2,2,2</TextNormal><CAPTION><TextNormal>3,3,3</TextNormal></CAPTION></PANEL>"
       L"</CONTEXT>",
       RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3)},
      {L"<PANEL><TextNormal>1,1</TextNormal></PANEL>", kBlue, kBlue, kGreen},
  };
  for (const auto& c : cases) {
    // Colours a section omits survive the parse, so without this reset the 1,1,1 of one case would
    // leak into the next.
    m_look.m_clrRibbonPanelText = kBlue;
    m_look.m_clrRibbonPanelCaptionText = kGreen;
    ASSERT_TRUE(m_look.ParseStyleXMLRibbon(c.text));
    EXPECT_EQ(m_look.m_clrRibbonPanelText, c.panel) << CStringA(c.text);
    EXPECT_EQ(m_look.m_clrRibbonContextPanelText, c.contextPanel) << CStringA(c.text);
    EXPECT_EQ(m_look.m_clrRibbonContextPanelCaptionText, c.contextCaption) << CStringA(c.text);
  }
}

TEST_F(RibbonStyleTest, KeyTipColoursFallBackToTooltipThenSystem) {
  // The disabled colour expected when the normal one comes from the tooltip or the section: a 50
  // percent mix of text and window colour.
  const COLORREF tipText = RGB(76, 76, 76),
                 mixed = CDovoDrawManager::MixColorsPercent(tipText, dovoGlobalData.m_colorWindow, 50);
  // Without a KEYTIP item nothing is filled in, even with tooltip colours at hand. With one, the
  // normal text is the section's own, else the tooltip's, else the system's. The disabled text is
  // its own if given, else grey when the normal text came from the system and the mix otherwise.
  // The colour "21, 66" is incomplete and counts as absent.
  const struct {
    LPCWSTR text;
    BOOL tooltip;
    COLORREF normal, disabled;
  } cases[] = {
      {L"<HYPERLINK></HYPERLINK>", TRUE, kNone, kNone},
      {L"<KEYTIP></KEYTIP>", FALSE, ::GetSysColor(COLOR_INFOTEXT), dovoGlobalData.m_colorGrayText},
      {L"<KEYTIP><TextNormal>21, 66</TextNormal></KEYTIP>", FALSE, ::GetSysColor(COLOR_INFOTEXT),
       dovoGlobalData.m_colorGrayText},
      {L"<KEYTIP></KEYTIP>", TRUE, tipText, mixed},
      {L"<KEYTIP><TextNormal>76,76,76</TextNormal></KEYTIP>", FALSE, tipText, mixed},
      {L"<KEYTIP><TextDisabled>7,8,9</TextDisabled></KEYTIP>", TRUE, tipText, RGB(7, 8, 9)},
  };
  for (const auto& c : cases) {
    // Clears the key tip colours of the case before; the tooltip values follow it so that it
    // cannot undo them.
    m_look.ResetStyleColors();
    m_look.m_bToolTipParams = c.tooltip;
    // Set even when the flag is FALSE, so a look that ignored the flag would show this colour and
    // fail.
    m_look.m_ToolTipParams.m_clrText = tipText;
    ASSERT_TRUE(m_look.ParseStyleXMLRibbon(c.text));
    EXPECT_EQ(m_look.m_clrRibbonKeyTipTextNormal, c.normal) << CStringA(c.text) << " tooltip " << c.tooltip;
    EXPECT_EQ(m_look.m_clrRibbonKeyTipTextDisabled, c.disabled) << CStringA(c.text) << " tooltip " << c.tooltip;
  }
}

TEST_F(RibbonStyleTest, ComboButtonPressedBorderFollowsHighlightedBorder) {
  // The old value must give way: with no pressed colour in the section, the highlighted one
  // replaces the red.
  m_look.m_clrRibbonComboBtnBorderPressed = kRed;
  ASSERT_TRUE(m_look.ParseStyleXMLRibbon(
      L"<PANEL><EDIT><Selection>5,5,5</Selection><BUTTON><BtnBorderHighlighted>1,2,3</BtnBorderHighlighted>"
      L"</BUTTON></EDIT></PANEL>"));
  EXPECT_EQ(m_look.m_clrRibbonComboBtnBorderPressed, RGB(1, 2, 3));
  EXPECT_EQ(m_look.m_clrRibbonEditSelection, RGB(5, 5, 5));
  // The pressed colour comes first in the text here, so the highlighted one read after it must not
  // overwrite it.
  ASSERT_TRUE(m_look.ParseStyleXMLRibbon(
      L"<PANEL><EDIT><BUTTON><BtnBorderPressed>4,4,4</BtnBorderPressed><BtnBorderHighlighted>1,2,3"
      L"</BtnBorderHighlighted></BUTTON></EDIT></PANEL>"));
  EXPECT_EQ(m_look.m_clrRibbonComboBtnBorderPressed, RGB(4, 4, 4));
}

TEST_F(RibbonStyleTest, VerticalProgressSkinsAreTheHorizontalOnesTurned) {
  // Just the lying pictures exist; a standing skin can get its image from nowhere else.
  AddImage(L"RB_PROGRESS_BACK", SIZE{12, 4}, kRed);
  AddImage(L"RB_PROGRESS_NORMAL", SIZE{10, 3}, kGreen);
  UseImages();
  ASSERT_TRUE(
      m_look.ParseStyleXMLRibbon(L"<STATUS><PROGRESS><BACK><SIZE>12,4</SIZE></BACK>"
                                 L"<NORMAL><SIZE>10,3</SIZE></NORMAL>"
                                 L"<BACK_V><SIZE>4,12</SIZE></BACK_V></PROGRESS></STATUS>"));
  // BACK_V is described but has no picture, so the 12 by 4 one is turned to 4 by 12.
  EXPECT_EQ(m_look.m_ctrlRibbonProgressBackV.GetParams().m_rectImage.Size(), CSize(4, 12))
      << "present, but its image is missing";
  EXPECT_EQ(m_look.m_ctrlRibbonProgressBackV.GetImages().GetImageSize(), CSize(4, 12));
  EXPECT_EQ(DrawnColour(m_look.m_ctrlRibbonProgressBackV), kRed);
  // NORMAL_V is not described at all, so its size is turned as well: 10 by 3 becomes 3 by 10.
  EXPECT_EQ(m_look.m_ctrlRibbonProgressNormalV.GetParams().m_rectImage.Size(), CSize(3, 10));
  EXPECT_EQ(DrawnColour(m_look.m_ctrlRibbonProgressNormalV), kGreen);
  // There is no lying INFINITY skin to turn, so the standing one stays empty.
  EXPECT_FALSE(HasImage(m_look.m_ctrlRibbonProgressInfinityV));
}

// Keeps the global scale and scaling switch as they were before the test. They are shared by the
// whole process, so a value left at 1.5 would change the image sizes of later tests.
class RibbonDpiTest : public StyleLookFixture {
 protected:
  void SetUp() override {
    StyleLookFixture::SetUp();
    m_scale = dovoGlobalData.m_dpiScale;
    m_scaling = dovoGlobalData.m_scaleImagesByDpi;
  }
  void TearDown() override {
    // Restored before the base class tears down, the reverse of the order in SetUp.
    dovoGlobalData.m_dpiScale = m_scale;
    dovoGlobalData.m_scaleImagesByDpi = m_scaling;
    StyleLookFixture::TearDown();
  }
  double m_scale = 1.0;
  BOOL m_scaling = TRUE;
};

TEST_F(RibbonDpiTest, CheckRadioSliderMainButtonAndLaunchIconAreResizedOnce) {
  for (LPCWSTR name : {L"RB_BTN_CHECK", L"RB_BTN_RADIO", L"RB_BTN_PUSH", L"RB_SLIDER_THUMB", L"RB_SLIDER_BTN_PLUS",
                       L"RB_BTN_MAIN", L"RB_BTN_LAUNCH_ICON"}) {
    AddImage(name, SIZE{10, 10}, kBlue);
  }
  UseImages();
  const LPCWSTR text =
      L"<PANEL><CAPTION><LAUNCH_ICON><SIZE>10,10</SIZE></LAUNCH_ICON></CAPTION>"
      L"<BUTTONS><BUTTON_CHECK><SIZE>10,10</SIZE></BUTTON_CHECK><BUTTON_RADIO><SIZE>10,10</SIZE></BUTTON_RADIO>"
      L"<BUTTON_PUSH><SIZE>10,10</SIZE></BUTTON_PUSH></BUTTONS></PANEL>"
      L"<MAIN_BUTTON><SIZE>10,10</SIZE></MAIN_BUTTON>"
      L"<STATUS><SLIDER><THUMB><SIZE>10,10</SIZE></THUMB><PLUS><SIZE>10,10</SIZE></PLUS></SLIDER></STATUS>";
  // 10 pixels at 1.5 become 15. A second resize would give about 22, and the case at 1.0 must
  // return to 10, so every parse has to start from the original picture and not from the last
  // result.
  const struct {
    double scale;
    BOOL scaling;
    int resized;
  } cases[] = {{1.5, TRUE, 15}, {1.0, TRUE, 10}, {1.5, FALSE, 10}};
  for (const auto& c : cases) {
    // Both settings must be in place before the parse, as the sizes are checked straight after it.
    dovoGlobalData.m_dpiScale = c.scale;
    dovoGlobalData.m_scaleImagesByDpi = c.scaling;
    m_look.ResetStyleColors();
    ASSERT_TRUE(m_look.ParseStyleXMLRibbon(text));
    for (CDovoControlRenderer* resized :
         {&m_look.m_ctrlRibbonBtnCheck, &m_look.m_ctrlRibbonBtnRadio, &m_look.m_ctrlRibbonBtnMain,
          &m_look.m_ctrlRibbonSliderThumb, &m_look.m_ctrlRibbonSliderBtnPlus}) {
      EXPECT_EQ(resized->GetImages().GetImageSize(), CSize(c.resized, c.resized)) << c.scale << " " << c.scaling;
    }
    // The launch icon is a plain image list without a renderer, so it is checked apart from the
    // loop.
    EXPECT_EQ(m_look.m_RibbonBtnLaunchIcon.GetImageSize(), CSize(c.resized, c.resized));
    EXPECT_EQ(m_look.m_ctrlRibbonBtnPush.GetImages().GetImageSize(), CSize(10, 10)) << "push buttons keep their size";
  }
}

}  // namespace
