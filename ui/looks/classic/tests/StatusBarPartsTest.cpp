/*
 * Checks the progress bar and size grip of the status bar. The bar's fill is read from a
 * ClassicCanvas with the text switched off, so that no letters cover the probed pixels. The text,
 * its colour and its clipping come from an EmfRecording of the same call with the text switched
 * on.
 */
#include <gtest/gtest.h>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfRecording.h"

namespace {

using StatusBarPartsTest = ClassicLookTest;

constexpr COLORREF kBar = RGB(0, 90, 200);
// Passed where a colour is left out: without an end colour the bar is filled evenly, and without a
// text colour the look's default is used.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// Counts that a status bar gets from long copies and exports reach tens of
// millions: width times count and 100 times count must not overflow.
TEST_F(StatusBarPartsTest, ProgressFillsItsShareAndShowsTheWholePercentage) {
  // Shares are cut off, not rounded: 2 of 3 fills 66 of the 100 columns, and one short of two
  // thousand million still shows 99%. In the first case 100 times 30000000 is already more than a
  // 32-bit long can hold.
  const struct {
    long total;
    long current;
    int filledRight;
    const wchar_t* text;
  } cases[] = {
      {60000000, 30000000, 50, L"50%"},     {3, 1, 33, L"33%"},   {3, 2, 66, L"66%"},
      {2000000000, 1999999999, 99, L"99%"}, {7, 7, 100, L"100%"}, {10, 0, 0, L"0%"},
  };
  const CRect rect(0, 2, 100, 18);
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.current << " of " << test.total);
    ClassicCanvas canvas(110, 20);
    m_look->OnDrawStatusBarProgress(canvas.DC(), nullptr, rect, test.total, test.current, kBar, kNone, kNone, FALSE);
    // With nothing filled there is no last filled column to look at.
    if (test.filledRight > 0) {
      EXPECT_EQ(canvas.At(test.filledRight - 1, 10), kBar);
    }
    EXPECT_EQ(canvas.At(test.filledRight, 10), ClassicCanvas::kPaper);

    const EmfRecording emf([&](CDC& dc) {
      m_look->OnDrawStatusBarProgress(&dc, nullptr, rect, test.total, test.current, kBar, kNone, kNone, TRUE);
    });
    ASSERT_EQ(emf.Texts().size(), 2u);
    for (const auto& text : emf.Texts()) EXPECT_EQ(text.text, test.text);
  }
}

// The text is drawn whole in the bar text colour, then again clipped to the
// filled part in the progress text colour (the highlight text by default).
TEST_F(StatusBarPartsTest, ProgressTextOverTheFillTakesTheProgressTextColour) {
  const CRect rect(4, 2, 104, 18);
  for (const COLORREF own : {kNone, RGB(250, 250, 0)}) {
    const EmfRecording emf(
        [&](CDC& dc) { m_look->OnDrawStatusBarProgress(&dc, nullptr, rect, 4, 1, kBar, kNone, own, TRUE); });
    ASSERT_EQ(emf.Texts().size(), 2u);
    EXPECT_EQ(emf.Texts()[0].color, kBarText);
    EXPECT_TRUE(emf.Texts()[0].clips.empty());
    EXPECT_EQ(emf.Texts()[1].color, own == kNone ? kSelectionText : own);
    ASSERT_EQ(emf.Texts()[1].clips.size(), 1u);
    // One of four fills 25 of the 100 columns, so the clip runs from the bar's left edge at 4 to
    // 29.
    EXPECT_EQ(CRect(emf.Texts()[1].clips[0]), CRect(4, 2, 29, 18));
  }
}

TEST_F(StatusBarPartsTest, ProgressWithNoTotalDrawsNothing) {
  ClassicCanvas canvas(110, 20);
  // A total of zero has no percentage, so neither bar nor text may appear, with an end colour here
  // and without one in the recording below.
  m_look->OnDrawStatusBarProgress(canvas.DC(), nullptr, CRect(0, 0, 100, 20), 0, 5, kBar, RGB(0, 200, 0), kNone, TRUE);
  EXPECT_TRUE(canvas.IsBlank());
  const EmfRecording emf([&](CDC& dc) {
    m_look->OnDrawStatusBarProgress(&dc, nullptr, CRect(0, 0, 100, 20), 0, 5, kBar, kNone, kNone, TRUE);
  });
  EXPECT_TRUE(emf.Texts().empty());
}

TEST_F(StatusBarPartsTest, ProgressWithAnEndColourRunsFromTheBarColourToIt) {
  const COLORREF end = RGB(240, 240, 240);
  ClassicCanvas canvas(110, 20);
  m_look->OnDrawStatusBarProgress(canvas.DC(), nullptr, CRect(0, 0, 100, 20), 2, 1, kBar, end, kNone, FALSE);
  const COLORREF first = canvas.At(0, 10);
  const COLORREF last = canvas.At(49, 10);
  // The ends need only come within 8 of the wanted red, because a gradient drawn in steps need not
  // hit them exactly. Red is a good measure here as it runs from 0 to 240.
  EXPECT_LE(abs(GetRValue(first) - GetRValue(kBar)), 8);
  EXPECT_LE(abs(GetRValue(last) - GetRValue(end)), 8);
  // Two rows of the first column agree, so the colour changes from left to right and not
  // downwards.
  EXPECT_EQ(canvas.At(0, 1), first);
  EXPECT_EQ(canvas.At(50, 10), ClassicCanvas::kPaper);
}

TEST_F(StatusBarPartsTest, SizeGripIsTheSymbolFontGripMirroredInRightToLeft) {
  for (const DWORD layout : {DWORD{0}, DWORD{LAYOUT_RTL}}) {
    dovoGlobalData.m_layoutRTL = layout;
    const EmfRecording emf([&](CDC& dc) { m_look->OnDrawStatusBarSizeBox(&dc, nullptr, CRect(0, 0, 16, 16)); });
    // The layout is global, so it is reset before the assertion below, which could otherwise leave
    // the test with right-to-left still set.
    dovoGlobalData.m_layoutRTL = 0;
    ASSERT_EQ(emf.Texts().size(), 1u);
    EXPECT_EQ(emf.Texts()[0].text, layout != 0 ? L"x" : L"o");
    EXPECT_EQ(emf.Texts()[0].color, kBarShadow);
  }
}

}  // namespace
