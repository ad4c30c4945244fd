#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/GridPooledText.h"

namespace {

// A system string of exactly these bytes.
BSTR SystemText(const std::string& bytes) {
  return ::SysAllocStringByteLen(bytes.data(), static_cast<UINT>(bytes.size()));
}

std::string BytesOf(BSTR text) { return std::string(reinterpret_cast<const char*>(text), ::SysStringByteLen(text)); }

// Texts as mail holds them: empty, with a null inside, an odd byte count,
// and the longest the pools take.
const std::string kTexts[] = {
    std::string(),         std::string("R\0e\0:\0 \0", 8), std::string("a\0\0\0b\0", 6), std::string("\xff\xfe\x41", 3),
    std::string(506, 'x'),
};

TEST(GridPooledText, ACopyReadsAsTheSystemsStringOfTheSameBytes) {
  for (const std::string& bytes : kTexts) {
    SCOPED_TRACE(bytes.size());
    BSTR source = SystemText(bytes);
    BSTR pooled = GridPooledText::Copy(source);
    ASSERT_NE(pooled, nullptr);
    EXPECT_NE(pooled, source);
    // The length ahead of the characters lies on four bytes.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pooled) % 4, 0u);
    EXPECT_EQ(BytesOf(pooled), bytes);
    EXPECT_EQ(::SysStringLen(pooled), ::SysStringLen(source));
    // A null follows the bytes, whether they make whole characters or not.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pooled) + bytes.size(), 2), std::string(2, '\0'));
    // The system copies it as its own.
    VARIANT held;
    V_VT(&held) = VT_BSTR;
    V_BSTR(&held) = pooled;
    COleVariant copy;
    ASSERT_EQ(::VariantCopy(&copy, &held), S_OK);
    EXPECT_EQ(BytesOf(V_BSTR(&copy)), bytes);
    GridPooledText::Release(pooled);
    ::SysFreeString(source);
  }
}

TEST(GridPooledText, NoTextOrATextLongerThanThePoolsIsNotCopied) {
  EXPECT_EQ(GridPooledText::Copy(nullptr), nullptr);
  BSTR longText = SystemText(std::string(508, 'x'));
  EXPECT_EQ(GridPooledText::Copy(longText), nullptr);
  ::SysFreeString(longText);
}

// Cells whose texts are set, replaced by texts of other lengths, emptied and
// set again keep exactly their own bytes: a text given back to the wrong
// pool would be handed out again over another cell's.
TEST(GridPooledText, CellsKeepTheirTextsThroughChangesOfLength) {
  const int kCells = 3000;
  std::vector<CDovoGridItem*> cells;
  std::vector<std::string> expected;
  const auto textOf = [](int cell, int round) {
    return std::string(static_cast<size_t>(((cell * 7 + round * 13) % 60) * 2 + 2),
                       static_cast<char>('a' + (cell + round) % 26));
  };
  for (int i = 0; i < kCells; ++i) {
    cells.push_back(new CDovoGridItem);
    expected.push_back(std::string());
  }
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < kCells; ++i) {
      if ((i + round) % 5 == 0) {
        ASSERT_TRUE(cells[i]->EmptyValue(FALSE));
        expected[i].clear();
        continue;
      }
      COleVariant text;
      V_VT(&text) = VT_BSTR;
      V_BSTR(&text) = SystemText(textOf(i, round));
      ASSERT_TRUE(cells[i]->SetValue(text, FALSE));
      expected[i] = textOf(i, round);
    }
    for (int i = 0; i < kCells; ++i) {
      const VARIANT& value = cells[i]->GetValue();
      if (expected[i].empty()) {
        ASSERT_EQ(V_VT(&value), VT_EMPTY) << i;
      } else {
        ASSERT_EQ(V_VT(&value), VT_BSTR) << i;
        ASSERT_EQ(BytesOf(V_BSTR(&value)), expected[i]) << "cell " << i << ", round " << round;
      }
    }
  }
  for (CDovoGridItem* cell : cells) delete cell;
}

// An emptied, replaced or deleted cell gives its text back to its pool,
// whose next block of that size is then the same: a text left behind would
// hold its block for as long as the program runs.
TEST(GridPooledText, ACellGivesItsTextBackWhenEmptiedReplacedOrDeleted) {
  // A size no other test's cells take, so that the pool's blocks are this test's.
  BSTR source = SystemText(std::string(480, 'q'));
  const struct {
    const char* way;
    void (*change)(CDovoGridItem*&);
  } ways[] = {
      {"emptied", [](CDovoGridItem*& cell) { cell->EmptyValue(FALSE); }},
      {"replaced", [](CDovoGridItem*& cell) { cell->SetValue(COleVariant(L"short"), FALSE); }},
      {"deleted",
       [](CDovoGridItem*& cell) {
         delete cell;
         cell = nullptr;
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    CDovoGridItem* cell = new CDovoGridItem;
    COleVariant text;
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = ::SysAllocStringByteLen(reinterpret_cast<const char*>(source), ::SysStringByteLen(source));
    ASSERT_TRUE(cell->SetValue(text, FALSE));
    const BSTR held = V_BSTR(&cell->GetValue());
    way.change(cell);
    BSTR next = GridPooledText::Copy(source);
    EXPECT_EQ(next, held);
    GridPooledText::Release(next);
    delete cell;
  }
  ::SysFreeString(source);
}

}  // namespace
