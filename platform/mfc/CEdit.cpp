/*
 * Passes calls on an edit control to the window as messages, for the cases where arguments must be
 * packed or results unpacked. The control itself holds the text and the selection.
 */
#include "platform/mfc/CEdit.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(L"EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const {
  // EM_GETLINE reads the room from the buffer's first WORD, so there must be space for at least
  // one character. The copied line gets no terminating NUL; the returned count marks its end.
  if (nMaxLength < 1) return 0;
  *reinterpret_cast<WORD*>(lpszBuffer) = static_cast<WORD>(nMaxLength);
  return static_cast<int>(SendMessage(EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

CPoint CEdit::PosFromChar(UINT nChar) const {
  const DWORD position = static_cast<DWORD>(SendMessage(EM_POSFROMCHAR, nChar));
  // The casts to short keep the sign: a character scrolled out to the left may have a low word of
  // 0xFFFB, which must become -5 and not 65531.
  return CPoint(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
}

BOOL CEdit::ShowBalloonTip(LPCWSTR lpszTitle, LPCWSTR lpszText, INT ttiIcon) {
  EDITBALLOONTIP tip = {sizeof(EDITBALLOONTIP), lpszTitle, lpszText, ttiIcon};
  return ShowBalloonTip(&tip);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  DWORD dwStart = 0;
  DWORD dwEnd = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
  nStartChar = static_cast<int>(dwStart);
  nEndChar = static_cast<int>(dwEnd);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
  // A start of 0 with an end of -1 selects all the text; a start of -1 drops the selection.
  SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
  if (!bNoScroll) SendMessage(EM_SCROLLCARET);
}
