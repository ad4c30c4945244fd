/*
 * Wraps a common-controls tree view, turning method calls into TVM_ messages to its window. Items
 * are named by HTREEITEM handles that the control hands out and that stop being valid once the
 * item is deleted. The class stores nothing itself, so the window must exist before other calls.
 * Many methods are short forms of a few general ones: navigation goes through GetNextItem,
 * selection through Select, and item fields through GetItem and SetItem.
 */
#pragma once
#include "platform/mfc/CWnd.h"

#include <commctrl.h>

class CEdit;
class CImageList;

// A tree view.
class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)

 public:
  CTreeCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Returns the new item's handle, or null on failure. The text overloads build the struct and end
  // here.
  HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
  }
  HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST);
  BOOL DeleteItem(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(hItem)));
  }
  // Deleting TVI_ROOT, the invisible parent of the top-level items, removes the whole tree.
  BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
  UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
  // Returns null when there is no such item, which ends a walk over siblings or parents. To visit
  // all children, start with GetChildItem and repeat GetNextSiblingItem; fetch the next handle
  // before deleting the current item.
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, nCode, reinterpret_cast<LPARAM>(hItem)));
  }
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  // Visible here means not hidden under a collapsed parent; the item may be scrolled out of view.
  HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
  BOOL ItemHasChildren(HTREEITEM hItem) const;
  BOOL Select(HTREEITEM hItem, UINT nCode) {
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, nCode, reinterpret_cast<LPARAM>(hItem)));
  }
  // A null handle removes the selection.
  BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
  // Draws the item as a drop target without moving the selection. Pass null when the drag ends to
  // remove the highlight.
  BOOL SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
  // nCode is a TVE_ value that expands, collapses or toggles the item's list of children.
  BOOL Expand(HTREEITEM hItem, UINT nCode) {
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, reinterpret_cast<LPARAM>(hItem)));
  }
  // Expands collapsed parents and scrolls as needed.
  BOOL EnsureVisible(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(hItem)));
  }
  // The caller sets the mask and hItem; for text it also supplies a buffer and its size.
  BOOL GetItem(TVITEM* pItem) const {
    return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
  }
  BOOL SetItem(TVITEM* pItem) {
    return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
  }
  CString GetItemText(HTREEITEM hItem) const;
  BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    // Unlike most item messages here, this one takes the handle in the WPARAM, as the LPARAM
    // carries the mask.
    return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nStateMask));
  }
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
  // Check boxes are state images, whose index lies in bits 12 to 15: 1 is unchecked and 2 is
  // checked. A state of 0x2000 shifted by 12 gives 2, so the result is TRUE. An item without a
  // check box has index 0 and gives FALSE.
  BOOL GetCheck(HTREEITEM hItem) const { return (GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) == 2; }
  BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE) {
    // The macro shifts the index into place, 2 becoming 0x2000 and 1 becoming 0x1000. The mask
    // keeps the other state bits, such as selection and bold, unchanged.
    return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
  }
  BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
  // The caller sets pt in client coordinates; the control fills in the flags and the item, and
  // returns null if no item is there.
  HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
  }
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  CImageList* GetImageList(int nImageListType) const;
  // Sorts the children of hItem by their text.
  BOOL SortChildren(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(hItem)));
  }
  // The struct names the parent and a compare function. That function receives the items' lParam
  // values, not their handles, so the data stored with SetItemData must be enough to order them.
  BOOL SortChildrenCB(LPTVSORTCB pSort) {
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(pSort)));
  }
  CEdit* EditLabel(HTREEITEM hItem);
  // Null when no label is being edited.
  CEdit* GetEditControl() const;
  UINT GetIndent() const { return static_cast<UINT>(SendMessage(TVM_GETINDENT)); }
  // The width is in pixels; the control raises a value below its minimum to that minimum.
  void SetIndent(UINT nIndent) { SendMessage(TVM_SETINDENT, nIndent); }
  // Returns the previous colour. A colour of -1 stands for the system's, both as argument and as
  // result; SetTextColor works the same way.
  COLORREF SetBkColor(COLORREF clr) {
    return static_cast<COLORREF>(SendMessage(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(clr)));
  }
  // The previous line colour; CLR_DEFAULT gives the system's back.
  COLORREF SetLineColor(COLORREF clrNew = CLR_DEFAULT) {
    return static_cast<COLORREF>(SendMessage(TVM_SETLINECOLOR, 0, static_cast<LPARAM>(clrNew)));
  }
  COLORREF SetTextColor(COLORREF clr) {
    return static_cast<COLORREF>(SendMessage(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(clr)));
  }
};
