/*
 * Shows the system's Open or Save As dialog and takes apart what it leaves in a shared buffer. The
 * constructor fills m_ofn with pointers into the object's own strings and buffer, DoModal runs the
 * dialog on it, and the getters parse the buffer afresh on each call through ChosenNames. Call
 * them after DoModal has returned IDOK. For several files the buffer holds the folder and then
 * bare names, which are joined to full paths here.
 */
#include "platform/mfc/CFileDialog.h"

#include <shlwapi.h>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

// Room for many chosen files at once.
constexpr size_t kFileBufferLength = 64 * 1024;

CString JoinPath(const CString& folder, const CString& name) {
  // A drive's root already ends in its separator.
  return folder.Right(1) == L"\\" ? folder + name : folder + L"\\" + name;
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : m_ofn(), m_bOpenFileDialog(bOpenFileDialog), m_fileBuffer(kFileBufferLength, 0) {
  m_pParentWnd = pParentWnd;
  m_ofn.lStructSize = sizeof(OPENFILENAME);
  // OFN_EXPLORER makes a multiple choice come back as NUL-separated names, the form ChosenNames
  // walks.
  m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
  m_ofn.lpstrFile = m_fileBuffer.data();
  m_ofn.nMaxFile = static_cast<DWORD>(m_fileBuffer.size());
  if (lpszFileName != nullptr) ::lstrcpyn(m_fileBuffer.data(), lpszFileName, static_cast<int>(m_fileBuffer.size()));
  if (lpszDefExt != nullptr) {
    // m_ofn keeps only a pointer, so the text is copied into a member that lives as long as the
    // dialog object.
    m_strDefExt = lpszDefExt;
    m_ofn.lpstrDefExt = m_strDefExt;
  }
  if (lpszFilter != nullptr) {
    m_strFilter = lpszFilter;
    // The system wants NUL-separated pairs ending in two NULs.
    if (m_strFilter.Right(1) != L"|") m_strFilter += L"|";
    // The second bar becomes the closing NUL: "Text|*.txt" grows to "Text|*.txt||" and ends as two
    // strings followed by an empty one.
    m_strFilter += L"|";
    LPTSTR pch = m_strFilter.GetBuffer();
    for (LPTSTR p = pch; *p != L'\0'; ++p) {
      if (*p == L'|') *p = L'\0';
    }
    // The length is passed explicitly; measuring up to the first NUL would cut the filter after
    // its first name.
    m_strFilter.ReleaseBuffer(m_strFilter.GetLength());
    m_ofn.lpstrFilter = m_strFilter;
  }
}

INT_PTR CFileDialog::DoModal() {
  HWND hWndTop = nullptr;
  CWnd* pOwner = CWnd::GetSafeOwner(m_pParentWnd, &hWndTop);
  m_ofn.hwndOwner = pOwner->GetSafeHwnd();
  const BOOL bResult = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
  // Undoes the disabling of the top window once the dialog is gone, whatever the outcome.
  if (hWndTop != nullptr) ::EnableWindow(hWndTop, TRUE);
  // A failed call is reported as IDCANCEL too.
  return bResult ? IDOK : IDCANCEL;
}

std::vector<CString> CFileDialog::ChosenNames() const {
  std::vector<CString> names;
  // Each step skips one string and its NUL; an empty string ends the list. "C:\dir", "a.txt",
  // "b.txt" gives three names.
  for (LPCTSTR p = m_ofn.lpstrFile; *p != L'\0'; p += ::lstrlen(p) + 1) {
    names.emplace_back(p);
    // Without multiple selection only the first string is the result, and what follows its NUL
    // must not be read as names.
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) == 0) break;
  }
  return names;
}

CString CFileDialog::GetPathName() const {
  const std::vector<CString> names = ChosenNames();
  // Several files: the folder comes first and is no file of its own.
  if (names.size() > 1) return JoinPath(names[0], names[1]);
  return names.empty() ? CString() : names[0];
}

CString CFileDialog::GetFileName() const { return ::PathFindFileName(GetPathName()); }

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  const int nDot = name.ReverseFind(L'.');
  return nDot < 0 ? CString() : name.Mid(nDot + 1);
}

CString CFileDialog::GetFileTitle() const {
  const CString name = GetFileName();
  const int nDot = name.ReverseFind(L'.');
  return nDot < 0 ? name : name.Left(nDot);
}

CString CFileDialog::GetFolderPath() const {
  const std::vector<CString> names = ChosenNames();
  if (names.size() > 1) return names[0];
  CString path = GetPathName();
  const int nSlash = path.ReverseFind(L'\\');
  // The separator is dropped, so a file in a drive's root, "C:\a.txt", gives "C:".
  return nSlash < 0 ? CString() : path.Left(nSlash);
}

// Positions are the index of the next name plus one, so that NULL ends the walk.
POSITION CFileDialog::GetStartPosition() const {
  const size_t nCount = ChosenNames().size();
  if (nCount == 0) return nullptr;
  // With several names, index 0 is the folder, so the walk starts at index 1, which is position 2.
  return reinterpret_cast<POSITION>(static_cast<INT_PTR>(nCount > 1 ? 2 : 1));
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
  const std::vector<CString> names = ChosenNames();
  // A NULL position wraps round to the largest size_t and is caught by the range check below.
  const auto nIndex = static_cast<size_t>(reinterpret_cast<INT_PTR>(pos)) - 1;
  if (nIndex >= names.size()) {
    pos = nullptr;
    return CString();
  }
  // For a folder and two files the positions run 2, 3, NULL. The position is moved on before the
  // current name is returned.
  pos = nIndex + 1 < names.size() ? reinterpret_cast<POSITION>(static_cast<INT_PTR>(nIndex + 2)) : nullptr;
  if (names.size() == 1) return names[0];
  return JoinPath(names[0], names[nIndex]);
}
