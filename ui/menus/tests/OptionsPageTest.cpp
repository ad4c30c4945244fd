/*
 * Checks the customize sheet's options page against the library-wide settings it edits: static
 * flags of the toolbar and menu bar, the visual manager's 2000 look and the command usage counts.
 * A test sets the options first, then calls Open, because the page takes its starting state from
 * them; clicks then write straight back to the same settings. Since those outlive a test,
 * SavedOptions puts them back when the fixture is destroyed, after TearDown has closed the host
 * and the frame.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CCmdUsageCount.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoOptionsPage.h"
#include "ui/menus/tests/CustomizePageHost.h"

namespace {

using customizetest::CustomizePageHost;

// The library-wide options the page changes, put back after each test.
class SavedOptions {
 public:
  SavedOptions()
      : m_tooltips(CDovoToolBar::m_bShowToolTips),
        m_shortcutKeys(CDovoToolBar::m_bShowShortcutKeys),
        m_recentlyUsed(CDovoMenuBar::m_bRecentlyUsedMenus),
        m_showAllAfterDelay(CDovoMenuBar::m_bShowAllMenusAfterDelay),
        m_look2000(CDovoVisualManager::GetInstance()->IsLook2000()) {}
  // Large icons, the basic commands and the usage counts are not saved: they go back to fixed
  // values, small icons and two empty stores.
  ~SavedOptions() {
    CDovoToolBar::m_bShowToolTips = m_tooltips;
    CDovoToolBar::m_bShowShortcutKeys = m_shortcutKeys;
    CDovoMenuBar::m_bRecentlyUsedMenus = m_recentlyUsed;
    CDovoMenuBar::m_bShowAllMenusAfterDelay = m_showAllAfterDelay;
    CDovoToolBar::SetLargeIcons(FALSE);
    CDovoVisualManager::GetInstance()->SetLook2000(m_look2000);
    CDovoToolBar::m_basicCommands.RemoveAll();
    CDovoToolBar::m_UsageCount.Reset();
  }
  SavedOptions(const SavedOptions&) = delete;
  SavedOptions& operator=(const SavedOptions&) = delete;

 private:
  BOOL m_tooltips;
  BOOL m_shortcutKeys;
  BOOL m_recentlyUsed;
  BOOL m_showAllAfterDelay;
  BOOL m_look2000;
};

class OptionsPageTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CDovoFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(80, 80, 680, 480)));
    m_frameHandle = m_frame->GetSafeHwnd();
  }
  // The host goes while its page and frame still exist. The page itself is left to the fixture's
  // destructor, which runs after this.
  void TearDown() override {
    m_host.reset();
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }

  // The old host is dropped first: assigning m_page destroys the page that host was built on. One
  // test can thus open the page several times with different settings.
  void Open(BOOL menuBar = FALSE) {
    m_host.reset();
    m_page = std::make_unique<CDovoOptionsPage>(menuBar);
    m_host = std::make_unique<CustomizePageHost>(*m_page, m_frame);
  }
  void Open(UINT flags, BOOL menuBar) {
    m_host.reset();
    m_page = std::make_unique<CDovoOptionsPage>(menuBar);
    m_host = std::make_unique<CustomizePageHost>(*m_page, m_frame, flags);
  }
  // The user clicks the check box.
  void Click(UINT id) { m_page->GetDlgItem(static_cast<int>(id))->SendMessage(BM_CLICK); }
  UINT Checked(UINT id) { return m_page->IsDlgButtonChecked(static_cast<int>(id)); }
  BOOL Shown(UINT id) { return m_page->GetDlgItem(static_cast<int>(id))->IsWindowVisible(); }
  BOOL Enabled(UINT id) { return m_page->GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); }

  // Declared first, so it is constructed first and destroyed last: the options come back once the
  // page is gone.
  SavedOptions m_saved;
  CDovoFrameWnd* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  std::unique_ptr<CDovoOptionsPage> m_page;
  std::unique_ptr<CustomizePageHost> m_host;
};

// The shortcut box depends on the tips box for being enabled, not for its value: with tips off it
// stays checked and its flag stays TRUE, so turning tips on again brings back the earlier choice.
TEST_F(OptionsPageTest, ClearingScreenTipsDisablesTheShortcutBoxWithoutChangingIt) {
  CDovoToolBar::m_bShowToolTips = TRUE;
  CDovoToolBar::m_bShowShortcutKeys = TRUE;
  Open();
  ASSERT_EQ(Checked(CDovoOptionsPage::kShowTooltips), 1u);
  ASSERT_TRUE(Enabled(CDovoOptionsPage::kShowShortcutKeys));

  Click(CDovoOptionsPage::kShowTooltips);
  EXPECT_FALSE(CDovoToolBar::m_bShowToolTips);
  EXPECT_FALSE(Enabled(CDovoOptionsPage::kShowShortcutKeys));
  EXPECT_EQ(Checked(CDovoOptionsPage::kShowShortcutKeys), 1u);
  EXPECT_TRUE(CDovoToolBar::m_bShowShortcutKeys);

  Click(CDovoOptionsPage::kShowTooltips);
  EXPECT_TRUE(CDovoToolBar::m_bShowToolTips);
  EXPECT_TRUE(Enabled(CDovoOptionsPage::kShowShortcutKeys));
  Click(CDovoOptionsPage::kShowShortcutKeys);
  EXPECT_FALSE(CDovoToolBar::m_bShowShortcutKeys);
}

// The options are set before Open, so the boxes' first state has to come from them. The delay
// option is TRUE behind a disabled box; the one click after enabling it must turn it to FALSE,
// which shows that the box started checked.
TEST_F(OptionsPageTest, ThePageStartsFromTheOptionsInForce) {
  CDovoToolBar::m_bShowToolTips = FALSE;
  CDovoMenuBar::m_bRecentlyUsedMenus = FALSE;
  CDovoMenuBar::m_bShowAllMenusAfterDelay = TRUE;
  CDovoToolBar::m_basicCommands.AddTail(57600);
  Open(TRUE);
  EXPECT_EQ(Checked(CDovoOptionsPage::kShowTooltips), 0u);
  EXPECT_FALSE(Enabled(CDovoOptionsPage::kShowShortcutKeys));
  EXPECT_EQ(Checked(CDovoOptionsPage::kRecentlyUsedMenus), 0u);
  EXPECT_FALSE(Enabled(CDovoOptionsPage::kShowAllMenusAfterDelay));

  Click(CDovoOptionsPage::kRecentlyUsedMenus);
  EXPECT_TRUE(CDovoMenuBar::m_bRecentlyUsedMenus);
  EXPECT_TRUE(Enabled(CDovoOptionsPage::kShowAllMenusAfterDelay));
  Click(CDovoOptionsPage::kShowAllMenusAfterDelay);
  EXPECT_FALSE(CDovoMenuBar::m_bShowAllMenusAfterDelay);
}

TEST_F(OptionsPageTest, PersonalizedMenusAreOfferedOnlyWithBasicCommandsAndAMenuBar) {
  const struct {
    bool basicCommands;
    BOOL menuBar;
    BOOL offered;
  } cases[] = {{false, TRUE, FALSE}, {true, FALSE, FALSE}, {true, TRUE, TRUE}};
  for (const auto& test : cases) {
    // Each row starts from an empty list, or the command added for one row would count for the
    // next.
    CDovoToolBar::m_basicCommands.RemoveAll();
    if (test.basicCommands) CDovoToolBar::m_basicCommands.AddTail(57600);
    Open(test.menuBar);
    for (UINT id : {CDovoOptionsPage::kRecentlyUsedMenus, CDovoOptionsPage::kShowAllMenusAfterDelay,
                    CDovoOptionsPage::kResetUsageData, CDovoOptionsPage::kPersonalizedLabel,
                    CDovoOptionsPage::kPersonalizedLine}) {
      EXPECT_EQ(Shown(id), test.offered) << id << " basic " << test.basicCommands << " bar " << test.menuBar;
    }
    EXPECT_FALSE(Shown(CDovoOptionsPage::kVisualizations));
  }
}

// The plain Open gives no flags: the 2000 box is hidden and the large icons box shown. Each flag
// then changes one of the two.
TEST_F(OptionsPageTest, Look2000AndLargeIconsFollowTheSheetFlags) {
  const struct {
    bool customizeSheet;
    UINT flags;
    BOOL look2000;
    BOOL largeIcons;
  } cases[] = {
      {false, 0, FALSE, TRUE},
      {true, CUSTOMIZE_LOOK_2000, TRUE, TRUE},
      {true, CUSTOMIZE_NO_LARGE_ICONS, FALSE, FALSE},
  };
  for (const auto& test : cases) {
    if (test.customizeSheet) {
      Open(test.flags, FALSE);
    } else {
      Open();
    }
    EXPECT_EQ(Shown(CDovoOptionsPage::kLook2000), test.look2000) << test.flags;
    EXPECT_EQ(Enabled(CDovoOptionsPage::kLook2000), test.look2000) << test.flags;
    EXPECT_EQ(Shown(CDovoOptionsPage::kLargeIcons), test.largeIcons) << test.flags;
  }
}

TEST_F(OptionsPageTest, TheLook2000BoxSwitchesTheCurrentLook) {
  CDovoVisualManager::GetInstance()->SetLook2000(FALSE);
  Open(CUSTOMIZE_LOOK_2000, FALSE);
  Click(CDovoOptionsPage::kLook2000);
  EXPECT_TRUE(CDovoVisualManager::GetInstance()->IsLook2000());
  Click(CDovoOptionsPage::kLook2000);
  EXPECT_FALSE(CDovoVisualManager::GetInstance()->IsLook2000());
}

TEST_F(OptionsPageTest, LargeIconsResizeEveryToolbarAtOnce) {
  CDovoToolBar first;
  CDovoToolBar second;
  ASSERT_TRUE(first.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
  ASSERT_TRUE(second.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR + 1));
  const CSize smallButton = first.GetButtonSize();
  Open();

  Click(CDovoOptionsPage::kLargeIcons);
  EXPECT_TRUE(CDovoToolBar::m_bLargeIcons);
  for (CDovoToolBar* bar : {&first, &second}) {
    EXPECT_EQ(bar->GetImageSize(), CSize(32, 30));
    EXPECT_GT(bar->GetButtonSize().cx, smallButton.cx);
  }
  Click(CDovoOptionsPage::kLargeIcons);
  for (CDovoToolBar* bar : {&first, &second}) EXPECT_EQ(bar->GetButtonSize(), smallButton);

  // The toolbars are locals and die before TearDown, so the page is closed and their windows
  // destroyed while the objects still exist.
  m_host.reset();
  first.DestroyWindow();
  second.DestroyWindow();
}

// The usage counts as they are stored.
std::vector<BYTE> StoredUsage(CCmdUsageCount& usage) {
  CMemFile file;
  {
    // The archive buffers its output; leaving the inner scope closes it and flushes the rest, so
    // the length below is complete.
    CArchive archive(&file, CArchive::store);
    usage.Serialize(archive);
  }
  std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

TEST_F(OptionsPageTest, ResettingUsageDataForgetsTheCountsOnlyWhenTheUserAgrees) {
  CDovoToolBar::m_basicCommands.AddTail(57600);
  CDovoToolBar::m_UsageCount.AddCmd(40100);
  CDovoToolBar::m_UsageCount.AddCmd(40100);
  const std::vector<BYTE> counted = StoredUsage(CDovoToolBar::m_UsageCount);
  // An untouched counter gives the bytes of an empty store, the state a reset must reach. The
  // check below makes sure that two counted uses do change the bytes, or the last comparison would
  // prove nothing.
  CCmdUsageCount none;
  ASSERT_NE(counted, StoredUsage(none));
  Open(TRUE);

  wintest::MessageBoxHook boxes(IDNO);
  CustomizePageHost::Notify(*m_page, CDovoOptionsPage::kResetUsageData, BN_CLICKED);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_YESNO));
  // A search with rfind from position 0 can match only at the start, so 0 means the text begins
  // with these words and anything else gives npos.
  EXPECT_EQ(boxes.calls()[0].text.rfind(L"This will delete the record of commands you've used", 0), 0u);
  EXPECT_EQ(StoredUsage(CDovoToolBar::m_UsageCount), counted);

  boxes.answer(IDYES);
  CustomizePageHost::Notify(*m_page, CDovoOptionsPage::kResetUsageData, BN_CLICKED);
  EXPECT_EQ(StoredUsage(CDovoToolBar::m_UsageCount), StoredUsage(none));
}

}  // namespace
