#pragma once
#include <afxwin.h>

class CDovoScrollBar;

// What a scroll bar shows, as the system lays it out: its place, its arrows'
// states and its thumb. Taken before the bar's information changes, it tells
// whether the bar now has to be drawn again: a bar of a tall list moves its
// thumb by a pixel only every many rows, and a themed system bar can be slow
// to draw.
class GridScrollBarPicture {
 public:
  explicit GridScrollBarPicture(const CDovoScrollBar& bar);

  // FALSE for a bar without a window. TRUE whenever the system cannot tell,
  // and for a bar the library draws itself: its thumb is placed by its own
  // rules, and drawing it is cheap.
  BOOL Changed() const;

  // EnableScrollBar draws a system bar even when its arrows keep their
  // states: it is called only when they change.
  static void SetArrows(CDovoScrollBar& bar, UINT arrows);

 private:
  static BOOL Read(HWND bar, SCROLLBARINFO& info);

  HWND m_hBar;
  BOOL m_bDrawnBySystem;
  SCROLLBARINFO m_Info;
  BOOL m_bRead;
};
