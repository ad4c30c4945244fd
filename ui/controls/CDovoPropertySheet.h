#pragma once
#include <afxdlgs.h>

#include "ui/controls/CDovoDlgImpl.h"

// The library's property sheet, which shows its pages as tabs, in a
// navigation pane beside them, or as a wizard.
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

  using CPropertySheet::CPropertySheet;

  // The width of the navigation pane beside the pages; 0 for looks without one.
  int GetNavigationWidth() const {
    const bool besidePages =
        m_look == PropSheetLook_OutlookBar || m_look == PropSheetLook_Tree || m_look == PropSheetLook_List;
    return besidePages ? m_navigationWidth : 0;
  }

  PropSheetLook m_look = PropSheetLook_Tabs;
  int m_navigationWidth = 0;
  // 0 when the sheet has no page header.
  int m_headerHeight = 0;
  // Only the wizard on glass keeps it: its header is drawn in the caption,
  // not above the pages.
  BOOL m_headerInCaption = FALSE;
  CDovoDlgImpl m_Impl{*this};
};
