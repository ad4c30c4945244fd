/*
 * Turns pixel heights into a scroll position counted in rows, and scroll codes, wheel turns and
 * pans into row numbers. Recompute sets the range and page that Clamped and ScrollTarget work
 * with, so it has to follow a change of layout. It alone stores a position; the other methods
 * return a value and leave applying it to the caller.
 */
#include "ui/docking/TasksPaneScroll.h"

#include <algorithm>
#include <cstdlib>

int TasksPaneScroll::Clamped(int pos) const { return std::max(0, std::min(pos, GetMaxPos())); }

void TasksPaneScroll::Recompute(int available, int rowHeight, int content) {
  if (rowHeight == 0) {
    m_pos = m_total = m_page = 0;
    return;
  }
  m_page = available / rowHeight - 1;
  if (content != 0 && available < content) {
    // For 100 pixels, rows of 20 and content of 200, page is 4 and total 9, so GetMaxPos gives 6.
    m_total = content / rowHeight - 1;
  } else {
    m_page = m_total = m_pos = 0;
  }
  m_pos = Clamped(m_pos);
}

int TasksPaneScroll::ScrollTarget(UINT code, int thumb) const {
  int pos = m_pos;
  switch (code) {
    case SB_LINEUP:
      pos -= 1;
      break;
    case SB_LINEDOWN:
      pos += 1;
      break;
    case SB_PAGEUP:
      pos -= m_page;
      break;
    case SB_PAGEDOWN:
      pos += m_page;
      break;
    case SB_TOP:
      pos = 0;
      break;
    case SB_BOTTOM:
      pos = m_total;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      pos = thumb;
      break;
    default:
      return m_pos;
  }
  return Clamped(pos);
}

int TasksPaneScroll::WheelSteps(int delta) {
  const int magnitude = std::abs(delta);
  return magnitude / WHEEL_DELTA + (magnitude % WHEEL_DELTA != 0 ? 1 : 0);
}

int TasksPaneScroll::PanRows(int pixels, int rowHeight) {
  if (rowHeight == 0) return 0;
  const int magnitude = std::abs(pixels);
  // Adds half a row before dividing: with rows of 20, 9 pixels give 38 / 40 = 0 and 10 give 40 /
  // 40 = 1.
  return (2 * magnitude + rowHeight) / (2 * rowHeight);
}

int TasksPaneScroll::EnsureVisible(int top, int bottom, int areaTop, int areaBottom, int rowHeight) const {
  if (rowHeight <= 0) return m_pos;
  const int r = rowHeight;
  if (bottom > areaBottom && top > areaTop) {
    int n = (bottom - areaBottom + r - 1) / r;
    if (top - n * r < areaTop) n = (top - areaTop + r - 1 - top % r) / r;
    return m_pos + n;
  }
  if (top < areaTop && bottom < areaBottom) {
    int n = (areaTop - top + r - 1) / r;
    if (bottom + n * r > areaBottom) n = (areaTop - top + r + top % r - 1) / r;
    return std::max(m_pos - n, 0);
  }
  return m_pos;
}
