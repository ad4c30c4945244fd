/*
 * Draws the check and radio marks of ribbon menus and chooses the text colour of ribbon
 * hyperlinks. Both mark overrides share DrawRibbonMenuMark and differ only in the image list they
 * pass. The 2003 look takes over when images cannot be drawn, when a mark list is empty, or when
 * no hyperlink colour is set.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/StyleSectionReading.h"
#include "ui/ribbon/CDovoRibbonHyperlink.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

constexpr int kAlignCentre = 1;
constexpr int kAlignStretch = 3;

}  // namespace

void CDovoVisualManager2007::DrawRibbonMenuMark(CDC* pDC, CDovoToolBarImages& marks, CRect rect) {
  int align = kAlignCentre;
  // At scale 1.0 the mark is centred at its own size. At any other scale it is stretched into the
  // rect less 5 pixels on each side, so a 26 pixel square leaves 16 for the mark.
  if (style_reading::ImageScale() != 1.0) {
    rect.DeflateRect(5, 5);
    align = kAlignStretch;
  }
  marks.DrawEx(pDC, rect, 0, align, align);
}

void CDovoVisualManager2007::OnDrawRibbonCheckBoxMark(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect,
                                                      BOOL bIsDisabled, BOOL bIsPressed, BOOL bIsHighlighted) {
  if (!CanDrawImage() || m_imgMenuItemMarkerC.GetCount() == 0) {
    CDovoVisualManager2003::OnDrawRibbonCheckBoxMark(pDC, pElement, rect, bIsDisabled, bIsPressed, bIsHighlighted);
    return;
  }
  // Image 0 serves every state; the disabled, pressed and highlighted flags matter only to the
  // fallback.
  DrawRibbonMenuMark(pDC, m_imgMenuItemMarkerC, rect);
}

void CDovoVisualManager2007::OnDrawRibbonRadioButtonMark(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect,
                                                         BOOL bIsDisabled, BOOL bIsPressed, BOOL bIsHighlighted) {
  if (!CanDrawImage() || m_imgMenuItemMarkerR.GetCount() == 0) {
    CDovoVisualManager2003::OnDrawRibbonRadioButtonMark(pDC, pElement, rect, bIsDisabled, bIsPressed, bIsHighlighted);
    return;
  }
  DrawRibbonMenuMark(pDC, m_imgMenuItemMarkerR, rect);
}

COLORREF CDovoVisualManager2007::GetRibbonHyperlinkTextColor(CDovoRibbonHyperlink* pHyperlink) {
  if (!CanDrawImage() || pHyperlink == nullptr || pHyperlink->IsDisabled()) {
    return CDovoVisualManager2003::GetRibbonHyperlinkTextColor(pHyperlink);
  }
  const BOOL hot = pHyperlink->IsHighlighted();
  COLORREF colour = hot ? m_clrRibbonHyperlinkActive : m_clrRibbonHyperlinkInactive;
  const CDovoRibbonStatusBar* statusBar = pHyperlink->GetParentStatusBar();
  // The status bar pair is used only if both colours are set, so a link cannot change palettes
  // between idle and hot. Extended elements keep the general colours.
  if (m_clrRibbonStatusbarHyperlinkInactive != CLR_NONE && m_clrRibbonStatusbarHyperlinkActive != CLR_NONE &&
      statusBar != nullptr && !statusBar->IsExtendedElement(pHyperlink)) {
    colour = hot ? m_clrRibbonStatusbarHyperlinkActive : m_clrRibbonStatusbarHyperlinkInactive;
  }
  // CLR_NONE means the style left this colour out, so the base class supplies it.
  return colour != CLR_NONE ? colour : CDovoVisualManager2003::GetRibbonHyperlinkTextColor(pHyperlink);
}
