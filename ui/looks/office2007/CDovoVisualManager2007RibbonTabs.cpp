/*
 * Draws the ribbon's category tabs with their separators and returns the text colour that goes
 * with the drawn state. The active and hot flags are settled first, because the frame, the skin
 * and the text colour all depend on them. A context colour or the focus then swaps skin and text
 * colours together from one context record.
 */
#include <algorithm>

#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

constexpr DWORD kHideAllButTabs = 1;
constexpr int kOrangeContext = 1;

// The tab strip's frames: 0 to 2 idle, hot, pressed; 3 and 4 active, active hot.
// An active tab held down keeps its active frame.
int TabFrame(BOOL bActive, BOOL bHot, BOOL bPressed) {
  int frame = bActive ? 3 : 0;
  // A pressed inactive tab goes to 1 and then 2, the pressed frame. A pressed active tab goes to 2
  // and then 3, its ordinary active frame, while an active tab that is just hot reaches 4.
  if (bPressed && bHot) frame = (bActive ? 1 : 0) + 1;
  return bHot ? frame + 1 : frame;
}

}  // namespace

COLORREF CDovoVisualManager2007::OnDrawRibbonCaptionLine(CDC* pDC, CDovoRibbonBar* pBar, int x1, int y, int x2) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnDrawRibbonCaptionLine(pDC, pBar, x1, y, x2);
  return m_clrRibbonCategoryText;
}

COLORREF CDovoVisualManager2007::OnDrawRibbonCategoryTab(CDC* pDC, CDovoRibbonTab* pTab, BOOL bIsActive) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);
  CDovoRibbonCategory* category = pTab->GetParentCategory();
  CDovoRibbonBar* bar = category->GetParentRibbonBar();
  const BOOL onlyTabs = bar != nullptr && (bar->GetHideFlags() & kHideAllButTabs) != 0;
  // With the ribbon reduced to its tabs, the active tab looks active only while its popup is
  // shown.
  const BOOL bActive = bIsActive && !(onlyTabs && !pTab->IsPopupShown());
  const BOOL bHot = (pTab->IsHighlighted() || (pTab->IsFocused() && onlyTabs)) && !pTab->IsDroppedDown();
  const CRect rectTab = pTab->GetRect();
  CRect rect = rectTab;
  rect.bottom++;
  int separatorPercentage = 0;
  if (bar != nullptr && m_nType >= 20 && SkinHasImage(m_ctrlRibbonCategoryTabSep)) {
    separatorPercentage = bar->GetTabSeparatorPercentage();
  }
  // This frees the first pixel column, where the separator of a tab ending at this left edge is
  // drawn.
  if (separatorPercentage > 0) rect.left++;

  const int frame = TabFrame(bActive, bHot, pTab->IsPressed());
  CDovoControlRenderer* skin = &m_ctrlRibbonCategoryTab;
  COLORREF clrText = m_clrRibbonCategoryText;
  COLORREF clrTextHighlighted = m_clrRibbonCategoryTextHighlighted;
  COLORREF clrTextActive = m_clrRibbonCategoryTextActive;
  const int contextColor = category->GetTabColor();
  // Context colours count from 1 and records from 0, so colour 3 is record 2. A focused tab
  // without a colour takes the orange record and never index -1. A tab with neither colour nor
  // focus keeps the plain skin, even on frame 4.
  if (contextColor > 0 || pTab->IsFocused()) {
    // A focused or active hot tab is always drawn orange, whatever its context.
    const int record = pTab->IsFocused() || frame == 4 ? kOrangeContext : contextColor - 1;
    CContextCategory& context = m_ctrlRibbonContextCategory[record];
    skin = &context.m_ctrlTab;
    clrText = context.m_clrText;
    clrTextHighlighted = context.m_clrTextHighlighted;
    clrTextActive = context.m_clrTextActive;
  }
  skin->Draw(pDC, rect, frame);
  if (separatorPercentage > 0) {
    // 50 percent gives 127. The cap has to come before the cast: 120 percent gives 306, which
    // would wrap to 50 in a byte.
    const BYTE alpha = static_cast<BYTE>(std::min(separatorPercentage * 255 / 100, 255));
    m_ctrlRibbonCategoryTabSep.Draw(pDC, CRect(rectTab.right, rectTab.top, rectTab.right + 1, rectTab.bottom), 0,
                                    alpha);
  }
  // Here -1 means the style sets no active text colour. The active tab then borrows the
  // highlighted one, and a hot inactive tab keeps the normal colour.
  if (clrTextActive == static_cast<COLORREF>(-1)) return bActive ? clrTextHighlighted : clrText;
  return bActive ? clrTextActive : bHot ? clrTextHighlighted : clrText;
}
