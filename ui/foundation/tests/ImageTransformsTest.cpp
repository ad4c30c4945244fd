/*
 * Checks the colour and layout changes that CDovoToolBarImages makes to bitmaps: greyscale,
 * mapping to system colours, the faded, shadow and grey state images, hue shifts, paling and
 * mirroring. Row24 and Row8 build bitmaps one pixel high, so each colour in a list is found at its
 * own x and row order plays no part. The static helpers work on such a bitmap directly. The strip
 * tests add it, set a transparent colour where one is needed, run the change and read the image
 * well or the derived image.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoImageLook.h"
#include "testing/win32/win32/BitmapPixel.h"

namespace {

// Passed where a call takes a colour but none is meant.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// A 24-bit DIB section of `width` x 1 pixels with the given colours.
HBITMAP Row24(std::initializer_list<COLORREF> colours) {
  void* bits = nullptr;
  HBITMAP bitmap = CDovoDrawManager::CreateBitmap24(CSize(static_cast<int>(colours.size()), 1), &bits);
  BYTE* pixel = static_cast<BYTE*>(bits);
  for (COLORREF c : colours) {
    // A 24-bit DIB stores blue first, then green, then red.
    pixel[0] = GetBValue(c);
    pixel[1] = GetGValue(c);
    pixel[2] = GetRValue(c);
    pixel += 3;
  }
  return bitmap;
}

TEST(ImageTransformsTest, GreyscaleClampsTheLuminosity) {
  const COLORREF colour = RGB(100, 150, 200);
  // 29.9 + 88.05 + 22.8 = 140.75, cut to 140.
  const int luma = static_cast<int>(100 * 0.299 + 150 * 0.587 + 200 * 0.114);
  const struct {
    double luminosity;
    // The luminosity scales the grey level, and the result is held between 0 and 255. Doubling
    // 140.75 gives 281.5 and so 255, half of it is 70.375 and so 70, and a negative factor ends at
    // 0.
    int level;
  } cases[] = {{1.0, luma}, {2.0, 255}, {3.0, 255}, {0.5, static_cast<int>(100 * 0.1495 + 150 * 0.2935 + 200 * 0.057)},
               {0.0, 0},    {-1.0, 0}};
  for (const auto& c : cases) {
    // The bitmap is changed in place, so each luminosity starts from a new one.
    HBITMAP bitmap = Row24({colour, RGB(255, 0, 255)});
    ASSERT_TRUE(CDovoToolBarImages::GrayscaleBitmap(bitmap, RGB(255, 0, 255), FALSE, c.luminosity));
    EXPECT_EQ(wintest::bitmapPixel(bitmap, 0, 0), RGB(c.level, c.level, c.level)) << c.luminosity;
    EXPECT_EQ(wintest::bitmapPixel(bitmap, 1, 0), RGB(255, 0, 255)) << "the transparent colour stays";
    ::DeleteObject(bitmap);
  }
  // A one-bit bitmap is refused.
  HBITMAP mono = ::CreateBitmap(4, 1, 1, 1, nullptr);
  EXPECT_FALSE(CDovoToolBarImages::GrayscaleBitmap(mono, kNone, FALSE, 1.0));
  ::DeleteObject(mono);
}

// An 8-bit DIB section of the given pixels whose palette holds them and the
// four standard greys.
HBITMAP Row8(std::initializer_list<COLORREF> colours) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD palette[256];
  } info = {};
  info.header = {sizeof(BITMAPINFOHEADER), static_cast<LONG>(colours.size()), 1, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
  const COLORREF greys[] = {RGB(0, 0, 0), RGB(0x80, 0x80, 0x80), RGB(0xC0, 0xC0, 0xC0), RGB(255, 255, 255)};
  // The greys take palette entries 0 to 3 and the given colours follow from entry 4, in order.
  int entries = 0;
  for (COLORREF c : greys) info.palette[entries++] = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
  for (COLORREF c : colours) info.palette[entries++] = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
  info.header.biClrUsed = entries;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  BYTE* indices = static_cast<BYTE*>(bits);
  // Pixel i points at entry 4 + i, just past the greys. The first colour of the list is therefore
  // index 4.
  for (size_t i = 0; i < colours.size(); ++i) indices[i] = static_cast<BYTE>(4 + i);
  return bitmap;
}

TEST(ImageTransformsTest, EightBitGreyscaleUsesTheStandardGreys) {
  // Lightness 0.5 (pure red) gives 127 and dark grey; lightness 0.51 gives 130 and light grey.
  HBITMAP bitmap = Row8({RGB(255, 0, 0), RGB(255, 5, 5), RGB(20, 20, 20)});
  ASSERT_TRUE(CDovoToolBarImages::GrayscaleBitmap(bitmap, kNone, FALSE, 1.0));
  EXPECT_EQ(wintest::bitmapPixel(bitmap, 0, 0), RGB(0x80, 0x80, 0x80));
  EXPECT_EQ(wintest::bitmapPixel(bitmap, 1, 0), RGB(0xC0, 0xC0, 0xC0));
  // The level of this pixel is 20, which goes to black.
  EXPECT_EQ(wintest::bitmapPixel(bitmap, 2, 0), RGB(0, 0, 0));
  ::DeleteObject(bitmap);
}

TEST(ImageTransformsTest, MappingToTheSystemColoursNeedsBothColoursOrNone) {
  HBITMAP bitmap = Row24({RGB(0xC0, 0xC0, 0xC0), RGB(1, 2, 3)});
  const HBITMAP before = bitmap;
  // A source colour without a target must fail before anything is touched, so both the handle and
  // the pixel are compared.
  EXPECT_FALSE(CDovoToolBarImages::MapBmpTo3dColors(bitmap, FALSE, RGB(1, 2, 3), kNone));
  EXPECT_EQ(bitmap, before);
  EXPECT_EQ(wintest::bitmapPixel(bitmap, 1, 0), RGB(1, 2, 3));
  // With neither colour given, the standard greys are mapped: light grey becomes the button face,
  // while (1, 2, 3) is not among them and stays.
  ASSERT_TRUE(CDovoToolBarImages::MapBmpTo3dColors(bitmap, FALSE));
  EXPECT_EQ(wintest::bitmapPixel(bitmap, 0, 0), dovoGlobalData.GetColor(COLOR_BTNFACE));
  EXPECT_EQ(wintest::bitmapPixel(bitmap, 1, 0), RGB(1, 2, 3));
  // With both colours given, the first is replaced by the second.
  ASSERT_TRUE(CDovoToolBarImages::MapBmpTo3dColors(bitmap, FALSE, RGB(1, 2, 3), RGB(9, 8, 7)));
  EXPECT_EQ(wintest::bitmapPixel(bitmap, 1, 0), RGB(9, 8, 7));
  ::DeleteObject(bitmap);
}

TEST(ImageTransformsTest, FadedImagesOnlyForShallowStripsOrWhenAlwaysFading) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(2, 1));
  // Four pixels wide, which makes two images of 2 x 1.
  HBITMAP eightBit = ::CreateBitmap(4, 1, 1, 8, nullptr);
  strip.AddImage(eightBit, TRUE);
  ::DeleteObject(eightBit);
  // Kind 0 is the faded image, 1 the shadow and 2 the grey one. An 8-bit strip gets no faded image
  // until it is told to fade always.
  EXPECT_FALSE(strip.CreateStateImage(0));
  EXPECT_EQ(strip.GetFadedImage(), nullptr);
  strip.SetAlwaysFade(TRUE);
  EXPECT_TRUE(strip.CreateStateImage(0));
  EXPECT_NE(strip.GetFadedImage(), nullptr);
  EXPECT_TRUE(strip.CreateStateImage(1));
  EXPECT_NE(strip.GetShadowImage(), nullptr);
  EXPECT_TRUE(strip.CreateStateImage(2));
  EXPECT_NE(strip.GetGrayImage(), nullptr);
}

TEST(ImageTransformsTest, TheShadowImageIsASilhouette) {
  // Without a look: one that an earlier test's drawing made, and that stays
  // for the program, gives shadows a base of its own.
  struct WithoutLook {
    // The reader is taken out when the object is made and put back by its destructor, so it
    // returns even when a failed ASSERT leaves the test early.
    DovoImageLookReader previous = DovoSetImageLookReader(nullptr);
    ~WithoutLook() { DovoSetImageLookReader(previous); }
  } const withoutLook;
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(3, 1));
  strip.AddImage(Row24({RGB(255, 0, 255), RGB(10, 20, 30), RGB(200, 100, 0)}), TRUE);
  strip.SetTransparentColor(RGB(255, 0, 255));
  ASSERT_TRUE(strip.CreateStateImage(1));
  // The silhouette has one colour, 67 percent of the system shadow, for dark and light pixels
  // alike. Only the transparent pixel keeps its own.
  const COLORREF shadow = CDovoDrawManager::ScaleColorPercent(dovoGlobalData.m_colorShadow, 67);
  EXPECT_EQ(wintest::bitmapPixel(strip.GetShadowImage(), 0, 0), RGB(255, 0, 255));
  EXPECT_EQ(wintest::bitmapPixel(strip.GetShadowImage(), 1, 0), shadow);
  EXPECT_EQ(wintest::bitmapPixel(strip.GetShadowImage(), 2, 0), shadow);
}

TEST(ImageTransformsTest, ANewTransparentColourRemakesTheDerivedImagesInIt) {
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  constexpr COLORREF kBackground = RGB(10, 20, 30);
  const struct {
    const char* name;
    int kind;
    // A pointer to the getter lets one loop read all three images. It is called afresh after each
    // change, since the strip may then hold another bitmap.
    HBITMAP (CDovoToolBarImages::*image)() const;
  } cases[] = {{"faded", 0, &CDovoToolBarImages::GetFadedImage},
               {"shadow", 1, &CDovoToolBarImages::GetShadowImage},
               {"grey", 2, &CDovoToolBarImages::GetGrayImage}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoToolBarImages strip;
    strip.SetImageSize(CSize(3, 1));
    strip.AddImage(Row24({kMagenta, kBackground, RGB(200, 100, 0)}), TRUE);
    // These strips are 24 bits deep, and the faded image is made for them only with this setting.
    strip.SetAlwaysFade(TRUE);
    strip.SetTransparentColor(kMagenta);
    ASSERT_TRUE(strip.CreateStateImage(c.kind));
    ASSERT_EQ(wintest::bitmapPixel((strip.*c.image)(), 0, 0), kMagenta);
    // No call to CreateStateImage follows: setting the colour must itself remake the image that
    // exists. It has to start from the original pixels, because in the derived image the new
    // transparent colour was already altered.
    strip.SetTransparentColor(kBackground);
    EXPECT_EQ(wintest::bitmapPixel((strip.*c.image)(), 1, 0), kBackground) << "the new transparent colour stays";
    EXPECT_NE(wintest::bitmapPixel((strip.*c.image)(), 0, 0), kMagenta) << "the old one is image now";
  }
}

TEST(ImageTransformsTest, AdaptingMovesOnlyHuesNearTheBase) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(3, 1));
  strip.AddImage(Row24({RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 255)}), TRUE);
  strip.SetTransparentColor(RGB(255, 0, 255));
  // The base is blue, at a hue of about 0.67, and the target is green, at about 0.33. Blue is
  // shifted to green, red is too far from the base to move, and magenta stays because it is
  // transparent.
  strip.AdaptColors(RGB(0, 0, 255), RGB(0, 255, 0), FALSE);
  EXPECT_EQ(wintest::bitmapPixel(strip.GetImageWell(), 0, 0), RGB(255, 0, 0)) << "red is about 0.67 away from blue";
  const COLORREF moved = wintest::bitmapPixel(strip.GetImageWell(), 1, 0);
  EXPECT_EQ(GetGValue(moved), 255) << "blue turned green";
  // One level is allowed for rounding on the way through hue and back.
  EXPECT_LE(GetBValue(moved), 1);
  EXPECT_EQ(wintest::bitmapPixel(strip.GetImageWell(), 2, 0), RGB(255, 0, 255));
}

TEST(ImageTransformsTest, PaleImagesAreScaledGreys) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(2, 1));
  strip.AddImage(Row24({RGB(100, 100, 100), RGB(255, 0, 255)}), TRUE);
  strip.SetTransparentColor(RGB(255, 0, 255));
  // The grey level is scaled by the percentage: 100 * 150 / 100 = 150.
  ASSERT_TRUE(strip.MakePale(150));
  EXPECT_EQ(wintest::bitmapPixel(strip.GetImageWell(), 0, 0), RGB(150, 150, 150));
  EXPECT_EQ(wintest::bitmapPixel(strip.GetImageWell(), 1, 0), RGB(255, 0, 255));
}

// The images are 3 pixels wide and turn around in place: a b c becomes c b a, and d a b becomes b
// a d. The order of the images does not change.
TEST(ImageTransformsTest, MirroringTurnsEachImageAround) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(3, 1));
  const COLORREF a = RGB(1, 0, 0), b = RGB(2, 0, 0), c = RGB(3, 0, 0), d = RGB(4, 0, 0);
  strip.AddImage(Row24({a, b, c, d, a, b}), TRUE);
  ASSERT_TRUE(strip.Mirror());
  const COLORREF expected[] = {c, b, a, b, a, d};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(wintest::bitmapPixel(strip.GetImageWell(), x, 0), expected[x]) << x;
  // The colour b becomes transparent and is cleared to 0 altogether, while the others get an alpha
  // of 0xFF.
  ASSERT_TRUE(strip.ConvertTo32Bits(RGB(2, 0, 0)));
  EXPECT_EQ(strip.GetBitsPerPixel(), 32);
  // Mirroring a second time restores the first order, now on a 32-bit strip, where the alpha has
  // to move along with the colour.
  ASSERT_TRUE(strip.Mirror());
  DIBSECTION section = {};
  ::GetObject(strip.GetImageWell(), sizeof(section), &section);
  const DWORD* words = static_cast<const DWORD*>(section.dsBm.bmBits);
  // Back to a b c d a b, red in the third byte of each word, b now clear.
  const DWORD back[] = {0xFF010000, 0, 0xFF030000, 0xFF040000, 0xFF010000, 0};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(words[x], back[x]) << x;
}

}  // namespace
