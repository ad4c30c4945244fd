/*
 * Shifts or shrinks a copy of the tip's rectangle to fit the area, and returns it.
 */
#include "ui/grid/InplaceToolTipPlacement.h"

CRect KeepToolTipInWorkArea(CRect tip, const CRect& area, int measuredHeight) {
  if (area.Width() < tip.Width()) {
    tip.left = area.left;
    tip.right = area.right;
  } else if (tip.right > area.right) {
    tip.OffsetRect(area.right - tip.right, 0);
  } else if (tip.left < area.left) {
    tip.OffsetRect(area.left - tip.left, 0);
  }
  if (area.Height() < tip.Height()) {
    tip.top = area.top;
    tip.bottom = area.bottom;
  } else if (tip.bottom > area.bottom) {
    tip.bottom = area.bottom;
    // The bottom stays on the edge and the top follows: with area.bottom 600 and a measured height
    // of 20, the tip spans 580 to 600.
    tip.top = tip.bottom - measuredHeight;
  } else if (tip.top < area.top) {
    tip.top = area.top;
    tip.bottom = tip.top + measuredHeight;
  }
  return tip;
}
