/*
 * Paints a ribbon panel from back to front: background, caption, launcher, then either the default
 * button of a collapsed panel, the palette, or the elements one by one. Everything is tested
 * against the clip box, and the visual manager supplies the look and the text colour. Each path
 * that has begun painting restores the text colour the device context came with.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

void CDovoRibbonPanel::OnDraw(CDC* pDC) {
  CRect clip;
  pDC->GetClipBox(clip);
  CRect visible;
  if (m_rect.IsRectEmpty() || !visible.IntersectRect(m_rect, clip)) return;
  // An empty rectangle intersects nothing, so elements the layout did not place are skipped here
  // too.
  auto isVisible = [&](const CRect& rect) { return CRect().IntersectRect(rect, clip); };
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const COLORREF oldText = pDC->GetTextColor();
  // Without a category, as in a popup of its own, the panel has no background.
  COLORREF text = dovoGlobalData.m_colorBarText;
  if (m_pParent != nullptr) text = look->OnDrawRibbonPanel(pDC, this, m_rect, m_rectCaption);
  if (!m_rectCaption.IsRectEmpty() && isVisible(m_rectCaption))
    look->OnDrawRibbonPanelCaption(pDC, this, m_rectCaption);
  if (isVisible(m_btnLaunch.GetRect())) m_btnLaunch.OnDraw(pDC);
  // A colour of -1 means the look has no choice of its own, and the current text colour stays.
  if (text != static_cast<COLORREF>(-1)) pDC->SetTextColor(text);
  if (m_bIsCollapsed) {
    if (isVisible(m_btnDefault.GetRect())) m_btnDefault.OnDraw(pDC);
    pDC->SetTextColor(oldText);
    return;
  }
  if (m_pPaletteButton != nullptr) {
    DrawPalette(pDC);
    pDC->SetTextColor(oldText);
    return;
  }
  if (m_bMenuImageColumn && m_pParentMenuBar != nullptr) look->OnFillRibbonPanelMenuBar(pDC, m_pParentMenuBar, m_rect);
  const BOOL groupSeparators = look->IsRibbonDrawButtonsGroupSeparator();
  CRect separator;
  int separatorRow = -1;
  for (const auto& element : m_arElements) {
    // The separator belongs to the preceding group and is drawn only once a following element
    // turns out to be in the same row, so the last group of a row gets none.
    if (!separator.IsRectEmpty() && element->m_nRow == separatorRow)
      look->OnDrawRibbonButtonsGroupSeparator(pDC, separator);
    if (isVisible(element->GetRect())) {
      // Set again for each element, since the one drawn before may have changed it.
      if (text != static_cast<COLORREF>(-1)) pDC->SetTextColor(text);
      // An item whose popup is open stays lit while nothing else is.
      const BOOL highlighted = element->m_bIsHighlighted;
      if (m_bMenuMode && element->GetDroppedDown() != nullptr && m_pHighlighted == nullptr) {
        element->m_bIsHighlighted = TRUE;
      }
      element->OnDraw(pDC);
      // The lit state was only for this drawing; the real flag is put back.
      element->m_bIsHighlighted = highlighted;
    }
    const CRect rect = element->GetRect();
    if (groupSeparators && dynamic_cast<CDovoRibbonButtonsGroup*>(element.get()) != nullptr &&
        element->CanDrawGroupSeparator()) {
      // Recorded even when the group itself lies outside the clip box, because the separator to
      // its right may lie inside.
      separator = CRect(rect.right, rect.top, rect.right + look->GetRibbonButtonsGroupSeparatorWidth(), rect.bottom);
      separatorRow = element->m_nRow;
    } else {
      separator.SetRectEmpty();
    }
  }
  pDC->SetTextColor(oldText);
}
