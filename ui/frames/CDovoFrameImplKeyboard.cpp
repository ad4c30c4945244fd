/*
 * Decides who gets a key before the normal handling does. RouteKeyDown offers a key press to the
 * open menu first, and without one to the shortcuts, the ribbon and the Alt letters, in that
 * order. RouteAltLetter, which OnMenuChar uses too, goes from the ribbon to the menu bar and then
 * to the frame's other toolbars. RouteSysKeyUp moves the focus into and out of the menu bar when
 * Alt or F10 is released. The state of the modifier keys is read live from the keyboard, not from
 * the message.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoPrintPreviewToolBar.h"
#include "ui/frames/PopupKeyboardFocus.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

// The context code of a system key message: Alt is down.
constexpr LPARAM kAltContext = 1 << 29;
// A repeated key press.
constexpr LPARAM kRepeatedKey = 1 << 30;

// The high bit means that the key is down now; the mask drops the low bit, which may report an
// earlier press.
BOOL IsDown(int key) { return (::GetAsyncKeyState(key) & 0x8000) != 0; }

BYTE ModifierFlags() {
  // The flags have the form of an accelerator table entry, in which FVIRTKEY marks a virtual key
  // code, so it is set even without modifiers.
  BYTE flags = FVIRTKEY;
  if (IsDown(VK_CONTROL)) flags |= FCONTROL;
  if (IsDown(VK_MENU)) flags |= FALT;
  if (IsDown(VK_SHIFT)) flags |= FSHIFT;
  return flags;
}

BOOL IsWindowIn(HWND window, HWND ancestor) {
  return window != nullptr && (window == ancestor || ::IsChild(ancestor, window));
}

// A control inside a toolbar button types its own keys: they are no
// shortcuts of the frame.
BOOL EmbeddedControlHasFocus() {
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    if (bar->GetSafeHwnd() == nullptr) continue;
    for (int index = 0; index < bar->GetCount(); ++index) {
      CDovoToolbarButton* button = bar->GetButton(index);
      if (button != nullptr && button->EmbeddedWindowHasFocus()) return TRUE;
    }
  }
  return FALSE;
}

BOOL TakesMnemonic(CDovoToolBar& bar, UINT character) {
  CDovoToolbarButton* button = nullptr;
  // Only looks the key up and triggers nothing, so a hidden bar can be asked before it is shown.
  return bar.m_mnemonicMap.Lookup(CDovoKeyboardManager::TranslateCharToUpper(character), button);
}

// An open menu takes the keys, unless the focus is inside it, or in the
// text box whose list it is.
BOOL SendKeyToMenu(CDovoPopupMenu& menu, int key) {
  if (IsWindowIn(::GetFocus(), menu.GetSafeHwnd())) return FALSE;
  // Read first: the key may close the menu.
  const BOOL listMode = menu.GetMenuBar()->m_bListMode;
  const auto* list = dynamic_cast<CDovoDropDownList*>(&menu);
  const HWND listOwner = list != nullptr ? AfxGetSafeHwnd(list->GetOwnerWindow()) : nullptr;
  menu.SendMessage(WM_KEYDOWN, static_cast<WPARAM>(key));
  // The focus is read again after the key was sent. If it is still in the text box that owns the
  // list, FALSE lets the box have the key as well.
  return !(listMode && listOwner != nullptr && listOwner == ::GetFocus());
}

BOOL HasWindow(const CWnd* window) { return window != nullptr && window->GetSafeHwnd() != nullptr; }

}  // namespace

BOOL CDovoFrameImpl::IsPlainF1(const MSG* msg) {
  // While F1 is held down, only the first message counts, since the repeats have the
  // previous-state bit set.
  return msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_F1 && (msg->lParam & kRepeatedKey) == 0 &&
         !IsDown(VK_SHIFT) && !IsDown(VK_CONTROL) && !IsDown(VK_MENU);
}

BOOL CDovoFrameImpl::RouteKeyDown(int key, BOOL* processAccel) {
  if (m_pFrame == nullptr || !m_pFrame->IsWindowEnabled()) return FALSE;
  // Not reached when the frame is missing or disabled, so the caller must give the variable a
  // value beforehand.
  if (processAccel != nullptr) *processAccel = TRUE;
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  if (menu != nullptr && menu->GetSafeHwnd() != nullptr) {
    // After TRUE the menu is not touched again, and the key goes on unconsumed.
    if (CloseIfKeyboardLeft(*menu)) return FALSE;
    return SendKeyToMenu(*menu, key);
  }
  // A minimized frame swallows the key.
  if (m_pFrame->IsIconic()) return TRUE;
  if (CDovoToolBar::IsCustomizeMode()) return FALSE;

  const BOOL embeddedFocus = EmbeddedControlHasFocus();
  const BYTE flags = ModifierFlags();
  const WORD keyCode = static_cast<WORD>(key);
  // Shortcuts are asked before the ribbon and the access keys, so a shortcut on Alt and a letter
  // wins over a mnemonic. FALSE then leaves the key to the accelerator handling.
  if (!embeddedFocus && (CDovoKeyboardManager::IsKeyHandled(keyCode, flags, m_pFrame, TRUE) ||
                         CDovoKeyboardManager::IsKeyHandled(keyCode, flags, m_pFrame->GetActiveFrame(), FALSE))) {
    return FALSE;
  }
  if (RouteRibbonKey(key, flags)) return TRUE;
  // The comparison is exact: Ctrl+Alt, which is also how AltGr appears, adds FCONTROL and does not
  // count as an access key.
  if (flags == (FVIRTKEY | FALT) && RouteAltLetter(static_cast<UINT>(key))) return TRUE;
  // Tells the caller to leave accelerators out, so that the key reaches the control being typed
  // into.
  if (embeddedFocus && processAccel != nullptr) *processAccel = FALSE;
  return FALSE;
}

LRESULT CDovoFrameImpl::OnMenuChar(UINT nChar) {
  // The message carries the character typed; the bars look their access
  // keys up by key, whose code for a letter is the upper-case letter.
  const auto single = static_cast<UINT_PTR>(static_cast<WORD>(nChar));
  // CharUpperW treats its argument as one character when the bits above the low word are zero,
  // hence the cast through WORD: 'f' (0x66) comes back as 'F' (0x46).
  const auto key = static_cast<UINT>(reinterpret_cast<UINT_PTR>(::CharUpperW(reinterpret_cast<LPWSTR>(single))));
  // The low word 2 tells the menu loop the character was dealt with.
  return RouteAltLetter(key) ? MAKELRESULT(2, 0xFFFF) : 0;
}

BOOL CDovoFrameImpl::RouteAltLetter(UINT character) {
  if (CDovoRibbonBar* ribbon = GetShownRibbon(); ribbon != nullptr && ribbon->OnProcessKey(character)) return TRUE;
  const BOOL preview = InPrintPreview();
  CDovoMenuBar* menuBar = HasWindow(m_pMenuBar) ? m_pMenuBar : nullptr;
  if (!preview && menuBar != nullptr) {
    if (menuBar->IsVisible()) {
      if (menuBar->ProcessMnemonic(character)) return TRUE;
    } else if (menuBar->IsAutoHideMode() && !IsFullScreen() && TakesMnemonic(*menuBar, character)) {
      // Reached only if the bar's map has the key, so other letters do not bring the hidden bar
      // up.
      menuBar->ShowControlBar(TRUE, FALSE, TRUE);
      menuBar->SetFocus();
      menuBar->m_bTemporarilyShown = TRUE;
      if (menuBar->ProcessMnemonic(character)) return TRUE;
    }
  }
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    // The menu bar had its turn above. The handle lookup also drops toolbars without a window, as
    // a null handle maps to no object.
    if (bar == menuBar || CWnd::FromHandlePermanent(bar->GetSafeHwnd()) != bar) continue;
    // The frame's own bars are hidden behind the preview, whose bar takes the letters.
    if (preview && !bar->IsKindOf(RUNTIME_CLASS(CDovoPrintPreviewToolBar))) continue;
    // The list is not limited to this frame, so bars under another top-level frame are passed
    // over.
    if (!bar->IsVisible() || bar->GetTopLevelFrame() != m_pFrame) continue;
    if (bar->ProcessMnemonic(character)) return TRUE;
  }
  return FALSE;
}

BOOL CDovoFrameImpl::RouteSysKeyUp(WPARAM key, LPARAM keyData) {
  if (m_pRibbonBar != nullptr && m_pRibbonBar->ProcessSysKeyUp(m_pFrame, key, keyData)) return TRUE;
  const BOOL popupShownLast = GetLastShownPopup() != nullptr;
  CDovoMenuBar* menuBar = HasWindow(m_pMenuBar) ? m_pMenuBar : nullptr;
  // Shift+F10 is the keyboard's way to a context menu and must not activate the menu bar.
  const BOOL plainF10 = key == VK_F10 && !IsDown(VK_CONTROL) && !IsDown(VK_SHIFT);
  if (menuBar == nullptr || (key != VK_MENU && !plainF10)) return popupShownLast;

  // A quiet key can still take the focus away from the menu bar, but it neither puts it there nor
  // shows a hidden bar.
  const BOOL quiet = dovoGlobalData.m_isWin8Plus || (keyData & kAltContext) == 0;
  if (menuBar->IsVisible()) {
    if (CWnd::GetFocus() == menuBar) {
      // A second press leaves the menu bar again.
      m_pFrame->SetFocus();
    } else if (!quiet) {
      menuBar->SetFocus();
    }
    return TRUE;
  }
  if (!menuBar->IsAutoHideMode() || quiet || IsFullScreen() || InPrintPreview()) return popupShownLast;
  menuBar->ShowControlBar(TRUE, FALSE, TRUE);
  menuBar->SetFocus();
  menuBar->m_bTemporarilyShown = TRUE;
  return TRUE;
}

void CDovoFrameImpl::CancelToolbarButtonModes() {
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    if (!HasWindow(bar) || bar->GetTopLevelFrame() != m_pFrame) continue;
    for (int index = 0; index < bar->GetCount(); ++index) {
      if (CDovoToolbarButton* button = bar->GetButton(index)) button->OnCancelMode();
    }
  }
}

// Customize mode leaves everything as it is. Otherwise the menu bar is deactivated only while a
// menu is open, whereas a shown ribbon gives up its keyboard focus either way.
void CDovoFrameImpl::OnFrameDeactivated() {
  if (CDovoToolBar::IsCustomizeMode()) return;
  if (CDovoPopupMenu::GetActiveMenu() != nullptr && HasWindow(m_pMenuBar)) m_pMenuBar->Deactivate();
  if (CDovoRibbonBar* ribbon = GetShownRibbon()) ribbon->DeactivateKeyboardFocus(FALSE);
}
