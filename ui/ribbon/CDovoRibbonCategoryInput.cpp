/*
 * Routes mouse input and command updates to the category's panels and scroll arrows. Hit tests and
 * presses try the arrows before the panels, and a move reaches the panels only while no arrow is
 * highlighted. Panels are found by their rectangles, which the layout empties for hidden and
 * scrolled-out panels, so those can't be hit. Command updates and control notifications ignore
 * position and walk the elements of each panel.
 */
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

CDovoBaseRibbonElement* CDovoRibbonCategory::HitTest(CPoint point, BOOL bCheckPanelCaption) const {
  CDovoRibbonCategory* self = const_cast<CDovoRibbonCategory*>(this);
  // The arrows overlap the ends of the panel area, so a panel asked first would take the clicks
  // meant for them.
  if (CDovoRibbonCategoryScroll* arrow = self->HitTestScrollButtons(point)) return arrow;
  CDovoRibbonPanel* panel = GetPanelFromPoint(point);
  return panel != nullptr ? panel->HitTest(point, bCheckPanelCaption) : nullptr;
}

CDovoRibbonCategoryScroll* CDovoRibbonCategory::HitTestScrollButtons(CPoint point) {
  if (m_ScrollLeft.GetRect().PtInRect(point)) return &m_ScrollLeft;
  if (m_ScrollRight.GetRect().PtInRect(point)) return &m_ScrollRight;
  return nullptr;
}

CDovoRibbonPanel* CDovoRibbonCategory::GetPanelFromPoint(CPoint point) const {
  for (const auto& panel : m_arPanels) {
    if (panel->GetRect().PtInRect(point)) return panel.get();
  }
  return nullptr;
}

CDovoBaseRibbonElement* CDovoRibbonCategory::OnLButtonDown(CPoint point) {
  if (CDovoRibbonCategoryScroll* arrow = HitTestScrollButtons(point)) {
    arrow->OnAutoRepeat();
    // Scrolling can reach the end and empty the arrow's rectangle. The second test keeps the
    // caller from being handed an arrow that is no longer under the pointer.
    return HitTestScrollButtons(point) == arrow ? arrow : nullptr;
  }
  CDovoRibbonPanel* panel = GetPanelFromPoint(point);
  if (panel == nullptr) return nullptr;
  m_bMouseIsCaptured = TRUE;
  return panel->MouseButtonDown(point);
}

void CDovoRibbonCategory::OnLButtonUp(CPoint point) {
  m_ScrollLeft.m_bIsHighlighted = FALSE;
  m_ScrollRight.m_bIsHighlighted = FALSE;
  CDovoRibbonPanel* panel = GetPanelFromPoint(point);
  if (panel == nullptr) return;
  m_bMouseIsCaptured = FALSE;
  panel->MouseButtonUp(point);
}

void CDovoRibbonCategory::OnMouseMove(CPoint point) {
  m_ScrollLeft.OnMouseMove(point);
  m_ScrollRight.OnMouseMove(point);
  // The pointer on an arrow leaves every panel as it was.
  if (m_ScrollLeft.IsHighlighted() || m_ScrollRight.IsHighlighted()) return;
  HighlightPanel(GetPanelFromPoint(point), point);
}

// Returns the panel that was highlighted before the call, which may be pHighlighted itself, or
// null if there was none. Other highlighted panels are told to let go before the new one hears of
// the move; a null pHighlighted only clears.
CDovoRibbonPanel* CDovoRibbonCategory::HighlightPanel(CDovoRibbonPanel* pHighlighted, CPoint point) {
  CDovoRibbonPanel* previous = nullptr;
  for (const auto& panel : m_arPanels) {
    if (!panel->IsHighlighted()) continue;
    previous = panel.get();
    if (panel.get() != pHighlighted) panel->MouseMove(FALSE, point);
  }
  if (pHighlighted != nullptr) pHighlighted->MouseMove(TRUE, point);
  CWnd* shown = m_pParentMenuBar != nullptr ? static_cast<CWnd*>(m_pParentMenuBar) : m_pParentRibbonBar;
  // Paints the areas already invalidated at once, without waiting for the message loop to get to
  // them.
  if (shown != nullptr && shown->GetSafeHwnd() != nullptr) shown->UpdateWindow();
  return previous;
}

// ApplyCustomization and RemovePanel also rely on this to end mouse handling before they destroy
// panels.
void CDovoRibbonCategory::OnCancelMode() {
  m_bMouseIsCaptured = FALSE;
  for (const auto& panel : m_arPanels) panel->OnCancelMode();
}

void CDovoRibbonCategory::OnUpdateCmdUI(CDovoRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  for (const auto& panel : m_arPanels) {
    for (int index = 0; index < panel->GetCount(); ++index) {
      panel->GetElement(index)->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
    }
    if (panel->HasLaunchButton()) panel->GetLaunchButton().OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
  }
}

BOOL CDovoRibbonCategory::NotifyControlCommand(BOOL bAccelerator, int nNotifyCode, WPARAM wParam, LPARAM lParam) {
  for (const auto& panel : m_arPanels) {
    for (int index = 0; index < panel->GetCount(); ++index) {
      // The first element to handle the notification ends the search, so later ones don't see it.
      if (panel->GetElement(index)->NotifyControlCommand(bAccelerator, nNotifyCode, wParam, lParam)) return TRUE;
    }
  }
  return FALSE;
}
