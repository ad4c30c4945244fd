/*
 * Uploads messages one after another through a single scratch path: a mailbox split or a copied
 * one-message file fills it, the uploader appends it, and it is deleted before the next message is
 * written. Each message adds to one of the control's three counts.
 */
#include "app/export/Office365ExportLoop.h"

#include "app/export/ExportItemCounter.h"
#include "app/sources/MessageFileCopy.h"

Office365ExportLoop::Office365ExportLoop(ExportControl& control, ExportProgress& progress, Office365Uploader& uploader,
                                         CString tempFolder)
    : MailboxExportLoop(control, progress), m_uploader(uploader) {
  if (tempFolder.Right(1) != L"\\") tempFolder += L"\\";
  CString name;
  // The process id keeps two running instances from writing to one scratch file.
  name.Format(L"office365-upload-%lu.eml", ::GetCurrentProcessId());
  m_scratchPath = tempFolder + name;
}

void Office365ExportLoop::ExportMessagesToOffice365(const CString& mailboxPath, const CString& clientKey,
                                                    const CString& extensionToken) {
  ExportMailbox(mailboxPath, clientKey, extensionToken);
}

void Office365ExportLoop::ExportMessageFile(const CString& sourcePath) {
  if (!m_control.PassGate()) return;
  // A failed copy arrives as an incomplete message, so it is counted as failed and not appended.
  DeliverMessage(m_scratchPath, CopyEmlxMessage(sourcePath, m_scratchPath));
}

CString Office365ExportLoop::NextMessagePath() { return m_scratchPath; }

void Office365ExportLoop::DeliverMessage(const CString& path, bool complete) {
  // A partial message would pass for the whole one.
  if (complete)
    Count(m_uploader.AppendToOffice365(path));
  else
    ++m_control.failed;
  ::DeleteFileW(path);
}

void Office365ExportLoop::Count(Office365Uploader::AppendResult result) {
  switch (result) {
    case Office365Uploader::AppendResult::Appended:
      ++m_control.delivered;
      // Only an appended message uses up a number: at 5 the counter goes to 6 and 5 is reported.
      ++g_nExportItemCounter;
      ReportItem(g_nExportItemCounter - 1);
      break;
    case Office365Uploader::AppendResult::Filtered:
      ++m_control.filtered;
      break;
    case Office365Uploader::AppendResult::Failed:
      ++m_control.failed;
      break;
  }
}
