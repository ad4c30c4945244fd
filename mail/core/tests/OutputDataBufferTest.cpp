/*
 * Exercises a sink that writes into a DataBuffer owned by the caller. Writes go to a position that
 * starts behind the existing content, and seeking moves that position without touching the bytes.
 * Sizes that do not fit 32 bits put the sink into a failed state that later writes do not leave.
 */
#include "mail/core/OutputDataBuffer.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string contentOf(const DataBuffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.getData()), buffer.getSize());
}

TEST(OutputDataBuffer, AppendsAfterWhatTheBufferHolds) {
  DataBuffer buffer;
  ASSERT_TRUE(buffer.appendStr("12345"));
  OutputDataBuffer sink(&buffer);
  LogNull log;
  EXPECT_EQ(sink.getDataBuffer(), &buffer);
  // The result counts items, not bytes: 4 x 3 adds twelve bytes and returns 3.
  EXPECT_EQ(sink.writeItems("abcdefghijkl", 4, 3, nullptr, log), 3u);
  EXPECT_EQ(sink.writeItems("xy", 2, 1, nullptr, log), 1u);
  EXPECT_EQ(contentOf(buffer), "12345abcdefghijklxy");
  EXPECT_FALSE(sink.hasFailed());
}

TEST(OutputDataBuffer, EmptyWritesAndMissingTargetWriteNothing) {
  DataBuffer buffer;
  OutputDataBuffer sink(&buffer);
  LogNull log;
  EXPECT_EQ(sink.writeItems("abc", 0, 3, nullptr, log), 0u);
  EXPECT_EQ(sink.writeItems("abc", 3, 0, nullptr, log), 0u);
  EXPECT_EQ(sink.writeItems(nullptr, 3, 1, nullptr, log), 0u);
  EXPECT_EQ(buffer.getSize(), 0u);

  OutputDataBuffer nowhere(nullptr);
  EXPECT_EQ(nowhere.writeItems("abc", 3, 1, nullptr, log), 0u);
}

TEST(OutputDataBuffer, SizesBeyond32BitsFailForGood) {
  DataBuffer buffer;
  OutputDataBuffer sink(&buffer);
  LogNull log;
  // The product is exactly 2^32, which would wrap to 0 in 32 bits and pass for an empty write. It
  // has to be refused before any data is read, since the literal is far shorter.
  EXPECT_EQ(sink.writeItems("a", 0x10000, 0x10000, nullptr, log), 0u);
  EXPECT_TRUE(sink.hasFailed());
  // A write that would be fine on its own is refused too, as the earlier failure sticks.
  EXPECT_EQ(sink.writeItems("a", 1, 1, nullptr, log), 0u);
  EXPECT_EQ(buffer.getSize(), 0u);
}

}  // namespace

namespace {

TEST(OutputDataBuffer, PositionStartsAfterWhatTheBufferHolds) {
  DataBuffer buffer;
  buffer.appendStr("12345");
  OutputDataBuffer sink(&buffer);
  EXPECT_EQ(sink.getPosition(), 5);
  OutputDataBuffer nowhere(nullptr);
  EXPECT_EQ(nowhere.getPosition(), 0);
  LogNull log;
  EXPECT_FALSE(nowhere.seekToEnd(log));
}

TEST(OutputDataBuffer, SeekingPastTheEndLeavesAZeroFilledGap) {
  LogNull log;
  DataBuffer buffer;
  buffer.appendStr("ab");
  OutputDataBuffer sink(&buffer);
  ASSERT_TRUE(sink.seekTo(5, log));
  EXPECT_EQ(buffer.getSize(), 2u) << "the length waits for the next write";
  EXPECT_EQ(sink.writeItems("xy", 1, 2, nullptr, log), 2u);
  // The gap covers offsets 2 to 4 and the new bytes 5 and 6. The explicit length of 7 is needed
  // because the literal contains zeros.
  EXPECT_EQ(contentOf(buffer), std::string("ab\0\0\0xy", 7));

  // Inside the content a write overwrites, running past the old end where it must.
  ASSERT_TRUE(sink.seekTo(1, log));
  // Eight bytes from offset 1 end at 9: six replace old content and two extend the buffer.
  EXPECT_EQ(sink.writeItems("QRSTUVWX", 8, 1, nullptr, log), 1u);
  EXPECT_EQ(contentOf(buffer), "aQRSTUVWX");
  EXPECT_TRUE(sink.seekToEnd(log));
  EXPECT_EQ(sink.getPosition(), 9);
  EXPECT_FALSE(sink.seekTo(int64_t(1) << 32, log));
}

TEST(OutputDataBuffer, ResetEmptiesAndNamesAndCopies) {
  LogNull log;
  DataBuffer buffer;
  OutputDataBuffer sink(&buffer);
  EXPECT_TRUE(sink.writeSb(StringBuffer("hello"), nullptr, log));
  DataBuffer copy;
  sink.copyToDb(copy);
  EXPECT_EQ(contentOf(copy), "hello");
  EXPECT_EQ(sink.getDataBuffer(), &buffer);
  // Empties the caller's buffer itself, while the copy made above is a separate one.
  EXPECT_TRUE(sink.resetOutput(log));
  EXPECT_EQ(buffer.getSize(), 0u);
  EXPECT_EQ(sink.getPosition(), 0);
  StringBuffer name("old");
  // The name replaces the old text; it is not appended.
  sink.getName(name);
  EXPECT_STREQ(name.getString(), "memory");
  // An empty string counts as written, whereas writeItems returns 0 for an empty write.
  EXPECT_TRUE(sink.writeSb(StringBuffer(), nullptr, log));
  EXPECT_EQ(buffer.getSize(), 0u);
  EXPECT_TRUE(sink.reserve(1000));
  EXPECT_GE(buffer.getCapacity(), 1000u);
}

TEST(OutputDataBuffer, ItemSizesPast32BitsAreRefusedNotTruncated) {
  LogNull log;
  DataBuffer buffer;
  OutputDataBuffer sink(&buffer);
  // Cut to 32 bits the size would be 3, the length of "abc", and the write would seem to succeed.
  EXPECT_EQ(sink.writeItems64("abc", (uint64_t(1) << 32) + 3, 1, nullptr, log), 0u);
  EXPECT_EQ(buffer.getSize(), 0u);
  EXPECT_TRUE(sink.hasFailed());
}

}  // namespace
