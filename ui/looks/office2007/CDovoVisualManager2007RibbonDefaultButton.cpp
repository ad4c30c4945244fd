/*
 * Draws the default button of a ribbon panel in one of three forms: a push button for the
 * application menu's copy, a small form on the quick access toolbar, or the filled button with a
 * frame around its icon. The last two first get the ordinary button background from
 * OnFillRibbonButton, and their extra skin goes on top of it. All of them end in the same context
 * method, which supplies the returned colour.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRibbonButton.h"

namespace {

// The icon frame reaches this far beyond the large image on each side.
constexpr int kIconFrameSide = 11;

}  // namespace

COLORREF CDovoVisualManager2007::OnDrawRibbonDefaultPaneButton(CDC* pDC, CDovoRibbonButton* pButton) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnDrawRibbonDefaultPaneButton(pDC, pButton);
  if (pButton->m_bApplicationMenuCopy) {
    const int image = pButton->IsHighlighted() ? 1 : pButton->IsPressed() ? 2 : 0;
    m_ctrlRibbonBtnPush.Draw(pDC, pButton->GetRect(), image);
    return OnDrawRibbonDefaultPaneButtonContext(pDC, pButton);
  }
  OnFillRibbonButton(pDC, pButton);
  if (pButton->IsQATMode()) {
    DrawDefaultPaneButtonOnQAT(pDC, *pButton);
  } else if (SkinHasImage(m_ctrlRibbonBtnDefaultIcon)) {
    DrawDefaultPaneButtonIcon(pDC, *pButton);
  }
  return OnDrawRibbonDefaultPaneButtonContext(pDC, pButton);
}

void CDovoVisualManager2007::DrawDefaultPaneButtonOnQAT(CDC* pDC, CDovoRibbonButton& button) {
  CRect rect = button.GetRect();
  if (SkinHasImage(m_ctrlRibbonBtnDefaultQAT)) {
    int image = 0;
    // An open menu outranks the rest. A press shows only while the mouse is over the button; off
    // it the button looks idle.
    if (button.IsDroppedDown()) {
      image = 2;
    } else if (button.IsPressed()) {
      image = button.IsHighlighted() ? 2 : 0;
    } else if (button.IsHighlighted() || button.IsFocused()) {
      image = 1;
    }
    m_ctrlRibbonBtnDefaultQAT.Draw(pDC, rect, image);
  } else if (SkinHasImage(m_ctrlRibbonBtnDefaultQATIcon)) {
    int height = m_ctrlRibbonBtnDefaultQATIcon.GetParams().m_rectImage.Height();
    // A button lower than the image gets a strip half its own height: 11 for a button 22 high. The
    // strip sits at the bottom edge.
    if (rect.Height() < height) height = rect.Height() / 2;
    rect.DeflateRect(1, 0);
    rect.top = rect.bottom - height;
    m_ctrlRibbonBtnDefaultQATIcon.Draw(pDC, rect, 0);
  }
}

void CDovoVisualManager2007::DrawDefaultPaneButtonIcon(CDC* pDC, CDovoRibbonButton& button) {
  const CRect rect = button.GetRect();
  const CSize image = button.GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge);
  const int left = rect.CenterPoint().x - image.cx / 2 - kIconFrameSide;
  // An image of 32 by 32 gets a frame 54 by 54: 11 more on each side, and from 3 below the
  // button's top to 57 below it.
  const CRect frame(left, rect.top + 3, left + image.cx + 2 * kIconFrameSide, rect.top + 5 + image.cy + 20);
  m_ctrlRibbonBtnDefaultIcon.Draw(pDC, frame, 0);
}
