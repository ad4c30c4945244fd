/*
 * Exercises the caption buttons a dialog gets when the look draws its caption: which are made,
 * where they sit, when they are enabled, and how they answer hit tests, hovering, pressing and
 * releasing. Each test sets the fields of m_look first and then opens a dialog, because OpenDialog
 * ends by sending the look-change message that makes the dialog read them. Results are read
 * straight from the dialog's m_Impl, from the calls the look recorded, or from the message queue.
 * Dialogs opened in a loop stay open until TearDown, so the cases of one test share a look but not
 * a window.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/DialogCaptionTest.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// These codes serve both as the identity of a button in the list and as the value the dialog
// returns from WM_NCHITTEST and receives in WM_NCMOUSEMOVE.
constexpr UINT kClose = CDovoFrameCaptionButton::kHitClose;
constexpr UINT kMaximize = CDovoFrameCaptionButton::kHitMaximize;
constexpr UINT kMinimize = CDovoFrameCaptionButton::kHitMinimize;
constexpr UINT kHelp = CDovoFrameCaptionButton::kHitHelp;

TEST_F(DialogCaptionTest, ButtonsFollowTheStyle) {
  struct Case {
    const char* name;
    DWORD style;
    BOOL lookDrawsCaption;
    // Compared in list order, so a case also fixes the sequence close, maximize, minimize, help.
    std::vector<UINT> hits;
  };
  const Case cases[] = {
      {"every box",
       WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | DS_CONTEXTHELP,
       TRUE,
       {kClose, kMaximize, kMinimize, kHelp}},
      {"system menu only", WS_SYSMENU, TRUE, {kClose}},
      {"minimize box", WS_SYSMENU | WS_MINIMIZEBOX, TRUE, {kClose, kMinimize}},
      {"context help", WS_SYSMENU | DS_CONTEXTHELP, TRUE, {kClose, kHelp}},
      {"boxes without a system menu", WS_MINIMIZEBOX | WS_MAXIMIZEBOX, TRUE, {}},
      {"system caption", WS_SYSMENU | WS_MINIMIZEBOX, FALSE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before OpenDialog: the buttons are built while the dialog opens, and changing the
    // field later has no effect until the next look-change message.
    m_look->m_ownerDrawCaption = c.lookDrawsCaption;
    CaptionTestDialog& dialog = OpenDialog(c.style);
    EXPECT_EQ(c.hits, ButtonHits(dialog.m_Impl));
  }
}

// The sheet asks for DS_CONTEXTHELP just as the dialogs above do, but only close and minimize may
// come out of it.
TEST_F(DialogCaptionTest, SheetGetsNoHelpButton) {
  CDovoPropertySheet sheet(L"Sheet");
  ASSERT_TRUE(sheet.CreateEx(0, AfxRegisterWndClass(0), L"Sheet",
                             WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_CONTEXTHELP,
                             CRect(40, 40, 340, 240), nullptr, 0));
  // The sheet is not opened through the fixture, so the two flags are set by hand and the buttons
  // rebuilt explicitly.
  sheet.m_Impl.m_bVisualManagerStyle = TRUE;
  sheet.m_Impl.m_bVisualManagerNCArea = TRUE;
  sheet.m_Impl.UpdateCaptionButtons();
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector<UINT>{kClose, kMinimize}), ButtonHits(sheet.m_Impl));
  sheet.DestroyWindow();
}

TEST_F(DialogCaptionTest, ButtonsLineUpLeftwardsFromTheCaptionsRightEdge) {
  const int captionHeight = ::GetSystemMetrics(SM_CYCAPTION);
  struct Case {
    const char* name;
    CSize size;
    // A button is never taller than the caption less 2 pixels; its width is left as the look gave
    // it.
    int expectedHeight;
  };
  const Case cases[] = {
      {"smaller than the caption", CSize(16, 14), std::min(14, captionHeight - 2)},
      {"taller than the caption", CSize(30, captionHeight + 10), captionHeight - 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_look->m_ncButtonSize = c.size;
    CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
    CRect window;
    dialog.GetWindowRect(window);
    const CPoint origin = ClientOrigin(dialog);
    // Button rectangles are relative to the window's top left corner, not to the screen or the
    // client area, so every edge here is measured from the window.
    const int captionBottom = origin.y - window.top;
    // Takes the right border to be as wide as the left one, which is the gap between the window
    // and its client area.
    const int captionRight = window.Width() - (origin.x - window.left);
    // Centres the button vertically. With a caption of 23, a height of 14 starts (23 - 14) / 2 = 4
    // below the caption's top, and a clipped height of 21 starts 1 below it.
    const int expectedTop = captionBottom - captionHeight + (captionHeight - c.expectedHeight) / 2;

    int right = captionRight;
    for (const UINT hit : {kClose, kMaximize, kMinimize}) {
      SCOPED_TRACE(hit);
      const CRect rect = Button(dialog.m_Impl, hit)->GetRect();
      EXPECT_EQ(CRect(right - c.size.cx, expectedTop, right, expectedTop + c.expectedHeight), rect);
      // The next button ends where this one starts, with no gap. From a right edge of 300 and a
      // width of 16 the buttons span 284-300, 268-284 and 252-268.
      right = rect.left;
    }
  }
}

TEST_F(DialogCaptionTest, LookThatPlacesTheButtonsKeepsThem) {
  m_look->m_layoutCaptionButtons = TRUE;
  CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU | WS_MINIMIZEBOX);
  CRect window;
  dialog.GetWindowRect(window);
  const CPoint origin = ClientOrigin(dialog);
  // The frame is equally thick on the left and at the top, so this one width gives the caption's
  // left, top and right edges.
  const int side = origin.x - window.left;
  const CRect caption(side, side, window.Width() - side, origin.y - window.top);
  EXPECT_EQ(::GetSystemMetrics(SM_CYCAPTION), caption.Height());
  EXPECT_EQ(wintest::RecordingLook::describe(&dialog) + " buttons=2 " + wintest::RecordingLook::describe(caption),
            m_look->lastArguments("OnLayoutCaptionButtons"));
  // A null rectangle and no question about the button size show that the default placement did not
  // run after the look had its turn.
  EXPECT_TRUE(Button(dialog.m_Impl, kClose)->GetRect().IsRectNull());
  EXPECT_EQ(0, m_look->count("GetNcBtnSize"));
}

TEST_F(DialogCaptionTest, ButtonStateFollowsTheSystemMenu) {
  CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | DS_CONTEXTHELP);
  // GetSystemMenu(FALSE) returns the window's own copy of the menu, so graying affects this dialog
  // alone. The dialog is not told of the change, hence the explicit update.
  dialog.GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  dialog.m_Impl.UpdateCaptionButtonsState();
  EXPECT_FALSE(Button(dialog.m_Impl, kClose)->m_bEnabled);
  EXPECT_TRUE(Button(dialog.m_Impl, kHelp)->m_bEnabled);

  // Without a system menu the state update has to remove the buttons altogether, not just disable
  // them.
  dialog.ModifyStyle(WS_SYSMENU, 0);
  dialog.m_Impl.UpdateCaptionButtonsState();
  EXPECT_TRUE(ButtonHits(dialog.m_Impl).empty());
}

TEST_F(DialogCaptionTest, HitTestNamesCaptionParts) {
  enum Where { kIcon, kTitle, kCloseButton, kClient };
  struct Case {
    const char* name;
    DWORD exStyle;
    Where where;
    LRESULT hit;
  };
  const Case cases[] = {
      {"icon", 0, kIcon, HTSYSMENU},
      {"tool window's icon", WS_EX_TOOLWINDOW, kIcon, HTCAPTION},
      {"title", 0, kTitle, HTCAPTION},
      {"close button", 0, kCloseButton, kClose},
      {"tool window's close button", WS_EX_TOOLWINDOW, kCloseButton, kClose},
      {"client area", 0, kClient, HTCLIENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU, c.exStyle);
    // A tool window has the small caption, so both the expected height and the probe points depend
    // on the extended style.
    const int captionHeight = ::GetSystemMetrics(c.exStyle & WS_EX_TOOLWINDOW ? SM_CYSMCAPTION : SM_CYCAPTION);
    EXPECT_EQ(captionHeight, dialog.m_Impl.GetCaptionHeight());
    const CPoint origin = ClientOrigin(dialog);
    CRect client;
    dialog.GetClientRect(client);
    const int captionMiddle = origin.y - captionHeight / 2;
    CPoint point;
    switch (c.where) {
      case kIcon:
        // Three pixels in from the left lies on the icon, if there is one; a tool window has none,
        // and the same point counts as plain caption.
        point = CPoint(origin.x + 3, captionMiddle);
        break;
      case kTitle:
        // A third of the way across is past the icon and well short of the close button at the
        // right.
        point = CPoint(origin.x + client.Width() / 3, captionMiddle);
        break;
      case kCloseButton:
        point = ScreenCentre(dialog, *Button(dialog.m_Impl, kClose));
        break;
      case kClient:
        point = origin + client.CenterPoint();
        break;
    }
    // WM_NCHITTEST carries screen coordinates, which is why all points above are built from the
    // client area's screen origin.
    EXPECT_EQ(c.hit, dialog.SendMessage(WM_NCHITTEST, 0, Packed(point)));
  }
}

TEST_F(DialogCaptionTest, HoverMakesAnEnabledButtonHot) {
  struct Case {
    const char* name;
    BOOL closeGrayed;
    BOOL popupMenuActive;
    BOOL becomesHot;
  };
  const Case cases[] = {
      {"enabled", FALSE, FALSE, TRUE},
      {"grayed in the system menu", TRUE, FALSE, FALSE},
      {"while a popup menu is active", FALSE, TRUE, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU | WS_MINIMIZEBOX);
    CDovoPopupMenu menu;
    if (c.closeGrayed) {
      dialog.GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
      dialog.m_Impl.UpdateCaptionButtonsState();
    }
    if (c.popupMenuActive) {
      ASSERT_TRUE(menu.Create(&dialog, -1, -1, nullptr, FALSE, FALSE));
      CDovoPopupMenu::SetActiveMenu(&menu);
    }
    CDovoFrameCaptionButton& close = *Button(dialog.m_Impl, kClose);
    // Drops what opening and graying recorded, so that the last OnNcPaint seen below can only come
    // from the hover.
    m_look->clear();

    dialog.SendMessage(WM_NCMOUSEMOVE, kClose, Packed(ScreenCentre(dialog, close)));
    // The active menu is a global pointer to a local object. It is reset before the menu goes
    // away, and before the second mouse move, which must not be affected by it.
    CDovoPopupMenu::SetActiveMenu(nullptr);
    if (menu.GetSafeHwnd() != nullptr) menu.DestroyWindow();
    EXPECT_EQ(c.becomesHot ? kClose : 0u, dialog.m_Impl.m_nHotSysButton);
    EXPECT_EQ(c.becomesHot, close.m_bFocused);
    // A hot button comes with mouse capture, so that the dialog keeps hearing the mouse after it
    // leaves the caption.
    EXPECT_EQ(c.becomesHot, ::GetCapture() == dialog.GetSafeHwnd());
    // The look repaints only the button that changed.
    const std::string closePaint =
        wintest::RecordingLook::describe(&dialog) + " buttons=2 " + wintest::RecordingLook::describe(close.GetRect());
    EXPECT_EQ(c.becomesHot ? closePaint : std::string(), m_look->lastArguments("OnNcPaint"));

    CPoint title = ClientOrigin(dialog);
    // Slightly right of and above the client origin, which is caption but no button; moving there
    // must undo the hover and give the capture back.
    title.Offset(3, -3);
    dialog.SendMessage(WM_NCMOUSEMOVE, HTCAPTION, Packed(title));
    EXPECT_EQ(0u, dialog.m_Impl.m_nHotSysButton);
    EXPECT_FALSE(close.m_bFocused);
    EXPECT_NE(dialog.GetSafeHwnd(), ::GetCapture());
  }
}

TEST_F(DialogCaptionTest, ReleasingAButtonPostsItsCommandOnlyOverIt) {
  struct Case {
    const char* name;
    UINT hit;
    int show;
    BOOL releaseOverButton;
    // Zero means that no command may be posted.
    UINT command;
  };
  const Case cases[] = {
      {"close", kClose, SW_SHOWNORMAL, TRUE, SC_CLOSE},
      {"maximize", kMaximize, SW_SHOWNORMAL, TRUE, SC_MAXIMIZE},
      {"maximize when maximized", kMaximize, SW_MAXIMIZE, TRUE, SC_RESTORE},
      {"maximize released outside", kMaximize, SW_MAXIMIZE, FALSE, 0},
      {"minimize", kMinimize, SW_SHOWNORMAL, TRUE, SC_MINIMIZE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptionTestDialog& dialog = OpenDialog(WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
    // Done before the button is looked up for its position, since maximizing moves the button.
    dialog.ShowWindow(c.show);
    CDovoFrameCaptionButton& button = *Button(dialog.m_Impl, c.hit);
    const CPoint over = ScreenCentre(dialog, button);
    // Hovering comes first because it takes the capture; from then on the press and release arrive
    // as client mouse messages, even over the caption.
    dialog.SendMessage(WM_NCMOUSEMOVE, c.hit, Packed(over));
    CPoint point = over;
    // Client y is negative over the caption. MAKELPARAM keeps the low 16 bits, and a signed read
    // of them gives the negative value back.
    dialog.ScreenToClient(&point);
    dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Packed(point));
    EXPECT_TRUE(button.m_bPushed);
    if (!c.releaseOverButton) {
      CRect client;
      dialog.GetClientRect(client);
      point = client.CenterPoint();
      // Dragging off with the button held: the release that follows must cancel the press without
      // a command.
      dialog.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Packed(point));
    }
    dialog.SendMessage(WM_LBUTTONUP, 0, Packed(point));

    MSG message = {};
    // The command is posted, not sent, so it waits in the queue. Removing it here keeps the dialog
    // from carrying it out and closing or resizing.
    const BOOL posted = ::PeekMessage(&message, dialog.GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE);
    EXPECT_EQ(c.command != 0, posted != FALSE);
    if (posted) {
      EXPECT_EQ(c.command, message.wParam);
    }
    // Whether or not a command was posted, the release ends the press, the hover and the capture.
    EXPECT_FALSE(button.m_bPushed);
    EXPECT_FALSE(button.m_bFocused);
    EXPECT_EQ(0u, dialog.m_Impl.m_nHitSysButton);
    EXPECT_NE(dialog.GetSafeHwnd(), ::GetCapture());
  }
}

}  // namespace
