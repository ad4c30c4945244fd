#include "app/shell/DestinationBannerLink.h"

namespace {

const CRect kBanner(CPoint(2, 0), CSize(720, 66));
const int kLinkStartX = 500;

}  // namespace

bool IsDestinationBannerLinkClick(const CPoint& click) { return click.x > kLinkStartX && kBanner.PtInRect(click); }
