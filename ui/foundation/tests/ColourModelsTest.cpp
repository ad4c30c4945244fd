/*
 * Checks the colour conversions of CDovoDrawManager against a table of computed values and against
 * fixed edge cases. ReadTable splits each line into a kind and its numbers, and the suite loads
 * the table once into s_rows. ForEach passes the rows of one kind to a check, which finds inputs
 * and expected results at fixed positions. Colours are compared exactly, or through ExpectNear
 * where one step per channel is allowed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/foundation/CDovoDrawManager.h"

namespace {

using DM = CDovoDrawManager;

// One line of the table that Python's colorsys computed.
struct Row {
  std::string kind;
  std::vector<double> values;
};

// Skips blank lines and lines that start with '#'. If the file does not open, the loop ends at
// once and the result is empty, which is why the tests check how many rows they saw.
std::vector<Row> ReadTable() {
  std::ifstream in(TESTDATA_DIR "/ui/colour-models.txt");
  std::vector<Row> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Row row;
    fields >> row.kind;
    // Ends at the end of the line or at the first field that is not a number.
    for (double value; fields >> value;) row.values.push_back(value);
    rows.push_back(row);
  }
  return rows;
}

// Takes red, green and blue from three values in a row, starting at the given index. The index is
// not checked, so the row must hold at least at + 3 values.
COLORREF Colour(const std::vector<double>& v, size_t at) {
  return RGB(static_cast<int>(v[at]), static_cast<int>(v[at + 1]), static_cast<int>(v[at + 2]));
}

// Channels truncated from doubles may land one apart when two correct
// computations round their last bit differently.
void ExpectNear(COLORREF actual, COLORREF expected, const std::string& what) {
  // The shifts 0, 8 and 16 pick red, green and blue. The byte above them must be 0, with no
  // tolerance.
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = (actual >> shift) & 0xFF;
    const int e = (expected >> shift) & 0xFF;
    EXPECT_LE(std::abs(a - e), 1) << what << std::hex << " actual " << actual << " expected " << expected;
  }
  EXPECT_EQ(actual >> 24, 0u) << what;
}

class ColourModelsTest : public ::testing::Test {
 protected:
  // Read once for the whole suite, not for each test.
  static void SetUpTestSuite() { s_rows = new std::vector<Row>(ReadTable()); }
  static void TearDownTestSuite() { delete s_rows; }
  static std::vector<Row>* s_rows;

  // Returns the number of matching rows. Without it a missing table would pass, since no check
  // would have run.
  template <typename Check>
  int ForEach(const char* kind, Check check) {
    int seen = 0;
    for (const Row& row : *s_rows) {
      if (row.kind != kind) continue;
      ++seen;
      check(row.values);
    }
    return seen;
  }
};

std::vector<Row>* ColourModelsTest::s_rows = nullptr;

// A row holds the colour at 0 to 2, then hue, lightness and saturation. Mind the order: RGBtoHSL
// writes saturation before lightness, while HLStoRGB takes lightness first. Hue is a fraction of a
// turn, hence the factor of 360 for the variant in degrees.
TEST_F(ColourModelsTest, HlsAgreesWithColorsysAndRoundTrips) {
  const int seen = ForEach("hls", [](const std::vector<double>& v) {
    const COLORREF colour = Colour(v, 0);
    double hue, saturation, lightness;
    DM::RGBtoHSL(colour, &hue, &saturation, &lightness);
    EXPECT_NEAR(hue, v[3], 1e-9) << std::hex << colour;
    EXPECT_NEAR(lightness, v[4], 1e-9) << std::hex << colour;
    EXPECT_NEAR(saturation, v[5], 1e-9) << std::hex << colour;
    ExpectNear(DM::HLStoRGB(hue, lightness, saturation), colour, "HLStoRGB");
    ExpectNear(DM::HLStoRGBDegrees(hue * 360, lightness, saturation), colour, "HLStoRGBDegrees");
  });
  EXPECT_GT(seen, 0) << "no table read from " TESTDATA_DIR;
}

TEST_F(ColourModelsTest, HsvAgreesWithColorsysAndRoundTripsExactly) {
  const int seen = ForEach("hsv", [](const std::vector<double>& v) {
    const COLORREF colour = Colour(v, 0);
    double hue, saturation, value;
    DM::RGBtoHSV(colour, &hue, &saturation, &value);
    EXPECT_NEAR(hue, v[3], 1e-9) << std::hex << colour;
    EXPECT_NEAR(saturation, v[4], 1e-9) << std::hex << colour;
    EXPECT_NEAR(value, v[5], 1e-9) << std::hex << colour;
    EXPECT_EQ(DM::HSVtoRGB(hue, saturation, value), colour);
  });
  EXPECT_GT(seen, 0);
}

// Columns by kind: "lighter", "darker" and "scale" have a colour, an amount at 3 and the result at
// 4. "mix" has two colours, a percentage at 6 and the result at 7. "smartmix" has two colours,
// three numbers from 6 on and the result at 9.
TEST_F(ColourModelsTest, DerivedColoursAgreeWithColorsys) {
  int seen = 0;
  seen += ForEach("lighter", [](const std::vector<double>& v) {
    ExpectNear(DM::ColorMakeLighter(Colour(v, 0), v[3]), Colour(v, 4), "lighter");
  });
  seen += ForEach("darker", [](const std::vector<double>& v) {
    ExpectNear(DM::ColorMakeDarker(Colour(v, 0), v[3]), Colour(v, 4), "darker");
  });
  seen += ForEach("scale", [](const std::vector<double>& v) {
    EXPECT_EQ(DM::ScaleColorPercent(Colour(v, 0), static_cast<int>(v[3])), Colour(v, 4));
  });
  seen += ForEach("mix", [](const std::vector<double>& v) {
    EXPECT_EQ(DM::MixColorsPercent(Colour(v, 0), Colour(v, 3), static_cast<int>(v[6])), Colour(v, 7));
  });
  seen += ForEach("smartmix", [](const std::vector<double>& v) {
    const COLORREF mixed =
        DM::SmartMixColors(Colour(v, 0), Colour(v, 3), v[6], static_cast<int>(v[7]), static_cast<int>(v[8]));
    ExpectNear(mixed, Colour(v, 9), "smart mix");
  });
  EXPECT_GT(seen, 0);
}

// Worked numbers: 200 * 150 / 100 = 300 is capped at 255; a factor of 1.2 lifts a black channel to
// 0.2 * 255 = 51; halfway from 200 to 255 is 227.5, cut to 227. The two greys show a difference in
// rounding: 0.5 * 255 = 127.5 becomes 128 from HSV but 127 from HLS.
TEST(ColourModelsEdgeTest, FixedCases) {
  const struct {
    const char* what;
    COLORREF actual;
    COLORREF expected;
  } cases[] = {
      {"scale percent caps at 255", DM::ScaleColorPercent(RGB(200, 100, 0), 150), RGB(255, 150, 0)},
      {"scale channels lifts black", DM::ScaleColorChannels(RGB(0, 100, 200), 1.2, 1.2, 1.2), RGB(51, 120, 240)},
      {"scale channels darkens", DM::ScaleColorChannels(RGB(100, 100, 100), 0.5, 1.0, 0.25), RGB(50, 100, 25)},
      {"lighter black by 0.1", DM::ColorMakeLighter(RGB(0, 0, 0), 0.1), RGB(50, 50, 50)},
      {"lighter black by 0.2", DM::ColorMakeLighter(RGB(0, 0, 0), 0.2), RGB(51, 51, 51)},
      {"darker beyond 1 is black", DM::ColorMakeDarker(RGB(10, 200, 30), 1.5), RGB(0, 0, 0)},
      {"smart mix without weights", DM::SmartMixColors(RGB(200, 10, 10), RGB(10, 200, 10), 1.0, 0, 0), RGB(0, 0, 0)},
      {"smart mix of one colour", DM::SmartMixColors(RGB(30, 60, 90), RGB(30, 60, 90), 1.0, 1, 1), RGB(30, 60, 90)},
      {"interpolate halfway", DM::InterpolateColors(RGB(0, 100, 200), RGB(100, 0, 255), 0.5), RGB(50, 50, 227)},
      {"interpolate caps", DM::InterpolateColors(RGB(200, 0, 0), RGB(255, 0, 0), 2.0), RGB(255, 0, 0)},
      {"hsv grey", DM::HSVtoRGB(0, 0, 0.5), RGB(128, 128, 128)},
      {"hls grey", DM::HLStoRGB(0.3, 0.5, 0), RGB(127, 127, 127)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// colorsys gives a hue of 0 for greys and for black, so these values cannot be compared with its
// results and are fixed here.
TEST(ColourModelsEdgeTest, GreysAndBlackHaveTheLibrarysOwnHue) {
  double hue, saturation, value;
  DM::RGBtoHSV(RGB(128, 128, 128), &hue, &saturation, &value);
  EXPECT_EQ(hue, 60);
  EXPECT_EQ(saturation, 0);
  DM::RGBtoHSV(RGB(0, 0, 0), &hue, &saturation, &value);
  EXPECT_EQ(hue, -1);
  EXPECT_EQ(value, 0);
}

// Dark and light are not opposites: the middle grey 128 is neither.
TEST(ColourModelsEdgeTest, DarkAndLightTests) {
  const struct {
    COLORREF colour;
    BOOL dark;
    BOOL light;
  } cases[] = {
      {RGB(0, 0, 0), TRUE, FALSE},        {RGB(255, 255, 255), FALSE, TRUE}, {RGB(60, 60, 60), TRUE, FALSE},
      {RGB(128, 128, 128), FALSE, FALSE}, {RGB(179, 179, 179), FALSE, TRUE}, {RGB(0, 0, 150), TRUE, FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DM::IsDarkColor(c.colour), c.dark) << std::hex << c.colour;
    EXPECT_EQ(DM::IsLightColor(c.colour), c.light) << std::hex << c.colour;
  }
}

TEST(ColourModelsEdgeTest, FractionalPartStaysBetweenZeroAndOne) {
  EXPECT_DOUBLE_EQ(DM::FractionalPart(2.25), 0.25);
  // Rounds down and not towards zero: -0.25 - (-1) = 0.75.
  EXPECT_DOUBLE_EQ(DM::FractionalPart(-0.25), 0.75);
  EXPECT_DOUBLE_EQ(DM::FractionalPart(0.0), 0.0);
}

}  // namespace
