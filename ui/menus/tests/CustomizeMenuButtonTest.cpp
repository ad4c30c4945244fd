#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoCustomizeMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

// Commands of these tests alone: the bar's buttons register their images
// for the commands library-wide.
constexpr UINT kNew = 40101;
constexpr UINT kOpen = 40102;
constexpr UINT kSave = 40103;
constexpr UINT kPrint = 40104;
constexpr UINT kCut = 40105;
constexpr UINT kBarId = 0xE800;
constexpr int kReset = CDovoCustomizeMenuButton::kResetItem;

// A toolbar of New, Open, a separator, Save, Print and Cut in a frame, the
// target of the items of an open popup menu the tests fill.
class CustomizeMenuButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), &m_frames.frame(),
                                   kBarId));
    const UINT ids[] = {kNew, kOpen, 0, kSave, kPrint, kCut};
    ASSERT_TRUE(m_bar.SetButtons(ids, 6));
    g_pCustomizeTargetToolBar = &m_bar;
    m_menu = popuptest::OpenMenu(&m_frames.frame(), popuptest::MakeMenu({L"placeholder"}), CPoint(100, 100));
    ASSERT_NE(m_menu, nullptr);
    m_menuWindow = m_menu->GetSafeHwnd();
    m_menu->RemoveAllItems();
  }
  void TearDown() override {
    if (::IsWindow(m_menuWindow)) ::DestroyWindow(m_menuWindow);
    g_pCustomizeTargetToolBar = nullptr;
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    CDovoPopupMenu::SetActiveMenu(nullptr);
    wintest::pumpPendingMessages();
  }

  // An item of the open menu for the button at `index` of the bar, or for
  // the original button at `index` when it is not present.
  CDovoCustomizeMenuButton& AddItem(int index, BOOL present, LPCTSTR text = L"Item") {
    CDovoCustomizeMenuButton item(CDovoCustomizeMenuButton::kItemCommand, nullptr, -1, text);
    item.SetItem(index, present, FALSE);
    const int added = m_menu->InsertItem(item);
    EXPECT_GE(added, 0);
    m_menu->RecalcLayout();
    return *ItemAt(added);
  }
  CDovoCustomizeMenuButton* ItemAt(int position) {
    return dynamic_cast<CDovoCustomizeMenuButton*>(m_menu->GetMenuItem(position));
  }
  std::vector<UINT> Commands() const {
    std::vector<UINT> commands;
    for (int index = 0; index < m_bar.GetCount(); ++index) commands.push_back(m_bar.GetButton(index)->m_nID);
    return commands;
  }
  BOOL IsShown(int index) const { return m_bar.GetButton(index)->m_bVisible; }
  BOOL ResetPromptPosted() {
    MSG message;
    return ::PeekMessageW(&message, m_bar.GetSafeHwnd(), DOVO_WM_RESETPROMPT, DOVO_WM_RESETPROMPT, PM_REMOVE);
  }

  PopupMenuSettings m_settings;
  SilentMenuSounds m_silentSounds;
  popuptest::FrameFixture m_frames;
  CDovoToolBar m_bar;
  CDovoPopupMenu* m_menu = nullptr;
  HWND m_menuWindow = nullptr;
};

TEST_F(CustomizeMenuButtonTest, AnItemIsTickedWhileItsButtonShows) {
  m_bar.GetButton(3)->m_bVisible = FALSE;
  const struct {
    const char* name;
    int index;
    BOOL present;
    BOOL checked;
  } cases[] = {
      {"a shown button", 1, TRUE, TRUE},
      {"a hidden button", 3, TRUE, FALSE},
      {"a button no longer on the bar", 1, FALSE, FALSE},
      {"the reset item", kReset, TRUE, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoCustomizeMenuButton& item = AddItem(test.index, test.present);
    EXPECT_EQ(item.m_nIndex, test.index);
    EXPECT_EQ(item.m_bPresent, test.present);
    EXPECT_EQ(item.m_bChecked, test.checked);
    EXPECT_TRUE(item.m_bEnabled);
  }
}

// Unticking a button hides the separator after it too; ticking shows both,
// and the menu stays open all along.
TEST_F(CustomizeMenuButtonTest, TheTickShowsOrHidesTheButtonAndTheSeparatorAfterIt) {
  CDovoCustomizeMenuButton& open = AddItem(1, TRUE);
  CDovoCustomizeMenuButton& save = AddItem(3, TRUE);
  const struct {
    CDovoCustomizeMenuButton* item;
    std::vector<BOOL> shown;  // New, Open, separator, Save, Print, Cut
  } steps[] = {
      {&open, {TRUE, FALSE, FALSE, TRUE, TRUE, TRUE}},
      {&save, {TRUE, FALSE, FALSE, FALSE, TRUE, TRUE}},
      {&open, {TRUE, TRUE, TRUE, FALSE, TRUE, TRUE}},
  };
  for (const auto& step : steps) {
    EXPECT_TRUE(step.item->HandleMenuItemClick()) << "the menu stays open";
    std::vector<BOOL> shown;
    for (int index = 0; index < 6; ++index) shown.push_back(IsShown(index));
    EXPECT_EQ(shown, step.shown);
    EXPECT_EQ(step.item->m_bChecked, IsShown(step.item->m_nIndex));
    EXPECT_TRUE(::IsWindowVisible(m_menuWindow));
  }
  EXPECT_EQ(m_menu->GetMenuBar()->m_iHighlighted, 0) << "the last item clicked is lit";
}

// Save goes back to its place, 3: the items of the buttons from there on
// follow their buttons, so that their ticks act on the right ones.
TEST_F(CustomizeMenuButtonTest, ARemovedButtonGoesBackToItsPlaceAndTheLaterItemsFollow) {
  ASSERT_TRUE(m_bar.RemoveButton(3));
  CDovoCustomizeMenuButton& newItem = AddItem(0, TRUE);
  CDovoCustomizeMenuButton& print = AddItem(3, TRUE);
  CDovoCustomizeMenuButton& cut = AddItem(4, TRUE);
  CDovoCustomizeMenuButton& save = AddItem(3, FALSE);
  CDovoCustomizeMenuButton& reset = AddItem(kReset, TRUE);
  ASSERT_EQ(Commands(), (std::vector<UINT>{kNew, kOpen, 0, kPrint, kCut}));

  EXPECT_TRUE(save.HandleMenuItemClick());
  EXPECT_EQ(Commands(), (std::vector<UINT>{kNew, kOpen, 0, kSave, kPrint, kCut}));
  EXPECT_TRUE(save.m_bPresent);
  EXPECT_TRUE(save.m_bChecked);
  EXPECT_EQ(save.m_nIndex, 3);
  EXPECT_EQ(newItem.m_nIndex, 0);
  EXPECT_EQ(print.m_nIndex, 4);
  EXPECT_EQ(cut.m_nIndex, 5);
  EXPECT_EQ(reset.m_nIndex, kReset);

  EXPECT_TRUE(cut.HandleMenuItemClick());
  EXPECT_FALSE(m_bar.GetButton(m_bar.CommandToIndex(kCut))->m_bVisible);
  EXPECT_TRUE(m_bar.GetButton(m_bar.CommandToIndex(kPrint))->m_bVisible);
}

TEST_F(CustomizeMenuButtonTest, AnOriginalButtonThatDoesNotExistChangesNothing) {
  CDovoCustomizeMenuButton& beyond = AddItem(6, FALSE);
  EXPECT_TRUE(beyond.HandleMenuItemClick());
  EXPECT_EQ(Commands(), (std::vector<UINT>{kNew, kOpen, 0, kSave, kPrint, kCut}));
  EXPECT_FALSE(beyond.m_bPresent);
}

// The reset item asks the toolbar to reset itself, and lets the menu close;
// that of a toolbar the user made is grey and does nothing.
TEST_F(CustomizeMenuButtonTest, TheResetItemAsksTheToolbarUnlessTheUserMadeIt) {
  const struct {
    const char* name;
    BOOL userToolbar;
    BOOL enabled;
    BOOL closes;
  } cases[] = {
      {"a toolbar of the application", FALSE, TRUE, TRUE},
      {"a toolbar of the user", TRUE, FALSE, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const UINT first = test.userToolbar ? kBarId : kBarId + 100;
    m_frames.frame().m_Impl.SetUserToolbarRange(first, first + 10, nullptr);
    CDovoCustomizeMenuButton& reset = AddItem(kReset, TRUE);
    EXPECT_EQ(reset.m_bEnabled, test.enabled);
    EXPECT_EQ(reset.HandleMenuItemClick(), !test.closes);
    EXPECT_EQ(ResetPromptPosted(), test.closes);
    EXPECT_EQ(Commands(), (std::vector<UINT>{kNew, kOpen, 0, kSave, kPrint, kCut}));
  }
}

TEST_F(CustomizeMenuButtonTest, ACopyKeepsWhatTheItemStandsFor) {
  CDovoCustomizeMenuButton source(kOpen, nullptr, 2, L"&Open");
  source.SetItem(1, TRUE, TRUE);
  source.m_bEnabled = FALSE;
  source.m_bRowsItem = TRUE;
  CDovoCustomizeMenuButton copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.m_nID, kOpen);
  EXPECT_EQ(copy.m_strText, CString(L"&Open"));
  EXPECT_EQ(copy.m_nIndex, 1);
  EXPECT_TRUE(copy.m_bChecked);
  EXPECT_TRUE(copy.m_bReserved);
  EXPECT_TRUE(copy.m_bPresent);
  EXPECT_FALSE(copy.m_bEnabled);
  EXPECT_TRUE(copy.m_bRowsItem);
}

// A menu of a ticked and an unticked item, the second lit: the tick shows
// in the first item's tick column only, and the text of each item starts
// after that column.
TEST_F(CustomizeMenuButtonTest, OnlyATickedItemShowsATick) {
  m_bar.GetButton(1)->m_bVisible = FALSE;
  AddItem(0, TRUE, L"&New");
  AddItem(1, TRUE, L"&Open\tCtrl+O");
  AddItem(kReset, TRUE, L"&Reset Toolbar");
  CDovoPopupMenuBar& items = *m_menu->GetMenuBar();
  items.m_iHighlighted = 1;
  EXPECT_EQ(ItemAt(1)->m_strText, CString(L"&Open")) << "no shortcut without a keyboard manager";
  ::RedrawWindow(m_menuWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas picture = wintest::captureClient(items.GetSafeHwnd());
  EXPECT_TRUE(wintest::savePng(picture, TEST_OUTPUT_DIR "/customize-menu-items.png"));

  const auto darkPixelsIn = [&](const CRect& rect) {
    int dark = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        const COLORREF colour = picture.pixel(x, y);
        if (GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 200) ++dark;
      }
    }
    return dark;
  };
  const auto tickColumnOf = [&](int position) {
    const CRect row = ItemAt(position)->m_rect;
    const int margin = CDovoVisualManager::GetInstance()->GetMenuImageMargin();
    return CRect(row.left + margin + 1, row.top, row.left + 2 * margin + 3 + CDovoToolBar::GetMenuImageSize().cx,
                 row.bottom - 2);
  };
  EXPECT_GT(darkPixelsIn(tickColumnOf(0)), 4) << "the tick of New";
  EXPECT_EQ(darkPixelsIn(tickColumnOf(1)), 0) << "Open is hidden";
  EXPECT_EQ(darkPixelsIn(tickColumnOf(2)), 0) << "the reset item has no tick";
}

}  // namespace
