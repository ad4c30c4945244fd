/*
 * Opens real popup menus over a frame with two toolbars and a pane, and checks when a menu holding
 * the bars command is turned into a list of those bars. The fixture creates the bars, adds them to
 * the frame and sets the bars command. A test then opens a popup and reads back its command ids
 * and the dock manager's shown flag. The list is swapped in while the popup is being created, so
 * the bars command has to be set before Open is called.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/frames/tests/FrameImplTestSupport.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

constexpr UINT kStandard = 0xE810;
constexpr UINT kFormat = 0xE811;
constexpr UINT kFolders = 101;
constexpr UINT kBarsCommand = 0x8100;
constexpr UINT kOpen = 0x8101;

// A frame with two toolbars and a pane, whose bars menu the application
// turned on.
class FrameBarsMenuTest : public frametest::FrameImplTest {
 protected:
  void SetUp() override {
    FrameImplTest::SetUp();
    for (auto& [bar, id, name] :
         {std::tuple{&m_standard, kStandard, L"Standard"}, std::tuple{&m_format, kFormat, L"Format"}}) {
      // The id given here is also the command by which the bars menu lists the bar, so the tests
      // can compare menu items with the same constants.
      ASSERT_TRUE(bar->Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, id));
      bar->SetWindowText(name);
      m_frame->AddControlBar(bar);
    }
    ASSERT_TRUE(m_folders.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_LEFT, CRect(0, 40, 100, 200), m_frame, kFolders,
                                 DOVO_CBRS_CLOSE));
    m_folders.SetWindowText(L"Folders");
    m_frame->AddControlBar(&m_folders);
    manager().EnableControlBarContextMenu(TRUE);
    impl().SetBarsMenuCommand(kBarsCommand);
  }
  void TearDown() override {
    // The mode is a static member, so if left on it would outlive the fixture and reach the next
    // test.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    m_standard.DestroyWindow();
    m_format.DestroyWindow();
    m_folders.DestroyWindow();
    FrameImplTest::TearDown();
  }
  CDovoDockManager& manager() { return *m_frame->GetDockManager(); }

  // An open popup menu of the frame with the given commands; it deletes
  // itself as it closes.
  CDovoPopupMenu* Open(std::initializer_list<UINT> commands) {
    HMENU items = ::CreatePopupMenu();
    for (UINT command : commands) ::AppendMenuW(items, MF_STRING, command, L"Item");
    auto* popup = new CDovoPopupMenu;
    // Create takes screen coordinates, so the client point is converted first.
    CPoint at(200, 100);
    m_frame->ClientToScreen(&at);
    if (!popup->Create(m_frame, at.x, at.y, items)) {
      delete popup;
      return nullptr;
    }
    // Set only once Create has succeeded; on the failure path above the explicit delete is the one
    // that frees the popup.
    popup->m_bAutoDelete = TRUE;
    return popup;
  }
  static std::vector<UINT> Commands(CDovoPopupMenu& popup) {
    std::vector<UINT> commands;
    for (int index = 0; index < popup.GetMenuItemCount(); index++) commands.push_back(popup.GetMenuItem(index)->m_nID);
    return commands;
  }
  static void Close(CDovoPopupMenu* popup) {
    // The popup deletes itself on closing, so the pointer must not be used after this call.
    popup->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }

  CDovoToolBar m_standard;
  CDovoToolBar m_format;
  CDovoControlBar m_folders;
};

// In the first row kOpen disappears too: the whole menu is replaced, not just the bars command.
// The full list has an entry with id 0 between the toolbars and the pane, and toolbarsOnly drops
// both that entry and the pane. A bars command of 0 turns the replacement off.
TEST_F(FrameBarsMenuTest, AMenuHoldingTheBarsCommandListsTheBarsInstead) {
  const struct {
    const char* name;
    UINT barsCommand;
    BOOL toolbarsOnly;
    std::initializer_list<UINT> items;
    std::vector<UINT> expected;
    BOOL shown;
  } cases[] = {
      {"the bars command", kBarsCommand, FALSE, {kOpen, kBarsCommand}, {kStandard, kFormat, 0, kFolders}, TRUE},
      {"toolbars only", kBarsCommand, TRUE, {kBarsCommand}, {kStandard, kFormat}, TRUE},
      {"another menu", kBarsCommand, FALSE, {kOpen}, {kOpen}, FALSE},
      {"no bars command set", 0, FALSE, {kOpen, kBarsCommand}, {kOpen, kBarsCommand}, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    impl().SetBarsMenuCommand(c.barsCommand, c.toolbarsOnly);
    CDovoPopupMenu* popup = Open(c.items);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Commands(*popup), c.expected);
    EXPECT_EQ(manager().m_bControlBarsMenuIsShown, c.shown);
    Close(popup);
    EXPECT_FALSE(manager().m_bControlBarsMenuIsShown) << "the frame heard the menu close";
  }
}

TEST_F(FrameBarsMenuTest, WhileToolbarsAreCustomizedTheBarsMenuDoesNotOpen) {
  // Opened while the frame has no bars command, so it still holds it.
  impl().SetBarsMenuCommand(0);
  CDovoPopupMenu* popup = Open({kBarsCommand});
  ASSERT_NE(popup, nullptr);
  // With the command set again the popup would qualify for replacement, which leaves customize
  // mode as the reason for the refusal.
  impl().SetBarsMenuCommand(kBarsCommand, TRUE);
  CDovoToolBar::m_bCustomizeMode = TRUE;
  EXPECT_FALSE(impl().BeforePopupShown(popup));
  EXPECT_FALSE(manager().m_bControlBarsMenuIsShown);
  EXPECT_EQ(Commands(*popup), (std::vector<UINT>{kBarsCommand})) << "left as it was";
  CDovoToolBar::m_bCustomizeMode = FALSE;
  Close(popup);
}

TEST_F(FrameBarsMenuTest, ABarChosenFromTheMenuReachesTheDockManagerThroughTheFrame) {
  CDovoPopupMenu* popup = Open({kBarsCommand});
  ASSERT_NE(popup, nullptr);
  // The bar's id travels as an ordinary menu command. The toolbar was visible, so choosing it
  // hides it, and the other one must stay as it was.
  m_frame->SendMessage(WM_COMMAND, kFormat);
  EXPECT_FALSE(m_format.IsWindowVisible());
  EXPECT_TRUE(m_standard.IsWindowVisible());
  Close(popup);
}

}  // namespace
