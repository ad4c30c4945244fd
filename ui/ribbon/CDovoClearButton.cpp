/*
 * Runs the button that empties a ribbon edit: a click comes back to the button by message
 * reflection, and painting is left to the visual manager. The button keeps a reference to its
 * edit, so the edit must outlive it.
 */
#include "ui/ribbon/CDovoClearButton.h"

#include "ui/controls/DovoEditImages.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"

BEGIN_MESSAGE_MAP(CDovoClearButton, CDovoButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CDovoClearButton::CDovoClearButton(CDovoRibbonEdit& edit) : m_edit(edit) {
  m_bDrawFocus = FALSE;
  m_nFlatStyle = BUTTONSTYLE_NOBORDERS;
  SetMouseCursorHand();
  DovoLoadClearImage(m_Image);
}

BOOL CDovoClearButton::OnClicked() {
  if (CDovoRibbonEditCtrl* edit = m_edit.GetEditCtrl()) edit->SetFocus();
  m_edit.SetEditText(_T(""));
  // TRUE ends the reflected message here, so the parent does not get the click.
  return TRUE;
}

void CDovoClearButton::OnFillBackground(CDC* pDC, const CRect& rectClient) {
  // Lit while the edit beside it is being typed in.
  const BOOL wasHighlighted = m_bHighlighted;
  CDovoRibbonEditCtrl* edit = m_edit.GetEditCtrl();
  // Raised for the drawing call alone and put back after it, so focus does not alter the button's
  // real highlight state.
  if (edit != nullptr && edit->GetSafeHwnd() != nullptr && ::GetFocus() == edit->GetSafeHwnd()) m_bHighlighted = TRUE;
  CDovoVisualManager::GetInstance()->OnDrawClearButton(pDC, this, rectClient);
  m_bHighlighted = wasHighlighted;
}
