#include "ui/frames/CDovoBaseTabWnd.h"

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoTabToolTipInfo.h"

namespace {

// "Close", the tip of every close button on the library's tabs and captions.
constexpr UINT kCloseTipString = 16032;

}  // namespace

BOOL CDovoBaseTabWnd::OnNeedTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* pResult) {
  auto* dispInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMH);
  *pResult = 0;
  if (m_pToolTipClose != nullptr && pNMH->hwndFrom == m_pToolTipClose->GetSafeHwnd()) {
    static CString closeTip;
    closeTip.LoadString(kCloseTipString);
    dispInfo->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(closeTip));
    return TRUE;
  }
  if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd()) return FALSE;

  // The text must outlive this call: the tooltip reads it afterwards.
  static CDovoTabToolTipInfo record;
  record.m_pTabWnd = this;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  // The close button has a tip of its own.
  if (IsTabIndex(m_iHighlighted) && m_arTabs[m_iHighlighted]->m_rectClose.PtInRect(cursor)) return TRUE;
  record.m_nTabIndex = GetTabFromPoint(cursor);
  if (record.m_nTabIndex < 0) return TRUE;
  record.m_strText.Empty();
  SendToParentAndFrame(DOVO_WM_ON_GET_TAB_TOOLTIP, 0, reinterpret_cast<LPARAM>(&record), FALSE);
  if (!record.m_strText.IsEmpty()) dispInfo->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(record.m_strText));
  return TRUE;
}

void CDovoBaseTabWnd::EnableCustomToolTips(BOOL bEnable) {
  if (m_bCustomToolTips == bEnable) return;
  m_bCustomToolTips = bEnable;
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) {
    for (int i = 0; i < m_iTabsNum; i++) {
      const CDovoTabInfo* tab = m_arTabs[i];
      m_pToolTip->UpdateTipText(bEnable ? LPSTR_TEXTCALLBACK : tab->m_strText.GetString(), this, tab->m_iTabID);
    }
  }
  if (GetSafeHwnd() != nullptr) RecalcLayout();
}
