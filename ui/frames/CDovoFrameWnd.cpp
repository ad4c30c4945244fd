/*
 * Ties the main frame's creation, teardown and library messages to the dock manager and to m_Impl.
 * LoadFrame wraps MFC's own, which creates the window and so runs PreCreateWindow; there the dock
 * manager is set up and m_Impl receives its address. OnDestroy takes the children down in a fixed
 * order before the base handler runs. The registered message handlers pass their parameters on to
 * the bars, the view or m_Impl.
 */
#include "ui/frames/CDovoFrameWnd.h"

#include <afxpriv.h>

#include <vector>

#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/ActiveLibraryFrame.h"

IMPLEMENT_DYNCREATE(CDovoFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CDovoFrameWnd, CFrameWnd)
ON_WM_MENUCHAR()
ON_WM_ACTIVATE()
ON_WM_ACTIVATEAPP()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_SIZING()
ON_WM_EXITSIZEMOVE()
ON_WM_POWERBROADCAST()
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
END_MESSAGE_MAP()

BOOL CDovoFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  // Set before the base call, since the window is created inside it. When that fails,
  // AfterFrameLoad does not run.
  m_Impl.m_nIDDefaultResource = nIDResource;
  m_Impl.BeforeFrameLoad();
  if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
  m_Impl.AfterFrameLoad();
  return TRUE;
}

BOOL CDovoFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  m_dockManager.Create(this);
  m_Impl.m_pDockManager = &m_dockManager;
  // Changes cs before the base and the window creation see it. No window exists yet at this point.
  m_Impl.ApplyStoredPlacement(cs);
  return CFrameWnd::PreCreateWindow(cs);
}

void CDovoFrameWnd::OnDestroy() {
  ActiveLibraryFrame::OnDeactivated(this);
  // The bars go one by one from here: no layout may run on what is left.
  m_dockManager.m_bEnableLayout = FALSE;
  // Sliders go last: the panes they size still ask them while they go.
  std::vector<HWND> children;
  std::vector<HWND> sliders;
  // Handles are collected first, because destroying a window during the walk would break the
  // GW_HWNDNEXT chain.
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const BOOL isSlider = dynamic_cast<CDovoSlider*>(CWnd::FromHandlePermanent(child)) != nullptr;
    (isSlider ? sliders : children).push_back(child);
  }
  children.insert(children.end(), sliders.begin(), sliders.end());
  // Destroying one child may take another with it or give it a new parent, so each handle is
  // tested again just before use.
  for (HWND child : children) {
    if (::IsWindow(child) && ::GetParent(child) == m_hWnd) ::DestroyWindow(child);
  }
  CFrameWnd::OnDestroy();
}

LRESULT CDovoFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
  m_dockManager.SendMessageToMiniFrames(DOVO_WM_CHANGEVISUALMANAGER, wParam, lParam);
  m_dockManager.SendMessageToControlBars(DOVO_WM_CHANGEVISUALMANAGER, wParam, lParam);
  if (CView* view = GetActiveView()) view->SendMessage(DOVO_WM_CHANGEVISUALMANAGER, wParam, lParam);
  return 0;
}

// lParam carries a string pointer, so the sender must be in this process. The result is the
// outcome of CreateCustomToolbar cast to LRESULT.
LRESULT CDovoFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam) {
  return reinterpret_cast<LRESULT>(m_Impl.CreateCustomToolbar(reinterpret_cast<LPCTSTR>(lParam)));
}

LRESULT CDovoFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam) {
  return m_Impl.RemoveCustomToolbar(reinterpret_cast<CDovoToolBar*>(lParam));
}
