/*
 * Checks the parts of a ribbon caption: the title, the icon, the line, the caption buttons, the
 * application button and the separator. Titles are drawn into an EmfRecording, which gives the
 * text as it was output with its position and options, while shapes and colours are read as pixels
 * from a ClassicCanvas. CaptionFrame supplies the real windows whose title, icon and direction the
 * caption drawing takes up. These and the bar's own fields must be set before the look is called.
 */
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfRecording.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"

namespace {

using RibbonCaptionTest = ClassicLookTest;

// No colour: all bits are set, so it can't equal an RGB() value.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kPaper = ClassicCanvas::kPaper;
const CRect kCaption(0, 0, 400, 30);

// A frame with a ribbon bar window in it that draws the frame's caption.
class CaptionFrame {
 public:
  explicit CaptionFrame(const wchar_t* title) : ribbonWindow_(frame_.handle(), {0, 0, 400, 30}) {
    ::SetWindowTextW(frame_.handle(), title);
    // The bar works on a window that ribbonWindow_ created, so it has to give the handle back
    // before it goes away.
    bar_.Attach(ribbonWindow_.handle());
  }
  // The body runs before the members are destroyed, so the bar lets go of the handle while the
  // window object is still there.
  ~CaptionFrame() { bar_.Detach(); }

  // Adds one bit and keeps the frame's other extended styles. The style belongs to the frame and
  // not to the ribbon window.
  void SetRightToLeft() {
    ::SetWindowLongW(frame_.handle(), GWL_EXSTYLE, ::GetWindowLongW(frame_.handle(), GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  }
  // An icon loaded with a null instance is shared by the system, so it needs no destroying
  // afterwards.
  void SetIcon() {
    ::SendMessageW(frame_.handle(), WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(::LoadIconW(nullptr, MAKEINTRESOURCEW(32512))));
  }
  CDovoRibbonBar& bar() { return bar_; }

 private:
  // Has to stay ahead of ribbonWindow_: members are built in the order of declaration, and the
  // ribbon window needs the frame's handle.
  wintest::TestWindow frame_{SIZE{400, 200}};
  wintest::TestWindow ribbonWindow_;
  CDovoRibbonBar bar_;
};

// The one text that was output, with the title's area as the look left it after drawing.
struct DrawnCaption {
  EmfRecording::Text text;
  CRect area;
};

// The area is taken by value: the look adjusts this copy, and the copy is what the caller gets
// back.
DrawnCaption DrawCaption(CDovoVisualManager& look, CaptionFrame& frame, CRect area) {
  EmfRecording recording([&](CDC& dc) { look.OnDrawRibbonCaption(&dc, &frame.bar(), kCaption, area); });
  // An ASSERT can't be used in a function that returns a value, so the test carries on after a
  // wrong count; the check for an empty list keeps front() from being called on it.
  EXPECT_EQ(recording.Texts().size(), 1U);
  return {recording.Texts().empty() ? EmfRecording::Text{} : recording.Texts().front(), area};
}

TEST_F(RibbonCaptionTest, ANarrowTitleIsCentredInItsArea) {
  CaptionFrame frame(L"Inbox");
  const DrawnCaption drawn = DrawCaption(*m_look, frame, CRect(100, 0, 300, 30));
  EXPECT_EQ(drawn.text.text, L"Inbox");
  EXPECT_EQ(drawn.text.color, kWindowText);
  ASSERT_GT(drawn.text.width, 0);
  // The area is 200 wide, so a title of 30 pixels would start at 100 + 170 / 2 = 185 and end at
  // 215. The look narrows the area to exactly the text.
  EXPECT_EQ(drawn.area.left, 100 + (200 - drawn.text.width) / 2);
  EXPECT_EQ(drawn.area.right, drawn.area.left + drawn.text.width);
  EXPECT_EQ(drawn.text.origin.x, drawn.area.left);
  EXPECT_EQ(drawn.text.options & ETO_RTLREADING, 0U);
}

TEST_F(RibbonCaptionTest, ATitleTooWideStartsAtTheLeftWithAnEllipsis) {
  const wchar_t* kLong = L"Personal Folders - Inbox - Mailbox Viewer and Exporter";
  struct Case {
    const char* name;
    BOOL rightToLeft;
  };
  for (const Case& test : {Case{"left to right", FALSE}, Case{"right to left", TRUE}}) {
    SCOPED_TRACE(test.name);
    CaptionFrame frame(kLong);
    if (test.rightToLeft) frame.SetRightToLeft();
    const DrawnCaption drawn = DrawCaption(*m_look, frame, CRect(100, 0, 180, 30));
    // Nothing is left over to centre in, so the area comes back unchanged.
    EXPECT_EQ(drawn.area, CRect(100, 0, 180, 30));
    EXPECT_NE(drawn.text.text.find(L"..."), std::wstring::npos)
        << std::string(drawn.text.text.begin(), drawn.text.text.end());
    EXPECT_LE(drawn.text.width, 80);
    if (test.rightToLeft) {
      // In a right-to-left frame the text ends flush with the area's right edge and carries the
      // reading-order flag.
      EXPECT_EQ(drawn.text.origin.x + drawn.text.width, 180);
      EXPECT_NE(drawn.text.options & ETO_RTLREADING, 0U);
    } else {
      EXPECT_EQ(drawn.text.origin.x, 100);
      EXPECT_EQ(drawn.text.options & ETO_RTLREADING, 0U);
    }
  }
}

TEST_F(RibbonCaptionTest, TheIconPushesTheTitleRightWhenNothingElseMarksTheCaption) {
  // Half the main button's width, a gap of 2, the small icon and a gap of 4. With a 16-pixel icon
  // that is 20 + 2 + 16 + 4 = 42.
  const int iconEnd = kCaption.left + 40 / 2 + 2 + ::GetSystemMetrics(SM_CXSMICON) + 4;
  struct Case {
    const char* name;
    DWORD hideFlags;
    BOOL scenic;
    int toolbarElements;
    bool icon;
  };
  // Each row has an icon set on the frame, but "plain" doesn't show it. Hide state 2 does unless
  // the toolbar in the caption has several elements; a single one doesn't count. The scenic look
  // shows the icon even with three.
  const Case cases[] = {
      {"plain", 0, FALSE, 0, false},
      {"second hide state", 2, FALSE, 0, true},
      {"second hide state with a toolbar in the caption", 2, FALSE, 3, false},
      {"second hide state with a one-element toolbar", 2, FALSE, 1, true},
      {"scenic", 0, TRUE, 3, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CaptionFrame frame(L"I");
    frame.SetIcon();
    CDovoRibbonBar& bar = frame.bar();
    bar.m_dwHideFlags = test.hideFlags;
    bar.SetScenicLook(test.scenic);
    bar.m_bQuickAccessToolbarOnTop = TRUE;
    bar.m_rectQAT = CRect(30, 4, 60, 26);
    bar.m_nQATElements = test.toolbarElements;
    bar.m_sizeMainButton = CSize(40, 40);
    CRect area(10, 0, 300, 30);
    ClassicCanvas canvas(400, 30);
    m_look->OnDrawRibbonCaption(canvas.DC(), &bar, kCaption, area);
    // Goes back over the gap of 4 and half the icon: for 16 pixels, 42 - 4 - 8 = 30.
    const CPoint iconMiddle(iconEnd - 4 - ::GetSystemMetrics(SM_CXSMICON) / 2, 15);
    EXPECT_EQ(canvas.At(iconMiddle.x, iconMiddle.y) != kPaper, test.icon);
    // The title is centred in what is left of the area.
    const int left = test.icon ? iconEnd : 10;
    // The width of the title isn't known here, so its start is only bounded: not before the free
    // space and not past its middle. With a 16-pixel icon that is 42 to 42 + 258 / 2 = 171.
    EXPECT_GE(area.left, left);
    EXPECT_LE(area.left, left + (300 - left) / 2);
  }
}

TEST_F(RibbonCaptionTest, TheCaptionLineIsOnePixelOfBarShadow) {
  for (const BOOL black : {FALSE, TRUE}) {
    dovoGlobalData.m_highContrastBlack = black;
    ClassicCanvas canvas(20, 5);
    const COLORREF text = m_look->OnDrawRibbonCaptionLine(canvas.DC(), nullptr, 2, 2, 12);
    // The line is the same in both rounds; only the black high-contrast setting makes the method
    // answer with a text colour.
    EXPECT_EQ(text, black ? kBtnText : kNone);
    EXPECT_EQ(canvas.At(2, 2), kBarShadow);
    // The end position is exclusive: a line from 2 to 12 has its last pixel at 11.
    EXPECT_EQ(canvas.At(11, 2), kBarShadow);
    EXPECT_EQ(canvas.At(12, 2), kPaper);
    EXPECT_EQ(canvas.At(5, 1), kPaper);
    EXPECT_EQ(canvas.At(5, 3), kPaper);
  }
}

// The ribbon button operations as a look that fills buttons in one colour and frames them.
class FillingLook : public PlainClassicLook {
 public:
  // With kNone it paints nothing, and the answer tells the caption button that it has no fill to
  // suit its glyph to.
  COLORREF OnFillRibbonButton(CDC* pDC, CDovoRibbonButton* pButton) override {
    if (fill != kNone) pDC->FillSolidRect(pButton->GetRect(), fill);
    return fill;
  }
  // Counts and paints nothing, so the canvas can be compared with a reference that has only fill
  // and glyph.
  void OnDrawRibbonButtonBorder(CDC* /*pDC*/, CDovoRibbonButton* /*pButton*/) override { ++borders; }

  COLORREF fill = kNone;
  int borders = 0;
};

TEST_F(RibbonCaptionTest, CaptionButtonGlyphFollowsCommandAndFill) {
  // The comparison of pixels below can only tell the base, grey and white glyphs apart while they
  // look different.
  UseDistinctGlyphVariants();
  const CRect kButton(2, 2, 22, 20);
  struct Case {
    const char* name;
    UINT command;
    COLORREF fill;
    BOOL disabled;
    int glyph;
    int variant;
  };
  // The white glyph needs every channel of the fill above 128: 129 passes and 128 doesn't.
  // Disabled comes first and stays grey on a light fill too.
  const Case cases[] = {
      {"close", SC_CLOSE, kNone, FALSE, 5, CDovoGlyphImages::kBase},
      {"minimize", SC_MINIMIZE, kNone, FALSE, 3, CDovoGlyphImages::kBase},
      {"maximize", SC_MAXIMIZE, kNone, FALSE, 6, CDovoGlyphImages::kBase},
      {"restore", SC_RESTORE, kNone, FALSE, 4, CDovoGlyphImages::kBase},
      {"disabled", SC_CLOSE, kNone, TRUE, 5, CDovoGlyphImages::kGray},
      {"light fill", SC_CLOSE, RGB(200, 129, 250), FALSE, 5, CDovoGlyphImages::kWhite},
      {"one channel at 128", SC_CLOSE, RGB(200, 128, 250), FALSE, 5, CDovoGlyphImages::kBase},
      {"disabled on a light fill", SC_CLOSE, RGB(200, 200, 200), TRUE, 5, CDovoGlyphImages::kGray},
      {"another command", SC_MOVE, RGB(200, 200, 200), FALSE, -1, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    FillingLook look;
    look.fill = test.fill;
    CDovoRibbonCaptionButton button(test.command);
    button.SetRect(kButton);
    button.m_bIsDisabled = test.disabled;
    ClassicCanvas canvas(24, 22), reference(24, 22);
    look.OnDrawRibbonCaptionButton(canvas.DC(), &button);
    if (test.fill != kNone) reference.DC()->FillSolidRect(kButton, test.fill);
    // A glyph of -1 marks a command that has none; the reference then holds just the fill.
    if (test.glyph >= 0) CDovoGlyphImages::DrawCentered(reference.DC(), test.glyph, kButton, test.variant);
    for (int y = 0; y < 22; ++y) {
      // Stops at the first pixel that differs instead of reporting up to 22 * 24 = 528 of them.
      for (int x = 0; x < 24; ++x) ASSERT_EQ(canvas.At(x, y), reference.At(x, y)) << x << "," << y;
    }
    // A command without a glyph is filled but gets no border either.
    EXPECT_EQ(look.borders, test.glyph >= 0 ? 1 : 0);
  }
}

// Shared by the two tests below, so that the bar colours and the accent colour are checked with
// the same kind of rows.
struct AppButtonCase {
  const char* name;
  BOOL hot, focused, pressed, dropped;
  COLORREF fill, line;
};

TEST_F(RibbonCaptionTest, ApplicationButtonTakesBarColoursByState) {
  // Pressed or dropped down picks the fill, and hot or focused picks the line. The last row has
  // one of each and expects both effects together.
  const AppButtonCase cases[] = {
      {"idle", 0, 0, 0, 0, kBarFace, kBarShadow},
      {"hot", 1, 0, 0, 0, kBarFace, kBarDarkShadow},
      {"focused", 0, 1, 0, 0, kBarFace, kBarDarkShadow},
      {"pressed", 0, 0, 1, 0, kBarLight, kBarShadow},
      {"dropped down and hot", 1, 0, 0, 1, kBarLight, kBarDarkShadow},
  };
  for (const AppButtonCase& test : cases) {
    // The scenic look turns the disc into a rectangle; fill and line colours stay the same.
    for (const BOOL scenic : {FALSE, TRUE}) {
      SCOPED_TRACE(std::string(test.name) + (scenic ? ", scenic" : ""));
      CDovoRibbonBar bar;
      bar.SetScenicLook(scenic);
      CDovoRibbonApplicationButton button(&bar);
      button.SetRect(CRect(0, 0, 40, 40));
      button.m_bIsHighlighted = test.hot;
      button.m_bIsFocused = test.focused;
      button.m_bIsPressed = test.pressed;
      button.m_bIsDroppedDown = test.dropped;
      ClassicCanvas canvas(40, 40);
      m_look->OnFillRibbonMainButton(canvas.DC(), &button);
      EXPECT_EQ(canvas.At(20, 20), test.fill);
      // Drawn over the button less two pixels on each side.
      EXPECT_TRUE(NearColour(canvas.At(2, 20), test.line, 3)) << std::hex << canvas.At(2, 20);
      EXPECT_EQ(canvas.At(1, 20), kPaper);
      EXPECT_TRUE(NearColour(canvas.At(37, 20), test.line, 3)) << std::hex << canvas.At(37, 20);
      // Only the rectangle reaches the corners.
      EXPECT_EQ(canvas.At(3, 3), scenic ? test.fill : kPaper);
    }
  }
}

TEST_F(RibbonCaptionTest, AnAccentColourLightensHotAndDarkensPressed) {
  constexpr COLORREF kAccent = RGB(40, 120, 200);
  // With an accent colour hot is considered before pressed, so the last row is lighter although
  // the button is pressed.
  const AppButtonCase cases[] = {
      {"idle", 0, 0, 0, 0, kAccent, kBarShadow},
      {"hot", 1, 0, 0, 0, CDovoDrawManager::ColorMakeLighter(kAccent, 0.1), kBarDarkShadow},
      {"pressed, not hot", 0, 0, 1, 0, CDovoDrawManager::ColorMakeDarker(kAccent, 0.1), kBarShadow},
      {"pressed and hot", 1, 0, 1, 0, CDovoDrawManager::ColorMakeLighter(kAccent, 0.1), kBarDarkShadow},
  };
  // If the lighter or darker shade equalled the accent itself, the rows below couldn't tell the
  // states apart.
  ASSERT_NE(cases[1].fill, kAccent);
  ASSERT_NE(cases[2].fill, kAccent);
  m_look->SetMainButtonColor(kAccent);
  for (const AppButtonCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Made without a ribbon bar, unlike in the test above, so the drawing has to cope with a
    // button that has none.
    CDovoRibbonApplicationButton button;
    button.SetRect(CRect(0, 0, 40, 40));
    button.m_bIsHighlighted = test.hot;
    button.m_bIsPressed = test.pressed;
    ClassicCanvas canvas(40, 40);
    m_look->OnFillRibbonMainButton(canvas.DC(), &button);
    EXPECT_EQ(canvas.At(20, 20), test.fill);
    EXPECT_TRUE(NearColour(canvas.At(2, 20), test.line, 3)) << std::hex << canvas.At(2, 20);
  }
}

TEST_F(RibbonCaptionTest, PlainScreensDrawTheApplicationButtonWithGdiInBarColours) {
  m_look->SetMainButtonColor(RGB(40, 120, 200));
  // Eight bits per pixel selects the plain drawing, which ignores the accent colour set just
  // before.
  dovoGlobalData.m_bitsPerPixel = 8;
  for (const BOOL scenic : {FALSE, TRUE}) {
    SCOPED_TRACE(scenic ? "scenic" : "round");
    CDovoRibbonBar bar;
    bar.SetScenicLook(scenic);
    CDovoRibbonApplicationButton button(&bar);
    button.SetRect(CRect(0, 0, 40, 40));
    // Drawn twice: the metafile's records tell which shape was output, and the canvas below gives
    // its colour.
    EmfRecording recording([&](CDC& dc) { m_look->OnFillRibbonMainButton(&dc, &button); });
    EXPECT_EQ(recording.Count(EMR_ELLIPSE), scenic ? 0 : 1);
    EXPECT_EQ(recording.Count(EMR_RECTANGLE), scenic ? 1 : 0);
    ClassicCanvas canvas(40, 40);
    m_look->OnFillRibbonMainButton(canvas.DC(), &button);
    // The accent colour needs a screen that can show it.
    EXPECT_EQ(canvas.At(20, 20), kBarFace);
  }
}

TEST_F(RibbonCaptionTest, QuickAccessSeparatorIsBarShadow) {
  ClassicCanvas canvas(10, 20);
  // One pixel wide, with rows 2 to 17 inside; row 18 and column 5 must stay paper.
  m_look->OnDrawRibbonQuickAccessToolbarSeparator(canvas.DC(), CRect(4, 2, 5, 18));
  EXPECT_EQ(canvas.At(4, 2), kBarShadow);
  EXPECT_EQ(canvas.At(4, 17), kBarShadow);
  EXPECT_EQ(canvas.At(4, 18), kPaper);
  EXPECT_EQ(canvas.At(5, 10), kPaper);
}

}  // namespace
