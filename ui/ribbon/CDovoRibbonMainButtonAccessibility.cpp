/*
 * Answers accessibility clients for the application button: its parent is the ribbon bar, its next
 * neighbour the quick access toolbar, and its record describes a drop-down button.
 */
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

HRESULT CDovoRibbonMainButton::get_accParent(IDispatch** ppdispParent) {
  if (ppdispParent == nullptr) return E_INVALIDARG;
  *ppdispParent = nullptr;
  CDovoRibbonBar* bar = GetParentRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return S_FALSE;
  *ppdispParent = bar->GetAccessibleObjectRef();
  return *ppdispParent != nullptr ? S_OK : S_FALSE;
}

HRESULT CDovoRibbonMainButton::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt == nullptr) return E_INVALIDARG;
  // Set before the checks below, so a failed or unanswered call still leaves the caller a defined,
  // empty result.
  pvarEndUpAt->vt = VT_EMPTY;
  if (varStart.vt != VT_I4) return E_INVALIDARG;
  // Other directions, and starts from a child, have no answer here.
  if (varStart.lVal != CHILDID_SELF || (navDir != NAVDIR_RIGHT && navDir != NAVDIR_NEXT)) return S_FALSE;
  CDovoRibbonBar* bar = GetParentRibbonBar();
  if (bar == nullptr || !bar->GetQuickAccessToolbar().IsVisible()) return S_FALSE;
  pvarEndUpAt->vt = VT_DISPATCH;
  pvarEndUpAt->pdispVal = bar->GetQuickAccessToolbar().GetIDispatch(TRUE);
  return S_OK;
}

BOOL CDovoRibbonMainButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoRibbonApplicationButton::FillAccessibilityData(pWnd, data)) return FALSE;
  if (m_strText.IsEmpty()) data.m_elementName = _T("Application menu");
  data.m_elementRole = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
  // Replaces the state from the base class instead of adding to it; being highlighted counts as
  // focus too.
  data.m_elementState = STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE;
  if (IsHighlighted() || IsFocused()) data.m_elementState |= STATE_SYSTEM_FOCUSED;
  return TRUE;
}
