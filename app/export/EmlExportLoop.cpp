#include "app/export/EmlExportLoop.h"

#include "app/export/ExportItemCounter.h"
#include "app/export/SaveFilter.h"
#include "app/sources/MessageFileCopy.h"

EmlExportLoop::EmlExportLoop(ExportControl& control, ExportProgress& progress, const FilterCriteria* rules)
    : m_control(control), m_progress(progress), m_rules(rules) {}

void EmlExportLoop::ExportMessagesToEml(CString mailboxPath, CString clientKey, CString outputFolder,
                                        CString extensionToken, CString baseName) {
  g_nExportItemCounter = 1;
  if (outputFolder.Right(1) != L"\\") outputFolder += L"\\";
  m_prefix = outputFolder + baseName;
  if (m_control.Stopped()) return;
  CFile64 mailbox;
  if (!mailbox.OpenForReading(mailboxPath)) return;
  MboxSplitter splitter(clientKey, extensionToken.Find(L"broken") >= 0);
  MessageFileSink sink(clientKey, *this);
  switch (splitter.Split(mailbox, sink)) {
    case SplitResult::Finished:
      break;
    case SplitResult::ReadFailed:
      sink.AbandonOpenMessage();
      break;
    case SplitResult::Stopped:
      sink.DiscardOpenMessage();
      break;
  }
}

void EmlExportLoop::ExportMessageFile(const CString& sourcePath, const CString& outputPath) {
  if (!m_control.PassGate()) return;
  const bool complete = CopyEmlxMessage(sourcePath, outputPath);
  Account(outputPath, complete);
}

CString EmlExportLoop::NextMessagePath() {
  CString name;
  name.Format(L"(%d).eml", g_nExportItemCounter);
  return m_prefix + name;
}

bool EmlExportLoop::OnMessageFile(const CString& path, bool complete) {
  if (m_control.SaveStopped()) {
    ::DeleteFileW(path);
    return false;
  }
  Account(path, complete);
  return m_control.PassGate();
}

void EmlExportLoop::Account(const CString& path, bool complete) {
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
  CString label;
  label.Format(L"Saving Item : %d", g_nExportItemCounter);
  ++g_nExportItemCounter;
  m_progress.OnItemLabel(label);
  m_progress.OnPosition(ExportProgressPosition(g_nExportItemCounter));
}
