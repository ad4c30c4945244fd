#include "ui/ribbon/CDovoBaseRibbonElement.h"

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/ribbon/CDovoRibbonBar.h"

void CDovoBaseRibbonElement::Redraw() {
  if (m_rect.IsRectEmpty()) return;
  CWnd* window = m_pParentWnd != nullptr ? m_pParentWnd : m_pRibbonBar;
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return;
  window->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CDovoBaseRibbonElement::NotifyHighlightListItem(int nIndex) {
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr) return 0;
  CWnd* holder = m_pRibbonBar->GetParent();
  if (holder == nullptr) return 0;
  return holder->SendMessage(DOVO_WM_ON_HIGHLIGHT_RIBBON_LIST_ITEM, static_cast<WPARAM>(nIndex),
                             reinterpret_cast<LPARAM>(this));
}
