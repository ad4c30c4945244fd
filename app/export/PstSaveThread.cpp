#include "app/export/PstSaveThread.h"

#include "app/export/ExportItemCounter.h"
#include "app/export/SaveThreadMessages.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/MessageFileCopy.h"

PstSaveThread::PstSaveThread(SaveJob& job, bool keepHierarchy)
    : SaveThread(job),
      m_keepHierarchy(keepHierarchy),
      m_handler(*job.outlook),
      m_loop(*job.control, *this, *job.outlook) {}

CString PstSaveThread::StartText() const { return L"Preparing for pst creation in outlook. Please wait..."; }

bool PstSaveThread::PrepareDestination() {
  m_handler.SetFilterCriteria(SaveRules(m_job));
  const CString& destination = m_job.options->DestinationPath;
  bool prepared = false;
  if (m_job.options->ExistingPst != 0) {
    m_job.outcome.outputPath = destination;
    prepared = m_handler.PrepareExistingPst(destination);
  } else {
    // The name the new store takes, so that the finish shows the file written.
    m_job.outcome.outputPath = CBroviOutlookHandler::UniquePstPath(destination);
    prepared = !m_job.outcome.outputPath.IsEmpty() && m_handler.PreparePst(m_job.outcome.outputPath);
  }
  // The store opening may have said why; this says that the save is over.
  if (!prepared) ShowMessage(L"The PST file could not be prepared:\r\n" + destination + L"\r\nNothing was saved.");
  return prepared;
}

void PstSaveThread::SaveSource(int index, const CString& sourcePath) {
  SendStatus(L"Preparing for folder creation in outlook. Please wait...");
  const CString folder = m_names.GetStoreFolder(sourcePath, m_keepHierarchy);
  // A folder that cannot be opened leaves the target empty: its messages
  // count as failed, none lands in another folder.
  m_handler.OpenTargetFolder(folder, m_targetFolder, 0, FALSE);
  if (!m_control.PassGate()) return;
  SendFolder(sourcePath, folder);
  SendPosition(index);
  if (IsOneMessageFile(sourcePath)) {
    ImportMessageFile(index, sourcePath);
  } else {
    m_loop.ExportMessagesToPst(sourcePath, m_job.clientKey, &m_targetFolder,
                               GetExtensionToken(GetFileNamePart(sourcePath)));
  }
}

void PstSaveThread::ImportMessageFile(int index, const CString& sourcePath) {
  const CString emlPath = m_messageFiles.FileNamed(L"EmlTemp.eml");
  if (emlPath.IsEmpty() || !CopyEmlxMessage(sourcePath, emlPath)) {
    // A message cut short would pass for the whole one.
    ::DeleteFileW(emlPath);
    ++m_control.failed;
    return;
  }
  m_loop.ImportIntoPst(m_targetFolder, emlPath);
  ::DeleteFileW(emlPath);
  CString label;
  label.Format(L"Saving Item : %d", g_nExportItemCounter);
  SendItem(index, label);
  ++g_nExportItemCounter;
}

void PstSaveThread::FinishDestination() {
  if (m_targetFolder.m_lpDispatch != nullptr) m_handler.CommitFolder(m_targetFolder);
  m_targetFolder.ReleaseDispatch();
  m_handler.CloseSession();
}

void PstSaveThread::SendFinish() {
  ::SendMessageW(m_job.notifyWindow, save_messages::kShowPstFinish, 0, reinterpret_cast<LPARAM>(&m_job.outcome));
}
