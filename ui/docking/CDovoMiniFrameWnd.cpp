/*
 * Keeps a floating popup frame in step with the one bar it hosts. The host is held as a window
 * handle, m_hHostedBar, and turned back into an object at each use; while none is set, the frame's
 * first child window stands in. Adding, removing or replacing a bar also updates a process-wide
 * map from control id to window, which FindFloatingBarByID reads. The frame objects themselves are
 * listed separately, from constructor to destructor. Removing the hosted bar does not destroy the
 * frame directly but posts it a message to check whether it is empty.
 */
#include "ui/docking/CDovoMiniFrameWnd.h"

#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/DovoFrameCloseCheck.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/menus/CDovoMenuBar.h"

// VERSIONABLE_SCHEMA lets loading code see the stored schema number and handle older records,
// where the archive would otherwise reject a mismatch.
IMPLEMENT_SERIAL(CDovoMiniFrameWnd, CMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

namespace {

// Floating bars by control id; the frames enter and remove them.
CMap<UINT, UINT, HWND, HWND>& FloatingBars() {
  static CMap<UINT, UINT, HWND, HWND> bars;
  return bars;
}

// A toolbar whose customize button lets the user add and remove buttons.
BOOL OffersAddRemove(const CWnd* bar) {
  auto* toolBar = dynamic_cast<const CDovoToolBar*>(bar);
  return toolBar != nullptr && toolBar->GetCustomizeButton() != nullptr && toolBar->m_customizeOptions.quickCustomize;
}

}  // namespace

CDovoMiniFrameWnd::CDovoMiniFrameWnd() {
  // The object is listed before it has a window, so code that walks this list must allow for a
  // null handle, as RedrawAll does.
  GetMiniFrames().AddTail(this);
  RecalcCaptionHeight();
}

CDovoMiniFrameWnd::~CDovoMiniFrameWnd() {
  RemoveAllButtons();
  CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*>& frames = GetMiniFrames();
  POSITION position = frames.Find(this);
  if (position != nullptr) frames.RemoveAt(position);
}

void CDovoMiniFrameWnd::RedrawAll() {
  CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*>& frames = GetMiniFrames();
  for (POSITION position = frames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = frames.GetNext(position);
    if (frame->GetSafeHwnd() == nullptr) continue;
    // RDW_FRAME is needed because the caption and borders lie in the non-client area, which a
    // plain invalidation leaves out.
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  }
}

BOOL CDovoMiniFrameWnd::Create(LPCTSTR title, DWORD style, const RECT& rect, CWnd* owner) {
  return CreateEx(0, title, style, rect, owner);
}

BOOL CDovoMiniFrameWnd::CreateEx(DWORD exStyle, LPCTSTR title, DWORD style, const RECT& rect, CWnd* owner) {
  CDovoDockManager* manager = nullptr;
  if (owner != nullptr) {
    // A frame without a dock manager could not take the frame back.
    manager = m_pDockManager != nullptr ? m_pDockManager : dovoGlobalUtils.GetDockManager(owner);
    if (dynamic_cast<CFrameWnd*>(owner) == nullptr || manager == nullptr) return FALSE;
    m_hDockSite = owner->GetSafeHwnd();
    if ((owner->GetExStyle() & WS_EX_LAYOUTRTL) != 0) exStyle |= WS_EX_LAYOUTRTL;
  }
  const CString windowClass = dovoGlobalData.RegisterWindowClass(L"DOVOMiniFrame");
  if (!CMiniFrameWnd::CreateEx(exStyle, windowClass, title, style | WS_POPUP, rect, owner, 0)) return FALSE;
  // The manager learns of the frame only after the window exists, so a failed creation leaves no
  // entry behind. A frame without an owner is not entered at all.
  if (manager != nullptr) manager->AddMiniFrame(this);
  m_dragFrame.InitFrame(this);
  return TRUE;
}

BOOL CDovoMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  // Ties the frame's active look to that of its parent window.
  cs.style |= MFS_SYNCACTIVE;
  return CMiniFrameWnd::PreCreateWindow(cs);
}

CDovoDockManager* CDovoMiniFrameWnd::GetDockManager() const {
  if (m_pDockManager != nullptr) return m_pDockManager;
  return m_hDockSite != nullptr ? dovoGlobalUtils.GetDockManager(CWnd::FromHandle(m_hDockSite)) : nullptr;
}

CWnd* CDovoMiniFrameWnd::GetFirstControlBar() const {
  // Once set, the handle settles the answer: if it has no permanent CWnd the result is null, and
  // the first child is not tried.
  if (m_hHostedBar != nullptr) return CWnd::FromHandlePermanent(m_hHostedBar);
  if (GetSafeHwnd() == nullptr) return nullptr;
  return CWnd::FromHandlePermanent(::GetWindow(GetSafeHwnd(), GW_CHILD));
}

CDovoBaseControlBar* CDovoMiniFrameWnd::GetControlBar() const {
  return dynamic_cast<CDovoBaseControlBar*>(GetFirstControlBar());
}

int CDovoMiniFrameWnd::GetVisibleBarCount() const {
  const CWnd* bar = GetFirstControlBar();
  // This tests the bar's own WS_VISIBLE bit, so a shown bar counts even while the frame around it
  // is hidden. ControlBarFromPoint uses IsWindowVisible instead, which also requires visible
  // parents.
  return bar != nullptr && (bar->GetStyle() & WS_VISIBLE) != 0 ? 1 : 0;
}

CWnd* CDovoMiniFrameWnd::GetFirstVisibleBar() const {
  return GetVisibleBarCount() == 1 ? GetFirstControlBar() : nullptr;
}

BOOL CDovoMiniFrameWnd::IsToolBarHost() const {
  CWnd* bar = GetFirstControlBar();
  // With no bar to inspect, the kind noted by the last AddControlBar answers; before the first one
  // it is TRUE.
  if (bar == nullptr) return m_bToolBarHost;
  return dynamic_cast<CDovoToolBar*>(bar) != nullptr;
}

BOOL CDovoMiniFrameWnd::CanBeDockedToBar(const CDovoDockingControlBar* target) const {
  const CDovoBaseControlBar* bar = GetControlBar();
  return target != nullptr && bar != nullptr && target->CanAcceptBar(bar);
}

void CDovoMiniFrameWnd::MoveFrameBy(CSize offset) {
  CRect window;
  GetWindowRect(window);
  window.OffsetRect(offset);
  MoveWindow(window, TRUE);
}

BOOL CDovoMiniFrameWnd::IsPaneKind() const {
  const CDovoBaseControlBar* bar = GetControlBar();
  return bar != nullptr && bar->CanBeAttached();
}

CDovoBaseControlBar* CDovoMiniFrameWnd::ControlBarFromPoint(CPoint screen, int /*sensitivity*/, BOOL checkVisible) {
  CDovoBaseControlBar* bar = GetControlBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return nullptr;
  CRect rect;
  bar->GetWindowRect(rect);
  if (!rect.PtInRect(screen)) return nullptr;
  return !checkVisible || bar->IsWindowVisible() ? bar : nullptr;
}

void CDovoMiniFrameWnd::CalcExpectedDockedRect(CWnd* /*wndToDock*/, CPoint /*screen*/, CRect& result, BOOL& drawTab,
                                               CDovoDockingControlBar** /*targetBar*/) {
  result.SetRectEmpty();
  drawTab = FALSE;
}

int CDovoMiniFrameWnd::GetDockingMode() const {
  const CDovoBaseControlBar* bar = GetControlBar();
  return bar != nullptr ? bar->GetDockMode() : CDovoDockManager::GetDockMode();
}

void CDovoMiniFrameWnd::GetCaptionText(CString& text) const {
  text.Empty();
  if (const CWnd* bar = GetFirstControlBar()) bar->GetWindowText(text);
}

void CDovoMiniFrameWnd::AddControlBar(CDovoBaseControlBar* bar) {
  m_bToolBarHost = dynamic_cast<CDovoToolBar*>(bar) != nullptr;
  // The bar already hosted needs no second setup. A bar without a window, given to a frame with no
  // host, also stops here, since both handles are null.
  if (bar->GetSafeHwnd() == m_hHostedBar) return;
  m_hHostedBar = bar->GetSafeHwnd();
  CString name;
  bar->GetWindowText(name);
  SetWindowText(name);
  for (const WPARAM size : {ICON_SMALL, ICON_BIG}) {
    // A bar without an icon answers 0, and setting 0 clears the frame's icon, so one from an
    // earlier bar does not linger.
    const LRESULT icon = bar->SendMessage(WM_GETICON, size, 0);
    SendMessage(WM_SETICON, size, icon);
  }
  AddRemoveBarFromGlobalList(bar, TRUE);
  // The borders follow the kind of bar the frame holds.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);

  // A closable toolbar gets the close button, plus the menu button if its buttons can be added and
  // removed; a closable pane gets close alone. A pane that cannot close keeps the buttons already
  // asked for, and a toolbar that cannot close changes nothing here.
  if (bar->CanBeClosed()) {
    if (m_bToolBarHost) {
      SetCaptionButtons(OffersAddRemove(bar) ? kButtonClose | kButtonMenu : kButtonClose);
    } else {
      SetCaptionButtons(kButtonClose);
    }
  } else if (!m_bToolBarHost) {
    SetCaptionButtons(m_dwButtonFlags);
  }
  // This comes last so that a menu bar with a customize button ends with a request for the menu
  // button alone, even if close was requested above.
  if (dynamic_cast<CDovoMenuBar*>(bar) != nullptr && static_cast<CDovoToolBar*>(bar)->GetCustomizeButton() != nullptr) {
    SetCaptionButtons(kButtonMenu);
  }
  StartRollUpTimer();
}

void CDovoMiniFrameWnd::RemoveControlBar(CDovoBaseControlBar* bar, BOOL destroy, BOOL hideWhenEmpty) {
  m_bHideWhenEmpty = hideWhenEmpty;
  // The map entry must go while the bar still has its window: the helper refuses a bar without
  // one, so after DestroyWindow the id would stay mapped to a dead handle.
  AddRemoveBarFromGlobalList(bar, FALSE);
  if (bar->GetSafeHwnd() == m_hHostedBar) m_hHostedBar = nullptr;
  StopRollUpTimer();
  if (destroy) bar->DestroyWindow();
  // The leaving bar may still be a child here: only a hosted bar remains.
  if (m_hHostedBar != nullptr) return;
  // Posted rather than sent, so the frame still exists when this call returns to its caller.
  PostMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
}

void CDovoMiniFrameWnd::ReplaceControlBar(CDovoBaseControlBar* oldBar, CDovoBaseControlBar* newBar) {
  // The old bar leaves the map before the new one enters. If both share an id, the reverse order
  // would erase the new bar's entry, because removal goes by id alone.
  AddRemoveBarFromGlobalList(oldBar, FALSE);
  if (oldBar->GetSafeHwnd() == m_hHostedBar) m_hHostedBar = newBar->GetSafeHwnd();
  AddRemoveBarFromGlobalList(newBar, TRUE);
  StartRollUpTimer();
}

void CDovoMiniFrameWnd::ValidateHostedBar() {
  if (m_hHostedBar == nullptr) return;
  if (!::IsWindow(m_hHostedBar)) {
    m_hHostedBar = nullptr;
    return;
  }
  if (::GetDlgCtrlID(m_hHostedBar) != -1) return;
  // A tabbed pane has no id of its own and lives while it holds a tab.
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(CWnd::FromHandlePermanent(m_hHostedBar));
  // Only the frame's own handle is cleared; the map of floating bars is left as it is.
  if (tabbed == nullptr || tabbed->GetTabsNum() == 0) m_hHostedBar = nullptr;
}

BOOL CDovoMiniFrameWnd::AddRemoveBarFromGlobalList(CDovoBaseControlBar* bar, BOOL add) {
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  const int id = bar->GetDlgCtrlID();
  if (id == -1) {
    // A tabbed pane floats with its tabs, which are found by their own ids.
    auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(bar);
    if (tabbed == nullptr) return FALSE;
    CObList tabs;
    tabbed->GetControlBarList(tabs);
    for (POSITION position = tabs.GetHeadPosition(); position != nullptr;) {
      auto* tab = dynamic_cast<CDovoBaseControlBar*>(tabs.GetNext(position));
      // Only tabs with an id of their own are passed on, so the recursion goes one level deep.
      if (tab != nullptr && tab->GetDlgCtrlID() != -1) AddRemoveBarFromGlobalList(tab, add);
    }
    return TRUE;
  }
  if (add) {
    // SetAt overwrites, so when two bars share an id the one entered last is found.
    FloatingBars().SetAt(static_cast<UINT>(id), bar->GetSafeHwnd());
  } else {
    FloatingBars().RemoveKey(static_cast<UINT>(id));
  }
  return TRUE;
}

CDovoBaseControlBar* CDovoMiniFrameWnd::FindFloatingBarByID(UINT id) {
  HWND window = nullptr;
  if (!FloatingBars().Lookup(id, window)) return nullptr;
  // A handle with no permanent CWnd gives null, the same answer as an unknown id.
  return dynamic_cast<CDovoBaseControlBar*>(CWnd::FromHandlePermanent(window));
}

void CDovoMiniFrameWnd::GetFloatingBars(CObList& bars, CRuntimeClass* barClass, BOOL tabsToo) {
  CList<HWND, HWND>& windows = GetFrameWindows();
  for (POSITION position = windows.GetHeadPosition(); position != nullptr;) {
    auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(CWnd::FromHandlePermanent(windows.GetNext(position)));
    if (frame == nullptr) continue;
    CObList held;
    if (auto* multi = dynamic_cast<CDovoMultiMiniFrameWnd*>(frame)) {
      // AddTail only copies the entries but takes a non-const list, hence the cast.
      held.AddTail(const_cast<CObList*>(&multi->GetControlBars()));
    } else if (CDovoBaseControlBar* bar = frame->GetControlBar()) {
      held.AddTail(bar);
    }
    for (POSITION bar = held.GetHeadPosition(); bar != nullptr;) {
      auto* floating = static_cast<CDovoBaseControlBar*>(held.GetNext(bar));
      auto* tabbed = tabsToo ? dynamic_cast<CDovoBaseTabbedBar*>(floating) : nullptr;
      if (tabbed != nullptr) {
        tabbed->GetControlBarList(bars, barClass);
      } else if (barClass == nullptr || floating->GetRuntimeClass() == barClass) {
        bars.AddTail(floating);
      }
    }
  }
}

BOOL CDovoMiniFrameWnd::CanBeClosed() const {
  // The bar is asked first; if it refuses, or there is none, the dock site's frame is not
  // consulted.
  if (!HostedBarCanBeClosed()) return FALSE;
  return DovoFrameLetsMiniFrameClose(CWnd::FromHandle(m_hDockSite), const_cast<CDovoMiniFrameWnd*>(this));
}

BOOL CDovoMiniFrameWnd::HostedBarCanBeClosed() const {
  CDovoBaseControlBar* bar = GetControlBar();
  return bar != nullptr && bar->CanBeClosed();
}

void CDovoMiniFrameWnd::CloseMiniFrame() {
  // The frame is hidden before its bar, so the bar's own hiding happens out of sight. Nothing here
  // destroys the frame or clears the hosted handle.
  ShowWindow(SW_HIDE);
  if (CDovoBaseControlBar* bar = GetControlBar()) bar->ShowControlBar(FALSE, FALSE, FALSE);
}

void CDovoMiniFrameWnd::CreateButtonTips() {
  // Without a tip control the two updates have nothing to fill, so a failure ends here.
  if (!CDovoTooltipManager::CreateToolTip(m_pButtonTips, this, kTooltipType)) return;
  UpdateTooltips(TRUE);
  UpdateTooltipRects();
}
