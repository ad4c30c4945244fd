/*
 * Builds the LVITEM and LVCOLUMN records behind the list view's convenience calls and sends them
 * to the control. The records start zeroed, and where a mask is used it tells the control which
 * members count, so a value without its mask bit is ignored. Item text, data and state stay in the
 * control and are fetched on request. Handles that come back are turned into wrapper objects
 * through FromHandle.
 */
#include "platform/mfc/CListCtrl.h"

#include "platform/mfc/CEdit.h"
#include "platform/mfc/CHeaderCtrl.h"
#include "platform/mfc/CImageList.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_LISTVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}
// The control needs LVS_EDITLABELS and the keyboard focus for editing to start.
CEdit* CListCtrl::EditLabel(int nItem) {
  return static_cast<CEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_EDITLABEL, nItem))));
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
  LVITEM item = {};
  item.mask = LVIF_TEXT;
  item.iItem = nItem;
  // LVITEM serves reading and writing alike, so its text pointer is not const; insertion only
  // reads the text.
  item.pszText = const_cast<LPTSTR>(lpszItem);
  return InsertItem(&item);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
  LVITEM item = {};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = nItem;
  item.pszText = const_cast<LPTSTR>(lpszItem);
  item.iImage = nImage;
  return InsertItem(&item);
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
  LVCOLUMN column = {};
  column.mask = LVCF_TEXT | LVCF_FMT;
  column.pszText = const_cast<LPTSTR>(lpszColumnHeading);
  column.fmt = nFormat;
  // The value -1 means not given: the mask bit stays off and the control uses its default.
  if (nWidth != -1) {
    column.mask |= LVCF_WIDTH;
    column.cx = nWidth;
  }
  if (nSubItem != -1) {
    column.mask |= LVCF_SUBITEM;
    column.iSubItem = nSubItem;
  }
  return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&column)));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
  // The control copies at most the room it is given: grow until it fits.
  CString text;
  for (int nRoom = 256;; nRoom *= 2) {
    const int nLength = GetItemText(nItem, nSubItem, text.GetBufferSetLength(nRoom), nRoom);
    text.ReleaseBuffer(nLength);
    // A full buffer may mean cut text. For 300 characters the first pass gets 255, which is not
    // below 255, so it retries with 512 and returns 300.
    if (nLength < nRoom - 1) return text;
  }
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const {
  LVITEM item = {};
  item.iSubItem = nSubItem;
  item.pszText = lpszText;
  // The room includes the terminator, so at most nLen - 1 characters arrive.
  item.cchTextMax = nLen;
  return static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
  LVITEM item = {};
  item.iSubItem = nSubItem;
  item.pszText = const_cast<LPTSTR>(lpszText);
  return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
  LVITEM item = {};
  item.mask = LVIF_PARAM;
  item.iItem = nItem;
  // The result is not checked: if the call fails, lParam keeps its zero and the caller sees 0,
  // just as for stored zero data.
  GetItem(&item);
  return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
  LVITEM item = {};
  item.mask = LVIF_PARAM;
  item.iItem = nItem;
  item.lParam = static_cast<LPARAM>(dwData);
  return SetItem(&item);
}

// Changes only the bits in nMask: state 0 with mask LVIS_SELECTED deselects. Item -1 means the
// whole list.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  LVITEM item = {};
  item.stateMask = nMask;
  item.state = nState;
  return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

// Positions are the item index plus one, so that NULL ends the walk.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  const auto nItem = static_cast<int>(reinterpret_cast<INT_PTR>(pos)) - 1;
  // The next item is found before this one is returned. With 2 and 5 selected, pos goes 3, 6, null
  // while the calls return 2, then 5.
  pos = reinterpret_cast<POSITION>(static_cast<INT_PTR>(GetNextItem(nItem, LVNI_SELECTED) + 1));
  return nItem;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
  // The message reads the wanted part, such as LVIR_BOUNDS, from left before overwriting the
  // rectangle.
  lpRect->left = static_cast<LONG>(nCode);
  return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  LVHITTESTINFO info = {};
  info.pt = pt;
  const int nItem = HitTest(&info);
  // Flags are useful on a miss too, when the index is -1.
  if (pFlags != nullptr) *pFlags = info.flags;
  return nItem;
}

// Returns the previous list. Unless LVS_SHAREIMAGELISTS is set, the control destroys its image
// lists along with itself.
CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(
      LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), reinterpret_cast<LPARAM>(pImageList->GetSafeHandle()))));
}

CImageList* CListCtrl::GetImageList(int nImageList) const {
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(nImageList))));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  return static_cast<CHeaderCtrl*>(CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))));
}
