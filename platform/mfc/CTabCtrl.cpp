/*
 * Creates the common tab control and wraps the calls that must build a struct or map an image list
 * handle.
 */
#include "platform/mfc/CTabCtrl.h"

#include "platform/mfc/CImageList.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_TABCONTROL, nullptr, dwStyle, rect, pParentWnd, nID);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
  TCITEM item = {};
  item.mask = TCIF_TEXT;
  // The control only reads the text here; the cast just fits the struct's non-const pointer.
  item.pszText = const_cast<LPTSTR>(lpszItem);
  return InsertItem(nItem, &item);
}

// Returns the list set before, which the control does not destroy.
CImageList* CTabCtrl::SetImageList(CImageList* pImageList) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
      SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pImageList->GetSafeHandle()))));
}
