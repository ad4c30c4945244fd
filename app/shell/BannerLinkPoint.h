#pragma once
#include <afxwin.h>

// Whether a point of a wizard page lies on the link end of the banner the
// page paints at (2, 0). A click is judged by its own point, so that a
// click elsewhere after the mouse passed over the banner opens nothing.
bool IsBannerLinkPoint(const CPoint& point);
