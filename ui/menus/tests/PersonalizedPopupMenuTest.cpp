/*
 * Opens real popup menus and checks which items personalized menus leave out, how the show-all
 * item brings them back and how rarely used rows are marked. SetUp rebuilds the shared usage
 * counts, Open builds a menu from them, and many tests compare the bar's items as texts. What is
 * left out is settled as a menu opens, so the counts and flags for it are set before Open; flags
 * changed later affect drawing and key handling in the open menu. Simulated input and timers go
 * through InputSeam, and an owner window records the commands sent.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/bars/CDovoShowAllButton.h"
#include "ui/menus/CCmdUsageCount.h"
#include "ui/menus/CDovoKeyHelper.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/DovoMenuSound.h"
#include "ui/menus/DovoPersonalizedMenus.h"
#include "ui/menus/tests/PopupMenuBarTestSupport.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using popupbartest::BuildMenu;
using wintest::TestOwnerWindow;

constexpr UINT kOpen = 32863;
constexpr UINT kPrint = 32862;
constexpr UINT kExport = 32870;
constexpr UINT kClose = 32864;
// Not in the menu: the uses of every other command.
constexpr UINT kOther = 32865;
// How the item list below writes the show-all item.
const std::wstring kShowAll = L"(show all)";

void Use(UINT command, int times) {
  for (int i = 0; i < times; ++i) CDovoToolBar::AddCommandUsage(command);
}

// The items as their texts, "-" for a separator.
std::vector<std::wstring> ItemTexts(const CDovoPopupMenuBar& bar) {
  std::vector<std::wstring> texts;
  for (int index = 0; index < bar.GetItemCount(); ++index) {
    const CDovoToolbarButton* item = bar.GetButton(index);
    if (dynamic_cast<const CDovoShowAllButton*>(item) != nullptr) {
      texts.push_back(kShowAll);
    } else {
      texts.push_back(item->IsSeparator() ? L"-" : std::wstring(item->m_strText.GetString()));
    }
  }
  return texts;
}

// The index of the show-all item, or -1 if the bar has none; the item is looked for in the last
// place alone.
int ShowAllIndex(const CDovoPopupMenuBar& bar) {
  const int last = bar.GetItemCount() - 1;
  return dynamic_cast<const CDovoShowAllButton*>(bar.GetButton(last)) != nullptr ? last : -1;
}

// Of 100 counted uses Open has 6, Print 5 and a command outside the menu
// 89; Export was never used, and Close is a basic command. The menu opens from a button, its bar's owner
// recording the commands it is told.
class PersonalizedPopupMenuTest : public testing::Test {
 protected:
  // The order matters: the reset comes first, and customize mode must be off, since uses made in
  // that mode are not counted. The delay of 800 is the base for the 1600 the timer test expects.
  void SetUp() override {
    DovoResetPersonalizedMenus();
    CDovoToolBar::m_bCustomizeMode = FALSE;
    g_nMenuShowDelay = 800;
    CDovoToolBar::AddBasicCommand(kClose);
    Use(kOpen, 6);
    Use(kPrint, 5);
    Use(kOther, 89);
  }
  // The menu closes before the state it reads is reset. A test may also call this in mid-run,
  // followed by SetUp, to start a table row afresh.
  void TearDown() override {
    CloseMenu();
    DovoResetPersonalizedMenus();
    CDovoToolBar::m_unpermittedCommands.RemoveAll();
    CDovoToolBar::m_bCustomizeMode = FALSE;
    DovoResetPopupMenuBarGlobals();
  }

  // Opens the menu from the button, or as a context menu; the menu of
  // Open, Print, a separator, a grey Export and Close unless given one.
  CDovoPopupMenuBar& Open(BOOL fromButton = TRUE, HMENU menu = nullptr) {
    CloseMenu();
    if (menu == nullptr) {
      menu = BuildMenu({{L"&Open", kOpen, MF_STRING},
                        {L"&Print", kPrint, MF_STRING},
                        {nullptr, 0, MF_SEPARATOR},
                        {L"E&xport", kExport, MF_STRING | MF_GRAYED},
                        {L"&Close", kClose, MF_STRING}});
    }
    // The button makes this a menu dropped from a bar; with null it is a context menu, which shows
    // all its commands.
    m_popup = popuptest::OpenMenu(&m_frame.frame(), menu, CPoint(50, 50), fromButton ? &m_button : nullptr);
    EXPECT_NE(m_popup, nullptr);
    m_window = m_popup != nullptr ? m_popup->GetSafeHwnd() : nullptr;
    // Commands go to the bar's owner, so from here on they reach the recorder rather than the
    // frame.
    bar().SetOwner(CWnd::FromHandle(m_owner.handle()));
    return bar();
  }
  // Which items the bar's bands lie behind, drawn on grey.
  std::vector<bool> Banded() {
    // Grey is laid down first and the bar's background drawn over it, so a changed pixel means the
    // bar painted there. The sample sits 4 pixels in from the item's right edge at mid-height.
    const COLORREF grey = RGB(128, 128, 128);
    CRect client;
    bar().GetClientRect(client);
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(client.Size(), [&](HDC dc) {
      CDC::FromHandle(dc)->FillSolidRect(client, grey);
      bar().OnFillBackground(CDC::FromHandle(dc));
    });
    std::vector<bool> banded;
    for (int index = 0; index < bar().GetItemCount(); ++index) {
      const CRect& item = bar().GetButton(index)->m_rect;
      banded.push_back(canvas.pixel(item.right - 4, item.CenterPoint().y) != grey);
    }
    return banded;
  }
  void CloseMenu() {
    // Closing can destroy the popup object along with its window, so the stored handle is tested
    // and m_popup is used only while the window exists.
    if (::IsWindow(m_window)) m_popup->SendMessage(WM_CLOSE);
    m_popup = nullptr;
    m_window = nullptr;
    wintest::pumpPendingMessages();
  }
  CDovoPopupMenuBar& bar() { return *m_popup->GetMenuBar(); }
  // Holds for the default menu alone, as kAllItems lists its five items.
  BOOL Expanded() { return ItemTexts(bar()) == kAllItems; }
  // The commands the owner was told, in order.
  std::vector<UINT> CommandsTold() const {
    std::vector<UINT> commands;
    for (const auto& entry : m_owner.entriesOf(WM_COMMAND)) commands.push_back(static_cast<UINT>(entry.wParam));
    return commands;
  }

  const std::vector<std::wstring> kAllItems = {L"&Open", L"&Print", L"-", L"E&xport", L"&Close"};
  // Print at 5 of 100 uses and the unused Export are gone; Close stays as a basic command, Open
  // for its 6 uses, and the separator still divides them.
  const std::vector<std::wstring> kFrequentItems = {L"&Open", L"-", L"&Close", kShowAll};
  // With Print and Export forbidden there is nothing left to bring back, so no show-all item.
  const std::vector<std::wstring> kPermittedItems = {L"&Open", L"-", L"&Close"};
  popuptest::FrameFixture m_frame;
  PopupMenuSettings m_settings;
  TestOwnerWindow m_owner;
  CDovoToolbarMenuButton m_button;
  CDovoPopupMenu* m_popup = nullptr;
  HWND m_window = nullptr;
  SilentMenuSounds m_silentSounds;
};

TEST_F(PersonalizedPopupMenuTest, AMenuShowsTheCommandsTheUsageCountsCallFrequent) {
  const struct {
    const char* name;
    std::function<void()> setting;
    BOOL fromButton;
    const std::vector<std::wstring>& items;
  } cases[] = {
      {"of 100 uses 5 is rare and 6 is not", [] {}, TRUE, kFrequentItems},
      {"with no minimum share one use is frequent",
       [] {
         // Export's one use makes 1 of 101, under one percent, yet enough with a minimum of 0.
         g_nMinUsagePercentage = 0;
         Use(kExport, 1);
       },
       TRUE, kAllItems},
      {"commands chosen while customizing are not counted",
       [] {
         // If these 100 uses counted, Print would have 55 of 200 and Export 50 of 200, and both
         // would be shown.
         CDovoToolBar::m_bCustomizeMode = TRUE;
         Use(kPrint, 50);
         Use(kExport, 50);
         CDovoToolBar::m_bCustomizeMode = FALSE;
       },
       TRUE, kFrequentItems},
      {"without basic commands nothing hides", [] { CDovoToolBar::m_basicCommands.RemoveAll(); }, TRUE, kAllItems},
      {"menus not personalized", [] { CDovoMenuBar::m_bRecentlyUsedMenus = FALSE; }, TRUE, kAllItems},
      {"a context menu shows all", [] {}, FALSE, kAllItems},
      {"forbidden rare commands are not there to show",
       [] {
         CDovoToolBar::m_unpermittedCommands.AddTail(kPrint);
         CDovoToolBar::m_unpermittedCommands.AddTail(kExport);
       },
       TRUE, kPermittedItems},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // SetUp does not close the menu or empty the list of forbidden commands, so TearDown runs
    // first.
    TearDown();
    SetUp();
    test.setting();
    Open(test.fromButton);
    EXPECT_EQ(ItemTexts(bar()), test.items);
    EXPECT_EQ(bar().m_bAllCommandsShown, ShowAllIndex(bar()) < 0);
  }
}

// A sub-menu holds no command of its own to count: it is never left out.
TEST_F(PersonalizedPopupMenuTest, ASubMenuStaysWhileItsRareNeighboursGo) {
  // With MF_POPUP the id field carries the sub-menu's handle, so there is no command id whose uses
  // could be looked up.
  HMENU subMenu = BuildMenu({{L"&One", 501, MF_STRING}});
  HMENU menu = BuildMenu({{L"&Open", kOpen, MF_STRING},
                          {L"&Recent", reinterpret_cast<UINT_PTR>(subMenu), MF_POPUP},
                          {L"&Print", kPrint, MF_STRING}});
  m_popup = popuptest::OpenMenu(&m_frame.frame(), menu, CPoint(50, 50), &m_button);
  ASSERT_NE(m_popup, nullptr);
  m_window = m_popup->GetSafeHwnd();
  EXPECT_EQ(ItemTexts(bar()), (std::vector<std::wstring>{L"&Open", L"&Recent", kShowAll}));
}

TEST_F(PersonalizedPopupMenuTest, ClickingTheShowAllItemShowsEveryCommandFromThenOn) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  Open();
  const int showAll = ShowAllIndex(bar());
  ASSERT_GE(showAll, 0);
  // The mouse messages carry client coordinates and the seam's cursor screen coordinates; both
  // must name the same point on the item.
  const CPoint client = bar().GetButton(showAll)->m_rect.CenterPoint();
  CPoint screen = client;
  bar().ClientToScreen(&screen);
  seam.setCursorPos(screen);
  bar().m_bIgnoreFirstMove = FALSE;
  bar().m_ptCreation = CPoint(-1, -1);
  bar().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  bar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  bar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  // The expansion may come after the click has returned, through messages still in the queue, so
  // the test pumps until the items are complete.
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return Expanded(); }));
  EXPECT_TRUE(::IsWindowVisible(m_window));
  EXPECT_TRUE(bar().m_bAllCommandsShown);
  EXPECT_TRUE(CDovoMenuBar::m_bShowAllCommands) << "the next menus show all too";
  EXPECT_TRUE(CommandsTold().empty());
  // The show-all item was at index 3, after Open, the separator and Close; in the full menu index
  // 3 is Export, which is grey.
  EXPECT_NE(bar().GetButton(showAll)->m_nStyle & TBBS_DISABLED, 0u) << "the grey item now in the show-all item's place";
}

// Taking the hook away cancels every toolbar, and cancelling can destroy the
// bars of open sub-menus while the toolbars are being walked.
TEST_F(PersonalizedPopupMenuTest, RemovingTheMouseHookWithASubMenuOpenCancelsEveryBarSafely) {
  CloseMenu();
  HMENU subMenu = BuildMenu({{L"&Open", kOpen, MF_STRING}, {L"&Print", kPrint, MF_STRING}});
  HMENU menu = BuildMenu({{L"&More", reinterpret_cast<UINT_PTR>(subMenu), MF_POPUP}});
  m_popup = popuptest::OpenMenu(&m_frame.frame(), menu, CPoint(50, 50), &m_button);
  ASSERT_NE(m_popup, nullptr);
  m_window = m_popup->GetSafeHwnd();
  CDovoToolBar::SetMouseHook(TRUE);
  ASSERT_TRUE(bar().GetItem(0)->OpenPopupMenu());
  CDovoToolBar::SetMouseHook(FALSE);
  EXPECT_TRUE(::IsWindow(m_window));
  CloseMenu();
}

TEST_F(PersonalizedPopupMenuTest, SubMenusOpenedDuringContextHelpShowEveryCommand) {
  for (const BOOL helpMode : {FALSE, TRUE}) {
    SCOPED_TRACE(helpMode ? "context help" : "no context help");
    CloseMenu();
    HMENU subMenu = BuildMenu({{L"&Open", kOpen, MF_STRING}, {L"&Print", kPrint, MF_STRING}});
    HMENU menu = BuildMenu({{L"&More", reinterpret_cast<UINT_PTR>(subMenu), MF_POPUP}});
    m_popup = popuptest::OpenMenu(&m_frame.frame(), menu, CPoint(50, 50), &m_button);
    ASSERT_NE(m_popup, nullptr);
    m_window = m_popup->GetSafeHwnd();
    CDovoToolbarMenuButton* more = bar().GetItem(0);
    // The installed hook is what tells the menus that context help is on.
    CDovoToolBar::SetMouseHook(helpMode);
    const BOOL opened = more->OpenPopupMenu();
    const std::vector<std::wstring> expected = {L"&Open", helpMode ? L"&Print" : kShowAll};
    // The check is skipped if nothing opened, so the clean-up below still runs and takes the
    // shared hook away before the next round.
    if (opened && more->m_pPopupMenu != nullptr) {
      EXPECT_EQ(ItemTexts(*more->m_pPopupMenu->GetMenuBar()), expected);
    }
    CloseMenu();
    CDovoToolBar::SetMouseHook(FALSE);
    EXPECT_TRUE(opened);
  }
}

// Closing a sub-menu makes its parent the active menu again.
TEST_F(PersonalizedPopupMenuTest, AMenuActiveAgainKeepsOneShowAllItem) {
  HMENU subMenu = BuildMenu({{L"&One", 501, MF_STRING}});
  Open(TRUE, BuildMenu({{L"&Open", kOpen, MF_STRING},
                        {L"&Print", kPrint, MF_STRING},
                        {L"&More", reinterpret_cast<UINT_PTR>(subMenu), MF_POPUP}}));
  CDovoToolbarMenuButton* more = bar().GetItem(1);
  ASSERT_TRUE(more->OpenPopupMenu());
  ASSERT_NE(more->m_pPopupMenu, nullptr);
  // The parent is made active a second time here; its items must not gain another show-all item.
  more->m_pPopupMenu->CloseMenu();
  wintest::pumpPendingMessages();
  EXPECT_EQ(ItemTexts(bar()), (std::vector<std::wstring>{L"&Open", L"&More", kShowAll}));
}

TEST_F(PersonalizedPopupMenuTest, RestingOnTheShowAllItemExpandsTheMenuAfterTwiceTheDelay) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  for (const BOOL afterDelay : {TRUE, FALSE}) {
    SCOPED_TRACE(afterDelay ? "menus expand after a delay" : "they do not");
    CDovoMenuBar::m_bShowAllMenusAfterDelay = afterDelay;
    // Expanding a menu can leave this flag set, and then the next menu would open complete, with
    // no show-all item to rest on.
    CDovoMenuBar::m_bShowAllCommands = FALSE;
    Open();
    // Drops the calls noted while the menu opened, so the timers below come from the highlight.
    seam.clear();
    const int showAll = ShowAllIndex(bar());
    ASSERT_GE(showAll, 0);
    bar().m_iHighlighted = showAll;
    // The highlight is moved by hand: OnChangeHot is the step that starts the timer.
    bar().OnChangeHot(showAll);
    const HWND items = bar().GetSafeHwnd();
    ASSERT_EQ(seam.timerPending(items, CDovoPopupMenuBar::kDelayedOpenTimerId), afterDelay == TRUE);
    if (!afterDelay) continue;
    for (const auto& call : seam.timerCalls()) {
      if (call.window == items && call.id == CDovoPopupMenuBar::kDelayedOpenTimerId) {
        // Twice the show delay of 800 from SetUp.
        EXPECT_EQ(call.elapse, 1600u);
      }
    }
    EXPECT_EQ(ItemTexts(bar()), kFrequentItems) << "nothing happens before the timer";
    ASSERT_TRUE(seam.fireTimer(items, CDovoPopupMenuBar::kDelayedOpenTimerId));
    EXPECT_TRUE(Expanded());
  }
}

TEST_F(PersonalizedPopupMenuTest, CtrlDownExpandsAMenuThatLeftCommandsOut) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  Open();
  ASSERT_EQ(ItemTexts(bar()), kFrequentItems);
  // Ctrl stays down for both key presses: the first expands the menu, the second finds nothing
  // left to expand.
  seam.press(VK_CONTROL);
  m_popup->SendMessage(WM_KEYDOWN, VK_DOWN);
  EXPECT_TRUE(Expanded());
  const int highlighted = bar().m_iHighlighted;
  m_popup->SendMessage(WM_KEYDOWN, VK_DOWN);
  EXPECT_NE(bar().m_iHighlighted, highlighted) << "a full menu moves its highlight";
}

TEST_F(PersonalizedPopupMenuTest, ALeftOutItemsAccessKeyRunsItsCommand) {
  const struct {
    const char* name;
    UINT key;
    BOOL personalized;
    std::vector<UINT> told;
  } cases[] = {
      {"Print", 'P', TRUE, {kPrint}},
      {"Export", 'X', TRUE, {kExport}},
      {"menus no longer personalized", 'X', FALSE, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_owner.clear();
    Open();
    // Changed after Open, so Export is already left out of the menu; with the flag off its key
    // finds no hidden item and no command is sent.
    CDovoMenuBar::m_bRecentlyUsedMenus = test.personalized;
    m_popup->SendMessage(WM_KEYDOWN, test.key);
    wintest::pumpPendingMessages();
    EXPECT_EQ(CommandsTold(), test.told);
    CDovoMenuBar::m_bRecentlyUsedMenus = TRUE;
  }
}

TEST_F(PersonalizedPopupMenuTest, AContextMenuThatClosesEndsTheShowAllRequest) {
  for (const BOOL fromButton : {TRUE, FALSE}) {
    // Set for each round, as the context menu's closing clears it. From a button the flag outlives
    // the menu, so fromButton is also the expected value.
    CDovoMenuBar::m_bShowAllCommands = TRUE;
    Open(fromButton);
    CloseMenu();
    EXPECT_EQ(CDovoMenuBar::m_bShowAllCommands, fromButton) << (fromButton ? "from a button" : "context menu");
  }
}

TEST_F(PersonalizedPopupMenuTest, TheShowAllItemsTipNamesCtrlDown) {
  CDovoShowAllButton item;
  CString tip;
  ASSERT_TRUE(item.GetFrameToolTipText(nullptr, tip));
  ACCEL expandKey = {FVIRTKEY | FCONTROL, VK_DOWN, 0};
  CString keyText;
  // The key names are taken from the key helper, not written out, so the test holds whatever they
  // are called on the system. The plus sign shows that a modifier is in the text.
  CDovoKeyHelper(&expandKey).Format(keyText);
  ASSERT_NE(keyText.Find(L'+'), -1);
  EXPECT_STREQ(tip.GetString(), (L"Expand (" + keyText + L")").GetString());
}

// The rows of the expanded menu: the band colour lies behind Print, the
// separator and Export, not behind Open and Close.
TEST_F(PersonalizedPopupMenuTest, RarelyUsedItemsShownAgainLieOnABand) {
  CDovoMenuBar::m_bShowAllCommands = TRUE;
  Open();
  ASSERT_TRUE(Expanded());
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas canvas = wintest::captureClient(bar().GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/popup-menu-rarely-used-band.png");
  const auto background = [&](int index) {
    const CRect& row = bar().GetButton(index)->m_rect;
    return canvas.pixel(row.right - 4, row.top + row.Height() / 2);
  };
  EXPECT_NE(background(1), background(0)) << "Print";
  EXPECT_EQ(background(3), background(1)) << "Export";
  EXPECT_EQ(background(4), background(0)) << "Close";
}

// Bands only in a personalized menu opened from a button, outside customizing.
TEST_F(PersonalizedPopupMenuTest, OnlyAPersonalizedMenuFromAButtonDrawsBands) {
  const struct {
    const char* name;
    BOOL fromButton;
    BOOL personalized;
    BOOL customizing;
    std::vector<bool> banded;
  } cases[] = {
      {"from a button", TRUE, TRUE, FALSE, {false, true, true, true, false}},
      {"a context menu", FALSE, TRUE, FALSE, {false, false, false, false, false}},
      {"not personalized", TRUE, FALSE, FALSE, {false, false, false, false, false}},
      {"customizing", TRUE, TRUE, TRUE, {false, false, false, false, false}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CloseMenu();
    CDovoMenuBar::m_bShowAllCommands = TRUE;
    Open(test.fromButton);
    ASSERT_TRUE(Expanded());
    // Changed after the menu opened complete, so every case draws the same five items and only the
    // bands can differ.
    CDovoMenuBar::m_bRecentlyUsedMenus = test.personalized;
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    const std::vector<bool> banded = Banded();
    CDovoMenuBar::m_bRecentlyUsedMenus = TRUE;
    CDovoToolBar::m_bCustomizeMode = FALSE;
    EXPECT_EQ(banded, test.banded);
  }
}

// Open and Print in one column, Export and Close in the next.
TEST_F(PersonalizedPopupMenuTest, ABandEndsAtTheBottomOfItsColumn) {
  CDovoMenuBar::m_bShowAllCommands = TRUE;
  Open(TRUE, BuildMenu({{L"&Open", kOpen, MF_STRING},
                        {L"&Print", kPrint, MF_STRING},
                        {L"E&xport", kExport, MF_STRING | MF_MENUBREAK},
                        {L"&Close", kClose, MF_STRING}}));
  ASSERT_EQ(bar().GetButton(2)->m_rect.top, bar().GetButton(0)->m_rect.top);
  // Open is level with Export and Print with Close, so a band running past its column's end or
  // across into the next one would mark a frequent item.
  EXPECT_EQ(Banded(), (std::vector<bool>{false, true, true, false}));
}

}  // namespace
