/*
 * Makes the push buttons of the tab strip, chooses their glyphs and enabled state, and carries out
 * their clicks. Creation puts each button's handle into m_buttons; OnCommand uses that list to
 * tell its own buttons from other senders, and UpdateScrollButtons walks it to stop disabled ones.
 * A scroll click changes m_scrollOffset, has it clamped, and lays out and repaints only if the
 * value really moved. The style flags must be set before the buttons are made, as they decide
 * which buttons exist.
 */
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Glyph ids of the strip buttons.
constexpr int kGlyphClose = 5;
constexpr int kGlyphList = 13;
constexpr int kGlyphFlatRight = 14;
constexpr int kGlyphFlatLeft = 17;
constexpr int kGlyphFirst = 18;
constexpr int kGlyphLast = 19;
constexpr int kGlyphRight = 20;
constexpr int kGlyphLeft = 21;
constexpr int kGlyphRightDisabled = 22;
constexpr int kGlyphLeftDisabled = 23;
constexpr int kGlyphListHidden = 33;
// The dark glyphs of plain 3D tabs.
constexpr int kPlain3DVariant = 4;
constexpr int kAutoRepeatDelay = 50;
// Pixels a scroll command moves a strip that does not scroll by whole tabs.
constexpr int kScrollStep = 20;

// The library's texts.
constexpr UINT kTipClose = 16032;
constexpr UINT kTipScrollLeft = 16048;
constexpr UINT kTipScrollRight = 16049;
constexpr UINT kTipActiveFiles = 16050;

// An id without a string leaves the text empty rather than failing.
CString LoadLibraryString(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace

void CDovoTabWnd::CreateStripButtons() {
  // Only starting values: UpdateButtonGlyphs later replaces the variant and the repeat delay by
  // its own rules.
  const int creationVariant = m_flat || m_style4 || m_style5 ? 0 : kPlain3DVariant;
  if (m_flat) CreateStripButton(m_firstButton, kGlyphFirst, 0, -1);
  CreateStripButton(m_leftButton, m_flat ? kGlyphFlatLeft : kGlyphLeft, creationVariant,
                    m_flat ? -1 : kGlyphLeftDisabled);
  CreateStripButton(m_rightButton, m_flat ? kGlyphFlatRight : kGlyphRight, creationVariant,
                    m_flat ? -1 : kGlyphRightDisabled);
  if (m_flat) CreateStripButton(m_lastButton, kGlyphLast, 0, -1);
  CreateStripButton(m_closeTabButton, kGlyphClose, creationVariant, -1);
  if (!m_style4 && !m_style5) {
    m_leftButton.SetAutoRepeatDelay(kAutoRepeatDelay);
    m_rightButton.SetAutoRepeatDelay(kAutoRepeatDelay);
  }
  if (!m_flat) {
    m_leftButton.SetTooltip(LoadLibraryString(kTipScrollLeft));
    m_rightButton.SetTooltip(LoadLibraryString(m_hideOverflow ? kTipActiveFiles : kTipScrollRight));
    m_closeTabButton.SetTooltip(LoadLibraryString(kTipClose));
  }
}

// The buttons all get the id -1, so OnCommand can tell them apart by window handle alone. The
// empty rectangle keeps a button out of sight until it is given a place.
void CDovoTabWnd::CreateStripButton(CDovoTabButton& button, int glyph, int variant, int disabledGlyph) {
  button.Create(_T(""), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this, static_cast<UINT>(-1));
  button.m_nFlatStyle = CDovoButton::BUTTONSTYLE_FLAT;
  button.m_bDrawFocus = FALSE;
  button.SetStdImage(glyph, variant, disabledGlyph);
  m_buttons.AddTail(button.GetSafeHwnd());
}

int CDovoTabWnd::ButtonGlyphVariant() const { return IsPlain3D() ? kPlain3DVariant : 0; }

// Neighbouring glyph numbers are mirror images, so a right-to-left layout swaps them by one: left
// becomes 21 - 1 = 20, right 20 + 1 = 21, first 18 + 1 = 19 and last 19 - 1 = 18.
void CDovoTabWnd::UpdateButtonGlyphs() {
  // CreateStripButtons makes the left button in every style, so its missing window means there are
  // no buttons yet.
  if (m_leftButton.GetSafeHwnd() == nullptr) return;
  const int r = (GetExStyle() & WS_EX_LAYOUTRTL) != 0 ? 1 : 0;
  const int s = ButtonGlyphVariant();
  m_leftButton.SetStdImage(kGlyphLeft - r, s, kGlyphLeftDisabled - r);
  if (m_hideOverflow) {
    m_rightButton.SetStdImage(m_tabsHidden ? kGlyphListHidden : kGlyphList, s, kGlyphList);
  } else {
    m_rightButton.SetStdImage(kGlyphRight + r, s, kGlyphRightDisabled + r);
  }
  if (m_firstButton.GetSafeHwnd() != nullptr) m_firstButton.SetStdImage(kGlyphFirst + r, 0);
  if (m_lastButton.GetSafeHwnd() != nullptr) m_lastButton.SetStdImage(kGlyphLast - r, 0);
  m_closeTabButton.SetStdImage(kGlyphClose, s);
  // With m_hideOverflow the right button opens a menu, and a repeated command would ask for it
  // again.
  const int repeat = m_style4 || m_hideOverflow ? 0 : kAutoRepeatDelay;
  m_leftButton.SetAutoRepeatDelay(repeat);
  m_rightButton.SetAutoRepeatDelay(repeat);
}

void CDovoTabWnd::OnFrameMove(BOOL rightToLeft) {
  // The base class goes first, so that the glyphs follow the extended style as it stands
  // afterwards.
  CDovoBaseTabWnd::OnFrameMove(rightToLeft);
  UpdateButtonGlyphs();
}

int CDovoTabWnd::GetButtonGlyphState(CDovoTabButton* pButton) {
  // The look has the first say; -1 leaves the choice to the strip.
  const int lookState = CDovoVisualManager::GetInstance()->GetTabButtonGlyphState(this, pButton);
  return lookState != -1 ? lookState : ButtonGlyphVariant();
}

void CDovoTabWnd::UpdateScrollButtons() {
  if (!m_scrollButtons || m_flat || m_leftButton.GetSafeHwnd() == nullptr) return;
  BOOL left = FALSE;
  BOOL right = FALSE;
  if (!IsStyle4To7()) {
    left = m_scrollOffset > 0;
    // As the list button it stays enabled even at the end of the scroll range.
    right = m_hideOverflow || m_scrollOffset < m_maxScroll;
  } else if (m_iTabsNum > 0) {
    left = m_firstVisibleTab > 0;
    // The last tab still reaches past the area and is not yet the first one shown. With five tabs,
    // scrolling stops at index 4 even if that tab alone is too wide.
    right = m_hideOverflow ||
            (m_arTabs[m_iTabsNum - 1]->m_rect.right > m_tabsArea.right && m_firstVisibleTab < m_iTabsNum - 1);
  }
  m_leftButton.EnableWindow(left);
  m_rightButton.EnableWindow(right);
  if (m_hideOverflow) {
    m_rightButton.SetStdImage(m_tabsHidden ? kGlyphListHidden : kGlyphList, ButtonGlyphVariant(), kGlyphList);
  }
  // An auto-repeating button that has nothing left to scroll lets go at once.
  for (POSITION pos = m_buttons.GetHeadPosition(); pos != nullptr;) {
    const HWND button = m_buttons.GetNext(pos);
    if (!::IsWindowEnabled(button)) ::SendMessage(button, WM_CANCELMODE, 0, 0);
  }
}

BOOL CDovoTabWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const HWND sender = reinterpret_cast<HWND>(lParam);
  // Menu and accelerator commands carry no sender window and go to the base class.
  if (sender == nullptr || m_buttons.Find(sender) == nullptr) return CDovoBaseTabWnd::OnCommand(wParam, lParam);
  if (sender == m_closeTabButton.GetSafeHwnd()) {
    CWnd* active = GetActiveWnd();
    if (active != nullptr) CloseTabWnd(active);
    return TRUE;
  }
  // This test must come before the scrolling below, where the same button moves the strip.
  if (sender == m_rightButton.GetSafeHwnd() && m_hideOverflow) {
    ShowTabsListBelowButton();
    return TRUE;
  }
  const int old = m_scrollOffset;
  const int height = m_tabsArea.Height();
  if (sender == m_leftButton.GetSafeHwnd()) {
    if (!IsStyle4To7()) {
      m_scrollOffset -= kScrollStep;
    } else if (m_firstVisibleTab > 0) {
      // A step is the tab's width less an overlap taken from the strip's height. Going left
      // measures the tab that comes back, going right the one that leaves, so the index changes
      // only after the width is read.
      m_scrollOffset -= m_arTabs[m_firstVisibleTab - 1]->m_rect.Width() - (height - kImageMargin - 2);
      m_firstVisibleTab--;
    }
  } else if (sender == m_rightButton.GetSafeHwnd()) {
    if (!IsStyle4To7()) {
      m_scrollOffset += kScrollStep;
    } else if (m_firstVisibleTab < m_iTabsNum) {
      m_scrollOffset += m_arTabs[m_firstVisibleTab]->m_rect.Width() - (height - kImageMargin - 1);
      m_firstVisibleTab++;
    }
  } else if (sender == m_firstButton.GetSafeHwnd()) {
    m_scrollOffset = 0;
  } else if (sender == m_lastButton.GetSafeHwnd()) {
    m_scrollOffset = m_maxScroll;
  }
  // From offset 10 a step left gives -10, clamped to 0, and the strip is laid out; from offset 0
  // the clamp restores the old value and nothing is redrawn.
  ClampScrollOffset();
  if (m_scrollOffset != old) {
    LayoutTabs();
    UpdateScrollButtons();
    Invalidate();
    UpdateWindow();
  }
  return TRUE;
}

// The clamp of ClampTabsScroll, without the layout that follows it there.
void CDovoTabWnd::ClampScrollOffset() {
  if (IsStyle4To7()) {
    // There is no upper limit here: UpdateScrollButtons finds the end for these styles from
    // m_firstVisibleTab.
    m_scrollOffset = std::max(0, m_scrollOffset);
  } else {
    m_scrollOffset = std::min(std::max(0, m_scrollOffset), m_maxScroll);
  }
}

void CDovoTabWnd::ShowTabsListBelowButton() {
  CDovoTabButton& button = m_rightButton;
  CRect rect;
  button.GetWindowRect(rect);
  button.SetPushedHighlighted(TRUE);
  button.RedrawWindow();
  // The button's own tracking stops before the menu takes the mouse.
  button.SendMessage(WM_CANCELMODE);
  // Cancelling may have cleared the pushed look, so it is set again for as long as the menu is
  // open.
  button.SetPushedHighlighted(TRUE);
  button.RedrawWindow();
  // The handle is copied beforehand, because no member may be read once the window is gone.
  const HWND self = GetSafeHwnd();
  const BOOL rightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  ShowTabsListMenu(rightToLeft ? rect.right : rect.left, rect.bottom + 2);
  // The menu's command may have closed the tab window.
  if (!::IsWindow(self)) return;
  button.SetPushedHighlighted(FALSE);
  button.RedrawWindow();
}
