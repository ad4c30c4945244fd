/*
 * Fills a docking pane with an Outlook-style bar and adds tool pages to it as tabs. No list of
 * pages is kept here: counts, numbers and lookups ask the bar's underlying window, and give 0, -1
 * or null while there is none. Layout and scrolling both finish in OnActivatePage, which sets the
 * scroll buttons from the page's position. A tool click becomes a command posted to the owner, and
 * accessibility presents the pages as the pane's children.
 */
#include "ui/pickers/CDovoToolBox.h"

#include <oleacc.h>

#include "ui/bars/CDovoToolBoxPage.h"
#include "ui/bars/DovoToolBoxAccessibility.h"
#include "ui/frames/CDovoOutlookWnd.h"

IMPLEMENT_DYNCREATE(CDovoToolBox, CDovoDockingControlBar)

BEGIN_MESSAGE_MAP(CDovoToolBox, CDovoDockingControlBar)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

int CDovoToolBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoDockingControlBar::OnCreate(lpCreateStruct) == -1) return -1;
  // Made with no size; AdjustLayout gives it the pane's client size. A failure here makes the
  // pane's own creation fail.
  if (!m_wndToolBox.Create(_T(""), this, CRect(0, 0, 0, 0), 0, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT)) return -1;
  m_wndToolBox.SetBarStyle(CBRS_ALIGN_LEFT | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_FLOAT_MULTI);
  // The pane keeps its own caption whichever page is open.
  m_wndToolBox.SetCaptionFromActiveTab(FALSE);
  return 0;
}

int CDovoToolBox::AddToolsPage(LPCTSTR lpszName, UINT uiImagesResID, CSize sizeImage, LPCTSTR lpszLabels, int nMode) {
  CDovoOutlookWnd* pages = m_wndToolBox.GetUnderlyingWindow();
  if (pages == nullptr) return -1;
  // The page deletes itself with its window.
  auto* page = new CDovoToolBoxPage;
  // Control IDs start at 1, one above the page's index: the third page gets 3.
  if (!page->Create(this, static_cast<UINT>(GetPageCount() + 1), lpszName, uiImagesResID, sizeImage, nMode)) {
    delete page;
    return -1;
  }
  page->SetOwner(this);
  page->AddTools(lpszLabels);
  // A page neither floats out nor is wrapped in a pane of its own.
  if (!m_wndToolBox.AddTab(page, TRUE, TRUE, FALSE)) {
    // The page now belongs to its window, so it is ended through the window; a delete as well
    // would free it twice.
    page->DestroyWindow();
    return -1;
  }
  AdjustLayout();
  return GetPageNumber(page);
}

BOOL CDovoToolBox::OnClickTool(int /*nPage*/, int /*nTool*/) {
  CWnd* owner = GetOwner();
  if (owner == nullptr) return FALSE;
  // Posted, so the owner acts after the click has been handled. The message names only the pane;
  // an override has the page and tool numbers as parameters.
  owner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(GetSafeHwnd()));
  return TRUE;
}

void CDovoToolBox::OnActivatePage(int nPage) {
  CDovoOutlookWnd* pages = m_wndToolBox.GetUnderlyingWindow();
  const CDovoToolBoxPage* page = GetPage(nPage);
  if (pages == nullptr || page == nullptr) return;
  // With rows 3 to 6 of 10 in view, two lie above and four below, so both directions are on.
  pages->ShowScrollButtons(TRUE, page->GetFirstVisibleRow() > 0, page->GetRowsBelow() > 0);
}

void CDovoToolBox::ScrollPage(BOOL bDown) {
  const int active = GetActivePageNumber();
  CDovoToolBoxPage* page = GetPage(active);
  if (page == nullptr) return;
  page->SetFirstVisibleRow(page->GetFirstVisibleRow() + (bDown ? 1 : -1));
  // Run after the move, so the buttons reflect the new first row.
  OnActivatePage(active);
}

int CDovoToolBox::GetActivePageNumber() const {
  const CDovoOutlookWnd* pages = m_wndToolBox.GetUnderlyingWindow();
  return pages != nullptr ? pages->GetActiveTab() : -1;
}

int CDovoToolBox::GetPageCount() const {
  const CDovoOutlookWnd* pages = m_wndToolBox.GetUnderlyingWindow();
  return pages != nullptr ? pages->GetTabsNum() : 0;
}

CDovoToolBoxPage* CDovoToolBox::GetPage(int nPage) const {
  const CDovoOutlookWnd* pages = m_wndToolBox.GetUnderlyingWindow();
  // The cast also gives null for a tab whose window is no tool page.
  return pages != nullptr ? dynamic_cast<CDovoToolBoxPage*>(pages->GetTabWnd(nPage)) : nullptr;
}

int CDovoToolBox::GetPageNumber(const CDovoToolBoxPage* pPage) const {
  const CDovoOutlookWnd* pages = m_wndToolBox.GetUnderlyingWindow();
  if (pages == nullptr || pPage == nullptr || pPage->GetSafeHwnd() == nullptr) return -1;
  return pages->GetTabFromHwnd(pPage->GetSafeHwnd());
}

void CDovoToolBox::AdjustLayout() {
  // A layout can be asked for before the pane or its bar has a window.
  if (GetSafeHwnd() == nullptr || m_wndToolBox.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  m_wndToolBox.SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const int active = GetActivePageNumber();
  // A new height can change how many rows fit, so the scroll buttons are set again.
  if (active >= 0) OnActivatePage(active);
}

void CDovoToolBox::OnSize(UINT nType, int cx, int cy) {
  CDovoDockingControlBar::OnSize(nType, cx, cy);
  AdjustLayout();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// --- Accessibility ---

HRESULT CDovoToolBox::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = GetPageCount();
  return S_OK;
}

HRESULT CDovoToolBox::get_accChild(VARIANT child, IDispatch** dispatch) {
  // Child IDs start at 1 and page numbers at 0: child 2 is page 1. A child that is not given as a
  // number counts as no page.
  return DovoAccessibleClientOf(child.vt == VT_I4 ? GetPage(static_cast<int>(child.lVal) - 1) : nullptr, dispatch);
}

HRESULT CDovoToolBox::accHitTest(long x, long y, VARIANT* child) {
  return DovoAccessibleHitTest(GetSafeHwnd(), x, y, child);
}
