#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonTabsGroup.h"
#include "ui/ribbon/tests/RibbonStatusBarTestSupport.h"

namespace {

using ribbontest::SizedElement;

// A group of children of the widths, 0 for a separator, placed in the rect.
std::vector<CDovoBaseRibbonElement*> LayOut(CDovoRibbonButtonsGroup& group, const std::vector<int>& widths,
                                            const CRect& rect) {
  std::vector<CDovoBaseRibbonElement*> children;
  for (const int width : widths) {
    std::unique_ptr<CDovoBaseRibbonElement> child;
    if (width == 0) {
      child = std::make_unique<CDovoRibbonSeparator>();
    } else {
      child = std::make_unique<SizedElement>(CSize(width, 10));
    }
    children.push_back(child.get());
    group.AddButton(std::move(child));
  }
  CWindowDC dc(nullptr);
  group.SetRect(rect);
  group.OnAfterChangeRect(&dc);
  return children;
}

// Each child's left and right, "-" for an empty rect.
std::string Placed(const std::vector<CDovoBaseRibbonElement*>& children) {
  std::string placed;
  for (const CDovoBaseRibbonElement* child : children) {
    const CRect rect = child->GetRect();
    if (!placed.empty()) placed += " ";
    placed += rect.IsRectEmpty() ? "-" : std::to_string(rect.left) + ".." + std::to_string(rect.right);
  }
  return placed;
}

struct PlacementCase {
  const char* name;
  std::vector<int> widths;
  int groupWidth;
  const char* placed;
};

const PlacementCase kPlacementCases[] = {
    {"all fit", {20, 0, 30}, 100, "0..20 20..24 24..54"},
    {"hidden from the right", {20, 30, 40}, 60, "0..20 20..50 -"},
    {"a narrower child after a hidden one still shows", {20, 50, 10}, 40, "0..20 - 20..30"},
    {"separators after the first hidden child go", {20, 50, 0, 10}, 40, "0..20 - - 20..30"},
    {"an empty group rect empties every child", {20, 30}, 0, "- -"},
};

TEST(RibbonButtonsGroup, PlacesItsChildrenLeftToRightWhileTheyFit) {
  for (const PlacementCase& c : kPlacementCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonButtonsGroup group;
    const auto children = LayOut(group, c.widths, CRect(0, 0, c.groupWidth, c.groupWidth == 0 ? 0 : 22));
    EXPECT_EQ(Placed(children), c.placed);
  }
}

TEST(RibbonButtonsGroup, TellsEachChildWhereInTheGroupItStands) {
  const struct {
    int count;
    std::vector<int> positions;
  } cases[] = {{1, {1}}, {2, {2, 3}}, {3, {2, 4, 3}}, {4, {2, 4, 4, 3}}};
  for (const auto& c : cases) {
    CDovoRibbonButtonsGroup group;
    const auto children = LayOut(group, std::vector<int>(c.count, 10), CRect(0, 0, 100, 22));
    std::vector<int> positions;
    for (const CDovoBaseRibbonElement* child : children) positions.push_back(child->m_nGroupPosition);
    EXPECT_EQ(positions, c.positions) << c.count << " children";
  }
}

// On the status bar the children sit one pixel in from the top and the bottom and the group is two pixels wider.
TEST(RibbonButtonsGroup, OnTheStatusBarItsChildrenAreDrawnInGroupStyle) {
  CDovoRibbonStatusBar statusBar;
  CDovoRibbonBar ribbon;
  for (CDovoRibbonBar* bar : {static_cast<CDovoRibbonBar*>(&statusBar), &ribbon}) {
    const BOOL onStatusBar = bar == &statusBar;
    SCOPED_TRACE(onStatusBar ? "status bar" : "ribbon");
    CDovoRibbonButtonsGroup group;
    group.AddButton(std::make_unique<SizedElement>(CSize(10, 10)));
    group.AddButton(std::make_unique<SizedElement>(CSize(15, 12)));
    group.SetParentRibbonBar(bar);
    CWindowDC dc(nullptr);
    EXPECT_EQ(group.GetRegularSize(&dc), CSize(onStatusBar ? 27 : 25, 12));
    group.SetRect(CRect(5, 0, 100, 22));
    group.OnAfterChangeRect(&dc);
    EXPECT_EQ(group.GetButton(1)->GetRect(), onStatusBar ? CRect(15, 1, 30, 21) : CRect(15, 0, 30, 22));
    EXPECT_EQ(group.GetButton(0)->m_bShowGroupBorder, onStatusBar);
    EXPECT_EQ(group.GetButton(1)->GetParentRibbonBar(), bar);
  }
}

// A group that answers as the quick access toolbar, whatever class it is.
class ToolbarGroup : public CDovoRibbonButtonsGroup {
 public:
  BOOL IsQuickAccessToolbar() const override { return TRUE; }
};

// The toolbar's children start two pixels in; its last child, the customize
// button, keeps its room, sits at the top and is one pixel shorter. Below the
// ribbon the others sit two pixels down, in the caption at the top.
TEST(RibbonButtonsGroup, AsTheQuickAccessToolbarItKeepsItsLastChildsRoom) {
  const struct {
    const char* name;
    BOOL onTop;
    CRect child;
    CRect customize;
  } cases[] = {{"below the ribbon", FALSE, CRect(2, 2, 22, 21), CRect(52, 0, 67, 18)},
               {"in the caption", TRUE, CRect(2, 0, 22, 21), CRect(52, 0, 67, 20)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonBar ribbon;
    ribbon.m_bQuickAccessToolbarOnTop = c.onTop;
    ToolbarGroup group;
    const auto children = LayOut(group, {20, 30, 40, 15}, CRect());
    group.SetParentRibbonBar(&ribbon);
    CWindowDC dc(nullptr);
    group.SetRect(CRect(0, 0, 80, 22));
    group.OnAfterChangeRect(&dc);
    EXPECT_EQ(Placed(children), "2..22 22..52 - 52..67");
    EXPECT_EQ(children[0]->GetRect(), c.child);
    EXPECT_EQ(children[3]->GetRect(), c.customize);
    EXPECT_FALSE(children[0]->m_bShowGroupBorder);
  }
}

TEST(RibbonButtonsGroup, AnswersForItsChildren) {
  CDovoRibbonButtonsGroup group;
  auto* first = new SizedElement(CSize(10, 10), TRUE, 0x101);
  auto* second = new SizedElement(CSize(10, 10), TRUE, 0x102);
  group.AddButton(std::unique_ptr<CDovoBaseRibbonElement>(first));
  group.AddButton(std::unique_ptr<CDovoBaseRibbonElement>(second));
  group.m_nID = 0x102;
  EXPECT_EQ(group.FindByID(0x102), second) << "the group itself never matches";
  EXPECT_EQ(group.FindByID(0x103), nullptr);
  EXPECT_EQ(group.GetButtonIndex(second), 1);
  EXPECT_EQ(group.GetButtonIndex(nullptr), -1);
  EXPECT_EQ(first->GetParentGroup(), &group);
  second->m_bIsPressed = TRUE;
  EXPECT_EQ(group.GetPressed(), second);
  CWindowDC dc(nullptr);
  group.SetRect(CRect(0, 0, 100, 22));
  group.OnAfterChangeRect(&dc);
  EXPECT_EQ(group.HitTest(CPoint(15, 5)), second);
  EXPECT_EQ(group.HitTest(CPoint(50, 5)), nullptr);
  // Placed children are tab stops; the last is searched from the end.
  EXPECT_EQ(group.GetFirstTabStop(), first);
  EXPECT_EQ(group.GetLastTabStop(), second);
}

// A copy has copies of the children, of their classes, and of the three strips.
TEST(RibbonButtonsGroup, CopyFromCopiesTheChildrenAndTheImageStrips) {
  CDovoRibbonButtonsGroup source;
  source.AddButton(std::make_unique<CDovoRibbonSeparator>(TRUE));
  source.m_Images.SetImageSize(CSize(16, 16));
  source.m_HotImages.SetImageSize(CSize(16, 16));
  CBitmap bitmap;
  {
    CWindowDC dc(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, 32, 16);
  }
  ASSERT_GE(source.m_Images.AddImage(static_cast<HBITMAP>(bitmap.GetSafeHandle())), 0);
  ASSERT_GE(source.m_HotImages.AddImage(static_cast<HBITMAP>(bitmap.GetSafeHandle())), 0);
  CDovoRibbonButtonsGroup copy;
  copy.AddButton(std::make_unique<SizedElement>(CSize(10, 10)));
  copy.CopyFrom(source);
  ASSERT_EQ(copy.GetCount(), 1);
  EXPECT_TRUE(copy.GetButton(0)->IsKindOf(RUNTIME_CLASS(CDovoRibbonSeparator)));
  EXPECT_NE(copy.GetButton(0), source.GetButton(0));
  EXPECT_EQ(copy.GetButton(0)->GetParentGroup(), &copy);
  EXPECT_EQ(copy.m_Images.GetCount(), source.m_Images.GetCount());
  EXPECT_EQ(copy.m_HotImages.GetCount(), source.m_HotImages.GetCount());
  EXPECT_EQ(copy.GetGroupImageSize(), CSize(16, 16));
}

// The tabs belong to their categories: rebuilding and destroying the group leaves them whole.
TEST(RibbonTabsGroup, RefersToTheShownTabsAndNeverDeletesThem) {
  CDovoRibbonBar ribbon;
  std::vector<std::unique_ptr<CDovoRibbonCategory>> categories;
  for (int i = 0; i < 3; ++i) categories.push_back(std::make_unique<CDovoRibbonCategory>(&ribbon));
  categories[0]->GetTab().SetRect(CRect(0, 0, 40, 20));
  categories[1]->GetTab().SetRect(CRect());
  categories[2]->GetTab().SetRect(CRect(40, 0, 80, 20));
  {
    CDovoRibbonTabsGroup group;
    group.UpdateTabs(categories);
    ASSERT_EQ(group.GetCount(), 2);
    EXPECT_EQ(group.GetButton(0), &categories[0]->GetTab());
    EXPECT_EQ(group.GetButton(1), &categories[2]->GetTab());
    categories[2]->GetTab().SetRect(CRect());
    group.UpdateTabs(categories);
    EXPECT_EQ(group.GetCount(), 1);
  }
  // Still whole: each tab can be used after the group is gone.
  for (const auto& category : categories) EXPECT_EQ(category->GetTab().GetParentCategory(), category.get());
}

}  // namespace
