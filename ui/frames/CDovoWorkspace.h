#pragma once
#include <afx.h>
#include <afxcoll.h>
#include <afxwin.h>

#include "ui/foundation/DovoRegistryPath.h"

class CDovoTooltipManager;
class CDovoFrameImpl;

// The application's UI-state home, the second base of the application
// object: it names the registry section under which the library keeps the
// state of windows and bars, loads and saves that state for a frame, keeps
// the pinned paths and the main window's placement, and owns the managers it
// was asked to create. One per process; the newest one is current.
class CDovoWorkspace {
 public:
  // With resource tracking the toolbars keep the buttons their resources
  // had, to notice a changed resource when their state is loaded.
  explicit CDovoWorkspace(BOOL resourceTracking = FALSE) : m_resourceTracking(resourceTracking) { s_current = this; }
  // Deletes the managers this workspace created.
  virtual ~CDovoWorkspace();
  CDovoWorkspace(const CDovoWorkspace&) = delete;
  CDovoWorkspace& operator=(const CDovoWorkspace&) = delete;

  // Null when the application has no workspace.
  static CDovoWorkspace* GetCurrent() { return s_current; }

  // A null base means the empty one.
  LPCTSTR SetRegistryBase(LPCTSTR base) {
    m_registryBase = base != nullptr ? base : _T("");
    return m_registryBase;
  }
  LPCTSTR GetRegistryBase() const { return m_registryBase; }

  BOOL IsResourceTracking() const { return m_resourceTracking; }

  // The registry path of the workspace's state, followed by the sub-section
  // and a backslash when one is given; empty when the application keeps no
  // state.
  virtual CString GetRegSectionPath(LPCTSTR subSection = _T("")) const;

  // The state of the frame's bars and of the application-wide managers,
  // under the section (which becomes the registry base) or the current base
  // when null. The frame may be null: then only what belongs to no frame is
  // loaded or saved. FALSE when the application keeps no state; SaveState
  // also answers FALSE when saving is off or a value could not be written.
  virtual BOOL LoadState(CFrameWnd* frame, LPCTSTR section = nullptr);
  virtual BOOL SaveState(CFrameWnd* frame, LPCTSTR section = nullptr);
  // Deletes the whole stored state of the section (or the current base).
  virtual BOOL CleanState(LPCTSTR section = nullptr);

  // Hooks around loading and saving, for the application.
  virtual void BeforeLoadState() {}
  virtual void AfterLoadState() {}
  virtual void BeforeSaveState() {}
  virtual void AfterSaveState() {}

  // The main window's normal rectangle (screen coordinates), placement flags
  // and show command under "WindowPlacement". Loading answers TRUE only when
  // all three were read; storing FALSE at the first value not written.
  virtual BOOL LoadWindowPlacement(CRect& normalRect, int& flags, int& showCmd);
  virtual BOOL StoreWindowPlacement(const CRect& normalRect, int flags, int showCmd);
  // Puts the frame where it was stored, unless the program was started to
  // be embedded or automated; TRUE when it moved the frame.
  // A program started by OLE or automation to serve another keeps the
  // position it is given.
  static BOOL IsStartedToServe();
  virtual BOOL ReloadWindowPlacement(CFrameWnd* frame);

  // Runs the command the user chose for a double click in views of the
  // kind viewId: a user tool, or a command sent to the view's frame (the
  // main window without a view). FALSE, with a beep, when there is none.
  virtual BOOL RunViewDoubleClickCommand(CWnd* view, int viewId);
  // Opens the menu resource as a context menu of the context menu manager
  // at the screen point, for the window; FALSE without a manager or menu.
  virtual BOOL ShowContextMenu(UINT menuResourceId, const CPoint& point, CWnd* wnd);
  // The help of the window's controls, from the application's help file;
  // data points to the pairs of control IDs and help topics.
  virtual BOOL ShowContextHelp(CWnd* wnd, DWORD_PTR data);

  // Integers of the workspace section, and of one of its sub-sections.
  // Reading gives the default when the key or the value is missing; writing
  // creates the key and answers FALSE when it cannot.
  int GetInt(LPCTSTR entry, int defaultValue = 0) { return ReadSectionInt(_T(""), entry, defaultValue); }
  BOOL WriteInt(LPCTSTR entry, int value) { return WriteSectionInt(_T(""), entry, value); }
  int ReadSectionInt(LPCTSTR subSection, LPCTSTR entry, int defaultValue = 0);
  BOOL WriteSectionInt(LPCTSTR subSection, LPCTSTR entry, int value);

  // Paths the user pinned in the recent lists: files or folders. Paths are
  // compared without regard to case.
  CStringArray& GetPinnedPaths(BOOL files) { return files ? m_pinnedFiles : m_pinnedFolders; }
  BOOL IsPathPinned(BOOL file, LPCTSTR path);
  void PinPath(BOOL file, LPCTSTR path, BOOL pin);

  // The application-wide managers made on request: FALSE when one exists
  // already. The workspace deletes what it made.
  BOOL InitShellManager();
  BOOL InitTooltipManager();
  CDovoTooltipManager* GetTooltipManager();
  // The user's shortcut keys, double-click commands and external tools
  // are kept with the state only once their manager exists. The tools
  // take the commands first to last; toolClass, when given, derives from
  // CDovoUserTool.
  BOOL InitKeyboardManager();
  BOOL InitMouseManager();
  BOOL InitUserToolsManager(UINT toolsEntryCommand, UINT firstToolCommand, UINT lastToolCommand,
                            CRuntimeClass* toolClass = nullptr, UINT argumentsMenuId = 0, UINT initialDirMenuId = 0);

  // For a program that made no workspace of its own: the current one, which
  // the library makes on first need and deletes at its clean-up.
  static CDovoWorkspace* GetCurrentOrCreate();
  // The library's clean-up: deletes the workspace the library made, never
  // one of the application's.
  static void DeleteLibraryWorkspace();

  // The library version that wrote the stored state, as 0xMMmmss (6.20 is
  // 0x60200); -1 while none is known.
  int GetDataVersion() const {
    if (m_savedVersionMajor == -1 || m_savedVersionMinor == -1) return -1;
    const int tens = m_savedVersionMinor / 10;
    if (tens > 0) return (m_savedVersionMajor << 16) + tens * 256 + (m_savedVersionMinor % 10) * 16;
    return (m_savedVersionMajor << 16) + m_savedVersionMinor * 256;
  }
  // The version this library stores with the state.
  static constexpr int kVersionMajor = 23;
  static constexpr int kVersionMinor = 0;
  // The version numbers stored with the state, -1 for none.
  int m_savedVersionMajor = -1;
  int m_savedVersionMinor = -1;

  // When set, the frames and popups send the wheel to the window under the
  // cursor rather than to the focus.
  BOOL m_bMouseWheelRouting = FALSE;
  // Set: toolbars of other top-level frames are neither loaded nor saved.
  BOOL m_bForceFrameBarsOnly = FALSE;
  // Clear: SaveState stores nothing.
  BOOL m_bSaveState = TRUE;
  // Set: the frame's MFC dock state goes along under "<base>\ControlBars".
  BOOL m_bKeepMfcDockState = TRUE;
  // Set: after loading, every toolbar's buttons take their default images.
  BOOL m_bResetToolbarsAfterLoad = FALSE;
  // Set: LoadState also puts the frame back where it was stored.
  BOOL m_bLoadWindowPlacement = TRUE;
  // Set: LoadState makes the toolbars the user created again.
  BOOL m_bLoadUserToolbars = TRUE;
  // Set: LoadState gives a library frame that shows its own menu a menu bar.
  BOOL m_bCreateMenuBar = FALSE;
  // Set: an MDI frame's tabbed children get taskbar tabs of their own.
  BOOL m_bTaskbarInteraction = TRUE;

  // The state a frame saves as it closes.
  virtual BOOL SaveOnFrameClose(CDovoFrameImpl* frameImpl);

 private:
  // The writes of one save, each remembered when it fails.
  BOOL SaveOwnValues(const CString& path);
  void LoadOwnValues(const CString& path);
  // TRUE when a toolbar found its resource changed since its state was saved.
  BOOL LoadFrameBars(CFrameWnd* frame, const CString& path);
  BOOL SaveFrameBars(CFrameWnd* frame, const CString& path);
  BOOL BelongsToFrame(CWnd* bar, CFrameWnd* frame) const;
  CString MfcDockStateSection() const { return m_registryBase + _T("\\ControlBars"); }

  static inline CDovoWorkspace* s_current = nullptr;
  // The workspace the library made itself; null when it made none.
  static inline CDovoWorkspace* s_libraryWorkspace = nullptr;

  CString m_registryBase = _T("ZAVWorkspace");
  BOOL m_resourceTracking = FALSE;
  CStringArray m_pinnedFiles;
  CStringArray m_pinnedFolders;
  // The managers this workspace made, and so deletes.
  BOOL m_shellManagerCreated = FALSE;
  BOOL m_tooltipManagerCreated = FALSE;
  BOOL m_keyboardManagerCreated = FALSE;
  BOOL m_mouseManagerCreated = FALSE;
  BOOL m_userToolsManagerCreated = FALSE;
};
