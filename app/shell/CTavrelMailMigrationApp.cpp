/*
 * Starts the program and shuts it down. InitInstance first checks for another instance, then
 * prepares OLE and control hosting, the registry key and the workspace, and last creates the frame
 * through the document template. A second instance, an OLE failure or a failed frame ends the
 * start by returning FALSE.
 */
#include "app/shell/CTavrelMailMigrationApp.h"

#include <afxdisp.h>
#include <afxole.h>

#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CTavrelMailMigrationDoc.h"
#include "app/shell/CTavrelMailMigrationView.h"
#include "app/shell/InstanceMutex.h"
#include "app/shell/ShellMessages.h"
#include "resources/app/ShellResourceIds.h"
#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoGlobalData.h"

BEGIN_MESSAGE_MAP(CTavrelMailMigrationApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CTavrelMailMigrationApp::CTavrelMailMigrationApp(const CInstanceMutex& instanceMutex)
    : CDovoWorkspace(TRUE), m_instanceMutex(instanceMutex) {}

// The frame takes the command before it comes here.
void CTavrelMailMigrationApp::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}

BOOL CTavrelMailMigrationApp::InitInstance() {
  if (m_instanceMutex.IsAnotherInstanceRunning()) {
    ::MessageBox(nullptr, _T("Another instance of program is running"), kMessageCaption, MB_ICONINFORMATION);
    return FALSE;
  }
  if (!InitLibraries()) return FALSE;
  // Must precede the next line, which reads the list of up to 4 recent files from under this key.
  SetRegistryKey(_T("Tavrel for RERI ve VAZ"));
  LoadStdProfileSettings(4);
  InitWorkspace();
  if (!CreateMainFrame()) return FALSE;
  m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
  m_pMainWnd->UpdateWindow();
  // Posted, so the frame handles it once the message loop runs, after InitInstance has returned.
  m_pMainWnd->PostMessage(UWM_APP_STARTED, 0, 0);
  return TRUE;
}

BOOL CTavrelMailMigrationApp::InitLibraries() {
  if (!AfxOleInit()) {
    AfxMessageBox(IDP_OLE_INIT_FAILED);
    return FALSE;
  }
  // CRichText::Create depends on this, as MFC hosts ActiveX controls only with container support
  // on.
  AfxEnableControlContainer();
  // Only the system's own copy: a library of that name in the start-up
  // folder would otherwise be loaded into the program.
  TCHAR systemFolder[MAX_PATH] = {};
  const UINT length = ::GetSystemDirectory(systemFolder, MAX_PATH);
  // A length of 0 means failure, and MAX_PATH or more means the buffer was too small; neither
  // leaves a usable path.
  if (length > 0 && length < MAX_PATH) ::LoadLibrary(CString(systemFolder) + _T("\\RICHED32.DLL"));
  return TRUE;
}

void CTavrelMailMigrationApp::InitWorkspace() {
  InitShellManager();
  SetRegistryBase(_T("Settings"));
  InitTooltipManager();
  CDovoToolTipStyle style;
  style.m_bVisualManagerStyle = TRUE;
  GetTooltipManager()->SetTooltipParams(0xFFFF, RUNTIME_CLASS(CDovoToolTipCtrl), &style);
}

BOOL CTavrelMailMigrationApp::CreateMainFrame() {
  // The application owns the template from here and deletes it at exit.
  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTavrelMailMigrationDoc),
                                        RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CTavrelMailMigrationView)));
  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  // Without arguments this creates a new empty document and, with it, the frame that InitInstance
  // then shows.
  return ProcessShellCommand(commandLine);
}

int CTavrelMailMigrationApp::ExitInstance() {
  CleanUpUILibrary();
  return CWinApp::ExitInstance();
}
