/*
 * Applies a customization record to a ribbon category and checks what the category takes from it.
 * Each test fills m_record, passes it to ApplyCustomization on m_mine and then reads the context,
 * the visibility, the tab colour or the panels that remain. What the record may change depends on
 * whether the category and its panels are marked as made by the user, so the tests set those marks
 * first.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

constexpr UINT kPaste = 101;
constexpr UINT kContext = 7;
constexpr int kContextColor = 3;

// The key ties the record to a user's panel with the same custom key; the commands are what that
// panel is to hold.
CDovoRibbonCustomPanel PanelRecord(int key, std::vector<UINT> commands) {
  CDovoRibbonCustomPanel record;
  record.m_nKey = key;
  for (UINT command : commands) {
    CDovoRibbonCustomElement element;
    element.m_uiID = command;
    record.m_arElements.push_back(element);
  }
  return record;
}

// A ribbon with a context of its own colour, a designed category holding
// the command the user's panels copy, and the user's category.
class RibbonCategoryCustomization : public testing::Test {
 protected:
  void SetUp() override {
    m_ribbon.AddContextCategory(L"Table", L"Table tools", kContext, kContextColor);
    m_ribbon.AddCategory(L"Home")->AddPanel(L"Clipboard")->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"Paste"));
    m_mine = m_ribbon.AddCategory(L"Mine");
    m_mine->m_bIsCustom = TRUE;
  }
  CDovoRibbonPanel* AddPanel(LPCTSTR name, int key, BOOL userMade, BOOL pendingDelete = FALSE) {
    CDovoRibbonPanel* panel = m_mine->AddPanel(name);
    panel->m_nID = key;
    // A designed panel has its key in m_nID only. Its custom key of -1 keeps it from passing for a
    // user's panel when a record happens to have the same number.
    panel->m_nCustomKey = userMade ? key : -1;
    panel->m_bIsUserCreated = userMade;
    panel->m_bPendingDelete = pendingDelete;
    return panel;
  }
  std::vector<CString> PanelNames() const {
    std::vector<CString> names;
    for (int index = 0; index < m_mine->GetPanelCount(); ++index) names.push_back(m_mine->GetPanel(index)->GetName());
    return names;
  }

  CDovoRibbonBar m_ribbon;
  CDovoRibbonCategory* m_mine = nullptr;
  CDovoRibbonCustomCategory m_record;
};

TEST_F(RibbonCategoryCustomization, TheUsersCategoryTakesItsRecordsContextAndTheContextsColour) {
  const struct {
    UINT context;
    BOOL visible;
    int color;
  } cases[] = {{kContext, FALSE, kContextColor}, {0, TRUE, 0}};
  // Both rows run on the same category, so the second also shows that context 0 undoes the first:
  // hidden with colour 3 becomes visible with colour 0.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.context);
    m_record.m_uiContextID = test.context;
    m_mine->ApplyCustomization(m_record);
    EXPECT_EQ(m_mine->m_uiContextID, test.context);
    EXPECT_EQ(m_mine->IsVisible(), test.visible);
    EXPECT_EQ(m_mine->GetTabColor(), test.color);
  }
}

TEST_F(RibbonCategoryCustomization, ADesignedCategoryKeepsItsOwnContext) {
  // Without the custom mark the category ignores the context in the record and stays visible.
  m_mine->m_bIsCustom = FALSE;
  m_record.m_uiContextID = kContext;
  m_mine->ApplyCustomization(m_record);
  EXPECT_EQ(m_mine->m_uiContextID, 0U);
  EXPECT_TRUE(m_mine->IsVisible());
}

// The user's panels keep their place only with a record and without a mark
// for deletion; designed panels always stay.
TEST_F(RibbonCategoryCustomization, ThePanelsTheUserMadeFollowTheirRecords) {
  AddPanel(L"Designed", 1, FALSE);
  CDovoRibbonPanel* kept = AddPanel(L"Kept", 2, TRUE);
  AddPanel(L"No record", 3, TRUE);
  AddPanel(L"Deleted", 4, TRUE, TRUE);
  AddPanel(L"Designed, deleted", 5, FALSE, TRUE);
  // Panel 1 stays without a record and panel 2 stays through its own. Panel 3 goes for want of a
  // record, and panels 4 and 5 go because of their deletion marks, although both have records.
  m_record.m_arPanels = {PanelRecord(2, {kPaste}), PanelRecord(4, {kPaste}), PanelRecord(5, {})};
  m_mine->ApplyCustomization(m_record);
  EXPECT_EQ(PanelNames(), (std::vector<CString>{L"Designed", L"Kept"}));
  // The panel was added empty, so its one button can only have come from the record.
  ASSERT_EQ(kept->GetCount(), 1);
  EXPECT_EQ(kept->GetElement(0)->GetID(), kPaste);
}

}  // namespace
