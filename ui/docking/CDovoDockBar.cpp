/*
 * Creates and tears down the strip that holds docked bars at one edge of a frame, and looks bars
 * up by point or ID. CreateEx settles the alignment first, because the starting rectangle and the
 * control ID both follow from it. The lookups and the drag test walk m_lstControlBars in docking
 * order, so the first match wins. On destruction the strip leaves the dock manager, then may
 * delete itself, and its destructor frees the rows but not the bars.
 */
#include "ui/docking/CDovoDockBar.h"

#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"

IMPLEMENT_DYNCREATE(CDovoDockBar, CDovoBaseControlBar)

BEGIN_MESSAGE_MAP(CDovoDockBar, CDovoBaseControlBar)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

// The control ID of the dock bar of each edge.
UINT DockBarIdOf(DWORD alignment) {
  switch (alignment & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_LEFT:
      return AFX_IDW_DOCKBAR_LEFT;
    case CBRS_ALIGN_RIGHT:
      return AFX_IDW_DOCKBAR_RIGHT;
    case CBRS_ALIGN_BOTTOM:
      return AFX_IDW_DOCKBAR_BOTTOM;
    default:
      return AFX_IDW_DOCKBAR_TOP;
  }
}

}  // namespace

// Rows are owned and freed here; the bars they list are not.
CDovoDockBar::~CDovoDockBar() {
  while (!m_lstRows.IsEmpty()) delete m_lstRows.RemoveHead();
}

BOOL CDovoDockBar::Create(DWORD style, const RECT& rect, CWnd* parent, DWORD controlBarStyle, CCreateContext* context) {
  return CreateEx(0, style, rect, parent, controlBarStyle, context);
}

// The extended style and the rectangle are ignored: the place comes from the parent's client area
// and the alignment bits in the style.
BOOL CDovoDockBar::CreateEx(DWORD /*exStyle*/, DWORD style, const RECT& /*rect*/, CWnd* parent, DWORD controlBarStyle,
                            CCreateContext* context) {
  if (parent == nullptr) return FALSE;
  m_dwBarStyle |= style;
  SetBarAlignment(style);
  // The dock bar starts as a zero-thick strip along its edge and grows
  // with the rows it gains.
  CRect strip;
  parent->GetClientRect(strip);
  switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_RIGHT:
      strip.left = strip.right;
      break;
    case CBRS_ALIGN_LEFT:
      // A client rectangle starts at 0, so this gives the strip no width.
      strip.right = 0;
      break;
    case CBRS_ALIGN_BOTTOM:
      strip.top = strip.bottom;
      break;
    default:
      strip.bottom = strip.top;
      break;
  }
  m_nDockBarID = static_cast<int>(DockBarIdOf(GetCurrentAlignment()));
  SetBehaviourStyle(controlBarStyle);
  // Stays null when the parent is not a frame, such as a dialog.
  m_dockSite = dynamic_cast<CFrameWnd*>(parent);
  const CString className = dovoGlobalData.RegisterWindowClass(_T("DOVODockBar"));
  return CWnd::CreateEx(0, className, nullptr, style | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, strip, parent,
                        static_cast<UINT>(m_nDockBarID), context);
}

// The paint DC validates the update region, without which WM_PAINT would keep coming; the visible
// background is drawn in OnEraseBkgnd.
void CDovoDockBar::OnPaint() { CPaintDC dc(this); }

BOOL CDovoDockBar::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  CDovoVisualManager::GetInstance()->OnFillBarBackground(pDC, this, client, client);
  return TRUE;
}

void CDovoDockBar::OnDestroy() {
  // Must come while the window handle still exists, which it does until WM_DESTROY has been
  // handled.
  RemoveFromDockManager(this, FALSE, FALSE);
  CDovoBaseControlBar::OnDestroy();
}

void CDovoDockBar::PostNcDestroy() {
  // This is the last call for the window, so no member may be touched after the delete.
  if (m_bAutoDelete) delete this;
}

void CDovoDockBar::OnContextMenu(CWnd* /*window*/, CPoint point) {
  // The menu is held back while another one is open, toolbars are being customized or a docked bar
  // is being dragged.
  if (CDovoPopupMenu::GetActiveMenu() != nullptr || CDovoToolBar::IsCustomizeMode() || IsBarDragging()) return;
  if (CWnd* frame = dovoGlobalUtils.GetTopLevelFrame(*this)) OnShowControlBarMenu(frame, point);
}

BOOL CDovoDockBar::IsBarDragging() const {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    const auto* bar = dynamic_cast<const CDovoControlBar*>(m_lstControlBars.GetNext(position));
    if (bar != nullptr && bar->GetDragMode()) return TRUE;
  }
  return FALSE;
}

// Takes a screen point, as it is tested against window rectangles; their right and bottom edges do
// not count as inside.
CDovoBaseControlBar* CDovoDockBar::ControlBarFromPoint(CPoint point) const {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    CRect window;
    bar->GetWindowRect(window);
    if (window.PtInRect(point)) return bar;
  }
  return nullptr;
}

CDovoBaseControlBar* CDovoDockBar::FindBarByID(UINT id) const {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (static_cast<UINT>(bar->GetDlgCtrlID()) == id) return bar;
    // A rebar holds its bars as child windows.
    if (dynamic_cast<CDovoReBar*>(bar) != nullptr) {
      // The ID may belong to a child that is no control bar, or to none; the cast then gives null
      // and the search goes on with the next bar.
      if (auto* child = dynamic_cast<CDovoControlBar*>(bar->GetDlgItem(static_cast<int>(id)))) return child;
    }
  }
  return nullptr;
}

BOOL CDovoDockBar::SetWindowRect(const CWnd* insertAfter, const CRect& rect, UINT flags) {
  // The window is never activated by this, whatever flags the caller passes.
  return CWnd::SetWindowPos(insertAfter, rect.left, rect.top, rect.Width(), rect.Height(), flags | SWP_NOACTIVATE);
}

void CDovoDockBar::AdjustLayout() {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    if (auto* bar = dynamic_cast<CDovoControlBar*>(m_lstControlBars.GetNext(position))) bar->AdjustLayout();
  }
}
