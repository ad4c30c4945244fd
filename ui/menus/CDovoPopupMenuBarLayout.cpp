/*
 * Measures a menu and places its items. CalcSize walks the buttons, adds up their heights, starts
 * a new column at a menu break and stores the columns' right edges in m_arColumns. AdjustLocations
 * walks the same list and uses those edges to set the item rectangles, so a menu with columns must
 * be measured before it is laid out. In palette mode both leave the work to CDovoToolBar.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

const int kSeparatorHeight = 8;
// A shortcut after a tab keeps this far from its command's text.
const int kShortcutGap = 10;

BOOL BreaksColumn(const CDovoToolbarButton& item) {
  return (item.m_nStyle & CDovoToolbarMenuButton::kMenuBreakStyle) != 0 && !CDovoToolBar::IsCustomizeMode();
}

BOOL HasShortcutAfterTab(const CDovoToolbarButton& item) { return item.m_bText && item.m_strText.Find(L'\t') > 0; }

}  // namespace

// Adds a margin of one pixel on each side of the image and makes the row at least as high as the
// text: a 16 by 16 image and a text height of 20 give 18 by 20.
CSize CDovoPopupMenuBar::GetDefaultItemSize() {
  const CSize size = GetMenuImageSize() + CSize(2, 2);
  return CSize(size.cx, std::max<LONG>(size.cy, dovoGlobalData.m_textHeight));
}

CSize CDovoPopupMenuBar::CalcSize(BOOL bVertical) const {
  if (m_bPaletteMode) return const_cast<CDovoPopupMenuBar*>(this)->CDovoToolBar::CalcSize(bVertical);
  CSize total(0, 0);
  CSize column(0, 0);
  m_arColumns.RemoveAll();
  if (GetCount() == 0) total = GetEmptyMenuSize();

  CClientDC dc(nullptr);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  const CSize sizeDefault = GetDefaultItemSize();
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton& item = *m_Buttons.GetNext(position);
    // A break on the first item of a column is ignored, which avoids an empty column.
    if (BreaksColumn(item) && column.cx > 0 && column.cy > 0) {
      total.cy = std::max(total.cy, column.cy);
      // The extra pixel separates the columns. Widths of 100 and 80 store the edges 101 and 101 +
      // 80 + 2 = 183, if no width limit applies.
      total.cx += column.cx + 1;
      m_arColumns.Add(static_cast<UINT>(total.cx));
      column = CSize(0, 0);
    }
    if (item.IsSeparator()) {
      column.cy += kSeparatorHeight;
      continue;
    }
    const BOOL bold = m_uiDefaultCommand != 0 && item.m_nID == m_uiDefaultCommand;
    if (bold) dc.SelectObject(&dovoGlobalData.m_fontMainBold);
    CSize size = item.OnCalculateSize(&dc, sizeDefault, TRUE);
    if (bold) dc.SelectObject(&dovoGlobalData.m_fontMain);
    if (HasShortcutAfterTab(item)) size.cx += kShortcutGap;
    // A maximum below 1 means no limit. The 2 is the border added to the total below, so a maximum
    // of 200 leaves 198 for the item.
    item.m_bWholeText = m_nMaxWidth < 1 || size.cx <= m_nMaxWidth - 2;
    column.cx = std::max(column.cx, size.cx);
    column.cy += size.cy;
  }
  dc.SelectObject(oldFont);

  total.cy = std::max(total.cy, column.cy) + 2;
  total.cx += column.cx + 2;
  if (m_nMaxWidth > 0) total.cx = std::min<LONG>(total.cx, m_nMaxWidth);
  if (m_nMinWidth > 0) total.cx = std::max<LONG>(total.cx, m_nMinWidth);
  // Stored after the limits are applied, so the last column takes up any extra width. The array
  // thus has at least one entry after measuring.
  m_arColumns.Add(static_cast<UINT>(total.cx));
  return total;
}

void CDovoPopupMenuBar::AdjustLocations() {
  if (GetSafeHwnd() == nullptr) return;
  if (m_bPaletteMode) {
    CDovoToolBar::AdjustLocations();
    return;
  }
  // Two zero offsets are taken to mean that they have not been fetched yet.
  if (m_nSeparatorOffsetLeft == 0 && m_nSeparatorOffsetRight == 0) {
    CDovoToolbarMenuButton::GetMenuImageMetrics(m_nSeparatorOffsetLeft, m_nSeparatorOffsetRight);
  }
  CRect rectClient;
  GetClientRect(rectClient);
  const BOOL useColumns = !IsCustomizeMode() && m_arColumns.GetSize() > 0;
  // Scrolled-off rows get positions above the client area: with a row height of 20 and a first
  // visible row of 3, the list starts at 1 - 60 = -59.
  const int top = rectClient.top + 1 - GetRowHeight() * m_nFirstVisibleRow;
  int x = rectClient.left;
  int y = top;
  int columnIndex = 0;
  int columnRight = useColumns ? static_cast<int>(m_arColumns[0]) : rectClient.Width();

  CClientDC dc(this);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  const CSize sizeDefault = GetDefaultItemSize();
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton& item = *m_Buttons.GetNext(position);
    // The test on y matches the empty-column rule in CalcSize, and the index test keeps the walk
    // inside the measured columns.
    if (BreaksColumn(item) && y != top && useColumns && columnIndex + 1 < m_arColumns.GetSize()) {
      y = top;
      x = columnRight + 1;
      columnRight = static_cast<int>(m_arColumns[++columnIndex]);
    }
    CRect rect;
    if (item.IsSeparator()) {
      rect = CRect(x + m_nSeparatorOffsetLeft, y, columnRight - m_nSeparatorOffsetRight, y + kSeparatorHeight);
    } else {
      rect = CRect(x, y, columnRight, y + item.OnCalculateSize(&dc, sizeDefault, TRUE).cy);
    }
    if (rect != item.m_rect) {
      item.m_rect = rect;
      item.OnMove();
    }
    y += rect.Height();
  }
  dc.SelectObject(oldFont);

  RebuildMnemonics();
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  // When the layout puts an item under the pointer, releasing a button that was pressed elsewhere
  // must not choose it. OnLButtonDown accepts releases again.
  if (HitTest(cursor) >= 0) m_bAcceptButtonUp = FALSE;
  UpdateTooltips();
}
