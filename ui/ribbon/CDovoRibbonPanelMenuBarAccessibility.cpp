#include <algorithm>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoAccessibleChild.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// The 1-based child number of the element among the panel's visible ones; 0 when it is none of them.
long ChildNumber(CDovoRibbonPanel& panel, const CDovoBaseRibbonElement* element) {
  if (element == nullptr) return 0;
  std::vector<CDovoBaseRibbonElement*> visible;
  panel.GetVisibleElements(visible);
  const auto at = std::find(visible.begin(), visible.end(), element);
  return at == visible.end() ? 0 : static_cast<long>(at - visible.begin()) + 1;
}

}  // namespace

HRESULT CDovoRibbonPanelMenuBar::get_accChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr || m_pPanel == nullptr) return E_INVALIDARG;
  std::vector<CDovoBaseRibbonElement*> visible;
  m_pPanel->GetVisibleElements(visible);
  *pcountChildren = static_cast<long>(visible.size());
  return S_OK;
}

HRESULT CDovoRibbonPanelMenuBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (pvarChild == nullptr || m_pPanel == nullptr) return E_INVALIDARG;
  CPoint point(xLeft, yTop);
  ScreenToClient(&point);
  CDovoBaseRibbonElement* element = m_pPanel->HitTest(point);
  const long child = ChildNumber(*m_pPanel, element);
  if (child > 0) element->FillAccessibilityData(this, m_accessibilityRecord);
  return DovoSetAccessibleNumber(pvarChild, child);
}

BOOL CDovoRibbonPanelMenuBar::SetAccData(long nChild) {
  m_accessibilityRecord.Clear();
  if (m_pPanel == nullptr) return FALSE;
  std::vector<CDovoBaseRibbonElement*> visible;
  m_pPanel->GetVisibleElements(visible);
  if (nChild < 1 || nChild > static_cast<long>(visible.size())) return FALSE;
  return visible[static_cast<size_t>(nChild - 1)]->FillAccessibilityData(this, m_accessibilityRecord);
}

void CDovoRibbonPanelMenuBar::OnAccFocusTimer() {
  m_pfnKillTimer(GetSafeHwnd(), kAccFocusTimer);
  CPoint cursor;
  m_pfnGetCursorPos(&cursor);
  ScreenToClient(&cursor);
  CRect client;
  GetClientRect(client);
  if (!client.PtInRect(cursor)) return;
  CDovoBaseRibbonElement* element = m_pPanel->HitTest(cursor);
  const long child = ChildNumber(*m_pPanel, element);
  if (child == 0) return;
  element->FillAccessibilityData(this, m_accessibilityRecord);
  dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, child);
}
