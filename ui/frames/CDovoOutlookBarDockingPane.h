#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockingCBWrapper.h"

// The wrapper the Outlook bar puts round its pages. Made with new by the
// bar's tab window; the end of its window deletes it.
class CDovoOutlookBarDockingPane : public CDovoDockingCBWrapper {
  DECLARE_SERIAL(CDovoOutlookBarDockingPane)

 protected:
  void PostNcDestroy() override;
};
