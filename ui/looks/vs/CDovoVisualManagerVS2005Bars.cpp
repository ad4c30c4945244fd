/*
 * Paints separators, highlighted buttons and tool box frames, and picks the property group and
 * grid colours. The separator and highlight methods deal with their special case and leave other
 * drawing to an ancestor class. The two menu button brushes used for highlights are filled in by
 * the colour update, so that has to run first.
 */
#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/CDovoPropertyList.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"
#include "ui/menus/CDovoPopupMenuBar.h"

void CDovoVisualManagerVS2005::OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) {
  // The separator spans the images, not the margins round them.
  auto* toolBar = dynamic_cast<CDovoToolBar*>(pBar);
  if (toolBar != nullptr) {
    const CSize button = toolBar->GetButtonSize();
    const CSize image = toolBar->GetImageSize();
    if (bIsHoriz) {
      // A button 23 high with an image 16 high moves the top down by (23 - 16) / 2 = 3. An image
      // larger than its button would give a negative offset, which max turns into 0.
      rect.top += std::max(0L, (button.cy - image.cy) / 2);
    } else {
      rect.left += std::max(0L, (button.cx - image.cx) / 2);
    }
  }
  // Naming the XP class bypasses any override in the 2003 class between the two.
  CDovoVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
}

void CDovoVisualManagerVS2005::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush,
                                                     CDovoToolbarButton* pButton) {
  if (pButton != nullptr && IsBlueOrOliveScheme() && FillMenuButtonArea(pDC, rect, pBrush, pButton)) return;
  CDovoVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
}

// The result tells the caller whether the area has been painted: on FALSE nothing was drawn, and
// the inherited highlight still has to run.
BOOL CDovoVisualManagerVS2005::FillMenuButtonArea(CDC* pDC, const CRect& rect, CBrush* pBrush,
                                                  CDovoToolbarButton* pButton) {
  auto* menuButton = dynamic_cast<CDovoToolbarMenuButton*>(pButton);
  if (menuButton == nullptr) return FALSE;
  const BOOL inMenu = dynamic_cast<CDovoPopupMenuBar*>(menuButton->m_pWndParent) != nullptr;
  CBrush* fill = nullptr;
  // The test compares brush addresses, not colours, so a checked menu item that arrives with
  // another brush ends in the FALSE branch even if the two look alike.
  if (inMenu && (menuButton->m_nStyle & TBBS_CHECKED) != 0 && pBrush == &m_brHighlightDn) {
    fill = &m_brMenuItemChecked;
  } else if (!inMenu && menuButton->IsDroppedDown()) {
    fill = &m_brMenuButtonDroppedDown;
  } else {
    return FALSE;
  }
  // Plain GDI fills leave the alpha channel at zero, which glass shows as transparent, so drawing
  // on glass goes through the draw manager instead.
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, m_clrBarBkgnd, static_cast<COLORREF>(-1));
  } else {
    pDC->FillRect(rect, fill);
  }
  return TRUE;
}

void CDovoVisualManagerVS2005::OnDrawToolBoxFrame(CDC* pDC, const CRect& rect) {
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
}

COLORREF CDovoVisualManagerVS2005::GetPropertyGroupColor(CDovoPropertyList* pControl) {
  if (m_bUseThemeColorScheme) return CDovoVisualManager2003::GetPropertyGroupColor(pControl);
  // A null control counts as one without bar colours and gets m_colorLight.
  const BOOL barColors = pControl != nullptr && pControl->UsesBarColors();
  return barColors ? dovoGlobalData.m_colorBarLight : dovoGlobalData.m_colorLight;
}

BOOL CDovoVisualManagerVS2005::GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) {
  return CDovoVisualManagerXP::GetGridColors(pGrid, colors);
}
