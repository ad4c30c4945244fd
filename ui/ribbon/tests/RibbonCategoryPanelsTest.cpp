#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::DpiScale;
using ribbontest::FixedTextMeasure;
using ribbontest::MakeIcon;
using ribbontest::ScreenDC;

// A strip of four 32 x 32 images among the library's resources.
constexpr UINT kFourImageStrip = 17153;

std::unique_ptr<CDovoRibbonButton> LargeButton(UINT id) {
  return std::make_unique<CDovoRibbonButton>(id, L"Button", MakeIcon(32, RGB(0, 120, 0)), FALSE, nullptr, TRUE);
}

// Adds panels of three large buttons each to the category.
void AddPanelsOfThreeButtons(CDovoRibbonCategory& category, int panels) {
  for (int index = 0; index < panels; ++index) {
    CDovoRibbonPanel* panel = category.AddPanel(L"Panel");
    for (UINT id = 1; id <= 3; ++id) panel->Add(LargeButton(id));
  }
}

// Remembers the last right-to-left flag and padding it was given.
class RecordingButton : public CDovoRibbonButton {
 public:
  RecordingButton() : CDovoRibbonButton(77, L"Hidden") {}
  void OnRTLChanged(BOOL bIsRTL) override { m_rightToLeft = bIsRTL; }
  void SetPadding(const CSize& sizePadding) override {
    CDovoRibbonButton::SetPadding(sizePadding);
    m_padding = sizePadding;
  }
  BOOL m_rightToLeft = FALSE;
  CSize m_padding{0, 0};
};

// Every way a panel comes into a category of a bar gives it an ID the
// customization knows it by, one the bar has not given before; a copy
// keeps the ID of its source.
TEST(RibbonCategoryPanelsTest, PanelsTakeTheBarsNextPanelIdsAndCopiesKeepTheirSources) {
  CDovoRibbonBar bar;
  CDovoRibbonCategory* home = bar.AddCategory(L"Home");
  const int first = bar.GetNextPanelKey();
  CDovoRibbonPanel* clipboard = home->AddPanel(L"Clipboard");
  CDovoToolBarImages strip;
  CDovoRibbonPanel* font = home->AddPanel(L"Font", &strip, 3);
  CDovoRibbonPanel* attached = home->AttachPanel(std::make_unique<CDovoRibbonPanel>(L"Attached"));
  EXPECT_EQ(clipboard->m_nID, first);
  EXPECT_EQ(font->m_nID, first + 1);
  EXPECT_EQ(attached->m_nID, first + 2);
  EXPECT_EQ(bar.GetNextPanelKey(), first + 3);
  for (CDovoRibbonPanel* panel : {clipboard, font, attached}) {
    EXPECT_EQ(panel->m_nCustomKey, -1) << "a designed panel has no record";
    EXPECT_EQ(panel->GetParentCategory(), home);
    EXPECT_EQ(panel->GetDefaultButton().GetParentCategory(), home);
    EXPECT_EQ(panel->GetLaunchButton().GetParentCategory(), home);
  }

  CDovoRibbonCategory* view = bar.AddCategory(L"View");
  CDovoRibbonPanel* copy = view->AttachPanel(std::unique_ptr<CDovoRibbonPanel>(clipboard->CreateCustomCopy(view)));
  EXPECT_EQ(copy->m_nID, clipboard->m_nID) << "a copy is known by its source";
  auto recorded = std::make_unique<CDovoRibbonPanel>(L"Recorded");
  recorded->m_nID = 40;
  EXPECT_EQ(view->AttachPanel(std::move(recorded))->m_nID, 40) << "a panel rebuilt from its record keeps its key";
  EXPECT_EQ(bar.GetNextPanelKey(), first + 3);
}

// AddPanel makes an object of the class given and puts it where it is asked;
// a class that is no panel's adds nothing.
TEST(RibbonCategoryPanelsTest, AddPanelMakesTheClassGivenAtThePositionGiven) {
  CDovoRibbonBar bar;
  CDovoRibbonCategory* home = bar.AddCategory(L"Home");
  home->AddPanel(L"Last");
  const HICON icon = MakeIcon(16, RGB(200, 0, 0));
  CDovoRibbonPanel* made = home->AddPanel(L"Main\nM", icon, RUNTIME_CLASS(CDovoRibbonMainPanel), TRUE, 0);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CDovoRibbonMainPanel)));
  EXPECT_EQ(home->GetPanel(0), made);
  EXPECT_EQ(std::wstring(made->GetName().GetString()), L"Main");
  EXPECT_EQ(std::wstring(made->GetKeys().GetString()), L"M");
  EXPECT_EQ(std::wstring(made->GetDefaultButton().GetText().GetString()), L"Main");

  const int next = bar.GetNextPanelKey();
  EXPECT_EQ(home->AddPanel(L"Not a panel", nullptr, RUNTIME_CLASS(CDovoRibbonCategory)), nullptr);
  EXPECT_EQ(home->GetPanelCount(), 2);
  EXPECT_EQ(bar.GetNextPanelKey(), next);
}

// The customization pages find the copy of a designed panel that is not on its way out.
TEST(RibbonCategoryPanelsTest, FindCustomPanelSkipsACopyMarkedRemoved) {
  CDovoRibbonBar bar;
  CDovoRibbonPanel* original = bar.AddCategory(L"Home")->AddPanel(L"Clipboard");
  CDovoRibbonCategory* view = bar.AddCategory(L"View");
  EXPECT_EQ(view->FindCustomPanel(original), nullptr);
  CDovoRibbonPanel* removed = view->AttachPanel(std::unique_ptr<CDovoRibbonPanel>(original->CreateCustomCopy(view)));
  removed->m_bPendingDelete = TRUE;
  EXPECT_EQ(view->FindCustomPanel(original), nullptr);
  CDovoRibbonPanel* kept = view->AttachPanel(std::unique_ptr<CDovoRibbonPanel>(original->CreateCustomCopy(view)));
  EXPECT_EQ(view->FindCustomPanel(original), kept);
}

TEST(RibbonCategoryPanelsTest, OnlyACategoryOfOneApplicationMenuPanelHasAMainPanel) {
  CDovoRibbonBar bar;
  CDovoRibbonMainPanel* menu = bar.AddMainCategory(L"File");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(bar.GetMainCategory()->GetMainPanel(), menu);
  bar.GetMainCategory()->AddPanel(L"Second");
  EXPECT_EQ(bar.GetMainCategory()->GetMainPanel(), nullptr);
  CDovoRibbonCategory* home = bar.AddCategory(L"Home");
  home->AddPanel(L"Plain");
  EXPECT_EQ(home->GetMainPanel(), nullptr);
}

// Stacked, the panels stand one below another across the whole width, and
// none collapses even where it is too narrow for its elements.
TEST(RibbonCategoryPanelsTest, StackedPanelsFillTheWidthOneBelowAnotherAndNeverCollapse) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  AddPanelsOfThreeButtons(category, 2);
  category.SetStackedLayout();
  for (const int width : {400, 40}) {
    SCOPED_TRACE(width);
    category.m_rect = CRect(0, 0, width, 600);
    category.CleanUpSizes();
    category.RecalcLayout(dc.get());
    const CRect upper = category.GetPanel(0)->GetRect();
    const CRect lower = category.GetPanel(1)->GetRect();
    EXPECT_EQ(upper.left, 4);
    EXPECT_EQ(upper.right, width - 4);
    EXPECT_EQ(lower.left, upper.left);
    EXPECT_EQ(lower.right, upper.right);
    EXPECT_EQ(lower.top, upper.bottom + 8);
    for (int index = 0; index < 2; ++index) EXPECT_FALSE(category.GetPanel(index)->IsCollapsed()) << index;
  }
}

// Stacked as side by side, a panel the user hid takes no place and the
// others stand in the user's order.
TEST(RibbonCategoryPanelsTest, StackedPanelsLeaveOutTheHiddenOneAndFollowTheUsersOrder) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonBar bar;
  CDovoRibbonCategory* home = bar.AddCategory(L"Home");
  AddPanelsOfThreeButtons(*home, 3);
  home->SetStackedLayout();
  home->m_rect = CRect(0, 0, 400, 900);
  home->RecalcLayout(dc.get());
  const int top = home->GetPanel(0)->GetRect().top;
  CDovoRibbonPanel* first = home->GetPanel(0);
  CDovoRibbonPanel* hidden = home->GetPanel(1);
  CDovoRibbonPanel* last = home->GetPanel(2);
  bar.GetCustomizationData().ShowPanel(*hidden, FALSE);
  bar.GetCustomizationData().SetPanelIndex(*last, 0);
  bar.GetCustomizationData().SetPanelIndex(*first, 1);
  home->CleanUpSizes();
  home->RecalcLayout(dc.get());
  EXPECT_TRUE(hidden->GetRect().IsRectEmpty());
  EXPECT_EQ(last->GetRect().top, top);
  EXPECT_EQ(first->GetRect().top, last->GetRect().bottom + 8);
}

// A change of direction reaches the elements kept outside the panels, and the
// next layout places the panels afresh even at the same width.
TEST(RibbonCategoryPanelsTest, RightToLeftReachesHiddenElementsAndLaysOutAgain) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  CDovoRibbonPanel* panel = category.AddPanel(L"Panel");
  panel->Add(LargeButton(1));
  auto hidden = std::make_unique<RecordingButton>();
  RecordingButton* recorder = hidden.get();
  category.AddHidden(std::move(hidden));
  category.m_rect = CRect(0, 0, 400, 120);
  category.RecalcLayout(dc.get());
  ASSERT_FALSE(panel->GetRect().IsRectEmpty());
  panel->Reposition(dc.get(), CRect(0, 0, 0, 0));
  category.RecalcLayout(dc.get());
  ASSERT_TRUE(panel->GetRect().IsRectEmpty()) << "the same width keeps the last layout";

  category.OnRTLChanged(TRUE);
  EXPECT_TRUE(recorder->m_rightToLeft);
  category.RecalcLayout(dc.get());
  EXPECT_FALSE(panel->GetRect().IsRectEmpty());
}

// The bar's large padding reaches the tab, the panels' elements and the
// elements kept outside the panels.
TEST(RibbonCategoryPanelsTest, PaddingReachesTheHiddenElements) {
  CDovoRibbonBar bar;
  CDovoRibbonCategory* home = bar.AddCategory(L"Home");
  auto hidden = std::make_unique<RecordingButton>();
  RecordingButton* recorder = hidden.get();
  home->AddHidden(std::move(hidden));
  bar.SetExtraPadding(TRUE);
  EXPECT_EQ(recorder->m_padding, CSize(24, 10));
  bar.SetExtraPadding(FALSE);
  EXPECT_EQ(recorder->m_padding, CSize(0, 0));
}

// Rebuilt sizes start without a collapse a layout asked for before: the
// measuring would take it and keep only the collapsed width.
TEST(RibbonCategoryPanelsTest, CleaningUpSizesDropsAPendingCollapse) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  CDovoRibbonPanel* panel = category.AddPanel(L"Panel");
  for (UINT id = 1; id <= 3; ++id) panel->Add(LargeButton(id));
  category.m_rect = CRect(0, 0, 400, 120);
  category.RecalcLayout(dc.get());
  const std::vector<int> widths = panel->GetWidths();
  ASSERT_EQ(widths.size(), 3u);
  panel->SetCollapseRequest(TRUE);
  category.CleanUpSizes();
  category.RecalcLayout(dc.get());
  EXPECT_EQ(panel->GetWidths(), widths);
  EXPECT_FALSE(panel->IsCollapsed());
}

// A panel the user hid takes no room: the others keep their widest step in
// a width that holds only them, and the arrows count only what shows.
TEST(RibbonCategoryPanelsTest, AHiddenPanelTakesNoRoomInTheFitOrTheMinimalWidth) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonBar bar;
  CDovoRibbonCategory* home = bar.AddCategory(L"Home");
  AddPanelsOfThreeButtons(*home, 3);
  constexpr int kGap = 2;
  home->m_rect = CRect(0, 0, 2000, 120);
  home->RecalcLayout(dc.get());
  const int allThree = home->GetMinWidth(dc.get());
  CDovoRibbonPanel* hidden = home->GetPanel(1);
  const int widest = hidden->GetWidths().front() + 2 * hidden->m_nXMargin + kGap;

  bar.GetCustomizationData().ShowPanel(*hidden, FALSE);
  EXPECT_EQ(home->GetMinWidth(dc.get()), allThree - kGap - hidden->GetMinWidth(dc.get()));
  home->m_rect = CRect(0, 0, 2 * widest + 8, 120);
  home->RecalcLayout(dc.get());
  EXPECT_EQ(home->GetPanel(0)->GetCurrentStep(), 0);
  EXPECT_EQ(home->GetPanel(2)->GetCurrentStep(), 0);
  EXPECT_TRUE(hidden->GetRect().IsRectEmpty());
  EXPECT_TRUE(home->GetScrollRight().GetRect().IsRectEmpty());
}

// In the user's order the last panel shows first: the element of a panel
// scrolled out to the right is brought in by scrolling right, though the
// panel comes before the ones in view in the category's own list.
TEST(RibbonCategoryPanelsTest, EnsureVisibleScrollsTowardsAPanelWhereTheUsersOrderShowsIt) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonBar bar;
  CDovoRibbonCategory* home = bar.AddCategory(L"Home");
  std::vector<CDovoBaseRibbonElement*> buttons;
  for (UINT id = 1; id <= 6; ++id) {
    auto button = LargeButton(id);
    buttons.push_back(button.get());
    home->AddPanel(L"Panel")->Add(std::move(button));
  }
  home->m_rect = CRect(0, 0, 2000, 120);
  home->RecalcLayout(dc.get());
  bar.GetCustomizationData().SetPanelIndex(*home->GetPanel(5), 0);
  home->m_rect = CRect(0, 0, home->GetMinWidth(dc.get()) / 3 + 8, 120);
  home->RecalcLayout(dc.get());
  ASSERT_FALSE(home->GetPanel(5)->GetRect().IsRectEmpty()) << "the moved panel shows first";
  CDovoRibbonPanel* target = home->GetPanel(4);
  ASSERT_TRUE(target->GetRect().IsRectEmpty()) << "the panel shown last starts out of view";
  home->EnsureVisible(buttons[4]);
  EXPECT_FALSE(target->GetRect().IsRectEmpty());
  EXPECT_LE(target->GetRect().right, home->m_rect.right - 4);
}

// Strips of the standard sizes grow with the screen's scale; a small strip
// of another size was drawn for its screen and stays.
TEST(RibbonCategoryPanelsTest, StandardImageSizesAreScaledWithTheScreen) {
  const DpiScale scale(1.5);
  CDovoRibbonCategory category;
  category.CommonConstruct(nullptr, L"Home", kFourImageStrip, kFourImageStrip, CSize(32, 32), CSize(32, 32));
  EXPECT_EQ(category.GetImageSize(TRUE), CSize(48, 48));
  EXPECT_EQ(category.GetImageSize(FALSE), CSize(32, 32));
  EXPECT_EQ(category.GetLargeImages().GetCount(), 4);
}

}  // namespace
