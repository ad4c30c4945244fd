/*
 * Checks the file sink, then the memory sink that can move its content to a file. The file tests
 * run the sink inside an inner scope and read the result after it closes. The reroute tests set a
 * planned size and watch which write crosses it, what happens to the bytes already held, and how
 * the sink carries on when the file cannot be opened.
 */
#include "mail/core/OutputFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FileTestSupport.h"
#include "RecordingLog.h"
#include "SinkTestSupport.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/LogTexts.h"
#include "mail/core/OutputDataBuffer.h"
#include "mail/core/ProgressMonitor.h"

namespace {

// The sink holds its file exclusively, so the content is read once the sink is gone.
TEST(OutputFile, WritesSeeksAndResets) {
  ScratchFile file("output-file.bin");
  file.write("stale content");
  LogNull log;
  {
    OutputFile sink;
    StringBuffer name;
    sink.getName(name);
    EXPECT_STREQ(name.getString(), "file");

    ASSERT_TRUE(sink.openForWrite(file.path().c_str(), log));
    sink.getName(name);
    EXPECT_EQ(std::string(name.getString()), "file: " + file.path());
    EXPECT_EQ(sink.writeItems("abcdefghijkl", 4, 3, nullptr, log), 3u);
    EXPECT_EQ(sink.getPosition(), 12);
    // Writing in the middle replaces two bytes and keeps the rest, so the end is still 12 and not
    // 4.
    ASSERT_TRUE(sink.seekTo(2, log));
    EXPECT_TRUE(sink.writeSb(StringBuffer("XY"), nullptr, log));
    EXPECT_EQ(sink.getPosition(), 4);
    ASSERT_TRUE(sink.seekToEnd(log));
    EXPECT_EQ(sink.getPosition(), 12);
    EXPECT_EQ(sink.writeItems("!", 1, 1, nullptr, log), 1u);
    EXPECT_EQ(sink.writeItems("!", 0, 1, nullptr, log), 0u);
  }
  EXPECT_EQ(file.read(), "abXYefghijkl!");
  {
    OutputFile sink;
    ASSERT_TRUE(sink.openForWrite(file.path().c_str(), log));
    EXPECT_EQ(sink.writeItems("discarded", 9, 1, nullptr, log), 1u);
    // Reset has to cut the file as well as move the position; with the position alone, "new" over
    // "discarded" would leave "newcarded".
    ASSERT_TRUE(sink.resetOutput(log));
    EXPECT_EQ(sink.getPosition(), 0);
    EXPECT_EQ(sink.writeItems("new", 3, 1, nullptr, log), 1u);
  }
  EXPECT_EQ(file.read(), "new");
}

TEST(OutputFile, AnAbortWritesNothing) {
  ScratchFile file("output-abort.bin");
  RecordingLog log;
  {
    OutputFile sink;
    ASSERT_TRUE(sink.openForWrite(file.path().c_str(), log));
    AbortingEvent event;
    ProgressMonitor monitor(&event, 10);
    // The abort is noticed before any byte goes out: no item is counted, the position stays 0 and
    // the file stays empty.
    EXPECT_EQ(sink.writeItems("0123456789", 10, 1, &monitor, log), 0u);
    EXPECT_TRUE(log.has("info " + std::string(LogTexts::abortedFileWrite)));
    EXPECT_EQ(sink.getPosition(), 0);
  }
  EXPECT_EQ(file.read(), "");
}

TEST(OutputDataBufferReroute, MovesToTheFileOnceThePlannedSizeIsPassed) {
  ScratchFile file("output-reroute.bin");
  RecordingLog log;
  DataBuffer buffer;
  buffer.appendStr("head:");
  // Held by pointer so that the sink, and with it the file, can be closed before the content is
  // read while buffer and log live on.
  auto sinkOwner = std::make_unique<OutputDataBuffer>(&buffer);
  OutputDataBuffer& sink = *sinkOwner;
  sink.setReroute(20, file.path().c_str());
  EXPECT_EQ(sink.writeItems("12345", 5, 1, nullptr, log), 1u);
  EXPECT_FALSE(sink.isRerouted()) << "5 + 5 + 8 stays within 20";
  // The size is checked before the write: 10 held + 6 new + 8 = 24 passes 20, so the held bytes
  // move to the file first and these follow them.
  EXPECT_EQ(sink.writeItems("abcdef", 6, 1, nullptr, log), 1u);
  EXPECT_TRUE(sink.isRerouted());
  EXPECT_EQ(buffer.getSize(), 0u);
  EXPECT_EQ(sink.writeItems("!", 1, 1, nullptr, log), 1u);
  // The position spans both places: 5 + 5 + 6 bytes and the final one make 17.
  EXPECT_EQ(sink.getPosition(), 17);
  StringBuffer name;
  sink.getName(name);
  EXPECT_STREQ(name.getString(), "memory");
  EXPECT_TRUE(log.has("info " + std::string(LogTexts::rerouting)));
  EXPECT_TRUE(log.has("long rerouteSize=20"));
  sinkOwner.reset();
  EXPECT_EQ(file.read(), "head:12345abcdef!");
}

TEST(OutputDataBufferReroute, AnEmptyBufferMovesNothingAndARefusedFileKeepsMemory) {
  ScratchFile file("output-reroute-empty.bin");
  LogNull log;
  DataBuffer buffer;
  {
    OutputDataBuffer sink(&buffer);
    sink.setReroute(10, file.path().c_str());
    // 0 + 10 + 8 passes the limit of 10 on the very first write, so the file receives it with
    // nothing to move beforehand.
    EXPECT_EQ(sink.writeItems("0123456789", 10, 1, nullptr, log), 1u);
    EXPECT_TRUE(sink.isRerouted());
  }
  EXPECT_EQ(file.read(), "0123456789");

  DataBuffer kept;
  OutputDataBuffer refused(&kept);
  // The folder does not exist, so the file cannot be opened. The sink then stays in memory and
  // goes on accepting writes past the limit, 10 + 2 = 12 bytes.
  refused.setReroute(10, (std::string(TEST_OUTPUT_DIR) + "/no-such-folder/x.bin").c_str());
  EXPECT_EQ(refused.writeItems("0123456789", 10, 1, nullptr, log), 1u);
  EXPECT_FALSE(refused.isRerouted());
  EXPECT_EQ(refused.writeItems("ab", 2, 1, nullptr, log), 1u);
  EXPECT_EQ(kept.getSize(), 12u);
}

}  // namespace
