#include "ui/ribbon/CDovoBaseRibbonElement.h"

#include "ui/ribbon/CDovoRibbonBar.h"

void CDovoBaseRibbonElement::Redraw() {
  if (m_rect.IsRectEmpty()) return;
  CWnd* window = m_pParentWnd != nullptr ? m_pParentWnd : m_pRibbonBar;
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return;
  window->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
