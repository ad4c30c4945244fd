/*
 * Checks that the list keeps one entry per exact path in the order of first adding, and that two
 * threads adding the same paths neither lose nor repeat one.
 */
#include "app/sources/TemporaryFileList.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/mfc/tests/CStringPrinting.h"

namespace {

CString Numbered(int number) {
  CString path;
  path.Format(L"C:\\Temp\\%d.eml", number);
  return path;
}

TEST(TemporaryFileList, ListsEachPathOnceInTheOrderMade) {
  TemporaryFileList files;
  EXPECT_TRUE(files.Add(L"C:\\Temp\\TavrelTextFile.eml"));
  EXPECT_TRUE(files.Add(L"C:\\Temp\\1041.eml"));
  EXPECT_FALSE(files.Add(L"C:\\Temp\\TavrelTextFile.eml"));
  // Another spelling is another entry, as the loads name their copies.
  EXPECT_TRUE(files.Add(L"C:\\TEMP\\1041.EML"));
  EXPECT_TRUE(files.Add(L"C:\\Temp\\0.eml"));
  EXPECT_EQ(files.GetPaths(), (std::vector<CString>{L"C:\\Temp\\TavrelTextFile.eml", L"C:\\Temp\\1041.eml",
                                                    L"C:\\TEMP\\1041.EML", L"C:\\Temp\\0.eml"}));
  EXPECT_EQ(files.GetCount(), 4);
  EXPECT_TRUE(files.Contains(L"C:\\Temp\\1041.eml"));
  EXPECT_FALSE(files.Contains(L"C:\\Temp\\1042.eml"));
  // The start of a listed path does not count as that path.
  EXPECT_FALSE(files.Contains(L"C:\\Temp\\1041.em"));
}

// Two loads adding the same files at once list each of them once.
TEST(TemporaryFileList, AddsFromTwoThreadsAtOnce) {
  TemporaryFileList files;
  const int kFiles = 20000;
  auto addAll = [&files] {
    for (int number = 0; number < kFiles; ++number) files.Add(Numbered(number));
  };
  std::thread first(addAll);
  std::thread second(addAll);
  // Both threads use the list by reference, so they must end before it is read or destroyed.
  first.join();
  second.join();
  // With the count right, finding no number twice below proves that none is missing.
  ASSERT_EQ(files.GetCount(), kFiles);
  std::vector<CString> paths = files.GetPaths();
  std::vector<bool> seen(kFiles);
  for (const CString& path : paths) {
    // The folder prefix is 8 characters, so "C:\Temp\1041.eml" leaves "1041.eml", and _wtoi stops
    // at the dot and gives 1041.
    const int number = _wtoi(path.Mid(8));
    ASSERT_FALSE(seen[number]) << path.GetString();
    seen[number] = true;
  }
}

}  // namespace
