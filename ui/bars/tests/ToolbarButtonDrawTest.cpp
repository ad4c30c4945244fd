/*
 * Draws single toolbar buttons on a memory canvas and checks where image, label, underline and
 * border end up. The redraw helper clears the canvas and the look's call log and then draws the
 * button with m_strip, after which tests locate the image and the text by their colours and read
 * fills and borders from the log. Text colours are looked up by button state, so finding a label
 * also shows which state it was drawn in. Look options and global switches have to be set before
 * the draw they are meant to affect.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "ui/bars/tests/ToolbarButtonTestSupport.h"

namespace {

using buttontest::ButtonCanvas;
using buttontest::ButtonLook;

constexpr COLORREF kImageColour = RGB(0, 160, 0);
// The button is 23 x 22, so a 16 x 15 image leaves 7 pixels in each direction. Half of that,
// rounded down, is 3, which puts the image at 13,13.
const CRect kButton(10, 10, 33, 32);
// Where a 16 x 15 image sits, centred, in kButton.
const CPoint kImageAtRest(13, 13);

class BorderlessButton : public CDovoToolbarButton {
 public:
  BOOL HasBorder() const override { return FALSE; }
};

class OpenButton : public CDovoToolbarButton {
 public:
  BOOL IsDroppedDown() const override { return TRUE; }
};

// A font of the vertical bars: 13 pixels, running down.
class VerticalFont {
 public:
  VerticalFont() {
    LOGFONTW description = {};
    description.lfHeight = -13;
    // Angles are in tenths of a degree, counterclockwise, so 2700 makes the baseline run
    // downwards.
    description.lfEscapement = description.lfOrientation = 2700;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    // Without antialiasing the glyph pixels have exactly the text colour, which the bounds and
    // counts in the tests search for.
    description.lfQuality = NONANTIALIASED_QUALITY;
    wcscpy(description.lfFaceName, L"Tahoma");
    m_font = ::CreateFontIndirectW(&description);
  }
  // The font may not be selected into a DC at this point, so a test selects the old font back
  // before this object goes out of scope.
  ~VerticalFont() { ::DeleteObject(m_font); }
  // A copy would delete the same font handle a second time.
  VerticalFont(const VerticalFont&) = delete;
  VerticalFont& operator=(const VerticalFont&) = delete;
  HFONT handle() const { return m_font; }

 private:
  HFONT m_font;
};

class ToolbarButtonDrawTest : public testing::Test {
 protected:
  void SetUp() override { buttontest::FillStrip(m_strip, 1, kImageColour); }

  CRect bounds(COLORREF colour, const CRect& area) const {
    return CRect(wintest::boundsOf(m_canvas.canvas(), colour, area));
  }
  // The image is one solid colour, so the corner of that colour's bounds is the image's position,
  // and a shift of the image shows up here pixel for pixel.
  CPoint imageOrigin(const CRect& area = kButton) const { return bounds(kImageColour, area).TopLeft(); }
  int count(COLORREF colour, const CRect& area) const { return m_canvas.canvas().countPixels(colour, area); }
  COLORREF textColour(CDovoVisualManager::CDovoButtonState state) const { return m_look.m_textColours[state]; }
  // Draws the button afresh on a clear canvas.
  void redraw(CDovoToolbarButton& button, const CRect& rect, BOOL horizontal = TRUE, BOOL customizing = FALSE,
              BOOL highlighted = FALSE, BOOL border = TRUE) {
    // Picture and call log both start empty, so the bounds, counts and calls read afterwards
    // belong to this one draw.
    m_canvas.clear();
    m_look.m_buttonCalls.clear();
    m_canvas.draw(button, rect, &m_strip, horizontal, customizing, highlighted, border);
  }

  ButtonLook m_look;
  ClassWideToolBarState m_classState;
  buttontest::DrawingSwitches m_switches;
  // Has to stay ahead of m_canvas, which is constructed from it.
  wintest::PinnedFont m_font{13};
  CDovoToolBarImages m_strip;
  ButtonCanvas m_canvas{SIZE{200, 80}, m_font};
};

// Checked and pressed count alike as pushed and move the image from 13,13 to 14,14. Three things
// cancel the move: a look that does not offset pressed buttons, customizing, and a look that
// shadows highlighted images.
TEST_F(ToolbarButtonDrawTest, APushedImageMovesOnePixelOnlyInLooksThatOffsetPressedButtons) {
  const struct {
    const char* name;
    UINT style;
    BOOL offsetPressed;
    BOOL shadowOption;
    BOOL customizing;
    CPoint expected;
  } cases[] = {
      {"at rest", 0, TRUE, FALSE, FALSE, kImageAtRest},
      {"checked", TBBS_CHECKED, TRUE, FALSE, FALSE, kImageAtRest + CPoint(1, 1)},
      {"pressed", TBBS_PRESSED, TRUE, FALSE, FALSE, kImageAtRest + CPoint(1, 1)},
      {"checked, look keeps pressed buttons still", TBBS_CHECKED, FALSE, FALSE, FALSE, kImageAtRest},
      {"checked while customizing", TBBS_CHECKED, TRUE, FALSE, TRUE, kImageAtRest},
      {"checked, look shadows hot images", TBBS_CHECKED, TRUE, TRUE, FALSE, kImageAtRest},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolbarButton button;
    buttontest::SetButton(button, 0, L"", FALSE, test.style);
    m_look.m_offsetPressed = test.offsetPressed;
    m_look.m_bShadowHighlightedImage = test.shadowOption;
    redraw(button, kButton, TRUE, test.customizing);
    EXPECT_EQ(imageOrigin(), test.expected);
    // All 240 pixels must still be there, so the move neither clips the image nor lets something
    // cover it.
    EXPECT_EQ(count(kImageColour, kButton), 16 * 15);
  }
}

// The button is drawn at rest first, and those positions serve as the reference for the same
// button once it is checked. No absolute text position is assumed, since that depends on the font.
TEST_F(ToolbarButtonDrawTest, ThePushedLabelMovesWithItsImage) {
  const CRect rect(10, 10, 90, 32);
  for (const BOOL offsetPressed : {TRUE, FALSE}) {
    SCOPED_TRACE(offsetPressed ? "base look" : "look that keeps pressed buttons still");
    m_look.m_offsetPressed = offsetPressed;
    CDovoToolbarButton button;
    buttontest::SetButton(button, 0, L"Open", TRUE);
    redraw(button, rect);
    const CRect restingText = bounds(textColour(CDovoVisualManager::ButtonsIsRegular), rect);
    const CPoint restingImage = imageOrigin(rect);
    ASSERT_FALSE(restingText.IsRectEmpty());
    EXPECT_GE(restingText.left, restingImage.x + 16) << "the label stands beside the image";

    button.m_nStyle = TBBS_CHECKED;
    redraw(button, rect);
    const CPoint shift = offsetPressed ? CPoint(1, 1) : CPoint(0, 0);
    // Comparing whole rectangles shows that the text moved without changing size. The search uses
    // the pressed colour, so it also fails if the label keeps its regular one.
    EXPECT_EQ(bounds(textColour(CDovoVisualManager::ButtonsIsPressed), rect), restingText + shift);
    EXPECT_EQ(imageOrigin(rect), restingImage + shift);
  }
}

// The button is both checked and disabled in each case. In use, that gives a pushed fill, a border
// and a greyed image; while customizing, the same button gets a fill with state 0, no border and
// its image in full colour.
TEST_F(ToolbarButtonDrawTest, WhileCustomizingImagesDrawNormallyOnAPlainFace) {
  const struct {
    BOOL customizing;
    const char* fill;
    int border;
    bool wholeImage;
  } cases[] = {
      {FALSE, "fill 10,10,33,32 1", 1, false},
      {TRUE, "fill 10,10,33,32 0", 0, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.customizing ? "customizing" : "in use");
    // The class-wide mode and the argument passed to the draw are kept in agreement.
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    CDovoToolbarButton button;
    buttontest::SetButton(button, 0, L"", FALSE, TBBS_CHECKED | TBBS_DISABLED);
    redraw(button, kButton, TRUE, test.customizing);
    ASSERT_FALSE(m_look.m_buttonCalls.empty());
    // The order of the log matters here: the fill has to be the first call, under the image, and a
    // border the last.
    EXPECT_EQ(m_look.m_buttonCalls.front(), test.fill);
    EXPECT_EQ(m_look.m_buttonCalls.back() == "border 10,10,33,32 1", test.border == 1);
    EXPECT_EQ(count(kImageColour, kButton) == 16 * 15, test.wholeImage) << "a disabled image is greyed";
  }
}

// The underline is detected by counting: the same label without '&' gives the baseline, and any
// extra pixels in the text colour are the underline.
TEST_F(ToolbarButtonDrawTest, TheMnemonicIsUnderlinedOnlyWithKeyboardCuesOrWhileCustomizing) {
  const CRect rect(10, 10, 90, 32);
  const struct {
    BOOL cues;
    BOOL customizing;
    bool underlined;
  } cases[] = {{FALSE, FALSE, false}, {TRUE, FALSE, true}, {FALSE, TRUE, true}};
  const COLORREF colour = textColour(CDovoVisualManager::ButtonsIsRegular);
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.cues ? "cues" : "no cues") + (test.customizing ? ", customizing" : ""));
    dovoGlobalData.m_showKeyboardCues = test.cues;
    CDovoToolbarButton plain;
    buttontest::SetButton(plain, 0, L"Open", TRUE);
    redraw(plain, rect, TRUE, test.customizing);
    const int plainPixels = count(colour, rect);
    ASSERT_GT(plainPixels, 0);

    CDovoToolbarButton marked;
    buttontest::SetButton(marked, 0, L"&Open", TRUE);
    redraw(marked, rect, TRUE, test.customizing);
    // Where no underline is expected, this check and the next one together require equal counts,
    // so a visible '&' or a lost glyph pixel would fail as well.
    EXPECT_EQ(count(colour, rect) > plainPixels, test.underlined);
    EXPECT_EQ(count(colour, rect) < plainPixels, false) << "the '&' itself never shows";
  }
}

// Down a vertical bar the label runs in the rotated font below the image,
// and the underline is drawn by hand beside the mnemonic's letter.
TEST_F(ToolbarButtonDrawTest, AVerticalLabelRunsDownBelowTheImageWithAHandDrawnUnderline) {
  VerticalFont font;
  // The font is chosen by selecting it into the DC. The fixture's canvas outlives the local font,
  // so the old one is selected back at the end.
  const HGDIOBJ old = ::SelectObject(m_canvas.dc().GetSafeHdc(), font.handle());
  const CRect rect(10, 5, 33, 75);
  const COLORREF colour = textColour(CDovoVisualManager::ButtonsIsRegular);
  // Customizing has the opposite effect from the horizontal case: it suppresses the underline here
  // even when keyboard cues are on.
  const struct {
    BOOL cues;
    BOOL customizing;
    bool underlined;
  } cases[] = {{FALSE, FALSE, false}, {TRUE, FALSE, true}, {TRUE, TRUE, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.cues ? "cues" : "no cues") + (test.customizing ? ", customizing" : ""));
    dovoGlobalData.m_showKeyboardCues = test.cues;
    CDovoToolbarButton plain;
    buttontest::SetButton(plain, 0, L"Open", TRUE);
    redraw(plain, rect, FALSE, test.customizing);
    const CRect text = bounds(colour, rect);
    const int plainPixels = count(colour, rect);
    ASSERT_FALSE(text.IsRectEmpty());
    // The image is 15 pixels high, so the label has to start below its last row.
    EXPECT_GT(text.top, imageOrigin(rect).y + 15);
    EXPECT_GT(text.Height(), text.Width()) << "the label runs down";

    CDovoToolbarButton marked;
    buttontest::SetButton(marked, 0, L"&Open", TRUE);
    redraw(marked, rect, FALSE, test.customizing);
    const int underline = count(colour, rect) - plainPixels;
    if (test.underlined) {
      // The underline runs alongside the letter, so its length is bounded by the width of an 'O'
      // in the horizontal font. Only pixels that the plain label did not already have are counted.
      EXPECT_GT(underline, m_font.measure(L"O").cx / 2);
      EXPECT_LE(underline, m_font.measure(L"O").cx);
    } else {
      EXPECT_EQ(underline, 0);
    }
  }
  ::SelectObject(m_canvas.dc().GetSafeHdc(), old);
}

TEST_F(ToolbarButtonDrawTest, ALabelBelowIsCentredUnderTheImageAndWrapped) {
  CDovoToolbarButton button;
  buttontest::SetButton(button, 0, L"Send and Receive", FALSE);
  // This flag alone brings up the label: the show-text argument above is FALSE.
  button.m_bTextBelow = TRUE;
  // The button works out its own size from the default of 23 x 22, and the draw below uses exactly
  // that size, so measuring and drawing have to agree.
  const CSize size = button.OnCalculateSize(&m_canvas.dc(), CSize(23, 22), TRUE);
  const CRect rect(CPoint(10, 5), size);

  redraw(button, rect);

  const CPoint image = imageOrigin(rect);
  // The image is centred across the button but keeps a fixed 3 pixels from the top, since the
  // label takes the space below it.
  EXPECT_EQ(image, CPoint(rect.left + (rect.Width() - 16) / 2, rect.top + 3));
  const CRect text = bounds(textColour(CDovoVisualManager::ButtonsIsRegular), rect);
  ASSERT_FALSE(text.IsRectEmpty());
  EXPECT_GE(text.top, image.y + 15 + 3);
  EXPECT_GT(text.Height(), m_font.textHeight()) << "two lines";
  EXPECT_NEAR(text.CenterPoint().x, rect.CenterPoint().x, 3);
}

// Each label is drawn with the lines it was measured with: every glyph it
// has when wrapped in the measuring room shows, and none falls outside the
// button.
TEST_F(ToolbarButtonDrawTest, ALabelBelowDrawsEveryLineItWasMeasuredWithInsideTheButton) {
  const CSize defaultSize(23, 22);
  const wchar_t* const labels[] = {L"Send and Receive", L"Reply to All", L"Forward as Attachment",
                                   L"Check &Names",     L"Print",        L"Unsubscribe-from-this-list"};
  for (const wchar_t* label : labels) {
    // The checked style is included because a pushed label moves by a pixel, which must not push
    // its last line out of the button.
    for (const UINT style : {0u, static_cast<UINT>(TBBS_CHECKED)}) {
      SCOPED_TRACE(::testing::Message() << CStringA(label).GetString() << (style != 0 ? ", checked" : ""));
      CDovoToolbarButton button;
      buttontest::SetButton(button, 0, label, FALSE, style);
      button.m_bTextBelow = TRUE;
      const CRect rect(CPoint(2, 5), button.OnCalculateSize(&m_canvas.dc(), defaultSize, TRUE));
      redraw(button, rect);
      const COLORREF colour =
          textColour(style != 0 ? CDovoVisualManager::ButtonsIsPressed : CDovoVisualManager::ButtonsIsRegular);

      // The reference draws the label straight through GDI, wrapped in a room three default button
      // widths wide: 3 * 23 = 69 pixels. DT_NOCLIP keeps a word too long for the room whole, and
      // starting at x = 65 leaves it space to stick out on both sides.
      ButtonCanvas reference(SIZE{200, 80}, m_font);
      CRect room(65, 0, 65 + defaultSize.cx * 3, 80);
      reference.dc().SetTextColor(colour);
      reference.dc().DrawText(label, room, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
      ::GdiFlush();
      const CRect all(0, 0, 200, 80);
      const int glyphPixels = reference.canvas().countPixels(colour, all);
      ASSERT_GT(glyphPixels, 0);
      // Equal counts mean that no line was dropped or cut, wherever on the canvas the two labels
      // stand.
      EXPECT_EQ(count(colour, rect), glyphPixels) << "every line shows";
      // Counting over the whole canvas finds text that spilled past the button, which the count
      // inside rect cannot see.
      EXPECT_EQ(count(colour, all), count(colour, rect)) << "nothing outside the button";
    }
  }
}

// The expected string ends in 1 for pushed and 2 for hot, and pushed wins when both apply.
// Indeterminate, disabled and customized buttons get no border even when hot. A hot border further
// needs both the bar's consent, given as a draw argument, and the button's own HasBorder.
TEST_F(ToolbarButtonDrawTest, TheBorderShowsThePushedOrTheHotState) {
  const struct {
    const char* name;
    UINT style;
    BOOL highlighted;
    BOOL customizing;
    BOOL barBorders;
    BOOL borderless;
    const char* expected;
  } cases[] = {
      {"at rest", 0, FALSE, FALSE, TRUE, FALSE, nullptr},
      {"hot", 0, TRUE, FALSE, TRUE, FALSE, "border 10,10,33,32 2"},
      {"checked", TBBS_CHECKED, FALSE, FALSE, TRUE, FALSE, "border 10,10,33,32 1"},
      {"pressed and hot", TBBS_PRESSED, TRUE, FALSE, TRUE, FALSE, "border 10,10,33,32 1"},
      {"checked and hot", TBBS_CHECKED, TRUE, FALSE, TRUE, FALSE, "border 10,10,33,32 1"},
      {"indeterminate and hot", TBBS_INDETERMINATE, TRUE, FALSE, TRUE, FALSE, nullptr},
      {"disabled and hot", TBBS_DISABLED, TRUE, FALSE, TRUE, FALSE, nullptr},
      {"hot while customizing", 0, TRUE, TRUE, TRUE, FALSE, nullptr},
      {"hot on a bar without borders", 0, TRUE, FALSE, FALSE, FALSE, nullptr},
      {"hot, a kind without border", 0, TRUE, FALSE, TRUE, TRUE, nullptr},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolbarButton plain;
    BorderlessButton borderless;
    // The reference binds to one of the two objects without copying it, so the override of
    // HasBorder stays in effect.
    CDovoToolbarButton& button = test.borderless ? borderless : plain;
    buttontest::SetButton(button, 0, L"", FALSE, test.style);
    redraw(button, kButton, TRUE, test.customizing, test.highlighted, test.barBorders);
    int borders = 0;
    // A match at position 0 counts only border calls; fills and other entries in the log are
    // passed over.
    for (const std::string& call : m_look.m_buttonCalls) borders += call.rfind("border", 0) == 0 ? 1 : 0;
    EXPECT_EQ(borders, test.expected != nullptr ? 1 : 0);
    if (test.expected != nullptr) {
      EXPECT_EQ(m_look.m_buttonCalls.back(), test.expected);
    }
  }
}

// The hot image lifts off its shadow: the image is drawn one pixel up and
// left, the shadow one pixel down and right.
TEST_F(ToolbarButtonDrawTest, AHotImageLiftsOffItsShadowInLooksThatShadowThem) {
  m_look.m_bShadowHighlightedImage = TRUE;
  const struct {
    const char* name;
    UINT style;
    BOOL highlighted;
    BOOL open;
    CPoint expected;
  } cases[] = {
      {"hot", 0, TRUE, FALSE, kImageAtRest - CSize(1, 1)},
      {"at rest", 0, FALSE, FALSE, kImageAtRest},
      {"hot and checked", TBBS_CHECKED, TRUE, FALSE, kImageAtRest},
      {"hot with its menu open", 0, TRUE, TRUE, kImageAtRest},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolbarButton plain;
    OpenButton open;
    CDovoToolbarButton& button = test.open ? open : plain;
    buttontest::SetButton(button, 0, L"", FALSE, test.style);
    redraw(button, kButton, TRUE, FALSE, test.highlighted);
    EXPECT_EQ(imageOrigin(), test.expected);
  }
}

// A button of a user tool shows the tool's icon in its image box; a button
// with a user image of its own keeps that image.
TEST_F(ToolbarButtonDrawTest, AUserToolsButtonShowsTheToolsIconInItsImageBox) {
  buttontest::OneUserTool tools;
  // The user image index is 0 in each case, so m_bUserButton alone decides whether the button has
  // an image of its own. The command next to the tool's shows that the icon is tied to the exact
  // command.
  const struct {
    const char* name;
    UINT command;
    BOOL userImage;
    bool icon;
  } cases[] = {
      {"tool", buttontest::OneUserTool::kCommand, FALSE, true},
      {"tool with a user image", buttontest::OneUserTool::kCommand, TRUE, false},
      {"other command", buttontest::OneUserTool::kCommand + 1, FALSE, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolbarButton button;
    buttontest::SetButton(button, 0, L"", FALSE);
    button.m_nID = test.command;
    button.m_bUserButton = test.userImage;
    button.m_iUserImage = 0;
    redraw(button, kButton);
    if (test.icon) {
      // The icon is 16 x 16, one row taller than the strip's image, but centring it in the button
      // gives the same corner: (22 - 16) / 2 is 3 too.
      EXPECT_EQ(bounds(SolidIconTool::kColour, kButton), CRect(kImageAtRest, CSize(16, 16)));
      EXPECT_EQ(count(kImageColour, kButton), 0);
    } else {
      EXPECT_EQ(count(SolidIconTool::kColour, kButton), 0);
      EXPECT_EQ(imageOrigin(), kImageAtRest);
    }
  }
}

// Large images stand centred in the box beside the label, and the label
// keeps 6 more pixels from them.
TEST_F(ToolbarButtonDrawTest, LargeImagesKeepMoreRoomBeforeTheirLabel) {
  CDovoToolBarImages largeStrip;
  largeStrip.SetImageSize(CSize(32, 30));
  HBITMAP largeImage = wintest::createSolidBitmap(SIZE{32, 30}, kImageColour);
  largeStrip.AddImage(largeImage, TRUE);
  ::DeleteObject(largeImage);
  ASSERT_EQ(largeStrip.GetCount(), 1);
  const struct {
    const char* name;
    BOOL large;
    CDovoToolBarImages* strip;
    CSize image;
    CSize buttonSize;
    int gap;
  } cases[] = {
      {"small", FALSE, &m_strip, CSize(16, 15), CSize(23, 22), 0},
      {"large", TRUE, &largeStrip, CSize(32, 30), CSize(39, 37), 6},
  };
  const COLORREF text = textColour(CDovoVisualManager::ButtonsIsRegular);
  int labelStart[2] = {};
  for (int index = 0; index < 2; ++index) {
    const auto& test = cases[index];
    SCOPED_TRACE(test.name);
    CDovoToolBar::m_bLargeIcons = test.large;
    CDovoToolbarButton button;
    buttontest::SetButton(button, 0, L"Open", TRUE);
    const CSize size = button.OnCalculateSize(&m_canvas.dc(), test.buttonSize, TRUE);
    // A label beside the image adds its own width plus 6 to the button and leaves the height
    // alone, for large images as for small ones.
    EXPECT_EQ(size, CSize(test.buttonSize.cx + m_font.measure(L"Open").cx + 6, test.buttonSize.cy));
    const CRect rect(CPoint(4, 4), size);
    m_look.m_buttonCalls.clear();
    m_canvas.clear();
    m_canvas.draw(button, rect, test.strip);
    const CRect image = bounds(kImageColour, rect);
    // What the text does not take is the image's box: 23 + 6 = 29 for the small button and 39 + 6
    // = 45 for the large one. Centring gives (29 - 16) / 2 = 6 and (45 - 32) / 2 = 6, and 3 down
    // in both, so both images start at 10,7.
    const int boxWidth = size.cx - m_font.measure(L"Open").cx;
    EXPECT_EQ(image, CRect(CPoint(rect.left + (boxWidth - test.image.cx) / 2, rect.top + (size.cy - test.image.cy) / 2),
                           test.image));
    const CRect label = bounds(text, rect);
    ASSERT_FALSE(label.IsRectEmpty());
    // Measured from the image's right edge. The blank edge of the first glyph is part of both
    // distances and cancels out when they are subtracted below.
    labelStart[index] = label.left - image.right;
  }
  EXPECT_EQ(labelStart[1] - labelStart[0], 6);
}

// Image and label, label below, checked, disabled and vertical buttons, for
// a person to look at.
TEST_F(ToolbarButtonDrawTest, AFewButtonsDrawnSideBySide) {
  dovoGlobalData.m_showKeyboardCues = TRUE;
  CDovoToolbarButton beside;
  buttontest::SetButton(beside, 0, L"&Open", TRUE);
  CDovoToolbarButton below;
  buttontest::SetButton(below, 0, L"Send and Receive", FALSE);
  below.m_bTextBelow = TRUE;
  const CSize belowSize = below.OnCalculateSize(&m_canvas.dc(), CSize(23, 22), TRUE);
  CDovoToolbarButton checked;
  buttontest::SetButton(checked, 0, L"", FALSE, TBBS_CHECKED);
  CDovoToolbarButton disabled;
  buttontest::SetButton(disabled, 0, L"Save", TRUE, TBBS_DISABLED);
  CDovoToolbarButton vertical;
  buttontest::SetButton(vertical, 0, L"&Print", TRUE);

  m_canvas.clear();
  // The canvas is drawn on directly, because redraw would wipe the buttons already there.
  m_canvas.draw(beside, CRect(2, 2, 70, 24), &m_strip, TRUE, FALSE, TRUE);
  m_canvas.draw(below, CRect(CPoint(72, 2), belowSize), &m_strip);
  m_canvas.draw(checked, CRect(2, 30, 25, 52), &m_strip);
  m_canvas.draw(disabled, CRect(2, 54, 70, 76), &m_strip);
  // Selected only now, so that the horizontal buttons above are drawn in the canvas's own font.
  VerticalFont font;
  const HGDIOBJ old = ::SelectObject(m_canvas.dc().GetSafeHdc(), font.handle());
  m_canvas.draw(vertical, CRect(150, 2, 173, 70), &m_strip, FALSE);
  ::SelectObject(m_canvas.dc().GetSafeHdc(), old);

  EXPECT_TRUE(wintest::savePng(m_canvas.canvas(), TEST_OUTPUT_DIR "/toolbar-button-kinds.png"));
}

}  // namespace
