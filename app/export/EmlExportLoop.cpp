#include "app/export/EmlExportLoop.h"

#include "app/export/ExportItemCounter.h"
#include "app/export/SaveFilter.h"
#include "app/sources/MessageFileCopy.h"

EmlExportLoop::EmlExportLoop(ExportControl& control, ExportProgress& progress, const FilterCriteria* rules)
    : MailboxExportLoop(control, progress), m_rules(rules) {}

void EmlExportLoop::ExportMessagesToEml(CString mailboxPath, CString clientKey, CString outputFolder,
                                        CString extensionToken, CString baseName) {
  if (outputFolder.Right(1) != L"\\") outputFolder += L"\\";
  m_prefix = outputFolder + baseName;
  ExportMailbox(mailboxPath, clientKey, extensionToken);
}

void EmlExportLoop::ExportMessageFile(const CString& sourcePath, const CString& outputPath) {
  if (!m_control.PassGate()) return;
  DeliverMessage(outputPath, CopyEmlxMessage(sourcePath, outputPath));
}

CString EmlExportLoop::NextMessagePath() {
  CString name;
  name.Format(L"(%d).eml", g_nExportItemCounter);
  return m_prefix + name;
}

// The file is the output: only a delivered message keeps it, and only a
// delivered one takes a number.
void EmlExportLoop::DeliverMessage(const CString& path, bool complete) {
  if (!complete) {
    // A partial message would pass for the whole one.
    ::DeleteFileW(path);
    ++m_control.failed;
    return;
  }
  if (m_rules != nullptr && !MessageFilePassesFilter(path, *m_rules)) {
    ::DeleteFileW(path);
    ++m_control.filtered;
    return;
  }
  ++m_control.delivered;
  ++g_nExportItemCounter;
  ReportItem(g_nExportItemCounter - 1);
}
