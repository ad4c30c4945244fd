/*
 * Paints the parts of a grid row: the caption of a group row, the expand box, the row marker and
 * the cells. Colours set in the grid's colour theme come first, with global colours or the visual
 * manager filling in where the theme has none. Cells are drawn one by one under their own clip
 * region; cells of a merged range are only queued on the grid. All of it needs m_pGrid to be set,
 * since it is used unchecked.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Marks a theme colour as not set. An RGB value has a zero top byte, so it can't collide with this
// one.
const COLORREF kNoColor = static_cast<COLORREF>(-1);
// DT_NOPREFIX keeps an ampersand in a caption visible instead of underlining the next letter.
const UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
const int kExpandBoxSize = 9;
const UINT kRowMarkerGlyph = 20;
const UINT kRowMarkerGlyphMirrored = 21;

COLORREF OrDefault(COLORREF colour, COLORREF fallback) { return colour != kNoColor ? colour : fallback; }

bool DpiScaled() { return dovoGlobalData.m_scaleImagesByDpi && dovoGlobalData.m_dpiScale != 1.0; }

}  // namespace

void CDovoGridRow::OnDrawName(CDC* dc, CRect rect) {
  CDovoGridCtrl& grid = *m_pGrid;
  // A row with a value field and without flag 0x100 has no caption to paint here; at most its
  // preview is drawn.
  if (HasValueField() && (m_dwFlags & 0x100) == 0) {
    if (grid.IsPreviewRowEnabled()) OnDrawPreview(dc, rect);
    return;
  }
  const CDovoGridColors& colours = grid.m_ColorData;
  COLORREF text = grid.GetGroupTextColor();

  if (IsSelected()) {
    CRect fill = rect;
    // The fill leaves out the topmost pixel line, and for a group row without a value field the
    // bottom one too.
    fill.top++;
    if (m_bGroup && !HasValueField()) fill.bottom--;
    COLORREF selectedText = grid.m_bFocused ? dovoGlobalData.m_colorSelectionText : dovoGlobalData.m_colorLink;
    const CDovoGridColors::ColorData& inactive = colours.m_InactiveGroupSelColors;
    // The inactive colours apply only when the grid lacks the focus and the theme sets an inactive
    // background. Otherwise an unfocused grid uses the same selection fill as a focused one.
    if (grid.m_bFocused || inactive.m_clrBackground == kNoColor) {
      // When the theme draws nothing, the visual manager fills the row and its text colour
      // replaces the default. A text colour set in the theme still wins over both.
      if (!colours.m_GroupSelColors.Draw(dc, fill)) {
        selectedText = CDovoVisualManager::GetInstance()->OnFillGridRowBackground(&grid, dc, fill, TRUE);
      }
      text = OrDefault(colours.m_GroupSelColors.m_clrText, selectedText);
    } else {
      inactive.Draw(dc, fill);
      text = OrDefault(inactive.m_clrText, selectedText);
    }
  }

  const COLORREF oldText = dc->SetTextColor(text);
  rect.DeflateRect(3, 0);
  const CString name = GetName();
  dc->DrawText(name, rect, kCaptionFormat);
  // Measured against the width left after the inset: in a rectangle 100 wide the text has 94, so a
  // name 95 wide counts as truncated.
  m_bNameTruncated = rect.Width() < dc->GetTextExtent(name).cx;
  dc->SetTextColor(oldText);
}

void CDovoGridRow::OnDrawExpandBox(CDC* dc, CRect rect) {
  // An expanded row without sub-rows is still drawn as closed.
  const BOOL opened = m_bExpanded && !m_lstSubItems.IsEmpty();
  if (m_pGrid->m_bIsPrinting) {
    PrintExpandBox(dc, rect, opened);
    return;
  }
  const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  // Adding 0.5 rounds to the nearest pixel: 9 at a scale of 1.5 is 13.5 and becomes 14.
  int size = DpiScaled() ? static_cast<int>(kExpandBoxSize * dovoGlobalData.m_dpiScale + 0.5) : kExpandBoxSize;
  size = std::min(size, rect.Width());
  CRect box(centre.x, centre.y, centre.x + 1, centre.y + 1);
  // Growing a one-pixel rectangle by the same amount on each side keeps the box centred and its
  // width odd: size 9 gives 4 + 1 + 4 = 9, size 14 gives 7 + 1 + 7 = 15.
  box.InflateRect(size / 2, size / 2);

  const CDovoGridColors::ColorData& group = m_pGrid->m_ColorData.m_GroupColors;
  COLORREF colour = dovoGlobalData.m_colorBtnText;
  // The group text colour is used only together with a group background.
  if (group.m_clrBackground != kNoColor && group.m_clrText != kNoColor) colour = group.m_clrText;

  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (m_pGrid->IsControlBarColors()) {
    look->OnDrawGridExpandingBox(dc, box, opened, colour);
  } else {
    look->OnDrawExpandingBox(dc, box, opened, colour);
  }
}

void CDovoGridRow::OnDrawRowMarker(CDC* dc, CRect rect) {
  if (m_pGrid->m_bIsPrinting) return;
  const int size = std::min(rect.Width(), kExpandBoxSize);
  const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  CRect square(centre.x, centre.y, centre.x + 1, centre.y + 1);
  square.InflateRect(size / 2, size / 2);
  const COLORREF background =
      OrDefault(m_pGrid->m_ColorData.m_LeftOffsetColors.m_clrBackground, dovoGlobalData.m_colorWindow);
  // The extended style can only be read from an existing window, hence the handle check first.
  const bool mirrored = m_pGrid->GetSafeHwnd() != nullptr && (m_pGrid->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  CDovoGlyphImages::Draw(dc, mirrored ? kRowMarkerGlyphMirrored : kRowMarkerGlyph, square.TopLeft(),
                         CDovoGlyphImages::GetStateByColor(background, TRUE), square.Size());
}

void CDovoGridRow::OnDrawItems(CDC* dc, CRect rect) {
  rect.NormalizeRect();
  CDovoGridCtrl& grid = *m_pGrid;
  const CDovoGridColumnsInfo& columns = grid.m_Columns;
  const int frozenEdge = grid.m_rectList.left + columns.GetFrozenWidth();

  // The cells have to exist before the loop reads m_arrItems.
  MakeItems();
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    CDovoGridItem* item = m_arrItems[i];
    const CRect itemRect = item->GetRect();
    if (itemRect.IsRectEmpty()) continue;
    if (item->GetMergedRangeObject() != nullptr) {
      // The grid draws the block once, over all its cells, after the rows.
      if (grid.m_lstMergedToDraw.Find(item) == nullptr) grid.m_lstMergedToDraw.AddTail(item);
      continue;
    }

    CRect clip = itemRect;
    clip.NormalizeRect();
    // Scrolled cells must not paint over the frozen columns. With the edge at 120, a cell at
    // 100..180 is clipped to 120..180 and one at 40..110 is skipped.
    if (columns.HasFrozenColumns() && !columns.IsColumnFrozen(item->GetColumnId())) {
      clip.left = std::max<int>(clip.left, frozenEdge);
      if (clip.left >= clip.right) continue;
    }
    clip.IntersectRect(clip, rect);
    if (grid.m_bLinesInRowsOnly) {
      CRect lines = item->GetGridLinesRect();
      // Under a wider row above, the cell draws its own top line.
      if (lines.top == 0 && itemRect.left < grid.m_nLastRowRight) lines.top = 1;
      // Done after the cut to the row's rectangle, so that grid lines just outside the cell stay
      // within the clip.
      clip.InflateRect(lines.left, lines.top, lines.right, lines.bottom);
    }
    // Cells past the list's edge, or outside what this paint uncovered,
    // would measure and draw their text for nothing.
    if (!dc->RectVisible(clip)) continue;

    // Restoring after each cell undoes what the cell changed in the device context and brings back
    // the former clip region, against which RectVisible tests the next cell.
    const int saved = dc->SaveDC();
    CRgn region;
    region.CreateRectRgnIndirect(clip);
    dc->SelectClipRgn(&region);
    // The cell gets its full rectangle, not the clipped one, so a partly hidden cell keeps its
    // text layout.
    item->OnDrawValue(dc, itemRect);
    if (grid.m_bLinesInRowsOnly) item->OnDrawBorders(dc, itemRect);
    if (!item->GetButtonRect().IsRectEmpty()) item->OnDrawButton(dc, item->GetButtonRect());
    dc->RestoreDC(saved);
  }
}
