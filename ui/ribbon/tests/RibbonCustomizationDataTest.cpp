/*
 * Checks the record of a user's ribbon changes in memory: hidden, renamed, reordered and user-made
 * categories, panels and elements. The tests build categories and panels on a bar without a
 * window, set their keys by hand, change the data through its methods and read the result back.
 * Keys tie the two sides together: the data finds its entries by the keys of the objects passed
 * in, and an object without a usable key takes no part. Positions come into being when
 * GetOrderedCategories or SortByCustomOrder first runs, so tests of moving or hiding call one of
 * these beforehand.
 */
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

constexpr UINT kNoKey = CDovoRibbonCustomPanel::kNoPanelKey;
constexpr int kHidden = CDovoRibbonCustomizationData::kHiddenPosition;

// A bar without a window whose categories and panels the tests make and
// key; the data is the bar's own.
class RibbonCustomizationDataTest : public testing::Test {
 protected:
  // The category gets its key from the bar, and a context of 0 means it belongs to none.
  CDovoRibbonCategory* AddCategory(LPCTSTR name, UINT contextId = 0) {
    CDovoRibbonCategory* category = m_ribbon.AddCategory(name);
    category->m_uiContextID = contextId;
    return category;
  }
  // A user-made panel carries the same key in both fields, while a designed one has -1 as its
  // custom key.
  static CDovoRibbonPanel* AddPanel(CDovoRibbonCategory* category, LPCTSTR name, int ownKey, BOOL userMade = FALSE) {
    CDovoRibbonPanel* panel = category->AddPanel(name);
    panel->m_nID = ownKey;
    panel->m_nCustomKey = userMade ? ownKey : -1;
    panel->m_bIsUserCreated = userMade;
    return panel;
  }
  // Returns the panel's elements in panel order, so an index in the list is the element's place in
  // the panel. The panel owns the buttons and the pointers are only borrowed.
  static std::vector<CDovoBaseRibbonElement*> AddButtons(CDovoRibbonPanel* panel, std::vector<UINT> commands) {
    for (UINT command : commands) panel->Add(std::make_unique<CDovoRibbonButton>(command, L"&Button"));
    std::vector<CDovoBaseRibbonElement*> elements;
    for (int index = 0; index < panel->GetCount(); ++index) elements.push_back(panel->GetElement(index));
    return elements;
  }
  // Answers follow the order of the list passed in, not the order of the positions: entry i is the
  // position of category i, or -1 where it has none.
  std::vector<int> CategoryPositions(const std::vector<CDovoRibbonCategory*>& categories) const {
    std::vector<int> positions;
    for (const CDovoRibbonCategory* category : categories) positions.push_back(m_data.GetCategoryIndex(*category));
    return positions;
  }
  std::vector<int> PanelPositions(const std::vector<CDovoRibbonPanel*>& panels) const {
    std::vector<int> positions;
    for (const CDovoRibbonPanel* panel : panels) positions.push_back(m_data.GetPanelIndex(*panel));
    return positions;
  }
  static std::vector<UINT> RecordCommands(const CDovoRibbonCustomPanel& record) {
    std::vector<UINT> commands;
    for (const CDovoRibbonCustomElement& element : record.m_arElements) commands.push_back(element.m_uiID);
    return commands;
  }

  // Must be declared before m_data, which is bound to the data inside this bar when the fixture is
  // constructed.
  CDovoRibbonBar m_ribbon;
  CDovoRibbonCustomizationData& m_data = m_ribbon.GetCustomizationData();
};

TEST_F(RibbonCustomizationDataTest, APanelKeyIsItsOwnKeyOverItsCategorysKey) {
  // The own key fills the upper 16 bits and the category key the lower ones: 3 * 65536 + 5 =
  // 196613. A category key of 0 is accepted but an own key of 0 is not. 0x10000 would spill into
  // the upper half, and 0x8000 would set the sign bit, so 0xFFFF and 0x7FFF are the largest pair.
  const struct {
    const char* what;
    int categoryKey;
    int ownKey;
    UINT expected;
  } cases[] = {{"panel 3 of category 5", 5, 3, 196613},
               {"panel 3 of a key-0 category", 0, 3, 196608},
               {"own key 0", 5, 0, kNoKey},
               {"no own key", 5, -1, kNoKey},
               {"a negative category key", -1, 3, kNoKey},
               {"a category key past 16 bits", 0x10000, 3, kNoKey},
               {"an own key that would make the key negative", 5, 0x8000, kNoKey},
               {"the largest keys", 0xFFFF, 0x7FFF, 0x7FFFFFFF}};
  CDovoRibbonCategory* category = AddCategory(L"Home");
  // The keys given here do not matter, since the loop overwrites both before each call and the
  // combined key is worked out afresh from the panel and its category.
  CDovoRibbonPanel* panel = AddPanel(category, L"Clipboard", 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    category->m_nKey = c.categoryKey;
    panel->m_nID = c.ownKey;
    EXPECT_EQ(CDovoRibbonCustomizationData::GetPanelKey(*panel), c.expected);
  }
}

TEST_F(RibbonCustomizationDataTest, APanelWithoutKeyIsNeverHiddenNamedOrOrdered) {
  CDovoRibbonPanel* panel = AddPanel(AddCategory(L"Home"), L"Clipboard", 0);
  // Both changes are dropped silently. Sorting still returns the panel, so one without a key is
  // not lost from its category, but gives it no position.
  m_data.ShowPanel(*panel, FALSE);
  m_data.SetPanelName(*panel, L"Mine");
  std::vector<CDovoRibbonPanel*> sorted;
  m_data.SortByCustomOrder({panel}, sorted);
  CString name;
  EXPECT_FALSE(m_data.IsPanelHidden(*panel));
  EXPECT_FALSE(m_data.GetPanelName(*panel, name));
  EXPECT_EQ(m_data.GetPanelIndex(*panel), -1);
  EXPECT_EQ(sorted, std::vector<CDovoRibbonPanel*>{panel});
}

TEST_F(RibbonCustomizationDataTest, HidingACategoryTwiceKeepsOneEntryAndShowingTakesItOut) {
  CDovoRibbonCategory* home = AddCategory(L"Home");
  CDovoRibbonCategory* view = AddCategory(L"View");
  // Showing a category that was not hidden must add nothing to the list.
  m_data.ShowCategory(*view, TRUE);
  EXPECT_TRUE(m_data.GetHiddenCategories().empty());
  m_data.ShowCategory(*view, FALSE);
  // The second call must not add a duplicate.
  m_data.ShowCategory(*view, FALSE);
  EXPECT_EQ(m_data.GetHiddenCategories(), std::vector<int>{view->m_nKey});
  EXPECT_TRUE(m_data.IsCategoryHidden(*view));
  EXPECT_FALSE(m_data.IsCategoryHidden(*home));
  m_data.ShowCategory(*view, TRUE);
  EXPECT_FALSE(m_data.IsCategoryHidden(*view));
  // A category without a key takes no part.
  home->m_nKey = 0;
  m_data.ShowCategory(*home, FALSE);
  EXPECT_FALSE(m_data.IsCategoryHidden(*home));
}

TEST_F(RibbonCustomizationDataTest, HidingAPanelClosesTheGapAndShowingLetsTheNextSortNumberAfresh) {
  // Sorting has a side effect: it numbers the panels 0, 1, 2. Hiding B replaces its 1 with the
  // hidden mark and moves C from 2 to 1, and a sort then puts B last. Showing B leaves it at -1,
  // and because one panel now lacks a position the next sort numbers them all again in the order
  // given.
  CDovoRibbonCategory* home = AddCategory(L"Home");
  const std::vector<CDovoRibbonPanel*> panels = {AddPanel(home, L"A", 1), AddPanel(home, L"B", 2),
                                                 AddPanel(home, L"C", 3)};
  std::vector<CDovoRibbonPanel*> sorted;
  m_data.SortByCustomOrder(panels, sorted);
  ASSERT_EQ(PanelPositions(panels), (std::vector<int>{0, 1, 2}));
  m_data.ShowPanel(*panels[1], FALSE);
  EXPECT_EQ(PanelPositions(panels), (std::vector<int>{0, kHidden, 1}));
  m_data.SortByCustomOrder(panels, sorted);
  EXPECT_EQ(sorted, (std::vector<CDovoRibbonPanel*>{panels[0], panels[2], panels[1]}));
  m_data.ShowPanel(*panels[1], TRUE);
  EXPECT_EQ(PanelPositions(panels), (std::vector<int>{0, -1, 1}));
  m_data.SortByCustomOrder(panels, sorted);
  EXPECT_EQ(PanelPositions(panels), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(sorted, panels);
}

TEST_F(RibbonCustomizationDataTest, MovingACategoryShiftsTheOnesBetweenItsPlaces) {
  std::vector<CDovoRibbonCategory*> categories;
  for (LPCTSTR name : {L"A", L"B", L"C", L"D", L"E"}) categories.push_back(AddCategory(name));
  std::vector<CDovoRibbonCategory*> ordered;
  // Called for its numbering, not for its result: the categories need positions 0 to 4 before one
  // of them can be moved.
  m_data.GetOrderedCategories(categories, ordered);
  // B goes from 1 to 3, so C and D each drop by one, to 1 and 2, while A and E lie outside the
  // span and stay. The move back reverses exactly this.
  m_data.SetCategoryIndex(*categories[1], 3);
  EXPECT_EQ(CategoryPositions(categories), (std::vector<int>{0, 3, 1, 2, 4}));
  m_data.SetCategoryIndex(*categories[1], 1);
  EXPECT_EQ(CategoryPositions(categories), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(RibbonCustomizationDataTest, OrderedCategoriesRunByContextThenByTheUsersOrder) {
  CDovoRibbonCategory* home = AddCategory(L"Home");
  CDovoRibbonCategory* table = AddCategory(L"Table", 9);
  CDovoRibbonCategory* design = AddCategory(L"Design", 7);
  CDovoRibbonCategory* insert = AddCategory(L"Insert");
  CDovoRibbonCategory* preview = AddCategory(L"Preview");
  preview->m_bIsPrintPreview = TRUE;
  std::vector<CDovoRibbonCategory*> ordered;
  m_data.GetOrderedCategories({home, table, design, insert, preview}, ordered);
  // Categories without a context come first, then the contexts by rising number, so Design with 7
  // precedes Table with 9 although it was given later. The print preview category is left out.
  EXPECT_EQ(ordered, (std::vector<CDovoRibbonCategory*>{home, insert, design, table}));
  // The user's order counts within a context group: Insert passes Home, but the contextual
  // categories stay behind both.
  m_data.SetCategoryIndex(*insert, 0);
  m_data.GetOrderedCategories({home, table, design, insert, preview}, ordered);
  EXPECT_EQ(ordered, (std::vector<CDovoRibbonCategory*>{insert, home, design, table}));
  // A category without a position numbers them all again in the order given.
  CDovoRibbonCategory* review = AddCategory(L"Review");
  // Review has no position yet, so the numbering starts over from the list passed in, and Insert
  // loses the first place the user gave it.
  m_data.GetOrderedCategories({home, table, design, insert, review, preview}, ordered);
  EXPECT_EQ(ordered, (std::vector<CDovoRibbonCategory*>{home, insert, review, design, table}));
  EXPECT_EQ(m_data.GetCategoryIndex(*preview), -1);
}

TEST_F(RibbonCustomizationDataTest, MovingAnElementStaysWithinItsPanelsList) {
  // The target place is limited to the list. From 2 by -5 would be -3, so command 3 lands at 0;
  // from 1 by +5 would be 6, so command 2 lands at 3, the last place.
  const struct {
    const char* what;
    int from;
    int distance;
    std::vector<UINT> expected;
  } cases[] = {{"-5 from 2 goes to the front", 2, -5, {3, 1, 2, 4}},
               {"+5 from 1 goes to the end", 1, 5, {1, 3, 4, 2}},
               {"+1 from 1", 1, 1, {1, 3, 2, 4}},
               {"0 leaves it", 1, 0, {1, 2, 3, 4}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new bar for each row keeps the records of earlier rows out of the result.
    CDovoRibbonBar ribbon;
    CDovoRibbonCustomizationData& data = ribbon.GetCustomizationData();
    CDovoRibbonPanel* panel = AddPanel(ribbon.AddCategory(L"Home"), L"Mine", 4, TRUE);
    const std::vector<CDovoBaseRibbonElement*> elements = AddButtons(panel, {1, 2, 3, 4});
    // The record takes its elements from the panel, so the buttons are added before this call.
    data.AddCustomPanel(*panel, 0);
    EXPECT_TRUE(data.MoveElement(*elements[static_cast<size_t>(c.from)], c.distance));
    EXPECT_EQ(RecordCommands(*data.FindCustomPanel(*panel)), c.expected);
  }
}

TEST_F(RibbonCustomizationDataTest, AnElementOutsideThePanelsTheUserMadeHasNoRecord) {
  CDovoRibbonCategory* home = AddCategory(L"Home");
  CDovoRibbonPanel* designed = AddPanel(home, L"Clipboard", 1);
  CDovoBaseRibbonElement* paste = AddButtons(designed, {0xE125})[0];
  // A designed panel has no record of its elements, so the move is refused, the name is null and
  // the image is -1.
  EXPECT_FALSE(m_data.MoveElement(*paste, 1));
  EXPECT_EQ(m_data.GetElementName(*paste), nullptr);
  EXPECT_EQ(m_data.GetElementImage(*paste), -1);
  // In a panel the user made the record holds the text without mnemonic marks.
  CDovoRibbonPanel* mine = AddPanel(home, L"Mine", 2, TRUE);
  CDovoBaseRibbonElement* button = AddButtons(mine, {7})[0];
  m_data.AddCustomPanel(*mine, 1);
  EXPECT_STREQ(m_data.GetElementName(*button), L"Button");
  m_data.SetElementImage(*button, 5);
  EXPECT_EQ(m_data.GetElementImage(*button), 5);
}

TEST_F(RibbonCustomizationDataTest, PanelsTheUserMadeAreFoundAndRemovedByTheirCategoryAndOwnKey) {
  CDovoRibbonCategory* home = AddCategory(L"Home");
  CDovoRibbonCategory* view = AddCategory(L"View");
  // Both panels have own key 4 and hold command 1, so nothing but the category's key can tell
  // their records apart.
  CDovoRibbonPanel* homePanel = AddPanel(home, L"Home's", 4, TRUE);
  CDovoRibbonPanel* viewPanel = AddPanel(view, L"View's", 4, TRUE);
  AddButtons(homePanel, {1});
  CDovoBaseRibbonElement* viewButton = AddButtons(viewPanel, {1})[0];
  m_data.AddCustomPanel(*homePanel, 0);
  m_data.AddCustomPanel(*viewPanel, 0);
  ASSERT_NE(m_data.FindCustomPanel(*homePanel), m_data.FindCustomPanel(*viewPanel));
  // The button in View's panel is the one removed; the same command in Home's record has to
  // survive.
  m_data.RemoveCustomElement(*viewButton);
  EXPECT_EQ(RecordCommands(*m_data.FindCustomPanel(*homePanel)), std::vector<UINT>{1});
  m_data.RemoveCustomPanel(*viewPanel);
  EXPECT_EQ(m_data.FindCustomPanel(*viewPanel), nullptr);
  ASSERT_NE(m_data.FindCustomPanel(*homePanel), nullptr);
  EXPECT_EQ(m_data.FindCustomPanel(*homePanel)->m_strName, L"Home's");
}

// No call to AddCustomPanel is made here: AddCustomCategory takes the category's panels into its
// own record. Finding or removing such a panel must therefore go through the right category, since
// both panels have own key 4.
TEST_F(RibbonCustomizationDataTest, PanelsOfCategoriesTheUserMadeAreTheirCategorysOwn) {
  CDovoRibbonCategory* first = AddCategory(L"First");
  CDovoRibbonCategory* second = AddCategory(L"Second");
  CDovoRibbonPanel* firstPanel = AddPanel(first, L"First's", 4, TRUE);
  CDovoRibbonPanel* secondPanel = AddPanel(second, L"Second's", 4, TRUE);
  for (CDovoRibbonCategory* category : {first, second}) {
    category->m_bIsCustom = TRUE;
    m_data.AddCustomCategory(*category, 0, 0);
  }
  ASSERT_NE(m_data.FindCustomPanel(*secondPanel), nullptr);
  EXPECT_EQ(m_data.FindCustomPanel(*secondPanel)->m_strName, L"Second's");
  m_data.RemoveCustomPanel(*secondPanel);
  EXPECT_EQ(m_data.FindCustomPanel(*secondPanel), nullptr);
  ASSERT_NE(m_data.FindCustomPanel(*firstPanel), nullptr);
  EXPECT_EQ(m_data.FindCustomPanel(*firstPanel)->m_strName, L"First's");
}

TEST_F(RibbonCustomizationDataTest, AddingACategoryMovesTheOnesFromItsPlaceOn) {
  std::vector<CDovoRibbonCategory*> categories;
  for (LPCTSTR name : {L"A", L"B", L"C"}) categories.push_back(AddCategory(name));
  std::vector<CDovoRibbonCategory*> ordered;
  m_data.GetOrderedCategories(categories, ordered);
  CDovoRibbonCategory* mine = AddCategory(L"Mine", 3);
  mine->m_bIsCustom = TRUE;
  // Mine takes place 1, which moves B to 2 and C to 3 while A stays at 0.
  m_data.AddCustomCategory(*mine, 1, 3);
  categories.push_back(mine);
  EXPECT_EQ(CategoryPositions(categories), (std::vector<int>{0, 2, 3, 1}));
  EXPECT_NE(m_data.FindCustomCategory(mine->m_nKey), nullptr);
  m_data.RemoveCustomCategory(*mine);
  EXPECT_EQ(m_data.FindCustomCategory(mine->m_nKey), nullptr);
  // B and C move back to 1 and 2. The last entry is the removed category itself, which still
  // answers 1.
  EXPECT_EQ(CategoryPositions(categories), (std::vector<int>{0, 1, 2, 1}));
}

// Home is no user-made category, so its new name is kept apart and read back through
// GetCategoryName, while the new name of Mine goes into its own record.
TEST_F(RibbonCustomizationDataTest, NamesGoToTheUsersRecordWhenThereIsOne) {
  CDovoRibbonCategory* home = AddCategory(L"Home");
  CDovoRibbonCategory* mine = AddCategory(L"Mine", 5);
  mine->m_bIsCustom = TRUE;
  m_data.AddCustomCategory(*mine, 1, 5);
  m_data.SetCategoryName(*home, L"Start");
  m_data.SetCategoryName(*mine, L"My tab");
  CString name;
  ASSERT_TRUE(m_data.GetCategoryName(*home, name));
  EXPECT_EQ(name, L"Start");
  EXPECT_EQ(m_data.FindCustomCategory(mine->m_nKey)->m_strName, L"My tab");
  // The context can be changed for a user-made category alone, so the call for Home has no effect
  // and it still answers 0.
  m_data.SetCategoryContextID(*home, 8);
  m_data.SetCategoryContextID(*mine, 8);
  EXPECT_EQ(m_data.GetCategoryContextID(*home), 0U);
  EXPECT_EQ(m_data.GetCategoryContextID(*mine), 8U);
}

TEST_F(RibbonCustomizationDataTest, ClearingKeepsWhatTheUserMadeAndResettingMarksItsPanelsForDeletion) {
  CDovoRibbonCategory* home = AddCategory(L"Home");
  CDovoRibbonPanel* designed = AddPanel(home, L"Clipboard", 1);
  CDovoRibbonPanel* mine = AddPanel(home, L"Mine", 2, TRUE);
  m_data.ShowPanel(*designed, FALSE);
  m_data.SetCategoryName(*home, L"Start");
  m_data.AddCustomPanel(*mine, 0);
  // Undoes the hiding and the renaming but leaves the record of the user's own panel.
  m_data.ClearSettings();
  CString name;
  EXPECT_FALSE(m_data.IsPanelHidden(*designed));
  EXPECT_FALSE(m_data.GetCategoryName(*home, name));
  EXPECT_NE(m_data.FindCustomPanel(*mine), nullptr);
  // Goes further and drops that record too. The panel is merely flagged for deletion and not
  // destroyed here, which is why its flag can still be read afterwards.
  m_data.Reset(&m_ribbon);
  EXPECT_EQ(m_data.FindCustomPanel(*mine), nullptr);
  EXPECT_TRUE(mine->m_bPendingDelete);
  EXPECT_FALSE(designed->m_bPendingDelete);
}

}  // namespace
