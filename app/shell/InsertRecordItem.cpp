/*
 * Adds an item with its own heap record to a tree and sets an item's tick, both through messages
 * sent to the tree's window.
 */
#include "app/shell/InsertRecordItem.h"

#include <memory>

#include "app/shell/MailboxTreeItem.h"

HTREEITEM InsertRecordItem(HWND tree, HTREEITEM parent, const CString& text, int kind, const CString& path, int image) {
  // The smart pointer keeps the record until the tree has accepted the item, so a refused
  // insertion frees it on return.
  auto record = std::make_unique<MailboxTreeItem>(MailboxTreeItem{kind, path});
  TVINSERTSTRUCT insert = {};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM;
  insert.item.pszText = const_cast<LPTSTR>(text.GetString());
  insert.item.lParam = reinterpret_cast<LPARAM>(record.get());
  if (image >= 0) {
    insert.item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
  }
  const auto item =
      reinterpret_cast<HTREEITEM>(::SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert)));
  if (item == nullptr) return nullptr;
  record.release();  // the tree frees it with the item
  return item;
}

void TickItem(HWND tree, HTREEITEM item, bool opened) {
  TVITEM ticked = {};
  ticked.mask = TVIF_STATE;
  ticked.hItem = item;
  // Only bits named in the mask change, so without opened the expanded state stays as it was.
  // State image 2 is the ticked box of a tree with check boxes.
  ticked.stateMask = TVIS_STATEIMAGEMASK | (opened ? TVIS_EXPANDED : 0);
  ticked.state = INDEXTOSTATEIMAGEMASK(2) | (opened ? TVIS_EXPANDED : 0);
  ::SendMessage(tree, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&ticked));
}
