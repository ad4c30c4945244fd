#pragma once
#include <afxtempl.h>
#include <afxwin.h>

// One row of a frame-edge dock bar: the bars that stand end to end along
// it, in their order.
class CDovoDockBarRow : public CObject {
 public:
  explicit CDovoDockBarRow(BOOL horizontal) : m_horizontal(horizontal) {}

  void AddControlBar(CWnd* bar) { m_bars.AddTail(bar->GetSafeHwnd()); }
  BOOL IsHorizontal() const { return m_horizontal; }

  // After `changedBar` changed size or visibility, the visible bars behind
  // it move up to stand end to end with it; the bars before it stay.
  void RepositionBars(CWnd* changedBar) {
    BOOL behind = FALSE;
    int next = 0;
    for (POSITION position = m_bars.GetHeadPosition(); position != nullptr;) {
      HWND bar = m_bars.GetNext(position);
      if (!::IsWindow(bar) || !::IsWindowVisible(bar)) {
        behind = behind || bar == changedBar->GetSafeHwnd();
        continue;
      }
      CRect rect = RectInParent(bar);
      if (behind) {
        rect.OffsetRect(m_horizontal ? next - rect.left : 0, m_horizontal ? 0 : next - rect.top);
        ::SetWindowPos(bar, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      next = m_horizontal ? rect.right : rect.bottom;
      behind = behind || bar == changedBar->GetSafeHwnd();
    }
  }

 private:
  static CRect RectInParent(HWND bar) {
    CRect rect;
    ::GetWindowRect(bar, rect);
    ::MapWindowPoints(nullptr, ::GetParent(bar), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  BOOL m_horizontal;
  // The bars' windows, first to last.
  CList<HWND, HWND> m_bars;
};
