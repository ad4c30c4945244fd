/*
 * Accepts x from 501 to 721 and y from 0 to 65, since PtInRect leaves out the right and bottom
 * edges.
 */
#include "app/shell/BannerLinkPoint.h"

namespace {

const CRect kBanner(CPoint(2, 0), CSize(720, 66));
const int kLinkStartX = 500;

}  // namespace

bool IsBannerLinkPoint(const CPoint& point) { return point.x > kLinkStartX && kBanner.PtInRect(point); }
