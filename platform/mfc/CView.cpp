/*
 * Ties a window to a document: creation adds the view to the document named in the create context,
 * and the destructor removes it again. Painting goes through OnPrepareDC and then OnDraw, the same
 * pair that printing uses. Commands the view does not handle go on to the document. Views must
 * live on the heap, because PostNcDestroy deletes them.
 */
#include "platform/mfc/CView.h"

#include "afxpriv.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CPrintInfo.h"
#include "platform/mfc/WindowClasses.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(nullptr) {}

CView::~CView() {
  // Leaves no dangling pointer in the document's list; m_pDocument is null for a view that never
  // joined one.
  if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  // A class chosen by a derived view is kept. The + 1 is how Windows tells a system colour index
  // from a real brush handle.
  if (cs.lpszClass == nullptr)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)));
  // A view's border is drawn sunken.
  if ((cs.style & WS_BORDER) != 0) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~WS_BORDER;
  }
  return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  // The cast is unchecked, so whoever creates a view must pass a CCreateContext or null as the
  // creation parameter.
  auto* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
  if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr) pContext->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnDestroy() {
  CFrameWnd* pFrame = GetParentFrame();
  // Done while the window still exists, so that the frame does not keep a pointer to a view about
  // to be deleted.
  if (pFrame != nullptr && pFrame->GetActiveView() == this) pFrame->SetActiveView(nullptr, FALSE);
  CWnd::OnDestroy();
}

void CView::PostNcDestroy() { delete this; }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

// While painting pInfo is null and nothing happens. While printing, page 1 sets
// m_bContinuePrinting to TRUE and page 2 to FALSE, which ends the loop in OnFilePrint.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
  // A view that has not said how many pages it has prints one.
  if (pInfo != nullptr && pInfo->GetMaxPage() == 0xFFFF) pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

BOOL CView::IsSelected(const CObject*) const { return FALSE; }

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView* pSender, LPARAM, CObject*) {
  // The sender is taken to show its own change already. OnInitialUpdate passes a null sender, so
  // there the view is invalidated.
  if (pSender != this) Invalidate(TRUE);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
  const int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
  if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT) return nResult;
  // A click makes the view the one that gets commands.
  CFrameWnd* pParentFrame = GetParentFrame();
  if (pParentFrame != nullptr) pParentFrame->SetActiveView(this);
  return nResult;
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
  // Focus already on a child, such as an edit control in the view, stays there.
  if (bActivate && pActivateView == this && ::GetFocus() != m_hWnd && !::IsChild(m_hWnd, ::GetFocus())) SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

DROPEFFECT CView::OnDragEnter(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }

DROPEFFECT CView::OnDragOver(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }

BOOL CView::OnDrop(COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }

// In MFC, -1 means the drop was not handled here, and OnDrop gets its turn.
DROPEFFECT CView::OnDropEx(COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint) { return static_cast<DROPEFFECT>(-1); }

void CView::OnDragLeave() {}

DROPEFFECT CView::OnDragScroll(DWORD, CPoint) { return DROPEFFECT_NONE; }
