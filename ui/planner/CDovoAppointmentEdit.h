#pragma once
#include <afxwin.h>

class CDovoAppointment;

// The edit that lies over an appointment while its description is typed in
// place. Enter, Tab and a loss of focus keep the text, Escape drops it; the
// appointment owns the edit and ends it.
class CDovoAppointmentEdit : public CEdit {
 public:
  explicit CDovoAppointmentEdit(CDovoAppointment* appointment) : appointment_(appointment) {}

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  afx_msg void OnKillFocus();
  DECLARE_MESSAGE_MAP()

 private:
  // Not owned: the appointment owns this edit.
  CDovoAppointment* appointment_;
};
