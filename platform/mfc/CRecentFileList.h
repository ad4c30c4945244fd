#pragma once
#include <vector>

#include "platform/mfc/CString.h"

// The most recently used files, newest first, kept in the application's
// profile as entries of one section (for example "File1", "File2" ...).
class CRecentFileList {
 public:
  CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize);
  virtual ~CRecentFileList() = default;

  int GetSize() const { return static_cast<int>(m_arrNames.size()); }
  CString& operator[](int nIndex) { return m_arrNames.at(nIndex); }

  // Puts the file (as a full path) first; a file already listed moves up.
  virtual void Add(LPCTSTR lpszPathName);
  virtual void Remove(int nIndex);
  virtual void ReadList();
  virtual void WriteList();

  UINT m_nStart;  // command id offset of the first file

 protected:
  CString EntryName(int nIndex) const;

  CString m_strSectionName;
  CString m_strEntryFormat;
  std::vector<CString> m_arrNames;
};
