/*
 * Builds a bar window from a dialog template and ties it to its parent. Create measures the new
 * window, and that size sets the height OnSizeParent takes whenever the parent lays out its bars.
 * At idle time OnIdleUpdateCmdUI lets the parent's handlers set the state of the child controls,
 * and OnCommand sends their commands the same way.
 */
#include "platform/mfc/CDialogBar.h"

#include <algorithm>

#include "afxpriv.h"
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDialog.h"

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BEGIN_MESSAGE_MAP(CDialogBar, CControlBar)
ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CDialogBar::CDialogBar() : m_sizeDefault(0, 0), m_bAutoDelete(FALSE), m_nBarStyle(0) {}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
  return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID) {
  if (pParentWnd == nullptr) return FALSE;
  m_nBarStyle = nStyle;
  if (!CreateDlg(lpszTemplateName, pParentWnd)) return FALSE;
  CRect rect;
  GetWindowRect(rect);
  // Layout reads this size, so it is taken before the bar is shown; a hidden bar claims no space.
  m_sizeDefault = rect.Size();
  SetDlgCtrlID(static_cast<int>(nID));
  ModifyStyle(0, WS_CHILD | WS_CLIPSIBLINGS);
  ShowWindow(SW_SHOWNOACTIVATE);
  return TRUE;
}

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The bar's buttons are the frame's commands.
  CWnd* pOwner = GetParent();
  if (pOwner == nullptr) return CControlBar::OnCommand(wParam, lParam);
  pOwner->SendMessage(WM_COMMAND, wParam, lParam);
  return TRUE;
}

void CDialogBar::PostNcDestroy() {
  // With m_bAutoDelete set the object must come from new, and nothing may touch it after this
  // call.
  if (m_bAutoDelete) delete this;
}

LRESULT CDialogBar::OnSizeParent(WPARAM, LPARAM lParam) {
  auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
  if ((GetStyle() & WS_VISIBLE) == 0) return 0;
  CRect rect(pLayout->rect);
  // The bar never takes more than is left: 40 high with 25 remaining gives 25. In a free area from
  // 0 to 300 at the top, it takes 0 to 40 and leaves 40 to 300 for later bars.
  const int cy = std::min(static_cast<int>(m_sizeDefault.cy), static_cast<int>(rect.Height()));
  if ((m_nBarStyle & CBRS_ALIGN_BOTTOM) != 0) {
    rect.top = rect.bottom - cy;
    pLayout->rect.bottom -= cy;
  } else {
    rect.bottom = rect.top + cy;
    pLayout->rect.top += cy;
  }
  pLayout->sizeTotal.cy += cy;
  pLayout->sizeTotal.cx = std::max(pLayout->sizeTotal.cx, static_cast<LONG>(rect.Width()));
  // A null hDWP means the parent only wants the sizes, so the area shrinks but no window moves.
  if (pLayout->hDWP != nullptr)
    pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, m_hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                     SWP_NOACTIVATE | SWP_NOZORDER);
  return 0;
}

LRESULT CDialogBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  // Each control is enabled as the frame's handlers say.
  CWnd* pTarget = GetParent();
  if (pTarget == nullptr) return 0;
  for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
    CCmdUI state;
    state.m_pOther = CWnd::FromHandle(hWndChild);
    state.m_nID = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
    // Labels commonly carry the id -1 and name no command, so they are skipped along with id 0.
    if (state.m_nID != 0 && state.m_nID != static_cast<UINT>(-1)) state.DoUpdate(pTarget, static_cast<BOOL>(wParam));
  }
  return 0;
}
