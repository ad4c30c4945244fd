/*
 * Passes the events of one filter box on to the grid, together with the box's column number. The
 * base class handles each message too, and the calls that need the grid's window are guarded by
 * HasGridWindow.
 */
#include "ui/grid/CDovoGridFilterEdit.h"

#include "ui/grid/CDovoGridCtrl.h"

IMPLEMENT_DYNAMIC(CDovoGridFilterEdit, CEdit)

BEGIN_MESSAGE_MAP(CDovoGridFilterEdit, CDovoEdit)
ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
ON_WM_SETFOCUS()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CDovoGridFilterEdit::HasGridWindow() const { return m_pGrid != nullptr && m_pGrid->GetSafeHwnd() != nullptr; }

BOOL CDovoGridFilterEdit::OnChange() {
  // The prompt and the empty flag first, so that they match the new text.
  const BOOL result = CDovoEdit::OnChange();
  if (HasGridWindow()) {
    CString text;
    GetWindowText(text);
    m_pGrid->SetFilterBarText(m_nColumn, text);
  }
  // With the reflecting map entry, TRUE ends the handling here and FALSE lets the parent window
  // see EN_CHANGE as well.
  return result;
}

void CDovoGridFilterEdit::OnSetFocus(CWnd* pOldWnd) {
  CDovoEdit::OnSetFocus(pOldWnd);
  if (HasGridWindow()) m_pGrid->SetFilterBarFocusColumn(m_nColumn);
}

void CDovoGridFilterEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_ESCAPE) {
    if (GetWindowTextLength() == 0) {
      if (m_pGrid != nullptr) m_pGrid->ClearFilterBar();
    } else {
      // In a single-line edit this raises EN_CHANGE, so the grid learns of the empty text through
      // OnChange.
      SetWindowText(L"");
    }
  } else if (nChar == VK_TAB && HasGridWindow()) {
    m_pGrid->MoveFilterBarFocus((::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0);
  }
  CDovoEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}
