/*
 * Draws popup windows: background, plain or rounded border, caption and caption buttons. The fills
 * and the caption text colour come from the XP look when IsFallback() holds, while the borders are
 * drawn here in either case. A caption button takes two methods, one for its background and one
 * for its frame, and both read the same pushed and highlighted flags.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/pickers/CDovoPopupWindow.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);
// The gripper in a large caption, around the caption's centre.
const int kGripperHalfWidth = 20;
const int kGripperAbove = 4;
const int kGripperBelow = 2;

}  // namespace

void CDovoVisualManager2003::OnErasePopupWindowBackground(CDC* pDC, CRect rect) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnErasePopupWindowBackground(pDC, rect);
    return;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrBarGradientDark, m_clrBarGradientLight, TRUE);
}

void CDovoVisualManager2003::OnDrawPopupWindowBorder(CDC* pDC, CRect rect) {
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
}

void CDovoVisualManager2003::OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, int nRadius) {
  CPen pen(PS_SOLID, 1, m_clrHighlightBorder);
  // The null brush keeps RoundRect from painting over what is already inside the border.
  CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
  CPen* oldPen = pDC->SelectObject(&pen);
  pDC->RoundRect(rect, CPoint(nRadius + 1, nRadius + 1));
  // The pen is a local object and must be out of the device context before it is destroyed.
  pDC->SelectObject(oldPen);
  pDC->SelectObject(oldBrush);
}

COLORREF CDovoVisualManager2003::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CDovoPopupWindow* pPopup) {
  if (IsFallback()) return CDovoVisualManagerXP::OnFillPopupWindowCaption(pDC, rect, pPopup);
  // A null popup has neither flag set and so gets the toolbar gradient.
  const BOOL small = pPopup != nullptr && pPopup->HasSmallCaption();
  const BOOL large = pPopup != nullptr && pPopup->HasLargeCaption();
  CDovoDrawManager draw(*pDC);
  if (!small) {
    draw.FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
  } else if (!large) {
    draw.DrawRect(rect, m_clrBarGradientLight, kNoColor);
  } else {
    draw.FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
    const CPoint centre = rect.CenterPoint();
    // Around a centre of (100, 12) the box runs from (80, 8) to (120, 14).
    const CRect gripper(centre.x - kGripperHalfWidth, centre.y - kGripperAbove, centre.x + kGripperHalfWidth,
                        centre.y + kGripperBelow);
    // The box is wide and low: its dots run along it, as on a horizontal bar.
    OnDrawBarGripper(pDC, gripper, FALSE, nullptr);
  }
  return dovoGlobalData.m_colorBarText;
}

COLORREF CDovoVisualManager2003::GetPopupWindowCaptionTextColor(CDovoPopupWindow* pPopup, BOOL bActive) {
  if (IsFallback()) return CDovoVisualManagerXP::GetPopupWindowCaptionTextColor(pPopup, bActive);
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager2003::OnErasePopupWindowButton(CDC* pDC, CRect rect, CDovoButton* pButton) {
  // The flags below are read from the button, so a null one has to leave here.
  if (IsFallback() || pButton == nullptr) {
    CDovoVisualManagerXP::OnErasePopupWindowButton(pDC, rect, pButton);
    return;
  }
  const BOOL pushed = pButton->IsPushed();
  const BOOL highlighted = pButton->IsHighlighted();
  if (!pushed && !highlighted) {
    // An idle button has no face of its own and shows what its parent paints behind it.
    dovoGlobalData.DrawParentBackground(pButton, pDC);
    return;
  }
  COLORREF fill = HotFillColor();
  // Either flag alone keeps the hot fill. Both together take the pressed gradient's light colour,
  // or the flat pressed colour where that one is unset.
  if (pushed && highlighted) {
    fill = m_clrHighlightDnGradientLight == kNoColor ? m_clrHighlightDn : m_clrHighlightDnGradientLight;
  }
  CDovoDrawManager(*pDC).DrawRect(rect, fill, kNoColor);
}

void CDovoVisualManager2003::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CDovoButton* pButton) {
  // A null or idle button gets no frame, in step with the idle case of the background.
  if (pButton != nullptr && (pButton->IsHighlighted() || pButton->IsPushed())) {
    DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
  }
}
