/*
 * Paints a check box in front of the text of list items and keeps the checks and enabled states in
 * m_items, indexed like the list. WindowProc sees the messages before the list does: it shifts
 * m_items along with insertions and deletions, and turns clicks on the box and the space bar into
 * toggles. A toggle changes the state, invalidates the item and tells the parent; DrawItem then
 * paints from m_items.
 */
#include "platform/mfc/CCheckListBox.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/mfc/CDC.h"

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

namespace {

const int kCheckSize = 13;
const int kCheckMargin = 2;

}  // namespace

CCheckListBox::CCheckListBox() : m_nStyle(BS_AUTOCHECKBOX) {}

BOOL CCheckListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // Without an owner-draw style the control would paint the items itself and never ask for
  // DrawItem.
  if ((dwStyle & LBS_OWNERDRAWVARIABLE) == 0) dwStyle |= LBS_OWNERDRAWFIXED;
  return CListBox::Create(dwStyle | LBS_HASSTRINGS, rect, pParentWnd, nID);
}

int CCheckListBox::MinimumItemHeight() const {
  // The box needs its margins; the text needs the font's height.
  int nHeight = kCheckSize + 2 * kCheckMargin;
  HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  HDC hDC = ::GetDC(m_hWnd);
  // With no font set, the measurement uses whatever font the DC already has.
  HGDIOBJ hOld = hFont != nullptr ? ::SelectObject(hDC, hFont) : nullptr;
  TEXTMETRIC tm = {};
  ::GetTextMetrics(hDC, &tm);
  if (hOld != nullptr) ::SelectObject(hDC, hOld);
  ::ReleaseDC(m_hWnd, hDC);
  // A text height of 16 gives max(17, 18) = 18; with 13 the box decides, max(17, 15) = 17.
  return std::max(nHeight, static_cast<int>(tm.tmHeight) + 2);
}

void CCheckListBox::PreSubclassWindow() {
  CListBox::PreSubclassWindow();
  // A list from a dialog template was measured before it was ours.
  if ((GetStyle() & LBS_OWNERDRAWFIXED) != 0 && GetItemHeight(0) < MinimumItemHeight())
    SetItemHeight(0, static_cast<UINT>(MinimumItemHeight()));
}

void CCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  lpMeasureItemStruct->itemHeight = static_cast<UINT>(MinimumItemHeight());
}

CCheckListBox::ItemState& CCheckListBox::StateOf(int nIndex) {
  // Fills the gap with default entries. Callers check nIndex first, since a negative one would
  // become a huge size here. The reference holds only until m_items changes size again.
  if (m_items.size() <= static_cast<size_t>(nIndex)) m_items.resize(static_cast<size_t>(nIndex) + 1);
  return m_items[static_cast<size_t>(nIndex)];
}

void CCheckListBox::SetCheck(int nIndex, int nCheck) {
  // Bad indices are ignored. The parent is not told of changes made here, only of those by the
  // user.
  if (nIndex < 0 || nIndex >= GetCount()) return;
  StateOf(nIndex).nCheck = nCheck;
  InvalidateItem(nIndex);
}

int CCheckListBox::GetCheck(int nIndex) const {
  // m_items may be shorter than the list; an index past its end reads as unchecked without growing
  // it.
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_items.size()) return 0;
  return m_items[static_cast<size_t>(nIndex)].nCheck;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  StateOf(nIndex).bEnabled = bEnabled;
  InvalidateItem(nIndex);
}

BOOL CCheckListBox::IsEnabled(int nIndex) const {
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_items.size()) return TRUE;
  return m_items[static_cast<size_t>(nIndex)].bEnabled;
}

CRect CCheckListBox::OnGetCheckPosition(CRect, CRect rectCheckBox) { return rectCheckBox; }

CRect CCheckListBox::CheckRectOf(const CRect& rectItem) {
  // Centres the box vertically: an item from 0 to 17 gives a top of (17 - 13) / 2 = 2 and a bottom
  // of 15.
  const int nTop = rectItem.top + (rectItem.Height() - kCheckSize) / 2;
  const CRect rectBox(rectItem.left + kCheckMargin, nTop, rectItem.left + kCheckMargin + kCheckSize, nTop + kCheckSize);
  return OnGetCheckPosition(rectItem, rectBox);
}

int CCheckListBox::CheckFromPoint(CPoint point, BOOL& bInCheck) const {
  bInCheck = FALSE;
  BOOL bOutside = TRUE;
  const UINT nItem = ItemFromPoint(point, bOutside);
  // The nearest item may be named even for a point outside, so bOutside is tested too. The count
  // test covers an empty list.
  if (bOutside || static_cast<int>(nItem) >= GetCount()) return -1;
  CRect rectItem;
  GetItemRect(static_cast<int>(nItem), rectItem);
  // The cast is needed because OnGetCheckPosition is not const. Going through CheckRectOf keeps
  // the hit area in step with what DrawItem paints.
  const CRect rectBox = const_cast<CCheckListBox*>(this)->CheckRectOf(rectItem);
  // The whole strip in front of the text counts as the box.
  bInCheck = point.x >= rectItem.left && point.x < rectBox.right + kCheckMargin;
  return static_cast<int>(nItem);
}

void CCheckListBox::InvalidateItem(int nIndex) {
  CRect rect;
  // The background needs no erasing, because DrawItem fills the whole rectangle of an item.
  if (m_hWnd != nullptr && GetItemRect(nIndex, rect) != LB_ERR) InvalidateRect(rect, FALSE);
}

void CCheckListBox::NotifyCheckChange() {
  CWnd* pParent = GetParent();
  if (pParent != nullptr)
    pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
}

void CCheckListBox::ToggleByUser(int nIndex) {
  if (!IsEnabled(nIndex)) return;
  if (m_nStyle == BS_AUTOCHECKBOX) {
    // Any non-zero check is cleared, so 2 becomes 0 as well.
    SetCheck(nIndex, GetCheck(nIndex) == 0 ? 1 : 0);
  } else if (m_nStyle == BS_AUTO3STATE) {
    // Cycles 0, 1, 2 and back: (2 + 1) % 3 = 0.
    SetCheck(nIndex, (GetCheck(nIndex) + 1) % 3);
  }
  // Also reached for the non-automatic styles, where the check is still unchanged and the parent
  // decides about it.
  NotifyCheckChange();
}

LRESULT CCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      // Taken before the list adds the item, because m_items is first brought to this old length.
      const int nCountBefore = GetCount();
      const LRESULT nIndex = CListBox::WindowProc(message, wParam, lParam);
      if (nIndex >= 0) {
        // Items the list had before it was ours start unchecked.
        m_items.resize(static_cast<size_t>(nCountBefore));
        // nIndex is where the list really put the item, so sorted insertions work too. With 3
        // items and a new one at 1, the states at 1 and 2 move to 2 and 3.
        m_items.insert(m_items.begin() + std::min<LRESULT>(nIndex, nCountBefore), ItemState());
      }
      return nIndex;
    }
    case LB_DELETESTRING: {
      const LRESULT nResult = CListBox::WindowProc(message, wParam, lParam);
      // A failed deletion, or an item without an entry, leaves m_items as it is; otherwise the
      // later states move down by one.
      if (nResult != LB_ERR && wParam < m_items.size()) m_items.erase(m_items.begin() + static_cast<ptrdiff_t>(wParam));
      return nResult;
    }
    case LB_RESETCONTENT:
      m_items.clear();
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // Double and single clicks on the box act alike; a double click on
      // the text is the list's own.
      SetFocus();
      BOOL bInCheck = FALSE;
      const int nIndex = CheckFromPoint(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), bInCheck);
      if (nIndex >= 0 && bInCheck) {
        // The parent hears of the toggle before the list handles the click, so the selection may
        // still be the old one then.
        ToggleByUser(nIndex);
        // Passed on as a single click even for a double click, so the list does not take two quick
        // toggles for a double click on the item.
        return CListBox::WindowProc(WM_LBUTTONDOWN, wParam, lParam);
      }
      break;
    }
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) {
        // The item with the caret is toggled, selected or not, and the key still goes on to the
        // list.
        const int nIndex = GetCaretIndex();
        if (nIndex >= 0 && nIndex < GetCount()) ToggleByUser(nIndex);
      }
      break;
    default:
      break;
  }
  return CListBox::WindowProc(message, wParam, lParam);
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  // An item id of -1 comes from an empty list, where only the focus can be shown.
  if (lpDrawItemStruct->itemID == static_cast<UINT>(-1)) {
    if ((lpDrawItemStruct->itemState & ODS_FOCUS) != 0)
      ::DrawFocusRect(lpDrawItemStruct->hDC, &lpDrawItemStruct->rcItem);
    return;
  }
  HDC hDC = lpDrawItemStruct->hDC;
  const int nIndex = static_cast<int>(lpDrawItemStruct->itemID);
  const CRect rectItem(lpDrawItemStruct->rcItem);
  const CRect rectBox = CheckRectOf(rectItem);

  // The strip with the box keeps the window's colour; only the text shows
  // the selection.
  CRect rectStrip(rectItem);
  // With the default box the strip is 2 + 13 + 2 = 17 pixels wide, the same range CheckFromPoint
  // counts as the box.
  rectStrip.right = rectBox.right + kCheckMargin;
  ::FillRect(hDC, rectStrip, ::GetSysColorBrush(COLOR_WINDOW));
  UINT nState = DFCS_BUTTONCHECK;
  const int nCheck = GetCheck(nIndex);
  if (nCheck == 1) nState |= DFCS_CHECKED;
  // Replaces the state instead of adding to it, as the three-state box is another button type. The
  // inactive flag has to come after this or it would be lost.
  if (nCheck == 2) nState = DFCS_BUTTON3STATE | DFCS_CHECKED;
  const bool bEnabled = IsEnabled(nIndex) != FALSE;
  if (!bEnabled) nState |= DFCS_INACTIVE;
  CRect rectDraw(rectBox);
  ::DrawFrameControl(hDC, rectDraw, DFC_BUTTON, nState);

  CRect rectText(rectItem);
  rectText.left = rectStrip.right;
  const bool bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
  ::FillRect(hDC, rectText, ::GetSysColorBrush(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // A list without strings would return item data here instead of text.
  if ((GetStyle() & LBS_HASSTRINGS) != 0) {
    CString text;
    GetText(nIndex, text);
    const int nTextColor = !bEnabled ? COLOR_GRAYTEXT : bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
    const COLORREF crOldText = ::SetTextColor(hDC, ::GetSysColor(nTextColor));
    const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
    CRect rectLabel(rectText);
    rectLabel.left += kCheckMargin;
    ::DrawText(hDC, text, text.GetLength(), rectLabel, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    ::SetBkMode(hDC, nOldMode);
    ::SetTextColor(hDC, crOldText);
  }
  // Drawn last, because the focus rectangle is XORed onto the finished background.
  if ((lpDrawItemStruct->itemState & ODS_FOCUS) != 0) ::DrawFocusRect(hDC, rectText);
}
