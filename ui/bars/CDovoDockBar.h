#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBarRow.h"

// The strip along one edge of a frame that holds the docked toolbars and
// menu bars in rows; it grows and shrinks with the thickness of its rows.
class CDovoDockBar : public CDovoControlBar {
 public:
  using CDovoControlBar::ShowControlBar;
  // Shows or hides one of the bars it holds; the frame lays its bars out
  // again unless `delay`.
  virtual BOOL ShowControlBar(CDovoBaseControlBar* bar, BOOL show, BOOL delay, BOOL activate) {
    bar->ShowWindow(!show ? SW_HIDE : activate ? SW_SHOW : SW_SHOWNOACTIVATE);
    if (!delay) bar->AdjustDockingLayout();
    return TRUE;
  }

  ~CDovoDockBar() override {
    while (!m_lstRows.IsEmpty()) delete m_lstRows.RemoveHead();
  }

  // A new row after the others; the dock bar grows by its extent.
  CDovoDockBarRow* AddRow(int nExtent) {
    int offset = 0;
    for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr;) {
      const CDovoDockBarRow* pRow = m_lstRows.GetNext(position);
      if (pRow->IsVisible()) offset += pRow->GetExtent();
    }
    ResizeDockBar(nExtent);
    auto* pRow = new CDovoDockBarRow(this, GetCurrentAlignment(), offset, nExtent);
    m_lstRows.AddTail(pRow);
    return pRow;
  }

  // The row that holds the bar, or null.
  CDovoDockBarRow* FindRowByBar(const CDovoBaseControlBar* pBar) const {
    for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr;) {
      CDovoDockBarRow* pRow = m_lstRows.GetNext(position);
      if (pRow->m_lstControlBars.Find(const_cast<CDovoBaseControlBar*>(pBar)) != nullptr) return pRow;
    }
    return nullptr;
  }

  // Gives the row a new thickness and the dock bar the difference; a row is
  // never made thinner than its bars (0, nothing changes). Answers the
  // change the dock bar took.
  int ResizeRow(CDovoDockBarRow* pRow, int nNewExtent) {
    const int delta = nNewExtent - pRow->GetExtent();
    if (delta < 0 && !pRow->IsEmpty()) {
      const CSize bars = pRow->CalcFixedLayout(TRUE, pRow->IsHorizontal());
      if (nNewExtent < (pRow->IsHorizontal() ? bars.cy : bars.cx)) return 0;
    }
    const int change = ResizeRowBy(pRow, delta);
    ResizeDockBar(change);
    return change;
  }

  // The rows after a visible row move with its far edge; a hidden row takes
  // no room, so nothing else changes.
  virtual int ResizeRowBy(CDovoDockBarRow* pRow, int delta) {
    const int change = pRow->ChangeExtent(delta);
    if (!pRow->IsVisible()) return 0;
    POSITION position = m_lstRows.Find(pRow);
    m_lstRows.GetNext(position);
    while (position != nullptr) m_lstRows.GetNext(position)->Move(change);
    return change;
  }

  // Moves the edge that faces the middle of the frame by `delta`.
  void ResizeDockBar(int delta) {
    CWnd* pParent = GetParent();
    if (GetSafeHwnd() == nullptr || pParent == nullptr || delta == 0) return;
    CRect rect;
    GetWindowRect(rect);
    pParent->ScreenToClient(rect);
    switch (GetCurrentAlignment()) {
      case CBRS_ALIGN_LEFT:
        rect.right += delta;
        break;
      case CBRS_ALIGN_RIGHT:
        rect.left -= delta;
        break;
      case CBRS_ALIGN_BOTTOM:
        rect.top -= delta;
        break;
      default:
        rect.bottom += delta;
        break;
    }
    MoveWindow(rect);
  }

  // The rows in the order of their offsets; owned.
  CList<CDovoDockBarRow*, CDovoDockBarRow*> m_lstRows;
};
