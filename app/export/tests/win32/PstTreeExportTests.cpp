#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/OutputFolders.h"
#include "app/export/PstExportLoop.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/sources/MailboxPath.h"

// Mail exported into new store files. tools/check-pst-files then reads each
// file with readpst and pffexport and finds every message, in its folder, as
// the EML file beside it holds it; tools/check-pst-folder-classes finds every
// folder, and no other, with its folder class.
namespace {

class SilentProgress : public ExportProgress {
 public:
  void OnPosition(int) override {}
  void OnItemLabel(const CString&) override {}
};

CString WithBackslashes(CString path) {
  path.Replace(L'/', L'\\');
  return path;
}

void WriteFile(const CString& path, const std::string& bytes) {
  HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

std::string Message(const std::string& subject) {
  return "From: Ann <ann@example.com>\nTo: bob@example.com\nSubject: " + subject +
         "\nDate: Sat, 03 Jan 2015 12:00:00 +0000\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n"
         "body of " +
         subject + "\n";
}

std::string JsonFolder(const CString& storeFolder) {
  std::string json;
  int start = 0;
  for (int end = storeFolder.Find(L'\\'); end >= 0; start = end + 1, end = storeFolder.Find(L'\\', start)) {
    json += (json.empty() ? "\"" : ",\"") + std::string(CStringA(storeFolder.Mid(start, end - start))) + "\"";
  }
  return "[" + json + "]";
}

// Emptied once per run: the checkers read every store of the folder.
CString ExportFolder() {
  static const CString folder = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\pst-export"));
  return folder;
}

struct ExpectedFolder {
  const char* path;
  const char* folderClass;
};

template <size_t count>
void WriteFolderList(const CString& store, const ExpectedFolder (&folders)[count]) {
  std::string json;
  for (const ExpectedFolder& folder : folders) {
    json += std::string(json.empty() ? "[" : ",") + "[" + JsonFolder(CString(folder.path)) + ",\"" +
            folder.folderClass + "\"]";
  }
  WriteFile(store + L".folders.json", json + "]");
}

// Gives the closed store file the lower-case extension the checkers look for.
void RenameStore(const CString& root, const CString& written, const CString& name) {
  ASSERT_TRUE(::MoveFileW(root + L"\\" + written, root + L"\\" + name));
}

TEST(PstTreeExport, EveryMailboxOfATreeLandsInItsStoreFolder) {
  ::CoInitialize(nullptr);
  const CString root = ExportFolder();
  std::string manifest;
  {
    const struct {
      const wchar_t* path;
      int messages;
    } sources[] = {
        {L"tree\\Local Folders\\Inbox", 3},
        {L"tree\\Local Folders\\Inbox.sbd\\Work", 2},
        {L"tree\\Local Folders\\Trash", 0},
        {L"tree\\Local Folders\\Sent", 1},
    };
    CBroviOutlookHandler handler;
    ASSERT_TRUE(handler.PreparePst(root + L"\\tree-export.pst"));
    OutputFolderNames names(L"Thunderbird", true, root + L"\\");
    MessageLocatorList locators;
    ExportControl control{locators};
    SilentProgress progress;
    PstExportLoop loop(control, progress, handler);
    int emlNumber = 0;
    int expected = 0;
    for (const auto& source : sources) {
      const CString path = root + L"\\" + source.path;
      CreateOutputFolder(GetParentFolder(path) + L"\\");
      std::string mailbox;
      for (int i = 1; i <= source.messages; ++i) {
        const std::string message = Message(std::string(CStringA(source.path)) + " " + std::to_string(i));
        mailbox += "From - Sat Jan 03 12:00:00 2015\n" + message + "\n";
        CString emlName;
        emlName.Format(L"%d.eml", ++emlNumber);
        WriteFile(root + L"\\" + emlName, message);
        const CString storeFolder = names.GetStoreFolder(path, true);
        manifest += std::string(manifest.empty() ? "[" : ",") + "{\"folder\":" + JsonFolder(storeFolder) +
                    ",\"eml\":\"" + std::string(CStringA(emlName)) + "\"}";
      }
      WriteFile(path, mailbox);
      COleDispatchDriver target;
      ASSERT_TRUE(handler.OpenTargetFolder(names.GetStoreFolder(path, true), target, 0, FALSE)) << CStringA(path);
      loop.ExportMessagesToPst(path, L"Thunderbird", &target, GetExtensionToken(GetFileNamePart(path)));
      target.InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
      expected += source.messages;
    }
    handler.CloseSession();
    EXPECT_EQ(control.delivered, expected);
    EXPECT_EQ(control.filtered + control.failed, 0);
  }
  ::CoUninitialize();
  RenameStore(root, L"TREE-EXPORT.PST", L"tree.pst");
  WriteFile(root + L"\\tree.pst.json", manifest + "]");
  // A mailbox's own folder is the last level and takes the class of a
  // folder of mail; the levels above it are plain folders.
  const ExpectedFolder folders[] = {
      {"Deleted Items\\", "IPF.Note"},        {"Local Folders\\", "IPF.Note"},
      {"Local Folders\\Inbox\\", "IPF.NOTE"}, {"Local Folders\\Inbox\\Work\\", "IPF.NOTE"},
      {"Local Folders\\Trash\\", "IPF.NOTE"}, {"Local Folders\\Sent\\", "IPF.NOTE"},
  };
  WriteFolderList(root + L"\\tree.pst", folders);
}

// Paths opened one after the other in one store, each given a message:
// special names become plain ones, levels are found ignoring case, and a
// path without levels leaves the folder where the one before it went.
TEST(PstTreeExport, FolderPathsGetTheirClassesAndSpecialNamesTheirPlainNames) {
  ::CoInitialize(nullptr);
  const CString root = ExportFolder();
  const struct {
    const wchar_t* path;
    int folderType;
    // Where its message goes. Folders of other types get none, as saves
    // only open folders of mail; nor do the wastebasket, whose subfolders
    // readpst leaves out, and a name with "$", which pffexport rewrites.
    const wchar_t* landsIn;
  } paths[] = {
      {L"($Inbox)\\", 0, L"Inbox\\"},
      {L"inbox\\2014\\", 0, L"Inbox\\2014\\"},
      {L"A\\B\\C\\", 0, L"A\\B\\C\\"},
      {L"a\\b\\c\\", 0, L"A\\B\\C\\"},
      {L"\\Stray\\", 0, L"A\\B\\C\\"},
      {L"($Sent)\\Archive\\", 0, L"Sent\\Archive\\"},
      {L"($inbox)\\", 0, nullptr},
      {L"deleted items\\", 0, nullptr},
      {L"($Trash)\\", 0, L"Trash\\"},
      {L"($JunkMail)\\", 0, L"Junk Mails\\"},
      {L"Inbox\\($Drafts)\\", 0, L"Inbox\\Drafts\\"},
      {L"Inbox\\Sub", 0, L"Inbox\\"},
      {L"($Meetings)\\", 4, nullptr},
      {L"Tasks\\", 2, nullptr},
  };
  std::string manifest;
  {
    CBroviOutlookHandler handler;
    ASSERT_TRUE(handler.PreparePst(root + L"\\folder-paths.pst"));
    MessageLocatorList locators;
    ExportControl control{locators};
    SilentProgress progress;
    PstExportLoop loop(control, progress, handler);
    int number = 0;
    for (const auto& entry : paths) {
      COleDispatchDriver target;
      ASSERT_TRUE(handler.OpenTargetFolder(entry.path, target, entry.folderType, FALSE)) << CStringA(entry.path);
      if (entry.landsIn == nullptr) continue;
      CString emlName;
      emlName.Format(L"folder%d.eml", ++number);
      const std::string message = Message("into " + std::string(CStringA(entry.path)));
      WriteFile(root + L"\\" + emlName, message);
      WriteFile(root + L"\\Box", "From - Sat Jan 03 12:00:00 2015\n" + message);
      loop.ExportMessagesToPst(root + L"\\Box", L"Thunderbird", &target, L"");
      target.InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
      manifest += std::string(manifest.empty() ? "[" : ",") + "{\"folder\":" + JsonFolder(entry.landsIn) +
                  ",\"eml\":\"" + std::string(CStringA(emlName)) + "\"}";
    }
    handler.CloseSession();
    EXPECT_EQ(control.delivered, number);
  }
  ::CoUninitialize();
  ::DeleteFileW(root + L"\\Box");
  RenameStore(root, L"FOLDER-PATHS.PST", L"paths.pst");
  WriteFile(root + L"\\paths.pst.json", manifest + "]");
  const ExpectedFolder folders[] = {
      {"Deleted Items\\", "IPF.Note"},
      {"Trash\\", "IPF.NOTE"},
      {"Inbox\\", "IPF.NOTE"},
      {"Inbox\\2014\\", "IPF.NOTE"},
      {"Inbox\\Drafts\\", "IPF.NOTE"},
      {"A\\", "IPF.Note"},
      {"A\\B\\", "IPF.Note"},
      {"A\\B\\C\\", "IPF.NOTE"},
      {"Sent\\", "IPF.Note"},
      {"Sent\\Archive\\", "IPF.NOTE"},
      {"($inbox)\\", "IPF.NOTE"},
      {"Junk Mails\\", "IPF.NOTE"},
      {"Calendar\\", "IPF.Appointment"},
      {"Tasks\\", "IPF.TASK"},
  };
  WriteFolderList(root + L"\\paths.pst", folders);
}

}  // namespace

namespace {

// An attached message file becomes an item of its own beside the message
// that carries it, which keeps the attachment; its name from the message
// never chooses where the temporary copy goes.
TEST(PstTreeExport, AnAttachedMessageBecomesAnItemBesideItsCarrier) {
  ::CoInitialize(nullptr);
  const CString root = ExportFolder();
  const std::string inner =
      "From: Cy <cy@example.com>\nTo: bob@example.com\nSubject: inner note\nDate: Sun, 04 Jan 2015 08:00:00 +0000\n"
      "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\ninner body\n";
  const std::string carrier =
      "From: Ann <ann@example.com>\nTo: bob@example.com\nSubject: carrier\nDate: Sat, 03 Jan 2015 12:00:00 +0000\n"
      "MIME-Version: 1.0\nContent-Type: multipart/mixed; boundary=\"b\"\n\n--b\nContent-Type: text/plain; "
      "charset=utf-8\n\nsee attached\n--b\nContent-Type: message/rfc822\nContent-Disposition: attachment; "
      "filename=\"..\\\\..\\\\inner.eml\"\n\n" +
      inner + "--b--\n";
  WriteFile(root + L"\\carrier.eml", carrier);
  WriteFile(root + L"\\inner.eml", inner);
  WriteFile(root + L"\\Carried", "From - Sat Jan 03 12:00:00 2015\n" + carrier);
  {
    CBroviOutlookHandler handler;
    ASSERT_TRUE(handler.PreparePst(root + L"\\attached-files.pst"));
    MessageLocatorList locators;
    ExportControl control{locators};
    SilentProgress progress;
    PstExportLoop loop(control, progress, handler);
    COleDispatchDriver target;
    ASSERT_TRUE(handler.OpenTargetFolder(L"Inbox\\", target, 0, FALSE));
    loop.ExportMessagesToPst(root + L"\\Carried", L"Thunderbird", &target, L"");
    target.InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
    handler.CloseSession();
    EXPECT_EQ(control.delivered, 1);
  }
  ::CoUninitialize();
  ::DeleteFileW(root + L"\\Carried");
  RenameStore(root, L"ATTACHED-FILES.PST", L"attached.pst");
  WriteFile(root + L"\\attached.pst.json",
            "[{\"folder\":[\"Inbox\"],\"eml\":\"carrier.eml\"},{\"folder\":[\"Inbox\"],\"eml\":\"inner.eml\"}]");
}

}  // namespace
