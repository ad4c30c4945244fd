#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"

namespace {

// A skin as wide as its image is cached once per height; drawn from there,
// its interior margins keep their width and the middle stretches.
void DrawThroughCache(CDC* pDC, CDovoControlRenderer& skin, CDovoBitmapCache& cache, const CRect& rect, int index) {
  const CDovoControlRendererParams& params = skin.GetParams();
  int cached = cache.FindIndex(CSize(params.m_rectImage.Width(), rect.Height()));
  if (cached < 0) cached = cache.CacheY(rect.Height(), skin);
  CDovoBitmapCache::CBitmapCacheItem* item = cache.Get(cached);
  if (item == nullptr) {
    skin.Draw(pDC, rect, index);
    return;
  }
  item->DrawY(pDC, rect, params.m_rectInter.left, params.m_rectImage.right - params.m_rectInter.right, index);
}

}  // namespace

void CDovoVisualManager2007::OnDrawRibbonCategoryTabsBackground(CDC* pDC, CDovoRibbonCategory* pCategory, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonCategoryTabsBackground(pDC, pCategory, rect);
    return;
  }
  if (pCategory->m_bIsPlainGradient) {
    CDovoDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
    return;
  }
  const int colour = pCategory->GetTabColor();
  if (colour > 0 && colour <= 7) {
    CContextCategory& context = m_ctrlRibbonContextCategory[colour - 1];
    DrawThroughCache(pDC, context.m_ctrlBack, context.m_cacheBack, rect, 0);
  } else {
    DrawThroughCache(pDC, m_ctrlRibbonCategoryBack, m_cacheRibbonCategoryBack, rect, 0);
  }
}

COLORREF CDovoVisualManager2007::OnDrawRibbonPanel(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectPanel,
                                                   CRect rectCaption) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);
  const BOOL highlighted = pPanel->IsHighlighted();
  if (dynamic_cast<CDovoRibbonMainPanel*>(pPanel) != nullptr) {
    const int margin =
        pPanel->IsScenicLook() ? m_ctrlRibbonMainPanel.GetParams().m_rectSides.left : GetMenuImageMargin();
    rectPanel.InflateRect(margin, margin);
    m_ctrlRibbonMainPanel.Draw(pDC, rectPanel, 0);
    return m_clrRibbonPanelText;
  }
  if (pPanel->IsScenicLook()) {
    if (!pPanel->m_bNoSeparator && !pPanel->IsCollapsed()) {
      const CRect strip(rectPanel.right, rectPanel.top + 4, rectPanel.right + 2, rectPanel.bottom - 4);
      DrawSeparator(pDC, strip, m_penToolBarBottomLineLight, m_penSeparatorLight, FALSE);
    }
    return highlighted ? m_clrRibbonPanelTextHighlighted : m_clrRibbonPanelText;
  }
  CDovoRibbonCategory* category = pPanel->GetParentCategory();
  const BOOL context = category != nullptr && category->GetTabColor() > 0;
  CDovoControlRenderer& top = context ? m_ctrlRibbonContextPanelBack_T : m_ctrlRibbonPanelBack_T;
  CDovoControlRenderer& bottom = context ? m_ctrlRibbonContextPanelBack_B : m_ctrlRibbonPanelBack_B;
  CDovoBitmapCache& topCache = context ? m_cacheRibbonContextPanelBack_T : m_cacheRibbonPanelBack_T;
  CDovoBitmapCache& bottomCache = context ? m_cacheRibbonContextPanelBack_B : m_cacheRibbonPanelBack_B;
  COLORREF text = highlighted ? m_clrRibbonPanelTextHighlighted : m_clrRibbonPanelText;
  if (context) text = highlighted ? m_clrRibbonContextPanelTextHighlighted : m_clrRibbonContextPanelText;
  if (pPanel->IsCollapsed() || rectCaption.Height() <= 0 || !SkinHasImage(top)) return text;
  const int index = highlighted ? 1 : 0;
  const BOOL twoParts = SkinHasImage(bottom);
  CRect upper = rectPanel;
  if (twoParts) upper.bottom = rectPanel.bottom - rectCaption.Height();
  DrawThroughCache(pDC, top, topCache, upper, index);
  if (twoParts)
    DrawThroughCache(pDC, bottom, bottomCache, CRect(upper.left, upper.bottom, upper.right, rectPanel.bottom), index);
  return text;
}
