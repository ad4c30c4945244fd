/*
 * Lays out, hit-tests and paints the border and caption that a floating frame draws for itself
 * around its client area. CalcBorderSize and m_nCaptionHeight are the shared measures: the client
 * area, the caption band, hit codes, the minimum size and painting are worked out from them, so
 * they must stay in step. Painting runs from OnNcPaint through border, caption and buttons, in a
 * memory bitmap where one can be made. The colours and much of the drawing come from the current
 * visual manager.
 */
#include <algorithm>

#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The least extent of a frame beyond its caption.
constexpr int kLeastBeyondCaption = 15;

// A window rectangle in window coordinates.
CRect WindowRectAtOrigin(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  rect.OffsetRect(-rect.TopLeft());
  return rect;
}

// Cursors of the sizing edges and corners, by hit code.
LPCWSTR SizingCursor(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
      return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return IDC_SIZENESW;
    default:
      return nullptr;
  }
}

}  // namespace

// Only the stored height changes here. The window keeps its old client area until its non-client
// size is calculated again, so a caller that changes the look or font needs a frame change as
// well.
void CDovoMiniFrameWnd::RecalcCaptionHeight() {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const int text = look->IsLargeCaptionFont() ? dovoGlobalData.m_textHeight : ::GetSystemMetrics(SM_CYSMCAPTION);
  m_nCaptionHeight = text + look->GetCaptionButtonExtraBorder().cy;
}

// A maximized frame has no borders, which also turns off edge sizing in HitTest. Otherwise a
// toolbar's frame gets 3 pixels a side and others 4.
void CDovoMiniFrameWnd::CalcBorderSize(CRect& borders) const {
  if (IsMaximized()) {
    borders.SetRectEmpty();
    return;
  }
  const int side = IsToolBarHost() ? 3 : 4;
  borders.SetRect(side, side, side, side);
}

// The result is in window coordinates, not client or screen ones. With borders of 4, a caption
// height of 20 and a window 200 wide it is (4, 4, 196, 24), and OnNcCalcSize starts the client
// area at that same 24.
void CDovoMiniFrameWnd::GetCaptionRect(CRect& caption) const {
  CRect borders;
  CalcBorderSize(borders);
  const CRect window = WindowRectAtOrigin(*this);
  caption.SetRect(borders.left, borders.top, window.right - borders.right, borders.top + m_nCaptionHeight);
}

void CDovoMiniFrameWnd::OnNcCalcSize(NCCALCSIZE_PARAMS* params) {
  CRect borders;
  CalcBorderSize(borders);
  RECT& client = params->rgrc[0];
  client.left += borders.left;
  client.right -= borders.right;
  client.top += borders.top + m_nCaptionHeight;
  client.bottom -= borders.bottom;
  // A frame smaller than its caption and borders gets an empty client area instead of an inverted
  // rectangle.
  if (client.bottom < client.top) client.bottom = client.top;
  if (client.right < client.left) client.right = client.left;
}

LRESULT CDovoMiniFrameWnd::HitTest(CPoint screen, BOOL detectCaption) {
  if (CDovoToolBar::IsCustomizeMode() && !IsToolBarHost()) return HTNOWHERE;
  CRect window;
  GetWindowRect(window);
  if (!window.PtInRect(screen)) return HTNOWHERE;
  CRect client;
  GetClientRect(client);
  ClientToScreen(client);
  if (client.PtInRect(screen)) return HTCLIENT;

  CRect caption;
  GetCaptionRect(caption);
  caption.OffsetRect(window.TopLeft());
  if (caption.PtInRect(screen)) {
    // With detectCaption set the whole band answers as caption, even over a button. Without it a
    // button gives its own code, and the rest of the band counts as client.
    if (detectCaption) return HTCAPTION;
    if (CDovoCaptionButton* button = ButtonFromPoint(screen)) return button->m_nHit;
    return HTCLIENT;
  }

  CRect borders;
  CalcBorderSize(borders);
  // Borders are all zero only while the frame is maximized, so no sizing code is given then.
  if (borders.IsRectNull()) return kDefaultHitTest;
  const CPoint at(screen.x - window.left, screen.y - window.top);
  const CSize size = window.Size();
  if (IsToolBarHost()) {
    // A toolbar sizes from its edges alone.
    if (at.y < borders.top) return HTTOP;
    if (at.x < borders.left) return HTLEFT;
    if (at.y >= size.cy - borders.bottom) return HTBOTTOM;
    if (at.x >= size.cx - borders.right) return HTRIGHT;
    return kDefaultHitTest;
  }
  // Client and caption points have been answered above, so only the border strip gets here.
  // Corners reach half a cursor along each edge: with a 32 pixel cursor that is 16, so in a 200 by
  // 100 frame (10, 2) is the top left corner and (100, 2) the top edge.
  const int cornerX = ::GetSystemMetrics(SM_CXCURSOR) / 2;
  const int cornerY = ::GetSystemMetrics(SM_CYCURSOR) / 2;
  const BOOL left = at.x < cornerX;
  const BOOL right = at.x >= size.cx - cornerX;
  const BOOL top = at.y < cornerY;
  const BOOL bottom = at.y >= size.cy - cornerY;
  if (top && left) return HTTOPLEFT;
  if (at.y < borders.top && !left && !right) return HTTOP;
  if (top && right) return HTTOPRIGHT;
  if (at.x >= size.cx - borders.right && !top && !bottom) return HTRIGHT;
  if (bottom && right) return HTBOTTOMRIGHT;
  if (at.y >= size.cy - borders.bottom && !left && !right) return HTBOTTOM;
  if (bottom && left) return HTBOTTOMLEFT;
  if (at.x < borders.left) return HTLEFT;
  return kDefaultHitTest;
}

LRESULT CDovoMiniFrameWnd::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  // The low word of WM_SETCURSOR's lParam is a signed hit code. Codes without a sizing cursor go
  // on to the base class.
  if (LPCWSTR cursor = SizingCursor(static_cast<short>(LOWORD(lParam)))) {
    ::SetCursor(::LoadCursorW(nullptr, cursor));
    return TRUE;
  }
  return CMiniFrameWnd::WindowProc(WM_SETCURSOR, wParam, lParam);
}

void CDovoMiniFrameWnd::OnDrawBorder(CDC* dc) {
  CDovoDockManager* manager = GetDockManager();
  if (manager == nullptr || manager->m_bLockUpdate) return;
  const CRect window = WindowRectAtOrigin(*this);
  CRect borders;
  CalcBorderSize(borders);
  if (auto* toolBar = dynamic_cast<CDovoBaseToolBar*>(GetFirstControlBar())) {
    dc->FillRect(window, &dovoGlobalData.m_brushBarFace);
    CDovoVisualManager::GetInstance()->OnDrawFloatingToolbarBorder(dc, toolBar, window, borders);
    return;
  }
  CDovoVisualManager::GetInstance()->OnDrawMiniFrameBorder(dc, this, window, borders);
}

void CDovoMiniFrameWnd::PaintCaption(CDC& dc) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CRect caption;
  GetCaptionRect(caption);
  // A toolbar's frame is drawn as inactive whatever m_bActiveCaption says.
  const BOOL active = m_bActiveCaption && !IsToolBarHost();
  const COLORREF textColor = look->OnFillMiniFrameCaption(&dc, caption, this, active);

  // The text runs between the buttons of either end.
  CRect text = caption;
  for (POSITION position = m_lstButtons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoCaptionButton*>(m_lstButtons.GetNext(position));
    // The colour is set before the hidden test, so a button shown later already has it.
    // OnDrawCaptionButtons runs after this in OnNcPaint.
    button->m_clrForeground = textColor;
    if (button->m_bHidden) continue;
    const CRect rect = button->GetRect();
    if (button->m_bLeftAlign) {
      // Taking the outermost limits makes the list order irrelevant. A left button ending at 20
      // and right buttons starting at 170 and 150 leave 22 to 150, then 24 to 148 after the
      // deflate.
      text.left = std::max<LONG>(text.left, rect.right + 2);
    } else {
      text.right = std::min<LONG>(text.right, rect.left);
    }
  }
  text.DeflateRect(2, 0);

  CFont& font = look->IsLargeCaptionFont()          ? dovoGlobalData.m_fontLarge
                : look->IsMiniFrameCaptionBold(&dc) ? dovoGlobalData.m_fontMainBold
                                                    : dovoGlobalData.m_fontMain;
  CFont* oldFont = dc.SelectObject(&font);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldColor = dc.SetTextColor(textColor);
  CString title;
  GetCaptionText(title);
  if (look->IsCaptionTextUpperCase()) title.MakeUpper();
  look->OnDrawControlBarCaptionText(&dc, dynamic_cast<CDovoDockingControlBar*>(GetFirstVisibleBar()), active, title,
                                    text);
  // The same device context goes on to the caption buttons, so its colour, mode and font are put
  // back first.
  dc.SetTextColor(oldColor);
  dc.SetBkMode(oldMode);
  dc.SelectObject(oldFont);
}

void CDovoMiniFrameWnd::OnNcPaint() {
  CDovoDockManager* manager = GetDockManager();
  if (manager == nullptr || manager->m_bLockUpdate) return;
  CWindowDC windowDc(this);
  const CRect window = WindowRectAtOrigin(*this);
  CDC memory;
  CBitmap bitmap;
  // If either the memory context or the bitmap cannot be made, drawing goes straight to the
  // window, with possible flicker but the same picture.
  const BOOL buffered =
      memory.CreateCompatibleDC(&windowDc) && bitmap.CreateCompatibleBitmap(&windowDc, window.Width(), window.Height());
  CBitmap* oldBitmap = buffered ? memory.SelectObject(&bitmap) : nullptr;
  CDC& dc = buffered ? memory : static_cast<CDC&>(windowDc);

  CRect client;
  GetClientRect(client);
  ClientToScreen(client);
  CRect frame;
  GetWindowRect(frame);
  // A window DC has its origin at the window's corner, so the client rectangle is moved from
  // screen to window coordinates before it is cut out.
  client.OffsetRect(-frame.TopLeft());
  // The window DC's clip decides what reaches the screen: the frame around
  // the client area, or only the button being repainted.
  windowDc.ExcludeClipRect(client);
  if (!m_rectNcRedraw.IsRectEmpty()) windowDc.IntersectClipRect(m_rectNcRedraw);

  OnDrawBorder(&dc);
  PaintCaption(dc);
  OnDrawCaptionButtons(&dc);

  if (buffered) {
    CRect box;
    // One rectangle is copied by itself. For a complex region the whole bitmap is copied and the
    // clip trims it, and an empty region copies nothing.
    const int kind = windowDc.GetClipBox(box);
    if (kind == SIMPLEREGION) {
      windowDc.BitBlt(box.left, box.top, box.Width(), box.Height(), &memory, box.left, box.top, SRCCOPY);
    } else if (kind != NULLREGION) {
      windowDc.BitBlt(0, 0, window.Width(), window.Height(), &memory, 0, 0, SRCCOPY);
    }
    // The bitmap is destroyed before the memory context, being declared after it, and GDI does not
    // delete a bitmap that is still selected.
    memory.SelectObject(oldBitmap);
  }
}

void CDovoMiniFrameWnd::CalcMinSize(CSize& barSize, MINMAXINFO* info) {
  CRect borders;
  CalcBorderSize(borders);
  int buttons = 0;
  for (POSITION position = m_lstButtons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoCaptionButton*>(m_lstButtons.GetNext(position));
    if (!button->m_bHidden) buttons += CDovoCaptionButton::GetSize().cx;
  }
  const int least = m_nCaptionHeight + kLeastBeyondCaption;
  // Visible buttons can demand more width than the bar. With a caption of 20, borders of 4, two 16
  // pixel buttons and an empty bar, the width is 32 + 8 = 40, while the height of 28 is raised to
  // the least of 35.
  info->ptMinTrackSize.x =
      std::max<LONG>(std::max(buttons, static_cast<int>(barSize.cx)) + borders.left + borders.right, least);
  info->ptMinTrackSize.y = std::max<LONG>(barSize.cy + m_nCaptionHeight + borders.top + borders.bottom, least);
}
