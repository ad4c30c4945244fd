/*
 * These tests load PNG data into CImage, from a stream and from a path, and check the resulting
 * bitmap down to its single bytes. Test files are read whole into memory and wrapped in a stream,
 * which also lets one test feed in shortened or foreign data. A load either yields a DIB section
 * with the expected size and depth, or fails and leaves the image null.
 */
#include <atlimage.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened yields an empty vector and no error here; it shows up later as a
// failed load or size check.
std::vector<char> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A stream over a copy of the bytes, as a loader from memory makes one.
IStream* StreamOver(const std::vector<char>& bytes) {
  // The stream needs a moveable block. The extra byte keeps an empty input from asking for a block
  // of size zero.
  HGLOBAL hMemory = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
  if (hMemory == nullptr) return nullptr;
  if (!bytes.empty()) std::memcpy(::GlobalLock(hMemory), bytes.data(), bytes.size());
  ::GlobalUnlock(hMemory);
  IStream* pStream = nullptr;
  // TRUE makes the stream own the block and free it on the last Release, so it is freed by hand
  // only when no stream was made.
  if (FAILED(::CreateStreamOnHGlobal(hMemory, TRUE, &pStream))) {
    ::GlobalFree(hMemory);
    return nullptr;
  }
  ULARGE_INTEGER size;
  // The stream starts out as large as its block, which has at least one byte too many, so it is
  // cut back to the real length.
  size.QuadPart = bytes.size();
  pStream->SetSize(size);
  return pStream;
}

const std::string kImages = std::string(TESTDATA_DIR) + "/images/";

TEST(Image, PngFromAStreamBecomesADibWithItsPixels) {
  const struct {
    const char* file;
    int bpp;
  } cases[] = {
      {"alpha-4x3.png", 32},
      {"rgb-4x3.png", 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    IStream* pStream = StreamOver(ReadFile(kImages + c.file));
    ASSERT_NE(pStream, nullptr);
    CImage image;
    EXPECT_TRUE(image.IsNull());
    ASSERT_EQ(image.Load(pStream), S_OK);
    pStream->Release();
    ASSERT_FALSE(image.IsNull());
    EXPECT_EQ(image.GetWidth(), 4);
    EXPECT_EQ(image.GetHeight(), 3);
    EXPECT_EQ(image.GetBPP(), c.bpp);

    // The image's own rule for each pixel, read back in the DIB's blue,
    // green, red (and alpha) order, alpha not premultiplied.
    const auto* top = static_cast<const BYTE*>(image.GetBits());
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        // The pitch is negative for a bottom-up DIB, while GetBits points at the top row, so this
        // reaches row y either way. For x = 3, y = 2 the bytes expected are 90, 140, 130 and, with
        // alpha, 210.
        const BYTE* pixel = top + y * image.GetPitch() + x * (c.bpp / 8);
        EXPECT_EQ(pixel[0], 90) << x << "," << y;
        EXPECT_EQ(pixel[1], 60 * y + 20) << x << "," << y;
        EXPECT_EQ(pixel[2], 40 * x + 10) << x << "," << y;
        if (c.bpp == 32) {
          EXPECT_EQ(pixel[3], 60 * x + 15 * y) << x << "," << y;
        }
      }
    }

    HBITMAP hBitmap = image.Detach();
    EXPECT_TRUE(image.IsNull());
    DIBSECTION section = {};
    // GetObject fills a whole DIBSECTION only for a DIB section; a plain bitmap would return the
    // smaller size of BITMAP.
    ASSERT_EQ(::GetObject(hBitmap, sizeof(section), &section), static_cast<int>(sizeof(section)));
    EXPECT_EQ(section.dsBm.bmBitsPixel, c.bpp);
    EXPECT_EQ(section.dsBm.bmWidth, 4);
    ::DeleteObject(hBitmap);
  }
}

TEST(Image, LoadsFromAPathToo) {
  CImage image;
  ASSERT_EQ(image.Load(CString((kImages + "alpha-4x3.png").c_str())), S_OK);
  EXPECT_EQ(image.GetBPP(), 32);
  // The image still holds the first picture here, so the null check after it also covers the old
  // bitmap.
  EXPECT_TRUE(FAILED(image.Load(CString((kImages + "no-such-image.png").c_str()))));
  EXPECT_TRUE(image.IsNull()) << "a failed load leaves nothing behind";
}

TEST(Image, DamagedDataFailsAndLeavesTheImageEmpty) {
  const std::vector<char> png = ReadFile(kImages + "alpha-4x3.png");
  // This keeps the cuts at 8 and 20 bytes inside the data. The PNG signature is 8 bytes long, and
  // byte 20 falls within the header chunk.
  ASSERT_GT(png.size(), 40u);
  const struct {
    const char* what;
    std::vector<char> bytes;
  } cases[] = {
      {"empty", {}},
      {"signature only", std::vector<char>(png.begin(), png.begin() + 8)},
      {"cut in the header", std::vector<char>(png.begin(), png.begin() + 20)},
      {"text", {'F', 'r', 'o', 'm', ' ', 'a', '@', 'b', '\n'}},
  };
  for (const auto& c : cases) {
    IStream* pStream = StreamOver(c.bytes);
    ASSERT_NE(pStream, nullptr);
    CImage image;
    EXPECT_TRUE(FAILED(image.Load(pStream))) << c.what;
    EXPECT_TRUE(image.IsNull()) << c.what;
    pStream->Release();
  }
}

}  // namespace
