/*
 * Opens, paints and tears down the popup window of a drop-down button. Create notes the toolbar
 * and the position, and window creation then calls OnCreate, which builds the inner toolbar,
 * borrows the buttons and takes the mouse capture. The button and the frame point at each other,
 * so m_pParentBtn should be set before Create, and the links are undone in OnDestroy and the
 * destructor. PostNcDestroy deletes the frame, which must therefore live on the heap.
 */
#include "ui/bars/CDovoDropDownFrame.h"

#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/DovoMenuSound.h"

IMPLEMENT_SERIAL(CDovoDropDownFrame, CMiniFrameWnd, VERSIONABLE_SCHEMA | 1)

namespace {

// The control ID of the toolbar inside the popup.
const UINT kToolBarId = 0xE827;
// A flat toolbar.
const DWORD kFlatToolBarStyle = 0x800;

// The window class of the popups, registered once.
LPCTSTR PopupClassName() {
  // The name is copied into a static string because AfxRegisterWndClass returns a pointer to a
  // buffer that later calls reuse.
  static const CString name = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW),
                                                  reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
  return name;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDovoDropDownFrame, CMiniFrameWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

CDovoDropDownFrame::CDovoDropDownFrame() = default;

CDovoDropDownFrame::~CDovoDropDownFrame() {
  // The link is cleared only if it still points here, so that another popup of the same button
  // keeps its own.
  if (m_pParentBtn != nullptr && m_pParentBtn->m_pPopupMenu == this) m_pParentBtn->m_pPopupMenu = nullptr;
}

BOOL CDovoDropDownFrame::Create(CWnd* pWndParent, int x, int y, CDovoToolBar* pToolBar) {
  PlayMenuSound(kMenuSoundPopup);
  m_pWndOriginToolbar = pToolBar;
  if (x == -1 && y == -1) {
    CPoint corner(0, 0);
    if (pWndParent != nullptr) {
      pWndParent->ClientToScreen(&corner);
      corner.Offset(5, 5);
    }
    x = corner.x;
    y = corner.y;
  }
  // Stored before CreateEx, since OnCreate runs inside that call and its RecalcLayout starts from
  // this point.
  m_x = x;
  m_y = y;

  DWORD exStyle = 0;
  if (pWndParent != nullptr && (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0) exStyle |= WS_EX_LAYOUTRTL;
  CWnd* owner = pWndParent != nullptr && pWndParent->GetOwner() != nullptr ? pWndParent->GetOwner() : pWndParent;
  // The window starts with no size and RecalcLayout gives it one. If creation fails, PostNcDestroy
  // has already deleted the frame, so neither this method nor its caller may touch it afterwards.
  if (!CWnd::CreateEx(exStyle, PopupClassName(), m_strCaption, WS_POPUP, CRect(x, y, x, y), owner, 0)) return FALSE;
  ShowWindow(SW_SHOWNOACTIVATE);
  return TRUE;
}

int CDovoDropDownFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (m_pWndOriginToolbar == nullptr) return -1;
  const DWORD alignment =
      IsBelowHorizontalBar() ? CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT : CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
  if (!m_wndToolBar.CreateEx(this, kFlatToolBarStyle, WS_CHILD | WS_VISIBLE | alignment, CRect(1, 1, 1, 1),
                             kToolBarId)) {
    return -1;
  }
  // The buttons must be in place before RecalcLayout, which measures them to size the popup.
  m_wndToolBar.TakeButtonsOf(*m_pWndOriginToolbar);
  m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() & ~CBRS_GRIPPER);
  RecalcLayout();
  // The capture sends mouse moves and the release to the popup's toolbar even outside its window,
  // which lets it close on a release elsewhere.
  m_wndToolBar.SetCapture();
  return 0;
}

void CDovoDropDownFrame::OnDestroy() {
  // The buttons stay with the toolbar they came from.
  m_wndToolBar.m_Buttons.RemoveAll();
  if (m_pParentBtn != nullptr) {
    // Both the link and the pressed style are cleared before the release is sent, because
    // SendMessage runs the bar's handler before it returns.
    m_pParentBtn->m_pPopupMenu = nullptr;
    m_pParentBtn->m_nStyle &= ~TBBS_PRESSED;
    CWnd* parent = m_pParentBtn->m_pWndParent;
    if (dynamic_cast<CDovoToolBar*>(parent) != nullptr && parent->GetSafeHwnd() != nullptr) {
      // The bar that held the button down lets the press go.
      CPoint cursor;
      ::GetCursorPos(&cursor);
      parent->ScreenToClient(&cursor);
      parent->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cursor.x, cursor.y));
    }
  }
  CMiniFrameWnd::OnDestroy();
}

void CDovoDropDownFrame::PostNcDestroy() {
  // The button repaints while the frame still exists; nothing may use a member after the delete.
  if (m_pParentBtn != nullptr) m_pParentBtn->OnCancelMode();
  delete this;
}

BOOL CDovoDropDownFrame::OnEraseBkgnd(CDC* pDC) {
  CRect rectClient;
  GetClientRect(rectClient);
  pDC->FillSolidRect(rectClient, dovoGlobalData.m_colorFace);
  return TRUE;
}

void CDovoDropDownFrame::OnPaint() {
  CPaintDC dc(this);
  CRect rectClient;
  GetClientRect(rectClient);
  dc.FillRect(rectClient, &dovoGlobalData.m_brushBarFace);
  // The border is drawn over the fill, in the 2 pixel rim that OnSize leaves around the toolbar.
  CDovoVisualManager::GetInstance()->OnDrawMiniFrameBorder(&dc, nullptr, rectClient,
                                                           CRect(kBorderSize, kBorderSize, kBorderSize, kBorderSize));
}

void CDovoDropDownFrame::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
  CMiniFrameWnd::OnActivateApp(bActive, dwThreadID);
  // Closed after the activation message, which is still at work on the window.
  if (!bActive && !CDovoToolBar::IsCustomizeMode()) PostMessage(WM_CLOSE);
}

CDovoToolBar* CDovoDropDownFrame::GetParentToolBar() const {
  return m_pParentBtn != nullptr ? dynamic_cast<CDovoToolBar*>(m_pParentBtn->m_pWndParent) : nullptr;
}

// A popup without a known toolbar is treated as if it hung under a horizontal bar.
BOOL CDovoDropDownFrame::IsBelowHorizontalBar() const {
  const CDovoToolBar* bar = GetParentToolBar();
  return bar == nullptr || bar->IsHorizontal();
}
