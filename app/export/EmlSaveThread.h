#pragma once
#include <afxwin.h>

#include "app/export/EmlExportLoop.h"
#include "app/export/SaveThread.h"

// Saves every message as an EML file in a folder per source; a source that
// holds one message is copied as it is, under its own name with ".eml".
class EmlSaveThread : public SaveThread {
 public:
  explicit EmlSaveThread(SaveJob& job);

 private:
  CString StartText() const override;
  bool PrepareDestination() override;
  void SaveSource(int index, const CString& sourcePath) override;
  void SendFinish() override;

  EmlExportLoop m_loop;
};
