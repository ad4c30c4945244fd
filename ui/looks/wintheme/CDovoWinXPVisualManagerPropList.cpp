/*
 * Paints property list rows so that they blend with the surrounding bars, and supplies the
 * selection and group colours. RebarArea works out, in the list's own coordinates, how far the
 * rebar part must stretch for its gradient to run on behind the list. Each method falls back to a
 * base manager when its theme is not open.
 */
#include <vssym32.h>

#include <algorithm>

#include "ui/controls/CDovoProperty.h"
#include "ui/controls/CDovoPropertyList.h"
#include "ui/looks/core/ReferenceFrame.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

namespace {

// The rebar band spread over the list's frame, so that its gradient lines up with the bars around it.
CRect RebarArea(CDovoPropertyList* pPropList, const CRect& rect) {
  // This is the result when the list is null or has no window or parent: the item's rect with its
  // top raised by two pixels.
  CRect area = rect;
  area.top = rect.top - 2;
  if (pPropList == nullptr || pPropList->GetSafeHwnd() == nullptr) return area;
  CWnd* outer = pPropList->GetParentFrame();
  if (outer == nullptr) outer = pPropList->GetParent();
  if (outer == nullptr) return area;
  CFrameWnd* reference = ReferenceFrame(*outer);
  // Mapped into list coordinates, the top is usually negative: a client area starting 80 pixels
  // above the list gives -80.
  if (reference != nullptr) {
    CRect client;
    reference->GetClientRect(client);
    reference->MapWindowPoints(pPropList, client);
    area.top = client.top;
  }
  // Window rects are in screen coordinates and must be converted before they are compared with the
  // item's.
  CRect outerRect;
  outer->GetWindowRect(outerRect);
  pPropList->ScreenToClient(outerRect);
  // Taking the larger value keeps the item covered: an item ending at 150 in a window ending at
  // 400 gives 400.
  area.right = std::max(rect.right, outerRect.right);
  area.bottom = std::max(rect.bottom, outerRect.bottom);
  return area;
}

}  // namespace

void CDovoWinXPVisualManager::OnFillPropListItem(CDC* pDC, CDovoPropertyList* pPropList, CRect& rect) {
  // A null list is allowed and goes on to the themed drawing, because RebarArea handles it.
  if (m_hThemeRebar == nullptr || (pPropList != nullptr && !pPropList->UsesBarColors())) {
    CDovoVisualManager::OnFillPropListItem(pDC, pPropList, rect);
    return;
  }
  DrawThemePart(m_hThemeRebar, pDC, 0, 0, RebarArea(pPropList, rect), &rect);
}

COLORREF CDovoWinXPVisualManager::OnFillPropListSelectedItem(CDC* pDC, CDovoProperty* pProp,
                                                             CDovoPropertyList* pPropList, CRect& rect, BOOL bFocused) {
  // A selected row without focus takes the base look, so the hot menu item marks only the focused
  // one.
  if (m_hThemeMenu == nullptr || !bFocused) {
    return CDovoVisualManager::OnFillPropListSelectedItem(pDC, pProp, pPropList, rect, bFocused);
  }
  DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPITEM, MPI_HOT, rect);
  // A disabled property keeps the highlight but is written in grey.
  if (pProp != nullptr && !pProp->IsEnabled()) return dovoGlobalData.m_colorGrayText;
  return ThemeColorOr(m_hThemeMenu, MENU_POPUPITEM, MPI_HOT, TMT_TEXTCOLOR, RGB(0, 0, 0));
}

COLORREF CDovoWinXPVisualManager::GetPropertyGroupColor(CDovoPropertyList* pControl) {
  if (m_hThemeToolBar == nullptr || dovoGlobalData.m_bitsPerPixel <= 8) {
    return CDovoVisualManagerXP::GetPropertyGroupColor(pControl);
  }
  return ThemeColorOr(m_hThemeToolBar, TP_BUTTON, 0, TMT_FILLCOLOR, RGB(0, 0, 0));
}

// Uses the same test as GetPropertyGroupColor, so text and background come from the same source.
COLORREF CDovoWinXPVisualManager::GetPropertyGroupTextColor(CDovoPropertyList* pControl) {
  if (m_hThemeToolBar == nullptr || dovoGlobalData.m_bitsPerPixel <= 8) {
    return CDovoVisualManagerXP::GetPropertyGroupTextColor(pControl);
  }
  return ThemeColorOr(m_hThemeToolBar, TP_BUTTON, 0, TMT_TEXTCOLOR, RGB(0, 0, 0));
}
