/*
 * Tests the golden comparison on small sheets of two rows by six states, each cell filled with a
 * known colour. One sheet is saved as the golden, a second is changed by a few pixels, a label or
 * a row, and the message for the pair is checked. The tests share one golden path, and each test
 * that reads it writes it first, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/PngFile.h"
#include "ui/looks/office2007/tests/ContactSheet.h"
#include "ui/looks/office2007/tests/GoldenComparison.h"

namespace {

constexpr SIZE kCell = {20, 12};
const char* const kGolden = TEST_OUTPUT_DIR "/GoldenComparisonTest-golden.png";

// A sheet of two rows whose cells are filled with a colour each.
class TwoRowSheet {
 public:
  // Gives every cell its own colour. Row 1, column 2 becomes (80,150,200), the cell that the
  // tolerance tests change.
  explicit TwoRowSheet(const char* label = "Look") : sheet(label, {"FirstRow", "SecondRow"}, kCell) {
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 6; ++column) Fill(row, column, RGB(40 * column, 100 + 50 * row, 200));
    }
  }
  // Paints the whole cell in its recorded colour and then the area in the new one, so a small area
  // keeps its old surroundings. The new colour is recorded even when only part of the cell took
  // it.
  void Fill(int row, int column, COLORREF colour, RECT area = {0, 0, kCell.cx, kCell.cy}) {
    wintest::MemoryCanvas cell(kCell);
    const RECT whole = {0, 0, kCell.cx, kCell.cy};
    FillWith(cell, whole, cells[row][column]);
    FillWith(cell, area, colour);
    cells[row][column] = colour;
    sheet.Place(row, column, cell);
  }
  ContactSheet sheet;

 private:
  static void FillWith(const wintest::MemoryCanvas& cell, const RECT& area, COLORREF colour) {
    const HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(cell.dc(), &area, brush);
    ::DeleteObject(brush);
  }
  COLORREF cells[2][6] = {};
};

std::string Promoted(const TwoRowSheet& golden) {
  // An ASSERT would not compile here, since it returns without a value and this function returns
  // the path.
  EXPECT_TRUE(golden.sheet.Save(kGolden));
  return kGolden;
}

TEST(GoldenComparisonTest, TheSameCellsMatchWhateverTheLabelsSay) {
  const std::string golden = Promoted(TwoRowSheet("Office 2003 Look"));
  EXPECT_EQ(CompareWithGolden(TwoRowSheet("Another label").sheet, golden, "look"), "");
}

TEST(GoldenComparisonTest, ChannelsWithinTheToleranceMatch) {
  const std::string golden = Promoted(TwoRowSheet());
  TwoRowSheet drawn;
  // From (80,150,200) and a tolerance of 8 this gives (88,142,192), the last values still accepted
  // above and below.
  drawn.Fill(1, 2, RGB(80 + kGoldenTolerance, 150 - kGoldenTolerance, 200 - kGoldenTolerance));
  EXPECT_EQ(CompareWithGolden(drawn.sheet, golden, "look"), "");
}

TEST(GoldenComparisonTest, ACellBeyondTheToleranceIsNamedByRowAndState) {
  const std::string golden = Promoted(TwoRowSheet());
  TwoRowSheet drawn;
  // Red becomes 89 against 80, one past the tolerance. The right and bottom edges of the area are
  // exclusive, so it covers 2 by 2 pixels, hence the 4 pixels and the first at (3,4) in the
  // message.
  drawn.Fill(1, 2, RGB(80 + kGoldenTolerance + 1, 150, 200), RECT{3, 4, 5, 6});
  const std::string differences = CompareWithGolden(drawn.sheet, golden, "office2003");
  EXPECT_NE(differences.find("1 cells differ"), std::string::npos) << differences;
  EXPECT_NE(
      differences.find("SecondRow, pressed: 4 pixels, the first at (3,4) drawn (89,150,200), golden (80,150,200)"),
      std::string::npos)
      << differences;
  EXPECT_EQ(differences.find("FirstRow"), std::string::npos) << differences;
  EXPECT_NE(differences.find("tools/contact-sheets --promote office2003"), std::string::npos) << differences;
}

TEST(GoldenComparisonTest, AMissingGoldenOrOneOfOtherRowsSaysHowToMakeIt) {
  const TwoRowSheet drawn;
  const std::string missing = CompareWithGolden(drawn.sheet, TEST_OUTPUT_DIR "/no such golden.png", "vs2005");
  EXPECT_NE(missing.find("no golden at"), std::string::npos) << missing;
  EXPECT_NE(missing.find("tools/contact-sheets --promote vs2005"), std::string::npos) << missing;

  // The third row makes this sheet taller than the golden, so the size check answers before a cell
  // is compared.
  const ContactSheet threeRows("Look", {"FirstRow", "SecondRow", "ThirdRow"}, kCell);
  const std::string golden = Promoted(TwoRowSheet());
  const std::string otherRows = CompareWithGolden(threeRows, golden, "vs2005");
  EXPECT_NE(otherRows.find("came or went"), std::string::npos) << otherRows;
  EXPECT_NE(otherRows.find("tools/contact-sheets --promote vs2005"), std::string::npos) << otherRows;
}

}  // namespace
