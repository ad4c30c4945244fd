/*
 * Turns mouse, keyboard, timer and tooltip messages into button state and click reports to the
 * parent. A press sets m_bPushed, m_bClickiedInside and m_bHighlighted, mouse moves adjust them
 * while the capture is held, and the release reads them to decide whether the check state changes.
 * Check boxes step through AdvanceCheckState, while radio buttons clear their peers through
 * UncheckRadioButtonsInGroup. Losing the focus or being disabled clears the pressed flags and
 * gives up a held capture.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoTooltipManager.h"

// SendMessage is synchronous, so the parent's handler has finished by the time this returns.
// Without a parent no report is sent.
void CDovoButton::ReportClick() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CDovoButton::OnMouseMove(UINT nFlags, CPoint point) {
  m_bHover = FALSE;
  const BOOL buttonDown = (nFlags & MK_LBUTTON) != 0;
  // Classic three-dimensional buttons show no hot state.
  if (!buttonDown && m_nFlatStyle == BUTTONSTYLE_3D && !IsThemed()) {
    CButton::OnMouseMove(nFlags, point);
    return;
  }
  BOOL redraw = FALSE;
  CRect rectClient;
  GetClientRect(rectClient);
  CPoint screenPoint = point;
  ClientToScreen(&screenPoint);
  // With the capture held, moves also arrive for points outside the button or over a window that
  // covers it, so both the rectangle and the window at that point are tested.
  if (rectClient.PtInRect(point) && WindowFromPoint(screenPoint) == this) {
    m_bHover = TRUE;
    if (!m_bHighlighted) m_bHighlighted = redraw = TRUE;
    // m_bClickiedInside keeps a press that began elsewhere from pushing this button when it is
    // dragged across. A press that began here is pushed again when the pointer comes back.
    if (buttonDown && !m_bPushed && m_bClickiedInside) m_bPushed = redraw = TRUE;
    if (!m_bCaptured) {
      SetCapture();
      m_bCaptured = redraw = TRUE;
    }
  } else {
    // Dragging out with the button down lifts the face but keeps the highlight and the capture. A
    // release out there then fails the clicked test in OnLButtonUp and leaves the check state
    // alone.
    if (buttonDown && m_bPushed) {
      m_bPushed = FALSE;
      redraw = TRUE;
    }
    if (!buttonDown && m_bHighlighted) {
      m_bHighlighted = FALSE;
      redraw = TRUE;
    }
    // The capture is how the button notices the pointer leaving; with the button up it can go.
    if (m_bCaptured && !buttonDown) {
      ReleaseCapture();
      m_bCaptured = FALSE;
      redraw = TRUE;
    }
  }
  if (redraw) RedrawNow();
  CButton::OnMouseMove(nFlags, point);
}

void CDovoButton::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_bResponseOnButtonDown) {
    ReportClick();
    CButton::OnLButtonDown(nFlags, point);
    return;
  }
  m_bPushed = m_bClickiedInside = m_bHighlighted = TRUE;
  if (!m_bCaptured) {
    SetCapture();
    m_bCaptured = TRUE;
  }
  RedrawNow();
  if (m_nAutoRepeatTimeDelay > 0) SetTimer(kAutoRepeatTimer, m_nAutoRepeatTimeDelay, nullptr);
  CButton::OnLButtonDown(nFlags, point);
}

void CDovoButton::OnLButtonUp(UINT nFlags, CPoint point) {
  // Has to be read before the next line clears the three flags.
  const BOOL clicked = m_bPushed && m_bClickiedInside && m_bHighlighted;
  m_bPushed = m_bClickiedInside = m_bHighlighted = FALSE;
  // The new check state is stored before the base class handles the release, so a parent that asks
  // for it during the click gets the new value. A radio button that is already checked stays
  // checked.
  if (clicked && m_bAutoCheck) {
    if (m_bCheckButton) {
      AdvanceCheckState();
    } else if (m_bRadioButton && !m_bChecked) {
      m_bChecked = TRUE;
      UncheckRadioButtonsInGroup();
    }
  }
  // OnLButtonDblClk leaves this flag set, so the release that ends a double click sends its own
  // report.
  if (m_bWasDblClk) {
    m_bWasDblClk = FALSE;
    ReportClick();
  }
  // The parent may destroy the button while it handles a click report.
  const HWND hwnd = GetSafeHwnd();
  if (!::IsWindow(hwnd)) return;
  // Paints the released face before the base class goes on with the click.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  CButton::OnLButtonUp(nFlags, point);
  if (!::IsWindow(hwnd)) return;
  if (m_bCaptured) {
    ReleaseCapture();
    m_bCaptured = FALSE;
  }
  if (m_nAutoRepeatTimeDelay > 0) KillTimer(kAutoRepeatTimer);
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) {
    m_pToolTip->Pop();
    CString text;
    m_pToolTip->GetText(text, this);
    m_pToolTip->UpdateTipText(text, this);
  }
}

void CDovoButton::OnLButtonDblClk(UINT nFlags, CPoint point) {
  m_bPushed = m_bClickiedInside = m_bHighlighted = TRUE;
  RedrawNow();
  CButton::OnLButtonDblClk(nFlags, point);
  m_bWasDblClk = TRUE;
}

// Only resets state; callers repaint afterwards.
void CDovoButton::EndMouseInteraction() {
  if (m_bCaptured) ReleaseCapture();
  m_bCaptured = m_bPushed = m_bClickiedInside = m_bHighlighted = m_bHover = FALSE;
}

void CDovoButton::OnCancelMode() {
  CButton::OnCancelMode();
  if (m_bCaptured) {
    EndMouseInteraction();
    RedrawNow();
  }
  if (m_nAutoRepeatTimeDelay >= 0) KillTimer(kAutoRepeatTimer);
}

void CDovoButton::OnKillFocus(CWnd* pNewWnd) {
  CButton::OnKillFocus(pNewWnd);
  EndMouseInteraction();
  RedrawNow();
}

void CDovoButton::OnEnable(BOOL bEnable) {
  if (!bEnable) {
    m_bPushed = m_bClickiedInside = m_bHighlighted = FALSE;
    if (m_bCaptured) {
      ReleaseCapture();
      m_bCaptured = FALSE;
    }
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  CButton::OnEnable(bEnable);
}

BOOL CDovoButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // The cursor position comes in screen coordinates and must be converted before the test.
  // Returning TRUE keeps the default handling from replacing the cursor just set.
  if (m_hCursor != nullptr) {
    CRect rectClient;
    GetClientRect(rectClient);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (rectClient.PtInRect(point)) {
      ::SetCursor(m_hCursor);
      return TRUE;
    }
  }
  return CButton::OnSetCursor(pWnd, nHitTest, message);
}

void CDovoButton::OnTimer(UINT_PTR nIDEvent) {
  // OnLButtonDown starts this timer when a repeat delay is set, and each tick reports one more
  // click as long as IsPressed() holds.
  if (nIDEvent == kAutoRepeatTimer && IsPressed()) ReportClick();
  CButton::OnTimer(nIDEvent);
}

UINT CDovoButton::OnGetDlgCode() {
  UINT code = CButton::OnGetDlgCode();
  if (m_bRadioButton) code |= DLGC_RADIOBUTTON;
  return code;
}

void CDovoButton::OnDestroy() {
  // The tooltip goes first, while the button's own window still exists.
  CDovoTooltipManager::DeleteToolTip(m_pToolTip);
  CButton::OnDestroy();
}

void CDovoButton::AdvanceCheckState() {
  // Three-state boxes go from unchecked to checked to indeterminate and back to unchecked.
  // Indeterminate keeps m_bChecked set too, so it must be tested first; otherwise the cycle would
  // never leave it.
  if (m_b3State) {
    if (m_bIndeterminate) {
      m_bChecked = m_bIndeterminate = FALSE;
    } else if (m_bChecked) {
      m_bIndeterminate = TRUE;
    } else {
      m_bChecked = TRUE;
    }
    return;
  }
  m_bChecked = !m_bChecked;
}

LRESULT CDovoButton::OnGetCheck(WPARAM, LPARAM) {
  if (m_b3State && m_bIndeterminate) return BST_INDETERMINATE;
  if (m_bCheckButton || m_bRadioButton) return m_bChecked ? BST_CHECKED : BST_UNCHECKED;
  return BST_UNCHECKED;
}

LRESULT CDovoButton::OnSetCheck(WPARAM wParam, LPARAM) {
  if (m_b3State) {
    // BST_INDETERMINATE is 2, and larger values are ignored. A 2 sets both flags, 1 sets only
    // m_bChecked and 0 clears both.
    if (wParam > BST_INDETERMINATE) return 0;
    m_bChecked = wParam != BST_UNCHECKED;
    m_bIndeterminate = wParam == BST_INDETERMINATE;
    RedrawNow();
    return 0;
  }
  if (!m_bCheckButton && !m_bRadioButton) return 0;
  if (m_bChecked == (wParam != 0)) return 0;
  m_bChecked = wParam != 0;
  if (m_bRadioButton) UncheckRadioButtonsInGroup();
  RedrawNow();
  return 0;
}

// Walks the dialog group until it comes round to this button again, clearing the other radio
// buttons. A disabled or hidden button leaves its peers untouched.
void CDovoButton::UncheckRadioButtonsInGroup() {
  CWnd* parent = GetParent();
  if (parent == nullptr || !IsWindowEnabled() || !IsWindowVisible()) return;
  BOOL tabStopRemoved = FALSE;
  for (CWnd* next = parent->GetNextDlgGroupItem(this, FALSE); next != nullptr && next != this;
       next = parent->GetNextDlgGroupItem(next, FALSE)) {
    // FromHandlePermanent finds only windows that already have a lasting C++ object, and the cast
    // drops controls of other classes.
    auto* radio = dynamic_cast<CDovoButton*>(CWnd::FromHandlePermanent(next->GetSafeHwnd()));
    if (radio == nullptr || !radio->m_bRadioButton) continue;
    // ModifyStyle reports whether the style changed, so this button takes over the tab stop only
    // if a peer really gave one up.
    if (radio->ModifyStyle(WS_TABSTOP, 0)) tabStopRemoved = TRUE;
    if (radio->m_bChecked) {
      radio->m_bChecked = FALSE;
      radio->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
  }
  if (tabStopRemoved) ModifyStyle(0, WS_TABSTOP);
}

// Moves the check to the nearest visible, enabled radio button in the given direction. It returns
// FALSE when there is none or that one is already checked, and the key then goes on to default
// handling.
BOOL CDovoButton::NavigateRadioGroup(BOOL bForward) {
  CWnd* parent = GetParent();
  if (!m_bRadioButton || parent == nullptr) return FALSE;
  CDovoButton* target = nullptr;
  // The second argument asks for the previous item, hence the negated direction.
  for (CWnd* next = parent->GetNextDlgGroupItem(this, !bForward); next != nullptr && next != this;
       next = parent->GetNextDlgGroupItem(next, !bForward)) {
    auto* radio = dynamic_cast<CDovoButton*>(CWnd::FromHandlePermanent(next->GetSafeHwnd()));
    const DWORD style = next->GetStyle();
    if (radio != nullptr && radio->m_bRadioButton && (style & WS_VISIBLE) && !(style & WS_DISABLED)) {
      target = radio;
      break;
    }
  }
  if (target == nullptr || target->m_bChecked) return FALSE;
  target->SendMessage(BM_SETCHECK, BST_CHECKED);
  target->SetFocus();
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(target->GetDlgCtrlID(), BN_CLICKED),
                      reinterpret_cast<LPARAM>(target->GetSafeHwnd()));
  return TRUE;
}

BOOL CDovoButton::PreTranslateMessage(MSG* pMsg) {
  const UINT message = pMsg->message;
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr &&
      (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_MOUSEMOVE)) {
    m_pToolTip->RelayEvent(pMsg);
  }
  if (message == WM_LBUTTONDOWN) SetFocus();
  if (message == WM_KEYDOWN && GetParent() != nullptr) {
    const WPARAM key = pMsg->wParam;
    // Returning TRUE swallows the key, so it is not dispatched as well after the click has been
    // reported here.
    if (key == VK_RETURN && !m_bCheckButton && !m_bRadioButton) {
      ReportClick();
      return TRUE;
    }
    if (m_bAutoCheck) {
      if (key == VK_SPACE && m_bCheckButton) {
        AdvanceCheckState();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        ReportClick();
        return TRUE;
      }
      if ((key == VK_LEFT || key == VK_UP) && NavigateRadioGroup(FALSE)) return TRUE;
      if ((key == VK_RIGHT || key == VK_DOWN) && NavigateRadioGroup(TRUE)) return TRUE;
    }
  }
  return CButton::PreTranslateMessage(pMsg);
}

// A null text only deactivates an existing tooltip. Other text updates the tooltip, or creates it
// on first use, and then activates it.
void CDovoButton::SetTooltip(LPCTSTR lpszToolTipText) {
  if (lpszToolTipText == nullptr) {
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->Activate(FALSE);
    return;
  }
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) {
    m_pToolTip->UpdateTipText(lpszToolTipText, this);
  } else if (CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kTooltipType)) {
    m_pToolTip->AddTool(this, lpszToolTipText);
  }
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->Activate(TRUE);
}

LRESULT CDovoButton::OnUpdateToolTips(WPARAM wParam, LPARAM) {
  if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr || (wParam & kTooltipType) == 0) return 0;
  CString text;
  // The text is fetched before CreateToolTip runs on the same pointer, so that it can be given to
  // the new tooltip.
  m_pToolTip->GetText(text, this);
  if (CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kTooltipType)) m_pToolTip->AddTool(this, text);
  return 0;
}
