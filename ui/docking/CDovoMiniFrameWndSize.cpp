/*
 * Decides the size and place of the floating frame: maximizing, fitting to its bar, rolling up to
 * the caption and limiting drags. Fitting works both ways: SizeToContent sizes the frame around
 * the bar, while RecalcLayout places the bar in the client area and falls back on SizeToContent
 * when the bar's minimum did not fit. Rolling up is driven by OnCheckRollState, which compares the
 * cursor with the window and keeps the full height in m_nExpandedHeight. The maximized state has
 * no flag of its own; it is read from the hit code of a caption button.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

// The bar style bit of bars whose floating frame rolls up to its caption.
constexpr DWORD kAutoRollUp = 0x10;

// No bar counts as one that does not roll up, so StopRollUpTimer still stops the timer after the
// bar has gone.
BOOL RollsUp(const CDovoBaseControlBar* bar) { return bar != nullptr && (bar->GetBehaviourStyle() & kAutoRollUp) != 0; }

// Picks the monitor nearest the point, even for a point off every screen, and uses the primary
// work area if the monitor cannot be queried.
CRect WorkAreaNear(CPoint point) {
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  if (::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor)) return monitor.rcWork;
  CRect area;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

}  // namespace

BOOL CDovoMiniFrameWnd::IsMaximized() const { return FindButton(kHitRestore) != nullptr; }

void CDovoMiniFrameWnd::Maximize() {
  if (IsMaximized()) return;
  GetWindowRect(m_rectBeforeMaximize);
  const CRect area = WorkAreaNear(m_rectBeforeMaximize.TopLeft());
  // The code must change before SetWindowPos: the frame change recalculates the borders, and
  // CalcBorderSize asks IsMaximized.
  if (CDovoCaptionButton* button = FindButton(kHitMaximize)) button->m_nHit = kHitRestore;
  SetWindowPos(&wndTop, area.left, area.top, area.Width(), area.Height(), SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CDovoMiniFrameWnd::Restore() {
  CDovoCaptionButton* button = FindButton(kHitRestore);
  if (button == nullptr) return;
  // Switched before the resize, as in Maximize, so that the borders are back when the non-client
  // area is recalculated.
  button->m_nHit = kHitMaximize;
  const CRect before = m_rectBeforeMaximize;
  m_rectBeforeMaximize.SetRectEmpty();
  SetWindowPos(nullptr, before.left, before.top, before.Width(), before.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CDovoMiniFrameWnd::SizeToContent() {
  CWnd* bar = GetFirstControlBar();
  if (bar == nullptr) return;
  CSize size;
  if (auto* toolBar = dynamic_cast<CDovoToolBar*>(bar)) {
    // A floating toolbar keeps the rows it last had while it floated.
    size = toolBar->CalcLayout(LM_HORZ | LM_MRUWIDTH | LM_COMMIT);
  } else if (auto* controlBar = dynamic_cast<CDovoBaseControlBar*>(bar)) {
    size = controlBar->CalcFixedLayout(FALSE, TRUE);
  }
  // A bar that reports no usable size in either direction keeps its present window size.
  if (size.cx <= 0 || size.cy <= 0) {
    CRect barRect;
    bar->GetWindowRect(barRect);
    size = barRect.Size();
  }
  CRect borders;
  CalcBorderSize(borders);
  // A bar of 200 by 50 with borders of 4 and a caption of 20 gives a frame of 208 by 78.
  const int width = size.cx + borders.left + borders.right;
  const int height = size.cy + borders.top + borders.bottom + m_nCaptionHeight;
  SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The bar takes the size it asked for, which the frame now holds.
  bar->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoMiniFrameWnd::RecalcLayout(BOOL /*notify*/) {
  // Only the bar added to the frame: frames of several panes lay them out
  // by their own tree.
  auto* bar = dynamic_cast<CDovoBaseControlBar*>(CWnd::FromHandlePermanent(m_hHostedBar));
  // The bar's own relayout comes back here while it is placed.
  if (bar == nullptr || GetSafeHwnd() == nullptr || m_bInRecalcLayout) return;
  m_bInRecalcLayout = TRUE;
  CRect client;
  GetClientRect(client);
  BOOL grown = FALSE;
  auto* controlBar = dynamic_cast<CDovoControlBar*>(bar);
  // A rolled-up frame has no client area to fit the bar into.
  if (CDovoControlBar::m_handleMinSize && controlBar != nullptr && !m_bRolledUp) {
    CSize least;
    controlBar->GetMinSize(least);
    // With a client area of 100 by 80 and a minimum of 120 by 60, the bar is placed at 120 by 80,
    // past the frame's edge until SizeToContent runs below.
    if (least.cx > client.Width()) {
      client.right = client.left + least.cx;
      grown = TRUE;
    }
    if (least.cy > client.Height()) {
      client.bottom = client.top + least.cy;
      grown = TRUE;
    }
  }
  CRect placed;
  bar->GetWindowRect(placed);
  // Brought into client coordinates so that it can be compared with the client rectangle.
  ScreenToClient(placed);
  // A bar of fixed size keeps it, the frame being fitted to the bar.
  if (!bar->IsResizable()) client = CRect(client.TopLeft(), placed.Size());
  // A bar already in place keeps its frame: a look refresh reaches it on
  // its own.
  if (placed != client) {
    bar->SetWindowPos(nullptr, client.left, client.top, client.Width(), client.Height(),
                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, nullptr);
    bar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  m_bInRecalcLayout = FALSE;
  // Done after the flag is cleared, since a layout caused by this resize would otherwise return at
  // once.
  if (grown) SizeToContent();
}

void CDovoMiniFrameWnd::AdjustLayout() {
  // The bar settles its own layout first, as SizeToContent then measures it.
  if (auto* bar = dynamic_cast<CDovoControlBar*>(GetFirstControlBar())) bar->AdjustLayout();
  SizeToContent();
}

BOOL CDovoMiniFrameWnd::SaveState(LPCTSTR profile, UINT id) {
  // Leaves the maximized state first, so that the bar is saved with the frame at its normal size.
  // A frame without a bar reports success.
  Restore();
  CDovoBaseControlBar* bar = GetControlBar();
  return bar == nullptr || bar->SaveState(profile, static_cast<int>(id), static_cast<UINT>(-1));
}

BOOL CDovoMiniFrameWnd::LoadState(LPCTSTR profile, UINT id) {
  CDovoBaseControlBar* bar = GetControlBar();
  return bar == nullptr || bar->LoadState(profile, static_cast<int>(id), static_cast<UINT>(-1));
}

void CDovoMiniFrameWnd::StartRollUpTimer() {
  // Does nothing while a timer is already running, so repeated calls are harmless. Timer and pin
  // button come and go together.
  if (m_nRollTimer != 0 || GetSafeHwnd() == nullptr || !RollsUp(GetControlBar())) return;
  m_nRollTimer = SetTimer(kRollUpTimer, m_nRollUpDelay, nullptr);
  SetCaptionButtons(m_dwButtonFlags | kButtonPin);
}

void CDovoMiniFrameWnd::StopRollUpTimer() {
  if (m_nRollTimer == 0 || RollsUp(GetControlBar())) return;
  KillTimer(m_nRollTimer);
  m_nRollTimer = 0;
  SetCaptionButtons(m_dwButtonFlags & ~kButtonPin);
}

BOOL CDovoMiniFrameWnd::IsRollDownNeeded() const {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CRect window;
  GetWindowRect(window);
  // The window under the cursor must be the frame itself: another window lying over it does not
  // open it.
  return window.PtInRect(cursor) && ::WindowFromPoint(cursor) == m_hWnd;
}

BOOL CDovoMiniFrameWnd::IsRollUpNeeded() const {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CRect window;
  GetWindowRect(window);
  // Not the exact opposite of IsRollDownNeeded. With the cursor inside but over a covering window,
  // neither holds and the frame stays as it is.
  return !window.PtInRect(cursor) && !m_bPinned;
}

void CDovoMiniFrameWnd::OnCheckRollState() {
  CDovoDockManager* manager = GetDockManager();
  if (manager != nullptr && manager->m_bLockUpdate) return;
  CRect window;
  GetWindowRect(window);
  constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  if (m_bRolledUp && IsRollDownNeeded()) {
    // The flag is cleared only after the resize, so a RecalcLayout during it does not yet enforce
    // the bar's minimum size.
    SetWindowPos(nullptr, 0, 0, window.Width(), m_nExpandedHeight, kResizeOnly);
    m_bRolledUp = FALSE;
    // The height has just changed, and the roll-up test below would otherwise store the rolled-up
    // height as the expanded one.
    GetWindowRect(window);
  }
  if (!m_bRolledUp && IsRollUpNeeded()) {
    CRect client;
    GetClientRect(client);
    m_nExpandedHeight = window.Height();
    // Set before the window shrinks, so that RecalcLayout does not grow it again for the bar's
    // minimum. A 300 pixel frame with a 272 pixel client area shrinks to 28, its caption and
    // borders.
    m_bRolledUp = TRUE;
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - client.Height(), kResizeOnly);
  }
}

void CDovoMiniFrameWnd::OnSize() {
  if (auto* bar = dynamic_cast<CDovoControlBar*>(GetFirstControlBar())) bar->RecalcLayout();
  // Buttons are moved to suit the new width before the caption is painted.
  ArrangeCaptionButtons();
  SendMessage(WM_NCPAINT);
}

void CDovoMiniFrameWnd::OnWindowPosChanging(WINDOWPOS* position) {
  position->flags |= SWP_NOACTIVATE;
  // With SWP_NOMOVE the position fields mean nothing, and with SWP_NOSIZE the size fields mean
  // nothing, hence the current size below. Only the position is corrected.
  if ((position->flags & SWP_NOMOVE) != 0) return;
  CRect window;
  GetWindowRect(window);
  const CSize size = (position->flags & SWP_NOSIZE) != 0 ? window.Size() : CSize(position->cx, position->cy);
  CRect wanted(CPoint(position->x, position->y), size);
  // At least a caption's height of the frame stays inside the work area.
  const CRect margins(CaptionMargin(), CaptionMargin(), CaptionMargin(), CaptionMargin());
  dovoGlobalUtils.AdjustRectToWorkArea(wanted, margins);
  position->x = wanted.left;
  position->y = wanted.top;
}

void CDovoMiniFrameWnd::OnSizing(UINT side, RECT* rect) {
  CRect window;
  GetWindowRect(window);
  if (m_bRolledUp) {
    *rect = window;
    return;
  }
  auto* toolBar = dynamic_cast<CDovoToolBar*>(GetFirstControlBar());
  if (toolBar == nullptr) return;
  // HitTest gives a toolbar's frame edges but no corners, so a drag is either sideways, fitting
  // the width, or vertical, fitting the height.
  const BOOL sideways = side == WMSZ_LEFT || side == WMSZ_RIGHT;
  const CRect asked(*rect);
  if (sideways ? asked.Width() == window.Width() : asked.Height() == window.Height()) return;
  CRect borders;
  CalcBorderSize(borders);
  const int clientWidth = asked.Width() - borders.left - borders.right;
  const int clientHeight = asked.Height() - borders.top - borders.bottom - m_nCaptionHeight;
  // The toolbar takes only the lengths its rows allow.
  const CSize current = toolBar->CalcFixedLayout(FALSE, TRUE);
  const CSize wanted = sideways ? toolBar->CalcLayout(LM_COMMIT | LM_HORZ, clientWidth)
                                : toolBar->CalcLayout(LM_COMMIT | LM_LENGTHY, clientHeight);
  // The frame changes by the same amounts as the toolbar. If a 190 by 30 layout becomes 120 by 60
  // in a 200 by 60 window, a drag of the right edge gives 130 by 90, with left and top staying
  // put.
  const int dx = wanted.cx - current.cx;
  const int dy = wanted.cy - current.cy;
  if (dx == 0 && dy == 0) {
    *rect = window;
    return;
  }
  if (dx == 0) {
    rect->left = window.left;
    rect->right = window.right;
  } else if (side == WMSZ_RIGHT) {
    rect->right = window.left + window.Width() + dx;
  } else {
    // The right side stays fixed here, also when a vertical drag changes the width.
    rect->left = window.right - window.Width() - dx;
  }
  const BOOL bottomMoves = side == WMSZ_BOTTOM || side == WMSZ_RIGHT || side == WMSZ_LEFT;
  if (dy == 0) {
    rect->top = window.top;
    rect->bottom = window.bottom;
  } else if (bottomMoves) {
    rect->bottom = window.top + window.Height() + dy;
  } else {
    rect->top = window.bottom - window.Height() - dy;
  }
  BOOL fullDrag = TRUE;
  ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &fullDrag, 0);
  // The toolbar has already committed its new rows, so when Windows drags only an outline the
  // frame is resized at once to match them.
  if (!fullDrag) {
    SetWindowPos(nullptr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}
