/*
 * Stacks tool pages in a tasks pane as hosted windows, one group for each page, so a page index is
 * also a group index. AddToolsPage makes the window first, then the group and the task that hosts
 * it; GetPage and GetPageNumber translate between index and page through the group's first task.
 * Layout copies each page's required height into that task before the base class uses it.
 */
#include "ui/docking/CDovoToolBoxEx.h"

#include "ui/bars/CDovoToolBoxPage.h"
#include "ui/bars/DovoToolBoxAccessibility.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoToolBoxEx, CDovoTasksPane)

BEGIN_MESSAGE_MAP(CDovoToolBoxEx, CDovoTasksPane)
ON_WM_CREATE()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CDovoToolBoxEx::CDovoToolBoxEx() {
  m_nVertMargin = 0;
  m_nHorzMargin = 0;
  m_nGroupVertOffset = 0;
  m_nGroupCaptionHorzOffset = 0;
  m_nGroupCaptionVertOffset = 0;
  m_windowsUseTaskOffsets = FALSE;
  m_animationEnabled = TRUE;
}

int CDovoToolBoxEx::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoTasksPane::OnCreate(lpCreateStruct) == -1) return -1;
  EnableScrollButtons(FALSE);
  return 0;
}

int CDovoToolBoxEx::AddToolsPage(LPCTSTR lpszName, UINT uiImagesResID, CSize sizeImage, LPCTSTR lpszLabels, int nMode) {
  // The page deletes itself with its window.
  auto* page = new CDovoToolBoxPage;
  // The child window's ID is the group count plus one, so with no groups yet it is 1.
  if (!page->Create(this, static_cast<UINT>(GetGroupCount() + 1), lpszName, uiImagesResID, sizeImage, nMode)) {
    delete page;
    return -1;
  }
  page->SetOwner(this);
  // The tools go in before AddWindow is given the required height, which depends on them.
  page->AddTools(lpszLabels);
  const int group = AddGroup(0, lpszName);
  AddWindow(group, page->GetSafeHwnd(), page->GetRequiredHeight());
  AdjustLayout();
  return group;
}

CDovoToolBoxPage* CDovoToolBoxEx::GetPage(int nPage) const {
  const CDovoTasksPaneTask* first = GetTask(nPage, 0);
  if (first == nullptr || first->m_hwndTask == nullptr) return nullptr;
  // Finds only windows already attached to a lasting MFC object, so another window's handle gives
  // null instead of a temporary wrapper.
  return dynamic_cast<CDovoToolBoxPage*>(CWnd::FromHandlePermanent(first->m_hwndTask));
}

int CDovoToolBoxEx::GetPageNumber(const CDovoToolBoxPage* pPage) const {
  if (pPage == nullptr) return -1;
  for (int group = 0; group < GetGroupCount(); ++group) {
    const CDovoTasksPaneTask* first = GetTask(group, 0);
    if (first != nullptr && first->m_hwndTask == pPage->GetSafeHwnd()) return group;
  }
  return -1;
}

int CDovoToolBoxEx::OnClickTool(int nPage, int /*nTool*/) {
  if (CWnd* owner = GetOwner()) {
    // Posted rather than sent, so the owner handles it later from its message queue. It carries
    // the pane's control ID and handle, not the page or tool.
    owner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(GetSafeHwnd()));
  }
  for (int other = 0; other < GetPageCount(); ++other) {
    CDovoToolBoxPage* page = GetPage(other);
    if (other == nPage || page == nullptr) continue;
    page->SelectTool(-1);
    page->SetHotTool(-1);
  }
  return GetPageCount();
}

void CDovoToolBoxEx::AdjustWindowTaskScroll(HWND hwnd, int offset) {
  if (auto* page = dynamic_cast<CDovoToolBoxPage*>(CWnd::FromHandlePermanent(hwnd))) page->SetScrollOffset(offset);
}

void CDovoToolBoxEx::OnFillBackground(CDC* pDC, CRect rect) {
  CDovoVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rect, rect);
}

void CDovoToolBoxEx::AdjustLayout() {
  // A page's height follows its width, which the first pass gives it.
  for (int pass = 0; pass < 2; ++pass) {
    for (int group = 0; group < GetGroupCount(); ++group) {
      CDovoTasksPaneTask* first = GetTask(group, 0);
      const CDovoToolBoxPage* page = GetPage(group);
      if (first != nullptr && page != nullptr) first->m_nWindowHeight = page->GetRequiredHeight();
    }
    CDovoTasksPane::AdjustLayout();
    // Without a window there is nothing to reposition or redraw, so the heights are set once and
    // the second pass is skipped.
    if (GetSafeHwnd() == nullptr) return;
    RepositionTasks(FALSE);
  }
  RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
}

void CDovoToolBoxEx::OnContextMenu(CWnd* pWnd, CPoint point) {
  CPoint client = point;
  ScreenToClient(&client);
  CRect rect;
  GetClientRect(rect);
  // A point outside the client area goes straight to the base; inside it, the base runs only when
  // the hook answers FALSE.
  if (rect.PtInRect(client) && OnShowToolContextMenu(point, nullptr, -1)) return;
  CDovoTasksPane::OnContextMenu(pWnd, point);
}

// --- Accessibility ---

HRESULT CDovoToolBoxEx::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  *count = GetPageCount();
  return S_OK;
}

HRESULT CDovoToolBoxEx::get_accChild(VARIANT child, IDispatch** dispatch) {
  // Child IDs count from 1 and pages from 0, so ID 3 asks for page 2; a variant of another type
  // passes a null page.
  return DovoAccessibleClientOf(child.vt == VT_I4 ? GetPage(static_cast<int>(child.lVal) - 1) : nullptr, dispatch);
}

HRESULT CDovoToolBoxEx::accHitTest(long x, long y, VARIANT* child) {
  return DovoAccessibleHitTest(GetSafeHwnd(), x, y, child);
}
