/*
 * Draws the backstage push buttons and the mark on the selected page of its navigation list. The
 * button's state is reduced to one frame number of the skin, and the text colour follows the same
 * state. Buttons outside the backstage, or without a skin, are left to the 2007 look.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoListBox.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

// Disabled wins over everything, then pressed. A checked button gives 3, or 4 when hot or focused.
// Frame 5 is chosen only when the default button is neither, so adding 1 never yields the disabled
// frame 6.
int CDovoVisualManager2010::BackstagePushButtonFrame(BOOL bDisabled, BOOL bFocused, BOOL bDefault, BOOL bPressed,
                                                     BOOL bChecked, BOOL bHot) {
  if (bDisabled) return 6;
  int frame = 0;
  if (bChecked) {
    frame = 3;
  } else if (bDefault && !bHot && !bFocused) {
    frame = 5;
  }
  if (bPressed) return 2;
  return (bHot || bFocused) ? frame + 1 : frame;
}

BOOL CDovoVisualManager2010::OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) {
  if (!CanDrawImage() || !SkinHasImage(m_ctrlRibbonBsBtnPush) || pButton == nullptr || !pButton->IsBackstageMode()) {
    return CDovoVisualManager2007::OnDrawPushButton(pDC, rect, pButton, clrText);
  }
  // A button without a window is drawn as an idle one, whatever it remembers.
  const BOOL hasWindow = pButton->GetSafeHwnd() != nullptr;
  const BOOL bDisabled = hasWindow && !pButton->IsWindowEnabled();
  const BOOL bFocused = hasWindow && ::GetFocus() == pButton->GetSafeHwnd();
  const BOOL bHot = hasWindow && pButton->IsHighlighted();
  // A pushed button that is no longer highlighted is drawn as not pressed.
  const BOOL bPressed = bHot && pButton->IsPushed();
  const BOOL bChecked = hasWindow && pButton->IsChecked();
  const BOOL bDefault = hasWindow && pButton->IsDefaultButton();
  // Comes first, since the skin is drawn over it.
  dovoGlobalData.DrawParentBackground(pButton, pDC);
  m_ctrlRibbonBsBtnPush.Draw(pDC, rect,
                             BackstagePushButtonFrame(bDisabled, bFocused, bDefault, bPressed, bChecked, bHot));
  // In the remaining states clrText keeps the value the caller passed in.
  if (bDisabled) {
    clrText = m_clrToolBarBtnTextDisabled;
  } else if (bHot || bFocused) {
    clrText = m_clrToolBarBtnTextHighlighted;
  }
  return TRUE;
}

COLORREF CDovoVisualManager2010::OnFillListBoxItem(CDC* pDC, CListBox* pListBox, int nItem, CRect rect, BOOL bFocused,
                                                   BOOL bSelected) {
  // The 2007 look fills the item first, so the mark ends up on top of the fill.
  const COLORREF clrText = CDovoVisualManager2007::OnFillListBoxItem(pDC, pListBox, nItem, rect, bFocused, bSelected);
  auto* list = dynamic_cast<CDovoListBox*>(pListBox);
  // The selected page of a sheet's navigation list in the backstage points at its page.
  if (CanDrawImage() && bSelected && list != nullptr && list->IsBackstageMode() && list->IsPropertySheetNavigator()) {
    rect.DeflateRect(0, 1);
    m_RibbonBsListIcon.DrawEx(pDC, rect, 0, 2, 1);
  }
  return clrText;
}
