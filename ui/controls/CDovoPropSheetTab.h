#pragma once
#include "ui/frames/CDovoTabWnd.h"

class CDovoPropertySheet;

// The tab strip of a property sheet: its tabs are the sheet's pages. It
// paints as a dialog control, in button colours, unless the sheet asks for
// the look's colours.
class CDovoPropSheetTab : public CDovoTabWnd {
 public:
  CDovoPropSheetTab() {
    m_propertySheetTab = TRUE;
    m_bDialogControl = TRUE;
  }

  // Activates the tab's page first; FALSE when the sheet refuses the change.
  // The page of the active tab is placed in the window area again.
  BOOL SetActiveTab(int iTab) override;
  // Moves the tab's page into the window area, in the sheet's coordinates.
  void PlacePage(int iTab);

  // Set by the sheet when it creates the window; not owned.
  CDovoPropertySheet* m_pSheet = nullptr;

 protected:
  // The page follows the window area the new font gives.
  void OnFontChanged() override { SetActiveTab(GetActiveTab()); }
};
