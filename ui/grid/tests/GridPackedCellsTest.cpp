/*
 * Packs rows of cell values into one block, reads them back, and then tries texts at the very
 * limit of what a block can hold. Pack gives null for texts that are too long; otherwise the
 * unique_ptr owns the block and releases it through GridPackedCells::Deleter.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/grid/GridPackedCells.h"

namespace {

using Block = std::unique_ptr<GridPackedCells, GridPackedCells::Deleter>;

TEST(GridPackedCells, TextsOfEveryWidthAndImagesReadBackAsGiven) {
  const std::wstring wide = L"\u65e5\u672c\u8a9e \u0394";
  // The length is given because the constructor would otherwise stop at the null character and
  // keep only "a".
  std::wstring withNull(L"a\0b", 3);
  const GridCellValue cells[] = {
      {false, {}, -1},  {true, L"", 4},     {true, L"caf\u00e9 \u00ff", -1},
      {true, wide, -2}, {false, {}, 70000}, {true, withNull, -1},
  };
  const int count = static_cast<int>(sizeof(cells) / sizeof(cells[0]));
  const Block block(GridPackedCells::Pack(cells, count));
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->Count(), count);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(block->HasText(i), cells[i].hasText) << i;
    const CString text = block->Text(i);
    EXPECT_EQ(std::wstring(text.GetString(), static_cast<size_t>(text.GetLength())), std::wstring(cells[i].text)) << i;
    EXPECT_EQ(block->Image(i), cells[i].image) << i;
  }
  EXPECT_FALSE(block->HasText(count));
  EXPECT_FALSE(block->HasText(-1));
  EXPECT_EQ(block->Image(count), -1);
  // One byte a character where every one fits, two where one does not.
  EXPECT_EQ(block->Bytes(), GridPackedCells::BlockBytes(count, 3, 6 + wide.size() * 2 + 3));
}

TEST(GridPackedCells, TextsBeyondTheBlocksReachAreNotPacked) {
  const struct {
    size_t characters;
    wchar_t character;
    bool packed;
  } cases[] = {
      {0xFFFF, L'a', true},
      {0x10000, L'a', false},
      {0x7FFF, L'\u0394', true},
      {0x8000, L'\u0394', false},
  };
  // The limit is on bytes, not characters: 0xFFFF narrow ones take 65535 bytes and 0x7FFF wide
  // ones 65534, which both fit, while one character more makes 65536 in either width.
  for (const auto& c : cases) {
    const std::wstring text(c.characters, c.character);
    const GridCellValue cells[] = {{true, text, -1}, {true, L"", -1}};
    const Block block(GridPackedCells::Pack(cells, 2));
    EXPECT_EQ(block != nullptr, c.packed) << c.characters;
    if (block != nullptr) {
      EXPECT_EQ(block->Text(0).GetLength(), static_cast<int>(c.characters));
    }
  }
}

}  // namespace
