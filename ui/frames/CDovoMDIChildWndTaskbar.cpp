/*
 * Gives an MDI child its own taskbar button by way of a proxy window, m_wndTaskbarTab, whose null
 * handle means that the child has no tab. AddTaskbarTab makes the proxy, then registers, orders
 * and sets it up; RemoveTaskbarTab takes it back. In between, the child sends its icon, order,
 * clip and preview changes to the proxy or to the frame's taskbar entry. A click or close on the
 * tab comes back through the OnTaskbarTab handlers and ends in ActivateFromTaskbar or a posted
 * WM_CLOSE.
 */
#include <afxpriv.h>
#include <afxext.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

// The frame's own thumbnail and peek stand for the active tab.
const STPFLAG kTabProperties = STPF_USEAPPTHUMBNAILWHENACTIVE | STPF_USEAPPPEEKWHENACTIVE;

// Null both for no child and for a child without a tab, so callers can hand either to the ordering
// call.
HWND ProxyOf(CDovoMDIChildWnd* child) { return child != nullptr ? child->m_wndTaskbarTab.GetSafeHwnd() : nullptr; }

}  // namespace

// Null when the top-level frame is of another class, so callers test the result.
CDovoMDIFrameWnd* CDovoMDIChildWnd::GetTopLevelMDIFrame() const {
  return dynamic_cast<CDovoMDIFrameWnd*>(GetTopLevelFrame());
}

// A missing workspace counts as consent; one that exists can switch the tabs off.
BOOL CDovoMDIChildWnd::IsTaskbarTabActive() {
  if (!IsTaskbarTabAllowed() || !dovoGlobalData.m_isWin7Plus) return FALSE;
  if (GetSafeHwnd() == nullptr || (GetStyle() & WS_SYSMENU) != 0) return FALSE;
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  return workspace == nullptr || workspace->m_bTaskbarInteraction;
}

void CDovoMDIChildWnd::AddTaskbarTab(CDovoMDIChildWnd* childBefore) {
  // A child that has its proxy already is left alone, so a repeated call adds no second tab.
  if (!IsTaskbarTabActive() || m_wndTaskbarTab.GetSafeHwnd() != nullptr) return;
  if (!m_wndTaskbarTab.CreateProxy(this)) return;
  const HWND proxy = m_wndTaskbarTab.GetSafeHwnd();
  CDovoMDIFrameWnd* frame = GetTopLevelMDIFrame();
  // The taskbar has to know a tab before it can order it, so registration comes first.
  const BOOL registered = dovoGlobalData.TaskbarRegisterTab(proxy, frame != nullptr ? frame->GetSafeHwnd() : nullptr);
  // With no neighbour given, the client area names the child that follows, and the new tab lands
  // in front of that one's.
  if (childBefore == nullptr && frame != nullptr) childBefore = frame->m_wndClientArea.GetNextTaskbarChild(this);
  const BOOL ordered = dovoGlobalData.TaskbarSetTabOrder(proxy, ProxyOf(childBefore));
  // A tab the taskbar did not take whole gets no images to ask for.
  if (!registered || !ordered) return;
  // These attributes make the desktop ask the proxy for its thumbnail and peek images by message,
  // instead of picturing the proxy window itself.
  const BOOL on = TRUE;
  dovoGlobalData.DwmSetWindowAttribute(proxy, DWMWA_HAS_ICONIC_BITMAP, &on, sizeof(on));
  dovoGlobalData.DwmSetWindowAttribute(proxy, DWMWA_FORCE_ICONIC_REPRESENTATION, &on, sizeof(on));
  SetTaskbarTabProperties(kTabProperties, FALSE);
}

void CDovoMDIChildWnd::RemoveTaskbarTab(BOOL clearClipWhenLast) {
  const HWND proxy = m_wndTaskbarTab.GetSafeHwnd();
  if (proxy == nullptr) return;
  // Unregistering needs a living handle, so it comes before the window goes.
  dovoGlobalData.TaskbarUnregisterTab(proxy);
  m_wndTaskbarTab.DestroyWindow();
  if (!clearClipWhenLast) return;
  CDovoMDIFrameWnd* frame = GetTopLevelMDIFrame();
  // The proxy is gone by now, so this child no longer counts: if it had the last tab, the count is
  // 0 and the frame's thumbnail shows the whole window again.
  if (frame != nullptr && frame->GetTaskbarTabsCount() == 0) {
    dovoGlobalData.TaskbarSetThumbnailClip(frame->GetSafeHwnd(), nullptr);
  }
}

BOOL CDovoMDIChildWnd::UpdateTaskbarPreview() {
  if (!IsTaskbarTabActive() || m_wndTaskbarTab.GetSafeHwnd() == nullptr) return FALSE;
  // An empty rectangle removes the clip, so the thumbnail goes back to the full frame when
  // clipping is off.
  SetTaskbarClipRect(m_bClipTaskbarThumbnail ? GetTaskbarClipRect() : CRect());
  return dovoGlobalData.DwmInvalidateIconicBitmaps(m_wndTaskbarTab.GetSafeHwnd());
}

BOOL CDovoMDIChildWnd::SetTaskbarClipRect(const CRect& rect) {
  if (!dovoGlobalData.m_isWin7Plus) return FALSE;
  CDovoMDIFrameWnd* frame = GetTopLevelMDIFrame();
  // The clip belongs to the frame's one thumbnail, so a child that is not active must not change
  // it.
  if (frame == nullptr || frame->MDIGetActive() != this) return FALSE;
  if (rect.IsRectEmpty()) return dovoGlobalData.TaskbarSetThumbnailClip(frame->GetSafeHwnd(), nullptr);
  // The rectangle comes in screen coordinates and the taskbar wants the frame's client ones: with
  // the client origin at (100, 80), a left top of (300, 200) becomes (200, 120).
  CRect clip = rect;
  frame->ScreenToClient(clip);
  return dovoGlobalData.TaskbarSetThumbnailClip(frame->GetSafeHwnd(), clip);
}

CRect CDovoMDIChildWnd::GetTaskbarClipRect() {
  CRect rect;
  GetWindowRect(rect);
  return rect;
}

void CDovoMDIChildWnd::SetTaskbarTabIcon(HICON icon) {
  if (m_wndTaskbarTab.GetSafeHwnd() != nullptr) {
    m_wndTaskbarTab.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
}

void CDovoMDIChildWnd::SetTaskbarTabProperties(STPFLAG flags, BOOL refresh) {
  if (!IsTaskbarTabActive() || m_wndTaskbarTab.GetSafeHwnd() == nullptr) return;
  dovoGlobalData.TaskbarSetTabProperties(m_wndTaskbarTab.GetSafeHwnd(), flags);
  if (refresh) UpdateTaskbarPreview();
}

void CDovoMDIChildWnd::SetTaskbarTabActive() {
  if (!IsTaskbarTabActive()) return;
  CDovoMDIFrameWnd* frame = GetTopLevelMDIFrame();
  dovoGlobalData.TaskbarSetTabActive(m_wndTaskbarTab.GetSafeHwnd(), frame != nullptr ? frame->GetSafeHwnd() : nullptr);
}

void CDovoMDIChildWnd::MoveTaskbarTabBefore(CDovoMDIChildWnd* other) {
  if (!IsTaskbarTabActive() || m_wndTaskbarTab.GetSafeHwnd() == nullptr) return;
  dovoGlobalData.TaskbarSetTabOrder(m_wndTaskbarTab.GetSafeHwnd(), ProxyOf(other));
}

CWnd* CDovoMDIChildWnd::GetPreviewSourceWnd() {
  CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST);
  if (pane == nullptr) pane = GetWindow(GW_CHILD);
  if (pane == nullptr) return nullptr;
  CWnd* parent = pane->GetParent();
  // For a pane inside a splitter the splitter is the answer, so that the neighbouring panes are
  // included.
  if (parent != nullptr && parent != this && parent->IsKindOf(RUNTIME_CLASS(CSplitterWnd))) return parent;
  return pane;
}

void CDovoMDIChildWnd::ActivateFromTaskbar() {
  CDovoMDIFrameWnd* frame = GetTopLevelMDIFrame();
  if (frame == nullptr) return;
  ActivateFrame(-1);
  ::SetForegroundWindow(frame->GetSafeHwnd());
  // Read before ShowWindow changes it: the posted message carries 1 for a restored frame, which
  // then lays out its bars again.
  const BOOL minimized = frame->IsIconic();
  frame->ShowWindow(minimized ? SW_RESTORE : SW_SHOW);
  frame->PostMessage(DOVO_WM_ON_AFTER_TASKBAR_ACTIVATE, minimized ? 1 : 0, 0);
  SetFocus();
}

void CDovoMDIChildWnd::OnTaskbarTabActivate(UINT state, CWnd* /*other*/, BOOL /*minimized*/) {
  if (state != WA_ACTIVE) return;
  // The chosen document must not come up behind the backstage view.
  if (CDovoMDIFrameWnd* frame = GetTopLevelMDIFrame()) frame->CloseRibbonBackstageView();
  ActivateFromTaskbar();
}

int CDovoMDIChildWnd::OnTaskbarTabMouseActivate(CWnd* /*desktop*/, UINT /*hitTest*/, UINT message) {
  // The click counts on release, whereas WA_ACTIVE is handled in OnTaskbarTabActivate.
  if (message == WM_LBUTTONUP) ActivateFromTaskbar();
  return MA_ACTIVATE;
}

void CDovoMDIChildWnd::OnTaskbarTabClose() {
  CDovoMDIFrameWnd* frame = GetTopLevelMDIFrame();
  // A disabled frame usually has a modal dialog open, and the child must not close beneath it.
  if (frame == nullptr || !frame->IsWindowEnabled()) return;
  CDocument* document = GetActiveDocument();
  // Closing a modified document asks whether to save it, so it is brought up first for the user to
  // see.
  if (document != nullptr && document->IsModified()) ActivateFromTaskbar();
  // Posted, because the close destroys the proxy in OnDestroy, and this call should have returned
  // by then.
  PostMessage(WM_CLOSE);
}

// Follows the frame's title styles: for "Doc1" in a frame titled "App" it gives "Doc1 - App" with
// FWS_PREFIXTITLE, "App - Doc1" without it, and plain "Doc1" when FWS_ADDTOTITLE is off.
CString CDovoMDIChildWnd::TaskbarTabTitle(const CString& text) const {
  CDovoMDIFrameWnd* frame = GetTopLevelMDIFrame();
  if (frame == nullptr || (frame->GetStyle() & FWS_ADDTOTITLE) == 0) return text;
  const CString frameTitle = frame->GetTitle();
  if ((frame->GetStyle() & FWS_PREFIXTITLE) != 0) return text + _T(" - ") + frameTitle;
  return frameTitle + _T(" - ") + text;
}
