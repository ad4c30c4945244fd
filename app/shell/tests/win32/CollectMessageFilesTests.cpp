/*
 * Runs CollectMessageFiles and CollectFolderMessageFiles over sample mail folders and checks the
 * paths they append to a string list. A table gives client, folder and item kind with the file
 * names expected, and Names reduces the collected paths to sorted names for the comparison.
 * Further tests cover an empty folder path, a stop request that arrives as a window message, and a
 * paused gate. Stop and pause reach both walks through the WorkerControl they are given.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "app/shell/CollectMessageFiles.h"
#include "app/shell/tests/win32/SourceSamples.h"
#include "app/sources/MailboxDetection.h"

namespace {

using source_samples::Sources;

// The names collected, sorted: the walks keep the file system's order.
std::vector<CString> Names(const CStringList& loadList, const CString& folder) {
  std::vector<CString> names;
  for (POSITION position = loadList.GetHeadPosition(); position != nullptr;) {
    const CString path = loadList.GetNext(position);
    // Checks the folder and one backslash, then cuts both off. A doubled backslash would pass here
    // but leave \Inbox as the name, which fails against the expected Inbox.
    EXPECT_EQ(path.Left(folder.GetLength() + 1).CompareNoCase(folder + L"\\"), 0) << path.GetString();
    names.push_back(path.Mid(folder.GetLength() + 1));
  }
  std::sort(names.begin(), names.end());
  return names;
}

enum class Walk { Message, Folder };

struct CollectCase {
  Walk walk;
  const wchar_t* client;
  const wchar_t* folder;
  // Goes to CollectMessageFiles; the Folder rows do not use it.
  int kind;
  // Must be written in sorted order, since Names sorts what it returns.
  std::vector<CString> expected;
};

TEST(CollectMessageFiles, TakesTheClientsFilesDirectlyInsideTheFolder) {
  const CollectCase cases[] = {
      // Subfolders, summaries and marks stay out.
      {Walk::Message,
       L"Thunderbird",
       L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders",
       kFolderItem,
       {L"Archive.2019", L"Archive.2020", L"Inbox"}},
      {Walk::Folder, L"Thunderbird", L"Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders", kFolderItem, {}},
      {Walk::Folder, L"Sylpheedail", L"Sylpheed\\Mail\\inbox", kFolderItem, {L"1", L"2"}},
      {Walk::Folder, L"ClawsMail", L"Claws\\Mail\\inbox", kFolderItem, {L"1", L"2"}},
      {Walk::Folder, L"ClawsMail", L"Claws\\Mail\\queue", kFolderItem, {}},
      {Walk::Folder,
       L"Sparrow",
       L"Sparrow\\Inbox",
       kFolderItem,
       {L"3F2504E0-4F89-11D3-9A0C-0305E82C3301.eml", L"7C9E6679-7425-40DE-944B-E07FC1F90AE7.eml"}},
      {Walk::Folder,
       L"AppleMail",
       L"AppleMail\\Mail\\V2\\Mailboxes\\INBOX.mbox\\Messages",
       kFolderItem,
       {L"1041.emlx", L"1042.emlx"}},
      {Walk::Message,
       L"AppleMail",
       L"AppleMail\\Mail\\V2\\Mailboxes\\INBOX.mbox\\Messages",
       kFolderItem,
       {L"1041.emlx", L"1042.emlx"}},
      // An Apple Mail root folder holds no messages of its own.
      {Walk::Message, L"AppleMail", L"AppleMail\\Mail\\V2\\Mailboxes\\INBOX.mbox\\Messages", kRootFolderItem, {}},
      {Walk::Message, L"Eudora", L"Eudora", kFolderItem, {L"In.mbx", L"Out.mbx"}},
  };
  for (const CollectCase& test : cases) {
    // Kept without a closing backslash as the base for Names, even when the walk is given the form
    // with one.
    const CString folder = Sources(test.folder);
    // The pattern gets one backslash, whether the path ends in one or not.
    for (const CString& given : {folder, folder + L"\\"}) {
      WorkerControl workers;
      CStringList loadList;
      loadList.AddTail(L"C:\\queued before");
      if (test.walk == Walk::Message) {
        CollectMessageFiles(given, test.kind, test.client, workers, loadList);
      } else {
        CollectFolderMessageFiles(given, test.client, workers, loadList);
      }
      // What was queued before stays first; the walk appends.
      ASSERT_FALSE(loadList.IsEmpty());
      EXPECT_EQ(loadList.RemoveHead(), L"C:\\queued before");
      EXPECT_EQ(Names(loadList, folder), test.expected) << test.client << " " << test.folder;
    }
  }
}

TEST(CollectMessageFiles, AnEmptyFolderPathCollectsNothing) {
  WorkerControl workers;
  CStringList loadList;
  CollectMessageFiles(L"", kFolderItem, L"Eudora", workers, loadList);
  CollectFolderMessageFiles(L"", L"Sparrow", workers, loadList);
  EXPECT_TRUE(loadList.IsEmpty());
}

// Stands for the Stop command: handled by the walk's own pumping.
class StopWindow : public CWnd {
 public:
  explicit StopWindow(WorkerControl& workers) : m_workers(workers) {
    // The window belongs to the thread that creates it, here the one that runs the walk, so a
    // posted message waits in that thread's queue until the walk pumps.
    CreateEx(0, AfxRegisterWndClass(0), _T("stop"), WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
  }
  ~StopWindow() override { DestroyWindow(); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_APP) m_workers.StopRequested = true;
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  // Held by reference: the WorkerControl has to outlive the window, so the test declares it first.
  WorkerControl& m_workers;
};

TEST(CollectMessageFiles, AStopHandledDuringTheWalkEndsIt) {
  const CString folder = Sources(L"Sparrow\\Inbox");
  for (const Walk walk : {Walk::Message, Walk::Folder}) {
    WorkerControl workers;
    StopWindow stop(workers);
    // Posted, not sent: a sent message would set StopRequested before the walk began and prove
    // nothing about its pumping.
    stop.PostMessage(WM_APP, 0, 0);
    CStringList loadList;
    if (walk == Walk::Message) {
      CollectMessageFiles(folder, kFolderItem, L"Sparrow", workers, loadList);
    } else {
      CollectFolderMessageFiles(folder, L"Sparrow", workers, loadList);
    }
    EXPECT_TRUE(workers.StopRequested);
    // The folder holds two messages, so an empty list means the stop took effect before the first
    // was added.
    EXPECT_TRUE(loadList.IsEmpty()) << static_cast<int>(walk);
  }
}

// The walks run on the thread that would have to open the gate again: a
// paused save must not hold them.
TEST(CollectMessageFiles, APausedGateDoesNotHoldTheWalk) {
  const CString sparrow = Sources(L"Sparrow\\Inbox");
  const CString eudora = Sources(L"Eudora");
  WorkerControl workers;
  workers.PauseSave(true);
  CStringList folderList;
  CStringList messageList;
  // A std::thread cannot be joined with a time limit, so the walk signals this event and the test
  // waits on that instead.
  const HANDLE done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread walk([&] {
    CollectFolderMessageFiles(sparrow, L"Sparrow", workers, folderList);
    CollectMessageFiles(eudora, kFolderItem, L"Eudora", workers, messageList);
    ::SetEvent(done);
  });
  const bool ended = ::WaitForSingleObject(done, 20000) == WAIT_OBJECT_0;
  // Opened whether or not the wait timed out; a walk held at the gate would otherwise never end
  // and join would hang. The lists are read after the join, when the walk no longer writes to
  // them.
  workers.PauseSave(false);
  walk.join();
  ::CloseHandle(done);
  EXPECT_TRUE(ended) << "the walk waited on the paused gate";
  EXPECT_EQ(folderList.GetCount(), 2);
  EXPECT_EQ(messageList.GetCount(), 2);
}

}  // namespace
