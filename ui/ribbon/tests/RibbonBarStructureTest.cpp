/*
 * Checks how a ribbon bar keeps its list of categories: the keys it gives, which category is
 * active, what counts as visible, and how context and backstage categories are made and removed.
 * Most tests use a bar without a window, since this bookkeeping needs none. The tests of the
 * title, border styles, tabs group and font work on a created bar, either through the shared
 * fixture or with a frame of their own.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/tests/TwoCategoryRibbonTest.h"

namespace {

using ribbontest::TwoCategoryRibbonTest;

// Keys come from a running number and not from the count: View had key 3, and after its removal
// Review gets 4 although only two categories were left. Indexes do follow the list, so Insert
// stays at 1, and a null category gives -1.
TEST(RibbonBarStructure, CategoriesGetKeysFromOneOnAndTheFirstAddedIsActive) {
  CDovoRibbonBar ribbon;
  std::vector<CDovoRibbonCategory*> added;
  for (LPCTSTR name : {L"Home", L"Insert", L"View"}) added.push_back(ribbon.AddCategory(name));
  std::vector<int> keys;
  for (const CDovoRibbonCategory* category : added) keys.push_back(category->m_nKey);
  EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ribbon.GetActiveCategory(), added[0]);
  EXPECT_TRUE(added[0]->IsActive());
  EXPECT_FALSE(added[1]->IsActive());
  // A removed category's key is not given again.
  ASSERT_TRUE(ribbon.RemoveCategory(2));
  EXPECT_EQ(ribbon.AddCategory(L"Review")->m_nKey, 4);
  EXPECT_EQ(ribbon.GetCategoryIndex(added[1]), 1);
  EXPECT_EQ(ribbon.GetCategoryIndex(nullptr), -1);
}

// View is active and removed in each case, which leaves Home at 0 and Insert at 1. Insert takes
// over if it shows; if it is invisible or hidden by the user, the search starts from the front and
// finds Home.
TEST(RibbonBarStructure, RemovingTheActiveLastCategoryActivatesTheNewLastOnlyWhenItShows) {
  const struct {
    const char* what;
    BOOL lastVisible;
    BOOL lastHiddenByUser;
    int expectedActive;  // index among the categories left, -1 for none
  } cases[] = {{"the new last one shows", TRUE, FALSE, 1},
               {"the new last one is invisible: the first that shows", FALSE, FALSE, 0},
               {"the user hid the new last one: the first that shows", TRUE, TRUE, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonBar ribbon;
    for (LPCTSTR name : {L"Home", L"Insert", L"View"}) ribbon.AddCategory(name);
    CDovoRibbonCategory* newLast = ribbon.GetCategory(1);
    newLast->m_bIsVisible = c.lastVisible;
    // The user's choice is kept in the customization data, apart from the category's own
    // m_bIsVisible, so a category shows only when both allow it.
    if (c.lastHiddenByUser) ribbon.GetCustomizationData().ShowCategory(*newLast, FALSE);
    // Needed because the first category added is the active one, and removing an inactive one
    // would not test the handover.
    ribbon.SetActiveCategory(ribbon.GetCategory(2));
    ASSERT_TRUE(ribbon.RemoveCategory(2));
    EXPECT_EQ(ribbon.GetActiveCategory(), ribbon.GetCategory(c.expectedActive));
    EXPECT_TRUE(ribbon.GetActiveCategory()->IsActive());
  }
}

TEST(RibbonBarStructure, TheVisibleCountLeavesOutWhatTheUserHid) {
  CDovoRibbonBar ribbon;
  for (LPCTSTR name : {L"Home", L"Insert", L"View", L"Table"}) ribbon.AddCategory(name);
  // Four categories less the invisible Table give 3, and less Insert, which the user hid, give 2.
  // Either way of hiding is enough to leave a category out.
  ribbon.GetCategory(3)->m_bIsVisible = FALSE;
  EXPECT_EQ(ribbon.GetVisibleCategoryCount(), 3);
  ribbon.GetCustomizationData().ShowCategory(*ribbon.GetCategory(1), FALSE);
  EXPECT_EQ(ribbon.GetVisibleCategoryCount(), 2);
}

TEST(RibbonBarStructure, ContextCategoriesStartHiddenAndShareTheirContextsCaption) {
  CDovoRibbonBar ribbon;
  CDovoRibbonCategory* home = ribbon.AddCategory(L"Home");
  CDovoRibbonCategory* design = ribbon.AddContextCategory(L"Design", L"Table Tools", 7, 3);
  // The second category of context 7 renames and recolours the shared caption, so "Table" and 5
  // replace "Table Tools" and 3. The tabs keep their own colours, as the checks of 3 and 5 below
  // show.
  CDovoRibbonCategory* layout = ribbon.AddContextCategory(L"Layout", L"Table", 7, 5);
  ribbon.AddContextCategory(L"Format", L"Picture Tools", 9, 2);
  EXPECT_FALSE(design->IsVisible());
  EXPECT_EQ(design->m_uiContextID, 7U);
  EXPECT_EQ(design->GetTabColor(), 3);
  EXPECT_EQ(layout->GetTabColor(), 5);
  EXPECT_EQ(ribbon.GetActiveCategory(), home);
  // Counts the categories that belong to a context, not the contexts: two in 7 and one in 9.
  EXPECT_EQ(ribbon.GetContextCategoryCount(), 3);

  const struct {
    UINT context;
    BOOL found;
    const wchar_t* name;
    int colour;
  } cases[] = {{7, TRUE, L"Table", 5}, {9, TRUE, L"Picture Tools", 2}, {0, FALSE, L"", 0}, {8, FALSE, L"", 0}};
  // Context 0, that of no context category here, and the unused 8 both give FALSE, an empty name,
  // colour 0 and no caption.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    CString name;
    EXPECT_EQ(ribbon.GetContextName(c.context, name), c.found);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(ribbon.GetContextColor(c.context), c.colour);
    EXPECT_EQ(ribbon.FindContextCaption(c.context) != nullptr, c.found != FALSE);
  }
  EXPECT_EQ(ribbon.FindContextCaption(7)->GetParentRibbonBar(), &ribbon);
}

// A category of a class of its own, and a class that makes no category.
class TableCategory : public CDovoRibbonCategory {
  DECLARE_DYNCREATE(TableCategory)
};
IMPLEMENT_DYNCREATE(TableCategory, CDovoRibbonCategory)

class NotACategory : public CObject {
  // MFC can create this class too, so it is refused for its type and not because creation fails.
  DECLARE_DYNCREATE(NotACategory)
};
IMPLEMENT_DYNCREATE(NotACategory, CObject)

// The context and backstage categories are made of the class given, as any
// category is; a class that makes no category gives none, and no caption.
TEST(RibbonBarStructure, ContextAndBackstageCategoriesAreOfTheClassGiven) {
  CDovoRibbonBar ribbon;
  ribbon.AddCategory(L"Home");
  CDovoRibbonCategory* design = ribbon.AddContextCategory(L"Design", L"Table Tools", 7, 3, 0, 0, CSize(16, 16),
                                                          CSize(32, 32), RUNTIME_CLASS(TableCategory));
  ASSERT_NE(design, nullptr);
  EXPECT_TRUE(design->IsKindOf(RUNTIME_CLASS(TableCategory)));
  EXPECT_EQ(design->m_uiContextID, 7U);
  EXPECT_FALSE(design->IsVisible());
  // The refused category leaves nothing behind: context 9 has no caption, and the count stays at 2
  // for Home and Design.
  EXPECT_EQ(ribbon.AddContextCategory(L"Format", L"Picture Tools", 9, 2, 0, 0, CSize(16, 16), CSize(32, 32),
                                      RUNTIME_CLASS(NotACategory)),
            nullptr);
  EXPECT_EQ(ribbon.FindContextCaption(9), nullptr);
  EXPECT_EQ(ribbon.GetCategoryCount(), 2);

  // The call returns the panel and not the category; that panel is the first one of the new
  // backstage category.
  CDovoRibbonBackstageViewPanel* panel =
      ribbon.AddBackstageCategory(L"File", 0, CSize(16, 16), RUNTIME_CLASS(TableCategory));
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(ribbon.GetBackstageCategory(), nullptr);
  EXPECT_TRUE(ribbon.GetBackstageCategory()->IsKindOf(RUNTIME_CLASS(TableCategory)));
  EXPECT_EQ(ribbon.GetBackstageCategory()->GetName(), CString(L"File"));
  EXPECT_EQ(ribbon.GetBackstageCategory()->GetPanel(0), panel);
  // The category before is gone even when the new one cannot be made.
  EXPECT_EQ(ribbon.AddBackstageCategory(L"File", 0, CSize(16, 16), RUNTIME_CLASS(NotACategory)), nullptr);
  EXPECT_EQ(ribbon.GetBackstageCategory(), nullptr);
}

TEST_F(TwoCategoryRibbonTest, TheBarTakesTheFramesTitle) {
  CString title;
  m_ribbon.GetWindowText(title);
  EXPECT_EQ(title, L"Ribbon");
}

TEST(RibbonBarCreation, TheBarDropsItsBorderStyles) {
  // The application comes first so that it is there before the frame and the bar are created and
  // is destroyed after them.
  SandboxedApplication application;
  CFrameWnd* frame = new CFrameWnd;  // deletes itself with its window
  ASSERT_TRUE(frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
  CDovoRibbonBar ribbon;
  ASSERT_TRUE(
      wintest::CreateRibbonWindow(ribbon, frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_ANY | CBRS_BORDER_3D));
  EXPECT_EQ(ribbon.GetBarStyle() & (CBRS_BORDER_ANY | CBRS_BORDER_3D), 0U);
  // CBRS_TOP holds a border bit besides the alignment, and that bit is dropped with the others, so
  // only CBRS_ALIGN_TOP can be expected to remain.
  EXPECT_EQ(ribbon.GetBarStyle() & CBRS_ALIGN_TOP, static_cast<DWORD>(CBRS_ALIGN_TOP));
  // Called while the bar object still exists, so its window goes down with the frame before its
  // destructor runs.
  frame->DestroyWindow();
}

TEST_F(TwoCategoryRibbonTest, RemovingACategoryTakesItsTabOutOfTheTabsGroup) {
  // The layout fills the tabs group. No layout follows the removal, so RemoveCategory itself has
  // to take the tab out; the group refers to tabs that live in their categories and would
  // otherwise keep one that is gone.
  m_ribbon.RecalcLayout();
  ASSERT_EQ(m_ribbon.GetTabsGroup().GetCount(), 2);
  ASSERT_TRUE(m_ribbon.RemoveCategory(1));
  ASSERT_EQ(m_ribbon.GetTabsGroup().GetCount(), 1);
  EXPECT_EQ(m_ribbon.GetTabsGroup().GetButton(0), &m_home->GetTab());
}

TEST_F(TwoCategoryRibbonTest, TheFontIsTheLibrarysUntilOneIsSet) {
  const HFONT libraryFont = static_cast<HFONT>(dovoGlobalData.m_fontMain.GetSafeHandle());
  // Without this check a missing library font would equal the null that WM_GETFONT returns for a
  // window with no font set.
  ASSERT_NE(libraryFont, nullptr);
  EXPECT_EQ(reinterpret_cast<HFONT>(m_ribbon.SendMessage(WM_GETFONT)), libraryFont);
  // A stock font belongs to the system, so the test has nothing to delete.
  const HFONT guiFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  m_ribbon.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(guiFont));
  EXPECT_EQ(reinterpret_cast<HFONT>(m_ribbon.SendMessage(WM_GETFONT)), guiFont);
}

}  // namespace
