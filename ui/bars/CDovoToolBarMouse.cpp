#include <afxpriv.h>
#include <afxres.h>

#include <cstdlib>

#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

constexpr UINT kFirstSystemCommand = 0xF000;
constexpr UINT kLastSystemCommand = 0xF1EF;
constexpr UINT kFirstSystemPrompt = 0xEF00;
constexpr UINT kFirstReservedCommand = 0xFF00;
constexpr UINT kReservedPrompt = 0xEF1F;
constexpr UINT kNoCommand = static_cast<UINT>(-1);
constexpr UINT kIdleCommand = static_cast<UINT>(-20);

}  // namespace

void CDovoToolBar::ShowCommandPrompt(UINT nID) {
  UINT nPrompt = nID;
  if (nID == 0 || nID == kNoCommand || nID == kIdleCommand) {
    nPrompt = AFX_IDS_IDLEMESSAGE;
  } else if (nID >= kFirstSystemCommand && nID <= kLastSystemCommand) {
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
  if (m_pWndCaptureOwner != nullptr && ::IsWindow(m_pWndCaptureOwner->GetSafeHwnd())) {
    m_pWndCaptureOwner->SetCapture();
  }
  m_pWndCaptureOwner = nullptr;
}

void CDovoToolBar::TrackMouseLeave() {
  if (m_bTrackingMouseLeave) return;
  TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
  m_bTrackingMouseLeave = ::TrackMouseEvent(&track);
}

void CDovoToolBar::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_bCustomizeMode && !m_locked) {
    CDovoBaseToolBar::OnLButtonDown(nFlags, point);
    return;
  }
  const int iButton = HitTest(point);
  if (!m_bCustomizeMode && dynamic_cast<CDovoControlBar*>(GetParent()) != nullptr) GetParent()->SetFocus();
  if (iButton < 0) {
    m_pressedIndex = -1;
    if (CanFloat()) ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
    CDovoBaseToolBar::OnLButtonDown(nFlags, point);
    return;
  }
  m_pressedIndex = iButton;
  UpdateButton(iButton);
  CDovoToolbarButton* pButton = GetButton(iButton);
  // The update pass may have disabled the button.
  if (pButton == nullptr || (pButton->m_nStyle & TBBS_DISABLED) != 0) {
    m_pressedIndex = -1;
    return;
  }
  pButton->m_nStyle |= TBBS_PRESSED;
  InvalidateButton(iButton);
  UpdateWindow();
  ShowCommandPrompt(pButton->m_nID);

  const BOOL bWasDroppedDown = pButton->IsDroppedDown();
  if (!pButton->OnClick(this, FALSE)) {
    m_pWndCaptureOwner = SetCapture();
    return;
  }
  // The button opened its popup: the bar does not hold it down.
  const BOOL bStillThere = m_Buttons.Find(pButton) != nullptr;
  if (bStillThere) pButton->m_nStyle &= ~TBBS_PRESSED;
  m_pressedIndex = m_iHighlighted = -1;
  InvalidateButton(iButton);
  UpdateWindow();
  if (bStillThere && pButton->IsDroppedDown() != bWasDroppedDown) {
    dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_STATECHANGE, m_hWnd, OBJID_CLIENT, iButton + 1);
    dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, iButton + 1);
  }
}

void CDovoToolBar::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bCustomizeMode && !m_locked) {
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
  if (m_bKeepHotWhileFocused && m_iHighlighted < 0 && ::GetFocus() == m_hWnd) {
    m_iHighlighted = iOld;
    return;
  }
  const CDovoToolbarButton* pHot = GetButton(m_iHighlighted);
  if (pHot != nullptr &&
      (pHot->IsSeparator() || ((pHot->m_nStyle & TBBS_DISABLED) != 0 && !AllowHighlightDisabled()))) {
    m_iHighlighted = -1;
  }
  TrackMouseLeave();
  if (m_iHighlighted != iOld) OnHotButtonChanged(iOld);
  CDovoBaseToolBar::OnMouseMove(nFlags, point);
}

void CDovoToolBar::OnHotButtonChanged(int iOld) {
  const BOOL bPressed = m_pressedIndex >= 0;
  const BOOL bLeavesPressed = !m_menuMode && bPressed && m_iHighlighted != m_pressedIndex;
  if (m_iHighlighted < 0 || bLeavesPressed) {
    if (!bPressed || (m_menuMode && m_iHighlighted < 0)) ShowIdlePrompt();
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
    if (m_menuMode || !bPressed || iButton == m_pressedIndex) bInvalidated |= InvalidateButton(iButton) != nullptr;
  }
  if (bInvalidated) UpdateWindow();
}

void CDovoToolBar::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bCustomizeMode && !m_locked) {
    CDovoBaseToolBar::OnLButtonUp(nFlags, point);
    return;
  }
  if (m_pressedIndex < 0) {
    if (HitTest(point) < 0) {
      CDovoBaseToolBar::OnLButtonUp(nFlags, point);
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
    UpdateButton(iPressed);
    nNewStyle = pButton->m_nStyle & ~TBBS_PRESSED;
    if ((nNewStyle & TBBS_DISABLED) == 0) {
      nCommand = pButton->m_nID;
      if ((nNewStyle & TBBS_CHECKBOX) != 0) {
        nNewStyle &= ~TBBS_INDETERMINATE;
        nNewStyle ^= TBBS_CHECKED;
      }
      // The command's handler finds the button as the click left it.
      SetButtonStyle(iPressed, nNewStyle);
    }
  }
  ShowIdlePrompt();
  m_pressedIndex = m_iHighlighted = -1;

  const HWND hWnd = m_hWnd;
  if (HitTest(point) == iPressed && !OnReleaseButton() && nCommand != 0 && nCommand != kNoCommand) {
    InvalidateButton(iPressed);
    UpdateWindow();
    AddCommandUsage(nCommand);
    if (!pButton->OnClickUp()) GetOwner()->SendMessage(WM_COMMAND, MAKEWPARAM(nCommand, 0), 0);
  } else if (::IsWindow(hWnd) && GetButton(iPressed) == pButton) {
    pButton->OnCancelClick();
  }
  if (!::IsWindow(hWnd) || GetButton(iPressed) == nullptr) return;
  SetButtonStyle(iPressed, nNewStyle);
  UpdateButton(iPressed);
  InvalidateButton(iPressed);
  UpdateWindow();
  m_ptLastMouse = CPoint(-1, -1);
  OnMouseMove(0, point);
}

void CDovoToolBar::OnCancelMode() {
  CDovoBaseToolBar::OnCancelMode();
  if (m_pressedIndex >= 0 || m_iHighlighted >= 0) {
    if (const CDovoToolbarButton* pPressed = GetButton(m_pressedIndex)) {
      SetButtonStyle(m_pressedIndex, pPressed->m_nStyle & ~TBBS_PRESSED);
    }
    if (m_pressedIndex >= 0 && ::GetCapture() == m_hWnd) GiveCaptureBack();
    m_pressedIndex = m_iHighlighted = -1;
  }
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton != nullptr) pButton->OnCancelMode();
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}
