#include "app/shell/AddFolderTreeBuilder.h"

#include <memory>

#include "app/shell/FindChildItemByText.h"
#include "app/shell/InsertRecordItem.h"
#include "app/shell/MailboxTreeItem.h"

namespace {

constexpr int kFolderImage = 0;
constexpr int kMailboxImage = 1;

int CountPathSeparators(const CString& path) {
  int count = 0;
  for (int at = path.Find(L'\\'); at >= 0; at = path.Find(L'\\', at + 1)) ++count;
  return count;
}

// The text between separator index - 1 (or the start) and separator index.
CString GetPathComponent(const CString& path, int index) {
  int start = 0;
  for (int skipped = 0; skipped < index; ++skipped) start = path.Find(L'\\', start) + 1;
  return path.Mid(start, path.Find(L'\\', start) - start);
}

}  // namespace

AddFolderTreeBuilder::AddFolderTreeBuilder(CTreeCtrl& tree, HTREEITEM root, const CString& base,
                                           const CString& clientKey, const volatile LONG* stopFlag)
    : m_tree(tree), m_root(root), m_base(base), m_detection(clientKey, MailboxReader::PathPage), m_stopFlag(stopFlag) {}

void AddFolderTreeBuilder::AddPathToTree(const CString& relative, bool isMailbox) {
  const int count = CountPathSeparators(relative);
  HTREEITEM parent = m_root;
  CString path = m_base;
  for (int index = 0; index < count; ++index) {
    const CString component = GetPathComponent(relative, index);
    if (Stopped()) return;
    if (component.IsEmpty()) continue;
    path += L"\\" + component;
    const bool isMailboxStep = isMailbox && index == count - 1;
    parent = InsertTreeItem(ItemText(component, isMailboxStep), parent, isMailboxStep, path);
    if (parent == nullptr) return;
  }
}

// A folder loses only the ".sbd" that makes it the container of a mailbox's
// sub-folders, so that both meet in one item; a mailbox file only its
// client's own extension. Every other dot belongs to the name, so that
// "Archive.2019" and "Archive.2020" stay apart.
CString AddFolderTreeBuilder::ItemText(const CString& component, bool isMailbox) const {
  const int dot = component.ReverseFind(L'.');
  if (dot <= 0) return component;
  CString token = component.Mid(dot);
  token.MakeLower();
  const bool cut = isMailbox ? m_detection.IsClientOwnExtension(token) : token == L".sbd";
  return cut ? component.Left(dot) : component;
}

HTREEITEM AddFolderTreeBuilder::InsertTreeItem(const CString& text, HTREEITEM parent, bool isMailbox,
                                               const CString& path) {
  if (Stopped()) return nullptr;
  if (const HTREEITEM child = FindChildItemByText(m_tree.GetSafeHwnd(), parent, text)) {
    if (isMailbox) MakeMailboxItem(child, path);
    return child;
  }
  const HTREEITEM item =
      InsertRecordItem(m_tree.GetSafeHwnd(), parent, text, isMailbox ? kMailboxFileItem : kFolderItem, path,
                       isMailbox ? kMailboxImage : kFolderImage);
  if (item == nullptr) return nullptr;
  m_tree.SetCheck(parent, TRUE);
  m_tree.Expand(parent, TVE_EXPAND);
  return item;
}

// The ".sbd" folder of a mailbox may be met before the mailbox itself: the
// item it made becomes the mailbox's. A mailbox item stays as it is.
void AddFolderTreeBuilder::MakeMailboxItem(HTREEITEM item, const CString& path) {
  auto* record = reinterpret_cast<MailboxTreeItem*>(m_tree.GetItemData(item));
  if (record == nullptr || record->kind != kFolderItem) return;
  record->kind = kMailboxFileItem;
  record->path = path;
  m_tree.SetItemImage(item, kMailboxImage, kMailboxImage);
}
