#pragma once
#include <afxdisp.h>
#include <afxole.h>
#include <afxwin.h>

// The planner window; the looks read its colours and fill mode, and a
// calendar linked to it takes drops of its appointments.
class CDovoPlannerManagerCtrl : public CWnd {
 public:
  // The format in which the planner's appointments travel.
  static CLIPFORMAT GetClipboardFormat();
  // Whether the data offers the planner's appointments.
  static BOOL CanDropData(COleDataObject* pDataObject);
  // Moves or copies the dropped appointments to the day. The appointments
  // themselves belong to the planner's own model: until it has one, nothing
  // is dropped.
  virtual BOOL DropAppointmentsOnDate(COleDataObject* pDataObject, DROPEFFECT dropEffect, const COleDateTime& date);

  // CLR_DEFAULT leaves the colour to the look.
  COLORREF backgroundColor = CLR_DEFAULT;
  // 0 and 1 fill time slots with the look's dither; others fill them solid.
  int timeSlotFillMode = 0;
  // Appointments cannot be changed, so no drop is offered.
  BOOL m_bReadOnly = FALSE;
};
