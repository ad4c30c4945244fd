/*
 * Runs the main window of an MDI application around one MDICLIENT child window, whose handle the
 * other methods use to reach the document frames. MDIGetActive is the hub: menu, title, command
 * routing and keyboard handling ask it for the current child and fall back to the frame when there
 * is none. Commands and accelerators therefore favour the active document over the frame. The
 * client must be created before children can be, and the menu bar is swapped as activation moves
 * between them.
 */
#include "platform/mfc/CMDIFrameWnd.h"

#include "afxres.h"
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CMDIChildWnd.h"
#include "platform/mfc/CMenu.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_WM_DESTROY()
ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(nullptr) {}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*) {
  // The views come later, each in a child frame of its own.
  HMENU hWindowMenu = GetWindowMenuPopup(lpcs->hMenu);
  return CreateClient(lpcs, hWindowMenu != nullptr ? CMenu::FromHandle(hWindowMenu) : nullptr);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu) {
  // The client appends its list of open children to this popup, numbering their commands upwards
  // from AFX_IDM_FIRST_MDICHILD, so other commands must stay clear of that range.
  CLIENTCREATESTRUCT ccs = {pWindowMenu != nullptr ? pWindowMenu->GetSafeHmenu() : nullptr, AFX_IDM_FIRST_MDICHILD};
  // Children keep the styles they are made with, hidden ones included.
  m_hWndMDIClient = ::CreateWindowEx(
      WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL | MDIS_ALLCHILDSTYLES, 0, 0,
      0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(AFX_IDW_PANE_FIRST)), AfxGetInstanceHandle(), &ccs);
  // The client is made 0 by 0, so it needs a later layout before anything shows in it.
  return m_hWndMDIClient != nullptr;
}

// Recognizes the popup by its command IDs, not its caption, so translated menus work. For File,
// Edit, Window, Help it tries Help first, then finds Window.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
  if (hMenuBar == nullptr) return nullptr;
  // The Window menu is usually last but one; look from the end.
  for (int nItem = ::GetMenuItemCount(hMenuBar) - 1; nItem >= 0; --nItem) {
    HMENU hPopup = ::GetSubMenu(hMenuBar, nItem);
    if (hPopup == nullptr) continue;
    for (int nSub = ::GetMenuItemCount(hPopup) - 1; nSub >= 0; --nSub) {
      const UINT nID = ::GetMenuItemID(hPopup, nSub);
      // Separators report 0 and nested popups report 0xFFFFFFFF, so neither falls within the
      // range.
      if (nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_SPLIT) return hPopup;
    }
  }
  return nullptr;
}

// Picks the first menu available: the one passed in, the active child's, then the frame's default.
void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
  HMENU hMenu = hMenuAlt;
  if (hMenu == nullptr) {
    CMDIChildWnd* pChild = MDIGetActive();
    if (pChild != nullptr) hMenu = pChild->m_hMenuShared;
  }
  if (hMenu == nullptr) hMenu = m_hMenuDefault;
  // Leaves early if that menu is already showing, which avoids redrawing the bar on repeated calls
  // such as those from ActivateFrame. The swap below also moves the window list to the new menu's
  // popup.
  if (hMenu == nullptr || m_hWndMDIClient == nullptr || ::GetMenu(m_hWnd) == hMenu) return;
  ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenu),
                reinterpret_cast<LPARAM>(GetWindowMenuPopup(hMenu)));
  ::DrawMenuBar(m_hWnd);
}

void CMDIFrameWnd::OnDestroy() {
  // The menu a window holds goes with it: let that be the frame's own, not
  // one that a template shares.
  if (m_hMenuDefault != nullptr && ::GetMenu(m_hWnd) != m_hMenuDefault) ::SetMenu(m_hWnd, m_hMenuDefault);
  CFrameWnd::OnDestroy();
}

// Returns null if there is no client, no active child, or the active window has no CMDIChildWnd
// object. The pointer for the maximized flag is optional.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
  BOOL bMaximized = FALSE;
  HWND hWnd = m_hWndMDIClient == nullptr ? nullptr
                                         : reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                                                reinterpret_cast<LPARAM>(&bMaximized)));
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  // Clears the flag too, so a caller never sees maximized together with a null child.
  if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) bMaximized = FALSE;
  if (pbMaximized != nullptr) *pbMaximized = bMaximized;
  return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(pWnd) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
  ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->GetSafeHwnd()), 0);
}

// Zero for both arguments means starting from the active child and going forwards.
void CMDIFrameWnd::MDINext() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0); }

void CMDIFrameWnd::MDICascade() { ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0); }

void CMDIFrameWnd::MDITile(int nType) { ::SendMessage(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(nType), 0); }

void CMDIFrameWnd::MDIIconArrange() { ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); }

// Never returns null: with no active child the main frame stands in for it.
CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* pChild = MDIGetActive();
  return pChild != nullptr ? static_cast<CFrameWnd*>(pChild) : this;
}

// Acts only if the frame has FWS_ADDTOTITLE. A document's title is passed on when its child is
// restored, while null is passed for a maximized child or when no document is active.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  if ((GetStyle() & FWS_ADDTOTITLE) == 0) return;
  BOOL bMaximized = FALSE;
  CMDIChildWnd* pChild = MDIGetActive(&bMaximized);
  CDocument* pDocument = pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
  // A maximized child's title is shown by the system beside the frame's.
  if (bAddToTitle && pDocument != nullptr && !bMaximized)
    UpdateFrameTitleForDocument(pDocument->GetTitle());
  else
    UpdateFrameTitleForDocument(nullptr);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  CMDIChildWnd* pChild = MDIGetActive();
  // The child goes first so that its handlers take precedence; the frame's are tried only for what
  // it leaves unhandled.
  if (pChild != nullptr && pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
    CMDIChildWnd* pChild = MDIGetActive();
    // Handles the MDI system keys, such as Ctrl+F4 and Ctrl+F6, before any accelerator table can
    // claim them.
    if (pChild != nullptr && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg)) return TRUE;
    // The active child's accelerators, else the frame's own; the commands
    // come here and are routed to the child first.
    HACCEL hAccel = pChild != nullptr ? pChild->GetDefaultAccelerator() : nullptr;
    // The child's table replaces the frame's and is not added to it: a frame shortcut missing from
    // the child's table does nothing while that child is active.
    if (hAccel == nullptr) hAccel = m_hAccelTable;
    if (hAccel != nullptr && ::TranslateAccelerator(m_hWnd, hAccel, pMsg)) return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) {
  // DefFrameProc needs the client handle to carry out the window list commands and to pass on
  // messages that concern the children. Commands the frame does not handle must end up here.
  return ::DefFrameProc(m_hWnd, m_hWndMDIClient, nMsg, wParam, lParam);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
  switch (nID) {
    case ID_WINDOW_ARRANGE:
      MDIIconArrange();
      break;
    case ID_WINDOW_CASCADE:
      MDICascade();
      break;
    case ID_WINDOW_TILE_HORZ:
      MDITile(MDITILE_HORIZONTAL);
      break;
    case ID_WINDOW_TILE_VERT:
      MDITile(MDITILE_VERTICAL);
      break;
    default:
      // For an ON_COMMAND_EX handler FALSE means not handled, so routing continues.
      return FALSE;
  }
  return TRUE;
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); }

// Opens another frame on the active child's document. It goes from child to document to template,
// and a gap anywhere in that chain leaves the template null, which ends in a beep.
void CMDIFrameWnd::OnWindowNew() {
  CMDIChildWnd* pActiveChild = MDIGetActive();
  CDocument* pDocument = pActiveChild != nullptr ? pActiveChild->GetActiveDocument() : nullptr;
  CDocTemplate* pTemplate = pDocument != nullptr ? pDocument->GetDocTemplate() : nullptr;
  if (pTemplate == nullptr) {
    ::MessageBeep(0);
    return;
  }
  CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDocument, pActiveChild);
  // The initial update comes after the frame exists, and is skipped when creation failed.
  if (pFrame != nullptr) pTemplate->InitialUpdateFrame(pFrame, pDocument);
}
