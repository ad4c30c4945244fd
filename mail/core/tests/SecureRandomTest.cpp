/*
 * Checks that SecureRandom appends random bytes on success, and that on failure it returns false,
 * keeps the buffer as it was and logs the reason. The first test runs without a replaced source;
 * later ones install a FakeRandomSource whose fails and zeroBytes fields choose the outcome.
 * Comparing the whole log text through textOf also catches entries that should not be there. The
 * last test takes the same path through SecureByteFiller and block padding.
 */
#include "mail/core/SecureRandom.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/Logger.h"
#include "mail/core/SecureByteFiller.h"
#include "FakeServices.h"

namespace {

std::string textOf(Logger& log) {
  StringBuffer text;
  log.getLogText(text);
  return text.getString();
}

TEST(SecureRandom, AppendsFreshBytesFromTheSystem) {
  Logger log;
  DataBuffer out;
  out.appendBytes("xy", 2);
  ASSERT_TRUE(SecureRandom::appendBytes(32, out, log));
  ASSERT_TRUE(SecureRandom::appendBytes(32, out, log));
  ASSERT_EQ(out.getSize(), 66u);
  EXPECT_EQ(std::memcmp(out.getData(), "xy", 2), 0);
  // The second run starts at 2 + 32 = 34. Two random runs of 32 bytes are equal only with a chance
  // of 1 in 2 to the power of 256.
  EXPECT_NE(std::memcmp(out.getData() + 2, out.getData() + 34, 32), 0);
  EXPECT_TRUE(SecureRandom::appendBytes(0, out, log));
  EXPECT_EQ(out.getSize(), 66u);

  DataBuffer empty;
  EXPECT_TRUE(SecureRandom::appendBytes(0, empty, log));
  EXPECT_EQ(empty.getSize(), 0u);
  EXPECT_EQ(textOf(log), "ZuradidLog:\r\n") << "success logs nothing";
}

TEST(SecureRandom, NonZeroBytesSkipZerosOfTheSource) {
  FakeRandomSource source;
  ScopedService<SystemRandomSource> useSource(source);
  uint8_t stream[256];
  // Filled from a copy, so that reading the stream here leaves the installed source untouched.
  FakeRandomSource(source).fill(stream, sizeof stream);
  std::vector<uint8_t> expected;
  for (uint8_t byte : stream) {
    if (byte != 0) expected.push_back(byte);
  }
  ASSERT_LT(expected.size(), sizeof stream) << "the fixed stream should hold zero bytes";

  LogNull log;
  DataBuffer out;
  ASSERT_TRUE(SecureRandom::appendNonZeroBytes(uint32_t(expected.size()), out, log));
  EXPECT_EQ(std::vector<uint8_t>(out.getData(), out.getData() + out.getSize()), expected);
}

TEST(SecureRandom, EveryFailureLeavesTheBufferAndSaysWhyInTheLog) {
  FakeRandomSource source;
  ScopedService<SystemRandomSource> useSource(source);
  struct Case {
    const char* name;
    bool sourceFails;
    bool zeroBytes;
    bool (*call)(DataBuffer& out, LogBase& log);
    const char* reason;
  };
  // The size case asks for 4294967295 bytes on top of the two already present, more than a 32-bit
  // size can hold. The null buffer gives the same message as a failing source, although the source
  // works.
  const Case cases[] = {
      {"append, failing source", true, false,
       [](DataBuffer& out, LogBase& log) { return SecureRandom::appendBytes(8, out, log); },
       "The system's secure random generator failed."},
      {"non-zero, failing source", true, false,
       [](DataBuffer& out, LogBase& log) { return SecureRandom::appendNonZeroBytes(8, out, log); },
       "The system's secure random generator failed."},
      {"non-zero, only zeros", false, true,
       [](DataBuffer& out, LogBase& log) { return SecureRandom::appendNonZeroBytes(8, out, log); },
       "The system's secure random generator gave only zero bytes."},
      {"append, size past 32 bits", false, false,
       [](DataBuffer& out, LogBase& log) { return SecureRandom::appendBytes(UINT32_MAX, out, log); },
       "Out of memory for random bytes."},
      {"fill, null buffer", false, false, [](DataBuffer&, LogBase& log) { return SecureRandom::fill(nullptr, 4, log); },
       "The system's secure random generator failed."},
  };
  for (const Case& c : cases) {
    // Both flags are set again for every case, so none inherits the state of the one before.
    source.fails = c.sourceFails;
    source.zeroBytes = c.zeroBytes;
    Logger log;
    DataBuffer out;
    out.appendBytes("ab", 2);
    EXPECT_FALSE(c.call(out, log)) << c.name;
    EXPECT_EQ(out.getSize(), 2u) << c.name;
    EXPECT_EQ(textOf(log), std::string("ZuradidLog:\r\n  ") + c.reason + "\r\n") << c.name;
  }
}

TEST(SecureRandom, FillOfNothingSucceedsWithoutTheSource) {
  FakeRandomSource source;
  source.fails = true;
  ScopedService<SystemRandomSource> useSource(source);
  Logger log;
  // With a count of zero neither the null buffer nor the failing source matters.
  EXPECT_TRUE(SecureRandom::fill(nullptr, 0, log));
  EXPECT_EQ(source.calls, 0);
  EXPECT_EQ(textOf(log), "ZuradidLog:\r\n");
}

TEST(SecureRandom, ByteFillerPadsFromTheSecureSourceAndFailsWithIt) {
  Logger log;
  SecureByteFiller filler(log);
  DataBuffer block;
  block.appendBytes("12345", 5);
  ASSERT_TRUE(block.padForEncryption(1, 8, filler));
  ASSERT_EQ(block.getSize(), 8u);
  // Five bytes need three more to fill a block of eight, and the last byte holds that padding
  // length.
  EXPECT_EQ(block.lastByte(), 3);

  FakeRandomSource source;
  source.fails = true;
  // Installed after the filler was built, yet the filler fails with it, so the source is looked up
  // at the time of the call.
  ScopedService<SystemRandomSource> useSource(source);
  DataBuffer other;
  other.appendBytes("12345", 5);
  EXPECT_FALSE(other.padForEncryption(2, 8, filler));
  // The failed padding leaves the five original bytes as the whole content.
  EXPECT_EQ(other.getSize(), 5u);
  EXPECT_EQ(textOf(log), "ZuradidLog:\r\n  The system's secure random generator failed.\r\n");
}

}  // namespace
