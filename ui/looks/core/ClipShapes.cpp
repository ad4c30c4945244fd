/*
 * Converts the shape's points to device units, builds a region from them and selects it into the
 * DC; ERROR means that no region could be made and the clip is unchanged.
 */
#include "ui/looks/core/ClipShapes.h"

#include <cstdlib>
#include <vector>

int ClipToPolygon(CDC* pDC, const POINT* points, int count, int fillMode, int mode) {
  std::vector<POINT> device(points, points + count);
  pDC->LPtoDP(device.data(), count);
  CRgn region;
  if (!region.CreatePolygonRgn(device.data(), count, fillMode)) return ERROR;
  return pDC->SelectClipRgn(&region, mode);
}

int ClipToRoundRect(CDC* pDC, const CRect& rect, int cornerWidth, int cornerHeight, int mode) {
  CRect device = rect;
  pDC->LPtoDP(&device);
  // A mirrored or flipped mapping swaps the edges.
  device.NormalizeRect();
  // Subtracting the mapped origin leaves only the scaled corner size.
  POINT corner[2] = {{0, 0}, {cornerWidth, cornerHeight}};
  pDC->LPtoDP(corner, 2);
  CRgn region;
  if (!region.CreateRoundRectRgn(device.left, device.top, device.right, device.bottom,
                                 std::abs(corner[1].x - corner[0].x), std::abs(corner[1].y - corner[0].y)))
    return ERROR;
  return pDC->SelectClipRgn(&region, mode);
}
