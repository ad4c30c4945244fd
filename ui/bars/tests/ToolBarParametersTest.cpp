/*
 * Checks the settings that toolbars, menus and the look keep for the whole program, and their way
 * into the registry and back, together with large icon sizes, system commands and the counting of
 * command uses. Options copies the eight settings out of their classes with Current and puts them
 * back with Apply. The fixture applies kStartOptions and empties the basic commands before and
 * after each test, because this state outlives a test. The tests that save and load again reset
 * the state in between, so that what they find can only have come from the key.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"

// A registry that notes the names of the values written, in order.
class WriteOrderRegistry : public CDovoRegistry {
  DECLARE_DYNCREATE(WriteOrderRegistry)

 public:
  // The name is noted before the write, so a write that fails is listed too. Overloads other than
  // this one and the CObject one are not overridden, and stay visible through the
  // using-declaration below.
  BOOL Write(LPCTSTR name, DWORD value) override {
    s_written.push_back(name);
    return CDovoRegistry::Write(name, value);
  }
  BOOL Write(LPCTSTR name, CObject& object) override {
    s_written.push_back(name);
    return CDovoRegistry::Write(name, object);
  }
  using CDovoRegistry::Write;

  // Static because a test hands over only the runtime class and never holds the instance that does
  // the writing. The list grows until a test clears it.
  static inline std::vector<std::wstring> s_written;
};

IMPLEMENT_DYNCREATE(WriteOrderRegistry, CDovoRegistry)

namespace {

// Both ids lie outside the system ranges tested below, so their uses are counted.
constexpr UINT kOpen = 32863;
constexpr UINT kSave = 32860;

// Every option the parameters hold, as one record.
struct Options {
  // The order of the fields counts: Current, kStartOptions and the tests' own records fill them by
  // position. A new field also has to be added to Apply, operator== and PrintTo.
  BOOL toolTips;
  BOOL shortcutKeys;
  BOOL largeIcons;
  int animation;
  BOOL recentlyUsedMenus;
  BOOL menuShadows;
  BOOL showAllMenusAfterDelay;
  BOOL look2000;

  static Options Current() {
    return {CDovoToolBar::m_bShowToolTips,
            CDovoToolBar::m_bShowShortcutKeys,
            CDovoToolBar::m_bLargeIcons,
            CDovoPopupMenu::m_AnimationType,
            CDovoMenuBar::m_bRecentlyUsedMenus,
            CDovoPopupMenu::m_bMenuShadows,
            CDovoMenuBar::m_bShowAllMenusAfterDelay,
            CDovoVisualManager::GetInstance()->IsLook2000()};
  }
  // Sets the large icons flag itself instead of calling SetLargeIcons, so no existing toolbar is
  // resized or laid out by it.
  void Apply() const {
    CDovoToolBar::m_bShowToolTips = toolTips;
    CDovoToolBar::m_bShowShortcutKeys = shortcutKeys;
    CDovoToolBar::m_bLargeIcons = largeIcons;
    CDovoPopupMenu::m_AnimationType = animation;
    CDovoMenuBar::m_bRecentlyUsedMenus = recentlyUsedMenus;
    CDovoPopupMenu::m_bMenuShadows = menuShadows;
    CDovoMenuBar::m_bShowAllMenusAfterDelay = showAllMenusAfterDelay;
    CDovoVisualManager::GetInstance()->SetLook2000(look2000);
  }
  bool operator==(const Options& other) const {
    return toolTips == other.toolTips && shortcutKeys == other.shortcutKeys && largeIcons == other.largeIcons &&
           animation == other.animation && recentlyUsedMenus == other.recentlyUsedMenus &&
           menuShadows == other.menuShadows && showAllMenusAfterDelay == other.showAllMenusAfterDelay &&
           look2000 == other.look2000;
  }
};

// Googletest finds this by its name and argument type, and uses it when a comparison of Options
// fails. The digits follow the order of the fields: kStartOptions prints as {110 0 1110}.
void PrintTo(const Options& o, std::ostream* out) {
  *out << "{" << o.toolTips << o.shortcutKeys << o.largeIcons << " " << o.animation << " " << o.recentlyUsedMenus
       << o.menuShadows << o.showAllMenusAfterDelay << o.look2000 << "}";
}

constexpr Options kStartOptions = {TRUE, TRUE, FALSE, 0, TRUE, TRUE, TRUE, FALSE};

// The options as a program starts with them, before and after each test,
// with the application's key in a sandbox.
class ToolBarParametersTest : public testing::Test {
 protected:
  void SetUp() override {
    kStartOptions.Apply();
    CDovoToolBar::m_basicCommands.RemoveAll();
  }
  void TearDown() override {
    kStartOptions.Apply();
    CDovoToolBar::m_basicCommands.RemoveAll();
    CDovoToolBar::m_bCustomizeMode = FALSE;
    // Cleared so that the next test does not write through WriteOrderRegistry.
    CDovoRegistryHolder::s_registryClass = nullptr;
  }

  std::wstring ParametersKey() const {
    return std::wstring(m_application.ApplicationPath()) + L"DIDAzarAdus\\DIDAzaraduParameters";
  }
  // Gives the value's bytes as they lie in memory, to compare with raw registry data. Windows
  // stores the low byte first, so 999, or 0x3E7, becomes E7 03 00 00.
  static std::vector<BYTE> Dword(DWORD value) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    return std::vector<BYTE>(bytes, bytes + sizeof(value));
  }

  ClassWideToolBarState m_classState;
  SandboxedApplication m_application;
};

TEST_F(ToolBarParametersTest, SavesTheNineValuesInOrderAndLoadsThemBack) {
  // Each value differs from the one in kStartOptions, so an option that is not loaded back shows
  // up in the comparison.
  const Options saved = {FALSE, FALSE, TRUE, CDovoPopupMenu::kSystemAnimation, FALSE, FALSE, FALSE, TRUE};
  saved.Apply();
  CDovoToolBar::AddCommandUsage(kOpen);
  CDovoToolBar::AddCommandUsage(kOpen);
  CDovoToolBar::AddCommandUsage(kSave);
  CDovoRegistryHolder::s_registryClass = RUNTIME_CLASS(WriteOrderRegistry);
  WriteOrderRegistry::s_written.clear();

  ASSERT_TRUE(CDovoToolBar::SaveParameters());

  // The whole list is compared, so a missing, extra or repeated write fails as well as a wrong
  // order. The usage counts come last, after the eight options.
  EXPECT_EQ(
      WriteOrderRegistry::s_written,
      (std::vector<std::wstring>{L"Tooltips", L"ShortcutKeys", L"LargeIcons", L"MenuAnimation", L"RecentlyUsedMenus",
                                 L"MenuShadows", L"ShowAllMenusAfterDelay", L"Look2000", L"CommandsUsage"}));
  const wintest::RegistryValue animation = wintest::readUserValue(ParametersKey(), L"MenuAnimation");
  ASSERT_EQ(animation.result, ERROR_SUCCESS);
  EXPECT_EQ(animation.type, static_cast<DWORD>(REG_DWORD));
  // The system animation is stored as the plain number 999. Giving the constant another value
  // would change what keys already saved mean.
  EXPECT_EQ(animation.bytes, Dword(999));
  EXPECT_EQ(wintest::readUserValue(ParametersKey(), L"CommandsUsage").type, static_cast<DWORD>(REG_BINARY));

  kStartOptions.Apply();
  CDovoToolBar::m_UsageCount.Reset();
  EXPECT_TRUE(CDovoToolBar::LoadParameters());
  EXPECT_EQ(Options::Current(), saved);
  EXPECT_TRUE(CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(kOpen));
  EXPECT_TRUE(CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(kSave));
  // A command that was never used stays infrequent, so loading does not simply mark everything as
  // used.
  EXPECT_FALSE(CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(32865));
  CSize large = CDovoToolBar().GetImageSize();
  EXPECT_EQ(large, CSize(32, 30)) << "loading applies the large icons";
}

// The share of the uses a command has comes back as it was saved.
TEST_F(ToolBarParametersTest, TheUsageCountsComeBackWithTheirTotal) {
  // Three uses of one command and one of the other make four in total, which is 75 and 25 percent.
  // A threshold of 30 lies between them, so both answers come out right only if the total is
  // restored with the counts.
  for (int i = 0; i < 3; ++i) CDovoToolBar::AddCommandUsage(kOpen);
  CDovoToolBar::AddCommandUsage(kSave);
  ASSERT_TRUE(CDovoToolBar::SaveParameters());
  CDovoToolBar::m_UsageCount.Reset();
  // The threshold is a global. No ASSERT stands between changing it and putting it back, so a
  // failed check cannot skip the restoring line.
  const int savedPercentage = g_nMinUsagePercentage;
  g_nMinUsagePercentage = 30;
  EXPECT_TRUE(CDovoToolBar::LoadParameters());
  EXPECT_TRUE(CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(kOpen)) << "75 of 100";
  EXPECT_FALSE(CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(kSave)) << "25 of 100";
  g_nMinUsagePercentage = savedPercentage;
}

TEST_F(ToolBarParametersTest, AMissingKeyOrNoRegistryPathChangesNothing) {
  const Options set = {FALSE, TRUE, FALSE, 2, FALSE, TRUE, FALSE, TRUE};
  set.Apply();
  EXPECT_FALSE(CDovoToolBar::LoadParameters());
  EXPECT_FALSE(CDovoToolBar::LoadLargeIconsParameter());
  EXPECT_EQ(Options::Current(), set);

  m_application.RemoveRegistryKey();
  EXPECT_FALSE(CDovoToolBar::SaveParameters());
  // With no application path, the bare key name must not turn up directly under the user's root
  // either.
  EXPECT_EQ(wintest::readUserValue(L"DIDAzaraduParameters", L"Tooltips").result, ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(CDovoToolBar::LoadParameters());
  EXPECT_EQ(Options::Current(), set);
}

// An older program's key ends early: the values before the gap are read,
// those after it keep theirs, but the animation and Look2000 go off.
TEST_F(ToolBarParametersTest, AKeyWithAGapKeepsWhatFollowsButTurnsOffTheAnimationAndLook2000) {
  // Stored values are 0, except for an animation of 3, while the options start at 1 with an
  // animation of 5. In the first case the three stored flags become 0, the animation drops to 0
  // instead of staying 5, and the three menu flags keep their 1. In the second the animation is
  // read as 3, two of the menu flags become 0 and only ShowAllMenusAfterDelay keeps its 1.
  const struct {
    const char* name;
    std::vector<std::wstring> stored;
    Options loaded;
  } cases[] = {
      {"up to the large icons", {L"Tooltips", L"ShortcutKeys", L"LargeIcons"}, {0, 0, 0, 0, 1, 1, 1, FALSE}},
      {"up to the menu shadows",
       {L"Tooltips", L"ShortcutKeys", L"LargeIcons", L"MenuAnimation", L"RecentlyUsedMenus", L"MenuShadows"},
       {0, 0, 0, 3, 0, 0, 1, FALSE}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, ParametersKey().c_str());
    for (const std::wstring& name : test.stored) {
      ASSERT_TRUE(wintest::writeUserValue(ParametersKey(), name, REG_DWORD, Dword(name == L"MenuAnimation" ? 3 : 0)));
    }
    const Options before = {TRUE, TRUE, TRUE, 5, TRUE, TRUE, TRUE, TRUE};
    before.Apply();
    // FALSE here means that the key was incomplete, not that nothing changed: the values that were
    // found have been applied.
    EXPECT_FALSE(CDovoToolBar::LoadParameters());
    EXPECT_EQ(Options::Current(), test.loaded);
  }
}

// A frame asks for the large icons before it makes its bars; nothing is
// applied yet.
TEST_F(ToolBarParametersTest, TheLargeIconsParameterIsReadAlone) {
  ASSERT_TRUE(wintest::writeUserValue(ParametersKey(), L"LargeIcons", REG_DWORD, Dword(1)));
  EXPECT_TRUE(CDovoToolBar::LoadLargeIconsParameter());
  EXPECT_TRUE(CDovoToolBar::m_bLargeIcons);
  // The flag is on, yet a new bar still reports the small size of 16 by 15. Reading this parameter
  // sets the flag without doubling the sizes, unlike LoadParameters, after which the size is 32 by
  // 30.
  EXPECT_EQ(CDovoToolBar().GetImageSize(), CSize(16, 15));
  EXPECT_EQ(CDovoToolBar::m_bShowToolTips, TRUE);
}

// A toolbar that counts its layouts.
class CountingToolBar : public TestToolBar {
 public:
  // Counts the call and passes it on, so the bar is still laid out as usual.
  void AdjustLayout() override {
    ++m_layouts;
    TestToolBar::AdjustLayout();
  }
  int m_layouts = 0;
};

TEST_F(ToolBarParametersTest, LargeIconsDoubleTheSizesAndRelayTheBarsThatChange) {
  wintest::TestWindow host(SIZE{400, 200});
  CountingToolBar ordinary;
  ASSERT_TRUE(ordinary.Create(CWnd::FromHandle(host.handle())));
  CountingToolBar locked;
  ASSERT_TRUE(locked.Create(CWnd::FromHandle(host.handle())));
  locked.m_locked = TRUE;
  // The locked bar has sizes of its own. Its image size of 24 by 22 is doubled to 48 by 44, apart
  // from the 16 by 15 that the ordinary bar starts from.
  ASSERT_TRUE(locked.SetLockedSizes(CSize(30, 28), CSize(24, 22)));
  CountingToolBar windowless;

  CDovoToolBar::SetLargeIcons(TRUE);
  EXPECT_EQ(ordinary.GetImageSize(), CSize(32, 30));
  // The look's extra border is taken off first, so that the expected size does not depend on the
  // look in use.
  EXPECT_EQ(ordinary.GetButtonSize() - CDovoVisualManager::GetInstance()->GetButtonExtraBorder(), CSize(46, 44));
  EXPECT_EQ(locked.GetImageSize(), CSize(48, 44));
  EXPECT_EQ(ordinary.m_layouts, 1);
  EXPECT_EQ(locked.m_layouts, 1);
  // Without a window there is nothing to lay out, so this bar is passed over.
  EXPECT_EQ(windowless.m_layouts, 0);

  CDovoToolBar::SetLargeIcons(TRUE);
  EXPECT_EQ(ordinary.m_layouts, 2) << "an ordinary bar is always laid out again";
  EXPECT_EQ(locked.m_layouts, 1) << "the locked bar's large sizes were current";

  CDovoToolBar::SetLargeIcons(FALSE);
  EXPECT_EQ(ordinary.GetImageSize(), CSize(16, 15));
  EXPECT_EQ(locked.GetImageSize(), CSize(24, 22));
  // The locked bar's second layout: the first came with the change to large, none with the
  // repeated call, and this one with the change back.
  EXPECT_EQ(locked.m_layouts, 2);
  ordinary.DestroyWindow();
  locked.DestroyWindow();
}

TEST_F(ToolBarParametersTest, SystemCommandsAreTheFourReservedRanges) {
  // Each range is tested at its edges and just outside them: 0xE110 to 0xE11F, 0xE210 to 0xE21F,
  // 0xF000 to 0xF1EF, and from 0xFF00 up to at least 0x7FFFFFFF. The id -1 is no system command,
  // although as an unsigned number it is larger than all of these.
  const struct {
    UINT command;
    BOOL system;
  } cases[] = {
      {0xE10F, FALSE},
      {0xE110, TRUE},
      {0xE11F, TRUE},
      {0xE120, FALSE},
      {0xE20F, FALSE},
      {0xE210, TRUE},
      {0xE21F, TRUE},
      {0xE220, FALSE},
      {0xEFFF, FALSE},
      {0xF000, TRUE},
      {0xF1EF, TRUE},
      {0xF1F0, FALSE},
      {0xFEFF, FALSE},
      {0xFF00, TRUE},
      {0xFFFF, TRUE},
      {0x7FFFFFFF, TRUE},
      {static_cast<UINT>(-1), FALSE},
      {0, FALSE},
      {kOpen, FALSE},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(CDovoToolBar::IsSystemCommand(test.command), test.system) << std::hex << test.command;
  }
}

TEST_F(ToolBarParametersTest, UsesAreCountedOnlyForCommandsThatMenusMayHide) {
  // Four uses that must not count: one of a basic command, two of system commands and one made
  // while customizing.
  CDovoToolBar::AddBasicCommand(kSave);
  CDovoToolBar::AddCommandUsage(kSave);
  CDovoToolBar::AddCommandUsage(0xE110);
  CDovoToolBar::AddCommandUsage(0xFF01);
  CDovoToolBar::m_bCustomizeMode = TRUE;
  CDovoToolBar::AddCommandUsage(kOpen);
  CDovoToolBar::m_bCustomizeMode = FALSE;
  EXPECT_FALSE(CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(kSave)) << "nothing was counted, not even the total";
  // The command refused during customizing is counted now, so it was the mode that held it back
  // and not the id.
  CDovoToolBar::AddCommandUsage(kOpen);
  EXPECT_TRUE(CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(kOpen));
  EXPECT_FALSE(CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(0xE110));
}

TEST_F(ToolBarParametersTest, ARarelyUsedCommandIsOneNeitherBasicNorUsed) {
  EXPECT_FALSE(CDovoToolBar::IsCommandRarelyUsed(kOpen)) << "no basic commands: menus are not personalized";
  CDovoToolBar::AddBasicCommand(kSave);
  // Adding a command again leaves a single entry in the list.
  CDovoToolBar::AddBasicCommand(kSave);
  EXPECT_EQ(CDovoToolBar::m_basicCommands.GetCount(), 1);
  CDovoToolBar::AddCommandUsage(32865);
  // From here on a basic command exists, so commands can be rare at all. The task pane ids 17020,
  // 17021 and 17024 are exempt one by one and not as a range, since 17022 is rare. The first and
  // last rows use the same command: customize mode alone makes it no longer rare.
  const struct {
    const char* name;
    UINT command;
    BOOL customizing;
    BOOL rare;
  } cases[] = {
      {"never used", kOpen, FALSE, TRUE},
      {"basic", kSave, FALSE, FALSE},
      {"used", 32865, FALSE, FALSE},
      {"no command", 0, FALSE, FALSE},
      {"a separator's -1", static_cast<UINT>(-1), FALSE, FALSE},
      {"a system command", 0xF060, FALSE, FALSE},
      {"task pane back", 17020, FALSE, FALSE},
      {"task pane forward", 17021, FALSE, FALSE},
      {"task pane home", 17024, FALSE, FALSE},
      {"another task pane command", 17022, FALSE, TRUE},
      {"while customizing", kOpen, TRUE, FALSE},
  };
  for (const auto& test : cases) {
    // The last case leaves customize mode on, and TearDown turns it off.
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    EXPECT_EQ(CDovoToolBar::IsCommandRarelyUsed(test.command), test.rare) << test.name;
  }
}

}  // namespace
