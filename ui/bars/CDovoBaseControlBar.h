#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoWnd.h"

class CDovoBaseTabWnd;
class CDovoBaseTabbedBar;
class CDovoDockBar;
class CDovoDockBarRow;
class CDovoDockManager;
class CDovoMiniFrameWnd;

// The bar-behaviour bits: what the user may do with a bar.
constexpr DWORD DOVO_CBRS_FLOAT = 0x1;
constexpr DWORD DOVO_CBRS_AUTOHIDE = 0x2;
constexpr DWORD DOVO_CBRS_RESIZE = 0x4;
constexpr DWORD DOVO_CBRS_CLOSE = 0x8;

// The base of every control bar: its bar style (CBRS_ bits) and behaviour
// bits, where it lives (dock site, dock bar and row, mini frame, tab window),
// the docking requests it passes to its frame's dock manager, and its
// visibility in the registry and in archives.
class CDovoBaseControlBar : public CDovoWnd {
  DECLARE_DYNAMIC(CDovoBaseControlBar)

 public:
  ~CDovoBaseControlBar() override;

  // Creation. Keeps the style's CBRS_ bits and the behaviour bits; built
  // from m_dialogTemplate when one is set. The dock site is the parent frame.
  using CWnd::CreateEx;
  virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, DWORD behaviourStyle, CCreateContext* context = nullptr);

  // Where the bar lives. Docked unless it floats alone in a mini frame.
  virtual BOOL IsDocked() const;
  // The bar is a tab of a tab window.
  virtual BOOL IsTabbed() const;
  virtual BOOL IsFloating() const { return !IsDocked(); }
  virtual BOOL IsRestoredFromLayout() const { return m_restoredFromLayout; }
  void SetRestoredFromLayout(BOOL restored) { m_restoredFromLayout = restored; }
  // The nearest ancestor that is a mini frame, or null.
  CDovoMiniFrameWnd* GetParentMiniFrame() const;
  // The tab window the bar is a tab of, with the window that stands for the
  // bar's tab; null when the bar is not tabbed.
  CDovoBaseTabWnd* GetParentTabWnd(HWND& tabWindow) const;
  // The tabbed pane whose tab window holds the bar, or null.
  CDovoBaseTabbedBar* GetParentTabbedBar() const;
  // The frame whose dock manager docks the bar. A bar on a dialog, or on an
  // application bar that is the main window, tells every bar that there is
  // no dock manager at all.
  virtual CFrameWnd* GetDockSite() const;
  virtual CDovoDockBar* GetParentDockBar() const { return m_parentDockBar; }

  // A tabbed bar shows as its tab does; while a docking layout is restored
  // a bar answers the visibility it was saved with.
  virtual BOOL IsVisible() const;
  // Visibility as the registry or an archive last gave it.
  virtual BOOL GetRestoredVisible() const { return m_restoredVisible; }
  void SetRestoredVisible(BOOL visible) { m_restoredVisible = visible; }
  virtual BOOL IsStateLoaded() const { return m_stateLoaded; }
  virtual void SetStateLoaded(BOOL loaded = TRUE) { m_stateLoaded = loaded; }

  // The CBRS_ALIGN_ bits of the side the bar is docked at.
  virtual DWORD GetCurrentAlignment() const { return m_dwBarStyle & CBRS_ALIGN_ANY; }
  BOOL IsHorizontal() const { return (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0; }
  // The sides (CBRS_ALIGN_ bits) the bar may dock to; 0 when it cannot dock.
  virtual DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
  void SetEnabledAlignment(DWORD alignment) { m_dwEnabledAlignment = alignment & CBRS_ALIGN_ANY; }
  virtual void EnableDocking(DWORD alignment) { SetEnabledAlignment(alignment); }
  // The bar's own docking mode, else the dock manager's.
  virtual int GetDockMode() const;
  void SetDockMode(int mode) { m_dockMode = mode; }

  virtual DWORD GetBarStyle() const { return m_dwBarStyle; }
  virtual void SetBarStyle(DWORD style) { m_dwBarStyle = style; }
  // Replaces the side the bar is docked at.
  virtual void SetBarAlignment(DWORD alignment) {
    m_dwBarStyle = (m_dwBarStyle & ~CBRS_ALIGN_ANY) | (alignment & CBRS_ALIGN_ANY);
  }
  virtual DWORD GetBehaviourStyle() const { return m_behaviourStyle | (m_bCanFloat ? DOVO_CBRS_FLOAT : 0); }
  virtual void SetBehaviourStyle(DWORD style) {
    m_bCanFloat = (style & DOVO_CBRS_FLOAT) != 0;
    m_behaviourStyle = style & ~DOVO_CBRS_FLOAT;
  }
  virtual BOOL CanBeClosed() const { return (m_behaviourStyle & DOVO_CBRS_CLOSE) != 0; }
  // The float bit of the behaviour style; a tabbed bar floats when its tab
  // may be detached.
  virtual BOOL CanFloatByStyle() const;
  virtual BOOL CanFloat() const { return CanFloatByStyle(); }
  // Toolbars leave the focus where it was; other bars take it.
  virtual BOOL CanFocus() const { return TRUE; }
  virtual BOOL CanBeResized() const { return (m_behaviourStyle & DOVO_CBRS_RESIZE) != 0; }
  virtual BOOL CanAutoHide() const { return (m_behaviourStyle & DOVO_CBRS_AUTOHIDE) != 0; }
  // Docking panes and sliders give up thickness where the dock area is too
  // thin; toolbars and dock bars keep theirs.
  virtual BOOL IsResizable() const { return FALSE; }
  // Print preview hides the bar; the ribbon bars stay.
  virtual BOOL HideInPrintPreviewMode() const { return TRUE; }
  // Only docking panes join tab groups.
  virtual BOOL CanBeAttached() const { return FALSE; }
  // Whether `bar` may dock beside this bar or as its tab.
  virtual BOOL CanAcceptBar(const CDovoBaseControlBar* bar) const {
    (void)bar;
    return FALSE;
  }

  // The window's icon; while the look asks for bar icons of its own, a copy
  // made once at the small or large icon size, which the bar owns.
  virtual HICON GetBarIcon(BOOL large);

  // A bar has no length of its own: stretched it spans its parent along its
  // orientation, otherwise it asks for nothing.
  virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
  // Shows or hides the bar through whatever holds it: its dock bar, its
  // tab, or its mini frame, which then checks whether it still holds a
  // visible bar. The bar's dock row closes up behind it.
  virtual void ShowControlBar(BOOL show, BOOL delay, BOOL activate);
  // Full-screen mode hides the bar; FALSE keeps it where it is.
  virtual BOOL CanHideInFullScreen() const { return TRUE; }
  // The bar's mini frame, else its dock site, lays its bars out again.
  virtual void AdjustDockingLayout();

  // The bar's visibility is kept in the registry under its ID, or under the
  // window's control ID for -1; a sub-ID other than -1 tells apart bars that
  // share an ID. Nothing is read or written without a registry path, so
  // nothing lands at the root of the user's hive.
  virtual BOOL LoadState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1));
  virtual BOOL SaveState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1));
  // The alignment and the visibility, as two 32-bit values.
  void Serialize(CArchive& ar) override;

  // Moves the window in its parent's coordinates, at once without a
  // deferred handle (null returned), else as one more deferred position.
  // An unchanged rectangle returns the handle as it came.
  using CWnd::MoveWindow;
  virtual HDWP MoveWindow(const CRect& rect, BOOL repaint, HDWP deferred);
  // As above; when deferring fails the position is set at once and the
  // handle passed in is returned.
  using CWnd::SetWindowPos;
  virtual HDWP SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags, HDWP deferred);
  // The bar is about to move into `newParent` (a dock bar, a mini frame, a
  // tab window) and has just moved out of `oldParent`: the places that
  // held it let it go here.
  virtual void OnBeforeChangeParent(CWnd* newParent, BOOL delay = FALSE) {
    (void)newParent;
    (void)delay;
  }
  virtual void OnAfterChangeParent(CWnd* oldParent) { (void)oldParent; }
  // Takes over the docking state of the bar this one replaces.
  virtual void CopyState(CDovoBaseControlBar* other);
  // Asks `window` (with "DIDAZARADU_POPUPMENU") whether the frame's bars
  // menu may open at the screen point, and opens it when it may.
  virtual BOOL OnShowControlBarMenu(CWnd* window, CPoint point);

  // Fills the client area through the look; bars draw their items on top.
  virtual void DoPaint(CDC* pDC);
  // Selects the bar's font into the DC and answers the one it replaced.
  CFont* SelectDefaultFont(CDC* pDC);
  // The bar's items follow the update handlers of `pTarget`; a plain bar has none.
  virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    (void)pTarget;
    (void)bDisableIfNoHndler;
  }
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Requests passed to the dock manager of the dock site; they do nothing
  // without one.
  BOOL AddToDockManager(CDovoBaseControlBar* bar, BOOL tail = TRUE);
  void RemoveFromDockManager(CDovoBaseControlBar* bar, BOOL destroy, BOOL adjustLayout,
                             CDovoBaseControlBar* replacement = nullptr);
  // TRUE without a dock site, as every point may then dock.
  BOOL IsPointNearDockSite(CPoint point, DWORD& alignment, BOOL& outerEdge) const;
  CDovoBaseControlBar* ControlBarFromPoint(CPoint point, int sensitivity, BOOL exact = FALSE,
                                           CRuntimeClass* barClass = nullptr) const;
  // A bar in a frame for several panes is placed among that frame's panes.
  BOOL InsertControlBar(CDovoBaseControlBar* bar, CDovoBaseControlBar* target, BOOL after = TRUE);
  // Docks this bar on the dock site, or on the parent frame.
  BOOL DockToFrameWindow(BOOL useDockSite = TRUE);

  // Dock bar rows: a bar with the exclusive-row flag (the menu bar) keeps
  // a row to itself.
  virtual BOOL CanShareRow() const { return !m_bExclusiveRow; }
  void SetExclusiveRow(BOOL exclusive) { m_bExclusiveRow = exclusive; }
  BOOL m_bExclusiveRow = FALSE;

  // Set when the main window is a dialog or an application bar: no bar has
  // a dock manager then.
  static inline BOOL m_noDockManager = FALSE;

  DWORD m_dwBarStyle = 0;
  // TRUE when the bar's parent window was a CDialog when the bar was made.
  BOOL m_bIsDlgControl = FALSE;
  // The user may tear the bar off its dock: the float bit of the behaviour style.
  BOOL m_bCanFloat = FALSE;
  DWORD m_dwEnabledAlignment = 0;
  // Library window flags; creation keeps only the 0x10000000 bit.
  DWORD m_extStyle = 0;
  // The accessibility state of derived bars.
  int m_accState = 0;
  // Set by the docking framework; not owned.
  CDovoDockBar* m_parentDockBar = nullptr;
  CDovoDockBarRow* m_dockRow = nullptr;
  CFrameWnd* m_dockSite = nullptr;
  // The rectangle the docking layer keeps for the bar.
  CRect m_storedRect;
  // The dialog template the bar is built from, or null.
  LPCTSTR m_dialogTemplate = nullptr;
  // The window's size right after it was built from the template.
  CSize m_templateSize{0, 0};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The system metrics changed: the library reads them again.
  afx_msg void OnSettingChange(UINT flags, LPCTSTR section);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
  // Draws the non-client area of a printed copy; a plain bar has none.
  virtual void OnDrawNonClientForPrint(CDC* pDC) { (void)pDC; }
  DECLARE_MESSAGE_MAP()

 private:
  // The bar's registry key, empty when the application keeps no state.
  CString StateKey(LPCTSTR profileName, int id, UINT subId) const;
  BOOL CreateFromTemplate(DWORD style, CWnd* parent, UINT id);
  BOOL HandlesOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The dock manager of the dock site's frame kind; null without one.
  CDovoDockManager* GetDockSiteManager() const;
  void ShowDockedControlBar(BOOL show, BOOL delay, BOOL activate);
  void AdjustFrameLayout();
  void ShowTabbedControlBar(BOOL show, BOOL delay, BOOL activate);
  void DestroyBarIcons();

  BOOL m_restoredVisible = FALSE;
  BOOL m_stateLoaded = FALSE;
  BOOL m_restoredFromLayout = FALSE;
  DWORD m_behaviourStyle = 0;
  int m_dockMode = 0;
  // Owned copies of the window's icons.
  HICON m_smallIcon = nullptr;
  HICON m_largeIcon = nullptr;
};
