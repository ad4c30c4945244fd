/*
 * Shows hidden columns as draggable buttons in a list box. On creation the list measures the
 * names, fills itself and sizes the surrounding frame, whose size handler stretches the list to
 * fit. Each row carries its column index as item data, which a mouse press hands to the grid to
 * start a column drag. The grid is reached through the parent window, so a list outside a chooser
 * falls back to the main font and starts no drag.
 */
#include "ui/grid/CDovoGridColumnListBox.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

BEGIN_MESSAGE_MAP(CDovoGridColumnListBox, CListBox)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// The chooser shows this many names at most before it scrolls.
const int kMaxLines = 10;
const int kItemPadding = 6;
const int kTextMargin = 5;
const int kFrameMargin = 20;

}  // namespace

CDovoGridCtrl* CDovoGridColumnListBox::GetGrid() const {
  auto* chooser = dynamic_cast<CDovoGridColumnChooser*>(GetParent());
  return chooser != nullptr ? chooser->GetGrid() : nullptr;
}

int CDovoGridColumnListBox::GetItemHeight() const {
  CDovoGridCtrl* grid = GetGrid();
  // A screen DC is enough for measuring, so the height does not depend on the list's own window.
  CWindowDC dc(nullptr);
  CFont* oldFont = grid != nullptr ? grid->SelectGridFont(&dc) : dc.SelectObject(&dovoGlobalData.m_fontMain);
  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(oldFont);
  // A font 13 pixels high gives rows of 13 + 6 = 19.
  return metrics.tmHeight + kItemPadding;
}

int CDovoGridColumnListBox::AddHiddenColumns() {
  int added = 0;
  for (int column = 0; column < m_pColumns->GetColumnCount(); ++column) {
    if (m_pColumns->GetColumnVisible(column)) continue;
    const int index = AddString(m_pColumns->GetColumnName(column));
    // A negative index means the list box could not take the string; the column is then neither
    // tagged nor counted.
    if (index < 0) continue;
    // Row and column numbers differ: with columns 1 and 3 hidden, rows 0 and 1 carry 1 and 3.
    SetItemData(index, static_cast<DWORD_PTR>(column));
    ++added;
  }
  return added;
}

int CDovoGridColumnListBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CListBox::OnCreate(lpCreateStruct) == -1) return -1;
  CWnd* frame = GetParent();
  CDovoGridCtrl* grid = GetGrid();
  const int height = GetItemHeight();
  SetItemHeight(0, height);
  // Counts all columns, not just the hidden ones, so the window has room when more are hidden
  // later.
  const int lines = std::min<int>(m_pColumns->GetColumnCount(), kMaxLines);

  CClientDC dc(this);
  CFont* oldFont = grid != nullptr ? grid->SelectGridFont(&dc) : dc.SelectObject(&dovoGlobalData.m_fontMain);
  CString title;
  if (frame != nullptr) frame->GetWindowText(title);
  int width = dc.GetTextExtent(title).cx + kFrameMargin;
  for (int column = 0; column < m_pColumns->GetColumnCount(); ++column) {
    // Measures shown columns too, for the same reason. A title of 80 gives 80 + 20 = 100, and a
    // name 130 wide raises that to 130.
    width = std::max<int>(width, dc.GetTextExtent(m_pColumns->GetColumnName(column)).cx);
  }
  dc.SelectObject(oldFont);

  const int added = AddHiddenColumns();
  if (frame != nullptr) {
    // With a width of 130, a scroll bar metric of 17, 3 lines and rows of 19, the frame becomes
    // 130 + 17 + 20 = 167 by 3 * 19 + 20 = 77.
    frame->SetWindowPos(nullptr, 0, 0, width + ::GetSystemMetrics(SM_CXHSCROLL) + kFrameMargin,
                        lines * height + kFrameMargin, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The list is created without WS_VISIBLE and stays hidden while it is empty, leaving the client
  // area to the frame's empty text.
  if (added > 0) ShowWindow(SW_SHOWNOACTIVATE);
  return 0;
}

void CDovoGridColumnListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  lpMeasureItemStruct->itemHeight = static_cast<UINT>(GetItemHeight());
}

void CDovoGridColumnListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  // Windows sends -1 for an empty list box that has the focus; there is no row to draw then.
  if (lpDrawItemStruct->itemID == static_cast<UINT>(-1)) return;
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  const CRect rect = lpDrawItemStruct->rcItem;
  const BOOL selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
  CDovoGridCtrl* grid = GetGrid();
  CFont* oldFont = grid != nullptr ? grid->SelectGridFont(dc) : dc->SelectObject(&dovoGlobalData.m_fontMain);
  dc->SetBkMode(TRANSPARENT);

  COLORREF text = m_clrText;
  if (m_bThemed) {
    const COLORREF themed = CDovoVisualManager::GetInstance()->OnFillGridColumnChooserItem(grid, dc, rect, selected);
    // The colour answered for this row wins, then the one set while erasing, and finally the
    // window text colour.
    if (themed != static_cast<COLORREF>(-1)) text = themed;
  } else {
    dc->FillRect(rect, &dovoGlobalData.m_brushFace);
    DrawButtonFrame(dc, rect);
  }

  CRect textRect = rect;
  textRect.DeflateRect(1, 1);
  textRect.DeflateRect(kTextMargin, 0);
  CString name;
  GetText(static_cast<int>(lpDrawItemStruct->itemID), name);
  dc->SetTextColor(text != static_cast<COLORREF>(-1) ? text : dovoGlobalData.m_colorWindowText);
  dc->DrawText(name, textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);

  // Inverting has to follow the text so that both face and letters flip; the one-pixel outer edge
  // is left alone. In themed mode the selection is passed to the visual manager instead.
  if (!m_bThemed && selected) {
    CRect inverted = rect;
    inverted.DeflateRect(1, 1);
    dc->InvertRect(inverted);
  }
  dc->SelectObject(oldFont);
}

// A raised button: light and dark outer edges, highlight and shadow inside.
void CDovoGridColumnListBox::DrawButtonFrame(CDC* dc, CRect rect) const {
  dc->Draw3dRect(rect, dovoGlobalData.m_colorLight, dovoGlobalData.m_colorDarkShadow);
  rect.DeflateRect(1, 1);
  dc->Draw3dRect(rect, dovoGlobalData.m_colorBtnHighlight, dovoGlobalData.m_colorShadow);
}

BOOL CDovoGridColumnListBox::OnEraseBkgnd(CDC* pDC) {
  if (!m_bThemed) {
    m_clrText = static_cast<COLORREF>(-1);
    return CListBox::OnEraseBkgnd(pDC);
  }
  CRect client;
  GetClientRect(client);
  pDC->FillRect(client, &dovoGlobalData.m_brushBarFace);
  m_clrText = dovoGlobalData.m_colorBarText;
  return TRUE;
}

// A press on a name starts dragging its column: the first move already
// counts as a drag.
void CDovoGridColumnListBox::OnLButtonDown(UINT nFlags, CPoint point) {
  int hit = -1;
  CRect item;
  // Rows above the top index are scrolled out of view, so the search starts there. When it stops
  // on a hit, item still holds that row's rectangle for the drag below.
  for (int index = GetTopIndex(); index < GetCount(); ++index) {
    GetItemRect(index, item);
    if (item.PtInRect(point)) {
      hit = index;
      break;
    }
  }
  CListBox::OnLButtonDown(nFlags, point);
  CDovoGridCtrl* grid = GetGrid();
  if (hit < 0 || grid == nullptr) return;
  // The row's rectangle is in list coordinates, while the grid needs it in its own.
  MapWindowPoints(grid, item);
  grid->SetColumnDragPressPoint(CPoint(0, 0));
  grid->BeginColumnDrag(static_cast<int>(GetItemData(hit)), item, FALSE, TRUE);
}

void CDovoGridColumnListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CDovoGridCtrl* grid = GetGrid();
  if (nChar == VK_ESCAPE && grid != nullptr && grid->GetDraggedColumn() >= 0) {
    // Cancels the drag without a target, and the key goes no further.
    grid->EndColumnDrag(-1, -1, FALSE);
    return;
  }
  CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}
