#pragma once
#include <afx.h>
#include <afxdisp.h>

#include "app/export/CBroviOutlookHandler.h"
#include "app/export/MailboxExportLoop.h"
#include "app/export/PrivateTempFolder.h"

// Turns the messages of a save into MSG files through the scratch store:
// each message goes to a numbered temporary EML file in a folder of the
// loop's own, is imported there and saved as prefix(n).msg. The MSG file is
// written under a temporary name and renamed into place once whole; a
// number whose file exists is passed over. The handler applies the rules.
class MsgExportLoop : public MailboxExportLoop {
 public:
  MsgExportLoop(ExportControl& control, ExportProgress& progress, CBroviOutlookHandler& handler);

  // The prefix's folder is created when missing.
  void ExportMessagesToMsg(CString mailboxPath, CString clientKey, COleDispatchDriver* scratchFolder, CString prefix,
                           CString extensionToken);
  // Through the pause gate; true when the MSG was written and the save goes on.
  bool SaveAsMsgFile(const CString& emlPath, COleDispatchDriver& scratchFolder, const CString& msgPath);

 private:
  CString NextMessagePath() override;
  void DeliverMessage(const CString& path, bool complete) override;
  // Saves the message under a temporary name and renames it into place;
  // false, with nothing left behind, when no MSG file was written.
  bool WriteMsgFile(const CString& emlPath);

  CBroviOutlookHandler& m_handler;
  COleDispatchDriver* m_scratchFolder = nullptr;
  CString m_prefix;
  PrivateTempFolder m_messageFiles;
};
