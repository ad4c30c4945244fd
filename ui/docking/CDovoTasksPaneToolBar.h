#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

class CDovoTasksPane;
class CDovoTasksPaneHistoryButton;

// The navigation toolbar at the top of a tasks pane: Back, Forward, Home
// and a button named after the shown page that opens the pages menu. The
// pane owns it and takes its commands; the bar is locked, never listed and
// never saved.
class CDovoTasksPaneToolBar : public CDovoToolBar {
  DECLARE_SERIAL(CDovoTasksPaneToolBar)

 public:
  // The buttons' commands, which are also the texts' string IDs.
  static constexpr UINT kBack = 17020;
  static constexpr UINT kForward = 17021;
  static constexpr UINT kHome = 17022;
  static constexpr UINT kClose = 17023;
  static constexpr UINT kOtherPage = 17024;
  // The Close button's image, by which the layout finds it.
  static constexpr int kCloseImage = 3;

  BOOL LoadState(LPCTSTR, int, UINT) override { return TRUE; }
  BOOL SaveState(LPCTSTR, int, UINT) override { return TRUE; }
  BOOL AllowShowOnList() const override { return FALSE; }

  // The base's layout, then the page button reaches the right edge and the
  // Close button stays hidden.
  void AdjustLocations() override;
  // The bar's own, then the pane lays itself out around the new height.
  void AdjustLayout() override;
  // The page button names the pages menu; navigation buttons their texts.
  BOOL OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const override;
  // Every page button shows `name`.
  void UpdateMenuButtons(LPCTSTR name);
  // Every history button lists the pages it leads to again.
  void UpdateHistoryButtons();
  // The tasks pane a button's parent is, or the one the button's bar sits on.
  static CDovoTasksPane* GetPaneOf(CWnd* parent);

  // The drop-down Back and Forward buttons, null while plain ones are shown.
  CDovoTasksPaneHistoryButton* m_pBackButton = nullptr;
  CDovoTasksPaneHistoryButton* m_pForwardButton = nullptr;

 protected:
  // While shown, the buttons take their state from the pane's handlers.
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
