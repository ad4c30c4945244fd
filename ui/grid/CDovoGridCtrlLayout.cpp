/*
 * Computes the grid's geometry and applies it whenever size, font, zoom or system settings change.
 * AdjustLayout is the centre: it measures row height and header width, derives the strips from
 * them, fits columns and scroll bars into what is left, and only then places the rows and redraws.
 * The font and zoom handlers prepare fonts first, because the row height is measured from them.
 * While printing, the measuring methods write to m_PrintParams and leave the screen values alone.
 */
#include <algorithm>
#include <cmath>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridScrollBarPicture.h"

namespace {

const int kDefaultRowHeaderWidth = 30;
// Ends an edit without storing it, as a size or zoom change does.
const DWORD kEndEditDiscard = 0x40002;

// Zero-sized at (0, 0) when there is no room: the bars are never hidden.
void PlaceBar(CWnd& bar, int x, int y, int cx, int cy) {
  // A bar that has no window yet is skipped.
  if (bar.GetSafeHwnd() == nullptr) return;
  if (cx <= 0 || cy <= 0) x = y = cx = cy = 0;
  bar.SetWindowPos(nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void CDovoGridCtrl::AdjustLayout() {
  // Moving the bars and redrawing can lead back here, so the flag turns nested calls away until
  // this pass is done.
  if (GetSafeHwnd() == nullptr || m_bInAdjustLayout) return;
  m_bInAdjustLayout = TRUE;

  // The rows are placed once, below, where the new strips leave them room.
  if (m_bRebuildDisplayList) RebuildDisplayList();
  // Both measures must come before LayOutStrips, whose rectangles are built from them.
  SetRowHeight();
  SetRowHeaderWidthDefault();
  CRect client;
  GetClientRect(client);
  LayOutStrips(client);
  m_Columns.RecalcWidths(m_rectList.Width(), -1);
  PlaceScrollBars(client);

  OnAfterLayout();
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->SetToolRect(this, 1, m_rectHeader);
  ReposRows();
  OnAfterRowsPositioned();
  // The border follows the selected cells, so it is taken after the rows have their final places.
  m_rectSelBorder = GetSelectionBorderRect();
  RepositionFilterBar();

  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  m_bInAdjustLayout = FALSE;
}

// The order matters, as each rectangle is built from members set by the lines before: the header
// needs the group-by box height, the filter bar needs the header, and the select-all corner needs
// both header and row header.
void CDovoGridCtrl::LayOutStrips(const CRect& client) {
  m_nGroupByBoxHeight = OnGetGroupByBoxRect(nullptr, client).Height();
  m_rectHeader = OnGetHeaderRect(nullptr, client);
  m_rectFilterBar = OnGetFilterBarRect(nullptr, client);
  m_rectRowHeader = OnGetRowHeaderRect(nullptr, client);
  m_rectSelectAll = OnGetSelectAllAreaRect(nullptr, client);
  m_rectList = OnGetListRect(nullptr, client);
}

void CDovoGridCtrl::PlaceScrollBars(const CRect& client) {
  const int cx = m_bVertScrollBar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
  const int cy = m_bHorzScrollBar ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
  // The totals tested below are refreshed here, while the list rectangle still has its full size.
  SetScrollSizes();

  int barHeight = 0;
  int barWidth = 0;
  if (m_nVertScrollTotal > 0) {
    m_rectList.right -= cx;
    m_rectHeader.right -= cx;
    barHeight = client.Height();
    // Auto-sized columns were fitted to the wider list and must be fitted again once the vertical
    // bar has taken its share.
    if (m_Columns.IsAutoSize()) m_Columns.RecalcWidths(m_rectList.Width(), -1);
  }
  if (m_nHorzScrollTotal > 0 || m_bAlwaysHorzScrollBar) {
    m_rectRowHeader.bottom -= cy;
    m_rectList.bottom -= cy;
    barWidth = std::max<int>(0, m_rectRowHeader.Width() + m_rectList.Width());
    // The vertical bar ends above the horizontal one. In a client area of 400 by 300 with both
    // bars 17 thick, the vertical bar is 283 high and the horizontal one 383 wide.
    barHeight = std::max<int>(0, barHeight - cy);
  }
  GridScrollBarPicture::SetArrows(m_wndVertScrollBar, barHeight > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  PlaceBar(m_wndVertScrollBar, m_rectList.right, client.top, cx, barHeight);
  PlaceBar(m_wndHorzScrollBar, client.left, client.bottom - cy, barWidth, cy);
}

// The row height is the height of the grid font plus padding, so a font 16 high gives rows of 20.
// On screen, the large row height and the button width take the same value.
void CDovoGridCtrl::SetRowHeight() {
  if (m_bIsPrinting && m_pPrintDC != nullptr) {
    // The screen's row padding, in printer pixels.
    const int height = TextHeight(m_pPrintDC) + m_PrintParams.ScaleY(4);
    m_PrintParams.lineHeight = height;
    m_PrintParams.rowHeight = height;
    m_PrintParams.groupRowHeight = height;
    m_PrintParams.checkWidth = height;
    return;
  }
  CClientDC dc(this);
  m_nBaseRowHeight = TextHeight(&dc) + 4;
  m_nRowHeight = m_nBaseRowHeight;
  m_nLargeRowHeight = m_nBaseRowHeight;
  m_nButtonWidth = m_nBaseRowHeight;
}

int CDovoGridCtrl::TextHeight(CDC* dc) {
  CFont* oldFont = SelectGridFont(dc);
  TEXTMETRIC metrics = {};
  dc->GetTextMetrics(&metrics);
  // The caller's font goes back before the device context is used or released elsewhere.
  dc->SelectObject(oldFont);
  return metrics.tmHeight;
}

void CDovoGridCtrl::SetRowHeaderWidthDefault() {
  const int width = m_nRowHeaderWidth != 0 ? m_nRowHeaderWidth : kDefaultRowHeaderWidth;
  if (m_bIsPrinting && m_pPrintDC != nullptr) {
    m_PrintParams.rowHeaderWidth = m_PrintParams.ScaleX(width);
    return;
  }
  // A width of 0 stands for the default, which is stored here and so no longer 0 afterwards.
  m_nRowHeaderWidth = width;
}

// Rounded up to whole pixels: a width of 30 at a scale of 1.25 gives 38.
int CDovoGridCtrl::GetZoomedRowHeaderWidth() const {
  const int width = m_nRowHeaderWidth != 0 ? m_nRowHeaderWidth : kDefaultRowHeaderWidth;
  return m_dScale == 1.0 ? width : static_cast<int>(std::ceil(m_dScale * width));
}

// Room for the expand boxes of group rows, and for the current-row marker
// when there is no row header to show it.
int CDovoGridCtrl::GetRowExtraOffset() const {
  return IsGrouping() || !m_bRowHeaderVisible ? GetRowExtraOffsetWidth() : 0;
}

// Limits the scale to the allowed range and does nothing when it stays the same. An open edit is
// ended before fonts and cell sizes change under it.
void CDovoGridCtrl::SetScale(double scale, BOOL notify, int xAnchor, int yAnchor) {
  scale = std::min(std::max(scale, m_dMinScale), m_dMaxScale);
  if (scale == m_dScale) return;
  SetEndEditReason(kEndEditDiscard);
  EndEditItem(FALSE);
  if ((xAnchor != 0 || yAnchor != 0) && m_dScale != 0) {
    const double ratio = scale / m_dScale;
    if (ratio != 1.0) {
      // Keeps the content under the anchor in place. When the scale doubles with an anchor of 100
      // and an offset of 50, the new offset is 200 + 100 - 100 = 200, so content point 150, now at
      // 300, still appears at 100.
      m_nHorzScrollOffset =
          static_cast<int>(std::ceil(ratio * xAnchor) + std::ceil(ratio * m_nHorzScrollOffset)) - xAnchor;
      m_nVertScrollOffset =
          static_cast<int>(std::ceil(ratio * yAnchor) + std::ceil(ratio * m_nVertScrollOffset)) - yAnchor;
    }
  }
  m_dScale = scale;
  // AdjustLayout measures text, so the fonts for the new scale are made first.
  CreateScaledFonts();
  AdjustLayout();
  MeasureInplaceEdit();
  CWnd* owner = GetSafeHwnd() != nullptr ? GetOwner() : nullptr;
  if (notify && owner != nullptr && owner->GetSafeHwnd() != nullptr)
    owner->SendMessage(DOVO_WM_GRID_SCALE_CHANGED, 0, reinterpret_cast<LPARAM>(this));
}

void CDovoGridCtrl::OnSize(UINT nType, int cx, int cy) {
  CDovoWnd::OnSize(nType, cx, cy);
  SetEndEditReason(kEndEditDiscard);
  EndEditItem(FALSE);
  AdjustLayout();
}

LRESULT CDovoGridCtrl::OnSetFont(WPARAM wParam, LPARAM /*lParam*/) {
  m_hFont = reinterpret_cast<HFONT>(wParam);
  RemakeFontsAndLayOut();
  return 0;
}

void CDovoGridCtrl::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CDovoWnd::OnSettingChange(uFlags, lpszSection);
  // Other system settings do not affect the grid's fonts or layout and are ignored.
  if (uFlags != SPI_SETICONTITLELOGFONT && uFlags != SPI_SETNONCLIENTMETRICS && uFlags != SPI_SETWORKAREA) return;
  // Toolbars rebuild the library's fonts themselves when there are any.
  if (CDovoToolBar::GetAllToolbars().IsEmpty()) dovoGlobalData.UpdateFonts();
  RemakeFontsAndLayOut();
}

void CDovoGridCtrl::RemakeFontsAndLayOut() {
  CreateBoldFont();
  CreateScaledFonts();
  MeasureInplaceEdit();
  AdjustLayout();
}
