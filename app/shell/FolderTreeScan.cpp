#include "app/shell/FolderTreeScan.h"

#include "app/shell/InsertRecordItem.h"

namespace {

// "C:\Mail\Local" gives "Local"; a trailing backslash is not a name.
CString OwnName(CString folder) {
  folder.TrimRight(L'\\');
  return folder.Mid(folder.ReverseFind(L'\\') + 1);
}

}  // namespace

FolderTreeScan::FolderTreeScan(HWND tree, const volatile LONG* stopFlag)
    : m_tree(tree),
      m_stopFlag(stopFlag),
      m_detection(CString(), MailboxReader::FolderTree, ScanGate(nullptr, stopFlag)) {}

// Sub-folders met before the first mailbox of a folder hang below the item
// that was current on entry; those met after it, below the folder's item.
void FolderTreeScan::ScanFolderForMailboxes(const CString& folder, HTREEITEM parent) const {
  if (folder.IsEmpty() || Stopped()) return;
  CString pattern = folder;
  if (pattern.Right(1) != L"\\") pattern += L"\\";
  CFileFind finder;
  BOOL more = finder.FindFile(pattern + L"*.*");
  bool folderHasItem = false;
  while (more) {
    if (Stopped()) return;
    more = finder.FindNextFile();
    if (finder.IsDots()) continue;
    if (finder.IsDirectory()) {
      if (m_visits.Enter(finder) == FolderVisits::Entry::first) ScanFolderForMailboxes(finder.GetFilePath(), parent);
    } else if (!folderHasItem && m_detection.IsCollected(finder.GetFilePath())) {
      const HTREEITEM item = InsertFolderItem(folder, parent);
      if (item == nullptr) return;
      folderHasItem = true;
      parent = item;
    }
  }
}

HTREEITEM FolderTreeScan::InsertFolderItem(const CString& folder, HTREEITEM parent) const {
  const HTREEITEM item = InsertRecordItem(m_tree, parent, L"\\" + OwnName(folder), kFolderItem, folder);
  if (item != nullptr) TickItem(m_tree, item, false);
  return item;
}
