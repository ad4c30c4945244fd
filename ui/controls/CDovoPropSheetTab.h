#pragma once
#include "ui/frames/CDovoTabWnd.h"

// The tab strip of a property sheet: it paints as a dialog control, in
// button colours, unless the sheet asks for the look's colours.
class CDovoPropSheetTab : public CDovoTabWnd {
 public:
  CDovoPropSheetTab() {
    m_propertySheetTab = TRUE;
    m_dialogControl = TRUE;
  }
};
