/*
 * Carries out a save to MSG files one source at a time: it opens a scratch folder in the handler's
 * store, claims an output folder and a name prefix, and hands the source to the export loop, as a
 * mailbox to split or as a single message. The loop and the thread use the same handler, so the
 * rules and the store prepared at the start serve the whole save.
 */
#include "app/export/MsgSaveThread.h"

#include "app/export/ExportItemCounter.h"
#include "app/export/SaveThreadMessages.h"
#include "app/sources/MailboxPath.h"

MsgSaveThread::MsgSaveThread(SaveJob& job)
    : SaveThread(job), m_handler(*job.outlook), m_loop(*job.control, *this, *job.outlook) {}

CString MsgSaveThread::StartText() const { return L"Preparing for msg creation. Please wait..."; }

bool MsgSaveThread::PrepareDestination() {
  m_handler.SetFilterCriteria(SaveRules(m_job));
  if (m_handler.PrepareMsgStore()) return true;
  ShowMessage(L"Unable to prepare the conversion to MSG files. Nothing was saved.");
  return false;
}

CString MsgSaveThread::DestinationFolder() const {
  const CString& destination = m_job.options->DestinationPath;
  return GetExtensionToken(GetFileNamePart(destination)) == L".pst" ? GetParentFolder(destination) : destination;
}

void MsgSaveThread::SaveSource(int index, const CString& sourcePath) {
  const bool keepHierarchy = m_job.options->KeepFolderHierarchy != 0;
  CString folderText;
  const CString folder = m_names.GetFileFolder(sourcePath, DestinationFolder(), keepHierarchy, true, folderText);
  CreateOutputFolder(folder);
  // A flat save spreads its files over folders side by side: the finish
  // shows the one that holds them all.
  m_job.outcome.outputPath = keepHierarchy ? folder : DestinationFolder();
  SendStatus(L"Preparing for msg saving at destination. Please wait...");
  m_handler.OpenTargetFolder(folderText, m_scratchFolder, 0, FALSE);
  SendFolder(sourcePath, folderText);
  if (m_control.SaveStopped()) return;
  SendPosition(index);
  // Two sources with the same base name in one folder get different prefixes, "inbox" and
  // "inbox(2)", so their files do not mix.
  const CString prefix = m_names.GetOutputPrefix(folder, sourcePath);
  if (!IsOneMessageFile(sourcePath)) {
    m_loop.ExportMessagesToMsg(sourcePath, m_job.clientKey, &m_scratchFolder, prefix,
                               GetExtensionToken(GetFileNamePart(sourcePath)));
    return;
  }
  const CString token = GetExtensionToken(GetFileNamePart(sourcePath));
  CString msgPath = prefix + L".msg";
  // With the counter at 5, "note.eml" is saved as "note(5).msg", while "12.emlx" becomes plain
  // "12.msg".
  if (token != L".emlx" && token != L".dat") msgPath.Format(L"%s(%d).msg", prefix.GetString(), g_nExportItemCounter);
  m_loop.ExportMessageFile(sourcePath, &m_scratchFolder, msgPath);
}

void MsgSaveThread::FinishDestination() {
  // The folder belongs to the store, so its reference goes before the profile is removed and the
  // session closed.
  m_scratchFolder.ReleaseDispatch();
  m_handler.RemoveTempProfile();
  m_handler.CloseSession();
}

void MsgSaveThread::SendFinish() {
  ::SendMessageW(m_job.notifyWindow, save_messages::kShowSaveFinish, 0, reinterpret_cast<LPARAM>(&m_job.outcome));
}
