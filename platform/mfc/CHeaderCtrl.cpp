/*
 * Creates the header window and trades its image list with the control through HDM messages,
 * wrapping the raw handles as CImageList objects.
 */
#include "platform/mfc/CHeaderCtrl.h"

#include "platform/mfc/CImageList.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_HEADER, nullptr, dwStyle, rect, pParentWnd, nID);
}

CImageList* CHeaderCtrl::GetImageList() const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(HDM_GETIMAGELIST)));
}

// Returns the list the header used before; a null pImageList sends a null handle.
CImageList* CHeaderCtrl::SetImageList(CImageList* pImageList) {
  const HIMAGELIST hList = pImageList != nullptr ? pImageList->GetSafeHandle() : nullptr;
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(hList))));
}
