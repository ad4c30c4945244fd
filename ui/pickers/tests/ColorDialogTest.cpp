/*
 * Puts the display depth at 4 bits, so that the system's colour dialog comes up, and runs the
 * dialog modally once for OK and once for Cancel. A CBT hook on this thread notices the dialog's
 * activation and starts a timer, whose callback fills in the fields and posts the button while
 * DoModal still pumps messages. Hook and timer callbacks get no object, so the answer sits in
 * static members and one answer object at a time can be in use.
 */
#include <afxwin.h>
#include <colordlg.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/pickers/CDovoColorDialog.h"

namespace {

// Answers the system's colour dialog as a user would once it shows: types
// the colour into its red, green and blue fields and presses OK, or leaves
// them and presses Cancel.
class SystemColorDialogAnswer {
 public:
  SystemColorDialogAnswer(COLORREF color, int button) {
    s_color = color;
    s_button = button;
    s_seen = FALSE;
    m_hook = ::SetWindowsHookExW(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
  }
  ~SystemColorDialogAnswer() { ::UnhookWindowsHookEx(m_hook); }
  SystemColorDialogAnswer(const SystemColorDialogAnswer&) = delete;
  SystemColorDialogAnswer& operator=(const SystemColorDialogAnswer&) = delete;

  static BOOL s_seen;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
      const auto window = reinterpret_cast<HWND>(wParam);
      // A red field tells the colour dialog from other windows activated on this thread, and
      // s_seen lets a single activation start the timer.
      if (::GetDlgItem(window, COLOR_RED) != nullptr && !s_seen) {
        s_seen = TRUE;
        s_dialog = window;
        ::SetTimer(nullptr, 0, 10, Answer);
      }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static void CALLBACK Answer(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    if (s_button == IDOK) {
      ::SetDlgItemInt(s_dialog, COLOR_RED, GetRValue(s_color), FALSE);
      ::SetDlgItemInt(s_dialog, COLOR_GREEN, GetGValue(s_color), FALSE);
      ::SetDlgItemInt(s_dialog, COLOR_BLUE, GetBValue(s_color), FALSE);
    }
    ::PostMessageW(s_dialog, WM_COMMAND, s_button, 0);
  }

  static COLORREF s_color;
  static int s_button;
  static HWND s_dialog;
  HHOOK m_hook;
};

BOOL SystemColorDialogAnswer::s_seen = FALSE;
COLORREF SystemColorDialogAnswer::s_color = 0;
int SystemColorDialogAnswer::s_button = IDOK;
HWND SystemColorDialogAnswer::s_dialog = nullptr;

// Below 8 bits per pixel the system's dialog stands in.
TEST(ColorDialogTest, TheSystemDialogChoosesAndItsButtonDecides) {
  const int savedBits = dovoGlobalData.m_bitsPerPixel;
  dovoGlobalData.m_bitsPerPixel = 4;
  struct Case {
    int button;
    INT_PTR result;
    COLORREF expected;
  };
  const COLORREF initial = RGB(10, 20, 30);
  const COLORREF typed = RGB(200, 100, 50);
  const Case cases[] = {{IDOK, IDOK, typed}, {IDCANCEL, IDCANCEL, initial}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    CDovoColorDialog dialog(initial);
    SystemColorDialogAnswer answer(typed, c.button);
    // EXPECT instead of ASSERT lets a failing case run on to the line that restores the global
    // depth.
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_TRUE(SystemColorDialogAnswer::s_seen);
    EXPECT_EQ(dialog.GetColor(), c.expected);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
  }
  dovoGlobalData.m_bitsPerPixel = savedBits;
}

}  // namespace
