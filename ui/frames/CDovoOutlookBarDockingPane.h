#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockingCBWrapper.h"

// The wrapper the Outlook bar puts round its pages. Made with new by the
// bar's tab window; the end of its window deletes it. A pane dropped onto
// it as a tab makes an Outlook bar of the two.
class CDovoOutlookBarDockingPane : public CDovoDockingCBWrapper {
  DECLARE_SERIAL(CDovoOutlookBarDockingPane)

 public:
  CDovoOutlookBarDockingPane();

 protected:
  void PostNcDestroy() override;
};
