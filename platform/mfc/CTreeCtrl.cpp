/*
 * Implements the tree view calls that need a struct or a handle conversion. Item methods fill a
 * zeroed TVITEM, name the wanted fields in its mask and pass it to GetItem or SetItem, which send
 * the message. TVIF_HANDLE accompanies the field flags so that hItem says which item is meant.
 * Fields left out of the mask are not changed by a set. Image lists and edit windows come back as
 * handles and are mapped to objects by FromHandle.
 */
#include "platform/mfc/CTreeCtrl.h"

#include "platform/mfc/CEdit.h"
#include "platform/mfc/CImageList.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_TREEVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
  TVINSERTSTRUCT insert = {};
  insert.hParent = hParent;
  insert.hInsertAfter = hInsertAfter;
  // With only the text flag set, the zeros in the struct's other item fields are not taken as
  // values.
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<LPTSTR>(lpszItem);
  return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
  TVINSERTSTRUCT insert = {};
  insert.hParent = hParent;
  insert.hInsertAfter = hInsertAfter;
  // nSelectedImage is shown while the item is selected; pass the same index twice for an icon that
  // does not change.
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = const_cast<LPTSTR>(lpszItem);
  insert.item.iImage = nImage;
  insert.item.iSelectedImage = nSelectedImage;
  return InsertItem(&insert);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
  TVITEM item = {};
  item.mask = TVIF_CHILDREN | TVIF_HANDLE;
  item.hItem = hItem;
  // Reads the control's child flag instead of looking for a child. The flag may be set by the
  // program for an item whose children are not inserted yet. A failed query counts as no children.
  return GetItem(&item) && item.cChildren != 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
  // The control copies at most the room it is given: grow until it fits.
  CString text;
  for (int nRoom = 256;; nRoom *= 2) {
    TVITEM item = {};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = text.GetBufferSetLength(nRoom);
    // If the query fails, the buffer still holds an empty string, so the loop ends and empty text
    // is returned.
    item.pszText[0] = L'\0';
    item.cchTextMax = nRoom;
    GetItem(&item);
    // Sets the length from the terminator, which the test below depends on.
    text.ReleaseBuffer();
    // A text that fills the buffer may have been cut. With room for 256, a length of 254 is
    // accepted, while 255 leads to another try with 512.
    if (text.GetLength() < nRoom - 1) return text;
  }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem) {
  TVITEM item = {};
  item.mask = TVIF_TEXT | TVIF_HANDLE;
  item.hItem = hItem;
  item.pszText = const_cast<LPTSTR>(lpszItem);
  return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
  TVITEM item = {};
  item.mask = TVIF_PARAM | TVIF_HANDLE;
  item.hItem = hItem;
  GetItem(&item);
  // A failed query gives 0 from the zeroed struct, the same as an item whose stored value is 0.
  return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
  TVITEM item = {};
  item.mask = TVIF_PARAM | TVIF_HANDLE;
  item.hItem = hItem;
  item.lParam = static_cast<LPARAM>(dwData);
  return SetItem(&item);
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
  TVITEM item = {};
  item.mask = TVIF_STATE | TVIF_HANDLE;
  item.hItem = hItem;
  item.state = nState;
  // Bits outside the mask keep their value. A state of 0 with TVIS_BOLD as the mask clears bold
  // and leaves the selection alone.
  item.stateMask = nStateMask;
  return SetItem(&item);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
  TVITEM item = {};
  item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
  item.hItem = hItem;
  // Both outputs are left untouched on failure.
  if (!GetItem(&item)) return FALSE;
  nImage = item.iImage;
  nSelectedImage = item.iSelectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
  TVITEM item = {};
  item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
  item.hItem = hItem;
  item.iImage = nImage;
  item.iSelectedImage = nSelectedImage;
  return SetItem(&item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
  // The message takes the item's handle in the rectangle it fills.
  *reinterpret_cast<HTREEITEM*>(lpRect) = hItem;
  return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, bTextOnly, reinterpret_cast<LPARAM>(lpRect)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  TVHITTESTINFO info = {};
  info.pt = pt;
  HTREEITEM hItem = HitTest(&info);
  // The flags tell which part was hit, such as the label, icon or button, and are set even when no
  // item was.
  if (pFlags != nullptr) *pFlags = info.flags;
  return hItem;
}

// Returns the list of that type set before. The tree view does not destroy its image lists, so
// their owner must do so.
CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(
      TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), reinterpret_cast<LPARAM>(pImageList->GetSafeHandle()))));
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const {
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(nImageListType))));
}

// Label editing needs the TVS_EDITLABELS style, and the tree must have the focus first. The
// control destroys the edit window when editing ends, so the pointer should not be kept.
CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem) {
  return static_cast<CEdit*>(
      CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(hItem)))));
}

CEdit* CTreeCtrl::GetEditControl() const {
  return static_cast<CEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL))));
}
