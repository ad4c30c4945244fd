/*
 * Checks how the button answers mouse, keyboard, timer and window messages, through its state and
 * the clicks it reports. Tests make buttons with the fixture's MakeButton, drive them with sent
 * messages, and compare the control ids that Clicks() returns; a button made without an id reports
 * 100. Many tests run a table of cases and destroy the button after each, so that the next case
 * starts from a fresh window. State shared beyond one button, such as the active popup menu, is
 * set again by the tests that depend on it.
 */
#include <gtest/gtest.h>

#include "ui/controls/tests/ButtonFixture.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using ButtonBehaviourTest = ButtonTest;

// Points relative to the button: the tests count on the first lying on it and the second beside
// it.
const CPoint kInside(5, 5);
const CPoint kOutside(200, 5);

// A press stays pending while the pointer is away, and the place of the release decides. Released
// outside, the box reports nothing and stays unchecked; after coming back it reports one click and
// is checked.
TEST_F(ButtonBehaviourTest, LeavingWhilePressedCancelsTheClickAndComingBackRestoresIt) {
  struct Case {
    const char* name;
    BOOL comeBack;
    std::vector<UINT> clicks;
    int check;
  };
  const Case cases[] = {
      {"released off the button", FALSE, {}, BST_UNCHECKED},
      {"moved back before release", TRUE, {100}, BST_CHECKED},
  };
  for (const Case& c : cases) {
    ProbeButton& box = MakeButton(L"box", BS_AUTOCHECKBOX);
    // Drops what was recorded before the press, so that Clicks() holds the result of these mouse
    // messages alone.
    m_recorder.clear();
    Mouse(box, WM_LBUTTONDOWN, kInside, MK_LBUTTON);
    Mouse(box, WM_MOUSEMOVE, kOutside, MK_LBUTTON);
    EXPECT_FALSE(box.IsPushed()) << c.name;
    if (c.comeBack) {
      Mouse(box, WM_MOUSEMOVE, kInside, MK_LBUTTON);
      EXPECT_TRUE(box.IsPressed()) << c.name;
    }
    Mouse(box, WM_LBUTTONUP, c.comeBack ? kInside : kOutside, 0);
    EXPECT_EQ(Clicks(), c.clicks) << c.name;
    EXPECT_EQ(box.GetCheck(), c.check) << c.name;
    EXPECT_FALSE(box.IsPressed()) << c.name;
    // A capture left behind would keep sending the mouse to this button after the release.
    EXPECT_NE(::GetCapture(), box.GetSafeHwnd()) << c.name;
    box.DestroyWindow();
  }
}

TEST_F(ButtonBehaviourTest, DoubleClickOnAPushButtonReportsTwoClicks) {
  ProbeButton& button = MakeButton(L"push", BS_PUSHBUTTON);
  m_recorder.clear();
  Click(button);
  // Windows sends the second press of a double click as WM_LBUTTONDBLCLK in place of
  // WM_LBUTTONDOWN. The button has to take it as a press, or the second release would report
  // nothing.
  Mouse(button, WM_LBUTTONDBLCLK, kInside, MK_LBUTTON);
  Mouse(button, WM_LBUTTONUP, kInside, 0);
  EXPECT_EQ(Clicks(), (std::vector<UINT>{100, 100}));
}

TEST_F(ButtonBehaviourTest, AutoThreeStateBoxCyclesByMouseAndBySpace) {
  struct Driver {
    const char* name;
    void (*press)(CWnd&);
  };
  const Driver drivers[] = {
      {"mouse", [](CWnd& box) { Click(box); }},
      {"space", [](CWnd& box) { EXPECT_TRUE(PreTranslateKey(box, VK_SPACE)); }},
  };
  for (const Driver& driver : drivers) {
    ProbeButton& box = MakeButton(L"three", BS_AUTO3STATE);
    m_recorder.clear();
    std::vector<LRESULT> states;
    // Three presses go once round the cycle, and the fourth shows that it starts again at checked.
    for (int press = 0; press < 4; ++press) {
      driver.press(box);
      states.push_back(box.SendMessage(BM_GETCHECK));
    }
    EXPECT_EQ(states, (std::vector<LRESULT>{BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED, BST_CHECKED}))
        << driver.name;
    EXPECT_EQ(Clicks().size(), 4u) << driver.name;
    box.DestroyWindow();
  }
}

TEST_F(ButtonBehaviourTest, CheckingARadioButtonUnchecksItsGroupAndTakesTheTabStop) {
  // WS_GROUP starts the group here; the two buttons after it have no such style and so belong to
  // it.
  ProbeButton& first = MakeButton(L"one", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, CRect(10, 10, 110, 30), 1);
  ProbeButton& second = MakeButton(L"two", BS_AUTORADIOBUTTON, CRect(10, 40, 110, 60), 2);
  ProbeButton& third = MakeButton(L"three", BS_AUTORADIOBUTTON, CRect(10, 70, 110, 90), 3);
  first.SetCheck(BST_CHECKED);
  EXPECT_EQ(first.GetCheck(), BST_CHECKED);

  second.SetCheck(BST_CHECKED);
  EXPECT_EQ(first.GetCheck(), BST_UNCHECKED);
  EXPECT_EQ(second.GetCheck(), BST_CHECKED);
  EXPECT_EQ(third.GetCheck(), BST_UNCHECKED);
  // The tab stop moves with the check, so that Tab enters the group at its checked button.
  EXPECT_FALSE(first.GetStyle() & WS_TABSTOP);
  EXPECT_TRUE(second.GetStyle() & WS_TABSTOP);

  // Checking the checked one again leaves the others as they are.
  third.ModifyStyle(0, WS_TABSTOP);
  // The tab stop given to the third button by hand is a marker: another pass over the group would
  // take it away, so finding it afterwards shows that none ran.
  second.SetCheck(BST_CHECKED);
  EXPECT_TRUE(third.GetStyle() & WS_TABSTOP);
  EXPECT_EQ(second.GetCheck(), BST_CHECKED);
}

// The timer's ticks are sent by hand. Two ticks give two clicks, a tick with the pointer outside
// adds none, one after coming back gives the third, and the release on the button reports a fourth
// of its own.
TEST_F(ButtonBehaviourTest, AutoRepeatReportsOncePerTickWhileThePointerIsOnTheButton) {
  ProbeButton& button = MakeButton(L"repeat", BS_PUSHBUTTON);
  button.SetAutoRepeatDelay(50);
  m_recorder.clear();
  Mouse(button, WM_LBUTTONDOWN, kInside, MK_LBUTTON);
  button.SendMessage(WM_TIMER, CDovoButton::kAutoRepeatTimer);
  button.SendMessage(WM_TIMER, CDovoButton::kAutoRepeatTimer);
  EXPECT_EQ(Clicks().size(), 2u);

  Mouse(button, WM_MOUSEMOVE, kOutside, MK_LBUTTON);
  button.SendMessage(WM_TIMER, CDovoButton::kAutoRepeatTimer);
  EXPECT_EQ(Clicks().size(), 2u);

  Mouse(button, WM_MOUSEMOVE, kInside, MK_LBUTTON);
  button.SendMessage(WM_TIMER, CDovoButton::kAutoRepeatTimer);
  EXPECT_EQ(Clicks().size(), 3u);

  Mouse(button, WM_LBUTTONUP, kInside, 0);
  EXPECT_EQ(Clicks().size(), 4u);
  // The release killed the timer the press started.
  EXPECT_FALSE(::KillTimer(button.GetSafeHwnd(), CDovoButton::kAutoRepeatTimer));
}

TEST_F(ButtonBehaviourTest, MovingOffPausesAutoRepeatWithoutKillingItsTimer) {
  ProbeButton& button = MakeButton(L"repeat", BS_PUSHBUTTON);
  button.SetAutoRepeatDelay(50);
  Mouse(button, WM_LBUTTONDOWN, kInside, MK_LBUTTON);
  Mouse(button, WM_MOUSEMOVE, kOutside, MK_LBUTTON);
  // KillTimer succeeds if the timer still exists, so it serves as the probe here: moving off has
  // to leave the timer running for the pointer's return.
  EXPECT_TRUE(::KillTimer(button.GetSafeHwnd(), CDovoButton::kAutoRepeatTimer));
}

TEST_F(ButtonBehaviourTest, ArrowKeysMoveTheCheckToTheNextUsableRadioButton) {
  struct Case {
    const char* name;
    BOOL lastDisabled;
    BOOL lastHidden;
    UINT key;
    BOOL handled;
    UINT checkedId;
  };
  // The second button is disabled in each case and has to be skipped. From the first, forward
  // therefore reaches 3, and backward wraps round the start of the group to 3 as well. With the
  // third hidden or disabled there is nowhere to go: the key is not handled and the check stays on
  // 1.
  const Case cases[] = {
      {"others disabled or hidden", FALSE, TRUE, VK_RIGHT, FALSE, 1},
      {"others all disabled", TRUE, FALSE, VK_DOWN, FALSE, 1},
      {"last usable, forward", FALSE, FALSE, VK_RIGHT, TRUE, 3},
      {"last usable, backward", FALSE, FALSE, VK_UP, TRUE, 3},
  };
  for (const Case& c : cases) {
    ProbeButton& first = MakeButton(L"one", BS_AUTORADIOBUTTON | WS_GROUP, CRect(10, 10, 110, 30), 1);
    ProbeButton& second = MakeButton(L"two", BS_AUTORADIOBUTTON | WS_DISABLED, CRect(10, 40, 110, 60), 2);
    ProbeButton& third = MakeButton(L"three", BS_AUTORADIOBUTTON, CRect(10, 70, 110, 90), 3);
    if (c.lastDisabled) third.EnableWindow(FALSE);
    if (c.lastHidden) third.ShowWindow(SW_HIDE);
    first.SetCheck(BST_CHECKED);
    first.SetFocus();
    m_recorder.clear();

    EXPECT_EQ(PreTranslateKey(first, c.key), c.handled) << c.name;
    ProbeButton& expected = c.checkedId == 1 ? first : third;
    EXPECT_EQ(expected.GetCheck(), BST_CHECKED) << c.name;
    EXPECT_EQ(second.GetCheck(), BST_UNCHECKED) << c.name;
    EXPECT_EQ(first.GetCheck(), c.checkedId == 1 ? BST_CHECKED : BST_UNCHECKED) << c.name;
    // The focus travels with the check, and stays on the first button when the key finds no other.
    EXPECT_EQ(CWnd::GetFocus(), &expected) << c.name;
    // A handled arrow key reports one click, from the button that gets the check and not from the
    // one that had the focus.
    EXPECT_EQ(Clicks(), c.handled ? std::vector<UINT>{c.checkedId} : std::vector<UINT>{}) << c.name;
    for (CWnd* button : {static_cast<CWnd*>(&first), static_cast<CWnd*>(&second), static_cast<CWnd*>(&third)}) {
      button->DestroyWindow();
    }
  }
}

TEST_F(ButtonBehaviourTest, EnterClicksPushButtonsButIsLeftToTheDialogOnCheckMarks) {
  struct Case {
    const char* name;
    DWORD style;
    BOOL consumed;
  };
  const Case cases[] = {
      {"push button", BS_PUSHBUTTON, TRUE},
      {"default push button", BS_DEFPUSHBUTTON, TRUE},
      {"check box", BS_AUTOCHECKBOX, FALSE},
      {"radio button", BS_AUTORADIOBUTTON, FALSE},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(L"button", c.style);
    m_recorder.clear();
    // FALSE leaves the key to the dialog, which can then press its default button. Enter on a
    // check box or radio button therefore neither clicks nor changes the check.
    EXPECT_EQ(PreTranslateKey(button, VK_RETURN), c.consumed) << c.name;
    EXPECT_EQ(Clicks().size(), c.consumed ? 1u : 0u) << c.name;
    EXPECT_EQ(button.GetCheck(), BST_UNCHECKED) << c.name;
    button.DestroyWindow();
  }
}

TEST_F(ButtonBehaviourTest, RespondingOnButtonDownReportsAtOnceAndNeverLooksPressed) {
  ProbeButton& button = MakeButton(L"down", BS_PUSHBUTTON);
  button.m_bResponseOnButtonDown = TRUE;
  m_recorder.clear();
  Mouse(button, WM_LBUTTONDOWN, kInside, MK_LBUTTON);
  // No release has been sent yet, so this click comes from the press itself.
  EXPECT_EQ(Clicks(), std::vector<UINT>{100});
  EXPECT_FALSE(button.IsPushed());
}

TEST_F(ButtonBehaviourTest, CancelModeAndDisablingEndThePress) {
  struct Case {
    const char* name;
    void (*interrupt)(CWnd&);
  };
  const Case cases[] = {
      {"cancel mode", [](CWnd& button) { button.SendMessage(WM_CANCELMODE); }},
      {"disabled", [](CWnd& button) { button.EnableWindow(FALSE); }},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(L"push", BS_PUSHBUTTON);
    Mouse(button, WM_LBUTTONDOWN, kInside, MK_LBUTTON);
    // Without a real press first, the checks below would hold even if the interruption did
    // nothing.
    ASSERT_TRUE(button.IsPressed()) << c.name;
    c.interrupt(button);
    EXPECT_FALSE(button.IsPushed()) << c.name;
    EXPECT_FALSE(button.IsHighlighted()) << c.name;
    // The capture has to end with the press, or the button would go on taking mouse input meant
    // for other windows.
    EXPECT_NE(::GetCapture(), button.GetSafeHwnd()) << c.name;
    button.DestroyWindow();
  }
}

TEST_F(ButtonBehaviourTest, HotTrackingOfClassicButtonsNeedsThemesOrAFlatStyle) {
  struct Case {
    const char* name;
    int flatStyle;
    BOOL themed;
    BOOL hot;
  };
  const Case cases[] = {
      {"classic 3D", CDovoButton::BUTTONSTYLE_3D, FALSE, FALSE},
      {"themed 3D", CDovoButton::BUTTONSTYLE_3D, TRUE, TRUE},
      {"flat", CDovoButton::BUTTONSTYLE_FLAT, FALSE, TRUE},
      {"semi-flat", CDovoButton::BUTTONSTYLE_SEMIFLAT, FALSE, TRUE},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(L"hot", BS_PUSHBUTTON);
    button.m_nFlatStyle = c.flatStyle;
    // A static switch that reaches beyond this one button, so each case sets it either way instead
    // of relying on the case before.
    CDovoButton::EnableThemedButtons(c.themed);
    Mouse(button, WM_MOUSEMOVE, kInside, 0);
    EXPECT_EQ(button.IsHighlighted(), c.hot) << c.name;
    // A hot button holds the capture although no mouse button is down. That is how it hears of the
    // move that leaves it, which ends both the highlight and the capture.
    EXPECT_EQ(::GetCapture() == button.GetSafeHwnd(), c.hot) << c.name;
    Mouse(button, WM_MOUSEMOVE, kOutside, 0);
    EXPECT_FALSE(button.IsHighlighted()) << c.name;
    EXPECT_NE(::GetCapture(), button.GetSafeHwnd()) << c.name;
    button.DestroyWindow();
  }
}

TEST_F(ButtonBehaviourTest, CheckMessagesFollowTheKindOfButton) {
  struct Case {
    const char* name;
    DWORD style;
    WPARAM set;
    LRESULT got;
  };
  // An unfitting state is treated by kind: a push button stays unchecked, a two-state box takes
  // indeterminate as checked, and a three-state box ignores 7 and keeps its old state.
  const Case cases[] = {
      {"push button ignores checks", BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},
      {"check box", BS_CHECKBOX, BST_CHECKED, BST_CHECKED},
      {"check box has two states", BS_AUTOCHECKBOX, BST_INDETERMINATE, BST_CHECKED},
      {"three-state box", BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
      {"three-state box ignores unknown states", BS_AUTO3STATE, 7, BST_UNCHECKED},
      {"radio button", BS_RADIOBUTTON, BST_CHECKED, BST_CHECKED},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(L"check", c.style);
    EXPECT_EQ(button.SendMessage(BM_SETCHECK, c.set), 0) << c.name;
    EXPECT_EQ(button.SendMessage(BM_GETCHECK), c.got) << c.name;
    // Dialogs ask for this code to recognise radio buttons, so it must be set for both radio
    // styles and for no other kind in the table.
    EXPECT_EQ((button.SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) != 0,
              c.style == BS_RADIOBUTTON || c.style == BS_AUTORADIOBUTTON)
        << c.name;
    button.DestroyWindow();
  }
}

TEST_F(ButtonBehaviourTest, TooltipIsMadeOnceAndGoesWithTheWindow) {
  ProbeButton& button = MakeButton(L"tip", BS_PUSHBUTTON);
  button.SetTooltip(L"first");
  CToolTipCtrl* tip = button.GetToolTipCtrl();
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->GetSafeHwnd(), nullptr);
  button.SetTooltip(L"second");
  // The same pointer means that the new text went into the existing tooltip instead of a second
  // one.
  EXPECT_EQ(button.GetToolTipCtrl(), tip);
  CString text;
  tip->GetText(text, &button);
  EXPECT_EQ(text, L"second");

  // The button may rebuild its tooltip on this message, so from here on the control is asked for
  // again and tip is no longer used. The text has to survive either way.
  button.SendMessage(DOVO_WM_UPDATETOOLTIPS, CDovoButton::kTooltipType);
  ASSERT_NE(button.GetToolTipCtrl(), nullptr);
  button.GetToolTipCtrl()->GetText(text, &button);
  EXPECT_EQ(text, L"second");

  button.DestroyWindow();
  EXPECT_EQ(button.GetToolTipCtrl(), nullptr);
}

TEST_F(ButtonBehaviourTest, AccessibilityTellsCheckMarksAndTheirState) {
  struct Case {
    const char* name;
    DWORD style;
    BOOL checked;
    long role;  // 0: the role the window's standard object gives
  };
  const Case cases[] = {
      {"push button", BS_PUSHBUTTON, FALSE, 0},
      {"check box", BS_AUTOCHECKBOX, TRUE, ROLE_SYSTEM_CHECKBUTTON},
      {"three-state box", BS_3STATE, FALSE, ROLE_SYSTEM_CHECKBUTTON},
      {"radio button", BS_AUTORADIOBUTTON, TRUE, ROLE_SYSTEM_RADIOBUTTON},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(L"a11y", c.style);
    if (c.checked) button.SetCheck(BST_CHECKED);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VARIANT state;
    ASSERT_EQ(button.get_accRole(self, &role), S_OK) << c.name;
    VARIANT standardRole;
    // The qualified call skips the button's own override and gives the standard role, which a push
    // button must pass on unchanged.
    ASSERT_EQ(button.CButton::get_accRole(self, &standardRole), S_OK) << c.name;
    EXPECT_EQ(role.lVal, c.role != 0 ? c.role : standardRole.lVal) << c.name;
    ASSERT_EQ(button.get_accState(self, &state), S_OK) << c.name;
    // The state is a set of flags, so the checked bit is tested alone; others may be set beside
    // it.
    EXPECT_EQ((state.lVal & STATE_SYSTEM_CHECKED) != 0, c.checked) << c.name;
    button.DestroyWindow();
  }
}

}  // namespace

namespace {

TEST_F(ButtonBehaviourTest, ImageMessagesSetAndReadTheNormalImage) {
  ProbeButton& button = MakeButton(L"", BS_PUSHBUTTON, CRect(10, 10, 50, 50));
  HBITMAP bitmap = ::CreateBitmap(16, 16, 1, 32, nullptr);
  // BM_SETIMAGE returns the image it replaces, and a new button has none.
  EXPECT_EQ(button.SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
  // The caller keeps its bitmap; the button holds a strip of its own.
  EXPECT_EQ(::GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP));
  HBITMAP strip = reinterpret_cast<HBITMAP>(button.SendMessage(BM_GETIMAGE, IMAGE_BITMAP));
  ASSERT_NE(strip, nullptr);
  EXPECT_NE(strip, bitmap);
  HICON icon = reinterpret_cast<HICON>(button.SendMessage(BM_GETIMAGE, IMAGE_ICON));
  ASSERT_NE(icon, nullptr);
  ICONINFO info = {};
  // GetIconInfo creates copies of both bitmaps for the caller, so they are deleted below along
  // with the icon.
  ASSERT_TRUE(::GetIconInfo(icon, &info));
  BITMAP colour = {};
  ::GetObject(info.hbmColor, sizeof(colour), &colour);
  // The icon is as wide as the bitmap that was set: it shows a single image.
  EXPECT_EQ(colour.bmWidth, 16);
  ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  ::DestroyIcon(icon);
  EXPECT_EQ(button.SendMessage(BM_GETIMAGE, IMAGE_CURSOR), 0);
  ::DeleteObject(bitmap);

  // A null bitmap removes the image, after which the button has no strip to return.
  button.SendMessage(BM_SETIMAGE, IMAGE_BITMAP, 0);
  EXPECT_EQ(button.SendMessage(BM_GETIMAGE, IMAGE_BITMAP), 0);
}

TEST_F(ButtonBehaviourTest, OwnCursorShowsOnlyOverTheClientArea) {
  HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
  struct Case {
    const char* name;
    HCURSOR cursor;
    CPoint screenPoint;
    BOOL handled;
  };
  // The points are screen coordinates, so the cases depend on where the fixture's parent window
  // stands: (60, 60) has to lie on the button.
  const Case cases[] = {
      {"own cursor inside", cross, CPoint(60, 60), TRUE},
      {"own cursor outside", cross, CPoint(300, 200), FALSE},
      {"class cursor", nullptr, CPoint(60, 60), FALSE},
  };
  for (const Case& c : cases) {
    ProbeButton& button = MakeButton(L"cursor", BS_PUSHBUTTON);
    button.SetMouseCursor(c.cursor);
    ::SetCursor(nullptr);
    ::SetCursorPos(c.screenPoint.x, c.screenPoint.y);
    // The message claims HTCLIENT in all three cases. The outside case can be told apart just by
    // the real pointer position, which is set above.
    const LRESULT handled = button.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(button.GetSafeHwnd()),
                                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(handled != 0, c.handled) << c.name;
    // The cursor was set to null before the message, so a cross left from an earlier case cannot
    // pass for this one's.
    EXPECT_EQ(::GetCursor() == cross, c.handled) << c.name;
    button.DestroyWindow();
  }
}

}  // namespace

namespace {

TEST_F(ButtonBehaviourTest, KeysAreLeftAloneWhileAnotherPopupMenuIsOpen) {
  CDovoPopupMenu menu;
  ASSERT_TRUE(menu.Create(nullptr, 150, 150, nullptr));
  // A plain window between the menu and the button: the button is not the menu's direct child, so
  // its own menu has to be found further up the chain of parents.
  CWnd inMenu;
  ASSERT_TRUE(inMenu.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 60), &menu, 1));
  struct Case {
    const char* name;
    CDovoPopupMenu* active;
    BOOL buttonInMenu;
    BOOL consumed;
  };
  const Case cases[] = {
      {"no menu open", nullptr, FALSE, TRUE},
      {"another menu open", &menu, FALSE, FALSE},
      {"the button's own menu open", &menu, TRUE, TRUE},
  };
  for (const Case& c : cases) {
    CDovoPopupMenu::SetActiveMenu(c.active);
    // Made here and not by MakeButton because its parent changes with the case. As a local it goes
    // at the end of each round.
    ProbeButton push;
    ASSERT_TRUE(push.Create(L"push", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 60, 20),
                            c.buttonInMenu ? &inMenu : &m_parent, 7));
    ProbeButton& radio = MakeButton(L"one", BS_AUTORADIOBUTTON | WS_GROUP, CRect(10, 10, 110, 30), 1);
    ProbeButton& other = MakeButton(L"two", BS_AUTORADIOBUTTON, CRect(10, 40, 110, 60), 2);
    EXPECT_EQ(push.IsOtherPopupMenuActive(), !c.consumed) << c.name;
    EXPECT_EQ(PreTranslateKey(push, VK_RETURN), c.consumed) << c.name;
    // The radio buttons stay on the fixture's parent. For them the menu of the last case is a
    // foreign one, so the arrow key is not tried there.
    if (!c.buttonInMenu) {
      EXPECT_EQ(PreTranslateKey(radio, VK_DOWN), c.consumed) << c.name;
    }
    // The check moves just in the first case: in the second the key is left alone, in the third it
    // is not sent.
    EXPECT_EQ(other.GetCheck(), c.consumed && !c.buttonInMenu ? BST_CHECKED : BST_UNCHECKED) << c.name;
    radio.DestroyWindow();
    other.DestroyWindow();
  }
  // The active menu is static, so it must not point to this local menu when the test ends.
  CDovoPopupMenu::SetActiveMenu(nullptr);
}

}  // namespace
