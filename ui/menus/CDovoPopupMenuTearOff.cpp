/*
 * Turns a menu into a floating toolbar when the user drags its tear-off strip. A press on the
 * strip takes the capture, and the first mouse move outside it calls TearOff, while a release
 * inside it cancels. TearOff looks for a bar with the menu's tear-off ID or builds one from the
 * menu handle, lets the frame accept or refuse it, floats it at the mouse and hands the drag on to
 * its mini frame. The frame's list of torn-off bars records the new ones.
 */
#include <memory>

#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoTearOffIdManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoMenuFrameHooks.h"

namespace {

// The menu's item at the position as a bar button; null for nothing to show.
std::unique_ptr<CDovoToolbarButton> TearOffButton(HMENU menu, int position, int count) {
  CString text;
  CMenu::FromHandle(menu)->GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
  if (HMENU subMenu = ::GetSubMenu(menu, position)) {
    const int tab = text.Find(_T('\t'));
    // Cuts off the shortcut text: "Colours\tCtrl+K" becomes "Colours".
    CString label = tab < 0 ? text : text.Left(tab);
    // TearOff refuses a button whose ID is 0, so without a manager the submenu cannot be torn off
    // in its turn.
    const UINT tearOffId = g_pTearOffIdManager != nullptr ? CDovoTearOffIdManager::ExtractId(label) : 0;
    auto subMenuButton = std::make_unique<CDovoToolbarMenuButton>(static_cast<UINT>(-1), subMenu, -1, label);
    subMenuButton->SetTearOffId(tearOffId);
    return subMenuButton;
  }
  const UINT id = ::GetMenuItemID(menu, position);
  if (id == 0) {
    // A separator ends no bar.
    if (position == count - 1) return nullptr;
    auto separator = std::make_unique<CDovoToolbarButton>();
    separator->m_nStyle = TBBS_SEPARATOR;
    return separator;
  }
  // System commands belong to the window's own menu and get no button on the bar.
  if (CDovoToolBar::IsSystemCommand(id)) return nullptr;
  return std::make_unique<CDovoToolbarButton>(id, -1, text);
}

// A torn-off bar floats by a tear-off, neither dragged nor double-clicked.
constexpr int kFloatedByTearOff = 3;

void MoveFloatingBar(CDovoControlBar& bar, CPoint screenPoint) {
  // A floating bar sits inside its mini frame, so the frame has to move; without one the bar is
  // moved itself.
  CDovoMiniFrameWnd* miniFrame = bar.GetParentMiniFrame();
  CWnd& window = miniFrame != nullptr ? static_cast<CWnd&>(*miniFrame) : static_cast<CWnd&>(bar);
  window.SetWindowPos(nullptr, screenPoint.x, screenPoint.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

// A bar torn off before comes to the mouse: floated there when docked.
void BringToPoint(CDovoControlBar& bar, CPoint screenPoint) {
  bar.ShowControlBar(TRUE, FALSE, FALSE);
  if (bar.IsFloating()) {
    MoveFloatingBar(bar, screenPoint);
    return;
  }
  CRect rect;
  bar.GetWindowRect(rect);
  // Keeps the size and moves only the corner: a bar at (100, 50) brought to (300, 200) shifts by
  // (200, 150).
  rect.OffsetRect(screenPoint - rect.TopLeft());
  bar.FloatControlBar(rect, kFloatedByTearOff, true);
}

// A new bar floats at the point as large as its buttons laid out in a row.
void FloatAtPoint(CDovoControlBar& bar, CPoint screenPoint) {
  const CSize size = bar.CalcSize(FALSE);
  bar.FloatControlBar(CRect(screenPoint, size), kFloatedByTearOff, true);
  bar.RecalcLayout();
}

}  // namespace

// Returns null without a menu handle or frame, or if the window cannot be created. Otherwise the
// caller takes over the bar, which is not yet in any list.
CDovoControlBar* CDovoPopupMenu::CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName) {
  if (m_hMenu == nullptr || pWndMain == nullptr) return nullptr;
  auto bar = std::make_unique<CDovoToolBar>();
  if (!bar->Create(pWndMain,
                   WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE,
                   uiID)) {
    return nullptr;
  }
  bar->SetWindowText(lpszName);
  const int count = ::GetMenuItemCount(m_hMenu);
  for (int position = 0; position < count; ++position) {
    std::unique_ptr<CDovoToolbarButton> button = TearOffButton(m_hMenu, position, count);
    if (button == nullptr) continue;
    // Items have no images: they show their texts.
    button->m_bText = TRUE;
    button->m_bImage = FALSE;
    // The button is destroyed at the end of this round, so the bar gets a copy.
    bar->InsertButtonCopy(*button);
  }
  bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
  bar->EnableDocking(CBRS_ALIGN_ANY);
  if (m_pParentBtn != nullptr && m_pParentBtn->m_bPaletteMode && m_pParentBtn->m_nPaletteColumns > 0) {
    // Ten items in 4 columns give 10 / 4 + 1 = 3. The count includes items that got no button.
    const int rows = count / m_pParentBtn->m_nPaletteColumns + 1;
    bar->CalcLayout(LM_HORZ | LM_COMMIT | LM_STRETCH, rows * bar->GetColumnWidth());
  }
  return bar.release();
}

// Takes a point in client coordinates. FALSE covers a menu without a tear-off ID, a frame that
// keeps no list, a failed creation and a refusal.
BOOL CDovoPopupMenu::TearOff(CPoint point) {
  if (m_pParentBtn == nullptr || m_pParentBtn->m_nTearOffId == 0) return FALSE;
  const UINT id = m_pParentBtn->m_nTearOffId;
  ClientToScreen(&point);
  CFrameWnd* frame = GetReportingFrame(this);
  if (frame == nullptr) return FALSE;
  CList<CDovoControlBar*, CDovoControlBar*>* tornOff = dovo_menu_frame::TearOffBars(frame);
  if (tornOff == nullptr) return FALSE;

  CDovoControlBar* bar = dovo_menu_frame::FindControlBar(frame, id);
  if (bar != nullptr) {
    BringToPoint(*bar, point);
  } else {
    CString name = m_pParentBtn->m_strText;
    // The button's text becomes the bar's title, where the mnemonic mark would show: "&Colours"
    // becomes "Colours".
    name.Remove(_T('&'));
    bar = CreateTearOffBar(frame, id, name);
    if (bar == nullptr) return FALSE;
    tornOff->AddTail(bar);
  }

  if (!dovo_menu_frame::AcceptsTearOff(frame, this, bar)) {
    // No refused bar stays listed once it is gone.
    if (POSITION listed = tornOff->Find(bar)) {
      tornOff->RemoveAt(listed);
      bar->DestroyWindow();
      delete bar;
    }
    return FALSE;
  }

  bar->OnUpdateCmdUI(frame, TRUE);
  FloatAtPoint(*bar, point);
  frame->RecalcLayout();

  // Asked only now, because the bar gets its mini frame by floating.
  CDovoMiniFrameWnd* miniFrame = bar->GetParentMiniFrame();
  if (miniFrame == nullptr) return FALSE;
  // The mouse that tore the bar off carries it on until the button is
  // released; a kept bar closes this menu, so nothing here is touched after.
  return miniFrame->MoveTearOffBar(this);
}

void CDovoPopupMenu::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!CDovoToolBar::IsCustomizeMode() && m_rectTearOff.PtInRect(point)) {
    m_bTearOffHighlighted = TRUE;
    m_bTearOffTracking = TRUE;
    RedrawWindow(m_rectTearOff);
    // Without the capture, the move that leaves the strip could go to another window and the
    // tear-off would not start.
    SetCapture();
    return;
  }
  CDovoWnd::OnLButtonDown(nFlags, point);
}

void CDovoPopupMenu::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bTearOffTracking) {
    if (m_rectTearOff.PtInRect(point)) return;
    ::ReleaseCapture();
    // Capture and flag are given up before TearOff, which runs a drag of its own and may close
    // this menu. Nothing of the menu is used after it.
    m_bTearOffTracking = FALSE;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    TearOff(cursor);
    return;
  }
  CDovoWnd::OnMouseMove(nFlags, point);
  TrackScrollButtons(point);
}

void CDovoPopupMenu::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bTearOffTracking) {
    ::ReleaseCapture();
    m_bTearOffTracking = FALSE;
    m_bTearOffHighlighted = FALSE;
    RedrawWindow(m_rectTearOff);
  }
  // The base class gets the release also after a cancelled tear-off.
  CDovoWnd::OnLButtonUp(nFlags, point);
}

BOOL CDovoPopupMenu::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  // The strip shows the move cursor, and TRUE keeps the base class from setting another one.
  if (!m_rectTearOff.IsRectEmpty() && m_rectTearOff.PtInRect(cursor)) {
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
    return TRUE;
  }
  return CDovoWnd::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CDovoPopupMenu::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && (header->code == TTN_SHOW || header->code == TTN_POP)) {
    // The strip is lit as long as the tooltip shows. The base class still gets the notification.
    m_bTearOffHighlighted = header->code == TTN_SHOW;
    RedrawWindow(m_rectTearOff);
  }
  return CDovoWnd::OnNotify(wParam, lParam, pResult);
}
