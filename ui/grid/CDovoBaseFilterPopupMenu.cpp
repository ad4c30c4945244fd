#include "ui/grid/CDovoBaseFilterPopupMenu.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"

// The popup menu keeps no class record of its own: the window class above it
// stands for it.
IMPLEMENT_DYNAMIC(CDovoBaseFilterPopupMenu, CDovoWnd)

CDovoBaseFilterPopupMenu* CDovoBaseFilterPopupMenu::s_pOpenMenu = nullptr;

BEGIN_MESSAGE_MAP(CDovoBaseFilterPopupMenu, CDovoPopupMenu)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_WINDOWPOSCHANGING()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

// The resize gripper adds its own height to the minimum the popup is given.
const int kGripperAllowance = 9;

}  // namespace

CDovoBaseFilterPopupMenu::CDovoBaseFilterPopupMenu(UINT commandId, const CStringList& values)
    : m_wndList(commandId, values) {
  // The value list sits in a band under the items, as high as the dialog
  // once it exists.
  SetSideBand(0, kBandBottom);
}

int CDovoBaseFilterPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoPopupMenu::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_wndList.Create(CDovoGridFilterListDlg::kTemplateId, this)) return -1;
  m_wndList.SetFont(&dovoGlobalData.m_fontMain, FALSE);
  m_wndList.SetOwner(GetTopLevelFrame());
  m_wndList.ShowWindow(SW_SHOWNOACTIVATE);

  CRect dialog;
  m_wndList.GetWindowRect(dialog);
  m_nDialogWidth = dialog.Width() + m_wndFilterBar.GetGutterWidth();
  m_nSideBandSize = dialog.Height();
  m_wndFilterBar.SetMinWidth(m_nDialogWidth);
  RecalcLayout();

  CRect laidOut;
  GetWindowRect(laidOut);
  EnableResizing(
      CSize(std::max<int>(laidOut.Width(), m_nDialogWidth), laidOut.Height() + m_nSideBandSize - kGripperAllowance));
  RecalcLayout();
  // Known as open only once it is whole: a popup whose list failed never was.
  s_pOpenMenu = this;
  return 0;
}

void CDovoBaseFilterPopupMenu::OnDestroy() {
  if (s_pOpenMenu == this) s_pOpenMenu = nullptr;
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.DestroyWindow();
  CDovoPopupMenu::OnDestroy();
}

void CDovoBaseFilterPopupMenu::RecalcLayout(BOOL bNotify) {
  CDovoPopupMenu::RecalcLayout(bNotify);
  if (m_wndFilterBar.GetSafeHwnd() != nullptr) m_wndFilterBar.AdjustLayout();
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  const CRect rect = GetListDialogRect();
  m_wndList.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
  m_wndList.SetNoMenuItems(GetMenuItemCount() == 0);
}

// The client area less the border, the shadow and the gripper, under the
// items and right of their image gutter.
CRect CDovoBaseFilterPopupMenu::GetListDialogRect() const {
  CRect rect;
  GetClientRect(rect);
  const int border = GetBorderSize();
  rect.DeflateRect(border, border);
  if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
    rect.left += m_nShadowDepth;
  } else {
    rect.right -= m_nShadowDepth;
  }
  rect.bottom -= m_nShadowDepth;
  if (!m_rectGripper.IsRectEmpty()) {
    if (m_bGripperAtTop) {
      rect.top = std::max<int>(rect.top, m_rectGripper.bottom);
    } else {
      rect.bottom = std::min<int>(rect.bottom, m_rectGripper.top);
    }
  }
  CRect items;
  if (m_wndFilterBar.GetSafeHwnd() != nullptr) m_wndFilterBar.GetWindowRect(items);
  rect.top += m_wndFilterBar.GetCount() > 0 ? items.Height() : 0;
  rect.left += m_wndFilterBar.GetGutterWidth();
  return rect;
}

void CDovoBaseFilterPopupMenu::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  if (m_bResizing && (lpwndpos->flags & SWP_NOSIZE) == 0 && GetSafeHwnd() != nullptr) {
    CRect window;
    GetWindowRect(window);
    // The list takes whatever the user gives the popup; the layout's own
    // sizes already count the band.
    m_nSideBandSize += lpwndpos->cy - window.Height();
    m_nDialogWidth += lpwndpos->cx - window.Width();
  }
  CDovoPopupMenu::OnWindowPosChanging(lpwndpos);
}

void CDovoBaseFilterPopupMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_TAB && ::GetKeyState(VK_SHIFT) >= 0 && m_wndList.GetSafeHwnd() != nullptr) {
    m_wndList.GetSearchBox().SetFocus();
    m_wndFilterBar.RemoveHighlight();
    return;
  }
  CDovoPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDovoBaseFilterPopupMenu::Apply(CWnd* target, UINT commandId) {
  if (target != nullptr && target->GetSafeHwnd() != nullptr) target->PostMessage(WM_COMMAND, commandId, 0);
}
