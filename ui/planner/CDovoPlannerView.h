#pragma once
#include <afxwin.h>

class CDovoPlannerManagerCtrl;

// The base of the planner's views; a view is no window of its own.
class CDovoPlannerView : public CObject {
 public:
  ~CDovoPlannerView() override = default;

  // The owning control while the view is attached, not owned.
  CDovoPlannerManagerCtrl* ctrl = nullptr;
  // The view's own rectangle in the control.
  CRect viewRect;
};
