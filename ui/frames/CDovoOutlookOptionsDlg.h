#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoExCheckList.h"

class CDovoOutlookWnd;

// Lets the user choose which pages of a page window have a button and in
// which order; OK changes the page window, Cancel leaves it alone.
class CDovoOutlookOptionsDlg : public CDovoDialog {
 public:
  static constexpr UINT IDD = 17004;
  static constexpr UINT kList = 16923;
  static constexpr UINT kMoveUp = 17025;
  static constexpr UINT kMoveDown = 17026;
  static constexpr UINT kReset = 16613;

  explicit CDovoOutlookOptionsDlg(CDovoOutlookWnd& outlookWnd);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnSelChange();
  afx_msg void OnDblClk();
  afx_msg void OnMoveUp();
  afx_msg void OnMoveDown();
  afx_msg void OnReset();
  DECLARE_MESSAGE_MAP()

  CDovoExCheckList m_wndList;
  CDovoOutlookWnd* m_pOutlookWnd;

 private:
  void AddRow(int iTab, BOOL checked);
  void MoveSelection(int by);
  void SelectFirstRow();
  void UpdateMoveButtons();
};
