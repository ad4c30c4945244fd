/*
 * Checks how MessageStartRules decides, for a given client key, whether a "From" line separates
 * two messages in a mailbox. One entry point judges a complete line of text. The other scans raw
 * bytes from just after "From", moves the caller's offset along as it reads, and also depends on
 * which reader is asking. Both are driven by tables, and the last two tests pin the limits of the
 * byte scan: the count of valid bytes and the longest line kept.
 */
#include "app/sources/MessageStartRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LineCase {
  const wchar_t* key;
  const wchar_t* line;
  bool accepted;
};

// The same line can pass for one client and fail for another. "From x Sat, 3 Jan 2015 12:00:00"
// starts a message for SeaMonkey but not for Spicebird, which wants the year last. PocoMail and
// Mulberry need a zone after the year. Keys are compared with case, so thunderbird counts as
// unknown and accepts nothing here.
TEST(MessageStartRules, StartLinesPerClient) {
  const LineCase cases[] = {
      {L"Thunderbird", L"From - Sat Jan 03 12:00:00 2015", true},
      {L"Thunderbird", L"From - Sat Jan 03 12:00:00 2015\r", true},
      {L"SeaMonkey", L"From x Sat, 3 Jan 2015 12:00:00", true},
      {L"Thunderbird", L"From the desk of the editor", false},
      {L"Eudora", L"From ???@??? Mon Jan 05 10:11:12 2015", true},
      {L"Spicebird", L"From x Sat, 3 Jan 2015 12:00:00", false},
      {L"Spicebird", L"From x Sat Jan 3 12:00:00 2015", true},
      {L"AppleMail", L"From x Sat Jan 3 12:00:00 2015", true},
      {L"Opera", L"From x Sat Jan 3 12:00:00 2015 remote", true},
      {L"Opera", L"From x Sat Jan 3 12:00:00 2015", true},
      // The at-sign copy "Jan 05 10:11:12 2015", and zones of either sign.
      {L"PocoMail", L"From someone@example.com Mon Jan 05 10:11:12 2015 -0800", true},
      {L"PocoMail", L"From someone@example.com Mon Jan 05 10:11:12 2015 +0100", true},
      {L"PocoMail", L"From some-one@example.com Mon Jan 05 10:11:12 2015 -0800", true},
      {L"Mulberry", L"From someone Mon Jan 05 10:11:12 2015 +0100", true},
      {L"Mulberry", L"From someone Mon Jan 05 10:11:12 2015 -0800", true},
      {L"PocoMail", L"From someone Mon Jan 05 10:11:12 2015", false},
      {L"PocoMail", L"From someone@example.com Mon Jan 05 10:11:12 2015", false},
      // Web mail: the zone dropped, the year appended.
      {L"WebMailExport", L"From someone@example.com Mon Jan 05 10:11:12 +0100 2015", true},
      {L"WebMailExport", L"From someone@example.com Mon Jan 05 10:11:12 -0800 2015", true},
      {L"WebMailExport", L"From someone@example.com Mon Jan 05 10:11:12 2015", false},
      // Clients with one message per file, and unknown keys.
      {L"Sparrow", L"From x Sat Jan 3 12:00:00 2015", false},
      {L"ClawsMail", L"From x Sat Jan 3 12:00:00 2015", false},
      {L"thunderbird", L"From x Sat Jan 3 12:00:00 2015", false},
  };
  // Builds a new rules object per case, so no case can lean on the one before.
  for (const LineCase& c : cases) {
    EXPECT_EQ(MessageStartRules(c.key).IsMessageStartLine(c.line), c.accepted)
        << CStringA(c.key).GetString() << ": " << CStringA(c.line).GetString();
  }
}

struct BufferCase {
  const wchar_t* key;
  // Part of the question, not just a label: Mulberry's line is refused for the main frame and
  // accepted for both pages.
  MailboxReader reader;
  std::string block;  // begins with "From"
  bool accepted;
  LONGLONG offsetAfter;  // -1: not checked
};

// The offset matters as much as the answer, since it tells where reading stopped. The Thunderbird
// line has 31 bytes before its line end: a LF leaves the offset at 32, a CR LF at 33 for the main
// frame, but the path page stops after the CR at 32. The offset moves on refusal too, as in
// AppleMail's "From x", which ends at 7. It stays at 4 where the client has no buffer test for
// that reader, as with ClawsMail in the main frame.
TEST(MessageStartRules, BufferTestPerClientAndReader) {
  const MailboxReader frame = MailboxReader::MainFrame;
  const MailboxReader pathPage = MailboxReader::PathPage;
  const MailboxReader clientPage = MailboxReader::ClientPage;
  const MailboxReader tree = MailboxReader::FolderTree;
  const BufferCase cases[] = {
      {L"Thunderbird", frame, "From - Sat Jan 03 12:00:00 2015\nX-Mozilla-Status: 0001\n", true, 32},
      {L"Thunderbird", frame, "From - Sat Jan 03 12:00:00 2015\r\nBody", true, 33},
      // A bare "From " line followed by the status header.
      {L"Thunderbird", frame, "From \nX-Mozilla-Status: 0001\nSubject: x\n", true, -1},
      {L"Thunderbird", frame, "From \r\nX-Mozilla-Status: 0001\r\n", false, -1},
      {L"Thunderbird", frame, "From \nSubject: x\n", false, -1},
      {L"Thunderbird", pathPage, "From \nX-Mozilla-Status: 0001\n", true, -1},
      {L"Thunderbird", pathPage, "From \r\nX-Mozilla-Status: 0001\r\n", false, 6},
      // The path page stops at a CR and leaves it out.
      {L"Thunderbird", pathPage, "From - Sat Jan 03 12:00:00 2015\r\n", true, 32},
      // CR-first clients keep the CR and stop before a LF.
      {L"Eudora", frame, "From x Sat, 3 Jan 2015 12:00:00\rnext", true, 32},
      {L"Eudora", frame, "From x Sat, 3 Jan 2015 12:00:00\nnext", true, 31},
      {L"Spicebird", frame, "From x Sat Jan 3 12:00:00 2015\r\n", true, 31},
      {L"PocoMail", frame, "From x Sat Jan 3 12:00:00 2015 +0100\r", true, -1},
      {L"PocoMail", frame, "From x Sat Jan 3 12:00:00 2015 -0800\r", true, -1},
      // Mulberry mailboxes are known by name only, except on the pages.
      {L"Mulberry", frame, "From x Sat Jan 3 12:00:00 2015 +0100\r", false, -1},
      {L"Mulberry", pathPage, "From x Sat Jan 3 12:00:00 2015 +0100\r", true, -1},
      {L"Mulberry", clientPage, "From x Sat Jan 3 12:00:00 2015 +0100\r", true, -1},
      {L"WebMailExport", frame, "From a@b Mon Jan 05 10:11:12 +0100 2015\n", false, 4},
      // LF-first clients stop before a CR.
      {L"AppleMail", frame, "From x Sat Jan 3 12:00:00 2015\r\n", true, 30},
      {L"Opera", frame, "From x Sat Jan 3 12:00:00 2015 remote\n", true, -1},
      // Too short for a date test, and the end of the valid bytes.
      {L"AppleMail", frame, "From x\n", false, 7},
      {L"ClawsMail", frame, "From x Sat Jan 3 12:00:00 2015\n", false, 4},
      // The tree tries four layouts, whatever the client.
      {L"ClawsMail", tree, "From x Sat Jan 3 12:00:00 2015\r\n", true, 31},
      {L"ClawsMail", tree, "From x Sat, 3 Jan 2015 12:00:00\n", true, -1},
      {L"ClawsMail", tree, "From x Sat Jan 3 12:00:00 2015 -0800\n", true, -1},
      {L"ClawsMail", tree, "From x about lunch on Saturday\n", false, -1},
  };
  for (const BufferCase& c : cases) {
    // The scan expects the offset just past the four letters of "From", which the caller has
    // already matched.
    LONGLONG offset = 4;
    const bool accepted = MessageStartRules(c.key).IsMessageStartInBuffer(
        reinterpret_cast<const BYTE*>(c.block.data()), offset, static_cast<LONGLONG>(c.block.size()), c.reader);
    // Names the reader by its number, because one key and block can appear under several readers.
    EXPECT_EQ(accepted, c.accepted) << CStringA(c.key).GetString() << " reader " << static_cast<int>(c.reader) << ": "
                                    << c.block;
    if (c.offsetAfter >= 0) {
      EXPECT_EQ(offset, c.offsetAfter) << c.block;
    }
  }
}

// The block itself holds a valid line, so reading beyond the 27 counted bytes would find the year
// at index 27 and wrongly accept it.
TEST(MessageStartRules, BufferTestNeverReadsPastTheCount) {
  const std::string block = "From - Sat Jan 03 12:00:00 2015\n";
  LONGLONG offset = 4;
  // The count ends the bytes before the year: no date, and no byte beyond.
  EXPECT_FALSE(MessageStartRules(L"Thunderbird")
                   .IsMessageStartInBuffer(reinterpret_cast<const BYTE*>(block.data()), offset, 27));
  EXPECT_EQ(offset, 27);
}

// The padding fills bytes 5 to 124, so the date starts well after the scan gives up. The offset
// has moved 100 bytes to 104 and still stands inside the padding, which means a refused long line
// is not skipped to its end.
TEST(MessageStartRules, BufferTestKeepsAtMostNinetyNineBytesOfALine) {
  const std::string padding(120, 'x');
  const std::string block = "From " + padding + " Sat Jan 03 12:00:00 2015\n";
  LONGLONG offset = 4;
  EXPECT_FALSE(MessageStartRules(L"AppleMail")
                   .IsMessageStartInBuffer(reinterpret_cast<const BYTE*>(block.data()), offset,
                                           static_cast<LONGLONG>(block.size())));
  EXPECT_EQ(offset, 4 + 100);
}

}  // namespace
