#include "app/export/MailboxExportLoop.h"

#include "app/export/ExportItemCounter.h"

void MailboxExportLoop::ExportMailbox(const CString& mailboxPath, const CString& clientKey,
                                      const CString& extensionToken) {
  g_nExportItemCounter = 1;
  if (m_control.Stopped()) return;
  CFile64 mailbox;
  if (!mailbox.OpenForReading(mailboxPath)) return;
  MboxSplitter splitter(clientKey, extensionToken.Find(L"broken") >= 0);
  MessageFileSink sink(clientKey, *this);
  switch (splitter.Split(mailbox, sink)) {
    case SplitResult::Finished:
      break;
    case SplitResult::ReadFailed:
      sink.AbandonOpenMessage();
      break;
    case SplitResult::Stopped:
      sink.DiscardOpenMessage();
      break;
  }
}

void MailboxExportLoop::ReportItem(int number) {
  CString label;
  label.Format(L"Saving Item : %d", number);
  m_progress.OnItemLabel(label);
  m_progress.OnPosition(ExportProgressPosition(g_nExportItemCounter));
}

bool MailboxExportLoop::OnMessageFile(const CString& path, bool complete) {
  if (m_control.SaveStopped()) {
    ::DeleteFileW(path);
    return false;
  }
  DeliverMessage(path, complete);
  return m_control.PassGate();
}
