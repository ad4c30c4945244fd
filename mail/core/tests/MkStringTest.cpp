/*
 * Checks that one string reads consistently as ANSI, UTF-8 and UTF-16, whichever form it was set
 * from. The fixture installs fake code pages around each test, so the ANSI results do not depend
 * on the host's settings.
 */
#include "mail/core/MkString.h"

#include "mail/core/XString.h"
#include "mail/core/tests/FakeServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MkStringTest : public ::testing::Test {
 protected:
  // Declared before installed, which refers to it: members are built in this order and destroyed
  // in reverse.
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed{codePages};
};

const uint16_t* units(const char16_t* text) { return reinterpret_cast<const uint16_t*>(text); }

std::u16string utf16Of(MkString& text) { return std::u16string(reinterpret_cast<const char16_t*>(text.getStringU())); }

TEST_F(MkStringTest, NewStringIsEmptyInEveryForm) {
  MkString text;
  EXPECT_STREQ(text.getString(), "");
  EXPECT_STREQ(text.getUtf8(), "");
  EXPECT_EQ(utf16Of(text), u"");
  ASSERT_NE(text.getImpl(), nullptr);
}

TEST_F(MkStringTest, TextMissingFromAnsi) {
  MkString text;
  text.setStringU(units(u"\u65E5 caf\u00E9"));
  EXPECT_STREQ(text.getUtf8(), "\xE6\x97\xA5 caf\xC3\xA9");
  // U+65E5 has no ANSI form and is dropped, with no substitute character, while U+00E9 becomes the
  // byte E9.
  EXPECT_STREQ(text.getString(), " caf\xE9");
  EXPECT_STREQ(text.getAnsi(), " caf\xE9");
  EXPECT_EQ(utf16Of(text), u"\u65E5 caf\u00E9");
}

TEST_F(MkStringTest, AppendKeepsTextMissingFromAnsi) {
  MkString text;
  text.setStringU(units(u"\u65E5"));
  // Asks for the lossy ANSI form before the append, which must not build on it, or U+65E5 would be
  // gone.
  text.getString();
  text.append("b\xE9");
  text.append(nullptr);
  EXPECT_EQ(utf16Of(text), u"\u65E5b\u00E9");
  // The literal is split because b is a hex digit and would be read as part of the \xA5 escape.
  EXPECT_STREQ(text.getUtf8(),
               "\xE6\x97\xA5"
               "b\xC3\xA9");
}

TEST_F(MkStringTest, ClearEmptiesEveryForm) {
  MkString text;
  text.setStringU(units(u"abc"));
  text.append("d");
  text.clear();
  EXPECT_STREQ(text.getString(), "");
  EXPECT_STREQ(text.getUtf8(), "");
  EXPECT_EQ(utf16Of(text), u"");
  text.setStringU(nullptr);
  EXPECT_EQ(text.getImpl()->getNumChars(), 0);
}

}  // namespace
