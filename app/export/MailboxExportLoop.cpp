/*
 * Drives one mailbox through a chain: the splitter cuts it, LocatingSink records each message's
 * place, and MessageFileSink writes the file and calls OnMessageFile. That delivers the message
 * and then waits at the pause gate. A false result there travels back through both sinks to the
 * splitter, which is how a stop reaches it.
 */
#include "app/export/MailboxExportLoop.h"

#include "app/export/ExportItemCounter.h"

namespace {

// Notes where each message lies before its file is delivered, as the list
// loader does, so the preview finds a message a save cut out.
class LocatingSink : public MessageSink {
 public:
  LocatingSink(const CString& mailboxPath, MessageLocatorList& locators, MessageSink& files)
      : m_mailboxPath(mailboxPath), m_locators(locators), m_files(files) {}

  void OnLineEnd(MailboxLineEnd lineEnd) override { m_files.OnLineEnd(lineEnd); }
  bool OnMessageBytes(const BYTE* bytes, size_t count) override { return m_files.OnMessageBytes(bytes, count); }
  bool OnMessageEnd(LONGLONG start, LONGLONG end) override {
    // Recorded before delivery, so messages that are later filtered out or fail are in the list as
    // well.
    m_locators.Add(MessageLocator(m_mailboxPath, start, end));
    return m_files.OnMessageEnd(start, end);
  }

 private:
  const CString& m_mailboxPath;
  MessageLocatorList& m_locators;
  MessageSink& m_files;
};

}  // namespace

void MailboxExportLoop::ExportMailbox(const CString& mailboxPath, const CString& clientKey,
                                      const CString& extensionToken) {
  g_nExportItemCounter = 1;
  if (m_control.Stopped()) return;
  CFile64 mailbox;
  if (!mailbox.OpenForReading(mailboxPath)) {
    m_control.unreadSources.push_back(mailboxPath);
    return;
  }
  MboxSplitter splitter(clientKey, extensionToken.Find(L"broken") >= 0);
  MessageFileSink sink(clientKey, *this);
  LocatingSink locating(mailboxPath, m_control.locators, sink);
  switch (splitter.Split(mailbox, locating)) {
    case SplitResult::Finished:
      break;
    case SplitResult::ReadFailed:
      // The open message still goes to DeliverMessage, marked incomplete, so it can be counted.
      // After a stop it is deleted without being delivered or counted.
      sink.AbandonOpenMessage();
      m_control.unreadSources.push_back(mailboxPath);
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
  // The position comes from the shared counter, not from number, so callers advance the counter
  // first.
  m_progress.OnPosition(ExportProgressPosition(g_nExportItemCounter));
}

bool MailboxExportLoop::OnMessageFile(const CString& path, bool complete) {
  // A stop that came while this message was being written drops it before delivery.
  if (m_control.SaveStopped()) {
    ::DeleteFileW(path);
    return false;
  }
  DeliverMessage(path, complete);
  return m_control.PassGate([this] { BeforePause(); });
}
