#pragma once
#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "app/export/CBroviOutlookHandler.h"
#include "app/export/ExportControl.h"
#include "app/export/FilterCriteria.h"
#include "app/export/SaveJob.h"
#include "app/export/SaveOptions.h"
#include "app/shell/CDlgLogoTop.h"
#include "app/shell/CEmlToPstPropertySheet.h"
#include "app/shell/CFinalPSTDialog.h"
#include "app/shell/CMainToolBar.h"
#include "app/shell/CMyNewTreeCtl.h"
#include "app/shell/CSearchEmlContainingFolder.h"
#include "app/shell/ListLoadControl.h"
#include "app/shell/SettingsProfile.h"
#include "app/shell/SourceWizardState.h"
#include "app/shell/UiThreadCalls.h"
#include "app/shell/WorkerControl.h"
#include "app/shell/WorkerThread.h"
#include "app/sources/CFile64.h"
#include "app/sources/LineEndConverter.h"
#include "app/sources/MessageLocatorList.h"
#include "app/sources/TemporaryFileList.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoSplitterWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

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
  TemporaryFileList m_tempFiles;           // temporary message files that the list loads made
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
  // Its window is made by whoever shows it; the folder search fills it.
  CSearchEmlContainingFolder m_searchDialog{this};
  // Where each listed mailbox message lies, in the order of the rows; the
  // list loads add to it from their worker, the preview reads it.
  MessageLocatorList m_messageLocators;
  CString m_strExtractionPath;        // the message file of the preview being built
  CString m_strPreviewPage;           // the copy of the message the preview's browser shows
  CString m_strLastPreviewed;         // the locator previewed last, while the preview shows it
  unsigned m_nLastPreviewedList = 0;  // the locator list it was found in
  CString m_strPreviewDate;           // the header band's date, from the row
  int m_nPreviewImage = -1;           // the selected row's item type

  CZephodeMailPreviewView* PreviewPane();
  // From, subject and item type to the preview's header band; the date
  // waits for the message.
  void SetPreviewHeader(LPCTSTR from, LPCTSTR subject, int image, LPCTSTR date);
  // The message a locator text names into a new file at m_strExtractionPath.
  bool ExtractMessageAtPosition(const CString& locatorText);
  // One block of an "Entourage" or a "Postbox" message, its line ends
  // repaired, appended to output. When memory runs out the user is told and
  // the block goes on as it came.
  void ConvertCrToCrLf(LineEndConverter& converter, const BYTE* bytes, size_t count, std::string& output);
  void ConvertLfToCrLf(LineEndConverter& converter, const BYTE* bytes, size_t count, std::string& output);
  // The mailbox and message files that the next list load or save reads, in order.
  CStringList m_loadList;
  // Set by the save start while it collects the ticked items: the loads cut
  // and locate messages but list none.
  bool m_bCollectingForSave = false;
  // The list loads read each mailbox through a file this makes (a plain one
  // when empty).
  std::function<std::unique_ptr<CFile64>()> m_makeMailboxFile;
  // Also set while the save start collects, whose walks let messages run: a
  // folder of EML files asked for meanwhile loads once the walks are done.
  bool m_bListBusyForSave = false;
  bool m_bEmlFolderHeldForSave = false;

  // Queue the message files directly inside a folder for the current client
  // (on this thread; see app/shell/CollectMessageFiles.h).
  void CollectMessageFiles(const CString& folder, int itemKind);
  void CollectFolderMessageFiles(const CString& folder);

  // The save: its filter and destination as the save wizard chose them,
  // what its thread reads, and how it ended.
  FilterCriteria m_filterCriteria;
  SaveOptions m_saveOptions;
  SaveOutcome m_saveOutcome;
  CString m_strSourceRootPrefix;                 // the tree root's label up to its last backslash
  std::unique_ptr<ExportControl> m_saveControl;  // fresh for every save
  SaveJob m_saveJob;
  CBroviOutlookHandler m_outlook;  // the PST and MSG saves write through it
  // From the save start until the thread says it is done: one save at a time.
  bool m_bSaveRunning = false;
  // Runs the save; declared after what it reads, so that it is joined first.
  WorkerThread m_saveThread;
  CEmlToPstPropertySheet* m_pSaveSheet = nullptr;  // owned
  CZephodeListView* m_pListView = nullptr;
  // A list load is being readied or runs on its worker.
  bool IsListLoading() const { return m_listLoads.IsLoading() || m_listLoads.IsPreparing(); }
  bool IsEmlFolderLoading() const { return m_bEmlFolderLoading; }
  bool IsAnyLoadRunning() const { return IsListLoading() || m_bEmlFolderLoading; }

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
  afx_msg void OnSearchEmlFolder();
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
  afx_msg LRESULT OnStartEmlSearch(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnStopEmlSearch(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPauseEmlSearch(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEmlSearchStarted(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEmlSearchDone(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnOpenFoundEmlFolder(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCheckFoundEmlFolder(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnShowPreview(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEnablePreview(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSave();
  afx_msg LRESULT OnStartSave(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSaveStarted(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSaveWizardDone(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnShowPstFinish(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnShowSaveFinish(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLoadMailbox(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLoadPending(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnMailListLoaded(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLoadEmlFolder(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL CreateBars();
  BOOL CreateToolBar();
  void CreatePanes(CCreateContext* pContext, int height);
  void SwitchLook(UINT id);
  void RunSourceWizard();
  void DeleteTemporaryFiles();
  BOOL IsOnBannerLink(CPoint screenPoint);
  // Sends a wheel message over the preview to the window under the pointer.
  BOOL RouteWheelToPreview(const MSG& msg);
  HTREEITEM SelectAndCheckFolder(const CString& path, BOOL check);
  void SearchEmlFolders();
  void RepairLineEnds(LineEndConverter& converter, const BYTE* bytes, size_t count, std::string& output);
  CString NewPreviewPage();
  LRESULT PreviewMessageFile(const CString& path, bool needsCopy);
  LRESULT PreviewLocator(const CString& locator);
  void ShowPreviewOf(const CString& headerSource, const CString& attachmentSource);
  void EndSaveWizard();
  // The password lives only for the save: no copy stays once it is over.
  void ForgetOffice365Password();
  ListLoadControl::Work PrepareListLoad(HTREEITEM item);
  void FillLoadList(int kind, const CString& path, const CString& itemText);
  void RunListLoad(const MailListLoadInputs& inputs);
  void ClearPreview();
  // The preview shows no message: an empty text in place of its page.
  void ShowNoMessage();
  // On this thread, letting messages run between files.
  void LoadEmlFolderList(HTREEITEM item);
  // The close once confirmed: workers stopped and joined, then the
  // temporary files, then the frame.
  void FinishClose();

  CDovoMenuBar m_wndMenuBar;
  CMainToolBar m_wndToolBar;
  CDovoRibbonStatusBar m_wndStatusBar;
  CDovoSplitterWnd m_wndSplitterMain;
  CDovoSplitterWnd m_wndSplitterRight;
  CDovoSplitterWnd m_wndSplitterLeft;
  CImageList m_menuImages;
  CMenu m_treeContextMenu;
  CDlgLogoTop* m_pLogoBanner = nullptr;  // owned
  // The folder search: its root and the dialog's controls it fills, taken
  // when it starts; its thread is joined before the rest goes.
  CString m_strSearchRoot;
  HWND m_searchProgress = nullptr;
  HWND m_searchResults = nullptr;
  UiThreadCalls m_searchUi;
  std::atomic<bool> m_bSearchThreadEnded{true};
  WorkerThread m_searchThread;
  CFinalPSTDialog m_pstFinishDialog{m_saveOptions, m_saveOutcome, this};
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
