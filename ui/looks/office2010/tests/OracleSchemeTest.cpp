/*
 * Loads generated scheme texts into the 2010 look and then inspects its members: which skins hold
 * an image, which colours and margins were read and which kept a default. A test asks the fixture
 * to make a style current, checks the returned pointer for null and reads the look through it. The
 * styles differ in how complete their text is and in its version, so each takes another way
 * through the load, and the global colour depth and high contrast flags can stop a load as well.
 * The last test empties a loaded look again.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/looks/office2010/tests/SchemeOracle.h"

namespace {

// The renderers are plain members that exist before any load, so the image handle inside is what
// tells a skin that was read from one that was not.
BOOL Loaded(CDovoControlRenderer& renderer) { return renderer.GetImages().GetImageWell() != nullptr; }

// The generator's 2010 texts: blue whole with TYPE 3, silver without TYPE and
// without some items, black of NUMBER 2007; all under the prefix "T10_".
class OracleSchemeTest : public ::testing::Test {
 protected:
  CDovoVisualManager2010* MakeCurrent(int style) { return m_oracle.MakeStyleCurrent(style); }

  // Googletest builds a new fixture for each test, so every test starts with an oracle of its own.
  SchemeOracle m_oracle;
};

TEST_F(OracleSchemeTest, TheWholeTextLoadsEvery2010Skin) {
  CDovoVisualManager2010* look = MakeCurrent(CDovoVisualManager2010::kBlue);
  ASSERT_NE(look, nullptr);
  ASSERT_TRUE(look->m_bLoaded);
  // The prefix is a static member of the 2007 class and so shared between looks, which is why it
  // is read through the class and not through the pointer.
  EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(L"T10_"));
  // The text's 3 is held as 30, the same scale as the types 10, 20 and 30 used elsewhere in the
  // tests.
  EXPECT_EQ(look->m_nType, 30) << "TYPE 3";
  EXPECT_EQ(look->m_ctrlRibbonPanelBack.GetParams().m_imageName, CString(L"T10_RB_PNL_BACK"));
  EXPECT_EQ(look->m_ctrlRibbonPanelBack.GetFrameCount(), 2);
  // The panel background comes as one image with two frames, and the _T and _B renderers stay
  // empty beside it.
  EXPECT_FALSE(Loaded(look->m_ctrlRibbonPanelBack_T));
  EXPECT_FALSE(Loaded(look->m_ctrlRibbonPanelBack_B));
  for (CDovoControlRenderer* skin :
       {&look->m_ctrlRibbonCategoryTabFrame, &look->m_ctrlRibbonBtnGroupSeparator, &look->m_ctrlRibbonBsPanelBack,
        &look->m_ctrlRibbonBsBtnNormal, &look->m_ctrlRibbonBsBtnView, &look->m_ctrlRibbonBsBtnPush,
        &look->m_ctrlRibbonBtnDefaultQAT}) {
    EXPECT_TRUE(Loaded(*skin)) << CStringA(skin->GetParams().m_imageName).GetString();
  }
  for (CDovoToolBarImages* strip :
       {&look->m_RibbonBtnMinimizeIcon, &look->m_RibbonBsBtnViewIcon, &look->m_RibbonBsListIcon,
        &look->m_RibbonBsSeparatorHorz, &look->m_RibbonBsSeparatorVert}) {
    EXPECT_GT(strip->GetCount(), 0);
  }
  // The icon is a fallback that is read when the button skin is missing; the silver test below
  // shows the other side.
  EXPECT_FALSE(Loaded(look->m_ctrlRibbonBtnDefaultQATIcon)) << "the QAT button skin is there";
  // Seven context colours are held at indices 0 to 6. Index 0 is the R image, whereas a context
  // caption counts its colours from 1 and uses 0 for none.
  for (int colour = 0; colour < 7; ++colour) {
    EXPECT_TRUE(Loaded(look->m_ctrlRibbonContextParts[colour].m_ctrlSeparator)) << colour;
    EXPECT_TRUE(Loaded(look->m_ctrlRibbonContextParts[colour].m_ctrlPanel)) << colour;
    EXPECT_TRUE(Loaded(look->m_ctrlRibbonContextParts[colour].m_ctrlTabGlow)) << colour;
  }
  EXPECT_EQ(look->m_ctrlRibbonContextCategory[0].m_ctrlTab.GetParams().m_imageName, CString(L"T10_RB_CTX_R_CAT_TAB"));
  // The text has no vertical progress skins: the horizontal ones turned.
  EXPECT_EQ(look->m_ctrlRibbonProgressBackV.GetImages().GetImageSize(), CSize(12, 90));
  EXPECT_EQ(look->m_clrRibbonBsTextNormal, RGB(60, 60, 60));
  EXPECT_EQ(look->m_clrRibbonBsTextHighlighted, RGB(20, 20, 20));
}

TEST_F(OracleSchemeTest, ATextWithoutTypeOrSomeItemsKeepsTheDefaults) {
  CDovoVisualManager2010* look = MakeCurrent(CDovoVisualManager2010::kSilver);
  ASSERT_NE(look, nullptr);
  ASSERT_TRUE(look->m_bLoaded);
  EXPECT_EQ(look->m_nType, 30);
  EXPECT_FALSE(Loaded(look->m_ctrlRibbonBtnDefaultQAT));
  EXPECT_TRUE(Loaded(look->m_ctrlRibbonBtnDefaultQATIcon)) << "read for want of the QAT button skin";
  // Each missing colour has its own fallback: the highlighted text takes the normal one, the key
  // tip takes the system's tooltip text colour, and the disabled key tip takes the global grey.
  EXPECT_EQ(look->m_clrRibbonBsTextHighlighted, look->m_clrRibbonBsTextNormal);
  EXPECT_EQ(look->m_clrRibbonKeyTipTextNormal, ::GetSysColor(COLOR_INFOTEXT));
  EXPECT_EQ(look->m_clrRibbonKeyTipTextDisabled, dovoGlobalData.m_colorGrayText);
}

TEST_F(OracleSchemeTest, AVersion2007TextIsRefused) {
  CDovoVisualManager2010* look = MakeCurrent(CDovoVisualManager2010::kBlack);
  // A refused text still yields a look that can be used, so a valid pointer does not mean a loaded
  // scheme; m_bLoaded and CanDrawImage tell that.
  ASSERT_NE(look, nullptr);
  EXPECT_FALSE(look->m_bLoaded);
  EXPECT_FALSE(look->CanDrawImage());
  EXPECT_FALSE(Loaded(look->m_ctrlRibbonPanelBack));
}

TEST_F(OracleSchemeTest, ALoadSetsTheListBrushTheShadowAndTheMenuMargin) {
  // The menu margin is 1 before the text is read; the MENU item of blue gives its own.
  const struct {
    int style;
    int menuMargin;
  } cases[] = {{CDovoVisualManager2010::kBlue, 2}, {CDovoVisualManager2010::kBlack, 1}};
  // Black belongs here although its text is refused: the brush and the shadow copy are set even
  // then, and the margin stays at its starting 1.
  for (const auto& [style, menuMargin] : cases) {
    CDovoVisualManager2010* look = MakeCurrent(style);
    ASSERT_NE(look, nullptr);
    LOGBRUSH brush = {};
    // GetLogBrush needs a brush that has been created, so the handle is asserted first.
    ASSERT_NE(look->m_brListControlFill.GetSafeHandle(), nullptr) << style;
    look->m_brListControlFill.GetLogBrush(&brush);
    EXPECT_EQ(brush.lbColor, look->m_clrToolBarGradientLight) << style;
    EXPECT_EQ(look->m_clrBarShadowCopy, dovoGlobalData.m_colorBarShadow) << style;
    EXPECT_EQ(look->m_nMenuImageMargin, menuMargin) << style;
    EXPECT_FALSE(look->m_bScenicPanelCaptionText);
  }
}

TEST_F(OracleSchemeTest, EightBitsOrHighContrastLoadNothingAndTheQueriesStillAnswer) {
  const struct {
    int bitsPerPixel;
    BOOL highContrast;
  } cases[] = {{8, FALSE}, {32, TRUE}};
  for (const auto& c : cases) {
    // Both globals have to be set before the style is made current, because the load depends on
    // them. Either one is enough: 8 bits without high contrast, or high contrast at 32 bits.
    dovoGlobalData.m_bitsPerPixel = c.bitsPerPixel;
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    CDovoVisualManager2010* look = MakeCurrent(CDovoVisualManager2010::kBlack);
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(look->m_bLoaded) << c.bitsPerPixel;
    EXPECT_TRUE(CDovoVisualManager2007::m_strImagePrefix.IsEmpty()) << c.bitsPerPixel;
    EXPECT_EQ(look->GetMessageBarMargin(), 0);
    EXPECT_TRUE(look->IsDarkScheme()) << "black, loaded or not";
    // The globals are shared by the whole process, so the flag is cleared and the system colours
    // are updated before the next row or test.
    dovoGlobalData.m_highContrastBlack = FALSE;
    dovoGlobalData.UpdateSysColors();
  }
}

TEST_F(OracleSchemeTest, AResetEmptiesEvery2010Skin) {
  CDovoVisualManager2010* look = MakeCurrent(CDovoVisualManager2010::kBlue);
  ASSERT_NE(look, nullptr);
  // Without this, the checks for empty skins below would also pass for a look that never loaded.
  ASSERT_TRUE(Loaded(look->m_ctrlRibbonBsBtnPush));
  look->ResetStyleColors();
  // Parts 0 and 6 stand for the two ends of the seven context colours.
  for (CDovoControlRenderer* skin :
       {&look->m_ctrlRibbonCategoryTabFrame, &look->m_ctrlRibbonPanelBack, &look->m_ctrlRibbonBtnGroupSeparator,
        &look->m_ctrlRibbonBsPanelBack, &look->m_ctrlRibbonBsBtnNormal, &look->m_ctrlRibbonBsBtnView,
        &look->m_ctrlRibbonBsBtnPush, &look->m_ctrlRibbonContextParts[0].m_ctrlTabGlow,
        &look->m_ctrlRibbonContextParts[6].m_ctrlPanel}) {
    EXPECT_FALSE(Loaded(*skin)) << CStringA(skin->GetParams().m_imageName).GetString();
  }
  for (CDovoToolBarImages* strip :
       {&look->m_RibbonBtnMinimizeIcon, &look->m_RibbonBsBtnViewIcon, &look->m_RibbonBsListIcon,
        &look->m_RibbonBsSeparatorHorz, &look->m_RibbonBsSeparatorVert}) {
    EXPECT_EQ(strip->GetCount(), 0);
  }
  EXPECT_FALSE(look->m_bLoaded);
}

}  // namespace
