#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

// The print preview's toolbar: flat, themed buttons in place of the
// preview bar's push buttons.
class CDovoPrintPreviewToolBar : public CDovoToolBar {
  DECLARE_DYNAMIC(CDovoPrintPreviewToolBar)

 public:
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

 protected:
  // Leaves the frame's dock manager, which must not lay it out again while
  // the preview goes.
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()
};
