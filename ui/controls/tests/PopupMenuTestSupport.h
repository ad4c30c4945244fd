#pragma once
#include <afxwin.h>

#include <vector>

#include "testing/win32/win32/DialogTemplate.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "ui/controls/CDovoDialog.h"

namespace dialogtest {

const UINT kOtherButtonId = 1002;
const UINT kEditId = 1003;
const UINT kCommandId = 32801;
// The dialog's place on the screen.
const CRect kDialogRect(100, 100, 400, 300);

// A dialog template in memory: the "other" push button and an edit.
class DialogTemplate : public wintest::DialogTemplate {
 public:
  explicit DialogTemplate(DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE)
      : wintest::DialogTemplate(style, 0, {0, 0, 150, 100}) {
    AddControl(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, {10, 60, 60, 74}, kOtherButtonId, kButton, L"Other");
    AddControl(WS_CHILD | WS_VISIBLE | WS_BORDER, {70, 60, 120, 74}, kEditId, kEdit);
  }
};

// Counts the command its menu or accelerator would run.
class CommandDialog : public CDovoDialog {
 public:
  int m_commandsRun = 0;

 protected:
  afx_msg void OnTestCommand() { ++m_commandsRun; }
  DECLARE_MESSAGE_MAP()
};

// What a dialog's message loop does with a message taken from the queue:
// the windows from its target up are offered it first; the rest is
// dispatched. Answers whether it was consumed.
bool deliver(HWND target, UINT message, WPARAM wParam, LPARAM lParam);
inline LPARAM pointParam(CPoint point) { return MAKELPARAM(point.x, point.y); }
bool received(const wintest::MessageRecorder& recorder, UINT message);
// A real click, as a mouse hook sees it.
void clickAt(CPoint screen);

}  // namespace dialogtest
