/*
 * Checks where the caption bar puts its image, button, text and close box, and how high it wants
 * to be. The fixture tests set items on a real bar and compare the resulting rectangles with ones
 * computed from text measured in the bar's font, so they do not depend on the installed font. The
 * last two tests call the rectangle helpers directly on a bar without a window. Rectangles are
 * compared as text, which makes a failed comparison readable.
 */
#include <functional>

#include "testing/win32/ui/RecordingLook.h"
#include "ui/bars/tests/CaptionBarTestSupport.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace captiontest {
namespace {

using Align = CDovoCaptionBar::BarElementAlignment;
using wintest::RecordingLook;

// The sizes a layout depends on, measured in the bar's font.
struct Measures {
  int text;        // width of the message
  int textHeight;  // height of a line
  int button;      // width of the button: its text, the spacing on both sides, the arrow's room
};

std::string describe(const CRect& rect) { return RecordingLook::describe(rect); }

// The caption bar is made by the base bar alone: the dockable bar's own
// creation, which takes the ID and the recent rectangles, does not run.
TEST_F(CaptionBarTest, TheBaseBarMakesTheWindow) {
  EXPECT_EQ(m_bar.GetDlgCtrlID(), static_cast<int>(kBarId));
  EXPECT_EQ(m_bar.GetStyle() & (WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
            static_cast<DWORD>(WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
  // The window carries the control ID, while m_nID is still 0 and the recent floating rectangle
  // still has its initial value: both would differ had the dockable bar's creation run.
  EXPECT_EQ(m_bar.m_nID, 0);
  EXPECT_EQ(m_bar.m_recentDockInfo.m_rectRecentFloatingRect, CRect(10, 10, 110, 110));
  TCHAR name[64] = {};
  ::GetClassName(m_bar.GetSafeHwnd(), name, 64);
  // Only the first 14 characters, the length of the expected prefix, are compared; whatever
  // follows in the class name is left open.
  EXPECT_EQ(CString(name).Left(14), CString(_T("DOVOControlBar")));
}

// Items are placed from the margin inwards with 4 pixels between them. A 16 pixel image on the
// right takes 380 to 396, so right-aligned text ends at 376. Vertically it is centred on 16, from
// 8 to 24; stretching moves only the bottom, to 32 - 4 = 28.
TEST_F(CaptionBarTest, ItemsTakeTheirPlacesByAlignment) {
  // The client area is 0,0,400,32: margin 4, spacing 4, middle 16.
  const Measures m{widthOf(L"Message"), textHeight(), widthOf(L"Go") + 2 * 4 + 10};
  // The bottom is the top plus the full height, so an odd height loses no pixel to the division:
  // 15 gives 9 to 24.
  const auto textAt = [&m](int left, int width) {
    return CRect(left, 16 - m.textHeight / 2, left + width, 16 - m.textHeight / 2 + m.textHeight);
  };
  const struct {
    const char* name;
    Align image;
    BOOL stretch;
    Align button;  // ALIGN_INVALID: no button
    Align text;
    std::function<CRect()> imageRect;
    std::function<CRect()> buttonRect;
    std::function<CRect()> textRect;
  } cases[] = {
      {"image then text on the left", Align::ALIGN_LEFT, FALSE, Align::ALIGN_INVALID, Align::ALIGN_LEFT,
       [] { return CRect(4, 8, 20, 24); }, [] { return CRect(); }, [&] { return textAt(24, m.text); }},
      {"a stretched image reaches down to the margin", Align::ALIGN_LEFT, TRUE, Align::ALIGN_INVALID, Align::ALIGN_LEFT,
       [] { return CRect(4, 8, 20, 28); }, [] { return CRect(); }, [&] { return textAt(24, m.text); }},
      {"image and text on the right", Align::ALIGN_RIGHT, FALSE, Align::ALIGN_INVALID, Align::ALIGN_RIGHT,
       [] { return CRect(380, 8, 396, 24); }, [] { return CRect(); }, [&] { return textAt(376 - m.text, m.text); }},
      {"image and text centred together", Align::ALIGN_CENTER, FALSE, Align::ALIGN_INVALID, Align::ALIGN_CENTER,
       [&] {
         // Half of the image and half of the text are taken off the middle; the spacing is not
         // counted. With a text 60 wide the image takes 162 to 178 and the text 182 to 242.
         const int left = 200 - 8 - m.text / 2;
         return CRect(left, 8, left + 16, 24);
       },
       [] { return CRect(); }, [&] { return textAt(200 - 8 - m.text / 2 + 20, m.text); }},
      {"a right button beside a left text", Align::ALIGN_LEFT, FALSE, Align::ALIGN_RIGHT, Align::ALIGN_LEFT,
       [] { return CRect(4, 8, 20, 24); }, [&] { return CRect(396 - m.button, 0, 396, 32); },
       [&] { return textAt(24, m.text); }},
      {"a left button between image and text", Align::ALIGN_LEFT, FALSE, Align::ALIGN_LEFT, Align::ALIGN_LEFT,
       [] { return CRect(4, 8, 20, 24); }, [&] { return CRect(24, 0, 24 + m.button, 32); },
       [&] { return textAt(24 + m.button + 4, m.text); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The bar is shared by all rows, so each row sets or removes every item; a button left from
    // the row before would shift the text.
    setImage(CSize(16, 16), test.image, test.stretch);
    if (test.button == Align::ALIGN_INVALID) {
      m_bar.RemoveButton();
    } else {
      m_bar.SetButton(L"Go", kCommand, test.button, TRUE);
    }
    m_bar.SetText(L"Message", test.text);
    EXPECT_EQ(describe(m_bar.GetImageRect()), describe(test.imageRect()));
    EXPECT_EQ(describe(m_bar.GetButtonRect()), describe(test.buttonRect()));
    EXPECT_EQ(describe(m_bar.GetTextRect()), describe(test.textRect()));
    EXPECT_FALSE(m_bar.IsTextClipped());
  }
}

TEST_F(CaptionBarTest, TheButtonGoesWhenTheAreaIsNarrowerThanButtonAndImage) {
  const int button = widthOf(L"Go") + 2 * 4 + 10;
  // The exact limit: button, image and 4 pixels twice. At this width the button still shows, and
  // one pixel less hides it.
  const int needed = button + 16 + 2 * 4;
  const struct {
    int width;
    BOOL shown;
  } cases[] = {{needed, TRUE}, {needed - 1, FALSE}, {kWidth, TRUE}};
  setImage(CSize(16, 16), Align::ALIGN_LEFT);
  m_bar.SetButton(L"Go", kCommand, Align::ALIGN_RIGHT, TRUE);
  m_bar.SetButtonToolTip(L"Go on");
  // The last row widens the bar again after the button was hidden, so hiding must not have removed
  // it.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.width);
    resize(test.width);
    EXPECT_EQ(!m_bar.GetButtonRect().IsRectEmpty(), test.shown);
  }
}

TEST_F(CaptionBarTest, ALongTextIsCutBeforeTheButtonAndMarkedClipped) {
  const int button = widthOf(L"Go") + 2 * 4 + 10;
  m_bar.SetButton(L"Go", kCommand, Align::ALIGN_RIGHT, TRUE);
  CString text;
  // Twenty times 15 characters gives 300, far more than fits in the bar's width.
  for (int i = 0; i < 20; i++) text += L"A long message ";
  m_bar.SetText(text);
  // Inflated by the spacing, the button leaves the text up to 4 pixels before it.
  EXPECT_EQ(m_bar.GetTextRect().left, 4);
  EXPECT_EQ(m_bar.GetTextRect().right, 396 - button - 4);
  EXPECT_TRUE(m_bar.IsTextClipped());
}

TEST_F(CaptionBarTest, TextWithoutPartsTakesNoRoom) {
  // Marks only: the text is not empty, yet it has no part to show.
  m_bar.SetText(L"\b\b");
  EXPECT_EQ(m_bar.GetTextRect().Width(), 0);
  EXPECT_EQ(m_bar.GetTextRect().Height(), 0);
}

TEST_F(CaptionBarTest, TheMessageBarHasACloseBoxAndNoBorderBands) {
  // Creates the bar anew as a message bar, whose client area fills the whole window. The ordinary
  // bar made further down loses 4 pixels at the top and at the bottom to its border bands.
  create(TRUE);
  CRect client;
  m_bar.GetClientRect(client);
  EXPECT_EQ(describe(client), describe(CRect(0, 0, kWidth, kHeight)));
  const CSize glyph = CDovoGlyphImages::Size();
  EXPECT_EQ(describe(m_bar.GetCloseRect()), describe(CRect(kWidth - glyph.cx - 8, 4, kWidth - 1, 4 + glyph.cy + 8)));

  create(FALSE);
  m_bar.GetClientRect(client);
  EXPECT_EQ(describe(client), describe(CRect(0, 0, kWidth, kHeight - 2 * 4)));
  EXPECT_TRUE(m_bar.GetCloseRect().IsRectEmpty());
}

// The tallest item sets the height: a 40 pixel image beats the line of text and gives 40 + 8 + 4 =
// 52. Unlike the base bar, this one asks for the full width of 32767 even when stretching is off.
TEST_F(CaptionBarTest, TheBarIsAsHighAsItsTallestItemWithMarginsAndBorder) {
  const int line = textHeight() + 2;
  EXPECT_EQ(m_bar.CalcFixedLayout(FALSE, TRUE), CSize(32767, line + 2 * 4 + 4));
  setImage(CSize(40, 40), Align::ALIGN_LEFT);
  EXPECT_EQ(m_bar.CalcFixedLayout(FALSE, TRUE), CSize(32767, 40 + 2 * 4 + 4));
}

// The item is widened by the spacing of 4 before the cut: one ending at 20 moves the area's left
// edge to 24. The flag says which part survives, TRUE the one left of the item and FALSE the one
// right of it. If nothing remains, the area collapses to zero width at its own left edge.
TEST(CaptionBarRects, ExcludeRectCutsTheAreaAwayFromTheItem) {
  TestCaptionBar bar;
  const CRect area(10, 0, 100, 10);
  const struct {
    const char* name;
    CRect item;
    BOOL rightSide;
    CRect expected;
  } cases[] = {
      {"over the left edge", CRect(0, 0, 20, 10), FALSE, CRect(24, 0, 100, 10)},
      {"over the right edge", CRect(90, 0, 110, 10), TRUE, CRect(10, 0, 86, 10)},
      {"over the whole area", CRect(0, 0, 200, 10), FALSE, CRect(10, 0, 10, 10)},
      {"inside, keeping the left part", CRect(50, 0, 60, 10), TRUE, CRect(10, 0, 46, 10)},
      {"inside, keeping the right part", CRect(50, 0, 60, 10), FALSE, CRect(64, 0, 100, 10)},
      {"an item far right keeps a right-side area", CRect(200, 0, 210, 10), TRUE, CRect(10, 0, 100, 10)},
      {"an item far right hides an area meant to follow it", CRect(200, 0, 210, 10), FALSE, CRect(10, 0, 10, 10)},
      {"no item", CRect(), FALSE, CRect(10, 0, 100, 10)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CRect cut = area;
    bar.ExcludeRect(cut, test.item, test.rightSide);
    EXPECT_EQ(describe(cut), describe(test.expected));
  }
}

// With a margin of 4 the allowed span is 4 to 96. Keeping the width moves 60..120 to 36..96;
// otherwise it is cut to 60..96. Top and bottom stay as they are, since the margin applies only
// horizontally.
TEST(CaptionBarRects, KeepRectInsideMovesOrCutsAtTheMargin) {
  const CRect bounds(0, 0, 100, 10);
  const struct {
    CRect rect;
    BOOL keepWidth;
    CRect expected;
  } cases[] = {
      {CRect(0, 0, 50, 10), TRUE, CRect(4, 0, 54, 10)},     {CRect(0, 0, 50, 10), FALSE, CRect(4, 0, 50, 10)},
      {CRect(60, 0, 120, 10), TRUE, CRect(36, 0, 96, 10)},  {CRect(60, 0, 120, 10), FALSE, CRect(60, 0, 96, 10)},
      {CRect(-10, 0, 200, 10), FALSE, CRect(4, 0, 96, 10)}, {CRect(20, 0, 30, 10), TRUE, CRect(20, 0, 30, 10)},
  };
  for (const auto& test : cases) {
    CRect rect = test.rect;
    TestCaptionBar::KeepRectInside(rect, bounds, 4, test.keepWidth);
    EXPECT_EQ(describe(rect), describe(test.expected)) << describe(test.rect) << " keep " << test.keepWidth;
  }
}

}  // namespace
}  // namespace captiontest
