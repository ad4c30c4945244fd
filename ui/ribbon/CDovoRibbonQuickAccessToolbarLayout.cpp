#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonQuickAccessCustomizeButton.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"

namespace {

// The look's pieces of a group: alone, first, last or between.
int GroupPosition(size_t index, size_t count) {
  if (count == 1) return 1;
  if (index == 0) return 2;
  return index + 1 == count ? 3 : 4;
}

}  // namespace

BOOL CDovoRibbonQuickAccessToolbar::IsInCaption() const {
  return m_pParentRibbonBar != nullptr && m_pParentRibbonBar->IsQuickAccessToolbarOnTop() &&
         m_pParentRibbonBar->IsReplaceFrameCaption();
}

CSize CDovoRibbonQuickAccessToolbar::GetRegularSize(CDC* pDC) {
  CSize size = CDovoRibbonButtonsGroup::GetRegularSize(pDC);
  if (IsInCaption() && GetCount() > 1) {
    const int gap = CDovoVisualManager::GetInstance()->GetRibbonQATCaptionGap();
    size.cx += gap > 5 ? gap : 6;
  }
  size.cy += IsInCaption() ? 1 : 3;
  return size;
}

void CDovoRibbonQuickAccessToolbar::OnAfterChangeRect(CDC* pDC) {
  LayOutChildren(pDC);
  UpdateHiddenElements();
  CDovoRibbonQuickAccessCustomizeButton* customize = GetCustomizeButton();
  m_rectCommands = m_rect;
  if (customize != nullptr) m_rectCommands.right = customize->GetRect().left;
  if (customize != nullptr && GetCount() > 1) PlaceCustomizeButton(pDC);
}

void CDovoRibbonQuickAccessToolbar::LayOutChildren(CDC* pDC) {
  CDovoBaseRibbonElement::OnAfterChangeRect(pDC);
  if (m_arButtons.empty()) return;
  const int top = IsInCaption() ? 0 : 2;
  const int height = m_rect.Height() - top - 1;
  // The customize button always shows: its room is kept first.
  CDovoBaseRibbonElement& customize = *m_arButtons.back();
  const int right = m_rect.right - (m_rect.IsRectEmpty() ? 0 : customize.GetSize(pDC).cx);
  int x = m_rect.left + 2;
  BOOL overflow = FALSE;
  for (size_t i = 0; i < m_arButtons.size(); ++i) {
    CDovoBaseRibbonElement& button = *m_arButtons[i];
    button.m_bShowGroupBorder = FALSE;
    if (m_rect.IsRectEmpty()) {
      button.SetRect(CRect(0, 0, 0, 0));
    } else {
      button.SetParentCategory(m_pParentCategory);
      const CSize size = button.GetSize(pDC);
      if (&button == &customize) {
        button.SetRect(CRect(x, m_rect.top, x + size.cx, m_rect.top + height - 1));
      } else if (x + size.cx > right || (overflow && button.IsSeparator())) {
        // After the first child that does not fit, separators go too: none may end the row.
        button.SetRect(CRect(0, 0, 0, 0));
        overflow = TRUE;
      } else {
        button.SetRect(CRect(x, m_rect.top + top, x + size.cx, m_rect.top + top + height));
        x += size.cx;
      }
    }
    button.OnAfterChangeRect(pDC);
    button.m_nGroupPosition = GroupPosition(i, m_arButtons.size());
  }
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
    if (m_rect.right - rect.right > 6) rect.OffsetRect(6, 0);
    rect.bottom += 1;
  }
  customize.SetRect(rect);
  customize.OnAfterChangeRect(pDC);
}
