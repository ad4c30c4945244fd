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
  return m_messageFiles.FileNamed(name);
}

// A message imported just as the save is stopped is counted with the
// others; one the stop keeps from the store is not counted.
void PstExportLoop::DeliverMessage(const CString& path, bool complete) {
  // A folder that could not be opened takes no message.
  const bool importable = complete && m_targetFolder != nullptr && m_targetFolder->m_lpDispatch != nullptr;
  if (importable && !m_control.PassGate()) {
    ::DeleteFileW(path);
    return;
  }
  const bool imported = importable && m_handler.ImportMessage(*m_targetFolder, path, CString(), CString());
  ::DeleteFileW(path);
  if (imported && m_handler.LastMessageFiltered()) {
    ++m_control.filtered;
  } else if (imported) {
    ++m_control.delivered;
    ReportItem(g_nExportItemCounter);
    ++g_nExportItemCounter;
  } else {
    ++m_control.failed;
  }
}
