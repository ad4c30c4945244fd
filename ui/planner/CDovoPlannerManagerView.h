#pragma once
#include <afxdisp.h>
#include <afxwin.h>

#include "ui/planner/CDovoPlannerView.h"

// A document view that hosts a planner control. The control asks it, as its
// parent, for the colours of time slots.
class CDovoPlannerManagerView : public CView {
  DECLARE_DYNCREATE(CDovoPlannerManagerView)

 public:
  CDovoPlannerManagerView() = default;

  // The colours of the slots from start to end for the key (a resource);
  // FALSE leaves them to the planner. What the answer means is told where
  // the views ask.
  virtual BOOL GetUserColors(int key, const COleDateTime& start, const COleDateTime& end, PlannerUserColors& colours);
  // The user ended a mouse selection of free time.
  virtual void OnSelectTimeInterval(const COleDateTime& start, const COleDateTime& finish);

 protected:
  // The control covers the whole view and paints itself.
  void OnDraw(CDC* pDC) override;
};
