// One save for the kill tests, in a process of its own that a test kills at
// a moment of its choosing:
//   export_kill_child KIND MAILBOX OUTPUT LOG
// KIND is eml, msg or pst; OUTPUT is the folder of the EML or MSG files, or
// the store file, which is added to when it exists. LOG gets "0" once the
// save is ready to start, then the count of delivered messages at every
// label and at the end, one line each, on the disk before the save goes on.
#include <afx.h>

#include <string>

#include "app/export/EmlExportLoop.h"
#include "app/export/MsgExportLoop.h"
#include "app/export/PstExportLoop.h"

namespace {

class CountLog : public ExportProgress {
 public:
  CountLog(const wchar_t* path, const ExportControl& control)
      : m_file(::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_FLAG_WRITE_THROUGH,
                             nullptr)),
        m_control(control) {}
  ~CountLog() override { ::CloseHandle(m_file); }

  void OnPosition(int) override {}
  void OnItemLabel(const CString&) override { Write(m_control.delivered); }
  void Write(int count) {
    const std::string line = std::to_string(count) + "\n";
    DWORD written = 0;
    ::WriteFile(m_file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  }

 private:
  HANDLE m_file;
  const ExportControl& m_control;
};

void SaveAsEml(ExportControl& control, CountLog& log, const CString& mailbox, const CString& folder) {
  EmlExportLoop loop(control, log, nullptr);
  log.Write(0);
  loop.ExportMessagesToEml(mailbox, L"Thunderbird", folder, L"", L"Box");
}

void SaveAsMsg(ExportControl& control, CountLog& log, const CString& mailbox, const CString& folder) {
  CBroviOutlookHandler handler;
  COleDispatchDriver scratch;
  if (!handler.PrepareMsgStore() || !handler.OpenTargetFolder(L"Inbox\\", scratch, 0, FALSE)) return;
  MsgExportLoop loop(control, log, handler);
  log.Write(0);
  loop.ExportMessagesToMsg(mailbox, L"Thunderbird", &scratch, folder + L"\\Box", L"");
  scratch.ReleaseDispatch();
  handler.RemoveTempProfile();
}

void SaveToStore(ExportControl& control, CountLog& log, const CString& mailbox, const CString& store) {
  CBroviOutlookHandler handler;
  // No one is there to close a message box: a failure shows in the count.
  handler.SetMessageSink([](const CString&) {});
  const bool exists = ::GetFileAttributesW(store) != INVALID_FILE_ATTRIBUTES;
  COleDispatchDriver target;
  if (!(exists ? handler.PrepareExistingPst(store) : handler.PreparePst(store)) ||
      !handler.OpenTargetFolder(L"Inbox\\", target, 0, FALSE))
    return;
  PstExportLoop loop(control, log, handler);
  log.Write(0);
  loop.ExportMessagesToPst(mailbox, L"Thunderbird", &target, L"");
  target.ReleaseDispatch();
  handler.CloseSession();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) return 2;
  const CString kind = argv[1];
  ::CoInitialize(nullptr);
  MessageLocatorList locators;
  ExportControl control{locators};
  {
    CountLog log(argv[4], control);
    if (kind == L"eml") SaveAsEml(control, log, argv[2], argv[3]);
    if (kind == L"msg") SaveAsMsg(control, log, argv[2], argv[3]);
    if (kind == L"pst") SaveToStore(control, log, argv[2], argv[3]);
    log.Write(control.delivered);
  }
  ::CoUninitialize();
  return 0;
}
