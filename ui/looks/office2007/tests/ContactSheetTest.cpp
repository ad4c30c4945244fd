#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/office2007/tests/ContactSheet.h"
#include "ui/looks/office2007/tests/GoldenComparison.h"
#include "ui/looks/office2007/tests/LookCommand.h"
#include "ui/looks/office2007/tests/LookTableFixture.h"
#include "ui/looks/office2007/tests/TextAreas.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

namespace {

constexpr SIZE kCellSize = LookTableFixture::kCellSize;
constexpr int kColumns = sizeof(kPartStates) / sizeof(kPartStates[0]);

bool IsBlank(const wintest::MemoryCanvas& canvas) {
  const RECT whole = {0, 0, canvas.size().cx, canvas.size().cy};
  return canvas.countPixels(LookTableFixture::kPaper, whole) == canvas.size().cx * canvas.size().cy;
}

// The label of the look menu, or the sheet's own name for a look no command
// makes; the Windows-theme look draws through whatever theme Wine has.
std::string Label(const char* sheetName) {
  for (const LookCommand& command : LookCommands()) {
    if (std::string(command.sheetName) != sheetName) continue;
    if (command.lookClass == RUNTIME_CLASS(CDovoWinXPVisualManager))
      return std::string(command.label) + " (Wine's theme)";
    return command.label;
  }
  return sheetName;
}

constexpr char kScriptedThemeSheet[] = "windowsxp-scripted-theme";

// A cell drawn as a window would draw it, with its text areas grown by a
// pixel, where a wider font would reach.
void DrawCellOnSheet(const LookOperation& row, CDovoVisualManager& look, const PartState& state, ContactSheet& sheet,
                     int rowIndex, int column, bool& drewSomething) {
  wintest::MemoryCanvas cell(kCellSize);
  CDC& dc = *CDC::FromHandle(cell.dc());
  dc.FillSolidRect(0, 0, kCellSize.cx, kCellSize.cy, LookTableFixture::kPaper);
  LookTableFixture::DrawSheetCell(row, look, state, dc);
  drewSomething = drewSomething || !IsBlank(cell);
  sheet.Place(rowIndex, column, cell);
  for (RECT area : TextAreas([&](CDC& metafile) { LookTableFixture::DrawSheetCell(row, look, state, metafile); })) {
    ::InflateRect(&area, 2, 1);
    sheet.MaskText(rowIndex, column, area);
  }
}

using ContactSheetTest = LookTableFixture;

// Each look's sheet is written beside the test program as
// contact-sheet-<look>.png, for a person to look over before it becomes the
// golden.
TEST_F(ContactSheetTest, EachOperationDrawsInSomeStateAndEachSheetMatchesItsGolden) {
  ForEachLook([](const char* sheetName, CDovoVisualManager& look, LookOperation::Looks kind) {
    // The scripted theme tells its parts and states apart on its sheet.
    ScriptedTheme::Current().showParts = std::string(sheetName) == kScriptedThemeSheet;
    const std::vector<const LookOperation*> rows = RowsOf(kind);
    std::vector<std::string> names;
    for (const LookOperation* row : rows) names.push_back(row->name);
    ContactSheet sheet(Label(sheetName).c_str(), names, kCellSize);
    for (size_t row = 0; row < rows.size(); ++row) {
      bool drewSomething = false;
      for (int column = 0; column < kColumns; ++column)
        DrawCellOnSheet(*rows[row], look, kPartStates[column], sheet, static_cast<int>(row), column, drewSomething);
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
