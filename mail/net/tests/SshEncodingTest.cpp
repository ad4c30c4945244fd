/*
 * Checks the SSH wire encoding of big numbers, strings and message heads in both directions.
 * Values are packed into a DataBuffer and read back through SshReader, or malformed payloads are
 * fed to the reader to see which length check stops them. Expected byte strings are given with
 * explicit lengths where they contain NUL bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshBignum.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshReader.h"

namespace {

std::string text(const DataBuffer& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

void appendText(DataBuffer& out, const std::string& bytes) { out.appendBytes(bytes.data(), uint32_t(bytes.size())); }

// The mpint examples of RFC 4251 section 5 that are not negative, plus leading zero bytes, which the
// encoding drops.
TEST(SshEncodingTest, MpIntsAreMinimalWithASignByteWhereNeeded) {
  // The 60 bits are seven full bytes plus the four bits of 0x09. The value 0x80 has its top bit
  // set and would read as negative, so a zero byte goes in front and the length becomes 2.
  struct Case {
    std::string value;
    std::string encoded;
    int bits;
  };
  const Case cases[] = {
      {"", std::string("\0\0\0\0", 4), 0},
      {std::string("\0\0", 2), std::string("\0\0\0\0", 4), 0},
      {"\x09\xa3\x78\xf9\xb2\xe3\x32\xa7", std::string("\0\0\0\x08\x09\xa3\x78\xf9\xb2\xe3\x32\xa7", 12), 60},
      {"\x80", std::string("\0\0\0\x02\0\x80", 6), 8},
      {std::string("\0\0\x01\0\0\0\0", 7), std::string("\0\0\0\x05\x01\0\0\0\0", 9), 33},
  };
  for (const Case& c : cases) {
    SshBignum number = SshBignum::fromBigEndian(reinterpret_cast<const uint8_t*>(c.value.data()), c.value.size());
    EXPECT_EQ(number.bitCount(), c.bits);
    DataBuffer out;
    packMpInt(number, out);
    EXPECT_EQ(text(out), c.encoded);

    RecordingLog log;
    SshReader reader(out, log);
    SshBignum back;
    ASSERT_TRUE(reader.readMpInt(back));
    EXPECT_EQ(back.compare(number), 0);
  }
}

TEST(SshEncodingTest, BignumsCompareByValue) {
  const uint8_t small[] = {0xff, 0xff, 0xff, 0xff};
  const uint8_t large[] = {0x01, 0x00, 0x00, 0x00, 0x00};
  SshBignum a = SshBignum::fromBigEndian(small, sizeof small);
  SshBignum b = SshBignum::fromBigEndian(large, sizeof large);
  // Four bytes of 0xff are 32 bits and lose to 0x0100000000 with 33, although their first byte is
  // larger.
  EXPECT_EQ(a.compare(b), -1);
  EXPECT_EQ(b.compare(a), 1);
  EXPECT_EQ(a.compare(SshBignum::fromBigEndian(small, sizeof small)), 0);
  // Bytes count from the low end, so index 4 is the leading 1; an index past the top reads as
  // zero.
  EXPECT_EQ(b.byteAt(4), 1);
  EXPECT_EQ(b.byteAt(9), 0);
}

TEST(SshEncodingTest, StringReadsCheckEveryLength) {
  // The literals are split before "abc" because a, b and c are hex digits and would otherwise be
  // taken into the \x escape.
  struct Case {
    std::string payload;
    bool ok;
    const char* error;
  };
  const Case cases[] = {
      {std::string("\0\0\0\x03"
                   "abc",
                   7),
       true, nullptr},
      {std::string("\0\0\0\0", 4), true, nullptr},
      {"", false, "error Error 1 parsing binary string"},
      {std::string("\0\0", 2), false, "error Error 2 parsing binary string"},
      {std::string("\x10\0\0\0", 4), false, "error Error 3 parsing binary string"},
      {std::string("\0\0\0\x09"
                   "abc",
                   7),
       false, "error Error 4 parsing binary string"},
  };
  // The four errors tell apart an empty payload, a length field cut short, a length that is too
  // large in itself (0x10000000), and one that exceeds what follows, such as 9 with three bytes
  // left.
  for (const Case& c : cases) {
    DataBuffer payload;
    appendText(payload, c.payload);
    RecordingLog log;
    SshReader reader(payload, log);
    DataBuffer out;
    EXPECT_EQ(reader.readBinaryString(out), c.ok);
    if (c.error != nullptr) {
      EXPECT_TRUE(log.has(c.error)) << c.error;
    }
  }
}

TEST(SshEncodingTest, MessageTypeAndRecipientComeFromTheHead) {
  DataBuffer data;
  packByte(94, data);
  packUint32(0x01020304, data);
  packString("xyz", data);
  uint32_t channel = 0;
  ASSERT_TRUE(SshReader::recipientChannel(data, channel));
  EXPECT_EQ(channel, 0x01020304u);
  EXPECT_EQ(SshReader::messageType(data), 94u);

  DataBuffer kexInit;
  packByte(20, kexInit);
  packUint32(7, kexInit);
  // Four bytes that would read as channel 7 do follow, but a message of type 20 carries no
  // recipient, so the type has to be checked first.
  EXPECT_FALSE(SshReader::recipientChannel(kexInit, channel));
  DataBuffer empty;
  // An empty payload has no type byte to read and gets a marker value instead.
  EXPECT_EQ(SshReader::messageType(empty), SshReader::emptyPayloadType);
}

}  // namespace
