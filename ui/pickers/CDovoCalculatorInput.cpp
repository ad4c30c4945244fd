// What the calculator does with keys, clicks and the pointer, and how its
// result reaches the edit or combo box that opened it.
#include <afxpriv.h>
#include <afxres.h>

#include <vector>

#include "ui/controls/CDovoEdit.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CCalculatorButton.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/ribbon/CDovoRibbonComboBox.h"

namespace {

// Ctrl as it was when the key message came, not as it is by now.
BOOL IsCtrlDown() { return (::GetKeyState(VK_CONTROL) & 0x8000) != 0; }

BOOL IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

}  // namespace

BOOL CDovoCalculator::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_CHAR && ProcessKey(static_cast<UINT>(pMsg->wParam), FALSE)) return TRUE;
  if (pMsg->message == WM_KEYDOWN && ProcessKey(static_cast<UINT>(pMsg->wParam), TRUE)) return TRUE;
  if (HasOwner() && !m_bInCommand) {
    BOOL closes = pMsg->message == WM_CONTEXTMENU || pMsg->message == WM_SYSKEYDOWN;
    if (IsButtonDown(pMsg->message)) {
      // The capture brings clicks anywhere here, in client coordinates of
      // the window they were meant for.
      CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
      ::MapWindowPoints(pMsg->hwnd, m_hWnd, &point, 1);
      CRect rectClient;
      GetClientRect(rectClient);
      closes = !rectClient.PtInRect(point);
    }
    if (closes) {
      ClosePopup();
      return TRUE;
    }
  }
  return CDovoPopupMenuBar::PreTranslateMessage(pMsg);
}

BOOL CDovoCalculator::ProcessKey(UINT nCode, BOOL bVirtualKey) {
  if (nCode == VK_ESCAPE && HasOwner()) {
    ClosePopup();
    return TRUE;
  }
  std::vector<DovoCalculatorKeyDef> keys;
  std::vector<CCalculatorButton*> buttons;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    if (auto* key = dynamic_cast<CCalculatorButton*>(m_Buttons.GetNext(position))) {
      keys.push_back(key->GetKeyDef());
      buttons.push_back(key);
    }
  }
  const int found = DovoFindCalculatorKey(keys, nCode, bVirtualKey != FALSE, IsCtrlDown() != FALSE);
  if (found < 0) return FALSE;
  OnSendCommand(buttons[static_cast<size_t>(found)]);
  return TRUE;
}

void CDovoCalculator::OnDigit(int nDigit) {
  m_engine.PressDigit(nDigit);
  UpdateDisplay();
}

BOOL CDovoCalculator::OnSendCommand(CDovoToolbarButton* pButton) {
  auto* key = dynamic_cast<CCalculatorButton*>(pButton);
  if (key == nullptr) return FALSE;
  const UINT keyId = key->m_nKeyId;
  if (m_engine.HasError() && keyId != DovoCalculatorKey::kClearEntry && keyId != DovoCalculatorKey::kClear) {
    return TRUE;
  }
  if (keyId >= DovoCalculatorKey::kFirstText) {
    m_engine.PressKey(keyId);
    UpdateDisplay();
    if (m_pParentEdit != nullptr) {
      m_pParentEdit->OnCalculatorUserCommand(this, keyId);
    } else if (m_pParentCombo != nullptr) {
      m_pParentCombo->OnCalculatorUserCommand(this, keyId);
    } else {
      OnUserCommand(keyId);
    }
    m_engine.StartNewNumber();
  } else if (key->m_nDigit >= 0) {
    OnDigit(key->m_nDigit);
    return TRUE;
  } else {
    m_engine.PressKey(keyId);
    // A failed calculation stays on the display and writes nothing.
    if (keyId == DovoCalculatorKey::kEquals && HasOwner() && !m_engine.HasError()) {
      PutResultIntoOwner();
      ClosePopup();
      return TRUE;
    }
  }
  UpdateDisplay();
  return TRUE;
}

void CDovoCalculator::PutResultIntoOwner() {
  const CString result = GetDisplayText();
  if (m_pParentCombo != nullptr) {
    if (m_pParentCombo->GetEditText() != result) m_pParentCombo->SetEditText(result);
    return;
  }
  if (m_pParentEdit->GetSafeHwnd() == nullptr) return;
  CString current;
  m_pParentEdit->GetWindowText(current);
  // The same number changes nothing and tells nobody.
  if (result == current) return;
  m_pParentEdit->SetWindowText(result);
  m_pParentEdit->OnAfterUpdate();
}

// Posted: the popup owns this bar, and the key that closes it is still
// being handled.
void CDovoCalculator::ClosePopup() {
  if (CWnd* parent = GetParent()) parent->PostMessage(WM_CLOSE);
}

void CDovoCalculator::ShowCommandPrompt(UINT /*nID*/) {
  CWnd* owner = GetOwner();
  if (owner == nullptr) return;
  const UINT prompt =
      m_nPromptCommand == static_cast<UINT>(-1) ? static_cast<UINT>(AFX_IDS_IDLEMESSAGE) : m_nPromptCommand;
  owner->SendMessage(WM_SETMESSAGESTRING, prompt);
}

void CDovoCalculator::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!ProcessKey(nChar, TRUE)) CDovoPopupMenuBar::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDovoCalculator::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!ProcessKey(nChar, FALSE)) CDovoPopupMenuBar::OnChar(nChar, nRepCnt, nFlags);
}

UINT CDovoCalculator::OnGetDlgCode() { return DLGC_WANTALLKEYS | DLGC_WANTCHARS; }

// The pointer is a toolbar's: the keys light up and press as buttons do,
// with none of a menu's sub-menus and closing.
void CDovoCalculator::OnMouseMove(UINT nFlags, CPoint point) { CDovoToolBar::OnMouseMove(nFlags, point); }

void CDovoCalculator::OnLButtonDown(UINT nFlags, CPoint point) {
  SetFocus();
  CDovoToolBar::OnLButtonDown(nFlags, point);
}

void CDovoCalculator::OnLButtonUp(UINT nFlags, CPoint point) { CDovoToolBar::OnLButtonUp(nFlags, point); }

void CDovoCalculator::OnLButtonDblClk(UINT nFlags, CPoint point) { CDovoToolBar::OnLButtonDblClk(nFlags, point); }

void CDovoCalculator::OnMouseLeave() {
  if (!HasOwner()) {
    CDovoToolBar::OnMouseLeave();
    return;
  }
  if (IsMouseHookInstalled()) return;
  if (m_menuMode && !m_bCustomizeMode && GetDroppedDownMenu() != nullptr) return;
  m_bTrackingMouseLeave = FALSE;
  m_ptLastMouse = CPoint(-1, -1);
  // The popup's calculator has the focus all along: the key still goes dark.
  if (m_iHighlighted < 0) return;
  const int hot = m_iHighlighted;
  m_iHighlighted = -1;
  InvalidateButton(hot);
  UpdateWindow();
  if (CWnd* owner = GetOwner()) owner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

void CDovoCalculator::OnDestroy() {
  if (m_pParentCombo != nullptr) m_pParentCombo->OnCalculatorClosed(GetParent());
  if (m_pParentEdit != nullptr && m_pParentEdit->m_pCalcPopup == GetParent()) {
    m_pParentEdit->m_pCalcPopup = nullptr;
    if (m_pParentEdit->GetSafeHwnd() != nullptr) m_pParentEdit->SetFocus();
  }
  CDovoPopupMenuBar::OnDestroy();
}
