/*
 * Draws the caption over a context's tabs, activates the context's first category on a click, and
 * works out the caption's visible categories and its position. Nothing is cached: the queries walk
 * the bar's categories afresh and match them by context ID, so their answers follow the bar's
 * current order and visibility. The accessibility methods of the class build on
 * GetVisibleCategories and GetCaptionIndex.
 */
#include "ui/ribbon/CDovoRibbonContextCaption.h"

#include <algorithm>

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

IMPLEMENT_DYNCREATE(CDovoRibbonContextCaption, CDovoRibbonButton)

namespace {

// The text starts clear of the caption's coloured edge.
constexpr int kTextIndent = 7;

}  // namespace

void CDovoRibbonContextCaption::GetVisibleCategories(std::vector<CDovoRibbonCategory*>& arCategories) const {
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr) return;
  for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index) {
    CDovoRibbonCategory* category = m_pRibbonBar->GetCategory(index);
    // Appends without clearing, so the callers start from an empty vector.
    if (category->IsVisible() && category->m_uiContextID == m_uiContextID) arCategories.push_back(category);
  }
}

void CDovoRibbonContextCaption::OnLButtonUp(CPoint /*point*/) {
  if (m_pRibbonBar == nullptr) return;
  const CDovoRibbonCategory* active = m_pRibbonBar->GetActiveCategory();
  if (active != nullptr && active->m_uiContextID == m_uiContextID && !m_pRibbonBar->IsMinimized()) return;
  for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index) {
    CDovoRibbonCategory* category = m_pRibbonBar->GetCategory(index);
    if (category->m_uiContextID != m_uiContextID) continue;
    // The bar refuses a hidden category; a minimized bar opens it in its popup.
    m_pRibbonBar->SetActiveCategory(category);
    return;
  }
}

int CDovoRibbonContextCaption::GetCaptionIndex() const {
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr) return -1;
  std::vector<CDovoRibbonContextCaption*> shown;
  for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index) {
    const CDovoRibbonCategory* category = m_pRibbonBar->GetCategory(index);
    if (!category->IsVisible() || category->m_uiContextID == 0) continue;
    CDovoRibbonContextCaption* caption = m_pRibbonBar->FindContextCaption(category->m_uiContextID);
    // Categories of one context share a caption, which counts once: visible categories with
    // contexts 5, 5 and 8, each with its own caption, put the captions at positions 0 and 1.
    if (caption != nullptr && std::find(shown.begin(), shown.end(), caption) == shown.end()) shown.push_back(caption);
  }
  const auto found = std::find(shown.begin(), shown.end(), this);
  return found != shown.end() ? static_cast<int>(found - shown.begin()) : -1;
}

void CDovoRibbonContextCaption::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty() || m_pRibbonBar == nullptr) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // The visual manager draws the caption first and returns the text colour for it, so this call
  // has to precede the text; the old colour goes back into the DC at the end.
  const COLORREF oldText = pDC->SetTextColor(look->OnDrawRibbonContextCaption(pDC, this));
  CRect rectText = m_rect;
  rectText.left += kTextIndent;
  const CFrameWnd* frame = m_pRibbonBar->GetParentFrame();
  const BOOL maximized = frame != nullptr && frame->IsZoomed();
  look->OnDrawRibbonContextCaptionText(pDC, this, m_strText, rectText, m_pRibbonBar->IsTransparentCaption(), maximized);
  pDC->SetTextColor(oldText);
}
