/*
 * Passes spin steps on to the ribbon edit element. The reflected UDN_DELTAPOS handler copies the
 * buddy window's text into the element and sends its command, while PreTranslateMessage first ends
 * any typing in a focused ribbon edit.
 */
#include "ui/ribbon/CDovoRibbonSpinButtonCtrl.h"

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"

BEGIN_MESSAGE_MAP(CDovoRibbonSpinButtonCtrl, CDovoSpinButtonCtrl)
ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

void CDovoRibbonSpinButtonCtrl::OnDeltaPos(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  CWnd* buddy = GetBuddy();
  // Without an element or a live buddy window there is no text to pass on.
  if (m_pEdit == nullptr || buddy == nullptr || buddy->GetSafeHwnd() == nullptr) return;
  CString text;
  buddy->GetWindowText(text);
  m_pEdit->SetEditText(text);
  // Set before the command goes out, so the reason is already in place when it is handled.
  m_pEdit->m_nNotifyReason = CDovoRibbonEdit::NotifySpin;
  m_pEdit->NotifyCommand(TRUE);
}

BOOL CDovoRibbonSpinButtonCtrl::PreTranslateMessage(MSG* pMsg) {
  // A typed value is taken, and sent when armed, before the spin steps it.
  if (pMsg->message == WM_LBUTTONDOWN) {
    auto* focused = dynamic_cast<CDovoRibbonEditCtrl*>(CWnd::GetFocus());
    if (focused != nullptr) focused->OnKillFocus(GetBuddy());
  }
  return CDovoSpinButtonCtrl::PreTranslateMessage(pMsg);
}

void CDovoRibbonSpinButtonCtrl::OnDraw(CDC* pDC) {
  auto* ribbon = dynamic_cast<CDovoRibbonBar*>(GetParent());
  const BOOL onGlass =
      m_bQuickAccessMode && ribbon != nullptr && ribbon->IsReplaceFrameCaption() && ribbon->IsQuickAccessToolbarOnTop();
  if (!onGlass) {
    CDovoSpinButtonCtrl::OnDraw(pDC);
    return;
  }
  // The glass flag is static and shared by other drawing, so its earlier value is put back
  // afterwards.
  const BOOL wasOnGlass = CDovoToolBarImages::IsDrawingOnGlass();
  CDovoToolBarImages::SetDrawingOnGlass(TRUE);
  CDovoSpinButtonCtrl::OnDraw(pDC);
  CDovoToolBarImages::SetDrawingOnGlass(wasOnGlass);
}
