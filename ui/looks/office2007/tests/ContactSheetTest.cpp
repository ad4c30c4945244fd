#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "ui/looks/office2007/tests/LookTableFixture.h"

namespace {

constexpr SIZE kCellSize = LookTableFixture::kCellSize;
using ContactSheetTest = LookTableFixture;

constexpr int kLabelWidth = 300;
constexpr int kColumns = sizeof(kPartStates) / sizeof(kPartStates[0]);

bool IsBlank(const wintest::MemoryCanvas& canvas) {
  const RECT whole = {0, 0, canvas.size().cx, canvas.size().cy};
  return canvas.countPixels(LookTableFixture::kPaper, whole) == canvas.size().cx * canvas.size().cy;
}

// One sheet per look: a row per operation, a column per state, for a person
// to look over; written beside the test program as contact-sheet-<look>.png.
class Sheet {
 public:
  explicit Sheet(int rows) : m_canvas(SIZE{kLabelWidth + kColumns * kCellSize.cx, (rows + 1) * kCellSize.cy}) {
    CDC& dc = *CDC::FromHandle(m_canvas.dc());
    dc.FillSolidRect(0, 0, m_canvas.size().cx, m_canvas.size().cy, RGB(255, 255, 255));
    for (int column = 0; column < kColumns; ++column)
      Label(kLabelWidth + column * kCellSize.cx, 0, kPartStates[column].name);
  }
  void Place(int row, int column, const char* name, const wintest::MemoryCanvas& cell) {
    const int top = (row + 1) * kCellSize.cy;
    if (column == 0) Label(4, top, name);
    ::BitBlt(m_canvas.dc(), kLabelWidth + column * kCellSize.cx, top, kCellSize.cx, kCellSize.cy, cell.dc(), 0, 0,
             SRCCOPY);
  }
  bool Save(const std::string& look) const {
    return wintest::savePng(m_canvas, std::string(TEST_OUTPUT_DIR) + "/contact-sheet-" + look + ".png");
  }

 private:
  void Label(int x, int y, const char* text) {
    ::TextOutA(m_canvas.dc(), x, y + kCellSize.cy / 3, text, static_cast<int>(strlen(text)));
  }
  wintest::MemoryCanvas m_canvas;
};

TEST_F(ContactSheetTest, EachOperationDrawsInSomeStateAndTheSheetsAreSaved) {
  ForEachLook([](const char* lookName, CDovoVisualManager& look, LookOperation::Looks kind) {
    std::vector<const LookOperation*> rows;
    for (const LookOperation& operation : LookOperations()) {
      if ((operation.looks & kind) != 0) rows.push_back(&operation);
    }
    Sheet sheet(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      bool drewSomething = false;
      for (int column = 0; column < kColumns; ++column) {
        wintest::MemoryCanvas cell(kCellSize);
        DrawCell(*rows[row], look, kPartStates[column], cell);
        drewSomething = drewSomething || !IsBlank(cell);
        sheet.Place(row, column, rows[row]->name, cell);
      }
      EXPECT_TRUE(drewSomething) << lookName << ": " << rows[row]->name << " drew nothing in any state";
    }
    EXPECT_TRUE(sheet.Save(lookName)) << lookName;
  });
}

}  // namespace
