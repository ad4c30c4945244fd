#pragma once
#include <afxwin.h>

// Scrolling of a tasks pane, counted in rows: the first row shown, the
// range and the rows of one page. All three are 0 while the content fits.
class TasksPaneScroll {
 public:
  int m_pos = 0;
  int m_total = 0;
  int m_page = 0;

  // The last first row: one row past total - page, so the bottom row can
  // come fully into view.
  int GetMaxPos() const { return m_total - m_page + 1; }
  BOOL CanScrollUp() const { return m_pos > 0; }
  BOOL CanScrollDown() const { return m_total > 0 && m_pos <= m_total - m_page; }
  int Clamped(int pos) const;

  // From the pixels left for tasks, the row height and the content's
  // height (0 when nothing is laid out).
  void Recompute(int available, int rowHeight, int content);
  // Where a WM_VSCROLL code takes the position; the old one for codes past
  // SB_BOTTOM.
  int ScrollTarget(UINT code, int thumb) const;

  // Line steps of one wheel message: a started 120 counts whole.
  static int WheelSteps(int delta);
  // Whole rows a pan of `pixels` moves, halves rounded up; 0 without rows.
  static int PanRows(int pixels, int rowHeight);
  // The first row that brings the element spanning top..bottom into the
  // tasks area areaTop..areaBottom, scrolling as little as it can.
  int EnsureVisible(int top, int bottom, int areaTop, int areaBottom, int rowHeight) const;
};
