/*
 * Paints the application menu from the rectangles the layout has set: the panel's background, the
 * application button, the command area with its frame, and last the elements that touch the clip
 * box. A panel in the backstage view takes the base class's drawing instead. The application
 * button belongs to the ribbon and is only lent a place in the popup while it is drawn.
 */
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

void CDovoRibbonMainPanel::OnDraw(CDC* pDC) {
  if (IsBackstageView()) {
    CDovoRibbonPanel::OnDraw(pDC);
    return;
  }
  CRect clip;
  pDC->GetClipBox(clip);
  if (m_rect.IsRectEmpty() || !CRect().IntersectRect(m_rect, clip)) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const COLORREF oldText = pDC->GetTextColor();
  const COLORREF text = look->OnDrawRibbonPanel(pDC, this, m_rect, CRect());
  DrawMainButton(pDC, GetParentWnd());
  CRect frame = m_rectCommands;
  if (m_pRightElement != nullptr && !m_pRightElement->GetRect().IsRectEmpty()) {
    look->OnDrawRibbonRecentFilesFrame(pDC, this, m_pRightElement->GetRect());
    frame.right = m_pRightElement->GetRect().right;
  }
  look->OnFillRibbonMenuArea(pDC, this, m_rectCommands);
  look->OnDrawRibbonMainPanelFrame(pDC, this, frame);
  for (const auto& element : m_arElements) {
    if (!CRect().IntersectRect(element->GetRect(), clip)) continue;
    // Set again before each element, as drawing one may change the DC's colour; with -1 the colour
    // is left alone.
    if (text != static_cast<COLORREF>(-1)) pDC->SetTextColor(text);
    element->OnDraw(pDC);
  }
  if (!m_rectWhite.IsRectEmpty())
    pDC->FillRect(m_rectWhite, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));
  pDC->SetTextColor(oldText);
}

void CDovoRibbonMainPanel::DrawMainButton(CDC* pDC, CWnd* pPopupWnd) {
  auto* button = dynamic_cast<CDovoRibbonApplicationButton*>(m_pApplicationButton);
  const CRect rect = MainButtonRectIn(pPopupWnd);
  if (button == nullptr || rect.IsRectEmpty() || m_rectCommands.bottom < rect.top) return;
  const CRect onRibbon = button->GetRect();
  // The button draws at m_rect, so the popup's rectangle is put there and the ribbon's must be
  // restored afterwards.
  button->m_rect = rect;
  CDovoVisualManager::GetInstance()->OnFillRibbonMainButton(pDC, button);
  button->OnDraw(pDC);
  button->m_rect = onRibbon;
}

void CDovoRibbonMainPanel::OnDrawMenuBorder(CDC* pDC, CWnd* pPopupWnd) {
  CDovoRibbonBar* bar = m_pApplicationButton != nullptr ? m_pApplicationButton->GetParentRibbonBar() : nullptr;
  if (bar != nullptr && !bar->IsScenicLook()) DrawMainButton(pDC, pPopupWnd);
}
