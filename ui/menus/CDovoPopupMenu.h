#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include <memory>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/CDovoScrollBar.h"
#include "ui/foundation/CDovoWnd.h"
#include "ui/menus/CDovoPopupMenuBar.h"

class CDovoBaseRibbonElement;
class CDovoShadowWnd;
class CDovoControlBar;
class CDovoMenuPage;

// A popup menu window: its items are the buttons of the popup menu bar it
// holds as a child. A sub-menu's parent button is an item of its parent
// menu; a context menu has no parent button. The caller owns the object
// unless it sets m_bAutoDelete; WM_CLOSE destroys the window.
class CDovoPopupMenu : public CDovoWnd {
 public:
  // Where the menu opened beside its parent button.
  enum DropDirection { kDropNone = 0, kDropBelow = 1, kDropAbove = 2, kDropRight = 3, kDropLeft = 4 };
  // Where a screen point lies, as HitTest answers.
  enum HitArea {
    kHitItems = 0,
    kHitRightShadow = 1,
    kHitBottomShadow = 2,
    kHitSideBand = 3,
    kHitOutside = 4,
    kHitTearOffCaption = 5
  };
  // The side of the side band.
  enum SideBandSide { kBandLeft = 0, kBandRight = 1, kBandTop = 2, kBandBottom = 3 };

  // Takes the look's menu shadow depth, unless shadows are off.
  CDovoPopupMenu();
  // Destroys the menu the items came from, when it is the menu's own.
  ~CDovoPopupMenu() override;

  // Shows the menu at the screen point, as large as its items bar, top-most
  // and without taking the activation; (-1, -1) places it near the parent's
  // top left corner. With bOwnMessage the parent receives the menu's
  // commands, and a dialog parent hears that the menu is open and, later,
  // that it closed. The items come from hMenu, which the object keeps and
  // destroys; bLocked is not read. FALSE when the frame refuses the
  // menu or the window cannot be made: an m_bAutoDelete menu whose window
  // came to exist has then deleted itself, and has told its parent button
  // so by clearing the button's m_pPopupMenu.
  virtual BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);
  // Sizes the window to its items bar again; bNotify is for derived menus.
  virtual void RecalcLayout(BOOL bNotify = TRUE);
  // The window loses its shadow, and shrinks by it, where the screen
  // rectangle overlaps the shadow; with null, everywhere.
  void RemoveShadow(const CRect* pRectScreen = nullptr);
  // RemoveShadow on the active menu and on each menu of the chain that
  // opened it: a window drawn over the shadows shows them stale.
  static void UpdateAllShadows(const CRect* pRectScreen = nullptr);
  // The user may drag the bottom edge of the window, down to this height.
  void EnableVerticalResizing(int nMinHeight);
  BOOL IsVerticalResizingEnabled() const { return m_bResizable && m_sizeMinResize.cx <= 0; }

  // The bar of the menu's items; a menu with a bar of another kind returns its own.
  virtual CDovoPopupMenuBar* GetMenuBar() { return &m_wndMenuBar; }
  // The window of the button that opened the menu, with the button's
  // rectangle in that window's client coordinates; null without one.
  virtual CWnd* GetParentArea(CRect& rectParentBtn);
  // Clicks outside do not close a stay-open menu.
  virtual BOOL IsStayOpen() const { return FALSE; }
  // A click outside that closes the menu over a view reaches nothing else;
  // over any other window it goes on all the same.
  virtual BOOL ConsumesOutsideClick() const { return TRUE; }
  // The menu shows a control that keeps the keyboard while it has the
  // focus: the frame closes the menu once the focus is elsewhere instead of
  // sending it the keys.
  virtual BOOL KeepsKeyboard() const { return FALSE; }
  // Right clicks on the button that opened a menu still open go on to that
  // button.
  BOOL m_bPassRightClicks = FALSE;
  // A window the menu shows in place of one of its items, which may reach
  // beyond the menu; the mouse goes to it as to the menu. Null for none.
  HWND m_hInPlaceWnd = nullptr;

  // The open menu that takes the keyboard and the mouse, while its window lives.
  static CDovoPopupMenu* GetActiveMenu();
  static void SetActiveMenu(CDovoPopupMenu* pMenu);

  HitArea HitTest(CPoint screenPoint) const;

  // Null past the last item.
  CDovoToolbarMenuButton* GetMenuItem(int index) { return GetMenuBar()->GetItem(index); }

  // Closing and the button that opened the menu.
  int GetMenuItemCount() { return GetMenuBar()->GetItemCount(); }
  // A chosen command is being delivered.
  BOOL IsInCommand() { return GetMenuBar()->m_bInCommand; }
  // Closes the sub-menus of every item.
  void CancelAllItems();
  // Closes this menu; a sub-menu leaves its parent open and active.
  void CloseMenu(BOOL bSetFocusToBar = FALSE);
  // While customizing, the parent button takes the edited items as its
  // sub-menu, and so on up the chain.
  virtual void UpdateParentMenuButton();
  // Closing this menu closes the menu whose item opened it too; cleared
  // when only this one is to close.
  BOOL m_bCloseParentOnDestroy = TRUE;
  // The x of the point the menu opens at is its right edge.
  BOOL m_bRightAlign = FALSE;
  // The object deletes itself once its window is gone: set by the button
  // for the menus it opens.
  BOOL m_bAutoDelete = FALSE;
  // The menu given to Create; destroyed with the object unless cleared
  // below, for a menu that belongs to someone else.
  HMENU m_hMenu = nullptr;
  BOOL m_bDestroyMenuHandle = TRUE;
  // Rarely used items stay shown until the menu closes: personalized menus
  // are off for every menu until then.
  void ShowAllItemsUntilClosed();
  BOOL IsShowingAllItems() const { return m_bShowAllItems; }
  // The menu whose item, or whose ribbon element, opened this one; null for none.
  CDovoPopupMenu* GetParentPopupMenu() const;

  // Creation, the frame, input, tear-off and resizing.
  // Fills the items bar from m_hMenu (unless the menu hash restores it),
  // expands the recent-file and user-tool placeholders and tells the frame; FALSE when the
  // import fails or the frame refuses the menu.
  virtual BOOL InitMenuBar();
  // The frame, when given, may refuse the menu, which then closes; a menu
  // that is not closing becomes the active one.
  static BOOL ActivatePopupMenu(CFrameWnd* pTopFrame, CDovoPopupMenu* pPopupMenu);
  // The frame a menu reports to: the active in-place frame, else the
  // top-level frame of the window; null without one.
  static CFrameWnd* GetReportingFrame(CWnd* pWnd);
  // Copies of items; -1 when the item cannot be inserted.
  int InsertItem(const CDovoToolbarMenuButton& button, int index = -1);
  // -1 for an empty menu or at index 0.
  int InsertSeparator(int index = -1);
  BOOL RemoveItem(int index);
  void RemoveAllItems();
  // WM_SYSCOMMAND for system commands, else WM_COMMAND, posted to the
  // message window; FALSE without one.
  BOOL PostCommand(UINT commandId);
  // A child menu closes its parent when it is destroyed.
  virtual BOOL IsClosedWithChild() const { return FALSE; }
  // A drop-down list hears the item chosen and the item highlighted.
  virtual void OnChooseItem(UINT commandId) { (void)commandId; }
  virtual void OnChangeHotItem(int index) { (void)index; }
  // A personalized menu shows all its items from now on: the next menus do
  // too, until the menu bar or a context menu ends the request.
  void ShowAllCommands();
  // A menu opened from a button that left out rarely used commands ends
  // with the item that shows them.
  void AppendShowAllItem();
  // Turns the menu into a floating toolbar at the client point; FALSE, and
  // the menu stays open, when the frame has no place for it or refuses it.
  virtual BOOL TearOff(CPoint point);
  // A toolbar of the frame with the items of m_hMenu; null without them.
  virtual CDovoControlBar* CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName);
  // Follows the mouse with the resize gripper until the button goes up;
  // FALSE when another window holds the capture or the application quits.
  BOOL TrackResize();
  // Puts every class-wide setting of the menus back to its default: the
  // active menu, the animation and its step, shadows and right-to-left.
  static void ResetClassSettings();

  // The animation step, in milliseconds.
  static inline int m_AnimationSpeed = 15;
  // New menus are laid out right to left.
  static inline BOOL m_bForceRightToLeft = FALSE;
  BOOL m_bIsClosing = FALSE;
  BOOL m_bClosedByEscape = FALSE;
  // Copied to the items bar when the menu is made.
  BOOL m_bUseScrollBar = FALSE;
  // The tear-off caption is pressed and the mouse captured.
  BOOL m_bTearOffTracking = FALSE;

  // Menus cast drop shadows.
  static inline BOOL m_bMenuShadows = TRUE;
  // How menus open, for every menu; kSystemAnimation: as the system does.
  static constexpr int kSystemAnimation = 999;
  static inline int m_AnimationType = 0;
  // This menu appears at once, whatever the animation of the others.
  BOOL m_bDisableAnimation = FALSE;

  // Not owned; null for a context menu.
  CDovoToolbarMenuButton* m_pParentBtn = nullptr;
  DropDirection m_DropDirection = kDropNone;
  // Set while the menu is laid out for showing, before its window is visible.
  BOOL m_bBeingShown = FALSE;
  // Set by owners whose button must not cast the menu's shadow.
  BOOL m_bNoButtonShadow = FALSE;
  // The menu kind: 2 by default, 1 for a toolbar's customize menu, 0 for the
  // menu that lists the frame's toolbars, whose items have two image columns.
  int m_nMenuMode = 2;
  // Receives the menu's commands; not owned, may be null.
  CWnd* m_pMessageWnd = nullptr;
  // The items do not fit and scroll.
  BOOL m_bScrollable = FALSE;
  // The width of the shadow at the right and the bottom of the window; 0 for none.
  int m_nShadowDepth = 0;
  // 0 for no side band.
  int m_nSideBandSize = 0;
  SideBandSide m_nSideBandSide = kBandLeft;
  // The tear-off caption in client coordinates; empty for none.
  CRect m_rectTearOff;

  // Personalized menus come back when the menu that switched them off closes;
  // the setting as it was before.
  BOOL m_bRestoreRecentlyUsed = FALSE;
  static inline BOOL m_bSavedRecentlyUsed = TRUE;
  // The menu bar's item being dragged out of it when the menu closes leaves it.
  void RemoveDraggedItem();
  // The tooltip of the tear-off caption, made with the caption; the mouse
  // reaches it before the menu.
  CToolTipCtrl m_wndTearOffToolTip;
  void ShowTearOffToolTip();
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void RestoreRecentlyUsed();

 protected:
  // Tells the dialog the menu was opened from that the menu is open, or that
  // it closed (only while it still is the active menu).
  void NotifyOwnerDialog(BOOL bActive);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // The menu itself, for CHILDID_SELF; its items bar answers for the rest.
  HRESULT get_accParent(IDispatch** ppdispParent) override;
  HRESULT get_accChildCount(long* pcountChildren) override;
  HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
  HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
  HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
  HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()
  // The parent button hears that its menu is gone.
  void PostNcDestroy() override;

  // Right (Left in a right-to-left menu) opens the highlighted item's
  // sub-menu, else moves to the next menu of the bar or the parent menu.
  void OnKeyRight();
  void OnKeyLeft();
  // A navigation key moved the highlight: a drop-down list hears of it.
  void OnHighlightMoved();
  // The placeholder item of the recent-file list becomes one item per file.
  void InsertRecentFiles();
  // The placeholder item of the user tools becomes one item per tool.
  void InsertUserTools();
  // The toolbar (a menu bar or a parent menu's items bar) that holds the
  // parent button; null without one.
  CDovoToolBar* GetParentToolBar() const;

  BOOL m_bShowAllItems = FALSE;
  // A child window of the menu once both are created.
  CDovoPopupMenuBar m_wndMenuBar;

  // Where the menu goes and how large it is, scrolling, painting, the
  // opening animation and the shadow.
 public:
  enum AnimationType { kAnimationNone = 0, kAnimationUnfold = 1, kAnimationSlide = 2, kAnimationFade = 3 };
  static constexpr int kTearOffBarHeight = 10;
  static constexpr UINT_PTR kAnimationTimerId = 1;
  static constexpr UINT_PTR kScrollTimerId = 2;
  static constexpr UINT kScrollPeriod = 80;
  // Milliseconds per animation step.
  static constexpr UINT kAnimationPeriod = 15;

  // The work area the menu must fit in: that of the monitor nearest to the point.
  virtual CRect GetWorkArea(CPoint point) const;
  // The look's popup border.
  virtual int GetBorderSize() const;
  // Places the items bar and the scroll buttons in the client area; TRUE when
  // a scroll button came, went or moved.
  BOOL AdjustScroll(BOOL bForce = FALSE);
  virtual BOOL IsScrollUpAvailable();
  // The last item ends more than a row below the visible items.
  virtual BOOL IsScrollDnAvailable();
  // A band of `nSize` pixels beside the items, drawn by the frame; a top or
  // bottom band may span the items' image column.
  void SetSideBand(int nSize, SideBandSide nSide, BOOL bSpansItems = FALSE);
  // The user may resize the menu down to this size; (0, 0) switches it off.
  void EnableResizing(CSize sizeMin);

  virtual void DrawMenu(CDC* pDC);
  virtual void DrawAnimation(CDC* pDC);
  // FALSE when no frame draws the band.
  virtual BOOL OnDrawSideBand(CDC* pDC, const CRect& rectBand);
  // Brings the top-level window up to date under the shadow.
  void ClipShadowToFrame(BOOL bNoResize = FALSE);

  // The animation every new menu plays: the class-wide type, with
  // kSystemAnimation resolved from the system's settings.
  static int GetAnimationType();
  // Starts the opening animation from its first step.
  void StartAnimation();
  // One step of the opening animation.
  void OnAnimationTimer();
  // The clock the animation steps are counted by, in milliseconds.
  static inline DWORD(WINAPI* m_pfnAnimationClock)() = ::GetTickCount;
  // When the last animation step was taken, by that clock.
  static inline DWORD m_dwAnimationStart = 0;

  // Menus of ribbon elements cast their shadow through a layered window.
  virtual BOOL UseShadowWindow() const { return FALSE; }
  // Makes the layered shadow window and switches the drawn shadow off; FALSE
  // when the system or the screen cannot show one.
  BOOL CreateShadowWindow();
  // Hides and destroys the shadow window, if there is one.
  void DestroyShadowWindow();
  CDovoShadowWnd* GetShadowWindow() const { return m_pShadowWnd.get(); }
  void SetShadowTransparency(BYTE transparency);

  // The ribbon element that opens the menu; the element keeps the menu
  // until the menu's window goes.
  void SetParentRibbonElement(CDovoBaseRibbonElement* pElement);
  // Not owned; null unless a ribbon element opened the menu.
  CDovoBaseRibbonElement* m_pParentRibbonElement = nullptr;
  // Screen position of the top left corner (the right one in right-to-left
  // layout), and the one the caller asked for.
  CPoint m_ptLocation;
  CPoint m_ptInitialLocation;
  // Window size without the shadow.
  CSize m_FinalSize;
  int m_nMenuBarHeight = 0;
  // The height was cut to fit.
  BOOL m_bHeightCut = FALSE;
  // -1 for no limit.
  int m_nMaxHeight = -1;
  BOOL m_bSideBandSpansItems = FALSE;
  CRect m_rectScrollUp;
  CRect m_rectScrollDn;
  // -1 scrolling up, 1 down, 0 not scrolling.
  int m_nScrollDirection = 0;
  int m_nScrollButtonHeight = 0;
  BOOL m_bTearOffHighlighted = FALSE;
  BOOL m_bResizable = FALSE;
  CSize m_sizeMinResize{0, 0};
  CRect m_rectGripper;
  BOOL m_bGripperAtTop = FALSE;
  // A resize (or an items-only relayout) is running.
  BOOL m_bResizing = FALSE;
  // A size the user chose is in force.
  BOOL m_bUserResized = FALSE;
  CSize m_sizeUser{0, 0};
  // The owner is laid out right to left: no animation.
  BOOL m_bRightToLeft = FALSE;
  BOOL m_bAnimationDone = TRUE;
  // The visible part while the animation runs.
  CSize m_AnimationSize;
  BOOL m_bAnimateFromLeft = TRUE;
  BOOL m_bAnimateFromTop = TRUE;
  // Fade progress in percent.
  int m_nFadeAlpha = 0;
  // The drawn shadow has been captured for this showing.
  BOOL m_bShadowReady = FALSE;

 protected:
  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  // The resize gripper's height: 12, or 9 when only the height changes.
  int GetGripperHeight() const { return m_sizeMinResize.cx > 0 ? 12 : 9; }
  // The client area less the shadow, the border, the side band, the tear-off
  // bar and the gripper.
  CRect GetItemsArea() const;
  // The side band in client coordinates, `extra` pixels wider than the band.
  CRect GetSideBandRect(const CRect& rect, int extra) const;
  // Steps the items up or down a row while the cursor rests on a scroll button.
  void OnScrollTimer();
  // Starts scrolling when the cursor rests on an available scroll button.
  void TrackScrollButtons(CPoint point);

  // Off-screen images of the animation: what was under the menu, the menu,
  // and their blend; the DIB sections' pixels.
  CBitmap m_bmpAnimationBack;
  CBitmap m_bmpAnimationMenu;
  CBitmap m_bmpAnimationBlend;
  DWORD* m_pAnimationBits[3] = {nullptr, nullptr, nullptr};
  // The screen under the drawn shadow, kept between paints.
  CBitmap m_bmpShadowRight;
  CBitmap m_bmpShadowBottom;
  std::unique_ptr<CDovoShadowWnd> m_pShadowWnd;

 private:
  // RecalcLayout's steps.
  CSize CalcMenuSize(BOOL bTearOff);
  void FitHorizontally(const CRect& work, BOOL bRTL, CSize size);
  void FitVertically(const CRect& work, CSize& size);
  void FitBelowWorkAreaTop(const CRect& work, CSize& size);
  void PlaceWindow(CSize size, BOOL bRTL);
  void RepaintParentButtonUnderShadow();
  // DrawAnimation's images; FALSE when they cannot be made.
  BOOL PrepareAnimationImages(CDC* pDC, CSize size);
  void BlendFade(CSize size);

  // The scroll bar of a list, floating menu bars and the menu edited on the Menu page.
 public:
  // A context menu edited on the Menu page of the customization dialog: a
  // captioned window titled with the menu's name. The page is not owned.
  CDovoPopupMenu(CDovoMenuPage* pMenuPage, LPCTSTR lpszCaption);
  // Places the scroll bar beside the items of a scrollable menu in
  // scroll-bar mode and sets its range to the rows hidden.
  void UpdateScrollBar();
  // The items bar re-arranges its items in the window as it is.
  void RelayoutItems();
  CDovoMenuPage* m_pMenuPage = nullptr;
  CString m_strCaption;
  // A child of the menu while it scrolls in scroll-bar mode.
  CDovoScrollBar m_wndScrollBar;

 protected:
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

 private:
  // The last first visible row the scroll bar reaches: the rows that do not
  // fit, and one more; 0 without items.
  int GetLastScrollRow();
  // A menu of a floating menu bar opens on the side the bar leaves free.
  void PlaceBesideFloatingMenuBar(const CRect& work, BOOL bRTL, CSize size);
};

// Puts the animation clock and step time back as a new process has them.
void ResetPopupMenuAnimationGlobals();
