#pragma once
#include <afxwin.h>

#include <vector>

#include "testing/win32/win32/MessageRecorder.h"
#include "ui/controls/CDovoDialog.h"

namespace dialogtest {

const UINT kOtherButtonId = 1002;
const UINT kEditId = 1003;
const UINT kCommandId = 32801;
// The dialog's place on the screen.
const CRect kDialogRect(100, 100, 400, 300);

// A dialog template in memory: the "other" push button and an edit.
class DialogTemplate {
 public:
  explicit DialogTemplate(DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE) {
    const DLGTEMPLATE header = {style, 0, 2, 0, 0, 150, 100};
    add(&header, sizeof(header));
    words({0, 0, 0});  // no menu, the dialog class, no title
    while (m_words.size() % 2 != 0) m_words.push_back(0);
    const DLGITEMTEMPLATE button = {WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 10, 60, 50, 14,
                                    static_cast<WORD>(kOtherButtonId)};
    add(&button, sizeof(button));
    words({0xFFFF, 0x0080, 'O', 't', 'h', 'e', 'r', 0, 0});
    const DLGITEMTEMPLATE edit = {WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 70, 60, 50, 14, static_cast<WORD>(kEditId)};
    add(&edit, sizeof(edit));
    words({0xFFFF, 0x0081, 0, 0});
  }
  LPCDLGTEMPLATE get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }

 private:
  void add(const void* data, size_t size) {
    const auto* begin = static_cast<const WORD*>(data);
    m_words.insert(m_words.end(), begin, begin + size / sizeof(WORD));
  }
  void words(std::initializer_list<WORD> values) { m_words.insert(m_words.end(), values); }

  std::vector<WORD> m_words;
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
