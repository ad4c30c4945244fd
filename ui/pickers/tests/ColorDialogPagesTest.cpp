/*
 * Runs the colour dialog and checks that its standard page, custom page, swatch and result agree
 * on one colour. Most tests go through RunWith, which starts the modal loop and performs the
 * test's steps inside it. The steps read or drive the pages and then end the dialog, and what must
 * be checked afterwards is carried out in local variables. The pick tests add a second, nested
 * loop, entered by the pick button and reached by a timer. The copy tests use a modeless dialog
 * and hand it key messages directly.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mail/net/tests/win32/HostClipboard.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/ClipboardContent.h"
#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/pickers/CDovoColorDialog.h"
#include "ui/pickers/CDovoColorPage1.h"
#include "ui/pickers/CDovoColorPage2.h"
#include "ui/pickers/CDovoPropertySheetCtrl.h"

namespace {

using wintest::ModalDriver;

// Runs the dialog modally with the steps inside its loop; the steps end it.
INT_PTR RunWith(CDovoColorDialog& dialog, const std::function<void()>& steps) {
  // The driver has to exist before DoModal, which blocks until the dialog ends. Checking ran()
  // afterwards matters because steps that were skipped would take their expectations with them and
  // the test would pass.
  ModalDriver driver(ModalDriver::Awaited::dialog, [&steps](HWND) { steps(); });
  const INT_PTR result = dialog.DoModal();
  EXPECT_TRUE(driver.ran());
  return result;
}

CString ItemText(CWnd& window, UINT id) {
  CString text;
  window.GetDlgItem(static_cast<int>(id))->GetWindowText(text);
  return text;
}

// A property page's window is created when the page is first activated, so page 1 is activated
// before its controls are used. This also leaves the custom page in front, and callers that need
// the standard page go back to page 0.
CDovoColorPage2& CustomPage(CDovoColorDialog& dialog) {
  dialog.GetSheet()->SetActivePage(1);
  return *dialog.GetCustomPage();
}

TEST(ColorDialogPagesTest, TheDialogOpensOnTheCurrentColourInBothPagesAndTheSwatch) {
  CDovoColorDialog dialog(RGB(255, 0, 0));
  const INT_PTR result = RunWith(dialog, [&dialog] {
    EXPECT_EQ(dialog.GetSwatch().GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(dialog.GetSwatch().GetReferenceColor(), RGB(255, 0, 0));
    CDovoColorPage1& standard = *dialog.GetStandardPage();
    EXPECT_EQ(standard.m_hexpicker.GetColor(), RGB(255, 0, 0));
    CDovoColorPage2& custom = CustomPage(dialog);
    EXPECT_EQ(ItemText(custom, CDovoColorPage2::kRedId), CString(L"255"));
    EXPECT_EQ(ItemText(custom, CDovoColorPage2::kGreenId), CString(L"0"));
    // Pure red has a luminance of one half, and 0.5 * 255 = 127.5 is shown rounded as 128.
    EXPECT_EQ(ItemText(custom, CDovoColorPage2::kLuminanceEditId), CString(L"128"));
    const wintest::MemoryCanvas screen = wintest::captureWindow(dialog.GetSafeHwnd());
    if (screen.valid()) {
      EXPECT_TRUE(wintest::savePng(screen, TEST_OUTPUT_DIR "/color-dialog-custom.png"));
    }
    dialog.GetSheet()->SetActivePage(0);
    dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const wintest::MemoryCanvas standardShot = wintest::captureWindow(dialog.GetSafeHwnd());
    if (standardShot.valid()) {
      EXPECT_TRUE(wintest::savePng(standardShot, TEST_OUTPUT_DIR "/color-dialog.png"));
    }
    dialog.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
}

// The library's setting for its own dialogs decides whether the dialog,
// its sheet and both pages paint in the look, the sheet then with the
// library's tabs.
TEST(ColorDialogPagesTest, TheLibrarysDialogSettingStylesTheDialogItsSheetAndItsPages) {
  // The setting is global to the process, so the old value is put back at the end for the tests
  // that follow.
  const BOOL saved = dovoGlobalData.m_dialogsUseLook;
  for (const BOOL useLook : {FALSE, TRUE}) {
    SCOPED_TRACE(useLook ? "in the look" : "plain");
    // Set before the dialog is constructed, so that the dialog, sheet and pages are made under the
    // setting being tested.
    dovoGlobalData.m_dialogsUseLook = useLook;
    CDovoColorDialog dialog(RGB(255, 0, 0));
    RunWith(dialog, [&dialog, useLook] {
      EXPECT_EQ(useLook, dialog.IsVisualManagerStyle());
      CDovoPropertySheetCtrl* sheet = dialog.GetSheet();
      ASSERT_NE(nullptr, sheet);
      EXPECT_EQ(useLook, sheet->IsVisualManagerStyle());
      EXPECT_EQ(useLook ? CDovoPropertySheet::PropSheetLook_OneNoteTabs : CDovoPropertySheet::PropSheetLook_Tabs,
                sheet->m_look);
      EXPECT_EQ(useLook, dialog.GetStandardPage()->IsVisualManagerStyle());
      EXPECT_EQ(useLook, CustomPage(dialog).IsVisualManagerStyle());
      if (useLook) {
        const wintest::MemoryCanvas shot = wintest::captureWindow(dialog.GetSafeHwnd());
        if (shot.valid()) {
          EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/color-dialog-look.png"));
        }
      }
      dialog.EndDialog(IDCANCEL);
    });
  }
  dovoGlobalData.m_dialogsUseLook = saved;
}

TEST(ColorDialogPagesTest, ThePickButtonShowsTheEyeDropperBesideItsText) {
  // The dropper's liquid, a colour no button face or text has.
  const COLORREF liquid = RGB(0, 96, 224);
  CDovoColorDialog dialog(RGB(255, 0, 0));
  RunWith(dialog, [&dialog, liquid] {
    CWnd* pick = dialog.GetDlgItem(static_cast<int>(CDovoColorDialog::kPickButtonId));
    ASSERT_NE(nullptr, pick);
    pick->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const wintest::MemoryCanvas button = wintest::captureWindow(pick->GetSafeHwnd());
    ASSERT_TRUE(button.valid());
    EXPECT_TRUE(wintest::savePng(button, TEST_OUTPUT_DIR "/color-dialog-pick-button.png"));
    CRect client;
    pick->GetClientRect(client);
    // More than ten pixels of this colour show that the image was drawn, without fixing its exact
    // place or shape in the button.
    EXPECT_GT(button.countPixels(liquid, client), 10);
    dialog.EndDialog(IDCANCEL);
  });
}

TEST(ColorDialogPagesTest, AByteAbove255TypedShows255BelowZero0AndSaturationZeroIsJustAboveZero) {
  CDovoColorDialog dialog(RGB(10, 20, 30));
  // Starts outside the range of a saturation, so a value that was not read cannot pass for a
  // result.
  double saturation = -1;
  const INT_PTR result = RunWith(dialog, [&] {
    CDovoColorPage2& custom = CustomPage(dialog);
    // Setting the text makes the edit control notify its parent as typing does. The page has
    // therefore corrected the field and passed the colour on before the next line reads it.
    custom.SetDlgItemText(CDovoColorPage2::kRedId, L"256");
    EXPECT_EQ(ItemText(custom, CDovoColorPage2::kRedId), CString(L"255"));
    EXPECT_EQ(GetRValue(dialog.GetColor()), 255);
    EXPECT_EQ(dialog.GetStandardPage()->m_hexpicker.GetColor(), dialog.GetColor()) << "the standard page follows";
    // A negative number pasted in stops at the byte's other end.
    custom.SetDlgItemText(CDovoColorPage2::kGreenId, L"-5");
    EXPECT_EQ(ItemText(custom, CDovoColorPage2::kGreenId), CString(L"0"));
    EXPECT_EQ(GetGValue(dialog.GetColor()), 0);
    EXPECT_EQ(GetRValue(dialog.GetColor()), 255);

    custom.SetDlgItemText(CDovoColorPage2::kSaturationId, L"0");
    double hue = 0;
    double lightness = 0;
    // Read while the dialog is still open, because the controls' windows are gone once DoModal
    // returns.
    custom.m_wndHexColor.GetHLS(&hue, &lightness, &saturation);
    dialog.EndDialog(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  // A byte of 0 becomes half a step, 0.5 / 255 = 0.00196, while 255 becomes exactly 1.
  EXPECT_NEAR(saturation, 0.5 / 255, 1e-9);
  EXPECT_NEAR(CDovoColorPage2::ByteToHLS(0), 0.00196, 1e-5);
  EXPECT_DOUBLE_EQ(CDovoColorPage2::ByteToHLS(255), 1.0);
}

// The first click of a double click has chosen the colour under it.
TEST(ColorDialogPagesTest, ADoubleClickOnTheHexagonEndsWithOKAndOnTheLuminanceBarDoesNot) {
  CDovoColorDialog hexagonDialog(RGB(0, 0, 0));
  COLORREF chosen = 0;
  const INT_PTR hexagon = RunWith(hexagonDialog, [&] {
    CDovoColorPickerCtrl& picker = hexagonDialog.GetStandardPage()->m_hexpicker;
    ASSERT_GT(picker.GetCellCount(), 7);
    const CPoint at = picker.GetCell(7)->GetCentre();
    // Remembered now, so that the result can be compared after the dialog has closed.
    chosen = picker.GetCell(7)->GetColor();
    picker.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    picker.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    // Windows sends a double click as down, up, double click, and the test repeats that order so
    // that the first click can choose the cell.
    picker.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    wintest::pumpPendingMessages();
    // An ended dialog is hidden, so a visible one means that the double click did not close it.
    // Cancelling it then turns a hang into a failed comparison with IDOK.
    if (hexagonDialog.GetSafeHwnd() != nullptr && ::IsWindowVisible(hexagonDialog.GetSafeHwnd())) {
      hexagonDialog.EndDialog(IDCANCEL);
    }
  });
  EXPECT_EQ(hexagon, IDOK);
  EXPECT_EQ(hexagonDialog.GetColor(), chosen);

  CDovoColorDialog barDialog(RGB(0, 0, 0));
  BOOL stillOpen = FALSE;
  const INT_PTR bar = RunWith(barDialog, [&] {
    CDovoColorPickerCtrl& picker = CustomPage(barDialog).m_wndLum;
    picker.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 20));
    wintest::pumpPendingMessages();
    // Taken before the test's own EndDialog, which would hide the window as well.
    stillOpen = ::IsWindowVisible(barDialog.GetSafeHwnd());
    barDialog.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(bar, IDCANCEL);
  EXPECT_TRUE(stillOpen);
}

// Down below the hexagon's lowest cell reaches the greys; back from the
// first grey comes to the hexagon's first ring.
TEST(ColorDialogPagesTest, ArrowKeysCrossBetweenTheHexagonAndTheGreysOfTheStandardPage) {
  CDovoColorDialog dialog(RGB(0, 0, 0));
  RunWith(dialog, [&dialog] {
    CDovoColorPage1& page = *dialog.GetStandardPage();
    CDovoColorPickerCtrl& hexagon = page.m_hexpicker;
    CDovoColorPickerCtrl& greys = page.m_hexpickerGreyScale;
    // 127 cells are a centre with six rings around it: 1 + 6 + 12 + 18 + 24 + 30 + 36.
    ASSERT_EQ(hexagon.GetCellCount(), 127);
    ASSERT_EQ(greys.GetCellCount(), 17);
    // The lowest cell: nothing lies below it.
    int lowest = 0;
    for (int index = 1; index < hexagon.GetCellCount(); ++index) {
      // The strict comparison keeps the first of several cells that lie equally low.
      if (hexagon.GetCell(index)->GetCentre().y > hexagon.GetCell(lowest)->GetCentre().y) lowest = index;
    }
    // Setting the cell's colour makes it the current one, and the arrow key moves from there.
    hexagon.SetColor(hexagon.GetCell(lowest)->GetColor());
    hexagon.SetFocus();
    // The key is sent to the picker itself, so the dialog's own keyboard navigation in the message
    // loop does not take the arrow first.
    hexagon.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(::GetFocus(), greys.GetSafeHwnd());
    EXPECT_EQ(dialog.GetColor(), RGB(255, 255, 255)) << "the first grey";
    EXPECT_EQ(greys.GetColor(), RGB(255, 255, 255));

    greys.SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(::GetFocus(), hexagon.GetSafeHwnd());
    EXPECT_EQ(dialog.GetColor(), hexagon.GetCell(1)->GetColor()) << "ring 1, east of the centre";
    EXPECT_EQ(hexagon.GetColor(), hexagon.GetCell(1)->GetColor());
    dialog.EndDialog(IDCANCEL);
  });
}

// What the pick's loop meets while it runs.
std::function<void()> g_duringPick;

// A timer without a window has no place for user data, so the steps come from the global function.
// The timer is stopped first, which makes it fire once even if the steps take longer than its
// interval.
void CALLBACK DuringPick(HWND, UINT, UINT_PTR timer, DWORD) {
  ::KillTimer(nullptr, timer);
  g_duringPick();
}

TEST(ColorDialogPickTest, EscapeRestoresTheColourOfThePicksStartAndEnterKeepsThePickedOne) {
  const struct {
    const char* name;
    WPARAM key;
    COLORREF expected;
  } cases[] = {{"Escape", VK_ESCAPE, RGB(1, 2, 3)}, {"Enter", VK_RETURN, RGB(200, 100, 50)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SandboxedApplication application;
    CDovoColorDialog dialog(RGB(0, 0, 0));
    BOOL picking = FALSE;
    RunWith(dialog, [&] {
      // Differs from the black the dialog was built with, so Escape can be seen to go back to the
      // start of the pick and not to the start of the dialog.
      dialog.SetNewColor(RGB(1, 2, 3));
      g_duringPick = [&] {
        picking = dialog.IsPicking();
        dialog.SetNewColor(RGB(200, 100, 50));
        // Posted, not sent, so that the pick's own loop fetches the key from the queue.
        dialog.PostMessage(WM_KEYDOWN, c.key, 0);
      };
      ::SetTimer(nullptr, 0, 10, DuringPick);
      // This call returns when the pick is over. The timer must be set before it, as nothing after
      // it runs while the pick lasts.
      dialog.SendMessage(WM_COMMAND, CDovoColorDialog::kPickButtonId);
      EXPECT_FALSE(dialog.IsPicking());
      // Both cases end with OK, so the final colour depends on the key pressed during the pick
      // alone.
      dialog.EndDialog(IDOK);
    });
    EXPECT_TRUE(picking);
    EXPECT_EQ(dialog.GetColor(), c.expected);
  }
}

// Refuses the pick's window over the desktop.
class RefusedScreenWindow {
 public:
  // The hook covers the current thread only, and it lasts as long as the object.
  RefusedScreenWindow() { m_hook = ::SetWindowsHookExW(WH_CBT, Hook, nullptr, ::GetCurrentThreadId()); }
  ~RefusedScreenWindow() { ::UnhookWindowsHookEx(m_hook); }
  // A copy would remove the same hook a second time.
  RefusedScreenWindow(const RefusedScreenWindow&) = delete;
  RefusedScreenWindow& operator=(const RefusedScreenWindow&) = delete;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
      const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
      // A nonzero result for HCBT_CREATEWND makes the window's creation fail. Only popups with the
      // tool window style are refused, so other windows can still be made meanwhile.
      if ((create->dwExStyle & WS_EX_TOOLWINDOW) != 0 && (create->style & WS_POPUP) != 0) return 1;
    }
    // The first argument is ignored by Windows, so this static function does not need the stored
    // handle.
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }
  HHOOK m_hook;
};

TEST(ColorDialogPickTest, APickWhoseWindowCannotBeMadeLeavesPickingModeAndAQuitReachesTheOuterLoop) {
  SandboxedApplication application;
  CDovoColorDialog dialog(RGB(0, 0, 0));
  // Both flags start at the opposite of what is expected, so steps that did not run would fail the
  // test.
  BOOL pickingAfterRefusal = TRUE;
  BOOL quitPassedOn = FALSE;
  RunWith(dialog, [&] {
    {
      // The inner block limits the refusal to the first pick. The hook is gone before the next one
      // starts.
      RefusedScreenWindow refused;
      dialog.SendMessage(WM_COMMAND, CDovoColorDialog::kPickButtonId);
      pickingAfterRefusal = dialog.IsPicking();
    }
    // A pick still running would stop this one from starting.
    BOOL started = FALSE;
    g_duringPick = [&] {
      started = dialog.IsPicking();
      dialog.PostMessage(WM_KEYDOWN, VK_RETURN, 0);
    };
    ::SetTimer(nullptr, 0, 10, DuringPick);
    dialog.SendMessage(WM_COMMAND, CDovoColorDialog::kPickButtonId);
    EXPECT_TRUE(started);
    // A quit arriving during the pick has to end the pick's loop and be posted again, with its
    // exit code, for the loop outside.
    g_duringPick = [] { ::PostQuitMessage(7); };
    ::SetTimer(nullptr, 0, 10, DuringPick);
    dialog.SendMessage(WM_COMMAND, CDovoColorDialog::kPickButtonId);
    MSG quit = {};
    // PM_REMOVE takes the quit out of the queue, so the dialog's modal loop does not see it. The 7
    // shows that the exit code survived.
    quitPassedOn = ::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && quit.wParam == 7;
    EXPECT_FALSE(dialog.IsPicking());
    dialog.EndDialog(IDCANCEL);
  });
  EXPECT_FALSE(pickingAfterRefusal);
  EXPECT_TRUE(quitPassedOn);
}

// The key pressed in the dialog with Ctrl held.
void PressWithCtrl(wintest::InputSeam& seam, CDialog& dialog, MSG& press) {
  // A key message does not say whether Ctrl is down, so the seam holds the key while the message
  // is handled. No loop runs, so PreTranslateMessage is called here in its place. The release lets
  // the next key start without Ctrl.
  seam.press(VK_CONTROL);
  dialog.PreTranslateMessage(&press);
  seam.release(VK_CONTROL);
}

// A modeless dialog: the held Ctrl comes from the input seam, which holds
// the timers a modal driver would need.
TEST(ColorDialogCopyTest, CtrlCAndCtrlInsertCopyTheNewColourAsText) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  CDovoColorDialog dialog(RGB(255, 0, 0));
  ASSERT_TRUE(dialog.Create(CDovoColorDialog::IDD, nullptr));
  for (const WPARAM key : {WPARAM('C'), WPARAM(VK_INSERT)}) {
    SCOPED_TRACE(key);
    // Emptied for each key, so the text copied by Ctrl+C cannot make Ctrl+Insert pass.
    ASSERT_TRUE(wintest::emptyClipboard(dialog.GetSafeHwnd()));
    MSG press = {dialog.GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}};
    dialog.PreTranslateMessage(&press);
    EXPECT_EQ(wintest::clipboardText(dialog.GetSafeHwnd()), L"") << "without Ctrl nothing is copied";
    PressWithCtrl(seam, dialog, press);
    EXPECT_EQ(wintest::clipboardText(dialog.GetSafeHwnd()), L"RGB (255, 0, 0)");
  }
  dialog.DestroyWindow();
}

// What the dialog copies is what any other program on the display pastes.
TEST(ColorDialogCopyTest, TheCopiedColourIsTheTextTheHostReads) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  CDovoColorDialog dialog(RGB(255, 0, 0));
  ASSERT_TRUE(dialog.Create(CDovoColorDialog::IDD, nullptr));
  for (const WPARAM key : {WPARAM('C'), WPARAM(VK_INSERT)}) {
    SCOPED_TRACE(key);
    // Known text goes in first, so what the host reads afterwards must come from this copy and not
    // from the previous key's.
    ASSERT_TRUE(wintest::putClipboardText(dialog.GetSafeHwnd(), L"before the copy"));
    MSG press = {dialog.GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}};
    PressWithCtrl(seam, dialog, press);
    EXPECT_EQ(HostClipboard::text("color-dialog-clipboard.txt", "before the copy"), "RGB (255, 0, 0)");
  }
  dialog.DestroyWindow();
}

}  // namespace
