#pragma once
#include <afx.h>

#include "app/export/FilterCriteria.h"
#include "app/export/MailboxExportLoop.h"

// Writes the messages of a save as numbered EML files. Rules, when given,
// decide which messages are kept; a message that fails them leaves no file
// and its number goes to the next one.
class EmlExportLoop : public MailboxExportLoop {
 public:
  EmlExportLoop(ExportControl& control, ExportProgress& progress, const FilterCriteria* rules);

  // Splits one mailbox file into prefix(1).eml, prefix(2).eml, ... where
  // the prefix is the output folder followed by the base name.
  void ExportMessagesToEml(CString mailboxPath, CString clientKey, CString outputFolder, CString extensionToken,
                           CString baseName);
  // A file that holds one message (".emlx" without its property list) is
  // copied to outputPath.
  void ExportMessageFile(const CString& sourcePath, const CString& outputPath);

 private:
  CString NextMessagePath() override;
  void DeliverMessage(const CString& path, bool complete) override;

  const FilterCriteria* m_rules;
  CString m_prefix;
};
