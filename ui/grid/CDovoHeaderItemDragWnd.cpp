/*
 * Creates and paints the small popup shown while a column is dragged. Create stores the grid and
 * column and fixes the window's size; OnPaint later asks the grid again which of the two faces to
 * draw. The grid's drag state must therefore stay the same, and the grid must stay alive, while
 * the window exists.
 */
#include "ui/grid/CDovoHeaderItemDragWnd.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace {

// A name-only face: the name's extent plus these margins.
const int kGroupByExtraWidth = 52;
const int kChooserExtraWidth = 20;
const int kExtraHeight = 10;
const int kTextMargin = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CDovoHeaderItemDragWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

BOOL CDovoHeaderItemDragWnd::IsNameOnly() const {
  return m_pGrid->IsColumnDragFromGroupByBox() || m_pGrid->IsColumnDragFromChooser();
}

BOOL CDovoHeaderItemDragWnd::Create(CDovoGridCtrl* grid, int column, const CRect& itemRect) {
  // Set before IsNameOnly is called, which reads the drag source from m_pGrid.
  m_pGrid = grid;
  m_nColumn = column;
  CRect rect = itemRect;
  if (IsNameOnly()) {
    CClientDC dc(grid);
    // The text is measured in the font that OnPaint uses, so the name fits the window.
    CFont* oldFont = grid->SelectGridFont(&dc);
    const CSize text = dc.GetTextExtent(grid->GetColumnName(column));
    dc.SelectObject(oldFont);
    // A name 60 wide and 16 high gives a window of 112 by 26 from the group-by box, or at least 80
    // by 26 from the chooser.
    int width = text.cx + (grid->IsColumnDragFromGroupByBox() ? kGroupByExtraWidth : kChooserExtraWidth);
    // A name from the chooser is as wide as the chooser's names at least.
    if (!grid->IsColumnDragFromGroupByBox() && grid->GetColumnChooser() != nullptr) {
      width = std::max<int>(width, grid->GetColumnChooser()->GetListWidth());
    }
    rect.right = rect.left + width;
    rect.bottom = rect.top + text.cy + kExtraHeight;
  }
  const CString windowClass = dovoGlobalData.RegisterWindowClass(L"DovoHeaderItemDrag");
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass, L"", WS_POPUP | WS_DISABLED, rect, nullptr, 0);
}

void CDovoHeaderItemDragWnd::OnPaint() {
  CPaintDC dc(this);
  CRect rect;
  GetClientRect(rect);
  dc.FillRect(rect, &dovoGlobalData.m_brushFace);
  CFont* oldFont = m_pGrid->SelectGridFont(&dc);
  dc.SetBkMode(TRANSPARENT);
  if (IsNameOnly()) {
    DrawName(dc, rect);
  } else {
    dc.SetTextColor(dovoGlobalData.m_colorBarText);
    CDovoGridColumnsInfo& columns = m_pGrid->GetColumnsInfo();
    // The flag lives in the grid's own column data, which the header shares, so it is set for this
    // one call only.
    columns.m_bDrawingDragImage = TRUE;
    columns.DrawColumn(&dc, m_nColumn, rect, kTextMargin, kTextMargin);
    columns.m_bDrawingDragImage = FALSE;
  }
  dc.SelectObject(oldFont);
}

void CDovoHeaderItemDragWnd::DrawName(CDC& dc, CRect rect) {
  dc.SetTextColor(dovoGlobalData.m_colorBtnText);
  CRect text = rect;
  text.DeflateRect(kTextMargin, 0);
  // DT_NOPREFIX shows an ampersand in a column name as it is; a name too long for the face ends in
  // an ellipsis.
  dc.DrawText(m_pGrid->GetColumnName(m_nColumn), text,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  dc.Draw3dRect(rect, dovoGlobalData.m_colorBtnHighlight, dovoGlobalData.m_colorShadow);
}

// OnPaint fills the whole client area, so a separate erase would only flicker.
BOOL CDovoHeaderItemDragWnd::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

BOOL CDovoHeaderItemDragWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // Returning TRUE after the cursor is removed ends the message's handling, so that default
  // processing does not put a cursor back.
  if (m_bOverTarget) return CWnd::OnSetCursor(pWnd, nHitTest, message);
  ::SetCursor(nullptr);
  return TRUE;
}

// The object must come from new, and its pointer must not be used once the window is destroyed.
void CDovoHeaderItemDragWnd::PostNcDestroy() { delete this; }
