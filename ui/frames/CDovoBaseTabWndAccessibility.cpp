/*
 * Answers accessibility clients for a strip of tabs, with the window as the parent element and the
 * shown tabs as its numbered children. Child numbers and tab indexes part as soon as a tab is
 * hidden, so TabOfAccessibleChild and AccessibleChildOfTab convert between them. Both rest on
 * IsAccessibleTab, as does the child count, so the three agree while no tab is shown, hidden or
 * laid out anew. The details of one tab are left in the shared m_accessibilityRecord, which the
 * next request overwrites.
 */
#include "ui/frames/CDovoBaseTabWnd.h"

#include "ui/foundation/DovoAccessibleChild.h"

namespace {

using Child = DovoAccessibleChild;

}  // namespace

// A tab counts as a child while it is shown; the children are numbered
// from 1 in tab order.
BOOL CDovoBaseTabWnd::IsAccessibleTab(int iTab) const {
  // The index is not checked here, so callers pass one that they know to be valid.
  return m_arTabs[iTab]->m_bVisible && !m_arTabs[iTab]->m_rect.IsRectEmpty();
}

// The counter grows only on accessible tabs: with tab 1 of three hidden, child 2 gives tab 2.
// Child 0 or a number past the last child gives -1.
int CDovoBaseTabWnd::TabOfAccessibleChild(long child) const {
  long number = 0;
  for (int i = 0; i < m_iTabsNum; i++) {
    if (IsAccessibleTab(i) && ++number == child) return i;
  }
  return -1;
}

// The result 0 means that the tab has no child number, being hidden, without a rectangle or out of
// range. With tab 1 of three hidden, tab 2 gives 2.
long CDovoBaseTabWnd::AccessibleChildOfTab(int iTab) const {
  if (!IsTabIndex(iTab) || !IsAccessibleTab(iTab)) return 0;
  long number = 0;
  for (int i = 0; i <= iTab; i++) number += IsAccessibleTab(i) ? 1 : 0;
  return number;
}

void CDovoBaseTabWnd::SetAccData(int iTab) {
  // Cleared before the index is checked, so a bad index leaves an empty record and not the data of
  // the tab asked for before.
  m_accessibilityRecord.Clear();
  if (!IsTabIndex(iTab)) return;
  const CDovoTabInfo& tab = *m_arTabs[iTab];
  m_accessibilityRecord.m_elementFilled = 1;
  m_accessibilityRecord.m_elementName = tab.m_strText;
  m_accessibilityRecord.m_elementValue = tab.m_strText;
  m_accessibilityRecord.m_elementDefaultAction = L"Switch";
  m_accessibilityRecord.m_elementRole = ROLE_SYSTEM_PAGETAB;
  m_accessibilityRecord.m_elementState = iTab == m_iActiveTab ? STATE_SYSTEM_SELECTED : 0;
  CRect rect = tab.m_rect;
  // The layout keeps tab rectangles in client coordinates, while the record holds screen
  // coordinates.
  ClientToScreen(rect);
  m_accessibilityRecord.m_elementRect = rect;
}

BOOL CDovoBaseTabWnd::FillAccessibleChildData(long value) {
  const int iTab = TabOfAccessibleChild(value);
  SetAccData(iTab);
  return iTab >= 0;
}

HRESULT CDovoBaseTabWnd::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = 0;
  for (int i = 0; i < m_iTabsNum; i++) *count += IsAccessibleTab(i) ? 1 : 0;
  return S_OK;
}

HRESULT CDovoBaseTabWnd::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_INVALIDARG;
  switch (DovoAccessibleChildOf(child)) {
    case Child::kSelf:
      return DovoSetAccessibleNumber(role, ROLE_SYSTEM_PAGETABLIST);
    case Child::kElement:
      return DovoSetAccessibleNumber(role, ROLE_SYSTEM_PAGETAB);
    default:
      return E_INVALIDARG;
  }
}

HRESULT CDovoBaseTabWnd::get_accValue(VARIANT child, BSTR* value) {
  if (value == nullptr) return E_INVALIDARG;
  if (DovoAccessibleChildOf(child) != Child::kSelf) return CDovoWnd::get_accValue(child, value);
  CString label;
  if (IsTabIndex(m_iActiveTab)) label = m_arTabs[m_iActiveTab]->m_strText;
  return DovoSetAccessibleTextIfAny(label, value);
}

HRESULT CDovoBaseTabWnd::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr) return E_INVALIDARG;
  CPoint point(x, y);
  ScreenToClient(&point);
  // A point on no tab gives tab -1 and so child 0, the number that stands for the window itself.
  return DovoSetAccessibleNumber(child, AccessibleChildOfTab(GetTabFromPoint(point)));
}

HRESULT CDovoBaseTabWnd::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (end == nullptr) return E_INVALIDARG;
  long count = 0;
  get_accChildCount(&count);
  // A start that is not a VT_I4 number counts as 0, the window itself.
  const long from = start.vt == VT_I4 ? start.lVal : 0;
  long to = 0;
  switch (direction) {
    case NAVDIR_FIRSTCHILD:
      to = from == 0 && count > 0 ? 1 : 0;
      break;
    case NAVDIR_LASTCHILD:
      to = from == 0 ? count : 0;
      break;
    case NAVDIR_NEXT:
    case NAVDIR_RIGHT:
    case NAVDIR_DOWN:
      // Siblings exist only for a tab, and there is no wrapping round: of three children, 2 leads
      // to 3, while 3 and 0 lead nowhere.
      to = from > 0 && from < count ? from + 1 : 0;
      break;
    case NAVDIR_PREVIOUS:
    case NAVDIR_LEFT:
    case NAVDIR_UP:
      to = from > 1 ? from - 1 : 0;
      break;
    default:
      return E_INVALIDARG;
  }
  // The end of the row is not an error, and *end stays untouched.
  if (to == 0) return S_FALSE;
  return DovoSetAccessibleNumber(end, to);
}

HRESULT CDovoBaseTabWnd::accDoDefaultAction(VARIANT child) {
  if (DovoAccessibleChildOf(child) != Child::kElement) return S_FALSE;
  const int iTab = TabOfAccessibleChild(child.lVal);
  if (iTab < 0) return E_INVALIDARG;
  // FireChangeActiveTab sets this flag. Clearing it first shows afterwards whether SetActiveTab
  // has already sent the notice, so that the parent does not get it twice.
  m_bActivateTabNotified = FALSE;
  if (!SetActiveTab(iTab)) return S_FALSE;
  if (!m_bActivateTabNotified) FireChangeActiveTab(iTab);
  return S_OK;
}
