#include "app/export/MsgExportLoop.h"

#include "app/export/ExportItemCounter.h"

MsgExportLoop::MsgExportLoop(ExportControl& control, ExportProgress& progress, CBroviOutlookHandler& handler)
    : MailboxExportLoop(control, progress), m_handler(handler) {}

void MsgExportLoop::ExportMessagesToMsg(CString mailboxPath, CString clientKey, COleDispatchDriver* scratchFolder,
                                        CString prefix, CString extensionToken) {
  m_scratchFolder = scratchFolder;
  m_prefix = prefix;
  ExportMailbox(mailboxPath, clientKey, extensionToken);
}

bool MsgExportLoop::SaveAsMsgFile(const CString& emlPath, COleDispatchDriver& scratchFolder, const CString& msgPath) {
  if (!m_control.PassGate()) return false;
  const bool saved = m_handler.SaveMessageAsMsg(scratchFolder, emlPath, CString(), CString(), msgPath);
  return m_control.PassGate() && saved;
}

CString MsgExportLoop::NextMessagePath() {
  CString name;
  name.Format(L"%d.eml", g_nExportItemCounter);
  return GetTempFolder() + name;
}

// The number before the advance labels the message, the advanced one names
// its MSG file.
void MsgExportLoop::DeliverMessage(const CString& path, bool complete) {
  const int number = g_nExportItemCounter;
  ++g_nExportItemCounter;
  CString name;
  name.Format(L"(%d).msg", g_nExportItemCounter);
  const CString msgPath = m_prefix + name;
  ReportItem(number);
  const bool saved = complete && m_scratchFolder != nullptr && m_scratchFolder->m_lpDispatch != nullptr &&
                     SaveAsMsgFile(path, *m_scratchFolder, msgPath);
  ::DeleteFileW(path);
  if (saved && m_handler.LastMessageFiltered()) {
    ++m_control.filtered;
  } else if (saved) {
    ++m_control.delivered;
  } else if (!m_control.SaveStopped()) {
    ++m_control.failed;
  }
}
