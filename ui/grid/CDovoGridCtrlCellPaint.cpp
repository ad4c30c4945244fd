/*
 * Draws what cells have in common: fitted text, the selection's background and merged blocks. A
 * merged block is painted in two steps: QueueMergedItem notes a cell of it in m_lstMergedToDraw,
 * and OnDrawMergedItems later draws each noted block once, over its whole area, and empties the
 * list. UpdateMergedItems empties the same list but only refreshes the blocks' rectangles.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridMergedRange.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const UINT kEllipsisFormats = DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS;

// A cell shows one line: line breaks read as blanks.
CString AsOneLine(CString text, BOOL trimLeadingSpaces) {
  if (trimLeadingSpaces) text.TrimLeft();
  text.Replace(L"\r\n", L" ");
  text.Replace(L'\r', L' ');
  text.Replace(L'\n', L' ');
  return text;
}

// The text up to its n-th line break.
CString FirstLines(const CString& text, int lines) {
  int at = -1;
  for (int i = 0; i < lines; ++i) {
    at = text.Find(L'\n', at + 1);
    if (at < 0) return text;
  }
  return text.Left(at);
}

}  // namespace

// Returns TRUE when the text does not fit: too high for several lines, too wide for a single one.
// With calcOnly nothing is drawn, and only single-line text is measured.
BOOL CDovoGridCtrl::DrawItemText(CDC* dc, CString text, CRect rect, UINT format, LPCRECT clip, BOOL calcOnly) {
  const int saved = clip != nullptr ? dc->SaveDC() : 0;
  if (clip != nullptr) dc->IntersectClipRect(clip);
  BOOL clipped = FALSE;

  if ((format & DT_SINGLELINE) == 0 && !calcOnly) {
    format |= DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;
    CRect needed = rect;
    dc->DrawText(text, needed, format | DT_CALCRECT);
    TEXTMETRIC metrics = {};
    dc->GetTextMetrics(&metrics);
    const int lineHeight = std::max<int>(metrics.tmHeight, 1);
    int height = rect.Height();
    if (needed.Height() > height) {
      // Only whole lines are shown.
      height -= height % lineHeight;
      rect.bottom = rect.top + height;
      clipped = TRUE;
    }
    // DrawText centres vertically and aligns to the bottom only for single-line text, so several
    // lines are moved by hand. A text 32 high in a height of 50 starts 9 lower.
    if ((format & DT_VCENTER) != 0) rect.top += std::max((height - needed.Height()) / 2, 0);
    if ((format & DT_BOTTOM) != 0) rect.top = std::max<int>(rect.top, rect.bottom - needed.Height());
    const int lines = height / lineHeight;
    // Room for one line at most turns the text into a single line, which the next block then
    // treats like one asked for as such.
    if (lines <= 1) {
      format = (format & ~static_cast<UINT>(DT_WORDBREAK | DT_EDITCONTROL)) | DT_SINGLELINE;
    } else if (clipped) {
      text = FirstLines(text, lines);
      if ((format & kEllipsisFormats) != 0) text += L"...";
    }
  }
  if ((format & DT_SINGLELINE) != 0) {
    text = AsOneLine(text, m_bTrimLeadingSpaces);
    if (dc->GetTextExtent(text).cx > rect.Width()) {
      // What does not fit starts at the left, where its beginning shows.
      format &= ~static_cast<UINT>(DT_CENTER | DT_RIGHT);
      clipped = TRUE;
    }
  }
  if (!calcOnly) dc->DrawText(text, rect, format);
  if (clip != nullptr) dc->RestoreDC(saved);
  return clipped;
}

COLORREF CDovoGridCtrl::OnFillSelItem(CDC* dc, CRect rect) {
  const BOOL noBorder = !m_bGridLines;
  // The backgrounds are tried in turn: colours for a grid without focus, selection colours, the
  // brush, and last the visual manager. Each Draw that returns FALSE passes the choice on, and the
  // text colour returned belongs to the background that was drawn.
  if (!m_bFocused && m_ColorData.m_InactiveSelColors.Draw(dc, rect, noBorder)) {
    return m_ColorData.m_InactiveSelColors.m_clrText;
  }
  if (m_ColorData.m_SelColors.Draw(dc, rect, noBorder)) return m_ColorData.m_SelColors.m_clrText;
  if (m_brSelBackground.GetSafeHandle() != nullptr) {
    dc->FillRect(rect, &m_brSelBackground);
    return m_bFocused ? dovoGlobalData.m_colorSelectionText : dovoGlobalData.m_colorBtnText;
  }
  return CDovoVisualManager::GetInstance()->OnFillGridItem(this, dc, rect, TRUE, FALSE, FALSE);
}

// Row ids are tested as if counted from one: id 0 is odd, id 1 is even.
BOOL CDovoGridCtrl::IsOddRow(const CDovoGridItemID& id) const { return id.m_nRow % 2 == 0; }

void CDovoGridCtrl::QueueMergedItem(const CRect& rect, CDovoGridItem* item) {
  GridMergedRange* range = item != nullptr ? item->GetMergedRangeObject() : nullptr;
  if (range == nullptr || rect.bottom < m_rectList.top || rect.top > m_rectList.bottom) return;
  const CDovoGridItemID id = item->GetID();
  range->MarkPainted(rect, id);
  // Only the cell that the range names as its painted one is queued, and a cell painted again is
  // not queued twice.
  if (range->GetPaintedID() == id && m_lstMergedToDraw.Find(item) == nullptr) m_lstMergedToDraw.AddTail(item);
}

CRect CDovoGridCtrl::GetMergedBlockRect(const CDovoGridRange& range) const {
  CRect block;
  for (int rowId = range.m_nTop; rowId <= range.m_nBottom; ++rowId) {
    const CDovoGridRow* row = GetRow(rowId);
    if (row == nullptr) continue;
    for (int column = range.m_nLeft; column <= range.m_nRight; ++column) {
      const CDovoGridItem* item = row->GetItem(column);
      // Cells with an empty rectangle add nothing, so the block covers just the cells that have a
      // place; it is empty when none has.
      if (item != nullptr && !item->GetRect().IsRectEmpty()) block.UnionRect(block, item->GetRect());
    }
  }
  return block;
}

void CDovoGridCtrl::OnDrawMergedItems(CDC* dc) {
  CList<GridMergedRange*, GridMergedRange*> drawn;
  for (POSITION pos = m_lstMergedToDraw.GetHeadPosition(); pos != nullptr;) {
    CDovoGridItem* item = m_lstMergedToDraw.GetNext(pos);
    GridMergedRange* range = item->GetMergedRangeObject();
    // Several cells of one range can be in the list; the range is drawn for the first of them
    // only.
    if (range == nullptr || drawn.Find(range) != nullptr) continue;
    drawn.AddTail(range);
    const CRect block = GetMergedBlockRect(range->GetRange());
    range->SetRect(block);
    // The rectangle is stored and the mark cleared before the visibility test, so a block that is
    // not drawn also starts afresh the next time.
    range->ClearPainted();
    CRect clip;
    if (block.IsRectEmpty() || !clip.IntersectRect(block, m_rectList)) continue;
    // The block's lines fall one pixel outside it, as a cell's do.
    clip.InflateRect(0, 0, 1, 1);
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(clip);
    // The cell gets the whole block, not its visible part, so the layout does not depend on how
    // far the block is scrolled; the clip cuts off the rest.
    item->OnDrawValue(dc, block);
    if (m_bLinesInRowsOnly) item->OnDrawBorders(dc, block);
    dc->RestoreDC(saved);
  }
  m_lstMergedToDraw.RemoveAll();
}

void CDovoGridCtrl::UpdateMergedItems() {
  for (POSITION pos = m_lstMergedToDraw.GetHeadPosition(); pos != nullptr;) {
    GridMergedRange* range = m_lstMergedToDraw.GetNext(pos)->GetMergedRangeObject();
    if (range == nullptr) continue;
    range->SetRect(GetMergedBlockRect(range->GetRange()));
    range->ClearPainted();
  }
  m_lstMergedToDraw.RemoveAll();
}
