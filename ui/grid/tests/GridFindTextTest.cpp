/*
 * Checks the rule that decides whether a text matches a search, and which characters bound a word.
 * The first test feeds GridFindTextMatches a table of texts and options; the second compares
 * IsGridFindWordDelimiter with a written list.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/GridFindText.h"

namespace {

TEST(GridFindText, MatchesByCaseWordCellAndPrefix) {
  // The start and the end of the text bound a word too, so "cat" alone is a whole word. In
  // "x-Cat!" the hyphen and the exclamation mark do it. An empty search text matches nothing.
  const struct {
    const wchar_t* text;
    const wchar_t* search;
    BOOL matchCase;
    BOOL wholeWord;
    BOOL wholeCell;
    BOOL prefix;
    BOOL matches;
  } cases[] = {
      {L"the cat.", L"cat", TRUE, TRUE, FALSE, FALSE, TRUE},
      {L"cat", L"cat", TRUE, TRUE, FALSE, FALSE, TRUE},
      {L"concatenate", L"cat", TRUE, TRUE, FALSE, FALSE, FALSE},
      {L"concatenate", L"cat", TRUE, FALSE, FALSE, FALSE, TRUE},
      // A later hit between delimiters counts after an earlier one inside a word.
      {L"cats (cat)", L"cat", TRUE, TRUE, FALSE, FALSE, TRUE},
      {L"abc", L"ABC", FALSE, FALSE, FALSE, FALSE, TRUE},
      {L"abc", L"ABC", TRUE, FALSE, FALSE, FALSE, FALSE},
      {L"x-Cat!", L"cAT", FALSE, TRUE, FALSE, FALSE, TRUE},
      {L"abc", L"abc", TRUE, FALSE, TRUE, FALSE, TRUE},
      {L"abcd", L"abc", TRUE, FALSE, TRUE, FALSE, FALSE},
      {L"ABCD", L"abc", FALSE, FALSE, TRUE, FALSE, FALSE},
      {L"abcd", L"abc", FALSE, FALSE, FALSE, TRUE, TRUE},
      {L"xabc", L"abc", FALSE, FALSE, FALSE, TRUE, FALSE},
      {L"cat", L"", TRUE, TRUE, FALSE, FALSE, FALSE},
  };
  for (const auto& c : cases) {
    GridFindOptions options;
    options.text = c.search;
    options.matchCase = c.matchCase;
    options.wholeWord = c.wholeWord;
    options.wholeCell = c.wholeCell;
    options.prefix = c.prefix;
    EXPECT_EQ(GridFindTextMatches(c.text, options), c.matches) << CStringA(c.text) << " / " << CStringA(c.search);
  }
}

TEST(GridFindText, TheWordDelimitersAreTheTwentyNineListed) {
  const CString delimiters = L" \t\n,./?<>;:\"'{[}]~`%^&*()-+=!";
  ASSERT_EQ(delimiters.GetLength(), 29);
  int counted = 0;
  // Each delimiter met must be in the list, and 29 of them are met, so the two sets are equal
  // within this range. The underscore is not listed and so counts as part of a word.
  for (wchar_t c = 1; c < 0x250; ++c) {
    if (IsGridFindWordDelimiter(c)) {
      ++counted;
      EXPECT_GE(delimiters.Find(c), 0) << static_cast<int>(c);
    }
  }
  EXPECT_EQ(counted, 29);
}

}  // namespace
