#include "ui/menus/CKeyAssign.h"

BEGIN_MESSAGE_MAP(CKeyAssign, CEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

constexpr BYTE kModifiers = FCONTROL | FSHIFT | FALT;
// Bit 30 of a key message: the key was already down.
constexpr LPARAM kRepeatBit = 1L << 30;

}  // namespace

CKeyAssign::CKeyAssign() : m_Helper(&m_Accel) { ResetKey(); }

void CKeyAssign::ResetKey() {
  m_Accel = ACCEL{};
  m_bKeyDefined = FALSE;
  if (GetSafeHwnd() != nullptr) SetWindowText(L"");
}

void CKeyAssign::SetAccelFlag(BYTE flag, BOOL on) {
  if (on) {
    m_Accel.fVirt |= flag;
  } else {
    m_Accel.fVirt &= static_cast<BYTE>(~flag);
  }
}

BOOL CKeyAssign::PreTranslateMessage(MSG* pMsg) {
  switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // The click only brings the focus: no caret, no selection.
      m_bFocusKeyConsumed = TRUE;
      SetFocus();
      return TRUE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return OnKeyMessage(pMsg, TRUE, (pMsg->lParam & kRepeatBit) != 0);
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return OnKeyMessage(pMsg, FALSE, FALSE);
    default:
      return CEdit::PreTranslateMessage(pMsg);
  }
}

BOOL CKeyAssign::OnKeyMessage(MSG* pMsg, BOOL pressed, BOOL repeat) {
  // A fresh press after a complete combination starts a new one.
  if (pressed && !repeat && m_bKeyDefined) ResetKey();
  if (!m_bKeyDefined) {
    switch (pMsg->wParam) {
      case VK_SHIFT:
        SetAccelFlag(FSHIFT, pressed);
        break;
      case VK_CONTROL:
        SetAccelFlag(FCONTROL, pressed);
        break;
      case VK_MENU:
        SetAccelFlag(FALT, pressed);
        break;
      default:
        if (!m_bFocusKeyConsumed) {
          // The release of the Tab that brought the focus here.
          m_bFocusKeyConsumed = TRUE;
          return TRUE;
        }
        m_Accel.key = static_cast<WORD>(pMsg->wParam);
        if (pressed) {
          m_bKeyDefined = TRUE;
          SetAccelFlag(FVIRTKEY, TRUE);
        }
        break;
    }
  }
  if ((m_Accel.fVirt & kModifiers) == 0 && (m_Accel.fVirt & FVIRTKEY) != 0) {
    if (m_Accel.key == VK_TAB) {
      // Bare Tab moves on through the dialog.
      ResetKey();
      return CEdit::PreTranslateMessage(pMsg);
    }
    if (m_Accel.key == VK_ESCAPE) {
      ResetKey();
      return TRUE;
    }
  }
  CString text;
  m_Helper.Format(text);
  SetWindowText(text);
  return TRUE;
}

void CKeyAssign::OnKillFocus(CWnd* pNewWnd) {
  m_bFocusKeyConsumed = FALSE;
  CEdit::OnKillFocus(pNewWnd);
}
