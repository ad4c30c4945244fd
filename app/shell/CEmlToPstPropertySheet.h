#pragma once
#include <afxcmn.h>
#include <afxdlgs.h>

#include "app/shell/CFilterCriteriaPage.h"
#include "app/shell/CPstDestinationSelectionPage.h"
#include "ui/controls/CDovoPropertySheet.h"

// The save wizard: the filter page, then the destination page, whose Save
// starts the save. The frame holds one for its life and runs it modally;
// while the save runs the sheet is hidden, and the frame ends it with
// UWM_END_SAVE_WIZARD.
class CEmlToPstPropertySheet : public CDovoPropertySheet {
  DECLARE_DYNAMIC(CEmlToPstPropertySheet)

 public:
  CEmlToPstPropertySheet(FilterCriteria& criteria, SaveOptions& options, WorkerControl& workers,
                         ShellFileDialogs& dialogs = ShellFileDialogs::System());
  ~CEmlToPstPropertySheet() override;

  BOOL OnInitDialog() override;
  // Escape never closes the wizard.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  CToolTipCtrl m_toolTip;
  CFilterCriteriaPage* m_pFilterPage;                // owned
  CPstDestinationSelectionPage* m_pDestinationPage;  // owned

 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg LRESULT OnEndSaveWizard(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void AddButtonImages();
  void UpdateButtonTips();
};
