/*
 * Checks the print preview mode of the ribbon bar against a real window: how the preview category
 * is made, what it holds, and how entering and leaving the mode hides and restores the
 * application's categories. The fixture builds a frame, docks a ribbon in it and keeps pointers to
 * four categories, whose visibility flags the tests compare before and after a change. A test
 * usually enters the mode, inspects the bar through the category pointers, then leaves and expects
 * the earlier visibility and active category again. Further tests disable preview or remove
 * categories, the preview's included, while the mode is on, and one starts from a bar with nothing
 * visible.
 */
#include <afxres.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"

namespace {

// The one command outside the preview category, which lets a test look up elements in both kinds
// of category.
constexpr UINT kPasteId = 0xE125;

// A shown frame with a ribbon of three visible categories, Home, View and
// Insert, and a fourth, Table, hidden; View is the active one.
class RibbonPrintPreviewTest : public testing::Test {
 protected:
  // A failed assertion here returns at once and the test body is skipped, but TearDown still runs,
  // so it must cope with a half-built fixture.
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    // The vector's order equals the bar's category indices at the start: 0 Home, 1 View, 2 Insert,
    // 3 Table.
    for (LPCTSTR name : {L"Home", L"View", L"Insert", L"Table"}) m_categories.push_back(m_ribbon.AddCategory(name));
    m_categories[0]->AddPanel(L"Clipboard")->Add(std::make_unique<CDovoRibbonButton>(kPasteId, L"Paste"));
    m_categories[3]->m_bIsVisible = FALSE;
    // View is chosen rather than the first category, so that giving back the earlier active
    // category can be told apart from falling back to index 0.
    m_ribbon.SetActiveCategory(m_categories[1]);
    // The bar gets the frame's width and the height it asks for.
    m_ribbon.MoveWindow(0, 0, 600, m_ribbon.CalcFixedLayout(FALSE, TRUE).cy);
  }
  // Destroying the frame also destroys the ribbon's child window, while the ribbon and application
  // objects still exist. The handle is null when the frame was never created, and then nothing is
  // destroyed.
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }

  // Reads the flags of the application's categories only; the preview category is not in the
  // vector, so tests check it separately.
  std::vector<BOOL> Visibility() const {
    std::vector<BOOL> visible;
    for (CDovoRibbonCategory* category : m_categories) visible.push_back(category->IsVisible());
    return visible;
  }
  // Null means that there is no preview category, that it has no element with this ID, or that the
  // element is not a button.
  CDovoRibbonButton* PreviewButton(UINT id) const {
    CDovoRibbonCategory* category = m_ribbon.GetPrintPreviewCategory();
    return category != nullptr ? dynamic_cast<CDovoRibbonButton*>(category->FindByID(id)) : nullptr;
  }

  // Declared first, so it is built before the ribbon and destroyed after it.
  SandboxedApplication m_application;
  CDovoRibbonBar m_ribbon;
  // Follows the bar only by hand: a test that removes a category must erase its entry before
  // calling Visibility, which reads through each pointer.
  std::vector<CDovoRibbonCategory*> m_categories;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  // Kept apart from m_frame because that pointer dangles once the window is gone, while a handle
  // can still be tested with IsWindow.
  HWND m_window = nullptr;
};

TEST_F(RibbonPrintPreviewTest, TheCategoryHoldsThePreviewCommandsInThreePanels) {
  CDovoRibbonCategory* category = m_ribbon.AddPrintPreviewCategory();
  ASSERT_NE(category, nullptr);
  EXPECT_EQ(category, m_ribbon.GetPrintPreviewCategory());
  EXPECT_FALSE(category->IsVisible()) << "it shows only in print preview mode";
  EXPECT_TRUE(category->m_bIsPrintPreview);
  // The mnemonic leaves the name and becomes the tab's key tip.
  EXPECT_EQ(category->GetName(), L"Print Preview");
  EXPECT_EQ(category->GetTab().GetKeys(), L"P");
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_categories[1]) << "adding it activates nothing";

  // The expected panel index, text and image indices of each command; -1 stands for no large
  // image, as on Next Page and Previous Page.
  const struct {
    int panel;
    UINT command;
    LPCTSTR text;
    int smallImage, largeImage;
  } buttons[] = {
      {0, AFX_ID_PREVIEW_PRINT, L"Print", 4, 0},      {1, AFX_ID_PREVIEW_ZOOMIN, L"Zoom In", 6, 1},
      {1, AFX_ID_PREVIEW_ZOOMOUT, L"Zoom Out", 7, 2}, {1, AFX_ID_PREVIEW_NUMPAGE, L"", 1, 4},
      {2, AFX_ID_PREVIEW_NEXT, L"Next Page", 2, -1},  {2, AFX_ID_PREVIEW_PREV, L"Previous Page", 3, -1},
      {2, AFX_ID_PREVIEW_CLOSE, L"Close", 5, 3},
  };
  ASSERT_EQ(category->GetPanelCount(), 3);
  const LPCTSTR panelNames[] = {L"Print", L"Zoom", L"Preview"};
  for (int panel = 0; panel < 3; ++panel) EXPECT_EQ(category->GetPanel(panel)->GetDisplayName(), panelNames[panel]);
  for (const auto& expected : buttons) {
    SCOPED_TRACE(expected.command);
    CDovoRibbonButton* button = PreviewButton(expected.command);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetParentPanel(), category->GetPanel(expected.panel));
    EXPECT_EQ(button->m_strText, expected.text);
    EXPECT_EQ(button->GetImageIndex(FALSE), expected.smallImage);
    EXPECT_EQ(button->GetImageIndex(TRUE), expected.largeImage);
  }
  // Next and Previous stand apart from Close.
  CDovoRibbonPanel* preview = category->GetPanel(2);
  // Three buttons and a separator: Next at 0, Previous at 1, the separator at 2 and Close at 3.
  ASSERT_EQ(preview->GetCount(), 4);
  const auto* separator = dynamic_cast<CDovoRibbonSeparator*>(preview->GetElement(2));
  ASSERT_NE(separator, nullptr);
  EXPECT_FALSE(separator->IsHorizontal());
}

// The library's own strips: eight small and six large images; a collapsed panel shows one of the small ones.
TEST_F(RibbonPrintPreviewTest, TheCategoryTakesTheLibrarysImageStrips) {
  CDovoRibbonCategory* category = m_ribbon.AddPrintPreviewCategory();
  ASSERT_NE(category, nullptr);
  EXPECT_EQ(category->GetSmallImages().GetCount(), 8);
  EXPECT_EQ(category->GetSmallImages().GetImageSize(), CSize(16, 16));
  EXPECT_EQ(category->GetLargeImages().GetCount(), 6);
  EXPECT_EQ(category->GetLargeImages().GetImageSize(), CSize(32, 32));
  // The same small images as the Print, Zoom In and Close buttons have, one for each panel in
  // order.
  const int panelImages[] = {4, 6, 5};
  for (int panel = 0; panel < 3; ++panel) {
    SCOPED_TRACE(panel);
    const CDovoRibbonDefaultPanelButton& collapsed = category->GetPanel(panel)->GetDefaultButton();
    // Compares addresses: the collapsed button must point at the category's own image list, not at
    // a copy of it.
    EXPECT_EQ(collapsed.m_pImages, &category->GetSmallImages());
    EXPECT_EQ(collapsed.GetImageIndex(FALSE), panelImages[panel]);
  }

  // The tab as the preview shows it, for a person to look at; the printer's light grey body is in the Print button.
  m_ribbon.SetPrintPreviewMode(TRUE);
  // RDW_UPDATENOW paints before the call returns, and the pump then handles what was posted
  // meanwhile, so the capture sees the finished tab.
  m_ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_ribbon.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-print-preview-tab.png"));
  const CRect print = PreviewButton(AFX_ID_PREVIEW_PRINT)->GetRect();
  ASSERT_FALSE(print.IsRectEmpty());
  // Counting only inside the Print button keeps the same grey elsewhere on the bar out of the
  // result.
  EXPECT_GT(canvas.countPixels(RGB(201, 201, 209), print), 20);
}

TEST_F(RibbonPrintPreviewTest, TheModeShowsThePreviewCategoryAloneAndLeavingGivesTheOthersBack) {
  // Entering twice must not take the preview category for the application's.
  for (const int entries : {1, 2}) {
    SCOPED_TRACE(entries);
    // On the second entry all four categories are already hidden. Were their visibility recorded
    // again, the flags saved would be all FALSE and leaving would bring nothing back.
    for (int entry = 0; entry < entries; ++entry) m_ribbon.SetPrintPreviewMode(TRUE);
    CDovoRibbonCategory* preview = m_ribbon.GetPrintPreviewCategory();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(m_ribbon.IsPrintPreviewMode());
    EXPECT_EQ(Visibility(), (std::vector<BOOL>{FALSE, FALSE, FALSE, FALSE}));
    EXPECT_TRUE(preview->IsVisible());
    EXPECT_EQ(m_ribbon.GetActiveCategory(), preview);
    EXPECT_TRUE(preview->GetTab().m_bIsSelected);
    EXPECT_FALSE(preview->GetTab().GetRect().IsRectEmpty()) << "its tab is laid out";

    // Leaving is repeated as often as entering. In the two-entry round the first call already ends
    // the mode, and the second must change nothing.
    for (int entry = 0; entry < entries; ++entry) m_ribbon.SetPrintPreviewMode(FALSE);
    EXPECT_FALSE(m_ribbon.IsPrintPreviewMode());
    EXPECT_EQ(Visibility(), (std::vector<BOOL>{TRUE, TRUE, TRUE, FALSE})) << "the hidden one stays hidden";
    EXPECT_FALSE(preview->IsVisible());
    EXPECT_TRUE(preview->GetTab().GetRect().IsRectEmpty());
    EXPECT_EQ(m_ribbon.GetActiveCategory(), m_categories[1]);
    EXPECT_FALSE(preview->GetTab().m_bIsSelected);
  }
}

// The keys are checked after entering the mode, with no SetElementKeys call by the test, so the
// bar itself must have assigned them.
TEST_F(RibbonPrintPreviewTest, EnteringGivesThePreviewPanelsAndButtonsTheirKeyTips) {
  m_ribbon.SetPrintPreviewMode(TRUE);
  CDovoRibbonCategory* category = m_ribbon.GetPrintPreviewCategory();
  ASSERT_NE(category, nullptr);
  // None of the panel and button keys is the beginning of another: the panels' start with z, the
  // zoom buttons' with q, and the rest are single characters.
  const LPCTSTR panelKeys[] = {L"zp", L"zz", L"zv"};
  for (int panel = 0; panel < 3; ++panel) EXPECT_EQ(category->GetPanel(panel)->GetKeys(), panelKeys[panel]);
  const struct {
    UINT command;
    LPCTSTR keys;
  } buttons[] = {{AFX_ID_PREVIEW_PRINT, L"p"},   {AFX_ID_PREVIEW_ZOOMIN, L"qi"}, {AFX_ID_PREVIEW_ZOOMOUT, L"qo"},
                 {AFX_ID_PREVIEW_NUMPAGE, L"1"}, {AFX_ID_PREVIEW_NEXT, L"x"},    {AFX_ID_PREVIEW_PREV, L"v"},
                 {AFX_ID_PREVIEW_CLOSE, L"c"}};
  for (const auto& button : buttons) {
    ASSERT_NE(PreviewButton(button.command), nullptr) << button.command;
    EXPECT_EQ(PreviewButton(button.command)->GetKeys(), button.keys) << button.command;
  }
}

TEST_F(RibbonPrintPreviewTest, SetElementKeysReachesEveryCategoryAndSaysWhetherItFoundOne) {
  // Adds the category without entering the mode, so it is hidden while the keys are set.
  m_ribbon.AddPrintPreviewCategory();
  // The third argument sets the menu keys, which are read back separately from the element's own
  // keys.
  EXPECT_TRUE(m_ribbon.SetElementKeys(kPasteId, L"v", L"p"));
  CDovoBaseRibbonElement* paste = m_ribbon.FindByID(kPasteId);
  ASSERT_NE(paste, nullptr);
  EXPECT_EQ(paste->GetKeys(), L"v");
  EXPECT_EQ(paste->GetMenuKeys(), L"p");
  EXPECT_TRUE(m_ribbon.SetElementKeys(AFX_ID_PREVIEW_CLOSE, L"k"));
  EXPECT_EQ(PreviewButton(AFX_ID_PREVIEW_CLOSE)->GetKeys(), L"k") << "the hidden preview category too";
  // No element has this ID, so the call must report that it found nothing.
  EXPECT_FALSE(m_ribbon.SetElementKeys(0x1234, L"z"));
}

TEST_F(RibbonPrintPreviewTest, DisablingPrintPreviewLeavesTheModeAndTakesTheCategoryAway) {
  m_ribbon.SetPrintPreviewMode(TRUE);
  // The count includes hidden categories: four of the fixture's and the preview's make 5, and
  // disabling must bring it to 4.
  const int withPreview = m_ribbon.GetCategoryCount();
  m_ribbon.EnablePrintPreview(FALSE);
  EXPECT_FALSE(m_ribbon.IsPrintPreviewMode());
  EXPECT_EQ(m_ribbon.GetPrintPreviewCategory(), nullptr);
  EXPECT_EQ(m_ribbon.GetCategoryCount(), withPreview - 1);
  EXPECT_EQ(Visibility(), (std::vector<BOOL>{TRUE, TRUE, TRUE, FALSE}));
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_categories[1]);

  m_ribbon.SetPrintPreviewMode(TRUE);
  EXPECT_FALSE(m_ribbon.IsPrintPreviewMode()) << "disabled, the mode stays off";
  EXPECT_EQ(m_ribbon.AddPrintPreviewCategory(), nullptr);
  m_ribbon.EnablePrintPreview(TRUE);
  // No layout has run since enabling, so entering the mode has to make the category itself.
  m_ribbon.SetPrintPreviewMode(TRUE);
  EXPECT_TRUE(m_ribbon.IsPrintPreviewMode());
  EXPECT_NE(m_ribbon.GetPrintPreviewCategory(), nullptr);
}

TEST_F(RibbonPrintPreviewTest, EnablingPrintPreviewMakesItsCategoryAtTheNextLayoutAfterTheBarsOwn) {
  // Starts from the disabled state, so that the following call really switches the feature on.
  m_ribbon.EnablePrintPreview(FALSE);
  m_ribbon.EnablePrintPreview(TRUE);
  EXPECT_EQ(m_ribbon.GetPrintPreviewCategory(), nullptr) << "not before the layout";
  m_ribbon.RecalcLayout();
  CDovoRibbonCategory* preview = m_ribbon.GetPrintPreviewCategory();
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(m_ribbon.GetCategoryCount(), 5);
  EXPECT_EQ(m_ribbon.GetCategory(4), preview);
  EXPECT_FALSE(preview->IsVisible());
  EXPECT_EQ(Visibility(), (std::vector<BOOL>{TRUE, TRUE, TRUE, FALSE}));
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_categories[1]);

  // The new category takes index 4 and pushes the preview's to 5. An index kept for the preview
  // category goes stale here, while the pointer stays good.
  CDovoRibbonCategory* later = m_ribbon.AddCategory(L"Later");
  EXPECT_EQ(m_ribbon.GetCategory(4), later) << "a category added later goes before the preview's";
  EXPECT_EQ(m_ribbon.GetCategory(5), preview);
  // A second layout finds the category already there and must not add another: four, Later and the
  // preview's make 6.
  m_ribbon.RecalcLayout();
  EXPECT_EQ(m_ribbon.GetCategoryCount(), 6) << "one preview category only";
  m_ribbon.SetPrintPreviewMode(TRUE);
  EXPECT_EQ(m_ribbon.GetActiveCategory(), preview);
  EXPECT_EQ(m_ribbon.GetCategoryCount(), 6);
}

TEST_F(RibbonPrintPreviewTest, RemovingTheActiveCategoryHandsOverToAVisibleOne) {
  // The cases run in order on the same bar. First View goes, leaving Home, Insert, Table with
  // Insert active at 1. Then Insert goes while Table is hidden, leaving Home, Table with Home
  // active at 0.
  const struct {
    const char* what;
    int remove;
    BOOL hideNext;
    int expectedActive;  // index among the categories left
  } cases[] = {{"the next one takes over", 1, FALSE, 1}, {"a hidden next one gives way to the first", 1, TRUE, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Looks categories up by index on the bar, since m_categories no longer matches it after the
    // first removal.
    m_ribbon.SetActiveCategory(m_ribbon.GetCategory(c.remove));
    if (CDovoRibbonCategory* next = m_ribbon.GetCategory(c.remove + 1)) next->m_bIsVisible = !c.hideNext;
    const int before = m_ribbon.GetCategoryCount();
    EXPECT_TRUE(m_ribbon.RemoveCategory(c.remove));
    EXPECT_EQ(m_ribbon.GetCategoryCount(), before - 1);
    EXPECT_EQ(m_ribbon.GetActiveCategory(), m_ribbon.GetCategory(c.expectedActive));
    EXPECT_TRUE(m_ribbon.GetActiveCategory()->GetTab().m_bIsSelected);
  }
  // The valid indices end at the count minus one, so both the count itself and -1 must be refused.
  EXPECT_FALSE(m_ribbon.RemoveCategory(m_ribbon.GetCategoryCount()));
  EXPECT_FALSE(m_ribbon.RemoveCategory(-1));
}

TEST_F(RibbonPrintPreviewTest, RemovingACategoryDuringThePreviewGivesBackExactlyTheOthersItHid) {
  m_ribbon.SetPrintPreviewMode(TRUE);
  ASSERT_TRUE(m_ribbon.RemoveCategory(0));
  // Keeps the vector in step with the bar, so that Visibility reads View, Insert and Table only.
  m_categories.erase(m_categories.begin());
  // The restore must not go by position: the flags saved for Home, View, Insert, Table are TRUE,
  // TRUE, TRUE, FALSE, and laid over the three left they would wrongly show Table.
  m_ribbon.SetPrintPreviewMode(FALSE);
  // View and Insert come back; Table, hidden before the preview, stays hidden.
  EXPECT_EQ(Visibility(), (std::vector<BOOL>{TRUE, TRUE, FALSE}));
  // The last category is the preview's, which must be hidden again as well.
  EXPECT_FALSE(m_ribbon.GetCategory(m_ribbon.GetCategoryCount() - 1)->IsVisible());
}

TEST_F(RibbonPrintPreviewTest, RemovingThePreviewCategoryDuringThePreviewStillLetsTheModeEnd) {
  m_ribbon.SetPrintPreviewMode(TRUE);
  // Takes away the active and only visible category while the application's are still hidden, so
  // leaving the mode has to restore them without a preview category to hide.
  ASSERT_TRUE(m_ribbon.RemoveCategory(m_ribbon.GetCategoryIndex(m_ribbon.GetPrintPreviewCategory())));
  EXPECT_EQ(m_ribbon.GetPrintPreviewCategory(), nullptr);
  m_ribbon.SetPrintPreviewMode(FALSE);
  EXPECT_FALSE(m_ribbon.IsPrintPreviewMode());
  EXPECT_EQ(Visibility(), (std::vector<BOOL>{TRUE, TRUE, TRUE, FALSE}));
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_categories[1]);
}

TEST_F(RibbonPrintPreviewTest, ABarWhoseContextsHidEveryCategoryShowsThePreviewAndIsEmptyAgainAfter) {
  // The 7 is the context's ID, by which ShowContextCategories later shows and hides this category.
  CDovoRibbonCategory* design = m_ribbon.AddContextCategory(L"Design", L"Table Tools", 7, 1);
  m_ribbon.ShowContextCategories(7, TRUE);
  ASSERT_TRUE(m_ribbon.SetActiveCategory(design));
  // Table is hidden already, so hiding the first three leaves Design as the only visible category.
  // Hiding its context next then empties the bar.
  for (int index = 0; index < 3; ++index) m_categories[index]->m_bIsVisible = FALSE;
  m_ribbon.ShowContextCategories(7, FALSE);
  ASSERT_TRUE(m_ribbon.HasNoVisibleCategory());
  ASSERT_EQ(m_ribbon.GetActiveCategory(), nullptr);

  m_ribbon.SetPrintPreviewMode(TRUE);
  EXPECT_FALSE(m_ribbon.HasNoVisibleCategory()) << "the preview's category shows";
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_ribbon.GetPrintPreviewCategory());

  m_ribbon.SetPrintPreviewMode(FALSE);
  EXPECT_TRUE(m_ribbon.HasNoVisibleCategory());
  // Having no active category is a state to be restored too: leaving must neither keep the
  // preview's category active nor pick a hidden one.
  EXPECT_EQ(m_ribbon.GetActiveCategory(), nullptr);
  EXPECT_FALSE(m_ribbon.GetPrintPreviewCategory()->GetTab().m_bIsSelected);
  EXPECT_FALSE(design->IsVisible());
}

}  // namespace
