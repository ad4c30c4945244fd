/*
 * Handles keyboard and command input for the bar: Escape, Enter, mnemonics, stepping between open
 * menus, and the loss of focus. Menu keys end in SetPopupIndex or a button's OnClick, while plain
 * commands and control notifications are posted to the owner window. The popup index, the hot
 * index and the remembered focus window are shared state, so leaving the bar goes through
 * Deactivate and RestoreFocus, which clear them. SwitchMenu and ProcessMnemonic open menus inside
 * a MenuAnimationPause, with animation off. Context help hit tests are also resolved here.
 */
#include <afxpriv.h>
#include <windowsx.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"
#include "ui/menus/DovoMenuSound.h"

namespace {

constexpr UINT kFirstSystemCommand = 0xF000;
constexpr UINT kLastSystemCommand = 0xF1EF;
constexpr LRESULT kFirstSystemHelp = 0x1EF00;
// The system's menu animation as the bar makes it concrete.
constexpr int kNoAnimation = 0;
constexpr int kSlideAnimation = 2;
constexpr int kFadeAnimation = 3;

BOOL IsCommand(UINT nID) { return nID != 0 && nID != static_cast<UINT>(-1); }

BOOL IsSystemMenuCommand(UINT nID) { return nID >= kFirstSystemCommand && nID <= kLastSystemCommand; }

// An opened menu shows its first item selected.
void SelectFirstItem(CDovoToolbarMenuButton& button) {
  CDovoPopupMenu* pMenu = button.m_pPopupMenu;
  if (button.IsDroppedDown() && pMenu != nullptr && ::IsWindow(pMenu->GetSafeHwnd())) {
    pMenu->SendMessage(WM_KEYDOWN, VK_HOME);
  }
}

}  // namespace

// Turns the system setting into a concrete type: 0 with menu animation off, 3 with fading on,
// otherwise 2. Any other setting is returned as it is.
int CDovoToolBar::GetResolvedMenuAnimation() {
  const int type = CDovoPopupMenu::m_AnimationType;
  if (type != CDovoPopupMenu::kSystemAnimation) return type;
  if (!dovoGlobalData.m_menuAnimation) return kNoAnimation;
  return dovoGlobalData.m_menuFade ? kFadeAnimation : kSlideAnimation;
}

// The initializer reads the setting before the body switches it off; the reverse order would save
// 0. Passing FALSE leaves the animation on, though the destructor still writes the saved type
// back.
CDovoToolBar::MenuAnimationPause::MenuAnimationPause(BOOL bAnimationOff) : m_resolved(GetResolvedMenuAnimation()) {
  if (bAnimationOff) CDovoPopupMenu::m_AnimationType = kNoAnimation;
}

// Pauses nest: an inner one, such as SetPopupIndex makes during SwitchMenu, saves and restores 0,
// and the outer one then restores the type from before.
CDovoToolBar::MenuAnimationPause::~MenuAnimationPause() { CDovoPopupMenu::m_AnimationType = m_resolved; }

void CDovoToolBar::OnEscape(const MSG& escape) {
  if (m_bResizing) {
    OnCancelMode();
    return;
  }
  // An open menu closes itself on the key and the bar stays active; the
  // dialog keys would turn the key into a cancel that leaves the bar.
  if (CDovoToolbarMenuButton* pOpen = GetDroppedDownMenu()) {
    CDovoPopupMenu* pMenu = pOpen->m_pPopupMenu;
    if (pMenu != nullptr && ::IsWindow(pMenu->GetSafeHwnd())) {
      pMenu->SendMessage(escape.message, escape.wParam, escape.lParam);
    }
    return;
  }
  Deactivate();
  RestoreFocus();
}

void CDovoToolBar::Deactivate() {
  // The index is kept because both fields must be -1 before the repaint, or the button would be
  // drawn hot again.
  const int iHot = m_iHighlighted;
  if (GetButton(iHot) != nullptr) {
    m_popupIndex = m_iHighlighted = -1;
    InvalidateButton(iHot);
    UpdateWindow();
    ShowIdlePrompt();
  }
  RestoreFocus();
}

void CDovoToolBar::OnKillFocus(CWnd* pNewWnd) {
  CDovoBaseToolBar::OnKillFocus(pNewWnd);
  if (m_bCustomizeMode) return;
  // The focus went into one of the bar's own windows (an embedded control,
  // a page it shows): taking it back would leave the user no way in.
  const HWND hNew = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
  if (hNew != nullptr && ::IsChild(m_hWnd, hNew)) return;
  // The focus went into a menu the bar opened.
  const auto* pMenu = dynamic_cast<CDovoPopupMenu*>(CWnd::FromHandlePermanent(hNew));
  if (pMenu != nullptr && pMenu->m_pParentBtn != nullptr && pMenu->m_pParentBtn->m_pWndParent == this) return;
  Deactivate();
}

BOOL CDovoToolBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (m_bCustomizeMode && !m_locked) return CDovoBaseToolBar::OnCommand(wParam, lParam);
  auto hControl = reinterpret_cast<HWND>(lParam);
  BOOL bAccelerator = FALSE;
  int nNotifyCode = HIWORD(wParam);
  if (hControl == nullptr) {
    // Enter and Escape in an embedded control come without the control.
    switch (LOWORD(wParam)) {
      case IDCANCEL:
        RestoreFocus();
        return TRUE;
      case IDOK:
        // Enter names no control, so the focused window is looked up as its source. The flag then
        // skips NotifyCommand, since there is no real notification code.
        hControl = ::GetFocus();
        bAccelerator = TRUE;
        nNotifyCode = 0;
        break;
      default:
        return FALSE;
    }
  }
  CDovoToolbarButton* pButton = FindEmbeddedButton(hControl);
  return pButton != nullptr && NotifyControlCommand(pButton, bAccelerator, nNotifyCode, wParam, lParam);
}

BOOL CDovoToolBar::NotifyControlCommand(CDovoToolbarButton* pButton, BOOL bAccelerator, int nNotifyCode,
                                        WPARAM /*wParam*/, LPARAM lParam) {
  if (!bAccelerator && !pButton->NotifyCommand(nNotifyCode)) return FALSE;
  CWnd* pOwner = GetOwner();
  if (pOwner == nullptr) return FALSE;
  // The owner receives the button's ID, not the control's, and handles it after this call has
  // returned. For Enter lParam is 0.
  pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(pButton->m_nID, nNotifyCode), lParam);
  return TRUE;
}

BOOL CDovoToolBar::PrevMenu() { return SwitchMenu(FALSE); }

BOOL CDovoToolBar::NextMenu() { return SwitchMenu(TRUE); }

BOOL CDovoToolBar::SwitchMenu(BOOL bForward) {
  int iOpen = -1;
  if (GetDroppedDownMenu(&iOpen) == nullptr) return FALSE;
  const int count = GetCount();
  CDovoToolbarMenuButton* pFound = nullptr;
  int iFound = iOpen;
  while (pFound == nullptr) {
    // Adding count - 1 steps back without a negative index: from 0 of 5 buttons, (0 + 4) % 5 gives
    // 4.
    iFound = (iFound + (bForward ? 1 : count - 1)) % count;
    // A full circle means that no other enabled menu button with a rectangle exists; the request
    // still counts as handled.
    if (iFound == iOpen) return TRUE;
    auto* pMenuButton = dynamic_cast<CDovoToolbarMenuButton*>(GetButton(iFound));
    if (pMenuButton != nullptr && (pMenuButton->m_nStyle & TBBS_DISABLED) == 0 && !pMenuButton->m_rect.IsRectEmpty()) {
      pFound = pMenuButton;
    }
  }
  {
    const MenuAnimationPause pause(TRUE);
    SetPopupIndex(iFound);
  }
  SelectFirstItem(*pFound);
  return TRUE;
}

BOOL CDovoToolBar::SetHotButton(CDovoToolbarButton* pButton) {
  if (pButton == nullptr) {
    m_popupIndex = -1;
    return TRUE;
  }
  const int index = ButtonToIndex(pButton);
  if (index < 0) return FALSE;
  // SetPopupIndex treats a repeated index as a request to let the menu go, so the current one must
  // not be passed again.
  if (index != m_popupIndex) SetPopupIndex(index);
  return TRUE;
}

BOOL CDovoToolBar::DropDownMenu(CDovoToolbarButton* pButton) {
  auto* pMenuButton = dynamic_cast<CDovoToolbarMenuButton*>(pButton);
  if (pMenuButton == nullptr || !pMenuButton->OnClick(this, TRUE)) return FALSE;
  SelectFirstItem(*pMenuButton);
  // This comes after OnClick: SetPopupIndex then finds the menu already open and moves the
  // highlight, instead of clicking the button a second time.
  SetHotButton(pMenuButton);
  return TRUE;
}

BOOL CDovoToolBar::ProcessCommand(CDovoToolbarButton* pButton) {
  if (pButton == nullptr || !IsCommand(pButton->m_nID)) return FALSE;
  CWnd* pOwner = GetOwner();
  if (pOwner == nullptr) return FALSE;
  PlayMenuSound(kMenuSoundCommand);
  AddCommandUsage(pButton->m_nID);
  pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(pButton->m_nID, 0));
  return TRUE;
}

BOOL CDovoToolBar::ProcessMnemonic(UINT nVirtualKey) {
  if (!CDovoKeyboardManager::IsKeyPrintable(nVirtualKey)) return FALSE;
  CDovoToolbarButton* pButton = nullptr;
  if (!m_mnemonicMap.Lookup(CDovoKeyboardManager::TranslateCharToUpper(nVirtualKey), pButton)) return FALSE;
  BOOL bOpened = FALSE;
  {
    const MenuAnimationPause pause(TRUE);
    bOpened = DropDownMenu(pButton);
  }
  // A button that is no menu button, or whose OnClick fails, runs as a plain command.
  return bOpened || ProcessCommand(pButton);
}

void CDovoToolBar::ResetAllButtonStates(BOOL bCustomizing) {
  m_pressedIndex = m_iHighlighted = m_selectedIndex = -1;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton == nullptr) continue;
    pButton->OnCancelMode();
    // Embedded controls rest while the user customizes.
    if ((pButton->m_nStyle & TBBS_DISABLED) == 0) pButton->EnableEmbeddedWindow(!bCustomizing);
  }
}

LRESULT CDovoToolBar::OnHelpHitTest(WPARAM wParam, LPARAM lParam) {
  OnCancelMode();
  const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  CDovoToolbarButton* pButton = GetButton(HitTest(point));
  if (pButton == nullptr) {
    ::MessageBeep(static_cast<UINT>(-1));
    return -1;
  }
  if (pButton->OnContextHelp(this)) return -1;
  UINT nCommand = pButton->m_nID;
  if (const auto* pWindowButton = dynamic_cast<const CDovoToolbarMenuButtonsButton*>(pButton)) {
    nCommand = pWindowButton->m_uiSystemCommand;
  }
  // A system command loses its low four bits: 0xF060 gives 0x60 >> 4 = 6, hence 0x1EF06. Other
  // commands get the base class's answer.
  const LRESULT result = IsSystemMenuCommand(nCommand)
                             ? static_cast<LRESULT>((nCommand - kFirstSystemCommand) >> 4) + kFirstSystemHelp
                             : CDovoBaseToolBar::OnHelpHitTest(wParam, lParam);
  // The frame leaves context help once a topic is found.
  if (result > 0) SetMouseHook(FALSE);
  return result;
}
