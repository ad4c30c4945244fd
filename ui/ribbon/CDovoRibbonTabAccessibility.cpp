/*
 * Presents a ribbon tab to accessibility clients as a page tab, with its state, name, keys,
 * neighbours and place on the screen, and carries out its default action. The answers that depend
 * on the ribbon go through GetBarWindow, which yields a bar only when that bar has a window;
 * without one the methods return a failure value or S_FALSE. Parent and neighbours come from the
 * bar's tabs group, so navigation covers just the tabs that group holds at the time.
 */
#include <oleacc.h>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/CDovoRibbonTab.h"
#include "ui/ribbon/RibbonNavigationStep.h"

// A non-null result also proves that m_pCategory is set, which is why the callers use the category
// without a check of their own.
CDovoRibbonBar* CDovoRibbonTab::GetBarWindow() const {
  CDovoRibbonBar* bar = m_pCategory != nullptr ? m_pCategory->GetParentRibbonBar() : nullptr;
  return bar != nullptr && bar->GetSafeHwnd() != nullptr ? bar : nullptr;
}

BOOL CDovoRibbonTab::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  CDovoRibbonBar* bar = GetBarWindow();
  if (bar == nullptr) return FALSE;
  // The base goes first so that the fields set below replace what it filled in.
  CDovoBaseRibbonElement::FillAccessibilityData(pWnd, data);
  int state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
  // On a minimized bar the popup decides whether the tab counts as selected; otherwise the active
  // category does.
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
  CDovoRibbonBar* bar = GetBarWindow();
  if (bar == nullptr) return FALSE;
  if (bar->IsMinimized() && !bar->IsKindOf(RUNTIME_CLASS(CDovoRibbonStatusBar))) {
    // A click on the tab opens the category's popup, as for the user.
    const LPARAM corner = MAKELPARAM(m_rect.left, m_rect.top);
    // The messages are sent, not posted, so the bar has handled both press and release before this
    // method returns.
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

HRESULT CDovoRibbonTab::get_accParent(IDispatch** ppdispParent) {
  CDovoRibbonBar* bar = GetBarWindow();
  if (ppdispParent == nullptr || bar == nullptr) return E_INVALIDARG;
  *ppdispParent = bar->GetTabsGroup().GetIDispatch(TRUE);
  return S_OK;
}

HRESULT CDovoRibbonTab::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt == nullptr || varStart.vt != VT_I4) return E_INVALIDARG;
  // Emptied before the other checks, so that the S_FALSE exits below leave a result the caller can
  // read.
  pvarEndUpAt->vt = VT_EMPTY;
  CDovoRibbonBar* bar = GetBarWindow();
  if (bar == nullptr || varStart.lVal != CHILDID_SELF) return S_FALSE;
  const int step = RibbonNavigationStep(navDir);
  if (step == 0) return S_FALSE;
  const CDovoRibbonTabsGroup& tabs = bar->GetTabsGroup();
  const int index = tabs.GetButtonIndex(this);
  // Navigation stops at the ends and does not wrap: with three tabs, index 2 and step 1 give 3,
  // which is not below the count. A negative index means the group does not hold this tab.
  if (index < 0 || index + step < 0 || index + step >= tabs.GetCount()) return S_FALSE;
  pvarEndUpAt->vt = VT_DISPATCH;
  pvarEndUpAt->pdispVal = tabs.GetButton(index + step)->GetIDispatch(TRUE);
  return S_OK;
}

HRESULT CDovoRibbonTab::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
  if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr) return E_INVALIDARG;
  CDovoRibbonBar* bar = GetBarWindow();
  if (bar == nullptr) return S_FALSE;
  if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return S_OK;
  CRect location = m_rect;
  // m_rect is in the bar's client coordinates, while accessibility clients expect screen
  // coordinates.
  bar->ClientToScreen(location);
  *pxLeft = location.left;
  *pyTop = location.top;
  *pcxWidth = location.Width();
  *pcyHeight = location.Height();
  return S_OK;
}
