/*
 * Checks CFile64 against real files in the test folder. Most tests prepare a file by name, open it
 * through one CFile64 and compare the counts, positions and lengths it answers with known values.
 * The object holds one file at a time and keeps a position that Read, Write, Seek and SetLength
 * move, so the order of calls within a test matters. The last tests go on to offsets above 32 bits
 * and to cutting and growing a file.
 */
#include "app/sources/CFile64.h"

#include <gtest/gtest.h>

#include <string>

#include "app/sources/tests/TestFiles.h"

namespace {

TEST(CFile64, WithoutAFileEveryOperationAnswersZero) {
  CFile64 file;
  char byte = 'x';
  EXPECT_EQ(file.Read(&byte, 1), 0u);
  EXPECT_EQ(file.Write(&byte, 1), 0u);
  EXPECT_EQ(file.GetLength(), 0);
  EXPECT_EQ(file.Seek(10, FILE_BEGIN), 0);
  EXPECT_EQ(file.GetPosition(), 0);
  EXPECT_FALSE(file.IsOpen());
}

TEST(CFile64, CreatesNewFilesOnlyAndReadsThemBack) {
  const CString path = test_files::PathOf(L"cfile64-new.bin");
  ::DeleteFileW(path);
  CFile64 file;
  ASSERT_TRUE(file.CreateNew(path));
  EXPECT_EQ(file.Write("hello", 5), 5u);
  EXPECT_EQ(file.Seek(1, FILE_BEGIN), 1);
  // Eight bytes are asked for but four are left after offset 1, so a short count is normal at the
  // end. The zeroed buffer ends the text for the string comparison.
  char bytes[8] = {};
  EXPECT_EQ(file.Read(bytes, sizeof(bytes)), 4u);
  EXPECT_STREQ(bytes, "ello");
  EXPECT_EQ(file.SeekToEnd(), 5);
  file.Close();

  CFile64 second;
  EXPECT_FALSE(second.CreateNew(path)) << "an existing file is never replaced";
  EXPECT_TRUE(second.OpenForReading(path));
}

TEST(CFile64, OpenClosesTheFileHeldAlsoWhenTheNewOpenFails) {
  const CString path = test_files::Write(L"cfile64-held.bin", "abc");
  CFile64 file;
  ASSERT_TRUE(file.OpenForReading(path));
  EXPECT_FALSE(file.OpenForReading(test_files::PathOf(L"cfile64-missing.bin")));
  EXPECT_FALSE(file.IsOpen());
  // The first handle is gone: the file can be deleted without sharing.
  EXPECT_TRUE(::DeleteFileW(path));
}

TEST(CFile64, ReadsWhileAnotherWriterSharesTheFile) {
  const CString path = test_files::Write(L"cfile64-shared.bin", "shared");
  // The writer lets others read, yet opening for reading still fails unless that open in turn
  // allows for a handle that is writing.
  HANDLE writer = ::CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  CFile64 file;
  EXPECT_TRUE(file.OpenForReading(path));
  EXPECT_EQ(file.GetLength(), 6);
  ::CloseHandle(writer);
}

TEST(CFile64, AFailedSeekLeavesMinusOne) {
  const CString path = test_files::Write(L"cfile64-seek.bin", "abc");
  CFile64 file;
  ASSERT_TRUE(file.OpenForReading(path));
  EXPECT_EQ(file.Seek(2, FILE_BEGIN), 2);
  // The failed seek also turns the position answered next into -1, but the file stays usable: one
  // back from the end of three bytes is 2.
  EXPECT_EQ(file.Seek(-10, FILE_BEGIN), -1);
  EXPECT_EQ(file.GetPosition(), -1);
  EXPECT_EQ(file.Seek(-1, FILE_END), 2);
}

TEST(CFile64, PositionsAndLengthsBeyondFourGibibytes) {
  const LONGLONG kFiveGibibytes = 5LL << 30;
  const CString path = test_files::PathOf(L"cfile64-sparse.bin");
  ::DeleteFileW(path);
  {
    CFile64 file;
    ASSERT_TRUE(file.CreateNew(path));
    // Only the last byte is written, so the file stays sparse on disk.
    ASSERT_EQ(file.Seek(kFiveGibibytes - 1, FILE_BEGIN), kFiveGibibytes - 1);
    ASSERT_EQ(file.Write("Z", 1), 1u);
    EXPECT_EQ(file.GetLength(), kFiveGibibytes);
  }
  CFile64 file;
  ASSERT_TRUE(file.OpenForReading(path));
  EXPECT_EQ(file.GetLength(), kFiveGibibytes);
  EXPECT_EQ(file.SeekToEnd(), kFiveGibibytes);
  // 0x1'FFFF'FFFF has all ones in its low half and is still a position.
  EXPECT_EQ(file.Seek(0x1FFFFFFFFLL, FILE_BEGIN), 0x1FFFFFFFFLL);
  // The seek before this one went past the end of the file, which Windows allows without making
  // the file longer.
  EXPECT_EQ(file.Seek(kFiveGibibytes - 1, FILE_BEGIN), kFiveGibibytes - 1);
  char byte = 0;
  EXPECT_EQ(file.Read(&byte, 1), 1u);
  EXPECT_EQ(byte, 'Z');
  // Windows would refuse the deletion while this handle is open, and a file of 5 GiB in length
  // would stay behind.
  file.Close();
  ::DeleteFileW(path);
}

TEST(CFile64, SetLengthCutsOrExtendsTheFileAndMovesThereOnlyWithAFile) {
  const CString path = test_files::Write(L"cfile64-length.bin", "abcdef");
  CFile64 file;
  EXPECT_FALSE(file.SetLength(2));
  ASSERT_TRUE(file.Open(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(file.SetLength(2));
  EXPECT_EQ(file.GetLength(), 2);
  EXPECT_EQ(file.GetPosition(), 2);
  ASSERT_TRUE(file.SetLength(4));
  EXPECT_EQ(file.GetLength(), 4);
  // The file was opened with no sharing, so it has to be closed before it can be read back by
  // name.
  file.Close();
  EXPECT_EQ(test_files::Read(path), std::string("ab\0\0", 4));
}

}  // namespace
