/*
 * Opens documents for a template that allows several, and keeps the open ones in a list.
 * OpenDocumentFile makes the document, then its frame, then fills the document, and runs the
 * frame's first update last, so a failure in between can still be undone. Menu and accelerators
 * are loaded once and held until the template goes.
 */
#include "platform/mfc/CMultiDocTemplate.h"

#include "afxres.h"
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CWaitCursor.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass),
      m_hMenuShared(nullptr),
      m_hAccelTable(nullptr),
      m_nUntitledCount(0) {}

CMultiDocTemplate::~CMultiDocTemplate() {
  // Documents still open go first; each takes itself off the list.
  while (!m_docList.IsEmpty()) static_cast<CDocument*>(m_docList.GetHead())->OnCloseDocument();
  // Destroyed after the documents are closed, because their frames share these handles.
  if (m_hMenuShared != nullptr) ::DestroyMenu(m_hMenuShared);
  if (m_hAccelTable != nullptr) ::DestroyAcceleratorTable(m_hAccelTable);
}

void CMultiDocTemplate::LoadTemplate() {
  CDocTemplate::LoadTemplate();
  LPCTSTR lpszResource = MAKEINTRESOURCE(m_nIDResource);
  // A repeated call keeps the handle already held; loading again would leak it.
  if (m_hMenuShared == nullptr) m_hMenuShared = ::LoadMenu(AfxFindResourceHandle(lpszResource, RT_MENU), lpszResource);
  if (m_hAccelTable == nullptr)
    m_hAccelTable = ::LoadAccelerators(AfxFindResourceHandle(lpszResource, RT_ACCELERATOR), lpszResource);
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const {
  return static_cast<CDocument*>(m_docList.GetNext(rPos));
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
  CDocTemplate::AddDocument(pDoc);
  m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
  CDocTemplate::RemoveDocument(pDoc);
  if (POSITION pos = m_docList.Find(pDoc)) m_docList.RemoveAt(pos);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
  CString name;
  if (!GetDocString(name, docName) || name.IsEmpty()) {
    // The name falls back from the template's own string to the resource, then to the literal.
    if (!name.LoadString(AFX_IDS_UNTITLED)) name = _T("Untitled");
  }
  CString title;
  // The counter rises only after OnNewDocument succeeds: at 2 the title ends in 3, and after a
  // failure the next attempt ends in 3 again.
  title.Format(_T("%s%u"), static_cast<LPCTSTR>(name), m_nUntitledCount + 1);
  pDocument->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
  CDocument* pDocument = CreateNewDocument();
  if (pDocument == nullptr) return nullptr;
  // The new frame's views must not close the document while they come and go.
  const BOOL bAutoDelete = pDocument->m_bAutoDelete;
  pDocument->m_bAutoDelete = FALSE;
  CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
  pDocument->m_bAutoDelete = bAutoDelete;
  if (pFrame == nullptr) {
    delete pDocument;
    return nullptr;
  }

  if (lpszPathName == nullptr) {
    SetDefaultTitle(pDocument);
    if (!bMakeVisible) pDocument->m_bEmbedded = TRUE;
    if (!pDocument->OnNewDocument()) {
      // Destroying the frame takes its views along, and the document follows through its restored
      // m_bAutoDelete, so it is not deleted here as well.
      pFrame->DestroyWindow();
      return nullptr;
    }
    ++m_nUntitledCount;
  } else {
    CWaitCursor wait;
    if (!pDocument->OnOpenDocument(lpszPathName)) {
      pFrame->DestroyWindow();
      return nullptr;
    }
    pDocument->SetPathName(lpszPathName);
  }
  InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
  return pDocument;
}
