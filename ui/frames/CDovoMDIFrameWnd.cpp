/*
 * Runs an MDI main frame that shares its window between docked bars and the MDI client. The dock
 * manager places the bars and leaves m_rectClientAreaBounds; AdjustClientArea then fits the client
 * into it, less the border in m_rectBorder. RecalcLayout and AdjustDockingLayout both keep that
 * order, with flags that turn nested calls away. m_Impl holds the frame's further state and must
 * know the dock manager before the window is created. Closing passes through OnClose, which sets
 * m_bClosing, and then OnDestroy, which takes the bars down with layout switched off.
 */
#include "ui/frames/CDovoMDIFrameWnd.h"

#include <afxpriv.h>

#include <vector>

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/ActiveLibraryFrame.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/frames/InPlaceActiveItem.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBar.h"

IMPLEMENT_DYNCREATE(CDovoMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CDovoMDIFrameWnd, CMDIFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
ON_WM_ACTIVATE()
ON_WM_ACTIVATEAPP()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_EXITSIZEMOVE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_POWERBROADCAST()
ON_WM_MENUCHAR()
ON_REGISTERED_MESSAGE(DOVO_WM_POSTSETPREVIEWFRAME, OnPostSetPreviewFrame)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
ON_COMMAND_EX(ID_VIEW_REBAR, OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, OnUpdateControlBarMenu)
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
ON_REGISTERED_MESSAGE(DOVO_WM_CREATE, OnToolbarCreateNew)
ON_REGISTERED_MESSAGE(DOVO_WM_DELETE, OnToolbarDelete)
ON_REGISTERED_MESSAGE(DOVO_WM_ON_AFTER_TASKBAR_ACTIVATE, OnAfterTaskbarActivate)
ON_WM_CONTEXTMENU()
ON_REGISTERED_MESSAGE(DOVO_WM_POPUPMENU, OnToolbarPopupMenu)
END_MESSAGE_MAP()

CDovoMDIFrameWnd::CDovoMDIFrameWnd() {
  // The filter holds for the whole process, so it can be opened here, before a window exists.
  // Without it, an elevated program would not receive these two messages from the desktop.
  if (dovoGlobalData.m_isWin7Plus) {
    dovoGlobalData.ChangeWindowMessageFilter(WM_DWMSENDICONICTHUMBNAIL, MSGFLT_ADD);
    dovoGlobalData.ChangeWindowMessageFilter(WM_DWMSENDICONICLIVEPREVIEWBITMAP, MSGFLT_ADD);
  }
}

BOOL CDovoMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  // Bars may be made while the window is being created, so the dock manager is linked first. MFC
  // may call this method more than once during a load, so its steps must bear repeating.
  m_Impl.m_pDockManager = &m_dockManager;
  m_Impl.ApplyStoredPlacement(cs);
  return CMDIFrameWnd::PreCreateWindow(cs);
}

BOOL CDovoMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  // Set ahead of the base call, because the window is created inside it.
  m_Impl.m_nIDDefaultResource = nIDResource;
  m_Impl.BeforeFrameLoad();
  if (!CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
  m_Impl.AfterFrameLoad();
  if (m_Impl.m_pMenuBar != nullptr) {
    // A bar made with the window took the frame's menu off it before the
    // base could note it: without children the bar goes back to that menu.
    if (m_hMenuDefault == nullptr) m_hMenuDefault = m_Impl.m_hDefaultMenu;
    // From here both members name the same menu: the one the base noted, or else the one the bar
    // took.
    m_Impl.m_hDefaultMenu = m_hMenuDefault;
  }
  return TRUE;
}

int CDovoMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  // Listed once the base has succeeded; OnDestroy takes the frame out again and copes with one
  // that was never listed.
  CDovoFrameWnd::GetFrameList().AddTail(this);
  return 0;
}

void CDovoMDIFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CMDIFrameWnd::OnActivate(nState, pWndOther, bMinimized);
  if (nState == WA_INACTIVE) {
    ActiveLibraryFrame::OnDeactivated(this);
    m_Impl.OnFrameDeactivated();
    return;
  }
  ActiveLibraryFrame::OnActivated(this);
  // A click draws what is pending at once, before the click itself is handled.
  if (nState == WA_CLICKACTIVE) UpdateWindow();
  m_Impl.FocusBackstageView();
}

void CDovoMDIFrameWnd::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
  m_dockManager.ShowFloatingWindows(bActive);
  CMDIFrameWnd::OnActivateApp(bActive, dwThreadID);
}

void CDovoMDIFrameWnd::OnDestroy() {
  ActiveLibraryFrame::OnDeactivated(this);
  CList<CFrameWnd*, CFrameWnd*>& frames = CDovoFrameWnd::GetFrameList();
  if (POSITION position = frames.Find(this)) frames.RemoveAt(position);
  if (m_hAccelTable != nullptr) {
    ::DestroyAcceleratorTable(m_hAccelTable);
    // Cleared so that no later message is translated with the destroyed table.
    m_hAccelTable = nullptr;
  }
  // The bars go one by one from here: no layout may run on what is left.
  m_dockManager.m_bEnableLayout = FALSE;
  // Floating frames go after the docked bars whose panes they may hold.
  std::vector<HWND> children;
  // The handles are gathered first, since destroying a window during the walk would break the
  // chain of siblings.
  std::vector<HWND> miniFrames;
  for (HWND child = ::GetTopWindow(m_hWnd); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    // The MDI client is left to go with the frame itself.
    if (child == m_hWndMDIClient) continue;
    // The permanent lookup gives null for a window without a lasting object; such a window counts
    // as an ordinary child.
    const BOOL isMiniFrame = dynamic_cast<CDovoMiniFrameWnd*>(CWnd::FromHandlePermanent(child)) != nullptr;
    (isMiniFrame ? miniFrames : children).push_back(child);
  }
  children.insert(children.end(), miniFrames.begin(), miniFrames.end());
  for (HWND child : children) {
    // Destroying an earlier window may have taken this one along or moved it to another parent, so
    // it is checked again.
    if (::IsWindow(child) && ::GetParent(child) == m_hWnd) ::DestroyWindow(child);
  }
  CMDIFrameWnd::OnDestroy();
}

BOOL CDovoMDIFrameWnd::CloseRibbonBackstageView() {
  CDovoRibbonBackstageView* view = m_Impl.GetOpenBackstageView();
  if (view == nullptr) return FALSE;
  // Posted, so the view is still open on return: TRUE means that the close is on its way, not
  // done.
  view->PostMessage(WM_CLOSE);
  return TRUE;
}

// Counts proxies, not children: three children of which one has no proxy give 2. RemoveTaskbarTab
// relies on this when it destroys its proxy before asking.
int CDovoMDIFrameWnd::GetTaskbarTabsCount() const {
  if (m_hWndMDIClient == nullptr) return 0;
  int count = 0;
  for (HWND window = ::GetWindow(m_hWndMDIClient, GW_CHILD); window != nullptr;
       window = ::GetWindow(window, GW_HWNDNEXT)) {
    auto* child = dynamic_cast<CDovoMDIChildWnd*>(CWnd::FromHandlePermanent(window));
    if (child != nullptr && child->m_wndTaskbarTab.GetSafeHwnd() != nullptr) count++;
  }
  return count;
}

LRESULT CDovoMDIFrameWnd::OnAfterTaskbarActivate(WPARAM wParam, LPARAM) {
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (!dovoGlobalData.m_isWin7Plus || (workspace != nullptr && !workspace->m_bTaskbarInteraction)) return 0;
  // RecalcLayout does nothing while the frame is minimized, so a restored frame makes up for it
  // here.
  if (wParam != 0) {
    AdjustDockingLayout(nullptr);
    RecalcLayout(TRUE);
  }
  // Nothing moves: SWP_FRAMECHANGED makes the system work out the non-client area anew before the
  // full redraw.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  return 0;
}

BOOL CDovoMDIFrameWnd::CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu) {
  if (!CMDIFrameWnd::CreateClient(lpCreateStruct, pWindowMenu)) return FALSE;
  // The client's handle exists only after the base call. Without subclassing, m_wndClientArea
  // stays without a window and AdjustClientArea moves the client by its handle.
  if (m_bDoSubclass) m_wndClientArea.SubclassWindow(m_hWndMDIClient);
  return TRUE;
}

void CDovoMDIFrameWnd::RecalcLayout(BOOL bNotify) {
  // The placing below can bring new size messages; the flag keeps them from starting a second
  // layout inside this one.
  if (m_bInRecalcLayout || IsIconic()) return;
  const BOOL wasInPlace = m_Impl.m_bIsOleInPlaceActive;
  COleClientItem* item = GetInPlaceActiveItem();
  m_Impl.m_bIsOleInPlaceActive = HasInPlaceUserInterface(item);
  // Noted only on the step from inactive to active. Later passes may find the caption already
  // removed, and noting that would lose the state to restore.
  if (m_Impl.m_bIsOleInPlaceActive && !wasInPlace) m_Impl.m_bCaptionBeforeInPlace = (GetStyle() & WS_CAPTION) != 0;
  m_bInRecalcLayout = TRUE;
  // Three ways: with no preview and no notify hook the dock manager lays out the bars; with a hook
  // and bNotify the in-place item renegotiates its space; the rest goes to the base, such as a
  // preview without a hook, or a hook with bNotify FALSE.
  if (!m_dockManager.IsPrintPreviewValid() && m_pNotifyHook == nullptr) {
    m_dockManager.RecalcLayout(bNotify);
  } else if (bNotify && m_pNotifyHook != nullptr) {
    RecalcInPlaceLayout(item);
  } else {
    // The base guards itself with the same flag.
    m_bInRecalcLayout = FALSE;
    CMDIFrameWnd::RecalcLayout(bNotify);
    m_bInRecalcLayout = TRUE;
  }
  AdjustClientArea();
  m_bInRecalcLayout = FALSE;
  // Done only when the in-place state has switched, and after the flag is down, so that a layout
  // set off by the caption change is not turned away.
  if (m_Impl.m_bIsOleInPlaceActive != wasInPlace) {
    ApplyInPlaceCaption(*this, m_Impl.m_bIsOleInPlaceActive, m_Impl.m_bCaptionBeforeInPlace);
  }
}

COleClientItem* CDovoMDIFrameWnd::GetInPlaceActiveItem() { return FindInPlaceActiveItem(*this); }

void CDovoMDIFrameWnd::RecalcInPlaceLayout(COleClientItem* item) {
  if (item == nullptr) return;
  // The item's tools take their border in this frame and in its child.
  if (item->m_pInPlaceFrame != nullptr) item->m_pInPlaceFrame->OnRecalcLayout();
  if (item->m_pInPlaceDoc != nullptr) item->m_pInPlaceDoc->OnRecalcLayout();
}

void CDovoMDIFrameWnd::AdjustDockingLayout(HDWP hdwp) {
  // A call that arrives while the dock manager is already adjusting is dropped.
  if (m_dockManager.m_bAdjustingLayout) return;
  m_dockManager.AdjustDockingLayout(hdwp);
  AdjustClientArea();
  // An item active in place hears of the new border space.
  if (m_pNotifyHook != nullptr) RecalcLayout(TRUE);
}

BOOL CDovoMDIFrameWnd::ShowControlBars(BOOL bShow) {
  CDovoRibbonBar* ribbon = m_Impl.m_pRibbonBar;
  // Taken before the bars change, since afterwards the ribbon's earlier state can't be told.
  const BOOL ribbonWasHidden = ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr && !ribbon->IsWindowVisible();
  const BOOL answer = m_dockManager.ShowControlBars(bShow);
  AdjustDockingLayout(nullptr);
  // The ribbon draws the caption too: shown again, all of it is drawn anew.
  if (bShow && ribbonWasHidden && ribbon->IsWindowVisible()) {
    ribbon->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  }
  // After hiding, the client is placed even if AdjustDockingLayout turned back because an
  // adjustment was running.
  if (!bShow) AdjustClientArea();
  return answer;
}

void CDovoMDIFrameWnd::AdjustClientArea() {
  // Works on a copy, so the borders are not taken off twice: bounds of (0, 50, 800, 600) with
  // borders of 10 left and 20 top give (10, 70, 800, 600) on each call.
  CRect rect = m_dockManager.m_rectClientAreaBounds;
  rect.left += m_rectBorder.left;
  rect.top += m_rectBorder.top;
  rect.right -= m_rectBorder.right;
  rect.bottom -= m_rectBorder.bottom;
  if (m_wndClientArea.GetSafeHwnd() != nullptr) {
    // A subclassed client receives its space through its own CalcWindowRect; a plain one is moved
    // directly, keeping its place in the window order.
    m_wndClientArea.CalcWindowRect(rect, CWnd::adjustBorder);
  } else if (m_hWndMDIClient != nullptr) {
    ::SetWindowPos(m_hWndMDIClient, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                   SWP_NOACTIVATE | SWP_NOZORDER);
  }
}

BOOL CDovoMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
  // The high bit of GetKeyState means that the key is held down.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F4 && (::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
    if (HWND capture = ::GetCapture()) CancelCaptureWindow(CWnd::FromHandle(capture));
  }
  BOOL translate = TRUE;
  // TRUE here means that the message is used up and the base must not see it.
  if (m_Impl.PreTranslateFrameMessage(*pMsg, translate)) return TRUE;
  // The MDI client's keys (Ctrl+F4, Ctrl+F6) are never held back.
  return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

void CDovoMDIFrameWnd::CancelCaptureWindow(CWnd* pWnd) {
  // Sent rather than posted, so the drag has ended before Ctrl+F4 goes on to close a window.
  if (pWnd != nullptr) pWnd->SendMessage(WM_CANCELMODE);
}

void CDovoMDIFrameWnd::OnClose() {
  // A child in print preview: the close ends the preview only.
  if (m_pPrintPreviewChild != nullptr) {
    // Sent, so the child has handled the command by the time the pointer is cleared; the frame
    // itself stays open.
    m_pPrintPreviewChild->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    m_pPrintPreviewChild = nullptr;
    return;
  }
  // In a preview of the frame's own, the base call ends the preview and not the frame, so none of
  // the closing steps may run.
  if (!m_Impl.InPrintPreview()) {
    // Set before the children go: a child's OnDestroy reads it and then doesn't put its hosted
    // pane aside for later.
    m_bClosing = TRUE;
    if (COleClientItem* item = GetInPlaceActiveItem()) item->Deactivate();
    m_Impl.HandleFrameClose();
  }
  // The base call may destroy the window and delete this object with it. The handle is kept in a
  // local, and the test below finds out whether the object still exists before a member is
  // touched.
  const HWND window = m_hWnd;
  CMDIFrameWnd::OnClose();
  // A refused close leaves the frame to lay out as before.
  if (::IsWindow(window) && CWnd::FromHandlePermanent(window) == this) m_bClosing = FALSE;
}
