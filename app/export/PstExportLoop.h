#pragma once
#include <afx.h>
#include <afxdisp.h>

#include "app/export/CBroviOutlookHandler.h"
#include "app/export/MailboxExportLoop.h"
#include "app/export/PrivateTempFolder.h"

// Imports the messages of a save as items of the open store's target folder:
// each message goes to a numbered temporary EML file, in a folder of the
// loop's own, that the handler imports. The handler applies the rules.
class PstExportLoop : public MailboxExportLoop {
 public:
  PstExportLoop(ExportControl& control, ExportProgress& progress, CBroviOutlookHandler& handler);

  void ExportMessagesToPst(CString mailboxPath, CString clientKey, COleDispatchDriver* targetFolder,
                           CString extensionToken);
  // Through the pause gate; true when the message was imported and the save
  // goes on.
  bool ImportIntoPst(COleDispatchDriver& targetFolder, const CString& emlPath);

 private:
  CString NextMessagePath() override;
  void DeliverMessage(const CString& path, bool complete) override;

  CBroviOutlookHandler& m_handler;
  COleDispatchDriver* m_targetFolder = nullptr;
  PrivateTempFolder m_messageFiles;
};
