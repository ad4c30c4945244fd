/*
 * Keeps the list of document templates and runs application-wide document commands by walking it.
 * Opening a file asks each template in turn how well it matches, then either activates the
 * document already open or hands the path to the best template. File Open first gets a path from
 * DoPromptFileName, whose filter list BuildFilter assembles from the templates' strings. List
 * order matters: the first template serves File New and wins ties between equal matches.
 */
#include "platform/mfc/CDocManager.h"

#include <commdlg.h>

#include <vector>

#include "afxres.h"
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/CWinApp.h"

IMPLEMENT_DYNAMIC(CDocManager, CObject)

CDocManager::~CDocManager() {
  for (POSITION pos = m_templateList.GetHeadPosition(); pos != nullptr;) {
    auto* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
    // GetNext has already moved pos on, and deleting the template leaves the list node alone.
    // Templates without m_bAutoDelete stay with whoever made them.
    if (pTemplate->m_bAutoDelete) delete pTemplate;
  }
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
  // The strings are loaded on registration, since matching and the file dialogs read them from the
  // template.
  pTemplate->LoadTemplate();
  m_templateList.AddTail(pTemplate);
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const {
  return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

int CDocManager::GetOpenDocumentCount() {
  int nOpen = 0;
  for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
    CDocTemplate* pTemplate = GetNextDocTemplate(pos);
    // The loop's step does the advancing: GetNextDoc moves posDoc and its result is not needed.
    for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != nullptr; pTemplate->GetNextDoc(posDoc)) ++nOpen;
  }
  return nOpen;
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName) {
  if (lpszFileName == nullptr || *lpszFileName == 0) return nullptr;
  CDocTemplate* pBestTemplate = nullptr;
  CDocument* pOpenDocument = nullptr;
  CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
  for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
    CDocTemplate* pTemplate = GetNextDocTemplate(pos);
    CDocument* pDocMatch = nullptr;
    const CDocTemplate::Confidence match = pTemplate->MatchDocType(lpszFileName, pDocMatch);
    // The comparison is strict, so the earlier template keeps a tie. If one template answers
    // yesAttemptForeign and a later one yesAttemptNative, the later one wins.
    if (match > bestMatch) {
      bestMatch = match;
      pBestTemplate = pTemplate;
    }
    // Only an open document ends the search early; after a native match the loop goes on, because
    // a later template may already have the file open.
    if (match == CDocTemplate::yesAlreadyOpen) {
      pOpenDocument = pDocMatch;
      break;
    }
  }
  if (pOpenDocument != nullptr) {
    // Already open: its frame comes to the front instead.
    POSITION posView = pOpenDocument->GetFirstViewPosition();
    if (CView* pView = pOpenDocument->GetNextView(posView)) {
      if (CFrameWnd* pFrame = pView->GetParentFrame()) pFrame->ActivateFrame();
    }
    return pOpenDocument;
  }
  return pBestTemplate != nullptr ? pBestTemplate->OpenDocumentFile(lpszFileName) : nullptr;
}

BOOL CDocManager::SaveAllModified() {
  for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
    // The first FALSE stops the walk, so the caller can call off closing. Documents saved before
    // that stay saved.
    if (!GetNextDocTemplate(pos)->SaveAllModified()) return FALSE;
  }
  return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession) {
  for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;)
    GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

void CDocManager::OnFileNew() {
  POSITION pos = GetFirstDocTemplatePosition();
  if (pos == nullptr) return;
  GetNextDocTemplate(pos)->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen() {
  CString newName;
  if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) return;
  // The path goes through the application object, so an override of its OpenDocumentFile sees
  // files chosen here too.
  if (CWinApp* pApp = AfxGetApp()) pApp->OpenDocumentFile(newName);
}

namespace {

// "name (*.ext)\0*.ext\0" for each template that names its files, then all files.
std::vector<TCHAR> BuildFilter(const CDocManager& manager, CDocTemplate* pOnly) {
  CString filter;
  for (POSITION pos = manager.GetFirstDocTemplatePosition(); pos != nullptr;) {
    CDocTemplate* pTemplate = manager.GetNextDocTemplate(pos);
    if (pOnly != nullptr && pTemplate != pOnly) continue;
    CString name;
    CString extension;
    if (!pTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
        !pTemplate->GetDocString(extension, CDocTemplate::filterExt) || extension.IsEmpty())
      continue;
    // Each extension in a list needs its own star: ".mbx;.mbs" becomes ".mbx;*.mbs" here, and the
    // star added below makes it "*.mbx;*.mbs".
    extension.Replace(_T(";"), _T(";*"));
    filter += name + _T('\n') + _T("*") + extension + _T('\n');
  }
  CString allFilter;
  if (!allFilter.LoadString(AFX_IDS_ALLFILTER)) allFilter = _T("All Files (*.*)");
  filter += allFilter + _T("\n*.*\n");
  // Newlines stand in for the separators while the text is a CString, and become nulls afterwards.
  // The extra element copies the string's own terminator, which after the last separator gives the
  // double null that ends a filter list.
  std::vector<TCHAR> buffer(static_cast<LPCTSTR>(filter), static_cast<LPCTSTR>(filter) + filter.GetLength() + 1);
  for (TCHAR& ch : buffer) {
    if (ch == _T('\n')) ch = 0;
  }
  return buffer;
}

}  // namespace

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate) {
  std::vector<TCHAR> filter = BuildFilter(*this, pTemplate);
  CString title;
  title.LoadString(nIDSTitle);
  std::vector<TCHAR> file(MAX_PATH, 0);
  // The dialog edits this buffer in place, so it starts with the proposed name, cut to fit with
  // its terminator.
  lstrcpyn(file.data(), fileName, MAX_PATH);

  OPENFILENAME ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = AfxGetSafeHwnd(CWnd::GetSafeOwner());
  // The structure only borrows these pointers; filter, file and title must outlive the dialog
  // call.
  ofn.lpstrFilter = filter.data();
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = MAX_PATH;
  ofn.lpstrTitle = title.IsEmpty() ? nullptr : static_cast<LPCTSTR>(title);
  ofn.Flags = lFlags | OFN_EXPLORER | OFN_ENABLESIZING;
  const BOOL bResult = bOpenFileDialog ? ::GetOpenFileName(&ofn) : ::GetSaveFileName(&ofn);
  // After a cancel or an error the caller's proposal is left as it was.
  if (bResult) fileName = file.data();
  return bResult;
}
