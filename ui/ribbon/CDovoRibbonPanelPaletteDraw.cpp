/*
 * Paints a gallery popup: icons and captions as a scrolling grid, extra menu items in fixed areas
 * above and below it. DrawPalette first fills the areas, which also fixes the grid's limits, then
 * draws the grid clipped to them, and last the extra items and separators without the clip. The
 * areas come from the layout, where an empty rectangle means that there is none. The gallery's
 * images are prepared once before the elements are drawn and released at the end.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoImageDrawRecord.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

BOOL IsGridElement(const CDovoBaseRibbonElement* element) {
  return dynamic_cast<const CDovoRibbonPaletteIcon*>(element) != nullptr ||
         dynamic_cast<const CDovoRibbonLabel*>(element) != nullptr;
}

}  // namespace

void CDovoRibbonPanel::FillGalleryMenuArea(CDC* pDC, const CRect& rectArea) {
  if (m_pParentMenuBar == nullptr) return;
  // The extra items stand on the menu's background, with its image column.
  const BOOL imageColumn = m_pParentMenuBar->m_bHasImageColumn;
  // The flag is raised only for the fill and then put back, so the bar's own setting survives.
  m_pParentMenuBar->m_bHasImageColumn = TRUE;
  CDovoVisualManager::GetInstance()->OnFillRibbonPanelMenuBar(pDC, m_pParentMenuBar, rectArea);
  m_pParentMenuBar->m_bHasImageColumn = imageColumn;
}

void CDovoRibbonPanel::DrawPalette(CDC* pDC) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CRect grid = m_rect;
  CRect separatorTop;
  CRect separatorBottom;
  if (!m_rectMenuAreaBottom.IsRectEmpty()) {
    FillGalleryMenuArea(pDC, m_rectMenuAreaBottom);
    // A one pixel line just above the area: with the area's top at 200, the line covers 199 to 200
    // and the grid stops at 199.
    separatorBottom = CRect(m_rectMenuAreaBottom.left, m_rectMenuAreaBottom.top - 1, m_rectMenuAreaBottom.right,
                            m_rectMenuAreaBottom.top);
    grid.bottom = m_rectMenuAreaBottom.top - 1;
  }
  if (!m_rectMenuAreaTop.IsRectEmpty()) {
    FillGalleryMenuArea(pDC, m_rectMenuAreaTop);
    separatorTop =
        CRect(m_rectMenuAreaTop.left, m_rectMenuAreaTop.bottom, m_rectMenuAreaTop.right, m_rectMenuAreaTop.bottom + 1);
    grid.top = m_rectMenuAreaTop.bottom + 1;
  }

  // Scrolled rows stay out of the extra items' areas.
  CRgn clip;
  clip.CreateRectRgnIndirect(grid);
  pDC->SelectClipRgn(&clip);
  CDovoToolBarImages& images = m_pPaletteButton->GetImages();
  CDovoImageDrawRecord record;
  // EndDrawImage must match PrepareDrawImage, so one answer decides both.
  const BOOL strip = images.GetCount() > 0;
  if (strip) {
    images.SetTransparentColor(dovoGlobalData.m_colorFace);
    images.PrepareDrawImage(record, m_pPaletteButton->GetIconSize());
  }
  for (const auto& element : m_arElements) {
    if (IsGridElement(element.get())) element->OnDraw(pDC);
  }
  ::SelectClipRgn(pDC->GetSafeHdc(), nullptr);
  // These items lie outside the grid, so they are drawn once the clip is gone.
  for (const auto& element : m_arElements) {
    if (IsGridElement(element.get())) continue;
    element->m_bIsMenuMode = TRUE;
    element->OnDraw(pDC);
  }
  CDovoBaseControlBar* bar = m_pParentMenuBar;
  for (const CRect& separator : {separatorTop, separatorBottom}) {
    if (!separator.IsRectEmpty() && bar != nullptr) look->OnDrawSeparator(pDC, bar, separator, TRUE);
  }
  if (strip) images.EndDrawImage(record);
}
