#include <afxpriv.h>

#include <cstdlib>

#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/FrameCaptionBorders.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

enum TaskbarEdge : DWORD { kLeftEdge = 1, kRightEdge = 2, kTopEdge = 4, kBottomEdge = 8 };

CRect PrimaryWorkArea() {
  CRect workArea;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  return workArea;
}

// The frame's size limits are its own while the system draws its caption.
BOOL LeavesMaximizedSizeToSystem(const CDovoFrameImpl& impl) {
  return (impl.m_pFrame->GetStyle() & WS_CAPTION) == WS_CAPTION && !impl.HasRibbonCaption();
}

BOOL IsCompositionOn() { return CDovoVisualManager::GetInstance()->IsDwmCompositionEnabled(); }

// The ribbon draws the caption into the glass: only the sides and the
// bottom keep a border. A maximized or full-screen frame beside a taskbar
// that hides itself keeps the whole window, so that the taskbar can show.
void CalcGlassClientArea(const CDovoFrameImpl& impl, RECT& client) {
  const CFrameWnd& frame = *impl.m_pFrame;
  const BOOL filling = (frame.GetStyle() & WS_MAXIMIZE) != 0 || impl.IsFullScreen();
  if (filling && TaskbarAutoHideEdges() != 0 && frame.IsWindowVisible()) return;
  const CSize border = CDovoGlobalUtils::GetSystemBorders(impl.m_pFrame);
  client.left += border.cx;
  client.right -= border.cx;
  client.bottom -= border.cy;
}

// A ribbon status bar may cover the frame's bottom border, where the look
// draws it as a part of the bar.
void CalcStatusBarBorder(CDovoFrameImpl& impl, RECT& client) {
  CDovoRibbonStatusBar* statusBar = impl.m_pRibbonStatusBar;
  if (statusBar == nullptr || statusBar->GetSafeHwnd() == nullptr) return;
  if (!statusBar->IsWindowVisible() && impl.m_pFrame->IsWindowVisible()) return;
  const BOOL covers = impl.UsesOwnerDrawnCaption() && CDovoVisualManager::GetInstance()->IsStatusBarCoversFrame() &&
                      !impl.m_pFrame->IsZoomed();
  if (covers) {
    client.bottom += LookUsesThinBorders() ? kThinBorder : CDovoGlobalUtils::GetSystemBorders(impl.m_pFrame).cy;
  }
  if (covers == statusBar->m_bBottomFrame) return;
  statusBar->m_bBottomFrame = covers;
  statusBar->RecalcLayout();
}

}  // namespace

BOOL CDovoFrameImpl::CalcNonClientSize(NCCALCSIZE_PARAMS* params) {
  if (params == nullptr || m_pFrame == nullptr) return FALSE;
  const DWORD style = m_pFrame->GetStyle();
  const BOOL maximized = (style & WS_MAXIMIZE) != 0;
  const BOOL ownerDrawn = UsesOwnerDrawnCaption();
  const BOOL ribbonCaption = HasRibbonCaption();
  RECT& client = params->rgrc[0];
  const BOOL onGlass = ribbonCaption && IsCompositionOn();
  if (onGlass) CalcGlassClientArea(*this, client);
  CalcStatusBarBorder(*this, client);
  if (onGlass) return TRUE;
  // The ribbon's own client row is the caption; the look's caption is not.
  if (!ribbonCaption && ownerDrawn && m_bHasCaption) client.top += ::GetSystemMetrics(SM_CYCAPTION);

  const BOOL lookDrawsCaption = CDovoVisualManager::GetInstance()->IsOwnerDrawCaption();
  if (lookDrawsCaption && LookUsesThinBorders() && !maximized && !m_bHasWindowsMenu && !m_bIsOleInPlaceActive) {
    // The system takes its own borders off after this; 3 pixels stay.
    const CSize border = CDovoGlobalUtils::GetSystemBorders(m_pFrame);
    client.left += kThinBorder - border.cx;
    client.top += kThinBorder - border.cy;
    client.right += border.cx - kThinBorder;
    client.bottom += border.cy - kThinBorder;
  }
  return maximized && (ribbonCaption || ownerDrawn);
}

BOOL CDovoFrameImpl::PaintNonClient() {
  // On glass the system paints the frame around the ribbon's caption.
  const BOOL ribbonCaption = HasRibbonCaption() && !IsCompositionOn();
  if (m_pFrame == nullptr || (!UsesOwnerDrawnCaption() && !ribbonCaption)) return FALSE;
  return CDovoVisualManager::GetInstance()->OnNcPaint(m_pFrame, m_lstCaptionSysButtons, m_rectRedraw);
}

BOOL CDovoFrameImpl::NonClientActivated(BOOL active) {
  if (m_pFrame == nullptr || m_bIsOleInPlaceActive) return FALSE;
  if (CDovoRibbonBar* ribbon = GetShownRibbon(); ribbon != nullptr && !active) ribbon->DeactivateKeyboardFocus(FALSE);
  if (!m_pFrame->IsWindowVisible()) return FALSE;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL lookHandled = look->OnNcActivate(m_pFrame, active);
  BOOL frameRedrawn = FALSE;
  if (CDovoRibbonBar* ribbon = GetShownRibbonWithCategories()) {
    // The caption the ribbon draws shows the frame's state too.
    ribbon->OnFrameActivate(active || (m_pFrame->m_nFlags & WF_STAYACTIVE) != 0);
    if (lookHandled) {
      ribbon->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
      m_pFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_INVALIDATE);
      frameRedrawn = TRUE;
    }
  }
  if (m_pRibbonStatusBar != nullptr && m_pRibbonStatusBar->GetSafeHwnd() != nullptr) {
    m_pRibbonStatusBar->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  }
  if (!frameRedrawn && UsesOwnerDrawnCaption()) {
    m_pFrame->RedrawWindow(CRect(0, 0, 0, 0), nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN | RDW_INVALIDATE);
  }
  UpdateShadow(active);
  return lookHandled && !look->IsDwmCompositionEnabled();
}

void CDovoFrameImpl::UpdateFrameRegion(const WINDOWPOS& position) {
  if (m_pFrame == nullptr || m_bRegionUpdateRunning || m_bIsOleInPlaceActive) return;
  const BOOL ribbonWindow = m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr;
  if ((position.flags & SWP_NOSIZE) == 0 && ribbonWindow && !m_pFrame->IsIconic()) {
    m_pRibbonBar->OnParentFrameResize(position.cx, position.cy);
  }
  if ((position.flags & SWP_NOSIZE) != 0 && (position.flags & SWP_FRAMECHANGED) == 0) return;
  if (!ribbonWindow && !UsesOwnerDrawnCaption()) return;

  m_bRegionUpdateRunning = TRUE;
  // The region change resizes nothing, so the docking layout need not run.
  CDovoDockManager* dockManager = dovoGlobalUtils.GetDockManager(m_pFrame);
  const BOOL layoutSuspended = CDovoDockManager::m_bDisableRecalcLayout;
  if (dockManager != nullptr) CDovoDockManager::m_bDisableRecalcLayout = TRUE;
  m_bWindowRegionSet = CDovoVisualManager::GetInstance()->OnSetWindowRegion(m_pFrame, position.cx, position.cy);
  if (dockManager != nullptr) CDovoDockManager::m_bDisableRecalcLayout = layoutSuspended;
  m_bRegionUpdateRunning = FALSE;
}

void CDovoFrameImpl::CalcMaximizedRect(CRect& rect) const {
  CRect window;
  m_pFrame->GetWindowRect(window);
  if (m_pFrame->IsIconic()) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    if (m_pFrame->GetWindowPlacement(&placement)) window = placement.rcNormalPosition;
  }
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (::GetMonitorInfoW(::MonitorFromPoint(window.CenterPoint(), MONITOR_DEFAULTTONEAREST), &info)) {
    // The maximized position is taken relative to the monitor's corner.
    rect.SetRect(std::abs(info.rcWork.left - info.rcMonitor.left), std::abs(info.rcWork.top - info.rcMonitor.top),
                 std::abs(info.rcWork.right - info.rcMonitor.left), std::abs(info.rcWork.bottom - info.rcMonitor.top));
  } else {
    rect = PrimaryWorkArea();
  }
  // On glass the ribbon's frame keeps no border above the screen's corner.
  if (HasRibbonCaption() && IsCompositionOn()) rect.OffsetRect(-rect.TopLeft());
  // An auto-hidden taskbar shows only when the pointer reaches its edge.
  const DWORD edges = TaskbarAutoHideEdges();
  if ((edges & kLeftEdge) != 0) rect.left += 2;
  if ((edges & kRightEdge) != 0) rect.right -= 2;
  if ((edges & kTopEdge) != 0) rect.top += 2;
  if ((edges & kBottomEdge) != 0) rect.bottom -= 2;
}

void CDovoFrameImpl::FillMinMaxInfo(MINMAXINFO* info) const {
  if (info == nullptr || m_pFrame == nullptr || LeavesMaximizedSizeToSystem(*this)) return;
  CRect maximized;
  CalcMaximizedRect(maximized);
  info->ptMaxPosition = maximized.TopLeft();
  info->ptMaxSize = CPoint(maximized.Width(), maximized.Height());
  // The system's least frame size, which it keeps only for a caption of its own.
  if (HasRibbonCaption() && !IsCompositionOn()) {
    info->ptMinTrackSize = CPoint(::GetSystemMetrics(SM_CXMINTRACK), ::GetSystemMetrics(SM_CYMINTRACK));
  }
}

void CDovoFrameImpl::LimitMaximizedSize(int& cx, int& cy) const {
  if (m_pFrame == nullptr || LeavesMaximizedSizeToSystem(*this)) return;
  CRect maximized;
  CalcMaximizedRect(maximized);
  cx = std::min(cx, maximized.Width());
  cy = std::min(cy, maximized.Height());
}
