#pragma once
#include "platform/mfc/CString.h"

#include <vector>

class CCmdUI;

// The most recently used files, newest first, kept in the application's
// profile as entries "<format % n>" (numbered from 1) of one section, and
// shown as menu items ID_FILE_MRU_FILE1 onwards.
class CRecentFileList {
 public:
  CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                  int nMaxDispLen = 30);
  virtual ~CRecentFileList() = default;

  int GetSize() const { return m_nSize; }
  CString& operator[](int nIndex) { return m_arrNames[static_cast<size_t>(nIndex)]; }
  // Moves the file to the front, adding it when new; the oldest falls off.
  virtual void Add(LPCTSTR lpszPathName);
  virtual void Remove(int nIndex);
  // The name the menu shows: the file's name alone, or the path cut short
  // to nMaxDispLen with "..." inside; FALSE for an empty slot.
  virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                              BOOL bAtLeastName = TRUE) const;
  // Replaces the item standing for the list with one item per file ("&1 name").
  virtual void UpdateMenu(CCmdUI* pCmdUI);
  virtual void ReadList();
  virtual void WriteList();

  int m_nSize;
  CString m_strSectionName;
  CString m_strEntryFormat;
  UINT m_nStart;
  int m_nMaxDisplayLength;
  CString m_strOriginal;  // the text of the menu item the list replaces

 protected:
  std::vector<CString> m_arrNames;
};
