/*
 * Routes the frame's messages to its handlers and decides which of them CMiniFrameWnd sees as
 * well, and whether before or after the frame's own work. A drag passes through here from
 * button-down to button-up, and a cancel, Escape, a lost capture or the window's destruction can
 * end it early. Docking during a drag may destroy the frame, so the button-up and Escape cases
 * keep the window handle and test it before going on. The creation and destruction cases pair up:
 * the handle list and the button tips are set up in one and taken down in the other.
 */
#include "afxpriv.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/controls/DovoToolTipRelay.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingManager.h"

namespace {

// Goes through short to keep the sign: on a monitor left of the primary one, 0xFFF6 must give -10
// and not 65526. It unpacks screen points too, as WM_NCHITTEST, WM_NCMOUSEMOVE and WM_CONTEXTMENU
// carry them.
CPoint ClientPoint(LPARAM lParam) {
  return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

}  // namespace

BOOL CDovoMiniFrameWnd::PreTranslateMessage(MSG* msg) {
  if (m_pButtonTips != nullptr && m_pButtonTips->GetSafeHwnd() != nullptr && DovoIsToolTipRelayMessage(msg->message)) {
    // The tip control learns of mouse activity through this relay. It comes first because the base
    // class may consume the message; the relay itself does not.
    m_pButtonTips->RelayEvent(msg);
  }
  return CMiniFrameWnd::PreTranslateMessage(msg);
}

void CDovoMiniFrameWnd::SendLookChangeToBars(UINT message, WPARAM wParam, LPARAM lParam) {
  // Goes to the windows below the bar at every depth, including those without a permanent CWnd,
  // but not to the bar itself.
  if (CWnd* bar = GetFirstControlBar()) bar->SendMessageToDescendants(message, wParam, lParam, TRUE, FALSE);
}

// A case that returns has finished the message; one that breaks lets the base class handle it at
// the end. Cases that call the base class themselves return its result, so that it does not run
// twice.
LRESULT CDovoMiniFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == DOVO_WM_CHECKEMPTYMINIFRAME) {
    // Counted when the message arrives: ConvertToTabbedDocument posts it, and a bar that came in
    // meanwhile keeps the frame.
    if (GetBarCount() != 0) return 0;
    if (m_bHideWhenEmpty) {
      ShowWindow(SW_HIDE);
    } else {
      DestroyWindow();
    }
    return 0;
  }
  if (message == DOVO_WM_UPDATETOOLTIPS) {
    // wParam is a set of tooltip type bits. The tips are made anew only when this frame's type is
    // among them, but the rectangles are refreshed either way.
    if ((wParam & kTooltipType) != 0) CreateButtonTips();
    UpdateTooltipRects();
    return 0;
  }
  if (message == DOVO_WM_CHANGEVISUALMANAGER) {
    RecalcCaptionHeight();
    SendLookChangeToBars(message, wParam, lParam);
    // The new look may want another shadow, or none.
    m_pShadow.reset();
    ShowShadow(IsWindowVisible());
    // Neither moves nor resizes: SWP_FRAMECHANGED makes Windows ask for the non-client size again,
    // after the caption height has been recalculated.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    return CMiniFrameWnd::WindowProc(message, wParam, lParam);
  }
  switch (message) {
    case WM_CREATE: {
      const LRESULT created = CMiniFrameWnd::WindowProc(message, wParam, lParam);
      // A failed creation leaves nothing registered.
      if (created == -1) return -1;
      GetFrameWindows().AddTail(m_hWnd);
      CreateButtonTips();
      return created;
    }
    case WM_DESTROY: {
      if (m_bDragMode) {
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; with the flag
        // still set, that case could cancel the drag in the middle of the destruction.
        m_bDragMode = FALSE;
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        SetDragMode(FALSE);
      }
      KillDockDelayTimer();
      // Markers still showing for this frame would keep it after it is gone.
      if (CDovoDockManager* manager = GetDockManager()) {
        CDovoSmartDockingManager* markers = manager->m_pSDManager;
        if (markers != nullptr && markers->m_pDragged == this) markers->Stop();
      }
      if (m_nRollTimer != 0) KillTimer(m_nRollTimer);
      m_nRollTimer = 0;
      if (CDovoDockManager* manager = GetDockManager()) manager->RemoveMiniFrame(this);
      if (POSITION position = GetFrameWindows().Find(m_hWnd)) GetFrameWindows().RemoveAt(position);
      CDovoTooltipManager::DeleteToolTip(m_pButtonTips);
      m_pShadow.reset();
      break;
    }
    case WM_NCCALCSIZE:
      OnNcCalcSize(reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
      return 0;
    case WM_NCPAINT:
      OnNcPaint();
      return 0;
    case WM_NCACTIVATE: {
      if ((GetStyle() & MFS_SYNCACTIVE) != 0) {
        // Returning FALSE to a deactivation refuses it, so the caption keeps its active look.
        if (!wParam && (m_nFlags & WF_KEEPMINIACTIVE) != 0) return FALSE;
      } else {
        // Only focus on the frame window itself counts here; the idle case below also accepts
        // focus in a child.
        const BOOL active = ::GetFocus() == m_hWnd;
        if (active != m_bActiveCaption) {
          m_bActiveCaption = active;
          if (GetDockManager() != nullptr) SendMessage(WM_NCPAINT);
          // Repainting the shadow's layered windows costs: only a change does it.
          UpdateShadowColor();
        }
      }
      // The base class is passed over, as the default handling would draw the system's caption
      // over the frame's own.
      return TRUE;
    }
    case WM_IDLEUPDATECMDUI: {
      const HWND focus = ::GetFocus();
      const BOOL active = focus != nullptr && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
      // This message comes again and again while the application idles, so painting waits for a
      // real change.
      if (active != m_bActiveCaption) {
        m_bActiveCaption = active;
        SendMessage(WM_NCPAINT);
        UpdateShadowColor();
      }
      SendMessageToDescendants(WM_IDLEUPDATECMDUI, wParam, lParam, TRUE, TRUE);
      return 0;
    }
    case WM_NCHITTEST: {
      const LRESULT hit = HitTest(ClientPoint(lParam), FALSE);
      if (hit != kDefaultHitTest) return hit;
      break;
    }
    case WM_SETCURSOR:
      return OnSetCursor(wParam, lParam);
    case WM_GETMINMAXINFO: {
      // The base class fills in its limits first, and the bar's least size is then applied on top.
      const LRESULT result = CMiniFrameWnd::WindowProc(message, wParam, lParam);
      if (auto* bar = dynamic_cast<CDovoControlBar*>(GetFirstControlBar())) {
        CSize least;
        bar->GetMinSize(least);
        CalcMinSize(least, reinterpret_cast<MINMAXINFO*>(lParam));
      }
      return result;
    }
    case WM_SETTINGCHANGE:
      RecalcCaptionHeight();
      break;
    case WM_NCMOUSEMOVE:
      OnTrackCaptionButtons(ClientPoint(lParam));
      break;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(ClientPoint(lParam));
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(ClientPoint(lParam));
      return 0;
    case WM_LBUTTONUP: {
      const HWND window = m_hWnd;
      OnLeftButtonUp();
      // Docking may have taken the frame away.
      if (!::IsWindow(window)) return 0;
      break;
    }
    case WM_LBUTTONDBLCLK:
      OnLeftButtonDoubleClick(ClientPoint(lParam));
      return 0;
    case WM_CANCELMODE:
      // OnCancelMode gives FALSE when the bar of a hidden frame could not be docked back; the drag
      // mode then stays on.
      if (!OnCancelMode()) return 0;
      break;
    case WM_CAPTURECHANGED: {
      // Another window took the mouse: the drag ends as a cancel ends it, or
      // the markers and the outline would stay with no button-up to come.
      const HWND taker = reinterpret_cast<HWND>(lParam);
      // A plain release has a null taker, which equals a null m_hDragHelperWnd and so leaves the
      // drag running; with a helper set, it cancels the drag.
      const BOOL ours = taker == m_hWnd || taker == m_hDragHelperWnd || (taker != nullptr && ::IsChild(m_hWnd, taker));
      if (m_bDragMode && !ours && !OnCancelMode()) return 0;
      break;
    }
    case WM_CHAR:
      if (wParam == VK_ESCAPE && m_bDragMode) {
        const HWND window = m_hWnd;
        // Docking back may take the frame away.
        if (!OnEscape() || !::IsWindow(window)) return 0;
      }
      break;
    case WM_MOVING: {
      const LRESULT result = CMiniFrameWnd::WindowProc(message, wParam, lParam);
      // The frame may be gone once its bar docked.
      NotifyDockSiteMove();
      return result;
    }
    case WM_MOUSEACTIVATE:
      return OnMouseActivate(wParam, lParam);
    case WM_SETFOCUS:
      CMiniFrameWnd::WindowProc(message, wParam, lParam);
      // wParam is the window losing the focus, which OnSetFocus may remember for a toolbar frame
      // to give back after a move.
      OnSetFocus(reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_EXITSIZEMOVE:
      OnExitSizeMove();
      break;
    case WM_CONTEXTMENU:
      OnContextMenu(ClientPoint(lParam));
      return 0;
    case WM_CLOSE:
      if (CanBeClosed()) CloseMiniFrame();
      // Returned without the base class, so a close that CanBeClosed refuses leaves the frame
      // open.
      return 0;
    case WM_TIMER:
      if (wParam == kRollUpTimer) {
        OnCheckRollState();
        return 0;
      }
      if (wParam == kDockDelayTimer) {
        // The cursor rests over a target: the dock manager asks again, and
        // stops the timer once it decides. The frame may be gone after this.
        if (CDovoDockManager* manager = GetDockManager()) manager->OnMoveMiniFrame(this);
        return 0;
      }
      break;
    case WM_SIZE: {
      const LRESULT result = CMiniFrameWnd::WindowProc(message, wParam, lParam);
      OnSize();
      return result;
    }
    case WM_WINDOWPOSCHANGED: {
      const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
      if ((position->flags & SWP_HIDEWINDOW) != 0) {
        ShowShadow(FALSE);
      } else if ((position->flags & SWP_SHOWWINDOW) != 0) {
        ShowShadow(TRUE);
      } else if (m_pShadow != nullptr) {
        m_pShadow->Reposition();
      }
      // The base class must still get this message, since the default handling sends WM_SIZE and
      // WM_MOVE from it.
      break;
    }
    case WM_WINDOWPOSCHANGING:
      OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case WM_SIZING: {
      const LRESULT result = CMiniFrameWnd::WindowProc(message, wParam, lParam);
      // Runs after the base class, so its changes to the proposed rectangle are the last.
      OnSizing(static_cast<UINT>(wParam), reinterpret_cast<RECT*>(lParam));
      return result;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if ((header->code == TTN_NEEDTEXTW) && OnNeedTipText(header)) return TRUE;
      break;
    }
    default:
      break;
  }
  return CMiniFrameWnd::WindowProc(message, wParam, lParam);
}
