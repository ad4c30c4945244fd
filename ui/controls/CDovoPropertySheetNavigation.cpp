/*
 * Gives a property sheet a tree, list, Outlook bar or tab window in place of the platform's tab
 * strip, and keeps that control and the active page in step. The platform's tab control stays on
 * as the source of titles and item counts, which AddNavigationItem copies across. A selection in
 * the tree or list goes to SetActivePageAnimated, while SyncNavigation works the other way and
 * brings the control round to a page. m_treeGuard and m_inRelayout keep the two directions from
 * setting each other off. A side control must exist before PlaceNavigationControl runs, because
 * that method uses it without a check.
 */
#include "ui/controls/CDovoPropertySheet.h"

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/foundation/CDovoGlobalData.h"

#include <algorithm>

namespace {

constexpr DWORD kTreeStyle =
    WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_TRACKSELECT;
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS |
                             LBS_OWNERDRAWFIXED | LBS_NOTIFY;
constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

// The buffer starts zeroed and only 255 of its 256 characters are offered, so the text always ends
// in a null. A failed GetItem gives an empty title and a longer title is cut.
CString TabTitle(const CTabCtrl& tabs, int index) {
  TCHAR text[256] = {};
  TCITEM item = {};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 255;
  tabs.GetItem(index, &item);
  return text;
}

// Grows a child window without moving it.
void Grow(CWnd& window, int dx, int dy) {
  CRect rect;
  window.GetWindowRect(rect);
  // SWP_NOMOVE makes the two zeros irrelevant. Only width and height are taken from the screen
  // rectangle, so no conversion to parent coordinates is needed.
  window.SetWindowPos(nullptr, 0, 0, rect.Width() + dx, rect.Height() + dy, kResizeOnly);
}

// The index of the page an item stands for; -1 for data that is not one of
// the sheet's library pages.
int PageIndexOf(const CPropertySheet& sheet, DWORD_PTR itemData) {
  for (int i = 0; i < sheet.GetPageCount(); i++) {
    CPropertyPage* page = sheet.GetPage(i);
    // The item data is only compared with the addresses of the sheet's present pages and never
    // dereferenced, so a value that is no page's address simply fails to match.
    if (reinterpret_cast<DWORD_PTR>(page) == itemData && dynamic_cast<CDovoPropertyPage*>(page) != nullptr) return i;
  }
  return -1;
}

// Relies on the page pointer AddNavigationItem stored as item data. The -1 for a page without a
// row can go straight to SetCurSel, which then clears the selection.
int ListIndexOf(const CListBox& list, const CPropertyPage* pPage) {
  for (int i = 0; i < list.GetCount(); i++) {
    if (list.GetItemData(i) == reinterpret_cast<DWORD_PTR>(pPage)) return i;
  }
  return -1;
}

}  // namespace

// Creates the control for m_look and fills it from the platform's tabs. Null means a wizard, a
// look without a control of its own, or a failed creation. Plain tabs are replaced only under the
// visual manager. The tree and list start with an empty rectangle, and PlaceNavigationControl
// gives them their real one.
CWnd* CDovoPropertySheet::CreateNavigationControl() {
  if ((m_psh.dwFlags & PSH_WIZARD) != 0) return nullptr;
  CWnd* control = nullptr;
  if (m_look == PropSheetLook_Tree) {
    const DWORD exStyle = IsVisualManagerStyle() ? 0 : WS_EX_CLIENTEDGE;
    if (IsVisualManagerStyle()) m_wndTree.m_bVisualManagerStyle = TRUE;
    if (!m_wndTree.CreateEx(exStyle, WC_TREEVIEW, nullptr, kTreeStyle, CRect(), this, kTreeId)) return nullptr;
    control = &m_wndTree;
  } else if (m_look == PropSheetLook_List) {
    // These flags are set before the window exists, so they already hold for the messages sent
    // during its creation.
    m_wndList.m_bPropertySheetNavigator = TRUE;
    m_wndList.m_bBackstageMode = m_backstageMode;
    m_wndList.m_bVisualManagerStyle = TRUE;
    const DWORD exStyle = (GetStyle() & WS_CHILD) != 0 ? 0 : WS_EX_CLIENTEDGE;
    if (!m_wndList.CreateEx(exStyle, _T("LISTBOX"), nullptr, kListStyle, CRect(), this, kListId)) return nullptr;
    control = &m_wndList;
  } else if (m_look == PropSheetLook_OutlookBar) {
    return CreateOutlookNavigation();
  } else if (m_look == PropSheetLook_OneNoteTabs || m_look == PropSheetLook_LibraryTabs ||
             (m_look == PropSheetLook_Tabs && IsVisualManagerStyle())) {
    return CreateTabNavigation();
  } else {
    return nullptr;
  }
  // Only the tree and the list get here. The Outlook bar and the tab window are filled inside
  // their own creation functions, and filling them here too would double their entries.
  for (int i = 0; i < GetTabControl()->GetItemCount(); i++) AddNavigationItem(i);
  return control;
}

// Adds one page to whichever navigation controls have a window. The pane takes a page of any
// class, but the tree, list and tab window take only a CDovoPropertyPage, so a tree or list may
// hold fewer rows than the sheet has pages. Code that reads those rows must therefore go by the
// stored page pointer, not by position.
void CDovoPropertySheet::AddNavigationItem(int index) {
  // A page the platform could not add has no tab to name it.
  if (index < 0 || index >= GetPageCount()) return;
  const CString title = TabTitle(*GetTabControl(), index);
  auto* page = dynamic_cast<CDovoPropertyPage*>(GetPage(index));
  if (m_wndPane.GetSafeHwnd() != nullptr) m_wndPane.AddButton(nullptr, title, 0);
  if (m_wndTree.GetSafeHwnd() != nullptr) {
    if (page == nullptr) return;
    TVINSERTSTRUCT insert = {};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(title));
    // The tree asks for the image each time it needs one, and OnTreeGetDispInfo answers. The
    // active page's image can thus change without any item being rewritten.
    insert.item.iImage = I_IMAGECALLBACK;
    insert.item.iSelectedImage = I_IMAGECALLBACK;
    insert.item.lParam = reinterpret_cast<LPARAM>(page);
    // The page keeps its row's handle, which SyncNavigation needs to select the row and
    // OnRemoveTreePage to delete it.
    page->m_hTreeItem = m_wndTree.InsertItem(&insert);
  }
  if (m_wndList.GetSafeHwnd() != nullptr) {
    if (page == nullptr) return;
    const int item = m_wndList.AddString(title);
    m_wndList.SetItemData(item, reinterpret_cast<DWORD_PTR>(page));
    // kListStyle has no LBS_SORT, so AddString appends and the image number equals the row's
    // position.
    m_wndList.SetItemImage(item, item);
  }
  if (m_wndTab.GetSafeHwnd() != nullptr && page != nullptr) m_wndTab.AddTab(page, title, static_cast<UINT>(-1), FALSE);
}

// Widens a top-level sheet by the navigation column, shifts the tab strip to the right of that
// column and fits the control into it. The client rectangle is read before the sheet is resized
// and the later steps count on that old size, so it must not be read again halfway.
void CDovoPropertySheet::PlaceNavigationControl() {
  CWnd* control = GetSideNavigation();
  CTabCtrl* tabs = GetTabControl();
  const int margin = m_isChild ? 0 : 5;
  // Takes the strip out of the Tab key order, since the side control now does its job.
  tabs->ModifyStyle(WS_TABSTOP, 0);
  CRect firstTab;
  tabs->GetItemRect(0, firstTab);
  tabs->MapWindowPoints(this, firstTab);
  // In a top-level sheet a first tab 21 high gives 26 with the margin of 5, and the strip's top is
  // later set to -26.
  const int tabHeight = firstTab.Height() + margin;
  // A negative width means that none has been set yet; any other value is kept.
  if (m_navigationWidth < 0) m_navigationWidth = CalcNavigationWidth();

  CRect client;
  GetClientRect(client);
  if (!m_isChild) {
    // The client area, not the frame, takes the new size: the pages keep theirs.
    CRect window;
    GetWindowRect(window);
    const CSize frame = window.Size() - client.Size();
    // The frame is added because SetWindowPos takes the outer size. A client area of 400 by 300
    // with a column of 120, a tab height of 26, a margin of 5 and no wizard line becomes 520 by
    // 294, as 300 - 26 + 20 = 294.
    SetWindowPos(nullptr, 0, 0, frame.cx + client.Width() + m_navigationWidth,
                 frame.cy + client.Height() - tabHeight + 4 * margin + m_wizardLineHeight, kResizeOnly);
  }
  // The tabs are pushed above the client area; the pages keep their place under them.
  tabs->SetWindowPos(nullptr, m_navigationWidth, -tabHeight, client.right, client.bottom - 2 * margin,
                     SWP_NOZORDER | SWP_NOACTIVATE);
  if (IsVisualManagerStyle()) {
    // A hidden strip still answers for its titles and its rectangle, and the code below still
    // reads the latter.
    tabs->ShowWindow(SW_HIDE);
    if (!m_backstageMode) m_navigationFrame = TRUE;
  }

  CRect rect = client;
  rect.right = rect.left + m_navigationWidth;
  if (!m_isChild) {
    CRect strip;
    tabs->GetWindowRect(strip);
    ScreenToClient(strip);
    // The control ends level with the strip, leaving the space below to the buttons. With the
    // numbers above the strip runs from -26 for 290 pixels, so the control's bottom starts out at
    // 264. A child sheet uses its full client height instead.
    rect.bottom = strip.bottom;
  }
  rect.DeflateRect(1, 1);
  if (m_look == PropSheetLook_List && !m_isChild && IsVisualManagerStyle()) rect.bottom--;
  if (m_look == PropSheetLook_OutlookBar && IsVisualManagerStyle()) rect.bottom -= 2;
  if (m_look == PropSheetLook_Tree) {
    if (IsVisualManagerStyle()) {
      rect.bottom--;
      rect.DeflateRect(1, 1);
    } else {
      rect.bottom++;
    }
  }
  if (m_backstageMode) rect.left += 10;
  control->SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);

  SetActivePage(GetActivePage());
  // Has to follow the resize, because the buttons are placed from the client area's bottom right
  // corner.
  RepositionButtons(FALSE);
}

// Goes by window handles and not by m_look, so a control whose window was never created is not
// returned. Null also covers the tab window, which is no side control; callers deal with m_wndTab
// separately.
CWnd* CDovoPropertySheet::GetSideNavigation() {
  if (m_wndOutlookBar.GetSafeHwnd() != nullptr) return &m_wndOutlookBar;
  if (m_wndTree.GetSafeHwnd() != nullptr) return &m_wndTree;
  if (m_wndList.GetSafeHwnd() != nullptr) return &m_wndList;
  return nullptr;
}

// Measures each tab title in the main font. A widest title of 90 pixels gives a column of 100, or
// 172 in backstage mode.
int CDovoPropertySheet::CalcNavigationWidth() {
  CClientDC dc(this);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  const CTabCtrl& tabs = *GetTabControl();
  int widest = 0;
  for (int i = 0; i < tabs.GetItemCount(); i++) {
    const CString title = TabTitle(tabs, i);
    CSize extent;
    ::GetTextExtentPoint32(dc.GetSafeHdc(), title, title.GetLength(), &extent);
    widest = std::max(widest, static_cast<int>(extent.cx));
  }
  dc.SelectObject(oldFont);
  // The backstage list draws a mark beside the selected title.
  return widest + 10 + (m_backstageMode ? 72 : 0);
}

// Makes the navigation control show pPage without asking the sheet to change pages. Relayout
// activates the same page again only to lay it out, so calls during it are ignored.
void CDovoPropertySheet::SyncNavigation(CPropertyPage* pPage) {
  if (m_inRelayout) return;
  if (m_wndPane.GetSafeHwnd() != nullptr) {
    if (m_checkedPaneButton >= 0 && m_checkedPaneButton < m_wndPane.GetCount()) {
      // Only the old button changes here. The new one is checked in OnAfterActivate once the
      // posted message arrives. The range test covers a remembered index for which there is no
      // button now.
      m_wndPane.SetButtonStyle(m_checkedPaneButton, 0);
    }
    m_checkedPaneButton = GetPageIndex(pPage);
    PostMessage(kAfterActivateMessage);
  }
  auto* page = dynamic_cast<CDovoPropertyPage*>(pPage);
  if (m_wndTree.GetSafeHwnd() != nullptr && page != nullptr) {
    if (!m_treeGuard) {
      // The page is still on its way in: the tree must not start a change of its own.
      m_treeGuard = TRUE;
      m_wndTree.SelectItem(page->m_hTreeItem);
      m_treeGuard = FALSE;
    }
    // These two calls run even under the guard, so a change that began in OnTreeSelChanged still
    // scrolls to the row and redraws the images.
    m_wndTree.EnsureVisible(page->m_hTreeItem);
    m_wndTree.RedrawWindow();
  }
  if (m_wndList.GetSafeHwnd() != nullptr) {
    // A page without a row gives -1, which leaves the list with nothing selected.
    m_wndList.SetCurSel(ListIndexOf(m_wndList, pPage));
    PostMessage(kAfterActivateMessage);
  }
  if (m_wndTab.GetSafeHwnd() != nullptr) {
    // The platform still names the page being left as the active one: the
    // tab follows the page without asking the sheet for the page again.
    const int index = GetPageIndex(pPage);
    // The qualified name calls the base class version directly, bypassing any override in the
    // class of m_wndTab.
    m_wndTab.CDovoTabWnd::SetActiveTab(index);
    m_wndTab.PlacePage(index);
    m_wndTab.EnsureVisible(index);
  }
}

void CDovoPropertySheet::PlaceChildSheetPage(CPropertyPage* pPage) {
  if (!m_isChild || GetNavigationWidth() <= 0 || pPage->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  pPage->SetWindowPos(nullptr, client.left + m_navigationWidth, client.top, client.Width(), client.Height(),
                      SWP_NOZORDER | SWP_NOACTIVATE);
  // Relayout clears this flag before it activates a child sheet's page, and does nothing at all
  // while the flag is clear.
  m_initialised = TRUE;
}

// Brings the navigation control, pages and buttons to the new client size, working from the
// difference to m_lastClientSize. It needs a layout and an initialised sheet. Once m_inRelayout is
// set the method must run to its last line, or SyncNavigation would stay switched off.
void CDovoPropertySheet::Relayout() {
  if (m_Impl.m_pLayout == nullptr || !m_initialised) return;
  m_inRelayout = TRUE;
  RepositionButtons(TRUE);
  CRect client;
  GetClientRect(client);
  const CSize delta = client.Size() - m_lastClientSize;
  // The column keeps its width and follows only the height. Going from 600 by 400 to 640 by 430,
  // the side control grows by 30 in height, while the strip grows by 40 and 30.
  if (delta.cy != 0) {
    if (CWnd* control = GetSideNavigation()) Grow(*control, 0, delta.cy);
  }

  // Holds back drawing in the sheet while its parts move. Windows allows one locked window at a
  // time, so the unlock below must be reached on every path.
  LockWindowUpdate();
  CPropertyPage* active = GetActivePage();
  if (active != nullptr) {
    if (m_isChild) m_initialised = FALSE;
    SetActivePage(active);
  }
  if (IsWizard()) {
    OnFitToPage(0, 0);
  } else if (m_wndTab.GetSafeHwnd() != nullptr && m_wndTab.IsWindowVisible()) {
    GrowTabNavigation(delta);
  } else {
    Grow(*GetTabControl(), delta.cx, delta.cy);
    // The first activation came before the strip had its new size, so the page is activated once
    // more.
    if (active != nullptr) SetActivePage(active);
  }
  UnlockWindowUpdate();
  // Only a side look's page marks a child sheet initialised again; any other
  // child sheet would stop following its size after the first change.
  m_initialised = TRUE;
  m_lastClientSize = client.Size();

  if (m_navigationFrame && active != nullptr) {
    CRect page;
    active->GetWindowRect(page);
    ScreenToClient(page);
    // Starts at the page's former bottom when the sheet has grown, so the line DrawNavigationFrame
    // left there is erased. With the bottom now at 330 after growing by 30, the band starts at 300
    // and takes in the old line at 301.
    const CRect belowPage(client.left, page.bottom - delta.cy, client.right, client.bottom);
    RedrawWindow(belowPage, nullptr, kRedrawNow);
    page.InflateRect(5, 5);
    RedrawWindow(page, nullptr, kRedrawNow);
  }
  m_inRelayout = FALSE;
}

// Tells PreTranslateMessage whether a click fell on a navigation control but on none of its items,
// in which case it can drag the window. The message must be a mouse message whose lParam holds
// client coordinates of msg.hwnd.
BOOL CDovoPropertySheet::IsEmptyNavigationPoint(const MSG& msg) const {
  // Without this test a null handle would match the null handle of a control that was not created.
  if (msg.hwnd == nullptr) return FALSE;
  if (msg.hwnd == m_wndTree.GetSafeHwnd()) {
    TVHITTESTINFO hit = {};
    hit.pt = CPoint(msg.lParam);
    return m_wndTree.SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == 0;
  }
  if (msg.hwnd == m_wndList.GetSafeHwnd()) {
    // The high word is set for a point outside every item.
    return HIWORD(m_wndList.SendMessage(LB_ITEMFROMPOINT, 0, msg.lParam)) != 0;
  }
  if (msg.hwnd == m_wndTab.GetSafeHwnd()) return m_wndTab.GetTabFromPoint(CPoint(msg.lParam)) < 0;
  if (msg.hwnd == m_wndPane.GetSafeHwnd()) return m_wndPane.HitTest(CPoint(msg.lParam)) < 0;
  return FALSE;
}

// Finds the row by the handle stored in the page, so it has to be called while the page object
// still exists.
BOOL CDovoPropertySheet::OnRemoveTreePage(CPropertyPage* pPage) {
  auto* page = dynamic_cast<CDovoPropertyPage*>(pPage);
  if (page == nullptr || m_wndTree.GetSafeHwnd() == nullptr) return FALSE;
  return m_wndTree.DeleteItem(page->m_hTreeItem);
}

void CDovoPropertySheet::OnShowWindow(BOOL bShow, UINT nStatus) {
  // A restored placement may have resized the sheet before its pages followed.
  const BOOL restored = m_Impl.LoadPlacement() && m_Impl.m_bPlacementRestored;
  const BOOL sideLook =
      m_look == PropSheetLook_OutlookBar || m_look == PropSheetLook_Tree || m_look == PropSheetLook_List;
  if (restored && m_wndTab.GetSafeHwnd() != nullptr) {
    CRect client;
    GetClientRect(client);
    GrowTabNavigation(client.Size() - m_lastClientSize);
  } else if (restored && m_Impl.m_pLayout != nullptr && sideLook) {
    if (CPropertyPage* active = GetActivePage()) SetActivePage(active);
  }
  CPropertySheet::OnShowWindow(bShow, nStatus);
}

// Completes what SyncNavigation put off: the new button's checked state and the list's redraw. The
// index is tested again because buttons may have gone between posting and arrival. Running twice
// for one change does no harm.
LRESULT CDovoPropertySheet::OnAfterActivate(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (m_wndPane.GetSafeHwnd() != nullptr && m_checkedPaneButton >= 0 && m_checkedPaneButton < m_wndPane.GetCount()) {
    m_wndPane.SetButtonStyle(m_checkedPaneButton, TBBS_CHECKED);
    m_wndPane.EnsureButtonVisible(m_checkedPaneButton);
  }
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.RedrawWindow();
  return 0;
}

// Turns a selection in the tree into a page change. The guard is held throughout, so neither
// SyncNavigation nor the reselection after a refusal starts another change. When the sheet refuses
// to leave its page, the selection goes back to that page's row.
void CDovoPropertySheet::OnTreeSelChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  const HTREEITEM item = m_wndTree.GetSelectedItem();
  if (item == nullptr || m_treeGuard) return;
  const int index = PageIndexOf(*this, m_wndTree.GetItemData(item));
  const int previous = GetActiveIndex();
  if (index < 0 || index == previous) return;

  m_treeGuard = TRUE;
  auto* previousPage = dynamic_cast<CDovoPropertyPage*>(GetPage(previous));
  if (!SetActivePageAnimated(index)) {
    if (previousPage != nullptr) m_wndTree.SelectItem(previousPage->m_hTreeItem);
  } else if (previousPage != nullptr) {
    // The previous row shows its normal image again.
    CRect row;
    if (m_wndTree.GetItemRect(previousPage->m_hTreeItem, row, FALSE)) m_wndTree.InvalidateRect(row);
  }
  m_treeGuard = FALSE;
}

// Supplies the image asked for through I_IMAGECALLBACK. Both image fields get the same value, so
// the picture depends on which page is active and not on which row the tree has selected.
void CDovoPropertySheet::OnTreeGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  TVITEM& item = reinterpret_cast<NMTVDISPINFO*>(pNMHDR)->item;
  const int index = PageIndexOf(*this, static_cast<DWORD_PTR>(item.lParam));
  if (index < 0) return;
  // The static cast holds because PageIndexOf returns an index only for a CDovoPropertyPage.
  const auto* page = static_cast<CDovoPropertyPage*>(GetPage(index));
  const int image = index == GetActiveIndex() ? page->m_nActiveTreeImage : page->m_nTreeImage;
  item.iImage = image;
  item.iSelectedImage = image;
}

void CDovoPropertySheet::OnListSelChange() {
  const int selected = m_wndList.GetCurSel();
  const int index = selected >= 0 ? PageIndexOf(*this, m_wndList.GetItemData(selected)) : -1;
  if (index >= 0 && index != GetActiveIndex() && !SetActivePageAnimated(index)) {
    // The list has already moved its selection by now, so a refused change must set it back to the
    // page still showing.
    m_wndList.SetCurSel(ListIndexOf(m_wndList, GetActivePage()));
  }
  m_wndList.RedrawWindow();
}

// Clearing the frame flag matches PlaceNavigationControl, which leaves it unset in backstage mode.
// The loop reaches only pages that are in the sheet at this moment.
LRESULT CDovoPropertySheet::OnSetBackstageMode(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_backstageMode = TRUE;
  m_navigationFrame = FALSE;
  m_wndList.m_bBackstageMode = TRUE;
  for (int i = 0; i < GetPageCount(); i++) {
    if (auto* page = dynamic_cast<CDovoPropertyPage*>(GetPage(i))) page->m_Impl.EnableBackstageMode();
  }
  return 0;
}
