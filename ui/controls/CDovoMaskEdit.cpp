/*
 * Connects a platform edit control to the mask engine m_rules, which holds the value and decides
 * what an edit may do. Typing, deleting and caret keys become an Action from the engine, which
 * Apply carries out. For paste, cut, clear and undo the platform edits first and the result is
 * then offered to the engine, with the previous value shown again if it is refused. The flags
 * m_bSetTextProcessing and m_bPasteProcessing let text messages sent during such work reach the
 * control unchecked.
 */
#include "ui/controls/CDovoMaskEdit.h"

#include <algorithm>
#include <cwctype>

BEGIN_MESSAGE_MAP(CDovoMaskEdit, CDovoEdit)
ON_WM_CREATE()
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
ON_WM_LBUTTONUP()
ON_CONTROL_REFLECT(EN_SETFOCUS, OnSetFocusReflect)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_GETTEXT, OnGetText)
ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
ON_MESSAGE(WM_PASTE, OnPaste)
ON_MESSAGE(WM_CUT, OnCut)
ON_MESSAGE(WM_CLEAR, OnClear)
ON_MESSAGE(WM_UNDO, OnUndo)
ON_MESSAGE(EM_UNDO, OnUndo)
END_MESSAGE_MAP()

namespace {

void Beep() { ::MessageBeep(static_cast<UINT>(-1)); }

// GetKeyState gives the state as of the message being handled, and its high bit, which makes the
// value negative, means pressed.
bool IsKeyDown(int key) { return ::GetKeyState(key) < 0; }

DovoMaskEngine::Keys KeysDown() { return {IsKeyDown(VK_SHIFT), IsKeyDown(VK_CONTROL), IsKeyDown(VK_MENU)}; }

// Building a std::wstring from a null pointer is undefined, so null is turned into an empty string
// here.
std::wstring Text(LPCTSTR text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

}  // namespace

CDovoMaskEdit::CDovoMaskEdit() : m_rules(*this) {}

void CDovoMaskEdit::EnableMask(LPCTSTR lpszMask, LPCTSTR lpszInputTemplate, TCHAR chMaskInputTemplate,
                               LPCTSTR lpszValid) {
  m_rules.EnableMask(Text(lpszMask), Text(lpszInputTemplate), chMaskInputTemplate, Text(lpszValid));
  // The flag follows the engine's answer rather than the argument; key handling, mouse clicks and
  // the caret after a cut depend on it.
  m_bIsMaskOn = m_rules.HasMask();
}

void CDovoMaskEdit::SetValidChars(LPCTSTR lpszValid) { m_rules.SetValidChars(Text(lpszValid)); }

BOOL CDovoMaskEdit::SetValue(LPCTSTR lpszString, BOOL bWithDelimiters) {
  return m_rules.SetValue(Text(lpszString), bWithDelimiters != FALSE);
}

CString CDovoMaskEdit::GetValue(BOOL bWithSpaces) const { return m_rules.GetValue(bWithSpaces != FALSE).c_str(); }

void CDovoMaskEdit::GetGroupBounds(int& nBegin, int& nEnd, int nStartPos, BOOL bForward) const {
  const DovoMaskEngine::Group group = m_rules.GetGroupBounds(nStartPos, bForward != FALSE);
  nBegin = group.begin;
  nEnd = group.end;
}

BOOL CDovoMaskEdit::IsMaskedChar(TCHAR chChar, TCHAR chMaskChar) const {
  return DovoMaskEngine::MaskAccepts(chChar, chMaskChar);
}

BOOL CDovoMaskEdit::CheckChar(TCHAR chChar, int nPos) { return m_rules.DefaultCheckChar(chChar, nPos); }

// Offers the text now in the control to the engine after the platform has edited it. On refusal it
// beeps and, if asked, shows the engine's value again and restores the selection, where -1 means
// there is none to restore. During a paste, cut or clear it does nothing, because those handlers
// do their own check.
BOOL CDovoMaskEdit::CheckTextAndRestore(BOOL bRestore, int nBeginOld, int nEndOld) {
  if (m_bPasteProcessing) return FALSE;
  m_bPasteProcessing = TRUE;
  const BOOL accepted = m_rules.SetValue(static_cast<LPCTSTR>(RawText()), true);
  if (!accepted) {
    Beep();
    if (bRestore) {
      ShowValue();
      if (nBeginOld != -1) Select({nBeginOld, nEndOld});
    }
  }
  m_bPasteProcessing = FALSE;
  return accepted;
}

DovoMaskEngine::Selection CDovoMaskEdit::Selection() const {
  int start = 0;
  int end = 0;
  GetSel(start, end);
  return {start, end};
}

void CDovoMaskEdit::Select(DovoMaskEngine::Selection selection) { SetSel(selection.start, selection.end); }

// Reads the control's real content by going straight to DefWindowProc. The class's own WM_GETTEXT
// handler would return the engine's value, not what the platform has just edited.
CString CDovoMaskEdit::RawText() {
  const int length = static_cast<int>(DefWindowProc(WM_GETTEXTLENGTH, 0, 0));
  CString text;
  // The count passed includes the terminating null, hence length + 1; GetBufferSetLength reserves
  // room for it.
  DefWindowProc(WM_GETTEXT, static_cast<WPARAM>(length + 1), reinterpret_cast<LPARAM>(text.GetBufferSetLength(length)));
  text.ReleaseBuffer(length);
  return text;
}

void CDovoMaskEdit::ShowValue() {
  // The earlier setting is put back rather than FALSE, so a call made while the flag is already up
  // doesn't lower it too soon.
  const BOOL setting = m_bSetTextProcessing;
  m_bSetTextProcessing = TRUE;
  ::SetWindowText(m_hWnd, m_rules.MaskedValue().c_str());
  m_bSetTextProcessing = setting;
}

// Carries out what the engine decided for the current message. It must be called from within that
// message's handler, since Default passes on the message being handled.
void CDovoMaskEdit::Apply(const DovoMaskEngine::Action& action) {
  if (action.beep) Beep();
  const DovoMaskEngine::Selection before = Selection();
  if (action.platformEdit) {
    // The platform edits whatever is selected, so the engine's selection must be in place before
    // Default runs.
    if (action.selection != before) Select(action.selection);
    Default();
    CheckTextAndRestore(TRUE, action.selection.start, action.selection.end);
    return;
  }
  if (action.showValue) ShowValue();
  if (action.replaceAt >= 0) {
    // Selects exactly as many characters as will be written, so the text keeps its length: one
    // character at 3 replaces the range 3..4.
    SetSel(action.replaceAt, action.replaceAt + static_cast<int>(action.replacement.size()));
    ReplaceSel(action.replacement.c_str(), TRUE);
  }
  // Writing the text or a piece of it moves the caret, so the selection is set again afterwards
  // even if it equals the old one.
  if (action.showValue || action.replaceAt >= 0 || action.selection != before) Select(action.selection);
  // The caret is shared by the windows of a thread, so it is moved only while this control has the
  // focus.
  if (action.caretAt >= 0 && ::GetFocus() == m_hWnd) {
    const CPoint caret = PosFromChar(static_cast<UINT>(action.caretAt));
    ::SetCaretPos(caret.x, caret.y);
  }
}

int CDovoMaskEdit::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoEdit::OnCreate(lpCreateStruct) == -1) return -1;
  // Through WM_SETTEXT, so that a value that does not fit leaves the text.
  ::SetWindowText(m_hWnd, m_rules.MaskedValue().c_str());
  return 0;
}

void CDovoMaskEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if ((GetStyle() & ES_READONLY) != 0) {
    Default();
    return;
  }
  const auto c = static_cast<wchar_t>(nChar);
  if (!DovoMaskEngine::TypesCharacter(c, KeysDown())) {
    // Deletions come with the key, not with its character.
    if (m_bIsMaskOn && (c == L'.' || c == VK_BACK)) return;
    DefaultChecked();
    return;
  }
  OnCharPrintable(nChar, nRepCnt, nFlags);
}

void CDovoMaskEdit::OnCharPrintable(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  auto c = static_cast<wchar_t>(nChar);
  // The case styles are applied here because the engine receives the character directly and the
  // platform's own conversion may never run.
  if ((GetStyle() & ES_UPPERCASE) != 0) {
    c = static_cast<wchar_t>(std::towupper(c));
  } else if ((GetStyle() & ES_LOWERCASE) != 0) {
    c = static_cast<wchar_t>(std::towlower(c));
  }
  Apply(m_rules.TypeChar(c, Selection()));
}

void CDovoMaskEdit::OnCharBackspace(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  Apply(m_rules.Backspace(Selection(), m_bSetMaskedCharsOnly != FALSE));
}

void CDovoMaskEdit::OnCharDelete(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  Apply(m_rules.Delete(Selection(), m_bSetMaskedCharsOnly != FALSE));
}

void CDovoMaskEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // With no group to be found from the start of the text there is nowhere to type or move, so the
  // key is refused outright.
  if (!m_rules.GetGroupBounds(0, true).exists()) {
    Beep();
    return;
  }
  const bool readOnly = (GetStyle() & ES_READONLY) != 0;
  const DovoMaskEngine::Keys keys = KeysDown();
  switch (nChar) {
    case VK_BACK:
      if (readOnly) break;
      OnCharBackspace(nChar, nRepCnt, nFlags);
      return;
    case VK_DELETE:
      // Shift+Delete stays the platform's cut.
      if (readOnly || keys.shift) break;
      OnCharDelete(nChar, nRepCnt, nFlags);
      return;
    case VK_INSERT:
      // Plain Insert is swallowed while a mask is on; combinations with Ctrl or Shift still reach
      // the platform as copy and paste.
      if (!readOnly && !keys.ctrl && !keys.shift && m_bIsMaskOn) return;
      break;
    case VK_HOME:
      Apply(m_rules.MoveCaret(DovoMaskEngine::Move::kHome, keys, Selection()));
      return;
    case VK_END:
      Apply(m_rules.MoveCaret(DovoMaskEngine::Move::kEnd, keys, Selection()));
      return;
    case VK_LEFT:
    case VK_UP:
      Apply(m_rules.MoveCaret(DovoMaskEngine::Move::kLeft, keys, Selection()));
      return;
    case VK_RIGHT:
    case VK_DOWN:
      Apply(m_rules.MoveCaret(DovoMaskEngine::Move::kRight, keys, Selection()));
      return;
    default:
      break;
  }
  Default();
}

// Alt+Backspace is the platform edit's undo.
void CDovoMaskEdit::OnSysKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  if (nChar == VK_BACK && (GetStyle() & ES_READONLY) == 0) {
    DefaultChecked();
    return;
  }
  Default();
}

// Ctrl+Z comes here too, through the platform edit's own WM_UNDO.
LRESULT CDovoMaskEdit::OnUndo(WPARAM /*wParam*/, LPARAM /*lParam*/) { return DefaultChecked(); }

// Lets the platform handle the current message, then checks the text it left. The selection is
// read beforehand because a refused edit has to return to it.
LRESULT CDovoMaskEdit::DefaultChecked() {
  const DovoMaskEngine::Selection before = Selection();
  const LRESULT result = Default();
  CheckTextAndRestore(TRUE, before.start, before.end);
  return result;
}

void CDovoMaskEdit::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bIsMaskOn) {
    const DovoMaskEngine::Selection selection = Selection();
    // The platform has already placed the caret or selection by the time the button is released,
    // so it is corrected here, and only if the engine moves it.
    const DovoMaskEngine::Selection clamped = m_rules.ClampClick(selection);
    if (clamped != selection) Select(clamped);
  }
  CDovoEdit::OnLButtonUp(nFlags, point);
}

BOOL CDovoMaskEdit::IsDrawPrompt() { return m_bHasPrompt && ::GetFocus() != m_hWnd && m_rules.GetValue(false).empty(); }

void CDovoMaskEdit::OnSetFocusReflect() { Select(m_rules.FocusSelection()); }

// Text set from outside must pass the engine first; a refused text returns FALSE and leaves the
// control unchanged. Calls made while either flag is up go straight to the platform, which also
// lets the nested SetWindowText below through instead of checking it again.
LRESULT CDovoMaskEdit::OnSetText(WPARAM wParam, LPARAM lParam) {
  if (m_bSetTextProcessing || m_bPasteProcessing) return DefWindowProc(WM_SETTEXT, wParam, lParam);
  m_bSetTextProcessing = TRUE;
  const std::wstring text = Text(reinterpret_cast<LPCTSTR>(lParam));
  LRESULT result = FALSE;
  if (m_rules.SetValue(text, !m_bSetMaskedCharsOnly)) {
    // The caller's text can be used as it is only if it already equals the masked form; otherwise
    // the engine's form is written instead.
    if (text == m_rules.MaskedValue()) {
      result = DefWindowProc(WM_SETTEXT, wParam, lParam);
    } else {
      result = ::SetWindowText(m_hWnd, m_rules.MaskedValue().c_str());
    }
  }
  m_bSetTextProcessing = FALSE;
  return result;
}

// Serves both the text and the length handler, so the length a caller allocates for matches the
// text it receives.
CString CDovoMaskEdit::TextForGetText() const {
  return (m_bGetMaskedCharsOnly ? m_rules.GetValue(true) : m_rules.MaskedValue()).c_str();
}

LRESULT CDovoMaskEdit::OnGetText(WPARAM wParam, LPARAM lParam) {
  if (m_bPasteProcessing) return DefWindowProc(WM_GETTEXT, wParam, lParam);
  auto* buffer = reinterpret_cast<LPTSTR>(lParam);
  const int room = static_cast<int>(wParam);
  if (room == 0 || buffer == nullptr) return 0;
  const CString text = TextForGetText();
  // One place is kept for the terminating null, which the returned count leaves out: 8 characters
  // with room for 5 give 4 copied and a result of 4.
  const int copied = std::min(room - 1, text.GetLength());
  std::copy_n(static_cast<LPCTSTR>(text), copied, buffer);
  buffer[copied] = L'\0';
  return copied;
}

LRESULT CDovoMaskEdit::OnGetTextLength(WPARAM wParam, LPARAM lParam) {
  if (m_bPasteProcessing) return DefWindowProc(WM_GETTEXTLENGTH, wParam, lParam);
  return TextForGetText().GetLength();
}

// Lets the platform paste, works out what was inserted, and has the engine build the resulting
// text from it. The flag stays up to the end so that text messages in between see the raw control.
LRESULT CDovoMaskEdit::OnPaste(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_bPasteProcessing = TRUE;
  DovoMaskEngine::Selection before = Selection();
  before.end = std::max(before.start, before.end);
  Default();
  const DovoMaskEngine::Selection after = Selection();
  const int pastedEnd = std::max(after.start, after.end);
  // The inserted part runs from the old selection start to the new caret. Pasting abc over 2..4
  // leaves the caret at 5, so three characters are taken from position 2.
  const CString pasted = RawText().Mid(before.start, std::max(0, pastedEnd - before.start));
  int caret = 0;
  const std::wstring text =
      m_rules.PastedText(static_cast<LPCTSTR>(pasted), before, m_bSetMaskedCharsOnly != FALSE, &caret);
  const bool accepted = m_rules.SetValue(text, !m_bSetMaskedCharsOnly);
  if (!accepted) Beep();
  // Needed in both cases: the control still holds the platform's raw paste, which is replaced by
  // either the new value or the previous one.
  ShowValue();
  Select(accepted ? DovoMaskEngine::Selection{caret, caret} : before);
  m_bPasteProcessing = FALSE;
  return 0;
}

// Finishes a cut or clear that the platform has already done. Callers must keep m_bPasteProcessing
// up, and must pass the selection start read before the edit.
void CDovoMaskEdit::AcceptEditedText(int start) {
  if (!m_rules.SetValue(static_cast<LPCTSTR>(RawText()), true)) Beep();
  // A refused text thus brings back the previous value.
  ShowValue();
  // With a mask the caret goes to the beginning of the group found forward from the edit;
  // otherwise it stays where the removed text began.
  const int caret = m_bIsMaskOn ? m_rules.GetGroupBounds(start, true).begin : start;
  Select({caret, caret});
}

LRESULT CDovoMaskEdit::OnCut(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_bPasteProcessing = TRUE;
  // Read before Default, because the platform's cut collapses the selection.
  const int start = Selection().start;
  Default();
  AcceptEditedText(start);
  m_bPasteProcessing = FALSE;
  return 0;
}

LRESULT CDovoMaskEdit::OnClear(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_bPasteProcessing = TRUE;
  const int start = Selection().start;
  Default();
  AcceptEditedText(start);
  m_bPasteProcessing = FALSE;
  return 0;
}
