/*
 * Creates, places, sizes and shows the combo button's windows as its bar changes.
 * OnChangeParentWnd makes the combo, and an edit for a flat drop-down one, lays them out and then
 * brings window and stored lists into step. Moving, resizing and showing all lead to AdjustRect,
 * which derives the drawn combo, drop button and edit positions from the real combo window. In
 * flat mode that window is hidden by OnCalculateSize but still supplies the geometry. On a
 * vertical bar both windows are hidden and the base class gives the size.
 */
#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

constexpr UINT kRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | ES_WANTRETURN | ES_AUTOHSCROLL;
constexpr UINT kMoveOnly = SWP_NOZORDER | SWP_NOACTIVATE;

BOOL IsVisibleWindow(const CWnd* wnd) {
  return wnd != nullptr && wnd->GetSafeHwnd() != nullptr && (wnd->GetStyle() & WS_VISIBLE) != 0;
}

void ShowIfExists(CWnd* wnd, int command) {
  if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->ShowWindow(command);
}

}  // namespace

// Customize mode counts as disabled: a disabled child takes no mouse input, which goes to its
// parent window instead.
BOOL CDovoToolbarComboBoxButton::IsShownDisabledNow() const {
  return CDovoToolBar::IsCustomizeMode() || (m_nStyle & TBBS_DISABLED) != 0;
}

void CDovoToolbarComboBoxButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarButton::OnChangeParentWnd(parent);
  if (m_pWndCombo != nullptr) {
    // The same parent keeps the windows and what they hold. For any other, null included, they are
    // destroyed and, on a live window, made anew.
    if (parent != nullptr && m_pWndCombo->GetSafeHwnd() != nullptr && m_pWndCombo->GetParent() == parent) return;
    DestroyWindows();
  }
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) return;
  const BOOL disabled = IsShownDisabledNow();
  CRect rect = m_rect;
  rect.DeflateRect(2, 0);
  // The height given to a drop-down combo covers its open list; the closed part takes its height
  // from the font.
  rect.bottom = rect.top + m_nDropDownHeight;
  m_pWndCombo = CreateCombo(parent, rect);
  if (m_pWndCombo == nullptr) return;
  m_pWndCombo->EnableWindow(!disabled);
  m_pWndCombo->RedrawWindow(nullptr, nullptr, kRedraw);
  if (m_bFlat && (m_dwStyle & 3) == CBS_DROPDOWN) {
    const DWORD editStyle = kEditStyle | (m_dwStyle & WS_TABSTOP);
    m_pWndEdit = CreateEdit(parent, rect, editStyle);
    if (m_pWndEdit == nullptr) return;
    m_pWndEdit->SetFont(&dovoGlobalData.m_fontMain);
    m_pWndEdit->SetOwner(parent->GetOwner());
    m_pWndEdit->EnableWindow(!disabled);
    m_pWndEdit->RedrawWindow(nullptr, nullptr, kRedraw);
  }
  AdjustRect();
  m_pWndCombo->SetFont(&dovoGlobalData.m_fontMain);
  // A CreateCombo override may hand back a combo that is already filled. Its items and selection
  // then replace the stored ones instead of being overwritten.
  if (m_pWndCombo->GetCount() < 1) {
    m_pWndCombo->ResetContent();
    POSITION data = m_lstItemData.GetHeadPosition();
    for (POSITION item = m_lstItems.GetHeadPosition(); item != nullptr;) {
      const int index = m_pWndCombo->AddString(m_lstItems.GetNext(item));
      // The data go to the index AddString answers, which under CBS_SORT may differ from the
      // loop's order. The data list must be as long as the item list, since its position is not
      // tested.
      m_pWndCombo->SetItemData(index, m_lstItemData.GetNext(data));
    }
    if (m_iSelIndex != -1) m_pWndCombo->SetCurSel(m_iSelIndex);
  } else {
    ReadItemsFromWindow();
    m_iSelIndex = m_pWndCombo->GetCurSel();
  }
  // With no selection, or index 4 among three items, m_strEdit keeps the text it had.
  if (m_iSelIndex != -1 && m_iSelIndex < m_pWndCombo->GetCount()) {
    m_pWndCombo->GetLBText(m_iSelIndex, m_strEdit);
    m_pWndCombo->SetWindowText(m_strEdit);
    if (m_pWndEdit != nullptr) m_pWndEdit->SetWindowText(m_strEdit);
  }
}

// The caller owns the result. Null means Create failed and the object is already deleted.
CDovoComboBox* CDovoToolbarComboBoxButton::CreateCombo(CWnd* pWndParent, const CRect& rect) {
  auto* combo = new CDovoComboBox;
  if (!combo->Create(m_dwStyle, rect, pWndParent, m_nID)) {
    delete combo;
    return nullptr;
  }
  // Typed text is kept and stored: no longer than an item.
  combo->LimitText(kMaxItemLength);
  return combo;
}

CDovoComboEdit* CDovoToolbarComboBoxButton::CreateEdit(CWnd* pWndParent, const CRect& rect, DWORD dwEditStyle) {
  auto* edit = new CDovoComboEdit(*this);
  if (!edit->Create(dwEditStyle, rect, pWndParent, m_nID)) {
    delete edit;
    return nullptr;
  }
  edit->SetLimitText(kMaxItemLength);
  if (!m_strPrompt.IsEmpty()) edit->SetPrompt(m_strPrompt, m_clrPrompt);
  return edit;
}

// Works from m_rect, lets the combo window settle its own height and writes the outcome back to
// m_rect. Without a usable window, rectangle or horizontal bar, both derived rectangles are
// emptied.
void CDovoToolbarComboBoxButton::AdjustRect() {
  if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr || m_rect.IsRectEmpty() || !m_bHorz) {
    m_rectCombo.SetRectEmpty();
    m_rectButton.SetRectEmpty();
    return;
  }
  const BOOL labelBelow = m_bTextBelow && !m_strText.IsEmpty();
  if (m_bCenterVert && !labelBelow) {
    // The nearest toolbar among the ancestors gives the row height. A row of 30 and a rectangle of
    // 22 give an offset of 4; a rectangle taller than its row is not moved.
    for (CWnd* ancestor = m_pWndCombo->GetParent(); ancestor != nullptr; ancestor = ancestor->GetParent()) {
      const auto* bar = dynamic_cast<const CDovoToolBar*>(ancestor);
      if (bar == nullptr) continue;
      const int offset = (bar->GetRowHeight() - m_rect.Height()) / 2;
      if (offset > 0) {
        m_rectButton.OffsetRect(0, offset);
        m_rectCombo.OffsetRect(0, offset);
        m_rect.OffsetRect(0, offset);
      }
      break;
    }
  }
  m_pWndCombo->SetWindowPos(nullptr, m_rect.left + 1, m_rect.top, m_rect.Width() - 2, m_nDropDownHeight, kMoveOnly);
  m_pWndCombo->SetEditSel(-1, 0);
  // Windows decides the height of the closed combo, so the real rectangle is read back and turned
  // into the parent's coordinates.
  m_pWndCombo->GetWindowRect(&m_rectCombo);
  m_pWndCombo->GetParent()->ScreenToClient(&m_rectCombo);
  if (!m_bFlat) {
    m_rectButton.SetRectEmpty();
    return;
  }
  m_rectButton = m_rectCombo;
  // Two glyph widths, less 2 pixels on each side: with a glyph 9 wide and the combo's right edge
  // at 159, the button runs from 143 to 157.
  m_rectButton.left = m_rectButton.right - 2 * CDovoGlyphImages::Size().cx;
  m_rectButton.DeflateRect(2, 2);
  // Undoes the one-pixel inset given to the window: 10 to 160 became 11 to 159 and is 10 to 160
  // again, so repeated calls do not narrow the button.
  m_rect.left = m_rectCombo.left - 1;
  m_rect.right = m_rectCombo.right + 1;
  // With a label below, m_rect keeps its height so that the label still has room.
  if (!labelBelow) {
    m_rect.top = m_rectCombo.top;
    m_rect.bottom = m_rectCombo.bottom;
  }
  if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) {
    // The edit must stop short of the drop button. With m_rect from 10 to 160 and a button 14 wide
    // it starts at 14 and is 128 wide, ending at 142, just before the button's 143.
    m_pWndEdit->SetWindowPos(nullptr, m_rect.left + 4, m_rect.top + 3, m_rect.Width() - m_rectButton.Width() - 8,
                             m_rectCombo.Height() - 6, kMoveOnly);
  }
}

void CDovoToolbarComboBoxButton::OnMove() {
  if (m_pWndCombo != nullptr) AdjustRect();
}

void CDovoToolbarComboBoxButton::OnSize(int width) {
  m_iWidth = width;
  m_rect.right = m_rect.left + m_iWidth;
  if (m_pWndCombo != nullptr) AdjustRect();
}

CSize CDovoToolbarComboBoxButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
  m_bHorz = bHorz;
  m_sizeText = CSize(0, 0);
  if (!m_bVisible) {
    // An invisible button takes no space, but its windows are separate children and would stay on
    // the bar unless hidden here.
    if (m_bFlat && IsVisibleWindow(m_pWndEdit)) m_pWndEdit->ShowWindow(SW_HIDE);
    if (IsVisibleWindow(m_pWndCombo)) m_pWndCombo->ShowWindow(SW_HIDE);
    return CSize(0, 0);
  }
  if (m_bFlat && IsVisibleWindow(m_pWndCombo)) m_pWndCombo->ShowWindow(SW_HIDE);
  if (!bHorz) {
    ShowIfExists(m_pWndCombo, SW_HIDE);
    ShowIfExists(m_pWndEdit, SW_HIDE);
    return CDovoToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
  }
  if (!m_bFlat && !m_bIsHidden) ShowIfExists(m_pWndCombo, SW_SHOWNOACTIVATE);
  if (m_bTextBelow && !m_strText.IsEmpty()) {
    CRect label(0, 0, m_iWidth, sizeDefault.cy);
    // DT_CALCRECT only measures, wrapping the label at the button's width. Just the height enters
    // the result: a combo 22 high over a label of 13 gives 35.
    pDC->DrawText(m_strText, label, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    m_sizeText = label.Size();
  }
  int height = sizeDefault.cy;
  if (m_pWndCombo != nullptr && m_pWndCombo->GetSafeHwnd() != nullptr) {
    CRect window;
    m_pWndCombo->GetWindowRect(window);
    height = window.Height();
  }
  // The edit belongs over a combo that is drawn, not over a visible combo window, so it appears
  // only while that window is hidden.
  if (!m_bIsHidden && m_pWndEdit != nullptr && !IsVisibleWindow(m_pWndCombo)) {
    ShowIfExists(m_pWndEdit, SW_SHOWNOACTIVATE);
  }
  return CSize(m_iWidth, height + m_sizeText.cy);
}

void CDovoToolbarComboBoxButton::OnShow(BOOL bShow) {
  const BOOL shown = bShow && m_bHorz;
  if (shown) {
    // The windows are placed before they are shown, so they do not appear at an old position.
    OnMove();
    if (!m_bFlat) ShowIfExists(m_pWndCombo, SW_SHOWNOACTIVATE);
  } else {
    ShowIfExists(m_pWndCombo, SW_HIDE);
  }
  ShowIfExists(m_pWndEdit, shown ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CDovoToolbarComboBoxButton::SetStyle(UINT style) {
  CDovoToolbarButton::SetStyle(style);
  // Asked after the base has taken the new style; the children have enabled states of their own
  // and must be switched along.
  const BOOL disabled = IsShownDisabled();
  for (CWnd* child : {static_cast<CWnd*>(m_pWndCombo), static_cast<CWnd*>(m_pWndEdit)}) {
    if (child == nullptr || child->GetSafeHwnd() == nullptr) continue;
    child->EnableWindow(!disabled);
    child->RedrawWindow(nullptr, nullptr, kRedraw);
  }
}

void CDovoToolbarComboBoxButton::OnGlobalFontsChanged() {
  for (CWnd* child : {static_cast<CWnd*>(m_pWndEdit), static_cast<CWnd*>(m_pWndCombo)}) {
    // A control keeps using the font handle it was given, so a changed global font has to be
    // handed to each window again.
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->SetFont(&dovoGlobalData.m_fontMain, TRUE);
  }
}
