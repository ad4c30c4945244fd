/*
 * Checks that quoted sections of a header value are swapped for numbered placeholders, with their
 * contents still available by index.
 */
#include "mail/mime/ParamString.h"
#include "mail/mime/tests/MimeTestText.h"

#include <gtest/gtest.h>

namespace {

TEST(ParamString, QuotedSectionsBecomePlaceholders) {
  ParamString params;
  params.setString("attachment; filename=\"a; b.txt\"; x=\"say \\\"hi\\\" \\n\"", true);
  EXPECT_STREQ(params.getString(), "attachment; filename=<[[0]]>; x=<[[1]]>");
  ASSERT_NE(params.getParam(1), nullptr);
  EXPECT_EQ(text(*params.getParam(0)), "a; b.txt");
  EXPECT_EQ(text(*params.getParam(1)), "say \"hi\" \\n");
  EXPECT_EQ(params.getParam(2), nullptr);

  // With false, a backslash does not protect a quote: the first section ends right after x\, y
  // stays outside, and the final quote opens a section that is never closed, leaving a bare <[[.
  params.setString("a=\"x\\\"y\"", false);
  EXPECT_STREQ(params.getString(), "a=<[[0]]>y<[[");
  EXPECT_EQ(text(*params.getParam(0)), "x\\");
}

TEST(ParamString, LineEndsCloseAndOpenSectionsAreDropped) {
  ParamString params;
  params.setString("a=\"one\r\nb=\"open", true);
  EXPECT_STREQ(params.getString(), "a=<[[0]]>\nb=<[[");
  EXPECT_EQ(text(*params.getParam(0)), "one");
  EXPECT_EQ(params.getParam(1), nullptr);

  params.setString("", true);
  EXPECT_STREQ(params.getString(), "");
  params.setString(nullptr, true);
  EXPECT_EQ(params.getParam(0), nullptr);
}

}  // namespace
