#include "app/shell/AddFolderWalk.h"

#include "app/shell/IsWalkableFolder.h"
#include "app/shell/AddFolderTreeBuilder.h"
#include "app/shell/UiThreadCalls.h"
#include "app/sources/MailboxPath.h"

namespace {

// Clients that keep a mailbox as a folder of message files.
bool KeepsFoldersAsMailboxes(const CString& clientKey) {
  return clientKey == L"Sylpheedail" || clientKey == L"ClawsMail" || clientKey == L"GyazMail" ||
         clientKey == L"Sparrow";
}

}  // namespace

AddFolderWalk::AddFolderWalk(const AddFolderScanInputs& inputs, const CString& base, const UiThreadCalls& ui,
                             AddFolderTreeBuilder& builder)
    : m_folder(inputs.folder),
      m_base(base),
      m_progressText(inputs.progressText),
      m_stopFlag(inputs.stopFlag),
      m_foldersAreMailboxes(KeepsFoldersAsMailboxes(inputs.clientKey)),
      m_detection(inputs.clientKey, MailboxReader::PathPage, ScanGate(nullptr, inputs.stopFlag)),
      m_ui(ui),
      m_builder(builder) {}

void AddFolderWalk::StartFolderWalk() const { WalkFolderTree(m_folder, true); }

// Files of a sub-folder are handled as the walk enters it; only those of
// the chosen folder itself are handled here.
void AddFolderWalk::WalkFolderTree(const CString& folder, bool isChosenFolder) const {
  if (folder.IsEmpty() || Stopped()) return;
  CString pattern = folder;
  if (pattern.Right(1) != L"\\") pattern += L"\\";
  CFileFind finder;
  BOOL more = finder.FindFile(pattern + L"*.*");
  std::set<CString> handed;
  while (more) {
    if (Stopped()) return;
    more = finder.FindNextFile();
    if (finder.IsDots()) continue;
    const CString path = finder.GetFilePath();
    if (finder.IsDirectory()) {
      if (!IsWalkableFolder(finder)) continue;
      ShowFolder(path);
      AddMailboxesOfFolder(path);
      WalkFolderTree(path, false);
    } else if (isChosenFolder) {
      HandleCandidate(path, handed);
    }
  }
}

void AddFolderWalk::AddMailboxesOfFolder(const CString& folder) const {
  if (Stopped()) return;
  CFileFind finder;
  BOOL more = finder.FindFile(folder + L"\\*");
  std::set<CString> handed;
  while (more) {
    more = finder.FindNextFile();
    if (finder.IsDirectory()) continue;
    if (Stopped()) return;
    HandleCandidate(finder.GetFilePath(), handed);
  }
}

// Where a file would go is known from its name, so a folder that already
// has its item is not read again for every further message file in it.
void AddFolderWalk::HandleCandidate(const CString& path, std::set<CString>& handed) const {
  const bool folderIsMailbox = m_foldersAreMailboxes || GetExtensionToken(GetFileNamePart(path)) == L".emlx";
  const CString relative = (folderIsMailbox ? GetParentFolder(path) : path).Mid(m_base.GetLength()) + L"\\";
  // The chosen folder's own item stands for the message files straight in it.
  if (relative == L"\\" || handed.count(relative) != 0) return;
  if (!m_detection.IsCollected(path)) return;
  handed.insert(relative);
  m_ui.Run([this, &relative, folderIsMailbox] { m_builder.AddPathToTree(relative, !folderIsMailbox); });
}

void AddFolderWalk::ShowFolder(const CString& folder) const {
  if (m_progressText != nullptr) {
    ::SendMessageW(m_progressText, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(folder)));
  }
}
