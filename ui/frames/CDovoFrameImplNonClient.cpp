#include <afxpriv.h>

#include <cstdlib>

#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/FrameCaptionBorders.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

enum TaskbarEdge : DWORD { kLeftEdge = 1, kRightEdge = 2, kTopEdge = 4, kBottomEdge = 8 };

// Read from the system once; tests and the settings change set them after.
DWORD TaskbarAutoHideEdges() {
  if (!dovoGlobalData.m_taskbarEdgesRead) {
    dovoGlobalData.UpdateTaskbarAutoHideEdges();
    dovoGlobalData.m_taskbarEdgesRead = TRUE;
  }
  return dovoGlobalData.m_taskbarAutoHideEdges;
}

CRect PrimaryWorkArea() {
  CRect workArea;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  return workArea;
}

// The frame's size limits are its own while the system draws its caption.
BOOL LeavesMaximizedSizeToSystem(const CFrameWnd& frame) { return (frame.GetStyle() & WS_CAPTION) == WS_CAPTION; }

}  // namespace

BOOL CDovoFrameImpl::CalcNonClientSize(NCCALCSIZE_PARAMS* params) {
  if (params == nullptr || m_pFrame == nullptr) return FALSE;
  const DWORD style = m_pFrame->GetStyle();
  const BOOL maximized = (style & WS_MAXIMIZE) != 0;
  const BOOL ownerDrawn = UsesOwnerDrawnCaption();
  RECT& client = params->rgrc[0];
  if (ownerDrawn && m_bHasCaption) client.top += ::GetSystemMetrics(SM_CYCAPTION);

  const BOOL lookDrawsCaption = CDovoVisualManager::GetInstance()->IsOwnerDrawCaption();
  if (lookDrawsCaption && LookUsesThinBorders() && !maximized && !m_bHasWindowsMenu && !m_bIsOleInPlaceActive) {
    // The system takes its own borders off after this; 3 pixels stay.
    const CSize border = CDovoGlobalUtils::GetSystemBorders(m_pFrame);
    client.left += kThinBorder - border.cx;
    client.top += kThinBorder - border.cy;
    client.right += border.cx - kThinBorder;
    client.bottom += border.cy - kThinBorder;
  }
  return maximized && ownerDrawn;
}

BOOL CDovoFrameImpl::PaintNonClient() {
  if (m_pFrame == nullptr || !UsesOwnerDrawnCaption()) return FALSE;
  return CDovoVisualManager::GetInstance()->OnNcPaint(m_pFrame, m_lstCaptionSysButtons, m_rectRedraw);
}

BOOL CDovoFrameImpl::NonClientActivated(BOOL active) {
  if (m_pFrame == nullptr || m_bIsOleInPlaceActive || !m_pFrame->IsWindowVisible()) return FALSE;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL lookHandled = look->OnNcActivate(m_pFrame, active);
  if (UsesOwnerDrawnCaption()) {
    m_pFrame->RedrawWindow(CRect(0, 0, 0, 0), nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN | RDW_INVALIDATE);
  }
  UpdateShadow(active);
  return lookHandled && !look->IsDwmCompositionEnabled();
}

void CDovoFrameImpl::UpdateFrameRegion(const WINDOWPOS& position) {
  if (m_pFrame == nullptr || m_bRegionUpdateRunning || m_bIsOleInPlaceActive) return;
  if ((position.flags & SWP_NOSIZE) != 0 && (position.flags & SWP_FRAMECHANGED) == 0) return;
  if (!UsesOwnerDrawnCaption()) return;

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
  // An auto-hidden taskbar shows only when the pointer reaches its edge.
  const DWORD edges = TaskbarAutoHideEdges();
  if ((edges & kLeftEdge) != 0) rect.left += 2;
  if ((edges & kRightEdge) != 0) rect.right -= 2;
  if ((edges & kTopEdge) != 0) rect.top += 2;
  if ((edges & kBottomEdge) != 0) rect.bottom -= 2;
}

void CDovoFrameImpl::FillMinMaxInfo(MINMAXINFO* info) const {
  if (info == nullptr || m_pFrame == nullptr || LeavesMaximizedSizeToSystem(*m_pFrame)) return;
  CRect maximized;
  CalcMaximizedRect(maximized);
  info->ptMaxPosition = maximized.TopLeft();
  info->ptMaxSize = CPoint(maximized.Width(), maximized.Height());
}

void CDovoFrameImpl::LimitMaximizedSize(int& cx, int& cy) const {
  if (m_pFrame == nullptr || LeavesMaximizedSizeToSystem(*m_pFrame)) return;
  CRect maximized;
  CalcMaximizedRect(maximized);
  cx = std::min(cx, maximized.Width());
  cy = std::min(cy, maximized.Height());
}
