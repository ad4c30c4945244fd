#pragma once
#include <afx.h>

#include "app/export/FilterCriteria.h"
#include "app/export/FolderNameIndex.h"
#include "app/export/MailboxExportLoop.h"
#include "app/export/OutputStaging.h"

// Writes the messages of a save as numbered EML files. Rules, when given,
// decide which messages are kept; a message that fails them leaves no file
// and its number goes to the next one. Each file is written under a
// temporary name and renamed into place once whole; a number whose file
// exists is passed over, so a second save into the folder numbers on.
class EmlExportLoop : public MailboxExportLoop {
 public:
  EmlExportLoop(ExportControl& control, ExportProgress& progress, const FilterCriteria* rules);

  // Splits one mailbox file into prefix(1).eml, prefix(2).eml, ... where
  // the prefix is the output folder, created when missing, followed by the
  // base name.
  void ExportMessagesToEml(CString mailboxPath, CString clientKey, CString outputFolder, CString extensionToken,
                           CString baseName);
  // A file that holds one message (".emlx" without its property list) is
  // copied to outputPath, or to its first numbered form that no file has.
  void ExportMessageFile(const CString& sourcePath, const CString& outputPath);

 private:
  CString NextMessagePath() override;
  // The file is the message as the mailbox holds it.
  bool KeepsMailboxLineEnds() const override { return true; }
  void DeliverMessage(const CString& path, bool complete) override;
  // False, with the file removed and the message counted, for a message
  // that is incomplete or fails the rules.
  bool Keeps(const CString& path, bool complete);
  void CountDelivered(int number);

  const FilterCriteria* m_rules;
  CString m_folder;
  CString m_baseName;
  // The mailbox's output folder, listed as its export starts.
  FolderNameIndex m_names;
  OutputStaging m_staging;
};
