/*
 * Passes an owner window's frame between the system and the current look, and answers non-client
 * messages for it. IsOwnerDrawCaption is the switch: when it holds, OnNcCalcSize reserves the
 * caption strip, OnNcPaint has the look draw it and HitTest tells its parts apart.
 * OnChangeVisualManager carries out the change of shadow, border and region, then tells the
 * children. m_bWindowPosChanging makes OnWindowPosChanged ignore messages caused by the style
 * changes here and by its own region call.
 */
#include <afxpriv.h>

#include "ui/controls/CDovoDlgImpl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoShadowManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameCaptionButton.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

BOOL IsOwnerWindow(const CWnd& owner, const CWnd* pWnd) {
  return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && pWnd->GetSafeHwnd() == owner.GetSafeHwnd();
}

// Changes the owner's style while its own WM_WINDOWPOSCHANGED must not
// re-apply the window region.
void ModifyFrameStyle(CDovoDlgImpl& impl, DWORD remove, DWORD add) {
  impl.m_bWindowPosChanging = TRUE;
  impl.m_owner.ModifyStyle(remove, add, SWP_FRAMECHANGED);
  impl.m_bWindowPosChanging = FALSE;
}

// A look with small system borders draws a soft shadow in place of the
// system's frame; any other look keeps the system's drop shadow.
void UpdateShadow(CDovoDlgImpl& impl, CDovoVisualManager& look, BOOL ownerDrawCaption) {
  const BOOL softShadows = dovoGlobalData.m_windowShadows;
  // The look's shadow needs all three conditions. Losing one deletes the object, so a null
  // m_pShadow is a normal state that its users test for.
  if (!look.IsSmallSystemBorder() || !impl.m_bVisualManagerNCArea || !ownerDrawCaption) {
    if (!softShadows) dovoGlobalUtils.EnableWindowShadow(&impl.m_owner, FALSE);
    delete impl.m_pShadow;
    impl.m_pShadow = nullptr;
  } else if (!softShadows) {
    dovoGlobalUtils.EnableWindowShadow(&impl.m_owner, TRUE);
  } else if (impl.m_pShadow == nullptr) {
    const BOOL resizable = (impl.m_owner.GetStyle() & WS_THICKFRAME) != 0 || impl.m_pLayout != nullptr;
    impl.m_pShadow = new CDovoShadowManager(&impl.m_owner, resizable);
    impl.m_pShadow->Create(CSize(6, 6));
  } else {
    impl.m_pShadow->UpdateShadow();
  }
}

// Hands the frame to the look: no system border, the look's region.
void TakeFrameFromSystem(CDovoDlgImpl& impl, CDovoVisualManager& look, const CRect& rectWindow, BOOL zoomed) {
  BOOL borderRemoved = FALSE;
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so taking the border off also makes the
  // style fail the full WS_CAPTION test. From then on m_bHadCaption is what keeps the caption
  // height and rectangle from becoming zero.
  if ((impl.m_owner.GetStyle() & WS_BORDER) != 0 && impl.m_bHadBorder) {
    ModifyFrameStyle(impl, WS_BORDER, 0);
    borderRemoved = TRUE;
  }
  impl.m_bHasWindowRegion = look.OnSetWindowRegion(&impl.m_owner, rectWindow.Width(), rectWindow.Height());
  if (zoomed && borderRemoved) {
    // Only a new maximize recomputes the maximized geometry without the border.
    impl.m_owner.ShowWindow(look.IsSmallSystemBorder() ? SW_RESTORE : SW_MINIMIZE);
    impl.m_owner.ShowWindow(SW_MAXIMIZE);
  }
}

// Gives the frame back to the system: its border again, no region.
void ReturnFrameToSystem(CDovoDlgImpl& impl, const CRect& rectWindow, BOOL zoomed) {
  BOOL borderAdded = FALSE;
  if ((impl.m_owner.GetStyle() & WS_BORDER) == 0 && impl.m_bHadBorder) {
    ModifyFrameStyle(impl, 0, WS_BORDER);
    borderAdded = TRUE;
  }
  if (impl.m_bHasWindowRegion) {
    impl.m_bHasWindowRegion = FALSE;
    impl.m_owner.SetWindowRgn(nullptr, TRUE);
  }
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (zoomed && borderAdded) {
    // CalcWindowRect takes the rectangle as a client area and adds frame and caption around it;
    // the next step takes the caption out again. With an 8 pixel frame and a 23 pixel caption, a
    // top of 0 becomes -31, then -8.
    CRect rect = rectWindow;
    impl.m_owner.CalcWindowRect(rect);
    rect.top += impl.GetCaptionHeight();
    impl.m_owner.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), flags);
  } else {
    // A size change makes the system compute the frame again.
    impl.m_owner.SetWindowPos(nullptr, 0, 0, rectWindow.Width() + 1, rectWindow.Height() + 1, flags | SWP_NOMOVE);
    impl.m_owner.SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height(), flags | SWP_NOMOVE);
  }
}

void NotifyChildrenOfLookChange(const CWnd& owner) {
  for (HWND child = ::GetWindow(owner.GetSafeHwnd(), GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (CWnd* pChild = CWnd::FromHandlePermanent(child)) pChild->SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
  }
}

}  // namespace

BOOL CDovoDlgImpl::IsOwnerDrawCaption() const {
  if (m_owner.GetSafeHwnd() != nullptr && m_owner.GetMenu() != nullptr) return FALSE;
  return m_bVisualManagerStyle && m_bVisualManagerNCArea && CDovoVisualManager::GetInstance()->IsOwnerDrawCaption();
}

int CDovoDlgImpl::GetCaptionHeight() const {
  const BOOL hasWindow = m_owner.GetSafeHwnd() != nullptr;
  const BOOL captioned = (hasWindow && (m_owner.GetStyle() & WS_CAPTION) == WS_CAPTION) || m_bHadCaption;
  if (!captioned) return 0;
  const BOOL toolWindow = hasWindow && (m_owner.GetExStyle() & WS_EX_TOOLWINDOW) != 0;
  return ::GetSystemMetrics(toolWindow ? SM_CYSMCAPTION : SM_CYCAPTION);
}

// The result is in window coordinates. A 400 pixel wide window with 8 pixel borders and a 23 pixel
// caption gives (8,8,392,31); maximized, borders count as zero and it is (0,0,width,23).
CRect CDovoDlgImpl::GetCaptionRect() const {
  if (m_owner.GetSafeHwnd() == nullptr) return CRect();
  const DWORD style = m_owner.GetStyle();
  if ((style & WS_CAPTION) != WS_CAPTION && !m_bHadCaption) return CRect();

  const BOOL iconic = m_owner.IsIconic();
  const CSize border =
      iconic || (style & WS_MAXIMIZE) != 0 ? CSize(0, 0) : CDovoGlobalUtils::GetSystemBorders(&m_owner);
  CRect rectWindow;
  m_owner.GetWindowRect(rectWindow);
  CRect caption(border.cx, border.cy, rectWindow.Width() - border.cx, border.cy + GetCaptionHeight());
  if (iconic) {
    caption.right -= ::GetSystemMetrics(SM_CXFIXEDFRAME);
    caption.top += ::GetSystemMetrics(SM_CYFIXEDFRAME);
  }
  return caption;
}

// Zero means no hit. The order settles overlaps: gripper, draggable client area, caption buttons,
// then icon and title. The first two work even when the system draws the caption.
UINT CDovoDlgImpl::HitTest(CPoint screenPoint) {
  if (m_owner.GetSafeHwnd() == nullptr) return 0;
  CPoint point = screenPoint;
  m_owner.ScreenToClient(&point);

  if (!m_rectGripper.IsRectEmpty() && m_rectGripper.PtInRect(point)) {
    return (m_owner.GetExStyle() & WS_EX_LAYOUTRTL) != 0 ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
  }
  const BOOL iconic = m_owner.IsIconic();
  const BOOL zoomed = m_owner.IsZoomed();
  if (m_bDragClientArea && (m_owner.GetStyle() & WS_CHILD) == 0 && !iconic && !zoomed) {
    CRect rectClient;
    m_owner.GetClientRect(rectClient);
    // WindowFromPoint keeps a point over a child control from dragging the window.
    if (rectClient.PtInRect(point) && ::WindowFromPoint(screenPoint) == m_owner.GetSafeHwnd()) return HTCAPTION;
  }
  if (!IsOwnerDrawCaption()) return 0;

  // From client to window coordinates.
  const CSize border = CDovoGlobalUtils::GetSystemBorders(&m_owner);
  // With 8 pixel borders and a 23 pixel caption, client point (0,0) becomes (8,31), the first row
  // below the caption rectangle.
  point.Offset(border.cx, border.cy + (iconic ? 0 : GetCaptionHeight()));
  // GetCaptionRect uses no border when maximized, so the point must lose it again: (8,31) becomes
  // (0,23).
  if (zoomed) point -= border;

  for (POSITION position = m_lstCaptionSysButtons.GetHeadPosition(); position != nullptr;) {
    const auto* button = static_cast<CDovoFrameCaptionButton*>(m_lstCaptionSysButtons.GetNext(position));
    if (button->GetRect().PtInRect(point)) return button->m_nHit;
  }
  const CRect caption = GetCaptionRect();
  if (!caption.PtInRect(point)) return 0;
  if ((m_owner.GetExStyle() & WS_EX_TOOLWINDOW) != 0) return HTCAPTION;
  CRect icon = caption;
  // With a 16 pixel small icon and an 8 pixel border, the icon zone runs from x 8 up to 26.
  icon.right = caption.left + ::GetSystemMetrics(SM_CXSMICON) + 2 + (zoomed ? border.cx : 0);
  return icon.PtInRect(point) ? HTSYSMENU : HTCAPTION;
}

BOOL CDovoDlgImpl::OnNcPaint() {
  if (!IsOwnerDrawCaption()) return FALSE;
  return CDovoVisualManager::GetInstance()->OnNcPaint(&m_owner, m_lstCaptionSysButtons, m_rectRedraw);
}

BOOL CDovoDlgImpl::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* lpncsp) {
  if (lpncsp == nullptr || !IsOwnerDrawCaption()) return FALSE;
  // On entry rgrc[0] is the proposed window rectangle, on return the client rectangle: a top of
  // 100 with a 23 pixel caption becomes 123.
  lpncsp->rgrc[0].top += GetCaptionHeight();
  // Maximized, the whole window below the caption is client area.
  return (m_owner.GetStyle() & WS_MAXIMIZE) != 0;
}

// A disabled owner counts as inactive, and the caller sees that through bActive. WF_STAYACTIVE is
// cleared while the look is told and the frame redrawn, then put back before UpdateShadowActive,
// which reads it.
void CDovoDlgImpl::OnNcActivate(BOOL& bActive) {
  if (m_owner.GetSafeHwnd() == nullptr) return;
  const UINT stayActive = m_owner.m_nFlags & WF_STAYACTIVE;
  m_owner.m_nFlags &= ~WF_STAYACTIVE;
  if (!m_owner.IsWindowEnabled()) bActive = FALSE;
  if (IsOwnerDrawCaption()) {
    CDovoVisualManager::GetInstance()->OnNcActivate(&m_owner, bActive);
    m_owner.RedrawWindow(CRect(0, 0, 0, 0), nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
  }
  m_owner.m_nFlags |= stayActive;
  UpdateShadowActive(bActive);
}

void CDovoDlgImpl::OnOwnerSize() {
  if (IsOwnerDrawCaption()) {
    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    WINDOWPOS position = {m_owner.GetSafeHwnd(), nullptr,         rectWindow.left, rectWindow.top, rectWindow.Width(),
                          rectWindow.Height(),   SWP_FRAMECHANGED};
    OnWindowPosChanged(&position);
  }
  UpdateCaptionButtons();
}

void CDovoDlgImpl::OnActivate(UINT nState, CWnd* pWndOther) {
  if (m_owner.GetSafeHwnd() == nullptr) return;
  m_owner.m_nFlags &= ~WF_STAYACTIVE;
  // On activation the owner checks itself and so gets WF_STAYACTIVE. On deactivation the window
  // taking over is asked; a null one leaves the flag clear.
  CWnd* pCheck = nState != WA_INACTIVE ? &m_owner : pWndOther;
  if (pCheck == nullptr || pCheck->GetSafeHwnd() == nullptr) {
    m_owner.SendMessage(WM_NCPAINT, 1);
  } else if (IsOwnerWindow(m_owner, pCheck) || pCheck->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE) != 0) {
    // The owner's caption stays active while one of its floating palettes is.
    m_owner.m_nFlags |= WF_STAYACTIVE;
  }
  if (nState == WA_INACTIVE && IsOwnerDrawCaption()) m_owner.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW);
  UpdateShadowActive(TRUE);
}

void CDovoDlgImpl::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  if (m_bWindowPosChanging || lpwndpos == nullptr) return;
  // A plain move or change of z-order passes neither test: the region is relative to the window,
  // so moving it changes nothing.
  const BOOL frameChanged = (lpwndpos->flags & SWP_NOSIZE) == 0 || (lpwndpos->flags & SWP_FRAMECHANGED) != 0;
  if (!frameChanged || !IsOwnerDrawCaption()) return;
  // Setting a region can send WM_WINDOWPOSCHANGED in turn; the flag stops that from recursing.
  m_bWindowPosChanging = TRUE;
  m_bHasWindowRegion = CDovoVisualManager::GetInstance()->OnSetWindowRegion(&m_owner, lpwndpos->cx, lpwndpos->cy);
  m_bWindowPosChanging = FALSE;
}

void CDovoDlgImpl::OnChangeVisualManager() {
  if (m_owner.GetSafeHwnd() == nullptr) return;
  if ((m_owner.GetStyle() & WS_CHILD) == 0) {
    CDovoVisualManager* look = CDovoVisualManager::GetInstance();
    if (m_bVisualManagerNCArea) {
      dovoGlobalData.EnableWindowNcRendering(m_owner.GetSafeHwnd(), look->IsDwmCompositionEnabled());
    }
    // Asked once, so that shadow and frame follow the same answer.
    const BOOL ownerDrawCaption = IsOwnerDrawCaption();
    UpdateShadow(*this, *look, ownerDrawCaption);
    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    const BOOL zoomed = m_owner.IsZoomed();
    if (ownerDrawCaption) {
      TakeFrameFromSystem(*this, *look, rectWindow, zoomed);
    } else {
      ReturnFrameToSystem(*this, rectWindow, zoomed);
    }
    UpdateCaptionButtons();
    UpdateCaptionButtonsState();
  }
  NotifyChildrenOfLookChange(m_owner);
}

void CDovoDlgImpl::OnSysCommand(UINT nID, LPARAM /*lParam*/) {
  // The system uses the low four bits of the command itself, so they are masked off: 0xF022 still
  // counts as SC_MINIMIZE, 0xF020.
  if (m_pShadow != nullptr && (nID & 0xFFF0) == SC_MINIMIZE) m_pShadow->UpdateVisibility(FALSE);
}

void CDovoDlgImpl::UpdateShadowActive(BOOL bActive) {
  if (m_pShadow == nullptr) return;
  const BOOL stayActive = (m_owner.m_nFlags & WF_STAYACTIVE) != 0;
  // A disabled owner passes FALSE even while active, as when a modal window has disabled it.
  // WF_STAYACTIVE counts as active, so the shadow holds while a floating palette has the
  // activation.
  m_pShadow->Show((bActive || stayActive) && m_owner.IsWindowEnabled());
}
