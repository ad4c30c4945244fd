/*
 * Edits the page window's buttons through a check list, where each row's item data is the page's
 * tab index and its check mark the page's visibility. Moving, checking and resetting rows touches
 * the list alone; OnOK then reads it from top to bottom and applies it to the page window. The tab
 * indexes stay valid because the pages are not reordered before that.
 */
#include "ui/frames/CDovoOutlookOptionsDlg.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoOutlookBar.h"
#include "ui/frames/CDovoOutlookWnd.h"

BEGIN_MESSAGE_MAP(CDovoOutlookOptionsDlg, CDovoDialog)
ON_LBN_SELCHANGE(CDovoOutlookOptionsDlg::kList, OnSelChange)
ON_LBN_DBLCLK(CDovoOutlookOptionsDlg::kList, OnDblClk)
ON_BN_CLICKED(CDovoOutlookOptionsDlg::kMoveUp, OnMoveUp)
ON_BN_CLICKED(CDovoOutlookOptionsDlg::kMoveDown, OnMoveDown)
ON_BN_CLICKED(CDovoOutlookOptionsDlg::kReset, OnReset)
END_MESSAGE_MAP()

CDovoOutlookOptionsDlg::CDovoOutlookOptionsDlg(CDovoOutlookWnd& outlookWnd)
    : CDovoDialog(IDD, &outlookWnd), m_pOutlookWnd(&outlookWnd) {
  m_bLibraryTemplate = TRUE;
  EnableVisualManagerStyle(dovoGlobalData.m_dialogsUseLook, TRUE);
}

void CDovoOutlookOptionsDlg::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_wndList);
}

BOOL CDovoOutlookOptionsDlg::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  CWnd* mainWnd = AfxGetMainWnd();
  // The dialog is mirrored when the main window is laid out from right to left.
  if (mainWnd != nullptr && (mainWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0) ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  for (int i = 0; i < m_pOutlookWnd->GetTabsNum(); i++) AddRow(i, m_pOutlookWnd->IsTabVisible(i));
  SelectFirstRow();
  // Only a bar knows the order its pages came in.
  if (dynamic_cast<CDovoOutlookBar*>(m_pOutlookWnd->GetParent()) == nullptr) {
    CWnd* reset = GetDlgItem(kReset);
    reset->EnableWindow(FALSE);
    reset->ShowWindow(SW_HIDE);
  }
  return TRUE;
}

void CDovoOutlookOptionsDlg::AddRow(int iTab, BOOL checked) {
  CString label;
  m_pOutlookWnd->GetTabLabel(iTab, label);
  const int row = m_wndList.AddString(label);
  m_wndList.SetItemData(row, static_cast<DWORD_PTR>(iTab));
  m_wndList.SetCheck(row, checked ? BST_CHECKED : BST_UNCHECKED);
}

// In an empty list the selection fails, GetCurSel gives -1 and both move buttons are disabled.
void CDovoOutlookOptionsDlg::SelectFirstRow() {
  m_wndList.SetCurSel(0);
  UpdateMoveButtons();
}

void CDovoOutlookOptionsDlg::UpdateMoveButtons() {
  const int selected = m_wndList.GetCurSel();
  GetDlgItem(kMoveUp)->EnableWindow(selected > 0);
  // With three rows, row 0 can only move down, row 2 only up, and row 1 both ways.
  GetDlgItem(kMoveDown)->EnableWindow(selected >= 0 && selected < m_wndList.GetCount() - 1);
}

void CDovoOutlookOptionsDlg::OnSelChange() { UpdateMoveButtons(); }

void CDovoOutlookOptionsDlg::OnDblClk() {
  const int selected = m_wndList.GetCurSel();
  if (selected < 0) return;
  m_wndList.SetCheck(selected, m_wndList.GetCheck(selected) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

void CDovoOutlookOptionsDlg::OnMoveUp() { MoveSelection(-1); }

void CDovoOutlookOptionsDlg::OnMoveDown() { MoveSelection(1); }

// The list cannot move a row, so it is read, deleted and inserted again with its data and check
// mark. The target counts rows after the deletion: moving A down in A, B, C leaves B, C, and
// inserting at 1 gives B, A, C.
void CDovoOutlookOptionsDlg::MoveSelection(int by) {
  const int selected = m_wndList.GetCurSel();
  const int target = selected + by;
  if (selected < 0 || target < 0 || target >= m_wndList.GetCount()) return;
  CString label;
  m_wndList.GetText(selected, label);
  const DWORD_PTR data = m_wndList.GetItemData(selected);
  const int check = m_wndList.GetCheck(selected);
  m_wndList.DeleteString(selected);
  m_wndList.InsertString(target, label);
  m_wndList.SetItemData(target, data);
  m_wndList.SetCheck(target, check);
  m_wndList.SetCurSel(target);
  UpdateMoveButtons();
}

void CDovoOutlookOptionsDlg::OnReset() {
  auto* bar = dynamic_cast<CDovoOutlookBar*>(m_pOutlookWnd->GetParent());
  if (bar == nullptr) return;
  // An order not recorded yet is recorded now, so that there are IDs to read below.
  if (bar->GetDefaultTabOrder().IsEmpty()) bar->RecordDefaultTabOrder();
  const CArray<int, int>& ids = bar->GetDefaultTabOrder();
  CArray<int, int> tabs;
  for (int i = 0; i < ids.GetSize(); i++) {
    const int iTab = m_pOutlookWnd->GetTabByID(ids[i]);
    // A page of the first order that is gone leaves nothing to go back to.
    if (iTab < 0) return;
    tabs.Add(iTab);
  }
  // Cleared only after every ID has been found, so an early return leaves the user's rows as they
  // were.
  m_wndList.ResetContent();
  for (int i = 0; i < tabs.GetSize(); i++) AddRow(tabs[i], TRUE);
  SelectFirstRow();
}

void CDovoOutlookOptionsDlg::OnOK() {
  CArray<int, int> order;
  for (int row = 0; row < m_wndList.GetCount(); row++) {
    const int iTab = static_cast<int>(m_wndList.GetItemData(row));
    const BOOL checked = m_wndList.GetCheck(row) == BST_CHECKED;
    // Visibility is set before the order, because iTab is an index into the present order.
    if (m_pOutlookWnd->IsTabVisible(iTab) != checked) m_pOutlookWnd->ShowTab(iTab, checked, FALSE, FALSE);
    order.Add(iTab);
  }
  // Rows with data 2, 0, 1 pass the order 2, 0, 1, which puts the page now at index 2 first.
  m_pOutlookWnd->SetTabsOrder(order);
  CDovoDialog::OnOK();
}
