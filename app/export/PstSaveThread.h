#pragma once
#include <afxdisp.h>
#include <afxwin.h>

#include "app/export/PrivateTempFolder.h"
#include "app/export/PstExportLoop.h"
#include "app/export/SaveThread.h"

// Saves every message as an item of a new or an existing store, in a store
// folder per source, flat or in the sources' folder hierarchy. The store is
// committed and closed at the end, a stopped save's too.
class PstSaveThread : public SaveThread {
 public:
  PstSaveThread(SaveJob& job, bool keepHierarchy);

 private:
  CString StartText() const override;
  bool PrepareDestination() override;
  void SaveSource(int index, const CString& sourcePath) override;
  void FinishDestination() override;
  void SendFinish() override;

  void ImportMessageFile(int index, const CString& sourcePath);

  bool m_keepHierarchy;
  CBroviOutlookHandler& m_handler;
  PstExportLoop m_loop;
  // The store folder of the current source.
  COleDispatchDriver m_targetFolder;
  // Where a one-message source is copied for the import.
  PrivateTempFolder m_messageFiles;
};
