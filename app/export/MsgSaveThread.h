#pragma once
#include <afxdisp.h>
#include <afxwin.h>

#include "app/export/MsgExportLoop.h"
#include "app/export/SaveThread.h"

// Saves every message as an MSG file in a folder per source, through the
// handler's scratch store, which goes with its temporary profile at the end.
class MsgSaveThread : public SaveThread {
 public:
  explicit MsgSaveThread(SaveJob& job);

 private:
  CString StartText() const override;
  bool PrepareDestination() override;
  void SaveSource(int index, const CString& sourcePath) override;
  void FinishDestination() override;
  void SendFinish() override;

  // The destination page names a store file in the chosen folder; the
  // files go into the folder.
  CString DestinationFolder() const;

  CBroviOutlookHandler& m_handler;
  MsgExportLoop m_loop;
  // The scratch store's folder of the current source.
  COleDispatchDriver m_scratchFolder;
};
