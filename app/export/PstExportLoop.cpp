#include "app/export/PstExportLoop.h"

#include "app/export/ExportItemCounter.h"

PstExportLoop::PstExportLoop(ExportControl& control, ExportProgress& progress, CBroviOutlookHandler& handler)
    : MailboxExportLoop(control, progress), m_handler(handler) {}

void PstExportLoop::ExportMessagesToPst(CString mailboxPath, CString clientKey, COleDispatchDriver* targetFolder,
                                        CString extensionToken) {
  m_targetFolder = targetFolder;
  ExportMailbox(mailboxPath, clientKey, extensionToken);
}

bool PstExportLoop::ImportIntoPst(COleDispatchDriver& targetFolder, const CString& emlPath) {
  if (!m_control.PassGate()) return false;
  const bool imported = m_handler.ImportMessage(targetFolder, emlPath, CString(), CString());
  return m_control.PassGate() && imported;
}

CString PstExportLoop::NextMessagePath() {
  CString name;
  name.Format(L"%d.eml", g_nExportItemCounter);
  return GetTempFolder() + name;
}

void PstExportLoop::DeliverMessage(const CString& path, bool complete) {
  // A folder that could not be opened takes no message.
  const bool imported = complete && m_targetFolder != nullptr && m_targetFolder->m_lpDispatch != nullptr &&
                        ImportIntoPst(*m_targetFolder, path);
  ::DeleteFileW(path);
  if (imported && m_handler.LastMessageFiltered()) {
    ++m_control.filtered;
  } else if (imported) {
    ++m_control.delivered;
    ReportItem(g_nExportItemCounter);
    ++g_nExportItemCounter;
  } else if (!m_control.SaveStopped()) {
    ++m_control.failed;
  }
}
