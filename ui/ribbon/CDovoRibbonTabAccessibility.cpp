#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/CDovoRibbonTab.h"

BOOL CDovoRibbonTab::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (m_pCategory == nullptr) return FALSE;
  CDovoRibbonBar* bar = m_pCategory->GetParentRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  CDovoBaseRibbonElement::FillAccessibilityData(pWnd, data);
  int state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
  if (bar->IsMinimized()) {
    state |= STATE_SYSTEM_HASPOPUP;
    if (m_bIsPopupShown) state |= STATE_SYSTEM_PRESSED | STATE_SYSTEM_SELECTED;
    data.m_elementDefaultAction = m_bIsPopupShown ? _T("Close") : _T("Open");
  } else {
    if (m_pCategory->IsActive()) state |= STATE_SYSTEM_SELECTED;
    data.m_elementDefaultAction = _T("Switch");
  }
  if (IsFocused()) state |= STATE_SYSTEM_FOCUSED;
  data.m_elementState = state;
  data.m_elementName = m_pCategory->GetDisplayName();
  data.m_elementRole = ROLE_SYSTEM_PAGETAB;
  data.m_elementShortcut = _T("Alt, ") + GetKeys();
  return TRUE;
}

BOOL CDovoRibbonTab::DoAccessibleDefaultAction() {
  if (m_pCategory == nullptr) return FALSE;
  CDovoRibbonBar* bar = m_pCategory->GetParentRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  if (bar->IsMinimized() && !bar->IsKindOf(RUNTIME_CLASS(CDovoRibbonStatusBar))) {
    // A click on the tab opens the category's popup, as for the user.
    const LPARAM corner = MAKELPARAM(m_rect.left, m_rect.top);
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, corner);
    bar->SendMessage(WM_LBUTTONUP, 0, corner);
  } else {
    bar->SetActiveCategory(m_pCategory);
  }
  return TRUE;
}

HRESULT CDovoRibbonTab::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
  if (pszDefaultAction == nullptr) return E_INVALIDARG;
  if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return S_FALSE;
  *pszDefaultAction = ::SysAllocString(L"Switch");
  return S_OK;
}

HRESULT CDovoRibbonTab::accHitTest(long /*xLeft*/, long /*yTop*/, VARIANT* pvarChild) {
  if (pvarChild == nullptr) return E_INVALIDARG;
  pvarChild->vt = VT_I4;
  pvarChild->lVal = CHILDID_SELF;
  return S_OK;
}
