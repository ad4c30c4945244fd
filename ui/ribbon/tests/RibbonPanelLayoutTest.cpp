#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/RibbonDefaultButtonIds.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::MakeIcon;
using ribbontest::ScreenDC;

// A button with a large (32 x 32) icon of its own, so it has all three modes.
// The height a category gives its panels: what they need, and their caption.
int CategoryHeight(CDovoRibbonPanel& panel, CDC* dc) { return panel.GetHeight(dc) + FixedTextMeasure::kLineHeight + 4; }

std::unique_ptr<CDovoRibbonButton> LargeButton(UINT id, LPCTSTR text) {
  return std::make_unique<CDovoRibbonButton>(id, text, MakeIcon(32, RGB(0, 0, 160)), FALSE, nullptr, TRUE);
}

// The mode of each element, 'L'arge, 'I'ntermediate or 'C'ompact, or "collapsed".
std::string Modes(CDovoRibbonPanel& panel) {
  if (panel.IsCollapsed()) return "collapsed";
  std::string modes;
  for (int index = 0; index < panel.GetCount(); ++index) {
    const CDovoBaseRibbonElement* element = panel.GetElement(index);
    modes += element->IsCompactMode() ? 'C' : element->IsIntermediateMode() ? 'I' : 'L';
  }
  return modes;
}

TEST(RibbonPanelModelTest, TheNameBeforeALineBreakIsShownAndTheRestIsTheCollapsedButtonsKeyTip) {
  CDovoRibbonPanel panel(L"Clipboard\nzc");
  EXPECT_EQ(panel.GetName(), CString(L"Clipboard"));
  EXPECT_EQ(panel.GetDefaultButton().GetText(), CString(L"Clipboard"));
  EXPECT_EQ(panel.GetKeys(), CString(L"zc"));
  EXPECT_EQ(panel.GetDefaultButton().GetKeys(), CString(L"zc"));
}

// The library's own commands -102 to -108 never go to a collapsed button.
TEST(RibbonPanelModelTest, CollapsedButtonsCountDownPastTheReservedCommands) {
  DovoResetRibbonDefaultButtonIDs();
  std::vector<int> ids;
  std::vector<std::unique_ptr<CDovoRibbonPanel>> panels;
  while (ids.empty() || ids.back() > -115) {
    panels.push_back(std::make_unique<CDovoRibbonPanel>(L"P"));
    ids.push_back(static_cast<int>(panels.back()->GetDefaultButton().GetID()));
  }
  ASSERT_EQ(ids.front(), -10);
  for (size_t index = 1; index < ids.size(); ++index) {
    const int expected = ids[index - 1] == -101 ? -109 : ids[index - 1] - 1;
    EXPECT_EQ(ids[index], expected) << "after " << ids[index - 1];
  }
  for (int id : ids) EXPECT_FALSE(id <= -102 && id >= -108) << id;
}

TEST(RibbonPanelModelTest, InsertOutsideTheListChangesNothing) {
  CDovoRibbonPanel panel(L"P");
  EXPECT_FALSE(panel.Insert(std::make_unique<CDovoRibbonButton>(1, L"A"), 1));
  EXPECT_FALSE(panel.Insert(std::make_unique<CDovoRibbonButton>(1, L"A"), -2));
  EXPECT_FALSE(panel.InsertSeparator(1));
  EXPECT_EQ(panel.GetCount(), 0);
  EXPECT_TRUE(panel.Insert(std::make_unique<CDovoRibbonButton>(1, L"A"), -1));
  EXPECT_TRUE(panel.Insert(std::make_unique<CDovoRibbonButton>(2, L"B"), 0));
  EXPECT_TRUE(panel.AddSeparator());
  ASSERT_EQ(panel.GetCount(), 3);
  EXPECT_EQ(panel.GetElement(0)->GetID(), 2u);
  EXPECT_TRUE(panel.GetElement(2)->IsSeparator());
  EXPECT_FALSE(panel.Remove(3));
  EXPECT_TRUE(panel.Remove(0));
  EXPECT_EQ(panel.GetElement(0)->GetID(), 1u);
}

// Wide enough, three large buttons stand side by side; narrower they step
// down together into one column of intermediate buttons, then all three
// turn compact, and at last the panel collapses.
TEST(RibbonPanelLayoutTest, ThreeLargeButtonsStepDownTogether) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  CDovoRibbonPanel panel(L"P", &category);
  panel.Add(LargeButton(1, L"Alpha"));
  panel.Add(LargeButton(2, L"Bravo"));
  panel.Add(LargeButton(3, L"Charlie"));
  const int height = CategoryHeight(panel, dc.get());
  std::vector<std::string> seen;
  for (int width = 400; width >= 0; --width) {
    panel.Reposition(dc.get(), CRect(0, 0, width, height));
    const std::string modes = Modes(panel);
    if (seen.empty() || seen.back() != modes) seen.push_back(modes);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"LLL", "III", "CCC", "collapsed"}));
}

TEST(RibbonPanelLayoutTest, APanelNarrowerThanItsCaptionCentresItsElements) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  CDovoRibbonPanel panel(L"A caption much wider than its one button", &category);
  panel.Add(LargeButton(1, L"B"));
  const int height = CategoryHeight(panel, dc.get());
  panel.Reposition(dc.get(), CRect(0, 0, 10, height));
  ASSERT_FALSE(panel.IsCollapsed());
  const CRect element = panel.GetElement(0)->GetRect();
  const int caption = FixedTextMeasure::Width(panel.GetName());
  EXPECT_GE(panel.GetRect().Width(), caption);
  EXPECT_NEAR(element.CenterPoint().x, panel.GetRect().CenterPoint().x, 3);
}

// The launch button's square sits in the caption only when it has a command.
TEST(RibbonPanelLayoutTest, ALaunchButtonWithoutCommandTakesNoRoom) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  CDovoRibbonPanel panel(L"Font", &category);
  panel.Add(LargeButton(1, L"B"));
  const CSize plain = panel.GetCaptionSize(dc.get());
  EXPECT_EQ(plain.cx, FixedTextMeasure::Width(L"Font"));
  panel.Reposition(dc.get(), CRect(0, 0, 200, CategoryHeight(panel, dc.get())));
  EXPECT_TRUE(panel.GetLaunchButton().GetRect().IsRectEmpty());

  panel.GetLaunchButton().SetID(0x9100);
  const CSize launch = panel.GetCaptionSize(dc.get());
  EXPECT_EQ(launch.cx, plain.cx + plain.cy + 1);
  panel.Reposition(dc.get(), CRect(0, 0, 200, CategoryHeight(panel, dc.get())));
  const CRect square = panel.GetLaunchButton().GetRect();
  EXPECT_EQ(square.right, panel.GetRect().right - 2);
  EXPECT_EQ(square.bottom, panel.GetRect().bottom - 2);
}

TEST(RibbonPanelLayoutTest, AnEmptyPanelIsAsWideAsItsCollapsedButtonOrItsCaption) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  for (LPCTSTR name : {L"X", L"A very long caption indeed"}) {
    CDovoRibbonPanel panel(name, &category);
    panel.GetDefaultButton().OnCalcTextSize(dc.get());
    const int collapsed = panel.GetDefaultButton().GetRegularSize(dc.get()).cx;
    const int caption = FixedTextMeasure::Width(name);
    panel.Reposition(dc.get(), CRect(0, 0, 1, 100));
    EXPECT_FALSE(panel.IsCollapsed()) << CStringA(name).GetString();
    // The collapsed width takes one margin; a wider caption takes one on each side.
    const int expected = caption >= collapsed ? caption + 2 * panel.m_nXMargin : collapsed + panel.m_nXMargin;
    EXPECT_EQ(panel.GetRect().Width(), expected) << CStringA(name).GetString();
  }
}

// An element taller than the panel collapses it rather than overflowing.
TEST(RibbonPanelLayoutTest, AnElementTallerThanThePanelCollapsesIt) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  CDovoRibbonPanel panel(L"P", &category);
  panel.Add(LargeButton(1, L"B"));
  panel.Reposition(dc.get(), CRect(0, 0, 300, 30));
  EXPECT_TRUE(panel.IsCollapsed());
  EXPECT_EQ(panel.GetDefaultButton().GetRect(), panel.GetRect());
  EXPECT_TRUE(panel.GetElement(0)->GetRect().IsRectEmpty());
}

// The compact column is narrower than the collapsed button, so it is no step of its own.
TEST(RibbonPanelWidthsTest, ThreeLargeButtonsGiveOneEntryPerArrangementAndTheCollapsedWidthLast) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  CDovoRibbonPanel panel(L"P", &category);
  panel.Add(LargeButton(1, L"Alpha"));
  panel.Add(LargeButton(2, L"Bravo"));
  panel.Add(LargeButton(3, L"Charlie"));
  const int height = CategoryHeight(panel, dc.get());
  panel.RecalcWidths(dc.get(), height);
  const std::vector<int>& widths = panel.GetWidths();
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_TRUE(std::is_sorted(widths.rbegin(), widths.rend()));
  panel.GetDefaultButton().OnCalcTextSize(dc.get());
  EXPECT_EQ(widths.back(), panel.GetDefaultButton().GetRegularSize(dc.get()).cx);
  // Each entry, with the margins, lays the panel out in the arrangement it was measured in.
  const char* expected[] = {"LLL", "III", "collapsed"};
  for (size_t step = 0; step < widths.size(); ++step) {
    if (step + 1 == widths.size()) panel.ForceCollapse();
    panel.Reposition(dc.get(), CRect(0, 0, widths[step] + 2 * panel.m_nXMargin, height));
    EXPECT_EQ(Modes(panel), expected[step]) << "step " << step;
  }
}

// A panel no wider than one and a half times its collapsed form keeps one width.
TEST(RibbonPanelWidthsTest, ANarrowSingleElementNeverCollapsesByWidth) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  CDovoRibbonPanel panel(L"Paste", &category);
  panel.Add(LargeButton(1, L"Go"));
  panel.RecalcWidths(dc.get(), CategoryHeight(panel, dc.get()));
  EXPECT_EQ(panel.GetWidths().size(), 1u);
}

}  // namespace
