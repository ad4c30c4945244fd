/*
 * Drives the toolbar's "Add or Remove Buttons" pane through real menus. The fixture builds a frame
 * with a menu and a toolbar; OpenPane opens the menu levels one after another and hands back the
 * innermost items bar, which the tests read as rows or click through OnSendCommand. They compare
 * the rows with the toolbar, and check that ticks change it, that the reset item follows the user
 * toolbar range, and which popup and frame the pane code accepts. The target toolbar and the
 * active menu are library globals that outlive a test, so TearDown clears them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/tests/FrameImplTestSupport.h"
#include "ui/menus/CDovoCustomizeMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// Commands of these tests alone: the bar's buttons register their images
// for the commands library-wide.
constexpr UINT kNew = 40101;
constexpr UINT kOpen = 40102;
constexpr UINT kSave = 40103;
constexpr UINT kPrint = 40104;
constexpr UINT kCut = 40105;
constexpr UINT kCustomize = 33000;
constexpr UINT kBarId = 0xE800;
constexpr UINT kItemCommand = CDovoCustomizeMenuButton::kItemCommand;
constexpr int kReset = CDovoCustomizeMenuButton::kResetItem;

// What a row of the sub-menu shows and stands for; a separator has command 0.
struct Row {
  CString text;
  UINT command;
  // The position of a button on the bar, or the place a removed one would go back to; kReset for
  // the reset item, -1 for a separator.
  int index;
  BOOL present;

  bool operator==(const Row& other) const {
    return text == other.text && command == other.command && index == other.index && present == other.present;
  }
};

// GoogleTest finds this by its name and prints the rows with it when a comparison fails; otherwise
// it would show only their bytes.
void PrintTo(const Row& row, std::ostream* out) {
  *out << "{\"" << CStringA(row.text).GetString() << "\", 0x" << std::hex << row.command << std::dec << ", "
       << row.index << ", " << row.present << "}";
}

const Row kSeparator = {L"", 0, -1, FALSE};

// A frame whose menu names New, Open, Save, Print and Cut, and a toolbar of
// those buttons, without texts, with a separator after Open; the toolbar's
// chevron offers the "Add or Remove Buttons" cascade.
class FrameCustomizePaneTest : public frametest::FrameImplTest {
 protected:
  void SetUp() override {
    FrameImplTest::SetUp();
    m_menu = ::CreateMenu();
    HMENU file = ::CreatePopupMenu();
    ::AppendMenuW(file, MF_STRING, kNew, L"&New\tCtrl+N");
    ::AppendMenuW(file, MF_STRING, kOpen, L"&Open...");
    ::AppendMenuW(file, MF_STRING, kSave, L"&Save");
    ::AppendMenuW(file, MF_STRING, kPrint, L"&Print...");
    ::AppendMenuW(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    HMENU edit = ::CreatePopupMenu();
    ::AppendMenuW(edit, MF_STRING, kCut, L"Cu&t");
    ::AppendMenuW(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), L"&Edit");
    m_frame->m_hMenuDefault = m_menu;

    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 30), m_frame, kBarId));
    // The 0 makes the separator and takes a position of its own: New 0, Open 1, separator 2, Save
    // 3, Print 4, Cut 5. The indexes in the tests count on this order.
    const UINT ids[] = {kNew, kOpen, 0, kSave, kPrint, kCut};
    ASSERT_TRUE(m_bar.SetButtons(ids, 6));
    m_bar.EnableCustomizeButton(TRUE, kCustomize, L"&Customize...", TRUE);
  }
  void TearDown() override {
    // The menus are closed while the bar and its chevron still exist, and the pump lets queued
    // messages be handled before the windows go.
    if (CCustomizeButton* chevron = m_bar.GetCustomizeButton()) chevron->OnCancelMode();
    wintest::pumpPendingMessages();
    // OpenPane leaves this pointing at the fixture's bar, which dies with the fixture.
    g_pCustomizeTargetToolBar = nullptr;
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    CDovoPopupMenu::SetActiveMenu(nullptr);
    FrameImplTest::TearDown();
    ::DestroyMenu(m_menu);
  }

  // Opens the chevron's menu, its cascade and the toolbar's sub-menu in it,
  // as the user does; the items bar of that sub-menu.
  CDovoPopupMenuBar& OpenPane() {
    CCustomizeButton* chevron = m_bar.GetCustomizeButton();
    EXPECT_TRUE(chevron->OnClick(&m_bar, FALSE));
    CDovoPopupMenu* menu = chevron->m_pPopupMenu;
    EXPECT_NE(menu, nullptr);
    // The cascade hangs from the last item of the chevron's menu, and the toolbar's own entry is
    // the first in the cascade.
    CDovoToolbarMenuButton* cascadeItem = menu->GetMenuItem(menu->GetMenuItemCount() - 1);
    EXPECT_TRUE(cascadeItem->OpenPopupMenu());
    CDovoPopupMenu* cascade = cascadeItem->m_pPopupMenu;
    EXPECT_NE(cascade, nullptr);
    CDovoToolbarMenuButton* toolbarItem = cascade->GetMenuItem(0);
    EXPECT_EQ(toolbarItem->m_strText, CString(L"Standard"));
    EXPECT_TRUE(toolbarItem->OpenPopupMenu());
    EXPECT_NE(toolbarItem->m_pPopupMenu, nullptr);
    return *toolbarItem->m_pPopupMenu->GetMenuBar();
  }
  static std::vector<Row> RowsOf(CDovoPopupMenuBar& pane) {
    std::vector<Row> rows;
    for (int position = 0; position < pane.GetCount(); ++position) {
      const CDovoToolbarButton* button = pane.GetButton(position);
      const auto* item = dynamic_cast<const CDovoCustomizeMenuButton*>(button);
      if (item == nullptr) {
        // An ordinary button gets index -2 and counts as not present, which matches none of the
        // expected rows, so a stray one makes the comparison fail.
        rows.push_back(button->IsSeparator() ? kSeparator : Row{button->m_strText, button->m_nID, -2, FALSE});
        continue;
      }
      rows.push_back({item->m_strText, item->m_nID, item->m_nIndex, item->m_bPresent});
    }
    return rows;
  }
  // The first customize item with the command, or null when the pane has none. The reset item is
  // found under kItemCommand.
  static CDovoCustomizeMenuButton* ItemFor(CDovoPopupMenuBar& pane, UINT command) {
    for (int position = 0; position < pane.GetCount(); ++position) {
      auto* item = dynamic_cast<CDovoCustomizeMenuButton*>(pane.GetButton(position));
      if (item != nullptr && item->m_nID == command) return item;
    }
    return nullptr;
  }
  // The commands in bar order, hidden buttons included and a separator as 0; the chevron is left
  // out.
  std::vector<UINT> BarCommands() const {
    std::vector<UINT> commands;
    for (int index = 0; index < m_bar.GetCount(); ++index) {
      const CDovoToolbarButton* button = m_bar.GetButton(index);
      if (button != m_bar.GetCustomizeButton()) commands.push_back(button->m_nID);
    }
    return commands;
  }
  // The command must be on the bar, hidden or not: a removed one has no button to ask.
  BOOL IsShown(UINT command) const { return m_bar.GetButton(m_bar.CommandToIndex(command))->m_bVisible; }

  HMENU m_menu = nullptr;
  CDovoToolBar m_bar;
};

// Print was removed: it is offered at its original place, after the
// buttons on the bar; the names come from the frame's menu.
TEST_F(FrameCustomizePaneTest, ThePaneListsTheButtonsOnTheBarThoseRemovedASeparatorAndTheResetItem) {
  // Position 4 is Print. Cut moves from 5 to 4, so the next line renames Cut.
  ASSERT_TRUE(m_bar.RemoveButton(4));
  m_bar.GetButton(4)->m_strText = L"Cut &it";
  CDovoPopupMenuBar& pane = OpenPane();
  EXPECT_EQ(g_pCustomizeTargetToolBar, &m_bar);
  // Cut and Print both carry 4: Cut stands there now, and Print would go back in before it. Cut's
  // own text wins over the name in the menu.
  const std::vector<Row> expected = {
      {L"&New", kNew, 0, TRUE},
      {L"&Open...", kOpen, 1, TRUE},
      {L"&Save", kSave, 3, TRUE},
      {L"Cut &it", kCut, 4, TRUE},
      {L"&Print...", kPrint, 4, FALSE},
      kSeparator,
      {L"&Reset Toolbar", kItemCommand, kReset, TRUE},
  };
  EXPECT_EQ(RowsOf(pane), expected);
  EXPECT_TRUE(ItemFor(pane, kNew)->m_bChecked);
  EXPECT_FALSE(ItemFor(pane, kPrint)->m_bChecked);

  const HWND paneMenu = pane.GetParent()->GetSafeHwnd();
  ::RedrawWindow(paneMenu, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(paneMenu), TEST_OUTPUT_DIR "/customize-pane.png"));
}

// Unticking Open hides it with the separator after it; putting Save back at
// 3 moves the buttons after it, and their ticks still act on them. The
// menus stay open throughout.
TEST_F(FrameCustomizePaneTest, TheTicksActOnTheBarWhileTheMenusStayOpen) {
  // Position 3 is Save, which leaves Print at 3 and Cut at 4.
  ASSERT_TRUE(m_bar.RemoveButton(3));
  CDovoPopupMenuBar& pane = OpenPane();
  const HWND paneMenu = pane.GetParent()->GetSafeHwnd();

  // Unticking hides Open but leaves it on the bar, so the separator is still at position 2.
  EXPECT_TRUE(pane.OnSendCommand(ItemFor(pane, kOpen)));
  EXPECT_FALSE(IsShown(kOpen));
  EXPECT_FALSE(m_bar.GetButton(2)->m_bVisible) << "the separator after Open";

  CDovoCustomizeMenuButton* save = ItemFor(pane, kSave);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->m_nIndex, 3);
  EXPECT_TRUE(pane.OnSendCommand(save));
  EXPECT_EQ(BarCommands(), (std::vector<UINT>{kNew, kOpen, 0, kSave, kPrint, kCut}));
  // The insertion moved Print from 3 to 4 and Cut from 4 to 5, and the open pane's items must
  // follow. An index left at 4 for Cut would now name Print.
  EXPECT_EQ(ItemFor(pane, kPrint)->m_nIndex, 4);
  EXPECT_EQ(ItemFor(pane, kCut)->m_nIndex, 5);

  EXPECT_TRUE(pane.OnSendCommand(ItemFor(pane, kCut)));
  EXPECT_FALSE(IsShown(kCut));
  EXPECT_TRUE(IsShown(kPrint));
  EXPECT_TRUE(IsShown(kSave));

  EXPECT_TRUE(pane.OnSendCommand(ItemFor(pane, kOpen)));
  EXPECT_TRUE(IsShown(kOpen));
  EXPECT_TRUE(m_bar.GetButton(2)->m_bVisible);
  // A close that was only posted would take effect here, before the check that the pane is still
  // visible.
  wintest::pumpPendingMessages();
  EXPECT_TRUE(::IsWindowVisible(paneMenu));
}

// The reset item of a toolbar the user made is grey, and choosing it
// changes nothing; that of the application's toolbar asks the toolbar.
TEST_F(FrameCustomizePaneTest, TheResetItemOfAToolbarTheUserMadeIsGrey) {
  const struct {
    const char* name;
    BOOL userToolbar;
  } cases[] = {{"the application's toolbar", FALSE}, {"a toolbar the user made", TRUE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The user's range 0xE7FF to 0xE809 takes in the bar's 0xE800; the other, 0xE801 to 0xE80B,
    // begins just past it.
    const UINT first = test.userToolbar ? kBarId - 1 : kBarId + 1;
    impl().SetUserToolbarRange(first, first + 10, nullptr);
    CDovoPopupMenuBar& pane = OpenPane();
    CDovoCustomizeMenuButton* reset = ItemFor(pane, kItemCommand);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->m_nIndex, kReset);
    EXPECT_EQ(reset->m_bEnabled, !test.userToolbar);
    if (test.userToolbar) {
      const HWND paneMenu = pane.GetParent()->GetSafeHwnd();
      ::RedrawWindow(paneMenu, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      EXPECT_TRUE(wintest::savePng(wintest::captureWindow(paneMenu), TEST_OUTPUT_DIR "/customize-pane-user.png"));
      EXPECT_NE(reset->m_nStyle & TBBS_DISABLED, 0u) << "drawn grey";
    }
    // The click counts as handled even when the item is grey; the difference shows only in the
    // message looked for next.
    EXPECT_TRUE(pane.OnSendCommand(reset));
    MSG prompt;
    // The toolbar's prompt is posted, so it is looked for in the queue. PM_REMOVE takes it out, so
    // neither the pump below nor the next case meets it.
    EXPECT_EQ(::PeekMessageW(&prompt, m_bar.GetSafeHwnd(), DOVO_WM_RESETPROMPT, DOVO_WM_RESETPROMPT, PM_REMOVE) != 0,
              !test.userToolbar);
    m_bar.GetCustomizeButton()->OnCancelMode();
    wintest::pumpPendingMessages();
  }
}

// Only the sub-menus of the chevron's cascade are filled.
TEST_F(FrameCustomizePaneTest, OtherSubMenusAreNotCustomizePanes) {
  CDovoPopupMenuBar& pane = OpenPane();
  auto* paneMenu = dynamic_cast<CDovoPopupMenu*>(pane.GetParent());
  ASSERT_NE(paneMenu, nullptr);
  CDovoPopupMenu* cascade = paneMenu->GetParentPopupMenu();
  ASSERT_NE(cascade, nullptr);
  EXPECT_TRUE(CDovoFrameImpl::IsAddRemoveButtonsPane(paneMenu));
  EXPECT_FALSE(CDovoFrameImpl::IsAddRemoveButtonsPane(cascade)) << "the cascade itself";
  EXPECT_FALSE(CDovoFrameImpl::IsAddRemoveButtonsPane(nullptr));

  // The same popup is refused once the item that opened its cascade has another text, so the
  // answer depends on that text.
  cascade->m_pParentBtn->m_strText = L"&Other Things";
  EXPECT_FALSE(CDovoFrameImpl::IsAddRemoveButtonsPane(paneMenu)) << "under another item";
}

TEST_F(FrameCustomizePaneTest, AFrameOfAnotherKindAddsNothing) {
  // On the heap, because a CFrameWnd deletes itself when its window is destroyed, as happens at
  // the end of the test.
  CFrameWnd* plain = new CFrameWnd;
  ASSERT_TRUE(plain->Create(nullptr, L"Plain", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
  CDovoFrameImpl foreign(plain);
  CDovoPopupMenuBar& pane = OpenPane();
  auto* paneMenu = dynamic_cast<CDovoPopupMenu*>(pane.GetParent());
  const int count = pane.GetCount();
  EXPECT_FALSE(foreign.FillCustomizePaneForFrame(paneMenu, kBarId));
  EXPECT_EQ(pane.GetCount(), count);
  // The same popup and bar id are accepted through the fixture's own frame, so the refusal above
  // comes from the kind of frame.
  EXPECT_TRUE(impl().FillCustomizePaneForFrame(paneMenu, kBarId));
  plain->DestroyWindow();
}

}  // namespace
