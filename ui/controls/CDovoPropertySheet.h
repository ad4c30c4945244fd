#pragma once
#include <afxdlgs.h>

#include "ui/controls/CDovoDlgImpl.h"
#include "ui/foundation/CDovoToolBarImages.h"

class CDovoPopupMenu;

// The library's property sheet, which shows its pages as tabs, in a
// navigation pane beside them, or as a wizard; the current look styles it
// and its CDovoPropertyPage pages through the embedded implementation.
class CDovoPropertySheet : public CPropertySheet {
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
  virtual BOOL ApplyWindowPlacement(const WINDOWPLACEMENT& placement) { return m_Impl.ApplyWindowPlacement(placement); }
  // The popup menu opened from this sheet, or null once it closed.
  virtual void SetActiveMenu(CDovoPopupMenu* pMenu) { m_Impl.SetActiveMenu(pMenu); }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  PropSheetLook m_look = PropSheetLook_Tabs;
  int m_navigationWidth = 100;
  // 1 for a styled classic wizard, which draws a line above its buttons;
  // the sheet and its pages grow by it.
  int m_wizardLineHeight = 0;
  // 0 when the sheet has no page header.
  int m_headerHeight = 0;
  // Only the wizard on glass keeps it: its header is drawn in the caption,
  // not above the pages.
  BOOL m_headerInCaption = FALSE;
  BOOL m_allowGlass = TRUE;
  // Set once the sheet's window is initialised; pages relayout only after.
  BOOL m_initialised = FALSE;
  // The back and forward glyphs of the wizard on glass, and the 16-colour
  // strip for poor displays and high contrast.
  CDovoToolBarImages m_backGlyphs;
  CDovoToolBarImages m_backGlyphs16;
  CDovoDlgImpl m_Impl{*this};

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  // Large glyphs need a scaled, colourful display without high contrast.
  static BOOL IsLargeDisplay();
  void PrepareBackGlyphs();
};
