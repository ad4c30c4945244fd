/*
 * Stands between MFC and one planner control. Print, edit, size and focus calls go down to the
 * control and skip it while it has no window; registered messages come back up and end in virtual
 * methods that a derived view can override. OnCreate chooses and creates the control, and
 * GetManagerCtrl then names it for the other methods. The message handlers unpack wParam and
 * lParam, call their virtual method and turn its answer into an LRESULT. The BOOL questions asked
 * before a selection or a change answer 0 for TRUE and -1 for FALSE, whereas the clicks answer 1
 * and 0.
 */
#include "ui/planner/CDovoPlannerManagerView.h"

#include <afxres.h>

#include "ui/foundation/DovoRegisteredMessages.h"

// MFC can create the view by its runtime class, which needs the default constructor. A derived
// view therefore has to set controlClass between construction and OnCreate.
IMPLEMENT_DYNCREATE(CDovoPlannerManagerView, CView)

BEGIN_MESSAGE_MAP(CDovoPlannerManagerView, CView)
ON_WM_CREATE()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
ON_WM_TIMECHANGE()
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_ADD_APPOINTMENT, OnAddAppointmentMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_BEFORE_UPDATE_APPOINTMENT, OnBeforeUpdateAppointmentMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_UPDATE_APPOINTMENT, OnUpdateAppointmentMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_UPDATED_ALL_APPOINTMENTS, OnUpdatedAllAppointmentsMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_REMOVE_APPOINTMENT, OnRemoveAppointmentMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_REMOVE_ALL_APPOINTMENTS, OnRemoveAllAppointmentsMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_BEFORE_SELECT_APPOINTMENT, OnBeforeSelectAppointmentMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_SELECT_APPOINTMENT, OnSelectAppointmentMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_TYPE_CHANGED, OnTypeChangedMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_DATE_CHANGED, OnDateChangedMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_RESOURCEID_CHANGED, OnResourceIDChangedMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_LBUTTONDBLCLK, OnDblClkMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_KEYDOWN, OnKeyDownMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_ICONUPDOWN_CLICK, OnUpDownIconClickMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_DAYCAPTION_CLICK, OnDayCaptionClickMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_WEEKCAPTION_CLICK, OnWeekCaptionClickMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_DROP_APPOINTMENTS, OnDropAppointmentsMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_DRAG_APPOINTMENTS, OnDragAppointmentsMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_BEGIN_CHANGE_OPERATION, OnBeginChangeOperationMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_PLANNER_END_CHANGE_OPERATION, OnEndChangeOperationMessage)
END_MESSAGE_MAP()

namespace {

// The wParam that stands for the up icon; OnUpDownIconClickMessage takes any other value as the
// down icon.
constexpr UINT kUpIconHit = 9;

// The pointer travels as a plain number in lParam, without a type check, so sender and handler
// must agree on it. The view only passes it on and never deletes it.
CDovoAppointment* AppointmentOf(LPARAM lParam) { return reinterpret_cast<CDovoAppointment*>(lParam); }

}  // namespace

CDovoPlannerManagerView::~CDovoPlannerManagerView() {
  // Null when the embedded control was used, and deleting null does nothing. The embedded control
  // is a member and goes with the view.
  delete externalCtrl;
  externalCtrl = nullptr;
}

void CDovoPlannerManagerView::OnDraw(CDC* /*pDC*/) {}

BOOL CDovoPlannerManagerView::OnPreparePrinting(CPrintInfo* pInfo) {
  // The control gets pInfo first, because DoPreparePrinting builds the print dialog from it; page
  // limits or flags set afterwards would come too late for the dialog.
  if (HasCtrlWindow()) GetManagerCtrl().OnPreparePrinting(pInfo);
  return DoPreparePrinting(pInfo);
}

void CDovoPlannerManagerView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
  if (HasCtrlWindow()) GetManagerCtrl().OnBeginPrinting(pDC, pInfo);
}

void CDovoPlannerManagerView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  if (HasCtrlWindow()) GetManagerCtrl().OnPrint(pDC, pInfo);
}

void CDovoPlannerManagerView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
  if (HasCtrlWindow()) GetManagerCtrl().OnEndPrinting(pDC, pInfo);
}

int CDovoPlannerManagerView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  // The class check is what makes the static_cast below valid. When it fails, or when CreateObject
  // returns null, externalCtrl stays null and GetManagerCtrl falls back to the embedded control.
  if (controlClass != nullptr && controlClass->IsDerivedFrom(RUNTIME_CLASS(CDovoPlannerManagerCtrl))) {
    externalCtrl = static_cast<CDovoPlannerManagerCtrl*>(controlClass->CreateObject());
  }
  // An empty rectangle is enough here, since WM_SIZE follows WM_CREATE and OnSize then stretches
  // the control over the view. A result of -1 makes the creation of the view's window fail too.
  return GetManagerCtrl().Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 0) ? 0 : -1;
}

// TRUE tells Windows the background is done. Erasing it under a control that covers the view would
// only cause flicker.
BOOL CDovoPlannerManagerView::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoPlannerManagerView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  // The control stays at the view's client origin and takes its full client size. SWP_NOZORDER
  // makes the null window argument meaningless, and SWP_NOACTIVATE keeps a resize from activating
  // anything.
  if (HasCtrlWindow()) GetManagerCtrl().SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoPlannerManagerView::OnSetFocus(CWnd* pOldWnd) {
  CView::OnSetFocus(pOldWnd);
  // Focus is handed on so that keystrokes reach the control and not the view, which has nothing of
  // its own to edit.
  if (HasCtrlWindow()) GetManagerCtrl().SetFocus();
}

void CDovoPlannerManagerView::OnEditCopy() {
  // Repeats the test of OnUpdateEditCopy, because a command can arrive without the menu or button
  // state having just been refreshed. Cut and Paste follow the same pattern.
  if (HasCtrlWindow() && GetManagerCtrl().IsCopyEnabled()) GetManagerCtrl().Copy();
}

void CDovoPlannerManagerView::OnUpdateEditCopy(CCmdUI* pCmdUI) {
  pCmdUI->Enable(HasCtrlWindow() && GetManagerCtrl().IsCopyEnabled());
}

void CDovoPlannerManagerView::OnEditCut() {
  if (HasCtrlWindow() && GetManagerCtrl().IsCutEnabled()) GetManagerCtrl().Cut();
}

void CDovoPlannerManagerView::OnUpdateEditCut(CCmdUI* pCmdUI) {
  pCmdUI->Enable(HasCtrlWindow() && GetManagerCtrl().IsCutEnabled());
}

void CDovoPlannerManagerView::OnEditPaste() {
  // The view chooses no target time: a default COleDateTime holds the value 0, which is midnight
  // of 30 December 1899.
  if (HasCtrlWindow() && GetManagerCtrl().IsPasteEnabled()) GetManagerCtrl().Paste(COleDateTime());
}

void CDovoPlannerManagerView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
  pCmdUI->Enable(HasCtrlWindow() && GetManagerCtrl().IsPasteEnabled());
}

void CDovoPlannerManagerView::OnTimeChange() {
  // Windows sends WM_TIMECHANGE to top-level windows, so a child control has to have it passed on.
  if (HasCtrlWindow()) GetManagerCtrl().SendMessage(WM_TIMECHANGE, 0, 0);
}

int CDovoPlannerManagerView::HitTest(const CPoint& pt) const { return GetManagerCtrl().HitTest(pt); }

void CDovoPlannerManagerView::OnAddingAppointment(CDovoAppointment* /*app*/) {}

LRESULT CDovoPlannerManagerView::OnAddAppointment(CDovoAppointment* app) {
  // OnAddingAppointment is called from here alone, so an override of OnAddAppointment that doesn't
  // call this base version silences it.
  OnAddingAppointment(app);
  return 0;
}

// Unlike the BOOL questions, this answer goes back to the sender untranslated, as do those of
// OnAddAppointment and OnRemoveAppointment. An override must return the LRESULT the sender
// expects, not TRUE or FALSE.
LRESULT CDovoPlannerManagerView::OnBeforeUpdateAppointment(CDovoAppointment* /*app*/) { return 0; }

void CDovoPlannerManagerView::OnUpdateAppointment(CDovoAppointment* /*app*/) {}

void CDovoPlannerManagerView::OnAllAppointmentsUpdated() {}

LRESULT CDovoPlannerManagerView::OnRemoveAppointment(CDovoAppointment* /*app*/) { return 0; }

void CDovoPlannerManagerView::OnAllAppointmentsRemoved() {}

BOOL CDovoPlannerManagerView::OnBeforeSelectAppointment(CDovoAppointment* /*app*/, BOOL /*bSelect*/) { return TRUE; }

void CDovoPlannerManagerView::OnSelectAppointment(CDovoAppointment* /*app*/, BOOL /*bSelect*/) {}

void CDovoPlannerManagerView::OnDropAppointments() {}

void CDovoPlannerManagerView::OnDragAppointments(DROPEFFECT /*effect*/) {}

BOOL CDovoPlannerManagerView::OnBeginChangeOperation(int /*operation*/) { return TRUE; }

void CDovoPlannerManagerView::OnEndChangeOperation(int /*operation*/, BOOL /*bResult*/) {}

void CDovoPlannerManagerView::OnDblClkPlanner(UINT /*flags*/, int /*x*/, int /*y*/) {}

void CDovoPlannerManagerView::OnKeyDownPlanner(UINT /*virtualKey*/, UINT /*repeatCount*/, UINT /*flags*/) {}

void CDovoPlannerManagerView::OnSelectTimeInterval(const COleDateTime& /*start*/, const COleDateTime& /*finish*/) {}

BOOL CDovoPlannerManagerView::OnClickUpDownIcon(BOOL /*bUp*/) { return FALSE; }

BOOL CDovoPlannerManagerView::OnClickDayCaption() { return FALSE; }

BOOL CDovoPlannerManagerView::OnClickWeekCaption() { return FALSE; }

void CDovoPlannerManagerView::OnTypeChanged(int /*oldType*/, int /*newType*/) {}

void CDovoPlannerManagerView::OnDateChanged() {}

void CDovoPlannerManagerView::OnResourceIDChanged() {}

BOOL CDovoPlannerManagerView::GetUserColors(int /*key*/, const COleDateTime& /*start*/, const COleDateTime& /*end*/,
                                            PlannerUserColors& /*colours*/) {
  // The colours argument is left as the caller passed it.
  return FALSE;
}

LRESULT CDovoPlannerManagerView::OnAddAppointmentMessage(WPARAM, LPARAM lParam) {
  return OnAddAppointment(AppointmentOf(lParam));
}

LRESULT CDovoPlannerManagerView::OnBeforeUpdateAppointmentMessage(WPARAM, LPARAM lParam) {
  return OnBeforeUpdateAppointment(AppointmentOf(lParam));
}

LRESULT CDovoPlannerManagerView::OnUpdateAppointmentMessage(WPARAM, LPARAM lParam) {
  OnUpdateAppointment(AppointmentOf(lParam));
  return 0;
}

LRESULT CDovoPlannerManagerView::OnUpdatedAllAppointmentsMessage(WPARAM, LPARAM) {
  OnAllAppointmentsUpdated();
  return 0;
}

LRESULT CDovoPlannerManagerView::OnRemoveAppointmentMessage(WPARAM, LPARAM lParam) {
  return OnRemoveAppointment(AppointmentOf(lParam));
}

LRESULT CDovoPlannerManagerView::OnRemoveAllAppointmentsMessage(WPARAM, LPARAM) {
  OnAllAppointmentsRemoved();
  return 0;
}

LRESULT CDovoPlannerManagerView::OnBeforeSelectAppointmentMessage(WPARAM wParam, LPARAM lParam) {
  // The sense is turned round: TRUE, the default, is sent back as 0 and a refusal as -1. An
  // override returns a plain BOOL and needn't know this.
  return OnBeforeSelectAppointment(AppointmentOf(lParam), static_cast<BOOL>(wParam)) ? 0 : -1;
}

LRESULT CDovoPlannerManagerView::OnSelectAppointmentMessage(WPARAM wParam, LPARAM lParam) {
  OnSelectAppointment(AppointmentOf(lParam), static_cast<BOOL>(wParam));
  return 0;
}

LRESULT CDovoPlannerManagerView::OnTypeChangedMessage(WPARAM wParam, LPARAM lParam) {
  // wParam carries the old type and lParam the new one.
  OnTypeChanged(static_cast<int>(wParam), static_cast<int>(lParam));
  return 0;
}

LRESULT CDovoPlannerManagerView::OnDateChangedMessage(WPARAM, LPARAM) {
  OnDateChanged();
  return 0;
}

LRESULT CDovoPlannerManagerView::OnResourceIDChangedMessage(WPARAM, LPARAM) {
  OnResourceIDChanged();
  return 0;
}

LRESULT CDovoPlannerManagerView::OnDblClkMessage(WPARAM wParam, LPARAM lParam) {
  // The position is packed in two 16-bit halves. The cast to short keeps the sign: a half of
  // 0xFFFB gives -5, where LOWORD alone would give 65531.
  OnDblClkPlanner(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  return 0;
}

LRESULT CDovoPlannerManagerView::OnKeyDownMessage(WPARAM wParam, LPARAM lParam) {
  // Splits lParam as WM_KEYDOWN packs it, repeat count low and flags high: 0x01500001 gives a
  // count of 1 and flags of 0x0150.
  OnKeyDownPlanner(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
  return 0;
}

LRESULT CDovoPlannerManagerView::OnUpDownIconClickMessage(WPARAM wParam, LPARAM) {
  // Here TRUE becomes 1, the reverse of the select and change questions; the two caption clicks
  // below do the same.
  return OnClickUpDownIcon(wParam == kUpIconHit) ? 1 : 0;
}

LRESULT CDovoPlannerManagerView::OnDayCaptionClickMessage(WPARAM, LPARAM) { return OnClickDayCaption() ? 1 : 0; }

LRESULT CDovoPlannerManagerView::OnWeekCaptionClickMessage(WPARAM, LPARAM) { return OnClickWeekCaption() ? 1 : 0; }

LRESULT CDovoPlannerManagerView::OnDropAppointmentsMessage(WPARAM, LPARAM) {
  OnDropAppointments();
  return 0;
}

LRESULT CDovoPlannerManagerView::OnDragAppointmentsMessage(WPARAM wParam, LPARAM) {
  OnDragAppointments(static_cast<DROPEFFECT>(wParam));
  return 0;
}

LRESULT CDovoPlannerManagerView::OnBeginChangeOperationMessage(WPARAM wParam, LPARAM) {
  // As with selecting, TRUE goes back as 0 and FALSE as -1, so the default lets the operation
  // begin.
  return OnBeginChangeOperation(static_cast<int>(wParam)) ? 0 : -1;
}

LRESULT CDovoPlannerManagerView::OnEndChangeOperationMessage(WPARAM wParam, LPARAM lParam) {
  // wParam is the operation, as in the begin message, and lParam its result.
  OnEndChangeOperation(static_cast<int>(wParam), static_cast<BOOL>(lParam));
  return 0;
}
