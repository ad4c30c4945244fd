/*
 * Routes a frame's window messages to the caption, region, shadow and ribbon code in two passes.
 * ProcessCaptionMessage runs before the frame's own handling and can answer a message in its
 * place, while AfterCaptionMessage runs afterwards and builds on the outcome. Creation must pass
 * through the second one, which records the original style and then applies the look. Size and
 * frame changes lead to a new window region.
 */
#include <windowsx.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/FrameCaptionBorders.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

// The macros keep the sign, which LOWORD would lose: on a monitor left of the primary one, a low
// word of 0xFFF6 is x = -10, not 65526.
CPoint PointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

void NoteCreationStyle(CDovoFrameImpl& impl) {
  const DWORD style = impl.m_pFrame->GetStyle();
  impl.m_bHasBorder = (style & WS_BORDER) != 0;
  // WS_CAPTION consists of two bits, one of them WS_BORDER, so a frame with only a border also
  // counts as having a caption.
  impl.m_bHasCaption = (style & WS_CAPTION) != 0;
  impl.m_bIsMDIChild = impl.m_pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd));
}

// A maximized frame moved while a taskbar hides itself at an edge: the
// restore and the next maximize leave the taskbar's strip free again.
void RestoreMovedMaximizedFrame(CDovoFrameImpl& impl, const WINDOWPOS& position) {
  const BOOL ribbonWindow = impl.m_pRibbonBar != nullptr && impl.m_pRibbonBar->GetSafeHwnd() != nullptr;
  if (!impl.m_pFrame->IsZoomed() || (!ribbonWindow && !impl.UsesOwnerDrawnCaption())) return;
  // A cleared SWP_NOMOVE bit means that the position changed. Pure size or z-order changes leave
  // the frame maximized.
  if ((position.flags & SWP_NOMOVE) == 0 && TaskbarAutoHideEdges() != 0) {
    impl.m_pFrame->ShowWindow(SW_RESTORE);
  }
}

}  // namespace

void CDovoFrameImpl::FitCaptionRegionToWindow() {
  const BOOL ribbonWindow = m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr;
  if (!ribbonWindow && !UsesOwnerDrawnCaption()) return;
  CRect window;
  m_pFrame->GetWindowRect(window);
  // UpdateFrameRegion takes a WINDOWPOS, and WM_SIZE brings none, so one is filled from the
  // current window rectangle. SWP_FRAMECHANGED gives it the same form as the one passed on from
  // WM_WINDOWPOSCHANGED.
  WINDOWPOS position = {};
  position.hwnd = m_pFrame->GetSafeHwnd();
  position.x = window.left;
  position.y = window.top;
  position.cx = window.Width();
  position.cy = window.Height();
  position.flags = SWP_FRAMECHANGED;
  UpdateFrameRegion(position);
}

BOOL CDovoFrameImpl::ProcessCaptionMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return FALSE;
  switch (message) {
    case WM_NCCALCSIZE:
      // Without valid rectangles, lParam holds the one rectangle that is
      // the first member of the parameters.
      result = 0;
      return CalcNonClientSize(reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
    case WM_NCPAINT:
      result = 0;
      return PaintNonClient();
    case WM_NCACTIVATE:
      // TRUE lets the system go on with the change of activation; 0 could block a deactivation.
      result = TRUE;
      return NonClientActivated(static_cast<BOOL>(wParam));
    case WM_NCHITTEST:
      result = OnNcHitTest(PointOf(lParam));
      // A result of 0 means that the point is off the caption, so the frame does its own hit test.
      return result != 0;
    case WM_NCMOUSEMOVE:
      // The tracking must run on every move, whether or not the message is then held back from the
      // frame.
      NcMouseMoved(PointOf(lParam));
      // The system would let a maximized frame's caption start a move;
      // the caption of a ribbon with categories is the system's to handle.
      result = 0;
      return wParam == HTCAPTION && m_pFrame->IsZoomed() && CDovoVisualManager::GetInstance()->IsOwnerDrawCaption() &&
             GetShownRibbonWithCategories() == nullptr;
    case WM_MOUSEMOVE:
      ClientMouseMoved(PointOf(lParam));
      return FALSE;
    case WM_LBUTTONDOWN:
      CaptionButtonPressed();
      // FALSE passes the click on, so the client area still receives its mouse messages.
      return FALSE;
    case WM_LBUTTONUP:
      CaptionButtonReleased();
      return FALSE;
    case WM_SYSCOMMAND:
      SysCommandShadow(static_cast<UINT>(wParam));
      return FALSE;
    case WM_GETMINMAXINFO:
      // In full screen the frame grows past the work area the caption keeps to.
      if (IsFullScreen()) {
        m_FullScreen.FillMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
      } else {
        FillMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
      }
      // The frame's own handling still follows and sees the limits filled in here.
      return FALSE;
    case WM_SIZE:
      FitCaptionRegionToWindow();
      // The buttons are placed from the new window width, so they have to be laid out again after
      // every resize.
      LayoutCaptionButtons();
      return FALSE;
    case WM_WINDOWPOSCHANGED:
      if ((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_FRAMECHANGED) != 0) {
        UpdateFrameRegion(*reinterpret_cast<const WINDOWPOS*>(lParam));
      } else {
        RestoreMovedMaximizedFrame(*this, *reinterpret_cast<const WINDOWPOS*>(lParam));
      }
      return FALSE;
    case WM_DWMCOMPOSITIONCHANGED:
      if (CDovoRibbonBar* ribbon = GetShownRibbonWithCategories()) ribbon->UpdateFrameCaptionStyles();
      return FALSE;
    default:
      return FALSE;
  }
}

void CDovoFrameImpl::AfterCaptionMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  switch (message) {
    case WM_CREATE:
      // A result of -1 means that creation failed and the window is going away, so nothing is
      // recorded or applied.
      if (result == -1) return;
      NoteCreationStyle(*this);
      ApplyVisualManager();
      return;
    case WM_WINDOWPOSCHANGING:
      if (m_pFrame->IsZoomed()) {
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        // Done after the frame's own handling, so the limit applies to the size that handling
        // settled on.
        LimitMaximizedSize(position->cx, position->cy);
      }
      return;
    case WM_WINDOWPOSCHANGED:
      if (m_pShadow != nullptr) m_pShadow->Reposition();
      // A move alone leaves the client area's size unchanged, so the backstage view needs no new
      // placement.
      if ((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOSIZE) == 0) KeepBackstageInPlace();
      return;
    case WM_SETTEXT:
      FrameTextChanged();
      return;
    case WM_ACTIVATE:
      // The high word is nonzero for a minimized frame, which is passed on as inactive even while
      // it is being activated.
      UpdateShadow(LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0);
      return;
    case WM_ACTIVATEAPP:
      AppActivated(static_cast<BOOL>(wParam));
      return;
    case WM_DWMCOMPOSITIONCHANGED:
      ApplyVisualManager();
      return;
    default:
      // A registered message gets its number at run time, so it cannot be a case label and is
      // compared here.
      if (message == DOVO_WM_CHANGEVISUALMANAGER) ApplyVisualManager();
      return;
  }
}
