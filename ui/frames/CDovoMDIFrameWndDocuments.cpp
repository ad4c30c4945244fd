/*
 * Turns docking panes into tabbed MDI children and back, and opens new child windows. A pane
 * becomes a document by being attached to a new child as its hosted bar; the tab's context menu
 * leads back, through the active child, to docking the pane and closing that child. The frame also
 * keeps a list of window handles for hidden tabbed bars, separate from both conversions.
 */
#include <algorithm>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoContextMenuManager.h"

namespace {

constexpr UINT kTabbedDocumentCommand = 0xFF96;
constexpr UINT kTabbedDocumentText = 17088;

}  // namespace

BOOL CDovoMDIFrameWnd::GetMDIClientMode(int* mode) const {
  // Tabbed mode gives 1, tabbed groups give 2 and plain MDI gives 0. A caller that only needs to
  // know whether there are tabs can pass null.
  const int current = m_wndClientArea.IsMDITabbedMode() ? 1 : (m_wndClientArea.IsMDITabbedGroup() ? 2 : 0);
  if (mode != nullptr) *mode = current;
  return current != 0;
}

CDovoMDIChildWnd* CDovoMDIFrameWnd::ConvertBarToTabbedDocument(CDovoDockingControlBar* bar) {
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return nullptr;
  CString title;
  bar->GetWindowText(title);
  // The child's caption and tab show the pane's own small icon.
  const auto icon = reinterpret_cast<HICON>(bar->SendMessage(WM_GETICON, ICON_SMALL, 0));
  const LPCTSTR windowClass =
      AfxRegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)), icon);
  auto* child = new CDovoMDIChildWnd;
  if (!child->Create(windowClass, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, rectDefault,
                     this)) {
    // A child whose window never came to be is not deleted by its window.
    if (child->GetSafeHwnd() == nullptr) delete child;
    // The pane has not been attached yet, so a failure leaves it where it was.
    return nullptr;
  }
  child->m_strTitle = title;
  child->SetWindowText(title);
  child->AttachHostedBar(bar);
  return child;
}

BOOL CDovoMDIFrameWnd::ConvertTabbedDocumentToBar(CDovoMDIChildWnd* child) {
  if (child == nullptr || child->m_pHostedBar == nullptr) return FALSE;
  CDovoDockingControlBar* bar = child->m_pHostedBar;
  // The child's end must not hand the pane back a second time.
  child->m_pHostedBar = nullptr;
  // The pane must leave the child before WM_CLOSE, since destroying a window also destroys the
  // windows inside it. It is hidden first, so the move is not seen.
  bar->ShowWindow(SW_HIDE);
  bar->SetParent(this);
  bar->DockControlBar(nullptr, nullptr, DM_DBL_CLICK);
  child->SendMessage(WM_CLOSE);
  return TRUE;
}

void CDovoMDIFrameWnd::AddHiddenTabbedBar(HWND bar) {
  // A handle is kept once at most, so adding it twice and removing it once leaves nothing behind.
  if (!IsHiddenTabbedBar(bar)) m_hiddenTabbedBars.push_back(bar);
}

void CDovoMDIFrameWnd::RemoveHiddenTabbedBar(HWND bar) {
  m_hiddenTabbedBars.erase(std::remove(m_hiddenTabbedBars.begin(), m_hiddenTabbedBars.end(), bar),
                           m_hiddenTabbedBars.end());
}

BOOL CDovoMDIFrameWnd::IsHiddenTabbedBar(HWND bar) const {
  return std::find(m_hiddenTabbedBars.begin(), m_hiddenTabbedBars.end(), bar) != m_hiddenTabbedBars.end();
}

void CDovoMDIFrameWnd::OnWindowNew() {
  BOOL maximized = FALSE;
  CMDIChildWnd* old = MDIGetActive(&maximized);
  // The new child takes the restored size, not the whole client.
  if (old != nullptr && maximized) old->ShowWindow(SW_RESTORE);
  CMDIFrameWnd::OnWindowNew();
  if (old == nullptr) return;
  // The old child's frame is drawn again, as it has lost the active caption to the new one.
  old->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  CMDIChildWnd* created = MDIGetActive();
  // The new child takes over the maximized state that was lifted from the old one above.
  if (maximized && created != nullptr) created->ShowWindow(SW_MAXIMIZE);
}

CDovoMDIChildWnd* CDovoMDIFrameWnd::CreateNewWindow(LPCTSTR documentName, CObject* /*object*/) {
  // With tabs on, the document name is not used: the new window is another one on the active
  // child's document. With no child active the result is null.
  if (GetMDIClientMode(nullptr)) {
    OnWindowNew();
    return dynamic_cast<CDovoMDIChildWnd*>(MDIGetActive());
  }
  CWinApp* application = AfxGetApp();
  CDocument* document = application != nullptr ? application->OpenDocumentFile(documentName) : nullptr;
  if (document == nullptr) return nullptr;
  POSITION position = document->GetFirstViewPosition();
  CView* view = position != nullptr ? document->GetNextView(position) : nullptr;
  // The child is found through the document's first view, so a document without views, or one in
  // another kind of frame, gives null.
  return view != nullptr ? dynamic_cast<CDovoMDIChildWnd*>(view->GetParentFrame()) : nullptr;
}

BOOL CDovoMDIFrameWnd::OnShowMDITabContextMenu(CPoint point, DWORD allowedItems, BOOL /*tabDrop*/) {
  if ((allowedItems & CDovoMainClientAreaWnd::kTabbedDocumentToBar) == 0 || g_pContextMenuManager == nullptr) {
    return FALSE;
  }
  CMenu menu;
  if (!menu.CreatePopupMenu()) return FALSE;
  CString text;
  {
    // The block destroys the resource object as soon as the text is loaded, before the menu's loop
    // runs.
    CDovoLocalResource libraryResources;
    text.LoadString(kTabbedDocumentText);
  }
  menu.AppendMenu(MF_STRING | MF_CHECKED, kTabbedDocumentCommand, text);
  // Copied now, because m_hWnd cannot be read once the frame object is gone.
  const HWND frame = m_hWnd;
  const UINT command = g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), point.x, point.y, this);
  // The menu's loop may have closed the frame.
  if (!::IsWindow(frame) || CWnd::FromHandlePermanent(frame) != this) return TRUE;
  if (command == kTabbedDocumentCommand) ConvertTabbedDocumentToBar(dynamic_cast<CDovoMDIChildWnd*>(MDIGetActive()));
  return TRUE;
}
