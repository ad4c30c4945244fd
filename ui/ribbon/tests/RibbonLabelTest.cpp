/*
 * Checks how a ribbon label measures, copies, draws, reacts to a click and describes itself to
 * accessibility clients. The size tests go through LabelSize, which runs the measuring calls in a
 * fixed order; the single-line cases take their expected figures from FixedTextMeasure, so they do
 * not depend on an installed font. The drawing tests use LabelLook, which paints no background and
 * only records the rectangles it was asked to fill, so a test can tell which of the two
 * backgrounds a label chose.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;

// Measures the text first, then puts the label in its initial mode, and only then asks for the
// size. The 10 by 10 canvas merely supplies a DC to measure with and may be smaller than the
// label. CDC::FromHandle gives a temporary wrapper that does not own the DC, so the canvas has to
// outlive its use.
CSize LabelSize(CDovoRibbonLabel& label) {
  wintest::MemoryCanvas canvas(CSize(10, 10));
  CDC* dc = CDC::FromHandle(canvas.dc());
  label.OnCalcTextSize(dc);
  label.SetInitialMode();
  return label.GetSize(dc);
}

TEST(RibbonLabelSizeTest, ALabelIsItsTextWithinItsMarginsInEveryMode) {
  FixedTextMeasure measure;
  // Taken from the same FixedTextMeasure figures the label is measured with, so the expected sizes
  // differ from the text only by margins and padding.
  const int width = FixedTextMeasure::Width(L"Recent files");
  const int height = FixedTextMeasure::kLineHeight;
  const struct {
    const char* name;
    BOOL captionLook;
    CSize padding;
    // Margins count twice, once for each side: 2 across and 4 down for plain text, 3 and 3 for a
    // caption. With the padding of (24, 10) the height grows by 8 for the margins and 10 for the
    // padding, while the 24 adds nothing to the width.
    CSize expected;
  } cases[] = {
      {"plain text", FALSE, CSize(0, 0), CSize(width + 2 * 2, height + 2 * 4)},
      {"caption", TRUE, CSize(0, 0), CSize(width + 2 * 3, height + 2 * 3)},
      // The padding makes the label taller, never wider.
      {"plain text, padded", FALSE, CSize(24, 10), CSize(width + 2 * 2, height + 2 * 4 + 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonLabel label(L"Recent files");
    label.SetCaptionLook(c.captionLook);
    label.SetPadding(c.padding);
    EXPECT_EQ(c.expected, LabelSize(label));
    label.SetCompactMode(TRUE);
    EXPECT_EQ(c.expected, LabelSize(label));
  }
}

TEST(RibbonLabelSizeTest, AMultiLineLabelInACategoryWithoutLargeImagesMeasuresNothing) {
  FixedTextMeasure measure;
  // The label is given no parent category, so it has no large image height to wrap its lines to.
  // The text then counts as 0 by 0 and only the margins remain, 4 by 8.
  CDovoRibbonLabel label(L"A long explanation of the panel", TRUE);
  EXPECT_TRUE(label.IsAlwaysLarge());
  EXPECT_EQ(CSize(2 * 2, 2 * 4), LabelSize(label));
}

// Wrapped by the DC's own font: lines no higher than two 32-pixel images and no higher than wide.
TEST(RibbonLabelSizeTest, AMultiLineLabelWrapsToTwiceTheCategoryLargeImageHeight) {
  // Must outlive the label, which is only pointed at it.
  CDovoRibbonCategory category;
  category.GetLargeImages().SetImageSize(CSize(32, 32));
  CDovoRibbonLabel label(L"A long explanation of what the panel does", TRUE);
  label.SetParentCategory(&category);
  wintest::MemoryCanvas canvas(CSize(10, 10));
  CDC* dc = CDC::FromHandle(canvas.dc());
  // The extent on a single line, used below as the yardstick: a wrapped text has to be narrower
  // and at least two such lines high.
  const CSize line = dc->GetTextExtent(CString(L"A long explanation of what the panel does"));
  // Takes the plain label's margins off again, leaving the wrapped text alone, which is what the
  // limits of 64 pixels and of its own width apply to.
  const CSize size = LabelSize(label) - CSize(2 * 2, 2 * 4);
  EXPECT_GE(size.cy, 2 * line.cy) << "wrapped onto lines";
  EXPECT_LE(size.cy, 2 * 32);
  EXPECT_LE(size.cy, size.cx);
  EXPECT_LT(size.cx, line.cx);
}

TEST(RibbonLabelTest, TheTextIsKeptAsGivenAndTheLabelIsNoCommand) {
  // Leading and trailing spaces and a line break, which would show any trimming or splitting of
  // the text.
  CDovoRibbonLabel label(L" Zoom\nZ ");
  label.SetID(0x9001);
  EXPECT_EQ(CString(L" Zoom\nZ "), label.GetText());
  EXPECT_TRUE(label.GetKeys().IsEmpty());
  EXPECT_FALSE(label.IsTabStop());
  EXPECT_FALSE(label.CanBeAddedToQAT());
  // The answer -1 means that no entry was added, which is why a null list box will do here.
  EXPECT_EQ(-1, label.AddToListBox(nullptr, TRUE));
  std::vector<CDovoBaseRibbonElement*> found;
  // The label's text holds this word in another case, yet a search by name must pass it over
  // because a label cannot be run as a command.
  label.GetElementsByName(L"ZOOM", found);
  EXPECT_TRUE(found.empty());
}

TEST(RibbonLabelTest, ACopyKeepsTheCaptionLook) {
  CDovoRibbonLabel label(L"Styles");
  label.SetCaptionLook();
  label.SetID(0x9002);
  // Starts out empty, so the look, the text and the ID checked below can only have come through
  // CopyFrom.
  CDovoRibbonLabel copy;
  copy.CopyFrom(label);
  EXPECT_TRUE(copy.IsCaptionLook());
  EXPECT_EQ(CString(L"Styles"), copy.GetText());
  EXPECT_EQ(0x9002u, copy.GetID());
}

// Keeps which label background the look was asked for.
class LabelLook : public RibbonTestLook {
 public:
  // Answers pure blue as the text colour, a colour the caption test can look for among the pixels
  // because nothing else there paints it.
  COLORREF OnDrawMenuLabel(CDC* /*pDC*/, CRect rect) override {
    m_menuLabels.push_back(rect);
    return RGB(0, 0, 255);
  }
  void OnDrawRibbonLabel(CDC* /*pDC*/, CDovoBaseRibbonElement* /*pLabel*/, CRect rect) override {
    m_ribbonLabels.push_back(rect);
  }
  std::vector<CRect> m_menuLabels;
  std::vector<CRect> m_ribbonLabels;
};

class RibbonLabelDrawTest : public RibbonElementTest {
 protected:
  // Googletest builds a new fixture for each test, so both lists start empty and a size of 1 means
  // exactly one background was asked for.
  LabelLook m_look;
};

TEST_F(RibbonLabelDrawTest, ClickingALabelSendsNothing) {
  CDovoRibbonLabel label(L"Zoom");
  label.SetID(0x9003);
  PutOnRibbon(label);
  // Sets by hand the state a button has between mouse down and mouse up, so that the release alone
  // would complete a click.
  label.m_bIsPressed = TRUE;
  label.m_bIsHighlighted = TRUE;
  label.OnLButtonUp(CPoint(20, 20));
  // A command may be posted rather than sent. Without delivering the queue first, the check below
  // would pass while a command was still waiting in it.
  DeliverPosted();
  EXPECT_TRUE(m_frame->m_commands.empty());
}

TEST_F(RibbonLabelDrawTest, ACaptionIsDrawnOnTheMenuLabelInItsColour) {
  wintest::MemoryCanvas canvas(CSize(120, 30));
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, 120, 30, RGB(255, 255, 255));
  dc->SetBkMode(TRANSPARENT);
  // White text on the white fill would leave no trace, so blue pixels prove that the label
  // switched to the colour returned by the look. The same white is what the DC must hold again
  // afterwards.
  dc->SetTextColor(RGB(255, 255, 255));
  CDovoRibbonLabel label(L"Styles");
  label.SetCaptionLook();
  // Called for its effect of measuring the text and setting the mode before the drawing; the size
  // itself is not needed.
  LabelSize(label);
  label.SetRect(CRect(0, 0, 120, 30));
  label.OnDraw(dc);
  ASSERT_EQ(1u, m_look.m_menuLabels.size());
  EXPECT_EQ(CRect(0, 0, 120, 30), m_look.m_menuLabels[0]);
  EXPECT_TRUE(m_look.m_ribbonLabels.empty());
  // The text is painted in the colour the look answered, and the DC keeps its own.
  int blue = 0;
  for (int y = 0; y < 30; ++y) {
    // Counts only pixels of the exact colour. Smoothed glyph edges may blend with the white, which
    // is why the test asks for more than none instead of a fixed number.
    for (int x = 0; x < 120; ++x) blue += dc->GetPixel(x, y) == RGB(0, 0, 255) ? 1 : 0;
  }
  EXPECT_GT(blue, 0);
  EXPECT_EQ(RGB(255, 255, 255), dc->GetTextColor());
}

TEST_F(RibbonLabelDrawTest, APlainLabelIsDrawnOnTheRibbonLabelBackground) {
  wintest::MemoryCanvas canvas(CSize(60, 20));
  CDovoRibbonLabel label(L"Zoom");
  LabelSize(label);
  // Smaller than the canvas and away from its corner, so the recorded rectangle can only match if
  // the label passes on its own one.
  label.SetRect(CRect(2, 2, 50, 18));
  label.OnDraw(CDC::FromHandle(canvas.dc()));
  ASSERT_EQ(1u, m_look.m_ribbonLabels.size());
  EXPECT_EQ(CRect(2, 2, 50, 18), m_look.m_ribbonLabels[0]);
  EXPECT_TRUE(m_look.m_menuLabels.empty());
}

TEST(RibbonLabelAccessibilityTest, ALabelIsStaticTextWithoutStateOrAction) {
  CDovoRibbonLabel label(L"&Recent");
  // Highlighting must leave no trace: the state is still expected to be 0, unlike an element that
  // can take the focus.
  label.m_bIsHighlighted = TRUE;
  CDovoAccessibilityRecord data;
  EXPECT_TRUE(label.FillAccessibilityData(nullptr, data));
  EXPECT_EQ(ROLE_SYSTEM_STATICTEXT, data.m_elementRole);
  EXPECT_EQ(0, data.m_elementState);
  EXPECT_TRUE(data.m_elementDefaultAction.IsEmpty());
  // The ampersand marks the access key and does not belong in the name that is read out.
  EXPECT_EQ(CString(L"Recent"), data.m_elementName);
}

}  // namespace
