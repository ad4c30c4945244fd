/*
 * Paints the backgrounds of a property list: the list itself, its rows, the selected row, group
 * rows and the description area. The methods fill the given rectangle with a shared brush from
 * dovoGlobalData, and those that return a colour hand the caller one that goes with that fill.
 * Group rows and the description area take the same path, so a change to one changes both.
 */
#include "ui/controls/CDovoProperty.h"
#include "ui/controls/CDovoPropertyList.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

BOOL UsesBarColors(const CDovoPropertyList* pPropList) { return pPropList != nullptr && pPropList->UsesBarColors(); }

// Group rows and the description area share one fill; returns their line colour.
COLORREF FillPropListPanel(CDC* pDC, const CDovoPropertyList* pPropList, const CRect& rect) {
  CDovoGlobalData& global = dovoGlobalData;
  if (UsesBarColors(pPropList)) {
    pDC->FillRect(rect, &global.m_brushBarFace);
    return global.m_colorBarShadow;
  }
  pDC->FillRect(rect, &global.m_brushFace);
  return global.m_colorShadow;
}

}  // namespace

COLORREF CDovoVisualManager::OnFillPropListBackground(CDC* pDC, CDovoPropertyList* /*pPropList*/, CRect& rect,
                                                      COLORREF& clrBack) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
  clrBack = dovoGlobalData.m_colorWindow;
  return dovoGlobalData.m_colorWindowText;
}

void CDovoVisualManager::OnFillPropListItem(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect) {
  // A null list counts as using bar colours here, while UsesBarColors() above answers FALSE for
  // null. Putting the helper in this place would change the fill for a null list.
  const BOOL barColors = pPropList == nullptr || pPropList->UsesBarColors();
  pDC->FillRect(rect, barColors ? &dovoGlobalData.m_brushBarFace : &dovoGlobalData.m_brushFace);
}

COLORREF CDovoVisualManager::OnFillPropListSelectedItem(CDC* pDC, CDovoProperty* pProp,
                                                        CDovoPropertyList* /*pPropList*/, CRect& rect, BOOL bFocused) {
  CDovoGlobalData& global = dovoGlobalData;
  // A null property counts as enabled, so it gets normal text, not gray.
  const BOOL enabled = pProp == nullptr || pProp->IsEnabled();
  if (bFocused) {
    pDC->FillRect(rect, &global.m_brushSelection);
    return enabled ? global.m_colorSelectionText : global.m_colorGrayText;
  }
  pDC->FillRect(rect, &global.m_brushBarFace);
  return enabled ? global.m_colorBarText : global.m_colorGrayText;
}

COLORREF CDovoVisualManager::OnFillPropListGroupBackground(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect) {
  return FillPropListPanel(pDC, pPropList, rect);
}

COLORREF CDovoVisualManager::OnFillPropListDescriptionArea(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect) {
  return FillPropListPanel(pDC, pPropList, rect);
}
