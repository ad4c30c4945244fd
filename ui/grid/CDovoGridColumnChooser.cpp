/*
 * Runs the floating window that lists a grid's hidden columns. Creating the frame creates the list
 * box inside it, which fills itself and resizes the frame, and only then is the frame moved into
 * the work area. m_bIsEmpty decides who fills the client area: the list when there are hidden
 * columns, otherwise OnPaint with a centred text. Closing hides the window, and the grid is told
 * about hiding, moving and destruction through m_pGrid.
 */
#include "ui/grid/CDovoGridColumnChooser.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

BEGIN_MESSAGE_MAP(CDovoGridColumnChooser, CMiniFrameWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

const UINT kTitleId = 17065;
const UINT kEmptyTextId = 17106;
const UINT kHideTextId = 61457;
const UINT kListId = 1;

}  // namespace

CDovoGridColumnChooser::~CDovoGridColumnChooser() {
  // The grid keeps a pointer to this window, so it has to drop it before the object is gone.
  if (m_pGrid != nullptr) m_pGrid->ForgetColumnChooser(this);
}

BOOL CDovoGridColumnChooser::Create(CDovoGridCtrl* grid, const RECT& rect, CWnd* parent) {
  // Set before the window is created, because the list asks for the grid's font while CreateEx is
  // still running.
  m_pGrid = grid;
  m_strEmptyText = grid != nullptr ? grid->GetColumnChooserEmptyText() : CString();
  const LPCTSTR windowClass =
      AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE), nullptr);
  CString title;
  title.LoadString(kTitleId);
  const DWORD exStyle =
      parent != nullptr && parent->GetSafeHwnd() != nullptr && (parent->GetExStyle() & WS_EX_LAYOUTRTL) != 0
          ? WS_EX_LAYOUTRTL
          : 0;
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_SYNCACTIVE | MFS_MOVEFRAME | MFS_BLOCKSYSMENU;
  if (!CMiniFrameWnd::CreateEx(exStyle, windowClass, title, style, rect, parent)) return FALSE;
  PrepareSystemMenu();
  return TRUE;
}

// Only moving and hiding are left; Close hides.
void CDovoGridColumnChooser::PrepareSystemMenu() {
  // With FALSE the call hands out this window's own copy of the system menu, so the changes below
  // touch no other window.
  CMenu* menu = GetSystemMenu(FALSE);
  if (menu == nullptr) return;
  menu->DeleteMenu(SC_SIZE, MF_BYCOMMAND);
  menu->DeleteMenu(SC_MINIMIZE, MF_BYCOMMAND);
  menu->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
  menu->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
  CString hide;
  hide.LoadString(kHideTextId);
  // Only the text changes; the command stays SC_CLOSE, so the item still ends up in OnClose.
  menu->ModifyMenu(SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, hide);
}

int CDovoGridColumnChooser::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  CRect client;
  GetClientRect(client);
  const DWORD style = WS_CHILD | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
  if (!m_wndList.Create(style, client, this, kListId)) return -1;
  // The list has filled itself during its own creation, so its count is already final here.
  m_bIsEmpty = m_wndList.GetCount() == 0;
  // Comes after the list is created, because the list gives the frame its size and the overhang
  // depends on it.
  MoveIntoWorkArea();
  return 0;
}

// Left and top edges come in to the work area; right and bottom edges past
// it move the window back by the overhang.
void CDovoGridColumnChooser::MoveIntoWorkArea() {
  CRect window;
  GetWindowRect(window);
  CRect work;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  if (::GetMonitorInfo(::MonitorFromPoint(window.TopLeft(), MONITOR_DEFAULTTONEAREST), &monitor)) {
    work = monitor.rcWork;
  } else {
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  }
  CPoint position = window.TopLeft();
  if (position.x < work.left) position.x = work.left;
  if (position.y < work.top) position.y = work.top;
  // With a work area ending at 1920, a 200-pixel window at 1800 overhangs by 80 and moves to 1720.
  if (position.x + window.Width() > work.right) position.x -= position.x + window.Width() - work.right;
  if (position.y + window.Height() > work.bottom) position.y -= position.y + window.Height() - work.bottom;
  if (position != window.TopLeft()) {
    SetWindowPos(nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CDovoGridColumnChooser::RebuildList() {
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  m_wndList.ResetContent();
  if (m_wndList.AddHiddenColumns() > 0) {
    m_bIsEmpty = FALSE;
    if (!m_wndList.IsWindowVisible()) m_wndList.ShowWindow(SW_SHOWNOACTIVATE);
    return;
  }
  m_bIsEmpty = TRUE;
  m_wndList.ShowWindow(SW_HIDE);
  // Hiding the list uncovers the frame's client area, and RDW_UPDATENOW has the empty text painted
  // before this call returns.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

int CDovoGridColumnChooser::GetListWidth() const {
  if (m_wndList.GetSafeHwnd() == nullptr) return 0;
  CRect list;
  m_wndList.GetWindowRect(list);
  // The window rectangle includes the scroll bar: a list 200 wide with a scroll bar metric of 17
  // answers 183.
  return list.Width() - ::GetSystemMetrics(SM_CXHSCROLL);
}

CString CDovoGridColumnChooser::GetEmptyText() const {
  if (!m_strEmptyText.IsEmpty()) return m_strEmptyText;
  CString text;
  text.LoadString(kEmptyTextId);
  return text;
}

void CDovoGridColumnChooser::OnSize(UINT nType, int cx, int cy) {
  CMiniFrameWnd::OnSize(nType, cx, cy);
  // The empty text is centred in the whole client area, not only in the
  // part a resize uncovered.
  if (m_bIsEmpty) Invalidate();
  if (m_wndList.GetSafeHwnd() != nullptr) {
    m_wndList.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CDovoGridColumnChooser::OnClose() {
  // The base handler is not called, so the window survives and can be shown again with its list
  // intact.
  ShowWindow(SW_HIDE);
  if (m_pGrid != nullptr) m_pGrid->OnHideColumnChooser();
}

void CDovoGridColumnChooser::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  CMiniFrameWnd::OnWindowPosChanged(lpwndpos);
  if (m_pGrid == nullptr) return;
  CRect window;
  GetWindowRect(window);
  // Runs for moves and resizes alike, so the grid holds the latest screen rectangle.
  m_pGrid->SetColumnChooserRect(window);
}

void CDovoGridColumnChooser::OnPaint() {
  // Constructed even when there is nothing to draw, because it validates the update region;
  // without it Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  if (!m_bIsEmpty) return;
  CRect client;
  GetClientRect(client);
  COLORREF text = dovoGlobalData.m_colorGrayText;
  if (m_wndList.IsThemed()) {
    dc.FillRect(client, &dovoGlobalData.m_brushBarFace);
    text = CDovoVisualManager::GetInstance()->GetDisabledTextColor();
  } else {
    dc.FillRect(client, &dovoGlobalData.m_brushFace);
  }
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(text);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  CRect rect = client;
  // Centres as if the text were one line: in a client area 100 high with a text height of 16 it
  // starts at 50 - 8 = 42. Wrapped lines extend downwards from there, and the top never rises
  // above the client area.
  rect.top = std::max<int>(client.top, client.CenterPoint().y - dovoGlobalData.m_textHeight / 2);
  dc.DrawText(GetEmptyText(), rect, DT_CENTER | DT_WORDBREAK);
  dc.SelectObject(oldFont);
}
