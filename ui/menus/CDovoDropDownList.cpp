/*
 * Keeps the items and selection of a drop-down list, while its member bar draws the rows and
 * reports the mouse. Arrow keys, paging and hovering pass through MoveHighlightTo, which tells a
 * ribbon combo of real changes; clicks and Enter pass through ChooseItem, which reports the choice
 * and then closes the window. The scroll position is held by the bar and changed here in ScrollTo.
 * Command IDs count down from -200, so item 3 is -203 and GetItemIndex turns it back into 3.
 */
#include "ui/menus/CDovoDropDownList.h"

#include <algorithm>

#include "ui/ribbon/CDovoRibbonComboBox.h"

BEGIN_MESSAGE_MAP(CDovoDropDownList, CDovoPopupMenu)
ON_WM_KEYDOWN()
ON_WM_MOUSEACTIVATE()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CDovoDropDownList::CDovoDropDownList(CWnd* pWndOwner) : m_pWndOwner(pWndOwner), m_wndList(*this) {
  m_wndList.m_bListMode = TRUE;
  m_bUseScrollBar = TRUE;
}

CDovoDropDownList::CDovoDropDownList(CDovoRibbonComboBox* pRibbonCombo)
    : CDovoDropDownList(pRibbonCombo != nullptr ? pRibbonCombo->GetEditWindow() : nullptr) {
  m_pRibbonCombo = pRibbonCombo;
}

void CDovoDropDownList::AddString(LPCTSTR lpszItem) { m_items.emplace_back(lpszItem != nullptr ? lpszItem : L""); }

int CDovoDropDownList::SetCurSel(int nIndex) {
  const int previous = m_nCurSel;
  const BOOL inRange = nIndex >= 0 && nIndex < GetCount();
  if (!inRange && GetSafeHwnd() != nullptr) return -1;
  const int selection = inRange ? nIndex : -1;
  if (selection == m_nCurSel) return previous;
  m_nCurSel = selection;
  if (m_nCurSel >= 0) {
    if (m_nCurSel < GetTopIndex()) {
      ScrollTo(m_nCurSel);
    } else if (m_nCurSel >= GetTopIndex() + GetVisibleCount()) {
      // Scrolls just far enough to show the item as the last row: with 5 rows visible, selecting
      // item 7 makes 7 - 5 + 1 = 3 the top, showing 3 to 7.
      ScrollTo(m_nCurSel - GetVisibleCount() + 1);
    }
  }
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.Invalidate();
  return previous;
}

void CDovoDropDownList::GetText(int nIndex, CString& strText) const {
  if (nIndex >= 0 && nIndex < GetCount()) strText = m_items[static_cast<size_t>(nIndex)];
}

BOOL CDovoDropDownList::Track(CPoint point, CWnd* pWndOwner) {
  // The bar has no window to measure yet, so the decision rests on the maximum height.
  m_bScrollable = GetCount() > CalcVisibleCount();
  if (!Create(pWndOwner, point.x, point.y, nullptr, FALSE, TRUE)) return FALSE;
  // Runs after Create so that the clamp in ScrollTo can use the bar's real height.
  ScrollTo(std::max(m_nCurSel, 0));
  m_wndList.Invalidate();
  return TRUE;
}

BOOL CDovoDropDownList::ConsumesOutsideClick() const { return m_pRibbonCombo == nullptr; }

void CDovoDropDownList::OnChooseItem(UINT uidCmdID) {
  if (m_pRibbonCombo != nullptr) m_pRibbonCombo->OnSelectItem(GetItemIndex(uidCmdID));
}

// An index outside the items, such as -1 when Enter is pressed with no selection, chooses nothing
// but still closes the list. Closing comes last, after the combo has heard the choice.
void CDovoDropDownList::ChooseItem(int nIndex) {
  if (nIndex >= 0 && nIndex < GetCount()) {
    SetCurSel(nIndex);
    OnChooseItem(GetItemCommand(nIndex));
  }
  if (GetSafeHwnd() != nullptr) SendMessage(WM_CLOSE);
}

void CDovoDropDownList::MoveHighlightTo(int nIndex) {
  const int before = m_nCurSel;
  SetCurSel(nIndex);
  if (m_nCurSel != before) OnChangeHotItem(m_nCurSel);
}

void CDovoDropDownList::OnChangeHotItem(int index) {
  if (m_pRibbonCombo != nullptr) m_pRibbonCombo->NotifyHighlightListItem(index);
}

void CDovoDropDownList::OnDrawItem(CDC* pDC, CDovoToolbarMenuButton* pItem, BOOL bHighlight) {
  if (m_pRibbonCombo != nullptr &&
      m_pRibbonCombo->OnDrawDropListItem(pDC, GetItemIndex(pItem->m_nID), pItem, bHighlight)) {
    return;
  }
  // Items are plain text: an ampersand is shown, not a mnemonic.
  CRect rectText = pItem->m_rect;
  rectText.DeflateRect(kItemTextMargin, 0);
  pDC->DrawText(pItem->m_strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

CSize CDovoDropDownList::OnGetItemSize(CDC* pDC, CDovoToolbarMenuButton* pItem, CSize sizeDefault) {
  if (m_pRibbonCombo == nullptr) return sizeDefault;
  const CSize size = m_pRibbonCombo->OnGetDropListItemSize(pDC, GetItemIndex(pItem->m_nID), pItem, sizeDefault);
  // A zero size from the combo means it leaves the measuring to the default.
  return size == CSize(0, 0) ? sizeDefault : size;
}

int CDovoDropDownList::GetVisibleCount() const {
  if (m_wndList.GetSafeHwnd() == nullptr) return CalcVisibleCount();
  // At least 1 even for an empty list, so Page Up and Page Down always have a distance to move.
  return std::max(1, std::min(GetCount(), m_wndList.GetRowsHeight() / m_wndList.GetRowHeight()));
}

int CDovoDropDownList::CalcVisibleCount() const {
  if (m_nMaxHeight <= 0) return std::max(GetCount(), 1);
  // A maximum height of 100 with rows of 18 shows 5 of 10 items.
  return std::max(1, std::min(GetCount(), m_nMaxHeight / m_wndList.GetRowHeight()));
}

void CDovoDropDownList::MoveSelection(int rows) {
  // Also keeps the clamp below valid, since its upper bound would be -1 for an empty list.
  if (GetCount() == 0) return;
  // No selection sits before the first item going down, after the last going up.
  const int from = m_nCurSel >= 0 ? m_nCurSel : (rows > 0 ? -1 : GetCount());
  // With 8 items and 5 visible, Page Down from no selection goes to -1 + 5 = 4, and the next one
  // to 9, clamped to 7.
  MoveHighlightTo(std::clamp(from + rows, 0, GetCount() - 1));
}

void CDovoDropDownList::ScrollTo(int nTopIndex) {
  // The last page stays full: 10 items with 4 visible allow a top of at most 6.
  const int top = std::clamp(nTopIndex, 0, std::max(0, GetCount() - GetVisibleCount()));
  // Set before the early return, so the scroll bar is right even when the top row does not change.
  if (m_wndScrollBar.GetSafeHwnd() != nullptr) m_wndScrollBar.SetScrollPos(top);
  if (top == GetTopIndex()) return;
  m_wndList.m_nFirstVisibleRow = top;
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.Invalidate();
}

void CDovoDropDownList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  switch (nChar) {
    case VK_UP:
      MoveSelection(-1);
      break;
    case VK_DOWN:
      MoveSelection(1);
      break;
    case VK_PRIOR:
      MoveSelection(-GetVisibleCount());
      break;
    case VK_NEXT:
      MoveSelection(GetVisibleCount());
      break;
    case VK_RETURN:
      ChooseItem(m_nCurSel);
      break;
    case VK_ESCAPE:
      CDovoPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
      break;
    default:
      // The text box's key: it reaches the box from the message loop.
      break;
  }
}

// A click in the list must not take the focus from the text box, which
// closes the list when it loses it.
int CDovoDropDownList::OnMouseActivate(CWnd* /*pDesktopWnd*/, UINT /*nHitTest*/, UINT /*message*/) {
  return MA_NOACTIVATE;
}

BOOL CDovoDropDownList::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*point*/) {
  // One wheel notch forward is WHEEL_DELTA and moves the view up a row; the selection stays where
  // it is.
  ScrollTo(GetTopIndex() - zDelta / WHEEL_DELTA);
  return TRUE;
}
