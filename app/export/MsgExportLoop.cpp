#include "app/export/MsgExportLoop.h"

#include "app/export/ExportItemCounter.h"
#include "app/export/OutputFilePlacement.h"
#include "app/export/OutputFolders.h"
#include "app/sources/MailboxPath.h"

namespace {

bool HoldsBytes(const CString& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  return ::GetFileAttributesExW(path, GetFileExInfoStandard, &data) &&
         (data.nFileSizeLow != 0 || data.nFileSizeHigh != 0);
}

}  // namespace

MsgExportLoop::MsgExportLoop(ExportControl& control, ExportProgress& progress, CBroviOutlookHandler& handler)
    : MailboxExportLoop(control, progress), m_handler(handler) {}

void MsgExportLoop::ExportMessagesToMsg(CString mailboxPath, CString clientKey, COleDispatchDriver* scratchFolder,
                                        CString prefix, CString extensionToken) {
  m_scratchFolder = scratchFolder;
  m_prefix = prefix;
  CreateOutputFolder(GetParentFolder(prefix) + L"\\");
  ExportMailbox(mailboxPath, clientKey, extensionToken);
}

bool MsgExportLoop::SaveAsMsgFile(const CString& emlPath, COleDispatchDriver& scratchFolder, const CString& msgPath) {
  if (!m_control.PassGate()) return false;
  const bool saved = m_handler.SaveMessageAsMsg(scratchFolder, emlPath, CString(), CString(), msgPath);
  return m_control.PassGate() && saved;
}

CString MsgExportLoop::NextMessagePath() {
  CString name;
  name.Format(L"%d.eml", g_nExportItemCounter);
  return m_messageFiles.FileNamed(name);
}

// The number before the advance labels the message, the advanced one names
// its MSG file. A message written just as the save is stopped is counted
// with the others; one the stop keeps from being written is not counted.
void MsgExportLoop::DeliverMessage(const CString& path, bool complete) {
  const int number = g_nExportItemCounter;
  ++g_nExportItemCounter;
  ReportItem(number);
  const bool writable = complete && m_scratchFolder != nullptr && m_scratchFolder->m_lpDispatch != nullptr;
  if (writable && !m_control.PassGate()) {
    ::DeleteFileW(path);
    return;
  }
  const bool written = writable && WriteMsgFile(path);
  ::DeleteFileW(path);
  if (written && m_handler.LastMessageFiltered()) {
    ++m_control.filtered;
  } else if (written) {
    ++m_control.delivered;
  } else {
    ++m_control.failed;
  }
}

bool MsgExportLoop::WriteMsgFile(const CString& emlPath) {
  const CString temporary = ClaimTemporaryFile(GetParentFolder(m_prefix));
  if (temporary.IsEmpty()) return false;
  const bool saved = m_handler.SaveMessageAsMsg(*m_scratchFolder, emlPath, CString(), CString(), temporary);
  if (saved && m_handler.LastMessageFiltered()) {
    ::DeleteFileW(temporary);
    return true;
  }
  // The claimed name starts as an empty file: one still empty was not written.
  if (!saved || !HoldsBytes(temporary)) {
    ::DeleteFileW(temporary);
    return false;
  }
  const int placed = PlaceNumberedFile(temporary, m_prefix, g_nExportItemCounter, L".msg");
  if (placed == 0) {
    ::DeleteFileW(temporary);
    return false;
  }
  g_nExportItemCounter = placed;
  return true;
}
