#include "app/shell/ClientPageFolderWalk.h"

#include "app/shell/FindChildItemByText.h"
#include "app/shell/FindFolderEntries.h"
#include "app/shell/InsertRecordItem.h"
#include "app/shell/PathPageRules.h"
#include "app/sources/MailboxPath.h"

namespace {

CString FolderOf(const CString& path) { return path.Left(path.ReverseFind(L'\\') + 1); }

}  // namespace

ClientPageFolderWalk::ClientPageFolderWalk(const CString& clientCode, const CString& chosenFolder, HWND fileList,
                                           HWND tree, HTREEITEM root, const volatile LONG* stopFlag)
    : m_clientCode(clientCode),
      m_chosenFolder(chosenFolder),
      m_fileList(fileList),
      m_tree(tree),
      m_root(root),
      m_stopFlag(stopFlag),
      m_detection(clientCode, MailboxReader::ClientPage, ScanGate(nullptr, stopFlag)) {
  // A link back to the chosen folder is not a way in again.
  m_visits.Enter(chosenFolder, false);
}

void ClientPageFolderWalk::WalkFolder(const CString& folder) {
  if (folder.IsEmpty() || Stopped()) return;
  CFileFind finder;
  BOOL more = FindFolderEntries(finder, folder);
  while (more) {
    if (Stopped()) return;
    more = finder.FindNextFile();
    if (finder.IsDots()) continue;
    if (finder.IsDirectory()) {
      if (m_visits.Enter(finder) == FolderVisits::Entry::first) WalkFolder(finder.GetFilePath());
    } else if (m_detection.IsCollected(finder.GetFilePath())) {
      AddFile(finder.GetFilePath());
    }
  }
}

// A mail file of a folder client, or an ".emlx" message, stands for its
// folder; any other is a mailbox of its own.
void ClientPageFolderWalk::AddFile(const CString& path) {
  AddRow(path);
  const bool emlx = GetExtensionToken(GetFileNamePart(path)) == L".emlx";
  if (ListsFolders(m_clientCode) || emlx) {
    AddPathChainToTree(FolderOf(path), false);
  } else {
    AddPathChainToTree(path + L"\\", true);
  }
}

void ClientPageFolderWalk::AddRow(const CString& path) {
  LVITEM row = {};
  row.mask = LVIF_TEXT;
  row.iItem = m_rowCount;
  row.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(path));
  if (::SendMessage(m_fileList, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&row)) >= 0) ++m_rowCount;
}

// The chain is the path below the chosen folder, one item per component
// that a backslash closes; the last item of a file chain is the file.
void ClientPageFolderWalk::AddPathChainToTree(const CString& fullPath, bool endsInFile) {
  CString base = m_chosenFolder;
  if (base.Right(1) != L"\\") base += L"\\";
  if (fullPath.GetLength() < base.GetLength()) return;
  const CString relative = fullPath.Mid(base.GetLength());
  HTREEITEM parent = m_root;
  int start = 0;
  for (int slash = relative.Find(L'\\'); slash >= 0 && parent != nullptr; slash = relative.Find(L'\\', start)) {
    const bool isFile = endsInFile && slash == relative.GetLength() - 1;
    const CString itemPath = base + relative.Left(slash);
    parent = FindOrInsertChild(parent, relative.Mid(start, slash - start), itemPath, isFile);
    start = slash + 1;
  }
}

HTREEITEM ClientPageFolderWalk::FindOrInsertChild(HTREEITEM parent, const CString& text, const CString& path,
                                                  bool isFile) {
  if (const HTREEITEM child = FindChildItemByText(m_tree, parent, text)) return child;
  const HTREEITEM item =
      InsertRecordItem(m_tree, parent, text, isFile ? kMailboxFileItem : kFolderItem, path, isFile ? 1 : 0);
  if (item != nullptr) TickItem(m_tree, item, true);
  return item;
}
