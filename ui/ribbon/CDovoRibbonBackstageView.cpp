/*
 * Covers the frame below the ribbon's tab row with a child window that shows the panel's commands
 * and pages. Creating the window hides the frame's other visible children and remembers them;
 * destroying it shows them again and resets the state held by the frame and the ribbon. Mouse and
 * keyboard input goes to the panel, which may close the view in the course of a call, and after a
 * successful creation the object deletes itself with its window. Layout and scrolling share two
 * offsets: a scroll message changes one, and the layout clamps both, places the bars and moves the
 * panel.
 */
#include "ui/ribbon/CDovoRibbonBackstageView.h"

#include <algorithm>
#include <cstdlib>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCmdUI.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/RibbonFont.h"
#include "ui/ribbon/RibbonScrollStep.h"

BEGIN_MESSAGE_MAP(CDovoRibbonBackstageView, CDovoRibbonPanelMenuBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEWHEEL()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

constexpr UINT kHorizontalScrollBarId = 2;

// A library frame remembers the open view and hides its floating windows
// while the view covers it.
template <class Frame>
BOOL TellLibraryFrame(CFrameWnd& frame, CDovoRibbonBackstageView* view) {
  auto* libraryFrame = dynamic_cast<Frame*>(&frame);
  if (libraryFrame == nullptr) return FALSE;
  libraryFrame->m_Impl.m_pBackstageView = view;
  libraryFrame->GetDockManager()->ShowFloatingWindows(view == nullptr);
  return TRUE;
}

}  // namespace

CDovoRibbonBackstageView::CDovoRibbonBackstageView(CDovoRibbonBar* pRibbonBar, CDovoRibbonPanel* pPanel)
    : m_pPanel(pPanel) {
  m_pTopLevelRibbonBar = pRibbonBar;
}

CFrameWnd* CDovoRibbonBackstageView::GetRibbonFrame() const {
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  // A ribbon without a window has no parent to ask, so the callers get null and must test for it.
  return ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr ? ribbon->GetParentFrame() : nullptr;
}

BOOL CDovoRibbonBackstageView::Create() {
  CFrameWnd* frame = GetRibbonFrame();
  if (frame == nullptr) return FALSE;
  CRect rect;
  CalcViewRect(rect);
  // No window exists yet, so the rectangle came back in screen coordinates and is converted here.
  frame->ScreenToClient(rect);
  const CString windowClass =
      AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  if (!CreateEx(0, windowClass, L"", WS_CHILD | WS_VISIBLE, rect, frame, static_cast<UINT>(-1))) return FALSE;
  // Set only after success: if creation fails, the object survives its window's cleanup and still
  // belongs to the caller.
  m_bDeleteWithWindow = TRUE;
  return TRUE;
}

int CDovoRibbonBackstageView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // The panel's commands and pages show on the view while it is open.
  if (m_pPanel != nullptr) m_pPanel->m_pParentMenuBar = this;
  if (CDovoRibbonPanelMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
  m_wndScrollBarHorz.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 0, 0), this, kHorizontalScrollBarId);
  // The view's own handle is already attached at this point, which lets the search for windows to
  // hide leave the view out.
  if (CFrameWnd* frame = GetRibbonFrame()) HideFrameWindows(*frame);
  ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
  SetFocus();
  return 0;
}

void CDovoRibbonBackstageView::OnDestroy() {
  // The frame gets its windows back while the view's window still exists, and before the panel
  // hears that the view has closed.
  if (CFrameWnd* frame = GetRibbonFrame()) RestoreFrameWindows(*frame);
  if (auto* panel = dynamic_cast<CDovoRibbonBackstageViewPanel*>(m_pPanel)) panel->OnViewClosed();
  CDovoRibbonPanelMenuBar::OnDestroy();
}

// Reports the background as erased without touching it, so the class brush does not flash up
// before the painting.
BOOL CDovoRibbonBackstageView::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoRibbonBackstageView::PostNcDestroy() {
  CDovoRibbonPanelMenuBar::PostNcDestroy();
  // The last step of the window's life; no member may be used after it.
  if (m_bDeleteWithWindow) delete this;
}

void CDovoRibbonBackstageView::HideFrameWindows(CFrameWnd& frame) {
  const HWND ribbon = GetTopLevelRibbonBar()->GetSafeHwnd();
  m_hiddenWindows.clear();
  for (HWND child = ::GetWindow(frame.GetSafeHwnd(), GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    // The window's own style bit is tested because IsWindowVisible would also report FALSE for
    // each child of a frame that is itself not shown. Windows that were hidden already stay off
    // the list, so closing the view does not bring them up.
    if (child == ribbon || child == GetSafeHwnd() || (::GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    m_hiddenWindows.push_back(child);
    // A status bar hidden for a while does not ask the frame to lay out again.
    auto* statusBar = dynamic_cast<CDovoRibbonStatusBar*>(CWnd::FromHandlePermanent(child));
    // The flag is raised just around the hiding, so later changes to the status bar are treated
    // normally.
    if (statusBar != nullptr) statusBar->m_bTemporaryHidden = TRUE;
    ::ShowWindow(child, SW_HIDE);
    if (statusBar != nullptr) statusBar->m_bTemporaryHidden = FALSE;
  }
  AfterFrameWindowsChanged(frame, TRUE);
}

void CDovoRibbonBackstageView::RestoreFrameWindows(CFrameWnd& frame) {
  for (HWND hidden : m_hiddenWindows) {
    // A window destroyed or moved elsewhere meanwhile is no longer the view's to show.
    if (::IsWindow(hidden) && ::GetAncestor(hidden, GA_PARENT) == frame.GetSafeHwnd()) {
      ::ShowWindow(hidden, SW_SHOWNOACTIVATE);
    }
  }
  // With the list emptied, a second call has no window left to show.
  m_hiddenWindows.clear();
  AfterFrameWindowsChanged(frame, FALSE);
}

void CDovoRibbonBackstageView::RiseOverTabbedDocuments(CFrameWnd& frame) {
  // Made after the frame's other windows, the view lies under them; the
  // windows of tabbed documents come and go while it is open.
  auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(&frame);
  if (mdiFrame == nullptr || !mdiFrame->GetMDIClientMode(nullptr)) return;
  SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

// Runs for both opening and closing, after the children have been hidden or shown, so that the
// frame's new layout counts the right windows. When closing, the frame is handed a null view,
// which also brings its floating windows back.
void CDovoRibbonBackstageView::AfterFrameWindowsChanged(CFrameWnd& frame, BOOL bShown) {
  frame.RecalcLayout();
  CDovoRibbonBackstageView* view = bShown ? this : nullptr;
  // The frame is of one class or the other; the second is tried only when the first does not
  // match, and a frame of neither kind is left alone.
  if (!TellLibraryFrame<CDovoFrameWnd>(frame, view)) TellLibraryFrame<CDovoMDIFrameWnd>(frame, view);
  if (bShown) RiseOverTabbedDocuments(frame);
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  // On closing, a ribbon that no longer counts the view as active is not told a second time.
  if (bShown || ribbon->IsBackstageViewActive()) ribbon->SetBackstageViewActive(bShown);
  if (!bShown) {
    if (CDovoRibbonMainButton* button = ribbon->GetApplicationButton()) button->m_bIsDroppedDown = FALSE;
  }
  // SWP_FRAMECHANGED makes the frame work out its non-client area anew although its size is
  // unchanged.
  frame.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ribbon->ForceRecalcLayout();
  ribbon->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

BOOL CDovoRibbonBackstageView::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    if (pMsg->wParam == VK_ESCAPE) {
      // The message is sent, not posted, so the view may be gone when the call returns; the method
      // leaves at once without using a member.
      SendMessage(WM_CLOSE);
      return TRUE;
    }
    // The focus is noted before the panel sees the key, to tell afterwards whether the key moved
    // it. A key the panel handled stops here, one that only moved the focus goes on to normal
    // dispatch, and the rest get the base class's treatment.
    const HWND focus = ::GetFocus();
    if (OnKey(static_cast<UINT>(pMsg->wParam))) return TRUE;
    // A key that took the focus into a page is done with the view.
    if (::GetFocus() != focus) return FALSE;
  }
  return CDovoRibbonPanelMenuBar::PreTranslateMessage(pMsg);
}

BOOL CDovoRibbonBackstageView::OnKey(UINT nChar) { return m_pPanel != nullptr && m_pPanel->OnKey(nChar); }

void CDovoRibbonBackstageView::Deactivate() {
  // Set before the base class deactivates the view, so the flag is in place should the focus
  // return to the ribbon during that call.
  if (CDovoRibbonBar* ribbon = GetTopLevelRibbonBar()) ribbon->m_bNoKeyTipsOnNextFocus = TRUE;
  CDovoRibbonPanelMenuBar::Deactivate();
}

void CDovoRibbonBackstageView::OnMouseMove(UINT nFlags, CPoint point) {
  // Calls the handler further up the hierarchy directly and so passes over the one of the
  // immediate base class; the panel is served below instead.
  CDovoPopupMenuBar::OnMouseMove(nFlags, point);
  if (m_pPanel == nullptr) return;
  // Windows reports a leave once per request, so the request is made on the first move and again
  // only after a leave has cleared the flag.
  if (!m_bTrackingLeave) {
    m_bTrackingLeave = TRUE;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
    ::TrackMouseEvent(&track);
  }
  m_pPanel->MouseMove(TRUE, point);
}

void CDovoRibbonBackstageView::OnMouseLeave() {
  m_bTrackingLeave = FALSE;
  // The point (-1, -1) lies outside the client area, so no element is under the pointer.
  if (m_pPanel != nullptr) m_pPanel->MouseMove(FALSE, CPoint(-1, -1));
}

void CDovoRibbonBackstageView::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoPopupMenuBar::OnLButtonDown(nFlags, point);
  if (m_pPanel == nullptr) return;
  if (CDovoBaseRibbonElement* dropped = m_pPanel->GetDroppedDown()) dropped->ClosePopupMenu();
  // The highlight is brought up to date at the pressed point first, because the next line takes
  // the highlighted element for the pressed one.
  m_pPanel->MouseMove(TRUE, point);
  CDovoBaseRibbonElement* pressed = m_pPanel->GetHighlighted();
  auto* panel = dynamic_cast<CDovoRibbonBackstageViewPanel*>(m_pPanel);
  if (panel != nullptr && pressed != nullptr && !pressed->IsDisabled()) panel->OnPointerPressed();
  // A press on the application button's place closes the view, and this object with it.
  if (panel != nullptr) {
    panel->MouseButtonPressed(point);
  } else {
    m_pPanel->MouseButtonDown(point);
  }
}

void CDovoRibbonBackstageView::OnLButtonUp(UINT nFlags, CPoint point) {
  CDovoPopupMenuBar::OnLButtonUp(nFlags, point);
  if (m_pPanel == nullptr) return;
  // The handle is copied because the object may be deleted during the release; the copy can still
  // be tested afterwards, a member could not.
  const HWND window = GetSafeHwnd();
  m_pPanel->MouseButtonUp(point);
  // A command that closed the view leaves nothing to light up.
  if (!::IsWindow(window)) return;
  CPoint cursor;
  // The position is read afresh, since the pointer may have moved while the command ran.
  m_pfnGetCursorPos(&cursor);
  ScreenToClient(&cursor);
  CRect client;
  GetClientRect(client);
  m_pPanel->MouseMove(client.PtInRect(cursor), cursor);
}

BOOL CDovoRibbonBackstageView::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
  CScrollBar& scrollBar = GetVerticalScrollBar();
  if (scrollBar.GetSafeHwnd() == nullptr || !scrollBar.IsWindowVisible()) return FALSE;
  // An open popup menu swallows the wheel, so the page does not scroll away beneath it.
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return TRUE;
  // What is left of a turn too small for a step stays in the member for the next message. A result
  // of -2 sends two line-down messages, and 2 sends two line-up messages.
  const int steps = CDovoRibbonPanelMenu::TakeWheelSteps(m_nWheelRemainder, zDelta);
  const WPARAM code = steps < 0 ? SB_LINEDOWN : SB_LINEUP;
  for (int step = 0; step < std::abs(steps); ++step) {
    // The bar's handle goes along because the scroll handler accepts only messages that name this
    // bar.
    SendMessage(WM_VSCROLL, code, reinterpret_cast<LPARAM>(scrollBar.GetSafeHwnd()));
  }
  return TRUE;
}

// Gives screen coordinates while the view has no window, and the parent's client coordinates once
// it has one. With a ribbon top of 100, a caption of 30 and tabs of 24, the view begins at 154;
// the other three sides are those of the frame's client area. Without a frame the rectangle is
// empty.
void CDovoRibbonBackstageView::CalcViewRect(CRect& rect) const {
  rect.SetRectEmpty();
  CFrameWnd* frame = GetRibbonFrame();
  if (frame == nullptr) return;
  // The tab row stays visible: it holds the button that closes the view.
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  CRect ribbonRect;
  ribbon->GetWindowRect(ribbonRect);
  frame->GetClientRect(rect);
  frame->ClientToScreen(rect);
  rect.top = ribbonRect.top + ribbon->GetCaptionHeight() + ribbon->GetTabsHeight();
  CWnd* parent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
  if (parent != nullptr) parent->ScreenToClient(rect);
}

// Lays the panel out twice: first over the whole client area to learn the content's size, then
// shifted by the offsets within the room the bars leave. Take a client of 800 by 600, content of
// 900 by 700 and bars 17 thick: 783 by 583 remains, and each offset may run from 0 to 117.
void CDovoRibbonBackstageView::AdjustLocations() {
  auto* panel = dynamic_cast<CDovoRibbonBackstageViewPanel*>(m_pPanel);
  if (GetSafeHwnd() == nullptr || panel == nullptr) return;
  CClientDC dc(this);
  RibbonFont font(dc, GetTopLevelRibbonBar());
  CRect client;
  GetClientRect(client);
  // A first layout chooses the page and makes its dialog, which tells the room it needs.
  panel->Reposition(&dc, client);
  const CSize contentSize = panel->GetContentSize();
  const int contentWidth = contentSize.cx;
  const int contentHeight = contentSize.cy;
  const BOOL vertical = client.Height() < contentHeight && GetVerticalScrollBar().GetSafeHwnd() != nullptr;
  const BOOL horizontal = client.Width() < contentWidth && m_wndScrollBarHorz.GetSafeHwnd() != nullptr;
  CRect shown = client;
  if (vertical) shown.right -= ::GetSystemMetrics(SM_CXVSCROLL);
  if (horizontal) shown.bottom -= ::GetSystemMetrics(SM_CYHSCROLL);
  // The upper limit cannot be negative: a bar is shown only if the content exceeds the client
  // area, and the room shown is no larger than that. An offset too large after the view has grown
  // is pulled back here, and without a bar it returns to 0.
  m_nVerticalOffset = vertical ? std::clamp(m_nVerticalOffset, 0, contentHeight - static_cast<int>(shown.Height())) : 0;
  m_nHorizontalOffset =
      horizontal ? std::clamp(m_nHorizontalOffset, 0, contentWidth - static_cast<int>(shown.Width())) : 0;
  PlaceScrollBar(GetVerticalScrollBar(), vertical, CRect(shown.right, client.top, client.right, shown.bottom),
                 contentHeight, shown.Height(), m_nVerticalOffset);
  PlaceScrollBar(m_wndScrollBarHorz, horizontal, CRect(client.left, shown.bottom, shown.right, client.bottom),
                 contentWidth, shown.Width(), m_nHorizontalOffset);
  // The square between two bars belongs to neither; it is painted white.
  panel->m_rectWhite = vertical && horizontal ? CRect(shown.right - 1, shown.bottom - 1, client.right, client.bottom)
                                              : CRect(0, 0, 0, 0);
  const int left = client.left - m_nHorizontalOffset;
  const int top = client.top - m_nVerticalOffset;
  // The width is that of the content where it is wider than the room, so at an offset of 50 a
  // content of 900 spans -50 to 850. The bottom stays at the visible edge, even when the top has
  // been scrolled above the client area.
  panel->Reposition(&dc,
                    CRect(left, top, left + std::max(static_cast<int>(shown.Width()), contentWidth), shown.bottom));
  panel->OnAfterChangeRect(&dc);
  // The commands column the bar draws over its caption follows the pages.
  if (CDovoRibbonBar* bar = GetTopLevelRibbonBar()) bar->SetScrollOffset(m_nHorizontalOffset);
}

void CDovoRibbonBackstageView::PlaceScrollBar(CScrollBar& scrollBar, BOOL bShow, const CRect& rect, int nRange,
                                              int nPage, int nPosition) {
  if (scrollBar.GetSafeHwnd() == nullptr) return;
  if (!bShow) {
    scrollBar.ShowWindow(SW_HIDE);
    return;
  }
  scrollBar.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // The page size makes the thumb proportional and ends the travel early: for a range of 700 and a
  // page of 583, Windows stops at 700 - 583 + 1 = 118, and the layout's clamp brings that back to
  // 117.
  SCROLLINFO info{
      sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, nRange, static_cast<UINT>(nPage), nPosition, 0};
  scrollBar.SetScrollInfo(&info, TRUE);
}

void CDovoRibbonBackstageView::DoPaint(CDC* pDC) { PaintShown(pDC, m_pPanel); }

void CDovoRibbonBackstageView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  // Messages from other bars, or with no bar at all, are not about the view's offset and go to the
  // base class.
  if (pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != m_wndScrollBarHorz.GetSafeHwnd()) {
    CDovoRibbonPanelMenuBar::OnHScroll(nSBCode, nPos, pScrollBar);
    return;
  }
  Scroll(m_wndScrollBarHorz, m_nHorizontalOffset, nSBCode, nPos);
}

void CDovoRibbonBackstageView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != GetVerticalScrollBar().GetSafeHwnd()) {
    CDovoRibbonPanelMenuBar::OnVScroll(nSBCode, nPos, pScrollBar);
    return;
  }
  Scroll(GetVerticalScrollBar(), m_nVerticalOffset, nSBCode, nPos);
}

void CDovoRibbonBackstageView::Scroll(CScrollBar& scrollBar, int& nOffset, UINT nSBCode, UINT nPos) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  scrollBar.GetScrollInfo(&info, SIF_ALL);
  // A range the page all but covers has nothing to scroll.
  if (info.nMax - static_cast<int>(info.nPage) < 2) return;
  const int thumb = static_cast<int>(nPos);
  const int position = RibbonScrolledPosition(info, nSBCode, dovoGlobalData.m_textHeight, thumb, thumb);
  if (position == nOffset) return;
  // The reference leads to the member for this direction, so the layout that follows reads the new
  // value, and may still clamp it.
  nOffset = position;
  AdjustLocations();
  // The page's dialog moves with the commands.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CDovoRibbonBackstageView::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  if (m_pPanel != nullptr) {
    CDovoRibbonCmdUI state;
    state.m_pOther = this;
    // The panel's elements are updated one after another through a single state object, with the
    // view entered as the window concerned.
    for (int index = 0; index < m_pPanel->GetCount(); ++index) {
      m_pPanel->GetElement(index)->OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
    }
  }
  CDovoRibbonPanelMenuBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}
