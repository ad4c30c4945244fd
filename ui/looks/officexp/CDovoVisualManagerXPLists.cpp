/*
 * Paints list and combo box items, splitter borders and boxes, and supplies the property list's
 * group colours. Items that are focused or selected share one painter, which fills, frames and
 * returns the text colour; the two callers differ in how they treat idle items.
 */
#include "ui/controls/CDovoPropertyList.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

COLORREF CDovoVisualManagerXP::FillHighlightedItem(CDC* pDC, const CRect& rect, BOOL bFocused, BOOL bSelected) {
  CBrush* brush = &m_brHighlight;
  // Selected and focused gives m_brHighlightDn, selected without focus m_brHighlightChecked, and
  // focus alone keeps m_brHighlight.
  if (bSelected) brush = bFocused ? &m_brHighlightDn : &m_brHighlightChecked;
  OnFillHighlightedArea(pDC, rect, brush, nullptr);
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
  return dovoGlobalData.m_colorBtnText;
}

COLORREF CDovoVisualManagerXP::OnFillListBoxItem(CDC* pDC, CListBox* /*pListBox*/, int /*nItem*/, CRect rect,
                                                 BOOL bFocused, BOOL bSelected) {
  // An idle item keeps the list's own background and text colour.
  if (!bFocused && !bSelected) return static_cast<COLORREF>(-1);
  return FillHighlightedItem(pDC, rect, bFocused, bSelected);
}

COLORREF CDovoVisualManagerXP::OnFillComboBoxItem(CDC* pDC, CComboBox* /*pComboBox*/, int /*nItem*/, CRect rect,
                                                  BOOL bFocused, BOOL bSelected) {
  // Unlike a list box item, an idle combo item is painted here, and the matching window text
  // colour is returned.
  if (!bFocused && !bSelected) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
    return dovoGlobalData.m_colorWindowText;
  }
  return FillHighlightedItem(pDC, rect, bFocused, bSelected);
}

void CDovoVisualManagerXP::OnDrawSplitterBorder(CDC* pDC, CDovoSplitterWnd* /*pSplitterWnd*/, CRect rect) {
  DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarShadow);
  // The second frame goes just inside the first, which makes a border two pixels thick.
  rect.DeflateRect(1, 1);
  DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarFace);
}

void CDovoVisualManagerXP::OnDrawSplitterBox(CDC* pDC, CDovoSplitterWnd* /*pSplitterWnd*/, CRect& rect) {
  DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarFace);
}

COLORREF CDovoVisualManagerXP::GetPropertyGroupColor(CDovoPropertyList* pControl) {
  if (IsLowColor()) return CDovoVisualManager::GetPropertyGroupColor(pControl);
  // A null list counts as one without bar colours and falls back to m_colorFace.
  const BOOL bar = pControl != nullptr && pControl->UsesBarColors();
  return CDovoDrawManager::ScaleColorPercent(bar ? dovoGlobalData.m_colorBarFace : dovoGlobalData.m_colorFace, 94);
}

COLORREF CDovoVisualManagerXP::GetPropertyGroupTextColor(CDovoPropertyList* pControl) {
  // The same test as in GetPropertyGroupColor, so a group's text and background are taken from the
  // same set, bar or ordinary.
  const BOOL bar = pControl != nullptr && pControl->UsesBarColors();
  return bar ? dovoGlobalData.m_colorBarShadow : dovoGlobalData.m_colorShadow;
}
