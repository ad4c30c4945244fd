/*
 * Colours and backgrounds for the items of list boxes, combo boxes, list controls and trees. Each
 * method first tests whether skin images can be used and otherwise hands the call to the 2003
 * look. The two item fillers also need an image in m_ctrlRibbonBtn[0]; they settle idle items
 * themselves and pass focused or selected ones to FillListItem, which paints the background and
 * returns the text colour. The list control and tree methods paint nothing and just return a brush
 * or colour.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"

COLORREF CDovoVisualManager2007::FillListItem(CDC* pDC, CRect rect, BOOL bFocused, BOOL bSelected, int minHeight) {
  rect.DeflateRect(0, 1);
  // Frame 1 is selected with focus, frame 2 selected without focus, and frame 0 an item that has
  // focus but no selection.
  const UINT index = bSelected ? (bFocused ? 1 : 2) : 0;
  // The height is tested after the deflation: a 20-pixel item counts as 18. Against a minHeight of
  // 22 it gets the plain rectangle instead of the skin.
  if (rect.Height() >= minHeight) {
    m_ctrlRibbonBtn[0].Draw(pDC, rect, index);
  } else {
    CDovoDrawManager dm(*pDC);
    if (bSelected) {
      dm.DrawRect(rect, m_clrRibbonComboBtnStartHighlighted, m_clrComboBtnBorderPressed);
    } else {
      dm.DrawRect(rect, m_clrRibbonComboBtnFinishHighlighted, m_clrRibbonComboBtnStartHighlighted);
    }
  }
  return m_clrToolBarBtnTextHighlighted;
}

COLORREF CDovoVisualManager2007::OnFillListBoxItem(CDC* pDC, CListBox* pListBox, int nItem, CRect rect, BOOL bFocused,
                                                   BOOL bSelected) {
  if (!CanDrawImage() || !SkinHasImage(m_ctrlRibbonBtn[0])) {
    return CDovoVisualManager2003::OnFillListBoxItem(pDC, pListBox, nItem, rect, bFocused, bSelected);
  }
  // An idle item keeps the list's own background and text; the hot skin would mark every row.
  if (!bFocused && !bSelected) return static_cast<COLORREF>(-1);
  // The skin needs room for its top and bottom corners: with corners of 3 and 3, an item must keep
  // at least 6 pixels.
  const CRect& corners = m_ctrlRibbonBtn[0].GetParams().m_rectCorners;
  return FillListItem(pDC, rect, bFocused, bSelected, corners.top + corners.bottom);
}

COLORREF CDovoVisualManager2007::OnFillComboBoxItem(CDC* pDC, CComboBox* pComboBox, int nItem, CRect rect,
                                                    BOOL bFocused, BOOL bSelected) {
  if (!CanDrawImage() || !SkinHasImage(m_ctrlRibbonBtn[0])) {
    return CDovoVisualManager2003::OnFillComboBoxItem(pDC, pComboBox, nItem, rect, bFocused, bSelected);
  }
  // Unlike the list box, an idle combo item is painted here with the window brush and gets a real
  // text colour, not -1.
  if (!bFocused && !bSelected) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
    return dovoGlobalData.m_colorWindowText;
  }
  return FillListItem(pDC, rect, bFocused, bSelected, m_ctrlRibbonBtn[0].GetParams().m_rectImage.Height());
}

HBRUSH CDovoVisualManager2007::GetListControlFillBrush(CDovoListCtrl* pListCtrl) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetListControlFillBrush(pListCtrl);
  // The handle still belongs to m_brListControlFill, so the caller must not delete it.
  return static_cast<HBRUSH>(m_brListControlFill.GetSafeHandle());
}

COLORREF CDovoVisualManager2007::GetListControlTextColor(CDovoListCtrl* pListCtrl) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetListControlTextColor(pListCtrl);
  return dovoGlobalData.m_colorBarText;
}

COLORREF CDovoVisualManager2007::GetTreeControlFillColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                         BOOL bDisabled) {
  if (!CanDrawImage())
    return CDovoVisualManager2003::GetTreeControlFillColor(pTreeCtrl, bSelected, bFocused, bDisabled);
  if (!bSelected) return dovoGlobalData.m_colorBarLight;
  // A selection without focus falls back to the bar shadow colour, and GetTreeControlTextColor
  // then keeps the ordinary bar text to match.
  return bFocused ? m_clrRibbonComboBtnStartHighlighted : dovoGlobalData.m_colorBarShadow;
}

COLORREF CDovoVisualManager2007::GetTreeControlTextColor(CDovoTreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                         BOOL bDisabled) {
  if (!CanDrawImage())
    return CDovoVisualManager2003::GetTreeControlTextColor(pTreeCtrl, bSelected, bFocused, bDisabled);
  return bSelected && bFocused ? m_clrToolBarBtnTextHighlighted : dovoGlobalData.m_colorBarText;
}
