#pragma once
#include <afx.h>
#include <afxdisp.h>

#include "app/export/CBroviOutlookHandler.h"
#include "app/export/MailboxExportLoop.h"

// Turns the messages of a save into MSG files through the scratch store:
// each message goes to a numbered temporary EML file, is imported there and
// saved as prefix(n).msg. The handler applies the rules.
class MsgExportLoop : public MailboxExportLoop {
 public:
  MsgExportLoop(ExportControl& control, ExportProgress& progress, CBroviOutlookHandler& handler);

  void ExportMessagesToMsg(CString mailboxPath, CString clientKey, COleDispatchDriver* scratchFolder, CString prefix,
                           CString extensionToken);
  // Through the pause gate; true when the MSG was written and the save goes on.
  bool SaveAsMsgFile(const CString& emlPath, COleDispatchDriver& scratchFolder, const CString& msgPath);

 private:
  CString NextMessagePath() override;
  void DeliverMessage(const CString& path, bool complete) override;

  CBroviOutlookHandler& m_handler;
  COleDispatchDriver* m_scratchFolder = nullptr;
  CString m_prefix;
};
