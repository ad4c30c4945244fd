#include "app/shell/CMyNewTreeCtl.h"

#include "app/shell/CProgressDlg.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/SubfolderChecks.h"

BEGIN_MESSAGE_MAP(CMyNewTreeCtl, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_WM_DESTROY()
ON_MESSAGE(UWM_FILL_TREE, OnFillTree)
ON_MESSAGE(UWM_SCAN_DONE, OnScanDone)
ON_MESSAGE(UWM_STOP_SCAN, OnStopScan)
END_MESSAGE_MAP()

CMyNewTreeCtl::CMyNewTreeCtl() = default;

CMyNewTreeCtl::~CMyNewTreeCtl() = default;

void CMyNewTreeCtl::OnDeleteItem(NMHDR* pNotifyStruct, LRESULT* pResult) {
  const auto* notify = reinterpret_cast<NMTREEVIEW*>(pNotifyStruct);
  delete reinterpret_cast<MailboxTreeItem*>(notify->itemOld.lParam);
  *pResult = 0;
}

void CMyNewTreeCtl::SetSubtreeCheck(HTREEITEM item, BOOL checked) { CheckSubtree(*this, item, checked); }

void CMyNewTreeCtl::UpdateParentChecks(HTREEITEM item) {
  HTREEITEM parent = GetParentItem(item);
  for (int level = 0; level < 2 && parent != nullptr; ++level, parent = GetParentItem(parent)) {
    BOOL allChecked = TRUE;
    for (HTREEITEM child = GetChildItem(parent); child != nullptr; child = GetNextSiblingItem(child)) {
      if (!GetCheck(child)) allChecked = FALSE;
    }
    SetCheck(parent, allChecked);
  }
}

// The default press has already flipped a check box that was hit. Only
// that box's subtree follows it: a label click selects and loads, and the
// user's ticks below the item stay as they were.
void CMyNewTreeCtl::OnLButtonDown(UINT nFlags, CPoint point) {
  CTreeCtrl::OnLButtonDown(nFlags, point);
  UINT flags = 0;
  const HTREEITEM item = HitTest(point, &flags);
  m_bStateAtPress = item != nullptr ? GetCheck(item) : FALSE;
  if (item == nullptr) return;
  if (flags == TVHT_ONITEMLABEL) {
    SelectItem(item);
    if (CWnd* mainWnd = AfxGetMainWnd()) mainWnd->PostMessage(UWM_LOAD_MAILBOX, reinterpret_cast<WPARAM>(item), 0);
  } else if (flags == TVHT_ONITEMSTATEICON) {
    SetSubtreeCheck(item, m_bStateAtPress);
  }
}

// The second press of a double click would flip the box back; it keeps
// the state the first press gave it and its subtree.
void CMyNewTreeCtl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CTreeCtrl::OnLButtonDblClk(nFlags, point);
  UINT flags = 0;
  const HTREEITEM item = HitTest(point, &flags);
  if (item != nullptr && flags == TVHT_ONITEMSTATEICON) SetCheck(item, m_bStateAtPress);
}

// Reached only by a Space that did not pass the folder view's filter.
void CMyNewTreeCtl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
  if (nChar != VK_SPACE) return;
  const HTREEITEM item = GetSelectedItem();
  if (item == nullptr) return;
  SetSubtreeCheck(item, GetCheck(item));
  UpdateParentChecks(item);
}
