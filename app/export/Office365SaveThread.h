#pragma once
#include <afxwin.h>

#include "app/export/Office365ExportLoop.h"
#include "app/export/Office365Uploader.h"
#include "app/export/SaveThread.h"
#include "mail/net/MkImap.h"

// Appends every message to the account over IMAP with TLS, in a mailbox per
// source, flat (under the chosen folder when there is one) or in the
// sources' folder hierarchy.
class Office365SaveThread : public SaveThread {
 public:
  Office365SaveThread(SaveJob& job, bool keepHierarchy);

 private:
  CString StartText() const override;
  bool PrepareDestination() override;
  void SaveSource(int index, const CString& sourcePath) override;
  void FinishDestination() override;
  void SendFinish() override;

  bool m_keepHierarchy;
  MkImap m_imap;
  Office365Uploader m_uploader;
  Office365ExportLoop m_loop;
};
