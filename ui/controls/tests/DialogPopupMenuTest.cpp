/*
 * Checks what a dialog does with mouse, wheel, keyboard and command messages while a pop-up menu
 * opened from it is up. The fixture builds a dialog with a toolbar and an opener button; OpenMenu
 * hangs a menu on the opener, and OpenSubMenu needs that menu to exist first. Tests send a message
 * with deliver, whose result is read as "the dialog's filter consumed it", and a MessageRecorder
 * shows whether a given window still received it. The active menu, the visual manager and the
 * colour depth are static or global state, so the fixture takes its menus down and puts the depth
 * back after each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/tests/PopupMenuTestSupport.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

using dialogtest::clickAt;
using dialogtest::CommandDialog;
using dialogtest::deliver;
using dialogtest::DialogTemplate;
using dialogtest::kCommandId;
using dialogtest::kDialogRect;
using dialogtest::kOtherButtonId;
using dialogtest::pointParam;
using dialogtest::received;

// The opener's rectangle in the dialog's toolbar, and the toolbar's place.
const CRect kOpenerRect(0, 0, 40, 20);
// In the dialog's client coordinates, as the toolbar is a child window. It is 100 by 20 pixels, so
// the opener fills the toolbar's height and its left 40 pixels.
const CRect kToolBarRect(10, 10, 110, 30);

// A menu whose stay-open answer a test can set through a plain field, so both kinds run through
// the same code.
class TestMenu : public CDovoPopupMenu {
 public:
  BOOL IsStayOpen() const override { return m_stayOpen; }
  BOOL m_stayOpen = FALSE;
};

// Owns the dialog, the toolbar and up to two menus. The menu objects live in the fixture, so a
// test can still read m_hWnd after a menu's window has gone.
class DialogPopupMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The depth is saved before anything can fail, because TearDown also runs after a failed
    // ASSERT in SetUp and would otherwise write back the default of 32.
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    dovoGlobalData.m_bitsPerPixel = 32;
    ASSERT_TRUE(m_dialog.CreateIndirect(m_template.get()));
    m_dialog.MoveWindow(kDialogRect);
    ASSERT_TRUE(
        m_toolBar.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, kToolBarRect, &m_dialog, 100));
    // The opener is never added to the toolbar's buttons. Its parent pointer and rectangle are set
    // by hand, and these are what tie the menu to a place in the dialog.
    m_opener.m_pWndParent = &m_toolBar;
    m_opener.m_rect = kOpenerRect;
    // Gives tests a known start: the dialog is active and holds the focus, so a menu that took the
    // activation would show.
    m_dialog.SetForegroundWindow();
    m_dialog.SetFocus();
  }
  void TearDown() override {
    // The sub-menu goes first: its m_pParentBtn points to an item handed to the parent menu's bar,
    // so it must not outlive that menu.
    m_subMenu.reset();
    m_menu.reset();
    // The window may be missing if CreateIndirect failed in SetUp.
    if (m_dialog.GetSafeHwnd() != nullptr) m_dialog.DestroyWindow();
    // Comes after the menus and the dialog are gone, so no window of the test is left to draw with
    // the look being destroyed.
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
  }

  // Opens the menu from the dialog's opener, below it.
  TestMenu& OpenMenu(BOOL stayOpen = FALSE) {
    // Assigning drops the menu of an earlier call, so references from that call are invalid from
    // here on. The old menu is destroyed before the new window is created below.
    m_menu = std::make_unique<TestMenu>();
    // The stay-open flag and the parent button are set before Create, so the menu has both from
    // the moment it opens.
    m_menu->m_stayOpen = stayOpen;
    m_menu->m_pParentBtn = &m_opener;
    CRect rectOpener = kOpenerRect;
    m_toolBar.ClientToScreen(rectOpener);
    // The position is in screen coordinates. The gap of 40 pixels keeps the menu clear of the
    // opener, so a click on the opener cannot land on the menu.
    EXPECT_TRUE(m_menu->Create(&m_dialog, rectOpener.left, rectOpener.bottom + 40, nullptr, FALSE, TRUE));
    return *m_menu;
  }

  // Opens a sub-menu of the open menu, to its right, from the first of its
  // two items, each 10 pixels high.
  TestMenu& OpenSubMenu() {
    CDovoPopupMenuBar* items = m_menu->GetMenuBar();
    CDovoToolbarMenuButton* parentItem = nullptr;
    // Row 0 covers y 0 to 10 and row 1 covers y 10 to 20. Tests rely on this: a click at y 5 hits
    // the opening item and one at y 15 the second item.
    for (int row = 0; row < 2; ++row) {
      auto item = std::make_unique<CDovoToolbarMenuButton>();
      item->m_rect = CRect(0, row * 10, 50, row * 10 + 10);
      // The raw pointer is taken before the move; the item itself then belongs to the menu bar,
      // which must stay alive as long as the sub-menu uses it.
      if (parentItem == nullptr) parentItem = item.get();
      items->AddItem(std::move(item));
    }
    m_subMenu = std::make_unique<TestMenu>();
    m_subMenu->m_pParentBtn = parentItem;
    CRect rectMenu;
    m_menu->GetWindowRect(rectMenu);
    // The parent window is the open menu's bar, not the dialog, which makes this a sub-menu. The
    // 30 pixel gap leaves the parent's right shadow uncovered for clicks.
    EXPECT_TRUE(m_subMenu->Create(items, rectMenu.right + 30, rectMenu.top, nullptr));
    return *m_subMenu;
  }

  // Returns screen coordinates. The centre is (20, 10) in the toolbar, which is (30, 20) in the
  // dialog's client area.
  CPoint OpenerCenter() const {
    CPoint point = kOpenerRect.CenterPoint();
    m_toolBar.ClientToScreen(&point);
    return point;
  }

  DialogTemplate m_template;
  CommandDialog m_dialog;
  CDovoToolBar m_toolBar;
  CDovoToolbarMenuButton m_opener;
  // Declared after the dialog and the opener, so that if TearDown left them set they would still
  // be destroyed before the objects they point to.
  std::unique_ptr<TestMenu> m_menu;
  std::unique_ptr<TestMenu> m_subMenu;
  int m_savedBits = 32;
};

// Follows one menu from opening to WM_CLOSE: the static active-menu pointer must be set by Create
// and cleared again by the close, while the dialog stays the active window throughout.
TEST_F(DialogPopupMenuTest, TheMenuOpenedFromTheDialogIsItsActiveMenuUntilItCloses) {
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
  TestMenu& menu = OpenMenu();
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), &menu);
  EXPECT_TRUE(menu.IsWindowVisible());
  EXPECT_EQ(::GetActiveWindow(), m_dialog.GetSafeHwnd()) << "the menu does not take the activation";
  menu.SendMessage(WM_CLOSE);
  EXPECT_FALSE(::IsWindow(menu.m_hWnd));
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
}

// The press is consumed for both kinds of menu, but only an ordinary menu closes; with stay-open
// TRUE the window must still exist afterwards.
TEST_F(DialogPopupMenuTest, AClickOnTheOpenerClosesTheMenuAndIsSwallowed) {
  for (BOOL stayOpen : {FALSE, TRUE}) {
    TestMenu& menu = OpenMenu(stayOpen);
    wintest::MessageRecorder recorder;
    recorder.watch(m_toolBar.GetSafeHwnd(), wintest::WindowRole::child);
    CPoint point = OpenerCenter();
    // OpenerCenter gives screen coordinates, while a button message carries client coordinates of
    // its target window, so the point is converted back.
    m_toolBar.ScreenToClient(&point);

    EXPECT_TRUE(deliver(m_toolBar.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, pointParam(point)));
    EXPECT_FALSE(received(recorder, WM_LBUTTONDOWN)) << "the opener would open the menu again";
    // Comparing both sides with FALSE turns BOOL values into bool, so any non-zero BOOL counts as
    // true and the two can be compared.
    EXPECT_EQ(::IsWindow(menu.m_hWnd) != FALSE, stayOpen != FALSE) << "stay-open " << stayOpen;
  }
}

// Unlike a click on the opener, a click on another control is not consumed: the control must
// receive the same message that closed the menu. The last case shows that a stay-open menu
// survives such a click.
TEST_F(DialogPopupMenuTest, AClickOutsideClosesTheMenuAndReachesItsTarget) {
  struct Case {
    UINT message;
    BOOL stayOpen;
  };
  const Case cases[] = {{WM_LBUTTONDOWN, FALSE},
                        {WM_RBUTTONDOWN, FALSE},
                        {WM_MBUTTONDOWN, FALSE},
                        {WM_RBUTTONUP, FALSE},
                        {WM_LBUTTONDOWN, TRUE}};
  HWND other = m_dialog.GetDlgItem(kOtherButtonId)->GetSafeHwnd();
  for (const Case& test : cases) {
    TestMenu& menu = OpenMenu(test.stayOpen);
    wintest::MessageRecorder recorder;
    recorder.watch(other, wintest::WindowRole::child);

    EXPECT_FALSE(deliver(other, test.message, 0, MAKELPARAM(3, 3)));
    EXPECT_TRUE(received(recorder, test.message)) << test.message;
    EXPECT_EQ(::IsWindow(menu.m_hWnd) != FALSE, test.stayOpen != FALSE) << test.message;
    // Ends the press begun by a WM_LBUTTONDOWN case, so the button does not carry a half-finished
    // click into the next round.
    deliver(other, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  }
}

// The shadow is part of the menu's own window, so the point and not the target window decides the
// outcome. Items are left to the menu; the shadow counts as outside, closes the menu and eats the
// click.
TEST_F(DialogPopupMenuTest, AClickOnTheMenusItemsIsItsOwnAndOnItsShadowClosesIt) {
  struct Case {
    const char* where;
    bool consumed;
    bool staysOpen;
  };
  const Case cases[] = {{"items", false, true}, {"right shadow", true, false}, {"bottom shadow", true, false}};
  for (const Case& test : cases) {
    TestMenu& shown = OpenMenu();
    // Without a shadow the two edge points below would lie on ordinary menu area and the cases
    // would test nothing.
    ASSERT_GT(shown.m_nShadowDepth, 0) << "menus under test cast a shadow";
    CRect rectClient;
    shown.GetClientRect(rectClient);
    const std::string where = test.where;
    CPoint point(5, 5);
    // Two pixels inside the client edge, at a height or column near the first corner, so the point
    // is in one shadow strip and not where the two meet.
    if (where == "right shadow") point = CPoint(rectClient.right - 2, 5);
    if (where == "bottom shadow") point = CPoint(5, rectClient.bottom - 2);
    EXPECT_EQ(test.consumed, deliver(shown.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, pointParam(point)));
    EXPECT_EQ(test.staysOpen, ::IsWindow(shown.m_hWnd) != FALSE) << test.where;
    if (!test.staysOpen) {
      // Closing must leave the focus in the dialog, either on the dialog window or on one of its
      // controls.
      EXPECT_TRUE(::GetFocus() == m_dialog.m_hWnd || ::IsChild(m_dialog.m_hWnd, ::GetFocus()));
    }
  }
}

TEST_F(DialogPopupMenuTest, AClickOnTheParentMenusShadowClosesItAndRefocusesTheDialog) {
  struct Case {
    const char* where;
    bool consumed;
    bool parentOpen;
    bool subOpen;
    bool refocused;
  };
  // A click away from every menu closes the sub-menu, and a sub-menu that
  // closes takes its parent menu with it.
  const Case cases[] = {{"right shadow", true, false, false, true},
                        {"bottom shadow", true, false, false, true},
                        {"second item", false, true, true, false},
                        {"opening item", true, true, true, false},
                        {"nowhere", false, false, false, false}};
  // Takes the focus away from the dialog in each round. Otherwise the dialog would hold it already
  // and the refocus check would pass without anything having happened.
  wintest::TestWindow elsewhere(SIZE{80, 60});
  for (const Case& test : cases) {
    TestMenu& menu = OpenMenu();
    TestMenu& subMenu = OpenSubMenu();
    // The newest menu in the chain is the active one. If the sub-menu were not, the cases would
    // only repeat those for a single menu.
    ASSERT_EQ(CDovoPopupMenu::GetActiveMenu(), &subMenu);
    ::SetForegroundWindow(elsewhere.handle());
    ::SetFocus(elsewhere.handle());
    CRect rectParent;
    menu.GetClientRect(rectParent);
    // Starts on the second item, which spans y 10 to 20; the other cases replace the point. This
    // and the points below are in the parent menu's client area until ClientToScreen.
    CPoint point(5, 15);
    const std::string where = test.where;
    if (where == "opening item") point = CPoint(5, 5);
    if (where == "right shadow") point = CPoint(rectParent.right - 2, 5);
    if (where == "bottom shadow") point = CPoint(5, rectParent.bottom - 2);
    menu.ClientToScreen(&point);
    // Already a screen point, since the dialog was moved to kDialogRect, so it is set after the
    // conversion.
    if (where == "nowhere") point = CPoint(kDialogRect.right - 5, kDialogRect.bottom - 5);
    CPoint client = point;
    m_dialog.ScreenToClient(&client);
    // The message goes to the window under the point, and its coordinates must be relative to that
    // window: the dialog for "nowhere", the parent menu for the rest.
    HWND target = where == "nowhere" ? m_dialog.m_hWnd : menu.m_hWnd;
    if (target == menu.m_hWnd) {
      client = point;
      menu.ScreenToClient(&client);
    }

    EXPECT_EQ(test.consumed, deliver(target, WM_LBUTTONDOWN, MK_LBUTTON, pointParam(client))) << test.where;
    EXPECT_EQ(test.parentOpen, ::IsWindow(menu.m_hWnd) != FALSE) << test.where;
    EXPECT_EQ(test.subOpen, ::IsWindow(subMenu.m_hWnd) != FALSE) << test.where;
    // A false flag only means that the focus is not checked, not that the dialog must be without
    // it.
    if (test.refocused) {
      EXPECT_TRUE(::GetFocus() == m_dialog.m_hWnd || ::IsChild(m_dialog.m_hWnd, ::GetFocus())) << test.where;
    }
    // Sub-menu before parent, as in TearDown. Leaving this to the next OpenMenu would destroy the
    // parent while the sub-menu still points to one of its items.
    m_subMenu.reset();
    m_menu.reset();
  }
}

// Alt closes the menu on the way down, so its release has to be swallowed too; but just that one
// release, and only if no other key came between.
TEST_F(DialogPopupMenuTest, AltClosesTheMenuAndItsKeyUpIsSwallowed) {
  TestMenu& menu = OpenMenu();
  HWND other = m_dialog.GetDlgItem(kOtherButtonId)->GetSafeHwnd();
  // In the lParam, the low bit is a repeat count of 1 and 0x20000000 says that Alt is down. The
  // release sets the two top bits instead: the key was down and is now going up.
  EXPECT_TRUE(deliver(other, WM_SYSKEYDOWN, VK_MENU, 0x20000001));
  EXPECT_FALSE(::IsWindow(menu.m_hWnd));
  EXPECT_TRUE(deliver(other, WM_SYSKEYUP, VK_MENU, 0xC0000001)) << "the dialog would enter its menu";
  // The next Alt release is the dialog's again.
  MSG release = {other, WM_SYSKEYUP, VK_MENU, static_cast<LPARAM>(0xC0000001), 0, {0, 0}};
  // Asks the filter directly, so the answer comes without the message being dispatched to the
  // button.
  EXPECT_FALSE(m_dialog.m_Impl.PreTranslateMessage(&release));

  // Alt that closed a menu and then went on with another key.
  TestMenu& again = OpenMenu();
  EXPECT_TRUE(deliver(other, WM_SYSKEYDOWN, VK_MENU, 0x20000001));
  EXPECT_FALSE(::IsWindow(again.m_hWnd));
  // Alt+F: the F must pass as the dialog's own combination, and it also ends the wait for the Alt
  // release, which then passes as well.
  MSG combination = {other, WM_SYSKEYDOWN, 'F', 0x20000001, 0, {0, 0}};
  EXPECT_FALSE(m_dialog.m_Impl.PreTranslateMessage(&combination));
  EXPECT_FALSE(m_dialog.m_Impl.PreTranslateMessage(&release)) << "the combination's release";
}

// The keys are addressed to a button in the dialog, yet the filter hands them to the menu. Escape
// shows both sides: consumed while a menu is up, left to the dialog once it has closed.
TEST_F(DialogPopupMenuTest, KeysGoToTheOpenMenu) {
  TestMenu& menu = OpenMenu();
  wintest::MessageRecorder recorder;
  recorder.watch(menu.GetSafeHwnd(), wintest::WindowRole::parent);
  HWND other = m_dialog.GetDlgItem(kOtherButtonId)->GetSafeHwnd();
  EXPECT_TRUE(deliver(other, WM_KEYDOWN, VK_DOWN, 1));
  EXPECT_TRUE(received(recorder, WM_KEYDOWN));
  EXPECT_TRUE(::IsWindow(menu.m_hWnd));
  EXPECT_TRUE(deliver(other, WM_KEYDOWN, VK_ESCAPE, 1));
  EXPECT_FALSE(::IsWindow(menu.m_hWnd));
  MSG escape = {other, WM_KEYDOWN, VK_ESCAPE, 1, 0, {0, 0}};
  EXPECT_FALSE(m_dialog.m_Impl.PreTranslateMessage(&escape)) << "no menu: the dialog's key";
}

// The lParams of the WM_KEYDOWN messages the recorder saw.
std::vector<LPARAM> keyDownParams(const wintest::MessageRecorder& recorder) {
  std::vector<LPARAM> params;
  for (const auto& recorded : recorder.messages()) {
    // Order and repeats are kept, so a result of {1} proves that the key arrived exactly once; a
    // key passed on twice would give {1, 1}.
    if (recorded.message == WM_KEYDOWN) params.push_back(recorded.lParam);
  }
  return params;
}

// While a drop-down list is open over the edit it serves, a key typed in the
// edit goes to the list and is let through by the dialog's filter to the
// edit (lParam 1); the list passes nothing on itself, or the edit would
// have each key twice. Enter and Escape close the list and go no further;
// with the focus elsewhere every key stays with the list.
TEST_F(DialogPopupMenuTest, ADropDownListLetsTheKeysTypedReachItsTextBox) {
  CWnd* edit = m_dialog.GetDlgItem(dialogtest::kEditId);
  CWnd* other = m_dialog.GetDlgItem(kOtherButtonId);
  const struct {
    const char* what;
    UINT key;
    CWnd* focus;
    // The lParams the edit is expected to see; empty means that no key may reach it.
    std::vector<LPARAM> editKeyDowns;
    bool openAfter;
  } cases[] = {
      {"a letter typed in the edit", 'A', edit, {1}, true},
      {"a letter with the focus elsewhere", 'A', other, {}, true},
      {"Down in the edit", VK_DOWN, edit, {1}, true},
      {"Enter with the focus elsewhere", VK_RETURN, other, {}, false},
      {"Enter in the edit", VK_RETURN, edit, {}, false},
      {"Escape in the edit", VK_ESCAPE, edit, {}, false},
  };
  for (const auto& c : cases) {
    CDovoDropDownList list(edit);
    list.AddString(L"first");
    // Track returns with the list still open, so the test can go on and send keys to it.
    ASSERT_TRUE(list.Track(CPoint(kDialogRect.left, kDialogRect.bottom), &m_dialog));
    ASSERT_EQ(CDovoPopupMenu::GetActiveMenu(), &list);
    // Set after the list is up, so that the case's control has the focus when the key arrives,
    // whatever opening the list did to it.
    c.focus->SetFocus();
    wintest::MessageRecorder recorder;
    recorder.watch(edit->GetSafeHwnd(), wintest::WindowRole::child);
    deliver(c.focus->GetSafeHwnd(), WM_KEYDOWN, c.key, 1);
    EXPECT_EQ(keyDownParams(recorder), c.editKeyDowns) << c.what;
    EXPECT_EQ(::IsWindow(list.m_hWnd) != FALSE, c.openAfter) << c.what;
    // Some cases leave the list open. It lives on the stack of this round, so it is closed before
    // the next list is tracked.
    if (::IsWindow(list.m_hWnd)) list.SendMessage(WM_CLOSE);
  }

  // Any other menu keeps every key from the edit.
  TestMenu& menu = OpenMenu();
  edit->SetFocus();
  wintest::MessageRecorder recorder;
  recorder.watch(edit->GetSafeHwnd(), wintest::WindowRole::child);
  // The same letter that passes under a drop-down list is consumed here, though the edit has the
  // focus in both cases.
  EXPECT_TRUE(deliver(edit->GetSafeHwnd(), WM_KEYDOWN, 'A', 1));
  EXPECT_TRUE(keyDownParams(recorder).empty());
  menu.SendMessage(WM_CLOSE);
}

// Delete typed in the edit under an open list deletes one character.
TEST_F(DialogPopupMenuTest, AKeyTypedUnderADropDownListActsOnce) {
  CWnd* edit = m_dialog.GetDlgItem(dialogtest::kEditId);
  edit->SetWindowText(L"abcd");
  CDovoDropDownList list(edit);
  list.AddString(L"abcd");
  ASSERT_TRUE(list.Track(CPoint(kDialogRect.left, kDialogRect.bottom), &m_dialog));
  edit->SetFocus();
  // Puts the caret between "a" and "b". One Delete gives "acd"; a key delivered twice would give
  // "ad".
  static_cast<CEdit*>(edit)->SetSel(1, 1);
  deliver(edit->GetSafeHwnd(), WM_KEYDOWN, VK_DELETE, 1);
  CString text;
  edit->GetWindowText(text);
  EXPECT_EQ(std::wstring(text.GetString()), L"acd");
  EXPECT_TRUE(::IsWindow(list.m_hWnd));
  list.SendMessage(WM_CLOSE);
}

// With a menu up, an accelerator closes it and runs nothing; without one it runs its command once.
// A command with code 0 runs and leaves the menu alone.
TEST_F(DialogPopupMenuTest, AnAcceleratorOnlyClosesTheMenu) {
  struct Case {
    bool menuOpen;
    WORD code;
    int commandsRun;
    bool menuOpenAfter;
  };
  // Code 1 is an accelerator's, 0 a menu's or button's.
  const Case cases[] = {{true, 1, 0, false}, {false, 1, 1, false}, {true, 0, 1, true}};
  for (const Case& test : cases) {
    m_dialog.m_commandsRun = 0;
    // The counter is static, so what an earlier round counted would spoil the check at the end of
    // this one.
    CDovoToolBar::m_UsageCount.Reset();
    TestMenu* menu = test.menuOpen ? &OpenMenu() : nullptr;
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kCommandId, test.code), 0);
    EXPECT_EQ(test.commandsRun, m_dialog.m_commandsRun) << test.menuOpen << " " << test.code;
    if (menu != nullptr) {
      EXPECT_EQ(test.menuOpenAfter, ::IsWindow(menu->m_hWnd) != FALSE) << test.code;
    }
    // Use is counted for accelerators alone, and even in the first case, where the command itself
    // did not run.
    EXPECT_EQ(test.code == 1, CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(kCommandId) != FALSE) << test.code;
    m_menu.reset();
  }
  CDovoToolBar::m_UsageCount.Reset();
}

// An open menu always takes the wheel from the dialog, but the message is passed to the menu only
// if it can scroll. With no menu the button gets its message as usual.
TEST_F(DialogPopupMenuTest, TheWheelReachesOnlyAScrollingMenu) {
  struct Case {
    bool menuOpen;
    BOOL scrollable;
    bool consumed;
  };
  const Case cases[] = {{true, FALSE, true}, {true, TRUE, true}, {false, FALSE, false}};
  HWND other = m_dialog.GetDlgItem(kOtherButtonId)->GetSafeHwnd();
  for (const Case& test : cases) {
    wintest::MessageRecorder recorder;
    if (test.menuOpen) {
      TestMenu& menu = OpenMenu();
      // Set directly, so the menu need not be filled until it is too tall for its place.
      menu.m_bScrollable = test.scrollable;
      recorder.watch(menu.GetSafeHwnd(), wintest::WindowRole::parent);
    }
    // The high word holds a signed distance: -120 is stored as 0xFF88, one notch towards the user.
    const WPARAM wheel = MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA));
    EXPECT_EQ(test.consumed, deliver(other, WM_MOUSEWHEEL, wheel, MAKELPARAM(150, 150)));
    // In the case without a menu the recorder watches no window, so it reports nothing, which
    // agrees with scrollable FALSE.
    EXPECT_EQ(test.scrollable != FALSE, received(recorder, WM_MOUSEWHEEL)) << test.scrollable;
    if (test.menuOpen) {
      EXPECT_TRUE(::IsWindow(m_menu->m_hWnd));
    }
    m_menu.reset();
  }
}

// Routing needs three things at once: a workspace object, its routing flag, and an enabled window
// under the cursor. Each of the first, second and last cases takes one of them away.
TEST_F(DialogPopupMenuTest, WithoutAMenuTheWorkspaceMayRouteTheWheelToTheWindowUnderTheCursor) {
  struct Case {
    const char* name;
    bool workspace;
    BOOL routing;
    BOOL enabled;
    bool consumed;
  };
  const Case cases[] = {
      {"no workspace", false, FALSE, TRUE, false},
      {"routing off", true, FALSE, TRUE, false},
      {"routing on", true, TRUE, TRUE, true},
      {"routing on, dialog disabled", true, TRUE, FALSE, false},
  };
  CRect rectDialog;
  m_dialog.GetWindowRect(rectDialog);
  ::SetCursorPos(rectDialog.CenterPoint().x, rectDialog.CenterPoint().y);
  // The cases only mean something if the dialog itself, and not a child or a foreign window, lies
  // under the cursor.
  ASSERT_EQ(m_dialog.GetSafeHwnd(), ::WindowFromPoint(rectDialog.CenterPoint()));
  HWND other = m_dialog.GetDlgItem(kOtherButtonId)->GetSafeHwnd();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Lives for one round, so the next case does not find the workspace of the one before.
    std::unique_ptr<CDovoWorkspace> workspace;
    if (test.workspace) {
      workspace = std::make_unique<CDovoWorkspace>();
      workspace->m_bMouseWheelRouting = test.routing;
    }
    m_dialog.EnableWindow(test.enabled);
    wintest::MessageRecorder toDialog;
    toDialog.watch(m_dialog.GetSafeHwnd(), wintest::WindowRole::parent);
    wintest::MessageRecorder toFocus;
    toFocus.watch(other, wintest::WindowRole::child);
    const WPARAM wheel = MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA));
    EXPECT_EQ(test.consumed, deliver(other, WM_MOUSEWHEEL, wheel, MAKELPARAM(150, 150)));
    // Routed, it goes straight to the dialog under the cursor; else to the
    // window it was meant for.
    EXPECT_EQ(!test.consumed, received(toFocus, WM_MOUSEWHEEL));
    // True in each case, but by two paths: routed straight to the dialog, or sent to the button
    // first and passed up to its parent by the default window procedure.
    EXPECT_TRUE(received(toDialog, WM_MOUSEWHEEL));
    m_dialog.EnableWindow(TRUE);
  }
}

// A move is judged by its place on the screen and not by its target: all three go to the dialog,
// though two of the points lie over menus.
TEST_F(DialogPopupMenuTest, MovesAwayFromTheMenuChainAreSwallowed) {
  TestMenu& menu = OpenMenu();
  OpenSubMenu();
  CRect rectParentItems;
  menu.GetMenuBar()->GetWindowRect(rectParentItems);
  CRect rectSub;
  m_subMenu->GetWindowRect(rectSub);
  struct Case {
    const char* where;
    CPoint screen;
    bool consumed;
  };
  const Case cases[] = {{"the open menu", rectSub.TopLeft() + CSize(3, 3), false},
                        {"the parent menu's items", rectParentItems.TopLeft() + CSize(3, 3), false},
                        {"the dialog", CPoint(kDialogRect.right - 5, kDialogRect.bottom - 5), true}};
  for (const Case& test : cases) {
    // The result may lie outside the dialog's client area; it still names the same screen point.
    CPoint client = test.screen;
    m_dialog.ScreenToClient(&client);
    EXPECT_EQ(test.consumed, deliver(m_dialog.m_hWnd, WM_MOUSEMOVE, 0, pointParam(client))) << test.where;
  }
  // A closing sub-menu takes its parent with it, so after this no menu is left and moves must pass
  // again.
  m_subMenu->SendMessage(WM_CLOSE);
  CPoint client(kDialogRect.Width() - 10, kDialogRect.Height() - 40);
  EXPECT_FALSE(deliver(m_dialog.m_hWnd, WM_MOUSEMOVE, 0, pointParam(client))) << "no menu is up";
}

TEST_F(DialogPopupMenuTest, ClicksOutsideTheDialogCloseTheMenuOnlyWhileItIsTracked) {
  wintest::TestWindow elsewhere(SIZE{100, 80}, {}, WS_POPUP | WS_VISIBLE);
  ::SetWindowPos(elsewhere.handle(), HWND_TOP, 500, 400, 100, 80, SWP_NOACTIVATE);
  // Inside the other window, which covers x 500 to 600 and y 400 to 480.
  const CPoint elsewherePoint(540, 430);
  TestMenu& menu = OpenMenu();
  clickAt(elsewherePoint);
  // The click arrives through the message queue, not by a direct call, so the test pumps until the
  // menu has gone.
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(menu.m_hWnd); }));

  // A menu not opened from the dialog is not tracked by it.
  TestMenu untracked;
  ASSERT_TRUE(untracked.Create(nullptr, 150, 150, nullptr));
  // Makes the menu active by hand, so that an outside click would find it if the dialog's hook
  // were still in place.
  CDovoPopupMenu::SetActiveMenu(&untracked);
  clickAt(elsewherePoint);
  wintest::pumpPendingMessages();
  EXPECT_TRUE(::IsWindow(untracked.m_hWnd)) << "the hook went with the dialog's menu";
  // The pointer is static and the menu is a local object, so it is cleared before the menu goes
  // out of scope.
  CDovoPopupMenu::SetActiveMenu(nullptr);
}

TEST_F(DialogPopupMenuTest, ADialogThatGaveUpTheHookLeavesOutsideClicksAlone) {
  wintest::TestWindow elsewhere(SIZE{100, 80}, {}, WS_POPUP | WS_VISIBLE);
  ::SetWindowPos(elsewhere.handle(), HWND_TOP, 500, 400, 100, 80, SWP_NOACTIVATE);
  // A second helper object for the same dialog that does not own the hook. Its release must change
  // nothing.
  CDovoDlgImpl otherDialogs(m_dialog);
  struct Case {
    const char* releasedBy;
    CDovoDlgImpl* impl;
    bool menuOpenAfter;
  };
  const Case cases[] = {{"another dialog", &otherDialogs, false}, {"the dialog", &m_dialog.m_Impl, true}};
  for (const Case& test : cases) {
    TestMenu& menu = OpenMenu();
    test.impl->ReleaseMenuHookOwnership();
    clickAt(CPoint(540, 430));
    // When the menu is to stay open the condition never comes true, so the wait is limited to 500
    // ms. The result is ignored because the next line checks the state.
    wintest::pumpMessagesUntil([&] { return !::IsWindow(menu.m_hWnd); }, std::chrono::milliseconds(500));
    EXPECT_EQ(test.menuOpenAfter, ::IsWindow(menu.m_hWnd) != FALSE) << test.releasedBy;
    // The menu is still open after the second case, and destroying it must also clear the
    // active-menu pointer.
    m_menu.reset();
    EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
  }
}

}  // namespace
