/*
 * Checks how the ribbon bar keeps its categories: where they are inserted, which key each gets,
 * which one is active, and in what order lookups pass through the main category, the tabs'
 * categories and the tab row. The bars here are plain objects without a window, and the tests read
 * the state back through the bar's getters right after each call. The print preview tests also set
 * up a sandboxed application before the bar. The helpers return plain pointers to elements that
 * the bar or a panel owns, so these are good only while the owner keeps the element.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

// Lists the names in index order, so one comparison checks both which categories there are and
// where they stand.
std::vector<CString> Names(const CDovoRibbonBar& ribbon) {
  std::vector<CString> names;
  for (int index = 0; index < ribbon.GetCategoryCount(); ++index) names.push_back(ribbon.GetCategory(index)->GetName());
  return names;
}

// Puts the button on the category's first panel and makes that panel if there is none, so repeated
// calls fill the same one. The new button is read back as the panel's last element, which is what
// makes the cast valid.
CDovoRibbonButton* AddButton(CDovoRibbonCategory* category, UINT command) {
  CDovoRibbonPanel* panel = category->GetPanelCount() > 0 ? category->GetPanel(0) : category->AddPanel(L"Panel");
  panel->Add(std::make_unique<CDovoRibbonButton>(command, L"Button"));
  return static_cast<CDovoRibbonButton*>(panel->GetElement(panel->GetCount() - 1));
}

CDovoRibbonButton* AddToTabs(CDovoRibbonBar& ribbon, UINT command) {
  auto button = std::make_unique<CDovoRibbonButton>(command, L"Tab button");
  // Taken before the move, which leaves the unique_ptr empty.
  CDovoRibbonButton* added = button.get();
  ribbon.AddToTabs(std::move(button));
  return added;
}

// Keys follow the order of adding, not the position: First is the third category added and gets
// key 3 although it stands at index 0. An index past the end, here 9 with three categories,
// appends. Home stays active while its index goes from 0 to 1.
TEST(RibbonBarCategories, ACategoryGoesWhereItIsInsertedAndKeepsTheNextKey) {
  CDovoRibbonBar ribbon;
  CDovoRibbonCategory* home = ribbon.AddCategory(L"Home");
  ribbon.AddCategory(L"View");
  CDovoRibbonCategory* first = ribbon.AddCategory(L"First", 0, 0, CSize(16, 16), CSize(32, 32), 0);
  CDovoRibbonCategory* last = ribbon.AddCategory(L"Last", 0, 0, CSize(16, 16), CSize(32, 32), 9);
  EXPECT_EQ(Names(ribbon), (std::vector<CString>{L"First", L"Home", L"View", L"Last"}));
  EXPECT_EQ(first->m_nKey, 3);
  EXPECT_EQ(last->m_nKey, 4);
  EXPECT_EQ(ribbon.GetActiveCategory(), home);
  EXPECT_FALSE(first->IsActive());
}

TEST(RibbonBarCategories, ACategoryInsertedDuringPrintPreviewLetsTheHiddenOnesComeBack) {
  SandboxedApplication application;
  CDovoRibbonBar ribbon;
  CDovoRibbonCategory* home = ribbon.AddCategory(L"Home");
  CDovoRibbonCategory* view = ribbon.AddCategory(L"View");
  ribbon.SetPrintPreviewMode(TRUE);
  ASSERT_FALSE(view->IsVisible());
  // Inserting at 0 moves Home from index 0 to 1 and View from 1 to 2, so a restore that went by
  // the old indexes would reach the wrong categories.
  CDovoRibbonCategory* inserted = ribbon.AddCategory(L"Inserted", 0, 0, CSize(16, 16), CSize(32, 32), 0);
  // Hidden by the application and not by the preview, so the end of the preview must leave it
  // hidden.
  inserted->m_bIsVisible = FALSE;
  ribbon.SetPrintPreviewMode(FALSE);
  EXPECT_TRUE(home->IsVisible());
  EXPECT_TRUE(view->IsVisible());
  EXPECT_FALSE(inserted->IsVisible());
}

// The application removes the category that was active before the preview:
// once the preview ends the first category shown is active.
TEST(RibbonBarCategories, WithTheCategoryActiveBeforePrintPreviewRemovedTheFirstShownOneIsActiveAfter) {
  SandboxedApplication application;
  CDovoRibbonBar ribbon;
  CDovoRibbonCategory* home = ribbon.AddCategory(L"Home");
  CDovoRibbonCategory* view = ribbon.AddCategory(L"View");
  // View is made active so that finding Home active at the end shows a real change, not the
  // category that had been active all along.
  ASSERT_TRUE(ribbon.SetActiveCategory(view));
  ribbon.SetPrintPreviewMode(TRUE);
  ASSERT_TRUE(ribbon.RemoveCategory(ribbon.GetCategoryIndex(view)));
  ribbon.SetPrintPreviewMode(FALSE);
  EXPECT_EQ(ribbon.GetActiveCategory(), home);
  EXPECT_TRUE(home->IsActive());
}

// The sizes are neither square nor the 16 and 32 used elsewhere, so a swapped width and height, or
// small and large taken for each other, would show.
TEST(RibbonBarCategories, ACategoryTakesTheBarAndItsImageSizes) {
  CDovoRibbonBar ribbon;
  CDovoRibbonCategory* category = ribbon.AddCategory(L"Home", 0, 0, CSize(20, 18), CSize(40, 36));
  EXPECT_EQ(category->GetParentRibbonBar(), &ribbon);
  EXPECT_EQ(category->GetTab().m_pRibbonBar, &ribbon);
  EXPECT_EQ(category->GetImageSize(FALSE), CSize(20, 18));
  EXPECT_EQ(category->GetImageSize(TRUE), CSize(40, 36));
}

TEST(RibbonBarCategories, ARuntimeClassMustMakeACategory) {
  CDovoRibbonBar ribbon;
  CDovoRibbonCategory* made =
      ribbon.AddCategory(L"Home", 0, 0, CSize(16, 16), CSize(32, 32), -1, RUNTIME_CLASS(CDovoRibbonCategory));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetParentRibbonBar(), &ribbon);
  // The buttons group has a runtime class but is no category: the call answers null and the count
  // stays at 1.
  EXPECT_EQ(
      ribbon.AddCategory(L"Group", 0, 0, CSize(16, 16), CSize(32, 32), -1, RUNTIME_CLASS(CDovoRibbonButtonsGroup)),
      nullptr);
  EXPECT_EQ(ribbon.GetCategoryCount(), 1);
  // The refused one took no key.
  EXPECT_EQ(ribbon.AddCategory(L"View")->m_nKey, 2);
}

TEST(RibbonBarCategories, TheMainCategoryStandsOutsideTheTabsAndIsReplacedWhole) {
  CDovoRibbonBar ribbon;
  CDovoRibbonMainPanel* panel = ribbon.AddMainCategory(L"File");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(ribbon.GetMainCategory(), nullptr);
  EXPECT_EQ(ribbon.GetCategoryCount(), 0);
  EXPECT_EQ(ribbon.GetActiveCategory(), nullptr);
  EXPECT_EQ(ribbon.GetMainCategory()->GetPanel(0), panel);
  EXPECT_EQ(panel->GetParentCategory(), ribbon.GetMainCategory());
  EXPECT_STREQ(panel->GetName().GetString(), L"File");
  AddButton(ribbon.GetMainCategory(), 100);
  // Found now, so that the failed lookup after the replacement means the old main category went
  // with its elements. From the next call on, the panel pointer is no longer used.
  ASSERT_NE(ribbon.FindByID(100), nullptr);

  ASSERT_NE(ribbon.AddMainCategory(L"Menu"), nullptr);
  EXPECT_EQ(ribbon.FindByID(100), nullptr);
  // A refused class still costs the bar its main category: afterwards there is none, rather than
  // the earlier Menu.
  EXPECT_EQ(
      ribbon.AddMainCategory(L"Group", 0, 0, CSize(16, 16), CSize(32, 32), RUNTIME_CLASS(CDovoRibbonButtonsGroup)),
      nullptr);
  EXPECT_EQ(ribbon.GetMainCategory(), nullptr);
}

// Only a category with a tab becomes active; asking for another leaves the
// active one active.
TEST(RibbonBarCategories, TheMainCategoryIsNeverActivatedAndTheActiveOneStays) {
  CDovoRibbonBar ribbon;
  ribbon.AddMainCategory(L"File");
  CDovoRibbonCategory* home = ribbon.AddCategory(L"Home");
  ASSERT_TRUE(ribbon.SetActiveCategory(home));
  ASSERT_TRUE(home->IsActive());
  EXPECT_FALSE(ribbon.SetActiveCategory(ribbon.GetMainCategory()));
  EXPECT_EQ(ribbon.GetActiveCategory(), home);
  EXPECT_TRUE(home->IsActive());
  EXPECT_FALSE(ribbon.GetMainCategory()->IsActive());
}

TEST(RibbonBarCategories, ATabElementBelongsToTheBarsTabRow) {
  CDovoRibbonBar ribbon;
  CDovoRibbonButton* button = AddToTabs(ribbon, 100);
  EXPECT_EQ(button->GetParentRibbonBar(), &ribbon);
  EXPECT_TRUE(button->IsTabRowElement());
  ASSERT_EQ(ribbon.GetTabElements().GetCount(), 1);
  EXPECT_EQ(ribbon.GetTabElements().GetButton(0), button);
}

// Where an element with a command is looked for first: the application
// menu, then the categories, the tab row last.
TEST(RibbonBarCategories, LookupsRunThroughTheMenuTheCategoriesAndTheTabRow) {
  CDovoRibbonBar ribbon;
  ribbon.AddMainCategory(L"File");
  CDovoRibbonCategory* home = ribbon.AddCategory(L"Home");
  // The three buttons with command 100 are added in the reverse of the lookup order, so the order
  // of the results cannot come from the order of adding.
  CDovoRibbonButton* inTabs = AddToTabs(ribbon, 100);
  CDovoRibbonButton* inHome = AddButton(home, 100);
  CDovoRibbonButton* inMenu = AddButton(ribbon.GetMainCategory(), 100);
  CDovoRibbonButton* onlyInTabs = AddToTabs(ribbon, 200);

  EXPECT_EQ(ribbon.FindByID(100), inMenu);
  EXPECT_EQ(ribbon.FindByID(200), onlyInTabs);
  std::vector<CDovoBaseRibbonElement*> found;
  ribbon.GetElementsByID(100, found);
  EXPECT_EQ(found, (std::vector<CDovoBaseRibbonElement*>{inMenu, inHome, inTabs}));
  // The keys go to every element with the command, not just to the one FindByID returns.
  ASSERT_TRUE(ribbon.SetElementKeys(100, L"K"));
  for (const CDovoRibbonButton* button : {inMenu, inHome, inTabs}) EXPECT_STREQ(button->GetKeys().GetString(), L"K");
  EXPECT_TRUE(ribbon.SetElementKeys(200, L"T"));
  EXPECT_STREQ(onlyInTabs->GetKeys().GetString(), L"T");
}

TEST(RibbonBarCategories, VisibleOnlyLookupsSkipCategoriesTheUserHid) {
  CDovoRibbonBar ribbon;
  CDovoRibbonCategory* home = ribbon.AddCategory(L"Home");
  CDovoRibbonCategory* view = ribbon.AddCategory(L"View");
  AddButton(home, 100);
  CDovoRibbonButton* inView = AddButton(view, 100);
  // Hidden through the customization data, as a user would do it; the category stays in the bar
  // and keeps its index.
  ribbon.GetCustomizationData().ShowCategory(*home, FALSE);
  EXPECT_EQ(ribbon.FindByID(100, TRUE), inView);
  // Without the visible-only flag Home's button, which comes first, is in the way of View's again.
  EXPECT_NE(ribbon.FindByID(100), inView);
}

// A forced relayout finds the active category hidden by the customization:
// the first one shown takes its place, or none when every one is hidden.
TEST(RibbonBarCategories, AForcedRelayoutGivesTheActiveCategoryTheCustomizationHidToTheFirstShown) {
  const struct {
    const char* name;
    bool hideView;
    int expected;  // -1 for none
  } cases[] = {
      {"Home hidden", false, 1},
      {"Home and View hidden", true, -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoRibbonBar ribbon;
    CDovoRibbonCategory* home = ribbon.AddCategory(L"Home");
    CDovoRibbonCategory* view = ribbon.AddCategory(L"View");
    ASSERT_TRUE(ribbon.SetActiveCategory(home));
    ribbon.GetCustomizationData().ShowCategory(*home, FALSE);
    if (test.hideView) ribbon.GetCustomizationData().ShowCategory(*view, FALSE);
    ribbon.ForceRecalcLayout();
    // The expected value is an index among all categories, hidden ones included: with Home hidden,
    // 1 is still View.
    CDovoRibbonCategory* expected = test.expected < 0 ? nullptr : ribbon.GetCategory(test.expected);
    EXPECT_EQ(ribbon.GetActiveCategory(), expected);
    EXPECT_FALSE(home->IsActive());
    EXPECT_FALSE(home->GetTab().m_bIsSelected);
    // Comparing with FALSE turns the BOOL into a bool, so that it can be matched with the result
    // of the pointer comparison.
    EXPECT_EQ(view->IsActive() != FALSE, expected == view);
    EXPECT_EQ(view->GetTab().m_bIsSelected != FALSE, expected == view);
  }
}

}  // namespace
