#include "ui/frames/CDovoOutlookBarDockingPane.h"

IMPLEMENT_SERIAL(CDovoOutlookBarDockingPane, CDovoDockingCBWrapper, VERSIONABLE_SCHEMA | 2)

void CDovoOutlookBarDockingPane::PostNcDestroy() {
  CDovoDockingCBWrapper::PostNcDestroy();
  delete this;
}
