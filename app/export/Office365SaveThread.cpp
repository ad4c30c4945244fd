/*
 * Runs a save into an Office 365 account: it connects at the start, then for each source creates
 * the target mailbox and sends the messages through the loop, which appends them with the
 * uploader. All sources share one IMAP client, disconnected at the finish, where the user is told
 * the counts.
 */
#include "app/export/Office365SaveThread.h"

#include "app/export/UnreadSourcesText.h"
#include "app/sources/MailboxPath.h"

// The uploader refers to the client and the loop to the uploader. The header declares them in that
// order, so each is built before its user and destroyed after it.
Office365SaveThread::Office365SaveThread(SaveJob& job, bool keepHierarchy)
    : SaveThread(job),
      m_keepHierarchy(keepHierarchy),
      m_uploader(m_imap, SaveRules(job)),
      m_loop(*job.control, *this, m_uploader, job.tempFolder) {}

CString Office365SaveThread::StartText() const {
  return L"Preparing for folder creation in office 365. Please wait...";
}

// Over TLS with the server's certificate and name checked, or not at all.
bool Office365SaveThread::PrepareDestination() {
  const SaveOptions& options = *m_job.options;
  if (m_uploader.ConnectOffice365(options.Office365EmailId, options.Office365Password, m_job.office365Host,
                                  m_job.office365Port)) {
    return true;
  }
  ShowMessage(L"Unable to connect destination server\r\nPlease verify server or internet settings and try again.");
  return false;
}

void Office365SaveThread::SaveSource(int index, const CString& sourcePath) {
  SendStatus(L"Preparing for mail save in office 365. Please wait...");
  // The chosen folder goes in front in the flat layout only.
  const CString folder = m_names.GetStoreFolder(sourcePath, m_keepHierarchy, m_job.options->Office365Folder);
  // A mailbox that cannot be created takes no message: they count as failed.
  m_uploader.CreateOffice365Folder(folder);
  SendFolder(sourcePath, folder);
  // A stop during the folder's creation ends the source here, before its messages are read.
  if (!m_control.PassGate()) return;
  SendItem(index, folder);
  SendPosition(index);
  if (IsOneMessageFile(sourcePath)) {
    m_loop.ExportMessageFile(sourcePath);
  } else {
    m_loop.ExportMessagesToOffice365(sourcePath, m_job.clientKey, GetExtensionToken(GetFileNamePart(sourcePath)));
  }
}

void Office365SaveThread::FinishDestination() { m_imap.Disconnect(); }

void Office365SaveThread::SendFinish() {
  const SaveOutcome& outcome = m_job.outcome;
  // Filtered messages do not spoil a whole save: 8 saved, 2 filtered and 0 failed with no unread
  // source reads as completed, while one failure changes the text. A stop is reported ahead of
  // either.
  const bool whole = outcome.failed == 0 && outcome.unreadSources.empty();
  CString text = outcome.stopped ? L"Saving process stopped."
                 : whole         ? L"Saving process completed."
                                 : L"Saving process ended, but not every message was saved.";
  CString counts;
  counts.Format(L"\r\nSaved: %d, filtered out: %d, failed: %d.", outcome.delivered, outcome.filtered, outcome.failed);
  text += counts;
  if (!outcome.unreadSources.empty()) text += L"\r\n" + UnreadSourcesText(outcome);
  if (outcome.delivered > 0) text += L"\r\nPlease Sign in to your Office 365 account to check the data.";
  ShowMessage(text);
}
