#include "ui/frames/CDovoMDIChildWnd.h"

#include <afxpriv.h>

#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"

IMPLEMENT_DYNCREATE(CDovoMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CDovoMDIChildWnd, CMDIChildWnd)
ON_WM_CREATE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_SIZE()
ON_WM_SIZING()
ON_WM_GETMINMAXINFO()
ON_WM_NCACTIVATE()
ON_WM_NCPAINT()
ON_WM_NCCALCSIZE()
ON_WM_NCHITTEST()
ON_WM_NCMOUSEMOVE()
ON_WM_NCRBUTTONUP()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_ERASEBKGND()
ON_WM_SHOWWINDOW()
ON_WM_SYSCOMMAND()
ON_WM_STYLECHANGED()
ON_WM_DESTROY()
ON_WM_MDIACTIVATE()
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_SETICON, OnSetIcon)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
END_MESSAGE_MAP()

namespace {

// The client area's tab activation activates the child in turn.
BOOL activatingTab = FALSE;

CDovoMainClientAreaWnd* ClientAreaOf(CMDIChildWnd& child) {
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(child.GetMDIFrame());
  return frame != nullptr && frame->m_wndClientArea.GetSafeHwnd() != nullptr ? &frame->m_wndClientArea : nullptr;
}

}  // namespace

int CDovoMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  CWnd* client = GetParent();
  if ((lpCreateStruct->style & WS_SYSMENU) == 0 && client != nullptr) {
    client->SetRedraw(FALSE);
    m_rectNormal.SetRect(lpCreateStruct->x, lpCreateStruct->y, lpCreateStruct->x + lpCreateStruct->cx,
                         lpCreateStruct->y + lpCreateStruct->cy);
    if (ClientAreaOf(*this) != nullptr && !InTabGroups()) FitOverClientArea();
    client->SetRedraw(TRUE);
  }
  if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
  // A new document window ends the frame's own preview.
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame());
  if (frame != nullptr && frame->m_Impl.InPrintPreview()) frame->SendMessage(WM_CLOSE);
  m_Impl.m_bHasBorder = (lpCreateStruct->style & WS_BORDER) != 0;
  m_Impl.m_bHasCaption = (lpCreateStruct->style & WS_CAPTION) != 0;
  m_Impl.m_bIsMDIChild = TRUE;
  // Listed with the library's frames, the child hears of every new look.
  CDovoFrameWnd::GetFrameList().AddTail(this);
  AddTaskbarTab(nullptr);
  // The current look takes the child over once it stands.
  PostMessage(DOVO_WM_CHANGEVISUALMANAGER);
  if (m_wndTaskbarTab.GetSafeHwnd() != nullptr) UpdateTaskbarPreview();
  return 0;
}

void CDovoMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
  // The child's floating bars show only with it.
  m_dockManager.ShowFloatingWindows(bActivate);
  m_bActive = bActivate;
  if (!activatingTab) {
    activatingTab = TRUE;
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    CDovoMainClientAreaWnd* clientArea = ClientAreaOf(*this);
    if (bActivate && pActivateWnd != nullptr && clientArea != nullptr) {
      clientArea->ActivateChildTab(pActivateWnd->GetSafeHwnd());
    }
    if (bActivate && IsTaskbarTabActive() && m_wndTaskbarTab.GetSafeHwnd() != nullptr) {
      UpdateTaskbarPreview();
      auto* deactivated = dynamic_cast<CDovoMDIChildWnd*>(pDeactivateWnd);
      if (deactivated != nullptr && deactivated != this) deactivated->UpdateTaskbarPreview();
      SetTaskbarTabActive();
    }
    activatingTab = FALSE;
  } else {
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
  }
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame());
  // An item active in place changed the frame's borders and caption: the
  // frame lays out and takes on the look anew.
  if (bActivate && frame != nullptr && (frame->m_pNotifyHook != nullptr || m_pNotifyHook != nullptr)) {
    dovoGlobalUtils.ForceAdjustLayout(frame->GetDockManager(), TRUE, FALSE, TRUE);
    frame->m_Impl.ApplyVisualManager();
  }
  // A preview left in the background ends.
  if (!bActivate && frame != nullptr && frame->m_pPrintPreviewChild == this) {
    PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
  }
  // An ordinary child leaves the frame's thumbnail whole.
  if (bActivate && (!IsTaskbarTabActive() || m_wndTaskbarTab.GetSafeHwnd() == nullptr)) SetTaskbarClipRect(CRect());
}

LRESULT CDovoMDIChildWnd::OnSetText(WPARAM, LPARAM lParam) {
  CDovoMainClientAreaWnd* clientArea = ClientAreaOf(*this);
  // The label the tab got from this child comes back: the title stays.
  if (clientArea != nullptr && clientArea->IsLabellingTabs()) return TRUE;
  const LRESULT result = Default();
  if (clientArea != nullptr) clientArea->UpdateTabs(TRUE);
  // The system drew its own caption with the text: the look's comes back.
  if (LookDrawsNonClient() && m_Impl.UsesOwnerDrawnCaption()) {
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
  }
  if (IsTaskbarTabActive() && m_wndTaskbarTab.GetSafeHwnd() != nullptr && GetTopLevelMDIFrame() != nullptr) {
    const CString text = lParam != 0 ? CString(reinterpret_cast<LPCTSTR>(lParam)) : CString();
    m_wndTaskbarTab.SetWindowText(TaskbarTabTitle(text));
  }
  return result;
}

LRESULT CDovoMDIChildWnd::OnSetIcon(WPARAM, LPARAM) {
  const LRESULT result = Default();
  if (CDovoMainClientAreaWnd* clientArea = ClientAreaOf(*this)) clientArea->UpdateTabs(FALSE);
  return result;
}

void CDovoMDIChildWnd::OnSize(UINT nType, int cx, int cy) {
  if (m_bBeingDestroyed) return;
  UpdateTaskbarPreview();
  m_bIsMinimized = nType == SIZE_MINIMIZED;
  if (CDovoVisualManager::GetInstance()->IsOwnerDrawCaption()) {
    CRect window;
    GetWindowRect(window);
    const WINDOWPOS position = {m_hWnd,         nullptr,         window.left,     window.top,
                                window.Width(), window.Height(), SWP_FRAMECHANGED};
    UpdateWindowRegion(position);
  }
  if (m_bIsMinimized || nType == SIZE_MAXIMIZED || m_bWasMaximized) {
    CMDIChildWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MAXIMIZED || (nType == SIZE_RESTORED && m_bWasMaximized)) RecalcLayout(TRUE);
    // Restored around an item active in place, the child is a window of
    // its own again, unless it lies among tabs.
    auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame());
    const BOOL tabbed = frame != nullptr && frame->GetMDIClientMode(nullptr);
    if (nType == SIZE_RESTORED && m_pNotifyHook != nullptr && !tabbed) ModifyStyle(0, WS_OVERLAPPEDWINDOW);
    m_bWasMaximized = nType == SIZE_MAXIMIZED;
  } else {
    // An ordinary resize only moves the docked bars and the content.
    m_dockManager.m_bSizingFrame = TRUE;
    CMDIChildWnd::OnSize(nType, cx, cy);
    AdjustDockingLayout(nullptr);
    m_dockManager.m_bSizingFrame = FALSE;
  }
  m_Impl.UpdateSystemMenuState();
  m_Impl.LayoutCaptionButtons();
}

// The taskbar tab follows the tabbed state.
void CDovoMDIChildWnd::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
  CMDIChildWnd::OnStyleChanged(nStyleType, lpStyleStruct);
  if (nStyleType != GWL_STYLE) return;
  if (IsTaskbarTabActive()) {
    AddTaskbarTab(nullptr);
  } else {
    RemoveTaskbarTab(TRUE);
  }
  const DWORD oldStyle = lpStyleStruct->styleOld;
  const DWORD newStyle = lpStyleStruct->styleNew;
  CWnd* client = GetParent();
  if (((oldStyle ^ newStyle) & WS_SYSMENU) == 0 || client == nullptr) return;
  if ((newStyle & WS_SYSMENU) == 0) {
    // A maximized or minimized child has no place of its own to keep.
    if ((oldStyle & (WS_MAXIMIZE | WS_MINIMIZE)) == 0) {
      GetWindowRect(m_rectNormal);
      client->ScreenToClient(m_rectNormal);
    }
    if ((client->GetExStyle() & WS_EX_CLIENTEDGE) != 0) client->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    if (!InTabGroups()) FitOverClientArea();
    return;
  }
  if (InTabGroups()) return;
  client->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
  if (!m_rectNormal.IsRectEmpty()) {
    SetWindowPos(nullptr, m_rectNormal.left, m_rectNormal.top, m_rectNormal.Width(), m_rectNormal.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CDovoMDIChildWnd::ActivateFrame(int nCmdShow) {
  CWnd* client = GetParent();
  if (CDovoMDIFrameWnd::m_bNoRedrawLock || client == nullptr) {
    // A tabbed child fills the client; a group's child stays within its group.
    if (InTabGroups()) {
      nCmdShow = SW_SHOWNORMAL;
    } else if ((GetStyle() & WS_SYSMENU) == 0) {
      nCmdShow = SW_SHOWMAXIMIZED;
    }
    CMDIChildWnd::ActivateFrame(nCmdShow);
    return;
  }
  client->SetRedraw(FALSE);
  CMDIChildWnd::ActivateFrame(nCmdShow);
  client->SetRedraw(TRUE);
  client->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

BOOL CDovoMDIChildWnd::InTabGroups() const {
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame());
  return frame != nullptr && frame->m_wndClientArea.IsMDITabbedGroup();
}

void CDovoMDIChildWnd::FitOverClientArea() {
  CWnd* client = GetParent();
  if (client == nullptr) return;
  CRect area;
  client->GetClientRect(area);
  CRect window;
  GetWindowRect(window);
  CRect inner;
  GetClientRect(inner);
  ClientToScreen(inner);
  area.InflateRect(inner.left - window.left, inner.top - window.top, window.right - inner.right,
                   window.bottom - inner.bottom);
  if (area.IsRectNull()) return;
  SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDovoMDIChildWnd::PreTranslateMessage(MSG* pMsg) {
  const BOOL key = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
  if (key && GetTopLevelMDIFrame() != nullptr && CDovoPopupMenu::GetActiveMenu() != nullptr) return FALSE;
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_pTabGroupWnd != nullptr &&
      m_pTabGroupWnd->GetSafeHwnd() != nullptr && ::GetCapture() == m_pTabGroupWnd->GetSafeHwnd()) {
    m_pTabGroupWnd->PostMessage(WM_CANCELMODE);
  }
  return CMDIChildWnd::PreTranslateMessage(pMsg);
}

CString CDovoMDIChildWnd::GetTabLabel() {
  CString label;
  GetWindowText(label);
  return label;
}

HICON CDovoMDIChildWnd::GetTabIcon() {
  auto icon = reinterpret_cast<HICON>(SendMessage(WM_GETICON, ICON_SMALL));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(::GetClassLongPtrW(m_hWnd, GCLP_HICONSM));
  return icon;
}

// The active child's caption buttons live on the frame's menu bar, or on its
// ribbon's tab row, while it is maximized.
void CDovoMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  if ((lpwndpos->flags & SWP_FRAMECHANGED) != 0) UpdateWindowRegion(*lpwndpos);
  CMDIChildWnd::OnWindowPosChanged(lpwndpos);
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame());
  if (frame != nullptr && frame->MDIGetActive() == this) frame->ShowActiveChildMaximizeMode();
}

CString CDovoMDIChildWnd::GetDocumentPath(CObject*& /*object*/) {
  CDocument* document = GetActiveDocument();
  return document != nullptr ? document->GetPathName() : CString();
}
