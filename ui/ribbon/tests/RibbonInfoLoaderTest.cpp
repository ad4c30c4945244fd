/*
 * Loads a ribbon description from a text buffer and checks which bitmap strip each image ends up
 * with, and in what format. Most tests share one description, kImages, whose images are named in
 * different ways, and vary the display scale or the button face colour around the load. Both are
 * set before LoadFromBuffer runs, since the conversion happens during loading. The results are
 * then read from the images inside the CDovoRibbonInfo given to the loader.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonInfoLoader.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::DpiScale;

// Every pixel of a strip, as 32-bit words with their alpha on top.
std::vector<DWORD> StripPixels(HBITMAP strip) {
  BITMAP info = {};
  // An empty vector stands for each failure: no handle, a handle that is no bitmap, or, further
  // down, too few rows copied.
  if (strip == nullptr || ::GetObject(strip, sizeof(info), &info) == 0) return {};
  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = info.bmWidth;
  // A negative height asks for the rows from top to bottom.
  format.bmiHeader.biHeight = -info.bmHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  // At 32 bits a row needs no padding, so width times height words hold the whole strip.
  std::vector<DWORD> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
  HDC screen = ::GetDC(nullptr);
  const int rows = ::GetDIBits(screen, strip, 0, info.bmHeight, pixels.data(), &format, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  if (rows != info.bmHeight) return {};
  return pixels;
}

// Four ways to name an image: a number with a name beside it, a name alone, a number without a
// resource (999) beside a valid name, and a name without a resource.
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
  // Set by hand before the three refused loads; it must still be FALSE after them. The first text
  // lacks the HEADER that kImages has.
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
  // The load succeeds although IMAGE_LARGE names a strip that does not exist. LoadImage itself
  // answers FALSE for such a name, as the last test shows.
  ASSERT_TRUE(loader.LoadFromBuffer(kImages));
  const CDovoToolBarImages& bar = info.m_RibbonBar.m_Images.m_Image;
  EXPECT_EQ(bar.GetCount(), 2) << "the numbered 32-pixel strip, not the named one";
  ASSERT_EQ(info.m_RibbonBar.m_arCategories.size(), 1u);
  const auto& category = *info.m_RibbonBar.m_arCategories[0];
  EXPECT_EQ(category.m_SmallImages.m_Image.GetCount(), 3) << "no resource 999: the name";
  EXPECT_EQ(category.m_LargeImages.m_Image.GetImageWell(), nullptr) << "a missing image stays empty";
  ASSERT_NE(info.m_RibbonBar.m_btnMain, nullptr);
  // The same STRIP_B gives three small images of the category but a single one here, since the
  // application button takes its full 48 by 16 pixels as one cell.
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
  // 16 * 1.25 = 20 for each side of a cell; the number of cells stays 2.
  EXPECT_EQ(bar.GetImageSize(), CSize(20, 20));
  EXPECT_EQ(bar.GetCount(), 2);
}

// The whole strip is one red; as the button face that red turns clear.
TEST(RibbonInfoLoader, AboveAScaleOfOneTheButtonFaceColourBecomesClear) {
  const COLORREF stripColour = RGB(200, 40, 40);
  const struct {
    const char* what;
    double scale;
    COLORREF face;
    int bits;
    BOOL clear;
  } cases[] = {{"the strip's colour as face", 1.25, stripColour, 32, TRUE},
               {"another face", 1.25, RGB(1, 2, 3), 32, FALSE},
               {"at a scale of one", 1.0, stripColour, 24, FALSE}};
  const COLORREF face = dovoGlobalData.m_colorFace;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DpiScale scale(c.scale);
    dovoGlobalData.m_colorFace = c.face;
    CDovoRibbonInfo info;
    CDovoRibbonInfoLoader loader(info);
    const BOOL loaded = loader.LoadFromBuffer(kImages);
    // Put back before the fatal check below, which would otherwise leave the test with the changed
    // colour still in the global data.
    dovoGlobalData.m_colorFace = face;
    ASSERT_TRUE(loaded);
    const CDovoToolBarImages& bar = info.m_RibbonBar.m_Images.m_Image;
    ASSERT_EQ(bar.GetBitsPerPixel(), c.bits);
    // A 24-bit strip has no alpha to look at.
    if (c.bits != 32) continue;
    const std::vector<DWORD> pixels = StripPixels(bar.GetImageWell());
    // Without this check an empty result would pass, as the loop below would test nothing.
    ASSERT_FALSE(pixels.empty());
    // Resizing may round an opaque pixel's alpha down a step.
    for (DWORD pixel : pixels) ASSERT_EQ(pixel >> 24 == 0, c.clear) << std::hex << pixel;
  }
}

TEST(RibbonInfoLoader, AnImageThatNamesNothingLoadsAsSuccessAndStaysEmpty) {
  CDovoRibbonInfo info;
  CDovoRibbonInfoLoader loader(info);
  CDovoBaseInfo::XImage nothing;
  EXPECT_TRUE(loader.LoadImage(nothing, FALSE));
  EXPECT_EQ(nothing.m_Image.GetImageWell(), nullptr);
  CDovoBaseInfo::XImage missing;
  missing.m_ID.m_Name = L"NO_SUCH_STRIP";
  // Naming nothing is a success, but a name that cannot be found is a failure.
  EXPECT_FALSE(loader.LoadImage(missing, FALSE));
}

}  // namespace
