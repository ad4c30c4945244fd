/*
 * Shows a cell's cut-off text in a pop-up window and relays the input that reaches it. Show
 * measures the text, places the window and captures the mouse; PreTranslateMessage then picks out
 * keys, moves and presses and gives them to the relay methods. Those work in screen coordinates,
 * as m_rectCell does, and post the message on to its target. The window is made by the first Show
 * that gets that far, then hidden and shown again until the destructor.
 */
#include "app/shell/CTitleTip.h"

#include <windowsx.h>

BEGIN_MESSAGE_MAP(CTitleTip, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr UINT kTextFormat = DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS;
// Between the border and the text.
constexpr int kMargin = 1;
// From a client mouse message to its non-client twin.
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

// RGB leaves the high byte zero, so a real black, 0x00000000, stays distinct from kDefaultColour,
// 0xFF000000.
bool KeepsDefault(COLORREF colour) { return (colour >> 24) == 0xFF; }

}  // namespace

CTitleTip::~CTitleTip() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CTitleTip::CreateTipWindow() {
  WNDCLASS windowClass = {};
  windowClass.style = CS_SAVEBITS;
  windowClass.lpfnWndProc = ::DefWindowProc;
  windowClass.hInstance = AfxGetInstanceHandle();
  windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
  windowClass.lpszClassName = WindowClassName();
  // Registered once for the instance; later calls find the class.
  if (!AfxRegisterClass(&windowClass)) return FALSE;
  // Made hidden and without a size; Show supplies both. MFC subclasses the window on creation, so
  // the message map is reached although the class names DefWindowProc.
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WindowClassName(), nullptr, WS_BORDER | WS_POPUP, 0, 0, 0, 0,
                  nullptr, nullptr);
}

CFont* CTitleTip::OwnerFont() const {
  CFont* font = m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr ? m_pOwner->GetFont() : nullptr;
  return font != nullptr ? font : CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
}

CSize CTitleTip::MeasureText(CDC& dc, const CString& text) const {
  CFont* previous = dc.SelectObject(OwnerFont());
  CRect bounds(0, 0, 0, 0);
  // The same format flags as in OnPaint, so the measured size is the drawn one; DT_CALCRECT only
  // sets the rectangle.
  dc.DrawText(text, &bounds, kTextFormat | DT_CALCRECT);
  dc.SelectObject(previous);
  return bounds.Size();
}

void CTitleTip::Show(const CRect& cell, const CString& text, COLORREF textColour, COLORREF backColour) {
  if (IsShown() || cell.IsRectEmpty() || ::GetFocus() == nullptr || m_pOwner == nullptr) return;
  if (GetSafeHwnd() == nullptr && !CreateTipWindow()) return;
  const CString padded = _T(" ") + text + _T(" ");
  CSize textSize;
  {
    CClientDC dc(this);
    textSize = MeasureText(dc, padded);
  }
  // The added blanks count: a padded text 120 wide gets a tip over a cell 100 wide, even if its
  // height fits.
  if (textSize.cx <= cell.Width() && textSize.cy <= cell.Height()) return;

  m_rectCell = cell;
  m_pOwner->ClientToScreen(&m_rectCell);
  m_strText = padded;
  m_textColour = textColour;
  m_backColour = backColour;
  // A text of 120 by 16 needs a client area of 122 by 18 with the margin; the window's border is
  // added to that.
  CRect frame(CPoint(0, 0), textSize);
  frame.InflateRect(kMargin, kMargin);
  ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
  SetWindowPos(&wndTopMost, m_rectCell.left + kOffset, m_rectCell.top + kOffset, frame.Width(), frame.Height(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  // Without the capture, moves outside the tip would not reach it, and it could not notice the
  // mouse leaving the cell.
  SetCapture();
}

void CTitleTip::Hide() {
  if (!IsShown()) return;
  if (GetCapture() == this) ::ReleaseCapture();
  ShowWindow(SW_HIDE);
}

void CTitleTip::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, KeepsDefault(m_backColour) ? ::GetSysColor(COLOR_INFOBK) : m_backColour);
  dc.SetTextColor(KeepsDefault(m_textColour) ? ::GetSysColor(COLOR_INFOTEXT) : m_textColour);
  dc.SetBkMode(TRANSPARENT);
  CFont* previous = dc.SelectObject(OwnerFont());
  client.DeflateRect(kMargin, kMargin);
  dc.DrawText(m_strText, &client, kTextFormat);
  dc.SelectObject(previous);
}

BOOL CTitleTip::PreTranslateMessage(MSG* pMsg) {
  if (!IsShown()) return CWnd::PreTranslateMessage(pMsg);
  switch (pMsg->message) {
    // Keys are taken whatever window they are addressed to, since the tip is shown without
    // activation; mouse messages must be the tip's own.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      RelayKey(*pMsg);
      return TRUE;
    case WM_MOUSEMOVE:
      if (pMsg->hwnd != m_hWnd) break;
      RelayMouseMove(*pMsg);
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (pMsg->hwnd != m_hWnd) break;
      RelayPress(*pMsg);
      return TRUE;
    default:
      break;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

CPoint CTitleTip::ScreenPointOf(const MSG& msg) const {
  // The macros keep the sign: with the mouse captured, a point left of or above the tip has
  // negative client coordinates.
  CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
  ::ClientToScreen(msg.hwnd, &point);
  return point;
}

// The window under the mouse, or the owner where that is the tip itself.
void CTitleTip::RelayMouseMove(const MSG& msg) {
  const CPoint screen = ScreenPointOf(msg);
  if (!m_rectCell.PtInRect(screen)) Hide();
  CWnd* target = CWnd::WindowFromPoint(screen);
  if (target == nullptr || target->GetSafeHwnd() == m_hWnd) target = m_pOwner;
  PostMouse(target, WM_MOUSEMOVE, msg.wParam, screen);
}

void CTitleTip::RelayPress(const MSG& msg) {
  const CPoint screen = ScreenPointOf(msg);
  UINT message = msg.message;
  if (message == WM_LBUTTONDOWN) {
    // With a double-click time of 500 ms, presses at 1000 and 1300 become a press and a double
    // click. The unsigned difference stays right when the tick count wraps.
    if (m_hasLeftPress && msg.time - m_lastLeftPress <= ::GetDoubleClickTime()) message = WM_LBUTTONDBLCLK;
    // A double click ends the pair: a third press starts a new one.
    m_hasLeftPress = message == WM_LBUTTONDOWN;
    m_lastLeftPress = msg.time;
  }
  // Hidden first, so that WindowFromPoint finds the window beneath and not the tip.
  Hide();
  CWnd* target = CWnd::WindowFromPoint(screen);
  if (target == nullptr || target->GetSafeHwnd() == m_hWnd) target = m_pOwner;
  PostMouse(target, message, msg.wParam, screen);
}

void CTitleTip::RelayKey(const MSG& msg) {
  // Hidden before posting, so the key passes PreTranslateMessage untouched when it comes round
  // again.
  Hide();
  m_pOwner->PostMessage(msg.message, msg.wParam, msg.lParam);
}

void CTitleTip::PostMouse(CWnd* target, UINT clientMessage, WPARAM keys, CPoint screen) const {
  if (target == nullptr || target->GetSafeHwnd() == nullptr) return;
  const LRESULT hit = target->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  if (hit == HTCLIENT) {
    CPoint client = screen;
    target->ScreenToClient(&client);
    target->PostMessage(clientMessage, keys, MAKELPARAM(client.x, client.y));
  } else {
    // Non-client messages carry the hit code and screen coordinates. WM_LBUTTONDOWN, 0x201, less
    // the offset 0x160 gives WM_NCLBUTTONDOWN, 0xA1.
    target->PostMessage(clientMessage - kNonClientOffset, static_cast<WPARAM>(hit), MAKELPARAM(screen.x, screen.y));
  }
}
