#include "app/sources/ParallelMessageReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sources/ReadMessageBytes.h"
#include "app/sources/tests/TestFiles.h"
#include "app/sources/tests/win32/TestApartment.h"
#include "platform/cdo/tests/CorpusMessages.h"
#include "platform/mfc/tests/CStringPrinting.h"

namespace {

std::vector<BYTE> Bytes(const std::string& text) { return std::vector<BYTE>(text.begin(), text.end()); }

// A message that takes far longer to read than the small ones after it.
std::string LargeMessage() {
  std::string large = "From: Anna <anna@example.org>\r\nSubject: large\r\n\r\n";
  while (large.size() < (4u << 20)) large += "a line of a body long enough to be read last of all\r\n";
  return large;
}

// The messages as the reader gets them: a large one first, then the corpora.
std::vector<std::string> Messages() {
  std::vector<std::string> messages{LargeMessage()};
  for (const std::string& name : corpusMessages())
    messages.push_back(test_files::Read(CString(TESTDATA_DIR) + L"\\" + CString(name.c_str())));
  return messages;
}

ParallelMessageReader::Message Queued(const std::string& bytes, LONGLONG number) {
  ParallelMessageReader::Message message;
  message.bytes = Bytes(bytes);
  message.start = number;
  message.end = number + 1;
  return message;
}

// However the threads share the messages out, each comes back in the order
// queued, with its own bytes, read as a reading on this thread reads it.
TEST(ParallelMessageReader, HandsEveryMessageBackInOrderReadAsItIsAlone) {
  const std::vector<std::string> messages = Messages();
  ASSERT_GT(messages.size(), 20u);
  const TestApartment apartment;
  ParallelMessageReader reader(4);
  size_t taken = 0;
  auto takeOldest = [&] {
    ParallelMessageReader::Message message;
    ASSERT_TRUE(reader.TakeOldest(message));
    SCOPED_TRACE("message " + std::to_string(taken));
    ASSERT_EQ(message.start, static_cast<LONGLONG>(taken));
    const std::string& expected = messages[taken];
    EXPECT_TRUE(message.bytes == Bytes(expected));
    bool hasAttachments = !message.hasAttachments;
    const ParsedMessageHeader alone =
        ReadListedMessageBytes(reinterpret_cast<const BYTE*>(expected.data()), expected.size(), hasAttachments);
    EXPECT_EQ(message.header.from, alone.from);
    EXPECT_EQ(message.header.to, alone.to);
    EXPECT_EQ(message.header.subject, alone.subject);
    EXPECT_EQ(message.header.date, alone.date);
    EXPECT_EQ(message.hasAttachments, hasAttachments);
    ++taken;
  };
  for (size_t i = 0; i < messages.size(); ++i) {
    while (!reader.HasRoom(messages[i].size())) takeOldest();
    reader.Queue(Queued(messages[i], static_cast<LONGLONG>(i)));
  }
  while (!reader.IsEmpty()) takeOldest();
  EXPECT_EQ(taken, messages.size());
  ParallelMessageReader::Message none;
  EXPECT_FALSE(reader.TakeOldest(none));
}

// Messages dropped at a stop are gone, read or not; the reader reads what
// is queued after them.
TEST(ParallelMessageReader, DiscardsWhatIsQueuedAndReadsOnAfterwards) {
  ParallelMessageReader reader(2);
  reader.Queue(Queued(LargeMessage(), 0));
  reader.Queue(Queued("From: Ben <ben@example.org>\r\nSubject: dropped\r\n\r\nBody\r\n", 1));
  reader.Discard();
  EXPECT_TRUE(reader.IsEmpty());
  reader.Queue(Queued("From: Carla <carla@example.org>\r\nSubject: after\r\n\r\nBody\r\n", 2));
  ParallelMessageReader::Message message;
  ASSERT_TRUE(reader.TakeOldest(message));
  EXPECT_EQ(message.start, 2);
  EXPECT_EQ(message.header.subject, L"after");
  EXPECT_TRUE(reader.IsEmpty());
}

// At most a few messages a thread wait, and no more bytes than a bound,
// but one message larger than that bound still goes in alone.
TEST(ParallelMessageReader, BoundsWhatWaits) {
  ParallelMessageReader reader(1);
  const std::string small = "From: Ben <ben@example.org>\r\nSubject: small\r\n\r\nBody\r\n";
  size_t queued = 0;
  while (reader.HasRoom(small.size()) && queued < 100) reader.Queue(Queued(small, static_cast<LONGLONG>(queued++)));
  EXPECT_LT(queued, 100u);
  reader.Discard();
  const size_t huge = 100u << 20;
  EXPECT_TRUE(reader.HasRoom(huge));
  reader.Queue(Queued(small, 0));
  EXPECT_FALSE(reader.HasRoom(huge));
}

}  // namespace
