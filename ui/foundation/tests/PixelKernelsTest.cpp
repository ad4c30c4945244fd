/*
 * Checks the pixel and geometry helpers against numbers obtained apart from them. Filter values,
 * zoom weights, resampled images, premultiplied pixels and grey levels come from a text table read
 * by References, where the first word of a line names its kind and the rest are inputs followed by
 * expected results. Dash patterns and shadow spots are compared with values written out here.
 * Pixels are four bytes: blue, green, red, alpha.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/foundation/CDovoZoomKernel.h"
#include "ui/foundation/DovoAlphaPixels.h"
#include "ui/foundation/DovoDashPattern.h"
#include "ui/foundation/DovoGrayPixels.h"
#include "ui/foundation/DovoResampleFilters.h"
#include "ui/foundation/DovoResamplePixels.h"
#include "ui/foundation/DovoShadowSpot.h"

namespace {

// The lines of one kind from the table tools/make-pixel-references wrote,
// each as its fields after the kind.
std::vector<std::vector<std::string>> References(const std::string& kind) {
  std::ifstream in(TESTDATA_DIR "/ui/pixel-references.txt");
  std::vector<std::vector<std::string>> lines;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    // A blank line leaves first empty, which matches none of the kinds asked for.
    if (first != kind) continue;
    std::vector<std::string> values;
    for (std::string value; fields >> value;) values.push_back(value);
    lines.push_back(values);
  }
  return lines;
}

// The caller must make sure that from + count stays within the line, because the index is not
// checked; text that is no number makes std::stoi throw.
std::vector<uint8_t> Bytes(const std::vector<std::string>& fields, size_t from, size_t count) {
  std::vector<uint8_t> bytes;
  for (size_t i = from; i < from + count; ++i) bytes.push_back(static_cast<uint8_t>(std::stoi(fields[i])));
  return bytes;
}

TEST(ResampleFiltersTest, MatchTheFormulas) {
  const auto lines = References("filter");
  // Without matching lines the loop below would run zero times and pass, so an empty list has to
  // count as a failure.
  ASSERT_FALSE(lines.empty());
  for (const auto& f : lines) {
    // The fields are the filter number, x and the expected value.
    const double x = std::stod(f[1]);
    EXPECT_NEAR(DovoGetResampleFilter(std::stoi(f[0])).function(x), std::stod(f[2]), 1e-12)
        << "filter " << f[0] << " at " << x;
  }
}

TEST(ZoomKernelTest, WeightTablesMatchTheReference) {
  const auto lines = References("weights");
  ASSERT_FALSE(lines.empty());
  CDovoZoomKernel kernel;
  std::string built;
  for (const auto& f : lines) {
    // A line holds source size, destination size, filter, position and entry count, then one index
    // and weight pair per entry.
    const int n = std::stoi(f[0]), m = std::stoi(f[1]), filter = std::stoi(f[2]);
    const std::string key = f[0] + ">" + f[1] + "/" + f[2];
    // Consecutive lines for the same sizes and filter share one kernel. A key that comes back
    // later is simply built again.
    if (key != built) {
      kernel.Create(n, m, 0, n, filter);
      built = key;
      ASSERT_EQ(kernel.GetSize(), m) << key;
    }
    const auto& list = kernel.GetContributions(std::stoi(f[3]));
    // Fatal, because the loop below reads as many pairs from the line as the list has entries.
    ASSERT_EQ(list.size(), std::stoul(f[4])) << key << " position " << f[3];
    for (size_t i = 0; i < list.size(); ++i) {
      // Pair i sits in fields 5 + 2i and 6 + 2i, so pair 0 is in 5 and 6, and pair 1 in 7 and 8.
      EXPECT_EQ(list[i].index, std::stoi(f[5 + 2 * i])) << key << " position " << f[3];
      EXPECT_NEAR(list[i].weight, std::stod(f[6 + 2 * i]), 1e-9) << key << " position " << f[3];
    }
  }
}

TEST(ZoomKernelTest, SameSizeWeightsSumToOneAndReflectAtTheEdges) {
  CDovoZoomKernel kernel;
  kernel.Create(16, 16, 0, 16, kDovoMitchellFilter);
  ASSERT_EQ(kernel.GetSize(), 16);
  for (int i = 0; i < 16; ++i) {
    double sum = 0;
    for (const auto& entry : kernel.GetContributions(i)) {
      EXPECT_GE(entry.index, 0);
      EXPECT_LT(entry.index, 16);
      sum += entry.weight;
    }
    EXPECT_NEAR(sum, 1.0, 1e-12) << i;
  }
  // Position 0 reaches j = -1 (read as 1), position 15 reaches j = 16 (read as 15).
  const auto& first = kernel.GetContributions(0);
  EXPECT_EQ(first[1].index, 1);
  const auto& last = kernel.GetContributions(15);
  EXPECT_EQ(last.back().index, 15);
  // A source size of 0 gives an empty kernel, even on an object that an earlier Create had filled.
  kernel.Create(0, 16, 0, 16, 0);
  EXPECT_EQ(kernel.GetSize(), 0);
}

TEST(ResamplePixelsTest, ImagesMatchTheReference) {
  const auto lines = References("resample");
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& f : lines) {
    const int n = std::stoi(f[0]), m = std::stoi(f[1]), filter = std::stoi(f[2]);
    std::vector<uint8_t> source = Bytes(f, 3, 4 * n * n);
    // The expected bytes start one field later than the source ends, because a separating field
    // stands between them. For n = 2 the source takes fields 3 to 18, field 19 is skipped and the
    // result starts at 20.
    const std::vector<uint8_t> expected = Bytes(f, 4 + 4 * n * n, 4 * m * m);
    // Filled with 0xAB so that a byte the resampler never writes is likely to show up as a
    // difference.
    std::vector<uint8_t> destination(4 * m * m, 0xAB);
    CDovoZoomKernel horizontal, vertical;
    horizontal.Create(n, m, 0, n, filter);
    vertical.Create(n, m, 0, n, filter);
    // The source stored bottom-up, the destination top-down.
    DovoPixelView from{source.data() + 4 * n * (n - 1), -4 * n};
    std::vector<uint8_t> flipped(source.size());
    // The table lists rows from the top, so row 0 is copied to the last memory row and row n - 1
    // to the first.
    for (int row = 0; row < n; ++row) {
      std::copy_n(source.begin() + 4 * n * row, 4 * n, flipped.begin() + 4 * n * (n - 1 - row));
    }
    // Now points at the last memory row of the flipped copy, which holds image row 0. The negative
    // pitch set above then steps back through memory to the lower image rows.
    from.top = flipped.data() + 4 * n * (n - 1);
    DovoResampleImage(from, 0, 0, DovoPixelView{destination.data(), 4 * m}, 0, 0, horizontal, vertical);
    for (size_t i = 0; i < expected.size(); ++i) {
      // A difference of 1 is allowed for rounding.
      EXPECT_NEAR(destination[i], expected[i], 1) << n << ">" << m << " byte " << i;
    }
  }
}

TEST(AlphaPixelsTest, PremultiplyAndClampMatchTheReference) {
  for (const auto& f : References("premultiply")) {
    std::vector<uint8_t> pixel = Bytes(f, 0, 4);
    DovoPremultiplyPixels(pixel.data(), 1);
    std::vector<uint8_t> expected = Bytes(f, 4, 3);
    // The table gives three expected colours; the alpha is taken from the input because
    // premultiplying must not change it.
    expected.push_back(static_cast<uint8_t>(std::stoi(f[3])));
    EXPECT_EQ(pixel, expected) << f[0] << " " << f[1] << " " << f[2] << " " << f[3];
  }
  for (const auto& f : References("clamp")) {
    std::vector<uint8_t> pixel = Bytes(f, 0, 4);
    DovoClampToAlpha(pixel.data());
    EXPECT_EQ(std::vector<uint8_t>(pixel.begin(), pixel.begin() + 3), Bytes(f, 4, 3))
        << f[0] << " " << f[1] << " " << f[2] << " " << f[3];
  }
}

TEST(AlphaPixelsTest, PremultipliedCheck) {
  // No colour byte exceeds the alpha of its pixel: 30 against 40, 0 against 0, 255 against 255.
  std::vector<uint8_t> done = {10, 20, 30, 40, 0, 0, 0, 0, 255, 255, 255, 255};
  EXPECT_TRUE(DovoIsPremultiplied(done.data(), 3));
  // The first pixel passes and the second has 50 over an alpha of 49, so the check has to look
  // past the first pixel.
  std::vector<uint8_t> straight = {10, 20, 30, 40, 50, 0, 0, 49};
  EXPECT_FALSE(DovoIsPremultiplied(straight.data(), 2));
}

TEST(GrayPixelsTest, LevelsMatchTheReference) {
  const auto lines = References("gray");
  ASSERT_FALSE(lines.empty());
  for (const auto& f : lines) {
    EXPECT_EQ(DovoGrayLevel(std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2]), std::stod(f[3])), std::stoi(f[4]))
        << f[0] << " " << f[1] << " " << f[2] << " at " << f[3];
  }
}

TEST(GrayPixelsTest, EightBitGreysAreTheFourStandardOnes) {
  // The levels stand on both sides of each step: 63 and 64, 127 and 128, 254 and 255.
  const struct {
    int level;
    uint8_t gray;
  } cases[] = {{0, 0x00}, {63, 0x00}, {64, 0x80}, {127, 0x80}, {128, 0xC0}, {130, 0xC0}, {254, 0xC0}, {255, 0xFF}};
  for (const auto& c : cases) EXPECT_EQ(DovoStandardGray(c.level), c.gray) << c.level;
  // Lightness 0.5 gives 127 (127.5 truncated), lightness 0.51 gives 130.
  EXPECT_EQ(DovoStandardGray(static_cast<int>(1.0 * 0.5 * 255)), 0x80);
  EXPECT_EQ(DovoStandardGray(static_cast<int>(1.0 * 0.51 * 255)), 0xC0);
}

TEST(GrayPixelsTest, TransparentAndClearPixelsStay) {
  // Blue, green, red, alpha: a transparent-coloured pixel, a clear one and a half-covered red.
  std::vector<uint8_t> pixels = {0xFF, 0x00, 0xFF, 0xFF, 9, 9, 9, 0, 0, 0, 128, 128};
  // A copy, so that the second run below starts from the original bytes.
  std::vector<uint8_t> ignoring = pixels;
  DovoGrayscalePixels32(ignoring.data(), 3, 0xFF00FF, true, 1.0);
  EXPECT_EQ(std::vector<uint8_t>(ignoring.begin(), ignoring.begin() + 4),
            std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4));
  DovoGrayscalePixels32(pixels.data(), 3, -1, false, 1.0);
  EXPECT_EQ(pixels[4], 9);  // alpha 0: left alone
  const int level = DovoGrayLevel(0, 0, 128, 1.0);
  EXPECT_EQ(pixels[8], level);
  EXPECT_EQ(pixels[10], level);
  EXPECT_EQ(pixels[11], 128);
}

TEST(DashPatternTest, GapsOfEachStyle) {
  // Thirty points run past one full period, so the wrap is covered too. Styles 1, 3 and 4 repeat
  // after 24 points (style 1 is 18 drawn and 6 gap), style 2 after 5 (2 drawn, 3 gap); styles 0
  // and 7 have no gaps.
  const struct {
    int style;
    const char* first30;  // '#' drawn, '.' gap, for points 0 to 29
  } cases[] = {
      {0, "##############################"}, {7, "##############################"},
      {1, "##################......######"}, {2, "##...##...##...##...##...##..."},
      {3, "##########.....###......######"}, {4, "##########...###...##...######"},
  };
  for (const auto& c : cases) {
    std::string drawn;
    for (int n = 0; n < 30; ++n) drawn += DovoIsDashGap(c.style, n) ? '.' : '#';
    EXPECT_EQ(drawn, c.first30) << "style " << c.style;
  }
}

TEST(ShadowSpotTest, OpaqueCentreClearCornersAndSymmetry) {
  // Depths below 3 are raised to 3, so depths 1 and 3 both give 7 pixels a side, and depth 6 gives
  // 13.
  for (int depth : {1, 3, 6}) {
    const int size = DovoShadowSpotSize(depth);
    EXPECT_EQ(size, 2 * std::max(depth, 3) + 1);
    // The 0xEE filling proves that pixels outside the circle are written as 0 and not just
    // skipped.
    std::vector<uint8_t> pixels(4 * size * size, 0xEE);
    DovoFillShadowSpot(pixels.data(), depth, 0, 0, 0, 0, 100, 1.0, 0.25);
    const auto alpha = [&](int x, int y) { return pixels[4 * (y * size + x) + 3]; };
    const int c = size / 2;
    EXPECT_EQ(alpha(c, c), 255) << depth;
    EXPECT_EQ(alpha(0, 0), 0) << depth;  // outside the circle
    EXPECT_EQ(pixels[0], 0);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        EXPECT_EQ(alpha(x, y), alpha(size - 1 - x, y));
        // Mirroring left to right and across the diagonal together imply mirroring top to bottom.
        EXPECT_EQ(alpha(x, y), alpha(y, x));
        if (x > 0 && x <= c) {
          EXPECT_GE(alpha(x, c), alpha(x - 1, c)) << "falls toward the rim";
        }
      }
    }
  }
  // The rim pixel of a 9-pixel spot, 4 from the centre: 0.4 + 0.4 * e^(-2 * 16 / 20.25) = 0.4824.
  const int size = DovoShadowSpotSize(4);
  std::vector<uint8_t> pixels(4 * size * size);
  DovoFillShadowSpot(pixels.data(), 4, 200, 100, 50, 40, 80, 1.0, 0.5);
  // Row 4, column 0 of the 9-pixel square, which is byte 4 * 36 = 144.
  const uint8_t* rim = &pixels[4 * (4 * size + 0)];
  EXPECT_EQ(rim[3], 123);  // 255 * 0.4824
  // The stored colour is multiplied by the opacity and by the pixel's alpha, then cut to a whole
  // number: 48.24 becomes 48.
  EXPECT_EQ(rim[2], 48);   // 200 * 0.5 * 0.4824
  EXPECT_EQ(rim[0], 12);   // 50 * 0.5 * 0.4824
}

}  // namespace
