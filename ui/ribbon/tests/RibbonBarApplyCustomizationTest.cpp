#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

constexpr UINT kPaste = 0xE125;
constexpr UINT kZoom = 0xE126;
constexpr int kHomeKey = 1;
constexpr int kClipboardKey = 2;

// Home (key 1) with its Clipboard panel (own key 2) holding Paste, and View
// (key 2) holding Zoom; Home is active.
struct TwoTabs {
  CDovoRibbonCategory* home;
  CDovoRibbonCategory* view;
  CDovoRibbonPanel* clipboard;
};

TwoTabs BuildTwoTabs(CDovoRibbonBar& ribbon) {
  ribbon.EnableCustomization();
  TwoTabs tabs{ribbon.AddCategory(L"Home"), ribbon.AddCategory(L"View"), nullptr};
  tabs.clipboard = tabs.home->AddPanel(L"Clipboard");
  tabs.clipboard->m_nID = kClipboardKey;
  tabs.clipboard->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"Paste"));
  tabs.view->AddPanel(L"Zoom")->Add(std::make_unique<CDovoRibbonButton>(kZoom, L"Zoom"));
  return tabs;
}

// The data the user's customization makes is recorded from a second bar that
// stands for the customize dialog.
class RibbonBarApplyCustomization : public testing::Test {
 protected:
  void SetUp() override {
    const TwoTabs tabs = BuildTwoTabs(m_ribbon);
    m_home = tabs.home;
    m_view = tabs.view;
    m_clipboard = tabs.clipboard;
    ASSERT_EQ(m_home->m_nKey, kHomeKey);
    ASSERT_EQ(m_ribbon.GetActiveCategory(), m_home);
  }

  // A category the user made, recorded under the key.
  void RecordUserCategory(int key, const wchar_t* name) {
    CDovoRibbonCategory* made = m_dialog.AddCategory(name);
    made->m_nKey = key;
    m_data.AddCustomCategory(*made, m_dialog.GetCategoryCount() - 1, 0);
  }

  // A panel the user made in Home, with its own key and a copy of Paste.
  void RecordUserPanelInHome(int ownKey) {
    CDovoRibbonCategory* home =
        m_dialog.GetCategoryCount() > 0 ? m_dialog.GetCategory(0) : m_dialog.AddCategory(L"Home");
    ASSERT_EQ(home->m_nKey, kHomeKey);
    CDovoRibbonPanel* mine = home->AddPanel(L"Mine");
    mine->m_nID = mine->m_nCustomKey = ownKey;
    mine->m_bIsUserCreated = TRUE;
    mine->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"My Paste"));
    m_data.AddCustomPanel(*mine, 1);
  }

  CDovoRibbonPanel* PanelWithKey(CDovoRibbonCategory& category, int key) {
    for (int index = 0; index < category.GetPanelCount(); ++index) {
      if (category.GetPanel(index)->m_nID == key) return category.GetPanel(index);
    }
    return nullptr;
  }

  CDovoRibbonBar m_ribbon;
  CDovoRibbonBar m_dialog;
  CDovoRibbonCustomizationData m_data;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CDovoRibbonPanel* m_clipboard = nullptr;
};

// The bar holds the data afterwards, and the data the version of the
// description the bar was built from; a bar that allows no customization
// takes none.
TEST_F(RibbonBarApplyCustomization, TheBarTakesTheDataAndTheDataTheBarsVersion) {
  const struct {
    BOOL enabled;
    BOOL hidden;
  } cases[] = {{TRUE, TRUE}, {FALSE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enabled);
    m_ribbon.EnableCustomization(c.enabled);
    m_ribbon.SetCustomizationVersion(7);
    m_data.ShowCategory(*m_view, FALSE);
    EXPECT_TRUE(m_data.Apply(m_ribbon));
    EXPECT_EQ(m_data.GetVersion(), 7);
    EXPECT_EQ(m_ribbon.GetCustomizationData().IsCategoryHidden(*m_view), c.hidden);
    m_ribbon.GetCustomizationData().ShowCategory(*m_view, TRUE);
  }
}

// Categories the user made come at the end of the tabs, each with the next
// key tip: digits to 9, then letters. They keep the keys their records have,
// so that applying the same data again finds them instead of adding more.
TEST_F(RibbonBarApplyCustomization, TheUsersCategoriesComeOnceWithKeyTipsY1ToYA) {
  for (int index = 0; index < 10; ++index) {
    CString name;
    name.Format(L"Tab %d", index + 1);
    RecordUserCategory(50 + index, name);
  }
  const wchar_t* keys[] = {L"Y1", L"Y2", L"Y3", L"Y4", L"Y5", L"Y6", L"Y7", L"Y8", L"Y9", L"YA"};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    m_data.Apply(m_ribbon);
    ASSERT_EQ(m_ribbon.GetCategoryCount(), 12);
    for (int index = 0; index < 10; ++index) {
      CDovoRibbonCategory* category = m_ribbon.GetCategory(2 + index);
      EXPECT_EQ(category->m_nKey, 50 + index);
      EXPECT_TRUE(category->m_bIsCustom);
      EXPECT_TRUE(category->IsVisible());
      EXPECT_EQ(category->GetTab().GetKeys(), CString(keys[index])) << index;
    }
  }
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_home);
  // A tab the user makes next is given a key no recorded one has.
  m_ribbon.AddCustomCategory(std::make_unique<CDovoRibbonCategory>(&m_ribbon), TRUE);
  EXPECT_GT(m_ribbon.GetCategory(12)->m_nKey, 59);
  EXPECT_TRUE(m_ribbon.GetCategory(12)->m_bIsNew);
}

// A category the user made that the data no longer holds goes; a hidden
// active category gives way to the first shown one, and with none shown the
// bar has no active category.
TEST_F(RibbonBarApplyCustomization, RemovedAndHiddenCategoriesGiveUpTheActiveTab) {
  const struct {
    const char* what;
    BOOL hideHome;
    BOOL hideView;
    int active;  // index after the apply; -1 for none
  } cases[] = {{"the user's category without a record", FALSE, FALSE, 0},
               {"Home hidden", TRUE, FALSE, 1},
               {"everything hidden", TRUE, TRUE, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonBar ribbon;
    const TwoTabs tabs = BuildTwoTabs(ribbon);
    CDovoRibbonCustomizationData data;
    auto mine = std::make_unique<CDovoRibbonCategory>(&ribbon);
    mine->m_bIsCustom = TRUE;
    CDovoRibbonCategory* made = mine.get();
    ribbon.AddCustomCategory(std::move(mine), FALSE);
    ASSERT_TRUE(ribbon.SetActiveCategory(made));
    data.ShowCategory(*tabs.home, !c.hideHome);
    data.ShowCategory(*tabs.view, !c.hideView);
    data.Apply(ribbon);
    ASSERT_EQ(ribbon.GetCategoryCount(), 2);
    CDovoRibbonCategory* expected = c.active >= 0 ? ribbon.GetCategory(c.active) : nullptr;
    EXPECT_EQ(ribbon.GetActiveCategory(), expected);
    if (expected != nullptr) {
      EXPECT_TRUE(expected->IsActive());
    }
    EXPECT_EQ(ribbon.HasNoVisibleCategory(), expected == nullptr);
  }
}

// A panel the user made in a designed category comes with its key tip, and
// the next panel key lies above its key; once the data drops it, the panel
// and its collapsed button on the quick access toolbar go.
TEST_F(RibbonBarApplyCustomization, AUsersPanelInADesignedCategoryComesAndGoes) {
  RecordUserPanelInHome(4);
  m_data.Apply(m_ribbon);
  CDovoRibbonPanel* mine = PanelWithKey(*m_home, 4);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->GetName(), CString(L"Mine"));
  EXPECT_TRUE(mine->m_bIsUserCreated);
  EXPECT_EQ(mine->GetDefaultButton().GetKeys(), CString(L"Z1"));
  ASSERT_EQ(mine->GetCount(), 1);
  EXPECT_EQ(mine->GetElement(0)->GetID(), kPaste);
  EXPECT_EQ(m_ribbon.GetNextPanelKey(), 5);
  m_data.Apply(m_ribbon);
  EXPECT_EQ(m_home->GetPanelCount(), 2) << "applied again, the panel is not made twice";

  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kPaste});
  m_ribbon.GetQuickAccessToolbar().Add(PanelWithKey(*m_home, 4)->GetDefaultButton());
  const UINT button = PanelWithKey(*m_home, 4)->GetDefaultButton().GetID();
  m_data.Reset();
  m_data.Apply(m_ribbon);
  EXPECT_EQ(PanelWithKey(*m_home, 4), nullptr);
  EXPECT_EQ(m_home->GetPanelCount(), 1);
  EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetCommands(), (std::vector<UINT>{kPaste})) << button;
}

// Panels the user made take key tips as their categories do: the tenth
// after Z9 is ZA.
TEST_F(RibbonBarApplyCustomization, TheUsersPanelsTakeKeyTipsZ1ToZA) {
  for (int index = 0; index < 10; ++index) RecordUserPanelInHome(4 + index);
  m_data.Apply(m_ribbon);
  const wchar_t* keys[] = {L"Z1", L"Z2", L"Z3", L"Z4", L"Z5", L"Z6", L"Z7", L"Z8", L"Z9", L"ZA"};
  for (int index = 0; index < 10; ++index) {
    CDovoRibbonPanel* panel = PanelWithKey(*m_home, 4 + index);
    ASSERT_NE(panel, nullptr) << index;
    EXPECT_EQ(panel->GetDefaultButton().GetKeys(), CString(keys[index])) << index;
  }
}

// A user's panel that copies a designed panel is made only while the bar
// still has that panel.
TEST_F(RibbonBarApplyCustomization, APanelCopyingALostPanelIsNotMade) {
  const struct {
    const char* what;
    int sourceOwnKey;
    BOOL made;
  } cases[] = {{"a copy of Clipboard", kClipboardKey, TRUE}, {"a copy of a panel the bar lost", 9, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonCustomPanel record;
    record.m_nKey = 6;
    record.m_uiSourcePanelKey = (static_cast<UINT>(c.sourceOwnKey) << 16) | kHomeKey;
    std::unique_ptr<CDovoRibbonPanel> panel = record.CreatePanel(m_ribbon, *m_view);
    ASSERT_EQ(panel != nullptr, c.made != FALSE);
    if (panel == nullptr) continue;
    EXPECT_EQ(panel->GetSourcePanel(), m_clipboard);
    EXPECT_EQ(panel->GetParentCategory(), m_view);
    EXPECT_EQ(panel->m_nID, 6) << "the copy is found by its record's key";
  }
}

// A stored record of a user's panel in Home whose key no panel key can
// carry builds no panel, and the panels the application adds afterwards
// still take IDs the customization can hide, move and rename them by.
TEST_F(RibbonBarApplyCustomization, ARecordWithAKeyNoPanelKeyCarriesBuildsNothing) {
  const LPCTSTR keys[] = {L"40000", L"0", L"-3", L"2147483647"};
  for (const LPCTSTR key : keys) {
    SCOPED_TRACE(key);
    CString document;
    document.Format(
        L"<DOVO_RIBBON_CUSTOMIZATION><HEADER><VERSION>1</VERSION></HEADER><DATA_PANEL><CUSTOM><ITEM>"
        L"<KEY_MAP>65537</KEY_MAP><PANEL><KEY>%s</KEY><TEXT>Damaged</TEXT></PANEL></ITEM></CUSTOM>"
        L"</DATA_PANEL></DOVO_RIBBON_CUSTOMIZATION>",
        key);
    CDovoRibbonCustomizationData stored;
    ASSERT_TRUE(stored.LoadFromXML(document));
    stored.Apply(m_ribbon);
    EXPECT_EQ(m_home->GetPanelCount(), 1) << "only Clipboard";
    CDovoRibbonPanel* later = m_view->AddPanel(L"Later");
    EXPECT_NE(CDovoRibbonCustomizationData::GetPanelKey(*later), CDovoRibbonCustomPanel::kNoPanelKey);
    ASSERT_TRUE(m_view->RemovePanel(m_view->GetPanelIndex(later)));
  }
}

// A stored record of a user's category whose key no panel key can carry
// builds no tab, and a tab the user makes afterwards still takes a key the
// customization can hide and move it by.
TEST_F(RibbonBarApplyCustomization, ACategoryRecordWithAKeyNoPanelKeyCarriesBuildsNothing) {
  const LPCTSTR keys[] = {L"65536", L"2147483647", L"0", L"-3", L"-2147483648"};
  for (const LPCTSTR key : keys) {
    SCOPED_TRACE(key);
    CString document;
    document.Format(
        L"<DOVO_RIBBON_CUSTOMIZATION><HEADER><VERSION>1</VERSION></HEADER><DATA_CATEGORY><CUSTOM><CATEGORY>"
        L"<KEY>%s</KEY><TEXT>Damaged</TEXT></CATEGORY></CUSTOM></DATA_CATEGORY></DOVO_RIBBON_CUSTOMIZATION>",
        key);
    CDovoRibbonCustomizationData stored;
    ASSERT_TRUE(stored.LoadFromXML(document));
    ASSERT_EQ(stored.GetCustomCategories().size(), 1u);
    stored.Apply(m_ribbon);
    EXPECT_EQ(m_ribbon.GetCategoryCount(), 2) << "only Home and View";
    m_ribbon.AddCustomCategory(std::make_unique<CDovoRibbonCategory>(&m_ribbon), TRUE);
    CDovoRibbonCategory* later = m_ribbon.GetCategory(m_ribbon.GetCategoryCount() - 1);
    EXPECT_GE(later->m_nKey, 1);
    EXPECT_LE(later->m_nKey, CDovoRibbonCustomizationData::kLargestCategoryKey);
    ASSERT_TRUE(m_ribbon.RemoveCategory(m_ribbon.GetCategoryCount() - 1));
  }
}

// The customize dialog closes: kept, its additions lose their marks; taken
// back, they go, and what it marked for deletion stays.
TEST(RibbonBarCommitCustomizationChanges, KeepsOrTakesBackWhatTheDialogAdded) {
  const struct {
    const char* what;
    BOOL commit;
    int categories;
    int homePanels;
    BOOL homeStillMarkedForDeletion;
  } cases[] = {{"kept", TRUE, 3, 2, TRUE}, {"taken back", FALSE, 2, 1, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonBar ribbon;
    const TwoTabs tabs = BuildTwoTabs(ribbon);
    tabs.home->m_bPendingDelete = TRUE;
    tabs.home->AddPanel(L"Added")->m_bIsNew = TRUE;
    auto added = std::make_unique<CDovoRibbonCategory>(&ribbon);
    CDovoRibbonCategory* addedTab = added.get();
    ribbon.AddCustomCategory(std::move(added), TRUE);
    ASSERT_TRUE(ribbon.SetActiveCategory(addedTab));

    ribbon.CommitCustomizationChanges(c.commit);
    ASSERT_EQ(c.categories, ribbon.GetCategoryCount());
    EXPECT_EQ(tabs.home, ribbon.GetCategory(0));
    EXPECT_EQ(c.homePanels, tabs.home->GetPanelCount());
    EXPECT_EQ(c.homeStillMarkedForDeletion, tabs.home->m_bPendingDelete);
    for (int index = 0; index < ribbon.GetCategoryCount(); ++index) {
      CDovoRibbonCategory* category = ribbon.GetCategory(index);
      EXPECT_FALSE(category->m_bIsNew) << index;
      for (int panel = 0; panel < category->GetPanelCount(); ++panel) {
        EXPECT_FALSE(category->GetPanel(panel)->m_bIsNew) << index << " " << panel;
      }
    }
    // The active tab was the one taken back: another takes its place.
    ASSERT_NE(nullptr, ribbon.GetActiveCategory());
    EXPECT_GE(ribbon.GetCategoryIndex(ribbon.GetActiveCategory()), 0);
  }
}

}  // namespace
