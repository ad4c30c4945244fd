/*
 * Puts a colour theme into force. The colours are stored first, CreateBrushesAndPens runs on the
 * stored set, the scroll bars follow, and the items of the rows are told last, before an optional
 * immediate repaint. The getters pick single colours and the bold font, with kNoColor meaning that
 * no colour was chosen.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);

void RedrawNow(CWnd& wnd) {
  if (wnd.GetSafeHwnd() != nullptr) wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

}  // namespace

void CDovoGridCtrl::SetColorTheme(const CDovoGridColors& colors, BOOL redraw, BOOL copyFieldByField) {
  if (copyFieldByField) {
    m_ColorData.CopyFrom(colors);
  } else {
    m_ColorData = colors;
  }
  CreateBrushesAndPens();
  // Has to follow the copy, as the assignment may bring in the flag of the caller's colours.
  m_ColorData.m_ControlData.m_bLookColorSet =
      m_bVisualManagerStyle ? CDovoVisualManager::GetInstance()->IsGridColorSetFlagOn() : FALSE;

  // The background alone decides: without one, both bars take the grid's own scroll bar style,
  // whatever the other scroll bar colours say.
  if (colors.m_ScrollBarColors.m_clrBackground != kNoColor) {
    ApplyScrollBarColors(m_wndVertScrollBar, colors.m_ScrollBarColors, TRUE);
    ApplyScrollBarColors(m_wndHorzScrollBar, colors.m_ScrollBarColors, TRUE);
  } else {
    ApplyScrollBarStyle(m_wndVertScrollBar);
    ApplyScrollBarStyle(m_wndHorzScrollBar);
  }
  UpdateItemColors();
  if (redraw) RedrawNow(*this);
}

void CDovoGridCtrl::ApplyScrollBarColors(CDovoScrollBar& scrollBar, const ScrollBarColors& colors, BOOL redraw) {
  scrollBar.SetColors(colors, redraw);
}

void CDovoGridCtrl::ApplyScrollBarStyle(CDovoScrollBar& scrollBar) {
  scrollBar.m_nVisualStyle = m_nScrollBarStyle;
  RedrawNow(scrollBar);
}

// Returns the number of rows walked, including those skipped as missing or packed.
int CDovoGridCtrl::UpdateItemColors() {
  const int rows = GetRowCount(FALSE);
  for (int id = 0; id < rows; ++id) {
    CDovoGridRow* row = GetRow(id);
    // Packed cells take the colours in force when their items are made.
    if (row == nullptr || row->HasPackedCells()) continue;
    for (int column = 0; column < row->GetItemCount(); ++column) {
      CDovoGridItem* item = row->GetItem(column);
      if (item != nullptr) item->OnColorsChanged();
    }
  }
  return rows;
}

// A selected row gets kNoColor, so the caller needs a colour of its own for it.
COLORREF CDovoGridCtrl::GetPreviewTextColor(BOOL selected) const {
  return selected ? kNoColor : m_ColorData.m_clrPreviewText;
}

COLORREF CDovoGridCtrl::GetGroupTextColor() const {
  const COLORREF text = m_ColorData.m_GroupColors.m_clrText;
  return text != kNoColor ? text : dovoGlobalData.m_colorWindowText;
}

// While no scaled bold font exists, the unscaled one stands in, so the result is never null.
CFont* CDovoGridCtrl::GetBoldFont(BOOL scaled) {
  if (scaled && m_fontScaledBold.GetSafeHandle() != nullptr) return &m_fontScaledBold;
  return &m_fontBold;
}
