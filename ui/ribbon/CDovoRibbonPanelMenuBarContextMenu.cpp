/*
 * Answers a right click or a keyboard request on a ribbon popup with the ribbon's context menu.
 * Popups that belong to no ribbon, or that may not show the menu, leave early. Otherwise the open
 * drop-downs are closed, the request is tied to the element it concerns, if there is one, and the
 * top-level ribbon bar is asked to show the menu at a screen position.
 */
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

void CDovoRibbonPanelMenuBar::OnContextMenu(CWnd* /*pWnd*/, CPoint point) { ShowRibbonContextMenu(point); }

void CDovoRibbonPanelMenuBar::ShowRibbonContextMenu(CPoint point) {
  if (m_pTopLevelRibbonBar == nullptr || IsBackstageView()) return;
  // A gallery control window's drop-down is no part of a ribbon.
  const CDovoRibbonPaletteButton* gallery = m_pPanel->GetPaletteButton();
  if (gallery != nullptr && gallery->m_pHostWnd != nullptr) return;
  // A menu opened from the quick access toolbar's overflow keeps to its own commands.
  CDovoPopupMenu* popup = GetParentMenu();
  if (popup != nullptr && popup->m_pParentRibbonElement != nullptr &&
      popup->m_pParentRibbonElement->m_bAllCompactMode) {
    return;
  }
  StopRepeat();
  if (!m_bContextMenuAllowed || (m_bFloaty && !m_bQATPopup) || (::GetKeyState(VK_LBUTTON) & 0x8000) != 0) return;
  if (CDovoBaseRibbonElement* dropped = m_pPanel->GetDroppedDown()) dropped->ClosePopupMenu();
  if (m_pCategory != nullptr) {
    if (CDovoBaseRibbonElement* dropped = m_pCategory->GetDroppedDown()) dropped->ClosePopupMenu();
  }
  // A sub-menu still waiting to open would otherwise appear over the context menu.
  m_pfnKillTimer(GetSafeHwnd(), kOpenTimer);
  CDovoBaseRibbonElement* element = nullptr;
  // Windows sends (-1, -1) when the keyboard asks for the menu. The focused element's top left
  // corner then stands in for the pointer; with no focused element the point goes on unchanged.
  if (point == CPoint(-1, -1)) {
    element = ShownFocused();
    if (element != nullptr) {
      CRect rect = element->GetRect();
      ClientToScreen(rect);
      point = rect.TopLeft();
    }
  } else {
    CPoint client = point;
    ScreenToClient(&client);
    element = ShownElementAt(client);
  }
  m_pTopLevelRibbonBar->OnShowRibbonContextMenu(this, point.x, point.y, element);
}
