/*
 * Exercises the in-memory source and the fallbacks a plain DataSource supplies. The first tests
 * load a fixed block and then read, seek, scan or abort, checking the position and the reported
 * counts after each move. CountingSource implements just reading and the end test, which makes
 * visible how the inherited discard splits its work into reads.
 */
#include "mail/core/MemoryDataSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingLog.h"
#include "SinkTestSupport.h"
#include "mail/core/LogNull.h"
#include "mail/core/LogTexts.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/core/ZipCRC.h"

namespace {

TEST(MemoryDataSource, ReadsInChunksUntilTheEnd) {
  const char block[] = "0123456789";
  MemoryDataSource source;
  source.initializeMemSource(block, 10, false);
  LogNull log;
  char buffer[4];
  std::vector<uint32_t> counts;
  std::string read;
  // Starts at a value no read here can give, so the later check for 0 shows that the failing read
  // sets the count.
  uint32_t got = 99;
  // A short read is still a success; the end is a false result with a count of 0. Ten bytes in
  // fours give 4, 4, 2 and then false.
  while (source.readChunk(buffer, 4, &got, log)) {
    counts.push_back(got);
    read.append(buffer, got);
  }
  EXPECT_EQ(counts, std::vector<uint32_t>({4, 4, 2}));
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(read, "0123456789");
  EXPECT_TRUE(source.endOfStream());
  EXPECT_EQ(source.getBytesDelivered(), 10u);

  source.rewind();
  EXPECT_FALSE(source.endOfStream());
  EXPECT_TRUE(source.readChunk2(buffer, 3, &got, log));
  EXPECT_EQ(std::string(buffer, got), "012");
}

TEST(MemoryDataSource, TheWholeBlockIsHandedOverUncopied) {
  char block[] = "abcdef";
  MemoryDataSource source;
  source.initializeMemSource(block, 6, true);
  EXPECT_EQ(source.getCrc(), crc32Buffer(block, 6));
  LogNull log;
  uint32_t got = 0;
  // The destination is the source's own block and the request covers all of it from position 0.
  // The same call at position 6 fails.
  EXPECT_TRUE(source.readChunk(block, 6, &got, log));
  EXPECT_EQ(got, 6u);
  EXPECT_EQ(source.getPosition(), 6);
  EXPECT_FALSE(source.readChunk(block, 6, &got, log)) << "only from the start";
  EXPECT_EQ(got, 0u);
}

TEST(MemoryDataSource, SeeksStopAtEitherEnd) {
  const char block[] = "0123456789";
  MemoryDataSource source;
  source.initializeMemSource(block, 10, false);
  LogNull log;
  // The rows form a chain, since a relative move starts where the row before ended: 4 - 7 is held
  // at 0, 0 + 25 at 10, then 10 - 3 gives 7. A held move still returns true. Reordering rows
  // changes the expected positions.
  const struct {
    bool absolute;
    int64_t move;
    int64_t position;
  } steps[] = {
      {true, 4, 4},  {false, -7, 0}, {false, 25, 10},       {false, -3, 7},
      {true, -1, 0}, {true, 11, 10}, {false, INT64_MIN, 0}, {false, INT64_MAX, 10},
  };
  for (const auto& step : steps) {
    EXPECT_TRUE(step.absolute ? source.seekAbsolute(step.move, log) : source.seekRelative(step.move, log));
    EXPECT_EQ(source.getPosition(), step.position) << step.move;
  }
  source.rewind();
  EXPECT_TRUE(source.discard(3, log));
  EXPECT_EQ(source.getPosition(), 3);
}

TEST(MemoryDataSource, ScanForSignature) {
  const uint8_t block[] = {9, 9, 9, 0x50, 0x4B, 0x03, 0x04, 1, 2, 3};
  MemoryDataSource source;
  source.initializeMemSource(block, sizeof block, false);
  int64_t skipped = -1;
  // The signature is matched in little-endian order, so 0x04034B50 is found as 50 4B 03 04. Three
  // bytes are skipped and the position ends behind the match, at 3 + 4 = 7.
  EXPECT_TRUE(source.scanForSignature(0x04034B50, &skipped));
  EXPECT_EQ(skipped, 3);
  EXPECT_EQ(source.getPosition(), 7);

  source.rewind();
  EXPECT_FALSE(source.scanForSignature(0x12345678, &skipped));
  // After a miss the last three bytes stay unread, too few to hold a four-byte signature: the
  // position is 10 - 3 = 7.
  EXPECT_EQ(source.getPosition(), int64_t(sizeof block) - 3);
  EXPECT_EQ(skipped, int64_t(sizeof block) - 3);
}

TEST(MemoryDataSource, AnAbortStopsDelivery) {
  const char block[] = "0123456789";
  MemoryDataSource source;
  source.initializeMemSource(block, 10, false);
  AbortingEvent event;
  ProgressMonitor monitor(&event, 10);
  source.setProgressMonitor(&monitor);
  RecordingLog log;
  char buffer[10];
  uint32_t got = 0;
  EXPECT_FALSE(source.readChunk(buffer, 8, &got, log));
  EXPECT_TRUE(log.has("info " + std::string(LogTexts::abortedMemoryRead)));
}

// A stream source that only knows how to read: discard falls back to reading.
class CountingSource : public DataSource {
 public:
  explicit CountingSource(int64_t size) : left_(size) {}
  bool readChunk(void*, uint32_t maxBytes, uint32_t* bytesRead, LogBase&) override {
    // Compared in 64 bits, and left_ is narrowed only when it is no larger than maxBytes, so a
    // large remainder cannot be cut down to a wrong count.
    uint32_t count = int64_t(maxBytes) < left_ ? maxBytes : uint32_t(left_);
    *bytesRead = count;
    left_ -= count;
    reads.push_back(count);
    return count != 0;
  }
  bool endOfStream() override { return left_ == 0; }

  // One entry per readChunk call; a read at the end would add a 0.
  std::vector<uint32_t> reads;

 private:
  int64_t left_;
};

TEST(DataSourceDefaults, DiscardReadsThroughAScratchBlock) {
  LogNull log;
  CountingSource shortSource(30000);
  EXPECT_TRUE(shortSource.discard(50000, log));
  // Running out early still counts as success, and the missing 0 entry shows that no read follows
  // once the end is reached.
  EXPECT_EQ(shortSource.reads, std::vector<uint32_t>({20000, 10000}));

  CountingSource longSource(100000);
  EXPECT_TRUE(longSource.discard(45000, log));
  EXPECT_EQ(longSource.reads, std::vector<uint32_t>({20000, 20000, 5000}));

  DataSource empty;
  uint32_t got = 5;
  EXPECT_FALSE(empty.readChunk(nullptr, 4, &got, log));
  EXPECT_EQ(got, 0u);
  EXPECT_TRUE(empty.endOfStream());
  EXPECT_TRUE(empty.discard(10, log));
  int64_t skipped = 7;
  EXPECT_FALSE(empty.scanForSignature(1, &skipped));
  EXPECT_EQ(skipped, 0);
}

}  // namespace
