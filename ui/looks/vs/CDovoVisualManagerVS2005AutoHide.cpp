/*
 * Draws the outline of an auto-hide button as an open line in the docking tabs' border colour, and
 * leaves the background unpainted. The border method asks CreateAutoHideButtonPolygon for the
 * points and strokes them with Polyline, which does not join the last point to the first, so one
 * side stays open. The points are worked out once for a button on a horizontal strip, then swapped
 * or mirrored to suit the alignment.
 */
#include <utility>

#include "ui/looks/vs/CDovoVisualManagerVS2005.h"
#include "ui/docking/CDovoAutoHideButton.h"

namespace {

constexpr int kPointCount = 6;

}  // namespace

// The strip's own background shows through.
void CDovoVisualManagerVS2005::OnFillAutoHideButtonBackground(CDC* /*pDC*/, CRect /*rect*/,
                                                              CDovoAutoHideButton* /*pButton*/) {}

void CDovoVisualManagerVS2005::OnDrawAutoHideButtonBorder(CDC* pDC, CRect rect, CRect /*rectBorderSize*/,
                                                          CDovoAutoHideButton* pButton) {
  CPen pen(PS_SOLID, 1, GetDockingTabsBorderColor(pButton));
  CPen* previous = pDC->SelectObject(&pen);
  std::unique_ptr<POINT[]> points;
  const int count = CreateAutoHideButtonPolygon(rect, pButton->GetAlignment(), points);
  pDC->Polyline(points.get(), count);
  // The pen is a local object, so the old one must be back in the DC before it is destroyed.
  pDC->SelectObject(previous);
}

int CDovoVisualManagerVS2005::CreateAutoHideButtonPolygon(CRect rect, DWORD dwAlignmentStyle,
                                                          std::unique_ptr<POINT[]>& points) {
  const DWORD alignment = dwAlignmentStyle & CBRS_ALIGN_ANY;
  // Polyline draws on the coordinates themselves, while right and bottom lie just outside the
  // rectangle, so the chamfered edge is pulled in by one pixel.
  if (alignment == CBRS_ALIGN_LEFT) rect.right--;
  if (alignment == CBRS_ALIGN_TOP) rect.bottom--;
  // Side strips draw the same outline turned: local x runs along the strip.
  const BOOL turned = alignment == CBRS_ALIGN_LEFT || alignment == CBRS_ALIGN_RIGHT;
  const CRect local = turned ? CRect(0, 0, rect.Height(), rect.Width()) : rect;
  const POINT outline[kPointCount] = {{local.right - 1, local.top},    {local.right - 1, local.bottom - 2},
                                      {local.right - 3, local.bottom}, {local.left + 2, local.bottom},
                                      {local.left, local.bottom - 2},  {local.left, local.top}};
  points = std::make_unique<POINT[]>(kPointCount);
  for (int i = 0; i < kPointCount; ++i) {
    const POINT p = outline[i];
    switch (alignment) {
      // With rect (0, 0, 20, 60), right is now 19 and local is 60 wide and 19 high: the first
      // point (59, 0) becomes (0, 59) and the third, (57, 19), becomes (19, 57).
      case CBRS_ALIGN_LEFT:
        points[i] = {rect.left + p.y, rect.top + p.x};
        break;
      case CBRS_ALIGN_RIGHT:
        points[i] = {rect.right - p.y, rect.top + p.x};
        break;
      case CBRS_ALIGN_BOTTOM:
        // Mirrors top to bottom within rect: with top 10 and bottom 30, y 10 becomes 30 and y 30
        // becomes 10.
        points[i] = {p.x, rect.top + rect.bottom - p.y};
        break;
      default:
        points[i] = p;
        break;
    }
  }
  return kPointCount;
}
