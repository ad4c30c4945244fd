/*
 * Creates a dockable bar, works out its inner area, copies its state to another bar and takes it
 * out of the docking structures when its window goes. Creation also seeds the remembered docked
 * and floating rectangles, which later docking and floating start from. Layout requests go to the
 * dock row if there is one, or else to the mini frame.
 */
#include "ui/bars/CDovoControlBar.h"

#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockingBarsMap.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoBaseTabWnd.h"

namespace {

// The room a gripper takes at the start of a docked bar.
constexpr int kGripperSpace = 7;

}  // namespace

IMPLEMENT_DYNCREATE(CDovoControlBar, CDovoBaseControlBar)

BEGIN_MESSAGE_MAP(CDovoControlBar, CDovoBaseControlBar)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_CANCELMODE()
ON_WM_CHAR()
ON_WM_NCDESTROY()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CDovoControlBar::CDovoControlBar() : m_pMiniFrameRTC(RUNTIME_CLASS(CDovoMiniFrameWnd)) {}

BOOL CDovoControlBar::Create(LPCTSTR className, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                             DWORD behaviourStyle, CCreateContext* context) {
  return CreateEx(0, className, style, rect, parent, id, behaviourStyle, context);
}

BOOL CDovoControlBar::CreateEx(DWORD exStyle, LPCTSTR className, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                               DWORD behaviourStyle, CCreateContext* context) {
  CString windowClass = className;
  if (className == nullptr) windowClass = dovoGlobalData.RegisterWindowClass(L"DOVOControlBar");
  // Set before the window exists, because OnNcDestroy removes the bar from the map by this id,
  // even if creation fails halfway.
  m_nID = static_cast<int>(id);
  if (!CDovoBaseControlBar::CreateEx(exStyle, windowClass, nullptr, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect,
                                     parent, id, behaviourStyle, context)) {
    return FALSE;
  }
  CRect screenRect = rect;
  // The remembered rectangles are in screen coordinates: with the parent's client area at (100,
  // 50), a bar at (10, 10, 210, 40) is remembered as (110, 60, 310, 90).
  if (parent != nullptr) parent->ClientToScreen(screenRect);
  // A docked rectangle that is already known is kept; the creation rectangle merely fills an empty
  // one.
  if (m_recentDockInfo.m_recentMiniFrameInfo.m_rectDockedRect.IsRectEmpty()) {
    m_recentDockInfo.m_recentMiniFrameInfo.m_rectDockedRect = screenRect;
  }
  if (m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect.IsRectEmpty())
    m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect = screenRect;
  // Unlike the docked ones, the floating rectangle is replaced by any creation rectangle that is
  // not empty.
  if (!screenRect.IsRectEmpty()) m_recentDockInfo.m_rectRecentFloatingRect = screenRect;
  SetOwner(parent);
  UpdateStoredRect();
  return TRUE;
}

void CDovoControlBar::SetBorders(int left, int top, int right, int bottom, BOOL transparent) {
  m_nLeftBorder = left;
  m_nTopBorder = top;
  m_nRightBorder = right;
  m_nBottomBorder = bottom;
  m_bTransparentBorders = transparent;
}

void CDovoControlBar::SetBorders(LPCRECT borders, BOOL transparent) {
  SetBorders(borders->left, borders->top, borders->right, borders->bottom, transparent);
}

// With the default borders, a gripper and no border styles, a horizontal bar of (0, 0, 200, 30)
// gives (13, 2, 194, 28): 6 and 2 for the borders, then 7 for the gripper. The same bar standing,
// (0, 0, 30, 200), gives (2, 13, 28, 194).
void CDovoControlBar::CalcInsideRect(CRect& rect, BOOL horizontal) const {
  const DWORD style = GetBarStyle();
  // The one-pixel edge lines count just for a bar that is neither floating nor a tab.
  if (!IsFloating() && !IsTabbed()) {
    if ((style & CBRS_BORDER_LEFT) != 0) rect.left++;
    if ((style & CBRS_BORDER_TOP) != 0) rect.top++;
    if ((style & CBRS_BORDER_RIGHT) != 0) rect.right--;
    if ((style & CBRS_BORDER_BOTTOM) != 0) rect.bottom--;
  }
  const BOOL gripper = (style & CBRS_GRIPPER) != 0 && (style & CBRS_FLOATING) == 0;
  if (horizontal) {
    rect.DeflateRect(m_nLeftBorder, m_nTopBorder, m_nRightBorder, m_nBottomBorder);
    if (gripper) {
      // In a right-to-left window the gripper's room comes off the right end.
      if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
        rect.right -= kGripperSpace;
      } else {
        rect.left += kGripperSpace;
      }
    }
    return;
  }
  // The borders turn with the bar.
  rect.DeflateRect(m_nTopBorder, m_nLeftBorder, m_nBottomBorder, m_nRightBorder);
  if (gripper) rect.top += kGripperSpace;
}

void CDovoControlBar::CopyState(CDovoBaseControlBar* other) {
  CDovoBaseControlBar::CopyState(other);
  auto* source = dynamic_cast<CDovoControlBar*>(other);
  // A source of another class has given its base part by now; the docking state below exists only
  // in this class.
  if (source == nullptr) return;
  m_bFirstDockingSwitch = source->m_bFirstDockingSwitch;
  m_bSecondDockingSwitch = source->m_bSecondDockingSwitch;
  m_bAutoHideText = source->m_bAutoHideText;
  // Asked through the virtual method, so a derived bar that computes its minimum passes on the
  // computed size.
  source->GetMinSize(m_minSize);
  m_recentDockInfo = source->m_recentDockInfo;
  m_rectSavedDockedRect = source->m_rectSavedDockedRect;
  m_bRecentFloatingState = source->m_bRecentFloatingState;
}

void CDovoControlBar::GetBarName(CString& name) const {
  // Without a window the caller's string stays as it was, so it should hold a usable default.
  if (GetSafeHwnd() == nullptr) return;
  GetWindowText(name);
}

void CDovoControlBar::RecalcLayout() {
  // In a dock row it is enough to record the new place. A bar outside a row has its mini frame lay
  // out, unless a tab window stands between them.
  if (m_dockRow != nullptr) {
    UpdateStoredRect();
    return;
  }
  CDovoMiniFrameWnd* miniFrame = GetParentMiniFrame();
  if (miniFrame != nullptr && dynamic_cast<CDovoBaseTabWnd*>(GetParent()) == nullptr) miniFrame->RecalcLayout();
}

void CDovoControlBar::OnNcDestroy() {
  // The tabs of a tabbed pane are bars too, and leave the map as they go.
  CDovoDockingBarsMap::RemoveBar(static_cast<UINT>(m_nID));
  if (CDovoMiniFrameWnd* miniFrame = GetParentMiniFrame()) miniFrame->RemoveControlBar(this, FALSE);
  // A bar that goes leaves its row, which would otherwise keep a dangling pointer.
  if (CDovoDockBar* dockBar = GetParentDockBar()) dockBar->RemoveControlBar(this);
  // Has to come last: the CWnd part detaches the handle and calls PostNcDestroy, where a bar may
  // delete itself.
  CDovoBaseControlBar::OnNcDestroy();
}

CDovoDockManager* CDovoControlBar::DockSiteManager() const {
  CFrameWnd* site = GetDockSite();
  // Null for a bar without a dock site, so callers have to test the result.
  return site != nullptr ? dovoGlobalUtils.GetDockManager(site) : nullptr;
}
