/*
 * Feeds hand-made response lines into a result set, then checks the verdict it gives and the text
 * it joins them into. No socket or engine is involved, and each line is stored with its CRLF still
 * on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/core/tests/RecordingLog.h"
#include "mail/net/ImapResultSet.h"

namespace {

// Success needs a line with the set's own tag followed by OK, with extra spaces allowed between
// them. An untagged OK does not count, and an empty tag fails even when some line says OK.
TEST(ImapResultSetTest, OkIsJudgedFromTheTaggedLines) {
  struct Case {
    const char* tag;
    std::vector<const char*> lines;
    bool ok;
    const char* logged;
  } cases[] = {
      {"aaab", {"* 1 EXISTS\r\n", "aaab OK done\r\n"}, true, nullptr},
      {"aaab", {"aaab   OK spaced\r\n"}, true, nullptr},
      {"aaab", {"* OK untagged only\r\n"}, false, "long NoLineAtIndex=-1"},
      {"aaab", {"aaab NO refused\r\n"}, false, "error Failed to find OK line in response."},
      {"aaab", {"aaab\r\n"}, false, "error Failed to find OK line in response."},
      {"", {"aaab OK done\r\n"}, false, "error Internal Error: tag not set for IMAP result set."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    ImapResultSet result;
    result.setTag(c.tag);
    for (const char* line : c.lines) result.getLines().appendPtr(new StringBuffer(line));
    RecordingLog log;
    EXPECT_EQ(result.isOK(log), c.ok);
    if (c.logged != nullptr) {
      EXPECT_TRUE(log.has(c.logged));
    }
  }
}

TEST(ImapResultSetTest, JoinedLinesKeepTheirLineBreaks) {
  ImapResultSet result;
  result.getLines().appendPtr(new StringBuffer("* BYE\r\n"));
  result.getLines().appendPtr(new StringBuffer("aaab NO x\r\n"));
  StringBuffer joined;
  result.joinLines(joined);
  EXPECT_STREQ(joined.getString(), "* BYE\r\naaab NO x\r\n");
}

}  // namespace
