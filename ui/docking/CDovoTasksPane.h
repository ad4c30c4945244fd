#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/controls/CDovoScrollBar.h"
#include "ui/docking/CDovoCaptionMenuButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPanePage.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/docking/CDovoTasksPaneToolBar.h"
#include "ui/docking/TasksPaneHistory.h"
#include "ui/docking/TasksPaneLayout.h"
#include "ui/docking/TasksPaneScroll.h"

// Where the collapse animation reads the time, in milliseconds.
using DovoTasksPaneClock = DWORD (*)();
// Sets the clock (null for the C run-time's) and returns the one it replaces.
DovoTasksPaneClock DovoSetTasksPaneClock(DovoTasksPaneClock clock);

// A docking pane of pages, one shown at a time; a page holds groups, each
// an optional caption over tasks: commands, labels, separators and hosted
// child windows. A click on a command task posts it to the owner; a click
// on a caption collapses or expands its group. Every metric is -1 until
// set, which takes the look's value.
class CDovoTasksPane : public CDovoDockingControlBar {
  DECLARE_DYNCREATE(CDovoTasksPane)

 public:
  // The collapse animation and the scroll buttons' repeat.
  static constexpr UINT_PTR kAnimationTimer = 4;
  static constexpr UINT kAnimationPeriod = 30;
  static constexpr UINT_PTR kScrollButtonTimer = 5;
  static constexpr UINT kScrollButtonPeriod = 80;
  static constexpr UINT kScrollBarID = 1;

  CDovoTasksPane();
  ~CDovoTasksPane() override;

  // --- Pages, groups and tasks ---
  // The new page's index.
  int AddPage(LPCTSTR lpszName);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CDovoTasksPanePage* GetPage(int index) const;
  // A group on a page (0 when the page is out of range); the new group's
  // index among all groups.
  int AddGroup(int page, LPCTSTR lpszCaption, BOOL bBottom = FALSE, BOOL bSpecial = FALSE, HICON hIcon = nullptr);
  // The new task's index in its group; -1 when the group does not exist.
  int AddTask(int group, LPCTSTR lpszName, int nIcon = -1, UINT uiCommandID = 0, DWORD_PTR dwUserData = 0);
  int AddLabel(int group, LPCTSTR lpszName, int nIcon = -1, BOOL bBold = FALSE);
  int AddSeparator(int group);
  // A child window of the pane shown in a box `height` pixels high.
  int AddWindow(int group, HWND hwndTask, int height, BOOL bVisible = TRUE);
  // Groups count over all pages, in insertion order.
  int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
  CDovoTasksPaneGroup* GetGroup(int index) const;
  CDovoTasksPaneTask* GetTask(int group, int task) const;
  BOOL GetWindowTaskLocation(HWND hwnd, int& group, int& task) const;
  void SetIconsList(HIMAGELIST images);

  // --- Caption and fonts ---
  void SetCaption(LPCTSTR lpszText);
  CString GetCaption() const { return m_caption; }
  CFont* SelectTaskFont(CDC* pDC);

  // --- Settings ---
  void EnableGroupCollapse(BOOL enable) { m_canCollapse = enable; }
  BOOL IsGroupCollapseEnabled() const { return m_canCollapse; }
  void EnableScrollButtons(BOOL enable = TRUE);
  BOOL IsScrollButtonsEnabled() const { return m_useScrollButtons; }
  void EnableAnimation(BOOL enable = TRUE) { m_animationEnabled = enable; }
  BOOL IsAnimationEnabled() const { return m_animationEnabled; }
  int GetVertMargin() const { return m_nVertMargin; }
  int GetHorzMargin() const { return m_nHorzMargin; }
  int GetGroupVertOffset() const { return m_nGroupVertOffset; }
  int GetGroupCaptionHeight() const { return m_nGroupCaptionHeight; }
  int GetGroupCaptionHorzOffset() const { return m_nGroupCaptionHorzOffset; }
  int GetGroupCaptionVertOffset() const { return m_nGroupCaptionVertOffset; }
  int GetTaskMinHeight() const { return m_nTaskMinHeight; }
  int GetTaskExtraOffset() const { return m_nTaskExtraOffset; }
  int GetTasksHorzOffset() const { return m_nTasksHorzOffset; }
  int GetTasksIconHorzOffset() const { return m_nTasksIconHorzOffset; }
  int GetTasksIconVertOffset() const { return m_nTasksIconVertOffset; }
  void SetVertMargin(int value) { m_nVertMargin = value; }
  void SetHorzMargin(int value) { m_nHorzMargin = value; }
  void SetGroupVertOffset(int value) { m_nGroupVertOffset = value; }
  void SetGroupCaptionHeight(int value) { m_nGroupCaptionHeight = value; }
  void SetGroupCaptionHorzOffset(int offset) { m_nGroupCaptionHorzOffset = offset; }
  void SetGroupCaptionVertOffset(int offset) { m_nGroupCaptionVertOffset = offset; }
  void SetTaskMinHeight(int value) { m_nTaskMinHeight = value; }
  void SetTaskExtraOffset(int value) { m_nTaskExtraOffset = value; }
  void SetTasksHorzOffset(int value) { m_nTasksHorzOffset = value; }
  // The gap between a task's icon and its name.
  void SetTasksIconHorzOffset(int offset) { m_nTasksIconHorzOffset = offset; }
  // The space after each task.
  void SetTasksIconVertOffset(int value) { m_nTasksIconVertOffset = value; }
  // Names that do not fit wrap onto more lines instead of ending in an ellipsis.
  BOOL IsWrapTasks() const { return m_bWrapTasks; }
  BOOL IsWrapLabels() const { return m_bWrapLabels; }
  void SetWrapTasks(BOOL wrap) { m_bWrapTasks = wrap; }
  void SetWrapLabels(BOOL wrap) { m_bWrapLabels = wrap; }
  // The metrics in force: the pane's own, else the look's.
  TasksPaneMetrics GetMetrics() const;

  // --- Overridable queries ---
  // A tasks pane always docks at once, whatever its own or the global mode.
  int GetDockMode() const override { return 1; }
  virtual BOOL IsToolBoxMode() const { return FALSE; }
  // Around hosted windows, and whether a group's area gets a border.
  virtual CSize GetWindowMargins() const { return IsToolBoxMode() ? CSize(0, 0) : CSize(1, 1); }
  // The pixels of a hosted window above the tasks area.
  virtual void AdjustWindowTaskScroll(HWND /*hwnd*/, int /*offset*/) {}
  virtual void OnActivePageChanged() {}
  virtual BOOL GetRecentFileTitle(const CStringArray& paths, int index, CString& title) const;

  // --- Layout and scrolling ---
  void AdjustLayout() override;
  void AdjustScroll();
  virtual int RepositionTasks(BOOL calcHeightOnly);
  virtual void UpdatePane();
  void RecalcAndRedraw(BOOL redraw);
  CScrollBar* GetScrollBarCtrl(int nBar) const override;
  // In a tabbed bar or a plain floating frame: the pane's own caption
  // buttons are not there.
  BOOL HasFloatingCaption() const;
  void EnsureVisible();
  // Whole rows of the pan's vertical move; the overshoot takes a move that
  // scrolled nothing.
  BOOL OnGesturePan(CPoint previous, CPoint current, CSize& overshoot) override;
  const TasksPaneScroll& GetScroll() const { return m_scroll; }
  int GetRowHeight() const { return m_rowHeight; }
  CRect GetTasksRect() const { return m_tasksRect; }
  CRect GetScrollUpRect() const { return m_scrollUpRect; }
  CRect GetScrollDownRect() const { return m_scrollDownRect; }

  // --- Painting ---
  void DoPaint(CDC* pDC) override;
  virtual void OnFillBackground(CDC* pDC, CRect rect);
  virtual void OnDrawTasks(CDC* pDC, CRect rectWorkArea);
  virtual void OnDrawTaskFocus(CDC* pDC, CDovoTasksPaneTask* pTask);
  virtual void OnDrawCaptionFocus(CDC* pDC, CDovoTasksPaneGroup* pGroup);
  virtual void OnDrawGroupArea(CDC* pDC, CDovoTasksPaneGroup* pGroup);

  // --- Mouse, clicks and keyboard ---
  CDovoTasksPaneTask* TaskHitTest(CPoint point) const;
  virtual CDovoTasksPaneGroup* CaptionHitTest(CPoint point) const;
  void ClickTask(CDovoTasksPaneTask* pTask);
  virtual void OnClickTask(int nGroupNumber, int nTaskNumber, UINT uiCommandID, DWORD_PTR dwUserData);
  void ToggleGroup(CDovoTasksPaneGroup* pGroup, BOOL noAnimation);
  virtual void ShowCommandPrompt(UINT id);
  virtual void ResetKeyboardFocus();
  virtual void FocusNextElement();
  virtual void FocusPrevElement();
  virtual BOOL ActivateFocusedElement();
  virtual void SetFocusedElement(CDovoTasksPaneTask* pTask, CDovoTasksPaneGroup* pGroup);
  virtual void RedrawFocusedElement();
  virtual BOOL OnKeyboard(UINT key);
  BOOL PreTranslateMessage(MSG* pMsg) override;
  CDovoTasksPaneTask* GetHotTask() const { return m_hotTask; }
  CDovoTasksPaneGroup* GetHotCaption() const { return m_hotCaption; }
  CDovoTasksPaneTask* GetFocusedTask() const { return m_focusedTask; }
  CDovoTasksPaneGroup* GetFocusedCaption() const { return m_focusedCaption; }
  CDovoTasksPaneGroup* GetAnimatedGroup() const { return m_animatedGroup; }
  int GetAnimatedHeight() const { return m_animatedHeight; }
  virtual void OnAnimationFinished(CDovoTasksPaneGroup* /*pGroup*/) {}
  virtual void OnHighlightTask(CDovoTasksPaneTask* pTask);
  virtual void OnHighlightCaption(CDovoTasksPaneGroup* pGroup);
  // The element under the mouse (hot) or the keyboard's, as child 0x10000
  // or 0x20000 of the client object.
  virtual void NotifyAccessibilityFocus(BOOL hot);

  // --- Commands ---
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  // The focus entered or left the pane: the focused element's look changes.
  void OnActivated(BOOL /*bActive*/) override { RedrawFocusedElement(); }

  // --- Navigation ---
  int GetActivePage() const { return m_history.GetActivePage(); }
  void SetActivePage(int page);
  const TasksPaneHistory& GetHistory() const { return m_history; }
  virtual void GoBack();
  virtual void GoForward();
  virtual void GoHome();
  void GetPreviousPages(CStringList& pages) const;
  void GetNextPages(CStringList& pages) const;
  HMENU CreatePagesMenu() const;
  void RebuildPagesMenu();
  HMENU GetPagesMenu() const { return m_pagesMenu.GetSafeHmenu(); }
  void UpdateCaption();
  // Shows the pages menu from a caption's menu button; a chosen page is shown.
  virtual void ShowPagesMenu(CDovoCaptionMenuButton* pButton, CWnd* pWnd);

  // --- Navigation toolbar ---
  // The toolbar at the top takes the place of the caption's navigation
  // buttons while the pane has more than one page.
  void ShowToolBar(BOOL show = TRUE);
  BOOL IsToolBarShown() const { return m_showToolBar; }
  // Back and Forward drop down the pages that way.
  void EnableHistoryMenuButtons(BOOL enable = TRUE);
  BOOL IsHistoryMenuButtonsEnabled() const { return m_historyButtons; }
  // Before the window is made: the toolbar's own strip of Back, Forward,
  // Home and Close, and its locked sizes ((0, 0) for the defaults).
  void SetToolBarImages(UINT bitmapID, CSize imageSize = CSize(0, 0), CSize buttonSize = CSize(0, 0));
  CDovoTasksPaneToolBar& GetToolBar() { return m_toolBar; }
  CRect GetToolBarRect() const { return m_toolBarRect; }

  // --- Caption buttons ---
  // The docking pane's, then Back, Forward and the pages menu.
  void SetupCaptionButtons() override;
  // Back, Forward and the pages show while there are pages to go to.
  void DrawCaption(CDC* pDC, CRect rectCaption) override;
  void OnPressCaptionButton(UINT nHit) override;
  void TrackCaptionButtons(CPoint point) override;
  void StopCaptionButtonsTracking() override;
  // The tasks pane's own floating frame, or the frame of several panes for
  // a pane that floats with others.
  CDovoMiniFrameWnd* CreateDefaultMiniframe(CRect rect) override;

  // --- State ---
  // The docking pane's record, then the metrics, the shown page, the page
  // names and the caption. A record that cannot be read in full, or whose
  // counts exceed its size, changes nothing.
  void Serialize(CArchive& ar) override;
  // FALSE when "Settings" cannot be written, else the docking pane's answer.
  BOOL SaveState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  // The key of the pane's record below the user's root; empty without one.
  CString GetStateKey(LPCTSTR profileName, int id, UINT subId) const;

 protected:
  // Reads the pane's part of a record, after the docking pane's; the
  // record's size bounds its counts.
  void LoadOwnRecord(CArchive& ar, ULONGLONG recordSize);
  void ChangeActivePage(int newPosition, int oldPosition);
  // The toolbar's window, images and buttons; FALSE without a window.
  BOOL CreateNavigationToolBar();
  // The toolbar's buttons anew, plain or with history drop-downs.
  void SetNavigationButtons();
  // Shows the toolbar in the top strip of `rect`, which loses that strip,
  // or hides it.
  void PlaceToolBar(CRect& rect);
  BOOL NeedsToolBar() const { return (m_showToolBar || HasFloatingCaption()) && GetPageCount() > 1; }
  void CreateFonts();
  // The groups of the shown page, in list order.
  std::vector<CDovoTasksPaneGroup*> GetActiveGroups() const;
  TasksPaneLayoutSettings GetLayoutSettings() const;
  void ApplyWindowPlacements(const TasksPaneLayoutResult& result);
  BOOL IsAnimating(const CDovoTasksPaneGroup& group) const {
    return m_animationEnabled && &group == m_animatedGroup && m_animatedHeight > 0;
  }
  void RedrawRect(const CRect& rect, BOOL updateNow = FALSE);
  void OnScrollButtonTimer();
  void OnAnimationTimer();
  BOOL OnScrollButtonsMouseMove(CPoint point);
  CDovoTasksPaneTask* GetNextFocusTask(CDovoTasksPaneGroup* pGroup, CDovoTasksPaneTask* pFrom, BOOL forward) const;
  CDovoTasksPaneGroup* GetNextFocusGroup(CDovoTasksPaneGroup* pFrom, BOOL forward) const;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnCancelMode();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnNeedCaptionTip(UINT id, NMHDR* pNMH, LRESULT* pResult);
  afx_msg void OnBack();
  afx_msg void OnForward();
  afx_msg void OnHome();
  afx_msg void OnClose();
  afx_msg void OnOtherPage();
  afx_msg void OnUpdateBack(CCmdUI* pCmdUI);
  afx_msg void OnUpdateForward(CCmdUI* pCmdUI);
  afx_msg void OnUpdateClose(CCmdUI* pCmdUI);
  // Enter and Escape go to the hosted window that holds the focus.
  afx_msg void OnOK();
  afx_msg void OnCancel();
  DECLARE_MESSAGE_MAP()

  std::vector<std::unique_ptr<CDovoTasksPanePage>> m_pages;
  TasksPaneHistory m_history;
  std::vector<std::unique_ptr<CDovoTasksPaneGroup>> m_groups;

  CDovoTasksPaneTask* m_hotTask = nullptr;
  CDovoTasksPaneTask* m_pressedTask = nullptr;
  CDovoTasksPaneTask* m_focusedTask = nullptr;
  CDovoTasksPaneGroup* m_hotCaption = nullptr;
  CDovoTasksPaneGroup* m_pressedCaption = nullptr;
  CDovoTasksPaneGroup* m_focusedCaption = nullptr;

  CString m_caption;
  // Set by WM_SETFONT, not owned; null takes DEFAULT_GUI_FONT.
  HFONT m_font = nullptr;
  CDovoScrollBar m_scrollBar;
  CFont m_boldFont;
  CFont m_boldUnderlineFont;
  CFont m_underlineFont;
  CImageList m_taskImages;
  CSize m_iconSize{0, 0};
  BOOL m_canCollapse = TRUE;
  CRect m_tasksRect;
  BOOL m_useScrollButtons = TRUE;
  CRect m_scrollUpRect;
  CRect m_scrollDownRect;
  // -1 the up button is hot, +1 the down button, 0 neither.
  int m_scrollButtonState = 0;
  int m_scrollButtonHeight;
  TasksPaneScroll m_scroll;
  int m_rowHeight = 0;
  BOOL m_animationEnabled;
  CDovoTasksPaneGroup* m_animatedGroup = nullptr;
  int m_animatedHeight = 0;
  int m_animationHiddenHeight = 0;

  int m_nVertMargin = -1;
  int m_nHorzMargin = -1;
  int m_nGroupVertOffset = -1;
  int m_nGroupCaptionHeight = -1;
  int m_nGroupCaptionHorzOffset = -1;
  int m_nGroupCaptionVertOffset = -1;
  int m_nTaskMinHeight = -1;
  int m_nTaskExtraOffset = -1;
  int m_nTasksHorzOffset = -1;
  int m_nTasksIconHorzOffset = -1;
  int m_nTasksIconVertOffset = -1;
  BOOL m_windowsUseTaskOffsets = TRUE;
  BOOL m_bWrapTasks = FALSE;
  BOOL m_bWrapLabels = FALSE;

  BOOL m_showToolBar = FALSE;
  BOOL m_historyButtons = FALSE;
  CDovoTasksPaneToolBar m_toolBar;
  UINT m_toolBarBitmapID = 0;
  CSize m_toolBarImageSize{0, 0};
  CSize m_toolBarButtonSize{0, 0};
  CRect m_toolBarRect;

  CMenu m_pagesMenu;
  // The pages menu of a caption button is open.
  BOOL m_inCaptionMenu = FALSE;
  BOOL m_accFocusSent = FALSE;
};
