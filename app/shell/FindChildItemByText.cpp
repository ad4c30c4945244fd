/*
 * Walks the direct children of one tree item by window messages and answers the first whose text
 * matches; deeper descendants are not searched.
 */
#include "app/shell/FindChildItemByText.h"

namespace {

HTREEITEM NextItem(HWND tree, UINT relation, HTREEITEM item) {
  return reinterpret_cast<HTREEITEM>(::SendMessage(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

// A child's text is one component of a path, which is never longer.
CString ItemText(HWND tree, HTREEITEM item) {
  // Zeroed first, so a query that fails leaves an empty text to compare instead of stray
  // characters.
  wchar_t text[MAX_PATH] = {};
  TVITEM query = {};
  query.mask = TVIF_TEXT;
  query.hItem = item;
  query.pszText = text;
  query.cchTextMax = MAX_PATH;
  ::SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&query));
  return text;
}

}  // namespace

HTREEITEM FindChildItemByText(HWND tree, HTREEITEM parent, const CString& text) {
  for (HTREEITEM child = NextItem(tree, TVGN_CHILD, parent); child != nullptr;
       child = NextItem(tree, TVGN_NEXT, child)) {
    if (ItemText(tree, child) == text) return child;
  }
  return nullptr;
}
