/*
 * Runs six saves: three destinations, each with a source that is locked and one that is deleted.
 * Every case writes three small mailboxes into a folder of its own and makes the middle one
 * unreadable. A SaveRecorder then runs the save, and the outcome carried by its finish message is
 * compared with the counts the two readable mailboxes should give.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/SaveThreads.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/export/tests/win32/SaveRecorder.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/tests/TestFiles.h"

// A source the save cannot read, held open by its mail client or gone
// since the tree was built, is named in the save's outcome at every file
// and store destination, and what the others hold is saved.
namespace {

using namespace save_messages;

// The parent folder is made first, because CreateFileW does not create missing folders.
void WriteText(const CString& path, const std::string& bytes) {
  CreateOutputFolder(GetParentFolder(path) + L"\\");
  HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

// The subjects are numbered from 1, so Mailbox("sent", 4) holds "sent 1" to "sent 4". A blank line
// ends each message ahead of the next "From " line.
std::string Mailbox(const std::string& name, int count) {
  std::string mailbox;
  for (int i = 1; i <= count; ++i) {
    mailbox += "From - Sat Jan 03 12:00:00 2015\nFrom: Ann <ann@example.com>\nTo: bob@example.com\nSubject: " + name +
               " " + std::to_string(i) + "\nDate: Sat, 03 Jan 2015 12:00:00 +0000\n\nbody\n\n";
  }
  return mailbox;
}

// Held open with no sharing, as a client that has the mailbox open does.
class HeldOpen {
 public:
  // OPEN_EXISTING makes a missing path fail instead of creating a file there.
  explicit HeldOpen(const CString& path)
      : m_file(::CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  // A copy would close the same handle twice.
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  ~HeldOpen() {
    if (held()) ::CloseHandle(m_file);
  }
  bool held() const { return m_file != INVALID_HANDLE_VALUE; }

 private:
  HANDLE m_file;
};

enum class Unreadable { HeldOpen, Deleted };

TEST(UnreadSources, AMailboxThatCannotBeReadIsNamedAtEveryDestination) {
  const struct {
    int saveType;
    const wchar_t* destination;  // below the case's folder
    UINT finish;
  } destinations[] = {
      {SaveOptions::kEml, L"out", kShowSaveFinish},
      {SaveOptions::kMsg, L"out", kShowSaveFinish},
      {SaveOptions::kPst, L"out.pst", kShowPstFinish},
  };
  int run = 0;
  for (const auto& destination : destinations) {
    for (const Unreadable unreadable : {Unreadable::HeldOpen, Unreadable::Deleted}) {
      CString name;
      name.Format(L"unread-sources-%d", ++run);
      const CString root = FreshFolder(test_files::PathOf(name));
      const CString inbox = root + L"\\Local\\Inbox";
      const CString sent = root + L"\\Local\\Sent";
      const CString trash = root + L"\\Local\\Trash";
      WriteText(inbox, Mailbox("inbox", 3));
      WriteText(sent, Mailbox("sent", 4));
      WriteText(trash, Mailbox("trash", 2));
      if (unreadable == Unreadable::Deleted) {
        ASSERT_TRUE(::DeleteFileW(sent));
      }
      // In the Deleted case "none" does not exist, so nothing is locked and held() is false. The
      // object lives to the end of the loop body, which keeps the lock in place throughout Run().
      const HeldOpen held(unreadable == Unreadable::HeldOpen ? sent : root + L"\\none");
      ASSERT_EQ(held.held(), unreadable == Unreadable::HeldOpen);

      SaveRecorder save(destination.saveType);
      save.options.DestinationPath = root + L"\\" + destination.destination;
      for (const CString& path : {inbox, sent, trash}) save.Add(path);
      ASSERT_TRUE(save.Run());

      const SentMessage* finish = save.Last(destination.finish);
      ASSERT_NE(finish, nullptr) << run;
      EXPECT_EQ(finish->outcome.unreadSources, std::vector<CString>{sent}) << run;
      // 3 from inbox and 2 from trash; the 4 in sent count neither here nor as filtered or failed.
      EXPECT_EQ(finish->outcome.delivered, 5) << run;
      EXPECT_EQ(finish->outcome.filtered + finish->outcome.failed, 0) << run;
      EXPECT_FALSE(finish->outcome.stopped) << run;
    }
  }
}

}  // namespace
