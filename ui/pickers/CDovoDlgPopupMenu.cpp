/*
 * Hosts a modeless dialog in a popup that belongs to an edit. The constructor makes the dialog
 * object, but its window comes only in OnCreate, which measures it and stores its height as the
 * bottom band and its width as the bar's least width. RecalcLayout then hides the bar and fits the
 * dialog into the client area, while OnWindowPosChanging keeps both stored sizes in step with the
 * user's dragging. OnDestroy cuts the link to the edit and destroys the dialog's window before the
 * base class cleans up.
 */
#include "ui/pickers/CDovoDlgPopupMenu.h"

#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoParentEditPtr.h"
#include "ui/foundation/CDovoGlobalData.h"

BEGIN_MESSAGE_MAP(CDovoDlgPopupMenu, CDovoPopupMenu)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

namespace {

// The frame the user drags a resizable popup by.
constexpr int kResizableBorder = 9;

CDovoDialog* MakeDialog(CRuntimeClass* dialogClass) {
  if (dialogClass == nullptr) return nullptr;
  CObject* object = dialogClass->CreateObject();
  // The caller takes ownership of the dialog; an object of another class is deleted here.
  if (auto* dialog = dynamic_cast<CDovoDialog*>(object)) return dialog;
  delete object;
  return nullptr;
}

}  // namespace

CDovoDlgPopupMenu::CDovoDlgPopupMenu(CDovoEdit* pParentEdit, CRuntimeClass* pDlgClass, UINT nIDTemplate)
    : m_pCloseLink(std::make_unique<CDovoParentEditPtr>(pParentEdit)),
      m_pDlg(MakeDialog(pDlgClass)),
      m_nIDTemplate(nIDTemplate) {
  SetSideBand(0, kBandBottom);
}

// Defined here because the header only declares the classes its unique pointers delete.
CDovoDlgPopupMenu::~CDovoDlgPopupMenu() = default;

BOOL CDovoDlgPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage) {
  if (!CDovoPopupMenu::Create(pWndParent, x, y, hMenu, bLocked, bOwnMessage)) return FALSE;
  // Before this, a failed creation leaves the object to the caller.
  m_bDeleteOnDestroy = TRUE;
  return TRUE;
}

void CDovoDlgPopupMenu::PostNcDestroy() {
  CDovoPopupMenu::PostNcDestroy();
  // Must stay the last step, as no member may be touched after it.
  if (m_bDeleteOnDestroy) delete this;
}

int CDovoDlgPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  const int border = m_bResizable ? kResizableBorder : 0;
  if (CDovoPopupMenu::OnCreate(lpCreateStruct) == -1 || m_pDlg == nullptr) return -1;
  if (!m_pDlg->Create(m_nIDTemplate, this)) return -1;
  m_pDlg->ShowWindow(SW_SHOWNOACTIVATE);
  m_pDlg->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(dovoGlobalData.m_fontMain.GetSafeHandle()), TRUE);
  m_pDlg->SetOwner(GetTopLevelFrame());

  // This is the dialog's own size, read before RecalcLayout stretches it to the popup.
  CRect rectDialog;
  m_pDlg->GetWindowRect(rectDialog);
  m_wndBar.m_nMinBarWidth = rectDialog.Width();
  SetSideBand(rectDialog.Height(), kBandBottom);
  if (m_bResizable) {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // A dialog of 200 by 150 in a window of 120 by 30 gives 200 by 162: the larger width, and both
    // heights less the border twice.
    EnableResizing(CSize(std::max(rectDialog.Width(), rectWindow.Width()),
                         rectWindow.Height() + rectDialog.Height() - 2 * border));
  }
  return 0;
}

void CDovoDlgPopupMenu::RecalcLayout(BOOL bNotify) {
  CDovoPopupMenu::RecalcLayout(bNotify);
  if (m_wndBar.GetSafeHwnd() != nullptr) m_wndBar.ShowWindow(SW_HIDE);
  if (m_pDlg == nullptr || m_pDlg->GetSafeHwnd() == nullptr) return;
  // The gripper takes a strip at the side and one at the bottom, but only in a resizable popup
  // outside customize mode.
  const int gripper = CDovoToolBar::IsCustomizeMode() || !m_bResizable ? 0 : GetGripperHeight();
  const int border = GetBorderSize();
  CRect rect;
  GetClientRect(rect);
  // The drawn shadow is no place for the dialog.
  rect.right -= m_nShadowDepth;
  rect.bottom -= m_nShadowDepth;
  rect.DeflateRect(border, border);
  if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
    rect.left += gripper;
  } else {
    rect.right -= gripper;
  }
  rect.bottom -= gripper;
  if (!m_rectTearOff.IsRectEmpty()) rect.top += kTearOffBarHeight;
  m_pDlg->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// The user's resizing moves the dialog's share of the popup with it.
void CDovoDlgPopupMenu::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  // Only the user's own resizing counts; a size set by the layout already includes the dialog.
  if (m_bResizing && (lpwndpos->flags & SWP_NOSIZE) == 0) {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // Going from 200 to 230 high adds 30 to the band. The base class is called afterwards, so it
    // finds the new sizes.
    m_nSideBandSize += lpwndpos->cy - rectWindow.Height();
    m_wndBar.m_nMinBarWidth += lpwndpos->cx - rectWindow.Width();
  }
  CDovoPopupMenu::OnWindowPosChanging(lpwndpos);
}

CWnd* CDovoDlgPopupMenu::GetParentArea(CRect& rectParentBtn) {
  if (m_pCloseLink != nullptr) return m_pCloseLink->GetParentArea(rectParentBtn);
  return CDovoPopupMenu::GetParentArea(rectParentBtn);
}

void CDovoDlgPopupMenu::OnDestroy() {
  // With the link gone, GetParentArea falls back to the base class.
  if (m_pCloseLink != nullptr) {
    m_pCloseLink->Detach();
    m_pCloseLink.reset();
  }
  if (m_pDlg != nullptr && m_pDlg->GetSafeHwnd() != nullptr) m_pDlg->DestroyWindow();
  CDovoPopupMenu::OnDestroy();
}
