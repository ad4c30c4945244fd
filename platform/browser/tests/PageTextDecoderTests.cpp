/*
 * Checks the charset found in a page and the text decoded with it, using the same rows for both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/browser/PageTextDecoder.h"

namespace {

std::vector<unsigned char> bytesOf(const std::string& text) {
  return std::vector<unsigned char>(text.begin(), text.end());
}

TEST(PageTextDecoder, ReadsAPageInTheCharsetItDeclares) {
  // The byte F0 tells the charsets apart: it is U+0440 in windows-1251 and U+041F in KOI8-R. The
  // declared name is expected in lower case, however the page writes it.
  const struct {
    std::string bytes;
    std::string declared;
    std::wstring text;
  } cases[] = {
      {"<meta charset=\"windows-1251\"><p>\xCF\xF0\xE8\xE2\xE5\xF2</p>", "windows-1251",
       L"<meta charset=\"windows-1251\"><p>\x041F\x0440\x0438\x0432\x0435\x0442</p>"},
      {"<META http-equiv=Content-Type content='text/html; charset=KOI8-R'>\xF0", "koi8-r",
       L"<META http-equiv=Content-Type content='text/html; charset=KOI8-R'>\x041F"},
      {"\xEF\xBB\xBF<p>\xE2\x82\xAC</p>", "", L"<p>\x20AC</p>"},
      // Bytes that are no UTF-8 and name no charset are taken as windows-1252.
      {"<p>caf\xE9 \x80</p>", "", L"<p>caf\x00E9 \x20AC</p>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(PageTextDecoder::declaredCharset(bytesOf(c.bytes)), c.declared);
    // The name goes in as declaredCharset should return it, so an empty one exercises the
    // fallbacks.
    EXPECT_EQ(PageTextDecoder::decode(bytesOf(c.bytes), c.declared), c.text);
  }
}

}  // namespace
