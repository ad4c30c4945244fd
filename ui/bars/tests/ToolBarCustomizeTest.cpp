/*
 * Checks what the user can do to a toolbar's buttons while the bars are being customized: open the
 * customize menu, run its commands, drag, resize and double-click. The fixture holds two bars in
 * one host window. Most tests set the selected index, send a command or a mouse message and
 * compare the button list, the button's flags and the selection. Customize mode and the selected
 * toolbar are static and shared by the bars, so both are put back after each test. Where a real
 * menu opens, the bar's window procedure records its state and closes it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "testing/win32/win32/ClipboardContent.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/bars/tests/ToolbarButtonTestSupport.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

namespace {

using Commands = std::vector<int>;

// These IDs are consecutive and match the items of the customize menu resource. Loops run from the
// first to the last, so the position in a list of states is the ID minus 16910.
constexpr UINT kResetButton = 16910;
constexpr UINT kCopyButtonImage = 16911;
constexpr UINT kDeleteButton = 16912;
constexpr UINT kButtonAppearance = 16913;
constexpr UINT kImageOnly = 16914;
constexpr UINT kTextOnly = 16915;
constexpr UINT kImageAndText = 16916;
constexpr UINT kStartGroup = 16917;
// Commands of the test strings: a prompt and a short text; a prompt alone.
constexpr UINT kWithText = 301;
// With no short text to fall back on, a button of this command cannot become text only.
constexpr UINT kPromptOnly = 303;

// A toolbar that notes the customize menus it is asked to prepare, and what
// the open menu showed.
class CustomizingToolBar : public TestToolBar {
 public:
  // The request is noted in either case, but the menu is filled only when m_openMenu is set. Tests
  // that only ask which button was meant therefore get FALSE and no menu.
  BOOL PrepareCustomizeMenu(CDovoToolbarButton* pButton, CMenu* pMenu) override {
    m_prepared.push_back(pButton);
    return m_openMenu && TestToolBar::PrepareCustomizeMenu(pButton, pMenu);
  }
  std::vector<CDovoToolbarButton*> m_prepared;
  // Set this in tests that need the toolbar's own preparation, whether through an open menu or a
  // direct call.
  BOOL m_openMenu = FALSE;
  // The states of the open menu's items and the menu window's place.
  std::vector<UINT> m_shownStates;
  // In screen coordinates, as GetWindowRect gives them.
  CRect m_shownAt;

 protected:
  // An open popup menu runs its own message loop, and the call that opened it returns only when
  // the menu closes. This procedure gets in through the messages the menu sends its owner:
  // WM_INITMENUPOPUP brings the menu handle, and WM_ENTERIDLE comes once the menu is shown and
  // waiting. It then reads the states and the place and ends the menu, so the test can go on.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_INITMENUPOPUP) m_menu = reinterpret_cast<HMENU>(wParam);
    // For MSGF_MENU, lParam is the window of the menu itself, which gives its place on the screen.
    if (message == WM_ENTERIDLE && wParam == MSGF_MENU && m_menu != nullptr) {
      for (UINT nID = kResetButton; nID <= kStartGroup; ++nID) {
        // The mask leaves only grayed and checked, so other state bits cannot upset the
        // comparison.
        m_shownStates.push_back(::GetMenuState(m_menu, nID, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED));
      }
      ::GetWindowRect(reinterpret_cast<HWND>(lParam), &m_shownAt);
      // Cleared before the menu ends, so a further idle message does not record the states twice.
      m_menu = nullptr;
      ::EndMenu();
    }
    return TestToolBar::WindowProc(message, wParam, lParam);
  }

 private:
  HMENU m_menu = nullptr;
};

// A button that answers a double click and may be resized.
class ResizableButton : public CDovoToolbarButton {
 public:
  BOOL CanBeResized() const override { return TRUE; }
  void OnDblClk(CWnd* /*pWnd*/) override { ++m_doubleClicks; }
  int m_doubleClicks = 0;
};

// Counts double clicks as ResizableButton does, but derives from the system menu button, which
// must not be pressed after the double click.
class DoubleClickedSystemMenu : public CDovoToolbarSystemMenuButton {
 public:
  void OnDblClk(CWnd* /*pWnd*/) override { ++m_doubleClicks; }
  int m_doubleClicks = 0;
};

// A button that fills the customize menu itself.
class SelfPreparingButton : public CDovoToolbarButton {
 public:
  // TRUE tells the bar that the button has prepared the items itself; the bar then sets only the
  // group item.
  BOOL OnCustomizeMenu(CMenu* /*pMenu*/) override { return TRUE; }
};

class ToolBarCustomizeTest : public testing::Test {
 protected:
  void TearDown() override {
    CDovoToolBar::m_bCustomizeMode = FALSE;
    // The pointer may refer to one of the fixture's bars, which are about to be destroyed.
    CDovoToolBar::m_pSelectedToolBar = nullptr;
    for (CustomizingToolBar* bar : {&m_bar, &m_other}) {
      // Tests may have destroyed a bar's window already or never created one, hence the check.
      if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
    }
  }

  // A horizontal bar laid out with the commands, 0 giving a separator.
  void Create(CustomizingToolBar& bar, const std::vector<UINT>& ids, int top = 0) {
    // The qualified call below goes straight to CWnd::Create and past the toolbar's own Create, so
    // the bar style has to be set by hand.
    bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, top, 300, top + 30),
                                 CWnd::FromHandle(m_host.handle()), AFX_IDW_TOOLBAR));
    ASSERT_TRUE(bar.SetButtons(ids.data(), static_cast<int>(ids.size())));
    // Buttons have usable rectangles only after a layout, and ScreenCentreOf and the mouse tests
    // depend on them.
    bar.AdjustLayout();
  }
  // The customize menu's commands come only while the bars are customized.
  LRESULT Command(UINT nID) {
    // The flag is up only while the message is handled, because SendMessage returns after the
    // command has run. The test then reads the bar outside customize mode.
    CDovoToolBar::m_bCustomizeMode = TRUE;
    const LRESULT result = m_bar.SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
    CDovoToolBar::m_bCustomizeMode = FALSE;
    return result;
  }
  CPoint ScreenCentreOf(CDovoToolBar& bar, int index) {
    CPoint point = bar.GetButton(index)->m_rect.CenterPoint();
    bar.ClientToScreen(&point);
    return point;
  }
  // WM_CONTEXTMENU carries screen coordinates. A point of (-1, -1) means the menu was asked for by
  // keyboard.
  void ContextMenuAt(CPoint screen) { m_bar.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(screen.x, screen.y)); }
  // Item states of the prepared menu, from 16910 to 16917.
  static std::vector<UINT> States(CMenu& menu) {
    std::vector<UINT> states;
    for (UINT nID = kResetButton; nID <= kStartGroup; ++nID) {
      // Masked to the same two bits as the states recorded from an open menu, so both kinds of
      // list can be written in the same way.
      states.push_back(menu.GetMenuState(nID, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED));
    }
    return states;
  }

  ClassWideToolBarState m_classState;
  // Declared before the bars and so destroyed after them; their windows are its children.
  wintest::TestWindow m_host{SIZE{320, 120}};
  CustomizingToolBar m_bar;
  CustomizingToolBar m_other;
};

// The command works as a switch. With 11 selected in 10, 11, 12 a separator goes in before it and
// the selection moves from 1 to 2 to stay on the same button; in 10, 0, 11 the separator goes and
// the selection drops from 2 to 1. Nothing happens for the first button, without a selection, or
// when the separator in between is hidden.
TEST_F(ToolBarCustomizeTest, StartGroupAddsOrRemovesTheSeparatorBeforeTheSelectedButton) {
  const struct {
    const char* name;
    std::vector<UINT> ids;
    int selected;
    BOOL hideSeparator;
    Commands after;
    int selectedAfter;
  } cases[] = {
      {"a button after a button", {10, 11, 12}, 1, FALSE, {10, 0, 11, 12}, 2},
      {"a button after a separator", {10, 0, 11}, 2, FALSE, {10, 11}, 1},
      {"the first button", {10, 11}, 0, FALSE, {10, 11}, 0},
      {"a button after a hidden separator", {10, 0, 11}, 2, TRUE, {10, 0, 11}, 2},
      {"no selection", {10, 11}, -1, FALSE, {10, 11}, -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Create(m_bar, test.ids);
    if (test.hideSeparator) m_bar.GetButton(1)->m_bVisible = FALSE;
    m_bar.m_selectedIndex = test.selected;
    Command(kStartGroup);
    EXPECT_EQ(m_bar.Commands(), test.after);
    EXPECT_EQ(m_bar.m_selectedIndex, test.selectedAfter);
    m_bar.DestroyWindow();
  }
}

// Dragging a button away from its left neighbour starts a group, and dragging it towards the
// neighbour ends one, from a distance of 6 on. At 5 nothing changes. A second separator is never
// added at 6 px right, and without a separator 6 px left does nothing. When the drag takes effect
// the selection is cleared, as it also is for the hidden separator, although the button list stays
// the same there.
TEST_F(ToolBarCustomizeTest, AButtonDroppedNextToItselfStartsOrEndsAGroupPastSixPixels) {
  const struct {
    const char* name;
    std::vector<UINT> ids;
    int dragged;
    int distance;
    BOOL vertical;
    BOOL hideSeparator;
    Commands after;
    int selectedAfter;
  } cases[] = {
      {"5 px right", {10, 11}, 1, 5, FALSE, FALSE, {10, 11}, 1},
      {"6 px right", {10, 11}, 1, 6, FALSE, FALSE, {10, 0, 11}, -1},
      {"6 px right after a separator", {10, 0, 11}, 2, 6, FALSE, FALSE, {10, 0, 11}, 2},
      {"5 px left after a separator", {10, 0, 11}, 2, -5, FALSE, FALSE, {10, 0, 11}, 2},
      {"6 px left after a separator", {10, 0, 11}, 2, -6, FALSE, FALSE, {10, 11}, -1},
      {"6 px left after a button", {10, 11}, 1, -6, FALSE, FALSE, {10, 11}, 1},
      {"6 px left after a hidden separator", {10, 0, 11}, 2, -6, FALSE, TRUE, {10, 0, 11}, -1},
      {"the first button", {10, 11}, 0, 20, FALSE, FALSE, {10, 11}, 0},
      {"6 px down a vertical bar", {10, 11}, 1, 6, TRUE, FALSE, {10, 0, 11}, -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Create(m_bar, test.ids);
    // On a vertical bar the distance is measured downwards, so the table's 6 becomes the vertical
    // part of the drag.
    if (test.vertical) m_bar.SetBarAlignment(CBRS_ALIGN_LEFT);
    if (test.hideSeparator) m_bar.GetButton(1)->m_bVisible = FALSE;
    m_bar.m_selectedIndex = test.dragged;
    // The start is arbitrary, since only the difference to the end matters. Across the bar the end
    // lies 30 px away, well over the limit, so a bar that measured the wrong direction would fail
    // the 5 px cases.
    const CPoint start(40, 10);
    // Only the distance along the bar counts.
    const CPoint end = test.vertical ? start + CPoint(30, test.distance) : start + CPoint(test.distance, 30);
    m_bar.OnSmallDrag(m_bar.GetButton(test.dragged), start, end);
    EXPECT_EQ(m_bar.Commands(), test.after);
    EXPECT_EQ(m_bar.m_selectedIndex, test.selectedAfter);
    m_bar.DestroyWindow();
  }
}

// Each list of states follows the menu: reset, copy image, delete, appearance, image only, text
// only, image and text, start group. Copying is grayed when there is no image or it is not shown.
// One of the three display items is checked to match the button, with a label below counting as
// image and text. The group item is grayed for the first button and checked after a separator.
TEST_F(ToolBarCustomizeTest, TheMenuIsPreparedForWhatTheButtonShows) {
  constexpr UINT G = MF_GRAYED;
  constexpr UINT C = MF_CHECKED;
  struct Case {
    const char* name;
    std::vector<UINT> ids;
    int button;
    int image;
    BOOL showImage;
    BOOL text;
    BOOL textBelow;
    BOOL menuMode;
    // 16910 to 16917.
    std::vector<UINT> states;
  };
  const Case cases[] = {
      {"image only, first", {10, 11}, 0, 0, TRUE, FALSE, FALSE, FALSE, {0, 0, 0, 0, C, 0, 0, G}},
      {"no image", {10, 11}, 1, -1, TRUE, FALSE, FALSE, FALSE, {0, G, 0, 0, C, 0, 0, 0}},
      {"text only, after a separator", {10, 0, 11}, 2, 0, FALSE, TRUE, FALSE, FALSE, {0, G, 0, 0, 0, C, 0, C}},
      {"text and image", {10, 11}, 1, 3, TRUE, TRUE, FALSE, FALSE, {0, 0, 0, 0, 0, 0, C, 0}},
      {"label below the image", {10, 11}, 1, 3, TRUE, FALSE, TRUE, FALSE, {0, 0, 0, 0, G, 0, C, 0}},
      {"a menu item", {10, 11}, 1, 3, TRUE, FALSE, FALSE, TRUE, {0, 0, 0, 0, C | G, G, G, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The bar has no window here; preparing the menu needs only the buttons and the flags.
    TestToolBar bar;
    ASSERT_TRUE(bar.SetButtons(test.ids.data(), static_cast<int>(test.ids.size())));
    bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    bar.m_menuMode = test.menuMode;
    CDovoToolbarButton* button = bar.GetButton(test.button);
    // Set after SetButtons, which gives out images of its own and would overwrite this one.
    button->m_iImage = test.image;
    button->m_bImage = test.showImage;
    button->m_bText = test.text;
    button->m_bTextBelow = test.textBelow;
    CMenu menu;
    // Loaded anew for each case, so no state is left over from the one before.
    ASSERT_TRUE(menu.LoadMenu(CDovoToolBar::kCustomizeMenuId));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(bar.PrepareCustomizeMenu(button, popup));
    EXPECT_EQ(States(*popup), test.states);
    // For a bar in menu mode, preparing the menu also switches on m_bText, which the case sets to
    // FALSE.
    EXPECT_EQ(button->m_bText, test.menuMode || test.text) << "menu items show their text";
  }
}

TEST_F(ToolBarCustomizeTest, ACommandlessButtonCannotBeResetAndABusyButtonPreparesItsOwnItems) {
  TestToolBar bar;
  const UINT ids[] = {10, 11};
  ASSERT_TRUE(bar.SetButtons(ids, 2));
  // An ID of -1 stands for no command, so there is no default to go back to and the reset item is
  // grayed.
  bar.GetButton(1)->m_nID = static_cast<UINT>(-1);
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(CDovoToolBar::kCustomizeMenuId));
  EXPECT_TRUE(bar.PrepareCustomizeMenu(bar.GetButton(1), menu.GetSubMenu(0)));
  EXPECT_EQ(States(*menu.GetSubMenu(0))[0], static_cast<UINT>(MF_GRAYED));

  auto* own = new SelfPreparingButton;
  own->m_nID = 12;
  ASSERT_EQ(bar.InsertButton(own, 0), 0);
  CMenu fresh;
  ASSERT_TRUE(fresh.LoadMenu(CDovoToolBar::kCustomizeMenuId));
  EXPECT_TRUE(bar.PrepareCustomizeMenu(bar.GetButton(0), fresh.GetSubMenu(0)));
  // The button is inserted at index 0, so the bar grays the group item as it does for a first
  // button. The other seven keep the state they were loaded with.
  EXPECT_EQ(States(*fresh.GetSubMenu(0)), (std::vector<UINT>{0, 0, 0, 0, 0, 0, 0, MF_GRAYED}))
      << "only the group item is the bar's";
}

TEST_F(ToolBarCustomizeTest, ARightClickInCustomizeModeSelectsTheButtonOnThisBarOnly) {
  Create(m_bar, {10, 11, 12});
  Create(m_other, {20, 21}, 40);
  CDovoToolBar::m_bCustomizeMode = TRUE;
  // The other bar starts with the selection. The click has to clear its index as well as move the
  // static pointer, or two buttons would look selected.
  m_other.m_selectedIndex = 1;
  CDovoToolBar::m_pSelectedToolBar = &m_other;
  ContextMenuAt(ScreenCentreOf(m_bar, 2));
  EXPECT_EQ(m_bar.m_selectedIndex, 2);
  EXPECT_EQ(m_other.m_selectedIndex, -1);
  EXPECT_EQ(CDovoToolBar::m_pSelectedToolBar, &m_bar);
  ASSERT_EQ(m_bar.m_prepared.size(), 1u);
  EXPECT_EQ(m_bar.m_prepared[0], m_bar.GetButton(2));

  CRect client;
  m_bar.GetClientRect(client);
  // The bar is 300 wide and three small buttons end far before that, so a point 2 px from the
  // right edge hits none of them.
  CPoint beside(client.right - 2, 10);
  m_bar.ClientToScreen(&beside);
  ContextMenuAt(beside);
  EXPECT_EQ(m_bar.m_selectedIndex, -1);
  EXPECT_EQ(m_bar.m_prepared.size(), 1u) << "no button, no menu";
}

// Three conditions block the menu one after the other: no customize mode, a locked bar, a resize
// in progress. Each is lifted before the next is tried, so only one is at work at a time. The last
// click, with none left, shows that the same point does open the menu.
TEST_F(ToolBarCustomizeTest, NoCustomizeMenuOutsideCustomizeModeOrOnALockedBar) {
  Create(m_bar, {10, 11});
  ContextMenuAt(ScreenCentreOf(m_bar, 1));
  EXPECT_EQ(m_bar.m_selectedIndex, -1);
  CDovoToolBar::m_bCustomizeMode = TRUE;
  m_bar.m_locked = TRUE;
  ContextMenuAt(ScreenCentreOf(m_bar, 1));
  EXPECT_EQ(m_bar.m_selectedIndex, -1);
  m_bar.m_locked = FALSE;
  m_bar.m_bResizing = TRUE;
  ContextMenuAt(ScreenCentreOf(m_bar, 1));
  EXPECT_EQ(m_bar.m_selectedIndex, -1) << "not while a button is resized";
  EXPECT_TRUE(m_bar.m_prepared.empty());
  m_bar.m_bResizing = FALSE;
  ContextMenuAt(ScreenCentreOf(m_bar, 1));
  EXPECT_EQ(m_bar.m_selectedIndex, 1);
  EXPECT_EQ(m_bar.m_prepared.size(), 1u);
}

// A frame that notes the bars asking whether they may show its bars menu,
// and refuses them.
class AskedFrame : public CDovoFrameWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_POPUPMENU) {
      // The answer 0 refuses, so no bars menu opens and the test is not held up by its message
      // loop.
      m_asked.emplace_back(wParam, lParam);
      return 0;
    }
    return CDovoFrameWnd::WindowProc(message, wParam, lParam);
  }
  std::vector<std::pair<WPARAM, LPARAM>> m_asked;
};

TEST_F(ToolBarCustomizeTest, OutsideCustomizeModeTheFramesBarsMenuIsAsked) {
  // Made with new because a frame deletes itself with its window.
  auto* frame = new AskedFrame;
  ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
  m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
  ASSERT_TRUE(
      m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), frame, AFX_IDW_TOOLBAR));
  // The question goes to the frame the bar is docked in, which has to be set by hand because the
  // bar was created without docking it.
  m_bar.m_dockSite = frame;
  const UINT ids[] = {10, 11};
  ASSERT_TRUE(m_bar.SetButtons(ids, 2));
  m_bar.AdjustLayout();
  const CPoint point = ScreenCentreOf(m_bar, 1);
  ContextMenuAt(point);
  ASSERT_EQ(frame->m_asked.size(), 1u);
  // The message names the bar by its window and passes the click on in screen coordinates.
  EXPECT_EQ(frame->m_asked[0].first, reinterpret_cast<WPARAM>(m_bar.GetSafeHwnd()));
  EXPECT_EQ(frame->m_asked[0].second, MAKELPARAM(point.x, point.y));
  EXPECT_EQ(m_bar.m_selectedIndex, -1);
  EXPECT_TRUE(m_bar.m_prepared.empty());
  m_bar.DestroyWindow();
  frame->DestroyWindow();
}

TEST_F(ToolBarCustomizeTest, AKeyboardMenuOpensInsideTheBarsCornerForTheSelectedButton) {
  Create(m_bar, {10, 0, 11});
  CDovoToolBar::m_bCustomizeMode = TRUE;
  m_bar.m_openMenu = TRUE;
  // The keyboard gives no point to look under, so the button comes from the selection, which needs
  // both the index and the static pointer.
  m_bar.m_selectedIndex = 2;
  CDovoToolBar::m_pSelectedToolBar = &m_bar;
  m_bar.GetButton(1)->m_bVisible = FALSE;
  m_bar.GetButton(2)->m_bLocked = TRUE;
  // This returns only after the menu has opened and WindowProc has closed it.
  ContextMenuAt(CPoint(-1, -1));
  ASSERT_EQ(m_bar.m_prepared.size(), 1u);
  EXPECT_EQ(m_bar.m_prepared[0], m_bar.GetButton(2));
  CRect client;
  m_bar.GetClientRect(client);
  m_bar.ClientToScreen(client);
  // Without a mouse position the menu opens 5 px in from the top left corner of the client area.
  EXPECT_EQ(m_bar.m_shownAt.TopLeft(), client.TopLeft() + CPoint(5, 5));
  // Reset grayed for a locked button, no appearance dialog, and no group
  // after a hidden separator although the separator checks it.
  constexpr UINT G = MF_GRAYED;
  EXPECT_EQ(m_bar.m_shownStates, (std::vector<UINT>{G, 0, 0, G, MF_CHECKED, 0, 0, G | MF_CHECKED}));
}

TEST_F(ToolBarCustomizeTest, ResetToDefaultTakesTheDefaultImageElseShowsTheText) {
  // Command 10 gets image 0 as its default; 301 has none.
  Create(m_bar, {10});
  ASSERT_EQ(m_bar.InsertButtonCopy(CDovoToolbarButton(kWithText, 5)), 1);
  m_bar.GetButton(0)->m_bUserButton = TRUE;
  // The button starts as far from its default as it can: marked as the user's, with image 7 that
  // is not shown, and with its command on the list of those without menu images. The reset has to
  // undo all of it.
  m_bar.GetButton(0)->m_iImage = 7;
  m_bar.GetButton(0)->m_bImage = FALSE;
  GetCmdMgr()->EnableMenuItemImage(10, FALSE);

  m_bar.m_selectedIndex = 0;
  Command(kResetButton);
  const CDovoToolbarButton* reset = m_bar.GetButton(0);
  EXPECT_FALSE(reset->m_bUserButton);
  EXPECT_EQ(reset->m_iImage, 0);
  EXPECT_TRUE(reset->m_bImage);
  EXPECT_FALSE(reset->m_bText);
  EXPECT_EQ(GetCmdMgr()->m_commandsWithoutImages.Find(10), nullptr);

  // The image 5 given above was only the button's own. Since 301 has no default image, the reset
  // drops it and shows the default text "Open".
  m_bar.m_selectedIndex = 1;
  Command(kResetButton);
  const CDovoToolbarButton* textual = m_bar.GetButton(1);
  EXPECT_FALSE(textual->m_bImage);
  EXPECT_TRUE(textual->m_bText);
  EXPECT_EQ(textual->m_strText, CString(L"Open"));
}

// The button must never end up with neither image nor text. Text only for a command without a
// default text therefore shows the image, and image only for a button without an image keeps the
// text on. The default text is loaded only when text is asked for and an image exists, so in both
// cases without an image the string stays empty.
TEST_F(ToolBarCustomizeTest, TheShowCommandsFallBackToTheImageWithoutText) {
  const struct {
    const char* name;
    UINT command;
    UINT id;
    int image;
    BOOL imageAfter;
    BOOL textAfter;
    const wchar_t* text;
  } cases[] = {
      {"text only with a default text", kTextOnly, kWithText, 0, FALSE, TRUE, L"Open"},
      {"text only without one", kTextOnly, kPromptOnly, 0, TRUE, FALSE, L""},
      {"image and text", kImageAndText, kWithText, 0, TRUE, TRUE, L"Open"},
      {"image and text without a text", kImageAndText, kPromptOnly, 0, TRUE, FALSE, L""},
      {"image and text without an image", kImageAndText, kWithText, -1, FALSE, TRUE, L""},
      {"image only", kImageOnly, kWithText, 0, TRUE, FALSE, L""},
      {"image only without an image", kImageOnly, kWithText, -1, FALSE, TRUE, L""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Create(m_bar, {test.id});
    CDovoToolbarButton* button = m_bar.GetButton(0);
    button->m_iImage = test.image;
    // Starting with the text on and the image off means a command that did nothing would fail the
    // cases that expect an image.
    button->m_bImage = FALSE;
    button->m_bText = TRUE;
    m_bar.m_selectedIndex = 0;
    Command(test.command);
    EXPECT_EQ(button->m_bImage, test.imageAfter);
    EXPECT_EQ(button->m_bText, test.textAfter);
    EXPECT_EQ(button->m_strText, CString(test.text));
    m_bar.DestroyWindow();
  }
}

TEST_F(ToolBarCustomizeTest, DeleteRemovesTheSelectedButton) {
  Create(m_bar, {10, 11, 12});
  m_bar.m_selectedIndex = 1;
  Command(kDeleteButton);
  EXPECT_EQ(m_bar.Commands(), (Commands{10, 12}));
  EXPECT_EQ(m_bar.m_selectedIndex, -1);
  // The first deletion cleared the selection, so the second has nothing to delete.
  Command(kDeleteButton);
  EXPECT_EQ(m_bar.Commands(), (Commands{10, 12}));
}

// A user tool's button shows the tool's icon, and that is what it copies.
TEST_F(ToolBarCustomizeTest, CopyButtonImageCopiesAUserToolsIcon) {
  const buttontest::OneUserTool tools;
  const UINT tool = buttontest::OneUserTool::kCommand;
  Create(m_bar, {10, tool});
  CDovoToolbarButton* button = m_bar.GetButton(1);
  // Without an image number of its own, the button can offer only the tool's icon, and that must
  // be enough to enable the copy item.
  button->m_iImage = -1;
  button->m_bImage = TRUE;
  // Needed for the direct call below: with the flag off, the override would not reach the
  // toolbar's own preparation.
  m_bar.m_openMenu = TRUE;
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(CDovoToolBar::kCustomizeMenuId));
  ASSERT_TRUE(m_bar.PrepareCustomizeMenu(button, menu.GetSubMenu(0)));
  EXPECT_EQ(menu.GetSubMenu(0)->GetMenuState(kCopyButtonImage, MF_BYCOMMAND) & MF_GRAYED, 0u);

  // Emptied first, so a bitmap found afterwards must come from the command.
  ASSERT_TRUE(wintest::emptyClipboard(m_host.handle()));
  m_bar.m_selectedIndex = 1;
  Command(kCopyButtonImage);
  const wintest::MemoryCanvas copied = wintest::clipboardBitmap(m_host.handle());
  ASSERT_TRUE(copied.valid());
  EXPECT_EQ(CSize(copied.size()), dovoGlobalData.m_smallIconSize);
  // The tool's icon has a single colour, so the pixel in the middle is enough to recognise it.
  EXPECT_EQ(copied.pixel(copied.size().cx / 2, copied.size().cy / 2), SolidIconTool::kColour);
}

// The arguments are the index, the text, whether to show the text and whether to show the image. A
// null text takes the command's default, "Open" for 301. With text off, the given string is not
// stored and stays empty. Index 3 does not exist and changes nothing.
TEST_F(ToolBarCustomizeTest, TheButtonTextModeSetsTextAndFlags) {
  TestToolBar bar;
  const UINT ids[] = {10, kWithText, kPromptOnly};
  ASSERT_TRUE(bar.SetButtons(ids, 3));
  bar.SetButtonTextMode(0, L"&Mail", TRUE, FALSE);
  bar.SetButtonTextMode(1, nullptr, TRUE, TRUE);
  bar.SetButtonTextMode(2, L"Ignored", FALSE, TRUE);
  bar.SetButtonTextMode(3, L"None", TRUE, TRUE);
  const struct {
    const wchar_t* text;
    BOOL shown;
    BOOL image;
  } expected[] = {{L"&Mail", TRUE, FALSE}, {L"Open", TRUE, TRUE}, {L"", FALSE, TRUE}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bar.GetButton(i)->m_strText, CString(expected[i].text));
    EXPECT_EQ(bar.GetButton(i)->m_bText, expected[i].shown);
    EXPECT_EQ(bar.GetButton(i)->m_bImage, expected[i].image);
  }
  EXPECT_EQ(bar.GetCount(), 3);
}

TEST_F(ToolBarCustomizeTest, ResettingAllImagesLeavesALockedBarAlone) {
  for (const BOOL locked : {FALSE, TRUE}) {
    SCOPED_TRACE(locked);
    // Each round starts from cleared shared state, so the images given in the first do not carry
    // into the second.
    CDovoToolBar::CleanUp();
    TestToolBar bar;
    const UINT ids[] = {10, 0, 11};
    ASSERT_TRUE(bar.SetButtons(ids, 3));
    bar.m_locked = locked;
    bar.GetButton(0)->m_bUserButton = TRUE;
    // The button got an image under command 11. As 12 it has no default image, so the reset has to
    // turn it into a text button, unless the bar is locked.
    bar.GetButton(2)->m_nID = 12;
    bar.ResetAllImages();
    EXPECT_TRUE(bar.GetButton(0)->m_bUserButton) << "a user image is the user's own";
    // The value of locked doubles as the expectation: a locked bar keeps the image shown, an
    // unlocked one does not.
    EXPECT_EQ(bar.GetButton(2)->m_bImage, locked) << "a command without a default image shows its text";
    EXPECT_EQ(bar.GetButton(2)->m_bText, !locked);
    EXPECT_TRUE(bar.GetButton(1)->IsSeparator());
  }
}

TEST_F(ToolBarCustomizeTest, TheResizeCursorShowsNearTheSelectedButtonsRightEdge) {
  Create(m_bar, {10});
  auto* resizable = new ResizableButton;
  resizable->m_nID = 11;
  resizable->m_iImage = 0;
  ASSERT_EQ(m_bar.InsertButton(resizable), 1);
  m_bar.AdjustLayout();
  const HCURSOR sizing = ::LoadCursor(nullptr, IDC_SIZEWE);
  const HCURSOR saved = dovoGlobalData.m_cursorSplitHorz;
  // The global cursor is replaced by a known one for the comparison and put back at the end, since
  // other code shares it.
  dovoGlobalData.m_cursorSplitHorz = sizing;
  CDovoToolBar::m_bCustomizeMode = TRUE;
  CDovoToolBar::m_pSelectedToolBar = &m_bar;
  const CRect rect = m_bar.GetButton(1)->m_rect;
  const struct {
    const char* name;
    int selected;
    int x;
    BOOL sizing;
  } cases[] = {
      {"6 px inside", 1, rect.right - 6, TRUE},
      {"6 px outside", 1, rect.right + 6, TRUE},
      {"7 px inside", 1, rect.right - 7, FALSE},
      {"not resizable", 0, m_bar.GetButton(0)->m_rect.right, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_bar.m_selectedIndex = test.selected;
    // WM_SETCURSOR carries no position, so the real pointer is moved to the point. The arrow set
    // before the message shows that a sizing cursor comes from the bar.
    CPoint point(test.x, rect.CenterPoint().y);
    m_bar.ClientToScreen(&point);
    ::SetCursorPos(point.x, point.y);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    m_bar.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_bar.GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor() == sizing, test.sizing);
  }
  dovoGlobalData.m_cursorSplitHorz = saved;
}

TEST_F(ToolBarCustomizeTest, ADoubleClickOnAButtonIsItsOwnAndThenAPress) {
  Create(m_bar, {10});
  auto* plain = new ResizableButton;
  plain->m_nID = 12;
  plain->m_iImage = 0;
  ASSERT_EQ(m_bar.InsertButton(plain, 0), 0);
  auto* systemMenu = new DoubleClickedSystemMenu;
  systemMenu->m_nID = 13;
  systemMenu->m_iImage = 0;
  // Both buttons were inserted at 0, so the system menu button ends up at 0 and the plain one at
  // 1, which are the indexes used in the cases.
  ASSERT_EQ(m_bar.InsertButton(systemMenu, 0), 0);
  m_bar.AdjustLayout();
  const struct {
    int index;
    // The plain button is pressed after its double click, as by a single one; the system menu
    // button leaves no pressed index.
    int pressed;
  } cases[] = {{1, 1}, {0, -1}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.index);
    const CPoint point = m_bar.GetButton(test.index)->m_rect.CenterPoint();
    m_bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(m_bar.m_pressedIndex, test.pressed);
    // Ends the press and its capture, so the next case does not start with a button held down.
    m_bar.SendMessage(WM_CANCELMODE);
  }
  EXPECT_EQ(plain->m_doubleClicks, 1);
  EXPECT_EQ(systemMenu->m_doubleClicks, 1);
}

// Hiding the bar has to clear both parts of the selection, the bar's own index and the static
// pointer, so that nothing points to a button out of sight.
TEST_F(ToolBarCustomizeTest, AHiddenBarGivesUpTheSelection) {
  Create(m_bar, {10, 11});
  CDovoToolBar::m_bCustomizeMode = TRUE;
  m_bar.m_selectedIndex = 1;
  CDovoToolBar::m_pSelectedToolBar = &m_bar;
  m_bar.ShowWindow(SW_HIDE);
  EXPECT_EQ(CDovoToolBar::m_pSelectedToolBar, nullptr);
  EXPECT_EQ(m_bar.m_selectedIndex, -1);
}

TEST_F(ToolBarCustomizeTest, ARightClickGivesTheFocusToAParentBarOutsideCustomizeMode) {
  Create(m_other, {20});
  m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
  // The bar becomes a child of the other toolbar instead of the host, so its parent is itself a
  // bar that can take the focus.
  ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Inner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &m_other, 1));
  ::SetForegroundWindow(m_host.handle());
  for (const BOOL customizing : {TRUE, FALSE}) {
    SCOPED_TRACE(customizing);
    CDovoToolBar::m_bCustomizeMode = customizing;
    ::SetFocus(m_host.handle());
    m_bar.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    // The focus was put back on the host before each click. It moves to the parent bar only
    // outside customize mode, hence the negated value.
    EXPECT_EQ(::GetFocus() == m_other.GetSafeHwnd(), !customizing);
  }
}

}  // namespace
