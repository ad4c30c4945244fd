#pragma once
#include <afx.h>

#include "app/export/MailboxExportLoop.h"
#include "app/export/Office365Uploader.h"

// Appends the messages of a save to the account's current folder. Each
// message passes through a scratch file in the temp folder, removed once
// the message is appended, filtered out or failed.
class Office365ExportLoop : public MailboxExportLoop {
 public:
  Office365ExportLoop(ExportControl& control, ExportProgress& progress, Office365Uploader& uploader,
                      CString tempFolder);

  void ExportMessagesToOffice365(const CString& mailboxPath, const CString& clientKey, const CString& extensionToken);
  // A file that holds one message is appended as it is, an ".emlx" file
  // without its byte count and property list.
  void ExportMessageFile(const CString& sourcePath);

 private:
  CString NextMessagePath() override;
  void DeliverMessage(const CString& path, bool complete) override;
  void Count(Office365Uploader::AppendResult result);

  Office365Uploader& m_uploader;
  CString m_scratchPath;
};
