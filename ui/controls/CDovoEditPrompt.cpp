/*
 * Draws a prompt or an error message inside an edit without the focus, and handles the input,
 * tooltip and repainting around it. SetPrompt and SetErrorMessage store the texts and colours,
 * IsDrawPrompt decides whether one shows, and OnPaint and OnPrintClient both lead through DoPaint
 * to DrawPromptText. m_bTextIsEmpty caches whether the edit is empty; the setters and OnChange
 * refresh it. A text too wide for the edit sets m_bIsPromptTruncated, which lets OnNeedTipText
 * supply it in full.
 */
#include <cwctype>

#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);
// The tooltip type of edits.
const UINT kEditTooltipType = 1;
const UINT_PTR kPromptToolId = 1;

BOOL IsWindowTextEmpty(const CWnd& wnd) { return wnd.GetWindowTextLength() == 0; }

}  // namespace

void CDovoEdit::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrText, BOOL bRedraw) {
  // The old values are kept so that the repaint below happens only when the prompt, its colour or
  // the emptiness has changed.
  const CString previous = m_strSearchPrompt;
  const COLORREF previousColor = m_clrPrompt;
  const BOOL wasEmpty = m_bTextIsEmpty;
  m_strSearchPrompt = lpszPrompt != nullptr ? lpszPrompt : L"";
  m_clrPrompt = clrText;
  // Either text alone keeps the flag set, so clearing the prompt does not hide a pending error
  // message.
  m_bHasPrompt = !m_strSearchPrompt.IsEmpty() || !m_strErrorMessage.IsEmpty();
  if (GetSafeHwnd() == nullptr) return;
  m_bTextIsEmpty = IsWindowTextEmpty(*this);
  if (bRedraw && (previousColor != m_clrPrompt || previous != m_strSearchPrompt || wasEmpty != m_bTextIsEmpty)) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  }
}

void CDovoEdit::SetErrorMessage(LPCTSTR lpszMessage, COLORREF clrText, BOOL bRedraw) {
  const CString previous = m_strErrorMessage;
  const COLORREF previousColor = m_clrErrorText;
  m_strErrorMessage = lpszMessage != nullptr ? lpszMessage : L"";
  m_clrErrorText = clrText;
  m_bHasPrompt = !m_strSearchPrompt.IsEmpty() || !m_strErrorMessage.IsEmpty();
  if (GetSafeHwnd() == nullptr) return;
  m_bTextIsEmpty = IsWindowTextEmpty(*this);
  if (bRedraw && (previousColor != m_clrErrorText || previous != m_strErrorMessage)) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  }
}

BOOL CDovoEdit::IsDrawPrompt() {
  if (!m_bSearchMode && !m_bHasPrompt) return FALSE;
  // An error shows even over typed text, while the search prompt needs an empty edit: with "abc"
  // typed and both texts set, only the error makes this true.
  const BOOL showsText = (m_bTextIsEmpty && !m_strSearchPrompt.IsEmpty()) || !m_strErrorMessage.IsEmpty();
  return showsText && ::GetFocus() != m_hWnd;
}

COLORREF CDovoEdit::PromptColor(COLORREF clrOwn) const {
  // The first colour that is set wins: the text's own, the control's default, then the look's or
  // the global one.
  if (clrOwn != kNoColor) return clrOwn;
  if (m_clrPromptDefault != kNoColor) return m_clrPromptDefault;
  if (m_bVisualManagerStyle) return CDovoVisualManager::GetInstance()->GetPromptTextColor();
  return dovoGlobalData.m_colorLightText;
}

void CDovoEdit::OnPaint() {
  // Cleared on each paint and set again by DrawPromptText only if the text still does not fit, so
  // the tooltip follows the current width.
  m_bIsPromptTruncated = FALSE;
  const BOOL drawPrompt = IsDrawPrompt();
  if (!m_bOnGlass && !drawPrompt) {
    Default();
    return;
  }
  CPaintDC dc(this);
  CDovoMemDC memDC(dc, this, 255);
  DoPaint(&memDC.GetDrawDC(), drawPrompt, FALSE);
}

LRESULT CDovoEdit::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  // m_bDefaultPrintClient marks the WM_PRINTCLIENT that DoPaint sends to this same window. Without
  // the test, DoPaint and this handler would call each other endlessly.
  if ((lParam & PRF_CLIENT) != 0 && !m_bDefaultPrintClient) {
    const BOOL drawPrompt = IsDrawPrompt();
    if (m_bOnGlass || drawPrompt) {
      DoPaint(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), drawPrompt, TRUE);
      return 0;
    }
  }
  return Default();
}

void CDovoEdit::DoPaint(CDC* pDC, BOOL bDrawPrompt, BOOL /*bIsPrint*/) {
  // The system draws the edit when there is no prompt or no typed text. With an error over typed
  // text, the other branch fills only the background, so the text does not show through the
  // message.
  if (!bDrawPrompt || IsWindowTextEmpty(*this)) {
    // The edit leaves the DC clipped to its text area; the prompt goes beyond it.
    const int saved = pDC->SaveDC();
    m_bDefaultPrintClient = TRUE;
    SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), PRF_CLIENT);
    m_bDefaultPrintClient = FALSE;
    pDC->RestoreDC(saved);
    if (!bDrawPrompt) return;
  } else {
    CRect rectClient;
    GetClientRect(rectClient);
    CBrush* brush = nullptr;
    // The edit's own brush wins over the rest. A disabled edit without one gets m_brushFace even
    // when m_bVisualManagerStyle is set.
    if (m_brBackground.GetSafeHandle() != nullptr) {
      brush = &m_brBackground;
    } else if (!m_bVisualManagerStyle || !IsWindowEnabled()) {
      brush = IsWindowEnabled() ? &dovoGlobalData.m_brushWindow : &dovoGlobalData.m_brushFace;
    } else if ((GetStyle() & ES_READONLY) != 0) {
      brush = &CDovoVisualManager::GetInstance()->GetDlgBackBrush(GetParent());
    } else {
      brush = &CDovoVisualManager::GetInstance()->GetEditBackgroundBrush(this);
    }
    pDC->FillRect(rectClient, brush);
  }
  DrawPromptText(pDC);
}

void CDovoEdit::DrawPromptText(CDC* pDC) {
  const BOOL showsError = !m_strErrorMessage.IsEmpty();
  const CString& text = showsError ? m_strErrorMessage : m_strSearchPrompt;
  pDC->SetTextColor(PromptColor(showsError ? m_clrErrorText : m_clrPrompt));
  pDC->SetBkMode(TRANSPARENT);
  CFont* oldFont = pDC->SelectObject(GetFont());
  CRect rect;
  GetClientRect(rect);
  rect.left += LOWORD(GetMargins());
  if ((GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0) rect.DeflateRect(1, 1);
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

  // The extent depends on the font selected above. A text 120 pixels wide in a rectangle of 100 is
  // drawn with an ellipsis and marked as truncated.
  if (pDC->GetTextExtent(text).cx > rect.Width()) {
    m_bIsPromptTruncated = TRUE;
    // The tooltip is created on the first paint that needs it. LPSTR_TEXTCALLBACK makes it ask for
    // its text when it shows, so a changed prompt needs no new tool.
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr) {
      if (CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kEditTooltipType)) {
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rect, kPromptToolId);
      }
    }
  }
  if (m_bOnGlass) {
    CDovoVisualManager::GetInstance()->DrawTextOnGlass(pDC, text, rect, format, 0, pDC->GetTextColor());
  } else {
    pDC->DrawText(text, rect, format);
  }
  pDC->SelectObject(oldFont);
}

BOOL CDovoEdit::OnNeedTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* /*pResult*/) {
  // Only this edit's own tooltip gets an answer, and only while the last paint cut the text.
  if (!m_bIsPromptTruncated || m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd()) return FALSE;
  auto* info = reinterpret_cast<NMTTDISPINFOW*>(pNMH);
  // The structure receives a pointer into the member string, not a copy, so the pointer holds only
  // until that string changes.
  info->lpszText =
      const_cast<LPWSTR>(m_strErrorMessage.IsEmpty() ? m_strSearchPrompt.GetString() : m_strErrorMessage.GetString());
  return TRUE;
}

BOOL CDovoEdit::PreTranslateMessage(MSG* pMsg) {
  switch (pMsg->message) {
    case WM_CHAR:
      // Returning TRUE swallows the character before the edit sees it.
      if (m_Mode == BrowseMode_Calculator && !IsValidCalculatorChar(static_cast<UINT>(pMsg->wParam))) return TRUE;
      break;
    case WM_SYSKEYDOWN:
      // Alt+Down and Alt+Right start the browse action; other system keys go on to the tooltip
      // like the mouse messages.
      if ((pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RIGHT) && m_Mode != BrowseMode_None) {
        OnBrowse();
        return TRUE;
      }
      [[fallthrough]];
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->RelayEvent(pMsg);
      break;
    default:
      break;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

BOOL CDovoEdit::IsValidCalculatorChar(UINT nChar) {
  if (nChar >= L'0' && nChar <= L'9') return TRUE;
  CString text;
  GetWindowText(text);
  // One decimal separator of either kind is allowed: with "1.5" in the edit, both a comma and
  // another point are refused.
  if (nChar == L',' || nChar == L'.') return text.Find(L'.') < 0 && text.Find(L',') < 0;
  if (nChar == L'-') {
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // A minus is accepted once and only at the start: in "12" it passes with the caret at 0 and is
    // refused at 1.
    return text.Find(L'-') < 0 && start == 0;
  }
  // Backspace and the other control characters pass; every other printable one is refused.
  return std::iswprint(static_cast<wint_t>(nChar)) == 0;
}

BOOL CDovoEdit::OnChange() {
  if (m_bOnGlass) {
    InvalidateRect(nullptr, FALSE);
    UpdateWindow();
  }
  if ((m_Mode == BrowseMode_None || m_Mode == BrowseMode_Default) && !m_bAutoCompleteSuppressed) {
    UpdateAutoCompleteList();
  }
  if (m_bSearchMode || m_bHasPrompt) {
    const BOOL wasEmpty = m_bTextIsEmpty;
    m_bTextIsEmpty = IsWindowTextEmpty(*this);
    if (!m_strErrorMessage.IsEmpty()) {
      // A change of text clears the error. The setter redraws and refreshes m_bTextIsEmpty, so
      // only the other branch needs a redraw of its own.
      SetErrorMessage(nullptr, m_clrErrorText, TRUE);
    } else if (wasEmpty != m_bTextIsEmpty) {
      RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    }
  }
  return FALSE;
}

LRESULT CDovoEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const BOOL input =
      (message >= WM_MOUSEFIRST && message <= WM_MOUSEHWHEEL) || (message >= WM_KEYFIRST && message <= WM_UNICHAR);
  if (!m_bOnGlass || (!input && message != EM_SETSEL)) {
    return CDovoLookFlagsCtrl<CEdit>::WindowProc(message, wParam, lParam);
  }
  CPoint caretBefore;
  ::GetCaretPos(&caretBefore);
  const LRESULT result = CDovoLookFlagsCtrl<CEdit>::WindowProc(message, wParam, lParam);
  // Handling the message may have destroyed the window, so the handle is tested before further
  // use.
  if (GetSafeHwnd() == nullptr) return result;
  CPoint caretAfter;
  ::GetCaretPos(&caretAfter);
  // EM_GETSEL packs the selection's start and end into one value, so a plain caret at 3 gives
  // 0x00030003 and also repaints. The result is 0 only when both are 0, and then the caret
  // comparison decides.
  if (message == EM_SETSEL || SendMessage(EM_GETSEL) != 0 || caretAfter != caretBefore) {
    InvalidateRect(nullptr, FALSE);
    UpdateWindow();
  }
  return result;
}
