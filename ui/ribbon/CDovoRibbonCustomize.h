#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoPropertySheet.h"

class CDovoRibbonBar;

// The sheet in which the user customizes a ribbon, run modally over its frame.
class CDovoRibbonCustomize : public CDovoPropertySheet {
  DECLARE_DYNAMIC(CDovoRibbonCustomize)

 public:
  // bQATPage opens it on the quick access toolbar's page rather than the ribbon's.
  CDovoRibbonCustomize(CWnd* pWndParent, CDovoRibbonBar* pRibbonBar, BOOL bQATPage = FALSE);

  CDovoRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
  BOOL IsQATPageFirst() const { return m_bQATPage; }

 private:
  // Not owned.
  CDovoRibbonBar* m_pRibbonBar;
  BOOL m_bQATPage;
};
