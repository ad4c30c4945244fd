#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/tests/RecordingUserTool.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/DovoMenuSound.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using wintest::TestOwnerWindow;

// In decimal this is 59392, the text the cascade test expects to find in the toolbar's sub menu.
constexpr UINT kBarId = 0xE800;
constexpr UINT kCustomize = 500;
// The command of a button that only opens a sub menu. Cast to int it reads -1, which is how
// items() prints it.
constexpr UINT kSubMenu = static_cast<UINT>(-1);
// Commands whose strings the test resources hold: 301 "...\nOpen",
// 302 "...\nSave &as", 303 a prompt alone, 304 a short text and more.
constexpr UINT kOpen = 301;
constexpr UINT kSaveAs = 302;
constexpr UINT kPrint = 303;
constexpr UINT kFind = 304;

// A button that notes its releases and may handle them itself.
class ReleaseRecordingButton : public CDovoToolbarButton {
 public:
  ReleaseRecordingButton(UINT id, LPCTSTR text) : CDovoToolbarButton(id, -1, text) {}
  // Counts the release whether or not the button handles it. TRUE means the click is dealt with
  // and the owner gets no WM_COMMAND; FALSE lets the command go on to the owner.
  BOOL OnClickUp() override {
    ++m_releases;
    return m_handlesRelease;
  }
  int m_releases = 0;
  BOOL m_handlesRelease = FALSE;
};

// A toolbar that may send the commands of released buttons itself.
class SelfSendingToolBar : public TestToolBar {
 public:
  // TRUE ends the matter at the bar: neither the button's OnClickUp nor the owner hears of the
  // click. Buttons are noted only in that case, so m_released stays empty while the flag is FALSE.
  BOOL OnReleaseButton(const CDovoToolbarButton* pButton) override {
    if (m_sendsItself) m_released.push_back(pButton);
    return m_sendsItself;
  }
  BOOL m_sendsItself = FALSE;
  std::vector<const CDovoToolbarButton*> m_released;
};

// A 300-pixel toolbar in a window that records what the bar tells it,
// ending with a chevron; the tests say which buttons are behind it.
class CustomizeButtonTest : public testing::Test {
 protected:
  void SetUp() override { create(CWnd::FromHandle(m_owner.handle()), CRect(0, 0, 300, 30)); }
  void TearDown() override {
    // The menu goes first, while the bar and the buttons it was opened for still exist.
    closeMenu();
    // The mode flags belong to the class, not to m_bar, so a value left set would reach the next
    // test.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    CDovoToolBar::m_bAltCustomizeMode = FALSE;
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    CDovoPopupMenu::SetActiveMenu(nullptr);
    StopMenuSoundThread();
  }

  // Calls CWnd::Create by name, past any Create of the toolbar's own, so the bar style has to be
  // set by hand beforehand. A CWnd holds one window at a time: a test that wants another parent
  // destroys the bar's window before it calls this again.
  void create(CWnd* parent, CRect rect) {
    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, rect, parent, kBarId));
  }
  // A button of the bar; a separator for command 0.
  template <typename Button = CDovoToolbarButton, typename... Arguments>
  Button& add(Arguments... arguments) {
    auto* button = new Button(arguments...);
    // An index below zero means the bar did not take the button. EXPECT is used because ASSERT
    // returns without a value, which a function returning a reference can't do.
    EXPECT_GE(m_bar.InsertButton(button), 0);
    return *button;
  }
  CDovoToolbarButton& separator() {
    CDovoToolbarButton& button = add(0u, -1);
    button.m_nStyle = TBBS_SEPARATOR;
    return button;
  }
  // With customize 0 the menu holds hidden buttons only. With a command it ends in a separator and
  // the customize item, or in the Add or Remove cascade if addOrRemove is TRUE. Call it before
  // hide and open, which dereference the bar's customize button.
  CCustomizeButton& chevron(UINT customize = 0, BOOL addOrRemove = FALSE) {
    m_bar.EnableCustomizeButton(TRUE, customize, L"&Customize...", addOrRemove);
    return *m_bar.GetCustomizeButton();
  }
  // The buttons behind the chevron, as the bar's layout leaves them.
  void hide(std::initializer_list<CDovoToolbarButton*> buttons) {
    CCustomizeButton& button = *m_bar.GetCustomizeButton();
    // Each call replaces the earlier list, so hide({}) leaves nothing hidden. The list keeps plain
    // pointers, and the buttons must outlive their use by the menu.
    button.m_lstInvisibleButtons.RemoveAll();
    for (CDovoToolbarButton* hidden : buttons) button.m_lstInvisibleButtons.AddTail(hidden);
  }
  // Clicks the chevron; its menu, or null.
  CDovoPopupMenu* open() {
    CCustomizeButton& button = *m_bar.GetCustomizeButton();
    button.OnClick(&m_bar, FALSE);
    // The chevron's own pointer tells whether a menu opened; it is null in customize mode. The
    // window handle is kept beside it so that later checks need not touch a menu object that may
    // be gone.
    m_menu = button.m_pPopupMenu;
    m_menuWindow = m_menu != nullptr ? m_menu->GetSafeHwnd() : nullptr;
    return m_menu;
  }
  void closeMenu() {
    // The saved handle is asked, not the pointer, so m_menu is used only while its window exists.
    // After choose, or when no menu opened, the handle is null and nothing is sent.
    if (::IsWindow(m_menuWindow)) m_menu->SendMessage(WM_CLOSE);
    m_menu = nullptr;
    m_menuWindow = nullptr;
    // Handles messages still queued by the closing menu now, before the bar is destroyed or
    // another menu opens.
    wintest::pumpPendingMessages();
  }
  // Clicks the item of the open menu and waits for the menu to close.
  void choose(int index) {
    CDovoPopupMenuBar& bar = *m_menu->GetMenuBar();
    // A failed ASSERT leaves only this helper, not the test that called it; the checks after the
    // call still run.
    ASSERT_TRUE(bar.OnSendCommand(bar.GetButton(index)));
    // The menu closes through the message queue, so the test has to pump until the window is gone
    // before it looks at the results or opens the menu again.
    ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(m_menuWindow); }));
    m_menu = nullptr;
    m_menuWindow = nullptr;
  }
  // The items of a menu bar as "text (command)", "-" for a separator.
  static std::vector<std::wstring> items(const CDovoPopupMenuBar& bar) {
    // A button with text "&Open" and command 301 gives "&Open (301)"; one without text gives "
    // (303)", with the space kept.
    std::vector<std::wstring> texts;
    for (int index = 0; index < bar.GetItemCount(); ++index) {
      const CDovoToolbarButton* item = bar.GetButton(index);
      texts.push_back(item->IsSeparator() ? L"-"
                                          : std::wstring(item->m_strText.GetString()) + L" (" +
                                                std::to_wstring(static_cast<int>(item->m_nID)) + L")");
    }
    return texts;
  }
  std::vector<WPARAM> commandsTold() const {
    std::vector<WPARAM> commands;
    // Keeps the whole wParam. It equals the command ID only when the high word, the notification
    // code, is 0, as it is for a menu command, so comparing with the bare ID checks both.
    for (const auto& entry : m_owner.entriesOf(WM_COMMAND)) commands.push_back(entry.wParam);
    return commands;
  }

  // Members are built in this order and destroyed in reverse, so the class-wide state and the
  // owner window outlast the toolbar.
  ClassWideToolBarState m_classState;
  TestOwnerWindow m_owner{SIZE{400, 200}};
  SelfSendingToolBar m_bar;
  CDovoPopupMenu* m_menu = nullptr;
  HWND m_menuWindow = nullptr;
  SilentMenuSounds m_silentSounds;
};

TEST_F(CustomizeButtonTest, TheChevronIsAsLargeAsItsGlyphsAcrossTheBar) {
  CCustomizeButton& button = chevron(kCustomize);
  const CSize glyph = CDovoGlyphImages::Size();
  const CSize defaultSize(23, 22);
  // The chevron takes its glyph's size plus 4 along the bar and the default button size across it.
  // With a glyph 9 wide, a horizontal bar gives 9 + 4 = 13 by 22, and large icons double the glyph
  // to give 2 * 9 + 4 = 22 by 22.
  const struct {
    const char* name;
    BOOL horizontal;
    BOOL largeIcons;
    CSize expected;
  } cases[] = {
      {"along a horizontal bar", TRUE, FALSE, CSize(glyph.cx + 4, 22)},
      {"down a vertical bar", FALSE, FALSE, CSize(23, glyph.cy + 4)},
      {"with large icons", TRUE, TRUE, CSize(2 * glyph.cx + 4, 22)},
  };
  CClientDC dc(&m_bar);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolBar::m_bLargeIcons = test.largeIcons;
    EXPECT_EQ(button.OnCalculateSize(&dc, defaultSize, test.horizontal), test.expected);
  }
  EXPECT_EQ(button.m_strText, CString(L"Toolbar Options")) << "the chevron's tooltip";

  button.m_bIsEmpty = TRUE;
  EXPECT_EQ(button.OnCalculateSize(&dc, defaultSize, TRUE), CSize(0, 0)) << "collapsed";
}

TEST_F(CustomizeButtonTest, AFloatingBarHasNoChevron) {
  // SetUp has already made the bar in the owner window; that window must go before the bar can be
  // made again inside the mini frame.
  m_bar.DestroyWindow();
  auto* miniFrame = new CDovoMiniFrameWnd;
  ASSERT_TRUE(miniFrame->Create(nullptr, L"Standard", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(60, 60, 360, 200)));
  create(miniFrame, CRect(0, 0, 200, 30));
  ASSERT_TRUE(m_bar.IsFloating());
  CCustomizeButton& button = chevron(kCustomize);
  button.OnChangeParentWnd(&m_bar);
  CClientDC dc(&m_bar);
  EXPECT_EQ(button.OnCalculateSize(&dc, CSize(23, 22), TRUE), CSize(0, 0));
  // The bar goes before its parent, so that it is destroyed through its own object and TearDown
  // finds no window left.
  m_bar.DestroyWindow();
  miniFrame->DestroyWindow();
}

TEST_F(CustomizeButtonTest, TheChevronLearnsItsBarAndShowsNoText) {
  CCustomizeButton button(kCustomize, L"&Customize...");
  // Both flags start at the opposite of what is expected, so the checks below can pass only if
  // OnChangeParentWnd really resets them.
  button.m_bText = TRUE;
  button.m_bIsEmpty = TRUE;
  button.OnChangeParentWnd(&m_bar);
  EXPECT_EQ(button.m_pWndParentToolbar, &m_bar);
  EXPECT_FALSE(button.m_bText);
  EXPECT_FALSE(button.m_bIsEmpty);
  EXPECT_FALSE(button.m_bOnRebar);
  button.OnChangeParentWnd(CWnd::FromHandle(m_owner.handle()));
  EXPECT_EQ(button.m_pWndParentToolbar, nullptr) << "a window that is no toolbar";
}

// The look may have drawn the chevron out to the bar's edge: closing its
// menu redraws that part too.
TEST_F(CustomizeButtonTest, CancellingRedrawsWhereTheChevronReachesPastItsPlace) {
  CCustomizeButton& button = chevron(kCustomize);
  // The right edge is 113, so an extra width of 6 has to bring the redrawn area out to 119. With
  // no extra width nothing is invalidated, and the empty update rectangle has a right edge of 0.
  button.m_rect = CRect(100, 2, 113, 24);
  for (const CSize extra : {CSize(0, 0), CSize(6, 0)}) {
    SCOPED_TRACE(extra.cx);
    button.m_sizeExtra = extra;
    // Paints whatever is still pending, so that the update rectangle read below comes from
    // OnCancelMode alone.
    m_bar.UpdateWindow();
    button.OnCancelMode();
    CRect pending;
    m_bar.GetUpdateRect(pending);
    EXPECT_EQ(pending.right, extra.cx == 0 ? 0 : 119);
  }
}

TEST_F(CustomizeButtonTest, ACopyTakesTheCommandAndSwitchesButNotWhatTheBarGaveIt) {
  CCustomizeButton source(kCustomize, L"&Customize...");
  source.m_bIsEmpty = TRUE;
  source.m_bExtendedLook = FALSE;
  source.m_bMenuRightAlign = FALSE;
  // From here on the source gets what its own bar and layout decide: the rebar flag, the extra
  // size and the hidden buttons. A copy may land on another bar, so these must stay behind, while
  // the command, its text and the switches set above go along.
  source.m_bOnRebar = TRUE;
  source.m_sizeExtra = CSize(3, 0);
  CDovoToolbarButton hidden(kOpen, -1);
  source.m_lstInvisibleButtons.AddTail(&hidden);
  CCustomizeButton copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.m_uiCustomizeCmdId, kCustomize);
  EXPECT_EQ(copy.m_strCustomizeText, CString(L"&Customize..."));
  EXPECT_TRUE(copy.m_bIsEmpty);
  EXPECT_FALSE(copy.m_bExtendedLook);
  EXPECT_FALSE(copy.m_bMenuRightAlign);
  EXPECT_FALSE(copy.m_bOnRebar);
  EXPECT_EQ(copy.m_sizeExtra, CSize(0, 0));
  EXPECT_TRUE(copy.m_lstInvisibleButtons.IsEmpty());
  EXPECT_FALSE(copy.CanBeStored());
  EXPECT_FALSE(copy.IsCustomizable());
}

// Separators that would start or end the menu stay out of it; an item runs
// its hidden button, which may handle the click itself.
TEST_F(CustomizeButtonTest, TheMenuListsTheHiddenButtonsAndAnItemRunsItsButton) {
  CDovoToolbarButton& first = separator();
  CDovoToolbarButton& second = separator();
  auto& openButton = add<ReleaseRecordingButton>(kOpen, L"&Open");
  CDovoToolbarButton& last = separator();
  chevron();
  hide({&first, &second, &openButton, &last});
  ASSERT_NE(open(), nullptr);
  // Of the four hidden buttons, the two leading separators and the trailing one are dropped, so
  // the single item has index 0.
  EXPECT_EQ(items(*m_menu->GetMenuBar()), (std::vector<std::wstring>{L"&Open (301)"}));
  EXPECT_TRUE(m_menu->GetMenuBar()->GetButton(0)->m_bText);

  choose(0);
  EXPECT_EQ(openButton.m_releases, 1) << "the hidden button's own release";
  EXPECT_EQ(commandsTold(), std::vector<WPARAM>{kOpen});

  // The owner's record is not cleared between the two clicks. One entry for 301 after the second
  // click therefore shows that only the first one sent a command.
  openButton.m_handlesRelease = TRUE;
  ASSERT_NE(open(), nullptr);
  choose(0);
  EXPECT_EQ(openButton.m_releases, 2);
  EXPECT_EQ(commandsTold(), std::vector<WPARAM>{kOpen}) << "the button took the click";
}

// A hidden button's command is counted as used, unless its bar sends the
// command itself: then the bar alone hears of the click.
TEST_F(CustomizeButtonTest, TheBarMaySendAHiddenButtonsCommandItself) {
  auto& openButton = add<ReleaseRecordingButton>(kOpen, L"&Open");
  chevron();
  hide({&openButton});
  const UINT startCount = g_nStartCount;
  // With a start count of 1 a single counted use is enough for HasEnoughStatistic, so its answer
  // shows whether the click was counted. The count is global, and the old value is put back at the
  // end.
  g_nStartCount = 1;
  CDovoToolBar::m_UsageCount.Reset();
  m_bar.m_sendsItself = TRUE;
  ASSERT_NE(open(), nullptr);
  choose(0);
  EXPECT_EQ(m_bar.m_released, std::vector<const CDovoToolbarButton*>{&openButton});
  EXPECT_EQ(openButton.m_releases, 0);
  EXPECT_TRUE(commandsTold().empty());
  EXPECT_FALSE(CDovoToolBar::m_UsageCount.HasEnoughStatistic());

  m_bar.m_sendsItself = FALSE;
  ASSERT_NE(open(), nullptr);
  choose(0);
  EXPECT_EQ(openButton.m_releases, 1);
  EXPECT_TRUE(CDovoToolBar::m_UsageCount.HasEnoughStatistic()) << "one use counted";
  CDovoToolBar::m_UsageCount.Reset();
  g_nStartCount = startCount;
}

TEST_F(CustomizeButtonTest, AHiddenUserToolRunsAsATool) {
  constexpr UINT kTool = 34000;
  CDovoUserToolsManager tools(33999, kTool, 34009, RUNTIME_CLASS(RecordingUserTool));
  // The tool created here answers to kTool, the command the hidden button carries. Choosing the
  // item runs the tool once in both cases; only when the tool reports failure does WM_COMMAND
  // 34000 go to the owner.
  ASSERT_NE(tools.CreateNewTool(), nullptr);
  CDovoToolbarButton& notes = add(kTool, -1, L"&Notes");
  chevron();
  hide({&notes});
  const struct {
    const char* name;
    BOOL toolStarts;
    std::vector<WPARAM> commandsTold;
  } cases[] = {
      {"the tool starts", TRUE, {}},
      {"the tool fails: the owner hears the command", FALSE, {kTool}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case compares the owner's full list of commands, so entries of the case before have to
    // go.
    m_owner.clear();
    RecordingUserTool::s_runs = 0;
    RecordingUserTool::s_starts = test.toolStarts;
    ASSERT_NE(open(), nullptr);
    choose(0);
    EXPECT_EQ(RecordingUserTool::s_runs, 1);
    EXPECT_EQ(commandsTold(), test.commandsTold);
  }
}

TEST_F(CustomizeButtonTest, AChevronOnABarInARebarSaysSo) {
  CDovoReBar rebar;
  ASSERT_TRUE(
      rebar.Create(CWnd::FromHandle(m_owner.handle()), RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE900));
  m_bar.DestroyWindow();
  create(&rebar, CRect(0, 0, 200, 26));
  CCustomizeButton& button = chevron();
  button.OnChangeParentWnd(&m_bar);
  EXPECT_TRUE(button.m_bOnRebar);
  // The bar is a member and outlives the local rebar, so its window is destroyed while its parent
  // still exists.
  m_bar.DestroyWindow();
  rebar.DestroyWindow();
}

// A command forbidden after its button was made gets no item: the items
// after it still run their own commands.
TEST_F(CustomizeButtonTest, AnItemNeverRunsAnotherButtonsCommand) {
  CDovoToolbarButton& forbidden = add(kOpen, -1, L"&Open");
  CDovoToolbarButton& allowed = add(kSaveAs, -1, L"Save &as");
  chevron();
  hide({&forbidden, &allowed});
  CDovoToolBar::m_unpermittedCommands.AddTail(kOpen);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(items(*m_menu->GetMenuBar()), (std::vector<std::wstring>{L"Save &as (302)"}));
  // Item 0 is the second hidden button. Were items matched to buttons by position alone, this
  // click would send 301 instead of 302.
  choose(0);
  EXPECT_EQ(commandsTold(), std::vector<WPARAM>{kSaveAs});
}

TEST_F(CustomizeButtonTest, AnItemShowsTheCommandsShortTextWhenTheButtonsTextSaysNothingOfIt) {
  // Four sources of text: no text of its own takes "Open" from the string resource, a text of its
  // own is kept, a combo box's text is what was typed and gives way to "Find", and a resource with
  // a prompt alone leaves the item blank.
  CDovoToolbarButton& untitled = add(kOpen, -1);
  CDovoToolbarButton& titled = add(kSaveAs, -1, L"Keep");
  auto& combo = add<CDovoToolbarComboBoxButton>(kFind, -1);
  combo.m_strText = L"typed text";
  CDovoToolbarButton& promptOnly = add(kPrint, -1);
  chevron();
  hide({&untitled, &titled, &combo, &promptOnly});
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(items(*m_menu->GetMenuBar()),
            (std::vector<std::wstring>{L"Open (301)", L"Keep (302)", L"Find (304)", L" (303)"}));
}

TEST_F(CustomizeButtonTest, AHiddenMenuButtonComesAsItselfWithItsSubMenu) {
  auto& file = add<CDovoToolbarMenuButton>(kSubMenu, nullptr, -1, L"&File");
  auto* item = new CDovoToolbarMenuButton(kOpen, nullptr, -1, L"&Open");
  file.m_subButtons.AddTail(item);
  chevron();
  hide({&file});
  ASSERT_NE(open(), nullptr);
  CDovoToolbarMenuButton* copy = m_menu->GetMenuItem(0);
  ASSERT_NE(copy, nullptr);
  // The menu must hold a copy with its own sub button list, since the original stays on the
  // toolbar.
  EXPECT_NE(copy, &file);
  EXPECT_EQ(copy->m_strText, CString(L"&File"));
  EXPECT_EQ(copy->m_subButtons.GetCount(), 1);
}

TEST_F(CustomizeButtonTest, NoMenuOpensWhileTheToolbarsAreCustomized) {
  add(kOpen, -1);
  CCustomizeButton& button = chevron(kCustomize);
  // The two class-wide flags are set one at a time and cleared after each round, which shows that
  // either alone keeps the menu shut.
  for (BOOL* mode : {&CDovoToolBar::m_bCustomizeMode, &CDovoToolBar::m_bAltCustomizeMode}) {
    *mode = TRUE;
    EXPECT_EQ(button.CreatePopupMenu(), nullptr);
    EXPECT_EQ(open(), nullptr);
    *mode = FALSE;
  }
}

// The customize item belongs to no hidden button: the menu sends its
// command as it sends any other.
TEST_F(CustomizeButtonTest, TheCustomizeItemSendsItsCommandToTheBarsOwner) {
  CDovoToolbarButton& hidden = add(kOpen, -1, L"&Open");
  CCustomizeButton& button = chevron(kCustomize);
  hide({&hidden});
  ASSERT_NE(open(), nullptr);
  CDovoPopupMenuBar& bar = *m_menu->GetMenuBar();
  EXPECT_EQ(items(bar), (std::vector<std::wstring>{L"&Open (301)", L"-", L"&Customize... (500)"}));
  // Item 2 follows the button and the separator. FALSE means no hidden button stands behind it,
  // which leaves the command to the menu's message window, checked next to be the bar's owner.
  EXPECT_FALSE(button.InvokeHiddenButton(&bar, bar.GetButton(2)));
  ASSERT_NE(m_menu->m_pMessageWnd, nullptr);
  EXPECT_EQ(m_menu->m_pMessageWnd->GetSafeHwnd(), m_owner.handle());
  choose(2);
  EXPECT_EQ(commandsTold(), std::vector<WPARAM>{kCustomize});
}

TEST_F(CustomizeButtonTest, TheAddOrRemoveCascadeNamesTheBarAndEndsWithTheCustomizeItem) {
  CDovoToolbarButton& hidden = add(kOpen, -1, L"&Open");
  chevron(kCustomize, TRUE);
  hide({&hidden});
  ASSERT_NE(open(), nullptr);
  CDovoPopupMenuBar& bar = *m_menu->GetMenuBar();
  EXPECT_EQ(items(bar), (std::vector<std::wstring>{L"&Open (301)", L"-", L"&Add or Remove Buttons (-1)"}));
  CDovoToolbarMenuButton* addOrRemove = m_menu->GetMenuItem(2);
  ASSERT_NE(addOrRemove, nullptr);
  EXPECT_TRUE(addOrRemove->m_bDownArrow);
  EXPECT_TRUE(m_menu->IsShowingAllItems());

  // The cascade has two entries: a sub menu titled with the bar's window text, and the customize
  // command. The caller owns the returned menu; destroying it at the end destroys its sub menu
  // too.
  HMENU cascade = addOrRemove->CreateMenu();
  ASSERT_NE(cascade, nullptr);
  ASSERT_EQ(::GetMenuItemCount(cascade), 2);
  wchar_t text[64] = {};
  ::GetMenuString(cascade, 0, text, 64, MF_BYPOSITION);
  EXPECT_STREQ(text, L"Standard");
  HMENU toolbarMenu = ::GetSubMenu(cascade, 0);
  ASSERT_NE(toolbarMenu, nullptr);
  // The sub menu's only checked entry is a marker with command 1, whose text carries the bar's ID
  // as decimal digits, "59392".
  EXPECT_EQ(::GetMenuItemID(toolbarMenu, 0), 1u);
  ::GetMenuString(toolbarMenu, 0, text, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(text), std::to_wstring(kBarId)) << "the frame finds the bar by its ID";
  EXPECT_EQ(::GetMenuItemID(cascade, 1), kCustomize);
  ::DestroyMenu(cascade);
}

TEST_F(CustomizeButtonTest, TheMenuOpensAtTheChevronsRightEdgeExceptOnAMirroredBar) {
  CDovoToolbarButton& hidden = add(kOpen, -1, L"&Open");
  CCustomizeButton& button = chevron();
  hide({&hidden});
  const struct {
    const char* name;
    BOOL rightAlign;
    BOOL mirrored;
    BOOL expected;
  } cases[] = {
      {"right-aligned", TRUE, FALSE, TRUE},
      {"left-aligned", FALSE, FALSE, FALSE},
      {"on a mirrored bar", TRUE, TRUE, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    button.m_bMenuRightAlign = test.rightAlign;
    // The first argument is the style to remove and the second the one to add, so every case sets
    // the mirroring outright, whatever the case before left.
    m_bar.ModifyStyleEx(test.mirrored ? 0 : WS_EX_LAYOUTRTL, test.mirrored ? WS_EX_LAYOUTRTL : 0);
    CDovoPopupMenu* menu = button.CreatePopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_bRightAlign, test.expected);
    // CreatePopupMenu only builds the object and no window is opened, so there is nothing to close
    // and the test deletes it.
    delete menu;
  }
}

TEST_F(CustomizeButtonTest, ALockedBarLendsTheMenuItsImages) {
  CCustomizeButton& button = chevron();
  for (const BOOL locked : {FALSE, TRUE}) {
    m_bar.m_locked = locked;
    CDovoPopupMenu* menu = button.CreatePopupMenu();
    ASSERT_NE(menu, nullptr);
    // The menu points to the toolbar as its source of images only while the bar is locked;
    // otherwise the pointer stays null.
    EXPECT_EQ(menu->GetMenuBar()->m_pRelatedToolBar, locked ? &m_bar : nullptr);
    delete menu;
  }
}

// The chevron draws its double chevron at the top when buttons are hidden,
// the arrow at the bottom when the bar has a customize command, and the
// border of its state but in customize mode.
TEST_F(CustomizeButtonTest, TheChevronDrawsAGlyphForEachOfItsJobsAndTheBorderOfItsState) {
  bartest::ToolBarLook look;
  CDovoToolbarButton& hidden = add(kOpen, -1);
  CCustomizeButton& button = chevron();
  const CRect rect(0, 0, 13, 22);
  // The 22-pixel height is split at 11: the double chevron may leave black pixels only in the
  // upper half, the arrow only in the lower.
  const CRect upper(0, 0, 13, 11);
  const CRect lower(0, 11, 13, 22);
  const struct {
    const char* name;
    UINT customize;
    BOOL withHidden;
    BOOL glyphAbove;
    BOOL glyphBelow;
  } glyphs[] = {
      {"hidden buttons", 0, TRUE, TRUE, FALSE},
      {"a customize command", kCustomize, FALSE, FALSE, TRUE},
      {"both", kCustomize, TRUE, TRUE, TRUE},
  };
  for (const auto& test : glyphs) {
    SCOPED_TRACE(test.name);
    button.m_uiCustomizeCmdId = test.customize;
    // Clears what the case before hid, so "a customize command" is drawn with no hidden buttons.
    hide({});
    if (test.withHidden) hide({&hidden});
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(rect.Size(), [&](HDC dc) {
      // On a white ground, black pixels can only come from the glyphs.
      CDC::FromHandle(dc)->FillSolidRect(rect, RGB(255, 255, 255));
      button.OnDraw(CDC::FromHandle(dc), rect, nullptr, TRUE, FALSE, FALSE, TRUE, TRUE);
    });
    EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), upper) > 0, test.glyphAbove == TRUE);
    EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), lower) > 0, test.glyphBelow == TRUE);
  }

  // The look records each border as its rectangle and a state number: 2 for the hot chevron, 1 for
  // the pressed one. An empty list means OnDraw asked for no border at all, as for a disabled or
  // indeterminate chevron even when hot.
  const struct {
    const char* name;
    UINT style;
    BOOL highlighted;
    BOOL customizeMode;
    std::vector<std::string> borders;
  } borders[] = {
      {"at rest", 0, FALSE, FALSE, {}},
      {"hot", 0, TRUE, FALSE, {"border 0,0,13,22 2"}},
      {"pressed", TBBS_PRESSED, FALSE, FALSE, {"border 0,0,13,22 1"}},
      {"hot and disabled", TBBS_DISABLED, TRUE, FALSE, {}},
      {"hot and indeterminate", TBBS_INDETERMINATE, TRUE, FALSE, {}},
      {"hot while customizing", 0, TRUE, TRUE, {}},
  };
  for (const auto& test : borders) {
    SCOPED_TRACE(test.name);
    button.m_nStyle = test.style;
    // The look keeps adding to its list, so it is emptied before each case is drawn.
    look.m_barCalls.clear();
    wintest::renderDrawing(rect.Size(), [&](HDC dc) {
      button.OnDraw(CDC::FromHandle(dc), rect, nullptr, TRUE, test.customizeMode, test.highlighted, TRUE, TRUE);
    });
    EXPECT_EQ(look.m_barCalls, test.borders);
  }
}

// A look whose button text is white, and which may keep pressed content in place.
class LightTextLook : public bartest::ToolBarLook {
 public:
  // Gives every button the same text colour, whatever its state, so a test controls the one thing
  // the chevron picks its glyph colour from.
  COLORREF GetToolbarButtonTextColor(CDovoToolbarButton* /*pButton*/, CDovoButtonState /*state*/) override {
    return m_text;
  }
  BOOL IsOffsetPressedButton() const override { return m_offsetPressed; }
  COLORREF m_text = RGB(0, 0, 0);
  BOOL m_offsetPressed = TRUE;
};

// Light text gets white glyphs; a pressed chevron's glyphs move down and
// right unless the look keeps pressed content in place.
TEST_F(CustomizeButtonTest, TheGlyphsTakeTheTextsLightnessAndMoveWhenPressed) {
  LightTextLook look;
  CDovoToolbarButton& hidden = add(kOpen, -1);
  CCustomizeButton& button = chevron();
  hide({&hidden});
  const CRect rect(0, 0, 13, 22);
  // Dark blue is neither black nor white, so glyphs of both colours stand out from it.
  const COLORREF ground = RGB(0, 0, 128);
  // The leftmost column and top row of the glyphs' pixels.
  const auto glyphCorner = [&](COLORREF glyph) {
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(rect.Size(), [&](HDC dc) {
      CDC::FromHandle(dc)->FillSolidRect(rect, ground);
      button.OnDraw(CDC::FromHandle(dc), rect, nullptr, TRUE, FALSE, FALSE, TRUE, TRUE);
    });
    // Inside the border a pressed chevron draws.
    CPoint corner(rect.right, rect.bottom);
    // Skips two pixels on each side and keeps the smallest x and y found. The two may come from
    // different pixels: matches at (4, 6) and (5, 3) give the corner (4, 3).
    for (int y = rect.top + 2; y < rect.bottom - 2; ++y) {
      for (int x = rect.left + 2; x < rect.right - 2; ++x) {
        if (canvas.pixel(x, y) != glyph) continue;
        corner.x = std::min<int>(corner.x, x);
        corner.y = std::min<int>(corner.y, y);
      }
    }
    return corner;
  };
  // White glyphs need all three components of the text colour to be light. A single one at 192, as
  // in the last case, already gives black.
  const struct {
    const char* name;
    COLORREF text;
    COLORREF glyph;
  } colours[] = {
      {"dark text", RGB(0, 0, 0), RGB(0, 0, 0)},
      {"light text", RGB(255, 255, 255), RGB(255, 255, 255)},
      {"one component not light enough", RGB(255, 192, 255), RGB(0, 0, 0)},
  };
  for (const auto& test : colours) {
    SCOPED_TRACE(test.name);
    look.m_text = test.text;
    // When no pixel has the colour, the corner stays at its start value (13, 22), so an x below 13
    // means the glyph was found.
    EXPECT_LT(glyphCorner(test.glyph).x, rect.right);
  }

  look.m_text = RGB(0, 0, 0);
  const CPoint atRest = glyphCorner(RGB(0, 0, 0));
  button.m_nStyle = TBBS_PRESSED;
  // The style stays pressed for both checks: the glyphs first shift by one pixel each way, then
  // return to the resting place once the look refuses the offset.
  EXPECT_EQ(glyphCorner(RGB(0, 0, 0)), atRest + CSize(1, 1));
  look.m_offsetPressed = FALSE;
  EXPECT_EQ(glyphCorner(RGB(0, 0, 0)), atRest);
}

// What a person sees: a bar too short for its buttons, and the chevron's
// menu of the buttons that did not fit.
TEST_F(CustomizeButtonTest, ANarrowBarShowsItsChevronAndOpensTheMenuOfWhatDidNotFit) {
  // The image strip is shared by all toolbars. The four colours become images 0 to 3, which the
  // buttons below name by index, and the strip is emptied at the end so that later tests don't
  // find them.
  CDovoToolBarImages& strip = CDovoToolBar::SharedImages().normal;
  strip.SetImageSize(CSize(16, 15));
  const COLORREF colours[] = {RGB(0, 128, 0), RGB(0, 0, 192), RGB(192, 96, 0), RGB(128, 0, 128)};
  for (const COLORREF colour : colours) {
    HBITMAP bitmap = wintest::createSolidBitmap(SIZE{16, 15}, colour);
    strip.AddImage(bitmap, TRUE);
    ::DeleteObject(bitmap);
  }
  add(kOpen, 0, L"&Open");
  add(kSaveAs, 1, L"Save &as");
  separator();
  add(kPrint, 2, L"&Print");
  add(kFind, 3, L"&Find");
  CCustomizeButton& button = chevron(kCustomize);
  m_bar.SetWindowPos(nullptr, 0, 0, 80, 26, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Here the bar's own layout fills the hidden list, where the other tests call hide. At 80 pixels
  // only Open and Save as fit; the separator before Print is not counted among the hidden buttons.
  m_bar.AdjustLocations();
  ASSERT_EQ(button.m_lstInvisibleButtons.GetCount(), 2) << "Print and Find";

  const wintest::MemoryCanvas bar = wintest::renderClient(m_bar.GetSafeHwnd());
  ASSERT_TRUE(bar.valid());
  wintest::savePng(bar, TEST_OUTPUT_DIR "/chevron-narrow-bar.png");
  CRect upper = button.m_rect;
  // The upper half ends where the lower begins. A rectangle's bottom row is outside it, so no
  // pixel is counted in both.
  upper.bottom = upper.CenterPoint().y;
  CRect lower = button.m_rect;
  lower.top = upper.bottom;
  EXPECT_GT(bar.countPixels(RGB(0, 0, 0), upper), 0) << "the double chevron";
  EXPECT_GT(bar.countPixels(RGB(0, 0, 0), lower), 0) << "the customize arrow";

  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(items(*m_menu->GetMenuBar()),
            (std::vector<std::wstring>{L"&Print (303)", L"&Find (304)", L"-", L"&Customize... (500)"}));
  const wintest::MemoryCanvas menu = wintest::captureWindow(m_menuWindow);
  ASSERT_TRUE(menu.valid());
  // The bar and its open menu where the screen shows them.
  CRect barOnScreen;
  m_bar.GetWindowRect(barOnScreen);
  CRect menuOnScreen;
  ::GetWindowRect(m_menuWindow, menuOnScreen);
  CRect both;
  // The smallest rectangle around both windows sets the origin of the picture. If the menu starts
  // at x = 60 and the bar at 100, the union starts at 60 and the bar is drawn at 100 - 60 = 40.
  both.UnionRect(barOnScreen, menuOnScreen);
  const wintest::MemoryCanvas scene = wintest::renderDrawing(both.Size(), [&](HDC dc) {
    ::PatBlt(dc, 0, 0, both.Width(), both.Height(), WHITENESS);
    ::BitBlt(dc, barOnScreen.left - both.left, barOnScreen.top - both.top, bar.size().cx, bar.size().cy, bar.dc(), 0, 0,
             SRCCOPY);
    ::BitBlt(dc, menuOnScreen.left - both.left, menuOnScreen.top - both.top, menu.size().cx, menu.size().cy, menu.dc(),
             0, 0, SRCCOPY);
  });
  wintest::savePng(scene, TEST_OUTPUT_DIR "/chevron-menu.png");
  strip.Clear();
}

}  // namespace
