#pragma once
#include <afxwin.h>

// Whether a click on the destination page opens the program's web page: it
// must fall on the link end of the banner the page paints at (2, 0), judged
// by the click's own point, so that a click elsewhere after the mouse passed
// over the banner opens nothing.
bool IsDestinationBannerLinkClick(const CPoint& click);
