/*
 * Does the geometry for docking and placing windows: which docking strip a point hits, how side
 * values turn with an angle, how far a rectangle must move to be reachable, and how thick a
 * window's borders are. CheckAlignment builds four strips and leaves the choice to FindStrip. The
 * methods keep no results between calls.
 */
#include "ui/foundation/CDovoGlobalUtils.h"

#include "ui/docking/CDovoDockingControlBar.h"

namespace {

struct Strip {
  DWORD alignment;
  CRect rect;
};

// The first enabled strip that holds the point wins, so the order of the array settles the
// corners, where strips overlap. On FALSE the alignment is left unchanged.
BOOL FindStrip(const Strip (&strips)[4], CPoint point, DWORD enabled, DWORD& alignment) {
  for (const Strip& strip : strips) {
    if ((enabled & strip.alignment) != 0 && strip.rect.PtInRect(point)) {
      alignment = strip.alignment;
      return TRUE;
    }
  }
  return FALSE;
}

// A pane's caption and its bottom tabs widen the inner strips at its top and
// bottom edges, so that a bar dragged over them still docks there.
CSize PaneBands(CWnd* bar) {
  // The cast gives null for a null bar as well, so a call with only bounds gets no bands.
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar);
  if (pane == nullptr) return CSize(0, 0);
  CRect top;
  CRect bottom;
  pane->GetTabArea(top, bottom);
  return CSize(pane->GetCaptionHeight(), bottom.Height());
}

}  // namespace

BOOL CDovoGlobalUtils::CheckAlignment(CPoint point, CWnd* bar, int sensitivity, BOOL outerEdge, DWORD& alignment,
                                      DWORD enabledAlignments, LPCRECT bounds) const {
  // Without either there is no rectangle: strips round the screen's origin would be made up.
  if (bar == nullptr && bounds == nullptr) return FALSE;
  CRect r = bounds != nullptr ? CRect(bounds) : CRect();
  // The bar's window replaces the bounds when both are given.
  if (bar != nullptr) bar->GetWindowRect(r);
  const int s = sensitivity;
  if (outerEdge) {
    // For (100, 100, 300, 200) and a sensitivity of 10 the top strip is (90, 90, 310, 100). The
    // point (95, 95) is in the top and left strips and gives top, or left if top is not enabled.
    const Strip strips[4] = {{CBRS_ALIGN_TOP, {r.left - s, r.top - s, r.right + s, r.top}},
                             {CBRS_ALIGN_LEFT, {r.left - s, r.top - s, r.left, r.bottom + s}},
                             {CBRS_ALIGN_BOTTOM, {r.left - s, r.bottom, r.right + s, r.bottom + s}},
                             {CBRS_ALIGN_RIGHT, {r.right, r.top - s, r.right + s, r.bottom + s}}};
    return FindStrip(strips, point, enabledAlignments, alignment);
  }
  const CSize bands = PaneBands(bar);
  const int caption = bands.cx;
  const int bottomTabs = bands.cy;
  // These strips reach both ways from the edge. With the same numbers, a caption of 20 stretches
  // the top strip from 90 to 130, and tabs of 22 start the bottom one at 168.
  const Strip strips[4] = {{CBRS_ALIGN_TOP, {r.left - s, r.top - s, r.right + s, r.top + s + caption}},
                           {CBRS_ALIGN_LEFT, {r.left - s, r.top - s, r.left + s, r.bottom + s}},
                           {CBRS_ALIGN_BOTTOM, {r.left - s, r.bottom - s - bottomTabs, r.right + s, r.bottom + s}},
                           {CBRS_ALIGN_RIGHT, {r.right - s, r.top - s, r.right + s, r.bottom + s}}};
  return FindStrip(strips, point, enabledAlignments, alignment);
}

// Moves the four numbers as values of the sides, so the result need not be a normalised rectangle.
// (1, 2, 3, 4) becomes (4, 1, 2, 3) for 90 and (2, 3, 4, 1) for -90; 180 swaps only top and
// bottom.
void CDovoGlobalUtils::FlipRect(CRect& rect, int angle) {
  const CRect r = rect;
  switch (angle) {
    case 90:
      rect = CRect(r.bottom, r.left, r.top, r.right);
      break;
    case 180:
      rect = CRect(r.left, r.bottom, r.right, r.top);
      break;
    case -90:
    case 275:
      rect = CRect(r.top, r.right, r.bottom, r.left);
      break;
    default:
      break;
  }
}

void CDovoGlobalUtils::AdjustRectToWorkArea(CRect& rect, LPCRECT margins) const {
  CPoint reference = rect.TopLeft();
  if (m_useCursorMonitor) ::GetCursorPos(&reference);
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  CRect work;
  // The nearest monitor is taken, so a point off every screen still finds a work area.
  if (::GetMonitorInfo(::MonitorFromPoint(reference, MONITOR_DEFAULTTONEAREST), &monitor)) {
    work = monitor.rcWork;
  } else {
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  }
  const CRect m = margins != nullptr ? CRect(margins) : CRect();
  // Only a rectangle beyond the margin is moved. With a work area starting at 0 and a left margin
  // of 10, a right edge at -50 moves to 10, which leaves 10 pixels in view.
  if (work.left + m.left >= rect.right) rect.OffsetRect(work.left + m.left - rect.right, 0);
  if (rect.left >= work.right - m.right) rect.OffsetRect(work.right - m.right - rect.left, 0);
  if (rect.top >= work.bottom - m.bottom) rect.OffsetRect(0, work.bottom - m.bottom - rect.top);
  if (rect.bottom < work.top + m.top) rect.OffsetRect(0, work.top + m.top - rect.bottom);
}

CSize CDovoGlobalUtils::GetSystemBorders(CWnd* window) {
  if (window == nullptr || !::IsWindow(window->GetSafeHwnd())) return CSize(0, 0);
  return GetSystemBordersByStyle(window->GetStyle());
}

CSize CDovoGlobalUtils::GetSystemBordersByStyle(DWORD style) {
  if ((style & WS_THICKFRAME) == 0) {
    if ((style & (WS_CAPTION | 0x00800000 | 0x80)) == 0) return CSize(0, 0);
    return CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
  }
  if ((style & WS_CHILD) != 0 && (style & WS_MINIMIZE) != 0) {
    return CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
  }
  CSize size(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
  // WS_CAPTION is two bits, so this holds only when neither is set. With a frame of 4, a border of
  // 1 and a padding of 4, a window with a caption gets 8 and one without gets 7.
  if ((style & WS_CAPTION) == 0) size -= CSize(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
  if (size.cx != 0 && size.cy != 0) {
    const int padded = ::GetSystemMetrics(SM_CXPADDEDBORDER);
    size += CSize(padded, padded);
  }
  return size;
}
