#include "platform/mfc/CRecentFileList.h"

#include <shlwapi.h>

#include "afxres.h"
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CWinApp.h"

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nSize(nSize),
      m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nStart(nStart),
      m_nMaxDisplayLength(nMaxDispLen),
      m_arrNames(static_cast<size_t>(nSize)) {}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
  TCHAR fullPath[MAX_PATH] = {};
  const CString path = ::GetFullPathName(lpszPathName, MAX_PATH, fullPath, nullptr) != 0 ? fullPath : lpszPathName;
  // Where it is now, or the last slot, which the shift overwrites.
  int nIndex = 0;
  while (nIndex < m_nSize - 1 && m_arrNames[static_cast<size_t>(nIndex)].CompareNoCase(path) != 0) ++nIndex;
  for (; nIndex > 0; --nIndex) m_arrNames[static_cast<size_t>(nIndex)] = m_arrNames[static_cast<size_t>(nIndex - 1)];
  if (m_nSize > 0) m_arrNames[0] = path;
}

void CRecentFileList::Remove(int nIndex) {
  if (nIndex < 0 || nIndex >= m_nSize) return;
  m_arrNames.erase(m_arrNames.begin() + nIndex);
  m_arrNames.emplace_back();
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                     BOOL bAtLeastName) const {
  const CString& path = m_arrNames[static_cast<size_t>(nIndex)];
  if (path.IsEmpty()) return FALSE;
  // Files of the current folder are shown by their names.
  if (lpszCurDir != nullptr && nCurDir > 0 && path.GetLength() > nCurDir &&
      path.Left(nCurDir).CompareNoCase(CString(lpszCurDir, nCurDir)) == 0 &&
      path.Find(_T('\\'), nCurDir + 1) < 0) {
    strName = path.Mid(nCurDir + (path[nCurDir] == _T('\\') ? 1 : 0));
    return TRUE;
  }
  if (path.GetLength() <= m_nMaxDisplayLength) {
    strName = path;
    return TRUE;
  }
  TCHAR compact[MAX_PATH] = {};
  const CString name = ::PathFindFileName(path);
  if (bAtLeastName && name.GetLength() >= m_nMaxDisplayLength) {
    strName = name;
    return TRUE;
  }
  ::PathCompactPathEx(compact, path, static_cast<UINT>(m_nMaxDisplayLength + 1), 0);
  strName = compact;
  return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
  CMenu* pMenu = pCmdUI->m_pMenu;
  if (m_strOriginal.IsEmpty() && pMenu != nullptr)
    pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
  if (m_arrNames.empty() || m_arrNames[0].IsEmpty()) {
    // No files: the item stays, disabled, with its own text.
    if (!m_strOriginal.IsEmpty()) pCmdUI->SetText(m_strOriginal);
    pCmdUI->Enable(FALSE);
    return;
  }
  if (pMenu == nullptr) return;
  for (int i = 0; i < m_nSize; ++i) pMenu->DeleteMenu(pCmdUI->m_nID + i, MF_BYCOMMAND);

  TCHAR currentDir[MAX_PATH] = {};
  const int nCurDir = static_cast<int>(::GetCurrentDirectory(MAX_PATH, currentDir));
  for (int i = 0; i < m_nSize; ++i) {
    CString name;
    if (!GetDisplayName(name, i, currentDir, nCurDir)) break;
    // Ampersands in a file name are shown, not taken for mnemonics.
    name.Replace(_T("&"), _T("&&"));
    CString item;
    item.Format(_T("&%d %s"), (i + 1 + static_cast<int>(m_nStart)) % 10, static_cast<LPCTSTR>(name));
    pMenu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID++, item);
  }
  // The loop over the menu goes on after the items just put in.
  pCmdUI->m_nIndex--;
  pCmdUI->m_nIndexMax = static_cast<UINT>(pMenu->GetMenuItemCount());
  pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList() {
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return;
  for (int i = 0; i < m_nSize; ++i) {
    CString entry;
    entry.Format(m_strEntryFormat, i + 1);
    m_arrNames[static_cast<size_t>(i)] = pApp->GetProfileString(m_strSectionName, entry);
  }
}

void CRecentFileList::WriteList() {
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return;
  // The section is written anew so that no stale entries stay behind.
  pApp->WriteProfileString(m_strSectionName, nullptr, nullptr);
  for (int i = 0; i < m_nSize && !m_arrNames[static_cast<size_t>(i)].IsEmpty(); ++i) {
    CString entry;
    entry.Format(m_strEntryFormat, i + 1);
    pApp->WriteProfileString(m_strSectionName, entry, m_arrNames[static_cast<size_t>(i)]);
  }
}
