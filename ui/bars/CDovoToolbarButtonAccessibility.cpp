#include <oleacc.h>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

constexpr int kMaxCommandString = 256;

// The tip part of the command's string: what follows its first line feed.
CString CommandTip(UINT nID) {
  TCHAR buffer[kMaxCommandString] = {};
  ::LoadString(AfxGetResourceHandle(), nID, buffer, kMaxCommandString);
  CString tip;
  AfxExtractSubString(tip, buffer, 1, L'\n');
  return tip;
}

BOOL IsCommand(UINT nID) { return nID != 0 && nID != static_cast<UINT>(-1); }

}  // namespace

void CDovoToolbarButton::EnableEmbeddedWindow(BOOL bEnable) {
  const HWND hWnd = GetHwnd();
  if (hWnd != nullptr && ::IsWindow(hWnd)) ::EnableWindow(hWnd, bEnable);
}

BOOL CDovoToolbarButton::IsEmbeddedWindowOrChild(HWND hWnd) {
  const HWND hEmbedded = GetHwnd();
  return hEmbedded != nullptr && hWnd != nullptr && (hWnd == hEmbedded || ::IsChild(hEmbedded, hWnd));
}

void CDovoToolbarButton::SetOnGlass(BOOL bOnGlass) {
  const HWND hWnd = GetHwnd();
  if (hWnd != nullptr && ::IsWindow(hWnd)) ::SendMessage(hWnd, DOVO_WM_ONSETCONTROLAERO, bOnGlass, 0);
}

BOOL CDovoToolbarButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& record) {
  record.Clear();
  CString name = m_strText;
  if (name.IsEmpty() && IsCommand(m_nID)) name = CommandTip(m_nID);
  name.Remove(L'&');
  record.m_elementName = name;
  record.m_elementDefaultAction = L"Press";
  CFrameWnd* pFrame = pWnd != nullptr ? pWnd->GetParentFrame() : nullptr;
  if (pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr && m_nID != 0) {
    pFrame->GetMessageString(m_nID, record.m_elementDescription);
  }
  GetKeyboardShortcutText(record.m_elementShortcut);
  record.m_elementFilled = 1;
  record.m_elementRole = ROLE_SYSTEM_PUSHBUTTON;
  int state = STATE_SYSTEM_FOCUSABLE;
  if ((m_nStyle & TBBS_CHECKED) != 0) state |= STATE_SYSTEM_CHECKED;
  if ((m_nStyle & TBBS_DISABLED) != 0) state |= STATE_SYSTEM_UNAVAILABLE;
  state |= (m_nStyle & TBBS_PRESSED) != 0 ? STATE_SYSTEM_FOCUSED : STATE_SYSTEM_HOTTRACKED;
  record.m_elementState = state;
  CRect rect = m_rect;
  if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr) pWnd->ClientToScreen(&rect);
  record.m_elementRect = rect;
  return TRUE;
}
