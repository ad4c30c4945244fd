#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

constexpr wchar_t kSection[] = L"RibbonCustomization";
constexpr int kSavedVersion = 3;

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

// The user hid Home and made a tab of their own; saved, the customization
// comes back on a ribbon of the same description. One of another version
// keeps only the user's tab: Home shows again and stays the active one.
TEST(RibbonBarCustomizationState, SavedCustomizationComesBackOnlyWholeForTheSameVersion) {
  SandboxedApplication application;
  const std::wstring section = std::wstring(application.ApplicationPath()) + kSection + L"\\";
  {
    CustomizableRibbon saved(kSavedVersion);
    CDovoRibbonBar dialog;
    CDovoRibbonCategory* mine = dialog.AddCategory(L"Mine");
    mine->m_nKey = 50;
    CDovoRibbonCustomizationData data;
    data.AddCustomCategory(*mine, 2, 0);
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
    BOOL homeHidden;
  } cases[] = {{kSavedVersion, TRUE}, {kSavedVersion + 1, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    CustomizableRibbon loaded(c.version);
    loaded.ribbon.LoadState(section.c_str());
    EXPECT_EQ(loaded.ribbon.GetCustomizationData().IsCategoryHidden(*loaded.home), c.homeHidden);
    EXPECT_EQ(loaded.ribbon.GetCustomizationData().GetVersion(), c.version);
    ASSERT_EQ(loaded.ribbon.GetCategoryCount(), 3);
    EXPECT_EQ(loaded.ribbon.GetCategory(2)->GetName(), CString(L"Mine"));
    EXPECT_EQ(loaded.ribbon.GetActiveCategory(), c.homeHidden ? loaded.view : loaded.home);
    EXPECT_TRUE(loaded.ribbon.GetActiveCategory()->IsActive());
  }
}

}  // namespace
