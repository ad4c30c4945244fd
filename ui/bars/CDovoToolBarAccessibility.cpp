/*
 * Answers accessibility clients that ask about a toolbar and its buttons. Children are numbered
 * from 1 in list order over the buttons whose IsVisibleItem is positive, and 0 (CHILDID_SELF)
 * stands for the bar. GetAccChild and GetAccChildIndex translate between that number and a button
 * or its index in m_Buttons; navigation, the default action and the menu lookup build on them.
 * SetAccData, NotifyAccFocus and accHitTest put the data of one button at a time into the shared
 * m_accessibilityRecord.
 */
#include <oleacc.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoAccessibleChild.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// Both 0 and the all-ones id mean that a button has no command to send.
BOOL IsCommand(UINT nID) { return nID != 0 && nID != static_cast<UINT>(-1); }

BOOL IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

}  // namespace

int CDovoToolBar::GetAccChildCount() {
  int count = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    const CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton != nullptr) count += pButton->IsVisibleItem();
  }
  return count;
}

// Counts the visible items until the count reaches nChild. The bar's own number 0 and numbers past
// the last visible button give nullptr, so callers must check the result.
CDovoToolbarButton* CDovoToolBar::GetAccChild(int nChild) const {
  if (nChild < 1) return nullptr;
  int nSeen = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton != nullptr && pButton->IsVisibleItem() > 0 && ++nSeen == nChild) return pButton;
  }
  return nullptr;
}

// The inverse of GetAccChild: takes an index over all buttons and returns the child number, or 0
// when there is no such button or it is not visible. With A, a hidden B and C, index 2 passes two
// visible items and returns 2.
int CDovoToolBar::GetAccChildIndex(int nIndex) const {
  const CDovoToolbarButton* pTarget = GetButton(nIndex);
  if (pTarget == nullptr || pTarget->IsVisibleItem() <= 0) return 0;
  int nChild = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    const CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton != nullptr && pButton->IsVisibleItem() > 0) ++nChild;
    if (pButton == pTarget) break;
  }
  return nChild;
}

// Returns FALSE for the bar itself, because child 0 has no button. The record is then left cleared
// instead of holding the previous button's data.
BOOL CDovoToolBar::SetAccData(long nChild) {
  m_accessibilityRecord.Clear();
  CDovoToolbarButton* pButton = GetAccChild(static_cast<int>(nChild));
  return pButton != nullptr && pButton->FillAccessibilityData(this, m_accessibilityRecord);
}

void CDovoToolBar::NotifyAccFocus(int nIndex) {
  CDovoToolbarButton* pButton = GetButton(nIndex);
  if (!dovoGlobalData.m_accessibilitySupport || pButton == nullptr) return;
  pButton->FillAccessibilityData(this, m_accessibilityRecord);
  // Child 0 would name the bar itself, so no focus event goes out for a button that is not
  // visible.
  const int nChild = GetAccChildIndex(nIndex);
  if (nChild > 0) dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, nChild);
}

HRESULT CDovoToolBar::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = GetAccChildCount();
  return S_OK;
}

// Only an open menu is a child object of its own; other children are
// elements the bar answers for.
HRESULT CDovoToolBar::get_accChild(VARIANT child, IDispatch** result) {
  if (result == nullptr) return E_INVALIDARG;
  *result = nullptr;
  if (child.vt != VT_I4 || child.lVal == CHILDID_SELF) return S_FALSE;
  const auto* pMenuButton = dynamic_cast<const CDovoToolbarMenuButton*>(GetAccChild(child.lVal));
  const CDovoPopupMenu* pMenu = pMenuButton != nullptr ? pMenuButton->m_pPopupMenu : nullptr;
  // A menu object can exist without a live window, and then there is no accessible object to fetch
  // from it.
  if (pMenu == nullptr || !::IsWindow(pMenu->GetSafeHwnd())) return S_FALSE;
  return ::AccessibleObjectFromWindow(pMenu->GetSafeHwnd(), OBJID_CLIENT, IID_IAccessible,
                                      reinterpret_cast<void**>(result));
}

HRESULT CDovoToolBar::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_INVALIDARG;
  if (IsSelf(child)) return DovoSetAccessibleNumber(role, ROLE_SYSTEM_CLIENT);
  return CDovoBaseToolBar::get_accRole(child, role);
}

HRESULT CDovoToolBar::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr) return E_INVALIDARG;
  // The bar itself is in the normal state.
  if (IsSelf(child)) return DovoSetAccessibleNumber(state, 0);
  return CDovoBaseToolBar::get_accState(child, state);
}

HRESULT CDovoToolBar::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (end == nullptr) return E_INVALIDARG;
  ::VariantInit(end);
  if (start.vt != VT_I4) return E_INVALIDARG;
  const long nFrom = start.lVal;
  // With 5 children, next from 5 gives 6, which exceeds nCount, and previous from 1 gives 0. Both
  // end in S_FALSE, so navigation does not wrap round; a sideways step from the bar itself also
  // gives 0.
  const long nCount = GetAccChildCount();
  long nTo = 0;
  switch (direction) {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
      nTo = nFrom > 0 ? nFrom - 1 : 0;
      break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
      nTo = nFrom > 0 ? nFrom + 1 : 0;
      break;
    case NAVDIR_FIRSTCHILD:
      nTo = nFrom == CHILDID_SELF ? 1 : 0;
      break;
    case NAVDIR_LASTCHILD:
      nTo = nFrom == CHILDID_SELF ? nCount : 0;
      break;
    default:
      return S_FALSE;
  }
  // A bar without children has no first child either.
  if (nTo <= 0 || nTo > nCount) return S_FALSE;
  return DovoSetAccessibleNumber(end, nTo);
}

HRESULT CDovoToolBar::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr) return E_INVALIDARG;
  // The bar is the answer until a button contains the point, so a hit between buttons reports the
  // bar.
  DovoSetAccessibleNumber(child, CHILDID_SELF);
  CPoint point(x, y);
  // Clients pass screen coordinates, while m_rect is relative to the bar's client area.
  ScreenToClient(&point);
  long nChild = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton == nullptr || (pButton->IsVisibleItem() <= 0 && !pButton->IsDroppedDown())) continue;
    ++nChild;
    if (!pButton->m_rect.PtInRect(point)) continue;
    child->lVal = nChild;
    pButton->FillAccessibilityData(this, m_accessibilityRecord);
    break;
  }
  return S_OK;
}

HRESULT CDovoToolBar::accDoDefaultAction(VARIANT child) {
  if (child.vt != VT_I4) return E_INVALIDARG;
  CDovoToolbarButton* pButton = GetAccChild(child.lVal);
  // The bar's own number 0 ends here as well: it has no default action, which is not an error.
  if (pButton == nullptr) return S_OK;
  // A button without a command acts on the click: a menu button opens.
  if (!IsCommand(pButton->m_nID)) {
    pButton->OnClick(this, FALSE);
    return S_OK;
  }
  CWnd* pOwner = GetOwner();
  // TRUE from OnClickUp means the button has dealt with the click itself. Otherwise the owner gets
  // the command in the form a menu sends it, with a zero high word and no control handle.
  if (!pButton->OnClickUp() && pOwner != nullptr) pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(pButton->m_nID, 0));
  return S_OK;
}
