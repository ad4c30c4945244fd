#pragma once
#include <afx.h>

#include "app/export/ExportControl.h"
#include "app/export/ExportProgress.h"
#include "app/export/MessageFileSink.h"

// Splits one mailbox file and hands each message, written to a file of its
// own, to the destination; where each message lies goes to the save's
// locator list. Between messages the loop passes the pause gate and ends
// when the save is stopped; the message being delivered is finished first.
// Numbering starts afresh for every mailbox.
class MailboxExportLoop : protected MessageFileSink::Receiver {
 public:
  virtual ~MailboxExportLoop() = default;

 protected:
  MailboxExportLoop(ExportControl& control, ExportProgress& progress) : m_control(control), m_progress(progress) {}

  void ExportMailbox(const CString& mailboxPath, const CString& clientKey, const CString& extensionToken);
  // The message is in its file; complete is false when bytes are missing.
  virtual void DeliverMessage(const CString& path, bool complete) = 0;
  void ReportItem(int number);
  // Before the loop waits at a pause: what was delivered should last while
  // the user decides.
  virtual void BeforePause() {}

  ExportControl& m_control;
  ExportProgress& m_progress;

 private:
  bool OnMessageFile(const CString& path, bool complete) override;
};
