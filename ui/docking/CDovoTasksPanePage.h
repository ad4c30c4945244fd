#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoAccessibilityRecord.h"

class CDovoTasksPane;

// One page of a tasks pane; the pane shows the groups of one page at a time.
class CDovoTasksPanePage : public CObject {
  DECLARE_DYNAMIC(CDovoTasksPanePage)

 public:
  CDovoTasksPanePage(LPCTSTR lpszName, CDovoTasksPane* pOwner) : m_strName(lpszName), m_pOwner(pOwner) {}
  ~CDovoTasksPanePage() override { m_pOwner = nullptr; }
  // A page's groups and names are saved by the pane.
  void Serialize(CArchive& /*ar*/) override {}
  // A page tab named after the page, in its default state.
  virtual BOOL GetAccessibleData(CDovoAccessibilityRecord& data) const;

  CString m_strName;
  // Not owned.
  CDovoTasksPane* m_pOwner;
};
