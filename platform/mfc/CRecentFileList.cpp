/*
 * Keeps a fixed number of file paths, newest first, and copies them to and from the application's
 * profile. Unused places are empty strings, so the size never changes after construction. ReadList
 * and WriteList use the same entry names, and changes reach the profile only through WriteList.
 */
#include "platform/mfc/CRecentFileList.h"

#include "platform/mfc/CWinApp.h"

// A size of zero or less gives a list with no places, which Add leaves alone.
CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_nStart(nStart),
      m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_arrNames(nSize > 0 ? nSize : 0),
      m_nMaxDisplayLength(nMaxDispLen) {}

CString CRecentFileList::EntryName(int nIndex) const {
  CString entry;
  // Entries count from 1: index 0 with the format "File%d" gives "File1".
  entry.Format(m_strEntryFormat, nIndex + 1);
  return entry;
}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
  if (m_arrNames.empty() || lpszPathName == nullptr || *lpszPathName == 0) return;
  wchar_t fullPath[MAX_PATH] = {};
  const DWORD nLength = ::GetFullPathName(lpszPathName, MAX_PATH, fullPath, nullptr);
  // A length of 0 is a failure and one of MAX_PATH or more means the buffer was too small; the
  // path is then kept as given.
  const CString path = nLength > 0 && nLength < MAX_PATH ? CString(fullPath) : CString(lpszPathName);
  // The file moves to the front, or the last one falls off.
  int nFound = GetSize() - 1;
  for (int i = 0; i < GetSize(); ++i) {
    if (m_arrNames[i].CompareNoCase(path) == 0) {
      nFound = i;
      break;
    }
  }
  // With A, B, C listed, adding C shifts A and B down and gives C, A, B; adding D gives D, A, B.
  for (int i = nFound; i > 0; --i) m_arrNames[i] = m_arrNames[i - 1];
  m_arrNames[0] = path;
}

void CRecentFileList::Remove(int nIndex) {
  if (nIndex < 0 || nIndex >= GetSize()) return;
  for (int i = nIndex; i < GetSize() - 1; ++i) m_arrNames[i] = m_arrNames[i + 1];
  // The last place was copied one up, so it is emptied to avoid a duplicate.
  m_arrNames.back().Empty();
}

void CRecentFileList::ReadList() {
  CWinApp* pApp = AfxGetApp();
  for (int i = 0; i < GetSize(); ++i) m_arrNames[i] = pApp->GetProfileString(m_strSectionName, EntryName(i));
}

void CRecentFileList::WriteList() {
  CWinApp* pApp = AfxGetApp();
  for (int i = 0; i < GetSize(); ++i) {
    // Empty places leave no entry behind.
    pApp->WriteProfileString(m_strSectionName, EntryName(i),
                             m_arrNames[i].IsEmpty() ? nullptr : m_arrNames[i].GetString());
  }
}
