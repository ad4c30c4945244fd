/*
 * Answers accessibility queries about the popup and reports focus changes. Elements are known by
 * their place, counted from 1, in the list that ShownVisibleElements builds afresh for each call,
 * so a number holds only until the visible elements change. Hit tests, SetAccData and the focus
 * reports share m_accessibilityRecord, and each overwrites what the one before left there.
 */
#include <algorithm>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoAccessibleChild.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// The 1-based child number of the element among the visible ones; 0 when it is none of them.
long ChildNumber(const std::vector<CDovoBaseRibbonElement*>& visible, const CDovoBaseRibbonElement* element) {
  if (element == nullptr) return 0;
  const auto at = std::find(visible.begin(), visible.end(), element);
  return at == visible.end() ? 0 : static_cast<long>(at - visible.begin()) + 1;
}

}  // namespace

HRESULT CDovoRibbonPanelMenuBar::get_accChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr || (m_pPanel == nullptr && m_pCategory == nullptr)) return E_INVALIDARG;
  *pcountChildren = static_cast<long>(ShownVisibleElements().size());
  return S_OK;
}

HRESULT CDovoRibbonPanelMenuBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (pvarChild == nullptr || (m_pPanel == nullptr && m_pCategory == nullptr)) return E_INVALIDARG;
  CPoint point(xLeft, yTop);
  ScreenToClient(&point);
  CDovoBaseRibbonElement* element = ShownElementAt(point);
  const long child = ChildNumber(ShownVisibleElements(), element);
  // A child number above 0 also proves that element is not null. A point on no visible element
  // yields 0, which in accessibility terms means the window itself.
  if (child > 0) element->FillAccessibilityData(this, m_accessibilityRecord);
  return DovoSetAccessibleNumber(pvarChild, child);
}

BOOL CDovoRibbonPanelMenuBar::SetAccData(long nChild) {
  // Cleared first, so a number out of range leaves an empty record and not the previous element's
  // details.
  m_accessibilityRecord.Clear();
  const std::vector<CDovoBaseRibbonElement*> visible = ShownVisibleElements();
  if (nChild < 1 || nChild > static_cast<long>(visible.size())) return FALSE;
  return visible[static_cast<size_t>(nChild - 1)]->FillAccessibilityData(this, m_accessibilityRecord);
}

void CDovoRibbonPanelMenuBar::OnAccFocusTimer() {
  // Windows timers repeat until stopped; this one is to fire once per rest of the pointer.
  m_pfnKillTimer(GetSafeHwnd(), kAccFocusTimer);
  CPoint cursor;
  m_pfnGetCursorPos(&cursor);
  ScreenToClient(&cursor);
  CRect client;
  GetClientRect(client);
  // The pointer may have left during the delay, so its position is read anew.
  if (!client.PtInRect(cursor)) return;
  CDovoBaseRibbonElement* element = ShownElementAt(cursor);
  const long child = ChildNumber(ShownVisibleElements(), element);
  if (child == 0) return;
  element->FillAccessibilityData(this, m_accessibilityRecord);
  dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, child);
}

void CDovoRibbonPanelMenuBar::NotifyAccessibleFocus(CDovoBaseRibbonElement* pElement) {
  if (!dovoGlobalData.m_accessibilitySupport || GetSafeHwnd() == nullptr) return;
  const long child = ChildNumber(ShownVisibleElements(), pElement);
  // An element that is null or not visible has no number and is not reported.
  if (child == 0) return;
  pElement->FillAccessibilityData(this, m_accessibilityRecord);
  dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, child);
}
