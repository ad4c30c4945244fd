/*
 * Checks how a category fits its panels into a given width, how it scrolls when even collapsed
 * panels do not fit, and what its names and copies carry. A helper builds identical panels and
 * computes the exact width a chosen set of steps needs; laying out at that width shows which panel
 * the category chose to reduce. Since the panels are alike, only their order or a collapse order
 * can decide between them. The copy tests compare a customization copy with a full one and end by
 * resolving what customization added.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::MakeIcon;
using ribbontest::ScreenDC;

// A category of identical panels of three large buttons: each has the
// steps large, intermediate and collapsed.
class Category {
 public:
  static constexpr int kHeight = 120;

  explicit Category(int panels) {
    for (int index = 0; index < panels; ++index) {
      CDovoRibbonPanel* panel = m_category.AddPanel(L"Panel");
      for (UINT id = 1; id <= 3; ++id) {
        panel->Add(
            std::make_unique<CDovoRibbonButton>(id, L"Button", MakeIcon(32, RGB(0, 120, 0)), FALSE, nullptr, TRUE));
      }
    }
  }
  // Lays the category out with an inner width (the rect less 4 on each side).
  void Layout(int innerWidth) {
    // Adding 8 restores the margins, so callers can give the width the panels really get: 60 makes
    // a rect 68 wide.
    m_category.m_rect = CRect(0, 0, innerWidth + 8, kHeight);
    m_category.RecalcLayout(m_dc.get());
  }
  CDovoRibbonCategory& get() { return m_category; }
  int MinWidth() { return m_category.GetMinWidth(m_dc.get()); }
  CDovoRibbonPanel& panel(int index) { return *m_category.GetPanel(index); }
  // The width panels take side by side at the given steps.
  int Width(const std::vector<int>& steps) {
    int width = 0;
    for (size_t index = 0; index < steps.size(); ++index) {
      CDovoRibbonPanel& p = panel(static_cast<int>(index));
      // Each panel takes its width at that step, its margin on both sides and one gap, the last
      // panel included: a width of 100 with a margin of 3 comes to 108. The steps index the
      // widths, so the category must have been laid out before.
      width += p.GetWidths()[static_cast<size_t>(steps[index])] + 2 * p.m_nXMargin + kGap;
    }
    return width;
  }
  std::vector<int> Steps() {
    std::vector<int> steps;
    for (int index = 0; index < m_category.GetPanelCount(); ++index) steps.push_back(panel(index).GetCurrentStep());
    return steps;
  }
  // Has to match the gap the category itself leaves, or the widths computed here would no longer
  // fall exactly on a step.
  static constexpr int kGap = 2;

 private:
  FixedTextMeasure m_measure;
  ScreenDC m_dc;
  CDovoRibbonCategory m_category;
};

TEST(RibbonCategoryLayoutTest, AnInnerWidthOfTheMinimalWidthCollapsesEveryPanel) {
  Category category(3);
  // A roomy layout first shows the panels at full size, with three widths each, so the collapse
  // that follows is a real change.
  category.Layout(2000);
  ASSERT_EQ(category.panel(0).GetWidths().size(), 3u);
  for (int index = 0; index < 3; ++index) EXPECT_FALSE(category.panel(index).IsCollapsed()) << index;
  EXPECT_EQ(category.Steps(), (std::vector<int>{0, 0, 0}));

  const int minimal = category.MinWidth();
  category.Layout(minimal);
  for (int index = 0; index < 3; ++index) EXPECT_TRUE(category.panel(index).IsCollapsed()) << index;
}

// With as many steps left in each, the later panel gives way first.
TEST(RibbonCategoryLayoutTest, OnATieTheLaterPanelReducesFirst) {
  Category category(2);
  // Gives the panels their widths, which Width reads on the next line.
  category.Layout(2000);
  category.Layout(category.Width({0, 1}));
  EXPECT_EQ(category.Steps(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(category.panel(1).IsCollapsed());
  // At {0, 1} the first panel has two steps left and the second only one, so the first gives way
  // next and the result is {1, 1}, not {0, 2}.
  category.Layout(category.Width({1, 1}));
  EXPECT_EQ(category.Steps(), (std::vector<int>{1, 1}));
}

TEST(RibbonCategoryLayoutTest, ACollapseOrderCollapsesItsPanelAtOnceThenStepsTheNext) {
  Category category(3);
  category.Layout(2000);
  // The -1 after panel 2 makes it collapse at once instead of going down one step; the 0 then
  // takes panel 0 down a single step, which gives {1, 0, 2}.
  category.get().SetCollapseOrder({2, -1, 0});
  category.Layout(category.Width({1, 0, 2}));
  EXPECT_TRUE(category.panel(2).IsCollapsed());
  EXPECT_EQ(category.panel(0).GetCurrentStep(), 1);
  EXPECT_EQ(category.panel(1).GetCurrentStep(), 0);
  EXPECT_FALSE(category.panel(0).IsCollapsed());

  // Not enough after the order: the default reduction starts again from the widest.
  category.Layout(category.Width({1, 1, 2}));
  // From {0, 0, 0} the default goes through {0, 0, 1}, {0, 1, 1} and {1, 1, 1} to {1, 1, 2}, each
  // time reducing the last of the panels with the most steps left.
  EXPECT_EQ(category.Steps(), (std::vector<int>{1, 1, 2}));
  // An order naming a panel that is not there is abandoned.
  category.get().SetCollapseOrder({7, 0});
  // Steps {1, 0, 0} would be just as wide, so the result tells the two apart: the 0 after the bad
  // index is not applied either, and the default reduces the last panel.
  category.Layout(category.Width({0, 0, 1}));
  EXPECT_EQ(category.Steps(), (std::vector<int>{0, 0, 1}));
}

TEST(RibbonCategoryLayoutTest, ScrollMovesFiftyPixelsAndNotPastTheLeftEnd) {
  Category category(3);
  category.Layout(2000);
  category.Layout(60);
  EXPECT_FALSE(category.get().GetScrollRight().GetRect().IsRectEmpty());
  EXPECT_TRUE(category.get().GetScrollLeft().GetRect().IsRectEmpty());
  // TRUE scrolls left, which at offset 0 moves nothing and reports FALSE.
  EXPECT_FALSE(category.get().Scroll(TRUE));
  EXPECT_EQ(category.get().GetScrollOffset(), 0);
  EXPECT_TRUE(category.get().Scroll(FALSE));
  EXPECT_EQ(category.get().GetScrollOffset(), 50);
  EXPECT_FALSE(category.get().GetScrollLeft().GetRect().IsRectEmpty());
  // Scrolling right comes to an end where the right arrow goes, and stays there.
  int steps = 0;
  while (category.get().Scroll(FALSE) && steps < 1000) ++steps;
  // The limit in the loop only keeps a scroll that never ends from hanging the test.
  EXPECT_LT(steps, 1000);
  EXPECT_TRUE(category.get().GetScrollRight().GetRect().IsRectEmpty());
  const int end = category.get().GetScrollOffset();
  EXPECT_FALSE(category.get().Scroll(FALSE));
  EXPECT_EQ(category.get().GetScrollOffset(), end);
}

TEST(RibbonCategoryNameTest, MnemonicsBecomeTheTabsKeyTip) {
  struct Case {
    LPCTSTR name;
    LPCTSTR shown;
    LPCTSTR keys;
  };
  // The character after a single ampersand becomes the key, and a doubled one shows as one
  // ampersand and gives "&" as the key. A trailing ampersand is dropped without a key. Text after
  // a line break is the key itself and wins over the mnemonic, so "&View\nw" gives "w" and not
  // "V".
  const Case cases[] = {
      {L"&Home", L"Home", L"H"}, {L"Save && Send", L"Save & Send", L"&"},
      {L"Tail&", L"Tail", L""},  {L"&View\nw", L"View", L"w"},
      {L"Plain", L"Plain", L""},
  };
  for (const Case& c : cases) {
    CDovoRibbonCategory category;
    category.SetName(c.name);
    EXPECT_EQ(category.GetName(), CString(c.shown)) << CStringA(c.name).GetString();
    EXPECT_EQ(category.GetTab().GetKeys(), CString(c.keys)) << CStringA(c.name).GetString();
  }
  CDovoRibbonCategory empty;
  empty.SetName(L"");
  // An empty name is displayed as one space, not as an empty string.
  EXPECT_EQ(empty.GetDisplayName(), CString(L" "));
}

TEST(RibbonCategoryCopyTest, ACustomCopyHasNoImagesAndAFullCopyBothStrips) {
  Category source(2);
  CDovoRibbonCategory& category = source.get();
  category.GetSmallImages().SetImageSize(CSize(16, 16));
  category.GetLargeImages().SetImageSize(CSize(32, 32));
  const HICON small = MakeIcon(16, RGB(200, 0, 0));
  const HICON large = MakeIcon(32, RGB(0, 0, 200));
  category.GetSmallImages().AddIcon(small);
  // Two small images against one large let the counts tell the strips apart if a copy mixed them
  // up.
  category.GetSmallImages().AddIcon(small);
  category.GetLargeImages().AddIcon(large);
  ::DestroyIcon(small);
  ::DestroyIcon(large);
  ASSERT_EQ(category.GetSmallImages().GetCount(), 2);

  // The caller owns the copy, so it goes straight into a smart pointer.
  std::unique_ptr<CDovoRibbonCategory> custom(category.CreateCustomCopy());
  EXPECT_EQ(custom->GetSmallImages().GetCount(), 0);
  EXPECT_EQ(custom->GetLargeImages().GetCount(), 0);
  ASSERT_EQ(custom->GetPanelCount(), 2);
  EXPECT_EQ(custom->GetPanel(0)->GetParentCategory(), custom.get());
  // The copied panel belongs to the copy but still refers back to the panel it was made from.
  EXPECT_EQ(custom->GetPanel(0)->GetSourcePanel(), category.GetPanel(0));

  CDovoRibbonCategory full;
  full.CopyFrom(category);
  EXPECT_EQ(full.GetSmallImages().GetCount(), 2);
  EXPECT_EQ(full.GetLargeImages().GetCount(), 1);
  ASSERT_EQ(full.GetPanelCount(), 2);
  EXPECT_EQ(full.GetPanel(1)->GetCount(), 3);
  EXPECT_EQ(full.GetPanel(1)->GetDefaultButton().GetOriginal(), &category.GetPanel(1)->GetDefaultButton());
}

TEST(RibbonCategoryCopyTest, AFullCopyKeepsTheIdentityAndStateOfItsSource) {
  // Each row: the source's ID, fixed order, customization copy and active flags, its context and whether it lays
  // its panels out stacked.
  struct {
    int id;
    BOOL fixedOrder;
    BOOL customCopy;
    BOOL active;
    UINT context;
    BOOL stacked;
  } const cases[] = {{7, TRUE, FALSE, TRUE, 0, TRUE}, {12, FALSE, TRUE, FALSE, 40, FALSE}};
  for (const auto& test : cases) {
    CDovoRibbonCategory source;
    source.m_nKey = test.id;
    source.m_bFixedOrder = test.fixedOrder;
    source.m_bIsCustomCopy = test.customCopy;
    source.SetActive(test.active);
    source.m_uiContextID = test.context;
    source.SetStackedLayout(test.stacked);
    CDovoRibbonCategory copy;
    // The copy first gets the opposite of each flag and a context one higher, 1 against 0 or 41
    // against 40, so a value that CopyFrom skipped cannot match by chance.
    copy.m_bFixedOrder = !test.fixedOrder;
    copy.m_bIsCustomCopy = !test.customCopy;
    copy.SetActive(!test.active);
    copy.m_uiContextID = test.context + 1;
    copy.SetStackedLayout(!test.stacked);
    copy.CopyFrom(source);
    EXPECT_EQ(copy.m_nKey, test.id) << test.id;
    EXPECT_EQ(copy.m_bFixedOrder, test.fixedOrder) << test.id;
    EXPECT_EQ(copy.IsCustomCopy(), test.customCopy) << test.id;
    EXPECT_EQ(copy.IsActive(), test.active) << test.id;
    EXPECT_EQ(copy.m_uiContextID, test.context) << test.id;
    EXPECT_EQ(copy.IsStackedLayout(), test.stacked) << test.id;
  }
  CDovoRibbonCategory plain;
  EXPECT_FALSE(plain.IsCustomCopy());
  // CopyFrom takes the customization flag from its source, while CreateCustomCopy sets it even
  // though the source is plain.
  std::unique_ptr<CDovoRibbonCategory> custom(plain.CreateCustomCopy());
  EXPECT_TRUE(custom->IsCustomCopy());
}

TEST(RibbonCategoryCopyTest, EndingCustomizationKeepsOrDropsWhatItAdded) {
  for (const BOOL keep : {TRUE, FALSE}) {
    Category source(2);
    CDovoRibbonCategory& category = source.get();
    // One whole panel and one button inside an older panel are marked as new. Keeping leaves 2
    // panels with 3 buttons in the first; dropping leaves 1 panel with 2 buttons.
    category.GetPanel(1)->m_bIsNew = TRUE;
    CDovoRibbonPanel* old = category.GetPanel(0);
    old->GetElement(1)->m_bIsNew = TRUE;
    category.ResolveCustomItems(keep);
    ASSERT_EQ(category.GetPanelCount(), keep ? 2 : 1) << keep;
    // The older panel must be the same object as before, not a rebuilt one.
    EXPECT_EQ(category.GetPanel(0), old) << keep;
    EXPECT_EQ(old->GetCount(), keep ? 3 : 2) << keep;
    for (int panel = 0; panel < category.GetPanelCount(); ++panel) {
      // Whatever remains loses its mark in both cases; a mark left behind would let a later call
      // with FALSE remove an item already accepted.
      EXPECT_FALSE(category.GetPanel(panel)->m_bIsNew) << keep;
      for (int index = 0; index < category.GetPanel(panel)->GetCount(); ++index) {
        EXPECT_FALSE(category.GetPanel(panel)->GetElement(index)->m_bIsNew) << keep;
      }
    }
  }
}

}  // namespace
