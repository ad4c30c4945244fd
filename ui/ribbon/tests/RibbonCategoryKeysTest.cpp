/*
 * Sends keys to a category and follows where the focus goes, which button gets pressed and how far
 * the category scrolls. The fixture only fills the category, so a test using it must call LayOut
 * before it relies on positions: wide shows the buttons themselves, narrow collapses the panels to
 * their default buttons and brings in the scroll arrows. Tests set the focus by writing the flag
 * on an element, and the category then finds that element through GetFocused.
 */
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

// A button that counts the presses the keyboard gives it.
class CountingButton : public CDovoRibbonButton {
 public:
  using CDovoRibbonButton::CDovoRibbonButton;
  // The base class is not called, so a press is recorded without running a command.
  BOOL OnKey(BOOL bIsMenuKey) override {
    ++m_nPresses;
    m_bMenuKey = bIsMenuKey;
    return TRUE;
  }
  int m_nPresses = 0;
  // Starts as TRUE so that a later FALSE proves OnKey was called with it.
  BOOL m_bMenuKey = TRUE;
};

// Four panels of three large buttons, laid out wide enough for all of them
// or at a quarter of their collapsed width, so that they scroll.
class RibbonCategoryKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    for (int index = 0; index < 4; ++index) {
      CDovoRibbonPanel* panel = m_category.AddPanel(L"Panel");
      for (UINT id = 1; id <= 3; ++id) {
        panel->Add(std::make_unique<CountingButton>(id, L"Button", MakeIcon(32, RGB(0, 120, 0)), FALSE, nullptr, TRUE));
      }
    }
  }
  void LayOut(BOOL bNarrow) {
    const int width = bNarrow ? m_category.GetMinWidth(m_dc.get()) / 4 + 8 : 3000;
    m_category.m_rect = CRect(0, 0, width, 120);
    m_category.RecalcLayout(m_dc.get());
    // The right arrow is the sign of the layout wanted: it must be there when narrow and absent
    // when wide.
    ASSERT_EQ(m_category.GetScrollRight().GetRect().IsRectEmpty(), !bNarrow);
  }
  CDovoBaseRibbonElement* Element(int nPanel, int nIndex) const {
    return m_category.GetPanel(nPanel)->GetElement(nIndex);
  }
  CDovoBaseRibbonElement* DefaultButton(int nPanel) const { return &m_category.GetPanel(nPanel)->GetDefaultButton(); }
  // The last element that takes the focus where it stands.
  CDovoBaseRibbonElement* LastPlaced() const {
    std::vector<CDovoBaseRibbonElement*> visible;
    m_category.GetVisibleElements(visible);
    CDovoBaseRibbonElement* last = nullptr;
    for (CDovoBaseRibbonElement* element : visible) {
      // An element with an empty rect has no place on the shown part and is passed over. Later
      // matches replace earlier ones, and the result is null if none qualifies.
      if (element->IsTabStop() && !element->GetRect().IsRectEmpty()) last = element;
    }
    return last;
  }

  FixedTextMeasure m_measure;
  ScreenDC m_dc;
  CDovoRibbonCategory m_category;
};

TEST_F(RibbonCategoryKeysTest, WithoutAFocusOnlyTabAndTheArrowsAreUsed) {
  LayOut(FALSE);
  for (const UINT key : {UINT{VK_RETURN}, UINT{VK_SPACE}, UINT{'A'}, UINT{VK_ESCAPE}}) {
    EXPECT_FALSE(m_category.OnKey(key)) << key;
    EXPECT_EQ(m_category.GetFocused(), nullptr) << key;
  }
  // With nothing focused, Tab enters at the first button of the first panel.
  EXPECT_TRUE(m_category.OnKey(VK_TAB));
  EXPECT_EQ(m_category.GetFocused(), Element(0, 0));
}

TEST_F(RibbonCategoryKeysTest, AnArrowMovesTheFocusAndEnterPressesIt) {
  LayOut(FALSE);
  Element(0, 0)->m_bIsFocused = TRUE;
  Element(0, 0)->m_bIsHighlighted = TRUE;
  EXPECT_TRUE(m_category.OnKey(VK_RIGHT));
  EXPECT_EQ(m_category.GetFocused(), Element(0, 1));
  EXPECT_FALSE(Element(0, 0)->IsFocused());
  EXPECT_FALSE(Element(0, 0)->IsHighlighted());
  EXPECT_TRUE(m_category.OnKey(VK_RETURN));
  // The cast holds because SetUp adds nothing but counting buttons; a panel's default button must
  // not be cast this way.
  const auto* pressed = static_cast<CountingButton*>(Element(0, 1));
  EXPECT_EQ(pressed->m_nPresses, 1);
  EXPECT_FALSE(pressed->m_bMenuKey);
  EXPECT_EQ(static_cast<CountingButton*>(Element(0, 0))->m_nPresses, 0);
}

TEST_F(RibbonCategoryKeysTest, TheEndsAreTheOuterPanelsElements) {
  LayOut(FALSE);
  EXPECT_EQ(m_category.GetFirstVisibleElement(), Element(0, 0));
  EXPECT_EQ(m_category.GetLastVisibleElement(), Element(3, 2));
}

// Collapsed panels give their default buttons, and reaching an end scrolls there.
TEST_F(RibbonCategoryKeysTest, TheEndsOfAScrollingCategoryScrollIntoView) {
  LayOut(TRUE);
  // Asking for the last element is not a plain query: it scrolls to the right end, which is why
  // the arrow is gone afterwards. Asking for the first scrolls back to 0.
  EXPECT_EQ(m_category.GetLastVisibleElement(), DefaultButton(3));
  EXPECT_TRUE(m_category.GetScrollRight().GetRect().IsRectEmpty());
  EXPECT_GT(m_category.GetScrollOffset(), 0);
  EXPECT_EQ(m_category.GetFirstVisibleElement(), DefaultButton(0));
  EXPECT_EQ(m_category.GetScrollOffset(), 0);
  EXPECT_TRUE(m_category.GetScrollLeft().GetRect().IsRectEmpty());
}

TEST_F(RibbonCategoryKeysTest, TabOffTheShownEndScrollsOnOrJumpsBack) {
  LayOut(TRUE);
  CDovoBaseRibbonElement* last = LastPlaced();
  ASSERT_NE(last, nullptr);
  last->m_bIsFocused = TRUE;
  EXPECT_TRUE(m_category.OnKey(VK_TAB));
  // More panels lie to the right, so Tab spends this press on one scroll step of 50 and does not
  // move the focus.
  EXPECT_EQ(m_category.GetScrollOffset(), 50);
  EXPECT_EQ(m_category.GetFocused(), last) << "scrolling keeps the focus where it was";

  // The old focus is cleared by hand so that two elements are never focused at once.
  last->m_bIsFocused = FALSE;
  m_category.GetLastVisibleElement();
  ASSERT_TRUE(m_category.GetScrollRight().GetRect().IsRectEmpty());
  // LastPlaced has to be asked again, because the scroll to the end changed which elements have a
  // place. From here Tab has nowhere further to go and returns to the first panel.
  LastPlaced()->m_bIsFocused = TRUE;
  EXPECT_TRUE(m_category.OnKey(VK_TAB));
  EXPECT_EQ(m_category.GetFocused(), DefaultButton(0));
  EXPECT_EQ(m_category.GetScrollOffset(), 0);
}

// With no panels there is nothing to focus, so even Tab is left unused and both ends are null.
TEST_F(RibbonCategoryKeysTest, ACategoryWithoutPanelsTakesNoKey) {
  CDovoRibbonCategory empty;
  EXPECT_FALSE(empty.OnKey(VK_TAB));
  EXPECT_EQ(empty.GetFirstVisibleElement(), nullptr);
  EXPECT_EQ(empty.GetLastVisibleElement(), nullptr);
}

}  // namespace
