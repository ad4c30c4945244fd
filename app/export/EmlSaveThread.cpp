/*
 * Saves one source per SaveSource call: it works out and creates the output folder, tells the
 * window about folder, item and position, then picks the way to export. A one-message file is
 * copied whole, while a mailbox is split into numbered files by the same loop object.
 */
#include "app/export/EmlSaveThread.h"

#include "app/export/SaveThreadMessages.h"
#include "app/sources/MailboxPath.h"

EmlSaveThread::EmlSaveThread(SaveJob& job) : SaveThread(job), m_loop(*job.control, *this, SaveRules(job)) {}

CString EmlSaveThread::StartText() const { return L"Preparing for eml creation. Please wait..."; }

bool EmlSaveThread::PrepareDestination() {
  m_job.outcome.emlFiles = true;
  return true;
}

void EmlSaveThread::SaveSource(int index, const CString& sourcePath) {
  const bool keepHierarchy = m_job.options->KeepFolderHierarchy != 0;
  CString folderText;
  CString folder = m_names.GetFileFolder(sourcePath, m_job.options->DestinationPath, keepHierarchy, false, folderText);
  if (folder.Right(1) != L"\\") folder += L"\\";
  CreateOutputFolder(folder);
  // A flat save spreads its files over folders side by side: the finish
  // shows the one that holds them all.
  m_job.outcome.outputPath = keepHierarchy ? folder : m_job.options->DestinationPath;
  SendFolder(sourcePath, folderText);
  // A stop is checked after the folder is made and announced, so a stopped save can leave an empty
  // folder.
  if (m_control.SaveStopped()) return;
  SendItem(index, folderText);
  SendPosition(index);
  // The prefix is a full path; the mailbox branch passes its folder separately and needs only the
  // name part.
  const CString prefix = m_names.GetOutputPrefix(folder, sourcePath);
  if (IsOneMessageFile(sourcePath)) {
    m_loop.ExportMessageFile(sourcePath, prefix + L".eml");
  } else {
    m_loop.ExportMessagesToEml(sourcePath, m_job.clientKey, folder, GetExtensionToken(GetFileNamePart(sourcePath)),
                               GetFileNamePart(prefix));
  }
}

void EmlSaveThread::SendFinish() {
  ::SendMessageW(m_job.notifyWindow, save_messages::kShowSaveFinish, 0, reinterpret_cast<LPARAM>(&m_job.outcome));
}
