#include "ui/menus/CDovoDropDownList.h"

namespace {

// The keys the list navigates with; every other key is the text box's.
bool IsListKey(UINT nChar) {
  switch (nChar) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CDovoDropDownList, CDovoPopupMenu)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CDovoDropDownList::CDovoDropDownList(CWnd* pWndOwner) : m_pWndOwner(pWndOwner) { m_wndMenuBar.m_bListMode = TRUE; }

void CDovoDropDownList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (AfxGetSafeHwnd(m_pWndOwner) == nullptr || IsListKey(nChar)) {
    CDovoPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  m_pWndOwner->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}
