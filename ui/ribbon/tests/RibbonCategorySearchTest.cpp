/*
 * Checks how a ribbon category finds elements by command ID and how it scrolls panels into view.
 * The fixture gives one command to two panel buttons and a hidden element, so the pointer a search
 * returns shows where it looked first. The search tests compare results with pointers kept from
 * SetUp. The last test lays out its own category too narrow and has EnsureVisible go to the far
 * end and back.
 */
#include <afxtempl.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::MakeIcon;
using ribbontest::ScreenDC;

constexpr UINT kPaste = 0xE125;
constexpr UINT kFormat = 0x8001;
constexpr UINT kLaunch = 0x8002;

// Two panels: Clipboard (Paste, and a launch button) and Font (Format and
// a second Paste); Paste is kept as a hidden element as well.
class RibbonCategorySearchTest : public testing::Test {
 protected:
  void SetUp() override {
    m_clipboard = m_category.AddPanel(L"Clipboard");
    m_clipboard->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"Paste"));
    m_clipboard->GetLaunchButton().SetID(kLaunch);
    m_font = m_category.AddPanel(L"Font");
    m_font->Add(std::make_unique<CDovoRibbonButton>(kFormat, L"Format"));
    m_font->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"Paste Special"));
    auto hidden = std::make_unique<CDovoRibbonButton>(kPaste, L"Paste");
    // Taken before the move below, which leaves the unique_ptr null.
    m_hidden = hidden.get();
    m_category.AddHidden(std::move(hidden));
  }

  CDovoRibbonCategory m_category;
  CDovoRibbonPanel* m_clipboard = nullptr;
  CDovoRibbonPanel* m_font = nullptr;
  CDovoBaseRibbonElement* m_hidden = nullptr;
};

TEST_F(RibbonCategorySearchTest, FindByIdLooksAtTheHiddenElementsFirstUnlessToldToSkipThem) {
  EXPECT_EQ(m_hidden->GetParentCategory(), &m_category);
  EXPECT_EQ(m_category.FindByID(kPaste), m_hidden);
  // TRUE passes over the hidden list, so the first panel's Paste is found, ahead of Paste Special
  // in the second.
  EXPECT_EQ(m_category.FindByID(kPaste, TRUE), m_clipboard->GetElement(0));
  EXPECT_EQ(m_category.FindByID(kFormat, TRUE), m_font->GetElement(0));
}

TEST_F(RibbonCategorySearchTest, PanelsAnswerForTheirLaunchAndDefaultButtons) {
  EXPECT_EQ(m_category.FindByID(kLaunch), &m_clipboard->GetLaunchButton());
  const UINT collapsed = m_font->GetDefaultButton().GetID();
  EXPECT_EQ(m_category.FindByID(collapsed), &m_font->GetDefaultButton());
  EXPECT_EQ(m_category.FindPanelWithElem(m_font->GetElement(1)), m_font);
  // The hidden element has the category as its parent but sits in no panel, hence null.
  EXPECT_EQ(m_category.FindPanelWithElem(m_hidden), nullptr);
}

TEST_F(RibbonCategorySearchTest, ListsGiveThePanelsMatchesThenTheHiddenOnes) {
  std::vector<CDovoBaseRibbonElement*> byId;
  m_category.GetElementsByID(kPaste, byId);
  // The order is panels first and the hidden element last, the reverse of FindByID's preference.
  EXPECT_EQ(byId, (std::vector<CDovoBaseRibbonElement*>{m_clipboard->GetElement(0), m_font->GetElement(1), m_hidden}));

  CList<UINT, UINT> hiddenOnly;
  m_category.GetItemIDsList(hiddenOnly, TRUE);
  // ASSERT stops the test here, since GetHead must not be called on an empty CList.
  ASSERT_EQ(hiddenOnly.GetCount(), 1);
  EXPECT_EQ(hiddenOnly.GetHead(), kPaste);
  CList<UINT, UINT> all;
  m_category.GetItemIDsList(all);
  EXPECT_NE(all.Find(kFormat), nullptr);
  EXPECT_NE(all.Find(kPaste), nullptr);
}

// Six panels of one large button laid out a third as wide as they need collapsed.
TEST(RibbonCategoryEnsureVisibleTest, ScrollsAnElementOfAPanelOutOfViewBackIn) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  std::vector<CDovoBaseRibbonElement*> buttons;
  for (int index = 0; index < 6; ++index) {
    auto button = std::make_unique<CDovoRibbonButton>(static_cast<UINT>(index + 1), L"Button",
                                                      MakeIcon(32, RGB(0, 120, 0)), FALSE, nullptr, TRUE);
    buttons.push_back(button.get());
    category.AddPanel(L"Panel")->Add(std::move(button));
  }
  // The 8 makes up for the 4-pixel margins taken off in inner: a minimum width of 300 gives 108,
  // and inner runs from 4 to 104.
  category.m_rect = CRect(0, 0, category.GetMinWidth(dc.get()) / 3 + 8, 120);
  category.RecalcLayout(dc.get());
  const CRect inner(category.m_rect.left + 4, 0, category.m_rect.right - 4, 0);
  // The table walks to the last panel, then back to the first.
  for (int index : {5, 0}) {
    CDovoRibbonPanel* panel = category.GetPanel(index);
    // A panel scrolled out of view has an empty rectangle. For panel 0 this holds because the pass
    // for panel 5 has scrolled the row, so the order 5, 0 matters.
    ASSERT_TRUE(panel->GetRect().IsRectEmpty()) << index << " starts out of view";
    category.EnsureVisible(buttons[static_cast<size_t>(index)]);
    EXPECT_FALSE(panel->GetRect().IsRectEmpty()) << index;
    if (index == 5) {
      EXPECT_LE(panel->GetRect().right, inner.right) << index;
    }
    if (index == 0) {
      EXPECT_GE(panel->GetRect().left, inner.left) << index;
    }
  }
}

}  // namespace
