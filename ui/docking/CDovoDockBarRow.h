#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <algorithm>

#include "ui/bars/CDovoBaseControlBar.h"

class CDovoDockBar;

// One band of a dock bar: a row across a top or bottom dock bar, a column
// down a left or right one. It holds the bars docked in it side by side;
// its offset is its distance from the dock bar's top (or left) side and its
// extent its thickness.
class CDovoDockBarRow : public CObject {
 public:
  CDovoDockBarRow(CDovoDockBar* pDockBar, DWORD dwAlignment, int nOffset, int nExtent)
      : m_pDockBar(pDockBar), m_dwAlignment(dwAlignment), m_nOffset(nOffset), m_nExtent(nExtent) {}

  BOOL IsHorizontal() const { return (m_dwAlignment & CBRS_ORIENT_HORZ) != 0; }
  BOOL IsVisible() const { return m_bVisible; }
  BOOL IsEmpty() const { return m_lstControlBars.IsEmpty(); }
  int GetOffset() const { return m_nOffset; }
  int GetExtent() const { return m_nExtent; }
  CDovoDockBar* GetDockBar() const { return m_pDockBar; }

  // The visible bars side by side: their lengths add up, the thickest one
  // gives the thickness. A hidden row takes no thickness at all.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    if (!m_bVisible) return IsHorizontal() ? CSize(32767, 0) : CSize(0, 32767);
    CSize size(0, 0);
    for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
      CDovoBaseControlBar* pBar = m_lstControlBars.GetNext(position);
      if (!pBar->IsVisible()) continue;
      const CSize bar = pBar->CalcFixedLayout(bStretch, bHorz);
      if (IsHorizontal()) {
        size = CSize(size.cx + bar.cx, std::max<int>(size.cy, bar.cy));
      } else {
        size = CSize(std::max<int>(size.cx, bar.cx), size.cy + bar.cy);
      }
    }
    return size;
  }

  // The row grows by `delta` and answers the change it took.
  virtual int ChangeExtent(int delta) {
    m_nExtent += delta;
    return delta;
  }
  // The band moves across the dock bar, away from its top (or left) side.
  void Move(int delta) { m_nOffset += delta; }

  void AddControlBar(CDovoBaseControlBar* pBar) { m_lstControlBars.AddTail(pBar); }

  // After `changedBar` changed size or visibility, the visible bars behind
  // it move up to stand end to end with it; the bars before it stay.
  void RepositionBars(CWnd* changedBar) {
    BOOL behind = FALSE;
    int next = 0;
    for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
      const HWND bar = m_lstControlBars.GetNext(position)->GetSafeHwnd();
      if (!::IsWindow(bar) || !::IsWindowVisible(bar)) {
        behind = behind || bar == changedBar->GetSafeHwnd();
        continue;
      }
      CRect rect = RectInParent(bar);
      if (behind) {
        rect.OffsetRect(IsHorizontal() ? next - rect.left : 0, IsHorizontal() ? 0 : next - rect.top);
        ::SetWindowPos(bar, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      next = IsHorizontal() ? rect.right : rect.bottom;
      behind = behind || bar == changedBar->GetSafeHwnd();
    }
  }

  // The visible bars keep their order along the row; one that overlaps the
  // bar before it moves up behind it.
  void ArrangeBars() {
    int next = 0;
    BOOL first = TRUE;
    for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
      const HWND bar = m_lstControlBars.GetNext(position)->GetSafeHwnd();
      if (!::IsWindow(bar) || !::IsWindowVisible(bar)) continue;
      CRect rect = RectInParent(bar);
      const int start = IsHorizontal() ? rect.left : rect.top;
      if (!first && start < next) {
        rect.OffsetRect(IsHorizontal() ? next - start : 0, IsHorizontal() ? 0 : next - start);
        ::SetWindowPos(bar, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      next = IsHorizontal() ? rect.right : rect.bottom;
      first = FALSE;
    }
  }

  // The bars of the row in order along it; not owned.
  CList<CDovoBaseControlBar*, CDovoBaseControlBar*> m_lstControlBars;

 private:
  static CRect RectInParent(HWND bar) {
    CRect rect;
    ::GetWindowRect(bar, rect);
    ::MapWindowPoints(nullptr, ::GetParent(bar), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  CDovoDockBar* m_pDockBar;
  DWORD m_dwAlignment;
  BOOL m_bVisible = TRUE;
  int m_nOffset;
  int m_nExtent;
};
