/*
 * Creates the system LISTBOX window, reads item text into a CString, and offers reflected
 * notifications to the owner-draw dispatcher before CWnd, with do-nothing item handlers as
 * defaults.
 */
#include "platform/mfc/CListBox.h"

#include "platform/mfc/OwnerDrawItems.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(L"LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CListBox::GetText(int nIndex, CString& rString) const {
  const int nLength = GetTextLen(nIndex);
  if (nLength == LB_ERR) {
    rString.Empty();
    return;
  }
  // The reported length may exceed the real one, so ReleaseBuffer then measures up to the
  // terminator.
  GetText(nIndex, rString.GetBufferSetLength(nLength));
  rString.ReleaseBuffer();
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const {
  const auto dw = static_cast<DWORD>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y)));
  // The answer packs two values: index low, outside flag high.
  bOutside = HIWORD(dw);
  return LOWORD(dw);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Zero means the two items sort as equal.
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (DispatchOwnerDrawItem(*this, message, lParam, pResult)) return TRUE;
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
