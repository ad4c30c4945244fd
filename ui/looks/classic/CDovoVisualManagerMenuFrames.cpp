#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);

// Draw3dRect sets the background colour, which belongs to the caller.
void Frame3d(CDC* pDC, const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
  const COLORREF clrBack = pDC->GetBkColor();
  pDC->Draw3dRect(rect, topLeft, bottomRight);
  pDC->SetBkColor(clrBack);
}

}  // namespace

void CDovoVisualManager::OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* /*pMenu*/, CRect rect) {
  Frame3d(pDC, rect, dovoGlobalData.m_colorBarLight, dovoGlobalData.m_colorBarDarkShadow);
  rect.DeflateRect(1, 1);
  Frame3d(pDC, rect, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarShadow);
}

void CDovoVisualManager::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) {
  CDovoDrawManager(*pDC).HighlightRect(rectRarelyUsed);
  Frame3d(pDC, rectRarelyUsed, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarHighlight);
}

void CDovoVisualManager::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
  const COLORREF clrBack = pDC->GetBkColor();
  pDC->FillSolidRect(rect, dovoGlobalData.m_colorInactiveCaption);
  pDC->SetBkColor(clrBack);
  OnDrawMenuResizeGripper(pDC, rect, nResizeFlags, dovoGlobalData.m_colorInactiveCaptionText);
}

// The dots are drawn as shapes so that they keep their alpha on glass.
void CDovoVisualManager::OnDrawMenuResizeGripper(CDC* pDC, CRect rect, int nResizeFlags, COLORREF clrGripper) {
  CDovoDrawManager draw(*pDC);
  // A bar too low leaves the dots empty; drawn as shapes they would turn inside out.
  const auto dot = [&](const CRect& area) {
    if (!area.IsRectEmpty()) draw.DrawRect(area, clrGripper, kNoColour);
  };
  rect.DeflateRect(2, 2);
  const int height = rect.Height();
  // The dots step by the height: a bar with no room left has none.
  if (height <= 0) return;
  if (nResizeFlags != 1 && nResizeFlags != 3) {
    // Seven dots in a row across the middle.
    const int centre = rect.CenterPoint().x;
    for (int x = centre - 3 * height; x <= centre + 3 * height; x += height) {
      dot(CRect(x + 1, rect.top + 2, x + height - 2, rect.bottom - 1));
    }
    return;
  }
  // Three dots of a 2 x 2 square form a triangle pointing to the resizing corner.
  rect.left = rect.right - height;
  const int stepX = rect.Width() / 2;
  const int stepY = rect.Height() / 2;
  if (stepY == 0) return;
  const CPoint skipped(rect.left, nResizeFlags == 1 ? rect.top : rect.top + stepY);
  for (int x = rect.left; x < rect.right; x += stepX) {
    for (int y = rect.top; y < rect.bottom; y += stepY) {
      if (CPoint(x, y) == skipped) continue;
      dot(CRect(x + 1, y + 1, x + stepX - 1, y + stepY - 1));
    }
  }
}
