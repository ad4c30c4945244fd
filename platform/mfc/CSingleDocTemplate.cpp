/*
 * Opens or creates documents while keeping a single one, remembered in m_pOnlyDoc by AddDocument
 * and RemoveDocument. OpenDocumentFile first settles which document and frame to use, then fills
 * the document, and only then lets InitialUpdateFrame show it. What a failure undoes depends on
 * bCreated: things made for this call are removed, a reused document stays.
 */
#include "platform/mfc/CSingleDocTemplate.h"

#include "afxres.h"
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/CWaitCursor.h"
#include "platform/mfc/CWinThread.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(nullptr) {}

CSingleDocTemplate::~CSingleDocTemplate() {
  if (m_pOnlyDoc != nullptr) m_pOnlyDoc->OnCloseDocument();
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const {
  return m_pOnlyDoc == nullptr ? nullptr : BEFORE_START_POSITION;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const {
  // The position is only a marker for the single document; clearing it ends the caller's loop
  // after one round.
  CDocument* pDoc = rPos == BEFORE_START_POSITION ? m_pOnlyDoc : nullptr;
  rPos = nullptr;
  return pDoc;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc) {
  CDocTemplate::AddDocument(pDoc);
  m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
  CDocTemplate::RemoveDocument(pDoc);
  if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) {
  CString title;
  // The template's own document name comes first, then the string resource, then the fixed text.
  if (!GetDocString(title, docName) || title.IsEmpty()) {
    if (!title.LoadString(AFX_IDS_UNTITLED)) title = _T("Untitled");
  }
  pDocument->SetTitle(title);
}

namespace {

CFrameWnd* FrameOf(CDocument* pDocument) {
  POSITION pos = pDocument->GetFirstViewPosition();
  CView* pView = pDocument->GetNextView(pos);
  return pView != nullptr ? pView->GetParentFrame() : nullptr;
}

}  // namespace

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
  CDocument* pDocument = nullptr;
  CFrameWnd* pFrame = nullptr;
  BOOL bCreated = FALSE;
  if (m_pOnlyDoc != nullptr) {
    // The document there is reused once the user has had a say about it.
    pDocument = m_pOnlyDoc;
    // A refusal here leaves the open document untouched.
    if (!pDocument->SaveModified()) return nullptr;
    pFrame = FrameOf(pDocument);
  } else {
    pDocument = CreateNewDocument();
    if (pDocument == nullptr) return nullptr;
    bCreated = TRUE;
  }

  if (pFrame == nullptr) {
    // The new frame's views must not close the document while they come and go.
    const BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;
    pFrame = CreateNewFrame(pDocument, nullptr);
    pDocument->m_bAutoDelete = bAutoDelete;
    if (pFrame == nullptr) {
      // A reused document still belongs to the template, so only one made here is deleted.
      if (bCreated) delete pDocument;
      return nullptr;
    }
  }

  if (lpszPathName == nullptr) {
    SetDefaultTitle(pDocument);
    if (!bMakeVisible) pDocument->m_bEmbedded = TRUE;
    if (!pDocument->OnNewDocument()) {
      if (bCreated) pFrame->DestroyWindow();
      return nullptr;
    }
  } else {
    CWaitCursor wait;
    const BOOL bWasModified = pDocument->IsModified();
    // Cleared so that the flag tells afterwards how far a failed load got: still clear means the
    // contents were not touched, set means they were partly replaced.
    pDocument->SetModifiedFlag(FALSE);
    if (!pDocument->OnOpenDocument(lpszPathName)) {
      if (bCreated) {
        pFrame->DestroyWindow();
      } else if (!pDocument->IsModified()) {
        // Nothing was read: the old contents are still there.
        pDocument->SetModifiedFlag(bWasModified);
      } else {
        // Half read: start over with an empty document.
        SetDefaultTitle(pDocument);
        pDocument->OnNewDocument();
      }
      return nullptr;
    }
    pDocument->SetPathName(lpszPathName);
  }

  CWinThread* pThread = AfxGetThread();
  // An existing main window is not replaced.
  if (bCreated && pThread != nullptr && pThread->m_pMainWnd == nullptr) pThread->m_pMainWnd = pFrame;
  // Comes last so that the views get their first update with the document already filled.
  InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
  return pDocument;
}
