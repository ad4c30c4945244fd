/*
 * Works out where a scroll request leads from the bar's own figures alone; applying the result is
 * left to the caller.
 */
#include "ui/ribbon/RibbonScrollStep.h"

#include <algorithm>

int RibbonScrolledPosition(const SCROLLINFO& info, UINT nCode, int nLineStep, int nThumbPosition, int nTrackPosition) {
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  switch (nCode) {
    case SB_LINEUP:
      position -= nLineStep;
      break;
    case SB_LINEDOWN:
      position += nLineStep;
      break;
    case SB_PAGEUP:
      position -= page;
      break;
    case SB_PAGEDOWN:
      position += page;
      break;
    case SB_THUMBPOSITION:
      position = nThumbPosition;
      break;
    case SB_THUMBTRACK:
      position = nTrackPosition;
      break;
    case SB_TOP:
      position = 0;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      break;
  }
  // With nMax 100 and a page of 30, SB_BOTTOM's 100 comes back as 70. A page larger than nMax
  // gives 0, so the upper bound never drops below the lower.
  return std::clamp(position, 0, std::max(info.nMax - page, 0));
}
