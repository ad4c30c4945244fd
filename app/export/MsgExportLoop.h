#pragma once
#include <afx.h>
#include <afxdisp.h>

#include <functional>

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
  // A file that holds one message (".emlx" without its property list) is
  // saved as msgPath, or as its first numbered form that no file has; its
  // folder is created when missing.
  void ExportMessageFile(const CString& sourcePath, COleDispatchDriver* scratchFolder, const CString& msgPath);
  // Through the pause gate; true when the MSG was written at msgPath, or at
  // its first numbered form that no file has, and the save goes on. The
  // message is counted in the save's account whatever a stop makes of the
  // result.
  bool SaveAsMsgFile(const CString& emlPath, COleDispatchDriver& scratchFolder, const CString& msgPath);

 private:
  CString NextMessagePath() override;
  void DeliverMessage(const CString& path, bool complete) override;
  // Saves the message under a temporary name in the folder and lets place
  // rename it into place; false, with nothing left behind, when no MSG file
  // was written or placed. A message the rules drop leaves no file.
  bool WriteMsgFile(const CString& emlPath, const CString& folder,
                    const std::function<bool(const CString& temporary)>& place);
  void Count(bool written);

  CBroviOutlookHandler& m_handler;
  COleDispatchDriver* m_scratchFolder = nullptr;
  CString m_prefix;
  PrivateTempFolder m_messageFiles;
};
