#include "app/shell/FolderTreeScan.h"

#include <memory>

#include "app/shell/MailboxTreeItem.h"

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
      ScanFolderForMailboxes(finder.GetFilePath(), parent);
    } else if (!folderHasItem && m_detection.IsCollected(finder.GetFilePath())) {
      const HTREEITEM item = InsertFolderItem(folder, parent);
      if (item == nullptr) return;
      folderHasItem = true;
      parent = item;
    }
  }
}

HTREEITEM FolderTreeScan::InsertFolderItem(const CString& folder, HTREEITEM parent) const {
  auto record = std::make_unique<MailboxTreeItem>(MailboxTreeItem{kFolderItem, folder});
  const CString text = L"\\" + OwnName(folder);
  TVINSERTSTRUCT insert = {};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM;
  insert.item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(text));
  insert.item.lParam = reinterpret_cast<LPARAM>(record.get());
  const auto item =
      reinterpret_cast<HTREEITEM>(::SendMessage(m_tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert)));
  if (item == nullptr) return nullptr;
  record.release();  // the tree frees it with the item
  TVITEM ticked = {};
  ticked.mask = TVIF_STATE;
  ticked.hItem = item;
  ticked.stateMask = TVIS_STATEIMAGEMASK;
  ticked.state = INDEXTOSTATEIMAGEMASK(2);
  ::SendMessage(m_tree, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&ticked));
  return item;
}
