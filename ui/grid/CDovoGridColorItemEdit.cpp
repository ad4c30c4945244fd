/*
 * Runs the editing side of a colour cell: a masked text box for typing a hex colour and a popup
 * colour bar opened by the cell's button. OnEdit creates the text box over the cell, OnUpdateValue
 * reads it back into m_Color, and OnEndEdit destroys it. OnClickButton opens the popup and keeps
 * its window in m_hPopup, which both focus handlers consult so that focus moving into the popup
 * does not count as leaving the cell.
 */
#include <algorithm>

#include "ui/grid/CDovoGridColorItem.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridColorPopup.h"
#include "ui/grid/GridColorText.h"
#include "ui/grid/GridItemFlags.h"

namespace {

const UINT kEditorId = 1;

// Where the text of a single-line cell sits, as the grid's editors place it.
int VerticalEditOffset(DWORD flags, int topOffset) {
  // Multi-line wins over the alignment flags, and bottom wins over top. With a topOffset of 3 the
  // result is 6 for bottom, 0 for top and 3 when neither flag is set.
  if ((flags & ItemMultiLine) != 0) return 0;
  if ((flags & ItemAlignBottom) != 0) return 2 * topOffset;
  if ((flags & ItemAlignTop) != 0) return 0;
  return topOffset;
}

}  // namespace

CWnd* CDovoGridColorItem::GetInPlaceWnd() const {
  return m_wndEdit.GetSafeHwnd() != nullptr ? const_cast<CDovoMaskEdit*>(&m_wndEdit) : nullptr;
}

CRect CDovoGridColorItem::GetInPlaceEditRect() {
  CDovoGridCtrl* grid = GetOwnerList();
  CRect rect = GetRect();
  const int cellHeight = rect.Height();
  rect.right = std::min(rect.right, grid->GetListRect().right);
  rect.DeflateRect(0, 2);
  // cellHeight was taken before the deflation, so the shift uses the full height of the cell. A
  // 20-pixel cell with an edit margin of 4 moves the left edge by 20 + 3 - 4 = 19.
  rect.left += cellHeight + 3 - grid->GetEditLeftMargin();
  rect.top += VerticalEditOffset(GetFlags(), grid->GetEditTopOffset());
  AdjustButtonRect();
  rect.right = GetButtonRect().left - 1;
  return rect;
}

BOOL CDovoGridColorItem::OnEdit(LPPOINT /*point*/) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || grid->GetSafeHwnd() == nullptr || !IsAllowEdit()) return FALSE;
  grid->OnBeginInplaceEdit(this);
  const CRect rect = GetInPlaceEditRect();
  m_wndEdit.EnableMask(L"AAAAAA", L"______", L' ');
  m_wndEdit.SetValidChars(L"01234567890ABCDEFabcdef");
  m_wndEdit.SetPrompt(m_strAutoColor, static_cast<COLORREF>(-1), TRUE);
  DWORD style = WS_CHILD | WS_VISIBLE;
  if (!IsEnabled()) style |= ES_READONLY;
  if (!m_wndEdit.Create(style, rect, grid, kEditorId)) {
    // OnBeginInplaceEdit has already run, so a failed creation still needs the matching end call.
    grid->OnEndInplaceEdit(this);
    return FALSE;
  }
  m_wndEdit.SetWindowText(GetLabel());
  m_wndEdit.SetFont(grid->GetFont());
  m_wndEdit.SetFocus();
  return TRUE;
}

BOOL CDovoGridColorItem::OnEndEdit() {
  if (m_wndEdit.GetSafeHwnd() == nullptr) return TRUE;
  m_wndEdit.DestroyWindow();
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid != nullptr && grid->GetSafeHwnd() != nullptr) grid->OnEndInplaceEdit(this);
  return TRUE;
}

BOOL CDovoGridColorItem::OnUpdateValue() {
  if (m_wndEdit.GetSafeHwnd() == nullptr) return TRUE;
  CString text;
  m_wndEdit.GetWindowText(text);
  COLORREF typed = m_Color;
  if (!ParseGridColorText(text, typed)) return FALSE;
  const COLORREF before = m_Color;
  if (CanUpdateData()) SetColor(typed);
  // Compares the stored colour, not the typed one: nothing is reported when CanUpdateData refuses
  // or the same colour was typed again.
  if (m_Color != before) OnValueChanged();
  return TRUE;
}

HWND CDovoGridColorItem::GetPopupWnd() const {
  // The stored handle can outlive its window, so IsWindow decides whether there still is a popup.
  return m_hPopup != nullptr && ::IsWindow(m_hPopup) ? m_hPopup : nullptr;
}

BOOL CDovoGridColorItem::OnKillFocus(CWnd* newFocus) {
  const HWND popup = GetPopupWnd();
  if (popup == nullptr) return TRUE;
  const HWND focus = newFocus != nullptr ? newFocus->GetSafeHwnd() : nullptr;
  // Answers FALSE only when the focus goes to the popup itself or to a window inside it; losing
  // the focus to no window at all answers TRUE.
  return focus != popup && (focus == nullptr || !::IsChild(popup, focus));
}

BOOL CDovoGridColorItem::OnEditKillFocus() { return !m_bOpeningPopup && GetPopupWnd() == nullptr; }

void CDovoGridColorItem::OnClickButton(CPoint /*point*/) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || grid->GetSafeHwnd() == nullptr) return;
  SetButtonDown(TRUE);
  Redraw();

  auto* popup = new GridColorPopup(grid, m_Colors, m_Color, m_nColumnsNumber, m_ColorAutomatic);
  popup->m_bEnabledInCustomizeMode = FALSE;
  CDovoColorBar& bar = popup->GetColorBar();
  if (!m_strOtherColor.IsEmpty()) bar.SetOtherButton(m_strOtherColor, !m_bStdColorDlg, TRUE);
  if (!m_strAutoColor.IsEmpty()) bar.SetAutomaticButton(m_strAutoColor, m_ColorAutomatic, TRUE);

  CPoint at(GetRect().left + 1, GetButtonRect().bottom + 1);
  grid->ClientToScreen(&at);
  m_hPopup = nullptr;
  // A popup that did not open is still ours to delete.
  // The popup takes the focus while it is made, before its handle is known.
  m_bOpeningPopup = TRUE;
  const BOOL opened = popup->Create(grid, at.x, at.y, nullptr, FALSE, FALSE);
  m_bOpeningPopup = FALSE;
  if (!opened) {
    delete popup;
    return;
  }
  m_hPopup = popup->GetSafeHwnd();
  // The handle is stored before this call, so the focus change it causes already finds the popup
  // through GetPopupWnd.
  bar.SetFocus();
}

void CDovoGridColorItem::ForgetPopup() {
  m_hPopup = nullptr;
  SetButtonDown(FALSE);
}
