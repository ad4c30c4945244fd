/*
 * Shows a text in a topmost pop-up over a given screen rectangle and passes mouse input back to
 * the owner window. Create must come first, since Track does nothing without a window. Track
 * stores the rectangle and text, then measures, places, moves and paints in one go. Painting reads
 * the same stored text, margin, font and wrap setting as measuring, so a change to one side needs
 * the same change on the other.
 */
#include "ui/grid/CDovoInplaceToolTipCtrl.h"

#include <windowsx.h>

#include <algorithm>

#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/InplaceToolTipPlacement.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoInplaceToolTipCtrl, CWnd)

BEGIN_MESSAGE_MAP(CDovoInplaceToolTipCtrl, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace {

// A text of several lines wraps at this width before the margins.
const int kWrapWidth = 200;
// Not a real RGB value, as its high byte is set, so it can mark a style colour as unset.
const COLORREF kNoColor = static_cast<COLORREF>(-1);

CRect WorkAreaAt(CPoint point) {
  MONITORINFO info = {};
  // GetMonitorInfo fails unless cbSize is filled in first. On failure the primary monitor's work
  // area is used instead.
  info.cbSize = sizeof info;
  const HMONITOR monitor = ::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
  if (monitor != nullptr && ::GetMonitorInfo(monitor, &info)) return CRect(info.rcWork);
  CRect area;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

}  // namespace

CDovoInplaceToolTipCtrl::~CDovoInplaceToolTipCtrl() {
  // Destroying the window here, while this class's part of the object still exists, lets messages
  // sent during destruction reach its own WindowProc and members.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CDovoInplaceToolTipCtrl::Create(CWnd* owner) {
  m_pOwner = owner;
  const CString windowClass = dovoGlobalData.RegisterWindowClass(L"DOVOInplaceToolTip");
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass, L"", WS_POPUP, CRect(0, 0, 0, 0), owner, 0);
}

void CDovoInplaceToolTipCtrl::Track(const CRect& rect, const CString& text) {
  if (GetSafeHwnd() == nullptr) return;
  // Hide keeps the stored pair, so a tip hidden by a click stays hidden while the same rectangle
  // and text are tracked. Deactivate clears the pair, and the next real text shows again.
  if (rect == m_rectLast && text == m_strText) return;
  m_rectLast = rect;
  m_strText = text;
  const CSize size = MeasureTip(rect);
  const CRect tip = PlaceTip(rect, size);
  // The monitor is looked up from the tip's own corner, so on several screens the tip is held to
  // the one it opens on.
  const CRect placed = KeepToolTipInWorkArea(tip, WorkAreaAt(tip.TopLeft()), size.cy);
  SetWindowPos(&CWnd::wndTopMost, placed.left, placed.top, placed.Width(), placed.Height(),
               SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
  // RDW_UPDATENOW paints before Track returns, so the moved window does not show its old text in
  // the meantime.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

void CDovoInplaceToolTipCtrl::Hide() {
  if (GetSafeHwnd() != nullptr) ShowWindow(SW_HIDE);
}

void CDovoInplaceToolTipCtrl::Deactivate() {
  m_strText.Empty();
  m_rectLast.SetRectEmpty();
  Hide();
}

// A line break in the text is enough to wrap it, even with multi-line off.
BOOL CDovoInplaceToolTipCtrl::IsWrapped() const { return m_bMultiLine || m_strText.Find(L'\n') >= 0; }

HFONT CDovoInplaceToolTipCtrl::GetTipFont() const {
  return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

CSize CDovoInplaceToolTipCtrl::MeasureTip(const CRect& rect) {
  CClientDC dc(this);
  // A fresh client DC does not carry the font from WM_SETFONT, so it is selected by hand and put
  // back at the end.
  const HGDIOBJ oldFont = ::SelectObject(dc.GetSafeHdc(), GetTipFont());
  CSize size;
  if (IsWrapped()) {
    // DT_CALCRECT draws nothing: it breaks lines against this starting width and rewrites the
    // rectangle to the text's size.
    CRect text(0, 0, kWrapWidth, dovoGlobalData.m_textHeight);
    dc.DrawText(m_strText, text, DT_CALCRECT | DT_WORDBREAK);
    size = CSize(text.Width() + 2 * m_nTextMargin, text.Height() + 2 * m_nTextMargin);
  } else {
    // A single line keeps the height of the covered rectangle and grows in width alone: a
    // 150-pixel text with margins of 10 gives 170.
    size = CSize(dc.GetTextExtent(m_strText).cx + 2 * m_nTextMargin, rect.Height());
  }
  if (m_bMultiLine) {
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    // Counts the lines that fit the covered rectangle, at least one, and guards against a zero
    // text height. The width is then shared out with half as much again to spare: 48 pixels at 16
    // a line is 3 lines, so a width of 220 becomes 73 * 3 / 2 = 109.
    const int lines = std::max<int>(1, metrics.tmHeight > 0 ? rect.Height() / metrics.tmHeight : 1);
    size.cx = size.cx / lines * 3 / 2;
    if (rect.Height() < size.cy) size.cx = std::max<int>(size.cx, rect.Width());
  }
  ::SelectObject(dc.GetSafeHdc(), oldFont);
  return size;
}

CRect CDovoInplaceToolTipCtrl::PlaceTip(const CRect& rect, CSize size) const {
  CRect tip(rect.left, rect.top, rect.left + size.cx, rect.top + size.cy);
  const bool mirrored =
      m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr && (m_pOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  // In a right-to-left owner the right edges line up instead. Over a rectangle from 100 to 200, a
  // tip 160 wide moves from 100..260 to 40..200.
  if (mirrored) tip.OffsetRect(rect.right - tip.right, 0);
  // A tip lower than the covered rectangle is stretched to its bottom, so nothing of the cut text
  // shows below it.
  if (size.cy < rect.Height()) tip.bottom = rect.bottom;
  return tip;
}

LRESULT CDovoInplaceToolTipCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool mouse = message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
  const bool toOwner = m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr;
  // The wheel message already carries screen coordinates, so it goes to the owner unchanged and
  // its result is returned.
  if (message == WM_MOUSEWHEEL && toOwner) return m_pOwner->SendMessage(message, wParam, lParam);
  if (mouse && message != WM_MOUSEWHEEL) {
    ForwardMouseMessage(message, wParam, lParam);
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CDovoInplaceToolTipCtrl::ForwardMouseMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_MOUSEMOVE) Hide();
  if (m_pOwner == nullptr || m_pOwner->GetSafeHwnd() == nullptr) return;
  // The signed macros keep negative coordinates intact: LOWORD would turn -5 into 65531. The point
  // is then mapped from the tip's client area to the owner's.
  POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ::MapWindowPoints(GetSafeHwnd(), m_pOwner->GetSafeHwnd(), &point, 1);
  m_pOwner->SendMessage(message, wParam, MAKELPARAM(point.x, point.y));
}

// The caller must preset text and border, since a colour the style leaves unset keeps its incoming
// value.
void CDovoInplaceToolTipCtrl::FillLikeLookToolTips(CDC* dc, const CRect& rect, COLORREF& text, COLORREF& border) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CDovoToolTipStyle style;
  look->GetToolTipStyle(style);
  if (style.m_clrText != kNoColor) text = style.m_clrText;
  if (style.m_clrBorder != kNoColor) border = style.m_clrBorder;
  if (style.m_clrFill == kNoColor) {
    // The look fills its own tooltips, and may change both colours.
    CDovoToolTipCtrl standIn;
    CRect fill = rect;
    // The overhang of one pixel lies outside the window and is clipped; OnPaint draws the border
    // afterwards.
    fill.InflateRect(1, 1);
    look->OnFillToolTip(dc, &standIn, fill, text, border);
  } else if (style.m_clrFillGradient == kNoColor) {
    dc->FillSolidRect(rect, style.m_clrFill);
  } else {
    CDovoDrawManager draw(*dc);
    draw.FillGradientAngle(rect, style.m_clrFillGradient, style.m_clrFill,
                           style.m_nGradientAngle == -1 ? 90 : style.m_nGradientAngle);
  }
}

// Reports the background as erased, because OnPaint fills the whole client area itself; erasing
// first would flicker.
BOOL CDovoInplaceToolTipCtrl::OnEraseBkgnd(CDC* /*dc*/) { return TRUE; }

void CDovoInplaceToolTipCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect rect;
  GetClientRect(rect);
  COLORREF text = ::GetSysColor(COLOR_INFOTEXT);
  COLORREF border = text;
  // The fill covers the whole client area and may change both colours, so it has to run before the
  // border and the text.
  FillLikeLookToolTips(&dc, rect, text, border);
  dc.Draw3dRect(rect, border, border);
  const HGDIOBJ oldFont = ::SelectObject(dc.GetSafeHdc(), GetTipFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(text);
  if (IsWrapped()) {
    rect.DeflateRect(m_nTextMargin, m_nTextMargin);
    // A single-line tip stretched over a taller text centres its lines.
    if (!m_bMultiLine && rect.Height() < m_rectLast.Height()) rect.top += (m_rectLast.Height() - rect.Height()) / 2;
    dc.DrawText(m_strText, rect, DT_WORDBREAK | DT_END_ELLIPSIS);
  } else {
    rect.DeflateRect(m_nTextMargin, 0);
    dc.DrawText(m_strText, rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  ::SelectObject(dc.GetSafeHdc(), oldFont);
}

LRESULT CDovoInplaceToolTipCtrl::OnSetFont(WPARAM wParam, LPARAM lParam) {
  // The sender keeps ownership and must keep the font alive while the tip uses it. Set it before
  // Track, which sizes the tip with it.
  m_hFont = reinterpret_cast<HFONT>(wParam);
  if (LOWORD(lParam) != 0 && GetSafeHwnd() != nullptr) {
    Invalidate();
    UpdateWindow();
  }
  return 0;
}

LRESULT CDovoInplaceToolTipCtrl::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // Null while no font is set, even though GetTipFont then draws with the stock GUI font.
  return reinterpret_cast<LRESULT>(m_hFont);
}
