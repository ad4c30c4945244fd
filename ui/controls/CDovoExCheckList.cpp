/*
 * Keeps a flag per item that blocks ticking its box, and keeps those flags in step with the list.
 * WindowProc lets the base class insert or delete first and then adjusts m_enabled, and it
 * swallows clicks and spaces aimed at a disabled box. EnableCheck and IsCheckEnabled go through
 * the throwing CheckIndex, whereas input handling uses EnabledAt, which treats a missing flag as
 * enabled.
 */
#include "ui/controls/CDovoExCheckList.h"

#include <windowsx.h>

#include "platform/mfc/CInvalidArgException.h"

IMPLEMENT_DYNAMIC(CDovoExCheckList, CCheckListBox)

namespace {

void Beep() { ::MessageBeep(static_cast<UINT>(-1)); }

}  // namespace

void CDovoExCheckList::CheckIndex(int nIndex) const {
  // The vector's size is tested too, because it can be shorter than the list.
  if (nIndex < 0 || nIndex >= GetCount() || static_cast<size_t>(nIndex) >= m_enabled.size())
    AfxThrowInvalidArgException();
}

void CDovoExCheckList::EnableCheck(int nIndex, BOOL bEnable) {
  CheckIndex(nIndex);
  m_enabled[static_cast<size_t>(nIndex)] = bEnable;
}

BOOL CDovoExCheckList::IsCheckEnabled(int nIndex) const {
  CheckIndex(nIndex);
  return m_enabled[static_cast<size_t>(nIndex)];
}

// Runs after the base class has added the item, so GetCount already includes it. With 3 old items
// and a new one at 1, the vector is first sized to 3 and then gets TRUE at 1, moving later flags
// up.
void CDovoExCheckList::ItemInserted(int nIndex) {
  // Items the list had before it was ours count as enabled.
  m_enabled.resize(static_cast<size_t>(GetCount()) - 1, TRUE);
  m_enabled.insert(m_enabled.begin() + nIndex, TRUE);
}

BOOL CDovoExCheckList::IsOnDisabledCheck(LPARAM lParam) const {
  BOOL bInCheck = FALSE;
  const int nIndex = CheckFromPoint(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), bInCheck);
  return nIndex >= 0 && bInCheck && !EnabledAt(nIndex);
}

BOOL CDovoExCheckList::EnabledAt(int nIndex) const {
  return nIndex < 0 || static_cast<size_t>(nIndex) >= m_enabled.size() || m_enabled[static_cast<size_t>(nIndex)];
}

void CDovoExCheckList::NotifyCheckChange() {
  CWnd* pParent = GetParent();
  if (pParent == nullptr) return;
  pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CDovoExCheckList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      const LRESULT nIndex = CCheckListBox::WindowProc(message, wParam, lParam);
      // A negative result is an error code: nothing was inserted, so the flags must not move.
      if (nIndex >= 0) ItemInserted(static_cast<int>(nIndex));
      return nIndex;
    }
    case LB_DELETESTRING: {
      const LRESULT nResult = CCheckListBox::WindowProc(message, wParam, lParam);
      // The flag is removed only once the item is gone; otherwise the later flags would belong to
      // the wrong items.
      if (nResult != LB_ERR && wParam < m_enabled.size())
        m_enabled.erase(m_enabled.begin() + static_cast<ptrdiff_t>(wParam));
      return nResult;
    }
    case LB_RESETCONTENT:
      m_enabled.clear();
      break;
    case WM_LBUTTONDOWN:
      // A swallowed click never reaches the base class, so the focus is taken here first.
      SetFocus();
      if (IsOnDisabledCheck(lParam)) {
        Beep();
        return 0;
      }
      break;
    case WM_KEYDOWN: {
      const int nCaret = GetCaretIndex();
      if (wParam == VK_SPACE && nCaret >= 0 && !EnabledAt(nCaret)) {
        Beep();
        return 0;
      }
      break;
    }
    case WM_LBUTTONDBLCLK: {
      if (IsOnDisabledCheck(lParam)) {
        Beep();
        return 0;
      }
      // A double click anywhere on an item reports a check change, so that
      // the owner may toggle the item itself.
      const LRESULT nResult = CCheckListBox::WindowProc(message, wParam, lParam);
      NotifyCheckChange();
      return nResult;
    }
    default:
      break;
  }
  return CCheckListBox::WindowProc(message, wParam, lParam);
}
