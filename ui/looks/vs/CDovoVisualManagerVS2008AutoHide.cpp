/*
 * Draws auto-hide buttons with the theme's tab part, or with the VS2005 outline in fallback mode
 * or without a tab theme. Top and bottom strips are drawn straight into the target DC, while side
 * strips go through a bitmap that is turned afterwards.
 */
#include <vssym32.h>

#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"

void CDovoVisualManagerVS2008::OnDrawAutoHideButtonBorder(CDC* pDC, CRect rect, CRect rectBorderSize,
                                                          CDovoAutoHideButton* pButton) {
  if (IsFallback() || m_hThemeTab == nullptr) {
    CDovoVisualManagerVS2005::OnDrawAutoHideButtonBorder(pDC, rect, rectBorderSize, pButton);
    return;
  }
  DrawThemedAutoHideButton(pDC, rect, pButton);
}

// The whole button is a theme tab whose open side faces the frame edge.
void CDovoVisualManagerVS2008::DrawThemedAutoHideButton(CDC* pDC, const CRect& rect, CDovoAutoHideButton* pButton) {
  const int state = pButton->IsHighlighted() ? TIS_HOT : TIS_NORMAL;
  const DWORD alignment = pButton->GetAlignment() & CBRS_ALIGN_ANY;
  if (alignment == CBRS_ALIGN_BOTTOM || alignment == CBRS_ALIGN_TOP) {
    DrawThemePart(m_hThemeTab, pDC, TABP_TABITEM, state, rect);
    if (alignment == CBRS_ALIGN_TOP) CDovoDrawManager(*pDC).MirrorRect(rect, FALSE);
    return;
  }
  // Left and right strips: the tab is drawn lying down, then turned into place.
  CDC turned;
  CBitmap bitmap;
  // The sides are swapped: a button 20 wide and 80 high needs a bitmap 80 by 20. It is made
  // compatible with pDC because a new memory DC would give a monochrome one. If either creation
  // fails, nothing is drawn.
  if (!turned.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, rect.Height(), rect.Width())) return;
  CBitmap* previous = turned.SelectObject(&bitmap);
  DrawThemePart(m_hThemeTab, &turned, TABP_TABITEM, state, CRect(0, 0, rect.Height(), rect.Width()));
  CDovoDrawManager(*pDC).DrawRotated(rect.left, rect.top, rect.right, rect.bottom, turned,
                                     alignment == CBRS_ALIGN_LEFT);
  // The bitmap is destroyed before the DC, and GDI does not delete a bitmap that is still
  // selected.
  turned.SelectObject(previous);
}
