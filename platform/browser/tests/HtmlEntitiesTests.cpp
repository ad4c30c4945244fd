#include <gtest/gtest.h>

#include "platform/browser/HtmlEntities.h"

namespace {

TEST(HtmlEntities, ReadsTheNamedReferencesOfHtml5AndTheOldOnesWithoutSemicolon) {
  const struct {
    const wchar_t* text;
    bool inAttribute;
    const wchar_t* decoded;
  } cases[] = {
      {L"Fran&ccedil;ais &agrave; &ntilde; &hearts; &euro;", false, L"Fran\u00E7ais \x00E0 \x00F1 \x2665 \x20AC"},
      {L"a&shy;b&zwnj;c &Ccedil; &CCEDIL;", false, L"a\u00ADb\u200Cc \x00C7 &CCEDIL;"},
      // Names beyond the Basic Multilingual Plane, of two characters, and the longest.
      {L"&Afr; &fjlig; &NotEqualTilde; &CounterClockwiseContourIntegral;", false,
       L"\xD835\xDD04 fj \x2242\x0338 \x2233"},
      // The old names need no semicolon; the longest of them is taken.
      {L"&copy 2001 &amp &eacutex &notit; &notin; &ampx;", false, L"\x00A9 2001 & \x00E9x \x00ACit; \x2209 &x;"},
      // Names that are read only with their semicolon stay without it.
      {L"&hearts &zwnj &bogus; & &;", false, L"&hearts &zwnj &bogus; & &;"},
      // In an address's query the old names followed by a letter, digit or "=" are no references.
      {L"?a=1&copy=2&not3&amp;x &copy c &copy", true, L"?a=1&copy=2&not3&x \x00A9 c \x00A9"},
      {L"&#8364; &#x41; &#0; &#xD800; &#12", false, L"\x20AC A &#0; &#xD800; &#12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
    EXPECT_EQ(decodeHtmlEntities(c.text, c.inAttribute), c.decoded);
  }
}

}  // namespace
