#pragma once
#include <afxtempl.h>
#include <afxcmn.h>
#include <afxwin.h>

#include <memory>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDragFrameImpl.h"
#include "ui/docking/DovoDockOutcome.h"
#include "ui/foundation/CDovoShadowManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"

class CDovoCaptionButton;
class CDovoDockingControlBar;
class CDovoPopupMenu;
class CDovoToolBar;
class CDovoDockManager;

// The floating frame that holds an undocked bar. It draws its own caption,
// border and caption buttons, answers the hit test itself and moves itself
// with the mouse: its caption answers HTCLIENT, so a press there starts the
// frame's own drag. Every mini frame is listed from construction to
// destruction, so that a look switch redraws them all; a frame with a
// window deletes itself with it.
class CDovoMiniFrameWnd : public CMiniFrameWnd {
  DECLARE_SERIAL(CDovoMiniFrameWnd)

 public:
  // The bar just torn off the popup menu follows the mouse until the left
  // button is released, which keeps it and closes the menu; the right button
  // or Esc cancel: the menu shows again and the bar is destroyed and
  // deleted. FALSE, with nothing moved, while another window has the mouse.
  BOOL MoveTearOffBar(CDovoPopupMenu* pMenuPopup);

  // Hit codes of the caption buttons; the minimize and pin buttons answer
  // the system's codes of the minimize and maximize boxes.
  enum ButtonHit : UINT {
    kHitMinimize = HTMINBUTTON,
    kHitPin = HTMAXBUTTON,
    kHitClose = HTCLOSE,
    kHitMenu = 25,
    kHitMaximize = 26,
    kHitRestore = 27
  };
  // The buttons asked for in m_dwButtonFlags.
  static constexpr DWORD kButtonPin = 0x01;
  static constexpr DWORD kButtonClose = 0x02;
  static constexpr DWORD kButtonMinimize = 0x04;
  static constexpr DWORD kButtonMaximize = 0x08;
  static constexpr DWORD kButtonMenu = 0x10;
  static constexpr UINT kTooltipType = 0x08;
  static constexpr UINT_PTR kDockDelayTimer = 4;
  static constexpr UINT_PTR kRollUpTimer = 5;

  CDovoMiniFrameWnd();
  ~CDovoMiniFrameWnd() override;

  // --- The hosted bar ---
  // The hosted bar; before a bar is added, the frame's first child (a bar
  // made in the frame is its bar). Null without one.
  CWnd* GetFirstControlBar() const;
  virtual CDovoBaseControlBar* GetControlBar() const;
  // The hosted bar when it shows, else null.
  virtual CWnd* GetFirstVisibleBar() const;
  // 1 while the frame holds a live bar.
  virtual int GetBarCount() const { return GetFirstControlBar() != nullptr ? 1 : 0; }
  virtual int GetVisibleBarCount() const;
  // Whether the target pane takes the held bar beside it or as its tab.
  virtual BOOL CanBeDockedToBar(const CDovoDockingControlBar* target) const;
  // The held bar's answer: whether it may join a tab group.
  virtual BOOL IsPaneKind() const;
  // The question bars answer under this name, asked of a frame alike.
  BOOL CanBeAttached() const { return IsPaneKind(); }
  // The held bar when its window holds the screen point and it shows, or
  // `checkVisible` is off; the sensitivity serves frames of several panes.
  virtual CDovoBaseControlBar* ControlBarFromPoint(CPoint screen, int sensitivity, BOOL checkVisible);
  // Where a window dropped at the point would dock, for the drag preview;
  // a frame of one bar has no place of its own to offer: empty, not a tab.
  virtual void CalcExpectedDockedRect(CWnd* wndToDock, CPoint screen, CRect& result, BOOL& drawTab,
                                      CDovoDockingControlBar** targetBar);
  // The bar's own docking mode, else the process-wide one.
  virtual int GetDockingMode() const;
  virtual void GetCaptionText(CString& text) const;

  // The bar becomes the hosted bar (it is the frame's child already): the
  // frame takes its name and icons and the caption buttons it may use.
  virtual void AddControlBar(CDovoBaseControlBar* bar);
  // The bar leaves; an emptied frame goes at once with `destroy`, else once
  // the bar has left for good (hidden instead with `hideWhenEmpty`).
  virtual void RemoveControlBar(CDovoBaseControlBar* bar, BOOL destroy = FALSE, BOOL hideWhenEmpty = FALSE);
  virtual void ReplaceControlBar(CDovoBaseControlBar* oldBar, CDovoBaseControlBar* newBar);
  // Keeps the hosted bar only while it is a window with a control id, or
  // a tabbed pane holding a tab.
  virtual void ValidateHostedBar();

  // Floating bars of the process by control id, whatever frame holds them;
  // an id-less tabbed pane enters or leaves with each of its tabs.
  static BOOL AddRemoveBarFromGlobalList(CDovoBaseControlBar* bar, BOOL add);
  static CDovoBaseControlBar* FindFloatingBarByID(UINT id);
  // Appends the bars every live frame holds, only those of exactly the
  // class when one is given; with `tabsToo` a floating tabbed pane gives
  // its tabs' bars instead of itself.
  static void GetFloatingBars(CObList& bars, CRuntimeClass* barClass = nullptr, BOOL tabsToo = FALSE);

  // --- Closing ---
  // The held bar may close, and the top-level frame lets it.
  virtual BOOL CanBeClosed() const;
  BOOL HostedBarCanBeClosed() const;
  // Hides the frame and its bar.
  virtual void CloseMiniFrame();

  // The bars recompute their non-client areas after the frame's own did; a
  // single bar's frame is the mini frame's, so there is nothing more here.
  virtual void RefreshBarFrames() {}
  // A frame of several panes shows the caption of its one visible pane, or
  // every pane its own; a single bar's frame has nothing to adjust.
  virtual void AdjustBarFrames() {}
  // The pane's place in the frame's layout, and a tab's place of its
  // tabbed pane, for the way back; a single bar's frame has no layout.
  virtual void StoreRecentDockInfo(CDovoDockingControlBar* bar) { (void)bar; }
  virtual void StoreRecentTabRelatedInfo(CDovoDockingControlBar* bar, CDovoDockingControlBar* tabbedBar) {
    (void)bar;
    (void)tabbedBar;
  }
  // A pane of the frame was shown or hidden; the bar's own show handles a
  // single bar's frame.
  virtual void OnShowControlBar(CDovoDockingControlBar* bar, BOOL show) {
    (void)bar;
    (void)show;
  }

  // Docks the held bar back where it was docked last, by the double-click
  // method; FALSE for a bar that may dock nowhere or did not dock.
  virtual BOOL OnDockToRecentPos();

  // Every mini frame of the process, from construction to destruction.
  static CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*>& GetMiniFrames() {
    static CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*> frames;
    return frames;
  }
  static void RedrawAll();

  // --- Creation ---
  using CMiniFrameWnd::Create;
  using CMiniFrameWnd::CreateEx;
  // A popup owned by `owner`, of the library's mini-frame class. With an
  // owner, FALSE unless the owner is a frame with a dock manager, which
  // then lists the new frame.
  virtual BOOL Create(LPCTSTR title, DWORD style, const RECT& rect, CWnd* owner);
  virtual BOOL CreateEx(DWORD exStyle, LPCTSTR title, DWORD style, const RECT& rect, CWnd* owner);
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  // --- Caption and borders (window coordinates) ---
  int GetCaptionHeight() const { return m_nCaptionHeight; }
  // The caption follows the system's small caption and the look's buttons;
  // the frame's least size follows the caption.
  virtual void RecalcCaptionHeight();
  // A new look reaches what the floating bar holds: the message goes to
  // the hosted bar's descendants.
  virtual void SendLookChangeToBars(UINT message, WPARAM wParam, LPARAM lParam);
  // 3 pixels on each side around a toolbar, else 4; none while maximized.
  virtual void CalcBorderSize(CRect& borders) const;
  virtual void GetCaptionRect(CRect& caption) const;
  // The hit code at a screen point; with `detectCaption` the caption
  // outside the buttons answers HTCAPTION, else HTCLIENT. -2 asks for the
  // system's answer.
  virtual LRESULT HitTest(CPoint screen, BOOL detectCaption);
  virtual void OnDrawBorder(CDC* dc);
  // The least track size for the hosted bar's least size.
  virtual void CalcMinSize(CSize& barSize, MINMAXINFO* info);
  static constexpr LRESULT kDefaultHitTest = -2;

  // --- Caption buttons ---
  virtual void SetCaptionButtons(DWORD flags);
  CDovoCaptionButton* AddButton(UINT hit);
  CDovoCaptionButton* FindButton(UINT hit) const;
  CDovoCaptionButton* ButtonFromPoint(CPoint screen) const;
  void RemoveAllButtons();
  void ArrangeCaptionButtons();
  void UpdateTooltipRects();
  void UpdateTooltips(BOOL force);
  virtual void OnDrawCaptionButtons(CDC* dc);
  // Every caption button as the caption of a frame `active` or not shows it.
  void DrawCaptionButtons(CDC* dc, BOOL active);
  virtual void OnTrackCaptionButtons(CPoint screen);
  virtual void StopCaptionButtonsTracking();
  void RedrawButton(CDovoCaptionButton* button);
  // Codes without an action of their own: the menu button's options menu.
  virtual void OnPressButtons(UINT hit);
  // The options menu of a floating toolbar: "Add or Remove Buttons", then
  // the toolbar by name with its buttons, then the customize command. The
  // items are the toolbars' quick-customize menu buttons.
  static void FillToolbarOptionsMenu(CDovoPopupMenu& popup, const CDovoToolBar& toolBar);
  // The tip of a button by its code; empty for a code without one.
  static CString ButtonTipText(UINT hit);

  // --- Size, maximizing and rolling up ---
  void Maximize();
  void Restore();
  BOOL IsMaximized() const;
  // The client area takes the hosted bar's floating size.
  virtual void SizeToContent();
  // The hosted bar fills the client area, which grows to the bar's least
  // size while the bars keep one.
  void RecalcLayout(BOOL notify = TRUE) override;
  // The bar lays itself out again and the frame fits it.
  virtual void AdjustLayout();
  // The hosted bar's registry state; TRUE without a bar. Saving leaves the
  // maximized state first.
  virtual BOOL SaveState(LPCTSTR profile, UINT id);
  virtual BOOL LoadState(LPCTSTR profile, UINT id);
  // After a layout loaded: takes in the bar the record named, or goes
  // when there is none to take.
  virtual void SetDockState(CDovoDockManager* manager);
  virtual void StartRollUpTimer();
  virtual void StopRollUpTimer();
  virtual BOOL IsRollUpNeeded() const;
  virtual BOOL IsRollDownNeeded() const;
  virtual void OnCheckRollState();

  // --- Saved state ---
  // The frame's record: style, rectangle (expanded and not maximized),
  // visibility, the bar's control id, the buttons and the pin. Loading
  // makes the window under m_pSerializeParent and keeps the bar's id for
  // the dock manager to attach later.
  void Serialize(CArchive& ar) override;

  // --- Dragging (the frame's own, not the system's move loop) ---
  // The frame follows the mouse until the button is released; `helper` is
  // a window destroyed when the drag ends, null when there is none.
  virtual void EnterDragMode(HWND helper);
  virtual void SetDragMode(BOOL on);
  BOOL IsCaptured() const { return m_bDragMode; }
  virtual void SaveRecentFloatingState();
  // Moves the frame by the offset and repaints it.
  virtual void MoveFrameBy(CSize offset);
  // The dock site's move hook: whether the frame may go on moving, or
  // docked its bar and may be gone.
  DovoMoveOutcome NotifyDockSiteMove();
  void SetDockDelayTimer(UINT interval);
  void KillDockDelayTimer();

  // --- Docking the held bar ---
  // At the end of a drag, by the docking mode: the bar that docked, else
  // null; a pane that docked as a tab says so.
  virtual CDovoBaseControlBar* DockFrame(BOOL& dockedAsTab);
  // The drag outline's docking: the pane that docked, else null.
  virtual CDovoDockingControlBar* DockFrameStandard(BOOL& docked);
  // Docks to a pane the dock manager chose while the frame moves:
  // kFrameMayMove when there was nothing to do.
  virtual DovoMoveOutcome DockToTarget(int method, CDovoDockingControlBar* target, int origin);
  // Ctrl keeps the bar floating; else whether the dock manager would dock
  // it at the cursor.
  virtual BOOL CanDockAtCursor();
  // The held pane becomes a tabbed document of the main frame.
  virtual void ConvertToTabbedDocument();

  // --- Fields ---
  // Set by a bar that tore itself off into this frame: the next move is
  // that of the tearing drag and is swallowed.
  BYTE m_bIgnoreNextMove = FALSE;
  BOOL m_bActiveCaption = FALSE;
  int m_nCaptionHeight = 0;
  // Owned.
  CObList m_lstButtons;
  DWORD m_dwButtonFlags = 0;
  // Owned; made by the tooltip manager.
  CToolTipCtrl* m_pButtonTips = nullptr;
  HWND m_hHostedBar = nullptr;
  BOOL m_bDragMode = FALSE;
  BOOL m_bMovedInDrag = FALSE;
  UINT m_nPressedButton = 0;
  UINT m_nHotButton = 0;
  // When not empty, non-client painting is clipped to it (window coordinates).
  CRect m_rectNcRedraw;
  CRect m_rectBeforeMaximize;
  UINT_PTR m_nDockDelayTimer = 0;
  UINT_PTR m_nRollTimer = 0;
  BOOL m_bRolledUp = FALSE;
  int m_nExpandedHeight = 0;
  BOOL m_bPinned = FALSE;
  BOOL m_bHideWhenEmpty = FALSE;
  HWND m_hDockSite = nullptr;
  HWND m_hDragHelperWnd = nullptr;
  HWND m_hFocusBeforeActivate = nullptr;
  BOOL m_bToolBarHost = TRUE;
  CRect m_rectDragStart{0, 0, 100, 100};

  // Where the bar floated last, in screen coordinates.
  CRect m_rectRecentFloatingRect;
  int m_nPinState = 0;
  // The cursor the frame's last move started from, in screen coordinates.
  CPoint m_dragStartPoint{-1, -1};
  // While the frame is dragged over a docking target: 1 or 2 by the kind of target; else 0.
  int m_nDockingPreviewState = 0;
  // The dock manager the frame's bars dock with when it is not that of the
  // frame it belongs to; not owned.
  CDovoDockManager* m_pDockManager = nullptr;
  // Named by the last DockToTarget: how (1 beside, 2 as a tab; 0 none) and
  // to which pane; not owned.
  int m_nDockTargetMethod = 0;
  CDovoDockingControlBar* m_pDockTargetBar = nullptr;
  // The outline of the standard docking mode.
  CDovoDragFrameImpl m_dragFrame;

  UINT m_nLoadedBarID = 0;
  // The frame that owns frames made while a layout loads; set by the dock
  // manager before it loads them.
  static inline CWnd* m_pSerializeParent = nullptr;
  static inline int m_nButtonSpacing = 4;
  static inline int m_nCaptionButtonMargin = 0;
  static inline UINT m_nRollUpDelay = 250;
  // Live frames' windows.
  static CList<HWND, HWND>& GetFrameWindows() {
    static CList<HWND, HWND> windows;
    return windows;
  }

 protected:
  // The override when set, else the dock site's.
  CDovoDockManager* GetDockManager() const;
  BOOL IsToolBarHost() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // Non-client area.
  void OnNcCalcSize(NCCALCSIZE_PARAMS* params);
  void OnNcPaint();
  LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
  void PaintCaption(CDC& dc);

  // Mouse.
  void OnLeftButtonDown(CPoint client);
  void OnMouseMove(CPoint client);
  void OnLeftButtonUp();
  void OnLeftButtonDoubleClick(CPoint client);
  // FALSE when the bar that was to dock back did not: no default
  // handling follows.
  BOOL OnCancelMode();
  // Esc during a drag; FALSE likewise.
  BOOL OnEscape();
  // Moves the frame by the cursor's way and lets its bar dock near a dock bar.
  void MoveWithCursor();
  // In the smart mode a dragged pane's first move starts the dock site's
  // markers.
  void StartSmartDocking();
  // While the markers run: lights the one under the cursor, puts the central
  // group over what lies there and previews where a lit marker docks. TRUE
  // when a lit marker holds the frame where it is.
  BOOL TrackSmartDocking(CPoint cursor);
  void OnButtonReleased(UINT hit);

  // Size.
  void OnSize();
  void OnWindowPosChanging(WINDOWPOS* position);
  void OnSizing(UINT side, RECT* rect);
  int CaptionMargin() const { return m_nCaptionHeight; }

  // Activation and focus.
  LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
  void OnSetFocus(HWND previous);
  void OnExitSizeMove();
  void OnContextMenu(CPoint screen);

  // Tips.
  void CreateButtonTips();
  BOOL OnNeedTipText(NMHDR* header);

  // The soft shadow of looks with thin frame borders, shown with the frame.
  void ShowShadow(BOOL show);
  void UpdateShadowColor();
  // Owned; only while the frame shows with such a look.
  std::unique_ptr<CDovoShadowManager> m_pShadow;

 private:
  HWND m_hwndHandedOverFrom = nullptr;
};
