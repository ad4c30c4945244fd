/*
 * Hosts toolbars as tabs of a child tab window and sizes itself to fit them. Adding a tab triggers
 * a layout pass, which measures the tabs, resizes the tab window and then has the surrounding
 * frame lay itself out. The frame's pass can then learn the bar's size from CalcFixedLayout, which
 * reads the tab window's current rectangle.
 */
#include "ui/bars/CDovoTabbedToolbar.h"

#include <algorithm>

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoTabWnd.h"

IMPLEMENT_SERIAL(CDovoTabbedToolbar, CDovoToolBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CDovoTabbedToolbar, CDovoToolBar)
ON_WM_CREATE()
ON_WM_NCDESTROY()
ON_REGISTERED_MESSAGE(DOVO_WM_ONCHANGE_ACTIVE_TAB, OnChangeActiveTab)
END_MESSAGE_MAP()

namespace {

// Only the top and bottom edges take the bar: it is horizontal only.
constexpr DWORD kSideBits = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT;

}  // namespace

CDovoTabbedToolbar::CDovoTabbedToolbar() {
  m_nLeftBorder = 0;
  m_nRightBorder = 0;
  m_nTopBorder = 0;
  m_nBottomBorder = 0;
}

CDovoTabbedToolbar::~CDovoTabbedToolbar() { delete m_pTabWnd; }

BOOL CDovoTabbedToolbar::Create(CWnd* parent, DWORD style, UINT id, DWORD behaviourStyle) {
  if ((behaviourStyle & DOVO_CBRS_FLOAT) != 0) style |= CBRS_GRIPPER;
  // Side bits must go before the alignment is tested: CBRS_LEFT then has no alignment left and
  // becomes top, while CBRS_BOTTOM stays as it is.
  style &= ~kSideBits;
  // A bar asked to dock at a side only docks at the top.
  const DWORD alignment = (style & CBRS_ALIGN_ANY) != 0 ? style & CBRS_ALIGN_ANY : CBRS_ALIGN_TOP;
  SetBarAlignment(alignment);
  ::InitCommonControls();
  const CString windowClass = dovoGlobalData.RegisterWindowClass(_T("DOVOTabbedToolBar"));
  // Goes to the base control bar directly, past CDovoToolBar::CreateEx, which would add a gripper
  // to every bar and borders of at least 1.
  return CDovoBaseControlBar::CreateEx(0, windowClass.GetString(), nullptr,
                                       style | alignment | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), parent,
                                       id, behaviourStyle);
}

int CDovoTabbedToolbar::OnCreate(LPCREATESTRUCT createStruct) {
  if (CDovoToolBar::OnCreate(createStruct) == -1) return -1;
  m_pTabWnd = new CDovoTabWnd;
  const CRect rect(0, 0, createStruct->cx, createStruct->cy);
  if (!m_pTabWnd->Create(0, rect, this, kTabWndId, CDovoTabWnd::LOCATION_TOP, FALSE)) {
    delete m_pTabWnd;
    m_pTabWnd = nullptr;
    // Returning -1 makes the window's creation fail, so a bar with a window has its tab window
    // too.
    return -1;
  }
  // The tabs hold toolbars: no frame round them, no colours, no close boxes.
  m_pTabWnd->SetDrawFrame(FALSE);
  m_pTabWnd->EnableAutoColor(FALSE);
  m_pTabWnd->SetCloseOnTab(FALSE);
  return 0;
}

void CDovoTabbedToolbar::OnNcDestroy() {
  CDovoToolBar::OnNcDestroy();
  delete m_pTabWnd;
  // The destructor deletes this pointer as well, so it must be null by then.
  m_pTabWnd = nullptr;
}

LRESULT CDovoTabbedToolbar::OnChangeActiveTab(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

BOOL CDovoTabbedToolbar::AddTab(CDovoToolBar* toolBar, BOOL visible, BOOL activate, BOOL detachable) {
  if (m_pTabWnd == nullptr || m_pTabWnd->GetSafeHwnd() == nullptr) return FALSE;
  if (toolBar == nullptr || toolBar->GetSafeHwnd() == nullptr) return FALSE;
  toolBar->SetParent(m_pTabWnd);
  toolBar->SetOwner(GetParentFrame());
  CString label;
  toolBar->GetWindowText(label);
  // CDovoToolBar::CreateEx gives each toolbar a gripper, which has no use inside a tab.
  toolBar->SetBarStyle(toolBar->GetBarStyle() & ~CBRS_GRIPPER);
  m_pTabWnd->AddTab(toolBar, label, static_cast<UINT>(-1), detachable);
  const int last = m_pTabWnd->GetTabsNum() - 1;
  if (activate) m_pTabWnd->SetActiveTab(last);
  m_pTabWnd->ShowTab(last, visible, TRUE);
  RecalcLayout();
  return TRUE;
}

// Each tab's bar by the size its own buttons need, any other window by its
// size: the tab window stretches the active one, which must not feed back.
CSize CDovoTabbedToolbar::GetLargestTabSize() const {
  CSize largest(0, 0);
  for (int i = 0; i < m_pTabWnd->GetTabsNum(); i++) {
    CWnd* tab = m_pTabWnd->GetTabWnd(i);
    const HWND window = tab != nullptr ? tab->GetSafeHwnd() : nullptr;
    if (window == nullptr) continue;
    CSize size;
    if (auto* bar = dynamic_cast<CDovoBaseControlBar*>(CWnd::FromHandlePermanent(window))) {
      size = bar->CalcFixedLayout(FALSE, TRUE);
    } else {
      CRect rect;
      ::GetWindowRect(window, rect);
      size = rect.Size();
    }
    largest.cx = std::max<int>(largest.cx, size.cx);
    largest.cy = std::max<int>(largest.cy, size.cy);
  }
  return largest;
}

void CDovoTabbedToolbar::RecalcLayout() {
  if (m_pTabWnd != nullptr && m_pTabWnd->GetSafeHwnd() != nullptr) {
    const CSize largest = GetLargestTabSize();
    const int border = m_pTabWnd->GetTabBorderSize();
    // With a largest tab of 200 x 40, a border of 1 and tabs 20 high, this gives 202 x 64.
    const CSize size(largest.cx + 2 * border, m_pTabWnd->GetTabsHeight() + largest.cy + 2 + 2 * border);
    CRect old;
    // The old width must be read before the resize, because StretchBar is given only the
    // difference.
    m_pTabWnd->GetWindowRect(old);
    m_pTabWnd->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pTabWnd->RecalcLayout();
    StretchBar(size.cx - old.Width(), nullptr);
    UpdateStoredRect();
    // A floating bar is laid out by its mini frame, a docked one by the parent frame. Either must
    // come after the resize above, or it would work with the old size.
    if (CDovoMiniFrameWnd* miniFrame = GetParentMiniFrame()) {
      miniFrame->RecalcLayout();
    } else if (CFrameWnd* frame = GetParentFrame()) {
      frame->RecalcLayout(TRUE);
    }
  }
  CDovoToolBar::RecalcLayout();
}

CSize CDovoTabbedToolbar::CalcFixedLayout(BOOL /*stretch*/, BOOL /*horizontal*/) {
  CRect tabs;
  if (m_pTabWnd != nullptr && m_pTabWnd->GetSafeHwnd() != nullptr) m_pTabWnd->GetWindowRect(tabs);
  // Starting from an empty rectangle, whatever CalcInsideRect takes off the edges shows up as a
  // negative size, and subtracting that adds it to the tabs. With 3 off the left and the right,
  // the width is -6, and tabs 202 wide make a bar of 208.
  CRect inside;
  CalcInsideRect(inside, TRUE);
  return CSize(tabs.Width() - inside.Width(), tabs.Height() - inside.Height());
}
