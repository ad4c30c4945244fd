#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"

namespace {

// The look's pieces of a group: alone, first, last or between.
int GroupPosition(size_t index, size_t count) {
  const bool first = index == 0;
  const bool last = index + 1 == count;
  if (first && last) return 1;
  if (first) return 2;
  return last ? 3 : 4;
}

// The look keeps room on both sides of a group in a panel; the toolbar, status bars and popups place theirs flush.
int LookMargin(const CDovoRibbonButtonsGroup& group) {
  if (group.IsQuickAccessToolbar() || group.GetParentStatusBar() != nullptr || group.GetParentMenuBar() != nullptr) {
    return 0;
  }
  return CDovoVisualManager::GetInstance()->GetRibbonButtonsGroupSeparatorWidth();
}

}  // namespace

CSize CDovoRibbonButtonsGroup::GetRegularSize(CDC* pDC) {
  CSize size(0, 0);
  for (const auto& button : m_arButtons) {
    button->SetInitialMode(TRUE);
    button->OnCalcTextSize(pDC);
    const CSize child = button->GetSize(pDC);
    size.cx += child.cx;
    size.cy = std::max(size.cy, child.cy);
  }
  // Room for the frame the status bar draws around its groups.
  if (IsOnStatusBar()) size.cx += 2;
  size.cx += 2 * LookMargin(*this);
  return size;
}

void CDovoRibbonButtonsGroup::OnAfterChangeRect(CDC* pDC) {
  CDovoBaseRibbonElement::OnAfterChangeRect(pDC);
  const BOOL toolbar = IsQuickAccessToolbar();
  const BOOL inCaption = toolbar && m_pParentRibbonBar != nullptr && m_pParentRibbonBar->IsQuickAccessToolbarOnTop() &&
                         m_pParentRibbonBar->IsReplaceFrameCaption();
  const int left = toolbar ? 2 : 0;
  int top = 0;
  if (toolbar && !inCaption) {
    top = 2;
  } else if (IsOnStatusBar()) {
    top = 1;
  }
  const int bottomTrim = toolbar || IsOnStatusBar() ? 1 : 0;
  const int height = m_rect.Height() - top - bottomTrim;
  // The toolbar's last child, its customize button, always shows: its room is kept first.
  CDovoBaseRibbonElement* reserved = toolbar && !m_arButtons.empty() ? m_arButtons.back().get() : nullptr;
  const int margin = LookMargin(*this);
  int right = m_rect.right - margin;
  if (reserved != nullptr && !m_rect.IsRectEmpty()) right -= reserved->GetSize(pDC).cx;
  int x = m_rect.left + margin + left;
  BOOL overflow = FALSE;
  for (size_t i = 0; i < m_arButtons.size(); ++i) {
    CDovoBaseRibbonElement& button = *m_arButtons[i];
    // Only the status bar draws its groups' children in the group's style.
    const CDovoRibbonBar* bar = button.GetTopLevelRibbonBar();
    button.m_bShowGroupBorder = bar == nullptr || button.GetParentStatusBar() != nullptr;
    if (m_rect.IsRectEmpty()) {
      button.SetRect(CRect(0, 0, 0, 0));
    } else {
      button.SetParentCategory(m_pParentCategory);
      const CSize size = button.GetSize(pDC);
      if (&button == reserved) {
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

void CDovoRibbonButtonsGroup::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  const COLORREF text = CDovoVisualManager::GetInstance()->OnDrawRibbonButtonsGroup(pDC, this, m_rect);
  const COLORREF oldText = text != static_cast<COLORREF>(-1) ? pDC->SetTextColor(text) : 0;
  const CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  const BOOL dim = bar != nullptr && bar->IsBackstageViewActive() && (m_bDimInBackstage || IsQuickAccessToolbar());
  for (const auto& button : m_arButtons) {
    if (button->GetRect().IsRectEmpty()) continue;
    const CString savedText = button->m_strText;
    const BOOL savedDisabled = button->m_bIsDisabled;
    if (dim) button->m_bIsDisabled = TRUE;
    // A child with a small image shows the image alone.
    if (button->GetImageSize(RibbonImageSmall) != CSize(0, 0)) button->m_strText.Empty();
    button->OnDraw(pDC);
    button->m_strText = savedText;
    button->m_bIsDisabled = savedDisabled;
  }
  if (text != static_cast<COLORREF>(-1)) pDC->SetTextColor(oldText);
}

CSize CDovoRibbonButtonsGroup::GetGroupImageSize() const {
  return m_Images.GetCount() > 0 ? m_Images.GetImageSize() : CSize(0, 0);
}

void CDovoRibbonButtonsGroup::DrawGroupImage(CDC* pDC, const CRect& rect, const CDovoBaseRibbonElement& element,
                                             int nImageIndex) {
  CDovoToolBarImages* strip = &m_Images;
  if (element.IsDisabled() && m_DisabledImages.GetCount() > 0) {
    strip = &m_DisabledImages;
  } else if (element.IsHighlighted() && m_HotImages.GetCount() > 0) {
    strip = &m_HotImages;
  }
  if (strip->GetCount() == 0) return;
  strip->SetTransparentColor(dovoGlobalData.m_colorFace);
  CDovoImageDrawRecord record;
  if (!strip->PrepareDrawImage(record)) return;
  const BOOL drawDisabled = element.IsDisabled() && m_DisabledImages.GetCount() == 0;
  strip->Draw(pDC, rect.left + 1, rect.top, nImageIndex, FALSE, drawDisabled);
  strip->EndDrawImage(record);
}
