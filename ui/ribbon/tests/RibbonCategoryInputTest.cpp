/*
 * Sends mouse input straight to tabs and categories, with no real pointer involved. The tab tests
 * depend on time, since a double-click that closely follows an activation is treated differently
 * from a later one. The mouse tests use a category too narrow for its panels, so that it shows
 * scroll arrows. Pressing an arrow scrolls and lays the category out again, which can make either
 * arrow appear or vanish, so the tests read the rects afresh after a step.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"
#include "ui/ribbon/tests/TwoCategoryRibbonTest.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::MakeIcon;
using ribbontest::ScreenDC;

class RibbonTabDoubleClickTest : public ribbontest::TwoCategoryRibbonTest {
 protected:
  // Lets the double-click time pass since the last activation.
  static void WaitOutDoubleClick() { ::Sleep(::GetDoubleClickTime() + 50); }
};

TEST_F(RibbonTabDoubleClickTest, TheClickThatActivatesATabDoesNotMinimizeTheRibbon) {
  // This button-down activates the tab, and the double-click sent right after it is the second
  // half of the same gesture. Acting on it would minimize the ribbon for a user who only wanted to
  // change tabs.
  m_view->GetTab().OnLButtonDown(CPoint(0, 0));
  ASSERT_EQ(m_ribbon.GetActiveCategory(), m_view);
  EXPECT_TRUE(m_view->IsActive());
  EXPECT_FALSE(m_home->IsActive());
  m_view->GetTab().OnLButtonDblClk(CPoint(0, 0));
  EXPECT_FALSE(m_ribbon.IsMinimized());
}

TEST_F(RibbonTabDoubleClickTest, ALaterDoubleClickOnTheActiveTabMinimizesAndRestores) {
  // A recent activation would make the tab ignore the double-click. No wait is needed before the
  // second one, because minimizing does not count as an activation.
  WaitOutDoubleClick();
  m_home->GetTab().OnLButtonDblClk(CPoint(0, 0));
  EXPECT_TRUE(m_ribbon.IsMinimized());
  m_home->GetTab().OnLButtonDblClk(CPoint(0, 0));
  EXPECT_FALSE(m_ribbon.IsMinimized());
}

TEST_F(RibbonTabDoubleClickTest, AnInactiveTabIgnoresADoubleClick) {
  // With the time passed, only the tab being inactive can explain why nothing happens.
  WaitOutDoubleClick();
  m_view->GetTab().OnLButtonDblClk(CPoint(0, 0));
  EXPECT_FALSE(m_ribbon.IsMinimized());
}

// A category of four panels of three large buttons, laid out at a quarter
// of their collapsed width so that it scrolls.
class RibbonCategoryMouseTest : public testing::Test {
 protected:
  void SetUp() override {
    for (int index = 0; index < 4; ++index) {
      CDovoRibbonPanel* panel = m_category.AddPanel(L"Panel");
      for (UINT id = 1; id <= 3; ++id) {
        panel->Add(
            std::make_unique<CDovoRibbonButton>(id, L"Button", MakeIcon(32, RGB(0, 120, 0)), FALSE, nullptr, TRUE));
      }
    }
    // The 8 makes up for the margin of 4 on each side: a minimal width of 400 would give a rect
    // 108 wide with 100 inside, a quarter of what the collapsed panels need.
    const int width = m_category.GetMinWidth(m_dc.get()) / 4 + 8;
    m_category.m_rect = CRect(0, 0, width, 120);
    m_category.RecalcLayout(m_dc.get());
    // Without a right arrow the tests would have nothing to press; a fatal failure here keeps the
    // test body from running.
    ASSERT_FALSE(Right().IsRectEmpty());
  }
  CRect Left() const { return const_cast<CDovoRibbonCategory&>(m_category).GetScrollLeft().GetRect(); }
  CRect Right() const { return const_cast<CDovoRibbonCategory&>(m_category).GetScrollRight().GetRect(); }
  // A point inside the first panel that no arrow covers.
  CPoint InFirstPanel() const {
    const CRect panel = m_category.GetPanel(0)->GetRect();
    // The left arrow can cover the start of the panel, so the point begins at whichever edge lies
    // further right, then goes 2 pixels in.
    return CPoint(std::max(panel.left, Left().right) + 2, panel.CenterPoint().y);
  }

  FixedTextMeasure m_measure;
  ScreenDC m_dc;
  CDovoRibbonCategory m_category;
};

TEST_F(RibbonCategoryMouseTest, AButtonDownOnAnArrowScrollsAtOnceAndStopsWhenTheArrowGoes) {
  const CPoint onRight = Right().CenterPoint();
  EXPECT_EQ(m_category.OnLButtonDown(onRight), &m_category.GetScrollRight());
  EXPECT_EQ(m_category.GetScrollOffset(), 50);
  EXPECT_FALSE(Left().IsRectEmpty());
  // Each table entry holds down one arrow until it goes.
  struct {
    CDovoRibbonCategoryScroll& arrow;
    const char* name;
  } const arrows[] = {{m_category.GetScrollRight(), "right"}, {m_category.GetScrollLeft(), "left"}};
  // The order matters: the right arrow is worked to its end first, which leaves the left one a
  // full way back, down to offset 0.
  for (const auto& test : arrows) {
    const CPoint onArrow = test.arrow.GetRect().CenterPoint();
    // Starting with the arrow itself makes the null check below fail if the loop never runs.
    CDovoBaseRibbonElement* last = &test.arrow;
    // The limit of 100 steps turns an arrow that never goes into a failure instead of an endless
    // loop.
    for (int steps = 0; !test.arrow.GetRect().IsRectEmpty() && steps < 100; ++steps) {
      // The returned element is the one whose press goes on repeating, so it must be the arrow for
      // as long as the arrow is shown.
      last = m_category.OnLButtonDown(onArrow);
      if (!test.arrow.GetRect().IsRectEmpty()) {
        EXPECT_EQ(last, &test.arrow) << test.name;
      }
    }
    EXPECT_TRUE(test.arrow.GetRect().IsRectEmpty()) << test.name;
    EXPECT_EQ(last, nullptr) << test.name << ": the step that took the arrow away starts no repeat";
    EXPECT_FALSE(test.arrow.OnAutoRepeat()) << test.name << ": a repeat without the arrow moves nothing";
  }
  EXPECT_EQ(m_category.GetScrollOffset(), 0);
}

TEST_F(RibbonCategoryMouseTest, TheMouseOnAnArrowHighlightsNoPanelAndLeavingItHighlightsOne) {
  m_category.OnMouseMove(Right().CenterPoint());
  EXPECT_TRUE(m_category.GetScrollRight().IsHighlighted());
  for (int index = 0; index < m_category.GetPanelCount(); ++index) {
    EXPECT_FALSE(m_category.GetPanel(index)->IsHighlighted()) << index;
  }
  m_category.OnMouseMove(InFirstPanel());
  EXPECT_FALSE(m_category.GetScrollRight().IsHighlighted());
  EXPECT_TRUE(m_category.GetPanel(0)->IsHighlighted());
  // With null as the panel the highlight is taken away even though the point lies inside panel 0,
  // and the call returns that panel.
  EXPECT_EQ(m_category.HighlightPanel(nullptr, InFirstPanel()), m_category.GetPanel(0));
  EXPECT_FALSE(m_category.GetPanel(0)->IsHighlighted());
}

TEST_F(RibbonCategoryMouseTest, CancelModeLeavesNoPanelHighlighted) {
  m_category.OnMouseMove(InFirstPanel());
  ASSERT_TRUE(m_category.GetPanel(0)->IsHighlighted());
  m_category.OnCancelMode();
  for (int index = 0; index < m_category.GetPanelCount(); ++index) {
    EXPECT_FALSE(m_category.GetPanel(index)->IsHighlighted()) << index;
  }
}

TEST_F(RibbonCategoryMouseTest, ACopysTabAndArrowsActOnTheCopy) {
  m_category.SetName(L"&Home");
  m_category.GetTab().SetDescription(L"Everyday commands");
  CDovoRibbonCategory copy;
  copy.CopyFrom(m_category);
  EXPECT_EQ(copy.GetTab().GetDescription(), L"Everyday commands");
  EXPECT_EQ(copy.GetTab().GetKeys(), L"H");
  for (CDovoBaseRibbonElement* element : {static_cast<CDovoBaseRibbonElement*>(&copy.GetTab()),
                                          static_cast<CDovoBaseRibbonElement*>(&copy.GetScrollLeft()),
                                          static_cast<CDovoBaseRibbonElement*>(&copy.GetScrollRight())}) {
    // The qualified name bypasses virtual dispatch, so an override in the tab or arrow class
    // cannot answer in place of the base class. A parent still pointing at the source would make
    // the copy's arrows scroll the wrong category.
    EXPECT_EQ(element->CDovoBaseRibbonElement::GetParentCategory(), &copy);
  }
  // The copied arrows must also keep their directions, or the two would change roles.
  EXPECT_TRUE(copy.GetScrollLeft().IsLeftScroll());
  EXPECT_FALSE(copy.GetScrollRight().IsLeftScroll());
}

TEST_F(RibbonCategoryMouseTest, HitTestFindsTheArrowsBeforeThePanels) {
  EXPECT_EQ(m_category.HitTest(Right().CenterPoint()), &m_category.GetScrollRight());
  EXPECT_EQ(m_category.HitTestScrollButtons(InFirstPanel()), nullptr);
  EXPECT_EQ(m_category.GetPanelFromPoint(InFirstPanel()), m_category.GetPanel(0));
  EXPECT_EQ(m_category.GetPanelFromPoint(CPoint(-5, -5)), nullptr);
}

}  // namespace
