/*
 * Gives an edit control a typed interface in which nearly every method sends one window message
 * and casts the reply. No text, selection or limit is cached here, so each answer reflects the
 * control at the time of the call, and the window must exist first. Positions are character
 * indexes from the start of the text, while line numbers count from zero; LineIndex and
 * LineFromChar convert between the two.
 */
#pragma once
#include "platform/mfc/CWnd.h"

#include <commctrl.h>

// A single- or multi-line edit control.
class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  CEdit() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  BOOL CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
  BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
  void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
  int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
  // Copies line nIndex into lpszBuffer; its first WORD gives the room.
  int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
  // Gives the index of the line's first character, or -1 when the line number is past the last
  // line. The default of -1 asks for the line with the caret.
  int LineIndex(int nLine = -1) const {
    return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine)));
  }
  int LineLength(int nLine = -1) const {
    return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(nLine)));
  }
  // With -1 this answers the line with the caret, or the line where the selection starts.
  int LineFromChar(int nIndex = -1) const {
    return static_cast<int>(SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex)));
  }
  // The message wants the characters in wParam and the lines in lParam, the reverse of the
  // parameter order here.
  void LineScroll(int nLines, int nChars = 0) { SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines); }
  BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL bModified = TRUE) { SendMessage(EM_SETMODIFY, bModified); }
  void GetSel(int& nStartChar, int& nEndChar) const;
  // Packs the start in the low word and the end in the high word, so it only serves positions up
  // to 65535; the overload with two references has no such limit.
  DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  // Takes the packed form: 0x00050002 selects from 2 up to 5. The words are unsigned, so a -1 for
  // "to the end" needs the other overload.
  void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE) {
    SetSel(LOWORD(dwSelection), HIWORD(dwSelection), bNoScroll);
  }
  // With nothing selected the text is inserted at the caret.
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE) {
    SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
  }
  void SetLimitText(UINT nMax) { SendMessage(EM_SETLIMITTEXT, nMax); }
  // Zero stands for the control's largest limit, not for no text. The limit holds for what the
  // user enters, not for text set by the program.
  void LimitText(int nChars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
  UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
  BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
  // A character of 0 shows the text in plain form again.
  void SetPasswordChar(TCHAR ch) { SendMessage(EM_SETPASSWORDCHAR, ch); }
  TCHAR GetPasswordChar() const { return static_cast<TCHAR>(SendMessage(EM_GETPASSWORDCHAR)); }
  void SetMargins(UINT nLeft, UINT nRight) {
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
  }
  // The client position of the character's top-left corner; the character
  // after the last gives the end of the text.
  CPoint PosFromChar(UINT nChar) const;
  // The character nearest to pt in the low word, its line in the high word.
  int CharFromPos(CPoint pt) const { return static_cast<int>(SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y))); }
  // The left margin in the low word, the right one in the high word.
  DWORD GetMargins() const { return static_cast<DWORD>(SendMessage(EM_GETMARGINS)); }
  BOOL ShowBalloonTip(PEDITBALLOONTIP pEditBalloonTip) {
    return static_cast<BOOL>(SendMessage(EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(pEditBalloonTip)));
  }
  BOOL ShowBalloonTip(LPCWSTR lpszTitle, LPCWSTR lpszText, INT ttiIcon = TTI_NONE);
  int GetFirstVisibleLine() const { return static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE)); }
  void GetRect(LPRECT lpRect) const { SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(lpRect)); }
  // Only multi-line controls heed this message.
  void SetRect(LPCRECT lpRect) { SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(lpRect)); }
  BOOL SetCueBanner(LPCWSTR lpszText, BOOL fDrawIfFocused = FALSE) {
    return static_cast<BOOL>(SendMessage(EM_SETCUEBANNER, fDrawIfFocused, reinterpret_cast<LPARAM>(lpszText)));
  }
  void Clear() { SendMessage(WM_CLEAR); }
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
};
