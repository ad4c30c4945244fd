/*
 * Ties the wrapper to CDovoOutlookBar for tabbed drops, and frees the object as the last step of
 * its window's end.
 */
#include "ui/frames/CDovoOutlookBarDockingPane.h"

#include "ui/frames/CDovoOutlookBar.h"

IMPLEMENT_SERIAL(CDovoOutlookBarDockingPane, CDovoDockingCBWrapper, VERSIONABLE_SCHEMA | 2)

CDovoOutlookBarDockingPane::CDovoOutlookBarDockingPane() { m_pTabbedControlBarRTC = RUNTIME_CLASS(CDovoOutlookBar); }

void CDovoOutlookBarDockingPane::PostNcDestroy() {
  CDovoDockingCBWrapper::PostNcDestroy();
  delete this;
}
