/*
 * Sizes the toolbar, notes which buttons got no room and shifts the customize button to its final
 * place. The base class lays the buttons out first, and an empty rectangle afterwards marks a
 * button as hidden. The results differ between the frame caption and a place of its own below the
 * ribbon.
 */
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonQuickAccessCustomizeButton.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"

BOOL CDovoRibbonQuickAccessToolbar::IsInCaption() const {
  return m_pParentRibbonBar != nullptr && m_pParentRibbonBar->IsQuickAccessToolbarOnTop() &&
         m_pParentRibbonBar->IsReplaceFrameCaption();
}

CSize CDovoRibbonQuickAccessToolbar::GetRegularSize(CDC* pDC) {
  CSize size = CDovoRibbonButtonsGroup::GetRegularSize(pDC);
  if (IsInCaption() && GetCount() > 1) {
    const int gap = CDovoVisualManager::GetInstance()->GetRibbonQATCaptionGap();
    // Room for the shift in PlaceCustomizeButton, at least 6 pixels: a gap of 3 adds 6, a gap of
    // 10 adds 10.
    size.cx += gap > 5 ? gap : 6;
  }
  size.cy += IsInCaption() ? 1 : 3;
  return size;
}

void CDovoRibbonQuickAccessToolbar::OnAfterChangeRect(CDC* pDC) {
  CDovoRibbonButtonsGroup::OnAfterChangeRect(pDC);
  UpdateHiddenElements();
  CDovoRibbonQuickAccessCustomizeButton* customize = GetCustomizeButton();
  // Taken before the customize button is shifted, so the gap in front of it is not counted.
  m_rectCommands = m_rect;
  if (customize != nullptr) m_rectCommands.right = customize->GetRect().left;
  if (customize != nullptr && GetCount() > 1) PlaceCustomizeButton(pDC);
}

void CDovoRibbonQuickAccessToolbar::UpdateHiddenElements() {
  CDovoRibbonQuickAccessCustomizeButton* customize = GetCustomizeButton();
  if (customize == nullptr) return;
  std::vector<CDovoBaseRibbonElement*> hidden;
  for (size_t i = 0; i + 1 < m_arButtons.size(); ++i) {
    if (m_arButtons[i]->GetRect().IsRectEmpty()) hidden.push_back(m_arButtons[i].get());
  }
  // The popup of the hidden buttons ends with the way to the customize menu.
  if (!hidden.empty() && m_pParentMenu == nullptr) hidden.push_back(customize);
  customize->SetHiddenElements(std::move(hidden));
}

void CDovoRibbonQuickAccessToolbar::PlaceCustomizeButton(CDC* pDC) {
  CDovoRibbonQuickAccessCustomizeButton& customize = *GetCustomizeButton();
  CRect rect = customize.GetRect();
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (IsInCaption()) {
    if (!m_pParentRibbonBar->IsScenicLook()) rect.OffsetRect(look->GetRibbonQATCaptionGap(), 0);
    if (look->GetRibbonQATCaptionOffset() > 0) {
      rect.top -= 2;
      rect.bottom -= 1;
    }
  } else {
    // Shifted only when more than 6 pixels are free: with the toolbar ending at 200, a button
    // ending at 190 moves to 196, one ending at 195 stays.
    if (m_rect.right - rect.right > 6) rect.OffsetRect(6, 0);
    rect.bottom += 1;
  }
  customize.SetRect(rect);
  customize.OnAfterChangeRect(pDC);
}
