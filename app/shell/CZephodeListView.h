#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "app/shell/CDovoReportCtrlEx.h"
#include "ui/bars/CDovoToolBar.h"

class CDovoGridRow;

// The upper right pane: a strip with the pane's toolbar (the HTML report
// and Stop), a busy animation while a load runs and a caption with the
// loaded mailbox's name and message count, above the list of its messages.
// Selecting a row previews its message.
class CZephodeListView : public CView {
  DECLARE_DYNCREATE(CZephodeListView)

 public:
  // Starts a listing: the name, no count, the grid shown. The flag has no
  // visible effect.
  void SetCaption(const CString& folderName, BOOL flag);
  // Puts the row count into the caption and answers it.
  int UpdateItemCount();
  void ShowBusyIndicator(BOOL busy);
  BOOL IsBusy() const { return m_bBusy; }
  int GetRowCount() const { return m_nRowCount; }
  const CString& GetFolderName() const { return m_strFolderName; }
  // The client whose rows are listed, which decides the cell that finds a
  // row's message; the frame's, lent for the view's life.
  void SetClientKey(const CString* clientKey) { m_pClientKey = clientKey; }
  // An EML folder's rows name their own message files; a mailbox's rows
  // find their messages by the client's rule.
  void SetRowsAreMessageFiles(bool rowsAreFiles) { m_bRowsAreMessageFiles = rowsAreFiles; }
  bool RowsAreMessageFiles() const { return m_bRowsAreMessageFiles; }
  // Previews the current row; the keyboard focus stays where it is.
  void PreviewCurrentRow();
  // After a load: selects the first row and previews it once, whether or
  // not the selection itself told the view. A load never takes the focus
  // from where the user left it.
  void PreviewFirstRow();
  // Command 32870: the list as an HTML report in a folder the user picks,
  // opened once written.
  void SaveListReport();

  CStatic m_wndCaption;
  CDovoReportCtrlEx m_wndGrid;
  CAnimateCtrl m_wndBusy;
  CDovoToolBar m_wndToolBar;

 protected:
  CZephodeListView() = default;
  // The strip left of the caption.
  void OnDraw(CDC* pDC) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnGridRowChanged(NMHDR* pNotify, LRESULT* pResult);
  afx_msg void OnSaveListHtml();
  afx_msg void OnUpdateSaveListHtml(CCmdUI* pCmdUI);
  afx_msg void OnStopCurrentProcess();
  afx_msg void OnUpdateStopCurrentProcess(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  void CreateImageLists();
  void CreateColumns();
  void CreateBusyAnimation();
  void CreateToolBar();
  void LayOutStrip();
  CString MessageTextOf(CDovoGridRow& row) const;

  CImageList m_headerImages;
  CImageList m_cellImages;
  CBrush m_captionBrush;
  CDovoGridRow* m_pLastSelectedRow = nullptr;  // compared only, owned by the grid
  CString m_strFolderName;
  BYTE m_bBusy = 0;
  int m_nRowCount = 0;
  const CString* m_pClientKey = nullptr;
  bool m_bRowsAreMessageFiles = false;
  bool m_bSelectingFirstRow = false;
};
