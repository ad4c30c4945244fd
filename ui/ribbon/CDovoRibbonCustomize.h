#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/controls/CDovoPropertySheet.h"

class CDovoRibbonBar;
class CDovoRibbonCustomizeQATPage;
class CDovoRibbonCustomizeRibbonPage;
class CDovoRibbonToolsPage;

// The sheet in which the user customizes a ribbon, run modally over its
// frame: the quick access toolbar's page, the ribbon's page when the bar lets
// the user customize it, and the tools page when the application has user
// tools. Each page applies its own changes on OK.
class CDovoRibbonCustomize : public CDovoPropertySheet {
  DECLARE_DYNAMIC(CDovoRibbonCustomize)

 public:
  // bQATPage opens it on the quick access toolbar's page rather than the ribbon's.
  CDovoRibbonCustomize(CWnd* pWndParent, CDovoRibbonBar* pRibbonBar, BOOL bQATPage = FALSE);
  ~CDovoRibbonCustomize() override;

  CDovoRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
  BOOL IsQATPageFirst() const { return m_bQATPage; }
  CDovoRibbonCustomizeQATPage* GetQATPage() const { return m_pPageQAT.get(); }
  // Null when the bar does not let the user customize the ribbon.
  CDovoRibbonCustomizeRibbonPage* GetRibbonPage() const { return m_pPageRibbon.get(); }
  // Null when the application has no user tools manager.
  CDovoRibbonToolsPage* GetToolsPage() const { return m_pPageTools.get(); }

 private:
  // Not owned.
  CDovoRibbonBar* m_pRibbonBar;
  BOOL m_bQATPage;
  // The sheet's title points into it.
  CString m_strCaption;
  std::unique_ptr<CDovoRibbonCustomizeQATPage> m_pPageQAT;
  std::unique_ptr<CDovoRibbonCustomizeRibbonPage> m_pPageRibbon;
  std::unique_ptr<CDovoRibbonToolsPage> m_pPageTools;
};
