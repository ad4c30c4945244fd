#pragma once
#include <afxwin.h>

// The shadow-coloured strip that shows where a dragged slider will go; the
// panes move only when the drag ends.
class CDovoTrackingWnd : public CWnd {
 public:
  using CWnd::Create;
  // A topmost tool popup over the screen rectangle, owned by `slider` (the
  // main window when null), shown without taking the activation.
  BOOL Create(const CRect& rect, CWnd* slider);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
