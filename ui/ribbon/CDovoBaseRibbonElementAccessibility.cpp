/*
 * Answers accessibility queries for one ribbon element, from a filled record of name, role, state
 * and shortcut to its parent, screen location, neighbours and default action. The record is built
 * from the element's own fields, while the parent, hit test and row ends depend on the top-level
 * ribbon bar. Rectangles are kept in client coordinates and need a live window to become screen
 * coordinates. In the parent, location and navigation calls, S_FALSE means there is nothing to
 * report, and E_INVALIDARG a bad argument.
 */
#include <oleacc.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/RibbonNavigationStep.h"

// Clears the record first, so whatever is not set below stays as Clear leaves it. Without a live
// pWnd the rectangle stays in client coordinates. A separator returns early with a name and a role
// but no state, action or shortcut.
BOOL CDovoBaseRibbonElement::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  data.Clear();
  data.m_elementFilled = 1;
  CRect location = m_rect;
  if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr) pWnd->ClientToScreen(location);
  data.m_elementRect = location;
  if (IsSeparator()) {
    data.m_elementName = m_strText.IsEmpty() ? CString(_T("Separator")) : m_strText;
    data.m_elementRole = ROLE_SYSTEM_SEPARATOR;
    return TRUE;
  }
  // Readers spell the name out: no mnemonic mark survives, not even a doubled one.
  CString name = m_strText.IsEmpty() ? m_strToolTip : m_strText;
  name.Remove(_T('&'));
  name.Trim();
  data.m_elementName = name;
  const BOOL menuMode = IsMenuMode();
  data.m_elementRole = menuMode ? ROLE_SYSTEM_MENUITEM : ROLE_SYSTEM_PUSHBUTTON;
  data.m_elementDescription = m_strDescription;
  data.m_elementDefaultAction = menuMode ? _T("Execute") : _T("Press");
  int state = STATE_SYSTEM_FOCUSABLE;
  if (IsChecked()) state |= STATE_SYSTEM_CHECKED;
  if (IsDisabled()) state |= STATE_SYSTEM_UNAVAILABLE;
  // Pressed and highlighted count as focused too, so an element under the mouse is reported like
  // one reached by keyboard.
  if (IsPressed() || IsHighlighted() || IsFocused()) state |= STATE_SYSTEM_FOCUSED;
  data.m_elementState = state;

  // With tab keys "H" and element keys "C" the shortcut reads "Alt, H, C"; an element without a
  // category gives "Alt, C".
  const CString keys = MenuAwareKeyTip();
  if (!keys.IsEmpty()) {
    CString shortcut = _T("Alt, ");
    if (m_pParentCategory != nullptr) shortcut += m_pParentCategory->GetTab().GetKeys() + _T(", ");
    data.m_elementShortcut = shortcut + keys;
  }
  return TRUE;
}

HRESULT CDovoBaseRibbonElement::get_accParent(IDispatch** ppdispParent) {
  if (ppdispParent == nullptr) return E_INVALIDARG;
  *ppdispParent = nullptr;
  // Only tab and status bar elements name the bar as their parent; the rest answer null with
  // S_FALSE.
  if (!m_bIsTabElement && !m_bIsOnStatusBar) return S_FALSE;
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return S_FALSE;
  *ppdispParent = bar->GetAccessibleObjectRef();
  return *ppdispParent != nullptr ? S_OK : S_FALSE;
}

HRESULT CDovoBaseRibbonElement::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                            VARIANT varChild) {
  if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr) return E_INVALIDARG;
  if (varChild.vt != VT_I4) return S_FALSE;
  CRect location;
  if (varChild.lVal == CHILDID_SELF) {
    CDovoRibbonBar* bar = GetTopLevelRibbonBar();
    // The bar's client area is preferred for the conversion, and the parent window stands in when
    // the bar has no window.
    CWnd* window = bar != nullptr && bar->GetSafeHwnd() != nullptr ? bar : GetParentWnd();
    if (window == nullptr || window->GetSafeHwnd() == nullptr) return S_FALSE;
    location = m_rect;
    window->ClientToScreen(location);
  } else if (varChild.lVal > 0) {
    // The record is refilled for the requested child before its rectangle is read, and that
    // rectangle is used with no conversion here.
    FillAccessibleChildData(varChild.lVal);
    location = AccessibilityRecord().m_elementRect;
  } else {
    return S_FALSE;
  }
  *pxLeft = location.left;
  *pyTop = location.top;
  *pcxWidth = location.Width();
  *pcyHeight = location.Height();
  return S_OK;
}

HRESULT CDovoBaseRibbonElement::accHitTest(long /*xLeft*/, long /*yTop*/, VARIANT* pvarChild) {
  if (pvarChild == nullptr) return E_INVALIDARG;
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return S_OK;
  pvarChild->vt = VT_I4;
  pvarChild->lVal = CHILDID_SELF;
  return S_OK;
}

HRESULT CDovoBaseRibbonElement::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt == nullptr) return E_INVALIDARG;
  if (!m_bIsTabElement) return S_FALSE;
  // Set before the later exits, so a caller that gets no neighbour finds an empty variant.
  pvarEndUpAt->vt = VT_EMPTY;
  if (varStart.vt != VT_I4) return E_INVALIDARG;
  if (varStart.lVal != CHILDID_SELF || m_pParentGroup == nullptr) return S_FALSE;
  const int step = RibbonNavigationStep(navDir);
  if (step == 0) return S_FALSE;
  const int count = m_pParentGroup->GetCount();
  int index = 0;
  while (index < count && m_pParentGroup->GetButton(index) != this) ++index;
  if (index == count) return S_FALSE;
  // In a row of 4, index 3 with step 1 gives 4 and leads to the active category; index 0 with step
  // -1 gives -1 and leads to the tabs group.
  const int neighbour = index + step;
  // Past the row's ends lie the tabs before it and the active category after it.
  CCmdTarget* target = nullptr;
  if (neighbour >= 0 && neighbour < count) {
    target = m_pParentGroup->GetButton(neighbour);
  } else if (CDovoRibbonBar* bar = GetTopLevelRibbonBar()) {
    target = neighbour < 0 ? static_cast<CCmdTarget*>(&bar->GetTabsGroup()) : bar->GetActiveCategory();
  }
  if (target == nullptr) return S_FALSE;
  pvarEndUpAt->vt = VT_DISPATCH;
  // TRUE adds a reference to the returned interface, which the caller must release.
  pvarEndUpAt->pdispVal = target->GetIDispatch(TRUE);
  return S_OK;
}

HRESULT CDovoBaseRibbonElement::accDoDefaultAction(VARIANT /*varChild*/) {
  DoAccessibleDefaultAction();
  return S_OK;
}
