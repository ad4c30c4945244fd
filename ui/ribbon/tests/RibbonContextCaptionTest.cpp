/*
 * Checks how a contextual tab caption reacts to a click, which categories it lists and how it
 * draws itself. The fixture shows two categories of one context beside an active Home, and the
 * tests vary visibility, the active category and the minimized flag. For drawing, CaptionLook
 * stands in for the visual style and records the fill, then the text, its rectangle and the colour
 * in force at that moment.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

constexpr UINT kTable = 7;
// The two colours differ, so the drawing test can tell the fill's answer from what the device
// context held before.
constexpr COLORREF kCaptionText = RGB(1, 2, 3);
constexpr COLORREF kOtherText = RGB(40, 50, 60);

// Keeps what a caption asks to draw; the fill answers the text colour.
class CaptionLook : public wintest::RecordingLook {
 public:
  COLORREF OnDrawRibbonContextCaption(CDC* /*pDC*/, CDovoRibbonContextCaption* /*pContextCaption*/) override {
    ++m_fills;
    return kCaptionText;
  }
  void OnDrawRibbonContextCaptionText(CDC* pDC, CDovoRibbonContextCaption* /*pCaption*/, const CString& strText,
                                      CRect rect, BOOL /*bOnGlass*/, BOOL /*bActive*/) override {
    m_text = strText;
    m_rect = rect;
    // The colour has to be read during this call, because the caption puts the old one back before
    // OnDraw returns.
    m_textColour = pDC->GetTextColor();
  }

  int m_fills = 0;
  CString m_text;
  CRect m_rect;
  COLORREF m_textColour = CLR_INVALID;
};

// A shown ribbon with Home active and two categories of the table context.
class RibbonContextCaptionTest : public RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    m_home = m_ribbon.AddCategory(L"Home");
    m_design = m_ribbon.AddContextCategory(L"Design", L"Table tools", kTable, 2);
    m_layout = m_ribbon.AddContextCategory(L"Layout", L"Table tools", kTable, 2);
    m_design->m_bIsVisible = m_layout->m_bIsVisible = TRUE;
    m_ribbon.SetActiveCategory(m_home);
    m_caption = m_ribbon.FindContextCaption(kTable);
    ASSERT_NE(m_caption, nullptr);
  }

  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_design = nullptr;
  CDovoRibbonCategory* m_layout = nullptr;
  CDovoRibbonContextCaption* m_caption = nullptr;
};

TEST_F(RibbonContextCaptionTest, AClickActivatesTheFirstCategoryOfTheContext) {
  // A click leads to Design, the first of the context, with two exceptions. If Layout is already
  // showing its panels it stays active, though on a minimized ribbon the click still goes to
  // Design. If Design is hidden, the click changes nothing and does not fall through to Layout.
  const struct {
    const char* what;
    BOOL layoutActive;
    BOOL minimized;
    BOOL designVisible;
    int expected;  // 0 Home, 1 Design, 2 Layout
  } cases[] = {
      {"another category is active", FALSE, FALSE, TRUE, 1},
      {"one of the context's categories shows its panels", TRUE, FALSE, TRUE, 2},
      {"one of them is active on a minimized ribbon", TRUE, TRUE, TRUE, 1},
      {"the first of them is hidden", FALSE, FALSE, FALSE, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // All three inputs are set anew for every row, since the ribbon is shared and the previous
    // click may have changed the active category.
    m_ribbon.SetActiveCategory(test.layoutActive ? m_layout : m_home);
    m_ribbon.m_dwHideFlags = test.minimized ? CDovoRibbonBar::kMinimized : 0;
    m_design->m_bIsVisible = test.designVisible;
    m_caption->OnLButtonUp(CPoint(0, 0));
    const CDovoRibbonCategory* expected[] = {m_home, m_design, m_layout};
    EXPECT_EQ(m_ribbon.GetActiveCategory(), expected[test.expected]);
  }
  m_ribbon.m_dwHideFlags = 0;
}

TEST_F(RibbonContextCaptionTest, ItListsTheVisibleCategoriesOfItsContext) {
  // Hiding the first category leaves Layout alone in the list, and Home never enters it because it
  // belongs to no context.
  m_design->m_bIsVisible = FALSE;
  std::vector<CDovoRibbonCategory*> categories;
  m_caption->GetVisibleCategories(categories);
  EXPECT_EQ(categories, (std::vector<CDovoRibbonCategory*>{m_layout}));
}

TEST_F(RibbonContextCaptionTest, ItIsFilledByTheLookAndItsTextDrawnIndentedInTheColourTheFillAnswers) {
  CaptionLook look;
  wintest::MemoryCanvas canvas(CSize(100, 30));
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->SetTextColor(kOtherText);
  // An empty rectangle must return before the look is asked for anything, so the fill count stays
  // 0.
  m_caption->SetRect(CRect(0, 0, 0, 0));
  m_caption->OnDraw(dc);
  EXPECT_EQ(0, look.m_fills) << "an empty caption draws nothing";

  m_caption->SetRect(CRect(10, 0, 90, 20));
  m_caption->OnDraw(dc);
  EXPECT_EQ(1, look.m_fills);
  EXPECT_EQ(CString(L"Table tools"), look.m_text);
  // The text starts 7 to the right of the caption's left edge, 10 + 7 = 17, while the other three
  // edges stay as they were.
  EXPECT_EQ(CRect(17, 0, 90, 20), look.m_rect);
  EXPECT_EQ(kCaptionText, look.m_textColour);
  EXPECT_EQ(kOtherText, dc->GetTextColor()) << "the old text colour is back";
}

}  // namespace
