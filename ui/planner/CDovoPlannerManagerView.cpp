#include "ui/planner/CDovoPlannerManagerView.h"

IMPLEMENT_DYNCREATE(CDovoPlannerManagerView, CView)

BOOL CDovoPlannerManagerView::GetUserColors(int /*key*/, const COleDateTime& /*start*/, const COleDateTime& /*end*/,
                                            PlannerUserColors& /*colours*/) {
  return FALSE;
}

void CDovoPlannerManagerView::OnDraw(CDC* /*pDC*/) {}

void CDovoPlannerManagerView::OnSelectTimeInterval(const COleDateTime& /*start*/, const COleDateTime& /*finish*/) {}
