/*
 * Checks how ApplyCustomization fills a panel from a customization record. The fixture builds a
 * ribbon with two categories and a record of three commands; each test then applies that record to
 * the same panel and compares what the panel holds with the ribbon's own elements. The panel's
 * m_bIsUserCreated flag decides whether the record takes effect. The raw pointers the fixture
 * keeps point into m_ribbon.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

constexpr UINT kPaste = 101;
constexpr UINT kCut = 102;
constexpr UINT kNowhere = 999;

CDovoRibbonCustomElement Record(UINT id, const wchar_t* name, int image) {
  CDovoRibbonCustomElement record;
  record.m_uiID = id;
  record.m_strName = name;
  record.m_nCustomIcon = image;
  return record;
}

// A ribbon whose first category holds the user's panel and another user
// panel's copy of a command, and whose second holds the commands themselves.
class RibbonPanelCustomization : public testing::Test {
 protected:
  // "Mine" comes before "Home", so a search that took the first kCut it met would stop at a copy
  // and not at m_cut.
  void SetUp() override {
    CDovoRibbonCategory* mine = m_ribbon.AddCategory(L"Mine");
    auto otherCopy = std::make_unique<CDovoRibbonButton>(kCut, L"Other");
    otherCopy->SetDescription(L"another user's copy");
    otherCopy->SetCustom();
    mine->AddPanel(L"Other panel")->Add(std::move(otherCopy));
    m_mine = mine->AddPanel(L"My panel");
    // Not marked custom and given no description: if this button served as the source for kCut,
    // the new copy would lack the text "Cuts".
    m_mine->Add(std::make_unique<CDovoRibbonButton>(kCut, L"Old"));
    CDovoRibbonPanel* clipboard = m_ribbon.AddCategory(L"Home")->AddPanel(L"Clipboard");
    clipboard->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"Paste"));
    clipboard->Add(std::make_unique<CDovoRibbonButton>(kCut, L"Cut"));
    m_paste = clipboard->GetElement(0);
    m_cut = clipboard->GetElement(1);
    m_paste->SetDescription(L"Pastes");
    m_cut->SetDescription(L"Cuts");
    // The unknown command stands in the middle, so skipping it must close the gap: three records
    // give two elements, with Cut at index 1.
    m_record.m_arElements = {Record(kPaste, L"My Paste", 3), Record(kNowhere, L"Gone", 0), Record(kCut, L"Snip", -1)};
  }

  CDovoRibbonBar m_ribbon;
  CDovoRibbonPanel* m_mine = nullptr;
  CDovoBaseRibbonElement* m_paste = nullptr;
  CDovoBaseRibbonElement* m_cut = nullptr;
  CDovoRibbonCustomPanel m_record;
};

// Custom copies of the ribbon's own elements, with the user's texts and
// images; a command the ribbon lacks gives nothing.
TEST_F(RibbonPanelCustomization, AUserPanelTakesCopiesOfTheCommandsItsRecordLists) {
  m_mine->m_bIsUserCreated = TRUE;
  // The second round starts from a panel that already holds the copies: the count must stay 2
  // rather than grow to 4.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    m_mine->ApplyCustomization(m_ribbon, m_record);
    ASSERT_EQ(m_mine->GetCount(), 2);
    const struct {
      CDovoBaseRibbonElement* source;
      const wchar_t* text;
      int image;
    } expected[] = {{m_paste, L"My Paste", 3}, {m_cut, L"Snip", -1}};
    for (int index = 0; index < 2; ++index) {
      CDovoBaseRibbonElement* element = m_mine->GetElement(index);
      EXPECT_NE(element, expected[index].source) << index;
      EXPECT_EQ(element->GetID(), expected[index].source->GetID()) << index;
      EXPECT_EQ(element->GetText(), CString(expected[index].text)) << index;
      EXPECT_EQ(element->GetDescription(), expected[index].source->GetDescription())
          << index << " copies the ribbon's own";
      EXPECT_EQ(element->GetCustomImageIndex(), expected[index].image) << index;
      EXPECT_TRUE(element->IsCustom()) << index;
      EXPECT_EQ(element->GetParentPanel(), m_mine) << index;
    }
    // The ribbon still finds its own elements, not the user's copies of them.
    EXPECT_EQ(m_ribbon.FindByID(kCut, FALSE, TRUE, TRUE), m_cut);
    EXPECT_EQ(m_cut->GetText(), CString(L"Cut"));
  }
}

TEST_F(RibbonPanelCustomization, APanelTheUserDidNotMakeKeepsItsElements) {
  // Comparing the pointer, not the ID, shows that the button was left alone and not replaced by an
  // equal one.
  CDovoBaseRibbonElement* old = m_mine->GetElement(0);
  m_mine->ApplyCustomization(m_ribbon, m_record);
  ASSERT_EQ(m_mine->GetCount(), 1);
  EXPECT_EQ(m_mine->GetElement(0), old);
}

}  // namespace
