#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <algorithm>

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

  // Bars dock here and leave again; while dragged they move along their row
  // or, once they leave the dock bar, float.
  BOOL CanAcceptBar(const CDovoBaseControlBar* bar) const override {
    return dynamic_cast<const CDovoControlBar*>(bar) != nullptr;
  }
  // The row's place among the rows, -1 for a row of another dock bar.
  int GetRowIndex(const CDovoDockBarRow* pRow) const {
    int index = 0;
    for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr; ++index) {
      if (m_lstRows.GetNext(position) == pRow) return index;
    }
    return -1;
  }
  // The bar joins the row across from the rectangle (screen coordinates;
  // the bar's own window rectangle when null), or a new row after the
  // others, and stands at the rectangle's place along it.
  virtual void DockControlBar(CDovoControlBar* pBar, int dockMethod, LPCRECT screenRect) {
    (void)dockMethod;
    CRect rect;
    if (screenRect != nullptr) {
      rect = *screenRect;
    } else {
      pBar->GetWindowRect(rect);
    }
    ScreenToClient(rect);
    const BOOL horizontal = IsHorizontal();
    CDovoDockBarRow* pRow = RowAcross(horizontal ? rect.top : rect.left);
    if (pRow == nullptr) pRow = AddRow(horizontal ? rect.Height() : rect.Width());
    pRow->AddControlBar(pBar);
    pBar->m_dockRow = pRow;
    const int along = std::max<int>(horizontal ? rect.left : rect.top, 0);
    pBar->SetWindowPos(nullptr, horizontal ? along : pRow->GetOffset(), horizontal ? pRow->GetOffset() : along, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->UpdateStoredRect();
  }
  // Nothing for a bar that is not here.
  virtual void RemoveControlBar(CDovoBaseControlBar* pBar, BOOL destroy = FALSE) {
    CDovoDockBarRow* pRow = FindRowByBar(pBar);
    if (pRow == nullptr) return;
    pRow->m_lstControlBars.RemoveAt(pRow->m_lstControlBars.Find(pBar));
    if (destroy) pBar->DestroyWindow();
  }
  // A dragged bar floats once it has left the dock bar; until then it
  // follows the mouse along its row.
  virtual void MoveControlBar(CDovoControlBar* pBar, UINT keyFlags, CPoint offset) {
    (void)keyFlags;
    CDovoDockBar* pTarget = nullptr;
    if (pBar->NeedsStateChange(kDragSensitivity, pTarget)) {
      CRect window;
      pBar->GetWindowRect(window);
      pBar->FloatControlBar(window, DM_MOUSE);
      return;
    }
    CRect rect;
    pBar->GetWindowRect(rect);
    ScreenToClient(rect);
    if (IsHorizontal()) {
      rect.OffsetRect(offset.x, 0);
    } else {
      rect.OffsetRect(0, offset.y);
    }
    pBar->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    MoveToRowUnderCursor(pBar);
    pBar->m_bRowMoved = true;
  }
  // How far, in pixels, a dragged bar may stray before it floats.
  static constexpr int kDragSensitivity = 15;

  // The rows in the order of their offsets; owned.
  CList<CDovoDockBarRow*, CDovoDockBarRow*> m_lstRows;

 private:
  // A bar dragged across the rows joins the row the cursor is over, in its
  // place along that row.
  void MoveToRowUnderCursor(CDovoControlBar* pBar) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    const BOOL horizontal = IsHorizontal();
    CDovoDockBarRow* pTarget = RowAcross(horizontal ? cursor.y : cursor.x);
    CDovoDockBarRow* pSource = FindRowByBar(pBar);
    if (pTarget == nullptr || pSource == nullptr || pTarget == pSource) return;
    pSource->m_lstControlBars.RemoveAt(pSource->m_lstControlBars.Find(pBar));
    CRect rect;
    pBar->GetWindowRect(rect);
    ScreenToClient(rect);
    const int along = horizontal ? rect.left : rect.top;
    CList<CDovoBaseControlBar*, CDovoBaseControlBar*>& bars = pTarget->m_lstControlBars;
    POSITION position = bars.GetHeadPosition();
    while (position != nullptr && StartAlong(bars.GetAt(position)) <= along) bars.GetNext(position);
    if (position != nullptr) {
      bars.InsertBefore(position, pBar);
    } else {
      bars.AddTail(pBar);
    }
    pBar->m_dockRow = pTarget;
    pBar->SetWindowPos(nullptr, horizontal ? along : pTarget->GetOffset(), horizontal ? pTarget->GetOffset() : along, 0,
                       0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->UpdateStoredRect();
  }
  // Where the bar starts along the rows, in client coordinates.
  int StartAlong(const CDovoBaseControlBar* pBar) const {
    CRect rect;
    pBar->GetWindowRect(rect);
    ScreenToClient(rect);
    return IsHorizontal() ? rect.left : rect.top;
  }
  // The visible row whose band holds the offset across the dock bar.
  CDovoDockBarRow* RowAcross(int offset) const {
    for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr;) {
      CDovoDockBarRow* pRow = m_lstRows.GetNext(position);
      if (pRow->IsVisible() && offset >= pRow->GetOffset() && offset < pRow->GetOffset() + pRow->GetExtent()) {
        return pRow;
      }
    }
    return nullptr;
  }
};
