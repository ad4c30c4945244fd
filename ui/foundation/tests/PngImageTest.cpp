/*
 * Checks how PNG data turns into a bitmap. CDovoPngImage loads it from a file or a buffer and
 * keeps the alpha straight, while CDovoToolBarImages premultiplies an image that has alpha and
 * leaves an opaque one at 24 bits. Stored computes what a test image holds at a position, and
 * PixelOf reads what the bitmap really holds, so the tests compare the two pixel by pixel. A load
 * that fails must leave no bitmap handle behind.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/foundation/CDovoPngImage.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

// tools/make-png-images wrote both: pixel (x, y) of these 4 x 3 images is
// red 40x + 10, green 60y + 20, blue 90, and in the first alpha 60x + 15y.
const TCHAR kAlphaPng[] = _T(TESTDATA_DIR "/images/alpha-4x3.png");
// The upper-case extension would be missed by a case-sensitive comparison with ".png".
const TCHAR kOpaquePngInCapitals[] = _T(TESTDATA_DIR "/images/rgb-4x3.PNG");

struct Rgba {
  int red, green, blue, alpha;
};

// Pixel (1, 2), for example, is red 50, green 140, blue 90 and alpha 60 + 30 = 90.
Rgba Stored(int x, int y) { return {40 * x + 10, 60 * y + 20, 90, 60 * x + 15 * y}; }

// Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
// vector, which the callers catch with their size check.
std::vector<BYTE> ReadBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pixel (x, y) of a 32-bit DIB section, counting rows from the top.
Rgba PixelOf(HBITMAP bitmap, int x, int y) {
  // The bitmap must be a DIB section, because just for those does GetObject also deliver the
  // pointer to the bits.
  DIBSECTION section = {};
  ::GetObject(bitmap, sizeof(section), &section);
  const int width = section.dsBm.bmWidth, height = section.dsBm.bmHeight;
  BYTE* bits = static_cast<BYTE*>(section.dsBm.bmBits);
  // Which memory row is the top one: where SetPixel puts (0, 0) tells. Both
  // candidate words are put back afterwards.
  DWORD* first = reinterpret_cast<DWORD*>(bits);
  // Rows of 32-bit pixels need no padding, so a row is exactly width words long.
  DWORD* last = first + (height - 1) * width;
  const DWORD savedFirst = *first, savedLast = *last;
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  ::SetPixelV(dc, 0, 0, RGB(1, 2, 3));
  ::GdiFlush();
  // GDI counts rows from the top, so the word that changed is the top-left pixel. RGB(1, 2, 3)
  // reads as 0x010203 in memory order; the mask drops the alpha byte. The flush comes first
  // because GDI may batch drawing that is then not yet in the bits.
  const bool topDown = (*first & 0xFFFFFF) == 0x010203;
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  *first = savedFirst;
  *last = savedLast;
  // With 3 rows stored bottom-up, image row 0 is memory row 2.
  const BYTE* pixel = bits + 4 * ((topDown ? y : height - 1 - y) * width + x);
  return {pixel[2], pixel[1], pixel[0], pixel[3]};
}

// Rounds colour * alpha / 255 to the nearest whole number. Red 50 at alpha 60 gives (6000 + 255) /
// 510 = 12, where the exact value is 11.76.
int Premultiplied(int colour, int alpha) { return std::min((2 * colour * alpha + 255) / 510, alpha); }

TEST(PngImageTest, AlphaImagesArriveAsThirtyTwoBitsWithStraightAlpha) {
  CDovoPngImage image;
  ASSERT_TRUE(image.LoadFromFile(kAlphaPng));
  BITMAP info = {};
  image.GetBitmap(&info);
  EXPECT_EQ(info.bmWidth, 4);
  EXPECT_EQ(info.bmHeight, 3);
  EXPECT_EQ(info.bmBitsPixel, 32);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Rgba actual = PixelOf(static_cast<HBITMAP>(image), x, y);
      const Rgba expected = Stored(x, y);
      EXPECT_EQ(actual.alpha, expected.alpha) << x << "," << y;
      // Colour under alpha 0 is invisible and not compared; this applies to pixel (0, 0) alone.
      if (expected.alpha == 0) continue;
      EXPECT_EQ(actual.red, expected.red) << x << "," << y;
      EXPECT_EQ(actual.green, expected.green) << x << "," << y;
    }
  }
}

TEST(PngImageTest, BuffersAndFailures) {
  const std::vector<BYTE> bytes = ReadBytes(TESTDATA_DIR "/images/alpha-4x3.png");
  // Guarantees that the cut at 33 bytes below stays inside the data.
  ASSERT_GT(bytes.size(), 40u);
  CDovoPngImage fromBuffer;
  EXPECT_TRUE(fromBuffer.LoadFromBuffer(bytes.data(), static_cast<UINT>(bytes.size())));
  EXPECT_NE(fromBuffer.GetSafeHandle(), nullptr);
  // In the second case 33 bytes are the 8-byte PNG signature and the 25-byte header chunk, so the
  // dimensions are readable but the pixels are absent.
  const struct {
    const char* what;
    std::vector<BYTE> data;
  } damaged[] = {
      {"not an image", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
      {"cut after the header", std::vector<BYTE>(bytes.begin(), bytes.begin() + 33)},
  };
  for (const auto& d : damaged) {
    CDovoPngImage image;
    EXPECT_FALSE(image.LoadFromBuffer(d.data.data(), static_cast<UINT>(d.data.size()))) << d.what;
    EXPECT_EQ(image.GetSafeHandle(), nullptr) << d.what;
  }
  CDovoPngImage missing;
  EXPECT_FALSE(missing.LoadFromFile(_T(TESTDATA_DIR "/images/no-such-image.png")));
  // Mapped as data, the library supplies its resources without its code being run.
  HMODULE comctl32 = ::LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  CDovoPngImage resource;
  EXPECT_FALSE(resource.LoadFromResource(120, comctl32)) << "a bitmap resource is no PNG resource";
  EXPECT_EQ(resource.GetSafeHandle(), nullptr);
  ::FreeLibrary(comctl32);
}

// Loads of the same bytes share no bitmap and no pixels: what one owner
// does to its image (a strip premultiplies it) never reaches the next load.
TEST(PngImageTest, EachLoadOfTheSameBytesGetsItsOwnPixels) {
  const std::vector<BYTE> alpha = ReadBytes(TESTDATA_DIR "/images/alpha-4x3.png");
  const std::vector<BYTE> opaque = ReadBytes(TESTDATA_DIR "/images/rgb-4x3.PNG");
  ASSERT_GT(alpha.size(), 40u);
  ASSERT_GT(opaque.size(), 40u);
  CDovoPngImage first;
  ASSERT_TRUE(first.LoadFromBuffer(alpha.data(), static_cast<UINT>(alpha.size())));
  DIBSECTION section = {};
  // GetObject returns the full DIBSECTION size for a DIB section but a smaller one for other
  // bitmaps, so this also proves that bmBits can be written.
  ASSERT_EQ(::GetObject(first.GetSafeHandle(), sizeof(section), &section), static_cast<int>(sizeof(section)));
  // Spoils all pixels of the first image in place; a later load that shared them would read 0x7F
  // everywhere.
  std::memset(section.dsBm.bmBits, 0x7F, static_cast<size_t>(section.dsBm.bmWidthBytes) * section.dsBm.bmHeight);
  for (int load = 0; load < 2; ++load) {
    CDovoPngImage other;
    // An opaque image is loaded in between, so its 24-bit format must not carry over to the next
    // alpha image, nor the other way round in the second pass.
    ASSERT_TRUE(other.LoadFromBuffer(opaque.data(), static_cast<UINT>(opaque.size())));
    BITMAP info = {};
    other.GetBitmap(&info);
    EXPECT_EQ(info.bmBitsPixel, 24) << "load " << load;
    CDovoPngImage again;
    ASSERT_TRUE(again.LoadFromBuffer(alpha.data(), static_cast<UINT>(alpha.size())));
    // The first image is still alive, so an equal handle could only mean a shared bitmap.
    EXPECT_NE(again.GetSafeHandle(), first.GetSafeHandle());
    again.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 3);
    EXPECT_EQ(info.bmBitsPixel, 32);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        const Rgba actual = PixelOf(static_cast<HBITMAP>(again), x, y);
        const Rgba expected = Stored(x, y);
        EXPECT_EQ(actual.alpha, expected.alpha) << "load " << load << " at " << x << "," << y;
        if (expected.alpha == 0) continue;
        EXPECT_EQ(actual.red, expected.red) << "load " << load << " at " << x << "," << y;
        EXPECT_EQ(actual.green, expected.green) << "load " << load << " at " << x << "," << y;
      }
    }
  }
}

TEST(PngImageTest, AStripPremultipliesAPngWithAlpha) {
  CDovoToolBarImages strip;
  // Images 2 wide cut the 4-pixel strip into two.
  strip.SetImageSize(CSize(2, 3));
  ASSERT_TRUE(strip.LoadFromFile(kAlphaPng));
  EXPECT_EQ(strip.GetBitsPerPixel(), 32);
  EXPECT_EQ(strip.GetCount(), 2);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Rgba actual = PixelOf(strip.GetImageWell(), x, y);
      const Rgba stored = Stored(x, y);
      EXPECT_EQ(actual.alpha, stored.alpha) << x << "," << y;
      // Alpha 0 needs no exception here, since premultiplying turns the colour into 0 as well.
      EXPECT_EQ(actual.red, Premultiplied(stored.red, stored.alpha)) << x << "," << y;
      EXPECT_EQ(actual.green, Premultiplied(stored.green, stored.alpha)) << x << "," << y;
      EXPECT_EQ(actual.blue, Premultiplied(stored.blue, stored.alpha)) << x << "," << y;
    }
  }
}

TEST(PngImageTest, AnOpaquePngIsAPlainBitmapWhateverTheCaseOfItsExtension) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(1, 3));
  ASSERT_TRUE(strip.LoadFromFile(kOpaquePngInCapitals));
  EXPECT_EQ(strip.GetBitsPerPixel(), 24);
  EXPECT_EQ(strip.GetCount(), 4);
}

}  // namespace
