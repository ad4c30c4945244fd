/*
 * Tests the file classes built around CFile: CStdioFile for text and binary streams, CSharedFile
 * on global memory blocks, and CFileFind for directory walks. Tests that touch the disk work in
 * their own TempFolder, which is emptied before and after use. They usually write through the
 * class under test, close it by leaving a block, and then compare the raw bytes on disk or read
 * the data back.
 */
#include <afx.h>
#include <afxadv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CStringPrinting.h"

namespace {

// A fresh directory under the temporary folder, removed with its files.
class TempFolder {
 public:
  explicit TempFolder(const wchar_t* name) {
    wchar_t directory[MAX_PATH];
    GetTempPathW(MAX_PATH, directory);
    m_path = CString(directory) + name;
    // Clears what an earlier, interrupted run may have left, so each test starts with an empty
    // directory.
    Remove();
    CreateDirectoryW(m_path, nullptr);
  }
  ~TempFolder() { Remove(); }
  CString Path(const wchar_t* name) const { return m_path + L"\\" + name; }
  const CString& Root() const { return m_path; }

 private:
  // Handles one level only: files are deleted, but a subdirectory goes only if it is empty,
  // because RemoveDirectoryW refuses others. If the folder doesn't exist, the search fails and the
  // loop is skipped.
  void Remove() {
    CString pattern = m_path + L"\\*";
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern, &data);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        const CString child = Path(data.cFileName);
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          RemoveDirectoryW(child);
        else
          DeleteFileW(child);
      } while (FindNextFileW(find, &data));
      // The search handle has to be closed before the folder is removed, as an open one keeps the
      // directory in use.
      FindClose(find);
    }
    RemoveDirectoryW(m_path);
  }
  CString m_path;
};

// Reads through plain CFile, which translates nothing, so line ends show up exactly as stored.
std::string FileBytes(const CString& path) {
  CFile file(path, CFile::modeRead);
  std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
  if (!bytes.empty()) file.Read(&bytes[0], static_cast<UINT>(bytes.size()));
  return bytes;
}

TEST(CStdioFileText, LinesEndInCrLfOnDisk) {
  TempFolder folder(L"mfc-stdio");
  const CString path = folder.Path(L"lines.txt");
  {
    // The inner block closes the file, which flushes the stream buffer before the bytes are read
    // back.
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    file.WriteString(L"first line\nsecond");
    file.WriteString(L" line\n");
    file.WriteString(CString(L'x', 300) + L"\nlast without end");
  }
  EXPECT_EQ(FileBytes(path), "first line\r\nsecond line\r\n" + std::string(300, 'x') + "\r\nlast without end");

  CStdioFile file(path, CFile::modeRead | CFile::typeText);
  std::vector<CString> lines;
  CString line;
  while (file.ReadString(line)) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], CString(L"first line"));
  EXPECT_EQ(lines[1], CString(L"second line"));
  EXPECT_EQ(lines[2], CString(L'x', 300)) << "lines longer than one read piece";
  EXPECT_EQ(lines[3], CString(L"last without end"));
  // The read that ends the loop also empties the string, so no earlier line lingers in it.
  EXPECT_TRUE(line.IsEmpty());
}

TEST(CStdioFileText, BinaryModeKeepsUtf16UnitsAndLineFeeds) {
  TempFolder folder(L"mfc-stdio-binary");
  const CString path = folder.Path(L"raw.bin");
  {
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    file.WriteString(L"a\nb\n");
    // Four characters of two bytes each make 8; in binary mode the line feeds are not expanded.
    EXPECT_EQ(file.GetLength(), 8u);
  }
  // The explicit length 8 is needed because the data contains zero bytes, at which a plain literal
  // would end.
  EXPECT_EQ(FileBytes(path), std::string("a\0\n\0b\0\n\0", 8));
  CStdioFile file(path, CFile::modeRead | CFile::typeBinary);
  wchar_t buffer[8];
  ASSERT_NE(file.ReadString(buffer, 8), nullptr);
  EXPECT_STREQ(buffer, L"a\n") << "the buffer form keeps the line feed";
  EXPECT_EQ(file.GetPosition(), 4u);
  CString line;
  EXPECT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, CString(L"b"));
  EXPECT_FALSE(file.ReadString(line));
  file.SeekToBegin();
  char bytes[8];
  EXPECT_EQ(file.Read(bytes, 8), 8u);
  EXPECT_EQ(file.Read(bytes, 8), 0u);
}

TEST(CStdioFileText, OpenFailureAndAppend) {
  TempFolder folder(L"mfc-stdio-append");
  CStdioFile missing;
  CFileException error;
  EXPECT_FALSE(missing.Open(folder.Path(L"none.txt"), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  const CString path = folder.Path(L"log.txt");
  // The second pass opens the existing file. With modeNoTruncate the first entry survives and the
  // new one is written after it.
  for (int i = 0; i < 2; ++i) {
    CStdioFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    file.WriteString(L"entry\n");
  }
  EXPECT_EQ(FileBytes(path), "entry\r\nentry\r\n");
}

TEST(CStdioFileText, BorrowedStreamStaysOpen) {
  TempFolder folder(L"mfc-stdio-borrowed");
  const CString path = folder.Path(L"shared.txt");
  FILE* stream = _wfopen(path, L"wt");
  ASSERT_NE(stream, nullptr);
  {
    CStdioFile borrowed(stream);
    borrowed.WriteString(L"one\n");
  }
  EXPECT_GE(fputws(L"two\n", stream), 0) << "the stream is still the caller's";
  // Closing flushes the stream, so both lines are on disk before the comparison.
  fclose(stream);
  EXPECT_EQ(FileBytes(path), "one\r\ntwo\r\n");
}

TEST(CSharedFileBlocks, DetachHandsOverExactlyTheData) {
  // Growing in steps of 64 reaches 128 bytes for 100 bytes of data, so the size check below
  // requires Detach to trim the block.
  CSharedFile file(GMEM_MOVEABLE, 64);
  std::string data(100, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);
  file.Write(data.data(), static_cast<UINT>(data.size()));
  HGLOBAL block = file.Detach();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), data.size());
  EXPECT_EQ(file.GetLength(), 0u);

  CSharedFile reader;
  // The reader takes its length from the size of the block, so the trimming above matters here
  // too. FALSE forbids growth, and once all 100 bytes are read, a single further byte no longer
  // fits.
  reader.SetHandle(block, FALSE);
  EXPECT_EQ(reader.GetLength(), data.size());
  std::string read(data.size(), '\0');
  EXPECT_EQ(reader.Read(&read[0], static_cast<UINT>(read.size())), data.size());
  EXPECT_EQ(read, data);
  bool refused = false;
  try {
    reader.Write("x", 1);
  } catch (CMemoryException* memoryError) {
    refused = true;
    memoryError->Delete();
  }
  EXPECT_TRUE(refused) << "a handle set without growth stays its size";
}

TEST(CFileFindWalk, FilesDirectoriesAndPaths) {
  TempFolder folder(L"mfc-find");
  for (const wchar_t* name : {L"a.mbox", L"b.eml", L"c.eml"}) {
    CFile file(folder.Path(name), CFile::modeCreate | CFile::modeWrite);
    // Gives a.mbox five bytes and the others two, so the length check can tell them apart.
    file.Write("12345", name[0] == L'a' ? 5 : 2);
  }
  CreateDirectoryW(folder.Path(L"sub.sbd"), nullptr);

  CFileFind finder;
  std::vector<std::wstring> names;
  BOOL more = finder.FindFile(folder.Path(L"*.*"));
  ASSERT_TRUE(more);
  while (more) {
    // FindNextFile loads the current entry and reports whether another follows. It must run before
    // the getters, and the last entry is still to be processed when it returns FALSE.
    more = finder.FindNextFile();
    if (finder.IsDots()) continue;
    names.push_back(finder.GetFileName().GetString());
    EXPECT_EQ(finder.GetFilePath(), folder.Path(finder.GetFileName()));
    EXPECT_EQ(finder.GetRoot(), folder.Root() + L"\\");
    if (finder.GetFileName() == L"sub.sbd") {
      EXPECT_TRUE(finder.IsDirectory());
      EXPECT_EQ(finder.GetFileTitle(), CString(L"sub"));
    } else {
      EXPECT_FALSE(finder.IsDirectory());
      EXPECT_EQ(finder.GetLength(), finder.GetFileName() == L"a.mbox" ? 5u : 2u);
      CTime written;
      EXPECT_TRUE(finder.GetLastWriteTime(written));
      EXPECT_GE(written.GetYear(), 2020);
    }
  }
  // The file system promises no particular order, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"a.mbox", L"b.eml", L"c.eml", L"sub.sbd"}));

  ASSERT_TRUE(finder.FindFile(folder.Path(L"*.eml")));
  // Starts at 1 because the call that loads the last match returns FALSE and isn't counted. With
  // two matches the loop body runs once.
  int emlCount = 1;
  while (finder.FindNextFile()) ++emlCount;
  EXPECT_EQ(emlCount, 2);
  EXPECT_FALSE(finder.FindFile(folder.Path(L"*.none")));
}

}  // namespace
