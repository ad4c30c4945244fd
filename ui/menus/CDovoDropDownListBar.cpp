/*
 * Measures, paints and hit-tests the rows of a drop-down list without storing items of its own.
 * For measuring and painting it builds a temporary menu button from the list's text and command ID
 * and hands it to the list, which may pass it on to a ribbon combo. Painting and hit testing share
 * one top index, visible count and row height, so the row under the mouse is the row drawn there.
 */
#include "ui/menus/CDovoDropDownListBar.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoDropDownList.h"

namespace {

// Space around an item's text, in pixels at scale 1.0; the list draws the
// text as far in.
const int kTextMarginX = 6;
const int kTextMarginY = 2;
// The frame around the rows.
const int kBorder = 1;

// The fraction is dropped: 6 pixels at scale 1.25 give 7.
int Scaled(int pixels) { return static_cast<int>(pixels * dovoGlobalData.m_dpiScale); }

}  // namespace

BEGIN_MESSAGE_MAP(CDovoDropDownListBar, CDovoPopupMenuBar)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CDovoDropDownListBar::CDovoDropDownListBar(CDovoDropDownList& list) : m_list(list) {}

CFont& CDovoDropDownListBar::ItemFont() const { return dovoGlobalData.m_fontMain; }

// Takes off the frame that CalcSize adds. Five rows of 18 need a client 92 high, and 92 - 2 = 90
// divides back into 5 rows.
int CDovoDropDownListBar::GetRowsHeight() const {
  CRect rectClient;
  GetClientRect(rectClient);
  return rectClient.Height() - 2 * kBorder;
}

int CDovoDropDownListBar::GetScrolledItemCount() const { return m_list.GetCount(); }

void CDovoDropDownListBar::AdjustLocations() {
  if (GetSafeHwnd() != nullptr) Invalidate();
}

int CDovoDropDownListBar::GetRowHeight() const { return dovoGlobalData.m_textHeight + 2 * Scaled(kTextMarginY); }

CSize CDovoDropDownListBar::CalcSize(BOOL /*bVertical*/) const {
  int width = GetEmptyMenuSize().cx;
  if (CWnd* owner = m_list.GetOwnerWindow(); owner != nullptr && owner->GetSafeHwnd() != nullptr) {
    CRect rectOwner;
    owner->GetWindowRect(rectOwner);
    width = std::max(width, rectOwner.Width());
  }
  // A screen DC, so the size can be worked out before the bar has a window.
  CClientDC dc(nullptr);
  CFont* oldFont = dc.SelectObject(&ItemFont());
  for (int index = 0; index < m_list.GetCount(); ++index) {
    CDovoToolbarMenuButton item;
    MakeItem(index, item);
    const CSize textSize(static_cast<int>(dc.GetTextExtent(item.m_strText).cx) + 2 * Scaled(kTextMarginX),
                         GetRowHeight());
    // Rows share one height, so only the width of the answer counts.
    width = std::max(width, static_cast<int>(m_list.OnGetItemSize(&dc, &item, textSize).cx));
  }
  dc.SelectObject(oldFont);
  // CalcVisibleCount answers 1 for an empty list, so the empty menu's height is used instead.
  if (m_list.GetCount() == 0) return CSize(width, GetEmptyMenuSize().cy);
  return CSize(width, m_list.CalcVisibleCount() * GetRowHeight() + 2 * kBorder);
}

void CDovoDropDownListBar::MakeItem(int nIndex, CDovoToolbarMenuButton& item) const {
  item.m_nID = CDovoDropDownList::GetItemCommand(nIndex);
  m_list.GetText(nIndex, item.m_strText);
}

int CDovoDropDownListBar::HitTestRow(CPoint point) const {
  CRect rectClient;
  GetClientRect(rectClient);
  if (!rectClient.PtInRect(point)) return -1;
  // With rows of 18 and item 3 at the top, y = 40 gives 39 / 18 = 2, which is item 5.
  const int row = (point.y - kBorder) / GetRowHeight();
  const int index = m_list.GetTopIndex() + row;
  // The frame needs its own test: at y = 0 the division rounds -1 / 18 to 0 and would hit the
  // first row.
  return point.y >= kBorder && row < m_list.GetVisibleCount() && index < m_list.GetCount() ? index : -1;
}

CRect CDovoDropDownListBar::GetRowRect(int nIndex) const {
  const int row = nIndex - m_list.GetTopIndex();
  if (nIndex < 0 || nIndex >= m_list.GetCount() || row < 0 || row >= m_list.GetVisibleCount()) return CRect();
  CRect rectClient;
  GetClientRect(rectClient);
  return CRect(rectClient.left + kBorder, kBorder + row * GetRowHeight(), rectClient.right - kBorder,
               kBorder + (row + 1) * GetRowHeight());
}

// OnPaint fills the whole client, so erasing first would only add flicker.
BOOL CDovoDropDownListBar::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoDropDownListBar::OnPaint() {
  CPaintDC dc(this);
  CRect rectClient;
  GetClientRect(rectClient);
  dc.FillRect(rectClient, &dovoGlobalData.m_brushWindow);
  CFont* oldFont = dc.SelectObject(&ItemFont());
  dc.SetBkMode(TRANSPARENT);
  const int last = std::min(m_list.GetCount(), m_list.GetTopIndex() + m_list.GetVisibleCount());
  for (int index = m_list.GetTopIndex(); index < last; ++index) {
    CDovoToolbarMenuButton item;
    MakeItem(index, item);
    // OnDrawItem places the text by this rectangle, so it must be set first.
    item.m_rect = GetRowRect(index);
    const BOOL selected = index == m_list.GetCurSel();
    if (selected) dc.FillRect(item.m_rect, &dovoGlobalData.m_brushSelection);
    dc.SetTextColor(selected ? dovoGlobalData.m_colorSelectionText : dovoGlobalData.m_colorWindowText);
    m_list.OnDrawItem(&dc, &item, selected);
  }
  dc.SelectObject(oldFont);
  // Drawn last, so that no item drawing covers the frame.
  dc.Draw3dRect(rectClient, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorShadow);
}

void CDovoDropDownListBar::OnMouseMove(UINT /*nFlags*/, CPoint point) {
  const int index = HitTestRow(point);
  if (index >= 0) m_list.MoveHighlightTo(index);
}

void CDovoDropDownListBar::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
  const int index = HitTestRow(point);
  // Choosing closes the list, so it stays the last step.
  if (index >= 0) m_list.ChooseItem(index);
}
