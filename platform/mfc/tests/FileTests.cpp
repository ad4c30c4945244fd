/*
 * Tests CFile on real files and CMemFile on memory, with attention to positions, lengths and who
 * owns the handle or buffer. Disk tests use fixed names in the temporary folder and delete their
 * files at the end. Expected file errors go through a helper that turns a thrown CFileException
 * into its cause, while writes refused by a memory file are caught as CMemoryException.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CStringPrinting.h"

namespace {

CString TempPath(const wchar_t* name) {
  wchar_t directory[MAX_PATH];
  GetTempPathW(MAX_PATH, directory);
  CString path(directory);
  path += name;
  return path;
}

// Runs the action and returns the cause of the file exception it throws, or -1 if it throws none.
// Other exception types pass through.
template <typename Action>
int FileFailure(Action action) {
  try {
    action();
  } catch (CFileException* error) {
    const int cause = error->m_cause;
    error->Delete();
    return cause;
  }
  return -1;
}

TEST(CFileBehaviour, WriteSeekReadAndLength) {
  const CString path = TempPath(L"mfc-file-test.bin");
  {
    CFile file;
    CFileException error;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite, &error));
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    // Four back from the end of 10 bytes is position 6, so the next read yields "6789" and stops
    // at the end of the file, although the buffer has room for 8.
    EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
    char tail[8] = {};
    EXPECT_EQ(file.Read(tail, sizeof(tail)), 4u);
    EXPECT_STREQ(tail, "6789");
    EXPECT_EQ(file.Read(tail, sizeof(tail)), 0u) << "end of file reads nothing";
    // Shortening the file also leaves the position at the new end, 3, and not at the old 10.
    file.SetLength(3);
    EXPECT_EQ(file.GetLength(), 3u);
    EXPECT_EQ(file.GetPosition(), 3u);
    EXPECT_EQ(file.GetFileName(), CString(L"mfc-file-test.bin"));
    EXPECT_EQ(file.GetFileTitle(), CString(L"mfc-file-test"));
  }
  {
    CFile file(path, CFile::modeRead | CFile::modeNoTruncate | CFile::shareDenyNone);
    EXPECT_EQ(file.GetLength(), 3u);
  }
  // The blocks above have closed the file by now, so the first removal succeeds and the second has
  // nothing left to remove.
  CFile::Remove(path);
  EXPECT_EQ(FileFailure([&] { CFile::Remove(path); }), CFileException::fileNotFound);
}

TEST(CFileBehaviour, PositionsBeyondFourGigabytes) {
  const CString path = TempPath(L"mfc-far-seek.bin");
  {
    CFile file(path, CFile::modeCreate | CFile::modeReadWrite);
    // This is 4 GiB plus 16. If the upper half of the offset were lost, the position would come
    // back as 16.
    const ULONGLONG distant = 0x100000010ull;
    EXPECT_EQ(file.Seek(static_cast<LONGLONG>(distant), CFile::begin), distant);
    EXPECT_EQ(file.GetPosition(), distant);
    EXPECT_EQ(file.Seek(-0x10, CFile::current), 0x100000000ull);
    EXPECT_EQ(file.GetLength(), 0u) << "seeking alone does not grow the file";
  }
  CFile::Remove(path);
}

TEST(CFileBehaviour, OpenFailureFillsTheException) {
  CFile file;
  CFileException error;
  // The folder itself does not exist, so the cause is badPath and not fileNotFound.
  const CString path = TempPath(L"no-such-folder\\x.bin");
  EXPECT_FALSE(file.Open(path, CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::badPath);
  EXPECT_EQ(error.m_strFileName, path);
  EXPECT_EQ(FileFailure([&] { CFile thrown(path, CFile::modeRead); }), CFileException::badPath);
}

TEST(CFileBehaviour, BorrowedHandleStaysOpen) {
  const CString path = TempPath(L"mfc-borrowed.bin");
  HANDLE handle =
      CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  {
    CFile borrowed(handle);
    borrowed.Write("x", 1);
  }
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(handle, "y", 1, &written, nullptr)) << "the handle is still the caller's";
  CloseHandle(handle);
  DeleteFileW(path);
}

TEST(CMemFileBehaviour, GrowsInSteps) {
  // A growth step of 16 holds the first ten bytes but not twenty, so the second write has to
  // enlarge the buffer and keep its contents.
  CMemFile file(16);
  file.Write("abcdefghij", 10);
  file.Write("klmnopqrst", 10);
  EXPECT_EQ(file.GetLength(), 20u);
  // Moving past the end changes nothing until the write: one byte at position 25 makes the length
  // 26, and bytes 20 to 24 become the gap.
  file.Seek(25, CFile::begin);
  file.Write("!", 1);
  EXPECT_EQ(file.GetLength(), 26u);
  // Read before Detach, which resets the length to 0.
  const ULONGLONG length = file.GetLength();
  BYTE* data = file.Detach();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), 20), "abcdefghijklmnopqrst");
  EXPECT_EQ(data[22], 0) << "the gap after a seek is zero";
  EXPECT_EQ(data[length - 1], '!');
  EXPECT_EQ(file.GetLength(), 0u);
  // After Detach the buffer belongs to the test, and it comes from the C heap.
  std::free(data);
  EXPECT_EQ(FileFailure([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
}

TEST(CMemFileBehaviour, AttachedBufferWithoutGrowthIsFixed) {
  BYTE buffer[4] = {1, 2, 3, 4};
  CMemFile file;
  file.Attach(buffer, sizeof(buffer));
  EXPECT_EQ(file.GetLength(), 4u) << "without growth the buffer is the data";
  BYTE read[4] = {};
  EXPECT_EQ(file.Read(read, 4), 4u);
  EXPECT_EQ(read[3], 4);
  file.SeekToBegin();
  file.Write("\x09", 1);
  EXPECT_EQ(buffer[0], 9);
  // The position is now 4, the full size of the buffer, so even one more byte needs growth and is
  // refused.
  file.SeekToEnd();
  bool refused = false;
  try {
    file.Write("x", 1);
  } catch (CMemoryException* error) {
    refused = true;
    error->Delete();
  }
  EXPECT_TRUE(refused);
  EXPECT_EQ(file.Detach(), buffer);
}

TEST(CMemFileBehaviour, AttachedGrowingBufferStartsEmpty) {
  // A buffer that may grow must come from malloc, since the file can reallocate it.
  BYTE* buffer = static_cast<BYTE*>(std::malloc(4));
  CMemFile file;
  // With a growth step of 8 the four bytes count as spare capacity, not data, so the length is 0.
  // Writing ten bytes exceeds the capacity and may move the block, so only the pointer from Detach
  // is used and freed afterwards.
  file.Attach(buffer, 4, 8);
  EXPECT_EQ(file.GetLength(), 0u);
  file.Write("0123456789", 10);
  EXPECT_EQ(file.GetLength(), 10u);
  BYTE* data = file.Detach();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), 10), "0123456789");
  std::free(data);
}

}  // namespace
