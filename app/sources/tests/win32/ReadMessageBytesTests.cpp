#include "app/sources/ReadMessageBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sources/FindSenderLine.h"
#include "app/sources/MailListLoader.h"
#include "app/sources/tests/TestFiles.h"
#include "app/sources/tests/win32/TestApartment.h"
#include "platform/cdo/tests/CorpusMessages.h"
#include "platform/mfc/tests/CStringPrinting.h"

namespace {

void ExpectSameHeader(const ParsedMessageHeader& read, const ParsedMessageHeader& expected) {
  EXPECT_EQ(read.bcc, expected.bcc);
  EXPECT_EQ(read.cc, expected.cc);
  EXPECT_EQ(read.from, expected.from);
  EXPECT_EQ(read.to, expected.to);
  EXPECT_EQ(read.htmlBody, expected.htmlBody);
  EXPECT_EQ(read.textBody, expected.textBody);
  EXPECT_EQ(read.subject, expected.subject);
  EXPECT_EQ(read.date, expected.date);
}

// A corpus message's bytes, and what reading its file gives.
class ReadMessageBytesCorpus : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    path = CString(TESTDATA_DIR) + L"\\" + CString(GetParam().c_str());
    bytes = test_files::Read(path);
    ASSERT_FALSE(bytes.empty());
    fromFile = ReadMessageHeader(path, L"", fileHasAttachments);
  }
  const BYTE* Data() const { return reinterpret_cast<const BYTE*>(bytes.data()); }

  CString path;
  std::string bytes;
  ParsedMessageHeader fromFile;
  bool fileHasAttachments = false;
};

// Every message of the corpora reads from memory as the message list reads
// it from its file: each field, the date and whether it has attachments.
TEST_P(ReadMessageBytesCorpus, ReadsWhatTheFileReadingReads) {
  bool hasAttachments = !fileHasAttachments;
  const ParsedMessageHeader read = ReadMessageBytes(Data(), bytes.size(), path, hasAttachments);
  ExpectSameHeader(read, fromFile);
  EXPECT_EQ(hasAttachments, fileHasAttachments);
}

// The reading a list row takes gives the fields the row shows as the whole
// reading does; an empty sender is what the file's header lines then give.
TEST_P(ReadMessageBytesCorpus, ReadsTheListedFieldsAsTheFileReadingDoes) {
  bool hasAttachments = !fileHasAttachments;
  const TestApartment apartment;
  ParsedMessageHeader listed = ReadListedMessageBytes(Data(), bytes.size(), hasAttachments);
  if (listed.from.IsEmpty()) {
    ASSERT_TRUE(FindSenderLine(path, &listed.from));
  }
  EXPECT_EQ(listed.from, fromFile.from);
  EXPECT_EQ(listed.to, fromFile.to);
  EXPECT_EQ(listed.subject, fromFile.subject);
  EXPECT_EQ(listed.date, fromFile.date);
  EXPECT_EQ(hasAttachments, fileHasAttachments);
  EXPECT_EQ(listed.bcc, CString());
  EXPECT_EQ(listed.htmlBody, CString());
}

INSTANTIATE_TEST_SUITE_P(Corpora, ReadMessageBytesCorpus, testing::ValuesIn(corpusMessages()),
                         [](const testing::TestParamInfo<std::string>& info) { return corpusTestName(info.param); });

// A null sender names no one, so the sender comes from the file's header
// lines, as for a message read from its file: the file is the copy of the
// bytes.
TEST(ReadMessageBytes, TakesAMissingSenderFromTheFilesHeaderLines) {
  const std::string message = "From: <>\r\nSubject: no sender\r\n\r\nFrom: body\r\n";
  const CString path = test_files::Write(L"bytes-sender.eml", message);
  bool hasAttachments = true;
  const ParsedMessageHeader read =
      ReadMessageBytes(reinterpret_cast<const BYTE*>(message.data()), message.size(), path, hasAttachments);
  bool fileHasAttachments = true;
  ExpectSameHeader(read, ReadMessageHeader(path, L"", fileHasAttachments));
  EXPECT_EQ(read.from, L" <>");
  EXPECT_EQ(read.subject, L"no sender");
  EXPECT_FALSE(hasAttachments);
}

}  // namespace
