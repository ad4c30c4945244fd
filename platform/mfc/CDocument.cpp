/*
 * Holds a document's state and drives its life from opening to closing. Opening and saving both
 * run Serialize through an archive on a file, and clear the modified flag only on success. The
 * save commands pass through DoSave, which asks for a name if it has none, then calls
 * OnSaveDocument. Adding or removing a view leads to OnChangedViewList, which renumbers the frames
 * or, once no view is left, closes the document. Closing may delete the object, so callers must
 * not use it afterwards.
 */
#include "platform/mfc/CDocument.h"

#include "afxres.h"
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CFileException.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/CWinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

namespace {

void ReportFailure(const CException* e) {
  TCHAR message[512] = {};
  // The fixed text covers exceptions that cannot describe themselves.
  if (!e->GetErrorMessage(message, 512)) lstrcpyn(message, _T("The document could not be read or written."), 512);
  AfxMessageBox(message, MB_ICONEXCLAMATION);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() : m_pDocTemplate(nullptr), m_bModified(FALSE), m_bAutoDelete(TRUE), m_bEmbedded(FALSE) {}

CDocument::~CDocument() {
  // Views outliving their document must not call back into it.
  for (POSITION pos = m_viewList.GetHeadPosition(); pos != nullptr;)
    static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
  // The template may still list this document, so it is told before the object goes.
  if (m_pDocTemplate != nullptr) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
  m_strTitle = lpszTitle;
  // Frame titles show the document's title, so they are refreshed at once.
  UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
  TCHAR fullPath[MAX_PATH] = {};
  LPTSTR lpszFilePart = nullptr;
  if (::GetFullPathName(lpszPathName, MAX_PATH, fullPath, &lpszFilePart) == 0)
    m_strPathName = lpszPathName;
  else
    m_strPathName = fullPath;
  TCHAR title[MAX_PATH] = {};
  // GetFileTitle returns zero on success. Otherwise the title falls back to the file part of the
  // full path, then to the path as given.
  if (::GetFileTitle(m_strPathName, title, MAX_PATH) == 0)
    SetTitle(title);
  else
    SetTitle(lpszFilePart != nullptr ? lpszFilePart : lpszPathName);
  if (bAddToMRU) {
    if (CWinApp* pApp = AfxGetApp()) pApp->AddToRecentFileList(m_strPathName);
  }
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
  return rPosition == nullptr ? nullptr : static_cast<CView*>(m_viewList.GetNext(rPosition));
}

void CDocument::AddView(CView* pView) {
  m_viewList.AddTail(pView);
  pView->m_pDocument = this;
  OnChangedViewList();
}

// Removing the last view can delete this document through OnChangedViewList, so that call comes
// last and the caller must not rely on the document afterwards. A view not in the list is ignored.
void CDocument::RemoveView(CView* pView) {
  POSITION pos = m_viewList.Find(pView);
  if (pos == nullptr) return;
  m_viewList.RemoveAt(pos);
  pView->m_pDocument = nullptr;
  OnChangedViewList();
}

void CDocument::OnChangedViewList() {
  // A document made for its views goes with the last of them.
  if (m_viewList.IsEmpty() && m_bAutoDelete) {
    OnCloseDocument();
    return;
  }
  UpdateFrameCounts();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
  for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
    CView* pView = GetNextView(pos);
    // The sender is skipped because it has already shown its own change; a null sender updates
    // every view.
    if (pView != pSender) pView->OnUpdate(pSender, lHint, pHint);
  }
}

void CDocument::UpdateFrameCounts() {
  CPtrList frames;
  for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
    CView* pView = GetNextView(pos);
    CFrameWnd* pFrame = pView->GetParentFrame();
    // A frame with several views, such as a split window, is counted once.
    if (pFrame != nullptr && frames.Find(pFrame) == nullptr) frames.AddTail(pFrame);
  }
  // Several frames on one document are numbered for their titles ("Note1:2");
  // a lone one is not.
  int nWindow = frames.GetCount() > 1 ? 1 : 0;
  for (POSITION pos = frames.GetHeadPosition(); pos != nullptr;) {
    auto* pFrame = static_cast<CFrameWnd*>(frames.GetNext(pos));
    pFrame->m_nWindow = nWindow;
    // With two frames the numbers are 1 and 2, in the order of their first views; with one frame
    // the number stays 0.
    if (nWindow > 0) ++nWindow;
    pFrame->OnUpdateFrameTitle(TRUE);
  }
}

// A document with no views also gives TRUE, as no other frame is found.
BOOL CDocument::IsLastFrame(CFrameWnd* pFrame) const {
  for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
    if (GetNextView(pos)->GetParentFrame() != pFrame) return FALSE;
  }
  return TRUE;
}

// An override should call this first, so that it fills a document already emptied and marked
// unmodified.
BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
  CFile file;
  CFileException* pOpenError = new CFileException;
  // The file is opened before DeleteContents runs, so a path that cannot be opened leaves the
  // present contents intact.
  if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, pOpenError)) {
    ReportFailure(pOpenError);
    pOpenError->Delete();
    return FALSE;
  }
  pOpenError->Delete();
  DeleteContents();
  // Changed while half read: a failure leaves a document nobody should save.
  SetModifiedFlag(TRUE);
  try {
    // The archive is destroyed as an exception leaves the try block, before the handler runs;
    // bNoFlushOnDelete keeps its destructor from flushing then. Close must therefore be called
    // explicitly on the normal path.
    CArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    archive.m_pDocument = this;
    Serialize(archive);
    archive.Close();
  } catch (CException* e) {
    // Abort closes the file without throwing, which makes it fit for use inside the handler.
    file.Abort();
    DeleteContents();
    ReportFailure(e);
    e->Delete();
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
  CFile file;
  CFileException* pOpenError = new CFileException;
  if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, pOpenError)) {
    ReportFailure(pOpenError);
    pOpenError->Delete();
    return FALSE;
  }
  pOpenError->Delete();
  try {
    CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
    archive.m_pDocument = this;
    Serialize(archive);
    archive.Close();
    // Closing can fail as well, so it happens inside the try block and before the document is
    // marked unmodified.
    file.Close();
  } catch (CException* e) {
    file.Abort();
    ReportFailure(e);
    e->Delete();
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  // Closing the views must not delete the document under this loop.
  const BOOL bAutoDelete = m_bAutoDelete;
  // With the flag cleared, removing the last view through OnChangedViewList does not call this
  // function again. It is restored after the loop to decide the final delete.
  m_bAutoDelete = FALSE;
  while (!m_viewList.IsEmpty()) {
    auto* pView = static_cast<CView*>(m_viewList.GetHead());
    CFrameWnd* pFrame = pView->GetParentFrame();
    if (pFrame != nullptr)
      pFrame->DestroyWindow();
    else
      pView->DestroyWindow();
    // A view whose window would not go is let go of all the same.
    if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView) RemoveView(pView);
  }
  m_bAutoDelete = bAutoDelete;
  DeleteContents();
  // This has to be the last statement, as no member may be touched after it.
  if (m_bAutoDelete) delete this;
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
  CString prompt;
  prompt.Format(_T("Save changes to %s?"), static_cast<LPCTSTR>(name));
  switch (AfxMessageBox(prompt, MB_YESNOCANCEL)) {
    case IDCANCEL:
      return FALSE;
    case IDYES:
      // A cancelled file dialog or failed write returns FALSE too, so the caller keeps the
      // document open instead of losing the changes.
      return DoFileSave();
    default:
      return TRUE;
  }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
  // Another frame still shows the document: nothing is lost.
  if (!IsLastFrame(pFrame)) return TRUE;
  return SaveModified();
}

BOOL CDocument::DoFileSave() {
  // A path whose file no longer exists also yields INVALID_FILE_ATTRIBUTES and leads to the name
  // prompt.
  const DWORD dwAttributes = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributes(m_strPathName);
  // A new or read-only document asks for a name.
  if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) == 0)
    return DoSave(m_strPathName);
  return DoSave(nullptr);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
  CString newName = lpszPathName;
  // A null path gives an empty string, which is how Save As requests the dialog. The proposal is
  // the current path, or the title for a document never saved.
  if (newName.IsEmpty()) {
    newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pDocManager == nullptr ||
        !pApp->m_pDocManager->DoPromptFileName(newName, AFX_IDS_SAVEFILE,
                                               OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT, FALSE,
                                               m_pDocTemplate))
      return FALSE;
  }
  if (!OnSaveDocument(newName)) return FALSE;
  // The path changes only after a successful write. With bReplace FALSE the document keeps its old
  // path and title, as when writing a copy.
  if (bReplace) SetPathName(newName);
  return TRUE;
}

void CDocument::OnFileClose() {
  if (!SaveModified()) return;
  // The document may be gone when this returns, so nothing follows it.
  OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The document's own handlers come first; commands they leave go on to the template.
  if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
