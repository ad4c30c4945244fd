#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "app/shell/CFindAndSelectFolderStatic.h"
#include "app/shell/CMyListCtrlForSearchEml.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoDialog.h"

// The "Search EML Folder" dialog: a folder to search, the folders found
// that hold EML files, and the search's controls, which the main frame
// switches as its search thread starts and ends. Everything it asks of the
// search goes to its parent, the main frame, as sent messages.
class CSearchEmlContainingFolder : public CDovoDialog {
 public:
  explicit CSearchEmlContainingFolder(CWnd* pParent);
  ~CSearchEmlContainingFolder() override = default;

  // While a search runs only Stop is offered, over an empty result list.
  void ShowSearchRunning();
  // Once it ended: the search controls again, Check All and Uncheck All
  // only over results. Tells whether the search found any folder.
  bool ShowSearchEnded();

  // The result row the user last clicked.
  CString m_strCurrentFolder;
  CMyListCtrlForSearchEml m_resultList;
  CFindAndSelectFolderStatic m_banner;
  CDovoButton m_browseButton;
  CDovoButton m_searchButton;
  CDovoButton m_stopButton;
  CToolTipCtrl m_wndToolTip;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnBrowse();
  afx_msg void OnSearch();
  afx_msg void OnStop();
  afx_msg void OnClose();
  afx_msg void OnCheckAll();
  afx_msg void OnUncheckAll();
  afx_msg void OnResultItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg LRESULT OnResultClicked(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void EnableControl(int id, BOOL enable);
  void ShowControl(int id, BOOL show);
  // Pauses the search while the user is asked, stops it on Yes, and lets
  // it go on in every case.
  void AskToStopSearch();
  // Ticks (1) or unticks (0) every row and its tree item, unless every row
  // already is so.
  void TickEveryRow(BOOL tick, int otherBox);
  int CountTickedRows();
  LRESULT SendToFrame(UINT message, WPARAM wParam, LPARAM lParam);

  bool m_bSearchRunning = false;
};
