/*
 * Checks AsnItem, a node that holds one ASN.1 value as a tag plus content of one kind at a time. A
 * table applies the set and take operations to a node that already held something else and
 * compares tag, class, kind and count. The later tests cover the typed getters, which answer null
 * when the content is of another kind, the handling of null input, and the ownership of child
 * nodes. Blocks given to the take operations come from malloc, while the set operations read from
 * arrays the test keeps.
 */
#include "mail/pki/AsnItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "AsnTestSupport.h"

namespace {

// The test never frees these blocks: the node they are handed to takes them over. T is named at
// the call because the braces hold plain int literals.
template <class T>
T* mallocCopy(std::initializer_list<T> values) {
  T* block = static_cast<T*>(std::malloc(values.size() * sizeof(T)));
  std::copy(values.begin(), values.end(), block);
  return block;
}

char* mallocText(const char* text) {
  size_t size = std::strlen(text) + 1;
  return static_cast<char*>(std::memcpy(std::malloc(size), text, size));
}

TEST(AsnItem, EachOperationSetsTagKindAndCount) {
  const uint8_t bytes[] = {1, 2, 3};
  const struct {
    const char* name;
    std::function<void(AsnItem&)> apply;
    uint32_t tagNumber;
    uint8_t tagClass;
    bool constructed;
    AsnItem::Content kind;
    uint32_t count;
  } cases[] = {
      {"boolean", [](AsnItem& n) { n.setBoolean(true); }, 1, 0, false, AsnItem::Content::boolean, 0},
      {"integer", [&](AsnItem& n) { n.setInteger(bytes, 3); }, 2, 0, false, AsnItem::Content::bytes, 3},
      {"octets", [&](AsnItem& n) { n.setOctets(bytes, 2); }, 4, 0, false, AsnItem::Content::bytes, 2},
      {"utc time", [&](AsnItem& n) { n.setUtcTime(bytes, 3); }, 23, 0, false, AsnItem::Content::bytes, 3},
      {"ia5", [&](AsnItem& n) { n.setIa5(bytes, 1); }, 22, 0, false, AsnItem::Content::bytes, 1},
      {"t61", [&](AsnItem& n) { n.setT61(bytes, 1); }, 20, 0, false, AsnItem::Content::bytes, 1},
      {"printable", [&](AsnItem& n) { n.setPrintable(bytes, 1); }, 19, 0, false, AsnItem::Content::bytes, 1},
      {"take octets",
       [](AsnItem& n) {
         n.takeOctets(mallocCopy<uint8_t>({9, 9}), 2);
       },
       4, 0, false, AsnItem::Content::bytes, 2},
      {"take utc time", [](AsnItem& n) { n.takeUtcTime(mallocCopy<uint8_t>({'9'}), 1); }, 23, 0, false,
       AsnItem::Content::bytes, 1},
      {"take ia5", [](AsnItem& n) { n.takeIa5(mallocCopy<uint8_t>({'a'}), 1); }, 22, 0, false, AsnItem::Content::bytes,
       1},
      {"take t61", [](AsnItem& n) { n.takeT61(mallocCopy<uint8_t>({'a'}), 1); }, 20, 0, false, AsnItem::Content::bytes,
       1},
      {"take printable", [](AsnItem& n) { n.takePrintable(mallocCopy<uint8_t>({'a'}), 1); }, 19, 0, false,
       AsnItem::Content::bytes, 1},
      {"take bits",
       [](AsnItem& n) {
         n.takeBits(mallocCopy<uint8_t>({1, 0, 1}), 3);
       },
       3, 0, false, AsnItem::Content::bits, 3},
      {"take oid", [](AsnItem& n) { n.takeOid(mallocText("2.5.4.3"), 4); }, 6, 0, false, AsnItem::Content::arcs, 4},
      {"take relative oid", [](AsnItem& n) { n.takeRelativeOid(mallocText("180"), 1); }, 13, 0, false,
       AsnItem::Content::arcs, 1},
      {"take utf8",
       [](AsnItem& n) {
         n.takeUtf8(mallocCopy<uint16_t>({0x41, 0xE9}), 2);
       },
       12, 0, false, AsnItem::Content::codeUnits, 2},
      {"null", [](AsnItem& n) { n.setNull(); }, 5, 0, false, AsnItem::Content::none, 0},
      {"sequence", [](AsnItem& n) { n.setSequence(nullptr); }, 16, 0, true, AsnItem::Content::children, 0},
      {"set", [](AsnItem& n) { n.setSet(nullptr); }, 17, 0, true, AsnItem::Content::children, 0},
      {"constructed", [](AsnItem& n) { n.setConstructed(3, 2, true, nullptr); }, 3, 2, true, AsnItem::Content::children,
       0},
      {"primitive", [&](AsnItem& n) { n.setPrimitive(7, 3, bytes, 3); }, 7, 3, false, AsnItem::Content::bytes, 3},
      {"primitive of null bytes", [](AsnItem& n) { n.setPrimitive(7, 1, nullptr, 3); }, 7, 1, false,
       AsnItem::Content::bytes, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every operation starts from a node that held something else.
    AsnItem node;
    // No row expects tag number 9, so an operation that failed to set the tag would show up below.
    // A leftover class or constructed flag is caught the same way in the rows that expect 0 and
    // false.
    node.setConstructed(9, 1, true, nullptr);
    c.apply(node);
    EXPECT_EQ(node.getTagNumber(), c.tagNumber);
    EXPECT_EQ(node.getTagClass(), c.tagClass);
    EXPECT_EQ(node.isConstructed(), c.constructed);
    EXPECT_EQ(node.getContentKind(), c.kind);
    EXPECT_EQ(node.getCount(), c.count);
    EXPECT_EQ(node.getNumChildren(), 0);
  }
}

TEST(AsnItem, TypedViewsMatchTheContentKind) {
  AsnItem oid;
  oid.takeOid(mallocText("1.2.840"), 3);
  EXPECT_NE(oid.getArcsText(), nullptr);
  EXPECT_EQ(oid.getBytes(), nullptr);
  EXPECT_EQ(oid.getBits(), nullptr);
  EXPECT_EQ(oid.getCodeUnits(), nullptr);
  // The text already in the buffer shows that getOidText appends instead of replacing.
  StringBuffer text("x:");
  EXPECT_TRUE(oid.getOidText(text));
  EXPECT_STREQ(text.getString(), "x:1.2.840");

  AsnItem relative;
  // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit integer can hold, so the arc
  // must not pass through such a type on its way out.
  relative.takeRelativeOid(mallocText("4294967296.0"), 2);
  StringBuffer relativeText;
  relative.getOidText(relativeText);
  EXPECT_STREQ(relativeText.getString(), "4294967296.0");

  const uint8_t bytes[] = {0x06, 0x01, 0x00};
  AsnItem raw;
  // The tag number is that of an object identifier, yet the content was stored as bytes. The
  // getters go by the content kind, so there is no arc text and getOidText writes its substitute.
  raw.setPrimitive(6, 0, bytes, 3);
  EXPECT_EQ(raw.getArcsText(), nullptr);
  StringBuffer notOid;
  raw.getOidText(notOid);
  EXPECT_STREQ(notOid.getString(), "NOT AN OID");

  AsnItem boolean;
  boolean.setBoolean(true);
  EXPECT_TRUE(boolean.getBoolean());
  boolean.setBoolean(false);
  EXPECT_FALSE(boolean.getBoolean());
}

// Null with a count of 4 is refused before anything changes: the tag stays 2 and the byte stays 5.
// Null with a count of 0 is valid empty content. setPrimitive differs, as the table above shows:
// null with a count of 3 gives an empty node.
TEST(AsnItem, NullBytesWithACountLeaveTheNodeUntouched) {
  const uint8_t bytes[] = {5};
  AsnItem node;
  ASSERT_TRUE(node.setInteger(bytes, 1));
  EXPECT_FALSE(node.setOctets(nullptr, 4));
  EXPECT_EQ(node.getTagNumber(), 2u);
  ASSERT_NE(node.getBytes(), nullptr);
  EXPECT_EQ(node.getBytes()[0], 5);
  EXPECT_TRUE(node.setOctets(nullptr, 0));
  EXPECT_EQ(node.getTagNumber(), 4u);
  EXPECT_EQ(node.getCount(), 0u);
}

TEST(AsnItem, ConstructedNodesOwnTheirChildren) {
  // From setSequence on, the list and both nodes belong to the sequence, so the test must not
  // delete them.
  auto* children = new ExtPtrArray();
  auto* first = new AsnItem();
  first->setNull();
  auto* second = new AsnItem();
  second->setBoolean(true);
  children->appendPtr(first);
  children->appendPtr(second);

  AsnItem sequence;
  ASSERT_TRUE(sequence.setSequence(children));
  EXPECT_EQ(sequence.getNumChildren(), 2);
  EXPECT_EQ(sequence.getChild(0), first);
  EXPECT_EQ(sequence.getChild(1), second);
  // An index past the end or below zero gives null, and so does asking a node that has no child
  // list.
  EXPECT_EQ(sequence.getChild(2), nullptr);
  EXPECT_EQ(sequence.getChild(-1), nullptr);
  EXPECT_EQ(first->getChild(0), nullptr);

  // Clearing frees list and children (the sanitizers check); the node is empty again.
  sequence.clear();
  // The pointers first and second dangle from here on. The node is destroyed at the end of the
  // test, so clear must also forget the list, or it would be freed twice.
  EXPECT_EQ(sequence.getNumChildren(), 0);
  EXPECT_FALSE(sequence.isConstructed());
  EXPECT_EQ(sequence.getTagNumber(), 0u);
  EXPECT_EQ(sequence.getContentKind(), AsnItem::Content::none);
}

}  // namespace
