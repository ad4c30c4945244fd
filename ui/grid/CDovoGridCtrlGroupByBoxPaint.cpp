/*
 * Paints the group-by box, on screen or on paper. OnDrawGroupByBox fills the background and
 * settles the text colour, then draws the grouped columns as items joined by lines; with no
 * grouped column it shows a prompt, on screen only. When printing, colours and row height come
 * from m_PrintParams and distances go through its scaling. The text colour is put back at the end,
 * which also covers the change that DrawGroupByPrompt makes.
 */
#include <algorithm>

#include "ui/foundation/CDovoLocalResource.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The group-by items step down from the box's corner like a staircase; the
// hit tests lay them out the same way.
const int kItemsLeft = 9;
const int kItemsTop = 7;
const int kItemPadding = 49 + 3;
const int kItemGap = 4;
const int kItemStep = 10;
const int kItemTextMargin = 3;
const int kItemImageMargin = 5;
// The connector runs down from under an item and across to the next.
const int kConnectorDrop = 4;
const int kConnectorRun = 10;
const int kPromptInset = 5;
const int kPromptMargin = 3;
const UINT kPromptString = 17064;
const UINT kPromptFormat = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

}  // namespace

void CDovoGridCtrl::OnDrawGroupByBox(CDC* pDC, CRect rect) {
  if (!m_bGroupByBox) return;
  COLORREF text = pDC->GetTextColor();
  if (m_bIsPrinting) {
    pDC->FillSolidRect(rect, m_PrintParams.backgroundColor);
    // -1 means that no print colour is set, and the text keeps the DC's own.
    if (m_PrintParams.textColor != static_cast<COLORREF>(-1)) text = m_PrintParams.textColor;
  } else {
    text = CDovoVisualManager::GetInstance()->OnFillGridGroupByBoxBackground(pDC, rect);
  }
  const COLORREF oldText = pDC->SetTextColor(text);
  if (m_Columns.GetGroupColumnCount() > 0) {
    DrawGroupByItems(pDC, rect);
  } else if (!m_bIsPrinting) {
    DrawGroupByPrompt(pDC, rect);
  }
  pDC->SetTextColor(oldText);
}

void CDovoGridCtrl::DrawGroupByItems(CDC* pDC, const CRect& box) {
  // Screen distances; on paper each is as long as it looks on the screen.
  const auto x = [this](int size) { return m_bIsPrinting ? m_PrintParams.ScaleX(size) : size; };
  const auto y = [this](int size) { return m_bIsPrinting ? m_PrintParams.ScaleY(size) : size; };
  const COLORREF line =
      m_bIsPrinting ? m_PrintParams.lineColor : CDovoVisualManager::GetInstance()->GetGridGroupByBoxLineColor();
  CPen pen(PS_SOLID, 1, line);
  CPen* oldPen = pDC->SelectObject(&pen);
  const int count = m_Columns.GetGroupColumnCount();
  const int height = (m_bIsPrinting ? m_PrintParams.rowHeight : m_nBaseRowHeight) + y(3);
  CPoint corner(box.left + x(kItemsLeft), box.top + y(kItemsTop));
  for (int position = 0; position < count; ++position) {
    const int column = m_Columns.GetGroupColumn(position);
    // A level without a column draws nothing, but the corner still moves by one gap and step.
    if (column != -1) {
      const int width = pDC->GetTextExtent(GetColumnName(column)).cx + x(kItemPadding);
      const CRect item(corner.x, corner.y, std::min<int>(corner.x + width, box.right),
                       std::min<int>(corner.y + height, box.bottom));
      // An item pushed past the box's edges has nothing left to show.
      if (!item.IsRectEmpty()) {
        if (m_bIsPrinting) pDC->FillSolidRect(item, m_PrintParams.backgroundColor);
        m_Columns.DrawColumn(pDC, column, item, kItemTextMargin, x(kItemImageMargin), m_bIsPrinting, FALSE, TRUE);
      }
      if (!item.IsRectEmpty() && position + 1 < count) {
        // On screen the line starts at right - 5, drops 4 and runs 10 to right + 5. LineTo leaves
        // out its end point, so the last pixel is at right + 4, where the next item begins.
        const int connector = item.right + x(kItemGap - kConnectorRun + 1);
        pDC->MoveTo(connector, item.bottom);
        pDC->LineTo(connector, item.bottom + y(kConnectorDrop));
        pDC->LineTo(connector + x(kConnectorRun), item.bottom + y(kConnectorDrop));
      }
      // The full width counts even for a clipped item. From a corner at 9, 7 on screen, a text 40
      // wide makes an item of 92, and the next starts at 105, 17.
      corner.x += width;
    }
    corner.Offset(x(kItemGap), y(kItemStep));
  }
  // The pen is destroyed on return and must not be selected in the DC by then.
  pDC->SelectObject(oldPen);
}

void CDovoGridCtrl::DrawGroupByPrompt(CDC* pDC, CRect area) {
  area.DeflateRect(kPromptInset, kPromptInset);
  CString prompt;
  {
    CDovoLocalResource libraryResources;
    prompt.LoadString(kPromptString);
  }
  // A prompt 200 wide gives 206, and the margins taken off below leave 200 for the text again; in
  // a narrower box it ends in an ellipsis.
  area.right = std::min<int>(area.right, area.left + pDC->GetTextExtent(prompt).cx + 2 * kPromptMargin);
  pDC->SetTextColor(CDovoVisualManager::GetInstance()->OnFillGridGroupByBoxTitleBackground(pDC, area));
  area.DeflateRect(kPromptMargin, kPromptMargin, kPromptMargin, 0);
  pDC->DrawText(prompt, area, kPromptFormat);
}
