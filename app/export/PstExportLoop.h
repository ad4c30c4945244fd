#pragma once
#include <afx.h>
#include <afxdisp.h>

#include "app/export/CBroviOutlookHandler.h"
#include "app/export/MailboxExportLoop.h"
#include "app/export/PrivateTempFolder.h"

// Imports the messages of a save as items of the open store's target folder:
// each message goes to a numbered temporary EML file, in a folder of the
// loop's own, that the handler imports. The handler applies the rules.
// Imported items are committed in batches, and at a pause and the end of
// the mailbox; a message counts as delivered once its batch is committed,
// so the count never runs ahead of what the store file holds.
class PstExportLoop : public MailboxExportLoop {
 public:
  PstExportLoop(ExportControl& control, ExportProgress& progress, CBroviOutlookHandler& handler);

  void ExportMessagesToPst(CString mailboxPath, CString clientKey, COleDispatchDriver* targetFolder,
                           CString extensionToken);
  // Through the pause gate; true when the message was imported, lasts in
  // the store, and the save goes on. The message is counted in the save's
  // account whatever a stop makes of the result.
  bool ImportIntoPst(COleDispatchDriver& targetFolder, const CString& emlPath);

 private:
  CString NextMessagePath() override;
  void DeliverMessage(const CString& path, bool complete) override;
  void BeforePause() override { CommitBatch(); }
  bool BatchIsDue() const;
  // Commits the folder and counts the batch's messages: delivered, or
  // failed when the commit fails.
  void CommitBatch();

  CBroviOutlookHandler& m_handler;
  COleDispatchDriver* m_targetFolder = nullptr;
  PrivateTempFolder m_messageFiles;
  // Imported since the last commit.
  int m_batchSize = 0;
  ULONGLONG m_batchStart = 0;
};
