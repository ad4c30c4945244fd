#pragma once
#include <afx.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <ctime>
#include <memory>
#include <vector>

#include "ui/bars/CDovoBaseControlBar.h"

class CDovoAutoHideDockBar;
class CDovoAutoHideToolBar;
class CDovoDockBar;
class CDovoDockingControlBar;
class CDovoSlider;
class CDovoMiniFrameWnd;
class CDovoMultiMiniFrameWnd;
class CDovoSmartDockingManager;
class CDovoSmartDockingParams;
struct DovoDockLayoutRecord;

// Docks the control bars of one frame window: it keeps the frame's bars in
// layout order, its auto-hidden panes and its floating mini frames, finds
// bars by ID and by point, and lays the dock sites out along the frame's
// edges. It owns none of the windows it lists.
class CDovoDockManager : public CObject {
 public:
  using BarList = CList<CDovoBaseControlBar*, CDovoBaseControlBar*>;
  using MiniFrameList = CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*>;
  using WindowList = CList<HWND, HWND>;

  CDovoDockManager() = default;
  ~CDovoDockManager() override;
  CDovoDockManager(const CDovoDockManager&) = delete;
  CDovoDockManager& operator=(const CDovoDockManager&) = delete;

  // Binds the manager to the frame whose bars it docks; the frame calls it
  // before its window exists.
  BOOL Create(CFrameWnd* pFrame);
  CFrameWnd* GetDockSiteFrameWnd() const { return m_pParentWnd; }

  // --- Bar registry ---
  // The bars the frame docks, in layout order.
  const BarList& GetControlBars() const { return m_lstControlBars; }
  // FALSE when the bar is already in the chosen list. Without `bTail` an
  // outer-edge bar goes before the first bar that may float (after the dock
  // bars), any other to the head.
  BOOL AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail = TRUE, BOOL bAutoHide = FALSE,
                     BOOL bInsertForOuterEdge = FALSE);
  // FALSE when the bar is listed already or the target is not.
  BOOL InsertControlBar(CDovoBaseControlBar* pBar, const CDovoBaseControlBar* pTarget, BOOL bAfter = TRUE);
  // A replacement goes right after the bar (to the tail when the bar is not
  // listed) before the bar leaves.
  void RemoveControlBarFromDockManager(CDovoBaseControlBar* pBar, BOOL bDestroy = TRUE, BOOL bAdjustLayout = FALSE,
                                       BOOL bAutoHide = FALSE, CDovoBaseControlBar* pBarReplacement = nullptr);
  virtual BOOL AddMiniFrame(CDovoMiniFrameWnd* pWnd);
  virtual BOOL RemoveMiniFrame(CDovoMiniFrameWnd* pWnd);
  void AddHiddenBar(CWnd* pWnd);
  void RemoveHiddenBar(CWnd* pWnd);

  // --- Edge dock sites ---
  // One dock bar for each side named in the CBRS_ALIGN_ bits that has none
  // yet; they enter the list after the dock bars already there. FALSE when a
  // window cannot be made.
  BOOL EnableDocking(DWORD dwDockStyle);
  // Likewise the auto-hide dock bars, which hold the buttons of unpinned panes.
  BOOL EnableAutoHideBars(DWORD dwDockStyle);

  // --- Lookups ---
  // Auto-hidden panes first, then the listed bars (and the bars they hold),
  // then floating bars when asked; null when no bar has the ID.
  virtual CDovoBaseControlBar* FindBarByID(UINT uiBarID, BOOL bSearchMiniFrames = FALSE);
  // The dock bar of a side nearest the head of the list when `bOuter`, else
  // nearest the tail; null when the side has none.
  virtual CDovoDockBar* FindDockBar(DWORD dwAlignment, BOOL bOuter);
  virtual CDovoDockBar* FindDockBarByControlBar(CDovoBaseControlBar* pBar);
  // The bar under a screen point: a floating one first, then a listed one
  // whose window, grown by the sensitivity unless `bExactBar`, holds it.
  // Null while smart docking lights a marker at a frame edge.
  virtual CDovoBaseControlBar* ControlBarFromPoint(CPoint pt, int nSensitivity, bool bExactBar,
                                                   CRuntimeClass* pRTCBarType = nullptr, BOOL bVisibleOnly = FALSE,
                                                   const CDovoBaseControlBar* pBarToIgnore = nullptr);
  // The exact bar under the point, with the side of it the point is near.
  virtual CDovoBaseControlBar* ControlBarFromPoint(CPoint pt, int nSensitivity, DWORD& dwAlignment,
                                                   CRuntimeClass* pRTCBarType,
                                                   const CDovoBaseControlBar* pBarToIgnore = nullptr);
  // The first visible mini frame under the screen point.
  virtual CDovoMiniFrameWnd* FrameFromPoint(CPoint pt, CDovoMiniFrameWnd* pFrameToExclude, BOOL bFloatMultiOnly);
  // Appends every bar of the frame; a filter takes only bars of exactly that class.
  void GetControlBarList(CObList& lst, BOOL bIncludeAutohide = FALSE, CRuntimeClass* pRTCFilter = nullptr,
                         BOOL bIncludeTabs = FALSE);
  // The mini frames in the z-order of their windows.
  void ReorderMiniFramesByZOrder();

  // --- Broadcasts ---
  BOOL SendMessageToMiniFrames(UINT uiMessage, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL SendMessageToControlBars(UINT uiMessage, WPARAM wParam = 0, LPARAM lParam = 0);
  void RedrawAllMiniFrames();
  // Locks the frame's window updates, or unlocks them and repaints the bars
  // and mini frames at once.
  void LockUpdate(BOOL bLock);
  virtual void RefreshNonClientAreas();
  // Brings the bars of a side (all sides for 0) to the top of the z-order,
  // from the tail; with `bExcludeDockedBars` the innermost control bars and
  // sliders are passed over.
  void BringBarsToTop(DWORD dwAlignment = 0, BOOL bExcludeDockedBars = TRUE);

  // --- Visibility switches ---
  virtual void ShowFloatingWindows(BOOL bShow);
  void ShowAllMiniFrames(BOOL bShow);

  // --- Layout of the dock sites ---
  // Every bar recalculates itself, then the dock sites are laid out.
  virtual void RecalcLayout(BOOL bNotify = TRUE);
  // The bars take their strips from the frame's client area in list order;
  // with a handle the moves join the caller's deferred batch.
  virtual void AdjustDockingLayout(HDWP hdwp = nullptr);
  // Keeps a docked pane to the maximum share of the dock area; TRUE when
  // the rectangle was cut to it.
  virtual BOOL AdjustRectToClientArea(CRect& rect, DWORD dwAlignment);
  // Sticks the bar's rectangle to the side of the area, keeping its
  // thickness, which a resizable bar gives up where the area is thinner.
  static void AlignByRect(const CRect& rectToAlignBy, CRect& rectToAlign, DWORD dwAlignment, BOOL bHorizontal,
                          BOOL bResizable);
  // Where two auto-hide dock bars meet at a corner, one starts or ends
  // inside the other's thickness.
  void CalcAutoHideDockBarOffsets(CDovoAutoHideDockBar* pBar);
  // Hides the bars, panes and floating frames that print preview covers,
  // and shows exactly those again when it ends.
  void SetPrintPreviewMode(BOOL bPreview, CPrintPreviewState* pState);
  BOOL IsPrintPreviewValid() const { return m_bPrintPreviewMode; }
  // Hides every visible bar and floating frame, remembering them, or shows
  // exactly those again. FALSE when there was nothing to hide (they are
  // hidden already, or none shows) or nothing to show.
  BOOL ShowControlBars(BOOL bShow);

  // --- Auto-hidden panes ---
  // Puts the pane's button on an auto-hide toolbar (the one given, else a
  // new one docked into the innermost auto-hide dock bar of the pane's
  // edge), lists the pane's default slider among the auto-hidden ones and
  // aligns it to the outer edge. Null when the edge has no auto-hide dock
  // bar or no toolbar can be made.
  CDovoAutoHideToolBar* AutoHideBar(CDovoDockingControlBar* pBar, CDovoAutoHideToolBar* pCurrAutoHideToolBar = nullptr);
  // A shown pane's slider and pane go to the inside of the outer edge
  // bounds at their edge; a hidden one is moved along with it, keeping its
  // distance.
  void AlignAutoHidePane(CDovoSlider* pDefaultSlider, BOOL bIsVisible = TRUE);
  // Every shown auto-hidden pane but the one excluded slides in, at once
  // when asked.
  void HideAutoHidePanes(CDovoDockingControlBar* pBarToExclude = nullptr, BOOL bImmediately = FALSE);
  // Every auto-hidden pane, shown or behind its strip, takes its place at
  // the outer edges as they are now; then the dock sites are laid out.
  void AdjustAutoHideBars();

  // --- Docking while dragging ---
  // Docks the bar by program: a resizable pane at the side the dock bar ID
  // names (its own side for 0), when it may dock there; any other bar into
  // the first listed dock bar with the ID (any for 0) that takes it. A bar
  // that may neither resize nor float is only listed. TRUE when it docked.
  BOOL DockControlBar(CDovoBaseControlBar* bar, UINT dockBarId = 0, LPCRECT rect = nullptr);
  // TRUE when the screen point lies in the band just outside the outer edge
  // bounds, or straddling an edge of the client area bounds, on an enabled
  // side; `alignment` names the side, `outerEdge` which test hit.
  BOOL IsPointNearDockSite(CPoint point, DWORD& alignment, BOOL& outerEdge) const;
  // How a bar dragged to the screen point would dock: a DovoDockingStatus
  // against the pane under it (`target` set), kDockingStatusBeside at an
  // enabled edge of the dock site, else kDockingStatusNone.
  int DetermineDockTarget(CPoint pt, int nSensitivity, DWORD dwEnabledAlignment, CDovoBaseControlBar*& pTargetBar,
                          const CDovoBaseControlBar* pBarToIgnore, CDovoBaseControlBar* pBarToDock);
  // Every move of a floating mini frame: whether its bar docks now, once
  // the cursor has rested on one target for the docking delay. FALSE when
  // the frame docked away and is no more.
  BOOL OnMoveMiniFrame(CWnd* pFrame);
  // Where the dragged bar or frame would dock if dropped at the screen
  // point, for the drag outline: empty while it would float (always with
  // Ctrl down); `bDrawTab` when it would join the target pane as a tab.
  void CalcExpectedDockedRect(CWnd* pWndToDock, CPoint pt, CRect& rectResult, BOOL& bDrawTab,
                              CDovoDockingControlBar** ppTargetBar);

  // Milliseconds the cursor rests on a target before a dragged frame docks.
  static constexpr int kToolbarDockDelay = 200;
  static constexpr int kPaneDockDelay = 220;
  // The clock the docking delays are measured with; tests put their own.
  static inline std::clock_t (*m_clockSource)() = &std::clock;
  // What the moves of one drag last rested on, and since when.
  CWnd* m_pLastTargetBar = nullptr;
  CDovoMultiMiniFrameWnd* m_pLastMultiMiniFrame = nullptr;
  std::clock_t m_clkLastTime = 0;
  int m_nLastDockStatus = 0;

  // --- Bars menu ---
  // One item per toolbar, then, unless `bToolbarsOnly`, a separator and one
  // item per other bar the user may close (the tabs of a tabbed pane, the
  // bars of a rebar's bands; in an MDI frame also the panes shown as
  // documents and those a restored layout left closed). Each item's command
  // is its bar's control ID; the bar is remembered under it for the
  // commands of the menu.
  void BuildControlBarsMenu(CMenu& menu, BOOL bToolbarsOnly);
  // The bars menu as a popup at the screen point, once the application
  // turned it on; FALSE when nothing was shown.
  BOOL OnControlBarContextMenu(CPoint point);
  // The frame's command routing asks here once its own handlers declined:
  // the bars menu's items are checked while their bar is visible, and
  // choosing one shows or hides the bar. FALSE for anything else.
  BOOL ProcessControlBarContextMenuCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
  void OnClosePopupMenu() { m_bControlBarsMenuIsShown = FALSE; }
  // The application turns the bars menu on, with an optional last item
  // (command 0 for none).
  void EnableControlBarContextMenu(BOOL bEnable, UINT uiCustomizeCmd = 0, LPCTSTR lpszCustomizeText = nullptr,
                                   BOOL bToolbarsOnly = FALSE);

  // The window of each listed bar under its control ID; handles, since a
  // bar may go while its menu is open.
  CMap<UINT, UINT, HWND, HWND> m_mapBarsMenu;
  BOOL m_bControlBarsMenuIsShown = FALSE;
  BOOL m_bControlBarsContextMenu = FALSE;
  BOOL m_bControlBarsContextMenuToolbarsOnly = FALSE;
  UINT m_uiCustomizeCmd = 0;
  CString m_strCustomizeText;

  // Process-wide: how bars dock while dragged, and the look of the
  // smart-docking markers.
  // A smart mode keeps its theme; another mode leaves the stored one as it is.
  static void SetDockMode(int mode, int theme = 0);
  static int GetDockMode() { return m_dockMode; }
  // The theme SetDockMode stored.
  static int GetSmartDockingTheme() { return m_smartDockingTheme; }
  // The marker set in force: none (0) with custom marker images, else the
  // stored theme, else the look's own.
  static int GetSmartDockingThemeInForce();
  // The one record of the marker settings of the process.
  static CDovoSmartDockingParams& GetSmartDockingParams();

  static constexpr int kImmediate = 1;
  // A drag frame follows the mouse, and the bar moves on release.
  static constexpr int kStandard = 2;
  static constexpr int kSmartDocking = 128;

  // Set while a saved docking layout is restored: bars then answer the
  // visibility they were saved with.
  static inline BOOL m_restoringLayout = FALSE;
  // While set, no manager of the process lays out; bulk changes raise it.
  static inline BOOL m_bDisableRecalcLayout = FALSE;
  // Set when the system colours change; a dock manager that finds it set
  // makes its smart-docking markers anew, in the new colours, and clears it.
  static inline BOOL m_refreshSmartDocking = FALSE;
  // Pixels from a dock target's edge within which a dragged bar docks there.
  static inline int m_dockSensitivity = 15;
  // Lets a dragged bar dock at sides outside its enabled alignments.
  static inline BOOL m_ignoreEnabledAlignment = FALSE;

  // Layout allowed; the frame clears it while its window is destroyed.
  BOOL m_bEnableLayout = TRUE;
  // Set by the frame around its own resize processing.
  BOOL m_bSizingFrame = FALSE;
  // When not empty, laid out instead of the frame's client rectangle.
  CRect m_rectClientAreaOverride;
  // Not owned: the bars are windows of the frame.
  BarList m_lstControlBars;
  // The default sliders of the auto-hidden panes; not owned.
  BarList m_lstAutoHideBars;
  // The frame's floating frames; they delete themselves.
  MiniFrameList m_lstMiniFrames;
  // The frame that owns the manager; null until Create.
  CFrameWnd* m_pParentWnd = nullptr;
  // What the bars leave of the frame's client area, where the view goes,
  // and the area inside the outermost dock bars; frame client coordinates.
  CRect m_rectClientAreaBounds;
  CRect m_rectOuterEdgeBounds;
  // The sides on which the frame's edges take docking panes.
  DWORD m_dwEnabledDockingAlignment = 0;
  BOOL m_bPrintPreviewMode = FALSE;
  // Bars and mini frames hidden for print preview, in hiding order.
  CList<CWnd*, CWnd*> m_lstBarsHiddenInPreview;
  // What ShowControlBars hid, to come back; a window gone meanwhile is skipped.
  std::vector<HWND> m_barsHiddenByRequest;
  // Re-entry guards of the two layout passes.
  BOOL m_bAdjustingLayout = FALSE;
  BOOL m_bRecalcLayout = FALSE;
  WindowList m_lstHiddenMiniFrames;
  WindowList m_lstHiddenBars;
  WindowList m_lstMiniFramesHiddenAll;
  // Owned; made on first need by the smart docking drag.
  CDovoSmartDockingManager* m_pSDManager = nullptr;
  BOOL m_bHiddenForInPlace = FALSE;

  // Switches other parts of the docking framework read: auto-hide panes
  // slide out on a click rather than on hover; a floating pane frame
  // maximizes on a caption double click only while both maximize switches
  // are on; the update lock that LockUpdate keeps; turning off the caption
  // button tests of the panes' hit test; and a change of the smart-docking
  // settings that discards the markers made before it.
  BOOL m_bShowAutoHideOnClick = FALSE;
  BOOL m_bMaximizeFloatingBars = FALSE;
  BOOL m_bMaximizeFloatingBarsByDblClick = FALSE;
  BOOL m_bLockUpdate = FALSE;
  BOOL m_bDisableCaptionButtonHitTest = FALSE;
  BOOL m_bSmartDockingSettingsChanged = FALSE;

  // --- Hiding for in-place activation, and the bars' homes ---
  // With FALSE hides every shown or auto-hidden bar that carries
  // CBRS_HIDE_INPLACE and remembers it; with TRUE shows exactly those again.
  // A call that repeats the last direction does nothing.
  virtual void ShowInPlaceControlBars(BOOL bShow);
  // Every dock bar takes where its bars stand as their homes; then the
  // frame lays out.
  virtual void StoreBarRects();
  // The bars that ShowInPlaceControlBars (FALSE) hid.
  WindowList m_lstBarsHiddenInPlace;

  // --- Saved docking layout ---
  // The frame's docking layout as one registry value; toolbars keep their
  // own state. FALSE when nothing could be written or read.
  BOOL SaveState(LPCTSTR lpszProfileName = nullptr, UINT uiID = static_cast<UINT>(-1));
  // Reads the whole stored block into records and changes nothing yet; a
  // block that does not read to its end is dropped whole.
  BOOL LoadState(LPCTSTR lpszProfileName = nullptr, UINT uiID = static_cast<UINT>(-1));
  void Serialize(CArchive& ar) override;
  // Gives the panes, sliders, mini frames, auto-hidden and hidden panes the
  // places the last good load read; inert after a failed one.
  void SetDockState();
  // What the last good load read; none after a failed one.
  std::shared_ptr<const DovoDockLayoutRecord> m_pLoadedLayout;
  BOOL m_bDisableRestoreDockState = FALSE;
  BOOL m_bDisableRestoreDockState2 = FALSE;
  // Raised while any manager of the process saves.
  static inline BOOL m_bSavingState = FALSE;
  // Raised while any manager of the process applies a loaded layout.
  static inline BOOL m_bRestoringDockState = FALSE;

 private:
  // Layout steps.
  BOOL IsOleInPlaceActive() const;
  BOOL IsTopLevelFrameMinimized() const;
  CRect ClientAreaToLayOut() const;
  POSITION LastDockBarMarker() const;
  HDWP LayOutBar(CDovoBaseControlBar* bar, CRect& freeRect, HDWP hdwp);
  BOOL SkipsInLayout(CDovoBaseControlBar* bar) const;
  void FinishLayout(const CRect& freeRect);

  // Print preview steps.
  void HideForPreview(const BarList& bars);
  void HideMiniFramesForPreview();

  static inline int m_dockMode = kStandard;
  static inline int m_smartDockingTheme = 0;
};
