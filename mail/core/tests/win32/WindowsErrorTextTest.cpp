/*
 * Checks against the running system that Windows error text is appended, that both ends of the
 * buffer are trimmed, and that the explicit and last-error calls agree.
 */
#include "mail/core/StringBuffer.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(StringBufferWindowsError, SystemTextIsAppendedAndTheWholeBufferTrimmed) {
  StringBuffer text("  error: ");
  ASSERT_TRUE(text.appendWindowsErrorText(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(text.beginsWith("error: "));
  // The trimmed prefix takes 7 characters, so a size above 8 proves that message text followed it.
  EXPECT_GT(text.getSize(), 8);
  EXPECT_NE(text.lastChar(), '\n');
  EXPECT_NE(text.lastChar(), ' ');

  StringBuffer last("error: ");
  SetLastError(ERROR_FILE_NOT_FOUND);
  ASSERT_TRUE(last.appendLastWindowsError());
  EXPECT_TRUE(last.equalsSb(text));
}

}  // namespace
