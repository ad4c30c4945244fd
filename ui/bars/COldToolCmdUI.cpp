/*
 * Turns the calls of a command's update handler into style and text changes of one toolbar button.
 * Each method looks the button up by m_nIndex, which must be set before the handler runs, and
 * leaves the bar alone when there is no button at that index.
 */
#include "ui/bars/COldToolCmdUI.h"

#include "ui/bars/CDovoToolBar.h"

namespace {

CString UpToTab(const CString& text) {
  const int tab = text.Find(L'\t');
  return tab < 0 ? text : text.Left(tab);
}

}  // namespace

COldToolCmdUI::COldToolCmdUI(CDovoToolBar& bar) : m_bar(bar) {
  m_pOther = &bar;
  m_nIndexMax = static_cast<UINT>(bar.GetCount());
}

void COldToolCmdUI::Enable(BOOL bOn) {
  // Set even without a button: MFC's DoUpdate reads it to see whether the handler has already
  // decided the enabled state.
  m_bEnableChanged = TRUE;
  const CDovoToolbarButton* pButton = m_bar.GetButton(static_cast<int>(m_nIndex));
  if (pButton == nullptr) return;
  const UINT nStyle = bOn ? pButton->m_nStyle & ~TBBS_DISABLED : pButton->m_nStyle | TBBS_DISABLED;
  m_bar.SetButtonStyle(static_cast<int>(m_nIndex), nStyle);
}

void COldToolCmdUI::SetCheck(int nCheck) {
  const CDovoToolbarButton* pButton = m_bar.GetButton(static_cast<int>(m_nIndex));
  if (pButton == nullptr) return;
  if (nCheck > 2) nCheck = 1;
  UINT nStyle = pButton->m_nStyle & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
  if (nCheck == 1) nStyle |= TBBS_CHECKED;
  if (nCheck == 2) nStyle |= TBBS_INDETERMINATE;
  // The check box style is added for 0 too, so clearing a check also makes the button a check box.
  m_bar.SetButtonStyle(static_cast<int>(m_nIndex), nStyle | TBBS_CHECKBOX);
}

void COldToolCmdUI::SetRadio(BOOL bOn) {
  SetCheck(bOn ? 1 : 0);
  CDovoToolbarButton* pButton = m_bar.GetButton(static_cast<int>(m_nIndex));
  if (pButton != nullptr) pButton->SetRadio();
}

void COldToolCmdUI::SetText(LPCTSTR lpszText) {
  CDovoToolbarButton* pButton = m_bar.GetButton(static_cast<int>(m_nIndex));
  if (m_bar.m_bIgnoreUpdateText || pButton == nullptr) return;
  const CString text = UpToTab(lpszText != nullptr ? lpszText : L"");
  // A stored "Open\tCtrl+O" equals a new "Open", so the shortcut survives and no layout runs.
  if (text == UpToTab(pButton->m_strText)) return;
  pButton->m_strText = text;
  m_bar.AdjustLayout();
}
