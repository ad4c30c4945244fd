/*
 * Checks what the browser host lets through to its browser and that clicks on its plain text
 * synthesize no input. The fixture creates the preview dialog on top of the shared host window,
 * and the tests hand messages straight to PreTranslateMessage or send WM_NOTIFY. For the second
 * test, a scoped counter takes the place of SendInput in the import slots and tallies the calls.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "app/shell/CdlgPreview.h"
#include "resources/app/ShellResourceIds.h"
#include "app/shell/tests/win32/BrowserHostTest.h"
#include "testing/win32/win32/ImportSlots.h"

namespace {

// Counts the program's calls of SendInput instead of letting them through.
class InputInjectionCounter {
 public:
  InputInjectionCounter() : m_slots(wintest::importSlotsOf(wintest::userFunction("SendInput"))) {
    s_calls = 0;
    wintest::pointImportSlots(m_slots, reinterpret_cast<void*>(&Count));
  }
  ~InputInjectionCounter() { wintest::pointImportSlots(m_slots, wintest::userFunction("SendInput")); }
  // A copy would put the real SendInput back when it is destroyed, while the first counter still
  // expects calls.
  InputInjectionCounter(const InputInjectionCounter&) = delete;
  InputInjectionCounter& operator=(const InputInjectionCounter&) = delete;

  static int calls() { return s_calls; }

 private:
  // It has SendInput's own signature, since callers reach it through the patched slot, and it
  // returns the full count, which reports that every event was inserted.
  static UINT WINAPI Count(UINT count, INPUT*, int) {
    ++s_calls;
    return count;
  }

  // Static because an import slot holds a plain function address with no object behind it; the
  // constructor zeroes it, so two counters must not live at once.
  static int s_calls;
  std::vector<void**> m_slots;
};

int InputInjectionCounter::s_calls = 0;

// The browser host, with the double as its browser, in a plain window.
class BrowserHostInput : public shelltest::BrowserHostTest {
 protected:
  void SetUp() override {
    BrowserHostTest::SetUp();
    // A failed ASSERT in the base leaves only the base's SetUp, so without this check the dialog
    // would be created on a missing parent.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(m_dialog.Create(IDD_PREVIEW, &m_parent));
    m_dialog.ShowWindow(SW_SHOW);
  }

  CdlgPreview m_dialog;
};

// What becomes of a message before it is dispatched.
enum class Fate {
  dropped,        // the host keeps it from the browser
  passedOn,       // it goes on to the browser as it is
  dialogsKeyRule  // the dialog's own key handling decides
};

TEST_F(BrowserHostInput, KeysThatWouldLeaveThePageAreBlankedButMouseMessagesKeepTheirKeyFlags) {
  // The flag cases are chosen to collide with key codes: MK_CONTROL is 8, like VK_BACK; left,
  // Shift and Ctrl make 1 + 4 + 8 = 13, like VK_RETURN; both buttons, Ctrl and the middle make 1 +
  // 2 + 8 + 16 = 27, like VK_ESCAPE. A host that looked at wParam without the message would blank
  // or drop them.
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    Fate fate;
    WPARAM wParamAfter;
  } cases[] = {
      {"Enter", WM_KEYDOWN, VK_RETURN, Fate::dialogsKeyRule, 0},
      {"Escape", WM_KEYDOWN, VK_ESCAPE, Fate::dialogsKeyRule, 0},
      {"Enter typed", WM_CHAR, '\r', Fate::dialogsKeyRule, 0},
      {"letter", WM_KEYDOWN, 'A', Fate::dialogsKeyRule, 'A'},
      {"Backspace", WM_KEYDOWN, VK_BACK, Fate::dropped, VK_BACK},
      {"Backspace typed", WM_CHAR, '\b', Fate::dropped, '\b'},
      {"right press", WM_RBUTTONDOWN, MK_RBUTTON, Fate::dropped, MK_RBUTTON},
      {"right double click", WM_RBUTTONDBLCLK, MK_RBUTTON, Fate::dropped, MK_RBUTTON},
      {"left double click", WM_LBUTTONDBLCLK, MK_LBUTTON, Fate::dropped, MK_LBUTTON},
      {"left press", WM_LBUTTONDOWN, MK_LBUTTON, Fate::passedOn, MK_LBUTTON},
      // Key flags of mouse messages that equal the key codes above.
      {"move, Ctrl held", WM_MOUSEMOVE, MK_CONTROL, Fate::passedOn, MK_CONTROL},
      {"drag, Ctrl and Shift held", WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT | MK_CONTROL, Fate::passedOn,
       MK_LBUTTON | MK_SHIFT | MK_CONTROL},
      {"both buttons and the middle, Ctrl held", WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON | MK_CONTROL | MK_MBUTTON,
       Fate::passedOn, MK_LBUTTON | MK_RBUTTON | MK_CONTROL | MK_MBUTTON},
      {"left release, Ctrl held", WM_LBUTTONUP, MK_CONTROL, Fate::passedOn, MK_CONTROL},
  };
  HWND browser = ::GetDlgItem(m_dialog.m_hWnd, IDC_PREVIEW_BROWSER);
  ASSERT_NE(browser, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MSG msg = {browser, c.message, c.wParam, MAKELPARAM(20, 20), 0, {}};
    const BOOL consumed = m_dialog.PreTranslateMessage(&msg);
    // For keys left to the dialog's own handling the return value is open; what counts there is
    // that Enter and Escape end with wParam 0 while a letter keeps its code.
    if (c.fate != Fate::dialogsKeyRule) {
      EXPECT_EQ(consumed != FALSE, c.fate == Fate::dropped);
    }
    EXPECT_EQ(msg.wParam, c.wParamAfter);
  }
  // Still shown after Enter and Escape, so neither key closed the host.
  EXPECT_TRUE(m_dialog.IsWindowVisible());
}

TEST_F(BrowserHostInput, ClicksInThePlainTextInjectNoInput) {
  InputInjectionCounter counter;
  for (UINT code : {NM_CLICK, NM_DBLCLK, NM_RCLICK, NM_RDBLCLK}) {
    SCOPED_TRACE(static_cast<int>(code));
    NMHDR header = {m_dialog.m_text.m_hWnd, IDC_PREVIEW_TEXT, code};
    EXPECT_EQ(m_dialog.SendMessage(WM_NOTIFY, IDC_PREVIEW_TEXT, reinterpret_cast<LPARAM>(&header)), 0);
  }
  EXPECT_EQ(InputInjectionCounter::calls(), 0);
}

}  // namespace
