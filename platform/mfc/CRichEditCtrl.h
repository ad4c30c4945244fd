#pragma once
#include "platform/mfc/CWnd.h"

#include <richedit.h>

// A rich edit control (its library must be loaded first, as
// AfxInitRichEdit2 does).
class CRichEditCtrl : public CWnd {
  DECLARE_DYNAMIC(CRichEditCtrl)

 public:
  CRichEditCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  long GetTextLength() const { return static_cast<long>(SendMessage(WM_GETTEXTLENGTH)); }
  long GetTextLengthEx(DWORD dwFlags, UINT nCodePage = 1200) const;
  void GetSel(long& nStartChar, long& nEndChar) const;
  void SetSel(long nStartChar, long nEndChar);
  CString GetSelText() const;
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE) {
    SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
  }
  void LimitText(long nChars = 0) { SendMessage(EM_EXLIMITTEXT, 0, nChars); }
  long GetLimitText() const { return static_cast<long>(SendMessage(EM_GETLIMITTEXT)); }
  BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
  COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr) {
    return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, bSysColor, static_cast<LPARAM>(cr)));
  }
  DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
  BOOL SetDefaultCharFormat(CHARFORMAT& cf);
  BOOL SetSelectionCharFormat(CHARFORMAT& cf);
  DWORD GetEventMask() const { return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK)); }
  DWORD SetEventMask(DWORD dwEventMask) {
    return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(dwEventMask)));
  }
  long StreamIn(int nFormat, EDITSTREAM& es) {
    return static_cast<long>(SendMessage(EM_STREAMIN, static_cast<WPARAM>(nFormat), reinterpret_cast<LPARAM>(&es)));
  }
  long StreamOut(int nFormat, EDITSTREAM& es) {
    return static_cast<long>(SendMessage(EM_STREAMOUT, static_cast<WPARAM>(nFormat), reinterpret_cast<LPARAM>(&es)));
  }
  int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
  int LineFromChar(long nIndex) const { return static_cast<int>(SendMessage(EM_EXLINEFROMCHAR, 0, nIndex)); }
  int LineIndex(int nLine = -1) const {
    return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine)));
  }
  void LineScroll(int nLines, int nChars = 0) { SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines); }
  BOOL CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
  BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
  void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
  BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL bModified = TRUE) { SendMessage(EM_SETMODIFY, bModified); }
  void HideSelection(BOOL bHide, BOOL bPerm) { SendMessage(EM_HIDESELECTION, bHide, bPerm); }
  // Zero when the mode was set; the control must be empty.
  BOOL SetTextMode(UINT fMode) { return static_cast<BOOL>(SendMessage(EM_SETTEXTMODE, fMode)); }
  void SetOptions(WORD wOp, DWORD dwFlags) { SendMessage(EM_SETOPTIONS, wOp, static_cast<LPARAM>(dwFlags)); }
  DWORD GetOptions() const { return static_cast<DWORD>(SendMessage(EM_GETOPTIONS)); }
  void GetRect(LPRECT lpRect) const { SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(lpRect)); }
  // The index after the last character that fitted; null releases the
  // control's cached information.
  long FormatRange(FORMATRANGE* pfr, BOOL bDisplay = TRUE) {
    return static_cast<long>(SendMessage(EM_FORMATRANGE, bDisplay, reinterpret_cast<LPARAM>(pfr)));
  }
  BOOL DisplayBand(LPRECT pDisplayRect) {
    return static_cast<BOOL>(SendMessage(EM_DISPLAYBAND, 0, reinterpret_cast<LPARAM>(pDisplayRect)));
  }
  // The characters from nFirst up to nLast (-1: the end); their count.
  int GetTextRange(int nFirst, int nLast, CString& refString) const;
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
  void Clear() { SendMessage(WM_CLEAR); }
};

// Loads the rich edit control's library; FALSE when it is missing.
BOOL AFXAPI AfxInitRichEdit2();
// Loads the first version's library too, for templates that name its class
// ("RICHEDIT"); FALSE when it is missing.
BOOL AFXAPI AfxInitRichEdit();
