#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::MakeIcon;
using ribbontest::ScreenDC;

// A shown frame with a ribbon of two categories, Home and View; Home is active.
class RibbonTabDoubleClickTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(m_ribbon.Create(m_frame));
    m_home = m_ribbon.AddCategory(L"Home");
    m_view = m_ribbon.AddCategory(L"View");
    m_home->AddPanel(L"Clipboard")->Add(std::make_unique<CDovoRibbonButton>(0xE125, L"Paste"));
    m_view->AddPanel(L"Zoom")->Add(std::make_unique<CDovoRibbonButton>(0xE126, L"Zoom"));
    ASSERT_EQ(m_ribbon.GetActiveCategory(), m_home);
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }
  // Lets the double-click time pass since the last activation.
  static void WaitOutDoubleClick() { ::Sleep(::GetDoubleClickTime() + 50); }

  SandboxedApplication m_application;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

TEST_F(RibbonTabDoubleClickTest, TheClickThatActivatesATabDoesNotMinimizeTheRibbon) {
  m_view->GetTab().OnLButtonDown(CPoint(0, 0));
  ASSERT_EQ(m_ribbon.GetActiveCategory(), m_view);
  EXPECT_TRUE(m_view->IsActive());
  EXPECT_FALSE(m_home->IsActive());
  m_view->GetTab().OnLButtonDblClk(CPoint(0, 0));
  EXPECT_FALSE(m_ribbon.IsMinimized());
}

TEST_F(RibbonTabDoubleClickTest, ALaterDoubleClickOnTheActiveTabMinimizesAndRestores) {
  WaitOutDoubleClick();
  m_home->GetTab().OnLButtonDblClk(CPoint(0, 0));
  EXPECT_TRUE(m_ribbon.IsMinimized());
  m_home->GetTab().OnLButtonDblClk(CPoint(0, 0));
  EXPECT_FALSE(m_ribbon.IsMinimized());
}

TEST_F(RibbonTabDoubleClickTest, AnInactiveTabIgnoresADoubleClick) {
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
    const int width = m_category.GetMinWidth(m_dc.get()) / 4 + 8;
    m_category.m_rect = CRect(0, 0, width, 120);
    m_category.RecalcLayout(m_dc.get());
    ASSERT_FALSE(Right().IsRectEmpty());
  }
  CRect Left() const { return const_cast<CDovoRibbonCategory&>(m_category).GetScrollLeft().GetRect(); }
  CRect Right() const { return const_cast<CDovoRibbonCategory&>(m_category).GetScrollRight().GetRect(); }
  // A point inside the first panel that no arrow covers.
  CPoint InFirstPanel() const {
    const CRect panel = m_category.GetPanel(0)->GetRect();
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
  for (const auto& test : arrows) {
    const CPoint onArrow = test.arrow.GetRect().CenterPoint();
    CDovoBaseRibbonElement* last = &test.arrow;
    for (int steps = 0; !test.arrow.GetRect().IsRectEmpty() && steps < 100; ++steps) {
      last = m_category.OnLButtonDown(onArrow);
      if (!test.arrow.GetRect().IsRectEmpty()) EXPECT_EQ(last, &test.arrow) << test.name;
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
    EXPECT_EQ(element->CDovoBaseRibbonElement::GetParentCategory(), &copy);
  }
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
