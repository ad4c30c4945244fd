#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/grid/GridTextBlocks.h"

namespace {

// Texts short and long, one longer than a block among them, each read back
// whole after every later one was added.
TEST(GridTextBlocks, EveryTextKeepsItsLengthAndCharactersWhileOthersAreAdded) {
  GridTextBlocks blocks;
  std::vector<std::wstring> expected;
  std::vector<BSTR> texts;
  const size_t lengths[] = {0, 1, 7, 600000, 3, 300000, 0, 5};
  for (int round = 0; round < 40; ++round) {
    for (const size_t length : lengths) {
      expected.emplace_back(length, static_cast<wchar_t>(L'a' + (expected.size() % 26)));
      BSTR text = blocks.Add(length);
      expected.back().copy(text, length);
      texts.push_back(text);
    }
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(::SysStringLen(texts[i]), expected[i].size()) << i;
    EXPECT_EQ(texts[i][expected[i].size()], L'\0') << i;
    EXPECT_EQ(std::wstring(texts[i], ::SysStringLen(texts[i])), expected[i]) << i;
  }
}

}  // namespace
