/*
 * Checks the menus the ribbon bar opens on a right click, from the keyboard and from the quick
 * access toolbar, without showing one. The fixture puts a reader in place of the application's
 * context menu manager; the bar hands it the finished menu, the reader copies the items and
 * returns the id a test chose, and the bar acts on it as on a user's choice. Where the bar asks
 * the frame, a window subclass records the messages and gives the answer. The reader keeps its
 * choice and count from one menu to the next, so tests set them again between calls.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/tests/TwoCategoryRibbonTest.h"

namespace {

constexpr UINT kPaste = 0xE125;
constexpr UINT kZoom = 0xE126;
// The bar's own items have negative ids, which keeps them apart from the positive command ids. In
// the menu they are held as unsigned values: -105 is stored as 0xFFFFFF97, and the casts to and
// from int in the reader bring it back.
constexpr int kCustomizeTitle = -2;
constexpr int kMoreCommands = -102;
constexpr int kAddToQAT = -105;
constexpr int kRemoveFromQAT = -106;
constexpr int kMinimize = -107;
constexpr int kRestore = -108;

// Holds copies, so a test can look at an item after the menu itself is gone.
struct MenuItem {
  int id;
  std::wstring text;
  UINT state;
};

// Reads the menu the bar tracks through the application's context menu
// manager, and answers it with a chosen item instead of showing it.
class MenuReader : public CDovoContextMenuManager {
 public:
  // Replaces the items of the menu before and returns at once. The choice is returned whether or
  // not the menu has such an item, so a test that relies on an item being offered has to look for
  // it with Find.
  UINT TrackPopupMenu(HMENU menu, int x, int y, CWnd* /*owner*/, BOOL /*rightAlign*/) override {
    ++m_shown;
    m_at = CPoint(x, y);
    m_items.clear();
    for (int index = 0; index < ::GetMenuItemCount(menu); ++index) {
      wchar_t text[128] = {};
      // Made anew for each item: the call writes the length of the text back to cch, and a reused
      // structure would cut the next text to that length.
      MENUITEMINFOW info = {};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_ID | MIIM_STATE | MIIM_STRING | MIIM_FTYPE;
      info.dwTypeData = text;
      // One less than the buffer, so the last character stays zero.
      info.cch = 127;
      ::GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &info);
      // Separators are left out, so positions in m_items count only the real items.
      if ((info.fType & MFT_SEPARATOR) != 0) continue;
      m_items.push_back({static_cast<int>(info.wID), text, info.fState});
    }
    return static_cast<UINT>(m_choice);
  }

  // The pointer goes into m_items and is good until the next menu is read or the list is cleared.
  const MenuItem* Find(int id) const {
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [id](const MenuItem& item) { return item.id == id; });
    return found != m_items.end() ? &*found : nullptr;
  }

  std::vector<MenuItem> m_items;
  // Zero stands for a menu closed without a choice.
  int m_choice = 0;
  int m_shown = 0;
  CPoint m_at;
};

// The customize notices the frame gets, by their wParam; what the frame
// answers when a gallery's menu is about to open (non-zero refuses it).
std::vector<WPARAM> g_customizeNotices;
LRESULT g_paletteMenuAnswer = 0;
// The subclass procedure is a free function, so what it records lives outside the fixture and
// lasts from one test to the next; a test resets what it is going to read.
int g_paletteMenuQuestions = 0;

// Answers the two ribbon messages itself and passes the others on, so the frame goes on working as
// a window while it is subclassed.
LRESULT CALLBACK RecordFrameNotices(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == DOVO_WM_ON_RIBBON_CUSTOMIZE) {
    g_customizeNotices.push_back(wParam);
    return 1;
  }
  if (message == DOVO_WM_ON_BEFORE_SHOW_PALETTE_CONTEXTMENU) {
    ++g_paletteMenuQuestions;
    return g_paletteMenuAnswer;
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

class RibbonBarContextMenu : public ribbontest::TwoCategoryRibbonTest {
 protected:
  void SetUp() override {
    // The base makes the frame, the bar and its categories, which the lines below need.
    TwoCategoryRibbonTest::SetUp();
    m_previousManager = g_pContextMenuManager;
    g_pContextMenuManager = &m_reader;
    // Paste is on the toolbar from the start; Zoom is offered by the customize menu.
    m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kPaste});
    // Being a default only lists Zoom in the customize menu; FALSE keeps it off the toolbar, so
    // the tests start with one command on and one off.
    m_ribbon.GetQuickAccessToolbar().GetDefaults().AddCommand(kZoom, FALSE);
    m_ribbon.RecalcLayout();
  }
  void TearDown() override {
    // The reader is a member of the fixture and dies with it, so the global pointer must be put
    // back first.
    g_pContextMenuManager = m_previousManager;
    TwoCategoryRibbonTest::TearDown();
  }

  // The plain lookup reaches the toolbar's copy of Paste before the panel's; the third argument of
  // PanelElement's lookup leaves the toolbar out.
  CDovoBaseRibbonElement* ToolbarCopy() { return m_ribbon.FindByID(kPaste); }
  CDovoBaseRibbonElement* PanelElement(UINT command) { return m_ribbon.FindByID(command, FALSE, TRUE); }
  BOOL OnToolbar(UINT command) {
    // Held in a local so that both iterators below belong to the same vector.
    const std::vector<UINT> commands = m_ribbon.GetQuickAccessToolbar().GetCommands();
    return std::find(commands.begin(), commands.end(), command) != commands.end();
  }

  MenuReader m_reader;
  CDovoContextMenuManager* m_previousManager = nullptr;
};

TEST_F(RibbonBarContextMenu, AnElementGetsAddOrRemoveByWhereItsCommandIs) {
  ASSERT_TRUE(ToolbarCopy()->IsQATMode());
  // Remove is for the toolbar's own copy alone. The panel's Paste still gets the add item, greyed
  // because the command is already on the toolbar.
  const struct {
    const char* what;
    CDovoBaseRibbonElement* element;
    BOOL remove;
    BOOL add;
    BOOL addGreyed;
  } cases[] = {{"the toolbar's copy of Paste", ToolbarCopy(), TRUE, FALSE, FALSE},
               {"the panel's Paste, whose command is on the toolbar", PanelElement(kPaste), FALSE, TRUE, TRUE},
               {"Zoom, not on the toolbar", PanelElement(kZoom), FALSE, TRUE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.element, nullptr);
    // Closed without a choice, the menu answers FALSE.
    EXPECT_FALSE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, c.element));
    ASSERT_EQ(m_reader.m_shown, 1);
    m_reader.m_shown = 0;
    const MenuItem* remove = m_reader.Find(kRemoveFromQAT);
    const MenuItem* add = m_reader.Find(kAddToQAT);
    EXPECT_EQ(remove != nullptr, c.remove != FALSE);
    EXPECT_EQ(add != nullptr, c.add != FALSE);
    if (remove != nullptr) {
      EXPECT_EQ(remove->text, L"Remove from Quick Access Toolbar");
    }
    if (add != nullptr) {
      EXPECT_EQ(add->text, L"Add to Quick Access Toolbar");
      EXPECT_EQ((add->state & MFS_GRAYED) != 0, c.addGreyed != FALSE);
    }
    // The toolbar's own items follow whatever element the menu is for.
    EXPECT_NE(m_reader.Find(kMoreCommands), nullptr);
    // The highlight an element may have while its menu is open must not outlast the menu.
    EXPECT_FALSE(c.element->IsHighlighted());
  }
}

TEST_F(RibbonBarContextMenu, MinimizeIsOfferedUnlessHidingTheLastContextLeftNoCategory) {
  enum Hiding { kNone, kByTheUser, kByTheLastContext };
  const struct {
    const char* what;
    Hiding hiding;
    BOOL minimized;
    int expected;  // 0: no minimize item
  } cases[] = {{"categories show", kNone, FALSE, kMinimize},
               {"minimized", kNone, TRUE, kRestore},
               {"the user's customization hides every tab", kByTheUser, FALSE, kMinimize},
               {"hiding the only context shown left no category", kByTheLastContext, FALSE, 0}};
  // Made once for all the cases; the 7 is the context id by which it is shown and hidden below.
  CDovoRibbonCategory* design = m_ribbon.AddContextCategory(L"Design", L"Table Tools", 7, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonCustomizationData& customization = m_ribbon.GetCustomizationData();
    // Both ways of hiding take the two ordinary tabs away, and the first two cases show them, so a
    // case does not depend on what the one before left.
    for (CDovoRibbonCategory* category : {m_home, m_view}) customization.ShowCategory(*category, c.hiding == kNone);
    if (c.hiding == kByTheLastContext) {
      // The context has to be shown and its category active before it is hidden again; that
      // sequence, with the other tabs hidden, is what leaves the bar without a category.
      m_ribbon.ShowContextCategories(7, TRUE);
      ASSERT_TRUE(m_ribbon.SetActiveCategory(design));
      m_ribbon.ShowContextCategories(7, FALSE);
    }
    // Tabs hidden by the customization alone do not count as no visible category, which is why the
    // minimize item stays in that case.
    ASSERT_EQ(m_ribbon.HasNoVisibleCategory() != FALSE, c.hiding == kByTheLastContext);
    // Assigning the whole field also clears the minimized flag that the second case set.
    m_ribbon.m_dwHideFlags = c.minimized ? CDovoRibbonBar::kMinimized : 0;
    m_reader.m_shown = 0;
    m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, nullptr);
    ASSERT_EQ(m_reader.m_shown, 1);
    const MenuItem* minimize = m_reader.Find(kMinimize);
    const MenuItem* restore = m_reader.Find(kRestore);
    EXPECT_EQ(minimize != nullptr, c.expected == kMinimize);
    EXPECT_EQ(restore != nullptr, c.expected == kRestore);
    if (restore != nullptr) {
      EXPECT_NE(restore->state & MFS_CHECKED, 0U);
    }
    // Both items carry the same text; the id and the check mark tell them apart.
    for (const MenuItem* item : {minimize, restore}) {
      if (item != nullptr) {
        EXPECT_EQ(item->text, L"Minimize the Ribbon");
      }
    }
  }
}

// Each step starts from what the one before left: the bar is minimized by the third choice and
// restored by the fourth. TRUE means that the choice was carried out.
TEST_F(RibbonBarContextMenu, ChosenItemsChangeTheToolbarAndTheMinimizedState) {
  m_reader.m_choice = kRemoveFromQAT;
  ASSERT_TRUE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, ToolbarCopy()));
  EXPECT_FALSE(OnToolbar(kPaste));

  m_reader.m_choice = kAddToQAT;
  ASSERT_TRUE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, PanelElement(kZoom)));
  EXPECT_TRUE(OnToolbar(kZoom));

  m_reader.m_choice = kMinimize;
  ASSERT_TRUE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, nullptr));
  EXPECT_TRUE(m_ribbon.IsMinimized());
  m_reader.m_choice = kRestore;
  ASSERT_TRUE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, nullptr));
  EXPECT_FALSE(m_ribbon.IsMinimized());
}

TEST_F(RibbonBarContextMenu, TheToolbarsCustomizeMenuListsItsDefaultCommandsWithChecks) {
  m_ribbon.OnShowRibbonQATMenu(&m_ribbon, 100, 100, nullptr);
  ASSERT_GE(m_reader.m_items.size(), 3U);
  EXPECT_EQ(m_reader.m_items[0].id, kCustomizeTitle);
  EXPECT_EQ(m_reader.m_items[0].text, L"Customize Quick Access Toolbar");
  // A default command's item has the command id negated: 0xE125 is 57637, so Paste's item is
  // -57637. The check mark tells whether the command is on the toolbar.
  EXPECT_EQ(m_reader.m_items[1].id, -static_cast<int>(kPaste));
  EXPECT_EQ(m_reader.m_items[1].text, L"Paste");
  EXPECT_NE(m_reader.m_items[1].state & MFS_CHECKED, 0U);
  EXPECT_EQ(m_reader.m_items[2].id, -static_cast<int>(kZoom));
  EXPECT_EQ(m_reader.m_items[2].state & MFS_CHECKED, 0U);
  EXPECT_EQ(m_reader.Find(kMoreCommands)->text, L"More Commands...");
  // The mode ends with the menu.
  m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, nullptr);
  EXPECT_EQ(m_reader.Find(kCustomizeTitle), nullptr);

  // Choosing a default command puts it on the toolbar, or takes it off.
  for (const UINT command : {kZoom, kPaste}) {
    m_reader.m_choice = -static_cast<int>(command);
    // Zoom starts off the toolbar and Paste on it, so comparing with the state before covers both
    // directions.
    const BOOL before = OnToolbar(command);
    ASSERT_TRUE(m_ribbon.OnShowRibbonQATMenu(&m_ribbon, 100, 100, nullptr));
    EXPECT_NE(OnToolbar(command), before) << command;
  }
}

TEST_F(RibbonBarContextMenu, TheCustomizeItemsAskTheFrame) {
  m_ribbon.EnableCustomization();
  ASSERT_TRUE(::SetWindowSubclass(m_window, RecordFrameNotices, 1, 0));
  g_customizeNotices.clear();
  for (const int choice : {kMoreCommands, -109}) {
    m_reader.m_choice = choice;
    EXPECT_TRUE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, nullptr));
  }
  // The reader still holds the menu of the last pass, which is where the text is read from.
  EXPECT_EQ(m_reader.Find(-109)->text, L"Customize the Ribbon...");
  // The wParam tells the two requests apart: 0 for More Commands, 1 for Customize the Ribbon, in
  // the order they were chosen.
  EXPECT_EQ(g_customizeNotices, (std::vector<WPARAM>{0, 1}));
  ::RemoveWindowSubclass(m_window, RecordFrameNotices, 1);
}

TEST_F(RibbonBarContextMenu, ABarePointOnTheCaptionShowsTheSystemMenuElsewhereTheRibbonsMenu) {
  // The first point lies one pixel below the top edge, so the caption must be high enough to hold
  // it.
  ASSERT_GT(m_ribbon.GetCaptionHeight(), 2);
  CRect client;
  m_ribbon.GetClientRect(client);
  // One item stands for each menu: the close command for the system menu, the minimize item for
  // the ribbon's own.
  const struct {
    const char* what;
    CPoint at;
    int expected;
  } cases[] = {{"the caption", CPoint(client.CenterPoint().x, 1), static_cast<int>(SC_CLOSE)},
               {"the empty end of the tab row", CPoint(client.right - 5, m_ribbon.GetCaptionHeight() + 2), kMinimize}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_reader.m_shown = 0;
    // A copy, since ClientToScreen changes the point in place and the cases are const.
    CPoint screen = c.at;
    m_ribbon.ClientToScreen(&screen);
    EXPECT_TRUE(m_ribbon.OnShowControlBarMenu(m_frame, screen));
    EXPECT_EQ(m_reader.m_shown, 1);
    EXPECT_NE(m_reader.Find(c.expected), nullptr);
  }
}

TEST_F(RibbonBarContextMenu, TheSystemMenuFollowsTheFramesStateAndStyle) {
  const struct {
    const char* what;
    BOOL maximized;
    DWORD removedStyle;
    BOOL restoreEnabled;  // meaningful when the item is there
    BOOL maximizeThere;
    BOOL minimizeThere;
  } cases[] = {{"a normal frame", FALSE, 0, FALSE, TRUE, TRUE},
               {"a maximized frame", TRUE, 0, TRUE, TRUE, TRUE},
               {"no maximize box", FALSE, WS_MAXIMIZEBOX, FALSE, FALSE, TRUE},
               {"no minimize box", FALSE, WS_MINIMIZEBOX, FALSE, TRUE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // TRUE throws away the window's changed copy of the system menu, so what one case removed or
    // greyed is back for the next.
    m_frame->GetSystemMenu(TRUE);
    m_frame->ModifyStyle(c.removedStyle, 0);
    m_frame->ShowWindow(c.maximized ? SW_MAXIMIZE : SW_RESTORE);
    m_ribbon.ShowSysMenu(CPoint(100, 100));
    // The style goes back before the checks, which only need the recorded items; a failed ASSERT
    // then does not leave the frame without it.
    m_frame->ModifyStyle(0, c.removedStyle);
    ASSERT_NE(m_reader.Find(SC_CLOSE), nullptr);
    const MenuItem* restore = m_reader.Find(SC_RESTORE);
    const MenuItem* maximize = m_reader.Find(SC_MAXIMIZE);
    const MenuItem* move = m_reader.Find(SC_MOVE);
    EXPECT_EQ(maximize != nullptr, c.maximizeThere != FALSE);
    // Restore comes and goes with the maximize box, so one column of the table serves both items.
    EXPECT_EQ(restore != nullptr, c.maximizeThere != FALSE);
    EXPECT_EQ(m_reader.Find(SC_MINIMIZE) != nullptr, c.minimizeThere != FALSE);
    if (restore != nullptr) {
      EXPECT_EQ((restore->state & MFS_GRAYED) == 0, c.restoreEnabled != FALSE);
    }
    if (maximize != nullptr) {
      // Exactly one of the two is enabled: restore on a maximized frame, maximize on a normal one.
      EXPECT_EQ((maximize->state & MFS_GRAYED) != 0, c.restoreEnabled != FALSE);
    }
    ASSERT_NE(move, nullptr);
    EXPECT_EQ((move->state & MFS_GRAYED) != 0, c.maximized != FALSE);
    EXPECT_NE(m_reader.Find(SC_CLOSE)->state & MFS_DEFAULT, 0U);
  }
  m_frame->ShowWindow(SW_RESTORE);
}

TEST_F(RibbonBarContextMenu, AGalleryAsksTheFrameAndOffersOnlyItsOwnAddItem) {
  constexpr UINT kStyles = 0x9301;
  m_home->AddPanel(L"Styles")->Add(
      std::make_unique<CDovoRibbonPaletteButton>(kStyles, L"Styles", -1, -1, CSize(16, 16), 4));
  CDovoBaseRibbonElement* gallery = PanelElement(kStyles);
  ASSERT_NE(gallery, nullptr);
  ASSERT_TRUE(::SetWindowSubclass(m_window, RecordFrameNotices, 1, 0));
  const struct {
    const char* what;
    LRESULT frameAnswer;
    BOOL shown;
  } cases[] = {{"the frame lets it open", 0, TRUE}, {"the frame refuses", 1, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_paletteMenuAnswer = c.frameAnswer;
    g_paletteMenuQuestions = 0;
    m_reader.m_shown = 0;
    // A refused menu never reaches the reader, which would otherwise clear the items itself.
    m_reader.m_items.clear();
    // FALSE in both cases, once because nothing was chosen and once because nothing opened; the
    // count of shown menus tells them apart.
    EXPECT_FALSE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, gallery));
    EXPECT_EQ(g_paletteMenuQuestions, 1);
    EXPECT_EQ(m_reader.m_shown, c.shown ? 1 : 0);
    EXPECT_FALSE(gallery->IsHighlighted());
  }
  // Shown, the gallery's menu holds its add item alone.
  g_paletteMenuAnswer = 0;
  m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, gallery);
  ASSERT_EQ(m_reader.m_items.size(), 1U);
  EXPECT_EQ(m_reader.m_items[0].id, kAddToQAT);
  EXPECT_EQ(m_reader.m_items[0].text, L"&Add Gallery to Quick Access Toolbar");
  ::RemoveWindowSubclass(m_window, RecordFrameNotices, 1);
}

TEST_F(RibbonBarContextMenu, NoMenuWithoutTheManagerOrWhileTheBackstageViewIsOpen) {
  g_pContextMenuManager = nullptr;
  EXPECT_FALSE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, nullptr));
  // The reader is put back so that the second refusal is due to the backstage view and not to a
  // missing manager.
  g_pContextMenuManager = &m_reader;
  m_ribbon.SetBackstageViewActive(TRUE);
  EXPECT_FALSE(m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, nullptr));
  EXPECT_EQ(m_reader.m_shown, 0);
}

}  // namespace

namespace {

TEST_F(RibbonBarContextMenu, FromTheKeyboardTheMenuIsForTheFocusedElementAtItsCorner) {
  CDovoBaseRibbonElement* paste = PanelElement(kPaste);
  ASSERT_FALSE(paste->GetRect().IsRectEmpty());
  // The flag is set directly on the element, since the bar looks for its own focused element and
  // not for the window with the keyboard focus.
  paste->m_bIsFocused = TRUE;
  ::SetFocus(nullptr);
  // Windows gives -1, -1 as the position when a context menu is asked for from the keyboard, so
  // the bar has to find a place itself.
  EXPECT_TRUE(m_ribbon.OnShowControlBarMenu(&m_ribbon, CPoint(-1, -1)));
  ASSERT_EQ(m_reader.m_shown, 1);
  CRect rect = paste->GetRect();
  // Element rectangles are in the bar's client coordinates, while menus are tracked in screen
  // coordinates.
  m_ribbon.ClientToScreen(rect);
  EXPECT_EQ(m_reader.m_at, rect.TopLeft());
  EXPECT_NE(m_reader.Find(kAddToQAT), nullptr) << "the menu is the focused element's";
  EXPECT_EQ(::GetFocus(), m_frame->GetSafeHwnd()) << "the frame takes the focus back";

  // Nothing focused: the point stands for itself, where no element is.
  paste->m_bIsFocused = FALSE;
  m_reader.m_shown = 0;
  EXPECT_TRUE(m_ribbon.OnShowControlBarMenu(&m_ribbon, CPoint(-1, -1)));
  ASSERT_EQ(m_reader.m_shown, 1);
  EXPECT_EQ(m_reader.m_at, CPoint(-1, -1));
  // Neither item can be there without an element, so their absence shows that the menu is for the
  // bare ribbon.
  EXPECT_EQ(m_reader.Find(kAddToQAT), nullptr);
  EXPECT_EQ(m_reader.Find(kRemoveFromQAT), nullptr);
}

}  // namespace
