/*
 * Checks that NewGuidString gives 38 characters, 32 upper-case hex digits with four hyphens and
 * two braces, that Windows can parse them back, and that two calls differ.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include "app/shell/NewGuidString.h"

namespace {

bool IsUpperHex(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F'); }

TEST(NewGuidString, IsANewBracedUpperCaseGuidEachTime) {
  const CString first = NewGuidString();
  // Fatal on a mismatch, because the loop below indexes all 38 characters.
  ASSERT_EQ(first.GetLength(), 38) << CStringA(first).GetString();
  for (int i = 0; i < 38; ++i) {
    const wchar_t c = first[i];
    if (i == 0) {
      EXPECT_EQ(c, L'{');
    } else if (i == 37) {
      EXPECT_EQ(c, L'}');
    } else if (i == 9 || i == 14 || i == 19 || i == 24) {
      EXPECT_EQ(c, L'-') << i;
    } else {
      EXPECT_TRUE(IsUpperHex(c)) << i << " " << CStringA(first).GetString();
    }
  }
  GUID parsed = {};
  EXPECT_EQ(::CLSIDFromString(first.GetString(), &parsed), NOERROR);
  EXPECT_NE(NewGuidString(), first);
}

}  // namespace
