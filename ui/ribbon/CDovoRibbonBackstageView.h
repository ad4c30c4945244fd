#pragma once
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

class CDovoRibbonPanel;

// The window of the ribbon's backstage (File tab) view, which hosts the
// backstage pages as dialogs.
class CDovoRibbonBackstageView : public CDovoRibbonPanelMenuBar {
 public:
  CDovoRibbonBackstageView() = default;
  // The view of the bar's backstage panel; neither is owned.
  CDovoRibbonBackstageView(CDovoRibbonBar* pRibbonBar, CDovoRibbonPanel* pPanel);

  // Opens the view over the ribbon's frame, below the tab row. A view opened
  // this way deletes itself with its window.
  BOOL Create();
  CDovoRibbonPanel* GetPanel() const { return m_pPanel; }
  BOOL IsBackstageView() const override { return TRUE; }

  // Where the view belongs, in its parent's client coordinates (screen
  // coordinates without a parent): the ribbon's frame's client area below
  // the ribbon's caption and tab row. Empty without a ribbon window.
  void CalcViewRect(CRect& rect) const;

 protected:
  // Open, the view puts its ribbon into backstage mode and takes the focus;
  // closed, it gives the mode back.
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  CDovoRibbonPanel* m_pPanel = nullptr;
  BOOL m_bDeleteWithWindow = FALSE;
};
