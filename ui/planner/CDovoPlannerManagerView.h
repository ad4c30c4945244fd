#pragma once
#include <afxdisp.h>
#include <afxole.h>
#include <afxwin.h>

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"

class CDovoAppointment;

// A document view covered by one planner control. It routes Copy, Cut and
// Paste to the control and turns the control's messages into operations
// whose defaults allow everything, so that a derived view overrides only
// what it cares about.
class CDovoPlannerManagerView : public CView {
  DECLARE_DYNCREATE(CDovoPlannerManagerView)

 public:
  CDovoPlannerManagerView() = default;
  ~CDovoPlannerManagerView() override;

  // The control made from controlClass, else the embedded one.
  CDovoPlannerManagerCtrl& GetManagerCtrl() { return externalCtrl != nullptr ? *externalCtrl : embeddedCtrl; }
  const CDovoPlannerManagerCtrl& GetManagerCtrl() const {
    return externalCtrl != nullptr ? *externalCtrl : embeddedCtrl;
  }

  virtual int HitTest(const CPoint& pt) const;
  virtual void OnAddingAppointment(CDovoAppointment* app);
  virtual LRESULT OnAddAppointment(CDovoAppointment* app);
  virtual LRESULT OnBeforeUpdateAppointment(CDovoAppointment* app);
  virtual void OnUpdateAppointment(CDovoAppointment* app);
  virtual void OnAllAppointmentsUpdated();
  virtual LRESULT OnRemoveAppointment(CDovoAppointment* app);
  virtual void OnAllAppointmentsRemoved();
  virtual BOOL OnBeforeSelectAppointment(CDovoAppointment* app, BOOL bSelect);
  virtual void OnSelectAppointment(CDovoAppointment* app, BOOL bSelect);
  virtual void OnDropAppointments();
  virtual void OnDragAppointments(DROPEFFECT effect);
  virtual BOOL OnBeginChangeOperation(int operation);
  virtual void OnEndChangeOperation(int operation, BOOL bResult);
  virtual void OnDblClkPlanner(UINT flags, int x, int y);
  virtual void OnKeyDownPlanner(UINT virtualKey, UINT repeatCount, UINT flags);
  // The user ended a mouse selection of free time.
  virtual void OnSelectTimeInterval(const COleDateTime& start, const COleDateTime& finish);
  virtual BOOL OnClickUpDownIcon(BOOL bUp);
  virtual BOOL OnClickDayCaption();
  virtual BOOL OnClickWeekCaption();
  virtual void OnTypeChanged(int oldType, int newType);
  virtual void OnDateChanged();
  virtual void OnResourceIDChanged();
  // The colours of the slots from start to end for the key (a resource);
  // FALSE leaves them to the planner. What the answer means is told where
  // the views ask.
  virtual BOOL GetUserColors(int key, const COleDateTime& start, const COleDateTime& end, PlannerUserColors& colours);

 protected:
  // The control covers the whole view and paints itself.
  void OnDraw(CDC* pDC) override;
  // The control prints in the layout its type chooses; the view prints
  // nothing of its own.
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  // Whether the active control's window exists to forward to.
  BOOL HasCtrlWindow() const { return GetManagerCtrl().GetSafeHwnd() != nullptr; }

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnEditCopy();
  afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
  afx_msg void OnEditCut();
  afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
  afx_msg void OnEditPaste();
  afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
  afx_msg void OnTimeChange();
  afx_msg LRESULT OnAddAppointmentMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnBeforeUpdateAppointmentMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUpdateAppointmentMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUpdatedAllAppointmentsMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnRemoveAppointmentMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnRemoveAllAppointmentsMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnBeforeSelectAppointmentMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSelectAppointmentMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnTypeChangedMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnDateChangedMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnResourceIDChangedMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnDblClkMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnKeyDownMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUpDownIconClickMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnDayCaptionClickMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnWeekCaptionClickMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnDropAppointmentsMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnDragAppointmentsMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnBeginChangeOperationMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEndChangeOperationMessage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CDovoPlannerManagerCtrl embeddedCtrl;
  // Made from controlClass with the window; owned.
  CDovoPlannerManagerCtrl* externalCtrl = nullptr;
  // A class derived from the planner control that a derived view sets
  // before the window is made; any other class is ignored.
  CRuntimeClass* controlClass = nullptr;
};
