#include "ui/pickers/CDovoPropertySheetCtrl.h"

#include <afxcmn.h>

BEGIN_MESSAGE_MAP(CDovoPropertySheetCtrl, CDovoPropertySheet)
ON_WM_SIZE()
ON_WM_NCLBUTTONDOWN()
ON_MESSAGE(CDovoPropertySheetCtrl::kAdjustLayoutMessage, OnAdjustLayout)
END_MESSAGE_MAP()

LRESULT CDovoPropertySheetCtrl::OnAdjustLayout(WPARAM, LPARAM) {
  AdjustLayout();
  return 0;
}

BOOL CDovoPropertySheetCtrl::OnInitDialog() {
  const BOOL result = CDovoPropertySheet::OnInitDialog();
  // The parent's dialog navigation goes on into the pages.
  ModifyStyleEx(0, WS_EX_CONTROLPARENT);
  // A control has no buttons of its own: its parent closes it.
  for (const int id : {IDOK, IDCANCEL, static_cast<int>(ID_APPLY_NOW), IDHELP}) {
    if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
  }
  AdjustLayout();
  return result;
}

void CDovoPropertySheetCtrl::AdjustLayout() {
  CWnd* navigation = GetTabControl();
  if (m_wndTab.GetSafeHwnd() != nullptr) {
    // The library's tabs span the whole control: no room is kept for
    // scroll buttons beside them.
    m_wndTab.SetButtonsVisible(FALSE);
    m_wndTab.RecalcLayout();
    navigation = &m_wndTab;
  }
  if (navigation == nullptr || navigation->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  navigation->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  for (int index = 0; index < GetPageCount(); ++index) {
    CPropertyPage* page = GetPage(index);
    if (page == nullptr || page->GetSafeHwnd() == nullptr) continue;
    CRect rect;
    page->GetWindowRect(rect);
    navigation->ScreenToClient(rect);
    page->SetWindowPos(nullptr, rect.left, rect.top, client.Width(), client.Height() - rect.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoPropertySheetCtrl::OnSize(UINT nType, int cx, int cy) {
  SendMessage(WM_SETREDRAW, FALSE);
  CDovoPropertySheet::OnSize(nType, cx, cy);
  AdjustLayout();
  // The library's tabs place the active page in their window area; it stays
  // active, or each resize would leave and check it.
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.PlacePage(GetActiveIndex());
  SendMessage(WM_SETREDRAW, TRUE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

BOOL CDovoPropertySheetCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE) {
    AdjustLayout();
    // The system's sheet shows and sizes the new page after this; it is
    // fitted again once that is done.
    PostMessage(kAdjustLayoutMessage);
  }
  return CDovoPropertySheet::OnNotify(wParam, lParam, pResult);
}

BOOL CDovoPropertySheetCtrl::PreTranslateMessage(MSG* pMsg) {
  if (m_hAccel != nullptr && ::TranslateAccelerator(GetSafeHwnd(), m_hAccel, pMsg)) return TRUE;
  return CDovoPropertySheet::PreTranslateMessage(pMsg);
}

void CDovoPropertySheetCtrl::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  // A caption the look draws moves the parent, which the sheet sits in.
  if (m_Impl.IsOwnerDrawCaption() && nHitTest == HTCAPTION && GetParent() != nullptr) {
    GetParent()->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    return;
  }
  Default();
}

void CDovoPropertySheetCtrl::PostNcDestroy() {
  CDovoPropertySheet::PostNcDestroy();
  if (m_bModeless && m_bAutoDelete) delete this;
}
