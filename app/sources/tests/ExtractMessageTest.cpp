/*
 * Runs ExtractMessage on mailboxes of known bytes and compares the file it writes with the slice
 * expected. A MessageLocator gives the mailbox and the range, start included and end excluded, and
 * an optional callback converts each block on its way to the output. A success must give exactly
 * the bytes of the range, and a refusal must leave no new file and no changed one. Because an
 * existing output makes the extraction fail, the tests clear the output path before they extract
 * to it.
 */
#include "app/sources/ExtractMessage.h"

#include <gtest/gtest.h>

#include <string>

#include "app/sources/LineEndConverter.h"
#include "app/sources/tests/TestFiles.h"

namespace {

const std::string kFirst = "From a@example.com Mon Jan  5 10:11:12 2015\r\nSubject: one\r\n\r\nfirst\r\n";
// A NUL byte inside a message is message text like any other byte.
const char kSecondBytes[] = "From b@example.com Mon Jan  5 10:11:13 2015\r\nSubject: two\r\n\r\nsec\0ond\r\n";
// The length is passed because a string built from the bare literal would stop at the inner NUL.
// One is taken off for the NUL that ends the literal.
const std::string kSecond(kSecondBytes, sizeof(kSecondBytes) - 1);
const std::string kThird = "From c@example.com Mon Jan  5 10:11:14 2015\r\nSubject: three\r\n\r\nthird\r\n";

// Gives a path at which no file exists. Without the deletion, the result of an earlier case or run
// would make the next extraction refuse.
CString Output(const wchar_t* name) {
  const CString path = test_files::PathOf(name);
  ::DeleteFileW(path);
  return path;
}

bool Exists(const CString& path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

TEST(ExtractMessage, WritesExactlyTheBytesBetweenStartAndEnd) {
  ASSERT_NE(kSecond.find('\0'), std::string::npos);
  ASSERT_GT(kSecond.size(), kSecond.find('\0') + 1);
  const CString mailbox = test_files::Write(L"extract-three", kFirst + kSecond + kThird);
  const LONGLONG second = static_cast<LONGLONG>(kFirst.size());
  const LONGLONG third = second + static_cast<LONGLONG>(kSecond.size());
  const LONGLONG end = third + static_cast<LONGLONG>(kThird.size());
  // The ranges share their borders: the end of one message is the start of the next, so a byte too
  // many or too few shows up in the comparison.
  const struct {
    const char* what;
    LONGLONG start;
    LONGLONG end;
    std::string message;
  } cases[] = {
      {"the first message starts at 0", 0, second, kFirst},
      {"a message holding a NUL byte comes out whole", second, third, kSecond},
      {"the last message ends at the file's end", third, end, kThird},
  };
  for (const auto& c : cases) {
    const CString path = Output(L"extract-out.eml");
    ASSERT_TRUE(ExtractMessage(MessageLocator(mailbox, c.start, c.end), path, nullptr)) << c.what;
    EXPECT_EQ(test_files::Read(path), c.message) << c.what;
  }
}

// Whole blocks, a block and a piece, and one byte: every size comes out
// complete, a whole number of blocks included.
TEST(ExtractMessage, CopiesMessagesOfAnySizeAcrossBlocks) {
  // The sizes lie around one block of 65536 bytes. The message starts at 4, after "lead", and
  // "tail" behind it would show up if the copy ran on too far.
  for (const size_t size : {size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{3 * 65536}}) {
    std::string message(size, 'x');
    // Marks every 97th byte with a changing value. As 97 does not divide 65536, the marks fall
    // differently in each block, and a block repeated or left out is noticed.
    for (size_t i = 0; i < size; i += 97) message[i] = static_cast<char>(i % 251);
    const CString mailbox = test_files::Write(L"extract-sized", "lead" + message + "tail");
    const CString path = Output(L"extract-sized.eml");
    ASSERT_TRUE(ExtractMessage(MessageLocator(mailbox, 4, 4 + static_cast<LONGLONG>(size)), path, nullptr)) << size;
    // Compared inside EXPECT_TRUE so that a failure does not print many kilobytes of message.
    EXPECT_TRUE(test_files::Read(path) == message) << size;
  }
}

TEST(ExtractMessage, RefusesWhatWouldNotBeTheWholeMessage) {
  const CString mailbox = test_files::Write(L"extract-short", kFirst);
  const LONGLONG size = static_cast<LONGLONG>(kFirst.size());
  const struct {
    const char* what;
    CString mailbox;
    LONGLONG start;
    LONGLONG end;
  } cases[] = {
      {"an empty message", mailbox, 10, 10},
      {"an end before the start", mailbox, 10, 5},
      {"a negative start", mailbox, -5, 5},
      {"a mailbox that ends before the message", mailbox, 0, size + 1},
      {"a start beyond the mailbox", mailbox, size + 10, size + 20},
      {"a mailbox that is not there", test_files::PathOf(L"no-such-mailbox"), 0, 5},
  };
  // The return value is not enough: a refusal must also leave nothing at the output path that
  // could pass for a message.
  for (const auto& c : cases) {
    const CString path = Output(L"extract-refused.eml");
    EXPECT_FALSE(ExtractMessage(MessageLocator(c.mailbox, c.start, c.end), path, nullptr)) << c.what;
    EXPECT_FALSE(Exists(path)) << c.what;
  }
}

TEST(ExtractMessage, NeverReplacesAnExistingFile) {
  const CString mailbox = test_files::Write(L"extract-keep", kFirst);
  const CString path = test_files::Write(L"extract-existing.eml", "kept");
  EXPECT_FALSE(ExtractMessage(MessageLocator(mailbox, 0, static_cast<LONGLONG>(kFirst.size())), path, nullptr));
  EXPECT_EQ(test_files::Read(path), "kept");
}

// Each block goes through the conversion, and a CR LF pair split by a block
// boundary stays one pair.
TEST(ExtractMessage, PassesEveryBlockThroughTheConversion) {
  // The CR is byte 65535, the last of the first block, and its LF is the first byte of the second.
  // The 65541 bytes therefore make two blocks, the second of five bytes.
  std::string message(65535, 'a');
  message += "\r\nb\rc\r";
  const CString mailbox = test_files::Write(L"extract-converted", message);
  // One converter serves both calls, since it has to remember the CR that ended the first block.
  LineEndConverter converter(LineEndConverter::Kind::CrToCrLf);
  int blocks = 0;
  const CString path = Output(L"extract-converted.eml");
  ASSERT_TRUE(ExtractMessage(MessageLocator(mailbox, 0, static_cast<LONGLONG>(message.size())), path,
                             [&](const BYTE* bytes, size_t count, std::string& output) {
                               ++blocks;
                               converter.Convert(bytes, count, output);
                             }));
  EXPECT_EQ(blocks, 2);
  EXPECT_TRUE(test_files::Read(path) == std::string(65535, 'a') + "\r\nb\r\nc\r\n");
}

// A mailbox larger than 4 GiB, sparse, with a message beyond the 4 GiB mark.
TEST(ExtractMessage, ReadsOffsetsBeyondFourGibibytes) {
  const CString mailbox = test_files::PathOf(L"extract-large");
  HANDLE file = ::CreateFileW(mailbox, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD returned = 0;
  ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  // The low 32 bits of this offset are 12345, so an offset cut to 32 bits would read from the
  // empty start of the file instead of the message.
  const LONGLONG start = (LONGLONG{1} << 32) + 12345;
  LARGE_INTEGER at;
  // Three bytes of line ends go in front, which puts the first byte of kFirst exactly at start.
  at.QuadPart = start - 3;
  ASSERT_TRUE(::SetFilePointerEx(file, at, nullptr, FILE_BEGIN));
  const std::string bytes = "\r\n\n" + kFirst + kThird;
  DWORD written = 0;
  ASSERT_TRUE(::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  ::CloseHandle(file);

  const CString path = Output(L"extract-large.eml");
  // The result is kept and asserted after the mailbox is deleted, because a failing ASSERT leaves
  // the test at once and the huge file would remain.
  const bool extracted =
      ExtractMessage(MessageLocator(mailbox, start, start + static_cast<LONGLONG>(kFirst.size())), path, nullptr);
  ::DeleteFileW(mailbox);
  ASSERT_TRUE(extracted);
  EXPECT_EQ(test_files::Read(path), kFirst);
}

}  // namespace
