#include "ui/foundation/TagText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TagText Text(const std::wstring& text) { return TagText(text.data(), text.size()); }

std::wstring Repeated(const std::wstring& piece, int times) {
  std::wstring text;
  for (int time = 0; time < times; ++time) text += piece;
  return text;
}

// The readers descend one level for every item they take out of another's
// value: only closing tags that close an item of their own name bring a
// text back up.
TEST(TagText, NestingCountsTheItemsAReaderCouldDescendInto) {
  const struct {
    const char* what;
    std::wstring text;
    bool within;
  } cases[] = {
      {"128 items inside one another", Repeated(L"<A>", 128) + Repeated(L"</A>", 128), true},
      {"129 items inside one another", Repeated(L"<A>", 129) + Repeated(L"</A>", 129), false},
      {"200 items one after another", Repeated(L"<A>x</A>", 200), true},
      {"a stray closing tag after each of 200 items", Repeated(L"<A></X>", 200), false},
      {"an empty closing tag after each of 200 items", Repeated(L"<A></>", 200), false},
      {"items of two names, each closed by its own", Repeated(L"<A><B></B>", 100) + Repeated(L"</A>", 100), true},
      {"declarations and comments", Repeated(L"<?xml?><!-- -->", 200), true},
      {"a '<' with no '>' before the next '<'", Repeated(L"<<A></A>", 200), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.within, Text(c.text).IsNestingWithin(128)) << c.what;
  }
}

// Taking items out leaves the rest in pieces; a later item, or a tag of
// it, may run over the seams.
TEST(TagText, ItemsAreFoundOverTheSeamsOfWhatWasTakenOut) {
  TagText text = Text(L"<A<B> one </B>>two</A><B>three</B>");
  TagText value;
  TagText whole;
  ASSERT_TRUE(text.Cut(L"B", value, &whole));
  EXPECT_EQ(L"one", value.Str());
  EXPECT_EQ(L"<B> one </B>", whole.Str());
  EXPECT_EQ(L"<A>two</A><B>three</B>", text.Str());
  ASSERT_TRUE(text.Cut(L"A", value, nullptr));
  EXPECT_EQ(L"two", value.Str());
  EXPECT_EQ(L"<B>three</B>", text.Str());
  EXPECT_FALSE(text.Cut(L"A", value, nullptr));
  EXPECT_EQ(L"two", value.Str()) << "a failed cut leaves the value as it was";
  text.Append(whole);
  EXPECT_EQ(L"<B>three</B><B> one </B>", text.Str());
}

}  // namespace
