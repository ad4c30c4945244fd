/*
 * Checks three functions that handle the ampersands in button labels, using one table of labels.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include "ui/bars/DovoButtonLabel.h"

namespace {

// In "&&&Copy" the first pair is a literal ampersand and the third marks C. The index counts in
// the shown text "&Copy", hence 1, while LabelWithoutMnemonic keeps the pair doubled. With two
// marks the first one counts.
TEST(ButtonLabel, TheMnemonicMarkGoesAndADoubledAmpersandShowsOnce) {
  const struct {
    const wchar_t* label;
    const wchar_t* shown;
    const wchar_t* withoutMnemonic;
    int mnemonic;
  } cases[] = {
      {L"", L"", L"", -1},
      {L"Open", L"Open", L"Open", -1},
      {L"&Open", L"Open", L"Open", 0},
      {L"Save &As", L"Save As", L"Save As", 5},
      {L"A&&B", L"A&B", L"A&&B", -1},
      {L"&&&Copy", L"&Copy", L"&&Copy", 1},
      {L"Tools &&&x", L"Tools &x", L"Tools &&x", 7},
      {L"End&", L"End", L"End", -1},
      {L"&First &Second", L"First Second", L"First Second", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(CStringA(test.label).GetString());
    EXPECT_EQ(LabelAsShown(test.label), CString(test.shown));
    EXPECT_EQ(LabelWithoutMnemonic(test.label), CString(test.withoutMnemonic));
    EXPECT_EQ(LabelMnemonicIndex(test.label), test.mnemonic);
  }
}

}  // namespace
