/*
 * Builds small bitmaps of known colours, appends them to CDovoToolBarImages strips, and checks the
 * strip's state and the pixels it draws on a white canvas. A strip keeps its images side by side
 * in one bitmap, so the image size is set first and the count follows from the bitmap's width.
 * Draw calls stand between PrepareDrawImage and EndDrawImage, which share one record, while DrawEx
 * is called without them. Other tests cover files, resources, resizing, premultiplied alpha and
 * the mapping of greys to system colours. System colours and the glass flag are shared beyond one
 * test, so the tests that change them put them back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

using wintest::MemoryCanvas;
using wintest::pixelIs;

// COLORREF keeps red in the low byte, while the pixel words below keep blue there. Magenta reads
// 0xFF00FF in both orders, but blue is RGB(0, 0, 255) here and 0x0000FF as a word.
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kPaper = RGB(255, 255, 255);

// A DIB section whose pixel (x, y from the top) has colour(x, y), given
// as a 0xAARRGGBB word.
template <typename Colour>
HBITMAP MakeBitmap(int width, int height, int bits, Colour colour) {
  // The pointer leads into the section's own memory, so it is valid only as long as the bitmap is.
  void* pixels = nullptr;
  HBITMAP bitmap = bits == 32 ? CDovoDrawManager::CreateBitmap32(CSize(width, height), &pixels)
                              : CDovoDrawManager::CreateBitmap24(CSize(width, height), &pixels);
  // DIB rows are padded to four bytes: a 24-bit row of 2 pixels holds 6 bytes and takes (6 + 3) &
  // ~3 = 8.
  const int stride = (width * bits / 8 + 3) & ~3;
  for (int y = 0; y < height; ++y) {
    // The section is stored bottom row first, so y = 0 goes to the last row in memory.
    BYTE* row = static_cast<BYTE*>(pixels) + (height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const DWORD word = colour(x, y);
      BYTE* pixel = row + x * bits / 8;
      // Bytes lie in memory as blue, green, red and then alpha. A 24-bit pixel has no fourth byte,
      // and writing one would spill into the next pixel.
      pixel[0] = word & 0xFF;
      pixel[1] = (word >> 8) & 0xFF;
      pixel[2] = (word >> 16) & 0xFF;
      if (bits == 32) pixel[3] = word >> 24;
    }
  }
  return bitmap;
}

HBITMAP Solid(int width, int height, int bits, DWORD word) {
  return MakeBitmap(width, height, bits, [word](int, int) { return word; });
}

// Appends a bitmap to the strip and deletes it.
int Add(CDovoToolBarImages& strip, HBITMAP bitmap) {
  // The strip has to hold its own pixels once this returns, because the caller's bitmap is deleted
  // next and the tests go on to draw from the strip.
  const int index = strip.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
  return index;
}

// On white, an untouched pixel is easy to count, and a blended one shows its alpha in the channels
// the image lacks.
MemoryCanvas Paper(SIZE size) {
  MemoryCanvas canvas(size);
  CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, size.cx, size.cy, kPaper);
  return canvas;
}

// GetTempPathA ends the folder with a backslash, so the name can follow directly.
std::string TempPath(const char* name) {
  char folder[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + name;
}

// Binary mode keeps the bytes as stored. A file that can't be opened gives an empty string, which
// the size checks of the callers then reject.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are on disk before the next read.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A 4-bit BMP file of 8 x 2 pixels using the 16 colours of the classic
// palette: black, dark grey, light grey and white among them.
std::string FourBitBmp() {
  // Each word is 0x00RRGGBB, which in little-endian memory is the blue, green, red, reserved order
  // of an RGBQUAD. Light grey is entry 7 and dark grey entry 8.
  const DWORD palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                             0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  // Eight pixels of 4 bits make 4 bytes, already a whole row, so the two rows take the 8 bytes
  // given as the image size.
  BITMAPINFOHEADER info = {sizeof(BITMAPINFOHEADER), 8, 2, 1, 4, BI_RGB, 8, 0, 0, 16, 0};
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  // The pixels follow the headers and the palette: 14 + 40 + 64 = 118, which makes the whole file
  // 126 bytes.
  file.bfOffBits = sizeof(file) + sizeof(info) + sizeof(palette);
  file.bfSize = file.bfOffBits + 8;
  // Each half byte is a palette index. A row reads 7 7 7 7 0 8 F 0: four light greys, black, dark
  // grey, white, black.
  const BYTE rows[8] = {0x77, 0x77, 0x08, 0xF0, 0x77, 0x77, 0x08, 0xF0};
  std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
  bytes.append(reinterpret_cast<const char*>(&info), sizeof(info));
  bytes.append(reinterpret_cast<const char*>(palette), sizeof(palette));
  bytes.append(reinterpret_cast<const char*>(rows), sizeof(rows));
  return bytes;
}

// Takes the number of entries from the bit depth, 1 << 4 = 16 for a 4-bit file, so it suits only
// files with a full palette. The string must hold both headers and the table.
std::vector<COLORREF> PaletteOf(const std::string& bmp) {
  std::vector<COLORREF> colours;
  const auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(bmp.data() + sizeof(BITMAPFILEHEADER));
  const auto* table = reinterpret_cast<const RGBQUAD*>(bmp.data() + sizeof(BITMAPFILEHEADER) + info->biSize);
  for (int i = 0; i < (1 << info->biBitCount); ++i) {
    colours.push_back(RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue));
  }
  return colours;
}

TEST(ToolBarImagesTest, CountIsTheWidthInWholeImages) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(16, 16));
  // 100 / 16 gives 6 whole images with 4 columns left over. AddImage returns the index of the last
  // one, 5, not of the first one added.
  EXPECT_EQ(Add(strip, Solid(100, 16, 24, 0x123456)), 5);
  EXPECT_EQ(strip.GetCount(), 6);
  EXPECT_TRUE(strip.IsModified());
  // The new columns start at 100, not at the next multiple of 16, so the width becomes 132 and 132
  // / 16 gives 8 images, the last at index 7.
  EXPECT_EQ(Add(strip, Solid(32, 16, 24, 0x654321)), 7) << "appended after the 100 columns";
  BITMAP info = {};
  ::GetObject(strip.GetImageWell(), sizeof(info), &info);
  EXPECT_EQ(info.bmWidth, 132);
  EXPECT_EQ(info.bmBitsPixel, 24);
  strip.Clear();
  EXPECT_EQ(strip.GetCount(), 0);
  EXPECT_EQ(strip.GetImageWell(), nullptr);
}

TEST(ToolBarImagesTest, AResourceIsAppendedOnce) {
  // Loaded as a data file, the module only serves its resources and none of its code runs.
  HMODULE module = ::LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  const UINT standardSmallColour = 120;
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(16, 16));
  ASSERT_TRUE(strip.Load(standardSmallColour, module, TRUE));
  // How many images the bitmap holds is up to the installed library, so later counts are compared
  // with this one.
  const int count = strip.GetCount();
  EXPECT_GT(count, 0);
  // A resource already in the strip counts as success, though nothing is added.
  EXPECT_TRUE(strip.Load(standardSmallColour, module, TRUE));
  EXPECT_EQ(strip.GetCount(), count);
  EXPECT_FALSE(strip.Load(0x7FF0, module, TRUE)) << "no such resource";
  EXPECT_EQ(strip.GetCount(), count);
  ::FreeLibrary(module);
}

TEST(ToolBarImagesTest, ATemporaryViewDeletesNothing) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(16, 16));
  Add(strip, Solid(48, 16, 32, 0xFF00FF00));
  {
    CDovoToolBarImages view;
    // The view shares the bitmap handle instead of copying it: 48 / 16 gives the same 3 images.
    strip.CopyTemp(view);
    EXPECT_EQ(view.GetImageWell(), strip.GetImageWell());
    EXPECT_EQ(view.GetCount(), 3);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_EQ(view.AddImage(strip.GetImageWell()), -1) << "a view never changes the images";
    MemoryCanvas canvas = Paper({16, 16});
    EXPECT_TRUE(view.DrawEx(CDC::FromHandle(canvas.dc()), CRect(0, 0, 16, 16), 2));
    EXPECT_TRUE(pixelIs(canvas, 8, 8, RGB(0, 255, 0)));
  }
  BITMAP info = {};
  // GetObject returns 0 for a deleted handle, so this fails if the view's destructor deleted the
  // bitmap it had borrowed.
  EXPECT_NE(::GetObject(strip.GetImageWell(), sizeof(info), &info), 0) << "the source's bitmap survives";
}

TEST(ToolBarImagesTest, CopyToDuplicatesTheBitmap) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(8, 8));
  Add(strip, Solid(16, 8, 24, 0x0000FF));
  CDovoToolBarImages copy;
  ASSERT_TRUE(strip.CopyTo(copy));
  // Unlike CopyTemp, CopyTo gives the target a bitmap of its own, so either strip can go first.
  EXPECT_NE(copy.GetImageWell(), strip.GetImageWell());
  EXPECT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetImageSize(), CSize(8, 8));
  CDovoToolBarImages view;
  strip.CopyTemp(view);
  EXPECT_FALSE(strip.CopyTo(view)) << "not into a view";
}

TEST(ToolBarImagesTest, SavingUnchangedImagesWritesNothing) {
  const std::string path = TempPath("dovo-strip-save.bmp");
  HBITMAP bitmap = Solid(32, 16, 24, 0x336699);
  {
    CDovoToolBarImages writer;
    writer.SetImageSize(CSize(16, 16));
    Add(writer, bitmap);
    ASSERT_TRUE(writer.Save(CString(path.c_str())));
  }
  const std::string written = ReadFile(path);
  // The two headers of a BMP file alone take 14 + 40 = 54 bytes, so anything longer has pixels
  // too.
  ASSERT_GT(written.size(), 54u);
  EXPECT_EQ(written.substr(0, 2), "BM");

  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(16, 16));
  ASSERT_TRUE(strip.LoadFromFile(CString(path.c_str())));
  EXPECT_EQ(strip.GetCount(), 2);
  // This text marks the file: if Save wrote the strip out, the text would be gone.
  WriteFile(path, "not rewritten");
  // Without a name, Save uses the path given to LoadFromFile. An unmodified strip reports success
  // and leaves the file alone.
  EXPECT_TRUE(strip.Save());
  EXPECT_EQ(ReadFile(path), "not rewritten");
  // Adding an image marks the strip as modified, so the next Save does write, and then clears the
  // mark.
  Add(strip, Solid(16, 16, 24, 0x112233));
  EXPECT_TRUE(strip.Save());
  EXPECT_EQ(ReadFile(path).substr(0, 2), "BM");
  EXPECT_FALSE(strip.IsModified());
  std::remove(path.c_str());
}

TEST(ToolBarImagesTest, AFourBitSaveKeepsLightGreyWhateverTheButtonFace) {
  const int element = COLOR_BTNFACE;
  const COLORREF original = ::GetSysColor(element);
  // This colour is none of the 16 in the file's palette, so finding it after the save would mean
  // the system colour had got into the file.
  const COLORREF face = RGB(10, 200, 30);
  ::SetSysColors(1, &element, &face);
  // The library keeps its own copy of the system colours, which has to be refreshed after each
  // change, here and when the original is put back.
  dovoGlobalData.UpdateSysColors();
  const std::string source = TempPath("dovo-strip-4bit.bmp");
  const std::string saved = TempPath("dovo-strip-4bit-saved.bmp");
  WriteFile(source, FourBitBmp());
  {
    CDovoToolBarImages strip;
    strip.SetImageSize(CSize(8, 2));
    ASSERT_TRUE(strip.LoadFromFile(CString(source.c_str())));
    EXPECT_EQ(strip.GetBitsPerPixel(), 4);
    ASSERT_TRUE(strip.Save(CString(saved.c_str())));
  }
  ::SetSysColors(1, &element, &original);
  dovoGlobalData.UpdateSysColors();
  const std::vector<COLORREF> palette = PaletteOf(ReadFile(saved));
  ASSERT_EQ(palette.size(), 16u);
  // Light grey is what MapToSysColor turns into the button face. The saved palette must hold the
  // grey itself, or the file would depend on the colours of the machine that wrote it.
  EXPECT_NE(std::find(palette.begin(), palette.end(), RGB(0xC0, 0xC0, 0xC0)), palette.end());
  EXPECT_EQ(std::find(palette.begin(), palette.end(), face), palette.end());
  std::remove(source.c_str());
  std::remove(saved.c_str());
}

TEST(ToolBarImagesResizeTest, RefusalsAndUnchangedSizes) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(16, 16));
  EXPECT_FALSE(strip.SmoothResize(1.25)) << "no bitmap";
  Add(strip, Solid(32, 16, 24, 0x336699));
  const HBITMAP before = strip.GetImageWell();
  // At 1.02 a 16-pixel image would be 16.32 wide, still 16 whole pixels. Both factors succeed but
  // keep the same bitmap and a scale of 1.0.
  for (double factor : {1.0, 1.02}) {
    EXPECT_TRUE(strip.SmoothResize(factor)) << factor;
    EXPECT_EQ(strip.GetImageWell(), before) << factor;
    EXPECT_EQ(strip.GetScale(), 1.0) << factor;
  }
  EXPECT_FALSE(strip.SmoothResize(0));

  CDovoToolBarImages shallow;
  shallow.SetImageSize(CSize(16, 16));
  // The pixels are left unset, because only the depth of 8 bits matters for the refusal.
  HBITMAP eightBit = ::CreateBitmap(32, 16, 1, 8, nullptr);
  shallow.AddImage(eightBit, TRUE);
  ::DeleteObject(eightBit);
  ASSERT_EQ(shallow.GetBitsPerPixel(), 8);
  EXPECT_FALSE(shallow.SmoothResize(1.25));
}

TEST(ToolBarImagesResizeTest, SixteenToTwentyAtOneAndAQuarter) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(16, 16));
  // Three images: blue squares on magenta, the middle one all magenta.
  Add(strip, MakeBitmap(48, 16, 24, [](int x, int y) -> DWORD {
        // x / 16 is the image and x % 16 the column within it. Images 0 and 2 get a square of 8 x
        // 8 pixels from 4 to 11.
        const bool square = x / 16 != 1 && x % 16 >= 4 && x % 16 < 12 && y >= 4 && y < 12;
        return square ? 0x0000FF : 0xFF00FF;
      }));
  strip.SetTransparentColor(kMagenta);
  ASSERT_TRUE(strip.SmoothResize(1.25));
  // 16 * 1.25 = 20. The unscaled size stays 16, so the original measure is still known after the
  // resize.
  EXPECT_EQ(strip.GetImageSize(), CSize(20, 20));
  EXPECT_EQ(strip.GetUnscaledImageSize(), CSize(16, 16));
  EXPECT_EQ(strip.GetCount(), 3);
  EXPECT_EQ(strip.GetBitsPerPixel(), 32);
  // The resized strip has an alpha channel in place of the transparent colour, so the colour is
  // reset to -1.
  EXPECT_EQ(strip.GetTransparentColor(), static_cast<COLORREF>(-1));
  EXPECT_DOUBLE_EQ(strip.GetScale(), 1.25);
  DIBSECTION section = {};
  // GetObject fills a whole DIBSECTION only for a DIB section, so the returned size also proves
  // what kind of bitmap the strip holds.
  ASSERT_EQ(::GetObject(strip.GetImageWell(), sizeof(section), &section), static_cast<int>(sizeof(section)));
  EXPECT_EQ(section.dsBm.bmWidth, 60);
  EXPECT_EQ(section.dsBm.bmHeight, 20);
  MemoryCanvas canvas = Paper({60, 20});
  CDovoImageDrawRecord record;
  ASSERT_TRUE(strip.PrepareDrawImage(record));
  for (int i = 0; i < 3; ++i) strip.Draw(CDC::FromHandle(canvas.dc()), 20 * i, 0, i);
  strip.EndDrawImage(record);
  // The square from 4 to 11 now spans about 5 to 14, so (10, 10) lies well inside it and (1, 1)
  // well outside.
  EXPECT_TRUE(pixelIs(canvas, 10, 10, RGB(0, 0, 255)));
  EXPECT_TRUE(pixelIs(canvas, 1, 1, kPaper)) << "magenta turned transparent";
  // The middle image must leave all 20 * 20 = 400 pixels white. Blue here would mean the scaling
  // had mixed in columns of the images beside it.
  EXPECT_EQ(canvas.countPixels(kPaper, RECT{20, 0, 40, 20}), 400) << "no bleeding from the neighbours";
  EXPECT_EQ(canvas.countPixels(kMagenta, RECT{0, 0, 60, 20}), 0);
}

class ToolBarImagesDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { m_strip.SetImageSize(CSize(16, 16)); }
  CDovoToolBarImages m_strip;
};

TEST_F(ToolBarImagesDrawTest, IndicesOutsideTheStripDrawNothing) {
  Add(m_strip, Solid(32, 16, 24, 0x0000FF));
  MemoryCanvas canvas = Paper({16, 16});
  CDovoImageDrawRecord record;
  ASSERT_TRUE(m_strip.PrepareDrawImage(record));
  EXPECT_FALSE(m_strip.Draw(CDC::FromHandle(canvas.dc()), 0, 0, -1));
  // 32 / 16 gives two images, so 2 is the first index past the end.
  EXPECT_FALSE(m_strip.Draw(CDC::FromHandle(canvas.dc()), 0, 0, 2));
  m_strip.EndDrawImage(record);
  EXPECT_FALSE(m_strip.DrawEx(CDC::FromHandle(canvas.dc()), CRect(0, 0, 16, 16), 2));
  EXPECT_EQ(canvas.countPixels(kPaper, RECT{0, 0, 16, 16}), 256);
}

TEST_F(ToolBarImagesDrawTest, DrawExCropsAndCentres) {
  // Column x of the image is RGB(10 * x, 0, 100).
  Add(m_strip, MakeBitmap(16, 16, 24, [](int x, int) -> DWORD { return (10 * x) << 16 | 100; }));
  // Horizontally 0 is left, 1 centre and 2 right. Aligned right in a width of 10, the image loses
  // its first 16 - 10 = 6 columns. Centred in 20, it starts at (20 - 16) / 2 = 2 and ends at
  // column 17.
  const struct {
    CRect rect;
    int horizontal;
    int vertical;
    int firstDrawnColumn;  // on the canvas
    int firstImageColumn;
    int lastDrawnColumn;
  } cases[] = {
      {CRect(0, 0, 10, 16), 0, 0, 0, 0, 9},   // left: the left 10 columns, unscaled
      {CRect(0, 0, 10, 16), 2, 0, 0, 6, 9},   // right: the right 10 columns
      {CRect(0, 0, 20, 16), 1, 0, 2, 0, 17},  // centre: at left + 2
      {CRect(4, 0, 24, 16), 0, 1, 4, 0, 19},
  };
  for (const auto& c : cases) {
    MemoryCanvas canvas = Paper({24, 16});
    ASSERT_TRUE(m_strip.DrawEx(CDC::FromHandle(canvas.dc()), c.rect, 0, c.horizontal, c.vertical));
    const int drawn = c.lastDrawnColumn - c.firstDrawnColumn + 1;
    for (int i = 0; i < drawn; ++i) {
      // In the right-aligned case canvas column 0 shows image column 6, so RGB(60, 0, 100) is
      // expected there.
      EXPECT_TRUE(pixelIs(canvas, c.firstDrawnColumn + i, 8, RGB(10 * (c.firstImageColumn + i), 0, 100)))
          << "align " << c.horizontal << " column " << i;
    }
    // Whatever lies outside the drawn columns stays white: with 16 drawn, (24 - 16) * 16 = 128
    // pixels.
    EXPECT_EQ(canvas.countPixels(kPaper, RECT{0, 0, 24, 16}), (24 - drawn) * 16) << "align " << c.horizontal;
  }
}

TEST_F(ToolBarImagesDrawTest, TheTransparentColourNeverShows) {
  Add(m_strip, MakeBitmap(32, 16, 24, [](int x, int y) -> DWORD {
        return (x % 16 >= 4 && x % 16 < 12 && y >= 4 && y < 12) ? 0x0000FF : 0xFF00FF;
      }));
  m_strip.SetTransparentColor(kMagenta);
  MemoryCanvas canvas = Paper({64, 16});
  CDovoImageDrawRecord record;
  ASSERT_TRUE(m_strip.PrepareDrawImage(record));
  EXPECT_TRUE(m_strip.Draw(CDC::FromHandle(canvas.dc()), 0, 0, 0));
  m_strip.EndDrawImage(record);
  // A target size of 32 x 16 doubles only the width, so image 1 drawn at 16 covers columns 16 to
  // 47.
  ASSERT_TRUE(m_strip.PrepareDrawImage(record, CSize(32, 16)));
  EXPECT_TRUE(m_strip.Draw(CDC::FromHandle(canvas.dc()), 16, 0, 1));
  m_strip.EndDrawImage(record);
  // Copies the first cell onto the last within one canvas, with white as the transparent colour,
  // so only the blue square is carried over.
  EXPECT_TRUE(
      CDovoToolBarImages::TransparentBltEx(canvas.dc(), 48, 0, 16, 16, CDC::FromHandle(canvas.dc()), 0, 0, kPaper));
  EXPECT_EQ(canvas.countPixels(kMagenta, RECT{0, 0, 64, 16}), 0);
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 255), RECT{0, 0, 16, 16}), 64);
  // The square is now 16 columns by 8 rows, 128 pixels, with no magenta mixed in at its edges by
  // the stretching.
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 255), RECT{16, 0, 48, 16}), 128) << "stretched twice as wide";
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 255), RECT{48, 0, 64, 16}), 64);
}

TEST_F(ToolBarImagesDrawTest, ShallowDisabledImagesAreShadowSilhouettes) {
  // A 16-bit image: a blue square on magenta.
  BITMAPINFO info = {};
  // A 16-bit DIB without masks has 5 bits for each channel. Blue and magenta use only 0 and 255,
  // so both come through that exactly.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, 16, 1, 16, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP image = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = ::CreateCompatibleDC(nullptr);
  // The old bitmap is selected back before the DC goes, because a bitmap can be selected into only
  // one DC at a time and the strip needs it next.
  HGDIOBJ old = ::SelectObject(dc, image);
  const RECT all = {0, 0, 16, 16}, square = {4, 4, 12, 12};
  HBRUSH magenta = ::CreateSolidBrush(kMagenta), blue = ::CreateSolidBrush(RGB(0, 0, 255));
  ::FillRect(dc, &all, magenta);
  ::FillRect(dc, &square, blue);
  ::DeleteObject(magenta);
  ::DeleteObject(blue);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  Add(m_strip, image);
  m_strip.SetTransparentColor(kMagenta);
  ASSERT_EQ(m_strip.GetBitsPerPixel(), 16);
  MemoryCanvas canvas = Paper({20, 20});
  CDovoImageDrawRecord record;
  ASSERT_TRUE(m_strip.PrepareDrawImage(record));
  EXPECT_TRUE(m_strip.Draw(CDC::FromHandle(canvas.dc()), 0, 0, 0, FALSE, TRUE));
  m_strip.EndDrawImage(record);
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  EXPECT_EQ(canvas.countPixels(shadow, RECT{4, 4, 12, 12}), 64) << wintest::describeColour(canvas.pixel(6, 6));
  // The canvas is 4 pixels larger than the image each way, so a highlight or shadow shifted off
  // the square would lower this count of 336.
  EXPECT_EQ(canvas.countPixels(kPaper, RECT{0, 0, 20, 20}), 400 - 64);
}

TEST_F(ToolBarImagesDrawTest, OnGlassShallowImagesBlendWithoutTheirTransparentColour) {
  Add(m_strip, MakeBitmap(16, 16, 24, [](int x, int) -> DWORD { return x < 8 ? 0x0000FF : 0xFF00FF; }));
  m_strip.SetTransparentColor(kMagenta);
  MemoryCanvas canvas = Paper({16, 16});
  CDovoToolBarImages::SetDrawingOnGlass(TRUE);
  CDovoImageDrawRecord record;
  // The result is kept and asserted only after the glass flag is cleared. A failing ASSERT returns
  // at once and would leave the flag set for the tests that follow.
  const BOOL prepared = m_strip.PrepareDrawImage(record);
  if (prepared) {
    EXPECT_TRUE(m_strip.Draw(CDC::FromHandle(canvas.dc()), 0, 0, 0));
    m_strip.EndDrawImage(record);
  }
  CDovoToolBarImages::SetDrawingOnGlass(FALSE);
  ASSERT_TRUE(prepared);
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 255), RECT{0, 0, 8, 16}), 128);
  EXPECT_EQ(canvas.countPixels(kPaper, RECT{8, 0, 16, 16}), 128);
}

TEST_F(ToolBarImagesDrawTest, DisabledAndInactiveImagesBlendAtTheirAlphas) {
  Add(m_strip, Solid(16, 16, 32, 0xFFFF0000));
  m_strip.SetAlwaysFade(TRUE);
  ASSERT_TRUE(m_strip.CreateStateImage(0));
  ASSERT_NE(m_strip.GetFadedImage(), nullptr) << "a scope fades only where a faded image exists";
  const struct {
    BOOL disabled;
    BOOL inactive;
    BOOL fade;
    int alpha;
  } cases[] = {
      {FALSE, FALSE, FALSE, 255}, {TRUE, FALSE, FALSE, 127}, {FALSE, TRUE, TRUE, 150}, {FALSE, TRUE, FALSE, 255}};
  for (const auto& c : cases) {
    MemoryCanvas canvas = Paper({16, 16});
    CDovoImageDrawRecord record;
    // Fading takes both halves: the fade flag given here and the inactive flag given to Draw. The
    // last case sets only the inactive flag and is drawn at full strength.
    ASSERT_TRUE(m_strip.PrepareDrawImage(record, CSize(0, 0), c.fade));
    EXPECT_TRUE(m_strip.Draw(CDC::FromHandle(canvas.dc()), 0, 0, 0, FALSE, c.disabled, FALSE, FALSE, c.inactive));
    m_strip.EndDrawImage(record);
    // Red over white at constant alpha a: green and blue keep 255 - a of the paper.
    const COLORREF pixel = canvas.pixel(8, 8);
    EXPECT_EQ(GetRValue(pixel), 255);
    // Alpha 127 leaves 128 of the white and alpha 150 leaves 105. The tolerance of 1 allows for
    // rounding in the blend.
    EXPECT_NEAR(GetGValue(pixel), 255 - c.alpha, 1) << c.alpha;
    EXPECT_NEAR(GetBValue(pixel), 255 - c.alpha, 1) << c.alpha;
  }
}

TEST(ToolBarImagesClassTest, BlendingSurvivesAResumeAndComesBackAfterCleanUp) {
  ASSERT_NE(CDovoToolBarImages::GetAlphaBlend(), nullptr);
  dovoGlobalData.Resume();
  EXPECT_NE(CDovoToolBarImages::GetAlphaBlend(), nullptr);
  EXPECT_NE(CDovoToolBarImages::GetTransparentBlt(), nullptr);
  // Drops what the class shares between strips. The strip made afterwards must set it up again by
  // itself.
  CDovoToolBarImages::CleanUp();
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(4, 4));
  Add(strip, Solid(4, 4, 32, 0xFF0000FF));
  MemoryCanvas canvas = Paper({4, 4});
  EXPECT_TRUE(strip.DrawEx(CDC::FromHandle(canvas.dc()), CRect(0, 0, 4, 4), 0));
  EXPECT_TRUE(pixelIs(canvas, 2, 2, RGB(0, 0, 255))) << "a strip made after the clean-up draws again";
}

TEST(ToolBarImagesPremultiplyTest, CheckFirstLeavesPremultipliedPixels) {
  // Premultiplying scales each colour by alpha / 255: at 0x80, 0x40 becomes 0x20. With the check
  // on, pixels stay as they are if no colour exceeds its alpha. In 0x80FF2010 red is above 0x80,
  // so the bitmap is converted.
  const struct {
    DWORD pixel;
    BOOL check;
    DWORD expected;
  } cases[] = {
      {0x80402010, TRUE, 0x80402010},   // already premultiplied
      {0x80402010, FALSE, 0x80201008},  // premultiplied again
      {0x80FF2010, TRUE, 0x80801008},
      {0x00FFFFFF, FALSE, 0x00000000},
  };
  for (const auto& c : cases) {
    HBITMAP bitmap = Solid(2, 2, 32, c.pixel);
    ASSERT_TRUE(CDovoToolBarImages::PreMultiplyAlpha(bitmap, c.check));
    DIBSECTION section = {};
    ::GetObject(bitmap, sizeof(section), &section);
    // Index 3 is the last of the 2 x 2 pixels, so the conversion must have reached the end of the
    // bitmap.
    EXPECT_EQ(static_cast<DWORD*>(section.dsBm.bmBits)[3], c.expected) << std::hex << c.pixel;
    ::DeleteObject(bitmap);
  }
  HBITMAP shallow = Solid(2, 2, 24, 0x102030);
  EXPECT_FALSE(CDovoToolBarImages::PreMultiplyAlpha(shallow, FALSE));
  ::DeleteObject(shallow);
}

TEST(ToolBarImagesColoursTest, StandardGreysMapToTheSystemColours) {
  const COLORREF face = dovoGlobalData.GetColor(COLOR_BTNFACE);
  // With TRUE as second argument the mapping works on colours with red and blue exchanged, both
  // coming in and going out. The greys read the same either way, so only the system colour shows
  // it.
  const COLORREF swapped = RGB(GetBValue(face), GetGValue(face), GetRValue(face));
  EXPECT_EQ(CDovoToolBarImages::MapToSysColor(RGB(0xC0, 0xC0, 0xC0)), face);
  EXPECT_EQ(CDovoToolBarImages::MapToSysColor(RGB(0xC0, 0xC0, 0xC0), TRUE), swapped);
  EXPECT_EQ(CDovoToolBarImages::MapToSysColor(RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(CDovoToolBarImages::MapFromSysColor(dovoGlobalData.GetColor(COLOR_BTNTEXT)), RGB(0, 0, 0));
  EXPECT_EQ(CDovoToolBarImages::MapFromSysColor(swapped, TRUE), RGB(0xC0, 0xC0, 0xC0));
}

}  // namespace
