/*
 * Checks the size a toolbar button asks for, given its kind, image, label and the direction of its
 * bar. Expected widths and heights are computed from the pinned font at run time, so the tests
 * hold whatever the font's real metrics are. The table covers labels on one line, and the last
 * test covers a label that has to wrap.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ui/bars/tests/ToolbarButtonTestSupport.h"

namespace {

using buttontest::ButtonCanvas;
using buttontest::ButtonLook;

const CSize kDefault(23, 22);

class ToolbarButtonSizeTest : public testing::Test {
 public:
  int width(const wchar_t* text) const { return m_font.measure(text).cx; }
  int height() const { return m_font.textHeight(); }
  // DT_CALCRECT only measures: DrawText adjusts the rectangle to the wrapped text and paints
  // nothing. Just the height is returned, which tells the number of lines when divided by
  // height().
  int wrappedHeight(const wchar_t* text, int wrapWidth) {
    CRect rect(0, 0, wrapWidth, 0);
    m_canvas.dc().DrawText(text, rect, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
    return rect.Height();
  }

 protected:
  ButtonLook m_look;
  ClassWideToolBarState m_classState;
  // The font is declared before the canvas because the canvas selects it while being built.
  // Members go in reverse order, so the canvas deselects the font before the font is destroyed.
  wintest::PinnedFont m_font{13};
  ButtonCanvas m_canvas{SIZE{8, 8}, m_font};
};

TEST_F(ToolbarButtonSizeTest, TheSizeFollowsTheKindTheImageTheLabelAndTheBar) {
  // Width and height differ so that a mix-up shows: an empty button takes 4 across a horizontal
  // toolbar but 6 down a vertical one, and neither in a menu.
  m_look.m_extraBorder = CSize(4, 6);
  const struct {
    const char* name;
    UINT style;
    BOOL visible;
    // A separator of width 0 is expected to take 8 and one of 12 to keep 12, while down a vertical
    // bar the same 12 gives a height of 8.
    int image;  // the separator's width for a separator
    const wchar_t* text;
    BOOL showText;
    BOOL textBelow;
    BOOL plain;
    BOOL horizontal;
    // Each expectation receives the fixture to measure text with the canvas font. "A&&B" is
    // measured as "A&B" and "&Open" as "Open", since the prefix characters are not drawn.
    std::function<CSize(const ToolbarButtonSizeTest&)> expected;
    std::function<CSize(const ToolbarButtonSizeTest&)> expectedText;
  } cases[] = {
      {"hidden", 0, FALSE, 0, L"Open", TRUE, FALSE, TRUE, TRUE, [](auto&) { return CSize(0, 0); }, nullptr},
      {"separator", TBBS_SEPARATOR, TRUE, 0, L"", FALSE, FALSE, TRUE, TRUE, [](auto&) { return CSize(8, 22); },
       nullptr},
      {"wide separator", TBBS_SEPARATOR, TRUE, 12, L"", FALSE, FALSE, TRUE, TRUE, [](auto&) { return CSize(12, 22); },
       nullptr},
      {"vertical separator", TBBS_SEPARATOR, TRUE, 12, L"", FALSE, FALSE, TRUE, FALSE,
       [](auto&) { return CSize(23, 8); }, nullptr},
      {"image only", 0, TRUE, 0, L"Open", FALSE, FALSE, TRUE, TRUE, [](auto&) { return kDefault; }, nullptr},
      {"no image, no text, on a toolbar", 0, TRUE, -1, L"", TRUE, FALSE, TRUE, TRUE, [](auto&) { return CSize(4, 22); },
       nullptr},
      {"no image, no text, down a toolbar", 0, TRUE, -1, L"", TRUE, FALSE, TRUE, FALSE,
       [](auto&) { return CSize(23, 6); }, nullptr},
      {"no image, no text, in a menu", 0, TRUE, -1, L"", TRUE, FALSE, FALSE, TRUE, [](auto&) { return CSize(0, 22); },
       nullptr},
      {"doubled ampersand, no image", 0, TRUE, -1, L"A&&B", TRUE, FALSE, FALSE, TRUE,
       [](auto& t) { return CSize(t.width(L"A&B") + 9, 22); }, nullptr},
      {"doubled ampersand, no image, on a toolbar", 0, TRUE, -1, L"A&&B", TRUE, FALSE, TRUE, TRUE,
       [](auto& t) { return CSize(4 + t.width(L"A&B") + 9, 22); }, nullptr},
      {"mnemonic beside the image", 0, TRUE, 0, L"&Open", TRUE, FALSE, TRUE, TRUE,
       [](auto& t) { return CSize(23 + t.width(L"Open") + 6, 22); }, nullptr},
      {"mnemonic down a vertical bar", 0, TRUE, 0, L"&Open", TRUE, FALSE, TRUE, FALSE,
       [](auto& t) { return CSize(23, 22 + t.width(L"Open") + 6); }, nullptr},
      {"label below", 0, TRUE, 0, L"Open", FALSE, TRUE, TRUE, TRUE,
       [](auto& t) { return CSize(std::max(23, t.width(L"Open") + 6) + 12, 22 + t.height() + 1); },
       [](auto& t) { return CSize(t.width(L"Open") + 6, t.height()); }},
      {"label below on a vertical bar", 0, TRUE, 0, L"Open", FALSE, TRUE, TRUE, FALSE, [](auto&) { return kDefault; },
       [](auto&) { return CSize(0, 0); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolbarButton button;
    buttontest::SetButton(button, test.image, test.text, test.showText, test.style);
    button.m_bVisible = test.visible;
    button.m_bTextBelow = test.textBelow;
    button.m_bOnPlainToolbar = test.plain;
    // A stale value that no row expects, so the row wanting (0, 0) proves that the calculation
    // resets the text size rather than leaving it alone.
    button.m_sizeText = CSize(99, 99);
    EXPECT_EQ(button.OnCalculateSize(&m_canvas.dc(), kDefault, test.horizontal), test.expected(*this));
    // A null expectedText means the row says nothing about the text size; calling an empty
    // std::function would throw.
    if (test.expectedText) {
      EXPECT_EQ(button.m_sizeText, test.expectedText(*this));
    }
  }
}

// The label wraps within three buttons' width, and the button grows around
// its widest line.
TEST_F(ToolbarButtonSizeTest, ALongLabelBelowTheImageWraps) {
  CDovoToolbarButton button;
  buttontest::SetButton(button, 0, L"Send and Receive", FALSE);
  button.m_bTextBelow = TRUE;
  // The limit is 3 * 23 = 69 pixels. If the font made the label narrower, nothing would wrap and
  // the checks below would test the wrong case.
  ASSERT_GT(width(L"Send and Receive"), 3 * kDefault.cx) << "the label must not fit one line";

  const CSize size = button.OnCalculateSize(&m_canvas.dc(), kDefault, TRUE);

  // The label is as wide as its widest line, or as the break after it needs
  // when the system counts the space there: no narrower, or it wraps again.
  const int labelWidth = button.m_sizeText.cx - 6;
  EXPECT_GE(labelWidth, std::max(width(L"Send and"), width(L"Receive")));
  EXPECT_EQ(wrappedHeight(L"Send and Receive", labelWidth), 2 * height());
  // One pixel less forces a further line, so the chosen width is the smallest that still holds two
  // lines.
  EXPECT_GT(wrappedHeight(L"Send and Receive", labelWidth - 1), 2 * height());
  EXPECT_EQ(button.m_sizeText.cy, 2 * height());
  // The same sum as for a one-line label below the image, with two text heights in place of one: 6
  // for the label's padding, 12 and 1 around it.
  EXPECT_EQ(size, CSize(labelWidth + 6 + 12, 22 + 2 * height() + 1));
}

}  // namespace
