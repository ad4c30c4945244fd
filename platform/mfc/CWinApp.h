#pragma once
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CWinThread.h"

class CCmdUI;
class CCommandLineInfo;
class CDocManager;
class CDocTemplate;
class CDocument;
class CPrintDialog;
class CRecentFileList;

// Frees the application's printer handles when the application goes.
struct AfxOwnedPrinterHandles {
  HGLOBAL& hDevNames;
  HGLOBAL& hDevMode;
  ~AfxOwnedPrinterHandles();
};

// The program's application object: one per program, made before WinMain
// runs. It owns the main thread's message loop and the program's settings,
// kept in the registry under HKEY_CURRENT_USER\Software\<registry key>\<app>
// once SetRegistryKey has been called, or in an .INI file before.
class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)

 public:
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;

  LPCTSTR m_pszAppName;
  HINSTANCE m_hInstance;
  LPTSTR m_lpCmdLine;
  int m_nCmdShow;
  LPCTSTR m_pszExeName;
  LPCTSTR m_pszRegistryKey;  // owned copies of the strings
  LPCTSTR m_pszProfileName;
  CRecentFileList* m_pRecentFileList;  // owned; made by LoadStdProfileSettings

  BOOL InitInstance() override;
  int ExitInstance() override;
  int Run() override;
  // Besides the command UI, frees temporary objects on the second call.
  BOOL OnIdle(LONG lCount) override;

  // Settings.
  void SetRegistryKey(LPCTSTR lpszRegistryKey);
  void SetRegistryKey(UINT nIDRegistryKey);
  // Open keys that the caller closes; NULL when there is no registry key.
  HKEY GetAppRegistryKey();
  HKEY GetSectionKey(LPCTSTR lpszSection);
  UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
  BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
  CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
  // A NULL entry removes the section, a NULL value removes the entry.
  BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
  // *ppData is allocated with new[]; the caller deletes it.
  BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
  BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);

  // The recent file list of nMaxMRU files, read from the profile now and
  // written back by ExitInstance.
  void LoadStdProfileSettings(UINT nMaxMRU = 4);
  virtual void AddToRecentFileList(LPCTSTR lpszPathName);

  // The standard command line: a file to open, /p, /pt, /dde, /Embedding ...
  void ParseCommandLine(CCommandLineInfo& rCmdInfo);
  // Carries out what the command line asks; FALSE when the program should end.
  BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

  // The wait cursor, counted: shown while the count is positive.
  virtual void DoWaitCursor(int nCode);
  HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
  HCURSOR LoadCursor(UINT nIDResource) const { return LoadCursor(MAKEINTRESOURCE(nIDResource)); }
  HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const { return ::LoadCursor(nullptr, lpszCursorName); }
  HICON LoadIcon(LPCTSTR lpszResourceName) const;
  HICON LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCE(nIDResource)); }
  HICON LoadStandardIcon(LPCTSTR lpszIconName) const { return ::LoadIcon(nullptr, lpszIconName); }

  // Documents: the manager (made by the first AddDocTemplate) owns the
  // templates.
  CDocManager* m_pDocManager = nullptr;
  void AddDocTemplate(CDocTemplate* pTemplate);
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
  virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL bEndSession);
  afx_msg void OnFileNew();
  afx_msg void OnFileOpen();
  // The standard commands of the application's own map: ID_APP_EXIT
  // closes the main window; ID_FILE_MRU_FILE1.. open a recent file, and a
  // file that no longer opens leaves the list.
  afx_msg void OnAppExit();
  afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
  afx_msg BOOL OnOpenRecentFile(UINT nID);
  // ID_FILE_PRINT_SETUP: the Print Setup dialog on the application's
  // printer, whose choice becomes the application's.
  afx_msg void OnFilePrintSetup();

  // Help topic dwData of the application's help file, shown through the
  // main window's WinHelp or, before there is one, the active window's.
  virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

  // Shows a message box owned by the main window, titled with the app name.
  virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

  // The printer that printing and print preview use, as device names and a
  // device mode (DEVNAMES, DEVMODE in global memory): the application's,
  // lent to print dialogs and freed with the application. Null until a
  // printer is chosen or the system's default one is first asked for.
  HGLOBAL m_hDevMode = nullptr;
  HGLOBAL m_hDevNames = nullptr;
  AfxOwnedPrinterHandles m_printerHandlesOwner{m_hDevNames, m_hDevMode};
  // Makes the given handles (either may be null) the application's printer;
  // bFreeOld frees the handles they replace.
  void SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld = TRUE);
  // The settings of printer lpDeviceName changed: when it is the
  // application's printer, its device mode becomes the printer's current
  // one. Nothing changes when the printer cannot be asked.
  void DevModeChange(LPTSTR lpDeviceName);
  // Puts the application's printer into pPrintDlg's device names and mode,
  // the system's default printer when none is chosen yet; FALSE when there
  // is no printer.
  BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
  // The print dialog, opened on the application's printer; the printer the
  // user chooses becomes the application's. The dialog may replace the
  // handles it was lent, so its handles are taken back even on Cancel.
  virtual INT_PTR DoPrintDialog(CPrintDialog* pPD);

 private:
  void SetOwnedString(LPCTSTR& member, LPCTSTR value);
  CString ProfileFile() const;

  int m_nWaitCursorCount;
  HCURSOR m_hcurWaitCursorRestore;

  DECLARE_MESSAGE_MAP()
};

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));
// Starts the program: the application object's InitInstance, then its Run.
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
