/*
 * Works out where a bar would lie at the thickness it asks for, without moving its window.
 */
#include "ui/docking/DockLayoutGeometry.h"

#include "ui/bars/CDovoBaseControlBar.h"

CRect RectOfFixedThickness(CDovoBaseControlBar* bar) {
  CRect rect;
  bar->GetWindowRect(rect);
  const DWORD alignment = bar->GetCurrentAlignment();
  const CSize size = bar->CalcFixedLayout(FALSE, bar->IsHorizontal());
  if (!bar->IsHorizontal()) {
    if (alignment == CBRS_ALIGN_LEFT) {
      rect.right = rect.left + size.cx;
    } else {
      // Any other alignment keeps the right edge: 300 to 500 at width 120 becomes 380 to 500.
      rect.left = rect.right - size.cx;
    }
  } else if (alignment == CBRS_ALIGN_TOP) {
    rect.bottom = rect.top + size.cy;
  } else {
    rect.top = rect.bottom - size.cy;
  }
  return rect;
}
