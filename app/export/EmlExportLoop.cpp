/*
 * Stages each message under a temporary name, lets Keeps judge it, and only then moves it to its
 * final name. A mailbox goes through ExportMailbox, which asks NextMessagePath for a file and
 * hands it back to DeliverMessage; a one-message file is copied directly. A delivered file from
 * either path reaches CountDelivered, which advances the shared item counter.
 */
#include "app/export/EmlExportLoop.h"

#include "app/export/ExportItemCounter.h"
#include "app/export/OutputFilePlacement.h"
#include "app/export/OutputFolders.h"
#include "app/export/SaveFilter.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/MessageFileCopy.h"

EmlExportLoop::EmlExportLoop(ExportControl& control, ExportProgress& progress, const FilterCriteria* rules)
    : MailboxExportLoop(control, progress), m_rules(rules) {}

void EmlExportLoop::ExportMessagesToEml(CString mailboxPath, CString clientKey, CString outputFolder,
                                        CString extensionToken, CString baseName) {
  if (outputFolder.Right(1) != L"\\") outputFolder += L"\\";
  CreateOutputFolder(outputFolder);
  m_folder = outputFolder;
  m_baseName = baseName;
  // Load lists the folder, so it has to exist by now. A failed listing does not end the export:
  // the index then holds nothing and gives plain paths.
  m_names.Load(outputFolder);
  ExportMailbox(mailboxPath, clientKey, extensionToken);
  m_names.Release();
  m_staging.Release();
}

void EmlExportLoop::ExportMessageFile(const CString& sourcePath, const CString& outputPath) {
  if (!m_control.PassGate()) return;
  const CString folder = GetParentFolder(outputPath) + L"\\";
  CreateOutputFolder(folder);
  const CString temporary = m_staging.ClaimFile(folder);
  // An empty name skips the copy, and Keeps then counts the message as failed.
  const bool complete = !temporary.IsEmpty() && CopyEmlxMessage(sourcePath, temporary);
  if (!Keeps(temporary, complete)) return;
  if (PlaceFile(temporary, outputPath).IsEmpty()) {
    ::DeleteFileW(temporary);
    ++m_control.failed;
    return;
  }
  CountDelivered(g_nExportItemCounter);
}

// The message's name is known only once it is whole: it takes the first
// free number.
CString EmlExportLoop::NextMessagePath() { return m_staging.ClaimFile(m_folder); }

// The file is the output: only a delivered message keeps it, and only a
// delivered one takes a number.
void EmlExportLoop::DeliverMessage(const CString& path, bool complete) {
  if (!Keeps(path, complete)) return;
  // A result of 0 leaves the counter alone, so the next message starts its search from the same
  // number.
  const int number = PlaceNumberedFile(path, m_names, m_baseName, g_nExportItemCounter, L".eml");
  if (number == 0) {
    ::DeleteFileW(path);
    ++m_control.failed;
    return;
  }
  CountDelivered(number);
}

bool EmlExportLoop::Keeps(const CString& path, bool complete) {
  if (!complete) {
    // A partial message would pass for the whole one.
    ::DeleteFileW(path);
    ++m_control.failed;
    return false;
  }
  if (m_rules != nullptr && !MessageFilePassesFilter(path, *m_rules)) {
    ::DeleteFileW(path);
    ++m_control.filtered;
    return false;
  }
  return true;
}

void EmlExportLoop::CountDelivered(int number) {
  ++m_control.delivered;
  // Set before ReportItem, which computes the position from the counter: message 5 makes it 6, and
  // the position is 700 / 106 = 6.
  g_nExportItemCounter = number + 1;
  ReportItem(number);
}
