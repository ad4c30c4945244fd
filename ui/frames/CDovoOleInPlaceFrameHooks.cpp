/*
 * Routes an in-place frame's messages, commands and layout through the library's frame
 * implementation and dock manager before falling back to the MFC base. When the control bars are
 * created, the container's frame object is swapped for one with its own dock manager. Activation
 * keeps a shared current frame in CDovoOleIPFrameWnd::m_pActiveFrame: each frame remembers the one
 * it displaced and puts it back when deactivated or destroyed. Destruction first undoes that
 * state, then stops layout, then takes the children down.
 */
#include "ui/frames/CDovoOleInPlaceFrameHooks.h"

#include <afxres.h>
#include <windowsx.h>

#include <vector>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/DovoToolTipRelay.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoOleCntrFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/frames/CDovoPrintPreviewView.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

CPoint ClientPointOnScreen(const MSG& msg) {
  // The macros keep the sign, which matters on monitors left of or above the primary one.
  CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
  if (::IsWindow(msg.hwnd)) ::ClientToScreen(msg.hwnd, &point);
  return point;
}

// WM_LBUTTONUP is not in the list, so a left release goes straight to the base class.
BOOL IsRoutedClientClick(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL IsBarCommand(UINT id) { return id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR || id == ID_VIEW_REBAR; }

void CloseActivePopupMenu() {
  if (CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu(); menu != nullptr && menu->GetSafeHwnd() != nullptr) {
    menu->SendMessage(WM_CLOSE);
  }
}

}  // namespace

template <class InPlaceBase>
BOOL CDovoOleInPlaceFrameHooks<InPlaceBase>::PreCreateWindow(CREATESTRUCT& cs) {
  // Bound before the window exists, so that messages sent during creation already find the
  // manager.
  this->m_Impl.m_pDockManager = &this->m_dockManager;
  return InPlaceBase::PreCreateWindow(cs);
}

template <class InPlaceBase>
BOOL CDovoOleInPlaceFrameHooks<InPlaceBase>::PreTranslateMessage(MSG* pMsg) {
  CDovoFrameImpl& impl = this->m_Impl;
  const UINT message = pMsg->message;
  if (message == WM_MOUSEMOVE) {
    if (impl.RouteMouseMove(ClientPointOnScreen(*pMsg))) return TRUE;
  } else if (IsRoutedClientClick(message)) {
    // A click whose window went away with a menu has nowhere to go.
    if (impl.RouteMouseButton(message, ClientPointOnScreen(*pMsg), pMsg->hwnd) || !::IsWindow(pMsg->hwnd)) return TRUE;
  } else if (DovoIsNonClientClick(message)) {
    // Non-client messages carry screen coordinates, so no conversion is made here.
    const CPoint screenPoint(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
    if (impl.RouteMouseButton(message, screenPoint, pMsg->hwnd)) return TRUE;
  } else if (message == WM_KEYDOWN) {
    // Plain F1 is left to the base class, where it can start help.
    if (!CDovoFrameImpl::IsPlainF1(pMsg) && impl.RouteKeyDown(static_cast<int>(pMsg->wParam), nullptr)) return TRUE;
  }
  return InPlaceBase::PreTranslateMessage(pMsg);
}

template <class InPlaceBase>
BOOL CDovoOleInPlaceFrameHooks<InPlaceBase>::OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc) {
  (void)pWndDoc;
  COleCntrFrameWnd*& containerFrame = this->m_pMainFrame;
  // Once the replacement is in place, a further call changes nothing.
  if (dynamic_cast<CDovoOleCntrFrameWnd*>(pWndFrame) != nullptr ||
      dynamic_cast<CDovoOleCntrFrameWnd*>(containerFrame) != nullptr) {
    return TRUE;
  }
  if (containerFrame == nullptr || containerFrame->GetSafeHwnd() == nullptr) return TRUE;
  auto* replacement = new CDovoOleCntrFrameWnd(this);
  // Detached first, because deleting a frame object that still holds the handle would destroy the
  // container's window.
  const HWND container = containerFrame->Detach();
  delete containerFrame;
  containerFrame = replacement;
  replacement->Attach(container);
  // Attaching to an existing window does not run PreCreateWindow, where the manager is otherwise
  // created.
  replacement->m_dockManager.Create(replacement);
  return TRUE;
}

template <class InPlaceBase>
BOOL CDovoOleInPlaceFrameHooks<InPlaceBase>::OnCmdMsg(UINT nID, int nCode, void* pExtra,
                                                      AFX_CMDHANDLERINFO* pHandlerInfo) {
  // Ordinary handlers come first; the bar commands below are only a fallback for ids that nobody
  // took.
  if (CDovoFrameHooks<InPlaceBase>::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (!IsBarCommand(nID)) return FALSE;
  CDovoBaseControlBar* bar = this->m_dockManager.FindBarByID(nID, TRUE);
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) {
    static_cast<CCmdUI*>(pExtra)->SetCheck(bar->IsWindowVisible());
    return TRUE;
  }
  if (nCode != CN_COMMAND) return FALSE;
  // With pHandlerInfo set, the caller only asks whether a handler exists, so the bar must not
  // toggle.
  if (pHandlerInfo == nullptr) bar->ShowControlBar(!bar->IsWindowVisible(), FALSE, FALSE);
  return TRUE;
}

template <class InPlaceBase>
BOOL CDovoOleInPlaceFrameHooks<InPlaceBase>::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                                                       CCreateContext* pContext) {
  this->m_Impl.m_nIDDefaultResource = nIDResource;
  this->m_Impl.BeforeFrameLoad();
  return InPlaceBase::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

template <class InPlaceBase>
void CDovoOleInPlaceFrameHooks<InPlaceBase>::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
  this->SetBarsPreviewMode(bPreview, pState);
  this->RecalcLayout(TRUE);
}

template <class InPlaceBase>
void CDovoOleInPlaceFrameHooks<InPlaceBase>::PlacePrintPreviewView() {
  auto* preview = dynamic_cast<CDovoPrintPreviewView*>(this->GetActiveView());
  // The preview is placed only while the dock manager reports it valid, into the client area its
  // layout left.
  if (preview == nullptr || !this->m_dockManager.IsPrintPreviewValid()) return;
  const CRect& area = this->m_dockManager.m_rectClientAreaBounds;
  preview->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

template <class InPlaceBase>
void CDovoOleInPlaceFrameHooks<InPlaceBase>::EnterContextHelp() {
  this->RunContextHelp(m_bContextHelp);
}

template <class InPlaceBase>
void CDovoOleInPlaceFrameHooks<InPlaceBase>::WinHelp(DWORD_PTR dwData, UINT nCmd) {
  // No topic means a request for the help mode. Once in it, the call goes to the base class, which
  // keeps it from entering the mode again.
  if (dwData == 0 && !m_bContextHelp) {
    EnterContextHelp();
    return;
  }
  InPlaceBase::WinHelp(dwData, nCmd);
}

template <class InPlaceBase>
void CDovoOleInPlaceFrameHooks<InPlaceBase>::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
  if (dwData == 0 && !m_bContextHelp) {
    EnterContextHelp();
    return;
  }
  InPlaceBase::HtmlHelp(dwData, nCmd);
}

template <class InPlaceBase>
BOOL CDovoOleInPlaceFrameHooks<InPlaceBase>::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (this->m_Impl.RouteShortcutCommand(wParam)) return TRUE;
  // While toolbars are being customized, a command is reported as unhandled instead of being run.
  if (CDovoToolBar::IsCustomizeMode()) return FALSE;
  return InPlaceBase::OnCommand(wParam, lParam);
}

template <class InPlaceBase>
LRESULT CDovoOleInPlaceFrameHooks<InPlaceBase>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == DOVO_WM_CREATE) {
    return reinterpret_cast<LRESULT>(this->m_Impl.CreateCustomToolbar(reinterpret_cast<LPCTSTR>(lParam)));
  }
  if (message == DOVO_WM_DELETE) return this->m_Impl.RemoveCustomToolbar(reinterpret_cast<CDovoToolBar*>(lParam));
  // The bars' menu may open over the frame.
  if (message == DOVO_WM_POPUPMENU) return TRUE;
  switch (message) {
    case WM_MENUCHAR:
      // Zero means the character was not taken, and the base class gets it.
      if (const LRESULT taken = this->m_Impl.OnMenuChar(LOWORD(wParam))) return taken;
      break;
    case WM_ACTIVATE: {
      // The base class handles activation first; the current frame changes only afterwards.
      const LRESULT result = InPlaceBase::WindowProc(message, wParam, lParam);
      Activated(LOWORD(wParam));
      return result;
    }
    case WM_DESTROY:
      BeforeDestroy();
      break;
    case WM_CLOSE:
      this->m_Impl.HandleFrameClose();
      break;
    case WM_IDLEUPDATECMDUI: {
      InPlaceBase::WindowProc(message, wParam, lParam);
      // Floating frames are no children of the frame, and the server's bars
      // in the container's frame are not either.
      this->m_dockManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, wParam, lParam);
      if (auto* containerFrame = dynamic_cast<CDovoOleCntrFrameWnd*>(this->m_pMainFrame)) {
        containerFrame->UpdateServerBars();
      }
      return 0;
    }
    default:
      break;
  }
  return InPlaceBase::WindowProc(message, wParam, lParam);
}

template <class InPlaceBase>
void CDovoOleInPlaceFrameHooks<InPlaceBase>::Activated(UINT state) {
  CFrameWnd*& current = CDovoOleIPFrameWnd::m_pActiveFrame;
  if (state == WA_INACTIVE) {
    this->m_Impl.OnFrameDeactivated();
    CloseActivePopupMenu();
    RestorePreviousFrame();
    return;
  }
  if (state == WA_CLICKACTIVE) this->UpdateWindow();
  // Activated again while current, the frame keeps the one it came after.
  if (current == this) return;
  // A handle is kept, not a pointer, since the earlier frame may be deleted before this one steps
  // back.
  m_hwndPrevFrame = current != nullptr ? current->GetSafeHwnd() : nullptr;
  current = this;
}

template <class InPlaceBase>
void CDovoOleInPlaceFrameHooks<InPlaceBase>::RestorePreviousFrame() {
  CFrameWnd*& current = CDovoOleIPFrameWnd::m_pActiveFrame;
  // Another frame has become current since, and its claim must stand. This also makes the second
  // call, on destruction after deactivation, harmless.
  if (current != this) return;
  // A window that went meanwhile has no object left to be current.
  current = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(m_hwndPrevFrame));
  m_hwndPrevFrame = nullptr;
}

template <class InPlaceBase>
void CDovoOleInPlaceFrameHooks<InPlaceBase>::BeforeDestroy() {
  CloseActivePopupMenu();
  RestorePreviousFrame();
  this->m_Impl.OnFrameDeactivated();
  if (this->m_hAccelTable != nullptr) {
    ::DestroyAcceleratorTable(this->m_hAccelTable);
    // Cleared so that the base class does not free the table a second time.
    this->m_hAccelTable = nullptr;
  }
  // The bars go one by one from here: no layout may run on what is left.
  this->m_dockManager.m_bEnableLayout = FALSE;
  // Handles are collected first, since each destroyed child drops out of the sibling chain being
  // walked.
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(this->m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  for (HWND child : children) {
    if (::IsWindow(child) && ::GetParent(child) == this->m_hWnd) ::DestroyWindow(child);
  }
}

// The member bodies exist only in this source file, so each base the template is used with must be
// instantiated here to link.
template class CDovoOleInPlaceFrameHooks<COleIPFrameWnd>;
template class CDovoOleInPlaceFrameHooks<COleDocIPFrameWnd>;
