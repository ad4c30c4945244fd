#pragma once
#include <richedit.h>

#include "platform/mfc/CCtrlView.h"

// A view that is a rich edit control: multi-line, scrolling both ways,
// keeping its selection shown and a selection bar at its left edge.
class CRichEditView : public CCtrlView {
  DECLARE_DYNCREATE(CRichEditView)

 public:
  CRichEditView();

  // Loads the control's library first; FALSE when it is missing.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
