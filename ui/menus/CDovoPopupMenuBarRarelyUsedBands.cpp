#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

BOOL IsRarelyUsedItem(const CDovoToolbarButton* item) {
  return item != nullptr && !item->IsSeparator() && CDovoToolBar::IsCommandRarelyUsed(item->m_nID);
}

}  // namespace

void CDovoPopupMenuBar::OnFillBackground(CDC* pDC) {
  const CDovoPopupMenu* menu = GetParentMenu();
  // While customizing no command counts as rarely used.
  if (!CDovoMenuBar::m_bRecentlyUsedMenus || m_bPaletteMode || menu == nullptr || menu->m_pParentBtn == nullptr) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CRect band;
  BOOL inBand = FALSE;
  const int count = GetCount();
  for (int index = 0; index < count; ++index) {
    const CDovoToolbarButton* item = GetButton(index);
    // A separator that leads into rare items is part of their band.
    const BOOL rare = IsRarelyUsedItem(item) || (item->IsSeparator() && IsRarelyUsedItem(GetButton(index + 1)));
    // A band does not run on into the next column.
    if (inBand && (!rare || item->m_rect.left != band.left)) {
      look->OnHighlightRarelyUsedMenuItems(pDC, band);
      inBand = FALSE;
    }
    if (!rare) continue;
    if (!inBand) band = item->m_rect;
    band.bottom = item->m_rect.bottom;
    inBand = TRUE;
  }
  if (inBand) look->OnHighlightRarelyUsedMenuItems(pDC, band);
}
