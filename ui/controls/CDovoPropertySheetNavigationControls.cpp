/*
 * Creates and places the tab window that covers the platform's strip, and builds the Outlook bar
 * with its pane of buttons. Both are filled through AddNavigationItem from the platform's tab
 * control, so that control must have its items first. PlaceTabNavigation takes its rectangle from
 * the strip before hiding it, and later size changes reach the tab window as differences through
 * GrowTabNavigation.
 */
#include "ui/controls/CDovoPropertySheet.h"

#include "ui/controls/CDovoPropertyPage.h"

namespace {

// Tab styles of the tab window by look: colour-bar tabs, slanted tabs, plain tabs.
constexpr int kLibraryTabsStyle = 8;
constexpr int kOneNoteTabsStyle = 4;
constexpr int kPlainTabsStyle = 0;
// The tab window is wider than the platform's strip by this much on each side.
constexpr int kTabWidening = 2;

}  // namespace

CWnd* CDovoPropertySheet::CreateTabNavigation() {
  // Read before the tabs are added and activated again after them, so filling the window does not
  // change the sheet's page.
  const int active = GetActiveIndex();
  int style = kPlainTabsStyle;
  if (m_look == PropSheetLook_LibraryTabs) style = kLibraryTabsStyle;
  if (m_look == PropSheetLook_OneNoteTabs) style = kOneNoteTabsStyle;
  if (!m_wndTab.Create(style, CRect(), this, kTabId, CDovoTabWnd::LOCATION_TOP, FALSE)) return nullptr;
  m_wndTab.m_pSheet = this;
  for (int i = 0; i < GetTabControl()->GetItemCount(); i++) AddNavigationItem(i);
  SetActivePage(active);
  return &m_wndTab;
}

void CDovoPropertySheet::PlaceTabNavigation() {
  const int extra = m_wndTab.GetTabsAdditionalHeight() + m_wizardLineHeight;
  if (extra > 0) {
    CRect window;
    GetWindowRect(window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + extra, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  CTabCtrl* tabs = GetTabControl();
  CRect rect;
  tabs->GetWindowRect(rect);
  ScreenToClient(rect);
  // A strip from 10 to 310 gives a tab window from 8 to 312.
  rect.InflateRect(kTabWidening, 0);
  rect.bottom += extra;
  m_wndTab.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  tabs->ModifyStyle(WS_TABSTOP, 0);
  tabs->ShowWindow(SW_HIDE);
  if (tabs->GetItemCount() > 0) m_wndTab.SetActiveTab(GetActiveIndex());
  // The buttons need to move only if the sheet grew above, as otherwise its bottom edge is where
  // it was.
  if (extra > 0) RepositionButtons(FALSE);
}

// The difference may be negative when the sheet shrinks. The top left corner stays in place.
void CDovoPropertySheet::GrowTabNavigation(CSize delta) {
  CRect rect;
  m_wndTab.GetWindowRect(rect);
  m_wndTab.SetWindowPos(nullptr, 0, 0, rect.Width() + delta.cx, rect.Height() + delta.cy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_wndTab.SetActiveTab(GetActiveIndex());
}

namespace {

constexpr DWORD kOutlookBarStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT;
constexpr DWORD kPaneStyle =
    WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE;

}  // namespace

// The bar comes first because it is the pane's parent, and the pane must have a window before it
// becomes a tab. The size of 100 by 100 is provisional, as PlaceNavigationControl sets the real
// one.
CWnd* CDovoPropertySheet::CreateOutlookNavigation() {
  if (!m_wndOutlookBar.Create(_T(""), this, CRect(0, 0, 100, 100), kOutlookBarId, kOutlookBarStyle)) return nullptr;
  CDovoOutlookWnd* outlook = m_wndOutlookBar.GetUnderlyingWindow();
  outlook->EnableBorderLine(FALSE);
  outlook->HideSingleTab(TRUE);
  m_wndPane.EnableOwnImages();
  if (!m_wndPane.Create(&m_wndOutlookBar, kPaneStyle, kPaneId)) return nullptr;
  m_wndPane.m_pSheet = this;
  // The pane's parent is the bar, but making the sheet its owner directs what it sends to its
  // owner to the sheet.
  m_wndPane.SetOwner(this);
  // The sheet's page stays in the sheet: not detachable, so not wrapped.
  m_wndOutlookBar.AddTab(&m_wndPane, TRUE, TRUE, FALSE);
  m_wndPane.EnableTextLabels(TRUE);
  for (int i = 0; i < GetTabControl()->GetItemCount(); i++) AddNavigationItem(i);
  return &m_wndOutlookBar;
}
