/*
 * Fills the selected row of a property list and returns the colour for its text. The highlight is
 * for focused lists in bar colours; without focus the row gets a plain bar face.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/CDovoProperty.h"
#include "ui/controls/CDovoPropertyList.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

// A list in button colours keeps the classic selection, which matches them.
COLORREF CDovoVisualManager2003::OnFillPropListSelectedItem(CDC* pDC, CDovoProperty* pProp,
                                                            CDovoPropertyList* pPropList, CRect& rect, BOOL bFocused) {
  if (pPropList == nullptr || !pPropList->UsesBarColors() || IsFallback()) {
    return CDovoVisualManager::OnFillPropListSelectedItem(pDC, pProp, pPropList, rect, bFocused);
  }
  CDovoGlobalData& global = dovoGlobalData;
  // A null property counts as enabled.
  const BOOL enabled = pProp == nullptr || pProp->IsEnabled();
  if (!bFocused) {
    pDC->FillRect(rect, &global.m_brushBarFace);
    return enabled ? global.m_colorBarText : global.m_colorGrayText;
  }
  OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
  if (!enabled) return global.m_colorGrayText;
  // This temporary item serves only to ask for the text colour over a menu highlight.
  CDovoToolbarMenuButton item;
  return GetHighlightedMenuItemTextColor(&item);
}
