#include <cwchar>

#include "afxres.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CRecentFileList.h"

// The list as menu items: names shortened for display, and the items that
// stand for the files.

namespace {

// Where the folders of a path begin: after "C:\" or "\\server\share\".
int RootLength(const CString& path) {
  if (path.GetLength() >= 3 && path[1] == _T(':') && path[2] == _T('\\')) return 3;
  if (path.Left(2) != _T("\\\\")) return 0;
  const int nServerEnd = path.Find(_T('\\'), 2);
  const int nShareEnd = nServerEnd < 0 ? -1 : path.Find(_T('\\'), nServerEnd + 1);
  return nShareEnd < 0 ? 0 : nShareEnd + 1;
}

// The path in at most nMax characters, leading folders giving way to
// "...\"; else the file name alone, when bAtLeastName or when it fits.
CString AbbreviatePath(const CString& path, int nMax, BOOL bAtLeastName) {
  if (path.GetLength() <= nMax) return path;
  const int nNameStart = path.ReverseFind(_T('\\')) + 1;
  const int nRoot = RootLength(path);
  for (int nCut = path.Find(_T('\\'), nRoot); nCut >= 0 && nCut < nNameStart; nCut = path.Find(_T('\\'), nCut + 1)) {
    const CString candidate = path.Left(nRoot) + _T("...\\") + path.Mid(nCut + 1);
    if (candidate.GetLength() <= nMax) return candidate;
  }
  const CString name = path.Mid(nNameStart);
  return bAtLeastName || name.GetLength() <= nMax ? name : CString();
}

}  // namespace

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                     BOOL bAtLeastName) const {
  strName.Empty();
  if (nIndex < 0 || nIndex >= GetSize() || m_arrNames[nIndex].IsEmpty()) return FALSE;
  CString path = m_arrNames[nIndex];
  const bool bInCurrentDirectory = lpszCurDir != nullptr && nCurDir > 0 && path.GetLength() > nCurDir &&
                                   _wcsnicmp(path, lpszCurDir, nCurDir) == 0 && path.Find(_T('\\'), nCurDir) < 0;
  if (bInCurrentDirectory) path = path.Mid(nCurDir);
  strName = AbbreviatePath(path, m_nMaxDisplayLength, bAtLeastName);
  return !strName.IsEmpty();
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
  CMenu* pMenu = pCmdUI->m_pMenu;
  if (pMenu == nullptr) return;
  if (m_strOriginal.IsEmpty()) pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);

  // The item under update and those an earlier update added after it go;
  // they are all the list's.
  for (int i = 0; i < GetSize(); ++i) pMenu->DeleteMenu(pCmdUI->m_nID + i, MF_BYCOMMAND);

  wchar_t currentDirectory[MAX_PATH + 1] = {};
  int nCurDir = static_cast<int>(::GetCurrentDirectory(MAX_PATH, currentDirectory));
  if (nCurDir <= 0 || nCurDir >= MAX_PATH) {
    nCurDir = 0;
  } else if (currentDirectory[nCurDir - 1] != L'\\') {
    currentDirectory[nCurDir++] = L'\\';
  }

  UINT nPosition = pCmdUI->m_nIndex;
  for (int i = 0; i < GetSize(); ++i) {
    CString name;
    if (!GetDisplayName(name, i, currentDirectory, nCurDir)) break;
    name.Replace(_T("&"), _T("&&"));
    CString text;
    text.Format(_T("&%d %s"), i + 1, name.GetString());
    pMenu->InsertMenu(nPosition++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID + i, text);
  }
  if (nPosition == pCmdUI->m_nIndex) {
    pMenu->InsertMenu(nPosition++, MF_STRING | MF_BYPOSITION | MF_GRAYED, pCmdUI->m_nID, m_strOriginal);
  }
  // The caller goes on after the last item, and leaves their state alone.
  pCmdUI->m_nIndex = nPosition - 1;
  pCmdUI->m_nIndexMax = static_cast<UINT>(pMenu->GetMenuItemCount());
  pCmdUI->m_bEnableChanged = TRUE;
}
