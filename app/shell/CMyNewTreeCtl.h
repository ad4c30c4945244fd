#pragma once
#include <afxcmn.h>

#include "app/shell/ScanProgressWindow.h"
#include "app/shell/WorkerThread.h"

// The folder view's tree: check boxes on every item, each item's
// MailboxTreeItem freed with the item, whether or not its branch was ever
// expanded. A check-box press or Space gives a whole subtree one state; a
// label click only loads. It can also fill itself from one root folder,
// scanning it on a worker that changes the tree only through messages.
class CMyNewTreeCtl : public CTreeCtrl {
 public:
  CMyNewTreeCtl();
  ~CMyNewTreeCtl() override;

  static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                  TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP | TVS_CHECKBOXES;

  // Every item below `item`, at any depth, gets `checked`.
  void SetSubtreeCheck(HTREEITEM item, BOOL checked);
  // The parent is ticked exactly when all its children are, then the
  // grandparent likewise; no higher.
  void UpdateParentChecks(HTREEITEM item);

  // The main frame's root folder, read by a fill; not owned.
  const CString* m_pRootFolder = nullptr;

  // The tick state of the item under the last left-button press.
  BOOL m_bStateAtPress = TRUE;

 protected:
  afx_msg void OnDeleteItem(NMHDR* pNotifyStruct, LRESULT* pResult);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnFillTree(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnScanDone(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnStopScan(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  HTREEITEM InsertRootItem(const CString& path);

  volatile LONG m_stopRequested = 0;  // read by the scan without a lock
  // Busy from the start of a scan until its worker says it is done, a stop
  // included, so that no second walk inserts below items the first may
  // still be using.
  bool m_scanRunning = false;
  WorkerThread m_scanThread;
  ScanProgressWindow m_progress{*this};
};
