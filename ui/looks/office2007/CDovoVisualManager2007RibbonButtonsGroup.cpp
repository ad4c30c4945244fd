/*
 * Draws a frame behind the quick access toolbar when it stands outside the caption. With images
 * on, other button groups get no background, and the result is -1 throughout, which names no text
 * colour.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"

namespace {

constexpr DWORD kSecondHideState = 2;

}  // namespace

COLORREF CDovoVisualManager2007::OnDrawRibbonButtonsGroup(CDC* pDC, CDovoRibbonButtonsGroup* pGroup, CRect rect) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnDrawRibbonButtonsGroup(pDC, pGroup, rect);
  if (dynamic_cast<CDovoRibbonQuickAccessToolbar*>(pGroup) == nullptr || !SkinHasImage(m_ctrlRibbonPanelQAT))
    return static_cast<COLORREF>(-1);
  // In the caption the caption's own skin frames the toolbar.
  const CDovoRibbonBar* bar = pGroup->GetParentRibbonBar();
  // Without a ribbon bar the toolbar's place is unknown, so no frame is drawn.
  if (bar == nullptr || (bar->GetHideFlags() & kSecondHideState) != 0 || bar->IsQuickAccessToolbarOnTop())
    return static_cast<COLORREF>(-1);
  m_ctrlRibbonPanelQAT.Draw(pDC, rect, 0);
  return static_cast<COLORREF>(-1);
}
