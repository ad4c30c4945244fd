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
  // Deletes the edit once its window is gone. An edit that ends from inside
  // one of its own messages (its focus loss does) is deleted when that
  // message is done, so nothing runs on a deleted object.
  void Release();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnKillFocus();
  DECLARE_MESSAGE_MAP()

 private:
  // Not owned: the appointment owns this edit.
  CDovoAppointment* appointment_;
  int messageDepth_ = 0;
  bool released_ = false;
};
