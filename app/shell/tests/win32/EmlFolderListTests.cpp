/*
 * Runs LoadEmlFolderMessages over real folders written below the test output directory and checks
 * which message files become rows. Rows go in through the throttle m_rows, which is bound to the
 * report control m_list, and Rows() reads them back from the control sorted by subject, so the
 * subject in each sample message is the key that ties a row to its file. The sample and temporary
 * folders are reused by name, so a copy extracted by one load is still there for the next one, and
 * the test with the held .emlx depends on that.
 */
#include "app/shell/EmlFolderList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/tests/win32/SourceSamples.h"
#include "app/sources/ListLayoutThrottle.h"
#include "app/sources/MessageRow.h"
#include "app/sources/TemporaryFileList.h"
#include "platform/mfc/tests/CStringPrinting.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"

namespace {

const char kMessage[] = "From: Anna <anna@example.org>\r\nTo: lukas@example.net\r\nSubject: %s\r\n\r\nBody\r\n";

// The buffer holds 256 bytes with the terminator; snprintf cuts a longer subject's message short
// instead of overrunning it.
std::string Message(const char* subject) {
  char text[256];
  std::snprintf(text, sizeof(text), kMessage, subject);
  return text;
}

// CREATE_ALWAYS empties a file left by an earlier run. The handle must be closed before a load,
// because share mode 0 shuts out other opens. The global call needs its :: since this function
// hides that name.
void WriteFile(const CString& path, const std::string& bytes) {
  const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

// A folder that already exists is kept with its contents, so a file name dropped from a test stays
// on disk from earlier runs.
CString NewFolder(const wchar_t* name) {
  const CString folder = source_samples::FullPath(CString(TEST_OUTPUT_DIR) + L"\\" + name);
  ::CreateDirectoryW(folder, nullptr);
  return folder;
}

CString TempFolder() { return NewFolder(L"eml-folder-temp") + L"\\"; }

// The test's own folder of message files, as mail clients and users leave them.
CString SampleFolder() {
  const CString folder = NewFolder(L"eml-folder");
  WriteFile(folder + L"\\Upper.EML", Message("upper"));
  WriteFile(folder + L"\\lower.eml", Message("lower"));
  WriteFile(folder + L"\\kept.eml.bak", Message("backup"));
  WriteFile(folder + L"\\notes.txt", Message("text"));
  // An .emlx begins with the message's byte count on its own line, then the message, then a
  // property list. For "apple" the message is 78 bytes, so the file starts with "78".
  const std::string apple = Message("apple");
  WriteFile(folder + L"\\1041.emlx",
            std::to_string(apple.size()) + "\n" + apple + "<?xml version=\"1.0\"?>\n<plist/>\n");
  ::CreateDirectoryW(folder + L"\\sub.eml", nullptr);
  // A directory whose name ends in .eml must neither be listed as a message nor be entered:
  // "inner" would show up as a fourth row.
  WriteFile(folder + L"\\sub.eml\\inner.eml", Message("inner"));
  return folder;
}

struct Listed {
  CString subject, messageFile, folder, locator;
};

class EmlFolderList : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kMessageRowColumns; ++i) m_list.InsertColumn(i, L"column", 100);
  }
  std::vector<Listed> Rows() {
    std::vector<Listed> rows;
    for (int i = 0; i < m_list.GetRowCount(); ++i) {
      CDovoGridRow* row = m_list.GetRow(i);
      rows.push_back({row->GetItem(kSubjectColumn)->GetLabel(), row->GetItem(kMessageFileColumn)->GetLabel(),
                      row->GetItem(kFolderColumn)->GetLabel(), row->GetItem(kLocatorColumn)->GetLabel()});
    }
    // Sorting by subject lets the tests index rows without relying on the order in which the
    // folder is read.
    std::sort(rows.begin(), rows.end(), [](const Listed& a, const Listed& b) { return a.subject < b.subject; });
    return rows;
  }

  CDovoReportCtrl m_list;
  // Binds to m_list, so it has to be declared after it.
  ListLayoutThrottle m_rows{m_list};
  WorkerControl m_workers;
  TemporaryFileList m_tempFiles;
};

TEST_F(EmlFolderList, ListsTheEmlAndEmlxFilesOfTheFolderOnly) {
  const CString folder = SampleFolder();
  const CString temp = TempFolder();
  LoadEmlFolderMessages(folder, temp, false, m_workers, m_rows, m_tempFiles);
  const std::vector<Listed> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // Rows of plain .eml files carry their path in upper case, while the .emlx row names its
  // extracted copy with the temporary folder's own letter case.
  CString upperFolder = folder;
  upperFolder.MakeUpper();
  EXPECT_EQ(rows[0].subject, CString(L"apple"));
  EXPECT_EQ(rows[0].messageFile, temp + L"1041.eml");
  EXPECT_EQ(rows[0].folder, temp.Left(temp.GetLength() - 1));
  EXPECT_EQ(rows[1].subject, CString(L"lower"));
  EXPECT_EQ(rows[1].messageFile, upperFolder + L"\\LOWER.EML");
  EXPECT_EQ(rows[1].folder, upperFolder);
  EXPECT_EQ(rows[2].subject, CString(L"upper"));
  EXPECT_EQ(rows[2].messageFile, upperFolder + L"\\UPPER.EML");
  for (const Listed& row : rows) EXPECT_EQ(row.locator, CString()) << row.subject.GetString();
  // Only the copy was written, and it goes when the program closes.
  ASSERT_EQ(m_tempFiles.GetCount(), 1);
  EXPECT_EQ(m_tempFiles.GetPaths().front(), temp + L"1041.eml");
}

// The copy of an earlier folder's 1041.emlx is still in the temporary
// folder when this folder's 1041.emlx is held open by its client.
TEST_F(EmlFolderList, AnEmlxThatCannotBeReadListsNothing) {
  const CString temp = TempFolder();
  LoadEmlFolderMessages(SampleFolder(), temp, false, m_workers, m_rows, m_tempFiles);
  ASSERT_EQ(Rows().size(), 3u);
  // Only the rows go; the extracted 1041.eml stays on disk as the stale copy that the second load
  // could wrongly pick up.
  m_list.RemoveAll();
  const CString folder = NewFolder(L"eml-folder-held");
  const std::string other = Message("other apple");
  WriteFile(folder + L"\\1041.emlx", std::to_string(other.size()) + "\n" + other + "<plist/>\n");
  WriteFile(folder + L"\\readable.eml", Message("readable"));
  // Share mode 0 makes another open of the file fail until this handle is closed, so it must stay
  // open across the load.
  const HANDLE held =
      ::CreateFileW(folder + L"\\1041.emlx", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  LoadEmlFolderMessages(folder, temp, false, m_workers, m_rows, m_tempFiles);
  ::CloseHandle(held);
  const std::vector<Listed> rows = Rows();
  // A second row here would mean that the old copy was listed in place of the unreadable file.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].subject, CString(L"readable"));
}

TEST_F(EmlFolderList, AnEmptyOrMissingFolderListsNothing) {
  for (const CString& folder : {NewFolder(L"eml-folder-empty"), CString(L"C:\\no such folder"), CString()}) {
    LoadEmlFolderMessages(folder, TempFolder(), false, m_workers, m_rows, m_tempFiles);
    EXPECT_EQ(m_list.GetRowCount(), 0) << folder.GetString();
  }
}

TEST_F(EmlFolderList, CollectingForASaveListsNothing) {
  LoadEmlFolderMessages(SampleFolder(), TempFolder(), true, m_workers, m_rows, m_tempFiles);
  EXPECT_EQ(m_list.GetRowCount(), 0);
}

// The stop can only come while the walk lets messages run.
TEST_F(EmlFolderList, AStopHandledDuringTheWalkEndsIt) {
  const CString folder = SampleFolder();
  // Set before the call, so the load already finds the request standing and ends with no row,
  // though the folder holds three listable messages.
  m_workers.StopRequested = true;
  LoadEmlFolderMessages(folder, TempFolder(), false, m_workers, m_rows, m_tempFiles);
  EXPECT_EQ(m_list.GetRowCount(), 0);
  // A paused gate holds nothing on this thread.
  m_workers.StopRequested = false;
  // The gate is reopened only after the load returns, on this same thread, so a load that waited
  // at it would hang the test.
  m_workers.PauseSave(true);
  LoadEmlFolderMessages(folder, TempFolder(), false, m_workers, m_rows, m_tempFiles);
  m_workers.PauseSave(false);
  EXPECT_EQ(m_list.GetRowCount(), 3);
}

}  // namespace
