#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/DovoDockOutcome.h"
#include "ui/docking/CDovoDockingBarScrollButton.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"

class CDovoAutoHideButton;
class CDovoAutoHideToolBar;
class CDovoBarContainerManager;
class CDovoBaseTabbedBar;
class CDovoSlider;

// A bar that docks at a frame's edge, floats, or joins a tab group. It draws
// a caption of its own above its client area, with close, pin and menu
// buttons, and scroll arrows along its edges for content that scrolls.
class CDovoDockingControlBar : public CDovoControlBar {
  DECLARE_SERIAL(CDovoDockingControlBar)

 public:
  // Only a pane whose group lies along a side with an auto-hide strip.
  BOOL CanAutoHide() const override;

 private:
  // An auto-hidden pane shows and hides by sliding, or with its button
  // while it shows through its auto-hide bar.
  void ShowAutoHidden(BOOL show, BOOL activate);

 public:
  CDovoDockingControlBar();
  ~CDovoDockingControlBar() override;
  CDovoDockingControlBar(const CDovoDockingControlBar&) = delete;
  CDovoDockingControlBar& operator=(const CDovoDockingControlBar&) = delete;

  // --- Creation and caption ---
  // WS_CAPTION, or hasCaption, gives the pane the library's caption instead
  // of the system's.
  using CDovoControlBar::Create;
  virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                      DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwLibraryStyle, CCreateContext* pContext = nullptr);
  virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper, UINT nID,
                      DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwLibraryStyle);
  using CDovoControlBar::CreateEx;
  virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper,
                        UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwLibraryStyle,
                        CCreateContext* pContext = nullptr);
  // Computes the caption's height for the current look and fonts and lays
  // the non-client area out again.
  virtual void SetCaptionStyle(BOOL bHasCaption);
  // The caption the pane draws above its client; none while it floats
  // alone, as its frame shows the caption then.
  virtual int GetCaptionHeight() const;
  BOOL HasCaption() const { return m_hasCaption; }
  // The creation rectangle, later the full size while auto-hidden.
  CRect GetFullRect() const { return m_fullRect; }

  // --- Non-client area ---
  // What lies under a screen point: a caption or scroll button's hit code,
  // HTCAPTION on the caption (HTCLIENT unless detectCaption), HTCLIENT, 0
  // outside the window, -2 where the default hit test decides.
  virtual int HitTest(CPoint point, BOOL detectCaption = FALSE);
  virtual void DoNcPaint(CDC* pDC);
  virtual void FillNonClientArea(CDC* pDC, const CRect& rectWnd);
  virtual void DrawCaption(CDC* pDC, CRect rectCaption);
  // The tab strips along the pane's top and bottom, in screen coordinates;
  // a pane without tabs has neither.
  virtual void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
  }
  BOOL IsActive() const { return m_active; }
  // The focus entered or left the pane.
  virtual void OnActivated(BOOL /*bActive*/) {}
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

  // --- Caption and scroll buttons ---
  CDovoCaptionButton* FindButtonByHit(UINT nHit) const;
  void EnableButton(UINT nHit, BOOL bEnable = TRUE);
  // By screen point.
  CDovoCaptionButton* FindButtonAtPoint(CPoint point) const;
  // Repaints the button alone; a disabled one stays as it is.
  void RedrawButton(const CDovoCaptionButton* pButton);
  virtual void TrackCaptionButtons(CPoint point);
  virtual void StopCaptionButtonsTracking();
  virtual void SetupCaptionButtons();
  // The close button: the dock site's frame may keep the pane by a
  // non-zero answer to DOVO_WM_ON_PRESS_CLOSE_BUTTON; else an auto-hidden
  // pane leaves auto-hide mode and the pane hides. TRUE when it closed.
  virtual BOOL OnPressCloseButton();
  // How a pane dragged to the screen point would dock with this one: as a
  // tab over the caption or a tab strip, beside it within `sensitivity` of
  // its edges (anywhere inside with -1), else not.
  virtual DovoDockingStatus GetDockingStatus(CPoint point, int sensitivity);
  // A button other than close, pin and menu was clicked.
  virtual void OnPressCaptionButton(UINT /*nHit*/) {}
  int GetCaptionButtonCount() const { return static_cast<int>(m_captionButtons.GetSize()); }
  CDovoCaptionButton* GetCaptionButton(int index) const {
    return static_cast<CDovoCaptionButton*>(m_captionButtons.GetAt(index));
  }
  CDovoDockingBarScrollButton* GetScrollButton(int index) const { return m_scrollButtons[index]; }
  // The hit codes of the button under the mouse and of the pressed one; 0
  // for none.
  int GetHotHit() const { return m_hotHit; }
  int GetPressedHit() const { return m_pressedHit; }

  // --- Scrolling content ---
  void RepositionScrollButtons();
  static int GetScrollButtonSize();
  // Panes whose content scrolls answer these; this one never scrolls.
  virtual BOOL CanScrollHorizontally(BOOL /*bLeft*/) const { return FALSE; }
  virtual BOOL CanScrollVertically(BOOL /*bUp*/) const { return FALSE; }
  // Low byte the horizontal scroll-bar code, high byte the vertical one,
  // 0xFF for none.
  virtual void ScrollContent(UINT /*nScrollCode*/) {}
  // How far the content is scrolled.
  virtual CPoint GetScrollOffset() const { return CPoint(0, 0); }
  // Called after size and dock changes.
  virtual void AdjustScrollArea() {}

  // --- State ---
  // The pane's record in the dock manager's archive: the base record, the
  // recent floating and docked rectangles and the floating flag.
  void Serialize(CArchive& ar) override;
  void CopyState(CDovoBaseControlBar* pOrgBar) override;
  virtual BOOL IsAutoHideAllEnabled() const { return m_autoHideAll; }
  virtual int GetSlideMode() const { return m_slideMode; }

  // A floating pane leaves its frame; a docked one leaves its group's tree,
  // its default slider and the dock manager's list, and the dock site lays
  // out again unless delayed.
  void UnDockControlBar(BOOL delay = FALSE) override;

  // --- Docking, floating and tabs ---
  // Docks by method: back to the recent place (DM_DBL_CLICK, 3), at the
  // edge or beside the target the cursor is near (DM_MOUSE, DM_STANDARD),
  // beside the target into the rectangle (DM_RECT). FALSE when refused.
  virtual BOOL DockControlBar(CDovoDockingControlBar* target, LPCRECT rect, int dockMethod);
  // Docks at a frame edge in a new default slider; the flags, relative bar
  // and index are not used by this class.
  virtual BOOL DockToFrameWindow(DWORD alignment, LPCRECT rect = nullptr, DWORD dockFlags = 1,
                                 CDovoBaseControlBar* relativeBar = nullptr, int relativeIndex = -1,
                                 BOOL outerEdge = FALSE);
  // Docks beside a docked target inside the target's slider tree.
  virtual BOOL DockToWindow(CDovoDockingControlBar* target, DWORD alignment, LPCRECT rect = nullptr);
  // The panes of another tree (a floating frame's) join this pane's slider
  // tree beside it at the side, listed after it by the dock manager. FALSE
  // when this pane has no default slider or the tree refuses them.
  virtual BOOL DockContainer(CDovoBarContainerManager& barContainerManager, DWORD alignment, int dockMethod);
  // Joins the target as a tab, making a tabbed pane in the target's place
  // unless it is one or already sits in one. The pane itself when its tab
  // was added, else the tabbed pane; null when refused.
  virtual CDovoDockingControlBar* AttachToTabWnd(CDovoDockingControlBar* target, int dockMethod, BOOL setActive = TRUE,
                                                 CDovoDockingControlBar** tabbedBar = nullptr);
  // A tabbed pane of this pane's tabbed class, made in this pane's
  // parent at its rectangle; null when its window cannot be made.
  virtual CDovoBaseTabbedBar* CreateTabbedControlBar();
  // The bar takes this pane's place in its floating frame or slider tree.
  virtual BOOL ReplaceInSlider(CDovoBaseControlBar* bar, BOOL replaceInManager = TRUE);
  // Asked by the drag for every move: docks beside or as a tab of the pane
  // under the cursor. The pane when it handled the move, else null.
  virtual CDovoBaseControlBar* MoveByMouse(BOOL& result);
  // On release of a drag: docks where the cursor, or the lit marker, says.
  CDovoBaseControlBar* DockByDragFrame(BOOL& docked) override;
  // The docking status at the cursor against this pane's enabled sides.
  virtual int IsPointOnDockSite(int sensitivity, CDovoBaseControlBar*& target);
  using CDovoControlBar::OnAfterDock;
  virtual void OnAfterDock();
  BOOL OnBeforeFloat(CRect& rect, int dockMethod) override;
  // The outline of a drag that moves an outline, from the old rectangle to
  // the new one (screen coordinates; the old one empty the first time).
  // Drawn inverted, so that drawing a rectangle again erases it.
  virtual void DrawDragOutline(const CRect& rectNew, const CRect& rectOld);
  // --- Parents, recent places and showing ---
  // A pane about to move into a floating frame, a tab window or an MDI
  // child leaves its slider tree or frame first; into an MDI child it
  // remembers its docked place before.
  void OnBeforeChangeParent(CWnd* newParent, BOOL delay = FALSE) override;
  // A frame of several panes left with one shows that pane's caption; a
  // pane that now floats is found among the floating bars.
  void OnAfterChangeParent(CWnd* oldParent) override;
  // The floating frame or the slider tree that holds the pane (a tab's
  // tabbed pane) records the place in its recent dock info.
  void StoreRecentDockInfo() override;
  // A tab records the place of its tabbed pane.
  virtual void StoreRecentTabInfo();
  // In an MDI frame the pane becomes a tabbed document (a tab asks its
  // tabbed pane to convert it); nothing while auto-hidden.
  virtual void OnShowInMDITabs(BOOL show);
  void ConvertToTabbedDocument(BOOL activate = TRUE) override;
  // A pane has no dock bar: docking it asks DockControlBar by the method.
  BOOL PerformDock(CDovoDockBar* dockBar, LPCRECT rect, int dockMethod) override;
  // An auto-hidden pane shows only through its auto-hide bar.
  BOOL IsVisible() const override;
  // Through its floating frame, its tab or its slider tree.
  void ShowControlBar(BOOL show, BOOL delay, BOOL activate) override;
  // A pane outside its slider tree's rectangle takes all of it.
  virtual void FitIntoSliderRect(CDovoSlider* slider);
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The class of the tabbed pane this pane makes when another joins it as
  // a tab; null for CDovoTabbedControlBar. A class given here derives from
  // CDovoBaseTabbedBar.
  CRuntimeClass* m_pTabbedControlBarRTC = nullptr;

  BOOL CanBeAttached() const override { return TRUE; }
  BOOL IsResizable() const override { return TRUE; }
  // The slider whose tree holds the docked pane, or the one made for the
  // auto-hidden pane; it lays the pane out. Null without one.
  CDovoSlider* GetDefaultSlider() const;
  void SetDefaultSlider(HWND hSlider) { m_hDefaultSlider = hSlider; }
  // Another pane docks beside or onto this one, unless this one floats in
  // a frame made for a single bar.
  BOOL CanAcceptBar(const CDovoBaseControlBar* bar) const override {
    if (dynamic_cast<const CDovoDockingControlBar*>(bar) == nullptr) return FALSE;
    CDovoMiniFrameWnd* frame = GetParentMiniFrame();
    return frame == nullptr || dynamic_cast<CDovoMultiMiniFrameWnd*>(frame) != nullptr;
  }

  // Set by the look: captions show the drop-down button of the pane's
  // window-position menu.
  static inline BOOL m_captionMenuButton = FALSE;
  // The pin of a pane that may not auto-hide and the close button of one
  // that may not close are hidden.
  static inline BOOL m_hideUnusableButtons = TRUE;
  // Gap between caption buttons and at the caption's ends.
  static constexpr int kCaptionButtonSpacing = 2;
  static constexpr int kCaptionVerticalMargin = 2;
  static inline int m_defaultSlideMode = 1;
  // The tooltip type of docking panes.
  static constexpr UINT kTooltipType = 0x10;

  // --- Auto-hide mode and sliding ---
  // A default slider of the slider class for the edge, made in the dock
  // site with the default thickness; it deletes itself with its window.
  // Null when its window cannot be made.
  static CDovoSlider* CreateDefaultSlider(DWORD dwAlignment, CWnd* pDockSite);
  BOOL IsAutoHideMode() const override { return m_bAutoHideMode; }
  // The toolbar and button that stand for the auto-hidden pane.
  void SetAutoHideParents(CDovoAutoHideToolBar* pToolBar, CDovoAutoHideButton* pButton) {
    m_pAutoHideBar = pToolBar;
    m_pAutoHideButton = pButton;
  }
  CDovoAutoHideToolBar* GetAutoHideToolBar() const { return m_pAutoHideBar; }
  // An auto-hidden pane slides out over the frame from behind its
  // auto-hide strip, or back in; with the timer in steps, else at once.
  virtual void Slide(BOOL bSlideOut, BOOL bUseTimer = TRUE);
  // Pinning away (TRUE): the pane leaves its group for a slider of its own
  // and a button on the auto-hide strip of the side, then slides in, in
  // steps with the timer. Pinning back (FALSE): the panes of its auto-hide
  // bar dock again. The auto-hide bar used; null when nothing changed: the
  // mode was already so, the side has no strip or no slider could be made.
  virtual CDovoAutoHideToolBar* ChangeAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                   CDovoAutoHideToolBar* pCurrAutoHideBar = nullptr,
                                                   BOOL bUseTimer = TRUE);
  // Leaves auto-hide mode as a tab of the target, else at its recent docked
  // place, else at the edge it was pinned to. FALSE when it could not dock.
  virtual BOOL RestoreFromAutoHide(CDovoDockingControlBar* pTargetBar = nullptr);
  // The pin of the pane's window-position menu.
  void ToggleAutoHide() override;
  // Timer 3: a shown auto-hidden pane starts to slide in unless the focus,
  // the cursor, a menu or a tip keeps it out. TRUE when the slide started.
  virtual BOOL CheckAutoHideCondition();
  // FALSE only while a slide in runs.
  BOOL IsNotSlidingIn() const { return !m_bIsSliding || !m_bIsSlidingIn; }
  // Set by the pane's container: the pane never slides in by itself.
  void SetKeepShown(BOOL bKeepShown) { m_bKeepShown = bKeepShown; }
  // Milliseconds between the checks whether a shown pane slides in.
  static inline UINT m_nAutoHideConditionCheckTimeOut = 700;

 protected:
  // The running auto-hide check (3, 0 for none) and the running slide's
  // direction.
  UINT_PTR m_nAutoHideConditionTimer = 0;
  BOOL m_bIsSlidingIn = FALSE;
  BOOL m_bKeepShown = FALSE;

 private:
  CDovoAutoHideToolBar* EnterAutoHideMode(DWORD dwAlignment, CDovoAutoHideToolBar* pCurrAutoHideBar, BOOL bUseTimer);
  // Ctrl and the pin: a docked pane pins its whole group away at once, an
  // auto-hidden one brings back every pane of its edge.
  void ToggleAutoHideAll();
  void OnAutoHideCheckTimer();
  BOOL IsCursorKeepingPaneOut(CPoint cursor) const;
  void ResizeForSlide(CRect& rectPane, CRect& rectSlider, BOOL bSlideOut) const;

 public:
  BOOL IsSliding() const { return m_bIsSliding; }

  // Slides jump in one step while set.
  static inline BOOL m_bDisableAnimation = FALSE;
  // Steps of a slide, and the milliseconds between them.
  static inline int m_nSlideSteps = 12;
  static inline UINT m_nSlideDefaultTimeOut = 1;

  // Whether an auto-hidden pane shows and hides through its auto-hide bar,
  // as it does while the dock manager hides the hide-in-place bars.
  virtual BOOL IsShowThroughAutoHideBar() const { return m_showThroughAutoHideBar; }
  static inline BOOL m_showThroughAutoHideBar = FALSE;

 protected:
  // Slide timers go to the slide before the message map sees them.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnDestroy();
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnRedrawFrame(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  void UpdateTooltipRects();

  // Pixels of the pane's own caption; 0 without one.
  int m_captionHeight = 0;
  BOOL m_hasCaption = FALSE;
  // Moves the caption buttons up.
  int m_buttonVerticalOffset = 0;
  BOOL m_active = FALSE;
  // Window-relative; the next non-client paint is clipped to it, all of
  // the non-client area when empty.
  CRect m_redrawClip;
  // A left press may start dragging the pane.
  BOOL m_dragPending = FALSE;
  // Since the press: where it was, on the screen, and whether the cursor
  // has been over the pane; a drag that never was floats nothing.
  CPoint m_dragStart;
  BOOL m_cursorWasInside = FALSE;
  int m_showCounter = 100;
  BOOL m_autoHideAll = TRUE;
  CRect m_fullRect;
  int m_slideMode = m_defaultSlideMode;
  // Owned.
  CObArray m_captionButtons;
  CDovoDockingBarScrollButton* m_scrollButtons[4] = {};
  int m_hotHit = 0;
  int m_pressedHit = 0;
  // The pane holds the capture because a button is hot.
  BOOL m_trackingCapture = FALSE;
  // Made and deleted through the tooltip manager.
  CToolTipCtrl* m_toolTip = nullptr;
  HWND m_hDefaultSlider = nullptr;

  // Auto-hide state: the toolbar and button are owned by the dock site.
  BOOL m_bAutoHideMode = FALSE;
  CDovoAutoHideToolBar* m_pAutoHideBar = nullptr;
  CDovoAutoHideButton* m_pAutoHideButton = nullptr;
  // The running slide: its timer (1 in, 2 out, 0 none) and the pixels of
  // its steps.
  UINT_PTR m_nSlideTimer = 0;
  int m_nSlideStep = 0;
  BOOL m_bIsSliding = FALSE;

 private:
  // Posted to itself once a size change has moved the scroll buttons.
  static constexpr UINT kRedrawFrameMessage = WM_USER + 1001;

  // An immediate drag whose button went up or whose capture went elsewhere
  // unseen stops, rather than moving the pane with a free mouse.
  void AbandonLostDrag(UINT nFlags);
  // The action of a caption button clicked; FALSE when it leaves the
  // button-up to no one else.
  BOOL OnCaptionButtonClicked(UINT nHit);
  void DropDownCaptionMenu(CDovoCaptionButton& button);
  void LayOutCaptionButtons(int captionHeight, int windowWidth);
  void ExcludeScrollButtons(CRect& rect) const;
  void DrawNonClient(CDC& dc, const CRect& rectWindow, const CRect& rectClient);
  void CreateToolTips();
  void DeleteCaptionButtons();
  // Re-frames the window after a change of its non-client layout.
  void RecalcFrame();

  // A step of the running slide or the auto-hide check; FALSE for a timer
  // that is neither.
  BOOL OnSlideTimer(UINT_PTR id);
  void OnSlide(BOOL bSlideOut);
  BOOL CheckStopSlideCondition(BOOL bSlideOut) const;
  void OffsetForSlide(CRect& rect, BOOL bSlideOut, BOOL bRTL) const;
  CSize GetSlideOvershoot(const CRect& rect, BOOL bRTL) const;
  // The dock site's rectangle of the strip that holds the pane's button.
  CRect AutoHideStripRect() const;
  CRect RectInDockSite(const CWnd& window) const;
  BOOL IsDockSiteRTL() const;
  void ShowWithSlider(int command);

  // The single bar of a mini frame, whose frame draws the caption.
  BOOL FloatsAlone() const {
    const CDovoMiniFrameWnd* frame = GetParentMiniFrame();
    return frame != nullptr && frame->GetBarCount() == 1;
  }
};
