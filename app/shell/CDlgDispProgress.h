#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "app/shell/CStaticEx.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoProgressCtrl.h"

// The saving progress dialog: a looping animation, the bar and the item,
// source and folder lines of a running save. Its Cancel pauses the save
// while it asks, then stops it or lets it go on; it never closes itself,
// as it goes with the owner page's window. While its window exists it is
// the program's SaveProgressDialog, which the frame passes progress to.
class CDlgDispProgress : public CDovoDialog {
 public:
  // The owner page receives the pause and stop requests and is the window's parent.
  explicit CDlgDispProgress(CWnd* pOwnerPage);
  ~CDlgDispProgress() override;

  CStaticEx m_wndItem;
  CStaticEx m_wndFolder;
  CStaticEx m_wndSource;
  CDovoProgressCtrl m_wndProgress;
  CAnimateCtrl m_wndAnimation;
  CWnd* m_pOwnerPage;  // not owned
  // The last total count reported; nothing shows it.
  int m_nTotal = 0;
  // Set by the owner before it shows the dialog; while clear, each timer tick hides it.
  bool m_bKeepShown = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnDestroy();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg LRESULT OnProgressPos(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnProgressItem(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnProgressFolder(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnProgressTotal(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // Holds the save at its gate; false when no save runs that a stop would end.
  bool PauseSave();
  void ResumeSave();

  CBrush m_brushDialog;
};
