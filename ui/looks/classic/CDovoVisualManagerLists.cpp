/*
 * Supplies the fills and text colours for list boxes, combo boxes and list controls, and the shade
 * of sorted columns. The item handlers fill first, add the focus rectangle and return the text
 * colour. Sorted shades for list controls and grids both come from SortedShade, applied to the
 * control's own background.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The shade of a sorted column over its background.
COLORREF SortedShade(COLORREF clrBackground) {
  return CDovoDrawManager::ScaleColorChannels(clrBackground, 0.97, 0.97, 0.97);
}

}  // namespace

COLORREF CDovoVisualManager::OnFillListBox(CDC* pDC, CListBox* /*pListBox*/, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
  return dovoGlobalData.m_colorWindowText;
}

COLORREF CDovoVisualManager::OnFillListBoxItem(CDC* pDC, CListBox* /*pListBox*/, int /*nItem*/, CRect rect,
                                               BOOL bFocused, BOOL bSelected) {
  // Stays at -1 for an unselected item, which is not filled here either. The combo box handler
  // differs: it fills in both cases and returns a real colour.
  COLORREF clrText = static_cast<COLORREF>(-1);
  if (bSelected) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushSelection);
    clrText = dovoGlobalData.m_colorSelectionText;
  }
  if (bFocused) {
    // DrawFocusRect works by XOR, so it must follow the fill, and drawing it twice would erase it.
    pDC->DrawFocusRect(rect);
  }
  return clrText;
}

COLORREF CDovoVisualManager::OnFillComboBoxItem(CDC* pDC, CComboBox* /*pComboBox*/, int /*nItem*/, CRect rect,
                                                BOOL bFocused, BOOL bSelected) {
  const CDovoGlobalData& data = dovoGlobalData;
  pDC->FillRect(rect, bSelected ? &dovoGlobalData.m_brushSelection : &dovoGlobalData.m_brushWindow);
  if (bFocused) {
    pDC->DrawFocusRect(rect);
  }
  return bSelected ? data.m_colorSelectionText : data.m_colorWindowText;
}

HBRUSH CDovoVisualManager::GetListControlFillBrush(CDovoListCtrl* /*pListCtrl*/) {
  // The handle still belongs to dovoGlobalData, so the caller must not delete it.
  return static_cast<HBRUSH>(dovoGlobalData.m_brushWindow.GetSafeHandle());
}

COLORREF CDovoVisualManager::GetListControlMarkedColor(CDovoListCtrl* pListCtrl) {
  // The colour is read back from the fill brush, so the marked shade follows whatever
  // GetListControlFillBrush returns. Zeroing the struct makes the base black should GetObject
  // fail.
  LOGBRUSH logBrush{};
  ::GetObject(GetListControlFillBrush(pListCtrl), sizeof(logBrush), &logBrush);
  return SortedShade(logBrush.lbColor);
}

COLORREF CDovoVisualManager::GetGridItemSortedColor(CDovoGridCtrl* pGrid) {
  const COLORREF clrOwn = pGrid != nullptr ? pGrid->GetColorTheme().m_clrBackground : static_cast<COLORREF>(-1);
  const COLORREF clrBase = clrOwn != static_cast<COLORREF>(-1) ? clrOwn : dovoGlobalData.m_colorWindow;
  // At 8 bits per pixel or less the base is returned unshaded, so a sorted column looks like the
  // others.
  return dovoGlobalData.m_bitsPerPixel <= 8 ? clrBase : SortedShade(clrBase);
}
