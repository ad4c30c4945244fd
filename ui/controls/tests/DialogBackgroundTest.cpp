/*
 * Creates real dialogs and checks three things: who paints the background, what OK and Cancel do,
 * and which size messages reach the platform's default handling. Painting is tested by sending an
 * erase message with a memory canvas, then reading the calls noted by the recording look, the
 * default messages noted by the dialog and the pixels. Closing is tested with host windows that
 * count the close requests they get, both for a plain parent and for a dialog in the popup of an
 * edit. Options for the look, the backstage mode and the background picture are set before the
 * dialog is created, and the records are cleared afterwards so that only the tested message
 * counts.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoParentEditPtr.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/ReskinResourceIds.h"

namespace dialogtest {
namespace {

using DialogBackgroundTest = DialogTest;
using DialogClosingTest = DialogTest;
using DialogSizeTest = DialogTest;

// Builds the argument text a fill of the whole client area should have left in the recording look.
// It uses the look's own describing functions, window first and rectangle second, so the two texts
// can be compared directly.
std::string Described(CWnd& dialog) {
  CRect client;
  dialog.GetClientRect(client);
  return wintest::RecordingLook::describe(&dialog) + " " + wintest::RecordingLook::describe(client);
}

struct BackgroundCase {
  const char* name;
  BOOL lookStyle, backstage, white;
  // The look's fill expected, or none; whether the platform's erasing runs.
  const char* lookFill;
  bool platform;
  COLORREF corner;
};

// Marks a corner that is not checked. No colour made by RGB can equal it, because RGB leaves the
// highest byte zero.
const COLORREF kAnyColour = CLR_INVALID;

// Exactly one source paints in each row. Backstage mode changes which fill the look is asked for,
// and the white background bypasses both the look and the platform.
const BackgroundCase kBackgroundCases[] = {
    {"look", TRUE, FALSE, FALSE, "OnFillDialog", false, kAnyColour},
    {"platform", FALSE, FALSE, FALSE, nullptr, true, kAnyColour},
    {"backstage", TRUE, TRUE, FALSE, "OnFillWhiteDialog", false, kAnyColour},
    {"white", TRUE, FALSE, TRUE, nullptr, false, RGB(255, 255, 255)},
};

TEST_F(DialogBackgroundTest, TheBackgroundComesFromTheLookThePlatformOrWhite) {
  for (const BackgroundCase& test : kBackgroundCases) {
    SCOPED_TRACE(test.name);
    ProbeDialog dialog(IDD_RESKIN_CONTROLS);
    if (test.lookStyle) dialog.EnableVisualManagerStyle();
    if (test.backstage) dialog.m_Impl.EnableBackstageMode();
    ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
    dialog.SetWhiteBackground(test.white);
    // Creating the dialog may already have painted it, so both records start empty for the one
    // erase message below.
    m_look.clear();
    dialog.m_defaultMessages.clear();

    CRect client;
    dialog.GetClientRect(client);
    // The message carries the device context in its first parameter, and a nonzero answer says
    // that the background is done. That answer is expected in all rows, whoever paints.
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(
        client.Size(), [&](HDC dc) { EXPECT_TRUE(dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc))); });
    // Both fills are counted in each row, so a call of the wrong one fails as well as a missing
    // call.
    for (const char* fill : {"OnFillDialog", "OnFillWhiteDialog"}) {
      const bool expected = test.lookFill != nullptr && std::string(fill) == test.lookFill;
      EXPECT_EQ(m_look.count(fill), expected ? 1 : 0) << fill;
      if (expected) {
        EXPECT_EQ(m_look.lastArguments(fill), Described(dialog));
      }
    }
    EXPECT_EQ(dialog.DefaultCount(WM_ERASEBKGND), test.platform ? 1 : 0);
    if (test.corner != kAnyColour) {
      EXPECT_EQ(canvas.pixel(0, 0), test.corner);
    }
    dialog.DestroyWindow();
  }
}

TEST_F(DialogBackgroundTest, ALookThatDoesNotFillLeavesItToThePlatform) {
  // The look now reports that it did not fill. The dialog must then pass the erase message on
  // once, or its background would stay unpainted.
  m_look.m_fillDialog = FALSE;
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  dialog.EnableVisualManagerStyle();
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
  dialog.m_defaultMessages.clear();
  wintest::renderDrawing({10, 10}, [&](HDC dc) { dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)); });
  EXPECT_EQ(dialog.DefaultCount(WM_ERASEBKGND), 1);
  dialog.DestroyWindow();
}

// A solid bitmap of the size given.
HBITMAP SolidBitmap(SIZE size, COLORREF colour) {
  CClientDC screen(nullptr);
  CBitmap bitmap;
  // Made to match the screen and not the memory context: a new memory context holds a monochrome
  // bitmap, and a bitmap compatible with it would lose the colour.
  bitmap.CreateCompatibleBitmap(&screen, size.cx, size.cy);
  CDC dc;
  dc.CreateCompatibleDC(&screen);
  CBitmap* old = dc.SelectObject(&bitmap);
  dc.FillSolidRect(0, 0, size.cx, size.cy, colour);
  dc.SelectObject(old);
  // Detaching hands the handle to the caller. Otherwise the local object would delete the bitmap
  // on return.
  return static_cast<HBITMAP>(bitmap.Detach());
}

struct PictureCase {
  const char* name;
  BOOL brush;
  // 0 tiles the bitmap, -1 puts it at the top left and 4 at the bottom right. 2 is a place that
  // touches neither of the two corners checked.
  int place;
  // Whether the look still fills, and the colour found at each corner.
  bool lookFills;
  COLORREF topLeft, bottomRight;
};

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// A tiled bitmap or a brush covers the whole area, so the look is not asked to fill. A single
// bitmap covers only its own spot, so the look still fills the rest and the bitmap has to remain
// visible on top.
const PictureCase kPictureCases[] = {
    {"tiled bitmap", FALSE, 0, false, kRed, kRed},
    {"bitmap at the bottom right", FALSE, 4, true, kAnyColour, kRed},
    {"bitmap at the top left", FALSE, -1, true, kRed, kAnyColour},
    {"brush under a corner bitmap", TRUE, 2, false, kBlue, kBlue},
};

TEST_F(DialogBackgroundTest, BrushesAndBitmapsCoverTheBackground) {
  for (const PictureCase& test : kPictureCases) {
    SCOPED_TRACE(test.name);
    ProbeDialog dialog(IDD_RESKIN_CONTROLS);
    dialog.EnableVisualManagerStyle();
    if (test.brush) dialog.m_brBkgr.CreateSolidBrush(kBlue);
    dialog.m_hBkgrBitmap = SolidBitmap({7, 5}, kRed);
    dialog.m_sizeBkgrBitmap = CSize(7, 5);
    dialog.m_nBkgrBitmapLocation = test.place;
    // Makes the dialog the owner of the bitmap, which is why the test never deletes it and can
    // check at the end that it is gone.
    dialog.m_bAutoDestroyBmp = TRUE;
    ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
    m_look.clear();

    CRect client;
    dialog.GetClientRect(client);
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(
        client.Size(), [&](HDC dc) { dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)); });
    EXPECT_EQ(m_look.count("OnFillDialog"), test.lookFills ? 1 : 0);
    if (test.topLeft != kAnyColour) {
      EXPECT_EQ(canvas.pixel(0, 0), test.topLeft);
    }
    if (test.bottomRight != kAnyColour) {
      EXPECT_EQ(canvas.pixel(client.right - 1, client.bottom - 1), test.bottomRight);
    }
    if (test.place == 0) {
      // Each pixel has to be red, including those of the tiles cut off at the right and bottom
      // edges.
      EXPECT_EQ(canvas.countPixels(kRed, client), client.Width() * client.Height());
    } else {
      // One whole copy, 35 pixels: this also catches a bitmap that is clipped or drawn twice,
      // which the corner colours alone would miss.
      EXPECT_EQ(canvas.countPixels(kRed, client), 7 * 5);
    }

    // Remembered before the window goes, because the dialog resets its own handle. GetObjectType
    // answers 0 for a handle that is no longer valid.
    const HBITMAP bitmap = dialog.m_hBkgrBitmap;
    dialog.DestroyWindow();
    // The dialog owned the bitmap.
    EXPECT_EQ(::GetObjectType(bitmap), 0u);
    EXPECT_EQ(dialog.m_hBkgrBitmap, nullptr);
  }
}

// A top-level window that notes the WM_CLOSE messages it gets.
struct ClosingHost {
  // Declared before the window, so it is initialized by the time the window can receive its first
  // message.
  int closes = 0;
  // The close message is counted and swallowed. Default handling would destroy the window together
  // with the dialog in it, and the checks that follow need both. The handler keeps a pointer to
  // this object, so a host must stay where it was created.
  wintest::TestWindow window{SIZE{400, 300}, [this](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
                               if (message == WM_CLOSE) {
                                 ++closes;
                                 return LRESULT{0};
                               }
                               return ::DefWindowProc(hWnd, message, wParam, lParam);
                             }};
};

struct ButtonCase {
  const char* name;
  UINT command;
  int hostCloses;
  BOOL dialogStays;
};

// In this mode the dialog is a page inside its parent. Cancel asks the parent to close, once, and
// leaves the dialog itself visible; OK neither closes the parent nor hides the dialog.
TEST_F(DialogClosingTest, InBackstageModeCancelClosesTheParentAndOkDoesNothing) {
  const ButtonCase cases[] = {{"OK", IDOK, 0, TRUE}, {"Cancel", IDCANCEL, 1, TRUE}};
  for (const ButtonCase& test : cases) {
    SCOPED_TRACE(test.name);
    ClosingHost host;
    ProbeDialog dialog(IDD_RESKIN_PANE);
    dialog.EnableVisualManagerStyle();
    dialog.m_Impl.EnableBackstageMode();
    ASSERT_TRUE(dialog.Create(IDD_RESKIN_PANE, CWnd::FromHandle(host.window.handle())));
    dialog.SendMessage(WM_COMMAND, test.command);
    // A posted close request arrives only when the queue is worked off, so the counts are read
    // after pumping.
    wintest::pumpPendingMessages();
    EXPECT_EQ(host.closes, test.hostCloses);
    EXPECT_EQ(dialog.IsWindowVisible(), test.dialogStays);
    dialog.DestroyWindow();
  }
}

TEST_F(DialogClosingTest, OutsideBackstageModeButtonsEndTheDialog) {
  for (UINT command : {IDOK, IDCANCEL}) {
    ClosingHost host;
    ProbeDialog dialog(IDD_RESKIN_PANE);
    ASSERT_TRUE(dialog.Create(IDD_RESKIN_PANE, CWnd::FromHandle(host.window.handle())));
    dialog.SendMessage(WM_COMMAND, command);
    wintest::pumpPendingMessages();
    EXPECT_EQ(host.closes, 0) << command;
    // Ending a dialog that was created without a modal loop only hides it, so the window still has
    // to be destroyed below.
    EXPECT_FALSE(dialog.IsWindowVisible()) << command;
    dialog.DestroyWindow();
  }
}

// An edit whose popup frame hosts a dialog, as the edit's dialog popup does.
struct EditPopup {
  ClosingHost owner;
  ClosingHost frame;
  CDovoEdit edit;
  ProbeDialog dialog{IDD_RESKIN_PANE};

  // Has to succeed before anything else is used. It links both ways: the edit knows its popup
  // dialog, and the dialog knows the edit.
  bool Open() {
    if (!edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 32), CWnd::FromHandle(owner.window.handle()), 100)) {
      return false;
    }
    edit.SetWindowText(_T("before"));
    if (!dialog.Create(IDD_RESKIN_PANE, CWnd::FromHandle(frame.window.handle()))) return false;
    edit.m_pWndPopupDlg = &dialog;
    // The tests never delete this link. After the dialog's window is destroyed, its pointer is
    // expected to be null.
    dialog.m_pParentEdit = new CDovoParentEditPtr(&edit);
    return true;
  }
  CString EditText() const {
    CString text;
    edit.GetWindowText(text);
    return text;
  }
};

// Both buttons take the same way: the edit forgets the dialog, the popup frame gets one close
// request and the edit's own parent gets none. No text is handed over, so even OK leaves the old
// one.
TEST_F(DialogClosingTest, ADialogInAnEditsPopupClosesThroughTheEdit) {
  for (UINT command : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(command);
    EditPopup popup;
    ASSERT_TRUE(popup.Open());
    popup.dialog.SendMessage(WM_COMMAND, command);
    wintest::pumpPendingMessages();
    EXPECT_EQ(popup.frame.closes, 1);
    EXPECT_EQ(popup.owner.closes, 0);
    EXPECT_EQ(popup.edit.m_pWndPopupDlg, nullptr);
    EXPECT_EQ(popup.EditText(), CString(_T("before")));
    // The popup frame ends the dialog, not the dialog itself.
    EXPECT_TRUE(popup.dialog.IsWindowVisible());
    popup.dialog.DestroyWindow();
    EXPECT_EQ(popup.dialog.m_pParentEdit, nullptr);
  }
}

struct LinkCloseCase {
  const char* name;
  LPCTSTR text;
  BOOL ok;
  LPCTSTR after;
};

// The edit takes the text only when there is one and it was accepted. A refusal or a null text
// keeps the old content, yet the popup closes in each case.
TEST_F(DialogClosingTest, TheLinkHandsTheEditAnAcceptedTextOnly) {
  const LinkCloseCase cases[] = {{"accepted text", _T("chosen"), TRUE, _T("chosen")},
                                 {"refused text", _T("chosen"), FALSE, _T("before")},
                                 {"accepted without text", nullptr, TRUE, _T("before")}};
  for (const LinkCloseCase& test : cases) {
    SCOPED_TRACE(test.name);
    EditPopup popup;
    ASSERT_TRUE(popup.Open());
    popup.dialog.m_pParentEdit->ClosePopupDialog(test.text, test.ok, 0);
    wintest::pumpPendingMessages();
    EXPECT_EQ(popup.EditText(), CString(test.after));
    EXPECT_EQ(popup.frame.closes, 1);
    popup.dialog.DestroyWindow();
  }
}

TEST_F(DialogClosingTest, TheLinkAnswersForTheEdit) {
  EditPopup popup;
  ASSERT_TRUE(popup.Open());
  CDovoClosePopupDialogImpl& link = *popup.dialog.m_pParentEdit;
  CString text;
  link.GetParentText(text);
  EXPECT_EQ(text, CString(_T("before")));
  CRect area;
  EXPECT_EQ(link.GetParentArea(area), &popup.edit);
  // The area is in the edit's own client coordinates: created from 10,10 to 150,32, it measures
  // 140 by 22 and starts at 0,0.
  EXPECT_EQ(area, CRect(0, 0, 140, 22));

  // In a mirrored window, converting a rectangle corner by corner can swap its left and right
  // sides. The area must still come back with left below right and the same width.
  popup.edit.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  EXPECT_EQ(link.GetParentArea(area), &popup.edit);
  EXPECT_LT(area.left, area.right);
  EXPECT_EQ(area.Width(), 140);

  link.Detach();
  EXPECT_EQ(popup.edit.m_pWndPopupDlg, nullptr);
  // Counted from zero again, so only a close caused after detaching could show up.
  popup.frame.closes = 0;
  // A detached edit closes no popup.
  link.ClosePopupDialog(nullptr, TRUE, 0);
  wintest::pumpPendingMessages();
  EXPECT_EQ(popup.frame.closes, 0);
  popup.dialog.DestroyWindow();
}

// The edit object exists but has no window. The link then reports no parent area, leaves the
// caller's text alone and accepts a close request without doing anything visible.
TEST_F(DialogClosingTest, TheLinkOfAGoneEditDoesNothing) {
  CDovoEdit edit;
  CDovoParentEditPtr link(&edit);
  CRect area(1, 2, 3, 4);
  EXPECT_EQ(link.GetParentArea(area), nullptr);
  CString text(_T("kept"));
  link.GetParentText(text);
  EXPECT_EQ(text, CString(_T("kept")));
  link.ClosePopupDialog(_T("x"), TRUE, 0);
}

TEST_F(DialogSizeTest, OnlyMaximizingMinimizingAndRestoringReachDefaultSizing) {
  struct Step {
    UINT type;
    int reaches;
  };
  // The steps run in order on one dialog, because the result depends on the state before.
  // Restoring reaches default handling after maximizing, but not when already restored and not
  // after minimizing.
  const Step steps[] = {{SIZE_RESTORED, 0}, {SIZE_MAXIMIZED, 1}, {SIZE_RESTORED, 1},
                        {SIZE_RESTORED, 0}, {SIZE_MINIMIZED, 1}, {SIZE_RESTORED, 0}};
  ProbeDialog dialog(IDD_RESKIN_CONTROLS);
  ASSERT_TRUE(dialog.Create(IDD_RESKIN_CONTROLS));
  for (size_t i = 0; i < std::size(steps); ++i) {
    dialog.m_defaultMessages.clear();
    // The size is the same in all steps, so only the kind of sizing can make the difference.
    dialog.SendMessage(WM_SIZE, steps[i].type, MAKELPARAM(300, 200));
    EXPECT_EQ(dialog.DefaultCount(WM_SIZE), steps[i].reaches) << "step " << i;
  }
  dialog.DestroyWindow();
}

}  // namespace
}  // namespace dialogtest
