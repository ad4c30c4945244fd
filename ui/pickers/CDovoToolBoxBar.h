#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoOutlookBar.h"

class CDovoToolBox;

// The Outlook-style bar inside a tool box: it tells the tool box when a
// page opens and when a scroll button is clicked.
class CDovoToolBoxBar : public CDovoOutlookBar {
 public:
  void OnActivateTab(int iTab) override;
  void OnScroll(BOOL bDown) override;

 protected:
  // Null when the bar sits elsewhere.
  CDovoToolBox* GetToolBox() const;
  // Over the bar, the tool box's owner may show a menu of its own.
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  DECLARE_MESSAGE_MAP()
};
