/*
 * Checks the menu that lists a frame's bars: what it holds and in which order, how a chosen
 * command shows or hides a bar, and when the menu opens and closes. Building the menu also fills a
 * map in the manager from command ID to bar window, and the command handler works from that map,
 * so a test has to build before it sends a command. The fixture sets up bars of several kinds,
 * some of which must not be listed. A separate test covers an MDI frame, where panes hosted by
 * documents and closed panes are listed too.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/DockManagerTestSupport.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace docktest {
namespace {

// A menu item as the test reads it: a separator has ID 0 and no text.
struct Item {
  UINT id;
  CString text;
  bool operator==(const Item& other) const { return id == other.id && text == other.text; }
};

// GoogleTest finds this function by its name and uses it to print items that differ. The text is
// narrowed because the stream takes char.
void PrintTo(const Item& item, std::ostream* out) { *out << item.id << " \"" << CStringA(item.text) << "\""; }

using Items = std::vector<Item>;

Items ItemsOf(const CMenu& menu) {
  Items items;
  for (int position = 0; position < menu.GetMenuItemCount(); position++) {
    CString text;
    // Reading by position reaches separators as well, which have no command ID to look them up by.
    menu.GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
    const UINT id = menu.GetMenuItemID(position);
    items.push_back({id, text});
  }
  return items;
}

const Item kSeparator{0, L""};

// A command item's update, as the frame's routing passes it.
class CheckRecorder : public CCmdUI {
 public:
  // Recording replaces the change to a menu item, so an update can be checked without a menu. An
  // empty list means that no check state was set.
  void SetCheck(int check) override { m_checks.push_back(check); }
  std::vector<int> m_checks;
};

// Toolbars, panes, a tabbed pane and a rebar of one frame, listed so that
// the panes come before the toolbars.
class DockManagerBarsMenuTest : public DockManagerTest {
 protected:
  static constexpr UINT kStandard = AFX_IDW_TOOLBAR;
  static constexpr UINT kFormat = 0xE810;
  static constexpr UINT kLocked = 0xE811;
  static constexpr UINT kFolders = 101;
  static constexpr UINT kStatus = 102;
  static constexpr UINT kMail = 110;
  static constexpr UINT kCalendar = 111;
  static constexpr UINT kAddress = 120;
  static constexpr UINT kCustomize = 0x9000;

  void SetUp() override {
    DockManagerTest::SetUp();
    FixedSizeTestBar& folders = MakeBar(CBRS_ALIGN_LEFT, 100, 60, kFolders);
    folders.SetWindowText(L"Folders");
    folders.SetBehaviourStyle(DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE);
    // The same ID again, as a second bar of that name would have it.
    FixedSizeTestBar& again = MakeBar(CBRS_ALIGN_LEFT, 100, 60, kFolders);
    again.SetWindowText(L"Folders again");
    again.SetBehaviourStyle(DOVO_CBRS_CLOSE);
    // This bar is not given the close style, and the menus are expected to leave it out.
    FixedSizeTestBar& status = MakeBar(CBRS_ALIGN_BOTTOM, 100, 20, kStatus);
    status.SetWindowText(L"Status");

    ASSERT_TRUE(m_tabbed.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 100, 200, 200), m_frame, 20, DOVO_CBRS_CLOSE));
    m_tabbed.SetWindowText(L"Tabs");
    for (auto& [tab, id, name] :
         {std::tuple{&m_mail, kMail, L"Mail"}, std::tuple{&m_calendar, kCalendar, L"Calendar"}}) {
      // The tabs are children of the inner tab window and are not added to the manager themselves.
      // The menu is expected to list them by their own names in place of the tabbed pane "Tabs".
      ASSERT_TRUE(tab->Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 80), m_tabbed.GetTabWnd(), id, 0));
      tab->SetWindowText(name);
      m_tabbed.GetTabWnd()->AddTab(tab, name);
    }

    ASSERT_TRUE(m_rebar.Create(m_frame));
    m_rebar.SetBehaviourStyle(DOVO_CBRS_CLOSE);
    ASSERT_TRUE(m_address.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 24), &m_rebar, kAddress, 0));
    m_address.SetWindowText(L"Address");
    // The band is inserted with the plain rebar message. The index -1 appends it, and cyMinChild
    // counts only because RBBIM_CHILDSIZE is set in the mask.
    REBARBANDINFO band = {};
    band.cbSize = sizeof(band);
    band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE;
    band.hwndChild = m_address.GetSafeHwnd();
    band.cyMinChild = 24;
    ASSERT_TRUE(m_rebar.SendMessage(RB_INSERTBAND, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band)));

    for (auto& [bar, id, name] :
         {std::tuple{&m_standard, kStandard, L"Standard"}, std::tuple{&m_format, kFormat, L"Format"},
          std::tuple{&m_locked, kLocked, L"Locked"}}) {
      ASSERT_TRUE(bar->Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, id));
      bar->SetWindowText(name);
    }
    // A permanent toolbar is expected to be missing from the menus, even where all bars are asked
    // for.
    m_locked.m_bPermanent = TRUE;

    // The toolbars are added last on purpose: a menu that merely followed the list would put them
    // at the end, and the order check would fail.
    for (CDovoBaseControlBar* bar :
         std::initializer_list<CDovoBaseControlBar*>{m_bars[0].get(), m_bars[1].get(), m_bars[2].get(), &m_tabbed,
                                                     &m_rebar, &m_standard, &m_format, &m_locked}) {
      manager().AddControlBar(bar);
    }
  }
  void TearDown() override {
    // Child windows go before their parents, so the address bar precedes the rebar and the two
    // tabs precede the tabbed pane. All of them go before the base class tears down its part.
    for (CWnd* window : std::initializer_list<CWnd*>{&m_standard, &m_format, &m_locked, &m_address, &m_rebar, &m_mail,
                                                     &m_calendar, &m_tabbed}) {
      window->DestroyWindow();
    }
    DockManagerTest::TearDown();
  }

  // The menu is destroyed on return and only its items are handed back. What stays behind is the
  // manager's map, which the command tests rely on.
  Items Built(BOOL toolbarsOnly) {
    CMenu menu;
    EXPECT_TRUE(menu.CreatePopupMenu());
    manager().BuildControlBarsMenu(menu, toolbarsOnly);
    return ItemsOf(menu);
  }

  CDovoTabbedControlBar m_tabbed;
  CDovoControlBar m_mail;
  CDovoControlBar m_calendar;
  CDovoReBar m_rebar;
  CDovoControlBar m_address;
  CDovoToolBar m_standard;
  CDovoToolBar m_format;
  CDovoToolBar m_locked;
};

// The two toolbars open each menu. With all bars asked for, a separator and the closable bars
// follow; a nonzero customize command adds one more separator and its own item at the end.
TEST_F(DockManagerBarsMenuTest, ToolbarsComeFirstThenTheBarsTheUserMayClose) {
  const Item standard{kStandard, L"Standard"};
  const Item format{kFormat, L"Format"};
  const Item folders{kFolders, L"Folders"};
  const Item mail{kMail, L"Mail"};
  const Item calendar{kCalendar, L"Calendar"};
  const Item address{kAddress, L"Address"};
  const Item customize{kCustomize, L"Customize..."};
  const struct {
    const char* name;
    BOOL toolbarsOnly;
    UINT customizeCommand;
    Items expected;
  } cases[] = {
      {"all bars", FALSE, 0, {standard, format, kSeparator, folders, mail, calendar, address}},
      {"toolbars only", TRUE, 0, {standard, format}},
      {"all bars and customize",
       FALSE,
       kCustomize,
       {standard, format, kSeparator, folders, mail, calendar, address, kSeparator, customize}},
      {"toolbars only and customize", TRUE, kCustomize, {standard, format, kSeparator, customize}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager().EnableControlBarContextMenu(TRUE, c.customizeCommand, L"Customize...");
    EXPECT_EQ(Built(c.toolbarsOnly), c.expected);
    // The map holds bars only: 2 toolbars, or 6 with Folders, Mail, Calendar and Address.
    // Separators and the customize item do not count. As the cases switch between 6 and 2, a map
    // that kept old entries would fail here.
    EXPECT_EQ(manager().m_mapBarsMenu.GetCount(), static_cast<INT_PTR>(c.toolbarsOnly ? 2 : 6));
  }
  // The last case built toolbars only, so the map has to be built again before Folders can be
  // found in it.
  Built(FALSE);
  HWND listed = nullptr;
  ASSERT_TRUE(manager().m_mapBarsMenu.Lookup(kFolders, listed));
  EXPECT_EQ(listed, m_bars[0]->GetSafeHwnd()) << "the first bar of an ID is the one listed";
}

TEST_F(DockManagerBarsMenuTest, NoSeparatorOpensAMenuWithoutToolbars) {
  // The locked toolbar stays in the manager's list. It is permanent and adds no item, so it must
  // not bring in a separator either.
  for (CDovoToolBar* bar : {&m_standard, &m_format}) manager().RemoveControlBarFromDockManager(bar, FALSE);
  const Items items = Built(FALSE);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front(), (Item{kFolders, L"Folders"}));
}

TEST_F(DockManagerBarsMenuTest, ChoosingABarShowsOrHidesItAndLaysTheFrameOut) {
  // Returns whether the manager claimed the update, together with the check states it set, so that
  // one comparison covers both.
  const auto update = [&](UINT id) {
    CheckRecorder recorder;
    recorder.m_nID = id;
    const BOOL claimed =
        manager().ProcessControlBarContextMenuCommand(id, static_cast<int>(CN_UPDATE_COMMAND_UI), &recorder, nullptr);
    return std::pair{claimed, recorder.m_checks};
  };
  // A null extra pointer runs the command; any other value only asks whether there is a handler
  // for it.
  const auto command = [&](UINT id, void* extra = nullptr) {
    return manager().ProcessControlBarContextMenuCommand(id, CN_COMMAND, extra, nullptr);
  };

  Built(FALSE);
  // The map is filled by now, so the refusal comes from the menu being turned off.
  EXPECT_FALSE(command(kStandard)) << "the bars menu is off by default";
  manager().EnableControlBarContextMenu(TRUE);
  Built(FALSE);
  EXPECT_FALSE(update(kStandard).first) << "no update while no bars menu is shown";
  // No popup is opened in this test, so the flag that updates depend on is set by hand.
  manager().m_bControlBarsMenuIsShown = TRUE;
  // With one toolbar hidden and the other visible, the two updates must give different states, 0
  // and 1.
  m_format.ShowWindow(SW_HIDE);
  EXPECT_EQ(update(kStandard), (std::pair{TRUE, std::vector<int>{1}}));
  EXPECT_EQ(update(kFormat), (std::pair{TRUE, std::vector<int>{0}}));
  EXPECT_FALSE(update(kStatus).first) << "not listed";

  CheckRecorder probe;
  EXPECT_TRUE(command(kStandard, &probe)) << "a probe for a handler is answered";
  EXPECT_TRUE(m_standard.IsWindowVisible()) << "and runs nothing";

  // No layout gives these bounds, so finding them changed proves that the command laid the frame
  // out again.
  manager().m_rectClientAreaBounds.SetRect(-1, -1, -1, -1);
  EXPECT_TRUE(command(kStandard));
  EXPECT_FALSE(m_standard.IsWindowVisible());
  EXPECT_NE(manager().m_rectClientAreaBounds, CRect(-1, -1, -1, -1)) << "the frame laid out";
  EXPECT_TRUE(manager().m_mapBarsMenu.IsEmpty());
  EXPECT_FALSE(command(kFormat)) << "the map went with the command";

  // The command before emptied the map, so a second choice needs a new build. This one covers the
  // other direction, as the hidden toolbar is shown.
  Built(FALSE);
  EXPECT_TRUE(command(kFormat));
  EXPECT_TRUE(m_format.IsWindowVisible());
}

TEST_F(DockManagerBarsMenuTest, ABarGoneSinceTheMenuWasBuiltIsNotClaimed) {
  manager().EnableControlBarContextMenu(TRUE);
  Built(FALSE);
  manager().m_bControlBarsMenuIsShown = TRUE;
  // The map still holds the handle of this window, so finding the ID is not enough: the manager
  // has to notice that the window is gone, for commands and for updates alike.
  m_format.DestroyWindow();
  EXPECT_FALSE(manager().ProcessControlBarContextMenuCommand(kFormat, CN_COMMAND, nullptr, nullptr));
  CheckRecorder recorder;
  EXPECT_FALSE(manager().ProcessControlBarContextMenuCommand(kFormat, static_cast<int>(CN_UPDATE_COMMAND_UI), &recorder,
                                                             nullptr));
}

TEST_F(DockManagerBarsMenuTest, TheContextMenuShowsOnlyOnceTurnedOnAndTheFrameHearsItClose) {
  CPoint point(150, 150);
  m_frame->ClientToScreen(&point);
  EXPECT_FALSE(manager().OnControlBarContextMenu(point));
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);

  // The last argument limits the popup to toolbars, so only the two of them appear below.
  manager().EnableControlBarContextMenu(TRUE, 0, nullptr, TRUE);
  ASSERT_TRUE(manager().OnControlBarContextMenu(point));
  CDovoPopupMenu* popup = CDovoPopupMenu::GetActiveMenu();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(manager().m_bControlBarsMenuIsShown);
  std::vector<UINT> commands;
  for (int index = 0; index < popup->GetMenuItemCount(); index++) commands.push_back(popup->GetMenuItem(index)->m_nID);
  EXPECT_EQ(commands, (std::vector<UINT>{kStandard, kFormat}));

  popup->SendMessage(WM_CLOSE);
  // Messages posted while the popup closes are handled here, before the flag and the active menu
  // are checked.
  wintest::pumpPendingMessages();
  EXPECT_FALSE(manager().m_bControlBarsMenuIsShown);
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
}

// In an MDI frame the panes shown as documents and the panes a restored
// layout left closed are listed after the other bars.
TEST(DockManagerBarsMenuMdiTest, PanesShownAsDocumentsAndClosedPanesComeLast) {
  // An application object is made only if the process has none yet. It is declared first, so it
  // outlives the other local objects.
  std::unique_ptr<CWinApp> ownApp;
  if (AfxGetApp() == nullptr) ownApp = std::make_unique<CWinApp>(L"DockManagerBarsMenuMdiTest");
  // An MFC frame deletes its own object once its window is destroyed, so it is made with new and
  // never deleted here. The handle kept below is what ends it; the MDI children work the same way.
  auto* frame = new CDovoMDIFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
  const HWND frameWindow = frame->GetSafeHwnd();
  CDovoDockManager& manager = *frame->GetDockManager();

  CDovoToolBar toolbar;
  ASSERT_TRUE(toolbar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
  toolbar.SetWindowText(L"Standard");
  manager.AddControlBar(&toolbar);

  auto* document = new CDovoMDIChildWnd;
  ASSERT_TRUE(
      document->Create(nullptr, L"Notes", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame));
  // This child hosts no bar and must add nothing to the menu, which is why "Inbox" is missing from
  // the expected items.
  auto* plain = new CDovoMDIChildWnd;
  ASSERT_TRUE(
      plain->Create(nullptr, L"Inbox", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame));
  CDovoDockingControlBar notes;
  ASSERT_TRUE(notes.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), document, 130, 0));
  notes.SetWindowText(L"Notes");
  // The pane is not added to the manager; the menu can reach it only through the document that
  // hosts it.
  document->m_pHostedBar = &notes;
  CDovoDockingControlBar tasks;
  ASSERT_TRUE(tasks.Create(nullptr, WS_CHILD, CRect(0, 0, 100, 100), frame, 131, 0));
  tasks.SetWindowText(L"Tasks");
  // Hidden bars are kept by window handle. This pane is in that list alone, as a closed pane would
  // be.
  manager.m_lstHiddenBars.AddTail(tasks.GetSafeHwnd());

  const struct {
    const char* name;
    BOOL toolbarsOnly;
    Items expected;
  } cases[] = {
      {"all bars", FALSE, {{AFX_IDW_TOOLBAR, L"Standard"}, kSeparator, {130, L"Notes"}, {131, L"Tasks"}}},
      {"toolbars only", TRUE, {{AFX_IDW_TOOLBAR, L"Standard"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    manager.BuildControlBarsMenu(menu, c.toolbarsOnly);
    EXPECT_EQ(ItemsOf(menu), c.expected);
  }

  // The hidden list and the document still refer to panes that live on this stack. Both links are
  // cut before the panes are destroyed, so the frame does not meet them while it closes.
  manager.m_lstHiddenBars.RemoveAll();
  document->m_pHostedBar = nullptr;
  notes.DestroyWindow();
  tasks.DestroyWindow();
  toolbar.DestroyWindow();
  ::DestroyWindow(frameWindow);
  wintest::pumpPendingMessages();
}

}  // namespace
}  // namespace docktest
