/*
 * Draws the special parts of popup menus, such as the tear-off strip, the scroll buttons and the
 * show-all item, from the style's skins. The tear-off strip and the show-all item also go back to
 * the 2003 look when their own image is absent. The show-all item's height and drawing test the
 * same conditions, so the row is measured by the look that draws it.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"

namespace {

constexpr UINT kGlyphArrowDown = 0;
constexpr UINT kGlyphArrowUp = 7;

}  // namespace

void CDovoVisualManager2007::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
  if (!CanDrawImage() || m_imgToolBarTear.GetCount() == 0) {
    CDovoVisualManager2003::OnDrawTearOffCaption(pDC, rect, bIsActive);
    return;
  }
  // The background goes first, since the highlight and the strip are laid over it.
  pDC->FillRect(rect, &m_brBarBkgnd);
  if (bIsActive) m_ctrlMenuHighlighted[0].Draw(pDC, rect);
  m_imgToolBarTear.DrawEx(pDC, rect, 0, 1, 1);
}

void CDovoVisualManager2007::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited,
                                                    BOOL bIsPressed, BOOL bIsDisabled) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawMenuScrollButton(pDC, rect, bIsScrollDown, bIsHighlited, bIsPressed, bIsDisabled);
    return;
  }
  // The second skin serves the down button only if it has an image; otherwise both directions
  // share the first.
  CDovoControlRenderer& skin =
      (bIsScrollDown && SkinHasImage(m_ctrlMenuScrollBtn[1])) ? m_ctrlMenuScrollBtn[1] : m_ctrlMenuScrollBtn[0];
  // The skin reaches one pixel higher than the button, while the arrow is centred in the unchanged
  // rectangle.
  CRect back = rect;
  back.top--;
  skin.Draw(pDC, back, bIsHighlited ? 1 : 0);
  CDovoGlyphImages::DrawCentered(pDC, bIsScrollDown ? kGlyphArrowDown : kGlyphArrowUp, rect);
}

// The style's band is one colour down the image column, where the 2003 look shades it.
void CDovoVisualManager2007::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnHighlightRarelyUsedMenuItems(pDC, rectRarelyUsed);
    return;
  }
  rectRarelyUsed.left--;
  // The width passed in is replaced: images 16 wide with a gutter margin of 3 give 16 + 6 + 2 =
  // 24.
  rectRarelyUsed.right = rectRarelyUsed.left + CDovoToolBar::GetMenuImageSize().cx + 2 * GetMenuImageGutterMargin() + 2;
  pDC->FillRect(rectRarelyUsed, &m_brMenuRarelyUsed);
}

void CDovoVisualManager2007::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, CDovoButtonState state) {
  if (!CanDrawImage() || !SkinHasImage(m_ctrlMenuItemShowAll)) {
    CDovoVisualManager2003::OnDrawShowAllMenuItems(pDC, rect, state);
    return;
  }
  m_ctrlMenuItemShowAll.FillInterior(pDC, rect, 1, 1, state == ButtonsIsHighlighted ? 1 : 0);
}

int CDovoVisualManager2007::GetShowAllMenuItemsHeight(CDC* pDC, const CSize& size) {
  if (!CanDrawImage() || !SkinHasImage(m_ctrlMenuItemShowAll)) {
    return CDovoVisualManager2003::GetShowAllMenuItemsHeight(pDC, size);
  }
  return m_ctrlMenuItemShowAll.GetParams().m_rectImage.Height() + 6;
}
