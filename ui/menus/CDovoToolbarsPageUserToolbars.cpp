/*
 * Creates, renames and deletes toolbars on the user's request. The page asks the parent frame to
 * make or remove the toolbar by a sent message, then brings its own list into line with the
 * answer. Rows carry their toolbar as item data, so row and toolbar have to be added and removed
 * together.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoToolbarsPage.h"
#include "ui/menus/CToolbarNameDlg.h"

namespace {

constexpr UINT kDeleteQuestion = 16109;

}  // namespace

void CDovoToolbarsPage::OnNewToolbar() {
  CToolbarNameDlg dialog(this);
  if (dialog.DoModal() != IDOK) return;
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame == nullptr) {
    ::MessageBeep(MB_ICONASTERISK);
    return;
  }
  // The name's pointer stays valid because SendMessage returns only after the frame has handled
  // the message. A zero answer leaves the list as it was.
  auto* pNewToolbar = reinterpret_cast<CDovoToolBar*>(
      pFrame->SendMessage(DOVO_WM_CREATE, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(dialog.m_strToolbarName))));
  if (pNewToolbar == nullptr) return;

  const int nIndex = m_wndToolbarList.AddString(dialog.m_strToolbarName);
  m_wndToolbarList.SetItemDataPtr(nIndex, pNewToolbar);
  m_wndToolbarList.SetCheck(nIndex, 1);
  SelectItem(nIndex);
}

void CDovoToolbarsPage::OnRenameToolbar() {
  if (m_pSelectedToolbar == nullptr) return;
  CToolbarNameDlg dialog(this);
  m_pSelectedToolbar->GetWindowText(dialog.m_strToolbarName);
  if (dialog.DoModal() != IDOK) return;

  m_pSelectedToolbar->SetWindowText(dialog.m_strToolbarName);
  // A floating toolbar has a second window showing its name, the mini frame, whose caption must
  // change too.
  CWnd* pMiniFrame = m_pSelectedToolbar->IsFloating() ? m_pSelectedToolbar->GetParentMiniFrame() : nullptr;
  if (pMiniFrame != nullptr) {
    pMiniFrame->SetWindowText(dialog.m_strToolbarName);
    pMiniFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  }

  // List box text cannot be changed in place, so the row is removed and added anew, then selected
  // by its new index.
  CDovoToolBar* pToolBar = m_pSelectedToolbar;
  m_wndToolbarList.DeleteString(m_wndToolbarList.GetCurSel());
  SelectItem(AddToolbarItem(pToolBar, dialog.m_strToolbarName));
}

void CDovoToolbarsPage::OnDeleteToolbar() {
  if (m_pSelectedToolbar == nullptr) return;
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame == nullptr) {
    ::MessageBeep(MB_ICONASTERISK);
    return;
  }
  CString strName;
  m_pSelectedToolbar->GetWindowText(strName);
  CString strQuestion;
  strQuestion.Format(CString(MAKEINTRESOURCE(kDeleteQuestion)), static_cast<LPCTSTR>(strName));
  if (!Confirm(strQuestion)) return;

  if (pFrame->SendMessage(DOVO_WM_DELETE, 0, reinterpret_cast<LPARAM>(m_pSelectedToolbar)) == 0) {
    ::MessageBeep(MB_ICONASTERISK);
    return;
  }
  m_wndToolbarList.DeleteString(m_wndToolbarList.GetCurSel());
  // SetCurSel sends no selection notice, so the handler is called by hand to take up the first
  // row.
  m_wndToolbarList.SetCurSel(0);
  OnSelchangeToolbarList();
}
