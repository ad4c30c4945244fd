#include "app/export/PstExportLoop.h"

#include "app/export/ExportItemCounter.h"

namespace {

// A store commit rewrites the folder's tables and the store's indexes, so
// its cost grows with the store: one per item would make a large save
// quadratic. A kill loses at most one batch, which was never counted.
const int kBatchItems = 64;
const ULONGLONG kBatchMilliseconds = 1000;

}  // namespace

PstExportLoop::PstExportLoop(ExportControl& control, ExportProgress& progress, CBroviOutlookHandler& handler)
    : MailboxExportLoop(control, progress), m_handler(handler) {}

void PstExportLoop::ExportMessagesToPst(CString mailboxPath, CString clientKey, COleDispatchDriver* targetFolder,
                                        CString extensionToken) {
  m_targetFolder = targetFolder;
  ExportMailbox(mailboxPath, clientKey, extensionToken);
  // Stopped or finished: the last batch lasts before the save moves on.
  CommitBatch();
}

// The message is counted here, once it lasts: a stop that comes while it
// is imported makes the result false but takes nothing back.
bool PstExportLoop::ImportIntoPst(COleDispatchDriver& targetFolder, const CString& emlPath) {
  if (!m_control.PassGate()) return false;
  const bool imported =
      m_handler.ImportMessage(targetFolder, emlPath, CString(), CString()) && m_handler.CommitFolder(targetFolder);
  if (imported && m_handler.LastMessageFiltered()) {
    ++m_control.filtered;
  } else if (imported) {
    ++m_control.delivered;
  } else {
    ++m_control.failed;
  }
  return m_control.PassGate() && imported;
}

CString PstExportLoop::NextMessagePath() {
  CString name;
  name.Format(L"%d.eml", g_nExportItemCounter);
  return m_messageFiles.FileNamed(name);
}

// A message imported just as the save is stopped is committed and counted
// with the others; one the stop keeps from the store is not counted.
void PstExportLoop::DeliverMessage(const CString& path, bool complete) {
  // A folder that could not be opened takes no message.
  const bool importable = complete && m_targetFolder != nullptr && m_targetFolder->m_lpDispatch != nullptr;
  if (importable && !m_control.PassGate([this] { CommitBatch(); })) {
    ::DeleteFileW(path);
    return;
  }
  const bool imported = importable && m_handler.ImportMessage(*m_targetFolder, path, CString(), CString());
  ::DeleteFileW(path);
  if (imported && m_handler.LastMessageFiltered()) {
    ++m_control.filtered;
  } else if (imported) {
    if (m_batchSize++ == 0) m_batchStart = ::GetTickCount64();
    ReportItem(g_nExportItemCounter);
    ++g_nExportItemCounter;
    if (BatchIsDue()) CommitBatch();
  } else {
    ++m_control.failed;
  }
}

bool PstExportLoop::BatchIsDue() const {
  return m_batchSize >= kBatchItems || ::GetTickCount64() - m_batchStart >= kBatchMilliseconds;
}

void PstExportLoop::CommitBatch() {
  if (m_batchSize == 0) return;
  if (m_targetFolder != nullptr && m_handler.CommitFolder(*m_targetFolder)) {
    m_control.delivered += m_batchSize;
  } else {
    m_control.failed += m_batchSize;
  }
  m_batchSize = 0;
}
