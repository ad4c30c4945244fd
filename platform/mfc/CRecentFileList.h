#pragma once
#include <vector>

#include "platform/mfc/CString.h"

class CCmdUI;

// The most recently used files, newest first, kept in the application's
// profile as entries of one section (for example "File1", "File2" ...).
class CRecentFileList {
 public:
  // Menu items show the files shortened to about nMaxDispLen characters.
  CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen = 30);
  virtual ~CRecentFileList() = default;

  int GetSize() const { return static_cast<int>(m_arrNames.size()); }
  CString& operator[](int nIndex) { return m_arrNames.at(nIndex); }

  // Puts the file (as a full path) first; a file already listed moves up.
  virtual void Add(LPCTSTR lpszPathName);
  virtual void Remove(int nIndex);
  virtual void ReadList();
  virtual void WriteList();

  // The name of entry nIndex as a menu shows it: without the directory
  // when the file lies right in lpszCurDir (its first nCurDir characters,
  // ending in a backslash), else the path shortened with "..." in place
  // of leading folders; with bAtLeastName the file name stays whole even
  // when it alone is too long. FALSE for an empty place.
  virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                              BOOL bAtLeastName = TRUE) const;
  // Replaces the menu's item for the command (the first file's) and the
  // items a previous update put after it with one item per file, "&1 name"
  // and on, commands ID_FILE_MRU_FILE1 and on; with no files the item
  // keeps its original text, disabled.
  virtual void UpdateMenu(CCmdUI* pCmdUI);

  UINT m_nStart;  // command id offset of the first file

 protected:
  CString EntryName(int nIndex) const;

  CString m_strSectionName;
  CString m_strEntryFormat;
  std::vector<CString> m_arrNames;
  int m_nMaxDisplayLength;
  CString m_strOriginal;  // the menu item's text before the first update
};
