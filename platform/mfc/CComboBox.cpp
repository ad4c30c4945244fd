/*
 * Handles the combo box work that takes more than one message. Notifications the parent sends back
 * arrive in OnChildNotify, where DispatchOwnerDrawItem gets the first chance to route them to the
 * virtual item members and CWnd handles what is left.
 */
#include "platform/mfc/CComboBox.h"

#include "platform/mfc/OwnerDrawItems.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(L"COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
  const int nLength = GetLBTextLen(nIndex);
  if (nLength == CB_ERR) {
    rString.Empty();
    return;
  }
  // CB_GETLBTEXTLEN leaves out the terminating null that CB_GETLBTEXT writes, so the buffer needs
  // room for nLength + 1 characters.
  GetLBText(nIndex, rString.GetBufferSetLength(nLength));
  rString.ReleaseBuffer();
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Zero means equal, so a sorted owner-drawn box without strings needs an override to get an order.
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (DispatchOwnerDrawItem(*this, message, lParam, pResult)) return TRUE;
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
