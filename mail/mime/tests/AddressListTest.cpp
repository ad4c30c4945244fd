/*
 * Checks how a header value is split into mailboxes and how one mailbox is read into a name and an
 * address and written out again. The AddressList tests go through parse, which copies the parsed
 * list into plain strings, or call parseAddressList directly for null input and for the list of
 * texts. The Rfc822Address tests go through address, which builds a single mailbox without
 * splitting at commas. Expected strings are exact, so quoting, brackets and blanks count as part
 * of the behaviour.
 */
#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogNull.h"
#include "mail/mime/AddressList.h"
#include "mail/mime/Rfc822Address.h"
#include "mail/mime/tests/MimeTestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The count is what the parser returned, kept apart from the lists because skipped duplicates are
// counted too. The two vectors run in parallel: index i in both is the same mailbox.
struct Parsed {
  int count;
  std::vector<std::string> names;
  std::vector<std::string> addresses;
};

Parsed parse(const char* value, bool noDuplicates = false) {
  LogNull log;
  ExtPtrArray list;
  // The list owns the parsed objects, so names and addresses are copied into strings before it
  // goes out of scope.
  list.setOwnsObjects(true);
  Parsed parsed;
  parsed.count = parseAddressList(value, true, list, noDuplicates, log);
  for (int i = 0; i < list.getSize(); ++i) {
    // The cast holds because the second argument of parseAddressList was true; with false the
    // elements are StringBuffer objects.
    auto* address = static_cast<Rfc822Address*>(list.elementAt(i));
    parsed.names.push_back(address->getName());
    parsed.addresses.push_back(address->getAddress());
  }
  return parsed;
}

// The caller owns the result, which is null when the text names nobody, so tests check the pointer
// before using it.
std::unique_ptr<Rfc822Address> address(const char* value) {
  LogNull log;
  return std::unique_ptr<Rfc822Address>(createRfc822Address(StringBuffer(value), log));
}

TEST(AddressList, SplitsAtUnquotedCommasOnly) {
  // The comma inside the quotes belongs to the name, and the folded line break before the last
  // address is dropped as blank space.
  Parsed parsed = parse("\"Doe, John\" <john@example.com>, Mary <mary@example.org>,\r\n\tbob@example.net");
  EXPECT_EQ(parsed.count, 3);
  EXPECT_EQ(parsed.names, (std::vector<std::string>{"Doe, John", "Mary", ""}));
  EXPECT_EQ(parsed.addresses, (std::vector<std::string>{"john@example.com", "mary@example.org", "bob@example.net"}));

  // A backslashed quote does not close the quoted name, so its comma does not split either; the
  // backslashes stay in the name.
  Parsed escaped = parse("\"Say \\\"hi, there\\\"\" <a@b.c>, d@e.f");
  EXPECT_EQ(escaped.count, 2);
  EXPECT_EQ(escaped.names[0], "Say \\\"hi, there\\\"");
}

TEST(AddressList, UndisclosedAndBlankPiecesGiveNothing) {
  EXPECT_EQ(parse("undisclosed-recipients:;").count, 0);
  EXPECT_EQ(parse("Undisclosed Recipients <>").count, 0);
  EXPECT_EQ(parse("a@b.c, ").count, 1);
  EXPECT_EQ(parse("").count, 0);
  LogNull log;
  ExtPtrArray list;
  EXPECT_EQ(parseAddressList(nullptr, false, list, false, log), 0);
}

// A group lists its members: its name and the ';' that closes it name nobody.
TEST(AddressList, GroupsListTheirMembersOnly) {
  // The second and fourth rows leave the group without its ';'. In the fifth the colon of "Re:
  // Bob" is quoted and opens no group, and in the last the colon stands inside angle brackets, so
  // it stays in the address.
  const struct {
    const char* value;
    std::vector<std::string> names;
    std::vector<std::string> addresses;
  } cases[] = {
      {"Team: a@x.org, b@y.org;", {"", ""}, {"a@x.org", "b@y.org"}},
      {"Team: a@x.org, b@y.org,", {"", ""}, {"a@x.org", "b@y.org"}},
      {"List:;", {}, {}},
      {"List:,", {}, {}},
      {"Team: Ann <ann@x.org>;, \"Re: Bob\" <bob@y.org>", {"Ann", "Re: Bob"}, {"ann@x.org", "bob@y.org"}},
      {"<@relay.example:joe@x.org>", {""}, {"@relay.example:joe@x.org"}},
  };
  for (const auto& c : cases) {
    Parsed parsed = parse(c.value);
    EXPECT_EQ(parsed.count, int(c.addresses.size())) << c.value;
    EXPECT_EQ(parsed.names, c.names) << c.value;
    EXPECT_EQ(parsed.addresses, c.addresses) << c.value;
  }
}

TEST(AddressList, NoDuplicatesKeepsTheFirstAndCountsAll) {
  // Addresses are compared without regard to case: two pieces are counted, but the second repeats
  // the first and is not listed.
  Parsed parsed = parse("Ann <ann@example.com>, ANN@EXAMPLE.COM", true);
  EXPECT_EQ(parsed.count, 2);
  EXPECT_EQ(parsed.addresses, (std::vector<std::string>{"ann@example.com"}));

  LogNull log;
  ExtPtrArray texts;
  texts.setOwnsObjects(true);
  EXPECT_EQ(parseAddressList("x@y.z, Other <X@Y.Z>, w@y.z", false, texts, true, log), 3);
  ASSERT_EQ(texts.getSize(), 2);
  EXPECT_EQ(text(*static_cast<StringBuffer*>(texts.elementAt(1))), "w@y.z");
}

// The null address of bounces is an empty address, with the name written before it.
TEST(Rfc822Address, NullAddress) {
  // A blank between the brackets changes nothing, and without a name neither quotes nor a leading
  // blank are written.
  const struct {
    const char* text;
    const char* name;
    const char* full;
    const char* emitted;
  } cases[] = {
      {"MAILER DAEMON <>", "MAILER DAEMON", "\"MAILER DAEMON\" <>", "\"MAILER DAEMON\" <>"},
      {"\"Mail Delivery System\" < >", "Mail Delivery System", "\"Mail Delivery System\" <>",
       "\"Mail Delivery System\" <>"},
      {"<>", "", "<>", "<>"},
  };
  for (const auto& c : cases) {
    auto parsed = address(c.text);
    ASSERT_NE(parsed, nullptr) << c.text;
    EXPECT_EQ(parsed->getName(), std::string(c.name)) << c.text;
    EXPECT_EQ(parsed->getAddress(), std::string()) << c.text;
    StringBuffer full;
    parsed->getFullAddress(full);
    EXPECT_EQ(text(full), c.full) << c.text;
    StringBuffer emitted;
    parsed->emitFullAddress(emitted);
    EXPECT_EQ(text(emitted), c.emitted) << c.text;
  }
}

TEST(Rfc822Address, TolerantForms) {
  // Single quotes around a name are dropped, and so is a name that merely repeats the address.
  // Without brackets or '@', "John Doe" splits at the blank and its last word becomes the address,
  // while text in the "C=US; O=Acme" form is kept whole.
  const struct {
    const char* value;
    const char* name;
    const char* address;
  } cases[] = {
      {"john@example.com", "", "john@example.com"},
      {"<john@example.com>", "", "john@example.com"},
      {"John Doe <john@example.com>", "John Doe", "john@example.com"},
      {"'John Doe' <john@example.com>", "John Doe", "john@example.com"},
      {"\"john@example.com\" <john@example.com>", "", "john@example.com"},
      {"John<john@example.com>", "John", "john@example.com"},
      {"john.doe", "", "john.doe"},
      {"John Doe", "John", "Doe"},
      {"\"\"john\"@example.com", "", "john@example.com"},
      {"C=US; O=Acme; CN=John Doe", "", "C=US; O=Acme; CN=John Doe"},
      {"\"John Doe\" <C=US; O=Acme; CN=John>", "John Doe", "C=US; O=Acme; CN=John"},
  };
  for (const auto& c : cases) {
    auto parsed = address(c.value);
    ASSERT_NE(parsed, nullptr) << c.value;
    EXPECT_STREQ(parsed->getName(), c.name) << c.value;
    EXPECT_STREQ(parsed->getAddress(), c.address) << c.value;
  }
  EXPECT_EQ(address("   "), nullptr);
  EXPECT_EQ(address("Undisclosed-Recipient:;"), nullptr);
}

TEST(Rfc822Address, EightBitNamesAreHeldAsOneWord) {
  auto parsed = address("J\xC3\xB6rg, M\xC3\xBCller <jm@example.de>");
  ASSERT_NE(parsed, nullptr);
  std::string name = parsed->getName();
  // The stored name is an encoded word, which hides the comma from anything that later splits on
  // it; getNameDecoded and getFullAddress give the UTF-8 text back.
  EXPECT_EQ(name.rfind("=?utf-8?", 0), 0u) << name;
  EXPECT_EQ(name.find(','), std::string::npos) << name;
  StringBuffer decoded;
  parsed->getNameDecoded(decoded);
  EXPECT_EQ(text(decoded), "J\xC3\xB6rg, M\xC3\xBCller");
  StringBuffer full;
  parsed->getFullAddress(full);
  EXPECT_EQ(text(full), "\"J\xC3\xB6rg, M\xC3\xBCller\" <jm@example.de>");
}

TEST(Rfc822Address, FullAddressForms) {
  auto quoted = address("'Ann Lee' <ann@example.com>");
  StringBuffer full;
  // Parsing had already taken the single quotes off, so they are set again here. getFullAddress
  // drops them when writing, while emitFullAddress keeps them inside the double quotes.
  quoted->setName("'Ann Lee'");
  quoted->getFullAddress(full);
  EXPECT_EQ(text(full), "\"Ann Lee\" <ann@example.com>");
  StringBuffer emitted;
  quoted->emitFullAddress(emitted);
  EXPECT_EQ(text(emitted), "\"'Ann Lee'\" <ann@example.com>");

  auto bare = address("ann@example.com");
  StringBuffer bareFull;
  bare->getFullAddress(bareFull);
  // Both writers append to the buffer, so the address stands there twice; without a name it gets
  // no brackets.
  bare->emitFullAddress(bareFull);
  EXPECT_EQ(text(bareFull), "ann@example.comann@example.com");

  // Unlike the plain address above, this form is put in brackets even without a name.
  auto x400 = address("C=US; O=Acme");
  StringBuffer bracketed;
  x400->emitFullAddress(bracketed);
  EXPECT_EQ(text(bracketed), "<C=US; O=Acme>");
}

}  // namespace
