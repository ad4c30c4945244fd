#pragma once
#include "ui/bars/CDovoOutlookBarPane.h"

class CDovoPropertySheet;

// The button pane of a property sheet's Outlook look: its buttons are the
// sheet's pages, and a click activates the page instead of sending a command.
class CDovoPropSheetPane : public CDovoOutlookBarPane {
 public:
  // Scrolls until the button is wholly in sight, when it fits at all.
  void EnsureButtonVisible(int index);

  BOOL OnReleaseButton(const CDovoToolbarButton* pButton) override;
  // The sheet may draw its page buttons itself.
  BOOL OnDrawButton(CDC* pDC, CDovoOutlookButton* pButton, const CRect& rect, BOOL highlighted) override;

  // Set by the sheet when it creates the window; not owned.
  CDovoPropertySheet* m_pSheet = nullptr;
};
