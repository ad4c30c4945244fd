/*
 * Divides a window into a grid of panes with draggable bars between them. Each row and column has
 * an ideal, a minimum and a current size: CreateView, SetRowInfo and the Track methods write the
 * ideal, and RecalcLayout derives the current size from it and places the panes. Painting and hit
 * testing read only the current sizes. A drag runs from OnLButtonDown through StartTracking and
 * OnMouseMove to StopTracking, which alters the layout only when the drag is accepted.
 */
#include "platform/mfc/CSplitterWnd.h"

#include <algorithm>

#include "afxpriv.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/WindowClasses.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_KEYDOWN()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace {

// Pane IDs hold the column in their low four bits, so a row has room for 16. That leaves at most
// 15 bars per direction and 15 * 15 = 225 crossings, matching the hit codes.
constexpr int kMaxPanes = 16;

// Sizes along one axis: each row or column gets its ideal size while there
// is room, the last one the rest; one that would be smaller than its
// minimum is hidden (size 0).
void LayoutRowCol(std::vector<CSplitterWnd::CRowColInfo>& info, int nSize, int nGap);

// A plain range test on hit codes, also used for column bars and crossings.
bool IsRowBar(int ht, int first, int last) { return ht >= first && ht <= last; }

}  // namespace

CSplitterWnd::CSplitterWnd()
    : m_nMaxRows(0),
      m_nMaxCols(0),
      m_nRows(0),
      m_nCols(0),
      m_cxSplitterGap(7),
      m_cySplitterGap(7),
      m_cxBorder(2),
      m_cyBorder(2),
      m_bTracking(FALSE),
      m_htTrack(noHit) {}

CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
  if (m_hWnd != nullptr || pParentWnd == nullptr || nRows < 1 || nCols < 1 || nRows > kMaxPanes || nCols > kMaxPanes)
    return FALSE;
  m_nRows = m_nMaxRows = nRows;
  m_nCols = m_nMaxCols = nCols;
  // Filled before the window is created, because WM_SIZE during creation can already lead to
  // RecalcLayout, which indexes these arrays.
  m_pRowInfo.assign(static_cast<size_t>(nRows), CRowColInfo{0, 0, 0});
  m_pColInfo.assign(static_cast<size_t>(nCols), CRowColInfo{0, 0, 0});
  // Children are clipped when painting; the tracker draws over them on purpose.
  LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr);
  return Create(lpszClass, nullptr, (dwStyle & ~(WS_HSCROLL | WS_VSCROLL)) | WS_CHILD | WS_CLIPCHILDREN,
                CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext) {
  if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || pViewClass == nullptr) return FALSE;
  // A pane already occupied is refused.
  if (::GetDlgItem(m_hWnd, IdFromRowCol(row, col)) != nullptr) return FALSE;
  // The sizes belong to the whole column and row, so the pane created last in each decides its
  // ideal size.
  m_pColInfo[static_cast<size_t>(col)].nIdealSize = sizeInit.cx;
  m_pRowInfo[static_cast<size_t>(row)].nIdealSize = sizeInit.cy;

  CCreateContext contextFromActiveView;
  BOOL bSendInitialUpdate = FALSE;
  if (pContext == nullptr) {
    // A view added later shows what the active view shows, and gets its
    // first update here since no frame will send it.
    CWnd* pActive = GetActivePane();
    if (pActive != nullptr && pActive->IsKindOf(RUNTIME_CLASS(CView))) {
      auto* pOldView = static_cast<CView*>(pActive);
      contextFromActiveView.m_pLastView = pOldView;
      contextFromActiveView.m_pCurrentDoc = pOldView->GetDocument();
      if (contextFromActiveView.m_pCurrentDoc != nullptr)
        contextFromActiveView.m_pNewDocTemplate = contextFromActiveView.m_pCurrentDoc->GetDocTemplate();
    }
    pContext = &contextFromActiveView;
    bSendInitialUpdate = TRUE;
  }

  CObject* pObject = pViewClass->CreateObject();
  if (pObject == nullptr) return FALSE;
  if (!pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
    delete pObject;
    return FALSE;
  }
  auto* pWnd = static_cast<CWnd*>(pObject);
  // The splitter draws the pane's border itself.
  const CRect rect(CPoint(0, 0), sizeInit);
  if (!pWnd->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW & ~WS_BORDER, rect, this, IdFromRowCol(row, col), pContext))
    return FALSE;
  if (bSendInitialUpdate) pWnd->SendMessage(WM_INITIALUPDATE);
  return TRUE;
}

// Reports the current size, which is 0 for a hidden row, not the ideal one. The row is used as an
// index unchecked and must be below m_nRows.
void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
  cyCur = m_pRowInfo[static_cast<size_t>(row)].nCurSize;
  cyMin = m_pRowInfo[static_cast<size_t>(row)].nMinSize;
}

// Only stores the values; the panes move at the next RecalcLayout.
void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
  m_pRowInfo[static_cast<size_t>(row)].nIdealSize = cyIdeal;
  m_pRowInfo[static_cast<size_t>(row)].nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
  cxCur = m_pColInfo[static_cast<size_t>(col)].nCurSize;
  cxMin = m_pColInfo[static_cast<size_t>(col)].nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
  m_pColInfo[static_cast<size_t>(col)].nIdealSize = cxIdeal;
  m_pColInfo[static_cast<size_t>(col)].nMinSize = cxMin;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
  // Null for an empty slot and also for a window that has no permanent CWnd object.
  return CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
}

// Accepts direct children only, so a view inside a nested splitter does not count as a pane of the
// outer one. pRow and pCol are written only on success.
BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) {
  if (pWnd == nullptr || ::GetParent(pWnd->m_hWnd) != m_hWnd) return FALSE;
  // Undoes the ID scheme: an offset of 18 from AFX_IDW_PANE_FIRST is row 1, column 2.
  const int nID = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
  const int row = nID / 16;
  const int col = nID % 16;
  if (nID < 0 || row >= m_nRows || col >= m_nCols) return FALSE;
  if (pRow != nullptr) *pRow = row;
  if (pCol != nullptr) *pCol = col;
  return TRUE;
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) {
  CFrameWnd* pFrame = GetParentFrame();
  // The frame's active view is preferred over the focus, which may be on a control inside the view
  // or elsewhere.
  CWnd* pView = pFrame != nullptr ? pFrame->GetActiveView() : CWnd::GetFocus();
  return IsChildPane(pView, pRow, pCol) ? pView : nullptr;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd) {
  // A given pWnd takes precedence, and row and col are then ignored.
  CWnd* pPane = pWnd != nullptr ? pWnd : GetPane(row, col);
  if (pPane == nullptr) return;
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame != nullptr && pPane->IsKindOf(RUNTIME_CLASS(CView)))
    pFrame->SetActiveView(static_cast<CView*>(pPane));
  else
    pPane->SetFocus();
}

namespace {

// With 300 pixels, a gap of 7 and three ideals of 100, the sizes are 100, 100 and 86. Were the
// last minimum 90, that entry would get 0 instead.
void LayoutRowCol(std::vector<CSplitterWnd::CRowColInfo>& info, int nSize, int nGap) {
  int remaining = std::max(nSize, 0);
  for (size_t i = 0; i < info.size(); ++i) {
    const bool bLast = i + 1 == info.size();
    int size = bLast ? remaining : std::min(info[i].nIdealSize, remaining);
    if (size < info[i].nMinSize || size < 0) size = 0;
    info[i].nCurSize = size;
    // The gap is taken off even after a hidden entry, as ColumnLeft and RowTop count it too; the
    // two calculations must agree.
    remaining = std::max(remaining - size - nGap, 0);
  }
}

}  // namespace

int CSplitterWnd::ColumnLeft(int col) const {
  int x = 0;
  // A hidden column adds no width but keeps its gap: after widths of 100 and 0, the third column
  // starts at 114.
  for (int i = 0; i < col; ++i) x += m_pColInfo[static_cast<size_t>(i)].nCurSize + m_cxSplitterGap;
  return x;
}

int CSplitterWnd::RowTop(int row) const {
  int y = 0;
  for (int i = 0; i < row; ++i) y += m_pRowInfo[static_cast<size_t>(i)].nCurSize + m_cySplitterGap;
  return y;
}

// The full cell including the border; RecalcLayout shrinks it for the pane's window and OnPaint
// draws the border in the ring left over.
CRect CSplitterWnd::PaneRect(int row, int col) const {
  const int x = ColumnLeft(col);
  const int y = RowTop(row);
  return CRect(x, y, x + m_pColInfo[static_cast<size_t>(col)].nCurSize,
               y + m_pRowInfo[static_cast<size_t>(row)].nCurSize);
}

BOOL CSplitterWnd::IsSplitterPane(HWND hWndPane) const {
  CWnd* pPane = CWnd::FromHandlePermanent(hWndPane);
  return pPane != nullptr && pPane->IsKindOf(RUNTIME_CLASS(CSplitterWnd));
}

void CSplitterWnd::RecalcLayout() {
  if (m_hWnd == nullptr) return;
  CRect client;
  GetClientRect(&client);
  LayoutRowCol(m_pColInfo, client.Width(), m_cxSplitterGap);
  LayoutRowCol(m_pRowInfo, client.Height(), m_cySplitterGap);

  HDWP hDWP = ::BeginDeferWindowPos(m_nRows * m_nCols);
  for (int row = 0; row < m_nRows; ++row) {
    for (int col = 0; col < m_nCols; ++col) {
      HWND hWndPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
      // Once a deferred move fails its handle is null, and the remaining panes are skipped.
      if (hWndPane == nullptr || hDWP == nullptr) continue;
      CRect rect = PaneRect(row, col);
      // Nested splitters draw their own borders, pane by pane.
      if (!IsSplitterPane(hWndPane) && !rect.IsRectEmpty()) rect.DeflateRect(m_cxBorder, m_cyBorder);
      // Shrinking a very small cell can give a negative size: 3 pixels less 2 on each side is -1,
      // which becomes 0.
      hDWP = ::DeferWindowPos(hDWP, hWndPane, nullptr, rect.left, rect.top, std::max(rect.Width(), 0),
                              std::max(rect.Height(), 0), SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  if (hDWP != nullptr) ::EndDeferWindowPos(hDWP);
  // The panes were moved, but the bars and borders are the splitter's own drawing and have to be
  // painted again.
  Invalidate();
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  // A minimized window has no useful client area, so the layout is left as it was.
  if (nType != SIZE_MINIMIZED) RecalcLayout();
}

BOOL CSplitterWnd::OnEraseBkgnd(CDC*) {
  // OnPaint covers everything the panes leave.
  return TRUE;
}

void CSplitterWnd::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Hidden panes leave the splitter's own face showing.
  dc.FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
  // Bars run the whole width or height; where two cross is drawn apart.
  for (int col = 0; col + 1 < m_nCols; ++col) {
    CRect bar;
    GetHitRect(hSplitterBar1 + col, bar);
    OnDrawSplitter(&dc, splitBar, bar);
  }
  for (int row = 0; row + 1 < m_nRows; ++row) {
    CRect bar;
    GetHitRect(vSplitterBar1 + row, bar);
    OnDrawSplitter(&dc, splitBar, bar);
  }
  for (int row = 0; row + 1 < m_nRows; ++row) {
    for (int col = 0; col + 1 < m_nCols; ++col) {
      CRect rowBar;
      CRect colBar;
      GetHitRect(vSplitterBar1 + row, rowBar);
      GetHitRect(hSplitterBar1 + col, colBar);
      CRect intersection;
      // Drawn after both sets of bars so that the crossing ends up on top.
      if (intersection.IntersectRect(rowBar, colBar)) OnDrawSplitter(&dc, splitIntersection, intersection);
    }
  }
  // Uses the uncut cell, because the border lies outside the pane's window. Nested splitters and
  // hidden panes get none.
  for (int row = 0; row < m_nRows; ++row) {
    for (int col = 0; col < m_nCols; ++col) {
      HWND hWndPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
      const CRect rect = PaneRect(row, col);
      if (hWndPane != nullptr && !IsSplitterPane(hWndPane) && !rect.IsRectEmpty())
        OnDrawSplitter(&dc, splitBorder, rect);
    }
  }
}

// Without a DC nothing is drawn; the area is only invalidated and the drawing happens in OnPaint.
void CSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) {
  if (pDC == nullptr) {
    RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    return;
  }
  if (nType == splitBorder) {
    // Two sunken lines, as a view's own client edge would draw them.
    CRect border = rect;
    pDC->Draw3dRect(border, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    border.DeflateRect(1, 1);
    pDC->Draw3dRect(border, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_BTNFACE));
    return;
  }
  pDC->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
}

// Inverts the pixels, so a second call with the same rectangle restores the screen. Each rectangle
// shown must therefore be passed again unchanged before it is moved or dropped.
void CSplitterWnd::OnInvertTracker(const CRect& rect) {
  // A DC not clipped by the panes: the tracker crosses them.
  HDC hDC = ::GetDCEx(m_hWnd, nullptr, DCX_CACHE);
  if (hDC == nullptr) return;
  HGDIOBJ hOldBrush = ::SelectObject(hDC, CDC::GetHalftoneBrush()->GetSafeHandle());
  ::PatBlt(hDC, rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
  ::SelectObject(hDC, hOldBrush);
  ::ReleaseDC(m_hWnd, hDC);
}

// The hSplitterBar codes stand for the bars between columns, the vSplitterBar codes for those
// between rows. A point on both gives a crossing: row bar 1 and column bar 2 have offset 1 * 15 +
// 2 = 17, which is later split by / 15 and % 15.
int CSplitterWnd::HitTest(CPoint pt) const {
  int rowBar = -1;
  int colBar = -1;
  for (int col = 0; col + 1 < m_nCols; ++col) {
    const int left = ColumnLeft(col) + m_pColInfo[static_cast<size_t>(col)].nCurSize;
    if (pt.x >= left && pt.x < left + m_cxSplitterGap) colBar = col;
  }
  for (int row = 0; row + 1 < m_nRows; ++row) {
    const int top = RowTop(row) + m_pRowInfo[static_cast<size_t>(row)].nCurSize;
    if (pt.y >= top && pt.y < top + m_cySplitterGap) rowBar = row;
  }
  if (rowBar >= 0 && colBar >= 0) return splitterIntersection1 + rowBar * 15 + colBar;
  if (rowBar >= 0) return vSplitterBar1 + rowBar;
  if (colBar >= 0) return hSplitterBar1 + colBar;
  return noHit;
}

// Covers bars only; a crossing or any other code yields an empty rectangle, so callers ask for its
// two bars separately.
void CSplitterWnd::GetHitRect(int ht, CRect& rect) const {
  CRect client;
  GetClientRect(&client);
  if (IsRowBar(ht, vSplitterBar1, vSplitterBar15)) {
    const int row = ht - vSplitterBar1;
    const int top = RowTop(row) + m_pRowInfo[static_cast<size_t>(row)].nCurSize;
    rect.SetRect(client.left, top, client.right, top + m_cySplitterGap);
  } else if (IsRowBar(ht, hSplitterBar1, hSplitterBar15)) {
    const int col = ht - hSplitterBar1;
    const int left = ColumnLeft(col) + m_pColInfo[static_cast<size_t>(col)].nCurSize;
    rect.SetRect(left, client.top, left + m_cxSplitterGap, client.bottom);
  } else {
    rect.SetRectEmpty();
  }
}

void CSplitterWnd::StartTracking(int ht) {
  if (ht == noHit || m_bTracking) return;
  GetClientRect(&m_rectLimit);
  // An empty second tracker marks the drag of a single bar, and the other tracking methods test
  // for that. At a crossing the first tracker is the row bar and the second the column bar.
  m_rectTracker2.SetRectEmpty();
  if (IsRowBar(ht, splitterIntersection1, splitterIntersection225)) {
    const int nCross = ht - splitterIntersection1;
    GetHitRect(vSplitterBar1 + nCross / 15, m_rectTracker);
    GetHitRect(hSplitterBar1 + nCross % 15, m_rectTracker2);
  } else {
    GetHitRect(ht, m_rectTracker);
  }
  m_htTrack = ht;
  m_bTracking = TRUE;
  SetCapture();
  // Escape reaches the splitter while it tracks.
  SetFocus();
  OnInvertTracker(m_rectTracker);
  if (!m_rectTracker2.IsRectEmpty()) OnInvertTracker(m_rectTracker2);
}

void CSplitterWnd::StopTracking(BOOL bAccept) {
  if (!m_bTracking) return;
  // Erases the trackers while their rectangles are still those last drawn.
  OnInvertTracker(m_rectTracker);
  if (!m_rectTracker2.IsRectEmpty()) OnInvertTracker(m_rectTracker2);
  // From here on a further call, such as one from OnCancelMode, returns at once.
  m_bTracking = FALSE;
  ::ReleaseCapture();
  if (!bAccept) return;
  if (IsRowBar(m_htTrack, vSplitterBar1, vSplitterBar15)) {
    TrackRowSize(m_rectTracker.top, m_htTrack - vSplitterBar1);
  } else if (IsRowBar(m_htTrack, hSplitterBar1, hSplitterBar15)) {
    TrackColumnSize(m_rectTracker.left, m_htTrack - hSplitterBar1);
  } else {
    const int nCross = m_htTrack - splitterIntersection1;
    // Both calls measure against the current sizes, which do not change until RecalcLayout runs
    // below.
    TrackRowSize(m_rectTracker.top, nCross / 15);
    TrackColumnSize(m_rectTracker2.left, nCross % 15);
  }
  RecalcLayout();
}

// The bar's top edge ends the row before it, so the distance from the row's top is the new ideal
// size. A row starting at 107 with its bar dropped at 207 gets 100, or 0 and thus hidden if its
// minimum is 120. A bar dragged above the row's start gives a negative size, which becomes 0 as
// well.
void CSplitterWnd::TrackRowSize(int y, int row) {
  int cy = y - RowTop(row);
  if (cy < m_pRowInfo[static_cast<size_t>(row)].nMinSize) cy = 0;
  m_pRowInfo[static_cast<size_t>(row)].nIdealSize = cy;
}

void CSplitterWnd::TrackColumnSize(int x, int col) {
  int cx = x - ColumnLeft(col);
  if (cx < m_pColInfo[static_cast<size_t>(col)].nMinSize) cx = 0;
  m_pColInfo[static_cast<size_t>(col)].nIdealSize = cx;
}

void CSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_bTracking) return;
  const int ht = HitTest(point);
  if (ht == noHit) {
    CWnd::OnLButtonDown(nFlags, point);
    return;
  }
  StartTracking(ht);
  // The bar keeps the place under the mouse where it was grabbed.
  const CRect& rectColumnBar = m_rectTracker2.IsRectEmpty() ? m_rectTracker : m_rectTracker2;
  // A bar at 100 grabbed at 103 has offset 3, so moving the mouse to 150 puts the bar at 147.
  m_ptTrackOffset.x = point.x - rectColumnBar.left;
  m_ptTrackOffset.y = point.y - m_rectTracker.top;
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bTracking) {
    CWnd::OnMouseMove(nFlags, point);
    return;
  }
  const bool bRows = IsRowBar(m_htTrack, vSplitterBar1, vSplitterBar15) ||
                     IsRowBar(m_htTrack, splitterIntersection1, splitterIntersection225);
  const bool bColumns = IsRowBar(m_htTrack, hSplitterBar1, hSplitterBar15) ||
                        IsRowBar(m_htTrack, splitterIntersection1, splitterIntersection225);
  CRect rectRow = m_rectTracker;
  CRect rectColumn = m_rectTracker2.IsRectEmpty() ? m_rectTracker : m_rectTracker2;
  if (bRows) {
    // Keeps the whole bar inside the client area: with a height of 300 and a gap of 7, its top
    // stops at 293. The max keeps the bounds in order when the window is smaller than the gap.
    const int top =
        std::clamp(static_cast<int>(point.y - m_ptTrackOffset.y), static_cast<int>(m_rectLimit.top),
                   std::max(static_cast<int>(m_rectLimit.bottom) - m_cySplitterGap, static_cast<int>(m_rectLimit.top)));
    rectRow.OffsetRect(0, top - rectRow.top);
  }
  if (bColumns) {
    const int left =
        std::clamp(static_cast<int>(point.x - m_ptTrackOffset.x), static_cast<int>(m_rectLimit.left),
                   std::max(static_cast<int>(m_rectLimit.right) - m_cxSplitterGap, static_cast<int>(m_rectLimit.left)));
    rectColumn.OffsetRect(left - rectColumn.left, 0);
  }
  if (m_rectTracker2.IsRectEmpty()) {
    const CRect& rectNew = bRows ? rectRow : rectColumn;
    // Redrawn only when the bar really moved: invert the old place, store the new one, invert
    // that.
    if (rectNew != m_rectTracker) {
      OnInvertTracker(m_rectTracker);
      m_rectTracker = rectNew;
      OnInvertTracker(m_rectTracker);
    }
  } else if (rectRow != m_rectTracker || rectColumn != m_rectTracker2) {
    OnInvertTracker(m_rectTracker);
    OnInvertTracker(m_rectTracker2);
    m_rectTracker = rectRow;
    m_rectTracker2 = rectColumn;
    OnInvertTracker(m_rectTracker);
    OnInvertTracker(m_rectTracker2);
  }
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bTracking)
    StopTracking(TRUE);
  else
    CWnd::OnLButtonUp(nFlags, point);
}

void CSplitterWnd::OnCancelMode() {
  StopTracking(FALSE);
  CWnd::OnCancelMode();
}

void CSplitterWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // Escape abandons the drag and Return accepts it; the keys arrive here because StartTracking
  // took the focus.
  if (m_bTracking && nChar == VK_ESCAPE)
    StopTracking(FALSE);
  else if (m_bTracking && nChar == VK_RETURN)
    StopTracking(TRUE);
  else
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (pWnd == this && nHitTest == HTCLIENT) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // During a drag the grabbed bar decides the cursor, not the spot under the mouse.
    const int ht = m_bTracking ? m_htTrack : HitTest(point);
    LPCTSTR lpszCursor = nullptr;
    if (IsRowBar(ht, vSplitterBar1, vSplitterBar15))
      lpszCursor = IDC_SIZENS;
    else if (IsRowBar(ht, hSplitterBar1, hSplitterBar15))
      lpszCursor = IDC_SIZEWE;
    else if (IsRowBar(ht, splitterIntersection1, splitterIntersection225))
      lpszCursor = IDC_SIZEALL;
    if (lpszCursor != nullptr) {
      ::SetCursor(::LoadCursor(nullptr, lpszCursor));
      return TRUE;
    }
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The base class goes first, and only a command it leaves unhandled is sent on to the frame.
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  // Commands of controls in the panes belong to the frame.
  CFrameWnd* pFrame = GetParentFrame();
  return pFrame != nullptr && pFrame->SendMessage(WM_COMMAND, wParam, lParam) != 0;
}

BOOL CSplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (CWnd::OnNotify(wParam, lParam, pResult)) return TRUE;
  CWnd* pParent = GetParent();
  if (pParent == nullptr) return FALSE;
  *pResult = pParent->SendMessage(WM_NOTIFY, wParam, lParam);
  // With a parent the notification counts as handled, whatever the parent answered; its answer is
  // in pResult.
  return TRUE;
}
