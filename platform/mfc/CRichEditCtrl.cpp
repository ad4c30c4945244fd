/*
 * Turns calls into rich edit messages, filling the structures these expect and copying text out
 * into CString. Create names a window class that the rich edit library registers, so
 * AfxInitRichEdit2 must have succeeded before it.
 */
#include "platform/mfc/CRichEditCtrl.h"

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(RICHEDIT_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

long CRichEditCtrl::GetTextLengthEx(DWORD dwFlags, UINT nCodePage) const {
  GETTEXTLENGTHEX length = {dwFlags, nCodePage};
  return static_cast<long>(SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length)));
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const {
  CHARRANGE range = {};
  SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  nStartChar = range.cpMin;
  nEndChar = range.cpMax;
}

// A range of 0 to -1 selects the whole text.
void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
  CHARRANGE range = {nStartChar, nEndChar};
  SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

CString CRichEditCtrl::GetSelText() const {
  long nStart = 0;
  long nEnd = 0;
  GetSel(nStart, nEnd);
  CString text;
  // The extra character holds the terminator that the control writes: a selection from 3 to 8
  // needs room for 6. ReleaseBuffer then cuts the string to the count actually copied.
  const auto nLength = static_cast<int>(
      SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.GetBufferSetLength(nEnd - nStart + 1))));
  text.ReleaseBuffer(nLength);
  return text;
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const {
  cf.cbSize = sizeof(CHARFORMAT);
  return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
}

// The control tells the structure's version by cbSize, so it is set here for the caller. The
// caller must still set dwMask, which picks the members that take effect.
BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf) {
  cf.cbSize = sizeof(CHARFORMAT);
  return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf) {
  cf.cbSize = sizeof(CHARFORMAT);
  return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}

int CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const {
  // Any negative nLast means the end of the text. An empty or reversed range empties the string
  // and sends no message.
  const long last = nLast < 0 ? GetTextLength() : nLast;
  if (last <= nFirst) {
    refString.Empty();
    return 0;
  }
  // One more than the range, for the terminator: 2 to 7 asks for 5 characters and gets room for 6.
  TEXTRANGEW range = {{nFirst, last}, refString.GetBuffer(static_cast<int>(last - nFirst) + 1)};
  const int count = static_cast<int>(SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range)));
  refString.ReleaseBuffer(count);
  return count;
}

// Both libraries must load for TRUE. The handles are static locals, so the first outcome is kept,
// and a failed load is not tried again.
BOOL AFXAPI AfxInitRichEdit() {
  static const HMODULE hRichEdit = ::LoadLibraryW(L"riched32.dll");
  return AfxInitRichEdit2() && hRichEdit != nullptr;
}

BOOL AFXAPI AfxInitRichEdit2() {
  // Loaded once for the process's life, as the control's class needs.
  static const HMODULE hRichEdit = ::LoadLibraryW(L"riched20.dll");
  return hRichEdit != nullptr;
}
