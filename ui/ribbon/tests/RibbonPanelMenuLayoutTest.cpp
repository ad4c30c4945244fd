/*
 * Lays out a panel in menu mode and reads back where its buttons landed, first unscrolled and then
 * scrolled. The fixture fills one panel with five buttons of different text lengths. A test calls
 * Reposition and then copies the element rectangles through Rects, so they must be fetched again
 * after another layout.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::ScreenDC;

}  // namespace

namespace {

// A popup's list of plain buttons, one a line.
class RibbonMenuListLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    m_panel.m_bMenuMode = TRUE;
    for (LPCTSTR text : {L"Cut", L"Paste Special", L"Copy", L"Find", L"Replace All"}) {
      m_panel.Add(std::make_unique<CDovoRibbonButton>(0x9500 + static_cast<UINT>(m_panel.GetCount()), text));
    }
  }

  std::vector<CRect> Rects() const {
    std::vector<CRect> rects;
    for (int index = 0; index < m_panel.GetCount(); ++index) rects.push_back(m_panel.GetElement(index)->GetRect());
    return rects;
  }

  FixedTextMeasure m_measure;
  CDovoRibbonPanel m_panel;
};

TEST_F(RibbonMenuListLayoutTest, EveryElementTakesTheRectanglesWidthOrInAnEmptyOneTheWidestElements) {
  ScreenDC dc;
  // An empty rectangle has no width to hand out, so the widest element sets it. The copies are
  // taken before the loop below changes the elements, so they show this layout alone.
  m_panel.Reposition(dc.get(), CRect(0, 0, 0, 0));
  std::vector<CRect> rects = Rects();
  int widest = 0;
  for (int index = 0; index < m_panel.GetCount(); ++index) {
    m_panel.GetElement(index)->SetTextAlwaysOnRight(TRUE);
    widest = std::max(widest, static_cast<int>(m_panel.GetElement(index)->GetSize(dc.get()).cx));
  }
  ASSERT_GT(widest, 40);
  for (const CRect& rect : rects) EXPECT_EQ(widest, rect.Width());

  // The rectangle is 50 - 10 = 40 wide; since the widest element exceeds 40, the widths below are
  // imposed, not measured.
  m_panel.Reposition(dc.get(), CRect(10, 20, 50, 400));
  rects = Rects();
  for (size_t index = 0; index < rects.size(); ++index) {
    EXPECT_EQ(10, rects[index].left) << index;
    EXPECT_EQ(40, rects[index].Width()) << index << ": narrower than the element, still the rectangle's width";
    if (index > 0) {
      EXPECT_EQ(rects[index - 1].bottom, rects[index].top) << index;
    }
  }
}

TEST_F(RibbonMenuListLayoutTest, AListScrolledToAnElementPutsItAtTheTop) {
  ScreenDC dc;
  // The position counts elements, not pixels: 3 puts the fourth button at the rectangle's top, 20.
  m_panel.m_nScrollPosition = 3;
  m_panel.Reposition(dc.get(), CRect(0, 20, 100, 60));
  const std::vector<CRect> rects = Rects();
  EXPECT_EQ(20, rects[3].top);
  for (int index = 0; index < 3; ++index) EXPECT_LE(rects[static_cast<size_t>(index)].bottom, 20) << index;
  EXPECT_TRUE(m_panel.m_bNeedsScrolling) << "the last element reaches below the rectangle";
}

}  // namespace
