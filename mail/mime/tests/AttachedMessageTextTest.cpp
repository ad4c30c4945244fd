#include "mail/mime/AttachedMessageText.h"

#include "mail/core/DataBuffer.h"
#include "mail/mime/tests/MimeTestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<AttachedMessageText> textOf(const std::string& own) {
  auto text = std::make_unique<AttachedMessageText>();
  text->ownText().appendN(own.data(), int(own.size()));
  return text;
}

// "<a[12]b[3]c>" : pieces placed at both ends, in the middle, and two at one place, one of them
// holding a piece of its own.
std::unique_ptr<AttachedMessageText> nested() {
  auto inner = textOf("1-2");
  EXPECT_TRUE(inner->place(1, textOf("X")));
  auto text = textOf("<abc>");
  EXPECT_TRUE(text->place(0, textOf("[")));
  EXPECT_TRUE(text->place(2, std::move(inner)));
  EXPECT_TRUE(text->place(2, textOf("|")));
  EXPECT_TRUE(text->place(5, textOf("]")));
  return text;
}

TEST(AttachedMessageText, PiecesStandAtTheirPlaces) {
  const std::string whole = "[<a1X-2|bc>]";
  auto text = nested();
  EXPECT_EQ(text->size(), whole.size());
  StringBuffer out("before:");
  ASSERT_TRUE(text->appendTo(out));
  EXPECT_EQ(::text(out), "before:" + whole);

  for (size_t count = 0; count <= whole.size() + 2; ++count) {
    SCOPED_TRACE(count);
    StringBuffer prefix("before:");
    ASSERT_TRUE(text->appendPrefixTo(prefix, count));
    EXPECT_EQ(::text(prefix), "before:" + whole.substr(0, count));
  }
}

// "<{a long leaf}|>": the largest piece of own bytes, two levels down, takes the rest around it.
std::unique_ptr<AttachedMessageText> deepLeaf() {
  auto middle = textOf("{}");
  EXPECT_TRUE(middle->place(1, textOf("a long leaf")));
  auto text = textOf("<>");
  EXPECT_TRUE(text->place(1, std::move(middle)));
  EXPECT_TRUE(text->place(1, textOf("|")));
  return text;
}

TEST(AttachedMessageText, MovedWholeIntoBytes) {
  const struct {
    std::unique_ptr<AttachedMessageText> text;
    std::string whole;
  } cases[] = {
      {nested(), "[<a1X-2|bc>]"},
      {deepLeaf(), "<{a long leaf}|>"},
      {textOf("no pieces"), "no pieces"},
  };
  for (const auto& testCase : cases) {
    DataBuffer bytes;
    ASSERT_TRUE(testCase.text->moveWholeTo(bytes));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()), testCase.whole);
    EXPECT_EQ(testCase.text->size(), 0u);
  }
}

// As US-ASCII body text is read: 7-bit text stays unless it holds a zero byte, 8-bit text only where a
// Latin-1 lead and a continuation byte show it UTF-8, in the own bytes or in any piece.
TEST(AttachedMessageText, ReadAsUsAsciiAsAWhole) {
  const struct {
    std::string own;
    std::string piece;
    bool unchanged;
  } cases[] = {
      {"outer text", "inner text", true},
      {std::string("outer\0text", 10), "inner text", false},
      {"outer text", std::string("inner\0text", 10), false},
      {"outer caf\xC3\xA9", "inner text", true},
      {"outer text", "inner caf\xC3\xA9", true},
      {"outer caf\xE9", "inner text", false},
      {"outer text", "inner caf\xE9", false},
      {"outer caf\xE9", "inner caf\xC3\xA9", true},
      {"outer caf\xC3\xA9", std::string("inner\0text", 10), true},
  };
  for (const auto& testCase : cases) {
    auto text = textOf(testCase.own);
    ASSERT_TRUE(text->place(int(testCase.own.size()), textOf(testCase.piece)));
    EXPECT_EQ(text->readsAsUsAsciiUnchanged(), testCase.unchanged) << testCase.own << " / " << testCase.piece;
  }
}

}  // namespace
