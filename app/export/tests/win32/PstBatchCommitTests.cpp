#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/export/PstExportLoop.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/export/tests/win32/StoreFileChecks.h"

// A save into a store file commits its items in batches and counts each
// message once its batch is committed. Copies of the file taken while the
// save runs are what a kill would leave; tools/check-pst-files reads each
// with readpst and pffexport and must find every message counted so far.
namespace {

using namespace store_file_checks;

CString BatchFolder() {
  static const CString folder = [] {
    CString path = CString(TEST_OUTPUT_DIR) + L"\\pst-batches";
    path.Replace(L'/', L'\\');
    return FreshFolder(path);
  }();
  return folder;
}

CString EmlFile(const CString& name, int number) {
  CString file;
  file.Format(L"%s-%d.eml", name.GetString(), number);
  return file;
}

// Writes the messages' EML files beside the copies and the mailbox that
// holds them.
CString WriteMailbox(const CString& name, int count) {
  std::string mailbox;
  for (int number = 1; number <= count; ++number) {
    const std::string message = StoreMessage(std::string(CStringA(name)) + " " + std::to_string(number));
    mailbox += "From - Sat Jan 03 12:00:00 2015\n" + message + "\n";
    WriteBytes(BatchFolder() + L"\\" + EmlFile(name, number), message);
  }
  WriteBytes(BatchFolder() + L"\\" + name, mailbox);
  return BatchFolder() + L"\\" + name;
}

// Takes a copy of the open store at chosen labels, with the count of that moment.
class CopyingProgress : public ExportProgress {
 public:
  CopyingProgress(ExportControl& control, const CString& store, const CString& name, std::vector<int> copyAt)
      : m_control(control), m_store(store), m_name(name), m_copyAt(std::move(copyAt)) {}

  void OnPosition(int) override {}
  void OnItemLabel(const CString&) override {
    ++m_labels;
    if (m_labels == stopAt) m_control.Stop();
    if (m_labels == pauseAt) m_control.Pause();
    for (int at : m_copyAt) {
      if (at != m_labels) continue;
      CString copy;
      copy.Format(L"%s\\%s at %d.pst", BatchFolder().GetString(), m_name.GetString(), at);
      WriteBytes(copy, ReadShared(m_store));
      deliveredAt[at] = m_control.delivered;
      Listed listed;
      for (int number = 1; number <= at; ++number)
        (number <= m_control.delivered ? listed.promised : listed.possible).push_back(EmlFile(m_name, number));
      WriteList(copy, "Inbox", listed);
    }
  }

  int stopAt = 0;
  int pauseAt = 0;
  std::map<int, int> deliveredAt;

 private:
  ExportControl& m_control;
  CString m_store;
  CString m_name;
  std::vector<int> m_copyAt;
  int m_labels = 0;
};

uint32_t CommitsOf(const CString& store) {
  // The header's counter that every commit advances.
  const std::string bytes = ReadShared(store).substr(0, 0x2C);
  if (bytes.size() < 0x2C) return 0;
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[0x28 + i]);
  return value;
}

struct Save {
  CString store;
  uint32_t commitsBefore = 0;
  uint32_t commitsAfter = 0;
};

// Saves the mailbox into the Inbox of a new store named after it; the
// caller lets the store go.
Save SaveToStore(const CString& name, ExportControl& control, CopyingProgress& progress,
                 CBroviOutlookHandler& handler) {
  Save save;
  const CString mailbox = BatchFolder() + L"\\" + name;
  save.store = CBroviOutlookHandler::UniquePstPath(mailbox + L".pst");
  EXPECT_TRUE(handler.PreparePst(mailbox + L".pst"));
  COleDispatchDriver target;
  EXPECT_TRUE(handler.OpenTargetFolder(L"Inbox\\", target, 0, FALSE));
  save.commitsBefore = CommitsOf(save.store);
  PstExportLoop loop(control, progress, handler);
  loop.ExportMessagesToPst(mailbox, L"Thunderbird", &target, L"");
  save.commitsAfter = CommitsOf(save.store);
  return save;
}

TEST(PstBatchCommit, TheCountNeverRunsAheadOfTheStoreFile) {
  ::CoInitialize(nullptr);
  {
    const int messages = 150;
    WriteMailbox(L"count", messages);
    const CString store = BatchFolder() + L"\\COUNT.PST";
    MessageLocatorList locators;
    ExportControl control{locators};
    CopyingProgress progress(control, store, L"count", {1, 63, 64, 65, 100, messages});
    CBroviOutlookHandler handler;
    const Save save = SaveToStore(L"count", control, progress, handler);
    // The copy is taken after the item is imported and before its batch
    // can have been committed.
    for (const auto& [label, delivered] : progress.deliveredAt) EXPECT_LT(delivered, label);
    EXPECT_EQ(control.delivered, messages) << "the last batch is committed at the end";
    EXPECT_LT(save.commitsAfter - save.commitsBefore, static_cast<uint32_t>(messages / 4))
        << "a commit per item makes a large save ever slower";
    EXPECT_GT(save.commitsAfter, save.commitsBefore);
    handler.CloseSession();
  }
  ::CoUninitialize();
}

// A stop that comes just after an item was imported: the item is committed
// and counted, and nothing after it reaches the store.
TEST(PstBatchCommit, AStopRightAfterAnImportKeepsAndCountsThatMessage) {
  ::CoInitialize(nullptr);
  {
    WriteMailbox(L"stopped", 10);
    MessageLocatorList locators;
    ExportControl control{locators};
    CopyingProgress progress(control, BatchFolder() + L"\\STOPPED.PST", L"stopped", {});
    progress.stopAt = 3;
    CBroviOutlookHandler handler;
    const Save save = SaveToStore(L"stopped", control, progress, handler);
    EXPECT_EQ(control.delivered, 3);
    EXPECT_EQ(control.filtered + control.failed, 0);
    const CString copy = BatchFolder() + L"\\stopped when stopped.pst";
    WriteBytes(copy, ReadShared(save.store));
    WriteList(copy, "Inbox", {{EmlFile(L"stopped", 1), EmlFile(L"stopped", 2), EmlFile(L"stopped", 3)}, {}});
    handler.CloseSession();
  }
  ::CoUninitialize();
}

// What the user's side sees of a paused save: the count once the save
// waits, and a copy of the store file taken then.
struct PausedView {
  ExportControl* control;
  CString store;
  int expected;
  int delivered = -1;
  std::string bytes{};
};

// Waits, within a bound, for the count the pause should make last, takes
// the copy and resumes.
DWORD WINAPI WatchPause(void* parameter) {
  PausedView& view = *static_cast<PausedView*>(parameter);
  for (int tries = 0; tries < 6000 && view.control->delivered < view.expected; ++tries) ::Sleep(10);
  view.delivered = view.control->delivered;
  view.bytes = ReadShared(view.store);
  view.control->Resume();
  return 0;
}

// A user who pauses may close the program while the save waits: what was
// imported before the pause is committed and counted first.
TEST(PstBatchCommit, APausedSaveCommitsWhatItImportedBeforeItWaits) {
  ::CoInitialize(nullptr);
  {
    WriteMailbox(L"paused", 10);
    MessageLocatorList locators;
    ExportControl control{locators};
    const CString store = BatchFolder() + L"\\PAUSED.PST";
    CopyingProgress progress(control, store, L"paused", {});
    progress.pauseAt = 4;
    PausedView view{&control, store, 4};
    HANDLE watcher = ::CreateThread(nullptr, 0, WatchPause, &view, 0, nullptr);
    CBroviOutlookHandler handler;
    SaveToStore(L"paused", control, progress, handler);
    ::WaitForSingleObject(watcher, INFINITE);
    ::CloseHandle(watcher);
    EXPECT_EQ(view.delivered, 4);
    EXPECT_EQ(control.delivered, 10);
    const CString copy = BatchFolder() + L"\\paused while paused.pst";
    WriteBytes(copy, view.bytes);
    Listed listed;
    for (int number = 1; number <= 4; ++number) listed.promised.push_back(EmlFile(L"paused", number));
    WriteList(copy, "Inbox", listed);
    handler.CloseSession();
  }
  ::CoUninitialize();
}

struct StopLater {
  ExportControl* control;
  DWORD milliseconds;
};

DWORD WINAPI StopAfterAWhile(void* parameter) {
  const StopLater& stop = *static_cast<StopLater*>(parameter);
  ::Sleep(stop.milliseconds);
  stop.control->Stop();
  return 0;
}

// A stop may come at any moment of a one-message import, before it or
// while the message is written: the message is counted exactly when the
// store holds it. Each store is copied before it is let go, with the
// message listed only when counted, and the readers find no other.
TEST(PstBatchCommit, AStopRacingAOneMessageImportNeitherLosesNorInventsIt) {
  ::CoInitialize(nullptr);
  {
    const CString eml = BatchFolder() + L"\\raced.eml";
    WriteBytes(eml, StoreMessage("raced"));
    std::mt19937 random(static_cast<unsigned>(::GetTickCount64()));
    for (int round = 1; round <= 8; ++round) {
      CString name;
      name.Format(L"%s\\RACED%d.PST", BatchFolder().GetString(), round);
      CBroviOutlookHandler handler;
      ASSERT_TRUE(handler.PreparePst(name));
      COleDispatchDriver target;
      ASSERT_TRUE(handler.OpenTargetFolder(L"Inbox\\", target, 0, FALSE));
      MessageLocatorList locators;
      ExportControl control{locators};
      CopyingProgress progress(control, name, L"raced", {});
      PstExportLoop loop(control, progress, handler);
      StopLater stop{&control, static_cast<DWORD>(random() % 60)};
      HANDLE stopper = ::CreateThread(nullptr, 0, StopAfterAWhile, &stop, 0, nullptr);
      loop.ImportIntoPst(target, eml);
      ::WaitForSingleObject(stopper, INFINITE);
      ::CloseHandle(stopper);
      EXPECT_LE(control.delivered + control.failed + control.filtered, 1);
      CString copy;
      copy.Format(L"%s\\raced %d.pst", BatchFolder().GetString(), round);
      WriteBytes(copy, ReadShared(name));
      Listed listed;
      if (control.delivered == 1) listed.promised.push_back(L"raced.eml");
      WriteList(copy, "Inbox", listed);
      handler.CloseSession();
    }
  }
  ::CoUninitialize();
}

}  // namespace
