#include <afxwin.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "testing/win32/win32/SystemRegistryTool.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonQuickAccessCustomizeButton.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

constexpr wchar_t kKeyName[] = L"ZAVRibbonBar-59398";

// Home with a panel of the commands 100 and 200, built from a description.
const wchar_t kDescription[] =
    L"<DOVO_RIBBON><HEADER><VERSION>1</VERSION></HEADER><RIBBON_BAR><CATEGORIES><CATEGORY>"
    L"<ELEMENT_NAME>Category</ELEMENT_NAME><NAME>Home</NAME><PANELS><PANEL><ELEMENT_NAME>Panel</ELEMENT_NAME>"
    L"<NAME>Edit</NAME><ELEMENTS>"
    L"<ELEMENT><ELEMENT_NAME>Button</ELEMENT_NAME><ID><VALUE>100</VALUE></ID><TEXT>Copy</TEXT></ELEMENT>"
    L"<ELEMENT><ELEMENT_NAME>Button</ELEMENT_NAME><ID><VALUE>200</VALUE></ID><TEXT>Paste</TEXT></ELEMENT>"
    L"</ELEMENTS></PANEL></PANELS></CATEGORY></CATEGORIES></RIBBON_BAR></DOVO_RIBBON>";

// A docked ribbon of that description.
struct DockedRibbon {
  DockedRibbon() {
    EXPECT_TRUE(dock.Create());
    EXPECT_TRUE(ribbon.LoadFromBuffer(kDescription));
  }
  CDovoRibbonBar ribbon;
  CDovoRibbonStatusBar statusBar;
  wintest::RibbonDock dock{ribbon, statusBar};
};

// The type and data the system's own registry tool prints for a value of
// the key, as "TYPE DATA"; empty when it lists no such value.
std::string QueriedValue(const std::wstring& key, const char* name) {
  std::istringstream lines(wintest::querySystemRegistry(L"HKCU\\" + key));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string value, type, data;
    if (words >> value >> type && value == name) {
      words >> data;
      return type + " " + data;
    }
  }
  return {};
}

class RibbonBarState : public testing::Test {
 protected:
  std::wstring Section(const wchar_t* name) const {
    return std::wstring(m_application.ApplicationPath()) + name + L"\\";
  }
  SandboxedApplication m_application;
};

// The toolbar's commands, a separator as 0, go to the registry as a count
// and 32-bit IDs, and come back onto a bar of the same description.
TEST_F(RibbonBarState, TheToolbarCommandsAreStoredAsCountAndIds) {
  const std::wstring section = Section(L"RibbonState");
  {
    DockedRibbon saved;
    saved.ribbon.SetQuickAccessCommands({100, 0, 200}, FALSE);
    ASSERT_TRUE(saved.ribbon.SaveState(section.c_str()));
  }
  const wintest::RegistryValue stored = wintest::readUserValue(section + kKeyName, L"QuickAccessToolbarCommands");
  ASSERT_EQ(stored.result, ERROR_SUCCESS);
  EXPECT_EQ(stored.type, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(stored.bytes,
            (std::vector<BYTE>{0x03, 0x00, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00}));
  EXPECT_EQ(QueriedValue(section + kKeyName, "QuickAccessToolbarCommands"), "REG_BINARY 03006400000000000000C8000000");
  DockedRibbon loaded;
  ASSERT_TRUE(loaded.ribbon.LoadState(section.c_str()));
  EXPECT_EQ(loaded.ribbon.GetQuickAccessToolbar().GetCommands(), (std::vector<UINT>{100, 0, 200}));
}

// An index follows the bar's ID in hexadecimal.
TEST_F(RibbonBarState, AnIndexFollowsTheBarIdInHexadecimal) {
  const std::wstring section = Section(L"RibbonIndexed");
  {
    DockedRibbon saved;
    ASSERT_TRUE(saved.ribbon.SaveState(section.c_str(), -1, 10));
  }
  EXPECT_EQ(wintest::readUserValue(section + L"ZAVRibbonBar-59398a", L"IsMinimized").result, ERROR_SUCCESS);
  EXPECT_EQ(QueriedValue(section + L"ZAVRibbonBar-59398a", "IsMinimized"), "REG_DWORD 0x0");
  EXPECT_EQ(wintest::readUserValue(section + L"ZAVRibbonBar-5939810", L"IsMinimized").result, ERROR_FILE_NOT_FOUND);
}

// The stored count is the registry's word, not the data's: a count past
// the IDs stored gives the IDs stored, whole ones only.
TEST_F(RibbonBarState, AStoredCountPastItsIdsGivesOnlyTheIdsStored) {
  const struct {
    const char* what;
    std::vector<BYTE> bytes;
    std::vector<UINT> commands;
  } cases[] = {
      {"a short count of five over two ids", {0x05, 0x00, 0x64, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00}, {100, 200}},
      {"a long count of 2^32-1 over one id", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x64, 0x00, 0x00, 0x00}, {100}},
      {"a count of two over one id and a half", {0x02, 0x00, 0x64, 0x00, 0x00, 0x00, 0xC8, 0x00}, {100}},
  };
  const std::wstring section = Section(L"RibbonLongCount");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(wintest::writeUserValue(section + kKeyName, L"QuickAccessToolbarCommands", REG_BINARY, c.bytes));
    DockedRibbon loaded;
    loaded.ribbon.LoadState(section.c_str());
    EXPECT_EQ(loaded.ribbon.GetQuickAccessToolbar().GetCommands(), c.commands);
  }
}

// A key without the toolbar's commands leaves the toolbar its customize
// button only.
TEST_F(RibbonBarState, WithoutStoredCommandsOnlyTheCustomizeButtonStays) {
  const std::wstring section = Section(L"RibbonNoCommands");
  ASSERT_TRUE(wintest::writeUserValue(section + kKeyName, L"IsMinimized", REG_DWORD, {0, 0, 0, 0}));
  DockedRibbon loaded;
  loaded.ribbon.SetQuickAccessCommands({100, 200}, FALSE);
  ASSERT_EQ(loaded.ribbon.GetQuickAccessToolbar().GetCommands().size(), 2u);
  // The key holds none of the control bar's own state, which makes the answer FALSE.
  loaded.ribbon.LoadState(section.c_str());
  EXPECT_TRUE(loaded.ribbon.GetQuickAccessToolbar().GetCommands().empty());
  EXPECT_NE(loaded.ribbon.GetQuickAccessToolbar().GetCustomizeButton(), nullptr);
}

// A stored minimized state minimizes the bar; a stored restored one does not
// restore a minimized bar.
TEST_F(RibbonBarState, AStoredRestoredStateLeavesAMinimizedBarMinimized) {
  const struct {
    const char* what;
    BYTE stored;
    BOOL minimizedBefore;
    BOOL minimizedAfter;
  } cases[] = {{"restored onto a minimized bar", 0, TRUE, TRUE},
               {"minimized onto a restored bar", 1, FALSE, TRUE},
               {"restored onto a restored bar", 0, FALSE, FALSE}};
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring section = Section(L"RibbonMinimized") + std::to_wstring(++round) + L"\\";
    ASSERT_TRUE(wintest::writeUserValue(section + kKeyName, L"IsMinimized", REG_DWORD, {c.stored, 0, 0, 0}));
    DockedRibbon loaded;
    if (c.minimizedBefore) loaded.ribbon.m_dwHideFlags |= CDovoRibbonBar::kMinimized;
    loaded.ribbon.LoadState(section.c_str());
    EXPECT_EQ(loaded.ribbon.IsMinimized(), c.minimizedAfter);
  }
}

// Home, View and Insert on a bar that takes the user's customization.
struct ThreeTabs {
  ThreeTabs() {
    EXPECT_TRUE(dock.Create());
    ribbon.EnableCustomization();
    home = ribbon.AddCategory(L"Home");
    view = ribbon.AddCategory(L"View");
    insert = ribbon.AddCategory(L"Insert");
  }
  CDovoRibbonBar ribbon;
  CDovoRibbonStatusBar statusBar;
  wintest::RibbonDock dock{ribbon, statusBar};
  CDovoRibbonCategory* home = nullptr;
  CDovoRibbonCategory* view = nullptr;
  CDovoRibbonCategory* insert = nullptr;
};

// The user put Insert first and hid Home, the active tab: loaded, the
// first tab of the user's order that shows takes over, not the first of the
// bar's own order.
TEST_F(RibbonBarState, AHiddenActiveTabHandsOverInTheUsersOrder) {
  const std::wstring section = Section(L"RibbonOrder");
  {
    ThreeTabs saved;
    CDovoRibbonCustomizationData data;
    // The data numbers the tabs in the bar's order before one moves.
    std::vector<CDovoRibbonCategory*> ordered;
    data.GetOrderedCategories({saved.home, saved.view, saved.insert}, ordered);
    data.SetCategoryIndex(*saved.insert, 0);
    data.GetOrderedCategories({saved.home, saved.view, saved.insert}, ordered);
    ASSERT_EQ(ordered, (std::vector<CDovoRibbonCategory*>{saved.insert, saved.home, saved.view}));
    data.ShowCategory(*saved.home, FALSE);
    data.Apply(saved.ribbon);
    ASSERT_TRUE(saved.ribbon.SaveState(section.c_str()));
  }
  ThreeTabs loaded;
  ASSERT_EQ(loaded.ribbon.GetActiveCategory(), loaded.home);
  loaded.ribbon.LoadState(section.c_str());
  EXPECT_EQ(loaded.ribbon.GetActiveCategory(), loaded.insert);
  EXPECT_TRUE(loaded.insert->IsActive());
  EXPECT_FALSE(loaded.home->IsActive());
  EXPECT_FALSE(loaded.view->IsActive());
}

}  // namespace
