/*
 * Checks how the classic look paints docking caption buttons, caption text, auto-hide sliders and
 * the inactive caption box. Most tests draw on a canvas and sample pixels, with ShowsGlyph
 * comparing the inside of a button to a reference glyph. Caption text is read back from a recorded
 * metafile, and the slider background is checked through a look that records the call instead of
 * painting.
 */
#include <gtest/gtest.h>

#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfRecording.h"

namespace {

using CaptionButtonsTest = ClassicLookTest;

// As a button's foreground it means the button has no colour of its own, so the active state picks
// the glyph variant.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kPaper = ClassicCanvas::kPaper;
const CRect kButton(4, 4, 26, 26);

// A caption button at a rectangle of the test's choosing.
struct PlacedButton : CDovoCaptionButton {
  // Overriding GetRect puts the button where the test wants it, without a docking bar to lay it
  // out.
  PlacedButton(UINT hit, const CRect& rect) : CDovoCaptionButton(hit), m_placed(rect) {}
  CRect GetRect() const override { return m_placed; }
  CRect m_placed;
};

// TRUE when the inside of the button (inside both rings) shows exactly the
// close glyph in the variant, moved by the offset.
BOOL ShowsGlyph(ClassicCanvas& canvas, int variant, int offset) {
  ClassicCanvas reference(30, 30);
  CRect rect = kButton;
  // A sunken button draws its glyph one pixel right and down, so the reference moves by the same
  // amount while the compared area stays put.
  rect.OffsetRect(offset, offset);
  CDovoGlyphImages::DrawCentered(reference.DC(), CDovoCaptionButton::kGlyphClose, rect, variant);
  // Skips the two pixels the rings may cover, leaving x and y from 6 to 23.
  for (int y = kButton.top + 2; y < kButton.bottom - 2; ++y) {
    for (int x = kButton.left + 2; x < kButton.right - 2; ++x) {
      if (canvas.At(x, y) != reference.At(x, y)) return FALSE;
    }
  }
  return TRUE;
}

struct ButtonCase {
  const char* name;
  BOOL pushed, hot, dropped, disabled, active, look2000;
  COLORREF own;
  int variant;
  int glyphOffset;
  // Left edge of the outer and inner ring, right edge of the outer ring.
  COLORREF outerLeft, innerLeft, outerRight;
};

// Pushed sinks the button only while the mouse is on it; dropped down sinks it without the mouse.
// Disabled removes the rings, yet a pushed and hot glyph still moves. The glyph is grey when
// disabled, else follows the button's own colour (white on a light one, base on a dark one), else
// is white when active and base when inactive. The flat style has one ring, and only while hot or
// pushed, until the button is really down.
TEST_F(CaptionButtonsTest, ButtonGlyphAndRingsFollowItsState) {
  constexpr int kGray = CDovoGlyphImages::kGray, kWhite = CDovoGlyphImages::kWhite, kBase = CDovoGlyphImages::kBase;
  const ButtonCase cases[] = {
      {"idle active", 0, 0, 0, 0, 1, 0, kNone, kWhite, 0, kBarLight, kBarHighlight, kBarDarkShadow},
      {"idle inactive", 0, 0, 0, 0, 0, 0, kNone, kBase, 0, kBarLight, kBarHighlight, kBarDarkShadow},
      {"pushed and hot", 1, 1, 0, 0, 1, 0, kNone, kWhite, 1, kBarDarkShadow, kBarDarkShadow, kBarLight},
      {"pushed, mouse away", 1, 0, 0, 0, 1, 0, kNone, kWhite, 0, kBarLight, kBarHighlight, kBarDarkShadow},
      {"dropped down", 0, 0, 1, 0, 0, 0, kNone, kBase, 1, kBarDarkShadow, kBarDarkShadow, kBarLight},
      {"disabled pushed", 1, 1, 0, 1, 1, 0, kNone, kGray, 1, kPaper, kPaper, kPaper},
      {"disabled own colour", 0, 0, 0, 1, 0, 0, RGB(250, 250, 250), kGray, 0, kPaper, kPaper, kPaper},
      {"light own colour", 0, 0, 0, 0, 0, 0, RGB(250, 250, 250), kWhite, 0, kBarLight, kBarHighlight, kBarDarkShadow},
      {"dark own colour", 0, 0, 0, 0, 1, 0, RGB(20, 20, 60), kBase, 0, kBarLight, kBarHighlight, kBarDarkShadow},
      {"flat idle", 0, 0, 0, 0, 1, 1, kNone, kWhite, 0, kPaper, kPaper, kPaper},
      {"flat hot", 0, 1, 0, 0, 1, 1, kNone, kWhite, 0, kBarHighlight, kPaper, kBarShadow},
      {"flat pushed, mouse away", 1, 0, 0, 0, 1, 1, kNone, kWhite, 0, kBarHighlight, kPaper, kBarShadow},
      {"flat pushed and hot", 1, 1, 0, 0, 1, 1, kNone, kWhite, 1, kBarDarkShadow, kBarDarkShadow, kBarLight},
  };
  auto draw = [&](const ButtonCase& test, ClassicCanvas& canvas) {
    // The flat style is a setting of the shared look, so every draw writes it rather than
    // inheriting it from the case before.
    m_look->m_bLook2000 = test.look2000;
    PlacedButton button(CDovoCaptionButton::kHitClose, kButton);
    button.m_bPushed = test.pushed;
    button.m_bFocused = test.hot;
    button.m_bDroppedDown = test.dropped;
    button.m_clrForeground = test.own;
    m_look->OnDrawCaptionButton(canvas.DC(), &button, test.active, TRUE, FALSE, test.disabled);
  };
  for (const ButtonCase& test : cases) {
    SCOPED_TRACE(test.name);
    ClassicCanvas canvas(30, 30);
    draw(test, canvas);
    // Columns 4 and 5 are the two rings on the left, and column 25 is the outer ring on the right.
    EXPECT_EQ(canvas.At(kButton.left, 15), test.outerLeft);
    EXPECT_EQ(canvas.At(kButton.left + 1, 15), test.innerLeft);
    EXPECT_EQ(canvas.At(kButton.right - 1, 15), test.outerRight);
  }

  UseDistinctGlyphVariants();
  ClassicCanvas white(30, 30), grey(30, 30);
  CDovoGlyphImages::DrawCentered(white.DC(), CDovoCaptionButton::kGlyphClose, kButton, kWhite);
  CDovoGlyphImages::DrawCentered(grey.DC(), CDovoCaptionButton::kGlyphClose, kButton, kGray);
  // Each pair of variants has to differ inside the rings, or the glyph checks below would pass for
  // the wrong variant.
  ASSERT_FALSE(ShowsGlyph(white, kGray, 0));
  ASSERT_FALSE(ShowsGlyph(white, kBase, 0));
  ASSERT_FALSE(ShowsGlyph(grey, kBase, 0));
  for (const ButtonCase& test : cases) {
    SCOPED_TRACE(test.name);
    ClassicCanvas canvas(30, 30);
    draw(test, canvas);
    EXPECT_TRUE(ShowsGlyph(canvas, test.variant, test.glyphOffset));
  }
}

// The button is a menu button, so a close glyph can only come from the last argument.
TEST_F(CaptionButtonsTest, GivenGlyphOverridesTheButtonsOwnAndScrollButtonsDrawAsInactive) {
  PlacedButton button(CDovoCaptionButton::kHitMenu, kButton);
  ClassicCanvas given(30, 30);
  m_look->OnDrawCaptionButton(given.DC(), &button, FALSE, TRUE, FALSE, FALSE, CDovoCaptionButton::kGlyphClose);
  EXPECT_TRUE(ShowsGlyph(given, CDovoGlyphImages::kBase, 0));

  // The same button now has the close hit and is held down under the mouse. The scroll button call
  // takes no active flag, and the base variant shows that it draws as inactive.
  button.m_nHit = CDovoCaptionButton::kHitClose;
  button.m_bPushed = button.m_bFocused = TRUE;
  ClassicCanvas scroll(30, 30);
  m_look->OnDrawDockingBarScrollButton(scroll.DC(), &button);
  EXPECT_TRUE(ShowsGlyph(scroll, CDovoGlyphImages::kBase, 1));
  EXPECT_EQ(scroll.At(kButton.left, 15), kBarDarkShadow);
}

TEST_F(CaptionButtonsTest, CaptionTextIsOneLineEndingInAnEllipsisWhenTooLong) {
  // A metafile keeps the text as records, so the shortened string itself can be read.
  const EmfRecording emf([&](CDC& dc) {
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    m_look->OnDrawControlBarCaptionText(&dc, nullptr, TRUE, L"Deleted items of the archive\r\nsecond line",
                                        CRect(0, 0, 60, 16));
  });
  // A single record means that the line break in the caption did not start a second line.
  ASSERT_EQ(emf.Texts().size(), 1u);
  const std::wstring& text = emf.Texts()[0].text;
  EXPECT_EQ(text.substr(0, 3), L"Del");
  EXPECT_EQ(text.substr(text.size() - 3), L"...");
  EXPECT_EQ(text.find(L"second"), std::wstring::npos);
}

// A slider of an auto-hide pane draws a line on the edge that faces the
// frame's centre; docked bars' sliders draw none.
TEST_F(CaptionButtonsTest, AutoHideSliderLineFollowsItsAlignment) {
  const CRect rect(5, 5, 25, 25);
  // Left and top panes get a dark line on their far edge, right and bottom panes a light one on
  // their near edge. With left and top both set, left wins.
  const struct {
    DWORD alignment;
    BOOL autoHide;
    CPoint onLine;
    COLORREF colour;
  } cases[] = {
      {CBRS_ALIGN_LEFT, TRUE, {24, 15}, kBarDarkShadow},
      {CBRS_ALIGN_RIGHT, TRUE, {5, 15}, kBarHighlight},
      {CBRS_ALIGN_TOP, TRUE, {15, 24}, kBarDarkShadow},
      {CBRS_ALIGN_BOTTOM, TRUE, {15, 5}, kBarHighlight},
      {CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP, TRUE, {24, 15}, kBarDarkShadow},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "alignment " << std::hex << test.alignment);
    CDovoSlider slider;
    slider.m_dwBarStyle = test.alignment;
    ClassicCanvas canvas(30, 30);
    m_look->OnDrawSlider(canvas.DC(), &slider, rect, TRUE);
    // The check after this one mirrors the point across the slider: x = 24 becomes 5 + 25 - 1 - 24
    // = 5.
    EXPECT_EQ(canvas.At(test.onLine.x, test.onLine.y), test.colour);
    // Only that edge: the opposite one keeps what the background left.
    EXPECT_NE(canvas.At(rect.left + rect.right - 1 - test.onLine.x, rect.top + rect.bottom - 1 - test.onLine.y),
              test.colour);

    ClassicCanvas docked(30, 30);
    m_look->OnDrawSlider(docked.DC(), &slider, rect, FALSE);
    EXPECT_NE(docked.At(test.onLine.x, test.onLine.y), test.colour);
  }
}

// The background under a slider is asked with a client rectangle that starts
// at the virtual screen's left edge, so that gradients line up across bars.
TEST_F(CaptionButtonsTest, SliderBackgroundReachesTheVirtualScreensLeftEdge) {
  // Stores the arguments of the background call and paints nothing. nonClient starts as TRUE, so
  // the FALSE expected later must come from the call.
  class RecordingLook : public PlainClassicLook {
   public:
    void OnFillBarBackground(CDC*, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip, BOOL bNCArea) override {
      bar = pBar;
      client = rectClient;
      clip = rectClip;
      nonClient = bNCArea;
    }
    CDovoBaseControlBar* bar = nullptr;
    CRect client, clip;
    BOOL nonClient = TRUE;
  };
  // Negative when a monitor lies left of the primary one, so the cases are built relative to it
  // instead of to 0.
  const int screenLeft = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
  // The client's left edge is the smaller of the screen's left and the slider's own: a slider at
  // +300 reaches back to the screen edge, one at -50 keeps its position. The clip stays the
  // slider's rectangle, so only the origin of the background changes.
  const struct {
    CRect rect;
    int clientLeft;
  } cases[] = {
      {CRect(screenLeft + 300, 5, screenLeft + 305, 400), screenLeft},
      {CRect(screenLeft - 50, 5, screenLeft - 45, 400), screenLeft - 50},
  };
  for (const auto& test : cases) {
    RecordingLook look;
    CDovoSlider slider;
    ClassicCanvas canvas;
    look.OnDrawSlider(canvas.DC(), &slider, test.rect, FALSE);
    EXPECT_EQ(look.bar, &slider);
    EXPECT_EQ(look.client, CRect(test.clientLeft, test.rect.top, test.rect.right, test.rect.bottom));
    EXPECT_EQ(look.clip, test.rect);
    EXPECT_FALSE(look.nonClient);
  }
}

TEST_F(CaptionButtonsTest, InactiveCaptionBoxIsFilledFramedAndAnswersItsTextColour) {
  // Three distinct colours, so that mixing up fill, frame and returned text colour shows.
  dovoGlobalData.m_colorInactiveCaption = RGB(200, 0, 0);
  dovoGlobalData.m_colorInactiveBorder = RGB(210, 0, 0);
  dovoGlobalData.m_colorInactiveCaptionText = RGB(220, 0, 0);
  ClassicCanvas canvas;
  EXPECT_EQ(m_look->OnDrawInactiveCaptionBox(canvas.DC(), CRect(5, 5, 35, 25)), RGB(220, 0, 0));
  EXPECT_EQ(canvas.At(5, 15), RGB(210, 0, 0));
  EXPECT_EQ(canvas.At(34, 15), RGB(210, 0, 0));
  EXPECT_EQ(canvas.At(20, 15), RGB(200, 0, 0));
  EXPECT_EQ(canvas.At(20, 30), kPaper);
}

}  // namespace
