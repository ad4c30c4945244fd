/*
 * Keeps one line of simple text and paints it over what the base bar draws. Setting the text
 * stores it and may invalidate the window; the next paint reads it back.
 */
#include "ui/bars/CDovoStatusBar.h"

#include "ui/looks/core/CDovoVisualManager.h"

BOOL CDovoStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate) {
  if (nIndex != kSimplePane) return FALSE;
  const CString text = lpszNewText != nullptr ? lpszNewText : _T("");
  // Unchanged text ends here without a repaint, whatever bUpdate says.
  if (text == m_strSimpleText) return TRUE;
  m_strSimpleText = text;
  if (bUpdate && GetSafeHwnd() != nullptr) Invalidate();
  return TRUE;
}

CString CDovoStatusBar::GetPaneText(int nIndex) const { return nIndex == kSimplePane ? m_strSimpleText : CString(); }

void CDovoStatusBar::DoPaint(CDC* pDC) {
  CDovoControlBar::DoPaint(pDC);
  if (m_strSimpleText.IsEmpty()) return;
  CRect text;
  GetClientRect(text);
  text.DeflateRect(4, 0);
  // Font, background mode and text colour are put back below, as the caller still owns the device
  // context.
  CFont* oldFont = SelectDefaultFont(pDC);
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF oldColour =
      pDC->SetTextColor(CDovoVisualManager::GetInstance()->GetStatusBarPaneTextColor(this, nullptr));
  pDC->DrawText(m_strSimpleText, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  pDC->SetTextColor(oldColour);
  pDC->SetBkMode(oldMode);
  pDC->SelectObject(oldFont);
}
