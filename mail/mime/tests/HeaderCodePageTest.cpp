#include "mail/mime/HeaderCodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bit of the name among those an 8-bit header's message is searched for.
uint32_t bitOf(const std::string& name) { return charsetsNamedIn(name.data(), name.data() + name.size()); }

// A name is found in any case wherever it stands: at every place of a text longer than the stretches
// read at once, at its very start and end, and beside others; a part of a name, or one cut by the end
// of the text, is none.
TEST(HeaderCodePage, FindsCharsetNamesWhereverTheyStandInAnyCase) {
  const std::string filler = "The quick brown fox jumps over the lazy dog, with thanks and best wishes. ";
  for (const std::string name : {"koi8-r", "Windows-1251", "GB2312", "SHIFT_JIS", "iso-8859-7", "euc-kr"}) {
    const uint32_t bit = bitOf(name);
    ASSERT_NE(bit, 0u) << name;
    for (size_t at = 0; at <= filler.size(); ++at) {
      const std::string text = filler.substr(0, at) + name + filler.substr(at);
      EXPECT_EQ(charsetsNamedIn(text.data(), text.data() + text.size()), bit) << name << " at " << at;
      const std::string ended = filler.substr(0, at) + name;
      EXPECT_EQ(charsetsNamedIn(ended.data(), ended.data() + ended.size()), bit) << name << " ending at " << at;
      const std::string cut = filler.substr(0, at) + name.substr(0, name.size() - 1);
      EXPECT_EQ(charsetsNamedIn(cut.data(), cut.data() + cut.size()), 0u) << name << " cut at " << at;
    }
  }
  const std::string both = filler + "charset=KOI8-U;" + filler + "big5" + filler;
  EXPECT_EQ(charsetsNamedIn(both.data(), both.data() + both.size()), bitOf("koi8-u") | bitOf("big5"));
  EXPECT_EQ(charsetsNamedIn(filler.data(), filler.data() + filler.size()), 0u);
  const std::string noLetters = std::string(40, '\x0D') + "\x87\xC2\xD3\x49";
  EXPECT_EQ(charsetsNamedIn(noLetters.data(), noLetters.data() + noLetters.size()), 0u);
}

// The places of the names in one text tell the names within any stretch of it.
TEST(HeaderCodePage, NamesWithinAStretchAreThoseWhollyInside) {
  const std::string text = std::string(37, 'x') + "koi8-r" + std::string(21, 'y') + "big5" + std::string(9, 'z');
  const CharsetNamePlaces places(text.data(), text.data() + text.size());
  const char* koi = text.data() + 37;
  const char* big = text.data() + 37 + 6 + 21;
  EXPECT_EQ(places.namedWithin(text.data(), text.data() + text.size()), bitOf("koi8-r") | bitOf("big5"));
  EXPECT_EQ(places.namedWithin(koi, koi + 6), bitOf("koi8-r"));
  EXPECT_EQ(places.namedWithin(koi, koi + 5), 0u);
  EXPECT_EQ(places.namedWithin(koi + 1, big + 4), bitOf("big5"));
}

}  // namespace
