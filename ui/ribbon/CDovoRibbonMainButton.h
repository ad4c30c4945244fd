#pragma once
#include "ui/ribbon/CDovoRibbonApplicationButton.h"

class CDovoRibbonBackstageViewPanel;
class CDovoRibbonBar;
class CDovoRibbonPanel;

// The application button the ribbon bar shows at its left end; a click
// opens the application menu or the backstage view.
class CDovoRibbonMainButton : public CDovoRibbonApplicationButton {
  DECLARE_DYNCREATE(CDovoRibbonMainButton)

 public:
  using CDovoRibbonApplicationButton::CDovoRibbonApplicationButton;

  // Opens the backstage view of a bar in backstage mode; TRUE when it
  // opened. Nothing opens while the view is open, while the bar is in print
  // preview mode or when the frame refuses.
  BOOL ShowMainMenu();

  // With a backstage view to open, a press opens it; otherwise, or when the
  // view stays shut, it is pressed as a plain ribbon button.
  void OnLButtonDown(CPoint point) override;
  // Closes the frame, as a double click on a system menu icon does; the
  // scenic look has no such icon.
  void OnLButtonDblClk(CPoint point) override;
  // Its key tip ends the key tips and opens the menu at its first item;
  // without a menu it acts as a plain ribbon button.
  BOOL OnKey(BOOL bIsMenuKey) override;
  BOOL DoAccessibleDefaultAction() override { return ShowMainMenu(); }
  // It opens menus rather than sending a command, so command lists leave it out.
  int AddToListBox(CDovoRibbonCommandsListBox* /*pWndListBox*/, BOOL /*bDeep*/) override { return -1; }

  HRESULT get_accParent(IDispatch** ppdispParent) override;
  HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;

 private:
  BOOL ShowBackstageView(CDovoRibbonBar& bar, CDovoRibbonBackstageViewPanel& panel);
  BOOL ShowApplicationMenu(CDovoRibbonBar& bar, CDovoRibbonPanel& panel);
};
