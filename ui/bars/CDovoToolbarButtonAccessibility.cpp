/*
 * Builds the record a screen reader gets for a button from its label, command ID, style bits and
 * rectangle. The window may be null: the record then lacks a description and keeps the button's
 * own coordinates.
 */
#include <oleacc.h>

#include "ui/bars/CDovoToolbarButton.h"

BOOL CDovoToolbarButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& record) {
  record.Clear();
  CString name = m_strText;
  // A button without a label takes its name from the command's tip; IDs 0 and -1 skip the lookup.
  if (name.IsEmpty() && m_nID != 0 && m_nID != static_cast<UINT>(-1)) LoadCommandTip(m_nID, name);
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
