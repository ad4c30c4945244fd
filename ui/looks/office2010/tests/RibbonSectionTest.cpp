/*
 * Feeds short RIBBON texts to the 2010 look's parser and checks which images and colours it takes
 * from them. SetUp builds a module of small images and makes it the resource source, and the
 * static image prefix decides which of them a parse can find. Missing images are deliberate, since
 * several rules depend on whether a skin really loaded. Parse resets the colours first, so tests
 * that need starting colours do the reset themselves, set their values and then call
 * ParseStyleXMLRibbon directly.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/StyleModule.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

namespace {

// Marks a colour that nothing has set.
const COLORREF kNone = CLR_NONE;

// A renderer's parameters may name an image that was not found, so loading is judged by the image
// handle instead of the name.
BOOL Loaded(CDovoControlRenderer& renderer) { return renderer.GetImages().GetImageWell() != nullptr; }

// Reads RIBBON texts straight into a look, its images from a module made for
// the test and under a prefix of its own.
class RibbonSectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Some names are here to show that they are not used: RB_PNL_BACK_T exists, so an empty 2007
    // half means it was never read, and OTHER_BACK exists, so an ignored RESOURCE_ID cannot be
    // blamed on a missing image.
    for (LPCWSTR name :
         {L"2010_T_RB_BTN_DEF_QAT", L"2010_T_RB_BTN_DEF_QAT_ICON", L"2010_T_RB_PNL_BACK", L"2010_T_RB_PNL_BACK_T",
          L"2010_T_RB_CAT_TAB_FRAME", L"2010_T_RB_BS_BTN_PUSH", L"2010_T_RB_BTN_GRP_SEPARATOR", L"2010_T_COMBOBOX_BTN",
          L"2010_T_RB_CTX_R_CAT_TAB", L"2010_T_RB_CTX_V_CAT_TAB_GLOW", L"2010_T_RB_CTX_G_CAT_PANEL", L"OTHER_BACK"}) {
      m_module.AddPng(name, {12, 10}, RGB(40, 80, 120));
    }
    // A second prefix whose style lacks the QAT button and drop button skins.
    m_module.AddPng(L"2010_U_RB_BTN_DEF_QAT_ICON", {12, 10}, RGB(40, 80, 120));
    // Clearly not square, so a quarter turn shows in the size.
    m_module.AddPng(L"2010_T_RB_PROGRESS_BACK", {30, 8}, RGB(40, 80, 120));
    m_module.AddPng(L"2010_T_RB_BS_SEP_H", {16, 2}, RGB(40, 80, 120));
    const HINSTANCE module = m_module.Load();
    ASSERT_NE(module, nullptr);
    // Kept so that TearDown can point resource lookups back at the program once the test is over.
    m_program = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
  }

  void TearDown() override {
    AfxSetResourceHandle(m_program);
    CDovoVisualManager2010::CleanStyle();
  }

  // Sets the prefix before parsing because image names are built from it during the parse. The
  // reset matters when a test parses several texts with the same look.
  BOOL Parse(const std::string& ribbon, LPCTSTR prefix = L"2010_T_") {
    m_look.ResetStyleColors();
    CDovoVisualManager2007::m_strImagePrefix = prefix;
    return m_look.ParseStyleXMLRibbon(CString(ribbon.c_str()));
  }

  // Declared before m_look, so it is destroyed after the look that loaded images from it.
  StyleModule m_module;
  HINSTANCE m_program = nullptr;
  CDovoVisualManager2010 m_look;
};

// An empty text returns FALSE and does not even load the context images, which any non-empty text
// in the later context test does load.
TEST_F(RibbonSectionTest, AnEmptySectionReadsNothing) {
  m_look.ResetStyleColors();
  EXPECT_FALSE(m_look.ParseStyleXMLRibbon(CString()));
  EXPECT_FALSE(Loaded(m_look.m_ctrlRibbonContextCategory[0].m_ctrlTab));
  EXPECT_EQ(m_look.m_clrRibbonBsTextNormal, kNone);
}

// What counts is whether the button skin loaded, not whether its element is present. In the second
// row the text has BUTTON_DEFAULT_QAT, but the 2010_U_ prefix has no image for it, so the icon is
// read after all.
TEST_F(RibbonSectionTest, TheQatIconIsOnlyReadWithoutTheQatButtonSkin) {
  const std::string icon =
      "<BUTTON_DEFAULT_QAT_ICON><SIZE>12, 10</SIZE><CORNERS>1, 1, 1, 1</CORNERS></BUTTON_DEFAULT_QAT_ICON>";
  const struct {
    std::string buttons;
    LPCTSTR prefix;
    BOOL qat;
    BOOL icon;
  } cases[] = {
      {"<BUTTON_DEFAULT_QAT><SIZE>12, 10</SIZE></BUTTON_DEFAULT_QAT>" + icon, L"2010_T_", TRUE, FALSE},
      {"<BUTTON_DEFAULT_QAT><SIZE>12, 10</SIZE></BUTTON_DEFAULT_QAT>" + icon, L"2010_U_", FALSE, TRUE},
      {icon, L"2010_T_", FALSE, TRUE},
  };
  for (const auto& c : cases) {
    // The rows share one look: expecting no button skin in row two, straight after row one loaded
    // it, also checks that nothing is left over from the previous parse.
    ASSERT_TRUE(Parse("<PANEL><BUTTONS>" + c.buttons + "</BUTTONS></PANEL>", c.prefix));
    EXPECT_EQ(Loaded(m_look.m_ctrlRibbonBtnDefaultQAT), c.qat) << c.buttons;
    EXPECT_EQ(Loaded(m_look.m_ctrlRibbonBtnDefaultQATIcon), c.icon) << c.buttons;
  }
}

// An image name is the prefix followed by a fixed name, for example 2010_T_ and RB_PNL_BACK. The
// text also holds a TOP part for the panel background, which the 2010 look must pass over in
// favour of FULL.
TEST_F(RibbonSectionTest, The2010SkinsTakeThePrefixedNames) {
  ASSERT_TRUE(
      Parse("<CATEGORY><TAB_FRAME><SIZE>12, 10</SIZE><CORNERS>2, 2, 2, 2</CORNERS></TAB_FRAME></CATEGORY>"
            "<PANEL><BACK><FULL><SIZE>12, 10</SIZE><CORNERS>3, 3, 3, 3</CORNERS></FULL><TOP><SIZE>12, "
            "10</SIZE><CORNERS>3, 3, 3, 3</CORNERS></TOP></BACK>"
            "<BUTTONS><BUTTON_GROUP_SEPARATOR><SIZE>12, 10</SIZE><CORNERS>1, 1, 1, "
            "1</CORNERS></BUTTON_GROUP_SEPARATOR></BUTTONS></PANEL>"
            "<BACKSTAGE><BUTTON_PUSH><SIZE>12, 10</SIZE><CORNERS>2, 2, 2, "
            "2</CORNERS></BUTTON_PUSH><SEPARATOR_HORZ><SIZE>16, 2</SIZE>"
            "</SEPARATOR_HORZ></BACKSTAGE>"));
  EXPECT_EQ(m_look.m_ctrlRibbonPanelBack.GetParams().m_imageName, CString(L"2010_T_RB_PNL_BACK"));
  EXPECT_TRUE(Loaded(m_look.m_ctrlRibbonPanelBack));
  EXPECT_FALSE(Loaded(m_look.m_ctrlRibbonPanelBack_T)) << "the 2007 halves stay empty";
  EXPECT_TRUE(Loaded(m_look.m_ctrlRibbonCategoryTabFrame));
  EXPECT_TRUE(Loaded(m_look.m_ctrlRibbonBtnGroupSeparator));
  EXPECT_TRUE(Loaded(m_look.m_ctrlRibbonBsBtnPush));
  EXPECT_EQ(m_look.m_RibbonBsSeparatorHorz.GetImageSize(), CSize(16, 2));
}

// Neither the text nor the module offers a vertical image, so the look has to make one from the
// horizontal one: 30 x 8 becomes 8 x 30.
TEST_F(RibbonSectionTest, AMissingVerticalProgressBackIsTheHorizontalOneTurned) {
  ASSERT_TRUE(
      Parse("<STATUS><PROGRESS><BACK><SIZE>30, 8</SIZE><CORNERS>2, 2, 2, 2</CORNERS></BACK></PROGRESS></STATUS>"));
  ASSERT_TRUE(Loaded(m_look.m_ctrlRibbonProgressBack));
  ASSERT_TRUE(Loaded(m_look.m_ctrlRibbonProgressBackV));
  EXPECT_EQ(m_look.m_ctrlRibbonProgressBackV.GetImages().GetImageSize(), CSize(8, 30));
}

// Every context record gets an image name made from the prefix and its colour letter: index 0 is
// R, 1 is O, 2 is Y, 3 is G and 6 is V. Neither a RESOURCE_ID in the text nor the lack of a
// CONTEXT section changes that.
TEST_F(RibbonSectionTest, EachContextColourTakesItsOwnPrefixedImagesWhateverTheTextNames) {
  const std::string withIds =
      "<CONTEXT><CATEGORY><BACK><SIZE>12, 10</SIZE><RESOURCE_ID>OTHER_BACK</RESOURCE_ID></BACK>"
      "<TAB><BUTTON><SIZE>12, 10</SIZE><RESOURCE_ID>OTHER_BACK</RESOURCE_ID></BUTTON></TAB></CATEGORY></CONTEXT>";
  for (const std::string& text : {withIds, std::string("<HYPERLINK></HYPERLINK>")}) {
    ASSERT_TRUE(Parse(text));
    EXPECT_EQ(m_look.m_ctrlRibbonContextCategory[0].m_ctrlTab.GetParams().m_imageName,
              CString(L"2010_T_RB_CTX_R_CAT_TAB"));
    EXPECT_TRUE(Loaded(m_look.m_ctrlRibbonContextCategory[0].m_ctrlTab)) << text;
    EXPECT_EQ(m_look.m_ctrlRibbonContextCategory[2].m_ctrlBack.GetParams().m_imageName,
              CString(L"2010_T_RB_CTX_Y_CAT_BACK"));
    // The module has no Y background, so this one stays empty although its name was set just as
    // for the others.
    EXPECT_FALSE(Loaded(m_look.m_ctrlRibbonContextCategory[2].m_ctrlBack)) << "OTHER_BACK is not used";
    EXPECT_TRUE(Loaded(m_look.m_ctrlRibbonContextParts[6].m_ctrlTabGlow)) << text;
    EXPECT_TRUE(Loaded(m_look.m_ctrlRibbonContextParts[3].m_ctrlPanel)) << text;
    EXPECT_EQ(m_look.m_ctrlRibbonContextParts[1].m_ctrlSeparator.GetParams().m_imageName,
              CString(L"2010_T_RB_CTX_O_CAT_SEPARATOR"));
  }
}

// Category tab colours seed each context record, then the CONTEXT section overrides what it names.
// Here only the highlighted colour changes, from 2, 2, 2 to 9, 9, 9; the caption text follows the
// normal tab colour.
TEST_F(RibbonSectionTest, ContextColoursStartFromTheCategoryTabColours) {
  ASSERT_TRUE(
      Parse("<CATEGORY><TAB><TextNormal>1, 1, 1</TextNormal><TextHighlighted>2, 2, 2</TextHighlighted>"
            "<TextActive>3, 3, 3</TextActive></TAB></CATEGORY>"
            "<CONTEXT><CATEGORY><TAB><TextHighlighted>9, 9, 9</TextHighlighted></TAB></CATEGORY></CONTEXT>"));
  for (const auto& record : m_look.m_ctrlRibbonContextCategory) {
    EXPECT_EQ(record.m_clrText, RGB(1, 1, 1));
    EXPECT_EQ(record.m_clrTextHighlighted, RGB(9, 9, 9));
    EXPECT_EQ(record.m_clrTextActive, RGB(3, 3, 3));
    EXPECT_EQ(record.m_clrCaptionText, RGB(1, 1, 1));
  }
}

// With an empty KEYTIP section the colours come from the system when the look has no tooltip
// parameters, and from the tooltip text colour when it has.
TEST_F(RibbonSectionTest, KeyTipColoursFallBackToTooltipsOrTheSystem) {
  m_look.m_bToolTipParams = FALSE;
  ASSERT_TRUE(Parse("<KEYTIP></KEYTIP>"));
  EXPECT_EQ(m_look.m_clrRibbonKeyTipTextNormal, ::GetSysColor(COLOR_INFOTEXT));
  EXPECT_EQ(m_look.m_clrRibbonKeyTipTextDisabled, dovoGlobalData.m_colorGrayText);

  // The reset comes before the tooltip values are set, and Parse is not used, so that no reset
  // falls between setting them and reading them.
  m_look.ResetStyleColors();
  m_look.m_bToolTipParams = TRUE;
  m_look.m_ToolTipParams.m_clrText = RGB(200, 0, 0);
  CDovoVisualManager2007::m_strImagePrefix = L"2010_T_";
  ASSERT_TRUE(m_look.ParseStyleXMLRibbon(L"<KEYTIP></KEYTIP>"));
  EXPECT_EQ(m_look.m_clrRibbonKeyTipTextNormal, RGB(200, 0, 0));
  // The disabled text is the tooltip colour mixed half and half with the window colour.
  EXPECT_EQ(m_look.m_clrRibbonKeyTipTextDisabled,
            CDovoDrawManager::MixColorsPercent(RGB(200, 0, 0), dovoGlobalData.m_colorWindow, 50));
}

// Backstage colours start from the toolbar button colours, with active taking the highlighted one.
// A TextNormal in the text also replaces highlighted unless TextHighlighted is given.
TEST_F(RibbonSectionTest, BackstageTextsStartFromTheToolbarAndNormalLeadsHighlighted) {
  // The toolbar colours are set after the reset, and the loop does not reset again, so they serve
  // as the starting point for all rows.
  m_look.ResetStyleColors();
  m_look.m_clrToolBarBtnText = RGB(1, 1, 1);
  m_look.m_clrToolBarBtnTextHighlighted = RGB(2, 2, 2);
  m_look.m_clrToolBarBtnTextDisabled = RGB(3, 3, 3);
  // In the second row normal 7, 7, 7 carries over to highlighted, while active keeps the toolbar's
  // 2, 2, 2.
  const struct {
    const char* text;
    COLORREF normal, highlighted, active, disabled;
  } cases[] = {
      {"<HYPERLINK></HYPERLINK>", RGB(1, 1, 1), RGB(2, 2, 2), RGB(2, 2, 2), RGB(3, 3, 3)},
      {"<BACKSTAGE><TextNormal>7, 7, 7</TextNormal></BACKSTAGE>", RGB(7, 7, 7), RGB(7, 7, 7), RGB(2, 2, 2),
       RGB(3, 3, 3)},
      {"<BACKSTAGE><TextNormal>7, 7, 7</TextNormal><TextHighlighted>8, 8, 8</TextHighlighted>"
       "<TextActive>5, 5, 5</TextActive><TextDisabled>6, 6, 6</TextDisabled></BACKSTAGE>",
       RGB(7, 7, 7), RGB(8, 8, 8), RGB(5, 5, 5), RGB(6, 6, 6)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(m_look.ParseStyleXMLRibbon(CString(c.text)));
    EXPECT_EQ(m_look.m_clrRibbonBsTextNormal, c.normal) << c.text;
    EXPECT_EQ(m_look.m_clrRibbonBsTextHighlighted, c.highlighted) << c.text;
    EXPECT_EQ(m_look.m_clrRibbonBsTextActive, c.active) << c.text;
    EXPECT_EQ(m_look.m_clrRibbonBsTextDisabled, c.disabled) << c.text;
  }
}

// As with the QAT icon, the colours are skipped only if the skin loads: 2010_T_ has a COMBOBOX_BTN
// image and 2010_U_ has none. The text gives only the highlighted border, so the pressed border of
// 5, 5, 5 shows that pressed starts from highlighted.
TEST_F(RibbonSectionTest, TheDropButtonStatesAreOnlyReadWithoutItsSkin) {
  const std::string colours =
      "<GradientStartHighlighted>4, 4, 4</GradientStartHighlighted><BtnBorderHighlighted>5, 5, 5"
      "</BtnBorderHighlighted>";
  const struct {
    std::string button;
    LPCTSTR prefix;
    COLORREF start, pressedBorder;
  } cases[] = {
      {"<IMAGE><SIZE>12, 10</SIZE></IMAGE>" + colours, L"2010_T_", kNone, kNone},
      {"<IMAGE><SIZE>12, 10</SIZE></IMAGE>" + colours, L"2010_U_", RGB(4, 4, 4), RGB(5, 5, 5)},
      {colours, L"2010_T_", RGB(4, 4, 4), RGB(5, 5, 5)},
  };
  for (const auto& c : cases) {
    // Nothing resets the look in this loop, so both fields are cleared by hand; otherwise a colour
    // from an earlier row could pass for one read now.
    m_look.m_clrRibbonComboBtnStartHighlighted = kNone;
    m_look.m_clrRibbonComboBtnBorderPressed = kNone;
    CDovoVisualManager2007::m_strImagePrefix = c.prefix;
    ASSERT_TRUE(
        m_look.ParseStyleXMLRibbon(CString(("<PANEL><EDIT><BUTTON>" + c.button + "</BUTTON></EDIT></PANEL>").c_str())));
    EXPECT_EQ(m_look.m_clrRibbonComboBtnStartHighlighted, c.start) << c.button;
    EXPECT_EQ(m_look.m_clrRibbonComboBtnBorderPressed, c.pressedBorder) << c.button;
  }
}

// The parse succeeds but leaves the button text colour at its earlier value, even though the text
// offers 9, 9, 9.
TEST_F(RibbonSectionTest, TheRibbonButtonTextColoursAreNotRead) {
  m_look.ResetStyleColors();
  m_look.m_clrRibbonBarBtnText = RGB(1, 2, 3);
  CDovoVisualManager2007::m_strImagePrefix = L"2010_T_";
  ASSERT_TRUE(m_look.ParseStyleXMLRibbon(L"<PANEL><BUTTONS><TextNormal>9, 9, 9</TextNormal></BUTTONS></PANEL>"));
  EXPECT_EQ(m_look.m_clrRibbonBarBtnText, RGB(1, 2, 3));
}

}  // namespace
