/*
 * Walks the files that match a pattern while reading one entry ahead. FindFile opens the search
 * and puts the first match in m_next; each FindNextFile moves m_next to m_found and fetches the
 * following one. The getters look only at m_found, so they give empty or zero answers until
 * FindNextFile has been called once. Its result tells whether another entry follows, so the last
 * match arrives together with FALSE and still has to be handled.
 */
#include "platform/mfc/CFileFind.h"

IMPLEMENT_DYNAMIC(CFileFind, CObject)

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD) {
  // Ends an earlier search first, so one object can be used again without leaking its handle.
  Close();
  const CString pattern = pstrName == nullptr || *pstrName == 0 ? CString(L"*.*") : CString(pstrName);
  m_hContext = FindFirstFileW(pattern, &m_next);
  if (m_hContext == INVALID_HANDLE_VALUE) return FALSE;
  m_hasNext = true;

  // The root is the directory of the full search path, with its separator.
  wchar_t* namePart = nullptr;
  const DWORD needed = GetFullPathNameW(pattern, 0, nullptr, nullptr);
  CString fullPath;
  const DWORD length = GetFullPathNameW(pattern, needed, fullPath.GetBuffer(static_cast<int>(needed)), &namePart);
  // namePart points into the string's buffer, so the offset is taken before ReleaseBuffer. For
  // "C:\data\*.txt" it is 8, which keeps "C:\data\" as the root.
  const int rootLength =
      namePart != nullptr ? static_cast<int>(namePart - fullPath.GetString()) : static_cast<int>(length);
  fullPath.ReleaseBuffer(length < needed ? static_cast<int>(length) : 0);
  m_strRoot = fullPath.Left(rootLength);
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  // Past the end m_found is left as it was, so the getters go on describing the last entry.
  if (!m_hasNext) return FALSE;
  m_found = m_next;
  m_hasFound = true;
  // With a single match this is already false on the first call, although m_found now holds that
  // match.
  m_hasNext = ::FindNextFileW(m_hContext, &m_next) != FALSE;
  return m_hasNext;
}

void CFileFind::Close() {
  if (m_hContext != INVALID_HANDLE_VALUE) FindClose(m_hContext);
  m_hContext = INVALID_HANDLE_VALUE;
  m_hasNext = m_hasFound = false;
  m_strRoot.Empty();
}

ULONGLONG CFileFind::GetLength() const {
  if (!m_hasFound) return 0;
  // The size comes in two halves: high 1 and low 0 make 4294967296. The cast must come before the
  // shift, which would not fit in 32 bits.
  return (static_cast<ULONGLONG>(m_found.nFileSizeHigh) << 32) | m_found.nFileSizeLow;
}

CString CFileFind::GetFileName() const { return m_hasFound ? CString(m_found.cFileName) : CString(); }

CString CFileFind::GetFilePath() const {
  if (!m_hasFound) return CString();
  CString path = m_strRoot;
  if (!path.IsEmpty() && path.Right(1) != L"\\" && path.Right(1) != L"/") path += L'\\';
  return path + m_found.cFileName;
}

CString CFileFind::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind(L'.');
  // Using <= keeps a name that starts with its only dot, such as ".profile", whole;
  // CFile::GetFileTitle returns an empty title for it.
  return dot <= 0 ? name : name.Left(dot);
}

BOOL CFileFind::ToTime(const FILETIME& fileTime, CTime& refTime) {
  // A file time of zero means the file system recorded none; refTime then stays untouched.
  if (fileTime.dwLowDateTime == 0 && fileTime.dwHighDateTime == 0) return FALSE;
  refTime = CTime(fileTime);
  return TRUE;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const {
  if (!m_hasFound || pTimeStamp == nullptr) return FALSE;
  *pTimeStamp = m_found.ftLastWriteTime;
  return TRUE;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const {
  return m_hasFound && ToTime(m_found.ftLastWriteTime, refTime);
}

BOOL CFileFind::GetCreationTime(FILETIME* pTimeStamp) const {
  if (!m_hasFound || pTimeStamp == nullptr) return FALSE;
  *pTimeStamp = m_found.ftCreationTime;
  return TRUE;
}

BOOL CFileFind::GetCreationTime(CTime& refTime) const { return m_hasFound && ToTime(m_found.ftCreationTime, refTime); }

BOOL CFileFind::GetLastAccessTime(FILETIME* pTimeStamp) const {
  if (!m_hasFound || pTimeStamp == nullptr) return FALSE;
  *pTimeStamp = m_found.ftLastAccessTime;
  return TRUE;
}

BOOL CFileFind::GetLastAccessTime(CTime& refTime) const {
  return m_hasFound && ToTime(m_found.ftLastAccessTime, refTime);
}

// One matching attribute is enough; the mask need not match in full.
BOOL CFileFind::MatchesMask(DWORD dwMask) const { return m_hasFound && (m_found.dwFileAttributes & dwMask) != 0; }

BOOL CFileFind::IsDots() const {
  if (!m_hasFound || !IsDirectory()) return FALSE;
  const wchar_t* name = m_found.cFileName;
  // Compares whole names, so a directory called "..a" is not taken for the parent entry.
  return (name[0] == L'.' && name[1] == 0) || (name[0] == L'.' && name[1] == L'.' && name[2] == 0);
}
