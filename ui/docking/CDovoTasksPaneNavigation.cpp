/*
 * Moves the pane from page to page and keeps the pages menu, window text, caption buttons and
 * toolbar in step. SetActivePage, GoBack and GoForward first move the position in m_history, then
 * hand the new and old positions to ChangeActivePage, which hides the old page's windows,
 * refreshes menu and caption and lays the pane out again. The caption's own buttons lead to the
 * same methods through OnPressCaptionButton.
 */
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoTaskPaneMiniFrameWnd.h"
#include "ui/docking/CDovoTasksPane.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr UINT kOtherPageCommand = 17024;
// The caption's pages menu button.
constexpr UINT kPagesHit = CDovoCaptionButton::kHitMiniFrameMenu;

}  // namespace

void CDovoTasksPane::SetActivePage(int page) {
  // Choosing the page already shown adds nothing to the history.
  if (page == GetActivePage()) return;
  if (GetPage(page) == nullptr) AfxThrowInvalidArgException();
  m_history.Save(page);
  // Read after Save, so that it is an index into the history as Save left it. The position then
  // goes to the last entry, the page just saved.
  const int oldPosition = m_history.GetPosition();
  m_history.SetPosition(m_history.GetCount() - 1);
  ChangeActivePage(m_history.GetPosition(), oldPosition);
}

// Both arguments are positions in the history, not page numbers. Two positions can hold the same
// page, and then nothing changes on screen and no notice is given.
void CDovoTasksPane::ChangeActivePage(int newPosition, int oldPosition) {
  const int newPage = m_history.GetAt(newPosition);
  const int oldPage = m_history.GetAt(oldPosition);
  if (newPage == oldPage) return;
  // Without a window there is nothing to hide, lay out or paint; the notice and the menu are still
  // due.
  if (GetSafeHwnd() == nullptr) {
    OnActivePageChanged();
    RebuildPagesMenu();
    return;
  }
  const CDovoTasksPanePage* old = GetPage(oldPage);
  for (const auto& group : m_groups) {
    if (group->m_pPage != old) continue;
    for (const auto& task : group->m_tasks) {
      // A task's window is a real child window and would stay on top of the new page if it weren't
      // hidden.
      if (task->m_hwndTask != nullptr) ::ShowWindow(task->m_hwndTask, SW_HIDE);
    }
  }
  UpdateCaption();
  OnActivePageChanged();
  RebuildPagesMenu();
  m_scroll.m_pos = 0;
  // The focused element may belong to the page just left, so it is dropped before the new layout.
  if (m_focusedTask != nullptr || m_focusedCaption != nullptr) ResetKeyboardFocus();
  AdjustLayout();
  RepositionTasks(FALSE);
  Invalidate();
  UpdateWindow();
}

void CDovoTasksPane::GoBack() {
  if (!m_history.CanGoBack()) return;
  m_history.SetPosition(m_history.GetPosition() - 1);
  // From position 3 this moves to 2 and calls ChangeActivePage(2, 3). Nothing is saved, so the
  // later entries remain for GoForward.
  ChangeActivePage(m_history.GetPosition(), m_history.GetPosition() + 1);
}

void CDovoTasksPane::GoForward() {
  if (!m_history.CanGoForward()) return;
  m_history.SetPosition(m_history.GetPosition() + 1);
  ChangeActivePage(m_history.GetPosition(), m_history.GetPosition() - 1);
}

void CDovoTasksPane::GoHome() {
  // Home is page 0. It goes through SetActivePage and so becomes a new entry in the history
  // instead of a step back.
  if (GetActivePage() != 0) SetActivePage(0);
}

void CDovoTasksPane::GetPreviousPages(CStringList& pages) const {
  pages.RemoveAll();
  // Each number in the history must name an existing page, as the result of GetPage is used
  // directly.
  for (int page : m_history.GetPrevious()) pages.AddTail(GetPage(page)->m_strName);
}

void CDovoTasksPane::GetNextPages(CStringList& pages) const {
  pages.RemoveAll();
  for (int page : m_history.GetNext()) pages.AddTail(GetPage(page)->m_strName);
}

// Makes a new menu on each call, which the caller must own; RebuildPagesMenu attaches it to
// m_pagesMenu.
HMENU CDovoTasksPane::CreatePagesMenu() const {
  const HMENU menu = ::CreatePopupMenu();
  // All items carry the same command, so a choice can be told only by its position. That position
  // equals the page number because the items follow the order of m_pages.
  for (const auto& page : m_pages) ::AppendMenu(menu, MF_STRING, kOtherPageCommand, page->m_strName);
  ::CheckMenuItem(menu, static_cast<UINT>(GetActivePage()), MF_BYPOSITION | MF_CHECKED);
  return menu;
}

void CDovoTasksPane::RebuildPagesMenu() {
  // The old menu is destroyed first, since its handle would be lost once the new one is attached.
  m_pagesMenu.DestroyMenu();
  m_pagesMenu.Attach(CreatePagesMenu());
  m_toolBar.UpdateHistoryButtons();
  if (CDovoCaptionButton* back = FindButtonByHit(CDovoCaptionButton::kHitBack))
    back->m_bEnabled = m_history.CanGoBack();
  if (CDovoCaptionButton* forward = FindButtonByHit(CDovoCaptionButton::kHitForward)) {
    forward->m_bEnabled = m_history.CanGoForward();
  }
}

void CDovoTasksPane::UpdateCaption() {
  if (IsToolBoxMode() || GetSafeHwnd() == nullptr) return;
  const CDovoTasksPanePage* page = GetPage(GetActivePage());
  // The page's name is used only for a single page with neither toolbar nor floating caption. With
  // two pages, for instance, the text is m_caption.
  const CString text =
      m_showToolBar || HasFloatingCaption() || GetPageCount() > 1 || page == nullptr ? m_caption : page->m_strName;
  // The window text alone: the pane's caption stays what it was set to.
  DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text)));
  if (page != nullptr) m_toolBar.UpdateMenuButtons(page->m_strName);
  CWnd* frame = GetParentMiniFrame();
  CWnd* target = frame != nullptr ? frame : this;
  // Nothing moves or changes size; SWP_FRAMECHANGED makes Windows work out and paint the frame
  // again, on the mini frame if the pane is in one.
  target->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CDovoTasksPane::ShowPagesMenu(CDovoCaptionMenuButton* pButton, CWnd* pWnd) {
  if (pButton == nullptr) return;
  pButton->ShowMenu(m_pagesMenu.GetSafeHmenu(), pWnd);
  // A menu closed without a choice leaves the page alone. Otherwise the item's position is the
  // page number.
  if (pButton->m_nMenuResult != 0 && g_nLastCommandIndex >= 0) SetActivePage(g_nLastCommandIndex);
}

// --- Caption buttons ---

void CDovoTasksPane::SetupCaptionButtons() {
  CDovoDockingControlBar::SetupCaptionButtons();
  // The order counts: OnNeedCaptionTip finds the tips for these three buttons by their place after
  // the docking bar's own.
  m_captionButtons.Add(new CDovoCaptionButton(CDovoCaptionButton::kHitBack, TRUE));
  m_captionButtons.Add(new CDovoCaptionButton(CDovoCaptionButton::kHitForward, TRUE));
  auto* pages = new CDovoCaptionMenuButton(kPagesHit, FALSE);
  // Through the library's menus, not the system's.
  pages->m_bOSMenu = FALSE;
  m_captionButtons.Add(pages);
}

void CDovoTasksPane::DrawCaption(CDC* pDC, CRect rectCaption) {
  // One page needs no navigation, and a visible toolbar already offers it. The flags are set at
  // each painting, before the tooltip rectangles and the drawing that depend on them.
  const BOOL hidden = GetPageCount() <= 1 || m_showToolBar;
  for (int i = 0; i < GetCaptionButtonCount(); ++i) {
    CDovoCaptionButton* button = GetCaptionButton(i);
    const UINT hit = button->m_nHit;
    if (hit < CDovoCaptionButton::kHitBack || hit > kPagesHit) continue;
    button->m_bHidden = hidden;
    if (hit == CDovoCaptionButton::kHitBack) button->m_bEnabled = m_history.CanGoBack();
    if (hit == CDovoCaptionButton::kHitForward) button->m_bEnabled = m_history.CanGoForward();
  }
  UpdateTooltipRects();
  CDovoDockingControlBar::DrawCaption(pDC, rectCaption);
}

void CDovoTasksPane::OnPressCaptionButton(UINT nHit) {
  if (nHit == CDovoCaptionButton::kHitBack) {
    GoBack();
  } else if (nHit == CDovoCaptionButton::kHitForward) {
    GoForward();
  } else if (nHit == kPagesHit) {
    auto* button = dynamic_cast<CDovoCaptionMenuButton*>(FindButtonByHit(kPagesHit));
    if (button == nullptr) return;
    // While the flag is set, the two tracking methods below do nothing, so mouse moves during the
    // menu don't disturb the pressed button.
    m_inCaptionMenu = TRUE;
    ShowPagesMenu(button, this);
    m_inCaptionMenu = FALSE;
  }
}

void CDovoTasksPane::TrackCaptionButtons(CPoint point) {
  if (!m_inCaptionMenu) CDovoDockingControlBar::TrackCaptionButtons(point);
}

void CDovoTasksPane::StopCaptionButtonsTracking() {
  if (!m_inCaptionMenu) CDovoDockingControlBar::StopCaptionButtonsTracking();
}

BOOL CDovoTasksPane::OnNeedCaptionTip(UINT id, NMHDR* pNMH, LRESULT* pResult) {
  // Static because the tooltip is given a pointer to the text, which must outlive this call.
  static CString s_tipText;
  const UINT textIds[] = {17020, 17021, kOtherPageCommand};
  const UINT_PTR tool = pNMH->idFrom;
  // Tools count from 1, buttons from 0: tool 5 is GetCaptionButton(4) and takes textIds[1], 17021.
  // The hit code is tested as well, in case another button stands at that place.
  if (m_toolTip != nullptr && pNMH->hwndFrom == m_toolTip->GetSafeHwnd() && tool >= 4 && tool <= 6) {
    const CDovoCaptionButton* button =
        static_cast<int>(tool) <= GetCaptionButtonCount() ? GetCaptionButton(static_cast<int>(tool) - 1) : nullptr;
    if (button != nullptr && button->m_nHit >= CDovoCaptionButton::kHitBack && button->m_nHit <= kPagesHit) {
      s_tipText.LoadString(textIds[tool - 4]);
      reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(s_tipText));
      return TRUE;
    }
  }
  return OnNeedTipText(id, pNMH, pResult);
}

CDovoMiniFrameWnd* CDovoTasksPane::CreateDefaultMiniframe(CRect rect) {
  // Chosen before the base call, which creates the frame, and anew each time, so that it follows
  // the current bar style.
  m_pMiniFrameRTC = (GetBarStyle() & CBRS_FLOAT_MULTI) != 0 ? RUNTIME_CLASS(CDovoMultiMiniFrameWnd)
                                                            : RUNTIME_CLASS(CDovoTaskPaneMiniFrameWnd);
  return CDovoDockingControlBar::CreateDefaultMiniframe(rect);
}
