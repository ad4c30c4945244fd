#include "app/shell/AddFolderWalk.h"

#include <vector>

#include "app/shell/FindFolderEntries.h"
#include "app/shell/AddFolderTreeBuilder.h"
#include "app/shell/PathPageRules.h"
#include "app/shell/UiThreadCalls.h"
#include "app/sources/MailboxPath.h"

AddFolderWalk::AddFolderWalk(const AddFolderScanInputs& inputs, const CString& base, const UiThreadCalls& ui,
                             AddFolderTreeBuilder& builder)
    : m_folder(inputs.folder),
      m_base(base),
      m_progressText(inputs.progressText),
      m_stopFlag(inputs.stopFlag),
      m_foldersAreMailboxes(ListsFolders(inputs.clientKey)),
      m_detection(inputs.clientKey, MailboxReader::PathPage, ScanGate(nullptr, inputs.stopFlag)),
      m_ui(ui),
      m_builder(builder) {}

void AddFolderWalk::StartFolderWalk() const {
  if (m_visits.Enter(m_folder, false) == FolderVisits::Entry::first) WalkFolderTree(m_folder, true);
}

// Each folder is listed once. The chosen folder's entries are handled in
// the order they come; a sub-folder's files all come before its own
// sub-folders are entered.
void AddFolderWalk::WalkFolderTree(const CString& folder, bool isChosenFolder) const {
  if (folder.IsEmpty() || Stopped()) return;
  CFileFind finder;
  BOOL more = FindFolderEntries(finder, folder);
  std::set<CString> handed;
  std::vector<CString> subfolders;
  while (more) {
    if (Stopped()) return;
    more = finder.FindNextFile();
    if (finder.IsDots()) continue;
    const CString path = finder.GetFilePath();
    if (!finder.IsDirectory()) {
      HandleCandidate(path, handed);
    } else if (m_visits.Enter(finder) != FolderVisits::Entry::first) {
      continue;
    } else if (isChosenFolder) {
      EnterFolder(path);
    } else {
      subfolders.push_back(path);
    }
  }
  finder.Close();
  for (const CString& subfolder : subfolders) {
    if (Stopped()) return;
    EnterFolder(subfolder);
  }
}

void AddFolderWalk::EnterFolder(const CString& folder) const {
  ShowFolder(folder);
  WalkFolderTree(folder, false);
}

// Where a file would go is known from its name, so a folder that already
// has its item is not read again for every further message file in it.
void AddFolderWalk::HandleCandidate(const CString& path, std::set<CString>& handed) const {
  const bool folderIsMailbox = m_foldersAreMailboxes || GetExtensionToken(GetFileNamePart(path)) == L".emlx";
  const CString relative = (folderIsMailbox ? GetParentFolder(path) : path).Mid(m_base.GetLength()) + L"\\";
  if (handed.count(relative) != 0 || !m_detection.IsCollected(path)) return;
  handed.insert(relative);
  m_foundMailboxes = true;
  // The chosen folder's own item stands for the message files straight in it.
  if (relative == L"\\") return;
  m_ui.Run([this, &relative, folderIsMailbox] { m_builder.AddPathToTree(relative, !folderIsMailbox); });
}

void AddFolderWalk::ShowFolder(const CString& folder) const {
  if (m_progressText != nullptr) {
    ::SendMessageW(m_progressText, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(folder)));
  }
}
