/*
 * Writes the state chosen by command update handlers into the ribbon element in m_pUpdated. An
 * unchanged value ends early, so elements are not redrawn on each update pass.
 */
#include "ui/ribbon/CDovoRibbonCmdUI.h"

#include "ui/ribbon/CDovoBaseRibbonElement.h"

void CDovoRibbonCmdUI::Enable(BOOL bOn) {
  // Set even when nothing changes: MFC disables a command only if no handler has called Enable.
  m_bEnableChanged = TRUE;
  if (m_pUpdated == nullptr || m_pUpdated->m_bIsDisabled == !bOn) return;
  m_pUpdated->m_bIsDisabled = !bOn;
  m_pUpdated->OnEnable(bOn);
  m_pUpdated->Redraw();
}

void CDovoRibbonCmdUI::SetCheck(int nCheck) {
  if (m_pUpdated == nullptr || m_pUpdated->m_bIsChecked == nCheck) return;
  m_pUpdated->m_bIsChecked = nCheck;
  m_pUpdated->OnCheck(nCheck);
  m_pUpdated->Redraw();
}

void CDovoRibbonCmdUI::SetRadio(BOOL bOn) {
  if (m_pUpdated == nullptr) return;
  m_pUpdated->m_bIsRadio = TRUE;
  SetCheck(bOn ? 1 : 0);
}

void CDovoRibbonCmdUI::SetText(LPCTSTR lpszText) {
  if (m_pUpdated == nullptr || lpszText == nullptr || m_pUpdated->GetText() == lpszText) return;
  m_pUpdated->SetText(lpszText);
  m_pUpdated->Redraw();
}
