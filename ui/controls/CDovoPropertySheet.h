#pragma once
#include <afxdlgs.h>

#include "ui/controls/CDovoDlgImpl.h"
#include "ui/controls/CDovoListBox.h"
#include "ui/controls/CDovoPageTransitionManager.h"
#include "ui/controls/CDovoPropSheetBtn.h"
#include "ui/controls/CDovoPropSheetPane.h"
#include "ui/controls/CDovoPropSheetTab.h"
#include "ui/controls/CDovoTreeCtrl.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/frames/CDovoOutlookBar.h"

class CDovoPopupMenu;

// The library's property sheet, which shows its pages as tabs, in a
// navigation pane beside them, or as a wizard; the current look styles it
// and its CDovoPropertyPage pages through the embedded implementation, and
// its second base animates page changes when an effect is set.
class CDovoPropertySheet : public CPropertySheet, public CDovoPageTransitionManager {
  DECLARE_DYNAMIC(CDovoPropertySheet)

 public:
  enum PropSheetLook {
    PropSheetLook_Tabs = 0,
    PropSheetLook_OutlookBar = 1,
    PropSheetLook_Tree = 2,
    PropSheetLook_OneNoteTabs = 3,
    PropSheetLook_List = 4,
    PropSheetLook_Wizard = 5,
    PropSheetLook_WizardOnGlass = 6,
    PropSheetLook_LibraryTabs = 7,
  };

  // Messages the sheet posts to itself.
  static constexpr UINT kAfterActivateMessage = WM_USER + 1001;
  // wParam 0 restyles and redraws the buttons, 1 the glass back button.
  static constexpr UINT kRedrawButtonsMessage = WM_USER + 1002;
  static constexpr UINT kFitToPageMessage = WM_USER + 1003;

  // Identifiers of the navigation controls.
  static constexpr UINT kOutlookBarId = AFX_IDW_TOOLBAR;
  static constexpr UINT kPaneId = 1;
  static constexpr UINT kTreeId = 101;
  static constexpr UINT kTabId = 102;
  static constexpr UINT kListId = 103;

  CDovoPropertySheet();
  explicit CDovoPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CDovoPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  // Before the window exists only: a live sheet keeps its navigation.
  void SetLook(PropSheetLook look, int navigationWidth = 100, BOOL allowGlass = TRUE);
  void EnableVisualManagerStyle(BOOL enable = TRUE, BOOL nonClientArea = FALSE);
  BOOL IsVisualManagerStyle() const { return m_Impl.m_bVisualManagerStyle; }
  void AddPage(CPropertyPage* pPage);

  // The width of the navigation pane beside the pages; 0 for looks without one.
  int GetNavigationWidth() const {
    const bool besidePages =
        m_look == PropSheetLook_OutlookBar || m_look == PropSheetLook_Tree || m_look == PropSheetLook_List;
    return besidePages ? m_navigationWidth : 0;
  }

  // A page tells the sheet it became the active one.
  virtual void OnActivatePage(CPropertyPage* pPage);
  // The window beside or above the pages, or null for looks that keep the
  // platform's tab strip and for every wizard.
  virtual CWnd* CreateNavigationControl();
  virtual BOOL OnRemoveTreePage(CPropertyPage* pPage);
  // Derived sheets may draw the pane's page buttons themselves and answer TRUE.
  virtual BOOL OnDrawPaneButton(CDC* pDC, CDovoOutlookButton* pButton, const CRect& rect, BOOL highlighted, int index) {
    (void)pDC;
    (void)pButton;
    (void)rect;
    (void)highlighted;
    (void)index;
    return FALSE;
  }
  // Moves to the page before or after `pPage`, animated when an effect is set.
  virtual void StepPage(CPropertyPage* pPage, BOOL forward);
  // Moves the buttons to the bottom right corner.
  virtual void RepositionButtons(BOOL redraw);
  virtual BOOL ApplyWindowPlacement(const WINDOWPLACEMENT& placement) { return m_Impl.ApplyWindowPlacement(placement); }
  // The popup menu opened from this sheet, or null once it closed.
  virtual void SetActiveMenu(CDovoPopupMenu* pMenu) { m_Impl.SetActiveMenu(pMenu); }

  // Animated when an effect is set and the sheet is styled, else at once.
  BOOL SetActivePageAnimated(int page);
  BOOL IsPageChangeAnimated() const { return m_effect != PageTransitionNone && IsVisualManagerStyle(); }
  // Draws the active page's backstage picture into `target`'s DC.
  void DrawPageImage(CDC* pDC, CWnd* target);

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnPageTransitionFinished() override;

  PropSheetLook m_look = PropSheetLook_Tabs;
  // The Outlook look's bar and the pane in it, one button per page.
  CDovoOutlookBar m_wndOutlookBar;
  CDovoPropSheetPane m_wndPane;
  // The library's tab window of looks 3 and 7, and of look 0 when styled.
  CDovoPropSheetTab m_wndTab;
  CDovoTreeCtrl m_wndTree;
  CDovoListBox m_wndList;
  // A negative width is measured from the page titles at initialisation.
  int m_navigationWidth = 100;
  // The pane button shown checked, -1 for none.
  int m_checkedPaneButton = -1;
  // 1 for a styled classic wizard, which draws a line above its buttons;
  // the sheet and its pages grow by it.
  int m_wizardLineHeight = 0;
  // 0 when the sheet has no page header.
  int m_headerHeight = 0;
  // Only the wizard on glass keeps it: its header is drawn in the caption,
  // not above the pages.
  BOOL m_headerInCaption = FALSE;
  BOOL m_wasMaximized = FALSE;
  // A line under the pages, and a frame round the tree.
  BOOL m_navigationFrame = FALSE;
  // The round Back button of the wizard on glass; it subclasses the
  // wizard's Back button.
  CDovoPropSheetBtn m_btnBack;
  // The back and forward glyphs of the wizard on glass, and the 16-colour
  // strip for poor displays and high contrast.
  CDovoToolBarImages m_backGlyphs;
  CDovoToolBarImages m_backGlyphs16;
  // The frame is extended over the header strip.
  BOOL m_glassOn = FALSE;
  BOOL m_allowGlass = TRUE;
  // Set once the sheet's window is initialised; pages relayout only after.
  BOOL m_initialised = FALSE;
  BOOL m_isChild = FALSE;
  CSize m_lastClientSize;
  CSize m_initialClientSize;
  // The sheet is resizing itself; navigation is not synchronised meanwhile.
  BOOL m_inRelayout = FALSE;
  BOOL m_backstageMode = FALSE;
  // Activated when the running transition ends; -1 for none.
  int m_pendingPage = -1;
  // Set while a tree selection turns into a page change.
  BOOL m_treeGuard = FALSE;
  CDovoDlgImpl m_Impl{*this};

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnSysColorChange();
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnNcPaint();
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnPaint();
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg LRESULT OnAfterActivate(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnRedrawButtons(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnFitToPage(WPARAM wParam, LPARAM lParam);
  afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnTreeGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnListSelChange();
  afx_msg LRESULT OnDWMCompositionChanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetBackstageMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  // Large glyphs need a scaled, colourful display without high contrast.
  static BOOL IsLargeDisplay();
  void PrepareBackGlyphs();

  // Navigation (CDovoPropertySheetNavigation.cpp).
  void AddNavigationItem(int index);
  // Places the tree or list beside the pages and pushes the platform's tab
  // strip above the client area.
  void PlaceNavigationControl();
  int CalcNavigationWidth();
  // Selects the page's item in the navigation control.
  void SyncNavigation(CPropertyPage* pPage);
  // A child sheet with a side control moves its page beside the control.
  void PlaceChildSheetPage(CPropertyPage* pPage);
  // The resize handling after the size gripper is updated.
  void Relayout();
  // The tree or list beside the pages, or null.
  CWnd* GetSideNavigation();
  // The Outlook bar holding the page pane.
  CWnd* CreateOutlookNavigation();
  // The library tab window in place of the platform's hidden tab strip.
  CWnd* CreateTabNavigation();
  void PlaceTabNavigation();
  // Grows the library tab window and places the active page in it again.
  void GrowTabNavigation(CSize delta);
  // A press on a navigation control that hits no item moves the sheet.
  BOOL IsEmptyNavigationPoint(const MSG& msg) const;

  // Wizards (CDovoPropertySheetWizard.cpp).
  // Places a sheet without a navigation control: wizard line, header strip, glass.
  void PlaceWithoutNavigation();
  // Turns the wizard's Back button into the round glass button and puts it in the header strip.
  void PlaceBackButton(BOOL redraw);
  // Makes room for the wizard line and the header strip on the page.
  void AdjustWizardPage(CPropertyPage* pPage);
  // The rectangle the platform gives wizard pages, in client coordinates;
  // pages are placed from it so that activating one again moves it no further.
  CRect m_wizardPageRect;

  // Painting (CDovoPropertySheetPaint.cpp).
  void DrawNavigationFrame(CDC* pDC);
  void DrawWizardLine(CDC* pDC);
  void DrawHeaderStrip(CDC* pDC);
};
