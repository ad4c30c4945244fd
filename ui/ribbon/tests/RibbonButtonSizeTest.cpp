/*
 * Checks the sizes, line breaks, margins and layout choice of a ribbon button at fixed text widths
 * and screen scales. FixedTextMeasure and DpiScale objects are passed to nothing; they act for as
 * long as they are in scope, so the tests declare them before measuring. The fixed measure gives 6
 * pixels to a character, which is where the expected widths come from. OnCalcTextSize runs before
 * a size is asked for, and OnAfterChangeRect after a rect is set, because the line break comes
 * from the first and the layout from the second.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::DpiScale;
using ribbontest::FixedTextMeasure;
using ribbontest::MakeIcon;
using ribbontest::ScreenDC;

// A button with its own 32 x 32 icon, owned, in a category whose large
// images leave room for its text on two lines.
std::unique_ptr<CDovoRibbonButton> LargeIconButton(LPCTSTR text, CDovoRibbonCategory& category) {
  // The button is tied to the category through a pointer, so callers declare the category first
  // and it outlives the button. Without that parent the text would stay on one line, as the text
  // block cases show.
  auto button = std::make_unique<CDovoRibbonButton>(0x9001, text, MakeIcon(32, RGB(0, 128, 0)), FALSE, nullptr, TRUE);
  button->SetParentCategory(&category);
  return button;
}

// The sub-item is what gives the button a menu, and with it the arrow that adds to its width.
void AddMenu(CDovoRibbonButton& button) { button.AddSubItem(std::make_unique<CDovoRibbonButton>(0x9002, L"Item")); }

// The container's order: measure, choose the largest mode, ask the size.
CSize RegularSize(CDovoRibbonButton& button, CDC* dc) {
  // Measuring comes first because it sets the line break and the text width that the size depends
  // on.
  button.OnCalcTextSize(dc);
  button.SetInitialMode();
  return button.GetSize(dc);
}

// The sums are 66, 66, 70 and 82. Two lines take at most 32 pixels here, so the image height + 1
// wins in each row: 33 at 100 %, and 41 at 125 %, where the image is 40. A font of 14 still gets 1
// at the end and one of 15 gets 5, while 16 at 125 % is back to 1.
struct LargeHeightCase {
  const char* name;
  int fontHeight;
  double scale;
  int expectedHeight;
};

// Image, then image height + 1 or the two lines, whichever is more, then 1
// more, or 5 for a tall font at 100 %.
const LargeHeightCase kLargeHeightCases[] = {
    {"short font", 13, 1.0, 32 + 33 + 1},
    {"font of 14", 14, 1.0, 32 + 33 + 1},
    {"tall font", 15, 1.0, 32 + 33 + 5},
    {"tall font scaled", 16, 1.25, 40 + 41 + 1},
};

TEST(RibbonButtonSize, ALargeButtonStacksItsImageAndTwoLinesOfText) {
  ScreenDC dc;
  for (const LargeHeightCase& c : kLargeHeightCases) {
    SCOPED_TRACE(c.name);
    FixedTextMeasure measure(c.fontHeight);
    DpiScale scale(c.scale);
    CDovoRibbonCategory category;
    auto button = LargeIconButton(L"Paste Special", category);
    const CSize size = RegularSize(*button, dc.get());
    EXPECT_EQ(c.expectedHeight, size.cy);
    // At 100 % the text decides the width, 47 against 42; at 125 % the image does, 50 against 47.
    const int image = c.scale == 1.0 ? 32 : 40;
    // "Special" is the wider line: the block is 42 wide, the image with its margins image + 10.
    EXPECT_EQ(std::max(42 + 5, image + 10), size.cx);
    // 5 is the index of the blank in "Paste Special", not the start of the second word.
    EXPECT_EQ(5, button->GetLineBreak());
  }
}

struct IconSizeCase {
  const char* name;
  double scale;
  BOOL smallIconOnly;
  CSize large;
  CSize small;
};

// The nominal sizes are 32 and 16, so 125 % gives 40 and 20. A button with only a small icon
// reports an empty large size.
const IconSizeCase kIconSizeCases[] = {
    {"100 %", 1.0, FALSE, CSize(32, 32), CSize(16, 16)},
    {"125 %", 1.25, FALSE, CSize(40, 40), CSize(20, 20)},
    {"150 %", 1.5, FALSE, CSize(48, 48), CSize(24, 24)},
    {"small icon only at 125 %", 1.25, TRUE, CSize(0, 0), CSize(20, 20)},
};

TEST(RibbonButtonSize, OwnIconsHaveTheNominalSizesScaledAndRounded) {
  for (const IconSizeCase& c : kIconSizeCases) {
    SCOPED_TRACE(c.name);
    DpiScale scale(c.scale);
    // The icon is 16 wide for both kinds of button, yet the large size expected is 32 times the
    // scale: the size doesn't follow the bitmap.
    const HICON icon = MakeIcon(16, RGB(0, 0, 255));
    // Two constructors: the one that takes the icon before the text makes a button with a small
    // image only, the other gives it a large mode.
    std::unique_ptr<CDovoRibbonButton> button =
        c.smallIconOnly ? std::make_unique<CDovoRibbonButton>(0x9001, icon, L"Find", TRUE)
                        : std::make_unique<CDovoRibbonButton>(0x9001, L"Find", icon, FALSE, nullptr, TRUE);
    EXPECT_EQ(c.large, button->GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge));
    EXPECT_EQ(c.small, button->GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall));
    EXPECT_EQ(!c.smallIconOnly, button->HasLargeMode());
  }
}

// The break is the index of the blank where the text is split, or -1 for a text that stays on one
// line. The width is that of the wider line, with the arrow counted in the second.
struct LineBreakCase {
  const char* name;
  LPCTSTR text;
  BOOL menu;
  int expectedBreak;
  // The two-line block's width; the regular width is 5 more.
  int expectedWidth;
};

// "Painter Now" has 11 characters, so 66. Three words of 7 give 42 and 90 at either blank, and the
// first wins; with the arrow the first blank would give 99, so the break moves to 15 and the width
// stays 90. Two words of 7 with the arrow give 42 and 51, and 51 becomes 50.
const LineBreakCase kLineBreakCases[] = {
    {"after the first word", L"Format Painter Now", FALSE, 6, 66},
    {"a tie goes to the first blank", L"aaaaaaa bbbbbbb ccccccc", FALSE, 7, 90},
    {"the arrow widens the second line", L"aaaaaaa bbbbbbb ccccccc", TRUE, 15, 90},
    {"an odd width loses a pixel", L"aaaaaaa bbbbbbb", TRUE, 7, 50},
    {"ampersands are not measured", L"&&&&&&aaaaaaa bbbbbbb", FALSE, 13, 60},
    {"one word keeps its ampersands", L"&Paste&Special&Now", FALSE, -1, 108},
};

// In the ampersand cases the six count as three, so the first line is 10 characters, 60, while the
// break, 13, is still an index into the raw text. The single word is measured with its ampersands,
// 18 characters or 108.
TEST(RibbonButtonSize, TheTwoLineTextBreaksWhereTheBlockIsNarrowest) {
  ScreenDC dc;
  FixedTextMeasure measure;
  for (const LineBreakCase& c : kLineBreakCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonCategory category;
    auto button = LargeIconButton(c.text, category);
    if (c.menu) AddMenu(*button);
    // The arrow is the drop-down glyph, 9 pixels at 100 %.
    ASSERT_EQ(9, button->GetDropDownImageWidth());
    const CSize size = RegularSize(*button, dc.get());
    EXPECT_EQ(c.expectedBreak, button->GetLineBreak());
    EXPECT_EQ(c.expectedWidth + 5, size.cx);
  }
}

// How a two-line button finds the large image its text stands under.
struct TextBlockCase {
  const char* name;
  BOOL inCategory;
  BOOL customCopy;
  // The category's large image size; (16, 15) is a strip's own.
  CSize categoryLarge;
  UINT id;
  BOOL ownIcon;
  int largeIndex;
  BOOL custom;
  // "Paste Special" breaks at its blank, 5, or stays on one line, -1.
  int expectedBreak;
};

// A large image size on the category is enough for two lines, even when the index finds no image
// in its strip. A customization copy breaks the text of a button without a command although its
// own size is empty, but with a command it keeps one line despite the button's icon. The custom
// button breaks through the ribbon's image although the category has no size.
const TextBlockCase kTextBlockCases[] = {
    {"own icon in a category", TRUE, FALSE, CSize(16, 15), 0x9001, TRUE, -1, FALSE, 5},
    {"own icon without a category", FALSE, FALSE, CSize(16, 15), 0x9001, TRUE, -1, FALSE, -1},
    {"own icon in a category without large images", TRUE, FALSE, CSize(0, 0), 0x9001, TRUE, -1, FALSE, -1},
    {"an index past the end of the category's strip", TRUE, FALSE, CSize(32, 32), 0x9001, FALSE, 0, FALSE, 5},
    {"no command in a customization copy", TRUE, TRUE, CSize(0, 0), 0, FALSE, -1, FALSE, 5},
    {"a command in a customization copy asks the ribbon", TRUE, TRUE, CSize(16, 15), 0x9001, TRUE, -1, FALSE, -1},
    {"a custom button with the ribbon's image", TRUE, FALSE, CSize(0, 0), 0x9001, FALSE, -1, TRUE, 5},
};

TEST(RibbonButtonSize, TheTwoLineTextStandsUnderTheCategorysLargeImages) {
  ScreenDC dc;
  FixedTextMeasure measure;
  for (const TextBlockCase& c : kTextBlockCases) {
    SCOPED_TRACE(c.name);
    // The bar is declared before the category that points to it, so it is destroyed after it. A
    // new pair for each case keeps one row's settings out of the next.
    CDovoRibbonBar bar;
    bar.m_CustomImages.SetImageSize(CSize(24, 24));
    const HICON customImage = MakeIcon(24, RGB(200, 0, 0));
    bar.m_CustomImages.AddIcon(customImage);
    ::DestroyIcon(customImage);
    CDovoRibbonCategory category(&bar);
    category.m_bIsCustomCopy = c.customCopy;
    category.GetLargeImages().SetImageSize(c.categoryLarge);
    auto button = c.ownIcon ? std::make_unique<CDovoRibbonButton>(c.id, L"Paste Special", MakeIcon(32, RGB(0, 128, 0)),
                                                                  FALSE, nullptr, TRUE)
                            : std::make_unique<CDovoRibbonButton>(c.id, L"Paste Special", -1, c.largeIndex);
    if (c.inCategory) button->SetParentCategory(&category);
    button->m_bIsCustom = c.custom;
    // Index 0 is the one image added to the bar above; -1 leaves the other buttons without a
    // custom image.
    button->m_nCustomImageIndex = c.custom ? 0 : -1;
    button->OnCalcTextSize(dc.get());
    EXPECT_EQ(c.expectedBreak, button->GetLineBreak());
  }
}

// The extras are pixels beyond the width of the same button outside a group. The last of two gets
// 0 but the last of three or four gets 1, so the place alone doesn't decide it.
struct GroupCase {
  const char* name;
  std::vector<int> positions;
  std::vector<int> extras;
};

// Group positions: 1 alone, 2 first, 3 last, 4 in the middle.
const GroupCase kGroupCases[] = {
    {"alone", {1}, {2}},
    {"two", {2, 3}, {1, 0}},
    {"three", {2, 4, 3}, {1, 2, 1}},
    {"four", {2, 4, 4, 3}, {1, 2, 2, 1}},
};

TEST(RibbonButtonSize, AButtonsGroupWidensItsButtonsByTheirPlace) {
  ScreenDC dc;
  FixedTextMeasure measure;
  CDovoRibbonButton plain(0x9001, L"Bold");
  plain.OnCalcTextSize(dc.get());
  const int plainWidth = plain.GetIntermediateSize(dc.get()).cx;
  for (const GroupCase& c : kGroupCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonButtonsGroup group;
    for (size_t i = 0; i < c.positions.size(); ++i)
      group.AddButton(std::make_unique<CDovoRibbonButton>(0x9001, L"Bold"));
    // Measured in a second loop, once the group is full, since the number of buttons affects the
    // extra.
    for (size_t i = 0; i < c.positions.size(); ++i) {
      auto* button = static_cast<CDovoRibbonButton*>(group.GetButton(static_cast<int>(i)));
      // No layout of the group runs here, so parent and position, which it would otherwise supply,
      // are set by hand.
      button->m_pParentGroup = &group;
      button->m_nGroupPosition = c.positions[i];
      button->OnCalcTextSize(dc.get());
      EXPECT_EQ(plainWidth + c.extras[i], button->GetIntermediateSize(dc.get()).cx) << "button " << i;
    }
  }
}

TEST(RibbonButtonSize, ATextButtonBesideASmallImageHasMarginsAndTheTextOffset) {
  ScreenDC dc;
  FixedTextMeasure measure;
  CDovoRibbonButton button(0x9001, L"Bold");
  button.OnCalcTextSize(dc.get());
  // No image: margins 3 on each side, text 24, text offset 3, and 1.
  EXPECT_EQ(CSize(6 + 24 + 3 + 1, 16 + 6), button.GetIntermediateSize(dc.get()));
  // The arrow adds its 9 pixels without a new measurement: the width goes from 34 to 43 and the
  // height stays 22.
  AddMenu(button);
  EXPECT_EQ(CSize(6 + 24 + 3 + 1 + 9, 16 + 6), button.GetIntermediateSize(dc.get()));
}

TEST(RibbonButtonSize, AButtonWithOnlyALargeImageNeverShrinks) {
  CDovoRibbonButton button(0x9001, L"Paste", -1, 0);
  EXPECT_TRUE(button.IsAlwaysLarge());
  EXPECT_FALSE(button.CanBeCompacted());
  // FALSE selects the small image. With one to fall back on, the button no longer has to stay
  // large.
  button.SetImageIndex(0, FALSE);
  EXPECT_FALSE(button.IsAlwaysLarge());
}

TEST(RibbonButtonSize, AnOwnLargeIconShowsLargeOnlyWhereItFits) {
  ScreenDC dc;
  FixedTextMeasure measure;
  CDovoRibbonCategory category;
  auto button = LargeIconButton(L"Paste Special", category);
  const CSize size = RegularSize(*button, dc.get());
  button->m_rect = CRect(CPoint(0, 0), size);
  button->OnAfterChangeRect(dc.get());
  EXPECT_TRUE(button->IsLargeLayout());
  EXPECT_EQ(CSize(5, 1), button->GetMargin());
  // 31 is one pixel less than the 32-high icon, so the button falls back to the small layout and
  // its margins change from (5, 1) to (3, 3). The layout is chosen again only because
  // OnAfterChangeRect follows the new rect.
  button->m_rect = CRect(0, 0, size.cx, 31);
  button->OnAfterChangeRect(dc.get());
  EXPECT_FALSE(button->IsLargeLayout());
  EXPECT_EQ(CSize(3, 3), button->GetMargin());
}

// A search's result lists as a menu item: its small image beside its text,
// never the large layout, however much room it gets.
TEST(RibbonButtonSize, ASearchResultCopyTakesItsIntermediateSizeAndSmallLayout) {
  FixedTextMeasure measure;
  ScreenDC dc;
  CDovoRibbonCategory category;
  auto button = LargeIconButton(L"Paste Special", category);
  // The mark is set before measuring and before the mode is chosen, so both see a search result.
  button->m_bIsSearchResult = TRUE;
  button->OnCalcTextSize(dc.get());
  button->SetInitialMode();
  const CSize intermediate = button->GetIntermediateSize(dc.get());
  EXPECT_EQ(intermediate, button->GetRegularSize(dc.get()));
  EXPECT_LT(intermediate.cy, 32) << "the small image's height, not the large one's";
  // Ample room for the large layout, which for this text needs only 47 by 66, so the small one
  // can't come from a lack of space.
  button->m_rect = CRect(0, 0, 120, 80);
  button->OnAfterChangeRect(dc.get());
  EXPECT_FALSE(button->IsLargeLayout());
}

// A command of the application menu or the backstage list sits further in:
// its margin is 15 plus its command-button margin, and its text a third of that beyond the image.
TEST(RibbonButtonSize, ACommandButtonsMarginsGrowByItsCommandButtonMargin) {
  // The first row has a command-button margin of 6 but not the mode, so its margin stays at 3. In
  // the last row 15 + 6 gives 21.
  const struct {
    const char* name;
    BOOL commandButton;
    int commandButtonMargin;
    CSize margin;
  } cases[] = {
      {"a plain button", FALSE, 6, CSize(3, 3)},
      {"a command button", TRUE, 0, CSize(15, 5)},
      {"an application menu command with sub-items", TRUE, 6, CSize(21, 5)},
  };
  FixedTextMeasure measure;
  ScreenDC dc;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonButton button(0x9001, MakeIcon(16, RGB(0, 0, 192)), L"Print", TRUE);
    button.SetCommandButtonMode(c.commandButton);
    button.m_nCommandButtonMargin = c.commandButtonMargin;
    button.OnCalcTextSize(dc.get());
    const CSize compact = button.GetCompactSize(dc.get());
    EXPECT_EQ(c.margin, button.GetMargin());
    EXPECT_EQ(CSize(16 + 2 * c.margin.cx, 16 + 2 * c.margin.cy), compact);
    const CSize intermediate = button.GetIntermediateSize(dc.get());
    EXPECT_EQ(c.margin, button.GetMargin());
    // For the command with a margin of 21 the offset is 7 and "Print" is 30 wide, so the width is
    // 16 + 42 + 30 + 7 + 1 = 96. The plain button uses its whole margin, 3, and comes to 56.
    const int offset = c.commandButton ? c.margin.cx / 3 : c.margin.cx;
    const int text = CDovoRibbonTextMeasure::GetTextExtent(dc.get(), L"Print").cx;
    EXPECT_EQ(16 + 2 * c.margin.cx + text + offset + 1, intermediate.cx);
  }
}

}  // namespace
