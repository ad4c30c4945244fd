#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CDovoControlBar;
class CDovoDockManager;
class CDovoMenuBar;
class CDovoRibbonBackstageView;
class CDovoRibbonBar;
class CDovoRibbonStatusBar;
class CDovoToolBar;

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
  void StoreCustomToolbars(BOOL thisFrameOnly);
  void RestoreTornOffBars();
  void StoreTornOffBars(BOOL thisFrameOnly);
  BOOL IsCustomToolbarID(CWnd* bar) const;
  static UINT NextFreeCustomToolbarID(UINT first, UINT last, const ToolBarList& list);
  CDovoToolBar* CreateCustomToolbar(LPCTSTR name);
  BOOL RemoveCustomToolbar(CDovoToolBar* bar);
  void RegisterTornOffBar(CDovoControlBar* bar) { m_listTearOffToolbars.AddTail(bar); }
  void UnregisterTornOffBar(CDovoControlBar* bar);

  void ApplyInputMode(int mode);
  BOOL InPrintPreview() const;
  void FocusBackstageView();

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
  // The frame's style bits at creation.
  BOOL m_bHasBorder = FALSE;
  BOOL m_bHasCaption = TRUE;
  BOOL m_bHasWindowsMenu = FALSE;
  int m_nInputMode = 0;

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

  // Mouse buttons pressed while a popup menu is open: a click outside the
  // menu closes it. TRUE when the message is used up.
  BOOL PreTranslateClick(const MSG& msg);
  // TRUE when the click at the screen point goes no further.
  BOOL ProcessMouseClick(UINT message, CPoint screenPoint, HWND window);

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
};
