#pragma once
#include <afxwin.h>

class CDovoTasksPane;

// The command state of the tasks of one group (m_nIndex) of a tasks pane
// (m_pOther): every task of the group with the command follows it.
class CDovoTaskCmdUI : public CCmdUI {
 public:
  void Enable(BOOL bOn = TRUE) override;
  // The text up to its first tab.
  void SetText(LPCTSTR lpszText) override;

 private:
  CDovoTasksPane* Pane() const;
};
