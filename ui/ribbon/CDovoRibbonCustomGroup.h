#pragma once
#include <afxwin.h>

#include <vector>

// A named list of commands a program offers the customization pages as a
// source of commands, above the ribbon's own tabs. 0 stands for a separator.
class CDovoRibbonCustomGroup : public CObject {
  DECLARE_DYNAMIC(CDovoRibbonCustomGroup)

 public:
  CDovoRibbonCustomGroup(LPCTSTR lpszName, std::vector<UINT> lstIDs)
      : m_strName(lpszName), m_lstIDs(std::move(lstIDs)) {}

  CString m_strName;
  std::vector<UINT> m_lstIDs;
};
