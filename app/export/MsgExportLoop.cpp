#include "app/export/MsgExportLoop.h"

#include "app/export/ExportItemCounter.h"
#include "app/export/OutputFilePlacement.h"
#include "app/export/OutputFolders.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/MessageFileCopy.h"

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

void MsgExportLoop::ExportMessageFile(const CString& sourcePath, COleDispatchDriver* scratchFolder,
                                      const CString& msgPath) {
  const CString emlPath = m_messageFiles.FileNamed(L"message.eml");
  const bool copied = !emlPath.IsEmpty() && CopyEmlxMessage(sourcePath, emlPath) && scratchFolder != nullptr;
  const int delivered = m_control.delivered;
  if (copied) {
    SaveAsMsgFile(emlPath, *scratchFolder, msgPath);
  } else if (m_control.PassGate()) {
    // A message cut short would pass for the whole one.
    ++m_control.failed;
  }
  ::DeleteFileW(emlPath);
  if (m_control.delivered > delivered) ReportItem(g_nExportItemCounter++);
}

// Written under a temporary name and renamed into place, as the loop's
// files are. The message is counted here, once its file is in place: a
// stop that comes while it is written makes the result false but takes
// nothing back.
bool MsgExportLoop::SaveAsMsgFile(const CString& emlPath, COleDispatchDriver& scratchFolder, const CString& msgPath) {
  if (!m_control.PassGate()) return false;
  m_scratchFolder = &scratchFolder;
  const CString folder = GetParentFolder(msgPath);
  CreateOutputFolder(folder + L"\\");
  const bool written =
      scratchFolder.m_lpDispatch != nullptr && WriteMsgFile(emlPath, folder, [&msgPath](const CString& temporary) {
        return !PlaceFile(temporary, msgPath).IsEmpty();
      });
  Count(written);
  return m_control.PassGate() && written;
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
  const bool written = writable && WriteMsgFile(path, GetParentFolder(m_prefix), [this](const CString& temporary) {
                         const int placed = PlaceNumberedFile(temporary, m_prefix, g_nExportItemCounter, L".msg");
                         if (placed != 0) g_nExportItemCounter = placed;
                         return placed != 0;
                       });
  ::DeleteFileW(path);
  Count(written);
}

void MsgExportLoop::Count(bool written) {
  if (written && m_handler.LastMessageFiltered()) {
    ++m_control.filtered;
  } else if (written) {
    ++m_control.delivered;
  } else {
    ++m_control.failed;
  }
}

bool MsgExportLoop::WriteMsgFile(const CString& emlPath, const CString& folder,
                                 const std::function<bool(const CString& temporary)>& place) {
  const CString temporary = ClaimTemporaryFile(folder);
  if (temporary.IsEmpty()) return false;
  const bool saved = m_handler.SaveMessageAsMsg(*m_scratchFolder, emlPath, CString(), CString(), temporary);
  if (saved && m_handler.LastMessageFiltered()) {
    ::DeleteFileW(temporary);
    return true;
  }
  // The claimed name starts as an empty file: one still empty was not written.
  if (!saved || !HoldsBytes(temporary) || !place(temporary)) {
    ::DeleteFileW(temporary);
    return false;
  }
  return true;
}
