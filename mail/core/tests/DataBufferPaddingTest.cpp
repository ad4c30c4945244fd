/*
 * Checks block cipher padding, its removal, and upper-case hex output. Padding depends on a scheme
 * number, a block size and a source of filler bytes, which the tests replace with a predictable
 * one and one that fails. Schemes 0 and 1 store the pad length in the last byte, so removal can
 * undo them; schemes 2 to 4 store no length, and removal leaves their content alone. When padding
 * or its removal is refused, the buffer must keep its content.
 */
#include "mail/core/DataBuffer.h"

#include "mail/core/ByteFiller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Returns early for an empty buffer, whose data pointer can be null.
Bytes bytesOf(const DataBuffer& buffer) {
  if (buffer.getSize() == 0) return {};
  return Bytes(buffer.getData(), buffer.getData() + buffer.getSize());
}

// Gives 0xF0, 0xF1, ... so that filler bytes are recognisable.
class CountingFiller : public ByteFiller {
 public:
  bool fill(uint8_t* dest, uint32_t count) override {
    for (uint32_t i = 0; i < count; ++i) dest[i] = next_++;
    return true;
  }

 private:
  // The count runs on from call to call, so each case needs a fresh filler for its pad to begin
  // with 0xF0.
  uint8_t next_ = 0xF0;
};

class FailingFiller : public ByteFiller {
 public:
  bool fill(uint8_t*, uint32_t) override { return false; }
};

// The caller owns the result; the tests wrap it in a unique_ptr at once. Content is limited to "a"
// to "z", which cannot be mistaken for a pad length, as those go up to 16 only.
DataBuffer* bufferOfLength(uint32_t length) {
  auto* buffer = new DataBuffer;
  for (uint32_t i = 0; i < length; ++i) buffer->appendChar(static_cast<uint8_t>('a' + i % 26));
  return buffer;
}

TEST(DataBufferPadding, EachSchemeAppendsItsPad) {
  struct Case {
    // Scheme 0 repeats the pad length, 1 writes filler and then the length, 2 filler only, 3 zeros
    // and 4 spaces. On a full block, 0 and 1 add another whole block, while 2 to 4 add nothing.
    int scheme;
    // A block size of 7 pads like 16: 13 bytes get three more, up to 16, where true blocks of 7
    // would need just one, up to 14.
    int blockSize;
    uint32_t length;
    Bytes pad;
  } cases[] = {
      {0, 16, 13, {3, 3, 3}},
      {0, 16, 16, Bytes(16, 0x10)},
      {0, 16, 0, Bytes(16, 0x10)},
      {0, 7, 13, {3, 3, 3}},
      {0, 8, 8, Bytes(8, 0x08)},
      {0, 8, 13, {3, 3, 3}},
      {1, 8, 5, {0xF0, 0xF1, 0x03}},
      {1, 16, 15, {0x01}},
      {1, 8, 8, {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0x08}},
      {2, 16, 10, {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5}},
      {2, 16, 16, {}},
      {3, 8, 6, {0, 0}},
      {3, 16, 32, {}},
      {4, 8, 3, {' ', ' ', ' ', ' ', ' '}},
      {4, 8, 8, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scheme " << c.scheme << ", block " << c.blockSize << ", length " << c.length);
    std::unique_ptr<DataBuffer> buffer(bufferOfLength(c.length));
    Bytes content = bytesOf(*buffer);
    CountingFiller filler;
    ASSERT_TRUE(buffer->padForEncryption(c.scheme, c.blockSize, filler));
    Bytes expected = content;
    expected.insert(expected.end(), c.pad.begin(), c.pad.end());
    EXPECT_EQ(bytesOf(*buffer), expected);
  }
}

TEST(DataBufferPadding, PaddingFailsWithoutChangeWhenItCannotBeMade) {
  std::unique_ptr<DataBuffer> buffer(bufferOfLength(5));
  FailingFiller failing;
  // Five bytes in a block of 8 leave three to fill, two of them from the filler in scheme 1, so
  // its refusal must fail the call.
  EXPECT_FALSE(buffer->padForEncryption(1, 8, failing));
  EXPECT_FALSE(buffer->padForEncryption(2, 8, failing));
  EXPECT_FALSE(buffer->padForEncryption(5, 8, failing)) << "unknown scheme";
  EXPECT_FALSE(buffer->padForEncryption(-1, 8, failing));
  // Still five bytes after four failures, so no part of a pad was left behind.
  EXPECT_EQ(buffer->getSize(), 5u);
  EXPECT_TRUE(buffer->padForEncryption(0, 8, failing)) << "PKCS #7 needs no filler";
  EXPECT_EQ(buffer->getSize(), 8u);
}

TEST(DataBufferPadding, SelfDescribingPaddingRoundTrips) {
  // Only these two schemes can be undone without knowing the original length.
  for (int scheme : {0, 1}) {
    for (int blockSize : {8, 16}) {
      for (uint32_t length = 0; length <= 40; ++length) {
        SCOPED_TRACE(testing::Message() << "scheme " << scheme << ", block " << blockSize << ", length " << length);
        std::unique_ptr<DataBuffer> buffer(bufferOfLength(length));
        Bytes plain = bytesOf(*buffer);
        CountingFiller filler;
        ASSERT_TRUE(buffer->padForEncryption(scheme, blockSize, filler));
        EXPECT_EQ(buffer->getSize() % static_cast<uint32_t>(blockSize), 0u);
        // Strictly greater, because at least one pad byte is needed to carry the length; a
        // multiple of the block size grows by a full block.
        EXPECT_GT(buffer->getSize(), length);
        ASSERT_TRUE(buffer->unpadAfterDecryption(scheme, blockSize));
        EXPECT_EQ(bytesOf(*buffer), plain);
      }
    }
  }
}

TEST(DataBufferPadding, UnpaddingChecksThePadAndKeepsTheBufferWhenItDoesNotHold) {
  // The byte "p" is 0x70, far above the block size, so schemes 2 and 4 would be refused here if
  // they took the last byte for a length.
  Bytes block16(16, 'p');
  auto withTail = [](Bytes bytes, Bytes tail) {
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  struct Case {
    const char* what;
    int scheme;
    int blockSize;
    Bytes content;
    bool accepted;
    // Equals the full content length where the pad is refused or left alone. In the row ending 3,
    // 4, 3, 3 the last byte claims three pad bytes, which are 4, 3, 3, and the 4 breaks the pad.
    // Scheme 1 looks at the length byte only, since its filler may hold anything.
    size_t keptLength;
  } cases[] = {
      {"PKCS #7 pad of 3", 0, 16, withTail(Bytes(13, 'x'), {3, 3, 3}), true, 13},
      {"PKCS #7 whole block", 0, 16, Bytes(16, 0x10), true, 0},
      {"PKCS #7 last byte above the block size", 0, 16, withTail(Bytes(15, 'x'), {0x20}), false, 16},
      {"PKCS #7 last byte 0", 0, 16, withTail(Bytes(15, 'x'), {0}), false, 16},
      {"PKCS #7 wrong inner pad byte", 0, 16, withTail(Bytes(12, 'x'), {3, 4, 3, 3}), false, 16},
      {"PKCS #7 pad longer than the content", 0, 16, {5, 5, 5}, false, 3},
      {"PKCS #7 block size 8 refuses 9", 0, 8, withTail(Bytes(7, 'x'), {9}), false, 8},
      {"PKCS #7 empty", 0, 16, {}, false, 0},
      {"filler then length", 1, 8, withTail(Bytes(5, 'x'), {0xF0, 0xF1, 3}), true, 5},
      {"filler then length of 0", 1, 8, withTail(Bytes(7, 'x'), {0}), false, 8},
      {"filler then length above the block size", 1, 8, withTail(Bytes(7, 'x'), {9}), false, 8},
      {"filler only is left alone", 2, 16, block16, true, 16},
      {"zeros are left alone", 3, 16, withTail(Bytes(14, 'x'), {0, 0}), true, 16},
      {"spaces are left alone", 4, 16, block16, true, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DataBuffer buffer;
    ASSERT_TRUE(buffer.appendBytes(c.content.data(), static_cast<uint32_t>(c.content.size())));
    EXPECT_EQ(buffer.unpadAfterDecryption(c.scheme, c.blockSize), c.accepted);
    EXPECT_EQ(bytesOf(buffer), Bytes(c.content.begin(), c.content.begin() + static_cast<long>(c.keptLength)));
  }
}

TEST(DataBufferHex, UpperCaseHexText) {
  DataBuffer bytes;
  const uint8_t content[] = {0x00, 0xFF, 0x0A};
  ASSERT_TRUE(bytes.appendBytes(content, 3));
  // The "=" shows that hex text is appended after what the output already holds.
  StringBuffer text("=");
  ASSERT_TRUE(bytes.toHexString(text));
  EXPECT_STREQ(text.getString(), "=00FF0A");

  StringBuffer none;
  ASSERT_TRUE(DataBuffer().toHexString(none));
  EXPECT_EQ(none.getSize(), 0);
  // A null pointer or a count of 0 counts as success and adds nothing.
  ASSERT_TRUE(appendHexUpper(nullptr, 3, none));
  ASSERT_TRUE(appendHexUpper(content, 0, none));
  EXPECT_EQ(none.getSize(), 0);

  // Longer than the staging chunk.
  DataBuffer many;
  // The cast wraps at 256, so 700 bytes run through all byte values twice and then up to 187.
  // Decoding the 1400 digits again would reveal a byte lost or doubled between two chunks.
  for (int i = 0; i < 700; ++i) many.appendChar(static_cast<uint8_t>(i));
  StringBuffer longText;
  ASSERT_TRUE(many.toHexString(longText));
  ASSERT_EQ(longText.getSize(), 1400);
  DataBuffer decoded;
  ASSERT_TRUE(longText.decodeHexToDb(decoded));
  EXPECT_TRUE(decoded.equals(many));
}

}  // namespace
