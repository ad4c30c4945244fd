/*
 * Checks that base64 written to an output matches the string form, arrives in pieces of 256 bytes,
 * and stops at a failed write. Most tests encode into a sink that keeps each write as a separate
 * string, so both the text and its division can be examined; the last uses a real byte buffer
 * sink.
 */
#include "mail/core/ContentCoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/Output.h"
#include "mail/core/OutputDataBuffer.h"

namespace {

// Records each write; fails every write from failFrom on.
class RecordingSink : public Output {
 public:
  // The default limit is never reached, so such a sink accepts every write.
  explicit RecordingSink(size_t failFrom = SIZE_MAX) : failFrom_(failFrom) {}

  uint32_t writeItems(const void* data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor*, LogBase&) override {
    if (writes.size() >= failFrom_) {
      ++refused;
      // Zero items taken is how the sink reports failure.
      return 0;
    }
    writes.emplace_back(static_cast<const char*>(data), size_t(itemSize) * itemCount);
    return itemCount;
  }

  std::vector<std::string> writes;
  int refused = 0;

 private:
  size_t failFrom_;
};

std::string joined(const std::vector<std::string>& pieces) {
  std::string all;
  for (const std::string& piece : pieces) all += piece;
  return all;
}

// The factor 37 is odd, so the values repeat only after 256 bytes and lost or swapped pieces show
// up.
std::vector<uint8_t> patternBytes(int count) {
  std::vector<uint8_t> bytes(count);
  for (int i = 0; i < count; ++i) bytes[i] = uint8_t(i * 37 + 11);
  return bytes;
}

}  // namespace

TEST(Base64ToOutput, WritesExactlyTheStringFormInPiecesOf256) {
  struct Case {
    int byteCount;
    int lineLength;
  };
  // 57 bytes make 76 characters, exactly one full line, and 58 spill into a second. 190 and 191
  // bytes both make 256 characters before line breaks, with two and one padding characters.
  const Case cases[] = {{1, 76}, {57, 76}, {58, 76}, {190, 76}, {191, 76}, {1000, 76}, {1000, 10}, {5000, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.byteCount << " bytes, lines of " << c.lineLength);
    std::vector<uint8_t> bytes = patternBytes(c.byteCount);
    ContentCoding coder;
    coder.setLineLength(c.lineLength);
    StringBuffer expected;
    ASSERT_TRUE(coder.encodeBase64(bytes.data(), c.byteCount, expected));

    RecordingSink sink;
    LogNull log;
    ASSERT_TRUE(coder.encodeBase64ToOutput(bytes.data(), c.byteCount, sink, nullptr, log));
    EXPECT_EQ(std::string(expected.getString(), expected.getSize()), joined(sink.writes));
    // The last piece is exempt because it holds whatever remains.
    for (size_t i = 0; i + 1 < sink.writes.size(); ++i) EXPECT_EQ(256u, sink.writes[i].size());
  }
}

TEST(Base64ToOutput, NothingToWriteIsSuccess) {
  RecordingSink sink;
  LogNull log;
  ContentCoding coder;
  const char byte = 'x';
  EXPECT_TRUE(coder.encodeBase64ToOutput(nullptr, 10, sink, nullptr, log));
  EXPECT_TRUE(coder.encodeBase64ToOutput(&byte, 0, sink, nullptr, log));
  EXPECT_TRUE(sink.writes.empty());
}

TEST(Base64ToOutput, AFailedWriteStopsAndKeepsWhatWentBefore) {
  std::vector<uint8_t> bytes = patternBytes(3000);
  // 3000 bytes make 4000 characters, far more than three pieces, so the third write is certain to
  // come and be refused.
  RecordingSink sink(2);
  LogNull log;
  ContentCoding coder;
  EXPECT_FALSE(coder.encodeBase64ToOutput(bytes.data(), int(bytes.size()), sink, nullptr, log));
  EXPECT_EQ(2u, sink.writes.size());
  // A single refusal shows that the encoder neither retries nor goes on.
  EXPECT_EQ(1, sink.refused);
}

TEST(Base64ToOutput, IntoAByteBufferSink) {
  const char text[] = "Attachment bytes";
  DataBuffer target;
  OutputDataBuffer sink(&target);
  LogNull log;
  ContentCoding coder;
  ASSERT_TRUE(coder.encodeBase64ToOutput(text, int(sizeof text - 1), sink, nullptr, log));
  // Sixteen bytes leave one over after five groups of three, hence the two padding characters. The
  // short last line ends in CR LF too.
  EXPECT_EQ("QXR0YWNobWVudCBieXRlcw==\r\n",
            std::string(reinterpret_cast<const char*>(target.getData()), target.getSize()));
}
