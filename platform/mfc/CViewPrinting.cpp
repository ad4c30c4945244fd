/*
 * Prints a view's pages and starts print preview. OnFilePrint runs the whole job itself: it
 * prepares, begins, loops over the pages through OnPrepareDC and OnPrint, and ends. Preview
 * instead builds a toolbar and a preview view inside the top-level frame and hands them the view
 * to show. Both rely on the same overridable steps, so a view that draws properly in OnDraw needs
 * little more than an OnPreparePrinting that gets a printer DC through DoPreparePrinting.
 */
#include <memory>

#include "afxpriv.h"
#include "platform/mfc/AfxThreadState.h"
#include "platform/mfc/CDialogBar.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CPreviewView.h"
#include "platform/mfc/CPrintDialog.h"
#include "platform/mfc/CPrintInfo.h"
#include "platform/mfc/CPrintPreviewState.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/CWinApp.h"

// Accepts the job without getting a printer DC; an override normally calls DoPreparePrinting for
// that.
BOOL CView::OnPreparePrinting(CPrintInfo*) { return TRUE; }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView* pView) {
  // Comes before ClosePreview, so that the view releases its printing resources while the preview
  // still stands.
  OnEndPrinting(pDC, pInfo);
  pView->ClosePreview();
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  CPrintDialog* pDialog = pInfo->m_pPD;
  CWinApp* pApp = AfxGetApp();
  if (pInfo->m_bPreview || pInfo->m_bDirect || pInfo->m_bDocObject) {
    // No questions: the job's own printer, else the application's.
    if (pDialog->m_pd.hDC == nullptr) {
      // Device names already in the job win; the application's defaults are fetched just when
      // there are none.
      if (pDialog->m_pd.hDevNames == nullptr && (pApp == nullptr || !pApp->GetPrinterDeviceDefaults(&pDialog->m_pd)))
        return FALSE;
      pDialog->m_pd.hDC = pDialog->CreatePrinterDC();
    }
  } else {
    if (pApp == nullptr || pApp->DoPrintDialog(pDialog) != IDOK) return FALSE;
    // The dialog may return OK without a DC, in which case one is made from the printer it chose.
    if (pDialog->m_pd.hDC == nullptr) pDialog->m_pd.hDC = pDialog->CreatePrinterDC();
  }
  return pDialog->m_pd.hDC != nullptr;
}

BOOL CView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                           CPrintPreviewState* pState) {
  CFrameWnd* pFrame = GetTopLevelFrame();
  // Everything is checked before the frame is touched, so a FALSE from here has nothing to undo.
  // The class check makes the static_cast below valid.
  if (pFrame == nullptr || pPrintView == nullptr || pState == nullptr || pPreviewViewClass == nullptr ||
      !pPreviewViewClass->IsDerivedFrom(RUNTIME_CLASS(CPreviewView)))
    return FALSE;
  CObject* pObject = pPreviewViewClass->CreateObject();
  if (pObject == nullptr) return FALSE;
  auto* pView = static_cast<CPreviewView*>(pObject);
  pView->m_pOrigView = this;

  // Recorded before the frame changes mode, so that the state still names the view that was
  // active.
  pState->pViewActiveOld = pFrame->GetActiveView();
  pFrame->OnSetPreviewMode(TRUE, pState);
  auto* pToolBar = new CDialogBar;
  if (!pToolBar->Create(pFrame, MAKEINTRESOURCE(nIDResource), CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
    delete pToolBar;
    // No window exists yet, so nothing would delete the view by itself.
    delete pView;
    pFrame->OnSetPreviewMode(FALSE, pState);
    return FALSE;
  }
  // From here DestroyWindow also frees the bar, so the later failure paths must not delete it.
  pToolBar->m_bAutoDelete = TRUE;

  CCreateContext context;
  context.m_pCurrentFrame = pFrame;
  // Through this context CView::OnCreate adds the preview view to the same document.
  context.m_pCurrentDoc = GetDocument();
  context.m_pLastView = this;
  // The bar is there while the view is created, for a view that puts its
  // own controls on it.
  pView->m_pToolBar = pToolBar;
  // A view that fails to be created deletes itself.
  if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), pFrame, AFX_IDW_PANE_FIRST, &context)) {
    pToolBar->DestroyWindow();
    pFrame->OnSetPreviewMode(FALSE, pState);
    return FALSE;
  }
  if (!pView->SetPrintView(pPrintView)) {
    // Cleared first, so that the view does not hold a pointer to the bar while both are torn down.
    pView->m_pToolBar = nullptr;
    pToolBar->DestroyWindow();
    pView->DestroyWindow();
    pFrame->OnSetPreviewMode(FALSE, pState);
    return FALSE;
  }
  // From here on the preview owns the state and gives it back on closing.
  pView->m_pPreviewState = pState;
  pFrame->SetActiveView(pView);
  // Brings the bar's buttons up to date at once instead of at the next idle time.
  pToolBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  pFrame->RecalcLayout();
  pFrame->UpdateWindow();
  return TRUE;
}

void CView::OnFilePrintPreview() {
  auto pState = std::make_unique<CPrintPreviewState>();
  if (DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CPreviewView), pState.get())) {
    pState.release();  // the preview's now
    return;
  }
  AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
}

void CView::OnFilePrint() {
  CPrintInfo printInfo;
  const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
  // The direct command shares this handler, so the last message sent tells which of the two it
  // was.
  printInfo.m_bDirect = msg.message == WM_COMMAND && LOWORD(msg.wParam) == ID_FILE_PRINT_DIRECT;
  if (!OnPreparePrinting(&printInfo)) return;
  HDC hPrinter = printInfo.m_pPD->m_pd.hDC;
  if (hPrinter == nullptr) return;

  CDC dc;
  dc.Attach(hPrinter);
  dc.m_bPrinting = TRUE;
  CString strTitle;
  if (m_pDocument != nullptr) strTitle = m_pDocument->GetTitle();
  DOCINFO docInfo = {};
  docInfo.cbSize = sizeof(DOCINFO);
  // Points into strTitle, which must therefore outlive StartDoc.
  docInfo.lpszDocName = strTitle;
  OnBeginPrinting(&dc, &printInfo);
  bool bFailed = ::StartDoc(hPrinter, &docInfo) <= 0;
  const bool bStarted = !bFailed;
  // Read after OnBeginPrinting, so a page range set there still counts.
  const UINT nToPage = printInfo.GetToPage();
  for (printInfo.m_nCurPage = printInfo.GetFromPage(); !bFailed && printInfo.m_nCurPage <= nToPage;
       ++printInfo.m_nCurPage) {
    OnPrepareDC(&dc, &printInfo);
    // Ending this way is no failure: the pages printed so far are kept and EndDoc closes the job.
    if (!printInfo.m_bContinuePrinting) break;
    if (::StartPage(hPrinter) <= 0) {
      bFailed = true;
      break;
    }
    printInfo.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    // Uses the mapping that OnPrepareDC has just set, so OnPrint sees the page in logical units.
    dc.DPtoLP(&printInfo.m_rectDraw);
    OnPrint(&dc, &printInfo);
    if (::EndPage(hPrinter) <= 0) bFailed = true;
    // Page 0xFFFF is the last one printed, whatever nToPage says.
    if (printInfo.m_nCurPage == 0xFFFF) break;
  }
  if (bStarted) {
    if (bFailed)
      ::AbortDoc(hPrinter);
    else
      ::EndDoc(hPrinter);
  }
  // Runs even when StartDoc failed, to match the OnBeginPrinting above.
  OnEndPrinting(&dc, &printInfo);
  // The DC is the print dialog's; it goes with the print information.
  dc.Detach();
}
