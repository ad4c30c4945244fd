#pragma once
#include "platform/mfc/CDialog.h"

#include <commdlg.h>

#include <vector>

// The system's Open or Save As dialog. The filter is given the class
// library's way, "Name|*.ext|Other|*.a;*.b||", and several chosen files
// are walked with GetStartPosition and GetNextPathName.
class CFileDialog : public CDialog {
  DECLARE_DYNAMIC(CFileDialog)

 public:
  explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                       CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

  // IDOK or IDCANCEL; the owner is disabled meanwhile.
  INT_PTR DoModal() override;

  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const;
  POSITION GetStartPosition() const;
  CString GetNextPathName(POSITION& pos) const;
  BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

  OPENFILENAME m_ofn;

 private:
  // The chosen names: the folder then each file when several were chosen.
  std::vector<CString> ChosenNames() const;

  BOOL m_bOpenFileDialog;
  CString m_strDefExt;
  CString m_strFilter;  // with NULs for the '|' separators
  std::vector<TCHAR> m_fileBuffer;
};
