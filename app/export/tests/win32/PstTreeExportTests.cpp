#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/OutputFolders.h"
#include "app/export/PstExportLoop.h"
#include "app/export/tests/win32/FreshFolder.h"
#include "app/sources/MailboxPath.h"

// A mail tree exported into a new store file, one store folder per mailbox.
// tools/check-pst-files then reads the file with readpst and pffexport and
// finds every message, in its folder, as the EML file beside it holds it.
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

// The store's own default profile, gone again at the end.
class DefaultProfile {
 public:
  DefaultProfile() {
    m_profiles.CreateDispatch(L"ProfMan.Profiles");
    LPDISPATCH profile = nullptr;
    m_profiles.InvokeHelper(3, DISPATCH_METHOD, VT_DISPATCH, &profile,
                            reinterpret_cast<const BYTE*>(VTS_BSTR VTS_BOOL VTS_BOOL VTS_I4), L"Outlook", FALSE, FALSE,
                            0L);
    COleDispatchDriver release(profile);
  }
  ~DefaultProfile() {
    COleVariant first(1L);
    m_profiles.InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_VARIANT),
                            static_cast<const VARIANT*>(&first));
  }

 private:
  COleDispatchDriver m_profiles;
};

std::string JsonFolder(const CString& storeFolder) {
  std::string json;
  int start = 0;
  for (int end = storeFolder.Find(L'\\'); end >= 0; start = end + 1, end = storeFolder.Find(L'\\', start)) {
    json += (json.empty() ? "\"" : ",\"") + std::string(CStringA(storeFolder.Mid(start, end - start))) + "\"";
  }
  return "[" + json + "]";
}

TEST(PstTreeExport, EveryMailboxOfATreeLandsInItsStoreFolder) {
  ::CoInitialize(nullptr);
  const CString root = FreshFolder(WithBackslashes(CString(TEST_OUTPUT_DIR) + L"\\pst-export"));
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
    DefaultProfile profile;
    CBroviOutlookHandler handler;
    ASSERT_TRUE(handler.PreparePst(root + L"\\tree-export.pst"));
    OutputFolderNames names(L"Thunderbird", true, root + L"\\");
    ExportControl control;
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
  // The checker finds store files by their lower-case extension; the file
  // is closed once its profile is gone.
  ASSERT_TRUE(::MoveFileW(root + L"\\TREE-EXPORT.PST", root + L"\\tree.pst"));
  WriteFile(root + L"\\tree.pst.json", manifest + "]");
}

}  // namespace
