#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <memory>

#include "ui/foundation/CDovoShadowManager.h"
#include "ui/frames/CDovoFrameCaptionButton.h"
#include "ui/frames/CDovoFullScreenImpl.h"

class CDockState;
class CDovoBaseControlBar;
class CDovoControlBar;
class CDovoDockManager;
class CDovoMenuBar;
class CDovoPopupMenu;
class CDovoRibbonBackstageView;
class CDovoRibbonBar;
class CDovoRibbonStatusBar;
class CDovoToolBar;
class CDovoToolbarMenuButton;

// What every library frame window embeds: its links to the bars it hosts.
class CDovoFrameImpl {
 public:
  // --- The frame's bars, user toolbars, placement and stored state ---
  explicit CDovoFrameImpl(CFrameWnd* frame);
  virtual ~CDovoFrameImpl();
  CDovoFrameImpl(const CDovoFrameImpl&) = delete;
  CDovoFrameImpl& operator=(const CDovoFrameImpl&) = delete;

  // The frame's creation rectangle and show command from the stored placement.
  void ApplyStoredPlacement(CREATESTRUCT& cs);
  BOOL SaveFramePlacement();
  void BeforeFrameLoad();
  void AfterFrameLoad();
  // WM_CLOSE, once closing goes on: the UI state and placement are saved.
  void HandleFrameClose();

  // The bar shows the frame's menu from now on, and the frame none of its own.
  void AttachMenuBar(CDovoMenuBar* bar);
  BOOL CreateMenuBarIfNone();

  using ToolBarList = CList<CDovoToolBar*, CDovoToolBar*>;
  // The application's range of IDs for toolbars the user makes, and where
  // those keep their state; both ends -1 for none.
  void SetUserToolbarRange(UINT first, UINT last, LPCTSTR registrySection) {
    m_uiUserToolbarFirst = first;
    m_uiUserToolbarLast = last;
    m_strControlBarRegEntry = registrySection != nullptr ? registrySection : _T("");
  }
  void RestoreCustomToolbars();
  // FALSE when a bar's state could not be written.
  BOOL StoreCustomToolbars(BOOL thisFrameOnly);
  void RestoreTornOffBars();
  BOOL StoreTornOffBars(BOOL thisFrameOnly);
  // The docking layout under the workspace's section: written on close,
  // read at start when the frame loads it, then applied.
  void StoreDockingLayout(LPCTSTR section);
  void RestoreDockingLayout(LPCTSTR section);
  // The layout the restore read; the MFC dock state plays no part.
  void ApplyDockingLayout(const CDockState& dockState);
  BOOL IsCustomToolbarID(CWnd* bar) const;
  static UINT NextFreeCustomToolbarID(UINT first, UINT last, const ToolBarList& list);
  CDovoToolBar* CreateCustomToolbar(LPCTSTR name);
  BOOL RemoveCustomToolbar(CDovoToolBar* bar);
  void RegisterTornOffBar(CDovoControlBar* bar) { m_listTearOffToolbars.AddTail(bar); }
  void UnregisterTornOffBar(CDovoControlBar* bar);

  void ApplyInputMode(int mode);
  BOOL InPrintPreview() const;
  void FocusBackstageView();
  BOOL IsFullScreen() const { return m_FullScreen.IsFullScreen(); }
  // The full-screen command, which leaves full screen, to the frame.
  void SendLeaveFullScreenCommand();
  // The full-screen command switches full screen; TRUE when nID is that command.
  BOOL OnFullScreenCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  CFrameWnd* m_pFrame;
  // Bound by the frame before its window is created.
  CDovoDockManager* m_pDockManager = nullptr;
  // The resource ID the frame was loaded from.
  UINT m_nIDDefaultResource = 0;
  BOOL m_bMenuBarOwned = FALSE;
  // The bars the user made; created and deleted here.
  ToolBarList m_listUserDefinedToolbars;
  CString m_strControlBarRegEntry;
  BOOL m_bLoadDockState = TRUE;
  // The class user-defined and torn-off toolbars are made of.
  CRuntimeClass* m_pCustomUserToolBarRTC = nullptr;
  CDovoRibbonStatusBar* m_pRibbonStatusBar = nullptr;
  CDovoRibbonBackstageView* m_pBackstageView = nullptr;
  // The frame's WS_BORDER bit and whether it had any WS_CAPTION bit, at creation.
  BOOL m_bHasBorder = FALSE;
  BOOL m_bHasCaption = TRUE;
  BOOL m_bHasWindowsMenu = FALSE;
  int m_nInputMode = 0;
  CDovoFullScreenImpl m_FullScreen{this};

 private:
  // Takes a bar out of the frame's docking, destroys and deletes it.
  void DestroyBar(CDovoControlBar* bar);

 public:
  // Set when the frame's main ribbon bar is added; the frame does not own it.
  CDovoRibbonBar* m_pRibbonBar = nullptr;
  // Set when the frame must keep no window region: the look removes any it had.
  BOOL m_bNoWindowRegion = FALSE;
  // The control IDs the frame gives to toolbars the user makes; none until
  // the application sets the range.
  UINT m_uiUserToolbarFirst = static_cast<UINT>(-1);
  UINT m_uiUserToolbarLast = static_cast<UINT>(-1);
  // The frame's menu bar, null while the frame shows its own menu; owned
  // only when m_bMenuBarOwned says so.
  CDovoMenuBar* m_pMenuBar = nullptr;
  // The frame's own menu that the menu bar took over; the bar's reset
  // replaces it.
  HMENU m_hDefaultMenu = nullptr;

  // Keyboard, mouse and popup-menu routing: the library's own windows (the
  // open popup menu, the menu bar, toolbars with controls) see a message
  // before MFC translates it. Each answers TRUE when the message is used up.
  // The frame's PreTranslateMessage: TRUE when used up; otherwise the frame
  // translates the message itself only while `translate` stays set.
  BOOL PreTranslateFrameMessage(MSG& msg, BOOL& translate);
  // processAccel, when given, is cleared when the key must not be looked
  // up in the accelerator tables.
  BOOL RouteKeyDown(int key, BOOL* processAccel);
  BOOL RouteAltLetter(UINT character);
  // WM_MENUCHAR of a frame: the answer that ends the system's menu loop when
  // a library bar takes the character typed, else 0 for the base to answer.
  LRESULT OnMenuChar(UINT nChar);
  BOOL RouteSysKeyUp(WPARAM key, LPARAM keyData);
  BOOL RouteMouseButton(UINT message, CPoint screenPoint, HWND target);
  BOOL RouteMouseMove(CPoint screenPoint);
  BOOL RouteMouseWheel(WPARAM wParam, LPARAM lParam);
  // A command from a shortcut key is counted for personalized menus; an
  // open menu takes it as Escape, or the user tool of that command runs.
  // TRUE when it is used up.
  BOOL RouteShortcutCommand(WPARAM wParam);
  // Escape the routing left: leaves full screen, or ends a drag of a
  // docking frame or a slider. TRUE when the key is used up.
  BOOL RouteEscape();
  // F1 pressed alone, not repeated: the frame's help, not routed here.
  static BOOL IsPlainF1(const MSG* msg);
  // Every button of the frame's toolbars leaves its pressed or dropped mode.
  void CancelToolbarButtonModes();
  void OnFrameDeactivated();
  // Before a popup menu shows; FALSE forbids it.
  BOOL BeforePopupShown(CDovoPopupMenu* popup);
  // A menu that holds the command lists the frame's bars in its place
  // (only its toolbars with `toolbarsOnly`); 0 for none.
  void SetBarsMenuCommand(UINT command, BOOL toolbarsOnly = FALSE) {
    m_uiBarsMenuCommand = command;
    m_bBarsMenuToolbarsOnly = toolbarsOnly;
  }
  UINT m_uiBarsMenuCommand = 0;
  BOOL m_bBarsMenuToolbarsOnly = FALSE;
  // A popup menu of the frame shows, and closes: accessibility tools hear of it.
  void PopupMenuShown(CDovoPopupMenu* popup);
  void PopupMenuClosed(CDovoPopupMenu* popup);
  // The popup menu shown last, for every frame, while its window lives.
  static CDovoPopupMenu* GetLastShownPopup();

  // customize pane
  // A toolbar's sub-menu of the chevron's "Add or Remove Buttons" cascade.
  static BOOL IsAddRemoveButtonsPane(CDovoPopupMenu* popup);
  // As it opens, the sub-menu lists a tick item per button of the toolbar,
  // an item per original button the user removed, and the reset item.
  void FillAddRemoveButtonsPane(CDovoPopupMenu* popup);
  // The original buttons no longer on the toolbar being filled, each at its
  // original place.
  void OnShowCustomizePane(CDovoPopupMenu* popup, UINT toolbarId);
  // The frame that embeds this object adds them, whichever library frame it
  // is; FALSE for any other.
  BOOL FillCustomizePaneForFrame(CDovoPopupMenu* popup, UINT toolbarId);

 private:
  // RouteMouseButton's click away from the open menu, and the system menu
  // of a caption the look draws.
  BOOL ProcessClickOutsideMenu(CDovoPopupMenu& menu, UINT message, CPoint screenPoint, HWND target);
  // A click in the in-place window of a menu of the chain closes that menu
  // and reaches the window; FALSE when the click lies in none.
  BOOL CloseMenuOfInPlaceWindowAt(CDovoPopupMenu& menu, CPoint screenPoint);
  BOOL TrackSystemMenu(CPoint screenPoint);
  // The popup holds the bars-menu command.
  BOOL IsBarsMenu(CDovoPopupMenu* popup) const;
  void FillBarsMenu(CDovoPopupMenu& popup);
  // The last shown menu's window: a handle, since the menu may go without telling.
  static inline HWND s_lastShownPopup = nullptr;

 public:
  // The bars torn off the frame's menus; not owned.
  CList<CDovoControlBar*, CDovoControlBar*> m_listTearOffToolbars;
  BOOL IsUserToolbarID(UINT id) const {
    return m_uiUserToolbarFirst != static_cast<UINT>(-1) && id >= m_uiUserToolbarFirst && id <= m_uiUserToolbarLast;
  }

  // The icon of each window-list command (one per open document window),
  // shown beside it in menus. Whoever adds an icon keeps it alive while it
  // is listed.
  static CMap<UINT, UINT, HICON, HICON>& GetWindowListIcons() {
    static CMap<UINT, UINT, HICON, HICON> icons;
    return icons;
  }
  static HICON GetWindowListIcon(UINT command) {
    HICON icon = nullptr;
    return GetWindowListIcons().Lookup(command, icon) ? icon : nullptr;
  }

  // Caption, borders, caption buttons, window region and shadow of a frame
  // whose look draws its caption.
  // Made on first layout.
  CDovoFrameCaptionButtonList m_lstCaptionSysButtons;
  UINT m_nHotSysButton = 0;
  UINT m_nPressedSysButton = 0;
  // The one button being repainted; empty while the whole frame paints.
  CRect m_rectRedraw;
  BOOL m_bWindowRegionSet = FALSE;
  BOOL m_bIsMDIChild = FALSE;
  BOOL m_bIsOleInPlaceActive = FALSE;
  // Whether the frame had a caption of its own when an item's menus came up.
  BOOL m_bCaptionBeforeInPlace = TRUE;
  // Raised while the frame's style or region changes, so that the frame's
  // own resulting messages leave the region alone.
  BOOL m_bRegionUpdateRunning = FALSE;
  std::unique_ptr<CDovoShadowManager> m_pShadow;

  BOOL UsesOwnerDrawnCaption() const;
  // In the frame's window coordinates, taken from its visible top-left
  // corner while maximized.
  CRect CalcCaptionRect() const;
  // A caption button's code, HTSYSMENU, HTCAPTION, or 0 off the caption.
  UINT CaptionHitTest(CPoint screenPoint) const;
  void LayoutCaptionButtons();
  void NcMouseMoved(CPoint screenPoint);
  void ClientMouseMoved(CPoint clientPoint);
  void CaptionButtonPressed();
  void CaptionButtonReleased();
  // Maximize and Restore of the system menu as the frame's state allows them.
  void UpdateSystemMenuState();
  UINT OnNcHitTest(CPoint screenPoint) const;
  BOOL CalcNonClientSize(NCCALCSIZE_PARAMS* params);
  BOOL PaintNonClient();
  BOOL NonClientActivated(BOOL active);
  void UpdateFrameRegion(const WINDOWPOS& position);
  // The caption region follows the frame's window rectangle after a resize.
  void FitCaptionRegionToWindow();
  void CalcMaximizedRect(CRect& rect) const;
  void FillMinMaxInfo(MINMAXINFO* info) const;
  void LimitMaximizedSize(int& cx, int& cy) const;
  void ApplyVisualManager();
  void AppActivated(BOOL active);
  void UpdateShadow(BOOL active);
  void SysCommandShadow(UINT command);
  // The frame's window procedure hands every message here first; TRUE when
  // the message is answered in `result` without the frame's own handling.
  BOOL ProcessCaptionMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // And here after the frame's own handling, which answered `result`.
  void AfterCaptionMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // The ribbon that takes the caption, its backstage view and the ribbon
  // status bar.
  // The ribbon's window, when it exists and is shown; null otherwise.
  CDovoRibbonBar* GetShownRibbon() const;
  // A bar added to the frame may be its caption-drawing ribbon or its
  // ribbon status bar: the frame implementation remembers which.
  void NoteAddedBar(CDovoBaseControlBar* bar);
  // A shown ribbon that has categories to show; null otherwise.
  CDovoRibbonBar* GetShownRibbonWithCategories() const;
  // The ribbon draws the caption: its window exists, is shown (or the frame
  // is full screen or hidden) and replaces the caption.
  BOOL HasRibbonCaption() const;
  // The open backstage view's window; null when none is open.
  CDovoRibbonBackstageView* GetOpenBackstageView() const;
  // The backstage view keeps covering the frame below the ribbon's tabs.
  void KeepBackstageInPlace();
  // The caption the ribbon draws shows the new title.
  void FrameTextChanged();
  // F1 on a ribbon element asks for that element's help; FALSE without one.
  BOOL ShowRibbonElementHelp();
  // A menu item of a command the ribbon holds shows the ribbon element's image.
  BOOL DrawRibbonMenuImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuButton, const CRect& rectImage);
  // The keys the ribbon and the backstage view take before the frame's
  // shortcuts: Ctrl+F1, and every key while the backstage view is open.
  BOOL RouteRibbonKey(int key, BYTE modifiers);
  // A click ends the ribbon's key tips; a click on the ribbon closes the
  // backstage view. TRUE when the click is used up.
  BOOL RouteRibbonClick(CPoint screenPoint, HWND target);
  // The open backstage view, else the shown ribbon, takes the wheel.
  BOOL RouteRibbonWheel(WPARAM wParam, LPARAM lParam);
};
