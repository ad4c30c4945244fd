#pragma once
#include <afxole.h>
#include <afxwin.h>

#include "ui/frames/CDovoOleInPlaceFrameHooks.h"

// The frame window of a document server while its document is active in
// place inside another application's window. Its dock manager is bound to
// it as the other in-place frame's is, so that docking works here too.
class CDovoOleDocIPFrameWnd : public CDovoOleInPlaceFrameHooks<COleDocIPFrameWnd> {
  DECLARE_DYNCREATE(CDovoOleDocIPFrameWnd)

 public:
  // Every bar, after the frame's own layout; a print preview view fills what
  // the bars leave.
  void RecalcLayout(BOOL bNotify = TRUE) override;
};
