/*
 * Turns mouse messages on a toolbar into hot, pressed and dropped-down buttons, status bar prompts
 * and, on release, commands. A press stores m_pressedIndex and either lets the button open its
 * popup at once or takes the mouse capture. Moves then keep m_iHighlighted and the pressed look in
 * step, until the release or a cancelled mode gives the capture back and resets both indexes to
 * -1. While the bar is being customized, a press selects and drags a button instead. Calls made
 * along the way can change the buttons or destroy the window, so both are looked up again
 * afterwards.
 */
#include <afxpriv.h>
#include <afxres.h>

#include <cstdlib>

#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"
#include "ui/menus/DovoTrackMouseLeave.h"

namespace {

constexpr UINT kFirstSystemCommand = 0xF000;
constexpr UINT kLastSystemCommand = 0xF1EF;
constexpr UINT kFirstSystemPrompt = 0xEF00;
constexpr UINT kFirstReservedCommand = 0xFF00;
constexpr UINT kReservedPrompt = 0xEF1F;
constexpr UINT kNoCommand = static_cast<UINT>(-1);
constexpr UINT kIdleCommand = static_cast<UINT>(-20);
constexpr UINT kHoverDelay = 500;
// A reader reaches a sub-menu only after it has read out its item.
constexpr UINT kSubMenuHoverDelay = 1300;

// A null button gives FALSE, since dynamic_cast passes null through; so does a menu button whose
// list of sub-items is empty.
BOOL HasSubMenu(const CDovoToolbarButton* button) {
  const auto* menuButton = dynamic_cast<const CDovoToolbarMenuButton*>(button);
  return menuButton != nullptr && !menuButton->m_subButtons.IsEmpty();
}

}  // namespace

void CDovoToolBar::ShowCommandPrompt(UINT nID) {
  // In context help the status bar tells what a click will explain.
  if (IsMouseHookInstalled()) return;
  UINT nPrompt = nID;
  // kNoCommand and kIdleCommand are huge as unsigned values, so this test has to come before the
  // kFirstReservedCommand one, which would match them too.
  if (nID == 0 || nID == kNoCommand || nID == kIdleCommand) {
    nPrompt = AFX_IDS_IDLEMESSAGE;
  } else if (nID >= kFirstSystemCommand && nID <= kLastSystemCommand) {
    // System commands are 16 apart and prompts 1 apart: 0xF060 gives 0x60 >> 4 = 6, so prompt
    // 0xEF06. The last one, 0xF1EF, gives 0xEF1E, just below kReservedPrompt.
    nPrompt = ((nID - kFirstSystemCommand) >> 4) + kFirstSystemPrompt;
  } else if (nID >= kFirstReservedCommand) {
    nPrompt = kReservedPrompt;
  }
  CWnd* pOwner = GetOwner();
  if (pOwner != nullptr) pOwner->SendMessage(WM_SETMESSAGESTRING, nPrompt);
}

void CDovoToolBar::ShowIdlePrompt() {
  CWnd* pOwner = GetOwner();
  if (pOwner != nullptr) pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

void CDovoToolBar::GiveCaptureBack() {
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  // The earlier owner may have lost its window while the button was held, so its handle is checked
  // first. Clearing the pointer afterwards keeps a second call from handing the capture over
  // again.
  if (m_pWndCaptureOwner != nullptr && ::IsWindow(m_pWndCaptureOwner->GetSafeHwnd())) {
    m_pWndCaptureOwner->SetCapture();
  }
  m_pWndCaptureOwner = nullptr;
}

void CDovoToolBar::TrackMouseLeave() {
  if (m_bTrackingMouseLeave) return;
  TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
  // The flag takes the call's result, so a failed request is tried again on the next move, while a
  // successful one is not repeated.
  m_bTrackingMouseLeave = ::TrackMouseLeave(&track);
}

void CDovoToolBar::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!m_locked && !m_bRefuseCustomization) {
    BeginAltDrag(point);
    if (m_bCustomizeMode || m_bAltCustomizeMode) {
      OnCustomizePress(nFlags, point);
      EndAltDrag();
      return;
    }
  }
  const int iButton = HitTest(point);
  if (!m_bCustomizeMode && dynamic_cast<CDovoControlBar*>(GetParent()) != nullptr) GetParent()->SetFocus();
  if (iButton < 0) {
    OnPressOffButtons(nFlags, point);
    return;
  }
  // The index is set before the update pass and the button fetched after it, so the checks below
  // see the style that pass left.
  m_pressedIndex = iButton;
  UpdateButton(iButton);
  CDovoToolbarButton* pButton = GetButton(iButton);
  // The update pass may have disabled the button; a drop-down toolbar still
  // opens, as its own buttons may be enabled.
  if (pButton == nullptr ||
      ((pButton->m_nStyle & TBBS_DISABLED) != 0 && dynamic_cast<CDovoDropDownToolbarButton*>(pButton) == nullptr)) {
    m_pressedIndex = -1;
    return;
  }
  pButton->m_nStyle |= TBBS_PRESSED;
  InvalidateButton(iButton);
  UpdateWindow();
  ShowCommandPrompt(pButton->m_nID);

  const BOOL bWasDroppedDown = pButton->IsDroppedDown();
  if (!pButton->OnClick(this, FALSE)) {
    // FALSE from OnClick means an ordinary press: with the capture, the bar gets the release even
    // outside its window, and OnLButtonUp finishes the click.
    m_pWndCaptureOwner = SetCapture();
    return;
  }
  // The button opened its popup: the bar does not hold it down.
  const BOOL bStillThere = m_Buttons.Find(pButton) != nullptr;
  // OnClick may have removed the button, so pButton is dereferenced only if the list still holds
  // it.
  if (bStillThere) pButton->m_nStyle &= ~TBBS_PRESSED;
  m_pressedIndex = m_iHighlighted = -1;
  SetPopupIndex(-1);
  InvalidateButton(iButton);
  UpdateWindow();
  if (bStillThere && pButton->IsDroppedDown() != bWasDroppedDown) {
    // Accessibility child IDs count from 1, because 0 stands for the bar itself: button 0 is
    // reported as child 1.
    dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_STATECHANGE, m_hWnd, OBJID_CLIENT, iButton + 1);
    dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, iButton + 1);
  }
}

// With m_pressedIndex at -1, the matching OnLButtonUp sends no command and passes a release off
// the buttons to the base class.
void CDovoToolBar::OnPressOffButtons(UINT nFlags, CPoint point) {
  m_pressedIndex = -1;
  if (CanFloat()) ::SetCursor(dovoGlobalData.m_cursorMove);
  CDovoBaseToolBar::OnLButtonDown(nFlags, point);
}

void CDovoToolBar::OnCustomizePress(UINT nFlags, CPoint point) {
  // One button is selected in the whole application.
  CDovoToolBar* pOther = m_pSelectedToolBar;
  // The remembered bar may no longer exist; it is dereferenced only after it is found among the
  // living toolbars.
  if (pOther != this && pOther != nullptr && GetAllToolbars().Find(pOther) != nullptr) {
    const int iOtherSelected = pOther->m_selectedIndex;
    pOther->m_selectedIndex = -1;
    pOther->InvalidateButton(iOtherSelected);
  }
  m_pSelectedToolBar = this;

  const int iOld = m_selectedIndex;
  const int iButton = HitTest(point);
  if (iButton < 0) {
    m_selectedIndex = -1;
    InvalidateButton(iOld);
    UpdateWindow();
    SetPopupIndex(-1);
    OnPressOffButtons(nFlags, point);
    return;
  }
  m_selectedIndex = iButton;
  InvalidateButton(iOld);
  CDovoToolbarButton* pButton = GetButton(iButton);
  m_pDraggedButton = pButton;
  m_bDragCopy = (nFlags & MK_CONTROL) != 0;
  // A button that can't be customized ends up neither selected nor dragged, but the earlier
  // selection is gone by then.
  if (!pButton->IsCustomizable()) {
    m_selectedIndex = -1;
    m_pDraggedButton = nullptr;
    return;
  }
  InvalidateButton(iButton);
  UpdateWindow();
  StartCustomizeDrag(iButton, point);
}

void CDovoToolBar::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bResizing) {
    MoveCustomizeResize(point);
    return;
  }
  // The mouse moves the bar, not over its buttons.
  if ((m_bCustomizeMode && !m_locked) || GetDragMode()) {
    CDovoBaseToolBar::OnMouseMove(nFlags, point);
    return;
  }
  // Windows repeats a move at the same place, for instance after a scroll.
  if (std::abs(point.x - m_ptLastMouse.x) < 1 && std::abs(point.y - m_ptLastMouse.y) < 1) {
    m_ptLastMouse = point;
    return;
  }
  m_ptLastMouse = point;
  const int iOld = m_iHighlighted;
  m_iHighlighted = HitTest(point);
  // During keyboard use the hot button stays hot when the mouse is over no button; the return also
  // skips the prompt and repaint work.
  if (m_bKeepHotWhileFocused && m_iHighlighted < 0 && ::GetFocus() == m_hWnd) {
    m_iHighlighted = iOld;
    return;
  }
  const CDovoToolbarButton* pHot = GetButton(m_iHighlighted);
  if (pHot != nullptr &&
      (pHot->IsSeparator() || ((pHot->m_nStyle & TBBS_DISABLED) != 0 && !AllowHighlightDisabled()))) {
    m_iHighlighted = -1;
  }
  if (m_menuMode && dovoGlobalData.m_accessibilitySupport && m_iHighlighted < 0) {
    // A disabled item is read out too, though it never becomes hot.
    const int iHit = HitTest(point);
    // m_hoverIndex remembers the item already timed, so small moves within one disabled item don't
    // restart its delay.
    if (iHit >= 0 && iHit != m_hoverIndex) {
      m_hoverIndex = iHit;
      SetTimer(kHoverTimerId, kHoverDelay, nullptr);
    }
  }
  TrackMouseLeave();
  if (m_iHighlighted != iOld) OnHotButtonChanged(iOld);
  CDovoBaseToolBar::OnMouseMove(nFlags, point);
}

// Brings prompt, pressed look, repainting, hover timer and popup in line with the new
// m_iHighlighted; iOld is the index it replaced, and either may be -1.
void CDovoToolBar::OnHotButtonChanged(int iOld) {
  const BOOL bPressed = m_pressedIndex >= 0;
  const BOOL bLeavesPressed = !m_menuMode && bPressed && m_iHighlighted != m_pressedIndex;
  if (m_iHighlighted < 0 || bLeavesPressed) {
    // On a toolbar with a button held down, sliding off it leaves the prompt as it is; a menu bar
    // goes back to the idle prompt once no item is hot.
    if ((!bPressed || (m_menuMode && m_iHighlighted < 0)) && !IsMouseHookInstalled()) ShowIdlePrompt();
  } else if (const CDovoToolbarButton* pHot = GetButton(m_iHighlighted)) {
    ShowCommandPrompt(pHot->m_nID);
  }
  // A held button looks pressed exactly while the mouse is over it.
  if (CDovoToolbarButton* pPressed = GetButton(m_pressedIndex)) {
    const UINT nStyle =
        m_iHighlighted == m_pressedIndex ? pPressed->m_nStyle | TBBS_PRESSED : pPressed->m_nStyle & ~TBBS_PRESSED;
    if (nStyle != pPressed->m_nStyle) SetButtonStyle(m_pressedIndex, nStyle);
  }
  BOOL bInvalidated = FALSE;
  for (const int iButton : {iOld, m_iHighlighted}) {
    if (iButton < 0 || iButton >= GetCount()) continue;
    // Outside menu mode a held button is the only one whose look can change: with 2 held and the
    // mouse going from 2 to 3, only 2 is repainted.
    if (m_menuMode || !bPressed || iButton == m_pressedIndex) bInvalidated |= InvalidateButton(iButton) != nullptr;
  }
  if (GetButton(m_iHighlighted) != nullptr) StartHoverTimer(m_iHighlighted);
  SetPopupIndex(m_iHighlighted);
  if (bInvalidated) UpdateWindow();
}

void CDovoToolBar::StartHoverTimer(int iButton) {
  // Only menu items are timed, and only with accessibility support on. An item already timed keeps
  // its running delay.
  if (!m_menuMode || !dovoGlobalData.m_accessibilitySupport || iButton == m_hoverIndex) return;
  m_hoverIndex = iButton;
  KillTimer(kHoverTimerId);
  SetTimer(kHoverTimerId, HasSubMenu(GetButton(iButton)) ? kSubMenuHoverDelay : kHoverDelay, nullptr);
}

void CDovoToolBar::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bResizing) EndCustomizeResize(point, TRUE);
  if ((m_bCustomizeMode && !m_locked) || GetDragMode()) {
    CDovoBaseToolBar::OnLButtonUp(nFlags, point);
    return;
  }
  if (m_pressedIndex < 0) {
    if (HitTest(point) < 0) {
      CDovoBaseToolBar::OnLButtonUp(nFlags, point);
      // Forgetting the last point makes OnMouseMove work out the hot button again though the mouse
      // has not moved.
      m_ptLastMouse = CPoint(-1, -1);
      OnMouseMove(0, point);
    }
    return;
  }
  const int iPressed = m_pressedIndex;
  GiveCaptureBack();
  m_iHighlighted = HitTest(point);
  CDovoToolbarButton* pButton = GetButton(iPressed);
  if (pButton == nullptr) {
    m_pressedIndex = m_iHighlighted = -1;
    return;
  }
  UINT nNewStyle = pButton->m_nStyle & ~TBBS_PRESSED;
  UINT nCommand = 0;
  if (m_iHighlighted == iPressed) {
    // The update pass may change the style, so the new style is computed again from it. If it
    // disabled the button, nCommand stays 0 and no command is sent.
    UpdateButton(iPressed);
    nNewStyle = pButton->m_nStyle & ~TBBS_PRESSED;
    if ((nNewStyle & TBBS_DISABLED) == 0) {
      nCommand = pButton->m_nID;
      if ((nNewStyle & TBBS_CHECKBOX) != 0) {
        // A click settles an indeterminate check box: that bit goes and TBBS_CHECKED flips, so
        // indeterminate and unchecked becomes checked.
        nNewStyle &= ~TBBS_INDETERMINATE;
        nNewStyle ^= TBBS_CHECKED;
      }
      // The command's handler finds the button as the click left it.
      SetReleasedStyle(iPressed, nNewStyle);
    }
  }
  if (!IsMouseHookInstalled()) ShowIdlePrompt();
  m_pressedIndex = m_iHighlighted = -1;
  RestoreFocus();

  // The handle is copied because the calls below may destroy the window; IsWindow on the copy then
  // decides whether the buttons may still be looked at.
  const HWND hWnd = m_hWnd;
  // The hit test is repeated since the prompt and focus calls may have changed the bar.
  // OnReleaseButton is asked only for a release on the pressed button, and TRUE from it stops the
  // command.
  if (HitTest(point) == iPressed && !OnReleaseButton(pButton) && nCommand != 0 && nCommand != kNoCommand) {
    InvalidateButton(iPressed);
    UpdateWindow();
    AddCommandUsage(nCommand);
    // The button itself comes first, then a user tool; the owner gets WM_COMMAND only if neither
    // took the click.
    if (!pButton->OnClickUp() && !RunUserTool(nCommand)) {
      GetOwner()->SendMessage(WM_COMMAND, MAKEWPARAM(nCommand, 0), 0);
    }
  } else if (::IsWindow(hWnd) && GetButton(iPressed) == pButton) {
    pButton->OnPressCancelled();
  }
  if (!::IsWindow(hWnd) || GetButton(iPressed) == nullptr) return;
  // The handler may have altered the style, so the clicked state is set again before the update
  // pass, which has the last word.
  SetReleasedStyle(iPressed, nNewStyle);
  UpdateButton(iPressed);
  InvalidateButton(iPressed);
  UpdateWindow();
  m_ptLastMouse = CPoint(-1, -1);
  OnMouseMove(0, point);
}

void CDovoToolBar::SetReleasedStyle(int iButton, UINT nStyle) {
  CDovoToolbarButton* pButton = GetButton(iButton);
  // The menu bar keeps the style of an MDI child's window buttons itself.
  if (dynamic_cast<CDovoToolbarMenuButtonsButton*>(pButton) != nullptr) {
    pButton->m_nStyle &= ~TBBS_PRESSED;
    return;
  }
  SetButtonStyle(iButton, nStyle);
}

BOOL CDovoToolBar::RunUserTool(UINT nCommand) {
  CDovoUserToolsManager* pTools = CDovoUserToolsManager::s_instance;
  return IsUserToolCommand(nCommand) && pTools->InvokeTool(nCommand);
}

void CDovoToolBar::OnCancelMode() {
  CDovoBaseToolBar::OnCancelMode();
  if (m_bResizing) EndCustomizeResize(CPoint(-1, -1), FALSE);
  if (m_pressedIndex >= 0 || m_iHighlighted >= 0) {
    if (const CDovoToolbarButton* pPressed = GetButton(m_pressedIndex)) {
      SetButtonStyle(m_pressedIndex, pPressed->m_nStyle & ~TBBS_PRESSED);
    }
    // The capture is handed back only while this bar still holds it; another window that has taken
    // it in the meantime keeps it.
    if (m_pressedIndex >= 0 && ::GetCapture() == m_hWnd) GiveCaptureBack();
    m_pressedIndex = m_iHighlighted = -1;
    SetPopupIndex(-1);
  }
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    // GetNext moves the position on before the button is told to cancel.
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton != nullptr) pButton->OnCancelMode();
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}
