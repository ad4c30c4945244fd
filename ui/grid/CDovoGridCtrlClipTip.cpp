#include "ui/grid/CDovoBaseFilterPopupMenu.h"
#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const int kToolTipTextMargin = 3;
// Flag of a group row that the grid made for grouping.
const DWORD kGeneratedGroupRow = 0x100;

}  // namespace

void CDovoGridCtrl::UpdateInplaceToolTip(CPoint point) {
  // An open filter popup has the mouse: no tip, and no capture taken from it.
  if (m_nDragColumn >= 0 || m_bTracking || m_bSelecting || CDovoBaseFilterPopupMenu::GetOpenMenu() != nullptr) return;
  CPoint screenPoint = point;
  ClientToScreen(&screenPoint);
  if (m_InplaceToolTip.GetSafeHwnd() != nullptr && m_InplaceToolTip.IsWindowVisible() &&
      m_InplaceToolTip.GetLastRect().PtInRect(screenPoint)) {
    return;
  }
  ReleaseGridCapture();
  if (!m_bInplaceToolTip) {
    m_InplaceToolTip.Deactivate();
    return;
  }
  if (m_pColumnChooser != nullptr && m_pColumnChooser->GetSafeHwnd() != nullptr) {
    CRect chooser;
    m_pColumnChooser->GetWindowRect(chooser);
    if (chooser.PtInRect(screenPoint)) {
      m_InplaceToolTip.Deactivate();
      return;
    }
  }

  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  int area = -1;
  CDovoGridRow* row = HitTest(point, id, item, &area);
  CString text;
  CRect rect;
  if (row != nullptr && area == 1) {
    rect = row->GetNameTooltipRect();
    if (point.x >= rect.left) text = row->GetNameTooltip();
  } else if (row != nullptr && area == 2) {
    const bool groupCaption =
        row->IsGroup() && (row->GetItemCount() == 0 || (row->GetFlags() & kGeneratedGroupRow) != 0);
    if (!groupCaption && item != nullptr) {
      // An open editor shows the whole text already.
      if (row->IsInPlaceEditing() && item == GetCurSelItem()) return;
      text = item->GetValueTooltip();
      rect = item->GetTooltipRect();
    } else if (groupCaption) {
      text = row->GetValueTooltip();
      rect = row->GetRect();
    }
  }
  if (text.IsEmpty()) {
    m_InplaceToolTip.Deactivate();
    return;
  }
  ClientToScreen(rect);
  if (rect.TopLeft() == m_InplaceToolTip.GetLastRect().TopLeft()) return;
  m_InplaceToolTip.SetTextMargin(kToolTipTextMargin);
  m_InplaceToolTip.SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), TRUE);
  m_InplaceToolTip.SetMultiLine(row->GetLines() > 1);
  m_InplaceToolTip.Track(rect, text);
  // Leaving the text is seen even outside the grid.
  SetCapture();
}
