#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

constexpr wchar_t kSection[] = L"RibbonCustomization";
constexpr int kSavedVersion = 3;
constexpr UINT kPaste = 0xE125;

// A docked ribbon of the description version with Home and View, whose
// customization is enabled.
struct CustomizableRibbon {
  explicit CustomizableRibbon(int version) {
    EXPECT_TRUE(dock.Create());
    ribbon.EnableCustomization();
    ribbon.SetCustomizationVersion(version);
    home = ribbon.AddCategory(L"Home");
    view = ribbon.AddCategory(L"View");
  }
  CDovoRibbonBar ribbon;
  CDovoRibbonStatusBar statusBar;
  wintest::RibbonDock dock{ribbon, statusBar};
  CDovoRibbonCategory* home = nullptr;
  CDovoRibbonCategory* view = nullptr;
};

// The user hid Home, put View first under a name of their own, made a tab
// and a panel in Home; saved, all of it comes back on a ribbon of the same
// description. One of another version keeps only what the user made: Home
// shows again, View goes back to its own place and name, and Home stays the
// active one.
TEST(RibbonBarCustomizationState, SavedCustomizationComesBackOnlyWholeForTheSameVersion) {
  SandboxedApplication application;
  const std::wstring section = std::wstring(application.ApplicationPath()) + kSection + L"\\";
  {
    CustomizableRibbon saved(kSavedVersion);
    CDovoRibbonBar dialog;
    CDovoRibbonCategory* dialogHome = dialog.AddCategory(L"Home");
    ASSERT_EQ(dialogHome->m_nKey, saved.home->m_nKey);
    CDovoRibbonPanel* panel = dialogHome->AddPanel(L"My panel");
    panel->m_nID = panel->m_nCustomKey = 4;
    panel->m_bIsUserCreated = TRUE;
    panel->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"Paste"));
    CDovoRibbonCategory* mine = dialog.AddCategory(L"Mine");
    mine->m_nKey = 50;
    CDovoRibbonCustomizationData data;
    data.AddCustomPanel(*panel, 0);
    data.AddCustomCategory(*mine, 2, 0);
    std::vector<CDovoRibbonCategory*> ordered;
    data.GetOrderedCategories({saved.home, saved.view}, ordered);
    data.SetCategoryIndex(*saved.view, 0);
    data.SetCategoryName(*saved.view, L"Look");
    data.ShowCategory(*saved.home, FALSE);
    data.Apply(saved.ribbon);
    ASSERT_TRUE(saved.ribbon.SaveState(section.c_str()));
  }
  const wintest::RegistryValue stored = wintest::readUserValue(section + L"ZAVRibbonBar-59398", L"CustomizationData");
  EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ));
  EXPECT_NE(std::wstring(reinterpret_cast<const wchar_t*>(stored.bytes.data()), stored.bytes.size() / 2)
                .find(L"<DOVO_RIBBON_CUSTOMIZATION>"),
            std::wstring::npos);

  const struct {
    int version;
    BOOL settingsKept;
  } cases[] = {{kSavedVersion, TRUE}, {kSavedVersion + 1, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    CustomizableRibbon loaded(c.version);
    loaded.ribbon.LoadState(section.c_str());
    CDovoRibbonCustomizationData& data = loaded.ribbon.GetCustomizationData();
    EXPECT_EQ(data.IsCategoryHidden(*loaded.home), c.settingsKept);
    // Without the user's order the tabs are numbered in the bar's own.
    EXPECT_EQ(data.GetCategoryIndex(*loaded.view), c.settingsKept ? 0 : 1);
    CString name;
    EXPECT_EQ(data.GetCategoryName(*loaded.view, name), c.settingsKept);
    EXPECT_STREQ(name.GetString(), c.settingsKept ? L"Look" : L"");
    EXPECT_EQ(data.GetVersion(), c.version);
    ASSERT_EQ(loaded.ribbon.GetCategoryCount(), 4) << "three and the print preview category the layout made";
    EXPECT_EQ(loaded.ribbon.GetCategory(2)->GetName(), CString(L"Mine"));
    ASSERT_EQ(loaded.home->GetPanelCount(), 1);
    EXPECT_EQ(loaded.home->GetPanel(0)->GetName(), CString(L"My panel"));
    EXPECT_TRUE(loaded.home->GetPanel(0)->m_bIsUserCreated);
    EXPECT_EQ(loaded.ribbon.GetActiveCategory(), c.settingsKept ? loaded.view : loaded.home);
    EXPECT_TRUE(loaded.ribbon.GetActiveCategory()->IsActive());
  }
}

// The designed panels take their IDs as the bar builds them, the same on
// every start: hidden, moved and renamed, they come back so on a bar built
// again from the same design.
TEST(RibbonBarCustomizationState, DesignedPanelsHiddenMovedAndRenamedComeBackSo) {
  SandboxedApplication application;
  const std::wstring section = std::wstring(application.ApplicationPath()) + kSection + L"Panels\\";
  const auto design = [](CustomizableRibbon& built) {
    std::vector<CDovoRibbonPanel*> panels;
    for (LPCTSTR name : {L"Clipboard", L"Font", L"Styles"}) panels.push_back(built.home->AddPanel(name));
    return panels;
  };
  {
    CustomizableRibbon saved(kSavedVersion);
    const std::vector<CDovoRibbonPanel*> panels = design(saved);
    CDovoRibbonCustomizationData data;
    std::vector<CDovoRibbonPanel*> sorted;
    data.SortByCustomOrder(panels, sorted);
    data.SetPanelIndex(*panels[2], 0);
    data.ShowPanel(*panels[1], FALSE);
    data.SetPanelName(*panels[0], L"Edit");
    data.Apply(saved.ribbon);
    ASSERT_TRUE(saved.ribbon.SaveState(section.c_str()));
  }
  CustomizableRibbon loaded(kSavedVersion);
  const std::vector<CDovoRibbonPanel*> panels = design(loaded);
  loaded.ribbon.LoadState(section.c_str());
  CDovoRibbonCustomizationData& data = loaded.ribbon.GetCustomizationData();
  std::vector<CDovoRibbonPanel*> sorted;
  data.SortByCustomOrder(panels, sorted);
  EXPECT_EQ(sorted, (std::vector<CDovoRibbonPanel*>{panels[2], panels[0], panels[1]}));
  EXPECT_TRUE(data.IsPanelHidden(*panels[1]));
  EXPECT_FALSE(data.IsPanelHidden(*panels[0]));
  EXPECT_STREQ(panels[0]->GetDisplayName().GetString(), L"Edit");
  EXPECT_STREQ(panels[2]->GetDisplayName().GetString(), L"Styles");
}

}  // namespace
