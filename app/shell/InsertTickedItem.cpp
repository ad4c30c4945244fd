/*
 * Inserts through InsertRecordItem, then ticks and expands through the control's own calls, which
 * need the CTreeCtrl and not just its window.
 */
#include "app/shell/InsertTickedItem.h"

#include "app/shell/InsertRecordItem.h"

HTREEITEM InsertTickedItem(CTreeCtrl& tree, HTREEITEM parent, const CString& text, int kind, const CString& path,
                           int image) {
  const HTREEITEM item = InsertRecordItem(tree.GetSafeHwnd(), parent, text, kind, path, image);
  if (item == nullptr) return nullptr;
  tree.SetCheck(item, TRUE);
  tree.Expand(item, TVE_EXPAND);
  return item;
}
