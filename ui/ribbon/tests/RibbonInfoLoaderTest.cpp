#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/ribbon/CDovoRibbonInfoLoader.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::DpiScale;

const wchar_t* const kImages =
    L"<DOVO_RIBBON><HEADER><VERSION>1</VERSION></HEADER><RIBBON_BAR>"
    L"<IMAGE><VALUE>310</VALUE><NAME>STRIP_B</NAME></IMAGE>"
    L"<BUTTON_MAIN><IMAGE>STRIP_B</IMAGE></BUTTON_MAIN>"
    L"<CATEGORIES><CATEGORY><ELEMENT_NAME>Category</ELEMENT_NAME><NAME>Home</NAME>"
    L"<IMAGE_SMALL><VALUE>999</VALUE><NAME>STRIP_B</NAME></IMAGE_SMALL>"
    L"<IMAGE_LARGE><NAME>NO_SUCH_STRIP</NAME></IMAGE_LARGE>"
    L"</CATEGORY></CATEGORIES></RIBBON_BAR></DOVO_RIBBON>";

TEST(RibbonInfoLoader, TextTheDescriptionCannotReadAnswersFalseAndLoadsNothing) {
  CDovoRibbonInfo info;
  info.m_RibbonBar.m_bKeyTips = FALSE;
  CDovoRibbonInfoLoader loader(info);
  EXPECT_FALSE(loader.LoadFromBuffer(L"<DOVO_RIBBON><RIBBON_BAR><IMAGE>STRIP_B</IMAGE></RIBBON_BAR></DOVO_RIBBON>"));
  EXPECT_FALSE(loader.LoadFromBuffer(L"not a description"));
  EXPECT_FALSE(loader.LoadFromBuffer(nullptr));
  EXPECT_FALSE(info.m_RibbonBar.m_bKeyTips);
  EXPECT_EQ(info.m_RibbonBar.m_Images.m_Image.GetImageWell(), nullptr);
}

TEST(RibbonInfoLoader, ANumberGoesFirstANameIsTheFallbackAndTheApplicationButtonIsOneImage) {
  DpiScale scale(1.0);
  CDovoRibbonInfo info;
  CDovoRibbonInfoLoader loader(info);
  ASSERT_TRUE(loader.LoadFromBuffer(kImages));
  const CDovoToolBarImages& bar = info.m_RibbonBar.m_Images.m_Image;
  EXPECT_EQ(bar.GetCount(), 2) << "the numbered 32-pixel strip, not the named one";
  ASSERT_EQ(info.m_RibbonBar.m_arCategories.size(), 1u);
  const auto& category = *info.m_RibbonBar.m_arCategories[0];
  EXPECT_EQ(category.m_SmallImages.m_Image.GetCount(), 3) << "no resource 999: the name";
  EXPECT_EQ(category.m_LargeImages.m_Image.GetImageWell(), nullptr) << "a missing image stays empty";
  ASSERT_NE(info.m_RibbonBar.m_btnMain, nullptr);
  EXPECT_EQ(info.m_RibbonBar.m_btnMain->m_Image.m_Image.GetCount(), 1);
  EXPECT_EQ(info.m_RibbonBar.m_btnMain->m_Image.m_Image.GetImageSize(), CSize(48, 16));
  EXPECT_EQ(bar.GetBitsPerPixel(), 24) << "at a scale of 1 nothing is converted";
  EXPECT_EQ(bar.GetImageSize(), CSize(16, 16));
}

// The strip keeps no transparent colour once resized: its alpha holds it.
TEST(RibbonInfoLoader, AboveAScaleOfOneAStripBecomes32BitAndGrows) {
  DpiScale scale(1.25);
  CDovoRibbonInfo info;
  CDovoRibbonInfoLoader loader(info);
  ASSERT_TRUE(loader.LoadFromBuffer(kImages));
  const CDovoToolBarImages& bar = info.m_RibbonBar.m_Images.m_Image;
  EXPECT_EQ(bar.GetBitsPerPixel(), 32);
  EXPECT_EQ(bar.GetImageSize(), CSize(20, 20));
  EXPECT_EQ(bar.GetCount(), 2);
}

TEST(RibbonInfoLoader, AnImageThatNamesNothingLoadsAsSuccessAndStaysEmpty) {
  CDovoRibbonInfo info;
  CDovoRibbonInfoLoader loader(info);
  CDovoBaseInfo::XImage nothing;
  EXPECT_TRUE(loader.LoadImage(nothing, FALSE));
  EXPECT_EQ(nothing.m_Image.GetImageWell(), nullptr);
  CDovoBaseInfo::XImage missing;
  missing.m_ID.m_Name = L"NO_SUCH_STRIP";
  EXPECT_FALSE(loader.LoadImage(missing, FALSE));
}

}  // namespace
