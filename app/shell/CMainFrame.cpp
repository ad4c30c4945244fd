/*
 * Builds the main window, maps its messages to handlers and takes it down again. The constructor
 * makes the progress dialog and the save sheet; OnCreate then adds the banner, the bars and the
 * links to the worker threads, and a timer opens the source wizard last. ShellMenuBar,
 * ShellToolBar, ShellStatusBar and ScanProgressDialog let other code reach the frame's windows, so
 * each bar's pointer is set only after that bar was created.
 */
#include "app/shell/CMainFrame.h"

#include "app/shell/CProgressDlg.h"
#include "app/shell/ShellBars.h"
#include "app/shell/ShellMessages.h"
#include "app/export/CBroviOutlookHandler.h"
#include "resources/app/ShellResourceIds.h"

// The constructor is protected: MFC makes the frame through the runtime class that this macro
// defines.
IMPLEMENT_DYNCREATE(CMainFrame, CDovoFrameWnd)

namespace {

// Windows picks the number at run time and gives the same one to every caller that registers this
// string, which is why the map below uses ON_REGISTERED_MESSAGE.
const UINT kResetToolbarMessage = ::RegisterWindowMessage(_T("DIDAZARADU_RESETTOOLBAR"));

constexpr UINT_PTR kWizardTimer = 3;
constexpr UINT kWizardDelay = 100;  // ms: the wizard opens once the painted frame is seen

}  // namespace

// MFC greys out commands for which it finds no handler, so an entry here also keeps its command
// enabled unless an update handler decides otherwise. Several IDs may share one handler: the four
// progress messages all reach OnSaveProgress, whose arguments do not carry the message number.
BEGIN_MESSAGE_MAP(CMainFrame, CDovoFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_SELECT_CLIENT, OnSelectClient)
ON_COMMAND(ID_MENU_SELECT, OnSelectClient)
ON_COMMAND(ID_MENU_EXIT, OnClose)
ON_COMMAND(ID_MENU_SEARCH_EML_FOLDER, OnSearchEmlFolder)
ON_COMMAND(ID_MENU_ABOUT, OnAbout)
ON_COMMAND(ID_APP_ABOUT, OnAbout)
ON_COMMAND(ID_HELP_LOCAL_FILE, OnLocalHelp)
ON_COMMAND(ID_FILE_SAVE_AS, OnCommandHandledElsewhere)
ON_COMMAND(ID_CHECK_SUBFOLDERS, OnCheckSubfolders)
ON_COMMAND(ID_UNCHECK_SUBFOLDERS, OnUncheckSubfolders)
ON_WM_CLOSE()
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_HELPINFO()
ON_COMMAND(ID_SETTINGS, OnSettings)
ON_WM_COPYDATA()
ON_COMMAND(ID_ADVANCE_SETTINGS, OnAdvanceSettings)
ON_COMMAND(ID_NOTHING_32866, OnCommandHandledElsewhere)
ON_COMMAND(ID_HELP_ONLINE, OnOnlineHelp)
ON_COMMAND(ID_MENU_HELP, OnOnlineHelp)
ON_COMMAND(ID_CUSTOMIZE_TOOLBARS, OnCustomizeToolbars)
ON_REGISTERED_MESSAGE(kResetToolbarMessage, OnResetToolbar)
ON_COMMAND_RANGE(ID_VIEW_APPLOOK_2000, ID_VIEW_APPLOOK_VS2008, OnApplicationLook)
ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_APPLOOK_2000, ID_VIEW_APPLOOK_VS2008, OnUpdateApplicationLook)
ON_MESSAGE(UWM_PAUSE_SAVE, OnPauseSave)
ON_MESSAGE(UWM_STOP_SAVE, OnStopSave)
ON_MESSAGE(UWM_PROGRESS_POS, OnSaveProgress)
ON_MESSAGE(UWM_PROGRESS_ITEM, OnSaveProgress)
ON_MESSAGE(UWM_PROGRESS_TOTAL, OnSaveProgress)
ON_MESSAGE(UWM_PROGRESS_FOLDER, OnSaveProgress)
ON_MESSAGE(UWM_SHOW_EMPTY_PAGE, OnShowEmptyPage)
ON_MESSAGE(UWM_SHOW_PROCESS_PAGE, OnShowProcessPage)
ON_MESSAGE(UWM_START_EML_SEARCH, OnStartEmlSearch)
ON_MESSAGE(UWM_STOP_EML_SEARCH, OnStopEmlSearch)
ON_MESSAGE(UWM_PAUSE_EML_SEARCH, OnPauseEmlSearch)
ON_MESSAGE(UWM_EML_SEARCH_STARTED, OnEmlSearchStarted)
ON_MESSAGE(UWM_EML_SEARCH_DONE, OnEmlSearchDone)
ON_MESSAGE(UWM_OPEN_FOUND_EML_FOLDER, OnOpenFoundEmlFolder)
ON_MESSAGE(UWM_CHECK_FOUND_EML_FOLDER, OnCheckFoundEmlFolder)
ON_MESSAGE(UWM_SHOW_PREVIEW, OnShowPreview)
ON_MESSAGE(UWM_ENABLE_PREVIEW, OnEnablePreview)
ON_MESSAGE(UWM_LOAD_MAILBOX, OnLoadMailbox)
ON_MESSAGE(UWM_LOAD_PENDING, OnLoadPending)
ON_MESSAGE(UWM_MAIL_LIST_LOADED, OnMailListLoaded)
ON_MESSAGE(UWM_LOAD_EML_FOLDER, OnLoadEmlFolder)
ON_COMMAND(ID_SAVE_LIST_HTML, OnCommandHandledElsewhere)
ON_COMMAND(ID_CALENDAR_VIEW, OnCommandHandledElsewhere)
ON_COMMAND(ID_CALENDAR_ONE_DAY, OnCommandHandledElsewhere)
ON_COMMAND(ID_CALENDAR_WORK_WEEK, OnCommandHandledElsewhere)
ON_COMMAND(ID_CALENDAR_WEEK, OnCommandHandledElsewhere)
ON_COMMAND(ID_CALENDAR_MONTH, OnCommandHandledElsewhere)
ON_COMMAND(ID_STOP_SAVE, OnStopSaveCommand)
ON_COMMAND(ID_SAVE_SELECTED, OnSave)
ON_COMMAND(ID_MENU_SAVE, OnSave)
ON_COMMAND(ID_SAVE_TO_PST, OnSave)
ON_COMMAND(ID_SAVE_OTHER, OnSave)
ON_COMMAND(ID_FILE_SAVE, OnSave)
ON_MESSAGE(UWM_START_SAVE, OnStartSave)
ON_MESSAGE(UWM_SAVE_STARTED, OnSaveStarted)
ON_MESSAGE(UWM_SAVE_WIZARD_DONE, OnSaveWizardDone)
ON_MESSAGE(UWM_SHOW_PST_FINISH, OnShowPstFinish)
ON_MESSAGE(UWM_SHOW_SAVE_FINISH, OnShowSaveFinish)
ON_UPDATE_COMMAND_UI(ID_SAVE_LIST_HTML, OnUpdateSaveListHtml)
ON_UPDATE_COMMAND_UI_RANGE(ID_CALENDAR_ONE_DAY, ID_CALENDAR_MONTH, OnUpdateCalendarCommand)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() {
  m_treeContextMenu.LoadMenu(IDR_TREE_CONTEXT_MENU);
  ScanProgressDialog = new CProgressDlg(this);
  m_pSaveSheet = new CEmlToPstPropertySheet(m_filterCriteria, m_saveOptions, m_workers);
}

CMainFrame::~CMainFrame() {
  // A search still walking ends at its next step and is joined with its thread.
  m_workers.StopSearch();
  delete m_pLogoBanner;
  // Deleted in the body because the sheet was given the filter, the options and the worker flags,
  // which are members and are destroyed only after the body ends.
  delete m_pSaveSheet;
  m_pSaveSheet = nullptr;
  delete ScanProgressDialog;
  // The path page tests this pointer for null before it uses the dialog, so it must not keep the
  // old address.
  ScanProgressDialog = nullptr;
  m_treeContextMenu.DestroyMenu();
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CDovoFrameWnd::PreCreateWindow(cs)) return FALSE;
  // The title never shows a document name.
  cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
  cs.style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  cs.lpszName = kMessageCaption;
  return TRUE;
}

// Returning -1 makes Windows destroy the window, so the frame never runs without its bars or its
// call window.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  m_strTempFolder = GetTempFolder();
  // Made before the base OnCreate, which calls OnCreateClient: the banner already exists when the
  // panes are laid out.
  m_pLogoBanner = new CDlgLogoTop(this);
  m_pLogoBanner->Create(IDD_LOGO_TOP, this);
  m_pLogoBanner->ShowWindow(SW_SHOW);
  if (CDovoFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (!CreateBars()) return -1;
  if (!m_uiCalls.Create()) return -1;
  m_listLoads.SetNotifyWindow(GetSafeHwnd());
  m_bAdvanceScan = ReadRecurseSubfoldersAtStart();
  OnApplicationLook(m_nCurrentLook);
  // The wizard waits for a timer because opening it here would hold up the creation of the frame.
  SetTimer(kWizardTimer, kWizardDelay, nullptr);
  return 0;
}

BOOL CMainFrame::CreateBars() {
  // Room for four images, growing by one: the fifth bitmap below enlarges the list.
  m_menuImages.Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 1);
  // The order must match kImagedCommands, whose index OnDrawMenuImage uses as the image number:
  // IDB_MENU_EXIT is image 2, as ID_MENU_EXIT is entry 2. Add copies the picture, so each bitmap
  // may go at the end of its pass.
  for (const UINT bitmapId : {IDB_MENU_SELECT, IDB_MENU_SAVE, IDB_MENU_EXIT, IDB_MENU_ABOUT, IDB_MENU_HELP}) {
    CBitmap bitmap;
    bitmap.LoadBitmap(bitmapId);
    m_menuImages.Add(&bitmap, static_cast<CBitmap*>(nullptr));
  }
  if (!m_wndMenuBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE, 0xE806)) {
    return FALSE;
  }
  m_wndMenuBar.SetBarStyle(m_wndMenuBar.GetBarStyle() | CBRS_SIZE_DYNAMIC);
  if (!CreateToolBar()) return FALSE;
  if (!m_wndStatusBar.Create(this, 0x50008200, 0xE801)) return FALSE;
  ShellStatusBar = &m_wndStatusBar;
  CDovoToolBar::SetSizes(CSize(55, 55), CSize(47, 47));
  m_wndToolBar.SetWindowText(_T("Standard"));
  DockControlBar(&m_wndMenuBar);
  DockControlBar(&m_wndToolBar);
  ShellMenuBar = &m_wndMenuBar;
  return TRUE;
}

BOOL CMainFrame::CreateToolBar() {
  CClientDC screen(nullptr);
  // The DC of a null window covers the screen. At 32 bits per pixel the hot images are used; at 8,
  // which is 256 colours, 0 is passed instead.
  const UINT hotImages = screen.GetDeviceCaps(BITSPIXEL) > 8 ? IDB_TOOLBAR_HOT : 0;
  // The test stops at the first failure, so buttons are loaded only into a toolbar that has a
  // window.
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, 0x50402834, CRect(1, 1, 1, 1), 0xE800) ||
      !m_wndToolBar.LoadToolBar(IDR_MAINFRAME, 0, 0, FALSE, 0, 0, hotImages)) {
    return FALSE;
  }
  m_wndToolBar.SetButtonTextMode(1, _T("Open"), TRUE, TRUE);
  ShellToolBar = &m_wndToolBar;
  const UINT commands[] = {ID_SELECT_CLIENT, ID_SAVE_SELECTED, ID_HELP_ONLINE};
  m_wndToolBar.SetButtons(commands, static_cast<int>(std::size(commands)));
  CDovoToolBar::SetMenuSizes(CSize(16, 16), CSize(16, 16));
  CDovoToolBar::m_bShowToolTips = TRUE;
  return TRUE;
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kWizardTimer) {
    // Killed before the wizard opens: the wizard pumps messages while it is up, and the next tick,
    // 100 ms on, would start a second one.
    KillTimer(kWizardTimer);
    RunSourceWizard();
  }
  // Timers 1 and 2 end at whichever tick comes first; KillTimer on an ID that is not running
  // merely returns FALSE.
  KillTimer(2);
  KillTimer(1);
}

// TRUE claims the erasing is done although nothing was painted, which spares flicker under the
// panes and bars.
BOOL CMainFrame::OnEraseBkgnd(CDC*) { return TRUE; }

// Default passes the message on with its original parameters; the frame itself takes nothing from
// the data.
BOOL CMainFrame::OnCopyData(CWnd*, COPYDATASTRUCT*) { return static_cast<BOOL>(Default()); }

LRESULT CMainFrame::OnResetToolbar(WPARAM, LPARAM) { return 0; }
