#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

CDovoBaseRibbonElement* CDovoRibbonBar::HitTest(CPoint point, BOOL bCheckActiveCategory, BOOL bCheckPanelCaption) {
  if (m_pMainButton != nullptr) {
    // The button reaches the client's corner, where a flung pointer lands.
    CRect rect = m_pMainButton->GetRect();
    if (!rect.IsRectEmpty() && !IsScenicLook()) rect.left = rect.top = 0;
    if (rect.PtInRect(point)) return m_pMainButton;
  }
  if (IsBackstageViewActive()) {
    if (m_BackstageCloseBtn.GetRect().PtInRect(point)) return &m_BackstageCloseBtn;
  } else if (CDovoBaseRibbonElement* toolbarHit = m_QAToolbar.HitTest(point)) {
    return toolbarHit;
  } else if (CDovoBaseRibbonElement* tabElement = m_TabElements.HitTest(point)) {
    // A tab element may be a group of its own: its child under the point answers.
    if (CDovoBaseRibbonElement* refined = tabElement->HitTest(point)) return refined;
  }
  for (CDovoRibbonCaptionButton& button : m_CaptionButtons) {
    if (button.GetRect().PtInRect(point)) return &button;
  }
  for (const auto& element : m_arCaptionElements) {
    if (element->GetRect().PtInRect(point)) return element.get();
  }
  if (m_bNoVisibleCategory ||
      (IsBackstageViewActive() && CDovoVisualManager::GetInstance()->IsRibbonBackstageHideTabs())) {
    return nullptr;
  }
  for (const auto& caption : m_arContextCaptions) {
    if (caption->GetRect().PtInRect(point)) return caption.get();
  }
  for (const auto& category : m_arCategories) {
    if (category->IsVisible() && category->GetTab().GetRect().PtInRect(point)) return &category->GetTab();
  }
  if (!bCheckActiveCategory || m_pActiveCategory == nullptr || IsMinimized() || IsBackstageViewActive()) {
    return nullptr;
  }
  return m_pActiveCategory->HitTest(point, bCheckPanelCaption);
}

BOOL CDovoRibbonBar::IsInSystemIconArea(CPoint point, BOOL bDoubleClick) const {
  // The plain caption of the scenic look, and the caption row left alone on a small frame, show no
  // application button: their left end stands for the frame's icon.
  if (!IsScenicLook() && (m_dwHideFlags & kTooSmall) == 0) return FALSE;
  const CRect caption = GetCaptionRect();
  if (caption.IsRectEmpty()) return FALSE;
  CRect icon(caption.left, caption.top, caption.left + caption.Height(), caption.bottom);
  if (!bDoubleClick && m_bQuickAccessToolbarOnTop && !m_rectQAT.IsRectEmpty()) icon.right = m_rectQAT.left - 1;
  return icon.PtInRect(point);
}
