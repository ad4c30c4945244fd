/*
 * Drives MboxSplitter over files of known content and checks where it cuts them. Split reads a
 * CFile64 block by block and hands the bytes to a MessageSink in pieces, then reports the end of
 * each message with its offsets; the sink's answer decides whether it goes on. CollectingSink puts
 * the pieces together again, so offsets and bytes can be checked against each other. The same
 * texts are split with many block sizes, since the result must not depend on where a read happens
 * to end. Further tests compare with splits made by Python, stop early, and let a read fail.
 */
#include "app/sources/MboxSplitter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/sources/tests/TestFiles.h"

namespace {

// One finished message: its range in the file, end excluded, and the bytes that arrived for it.
struct CutMessage {
  LONGLONG start;
  LONGLONG end;
  std::string bytes;
};

// Gathers the pieces of the current message in m_pending until its end is reported, and only then
// files them as a message. Bytes still pending after a split belong to a message that was never
// ended.
class CollectingSink : public MessageSink {
 public:
  explicit CollectingSink(size_t stopAfter = 0) : m_stopAfter(stopAfter) {}

  bool OnMessageBytes(const BYTE* bytes, size_t count) override {
    m_pending.append(reinterpret_cast<const char*>(bytes), count);
    largestPiece = std::max(largestPiece, count);
    return true;
  }
  bool OnMessageEnd(LONGLONG start, LONGLONG end) override {
    messages.push_back({start, end, m_pending});
    m_pending.clear();
    // A limit of 0 never stops. With a limit of 1 the first message gives 1 < 1, which is false,
    // and the split ends there.
    return m_stopAfter == 0 || messages.size() < m_stopAfter;
  }

  // The bytes of a message not ended yet.
  const std::string& pending() const { return m_pending; }

  std::vector<CutMessage> messages;
  size_t largestPiece = 0;

 private:
  std::string m_pending;
  size_t m_stopAfter;
};

// Offsets at which the messages of text start, split by the given client.
std::vector<LONGLONG> StartsOf(const std::string& text, const wchar_t* key, DWORD blockSize, bool broken = false) {
  const CString path = test_files::Write(L"split.mbox", text);
  CFile64 file;
  EXPECT_TRUE(file.OpenForReading(path));
  CollectingSink sink;
  EXPECT_EQ(MboxSplitter(key, broken, blockSize).Split(file, sink), SplitResult::Finished);
  std::vector<LONGLONG> starts;
  // The messages must cover the file without gap or overlap: the first starts at 0 and each later
  // one where the one before it ended. An empty file passes with no messages, as the joined bytes
  // are then empty too.
  LONGLONG expectedStart = 0;
  std::string joined;
  for (const CutMessage& message : sink.messages) {
    EXPECT_EQ(message.start, expectedStart) << "messages follow each other";
    EXPECT_EQ(message.bytes.size(), static_cast<size_t>(message.end - message.start));
    starts.push_back(message.start);
    expectedStart = message.end;
    joined += message.bytes;
  }
  EXPECT_EQ(joined, text) << "every byte is in exactly one message, in order";
  return starts;
}

struct SplitCase {
  const char* what;
  const wchar_t* key;
  std::string text;
  // Offsets in text at which messages are expected to start.
  std::vector<LONGLONG> starts;
  // Passed on to the splitter: in a broken mailbox a From line needs no date to split.
  bool broken;
};

// Both separators are 32 bytes long and kBody is 18, so a message made of the two takes 50 bytes.
// That is where the 50 and 100 in the expected offsets come from.
const std::string kSep1 = "From - Sat Jan 03 12:00:00 2015\n";
const std::string kSep2 = "From - Sun Jan 04 12:00:00 2015\n";
const std::string kBody = "Subject: x\n\nbody\n\n";

const SplitCase kSplitCases[] = {
    {"no separator gives one message", L"Thunderbird", "Subject: x\n\nbody\n", {0}, false},
    {"an empty file gives none", L"Thunderbird", "", {}, false},
    {"two dated separators", L"Thunderbird", kSep1 + kBody + kSep2 + kBody, {0, 50}, false},
    {"bytes before the first separator are cut as a message from 0",
     L"Thunderbird",
     "junk\n" + kSep1 + kBody + kSep2 + kBody,
     {0, 5, 55},
     false},
    {"a dated From in the middle of a line never splits",
     L"Eudora",
     "From x Sat, 3 Jan 2015 12:00:00\r\nwe said From x Sat, 3 Jan 2015 12:00:00\r\n",
     {0},
     false},
    {"an undated From line does not split", L"Thunderbird", kSep1 + "\nFrom my desk\n" + kBody, {0}, false},
    {"a broken mailbox splits at every From line", L"Thunderbird", kSep1 + "\nFrom my desk\n" + kBody, {0, 33}, true},
    {"one message per file never splits", L"ClawsMail", kSep1 + kBody + kSep2 + kBody, {0}, true},
    {"a bare separator before Return-Path",
     L"Thunderbird",
     kSep1 + kBody + "From \r\nReturn-Path: <a@b>\r\n",
     {0, 50},
     false},
    {"26 characters are too many for the quick acceptance",
     L"Thunderbird",
     kSep1 + kBody + "From - \r\nX-Mozilla-Status: 0001\r\n",
     {0},
     false},
    {"CR LF separators",
     L"Thunderbird",
     "From - Sat Jan 03 12:00:00 2015\r\nA\r\n\r\nFrom - Sun Jan 04 12:00:00 2015\r\nB\r\n",
     {0, 38},
     false},
    {"CR-only line ends",
     L"Eudora",
     "From x Sat, 3 Jan 2015 12:00:00\rA\r\rFrom x Sun, 4 Jan 2015 12:00:00\rB\r",
     {0, 35},
     false},
    {"a final separator line with its line end",
     L"AppleMail",
     "From x Sat Jan 3 12:00:00 2015\nA\n\nFrom x Sun Jan 4 12:00:00 2015\n",
     {0, 34},
     false},
    {"a separator at the very end without a line end stays with the message before",
     L"AppleMail",
     "From x Sat Jan 3 12:00:00 2015\nA\n\nFrom x Sun Jan 4 12:00:00 2015",
     {0},
     false},
    {"even in a broken mailbox", L"Thunderbird", kSep1 + kBody + "From my desk", {0}, true},
    {"a zone of either sign",
     L"PocoMail",
     "From a@b Mon Jan 05 10:11:12 2015 -0800\r\nA\r\nFrom a@b Tue Jan 06 10:11:12 2015 +0100\r\nB\r\n",
     {0, 44},
     false},
};

// With a size of 1 no start line is ever seen whole in one read, while the default size takes
// these short texts in a single block.
const DWORD kBlockSizes[] = {1, 2, 3, 5, 7, 13, 31, 64, MboxSplitter::kDefaultBlockSize};

TEST(MboxSplitter, SplitsOnlyAtStartLinesWhateverTheBlockSize) {
  for (const SplitCase& c : kSplitCases) {
    // Every small block size puts a block boundary inside each start line.
    for (DWORD blockSize : kBlockSizes) {
      EXPECT_EQ(StartsOf(c.text, c.key, blockSize, c.broken), c.starts) << c.what << ", blocks of " << blockSize;
    }
  }
}

TEST(MboxSplitter, AStartLineLongerThanTheLimitIsNoStartLine) {
  // Both lines begin with From and end in a valid date, so length is all that tells them apart.
  // The short one, 1033 bytes with its line end, must still split at 50.
  const std::string longLine =
      "From x " + std::string(MboxSplitter::kMaxStartLine, 'y') + " Sat Jan 03 12:00:00 2015\n";
  const std::string shortLine = "From x " + std::string(1000, 'y') + " Sat Jan 03 12:00:00 2015\n";
  for (DWORD blockSize : {DWORD{4096}, DWORD{MboxSplitter::kDefaultBlockSize}}) {
    EXPECT_EQ(StartsOf(kSep1 + kBody + longLine + kBody, L"Thunderbird", blockSize), std::vector<LONGLONG>{0});
    EXPECT_EQ(StartsOf(kSep1 + kBody + shortLine + kBody, L"Thunderbird", blockSize), (std::vector<LONGLONG>{0, 50}));
  }
}

TEST(MboxSplitter, AStopFromTheSinkEndsTheSplit) {
  const CString path = test_files::Write(L"stop.mbox", kSep1 + kBody + kSep2 + kBody + kSep1 + kBody);
  CFile64 file;
  ASSERT_TRUE(file.OpenForReading(path));
  // The file holds three messages, so one collected message shows that nothing more was delivered
  // after the sink said stop.
  CollectingSink sink(1);
  EXPECT_EQ(MboxSplitter(L"Thunderbird", false, 16).Split(file, sink), SplitResult::Stopped);
  EXPECT_EQ(sink.messages.size(), 1u);
}

TEST(MboxSplitter, DeliversInPiecesNoLargerThanABlockAndAStartLine) {
  std::string text = kSep1;
  // Makes a first message of about 740,000 bytes, far more than a block, so it has to arrive in
  // many pieces.
  for (int i = 0; i < 20000; ++i) text += "a body line that goes on for a while\n";
  text += "\n" + kSep2 + kBody;
  const CString path = test_files::Write(L"pieces.mbox", text);
  CFile64 file;
  ASSERT_TRUE(file.OpenForReading(path));
  CollectingSink sink;
  const DWORD blockSize = 4096;
  EXPECT_EQ(MboxSplitter(L"Thunderbird", false, blockSize).Split(file, sink), SplitResult::Finished);
  ASSERT_EQ(sink.messages.size(), 2u);
  // Allows 4096 + 32 bytes: a block, and the start of a possible separator held back from the
  // block before. A splitter that gathered whole messages in memory would fail here.
  EXPECT_LE(sink.largestPiece, blockSize + kSep1.size());
}

// Python's mailbox module read the corpus; tools/make-mbox-splits wrote
// what it found. Our messages start where Python's do; Python leaves the
// blank line before a separator out of the message, we keep it.
std::vector<std::pair<LONGLONG, LONGLONG>> ReadExpectedSplit(const CString& path) {
  std::vector<std::pair<LONGLONG, LONGLONG>> split;
  std::string text = test_files::Read(path);
  long long start = 0;
  long long stop = 0;
  int used = 0;
  // The %n stores how many characters were used and is not counted in the result, so 2 means that
  // both numbers were read. The \n in the format takes any run of white space, and the loop ends
  // at the first place where no pair follows.
  for (const char* at = text.c_str(); std::sscanf(at, "%lld %lld\n%n", &start, &stop, &used) == 2; at += used) {
    split.emplace_back(start, stop);
  }
  return split;
}

TEST(MboxSplitter, SplitsTheCorpusAsPythonsMailboxReadsIt) {
  const wchar_t* const corpus[] = {L"thunderbird-mboxo", L"mboxrd-asctime", L"crlf", L"final-without-newline",
                                   L"large-message"};
  for (const wchar_t* name : corpus) {
    const CString base = CString(TESTDATA_DIR) + L"\\mbox-corpus\\" + name;
    const std::string bytes = test_files::Read(base + L".mbox");
    const auto expected = ReadExpectedSplit(base + L".split");
    // An empty list would mean that there is nothing to compare with, so it fails here by name.
    ASSERT_FALSE(expected.empty()) << CStringA(name).GetString();
    for (const wchar_t* key : {L"Thunderbird", L"AppleMail", L"Eudora"}) {
      for (DWORD blockSize : {DWORD{17}, DWORD{MboxSplitter::kDefaultBlockSize}}) {
        // Opened anew for each run, because a split leaves the file's position behind what it has
        // read.
        CFile64 file;
        ASSERT_TRUE(file.OpenForReading(base + L".mbox"));
        CollectingSink sink;
        ASSERT_EQ(MboxSplitter(key, false, blockSize).Split(file, sink), SplitResult::Finished);
        const std::string where = CStringA(name).GetString() + std::string(" as ") + CStringA(key).GetString();
        ASSERT_EQ(sink.messages.size(), expected.size()) << where;
        for (size_t i = 0; i < expected.size(); ++i) {
          const CutMessage& message = sink.messages[i];
          EXPECT_EQ(message.start, expected[i].first) << where << " message " << i;
          EXPECT_EQ(message.bytes,
                    bytes.substr(static_cast<size_t>(message.start), static_cast<size_t>(message.end - message.start)))
              << where << " message " << i;
          const std::string python = bytes.substr(static_cast<size_t>(expected[i].first),
                                                  static_cast<size_t>(expected[i].second - expected[i].first));
          // What our message has beyond Python's. The min keeps substr from throwing when our
          // message is the shorter one; the comparison that follows then reports the difference.
          const std::string extra = message.bytes.substr(std::min(python.size(), message.bytes.size()));
          EXPECT_EQ(message.bytes.substr(0, python.size()), python) << where << " message " << i;
          EXPECT_TRUE(extra.empty() || extra == "\n")
              << where << " message " << i << " ends with more than a blank line";
        }
      }
    }
  }
}

// A file whose reads fail once so many bytes (a whole number of blocks)
// have been read, as a disk error or another program's lock leaves it.
class FileFailingAfter : public CFile64 {
 public:
  explicit FileFailingAfter(size_t readable) : m_readable(readable) {}
  DWORD Read(void* buffer, DWORD count) override {
    // Answers 0, as a read at the end of the file would, while GetLength is not overridden and
    // still tells the full length. The limit is checked before a read and does not shorten it,
    // hence the need for whole blocks.
    if (m_read >= m_readable) return 0;
    const DWORD read = CFile64::Read(buffer, count);
    m_read += read;
    return read;
  }

 private:
  size_t m_readable;
  size_t m_read = 0;
};

// The messages before the failure end as usual; every byte read of the
// one it cuts short reaches the sink, whose end the split leaves open, and
// the split tells where that message starts and where the bytes read end.
TEST(MboxSplitter, AReadThatFailsHandsOnEveryByteReadAndSaysWhere) {
  const std::string text = kSep1 + kBody + kSep2 + kBody + kSep1 + kBody;
  const CString path = test_files::Write(L"split-failing.mbox", text);
  // The text is three messages of 50 bytes, read in blocks of 16. After 96 bytes the second
  // separator, at 50 to 82, has been read whole, so one message has ended and the one at 50 is
  // open. After 64 bytes that separator is cut, so nothing has ended and its first 14 bytes count
  // as part of the message at 0.
  const struct {
    size_t readable;
    size_t ended;
    LONGLONG openStart;
  } cases[] = {
      {96, 1, 50},
      {144, 2, 100},
      // A start line the failure cuts short is no start line.
      {64, 0, 0},
  };
  for (const auto& c : cases) {
    FileFailingAfter file(c.readable);
    ASSERT_TRUE(file.OpenForReading(path));
    CollectingSink sink;
    // Kept in a variable, unlike in the other tests, because it is asked after the split where it
    // got to.
    MboxSplitter splitter(L"Thunderbird", false, 16);
    ASSERT_EQ(splitter.Split(file, sink), SplitResult::ReadFailed) << c.readable;
    const LONGLONG readEnd = static_cast<LONGLONG>(c.readable);
    EXPECT_EQ(sink.messages.size(), c.ended) << c.readable;
    EXPECT_EQ(splitter.OpenMessageStart(), c.openStart) << c.readable;
    EXPECT_EQ(splitter.ReadEnd(), readEnd) << c.readable;
    // For 96 readable bytes these are the 46 from 50 on, so the sink can still keep what was read
    // of the message cut short.
    EXPECT_EQ(sink.pending(), text.substr(static_cast<size_t>(c.openStart), static_cast<size_t>(readEnd - c.openStart)))
        << c.readable;
  }
}

}  // namespace
