/*
 * Runs the ribbon's keyboard mode: Alt or F10 moves the focus to the bar, key tips appear, and
 * typed characters pick the element to activate. m_nKeyboardNavLevel holds the state: -1 for off,
 * 0 for the top row and 1 inside a category or panel. ShowLevelKeyTips builds the tips of one
 * level, ProcessKeyTipKey matches characters against them, and DeactivateKeyboardFocus or the loss
 * of focus ends the mode. Many of these calls move the focus, which runs OnSetFocus and
 * OnKillFocus in the middle of them, so the order of the steps matters.
 */
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoDisableMenuAnimation.h"
#include "ui/ribbon/CDovoRibbonKeyTip.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// A repeated key press of a held key.
constexpr LPARAM kRepeatedKey = 1 << 30;

BOOL IsMenuKey(WPARAM key) { return key == VK_MENU || key == VK_F10; }

BOOL IsDown(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

BOOL IsPopupMenuActive() { return CDovoPopupMenu::GetActiveMenu() != nullptr; }

void SetFocused(CDovoBaseRibbonElement& element, BOOL focused) { element.m_bIsFocused = focused; }

}  // namespace

// Returns TRUE when the key is used up here. Alt only starts a timer whose end shows the tips; F10
// moves the focus at once.
BOOL CDovoRibbonBar::ProcessSysKeyDown(CFrameWnd* pFrameWnd, WPARAM nKey, LPARAM lKeyData) {
  if (GetSafeHwnd() == nullptr || !IsWindowVisible()) return FALSE;
  // The backstage view has no use for the menu keys, but they are still reported as handled.
  if (IsBackstageViewActive() && IsMenuKey(nKey)) return TRUE;
  if (!m_bKeyTipsEnabled) return IsMenuKey(nKey);
  if (!IsMenuKey(nKey)) {
    // Alt followed by another key is a shortcut: no key tips after it.
    KillTimer(kKeyTipsTimerId);
    return FALSE;
  }
  if (IsPopupMenuActive() || (m_dwHideFlags & kTooSmall) != 0) return FALSE;
  // F10 with Ctrl or Shift is another command; Shift+F10, for one, opens the context menu.
  if (nKey == VK_F10 && (IsDown(VK_CONTROL) || IsDown(VK_SHIFT))) return FALSE;
  if (nKey == VK_F10) {
    // A second press of F10 gives the focus back to the frame. The repeats of a held F10 take the
    // other branch, so the focus does not jump back and forth.
    if (GetFocus() == this && (lKeyData & kRepeatedKey) == 0) {
      if (pFrameWnd != nullptr) pFrameWnd->SetFocus();
    } else {
      SetFocus();
    }
  } else if (m_nKeyboardNavLevel == -1) {
    SetTimer(kKeyTipsTimerId, kKeyTipsDelay, nullptr);
  }
  return TRUE;
}

// Only the release of Alt acts here, as F10 did its work on the way down. The focus given to the
// bar makes OnSetFocus show the tips, even if the timer had not run out.
BOOL CDovoRibbonBar::ProcessSysKeyUp(CFrameWnd* pFrameWnd, WPARAM nKey, LPARAM /*lKeyData*/) {
  if (GetSafeHwnd() == nullptr || !IsWindowVisible()) return FALSE;
  if (IsBackstageViewActive() && IsMenuKey(nKey)) return TRUE;
  if (!m_bKeyTipsEnabled) return IsMenuKey(nKey);
  KillTimer(kKeyTipsTimerId);
  if (nKey != VK_MENU) return FALSE;
  // Alt alone toggles between the frame and the ribbon's key tips.
  if (GetFocus() != this) {
    SetFocus();
  } else if (!IsPopupMenuActive() && pFrameWnd != nullptr) {
    pFrameWnd->SetFocus();
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return TRUE;
}

// Returns TRUE when a tip took the character. One that fits no tip ends the keyboard mode and is
// left to the caller.
BOOL CDovoRibbonBar::OnProcessKey(UINT nKey) {
  if ((m_dwHideFlags & kTooSmall) != 0 || !CDovoKeyboardManager::IsKeyPrintable(nKey)) return FALSE;
  // A key may arrive before any tips were made; there would be nothing to match it against.
  if (m_nKeyboardNavLevel == -1) ShowKeyTipsForLevel(nullptr, FALSE);
  if (ProcessKeyTipKey(nKey)) return TRUE;
  DeactivateKeyboardFocus(FALSE);
  return FALSE;
}

void CDovoRibbonBar::TranslateChar(UINT& nKey) const { nKey = CDovoKeyboardManager::TranslateCharToUpper(nKey); }

void CDovoRibbonBar::ShowKeyTipsForLevel(CDovoRibbonCategory* pLevel, BOOL bSetFocus) {
  ShowLevelKeyTips(pLevel, nullptr, bSetFocus);
}

void CDovoRibbonBar::ShowKeyTipsForLevel(CDovoRibbonPanel* pLevel, BOOL bSetFocus) {
  ShowLevelKeyTips(nullptr, pLevel, bSetFocus);
}

// At most one of the two levels is given; with neither, the tips are those of the top row.
// Whatever tips were there are destroyed and the new level's are made from KeyTipElements.
void CDovoRibbonBar::ShowLevelKeyTips(CDovoRibbonCategory* pCategory, CDovoRibbonPanel* pPanel, BOOL bSetFocus) {
  if (!m_bKeyTipsEnabled || (m_dwHideFlags & kTooSmall) != 0 || GetSafeHwnd() == nullptr) return;
  // Taking the focus may run OnSetFocus, which can show the top row's tips itself. It therefore
  // comes before the old tips are removed.
  if (bSetFocus) SetFocus();
  RemoveKeyTipWindows();
  m_nFirstKeyTipChar = 0;
  ClearKeyTipLevel();
  m_pKeyTipLevel = pCategory;
  m_pKeyTipPanel = pPanel;
  // Key tips belong to the frame the user works in.
  CWnd* frame = GetParentFrame();
  const HWND focus = ::GetFocus();
  if (frame == nullptr || (focus != frame->GetSafeHwnd() && !::IsChild(frame->GetSafeHwnd(), focus))) return;
  if (pCategory == nullptr && pPanel == nullptr) {
    // The open application menu has key tips of its own.
    if (m_pMainButton != nullptr && m_pMainButton->IsDroppedDown()) return;
    m_nKeyboardNavLevel = 0;
    if (m_pActiveCategory != nullptr && !IsMinimized()) {
      SetFocused(m_pActiveCategory->GetTab(), TRUE);
    } else if (m_pMainButton != nullptr) {
      SetFocused(*m_pMainButton, TRUE);
    }
  } else {
    if (pPanel != nullptr && !pPanel->IsMainPanel()) SetKeyTipParentOf(*pPanel);
    m_nKeyboardNavLevel = 1;
  }
  // The elements add new tips as plain pointers and the bar takes ownership of them. Their order
  // is kept, since ProcessKeyTipKey lets the first match win.
  std::vector<CDovoRibbonKeyTip*> created;
  for (CDovoBaseRibbonElement* element : KeyTipElements()) element->AddToKeyList(created);
  for (CDovoRibbonKeyTip* keyTip : created) m_arKeyTips.emplace_back(keyTip);
  ShowKeyTips(FALSE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Records the level that the given panel was opened from. At most one of the parent category and
// the parent panel is set at the end, and both stay null when no origin is found. It counts on
// ClearKeyTipLevel having run before.
void CDovoRibbonBar::SetKeyTipParentOf(const CDovoRibbonPanel& panel) {
  // A panel shown in a popup has a menu bar whose parent is that popup, and the popup knows the
  // element that opened it.
  CDovoRibbonPanelMenuBar* shownBy = panel.m_pParentMenuBar;
  auto* popup = shownBy != nullptr ? dynamic_cast<CDovoPopupMenu*>(shownBy->GetParent()) : nullptr;
  const CDovoBaseRibbonElement* opener = popup != nullptr ? popup->m_pParentRibbonElement : nullptr;
  // A copy on the quick access toolbar opens the panel from outside any category.
  CDovoRibbonCategory* candidate = opener != nullptr && opener->IsQATMode() ? nullptr : panel.GetParentCategory();
  if (popup != nullptr) {
    if (auto* parentPopup = dynamic_cast<CDovoRibbonPanelMenu*>(popup->GetParentPopupMenu())) {
      CDovoRibbonPanelMenuBar* parentBar = parentPopup->GetRibbonBar();
      m_pKeyTipParentPanel = parentBar->GetPanel();
      // A minimized ribbon's category popup shows no panel of its own.
      if (parentBar->GetCategory() != nullptr) {
        m_pKeyTipParentPanel = nullptr;
        candidate = parentBar->GetCategory();
      }
    } else if (opener != nullptr && !opener->IsQATMode()) {
      candidate = opener->GetParentCategory();
    }
  }
  // A category without a rectangle is not on screen and cannot be a parent level. One that is on
  // screen wins over a parent panel.
  if (candidate != nullptr && !candidate->GetRect().IsRectEmpty()) {
    m_pKeyTipParentCategory = candidate;
    m_pKeyTipParentPanel = nullptr;
  }
}

// Clears the pointers only: the tips, the first character and the navigation level are reset by
// the callers.
void CDovoRibbonBar::ClearKeyTipLevel() {
  m_pKeyTipLevel = nullptr;
  m_pKeyTipPanel = nullptr;
  m_pKeyTipParentCategory = nullptr;
  m_pKeyTipParentPanel = nullptr;
}

// Both sides of the comparison are upper case: the text here and the typed key in TranslateChar.
// An element with a separate menu part has a second set of keys for it.
CString CDovoRibbonBar::KeyTipText(const CDovoRibbonKeyTip& keyTip) {
  const CDovoBaseRibbonElement* element = keyTip.GetElement();
  CString text = keyTip.IsMenuKey() ? element->GetMenuKeys() : element->GetKeys();
  text.MakeUpper();
  return text;
}

void CDovoRibbonBar::ShowKeyTips(BOOL bRepos) {
  for (const auto& keyTip : m_arKeyTips) {
    // After the first of two characters only the tips it begins stay.
    const CString text = m_nFirstKeyTipChar != 0 ? KeyTipText(*keyTip) : CString();
    // With F typed, the tips FA and FB stay while H and a plain F are hidden.
    if (m_nFirstKeyTipChar == 0 || (text.GetLength() > 1 && static_cast<UINT>(text[0]) == m_nFirstKeyTipChar)) {
      keyTip->Show(bRepos);
    } else {
      keyTip->Hide();
    }
  }
  // The tips must not cover the tooltip the user reads.
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr && m_pToolTip->IsWindowVisible()) {
    m_pToolTip->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void CDovoRibbonBar::HideKeyTips() {
  for (const auto& keyTip : m_arKeyTips) keyTip->Hide();
}

// Drops the pointers the bar keeps to a category, so that none is left dangling once it goes away.
// The tips are removed only when the category is the level they belong to, not when it is merely
// the parent level.
void CDovoRibbonBar::ForgetKeyTipLevel(const CDovoRibbonCategory* pLevel) {
  if (pLevel == nullptr) return;
  if (m_pKeyTipParentCategory == pLevel) m_pKeyTipParentCategory = nullptr;
  if (m_pKeyTipLevel != pLevel) return;
  RemoveKeyTipWindows();
  m_pKeyTipLevel = nullptr;
}

void CDovoRibbonBar::ForgetKeyTipLevel(const CDovoRibbonPanel* pLevel) {
  if (pLevel == nullptr) return;
  if (m_pKeyTipParentPanel == pLevel) m_pKeyTipParentPanel = nullptr;
  if (m_pKeyTipPanel != pLevel) return;
  RemoveKeyTipWindows();
  m_pKeyTipPanel = nullptr;
}

// A tip may not have a window yet. Those that do lose it before the list releases the objects.
void CDovoRibbonBar::RemoveKeyTipWindows() {
  for (const auto& keyTip : m_arKeyTips) {
    if (keyTip->GetSafeHwnd() != nullptr) keyTip->DestroyWindow();
  }
  m_arKeyTips.clear();
}

CDovoRibbonKeyTip* CDovoRibbonBar::GetKeyTip(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetKeyTipCount()) return nullptr;
  return m_arKeyTips[static_cast<size_t>(nIndex)].get();
}

// A panel goes before a category, and with neither set the top row is listed: main button, shown
// tabs, quick access toolbar, elements beside the tabs and caption elements. This order is also
// the order of matching.
std::vector<CDovoBaseRibbonElement*> CDovoRibbonBar::KeyTipElements() const {
  if (m_pKeyTipPanel != nullptr) {
    std::vector<CDovoBaseRibbonElement*> elements;
    m_pKeyTipPanel->GetElements(elements);
    return elements;
  }
  if (m_pKeyTipLevel != nullptr) {
    // A minimized ribbon shows a category's elements only in its popup.
    if (IsMinimized() && m_pKeyTipLevel->GetParentMenuBar() == nullptr) return {};
    return m_pKeyTipLevel->GetElements();
  }
  std::vector<CDovoBaseRibbonElement*> elements;
  if (m_pMainButton != nullptr) elements.push_back(m_pMainButton);
  for (const auto& category : m_arCategories) {
    if (category->IsVisible() && !m_CustomizationData.IsCategoryHidden(*category)) {
      elements.push_back(&category->GetTab());
    }
  }
  for (int index = 0; index < m_QAToolbar.GetCount(); ++index) elements.push_back(m_QAToolbar.GetButton(index));
  for (int index = 0; index < m_TabElements.GetCount(); ++index) elements.push_back(m_TabElements.GetButton(index));
  // Caption elements the layout left out show no tip.
  for (const auto& element : m_arCaptionElements) {
    if (!element->GetRect().IsRectEmpty()) elements.push_back(element.get());
  }
  return elements;
}

// Returns TRUE when a tip was activated or a first character was accepted. With the tips H and FA,
// H activates at once, while F waits and A then activates FA. After F any other character returns
// FALSE, and OnProcessKey ends the mode.
BOOL CDovoRibbonBar::ProcessKeyTipKey(UINT nKey) {
  // These key codes, 0x28 and 0x24, equal the characters ( and $ and could otherwise match a tip.
  if (nKey == VK_DOWN || nKey == VK_HOME) return FALSE;
  TranslateChar(nKey);
  // The tips are asked in the order they were made: the first that fits decides.
  for (const auto& keyTip : m_arKeyTips) {
    const CString text = KeyTipText(*keyTip);
    if (text.IsEmpty()) continue;
    const auto first = static_cast<UINT>(text[0]);
    if (m_nFirstKeyTipChar != 0) {
      if (text.GetLength() >= 2 && first == m_nFirstKeyTipChar && static_cast<UINT>(text[1]) == nKey) {
        return ActivateByKeyTip(*keyTip);
      }
    } else if (first == nKey) {
      if (text.GetLength() == 1) return ActivateByKeyTip(*keyTip);
      // The first of two characters: the second decides among the tips it begins.
      m_nFirstKeyTipChar = nKey;
      ShowKeyTips(FALSE);
      return TRUE;
    }
  }
  return FALSE;
}

// Returns TRUE even when the element is not finished, so OnProcessKey leaves the keyboard mode on
// for the next level.
BOOL CDovoRibbonBar::ActivateByKeyTip(const CDovoRibbonKeyTip& keyTip) {
  // Taking the focus or the element's work may make the tips anew.
  CDovoBaseRibbonElement* element = keyTip.GetElement();
  const BOOL isMenuKey = keyTip.IsMenuKey();
  if (GetFocus() != this) SetFocus();
  BOOL finished = FALSE;
  {
    CDovoDisableMenuAnimation noAnimation;
    finished = element->OnKey(isMenuKey);
  }
  // The element's command may have destroyed the bar's window, for example by closing the frame.
  if (GetSafeHwnd() == nullptr) return TRUE;
  if (finished) {
    DeactivateKeyboardFocus(TRUE);
  } else if (m_nKeyboardNavLevel != -1 && !IsPopupMenuActive() && GetFocus() != this) {
    // Activating a category lays the bar out, which hands the focus to the frame; the category's tips
    // take the next key only with the focus back on the bar.
    SetFocus();
  }
  return TRUE;
}

// Ends the keyboard mode. RecalcLayout calls this on each layout, so it must also work when the
// mode is off.
void CDovoRibbonBar::DeactivateKeyboardFocus(BOOL bSetFocus) {
  m_nFirstKeyTipChar = 0;
  if (CDovoBaseRibbonElement* focused = GetFocused()) {
    SetFocused(*focused, FALSE);
    if (GetSafeHwnd() != nullptr) InvalidateRect(focused->GetRect());
  }
  RemoveKeyTipWindows();
  // With the mode off the focus stays where it is, even when bSetFocus asks to move it: a mere
  // layout must not take it from the user's window.
  if (m_nKeyboardNavLevel == -1) return;
  // The state is reset before the focus moves, so that OnKillFocus finds the mode already off and
  // does not clear and redraw again.
  m_nKeyboardNavLevel = -1;
  ClearKeyTipLevel();
  if (GetSafeHwnd() == nullptr) return;
  if (bSetFocus) {
    if (CFrameWnd* frame = GetParentFrame()) frame->SetFocus();
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The first element that carries the focus mark wins. The active category's elements are asked
// only while the bar shows them.
CDovoBaseRibbonElement* CDovoRibbonBar::GetFocused() const {
  if (m_pMainButton != nullptr && m_pMainButton->IsFocused()) return m_pMainButton;
  for (const auto& element : m_arCaptionElements) {
    if (element->IsFocused()) return element.get();
  }
  if (CDovoBaseRibbonElement* focused = const_cast<CDovoRibbonQuickAccessToolbar&>(m_QAToolbar).GetFocused()) {
    return focused;
  }
  if (CDovoBaseRibbonElement* focused = const_cast<CDovoRibbonButtonsGroup&>(m_TabElements).GetFocused()) {
    return focused;
  }
  if (m_pActiveCategory != nullptr) {
    if (m_pActiveCategory->GetTab().IsFocused()) return &m_pActiveCategory->GetTab();
    if (!IsMinimized()) {
      for (CDovoBaseRibbonElement* element : m_pActiveCategory->GetElements()) {
        if (element->IsFocused()) return element;
      }
      // A collapsed panel's default button and the launchers take the focus too.
      if (CDovoBaseRibbonElement* focused = m_pActiveCategory->GetFocused()) return focused;
    }
  }
  // The mark may also sit on the tab of a category that is not active.
  for (const auto& category : m_arCategories) {
    if (category->GetTab().IsFocused()) return &category->GetTab();
  }
  return nullptr;
}

// No focused element and the id -1 both give 0.
UINT CDovoRibbonBar::GetFocusedHelpID() const {
  const CDovoBaseRibbonElement* focused = GetFocused();
  const UINT id = focused != nullptr ? focused->GetID() : 0;
  return id == static_cast<UINT>(-1) ? 0 : id;
}

void CDovoRibbonBar::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kKeyTipsTimerId) {
    ShowKeyTipsForLevel(nullptr, FALSE);
    // Windows timers repeat until they are killed, and the tips are to be shown once.
    KillTimer(kKeyTipsTimerId);
    return;
  }
  if (nIDEvent == kAutoRepeatTimerId && m_pPressed != nullptr) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    // The element repeats only while the cursor stays on it, and stops at its own end.
    if (m_pPressed->GetRect().PtInRect(cursor) && !m_pPressed->OnAutoRepeat()) {
      KillTimer(kAutoRepeatTimerId);
      m_bAutoRepeat = FALSE;
    }
  }
  CDovoControlBar::OnTimer(nIDEvent);
}

void CDovoRibbonBar::OnSetFocus(CWnd* pOldWnd) {
  CDovoControlBar::OnSetFocus(pOldWnd);
  // The flag holds back the tips for a single focus change and is used up here, whether or not
  // tips would have been shown.
  const BOOL keyTips = !m_bNoKeyTipsOnNextFocus;
  m_bNoKeyTipsOnNextFocus = FALSE;
  if (keyTips && m_nKeyboardNavLevel == -1) ShowKeyTipsForLevel(nullptr, FALSE);
}

// Ends the mode like DeactivateKeyboardFocus but moves no focus, as it is already on its way to
// another window.
void CDovoRibbonBar::OnKillFocus(CWnd* pNewWnd) {
  CDovoControlBar::OnKillFocus(pNewWnd);
  if (m_nKeyboardNavLevel != -1) {
    RemoveKeyTipWindows();
    m_nKeyboardNavLevel = -1;
    ClearKeyTipLevel();
    m_nFirstKeyTipChar = 0;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  // A child of the bar, such as an edit element's control, keeps the element focused.
  if (pNewWnd != nullptr && IsChild(pNewWnd)) return;
  // An open element keeps its mark, since its own popup may be what took the focus.
  if (CDovoBaseRibbonElement* focused = GetFocused(); focused != nullptr && !focused->IsDroppedDown()) {
    SetFocused(*focused, FALSE);
    InvalidateRect(focused->GetRect());
  }
}
