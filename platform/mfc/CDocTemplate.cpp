/*
 * Creates the document and frame objects of one document type from their runtime classes, and
 * judges whether a file belongs to that type. LoadTemplate must run before GetDocString can find
 * any text, and MatchDocType relies on that text for the file extensions. The functions that walk
 * the documents are pure virtual, so matching, saving and closing here work on whatever list a
 * derived class keeps.
 */
#include "platform/mfc/CDocTemplate.h"

#include <shlwapi.h>

#include "afxres.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass),
      m_bAutoDelete(TRUE) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
  // Strings already present are kept, so a repeated call does not load them again.
  if (m_strDocStrings.IsEmpty()) m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
  // The enum values double as positions in the newline-separated text: filterName is 3 and so
  // picks the fourth field.
  return AfxExtractSubString(rString, m_strDocStrings, static_cast<int>(index));
}

// Sets only the back pointer; a derived class that lists its documents has to add to its list
// itself.
void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = nullptr; }

CDocument* CDocTemplate::CreateNewDocument() {
  if (m_pDocClass == nullptr) return nullptr;
  CObject* pObject = m_pDocClass->CreateObject();
  if (pObject == nullptr) return nullptr;
  // The runtime class is supplied by the caller, so the type is checked before the downcast, and
  // an object of another kind is freed here.
  if (!pObject->IsKindOf(RUNTIME_CLASS(CDocument))) {
    delete pObject;
    return nullptr;
  }
  auto* pDocument = static_cast<CDocument*>(pObject);
  AddDocument(pDocument);
  return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
  if (m_pFrameClass == nullptr) return nullptr;
  // The context travels through LoadFrame to the frame's creation code, which needs the view class
  // and document to build the view. It lives on the stack, so it is valid only during that call.
  CCreateContext context;
  context.m_pCurrentFrame = pOther;
  context.m_pCurrentDoc = pDoc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  CObject* pObject = m_pFrameClass->CreateObject();
  if (pObject == nullptr) return nullptr;
  if (!pObject->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
    delete pObject;
    return nullptr;
  }
  auto* pFrame = static_cast<CFrameWnd*>(pObject);
  // A frame that fails to load has deleted itself.
  if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
  return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
  pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) {
  rpDocMatch = nullptr;
  for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
    CDocument* pDoc = GetNextDoc(pos);
    if (pDoc->GetPathName().CompareNoCase(lpszPathName) == 0) {
      rpDocMatch = pDoc;
      return yesAlreadyOpen;
    }
  }
  CString extensions;
  if (GetDocString(extensions, filterExt) && !extensions.IsEmpty()) {
    // The extension may be a list such as ".mbx;.mbs".
    CString extension;
    // For "a.MBS" and ".mbx;.mbs", item 0 fails and item 1 matches, as case is ignored. An item
    // written "*.mbs" loses its star first. Empty items are skipped, so a path with no extension
    // cannot match one.
    for (int i = 0; AfxExtractSubString(extension, extensions, i, _T(';')); ++i) {
      extension.Trim();
      if (extension.Left(1) == _T("*")) extension = extension.Mid(1);
      if (!extension.IsEmpty() && extension.CompareNoCase(::PathFindExtension(lpszPathName)) == 0)
        return yesAttemptNative;
    }
  }
  // Any other path still gets a usable answer, so a file of unknown type can be opened by some
  // template.
  return yesAttemptForeign;
}

BOOL CDocTemplate::SaveAllModified() {
  for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
    if (!GetNextDoc(pos)->SaveModified()) return FALSE;
  }
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
    // Closing may delete the document and end the list under the position.
    CDocument* pDoc = GetNextDoc(pos);
    pDoc->OnCloseDocument();
  }
}
