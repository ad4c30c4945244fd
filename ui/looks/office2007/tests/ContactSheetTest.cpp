#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/looks/office2007/tests/ContactSheet.h"
#include "ui/looks/office2007/tests/GoldenComparison.h"
#include "ui/looks/office2007/tests/LookCommand.h"
#include "ui/looks/office2007/tests/LookTableFixture.h"

namespace {

constexpr SIZE kCellSize = LookTableFixture::kCellSize;
constexpr int kColumns = sizeof(kPartStates) / sizeof(kPartStates[0]);

bool IsBlank(const wintest::MemoryCanvas& canvas) {
  const RECT whole = {0, 0, canvas.size().cx, canvas.size().cy};
  return canvas.countPixels(LookTableFixture::kPaper, whole) == canvas.size().cx * canvas.size().cy;
}

// The label of the look menu, or the sheet's own name for a look no command makes.
const char* Label(const char* sheetName) {
  for (const LookCommand& command : LookCommands()) {
    if (std::string(command.sheetName) == sheetName) return command.label;
  }
  return sheetName;
}

using ContactSheetTest = LookTableFixture;

// Each look's sheet is written beside the test program as
// contact-sheet-<look>.png, for a person to look over before it becomes the
// golden.
TEST_F(ContactSheetTest, EachOperationDrawsInSomeStateAndEachSheetMatchesItsGolden) {
  ForEachLook([](const char* sheetName, CDovoVisualManager& look, LookOperation::Looks kind) {
    const std::vector<const LookOperation*> rows = RowsOf(kind);
    std::vector<std::string> names;
    for (const LookOperation* row : rows) names.push_back(row->name);
    ContactSheet sheet(Label(sheetName), names, kCellSize);
    for (size_t row = 0; row < rows.size(); ++row) {
      bool drewSomething = false;
      for (int column = 0; column < kColumns; ++column) {
        wintest::MemoryCanvas cell(kCellSize);
        DrawCell(*rows[row], look, kPartStates[column], cell);
        drewSomething = drewSomething || !IsBlank(cell);
        sheet.Place(static_cast<int>(row), column, cell);
      }
      EXPECT_TRUE(drewSomething) << sheetName << ": " << names[row] << " drew nothing in any state";
    }
    const std::string path = std::string(TEST_OUTPUT_DIR) + "/contact-sheet-" + sheetName + ".png";
    ASSERT_TRUE(sheet.Save(path)) << path;
    const std::string golden = std::string(TESTDATA_DIR) + "/ui/contact-sheets/" + sheetName + ".png";
    const std::string differences = CompareWithGolden(sheet, golden, sheetName);
    EXPECT_TRUE(differences.empty()) << sheetName << ": " << differences;
  });
}

}  // namespace
