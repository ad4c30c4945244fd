/*
 * Paints a combo box through the current look, on glass or with a prompt or error text, and leaves
 * the rest to the platform. OnPaint and OnPrintClient both ask PreparePrompt who shows the prompt,
 * then either call Default or go through OnDraw, which also records the button rectangle that
 * OnMouseMove tests. The mouse, focus and drop-down handlers change the button flags first and
 * redraw afterwards, because drawing reads those flags. Once the inner edit is attached, prompt
 * and error text are handed to it instead of being painted here.
 */
#include "ui/controls/CDovoComboBox.h"

#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

BEGIN_MESSAGE_MAP(CDovoComboBox, CDovoLookFlagsCtrl<CComboBox>)
ON_WM_NCPAINT()
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_CANCELMODE()
ON_WM_LBUTTONDOWN()
ON_WM_KILLFOCUS()
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_CONTROL_REFLECT_EX(CBN_EDITUPDATE, OnEditUpdate)
ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelchange)
ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, OnCloseup)
ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropdown)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace {

// As a prompt or error colour this means that none was chosen, and DrawPromptText picks one when
// it paints.
const COLORREF kNoColor = static_cast<COLORREF>(-1);
const UINT kRedrawAll = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;

}  // namespace

void CDovoComboBox::SubclassEditCtrl() {
  // CBS_DROPDOWNLIST (3) contains the CBS_DROPDOWN bit (2) and passes this test too, but it has no
  // Edit child, so the loop below finds nothing. CBS_SIMPLE (1) stops here.
  if (GetSafeHwnd() == nullptr || m_wndEdit.GetSafeHwnd() != nullptr || (GetStyle() & CBS_DROPDOWN) == 0) return;
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    // A child that already has a permanent CWnd belongs to another object and cannot be subclassed
    // a second time.
    if (CWnd::FromHandlePermanent(child) != nullptr) continue;
    wchar_t className[256] = {};
    ::GetClassName(child, className, 255);
    if (lstrcmpi(className, L"Edit") != 0) continue;
    m_wndEdit.SubclassWindow(child);
    // The edit may be attached long after these modes were set on the combo box, so it is given
    // the current values now.
    m_wndEdit.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, m_bVisualManagerStyle);
    m_wndEdit.SendMessage(DOVO_WM_ONSETCONTROLAERO, m_bOnGlass);
    return;
  }
}

void CDovoComboBox::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrText, BOOL bRedraw) {
  const CString previous = m_strPrompt;
  const COLORREF previousColor = m_clrPrompt;
  m_strPrompt = lpszPrompt != nullptr ? lpszPrompt : L"";
  m_clrPrompt = clrText;
  if (!m_strPrompt.IsEmpty()) SubclassEditCtrl();
  if (m_wndEdit.GetSafeHwnd() != nullptr) {
    // Text in the combo box suppresses the prompt, so the edit is given an empty one until the
    // text is gone.
    m_wndEdit.SetPrompt(GetWindowTextLength() > 0 ? L"" : m_strPrompt.GetString(), m_clrPrompt, bRedraw);
  }
  if (bRedraw && GetSafeHwnd() != nullptr && (previousColor != m_clrPrompt || previous != m_strPrompt)) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  }
}

void CDovoComboBox::SetErrorMessage(LPCTSTR lpszMessage, COLORREF clrText, BOOL bRedraw) {
  const CString previous = m_strErrorMessage;
  const COLORREF previousColor = m_clrErrorText;
  m_strErrorMessage = lpszMessage != nullptr ? lpszMessage : L"";
  m_clrErrorText = clrText;
  if (!m_strErrorMessage.IsEmpty()) SubclassEditCtrl();
  if (m_wndEdit.GetSafeHwnd() != nullptr) m_wndEdit.SetErrorMessage(lpszMessage, clrText, bRedraw);
  if (bRedraw && GetSafeHwnd() != nullptr && (previousColor != m_clrErrorText || previous != m_strErrorMessage)) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  }
}

void CDovoComboBox::RedrawAll() { RedrawWindow(nullptr, nullptr, kRedrawAll); }

BOOL CDovoComboBox::ShowsPromptOrError() const {
  return (!m_strPrompt.IsEmpty() && GetWindowTextLength() == 0) || !m_strErrorMessage.IsEmpty();
}

BOOL CDovoComboBox::PreparePrompt() {
  if (m_strPrompt.IsEmpty() && m_strErrorMessage.IsEmpty()) return FALSE;
  const int length = GetWindowTextLength();
  // Without an edit the combo box paints the text itself: a prompt just while it is empty, an
  // error even over existing text. With an edit the answer is FALSE, so that the message is not
  // drawn twice.
  if (m_wndEdit.GetSafeHwnd() == nullptr) return length == 0 || !m_strErrorMessage.IsEmpty();
  if (m_strErrorMessage.IsEmpty()) {
    m_wndEdit.SetPrompt(length > 0 ? L"" : m_strPrompt.GetString(), m_clrPrompt, TRUE);
  } else {
    m_wndEdit.SetErrorMessage(m_strErrorMessage, m_clrErrorText, TRUE);
  }
  return FALSE;
}

void CDovoComboBox::OnPaint() {
  if (dovoGlobalData.m_isWin9x || IsSimple()) {
    Default();
    return;
  }
  // Runs before the choice of painter because it also hands the texts to the edit, which is needed
  // even when the platform paints the rest.
  const BOOL drawPrompt = PreparePrompt();
  if (!m_bVisualManagerStyle && !m_bOnGlass && !drawPrompt) {
    Default();
    return;
  }
  // Created after the last Default call: BeginPaint validates the update region, and the
  // platform's own painting would then find nothing left to paint.
  CPaintDC dc(this);
  OnDraw(&dc, drawPrompt);
}

void CDovoComboBox::DrawPromptText(CDC& dc, CRect rect) {
  const BOOL showsError = !m_strErrorMessage.IsEmpty();
  COLORREF colour = showsError ? m_clrErrorText : m_clrPrompt;
  if (colour == kNoColor) {
    colour = m_bVisualManagerStyle ? CDovoVisualManager::GetInstance()->GetPromptTextColor()
                                   : dovoGlobalData.m_colorLightText;
  }
  CFont* oldFont = dc.SelectObject(GetFont());
  dc.SetBkMode(TRANSPARENT);
  rect.left += 4;
  if ((GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0) rect.DeflateRect(1, 1);
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  const CString& text = showsError ? m_strErrorMessage : m_strPrompt;
  if (m_bOnGlass) {
    CDovoVisualManager::GetInstance()->DrawTextOnGlass(&dc, text, rect, format, 0, colour);
  } else {
    dc.SetTextColor(colour);
    dc.DrawText(text, rect, format);
  }
  dc.SelectObject(oldFont);
}

BOOL CDovoComboBox::DrawContent(CDC& dc, CRect rect) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // The look is offered the content first, even when the visual manager style is off; the code
  // below is the fallback for a look that declines.
  const BOOL lookDrew = look->OnDrawComboBoxText(&dc, this);
  if (lookDrew) return TRUE;
  if (!m_bVisualManagerStyle) return FALSE;
  CString text;
  GetWindowText(text);
  const BOOL focused = ::GetFocus() == m_hWnd;
  const int saved = dc.SaveDC();
  // The look fills the item's background and answers the text colour. A disabled combo box skips
  // that fill and keeps the background laid down by OnDraw.
  const COLORREF colour = IsWindowEnabled() ? look->OnFillComboBoxItem(&dc, this, GetCurSel(), rect, focused, focused)
                                            : look->GetDisabledTextColor();
  rect.left += 4;
  // Keeps long text from running under the drop-down button.
  rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
  dc.SelectObject(GetFont());
  dc.SetBkMode(TRANSPARENT);
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  if (m_bOnGlass) {
    look->DrawTextOnGlass(&dc, text, rect, format, 0, colour);
  } else {
    if (colour != kNoColor) dc.SetTextColor(colour);
    dc.DrawText(text, rect, format);
  }
  // Undoes the font, background mode and text colour together, which is why no old font is kept
  // here.
  dc.RestoreDC(saved);
  return TRUE;
}

void CDovoComboBox::OnDraw(CDC* pDC, BOOL bDrawPrompt) {
  CDovoMemDC memDC(*pDC, this, m_bOnGlass ? 255 : 0);
  CDC& dc = memDC.GetDrawDC();
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CRect client;
  GetClientRect(client);
  dc.FillSolidRect(client, m_bVisualManagerStyle ? dovoGlobalData.m_colorBarHighlight : dovoGlobalData.m_colorWindow);

  // Stays TRUE for a prompt and for owner-drawn styles, so these get the plain frame below instead
  // of the look's border.
  BOOL platformContent = TRUE;
  const BOOL ownerDrawn = (GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
  if (bDrawPrompt) {
    DrawPromptText(dc, client);
  } else if (!ownerDrawn) {
    platformContent = !DrawContent(dc, client);
    if (platformContent) {
      const int saved = dc.SaveDC();
      // The message comes back to this window's OnPrintClient. The flag makes that handler call
      // Default; without it the handler could enter OnDraw again and recurse without end.
      // SendMessage returns after the handling, so the flag covers just this one call.
      m_bDefaultPrintClient = TRUE;
      SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), PRF_CLIENT);
      m_bDefaultPrintClient = FALSE;
      dc.RestoreDC(saved);
    }
  }
  if (ownerDrawn) dc.SelectClipRgn(nullptr);

  m_rectBtn = client;
  // For a client area 100 wide and 24 high and a scroll bar width of 17, left is 100 - 21 = 79;
  // after the deflation the button spans 81 to 98 across and 2 to 22 down.
  m_rectBtn.left = client.right - (::GetSystemMetrics(SM_CXVSCROLL) + 4);
  m_rectBtn.DeflateRect(2, 2);
  {
    // The enclosing block ends this object's life before the border is drawn, so it covers the
    // button alone.
    CDovoDrawOnGlass onGlass(m_bOnGlass);
    CDovoToolbarComboBoxButton button;
    button.m_bDialogCombo = TRUE;
    look->OnDrawComboDropButton(&dc, m_rectBtn, !IsWindowEnabled(), m_bIsDroppedDown, m_bIsButtonHighlighted, &button);
  }

  CDovoDrawManager draw(dc);
  if (platformContent) {
    draw.DrawRect(client, kNoColor, dovoGlobalData.m_colorBarShadow);
  } else {
    look->OnDrawControlBorder(&dc, client, this, m_bOnGlass);
  }
  client.DeflateRect(1, 1);
  draw.DrawRect(client, kNoColor,
                m_bVisualManagerStyle ? dovoGlobalData.m_colorBarHighlight : dovoGlobalData.m_colorWindow);
}

// The frame is drawn with the content.
void CDovoComboBox::OnNcPaint() {
  if (dovoGlobalData.m_isWin9x) Default();
}

void CDovoComboBox::StopTracking() {
  ReleaseCapture();
  m_bIsButtonHighlighted = FALSE;
  m_bTracked = FALSE;
  RedrawAll();
}

void CDovoComboBox::OnMouseMove(UINT nFlags, CPoint point) {
  // While the left button is held the highlight and the capture stay as they are.
  if ((nFlags & MK_LBUTTON) == 0) {
    const BOOL hot = m_rectBtn.PtInRect(point);
    // Acts just when the pointer crosses the button's edge, which avoids a redraw on each move.
    if (hot != m_bIsButtonHighlighted) {
      m_bIsButtonHighlighted = hot;
      // The capture has its own flag because OnSetFocus can light the button without capturing the
      // mouse; leaving the button must then clear the highlight but release nothing.
      if (!m_bTracked && hot) {
        // With the capture, moves outside the window still arrive here, so the highlight can be
        // cleared when the pointer leaves the window directly from the button.
        SetCapture();
        m_bTracked = TRUE;
      } else if (m_bTracked && !hot) {
        ReleaseCapture();
        m_bTracked = FALSE;
      }
      RedrawWindow(m_rectBtn, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
  }
  CDovoLookFlagsCtrl<CComboBox>::OnMouseMove(nFlags, point);
}

void CDovoComboBox::OnLButtonDown(UINT nFlags, CPoint point) {
  // Comes before the base handler, so that this release cannot take away a capture which that
  // handler sets.
  if (m_bTracked) StopTracking();
  CDovoLookFlagsCtrl<CComboBox>::OnLButtonDown(nFlags, point);
}

void CDovoComboBox::OnCancelMode() {
  CDovoLookFlagsCtrl<CComboBox>::OnCancelMode();
  if (m_bTracked) StopTracking();
}

BOOL CDovoComboBox::OnDropdown() {
  // Releases by hand instead of calling StopTracking, so that the pressed state and the lost
  // highlight appear in a single redraw.
  if (m_bTracked) {
    ReleaseCapture();
    m_bTracked = FALSE;
  }
  m_bIsDroppedDown = TRUE;
  m_bIsButtonHighlighted = FALSE;
  RedrawAll();
  // FALSE lets the parent receive the notification as well; the other reflected handlers here
  // answer the same.
  return FALSE;
}

BOOL CDovoComboBox::OnCloseup() {
  m_bIsDroppedDown = FALSE;
  m_bIsButtonHighlighted = FALSE;
  RedrawAll();
  return FALSE;
}

void CDovoComboBox::OnSetFocus(CWnd* pOldWnd) {
  CDovoLookFlagsCtrl<CComboBox>::OnSetFocus(pOldWnd);
  // Focus lights the button just while a prompt or an error is showing; OnKillFocus puts it out
  // under the same condition.
  if (!ShowsPromptOrError()) return;
  m_bIsButtonHighlighted = TRUE;
  RedrawAll();
}

void CDovoComboBox::OnKillFocus(CWnd* pNewWnd) {
  CDovoLookFlagsCtrl<CComboBox>::OnKillFocus(pNewWnd);
  const BOOL showsPrompt = ShowsPromptOrError();
  if (showsPrompt) m_bIsButtonHighlighted = FALSE;
  if (showsPrompt || m_bVisualManagerStyle) RedrawAll();
}

BOOL CDovoComboBox::OnEditUpdate() {
  // Passing null clears the message, which ends an error at the user's first edit, while its
  // colour is kept for the redraw comparison.
  if (!m_strErrorMessage.IsEmpty()) SetErrorMessage(nullptr, m_clrErrorText, TRUE);
  return FALSE;
}

BOOL CDovoComboBox::OnSelchange() {
  if (!m_strErrorMessage.IsEmpty()) SetErrorMessage(nullptr, m_clrErrorText, TRUE);
  if (m_bVisualManagerStyle) RedrawAll();
  return FALSE;
}

LRESULT CDovoComboBox::OnSetText(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // The text has to be stored before the redraw, or the old text would be painted again.
  const LRESULT result = Default();
  if (m_bVisualManagerStyle) RedrawAll();
  return result;
}

LRESULT CDovoComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CDovoLookFlagsCtrl<CComboBox>::WindowProc(message, wParam, lParam);
  // The platform sends no CBN_SELCHANGE when code changes the selection, so OnSelchange does not
  // run and the redraw is done here. The handle is checked after the base call because handling a
  // message can destroy the window.
  if (message == CB_SETCURSEL && m_bVisualManagerStyle && GetSafeHwnd() != nullptr) RedrawAll();
  return result;
}

int CDovoComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoLookFlagsCtrl<CComboBox>::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_strPrompt.IsEmpty()) {
    // The platform creates the edit while it handles WM_CREATE, so the search must follow the base
    // call. A prompt set before the window existed reaches the edit here.
    SubclassEditCtrl();
    if (m_wndEdit.GetSafeHwnd() != nullptr) m_wndEdit.SetPrompt(m_strPrompt, m_clrPrompt, FALSE);
  }
  return 0;
}

void CDovoComboBox::PreSubclassWindow() {
  CDovoLookFlagsCtrl<CComboBox>::PreSubclassWindow();
  // Serves a control attached to an existing window, whose edit is already there. For a window
  // being created this runs before WM_CREATE, finds no edit, and OnCreate does the work.
  if (!m_strPrompt.IsEmpty()) {
    SubclassEditCtrl();
    if (m_wndEdit.GetSafeHwnd() != nullptr) m_wndEdit.SetPrompt(m_strPrompt, m_clrPrompt, FALSE);
  }
}

LRESULT CDovoComboBox::OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
  m_bOnGlass = static_cast<BOOL>(wParam);
  if (m_bOnGlass) SubclassEditCtrl();
  return 0;
}

LRESULT CDovoComboBox::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) == 0) return 0;
  // The flag marks the request that OnDraw sent to get the platform's content.
  if (m_bDefaultPrintClient || IsSimple()) return Default();
  const BOOL drawPrompt = PreparePrompt();
  if (!m_bVisualManagerStyle && !drawPrompt) return Default();
  OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), drawPrompt);
  return 0;
}
