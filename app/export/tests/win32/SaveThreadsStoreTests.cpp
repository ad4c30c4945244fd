#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/SaveThreads.h"
#include "app/export/tests/win32/ExistingOutputFiles.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/export/tests/win32/SaveRecorder.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/tests/TestFiles.h"

// Saves into stores and MSG files through the Outlook stand-in. The stores
// are read back by tools/check-pst-files (readpst and pffexport) and the
// MSG files by tools/check-msg-files (olefile and msgconvert).
namespace {

using existing_output_files::FilesIn;
using namespace save_messages;

CString WithBackslashes(CString path) {
  path.Replace(L'/', L'\\');
  return path;
}

void WriteText(const CString& path, const std::string& bytes) {
  CreateOutputFolder(GetParentFolder(path) + L"\\");
  HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  if (!bytes.empty()) ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

std::string Message(const std::string& subject) {
  return "From: Ann <ann@example.com>\nTo: Bob <bob@example.com>\nSubject: " + subject +
         "\nDate: Sat, 03 Jan 2015 12:00:00 +0000\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n"
         "body of " +
         subject + "\n";
}

std::string Mailbox(const std::vector<std::string>& messages) {
  std::string mailbox;
  for (const std::string& message : messages) {
    mailbox += "From - Sat Jan 03 12:00:00 2015\n" + message + (message.back() == '\n' ? "" : "\n") + "\n";
  }
  return mailbox;
}

// The store folder as the checkers' lists name it: ["Local","Inbox"].
std::string JsonFolder(const std::vector<std::string>& levels) {
  std::string json;
  for (const std::string& level : levels) json += (json.empty() ? "\"" : ",\"") + level + "\"";
  return "[" + json + "]";
}

// What a store must hold: each message's folder and the EML file that holds
// it, beside the store.
class StoreList {
 public:
  StoreList(const CString& folder, const CString& storeName) : m_folder(folder), m_storeName(storeName) {}
  void Add(const std::vector<std::string>& folder, const std::string& message) {
    CString name;
    name.Format(L"%s-%d.eml", m_storeName.GetString(), ++m_count);
    WriteText(m_folder + L"\\" + name, message);
    m_json += std::string(m_json.empty() ? "[" : ",") + "{\"folder\":" + JsonFolder(folder) + ",\"eml\":\"" +
              std::string(CStringA(name)) + "\"}";
  }
  void Write() { WriteText(m_folder + L"\\" + m_storeName + L".pst.json", m_json + "]"); }

 private:
  CString m_folder;
  CString m_storeName;
  std::string m_json;
  int m_count = 0;
};

// The messages the handler shows while it prepares a store.
std::vector<CString> g_handlerMessages;
void RecordHandlerMessage(const CString& text) { g_handlerMessages.push_back(text); }

// Emptied once per run: the checkers read every store of the folder.
CString StoreFolder() {
  static const CString folder = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\save-pst"));
  return folder;
}

// Stopped while the second mailbox is saved: what was imported by then
// lasts in the store, which is saved and closed, and the finish says the
// save was stopped, with the messages it saved.
TEST(SaveThreadsToPst, AStopDuringASaveKeepsTheStoreAndTheFinishSaysStopped) {
  const CString root = StoreFolder();
  const CString sources = root + L"\\stopped-source\\Local\\";
  const std::vector<std::string> inbox = {Message("inbox 1"), Message("inbox 2"), Message("inbox 3")};
  std::vector<std::string> sent;
  for (int i = 1; i <= 5; ++i) sent.push_back(Message("sent " + std::to_string(i)));
  WriteText(sources + L"Inbox", Mailbox(inbox));
  WriteText(sources + L"Sent", Mailbox(sent));
  WriteText(sources + L"Trash", Mailbox({Message("trash 1")}));

  SaveRecorder save(SaveOptions::kPst);
  save.options.DestinationPath = root + L"\\stopped-save.pst";
  for (const wchar_t* name : {L"Inbox", L"Sent", L"Trash"}) save.Add(sources + name);
  int items = 0;
  save.onSent = [&](const SentMessage& sent) {
    if (sent.message == kProgressItem && sent.text.Find(L"Saving Item : ") == 0 && ++items == 5) save.control.Stop();
  };
  ASSERT_TRUE(save.Run());

  EXPECT_EQ(save.TextsOf(kProgressFolder).size(), 2u) << "no source is begun after the stop";
  EXPECT_EQ(save.Ends(), (std::vector<UINT>{kSaveWizardDone, kShowPstFinish}));
  const SaveOutcome& outcome = save.Last(kShowPstFinish)->outcome;
  EXPECT_TRUE(outcome.stopped);
  EXPECT_TRUE(outcome.destinationReady);
  EXPECT_EQ(outcome.delivered, 5);
  EXPECT_EQ(outcome.filtered + outcome.failed, 0);
  EXPECT_EQ(outcome.outputPath.CompareNoCase(root + L"\\stopped-save.pst"), 0) << CStringA(outcome.outputPath);

  StoreList list(root, L"stopped");
  for (const std::string& message : inbox) list.Add({"Inbox"}, message);
  for (int i = 0; i < 2; ++i) list.Add({"Sent"}, sent[i]);
  ASSERT_TRUE(::MoveFileW(outcome.outputPath, root + L"\\stopped.pst")) << "the store is closed";
  list.Write();
}

// Cancel on the progress dialog holds the save at its gate while the
// question is open, and Yes then stops it: what was imported before the
// question lasts in the store, and the finish counts it.
TEST(SaveThreadsToPst, AStopGivenWhilePausedKeepsWhatWasImported) {
  const CString root = StoreFolder();
  const CString sources = root + L"\\paused-source\\Local\\";
  std::vector<std::string> inbox;
  for (int i = 1; i <= 4; ++i) inbox.push_back(Message("paused " + std::to_string(i)));
  WriteText(sources + L"Inbox", Mailbox(inbox));
  WriteText(sources + L"Sent", Mailbox({Message("never reached")}));

  SaveRecorder save(SaveOptions::kPst);
  save.options.DestinationPath = root + L"\\paused-save.pst";
  for (const wchar_t* name : {L"Inbox", L"Sent"}) save.Add(sources + name);
  save.onSent = [&](const SentMessage& sent) {
    if (sent.message == kProgressItem && sent.text == L"Saving Item : 2") {
      save.control.Pause();
      ::PostMessageW(save.window(), WM_APP, 0, 0);
    }
  };
  save.onOther = [&](UINT message) {
    if (message == WM_APP) save.control.Stop();
  };
  ASSERT_TRUE(save.Run());

  const SaveOutcome& outcome = save.Last(kShowPstFinish)->outcome;
  EXPECT_TRUE(outcome.stopped);
  EXPECT_EQ(outcome.delivered, 2);
  EXPECT_EQ(outcome.filtered + outcome.failed, 0);
  StoreList list(root, L"paused");
  for (int i = 0; i < 2; ++i) list.Add({"Inbox"}, inbox[i]);
  ASSERT_TRUE(::MoveFileW(outcome.outputPath, root + L"\\paused.pst")) << "the store is closed";
  list.Write();
}

// A save paused and then let go, as a user's Cancel then No does, keeps
// every message: those committed before the pause and those after it.
TEST(SaveThreadsToPst, APausedSaveLetGoKeepsEveryMessage) {
  const CString root = StoreFolder();
  const CString sources = root + L"\\resumed-source\\Local\\";
  std::vector<std::string> inbox;
  for (int i = 1; i <= 6; ++i) inbox.push_back(Message("resumed " + std::to_string(i)));
  WriteText(sources + L"Inbox", Mailbox(inbox));
  const std::string sent = Message("resumed sent");
  WriteText(sources + L"Sent", Mailbox({sent}));

  SaveRecorder save(SaveOptions::kPst);
  save.options.DestinationPath = root + L"\\resumed-save.pst";
  for (const wchar_t* name : {L"Inbox", L"Sent"}) save.Add(sources + name);
  save.onSent = [&](const SentMessage& message) {
    if (message.message == kProgressItem && message.text == L"Saving Item : 3") {
      save.control.Pause();
      ::PostMessageW(save.window(), WM_APP, 0, 0);
    }
  };
  save.onOther = [&](UINT message) {
    if (message == WM_APP) save.control.Resume();
  };
  ASSERT_TRUE(save.Run());

  const SaveOutcome& outcome = save.Last(kShowPstFinish)->outcome;
  EXPECT_FALSE(outcome.stopped);
  EXPECT_EQ(outcome.delivered, 7);
  EXPECT_EQ(outcome.filtered + outcome.failed, 0);
  StoreList list(root, L"resumed");
  for (const std::string& message : inbox) list.Add({"Inbox"}, message);
  list.Add({"Sent"}, sent);
  ASSERT_TRUE(::MoveFileW(outcome.outputPath, root + L"\\resumed.pst")) << "the store is closed";
  list.Write();
}

// The hierarchy thread gives each mailbox the folders above it, from the
// root folder the user added; a one-message file is imported by the thread.
TEST(SaveThreadsToPst, AHierarchySaveKeepsTheSourceFolders) {
  const CString root = StoreFolder();
  const CString profile = root + L"\\tree-source\\Profile";
  const std::vector<std::string> inbox = {Message("tree inbox 1"), Message("tree inbox 2")};
  const std::vector<std::string> work = {Message("tree work 1")};
  const std::string note = Message("tree note");
  WriteText(profile + L"\\Inbox", Mailbox(inbox));
  WriteText(profile + L"\\Inbox.sbd\\Work", Mailbox(work));
  const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict/></plist>\n";
  WriteText(profile + L"\\Notes\\7.emlx", std::to_string(note.size()) + "\n" + note + plist);

  SaveRecorder save(SaveOptions::kPst);
  save.options.KeepHierarchy = 1;
  save.options.DestinationPath = root + L"\\tree-save.pst";
  save.job.addedAsFolder = true;
  save.job.sourceRootPrefix = root + L"\\tree-source";
  for (const wchar_t* name : {L"\\Inbox", L"\\Inbox.sbd\\Work", L"\\Notes\\7.emlx"}) save.Add(profile + name);
  ASSERT_TRUE(save.Run());

  const std::vector<CString> folders = save.TextsOf(kProgressFolder);
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_EQ(folders[1], profile + L"\\Inbox.sbd\\Work+Profile\\Inbox\\Work\\");
  EXPECT_EQ(save.Positions().front(), 33u);
  const SaveOutcome& outcome = save.Last(kShowPstFinish)->outcome;
  EXPECT_EQ(outcome.delivered, 4);
  EXPECT_EQ(outcome.filtered + outcome.failed, 0);
  EXPECT_FALSE(outcome.stopped);

  StoreList list(root, L"tree");
  for (const std::string& message : inbox) list.Add({"Profile", "Inbox"}, message);
  list.Add({"Profile", "Inbox", "Work"}, work[0]);
  list.Add({"Profile", "Notes", "7"}, note);
  ASSERT_TRUE(::MoveFileW(outcome.outputPath, root + L"\\tree.pst"));
  list.Write();
}

// A store that cannot be opened is reported, and the thread ends the wizard
// and the progress dialog without a finish: nothing was saved.
TEST(SaveThreadsToPst, AStoreThatCannotBeOpenedIsReportedAndTheSaveEnds) {
  const CString root = FreshFolder(test_files::PathOf(L"save-pst-broken"));
  const std::string notAStore = "this is no store file\r\n";
  WriteText(root + L"\\notes.pst", notAStore);
  WriteText(root + L"\\Local\\Inbox", Mailbox({Message("never saved")}));
  SaveRecorder save(SaveOptions::kPst);
  save.options.ExistingPst = 1;
  save.options.DestinationPath = root + L"\\notes.pst";
  save.Add(root + L"\\Local\\Inbox");
  g_handlerMessages.clear();
  save.outlook.SetMessageSink(&RecordHandlerMessage);
  ASSERT_TRUE(save.Run());

  ASSERT_EQ(save.Ends(), (std::vector<UINT>{kSaveWizardDone}));
  EXPECT_FALSE(save.Last(kSaveWizardDone)->outcome.destinationReady);
  EXPECT_TRUE(save.TextsOf(kProgressFolder).empty());
  ASSERT_EQ(save.boxes.size(), 1u);
  EXPECT_EQ(save.boxes[0].Find(L"The PST file could not be prepared"), 0) << CStringA(save.boxes[0]);
  EXPECT_EQ(test_files::Read(root + L"\\notes.pst"), notAStore);
}

// Corpus messages as corpus\name; header blocks of raw 8-bit text among them, UTF-8 and Windows-1252.
std::vector<CString> CorpusNames() {
  return {L"email-messages\\02-plain-html-and-attachment", L"email-messages\\03-uuencoded",
          L"email-messages\\06-forwarded-message",         L"email-messages\\07-undeclared-latin1",
          L"import-messages\\02-raw-utf8-greeting",        L"import-messages\\03-raw-windows-1252-greeting"};
}

std::string CorpusMessage(const CString& name) {
  return test_files::Read(WithBackslashes(CString(TESTDATA_DIR) + L"\\" + name + L".eml"));
}

// The name tools/check-msg-files pairs an MSG file with its source by: "corpus__name.msg".
CString CheckedMsgName(CString name) {
  name.Replace(L"\\", L"__");
  return name + L".msg";
}

// Readers that rebuild the messages from the store show their raw 8-bit
// headers in the charset they came in, UTF-8 or Windows-1252.
TEST(SaveThreadsToPst, RawEightBitHeadersKeepTheCharsetTheyCameIn) {
  const CString root = StoreFolder();
  const std::vector<std::string> inbox = {CorpusMessage(L"import-messages\\02-raw-utf8-greeting"),
                                          CorpusMessage(L"import-messages\\03-raw-windows-1252-greeting")};
  WriteText(root + L"\\raw-source\\Local\\Inbox", Mailbox(inbox));
  SaveRecorder save(SaveOptions::kPst);
  save.options.DestinationPath = root + L"\\raw-save.pst";
  save.Add(root + L"\\raw-source\\Local\\Inbox");
  ASSERT_TRUE(save.Run());

  const SaveOutcome& outcome = save.Last(kShowPstFinish)->outcome;
  EXPECT_EQ(outcome.delivered, 2);
  EXPECT_EQ(outcome.filtered + outcome.failed, 0);
  StoreList list(root, L"raw");
  for (const std::string& message : inbox) list.Add({"Inbox"}, message);
  ASSERT_TRUE(::MoveFileW(outcome.outputPath, root + L"\\raw.pst"));
  list.Write();
}

// The MSG files of a flat save land in a folder named after the mailbox's
// folder, below the folder the destination page chose; the scratch profile
// goes at the end.
TEST(SaveThreadsToMsg, EveryMessageBecomesAnMsgFileAndTheScratchStoreGoes) {
  const CString root = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\save-msg"));
  std::vector<std::string> messages;
  for (const CString& name : CorpusNames()) messages.push_back(CorpusMessage(name));
  WriteText(root + L"\\source\\Mail\\Inbox", Mailbox(messages));
  // An Apple Mail file: the message, then its property list.
  const CString noteName = L"email-messages\\08-undeclared-utf8";
  const std::string note = CorpusMessage(noteName);
  WriteText(root + L"\\source\\Notes\\10.emlx",
            std::to_string(note.size()) + "\n" + note + "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist/>\n");
  SaveRecorder save(SaveOptions::kMsg);
  save.options.DestinationPath = root + L"\\out\\tavrel.pst";
  save.Add(root + L"\\source\\Mail\\Inbox");
  save.Add(root + L"\\source\\Notes\\10.emlx");
  ASSERT_TRUE(save.Run());

  EXPECT_EQ(save.TextsOf(kProgressItem).front(), CString(L"Preparing for msg creation. Please wait..."));
  EXPECT_EQ(save.TextsOf(kProgressFolder),
            (std::vector<CString>{root + L"\\source\\Mail\\Inbox+Mail\\", root + L"\\source\\Notes\\10.emlx+Notes\\"}));
  EXPECT_EQ(save.Ends(), (std::vector<UINT>{kSaveWizardDone, kShowSaveFinish}));
  const SaveOutcome& outcome = save.Last(kShowSaveFinish)->outcome;
  EXPECT_EQ(outcome.delivered, static_cast<int>(messages.size()) + 1);
  EXPECT_EQ(outcome.filtered + outcome.failed, 0);
  EXPECT_FALSE(outcome.emlFiles);
  EXPECT_EQ(outcome.outputPath.CompareNoCase(root + L"\\out"), 0) << "not the last of the folders written";
  EXPECT_TRUE(save.outlook.ScratchStorePath().IsEmpty()) << "the temporary profile is removed";

  const CString out = root + L"\\out\\mail\\";
  ASSERT_EQ(FilesIn(out).size(), messages.size());
  for (size_t i = 0; i < messages.size(); ++i) {
    CString output;
    output.Format(L"%sInbox(%d).msg", out.GetString(), static_cast<int>(i + 2));
    ASSERT_TRUE(::MoveFileW(output, root + L"\\" + CheckedMsgName(CorpusNames()[i]))) << CStringA(output);
  }
  EXPECT_EQ(FilesIn(root + L"\\out\\notes"), std::vector<CString>{L"10.msg"});
  ASSERT_TRUE(::MoveFileW(root + L"\\out\\notes\\10.msg", root + L"\\" + CheckedMsgName(noteName)));
}

}  // namespace
