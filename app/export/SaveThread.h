#pragma once
#include <afxwin.h>

#include "app/export/ExportControl.h"
#include "app/export/ExportProgress.h"
#include "app/export/OutputFolders.h"
#include "app/export/SaveJob.h"

// The skeleton every save thread runs: prepare the destination, then for
// each source path in the load list pass the pause gate, name and prepare
// its output folder, report it and deliver its messages, and at the end
// hand the save's account to the frame. The destinations fill in the steps.
// Messages go to the job's window with SendMessage; a text is valid only
// during the call.
class SaveThread : protected ExportProgress {
 public:
  explicit SaveThread(SaveJob& job);
  virtual ~SaveThread() = default;

  void Run();

 protected:
  // A source that holds one message: the thread delivers it itself.
  bool IsOneMessageFile(const CString& sourcePath) const;

  void SendStatus(const CString& text);
  void SendItem(int index, const CString& text);
  void SendFolder(const CString& sourcePath, const CString& folderName);
  void SendPosition(int index);
  // The thread's message boxes.
  void ShowMessage(const CString& text);

  SaveJob& m_job;
  ExportControl& m_control;
  OutputFolderNames m_names;

 private:
  virtual CString StartText() const = 0;
  // False when the destination cannot take the save; nothing is then saved.
  virtual bool PrepareDestination() = 0;
  virtual void SaveSource(int index, const CString& sourcePath) = 0;
  // The destination's end, after a failed preparation too: the store
  // saved, whatever the thread opened closed.
  virtual void FinishDestination() {}
  // The message that shows the user the finish, with the outcome.
  virtual void SendFinish() = 0;

  void OnPosition(int position) override;
  void OnItemLabel(const CString& label) override;
  void TakeCounts();
  void WipePassword();

  // Copied into before every send, so the receiver reads a stable text.
  CString m_text;
};

// The rules the EML loop and the uploader apply: none unless the save
// uses rules.
const FilterCriteria* SaveRules(const SaveJob& job);
