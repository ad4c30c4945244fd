#pragma once
#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "app/shell/CDlgLogoTop.h"
#include "app/shell/CMyNewTreeCtl.h"
#include "app/shell/CSearchEmlContainingFolder.h"
#include "app/shell/ListLoadControl.h"
#include "app/shell/SettingsProfile.h"
#include "app/shell/SourceWizardState.h"
#include "app/shell/UiThreadCalls.h"
#include "app/shell/WorkerControl.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoSplitterWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "app/sources/MessageLocatorList.h"

class CProgressDlg;
class CZephodeListView;
class CZephodeMailPreviewView;
struct MailListLoadInputs;

// The program's only top-level window: a menu bar, one toolbar, a ribbon
// status bar and four panes in static splitters (folder tree, an empty
// placeholder, message list, preview). It owns the state that the close
// cleans up.
class CMainFrame : public CDovoFrameWnd {
  DECLARE_DYNCREATE(CMainFrame)

 public:
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The command ID of the current look.
  UINT m_nCurrentLook = kDefaultLook;
  static constexpr UINT kDefaultLook = 32839;

  CString m_strTempFolder;                 // the system's temporary folder, with a trailing backslash
  CStringList m_tempFiles;                 // temporary message files that the list loads made
  CString m_strWorkFile;                   // the current temporary message file
  CMyNewTreeCtl* m_pFolderTree = nullptr;  // the folder view's tree
  CString m_strRootFolder;                 // the folder the tree fills itself from
  WorkerControl m_workers;                 // read by every worker the frame starts
  int m_nListRowCount = 0;                 // rows after the last list load
  // The "Settings" boxes as the dialog's last OK stored them.
  SettingsFlags m_settingChecks{};
  // The "Advance Settings" switch: whether folder walks take in subfolders.
  bool m_bAdvanceScan = true;
  // The client and the way of the source wizard's last choice, which the
  // loaders and the save read; lent to every run of the wizard.
  SourceWizardFrameState m_wizardState;
  // The mailbox and message files that the next list load or save reads, in order.
  CStringList m_loadList;
  // Set by the save start while it collects the ticked items: the loads cut
  // and locate messages but list none.
  bool m_bCollectingForSave = false;

  // Queue the message files directly inside a folder for the current client
  // (on this thread; see app/shell/CollectMessageFiles.h).
  void CollectMessageFiles(const CString& folder, int itemKind);
  void CollectFolderMessageFiles(const CString& folder);

  // Where each listed mailbox message lies; the list loads add to it from
  // their worker, the preview reads it.
  MessageLocatorList m_messageLocators;
  CZephodeListView* m_pListView = nullptr;
  // A list load is being readied or runs on its worker.
  bool IsListLoading() const { return m_listLoads.IsLoading() || m_listLoads.IsPreparing(); }
  bool IsEmlFolderLoading() const { return m_bEmlFolderLoading; }
  // The preview's header band: what the selected row shows.
  void SetPreviewHeader(const CString& from, const CString& subject, int image, const CString& date);
  CString m_strPreviewDate;
  int m_nPreviewImage = -1;

 protected:
  CMainFrame();

  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  BOOL OnDrawMenuImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuButton, const CRect& rectImage) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnClose();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
  afx_msg LRESULT OnResetToolbar(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSelectClient();
  afx_msg void OnSettings();
  afx_msg void OnAdvanceSettings();
  afx_msg void OnAbout();
  afx_msg void OnCheckSubfolders();
  afx_msg void OnUncheckSubfolders();
  afx_msg void OnStopSaveCommand();
  afx_msg void OnCustomizeToolbars();
  afx_msg void OnCommandHandledElsewhere();
  afx_msg void OnUpdateSaveListHtml(CCmdUI* pCmdUI);
  afx_msg void OnUpdateCalendarCommand(CCmdUI* pCmdUI);
  afx_msg void OnLocalHelp();
  afx_msg void OnOnlineHelp();
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  afx_msg void OnApplicationLook(UINT id);
  afx_msg void OnUpdateApplicationLook(CCmdUI* pCmdUI);
  afx_msg LRESULT OnPauseSave(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnStopSave(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSaveProgress(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnShowEmptyPage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnShowProcessPage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnStopEmlSearch(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPauseEmlSearch(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEmlSearchStarted(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEmlSearchDone(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnOpenFoundEmlFolder(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCheckFoundEmlFolder(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLoadMailbox(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLoadPending(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnMailListLoaded(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLoadEmlFolder(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSaveListHtml();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL CreateBars();
  BOOL CreateToolBar();
  void CreatePanes(CCreateContext* pContext, int height);
  void SwitchLook(UINT id);
  void RunSourceWizard();
  void DeleteTemporaryFiles();
  BOOL IsOnBannerLink(CPoint screenPoint);
  HTREEITEM SelectAndCheckFolder(const CString& path, BOOL check);
  ListLoadControl::Work PrepareListLoad(HTREEITEM item);
  void FillLoadList(int kind, const CString& path, const CString& itemText);
  void RunListLoad(const MailListLoadInputs& inputs);
  void ClearPreview();
  // On this thread, letting messages run between files.
  void LoadEmlFolderList(HTREEITEM item);
  CZephodeMailPreviewView* PreviewPane();
  // The close once confirmed: workers stopped and joined, then the
  // temporary files, then the frame.
  void FinishClose();

  CDovoMenuBar m_wndMenuBar;
  CDovoToolBar m_wndToolBar;
  CDovoRibbonStatusBar m_wndStatusBar;
  CDovoSplitterWnd m_wndSplitterMain;
  CDovoSplitterWnd m_wndSplitterRight;
  CDovoSplitterWnd m_wndSplitterLeft;
  CImageList m_menuImages;
  CMenu m_treeContextMenu;
  CDlgLogoTop* m_pLogoBanner = nullptr;  // owned
  CSearchEmlContainingFolder m_searchDialog{this};
  UiThreadCalls m_uiCalls;  // how the list loads reach the grid
  ListLoadControl m_listLoads{m_workers, [this](HTREEITEM item) { return PrepareListLoad(item); }};
  // A close confirmed while a load was readied here waits for it to return.
  bool m_bCloseRequested = false;
  // The EML-folder loads: the one running here, the item the list shows and
  // the latest request.
  bool m_bEmlFolderLoading = false;
  HTREEITEM m_shownItem = nullptr;
  HTREEITEM m_requestedEmlItem = nullptr;
  bool m_bEmlFolderWaiting = false;             // asked for during a worker load
  HTREEITEM m_mailboxAfterEmlFolder = nullptr;  // a tree selection met during an EML-folder load
};
