/*
 * Checks the size, position, delays and drawing of the tool tip control. A test hands the control
 * a style and perhaps a description or ribbon element, shows it as a tracking tip, then measures
 * the window or inspects the pixels of a rendering. Expected sizes are computed from text measured
 * in the same fonts, so they hold for whatever fonts the machine has. The style is normally set
 * before the window is created, and can be replaced while it exists. The fixture's recording look
 * supplies margins, corners and fills, and counts how often it is asked.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

// Fill, text and border colours are far apart, so that the pixel helpers below can tell
// background, letters and lines from one another.
constexpr COLORREF kFill = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kBorder = RGB(255, 0, 0);
// The margins the tests expect at each side when a style adds nothing; a plain tip is 12 pixels
// wider and 8 higher than its text.
constexpr int kHorzMargin = 6;
constexpr int kVertMargin = 4;

// The common starting point: tests change single fields of it, so a difference in the tip comes
// from those fields.
CDovoToolTipStyle PlainColours() {
  CDovoToolTipStyle style;
  style.m_clrFill = kFill;
  style.m_clrText = kText;
  style.m_clrBorder = kBorder;
  return style;
}

// Measures one line as it stands; tabs and line feeds are not laid out here, so callers pass text
// without them. The old font goes back before the device context is released.
CSize TextExtent(CFont& font, const CString& text) {
  CClientDC dc(nullptr);
  CFont* old = dc.SelectObject(&font);
  const CSize size = dc.GetTextExtent(text);
  dc.SelectObject(old);
  return size;
}

// Differs from the three tip colours, so the pixels of an image can be counted exactly.
constexpr COLORREF kIcon = RGB(0, 128, 0);

// A ribbon element with plain square images.
class ImageElement : public CDovoBaseRibbonElement {
 public:
  // A size of zero means that the element has no image of that type, which lets a test force the
  // small one.
  CSize GetImageSize(RibbonImageType type) const override { return type == RibbonImageLarge ? large : small; }
  BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) override {
    pDC->FillSolidRect(rectImage, kIcon);
    drawnTypes.push_back(type);
    return TRUE;
  }
  CSize large{0, 0};
  CSize small{0, 0};
  std::vector<RibbonImageType> drawnTypes;
};

// The rows, top first, that hold text: any pixel inside the border that is
// neither background nor border.
std::vector<int> InkRows(const wintest::MemoryCanvas& canvas) {
  std::vector<int> rows;
  // Starts at 1 and stops one short of the size, leaving out the one pixel border on all sides.
  for (int y = 1; y < canvas.size().cy - 1; ++y) {
    for (int x = 1; x < canvas.size().cx - 1; ++x) {
      const COLORREF pixel = canvas.pixel(x, y);
      if (pixel != kFill && pixel != kBorder) {
        rows.push_back(y);
        // One pixel is enough, so a row is listed once and front and back are the first and last
        // rows of ink.
        break;
      }
    }
  }
  return rows;
}

// Rows inside the border that are mostly border colour: separator lines.
int RuledRows(const wintest::MemoryCanvas& canvas) {
  int rules = 0;
  for (int y = 1; y < canvas.size().cy - 1; ++y) {
    // The right and bottom edges of a RECT are exclusive, so this covers a single row without the
    // border pixels at its ends.
    const int line = canvas.countPixels(kBorder, RECT{1, y, canvas.size().cx - 1, y + 1});
    // In a tip 100 pixels wide a row needs more than 50 border pixels to count. Letters have
    // another colour and do not add to it.
    rules += line > canvas.size().cx / 2 ? 1 : 0;
  }
  return rules;
}

class ToolTipCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  }
  void TearDown() override {
    // The tip goes first, while its owner window still exists.
    m_tip.DestroyWindow();
    m_owner.DestroyWindow();
  }

  void CreateTip(const CDovoToolTipStyle& style) {
    // Set before creation, because the style also decides window styles, such as that of a
    // balloon.
    m_tip.SetParams(&style);
    // Without TTS_NOPREFIX the system would drop ampersands and cut the text at a tab, which the
    // tab test needs. TTS_ALWAYSTIP shows the tip even when the owner is not the active window.
    ASSERT_TRUE(m_tip.Create(&m_owner, TTS_ALWAYSTIP | TTS_NOPREFIX));
  }

  // Shows the tip for a tool with the text at the screen point, as the
  // system does when a tracking tip comes up.
  void Show(const CString& label, CPoint at = CPoint(300, 200)) {
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    // With TTF_ABSOLUTE the tip comes up at the tracked point; without it the system would choose
    // a place beside the tool.
    info.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    info.hwnd = m_owner.m_hWnd;
    info.uId = 1;
    info.lpszText = const_cast<LPTSTR>(label.GetString());
    // Show runs repeatedly with the same window and id, so the old tool is removed first and the
    // new text takes its place. On the first call there is nothing to remove.
    m_tip.SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
    m_tip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
    // The position is set before activation, so that the tip comes up at the right place at once.
    m_tip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    m_tip.SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
  }

  // Hides the tip as the system does when the tool is left.
  void Hide() { m_tip.SendMessage(TTM_TRACKACTIVATE, FALSE, 0); }

  CRect TipRect() const {
    CRect rect;
    m_tip.GetWindowRect(rect);
    return rect;
  }

  // Declared first, so the look exists before the tip and outlives it.
  wintest::RecordingLook m_look;
  CWnd m_owner;
  CDovoToolTipCtrl m_tip;
};

// Calls the placement function directly with made-up numbers, so the outcome does not depend on
// the real screen or pointer.
TEST_F(ToolTipCtrlTest, ThePlacementKeepsTheTipInTheWorkAreaAndClearOfTheCursor) {
  const CRect work(0, 0, 800, 600);
  const CSize size(100, 30);
  // Matters near the bottom: the tip itself would fit, as 560 + 30 = 590, but below the cursor it
  // would not, as 540 + 32 + 30 = 602 is past 600. It therefore moves up to 540 - 30 - 1 = 509.
  const int cursorHeight = 32;
  const struct {
    const char* name;
    CPoint topLeft, cursor;
    BOOL placed;
    CPoint expected;
    // The flag goes in and out. At the right edge a tip not placed before only moves back to 800 -
    // 100 - 1 = 699, while one already placed jumps left of the cursor to 710 - 100 - 1 = 609. In
    // the corner the tip ends up both above and left of the cursor.
    BOOL expectedPlaced;
  } cases[] = {
      {"room enough", CPoint(300, 300), CPoint(290, 280), FALSE, CPoint(300, 300), FALSE},
      {"near the bottom", CPoint(300, 560), CPoint(290, 540), FALSE, CPoint(300, 540 - 30 - 1), TRUE},
      {"cursor near the bottom", CPoint(300, 500), CPoint(290, 545), FALSE, CPoint(300, 545 - 30 - 1), TRUE},
      {"near the right edge", CPoint(720, 300), CPoint(710, 280), FALSE, CPoint(800 - 100 - 1, 300), TRUE},
      {"near the right edge, placed before", CPoint(720, 300), CPoint(710, 280), TRUE, CPoint(710 - 100 - 1, 300),
       TRUE},
      {"in the bottom right corner", CPoint(720, 560), CPoint(710, 540), FALSE, CPoint(710 - 100 - 1, 540 - 30 - 1),
       TRUE},
      {"placed and fitting", CPoint(10, 10), CPoint(400, 300), TRUE, CPoint(10, 10), TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The function changes the flag through a reference, so it gets a local copy of the constant
    // case.
    BOOL placed = c.placed;
    EXPECT_EQ(c.expected, CDovoToolTipCtrl::KeepInWorkArea(c.topLeft, size, c.cursor, cursorHeight, work, placed));
    EXPECT_EQ(c.expectedPlaced, placed);
  }
  // Above the ribbon instead of the cursor.
  BOOL placed = TRUE;
  // With a ribbon the tip ends exactly at its top, 450 - 30 = 420, without the one pixel gap kept
  // from the cursor.
  const LONG ribbonTop = 450;
  EXPECT_EQ(CPoint(300, ribbonTop - 30), CDovoToolTipCtrl::KeepInWorkArea(CPoint(300, 560), size, CPoint(290, 540),
                                                                          cursorHeight, work, placed, &ribbonTop));
}

TEST_F(ToolTipCtrlTest, TheTipTakesTheSizeOfItsLabelAndMargins) {
  const struct {
    const char* name;
    int extraHorz, extraVert;
  } cases[] = {{"base margins", 0, 0}, {"extra margins", 5, 3}};
  // The window is made once; later rounds change the style of the existing tip and so also check
  // that new margins take effect.
  CreateTip(PlainColours());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoToolTipStyle style = PlainColours();
    style.m_nExtraHorzMargin = c.extraHorz;
    style.m_nExtraVertMargin = c.extraVert;
    m_tip.SetParams(&style);
    Show(L"Send and receive");
    const CSize text = TextExtent(dovoGlobalData.m_fontTip, L"Send and receive");
    // Extra margins add to the base ones on both sides: 2 * (6 + 5) = 22 pixels beyond the text in
    // width, and 2 * (4 + 3) = 14 in height.
    EXPECT_EQ(text.cx + 2 * (kHorzMargin + c.extraHorz), TipRect().Width());
    EXPECT_EQ(text.cy + 2 * (kVertMargin + c.extraVert), TipRect().Height());
  }
}

TEST_F(ToolTipCtrlTest, TabsShowAsFourSpacesAndLineFeedsStartNewLinesWithoutWrapping) {
  CreateTip(PlainColours());
  CFont& font = dovoGlobalData.m_fontTip;
  const int lineHeight = TextExtent(font, L"X").cy;
  // Long enough to show wrapping if there were any; the tip must be as wide as this whole line and
  // exactly three lines high.
  const CString longLine = L"A second line that is much longer than the first one and than any wrap width";
  const struct {
    const char* name;
    CString label;
    int width, height;
  } cases[] = {
      {"tab", L"Send\tnow", TextExtent(font, L"Send    now").cx, lineHeight},
      {"line feeds", L"First\n" + longLine + L"\nThird", TextExtent(font, longLine).cx, 3 * lineHeight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.label);
    EXPECT_EQ(c.width + 2 * kHorzMargin, TipRect().Width());
    EXPECT_EQ(c.height + 2 * kVertMargin, TipRect().Height());
  }
}

TEST_F(ToolTipCtrlTest, ALabelWithADescriptionIsBoldUnlessTheStyleSaysOtherwise) {
  const struct {
    const char* name;
    const wchar_t* description;
    BOOL boldLabel;
    bool bold;
  } cases[] = {
      {"with description", L"x", TRUE, true},
      {"without description", L"", TRUE, false},
      {"bold label off", L"x", FALSE, false},
  };
  const CString label = L"Receive all folders";
  // The test tells the fonts apart by width alone, so it first makes sure that the two widths
  // differ.
  ASSERT_NE(TextExtent(dovoGlobalData.m_fontMainBold, label).cx, TextExtent(dovoGlobalData.m_fontTip, label).cx);
  CreateTip(PlainColours());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoToolTipStyle style = PlainColours();
    style.m_bBoldLabel = c.boldLabel;
    m_tip.SetParams(&style);
    m_tip.SetDescription(c.description);
    Show(label);
    // The description is a single letter, narrower than the label, so the width of the tip still
    // comes from the label.
    const CSize text = TextExtent(c.bold ? dovoGlobalData.m_fontMainBold : dovoGlobalData.m_fontTip, label);
    EXPECT_EQ(text.cx + 2 * kHorzMargin, TipRect().Width());
  }
}

TEST_F(ToolTipCtrlTest, TheDescriptionWrapsBelowTheLabelAtTheStylesOrTheFixedWidth) {
  const struct {
    const char* name;
    // A fixed width of 0 leaves the style's width in force; any other one here replaces it for
    // wrapping.
    int fixedWidth, wrapWidth;
  } cases[] = {{"style's width", 0, 60}, {"fixed width", 150, 150}};
  CDovoToolTipStyle style = PlainColours();
  style.m_nMaxDescrWidth = 60;
  CreateTip(style);
  const CString description = L"Checks\tevery account for new mail and sends the outbox";
  CString expanded = description;
  // The tip is expected to turn tabs in the description into four spaces, as it does in the label,
  // so the measured text gets the same change.
  expanded.Replace(L"\t", L"    ");
  // A label above a description is bold, hence the other font.
  const CSize label = TextExtent(dovoGlobalData.m_fontMainBold, L"Go");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_tip.SetFixedWidth(c.fixedWidth, 1000);
    m_tip.SetDescription(description);
    Show(L"Go");

    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(&dovoGlobalData.m_fontTip);
    // Only the width matters on entry. DT_CALCRECT draws nothing, returns the height and sets the
    // rectangle to the width the lines really take, which is often less than the limit.
    CRect wrapped(0, 0, c.wrapWidth, 0);
    const int descriptionHeight = dc.DrawText(expanded, wrapped, DT_WORDBREAK | DT_CALCRECT);
    dc.SelectObject(old);
    // More than one line high, or the text did not wrap and the case shows nothing.
    ASSERT_GT(descriptionHeight, TextExtent(dovoGlobalData.m_fontTip, L"X").cy);

    const int width = std::max<int>(label.cx, wrapped.Width()) + 2 * kHorzMargin;
    // The fixed width is a minimum for the whole tip. Lines of 120 pixels give 120 + 12 = 132, so
    // the tip is 150 wide; lines of 145 give 157, which wins.
    EXPECT_EQ(std::max(width, c.fixedWidth), TipRect().Width());
    // Label and description each have a margin above and below, so four margins of 4 add 16 pixels
    // to the two text heights.
    EXPECT_EQ(label.cy + 2 * kVertMargin + descriptionHeight + 2 * kVertMargin, TipRect().Height());
    Hide();
  }
}

TEST_F(ToolTipCtrlTest, NearTheBottomOfTheWorkAreaTheTipGoesAboveTheCursor) {
  CreateTip(PlainColours());
  CRect work;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  // Ten pixels above the end of the work area, where no tip fits below the cursor.
  const CPoint cursor(work.left + 200, work.bottom - 10);
  // Show passes only the tracked point, so the real pointer has to be moved for the tip to keep
  // clear of it.
  ASSERT_TRUE(::SetCursorPos(cursor.x, cursor.y));
  Show(L"Send", CPoint(cursor.x, cursor.y + 20));
  // The top is placed at the cursor less the height less 1, which puts the bottom edge one pixel
  // above the cursor whatever the height is.
  EXPECT_EQ(cursor.y - 1, TipRect().bottom);
  EXPECT_EQ(cursor.x, TipRect().left);
  ::SetCursorPos(work.left + 10, work.top + 10);
}

TEST_F(ToolTipCtrlTest, AFixedLocationPlacesTheNextShowOnly) {
  CreateTip(PlainColours());
  CRect work;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  ::SetCursorPos(work.left + 10, work.top + 10);
  // Well away from the tracked point 40,40, so the two positions cannot be taken for each other.
  const CPoint fixed(work.left + 150, work.top + 120);
  m_tip.SetLocation(fixed);
  Show(L"Send", CPoint(work.left + 40, work.top + 40));
  EXPECT_EQ(fixed, TipRect().TopLeft());

  Hide();
  // No new location is set, so the tip must follow the tracked point again; a location that stuck
  // would fail here.
  Show(L"Send", CPoint(work.left + 40, work.top + 40));
  EXPECT_NE(fixed, TipRect().TopLeft());
}

TEST_F(ToolTipCtrlTest, AStyleWithoutDelaysRestoresTheSystemDefaults) {
  // A plain tool tip tells the system's default delays, which depend on the user's double-click
  // time and so cannot be written down as constants.
  CToolTipCtrl reference;
  ASSERT_TRUE(reference.Create(&m_owner));
  const auto delay = [](CWnd& tip, WPARAM which) { return static_cast<int>(tip.SendMessage(TTM_GETDELAYTIME, which)); };
  const int defaultInitial = delay(reference, TTDT_INITIAL);
  const int defaultAutoPop = delay(reference, TTDT_AUTOPOP);
  reference.DestroyWindow();

  CDovoToolTipStyle delays = PlainColours();
  // Only the low 16 bits of a delay are to reach the control, so 0x10000 + 700 must read back as
  // 700.
  delays.m_nDelayInitial = 0x10000 + 700;
  delays.m_nDelayAutoPop = 9000;
  CreateTip(delays);
  EXPECT_EQ(700, delay(m_tip, TTDT_INITIAL));
  EXPECT_EQ(9000, delay(m_tip, TTDT_AUTOPOP));

  CDovoToolTipStyle automatic = PlainColours();
  automatic.m_nDelayAutomatic = 100;
  // The automatic delay has to win over this one: 100 becomes the initial delay, and the system
  // derives ten times as much, 1000, for how long the tip stays.
  automatic.m_nDelayInitial = 3000;
  m_tip.SetParams(&automatic);
  EXPECT_EQ(100, delay(m_tip, TTDT_INITIAL));
  EXPECT_EQ(1000, delay(m_tip, TTDT_AUTOPOP));

  const CDovoToolTipStyle none = PlainColours();
  // The tip still has the automatic delays from above, so equal values here mean that they were
  // really reset and not just left alone.
  m_tip.SetParams(&none);
  EXPECT_EQ(defaultInitial, delay(m_tip, TTDT_INITIAL));
  EXPECT_EQ(defaultAutoPop, delay(m_tip, TTDT_AUTOPOP));
}

TEST_F(ToolTipCtrlTest, TheLooksStyleIsTakenEachTimeTheTipShows) {
  CDovoToolTipStyle fromLook = PlainColours();
  fromLook.m_nExtraHorzMargin = 10;
  m_look.m_toolTipStyle = fromLook;
  CDovoToolTipStyle own = PlainColours();
  // This flag makes the control ask the look for its style instead of using the one it was given.
  own.m_bVisualManagerStyle = TRUE;
  CreateTip(own);
  Show(L"Send");
  // One request after creation and one show: creating the tip does not ask the look.
  EXPECT_EQ(1, m_look.count("GetToolTipStyle"));
  EXPECT_EQ(10, m_tip.GetParams().m_nExtraHorzMargin);
  // The flag has to be set after the look's style is taken over, or the next show would no longer
  // ask the look.
  EXPECT_TRUE(m_tip.GetParams().m_bVisualManagerStyle);
  EXPECT_EQ(TextExtent(dovoGlobalData.m_fontTip, L"Send").cx + 2 * (kHorzMargin + 10), TipRect().Width());

  // Changed without telling the tip, which has to pick it up by itself at the next show.
  m_look.m_toolTipStyle.m_nExtraHorzMargin = 2;
  Hide();
  Show(L"Send");
  EXPECT_EQ(2, m_look.count("GetToolTipStyle"));
  EXPECT_EQ(2, m_tip.GetParams().m_nExtraHorzMargin);
}

TEST_F(ToolTipCtrlTest, ABalloonIsLeftToTheSystem) {
  CDovoToolTipStyle balloon = PlainColours();
  balloon.m_bBalloonTooltip = TRUE;
  CreateTip(balloon);
  EXPECT_NE(0u, m_tip.GetStyle() & TTS_BALLOON);
  EXPECT_EQ(0u, m_tip.GetStyle() & WS_BORDER);
  Show(L"Send");
  // The control asks the look for text margins when it lays out a tip itself, so no request means
  // that the system did the layout.
  EXPECT_EQ(0, m_look.count("GetToolTipTextMargins"));
  EXPECT_NE(TextExtent(dovoGlobalData.m_fontTip, L"Send").cx + 2 * kHorzMargin, TipRect().Width());

  const CDovoToolTipStyle plain = PlainColours();
  m_tip.SetParams(&plain);
  // Going back to a plain style must also take the window style off a tip that already exists.
  EXPECT_EQ(0u, m_tip.GetStyle() & TTS_BALLOON);
}

TEST_F(ToolTipCtrlTest, ALoneLabelIsCentredAndALabelWithADescriptionSitsAtTheTop) {
  const struct {
    const char* name;
    const wchar_t* description;
    bool centred;
  } cases[] = {{"alone", L"", true}, {"with description", L"More", false}};
  CreateTip(PlainColours());
  const int lineHeight = TextExtent(dovoGlobalData.m_fontTip, L"X").cy;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_tip.SetDescription(c.description);
    Show(L"Send");
    // Four lines high for one line of text, so that a centred label and one at the top lie clearly
    // apart.
    const int height = 4 * lineHeight + 2 * kVertMargin;
    // Done after Show, which sizes the tip to its text and would undo the height.
    m_tip.SetWindowPos(nullptr, 0, 0, TipRect().Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const wintest::MemoryCanvas canvas = wintest::renderClient(m_tip.m_hWnd);
    ASSERT_TRUE(canvas.valid());
    const std::vector<int> ink = InkRows(canvas);
    ASSERT_FALSE(ink.empty());
    if (c.centred) {
      // Compares the middle of the ink with the middle of the tip. Two pixels are allowed for
      // letters that do not fill their line evenly.
      EXPECT_NEAR(height / 2, (ink.front() + ink.back()) / 2, 2);
    } else {
      // The ink must begin within half a line below the top margin.
      EXPECT_LE(ink.front(), kVertMargin + lineHeight / 2);
    }
  }
}

TEST_F(ToolTipCtrlTest, TheLooksCornerSizeCutsTheCornersOfTheBorder) {
  const struct {
    const char* name;
    // Both dimensions are needed for a cut corner; a width alone leaves the border square.
    CSize corner;
    bool cut;
  } cases[] = {{"no corner", CSize(0, 0), false}, {"only a width", CSize(6, 0), false}, {"corner", CSize(6, 6), true}};
  CreateTip(PlainColours());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_look.m_toolTipCorner = c.corner;
    Show(L"Send");
    EXPECT_EQ(wintest::RecordingLook::describe(&m_tip), m_look.lastArguments("GetToolTipTextMargins"));
    const wintest::MemoryCanvas canvas = wintest::renderClient(m_tip.m_hWnd);
    ASSERT_TRUE(canvas.valid());
    // Pixel positions count from 0, so the last column and row are one less than the size.
    const int right = canvas.size().cx - 1;
    const int bottom = canvas.size().cy - 1;
    for (const POINT corner : {POINT{0, 0}, POINT{right, 0}, POINT{0, bottom}, POINT{right, bottom}}) {
      // Outside a cut corner the fill shows through, while a square border covers the corner pixel
      // itself.
      EXPECT_EQ(c.cut ? kFill : kBorder, canvas.pixel(corner.x, corner.y)) << corner.x << "," << corner.y;
    }
    // Three pixels from a corner the border is there in all cases, so a corner of 6 takes away no
    // more than pixels 0 to 2 along an edge.
    EXPECT_EQ(kBorder, canvas.pixel(3, 0));
    EXPECT_EQ(kBorder, canvas.pixel(0, 3));
    EXPECT_EQ(kBorder, canvas.pixel(right, bottom - 3));
  }
}

TEST_F(ToolTipCtrlTest, TheBackgroundComesFromTheStyleOrTheLook) {
  const COLORREF top = RGB(200, 0, 0);
  const COLORREF bottom = RGB(0, 0, 200);
  const struct {
    const char* name;
    // A colour of -1 stands for none. Without a fill the look paints the background; with a fill
    // alone it is solid, and with both it runs from one colour to the other.
    COLORREF fill, gradient;
    bool byLook, uniform;
  } cases[] = {
      {"the look's", static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), true, true},
      {"solid", RGB(10, 200, 30), static_cast<COLORREF>(-1), false, true},
      {"gradient", bottom, top, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoToolTipStyle style = PlainColours();
    style.m_clrFill = c.fill;
    style.m_clrFillGradient = c.gradient;
    // Created in the first round only; the other rounds give the existing window a new style.
    if (m_tip.GetSafeHwnd() == nullptr) CreateTip(style);
    m_tip.SetParams(&style);
    // The tip is not shown here, so it gets a size of its own, which the rectangle and pixel
    // positions below depend on.
    m_tip.SetWindowPos(nullptr, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Drops requests made during creation and resizing, so that only the rendering is counted.
    m_look.clear();
    const wintest::MemoryCanvas canvas = wintest::renderClient(m_tip.m_hWnd);
    ASSERT_TRUE(canvas.valid());
    EXPECT_EQ(c.byLook ? 1 : 0, m_look.count("OnFillToolTip"));
    if (c.byLook) {
      EXPECT_EQ(wintest::RecordingLook::describe(&m_tip) + " 0,0,60,40", m_look.lastArguments("OnFillToolTip"));
    } else if (c.uniform) {
      EXPECT_EQ(c.fill, canvas.pixel(2, 2));
      EXPECT_EQ(c.fill, canvas.pixel(57, 37));
    }
    // Two pixels in one column, near the top and the bottom but inside the border: equal for an
    // even background, different for a vertical gradient.
    EXPECT_EQ(c.uniform, canvas.pixel(30, 2) == canvas.pixel(30, 37));
  }
}

TEST_F(ToolTipCtrlTest, TheSeparatorIsRuledOnlyWhenTheStyleAsksAndThereIsADescription) {
  const struct {
    const char* name;
    BOOL separator;
    const wchar_t* description;
    // Counts ruled rows within the border, so the border's own top and bottom lines do not add to
    // it.
    int rules;
  } cases[] = {
      {"separator", TRUE, L"More about it", 1},
      {"no separator", FALSE, L"More about it", 0},
      {"no description", TRUE, L"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoToolTipStyle style = PlainColours();
    style.m_bDrawSeparator = c.separator;
    if (m_tip.GetSafeHwnd() == nullptr) CreateTip(style);
    m_tip.SetParams(&style);
    m_tip.SetDescription(c.description);
    Show(L"Send");
    const wintest::MemoryCanvas canvas = wintest::renderClient(m_tip.m_hWnd);
    ASSERT_TRUE(canvas.valid());
    EXPECT_EQ(c.rules, RuledRows(canvas));
  }
}

TEST_F(ToolTipCtrlTest, ARibbonTipShowsTheElementsImageLeftOfTheLabel) {
  const struct {
    const char* name;
    CSize large, small, shown;
    CDovoBaseRibbonElement::RibbonImageType type;
  } cases[] = {
      {"large image", CSize(32, 32), CSize(16, 16), CSize(32, 32), CDovoBaseRibbonElement::RibbonImageLarge},
      {"only a small image", CSize(0, 0), CSize(16, 16), CSize(16, 16), CDovoBaseRibbonElement::RibbonImageSmall},
  };
  CreateTip(PlainColours());
  const CSize label = TextExtent(dovoGlobalData.m_fontTip, L"Send");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ImageElement element;
    element.large = c.large;
    element.small = c.small;
    m_tip.SetRibbonButton(&element, L"");
    Show(L"Send");
    // Image, gap and label side by side between the outer margins: with the large image that is 32
    // + 6 + 12 = 50 pixels more than the label.
    EXPECT_EQ(c.shown.cx + kHorzMargin + label.cx + 2 * kHorzMargin, TipRect().Width());
    // The taller of image and label decides the height, so the image is not cut off when the text
    // is lower.
    EXPECT_EQ(std::max<int>(c.shown.cy, label.cy) + 2 * kVertMargin, TipRect().Height());
    const wintest::MemoryCanvas canvas = wintest::renderClient(m_tip.m_hWnd);
    ASSERT_TRUE(canvas.valid());
    // The image square must be filled completely at the margins' offset, 6,4 from the top left.
    EXPECT_EQ(
        c.shown.cx * c.shown.cy,
        canvas.countPixels(kIcon, RECT{kHorzMargin, kVertMargin, kHorzMargin + c.shown.cx, kVertMargin + c.shown.cy}));
    // The same count over the whole tip shows that no part of the image was drawn anywhere else.
    EXPECT_EQ(c.shown.cx * c.shown.cy, canvas.countPixels(kIcon, RECT{0, 0, canvas.size().cx, canvas.size().cy}));
    ASSERT_FALSE(element.drawnTypes.empty());
    // The image may be drawn more than once, by the window's own paint and by the rendering, so
    // the last type is compared.
    EXPECT_EQ(c.type, element.drawnTypes.back());

    // The tip was given the address of a local element, so it is hidden before that element goes
    // out of scope.
    Hide();
  }
}

TEST_F(ToolTipCtrlTest, ARibbonCommandsPromptShowsUnderARuleUntilTheTipPops) {
  const struct {
    const char* name;
    UINT command;
    // Commands 0 and -1 stand for no real command, so the prompt text is left out even though it
    // is passed.
    bool prompt;
  } cases[] = {{"command", 100, true}, {"no command", 0, false}, {"separator command", static_cast<UINT>(-1), false}};
  CreateTip(PlainColours());
  CDovoRibbonBar ribbon;
  const CString prompt = L"Press F1 for more help on this command";
  const CSize label = TextExtent(dovoGlobalData.m_fontTip, L"Send");
  const CSize promptSize = TextExtent(dovoGlobalData.m_fontTip, prompt);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ImageElement element;
    element.m_nID = c.command;
    element.m_pRibbonBar = &ribbon;
    m_tip.SetRibbonButton(&element, prompt);
    // The ribbon has to name the command before the tip is shown, as the prompt depends on it.
    ribbon.TrackTooltipPromptCommand(c.command);
    Show(L"Send");
    // The prompt is longer than the label and sets the width. It adds its own height and one
    // margin of 4, the space where the rule is drawn.
    const CSize expected = c.prompt ? CSize(promptSize.cx, label.cy + promptSize.cy + kVertMargin) : label;
    EXPECT_EQ(expected.cx + 2 * kHorzMargin, TipRect().Width());
    EXPECT_EQ(expected.cy + 2 * kVertMargin, TipRect().Height());
    const wintest::MemoryCanvas canvas = wintest::renderClient(m_tip.m_hWnd);
    ASSERT_TRUE(canvas.valid());
    EXPECT_EQ(c.prompt ? 1 : 0, RuledRows(canvas));

    Hide();
    // Popping the tip resets the command that the ribbon tracks, so a prompt is good for one
    // showing.
    EXPECT_EQ(0u, ribbon.GetTooltipPromptCommand());
    // The element and prompt text are not set again; the tip must shrink to the label alone
    // because the tracked command is gone.
    Show(L"Send");
    EXPECT_EQ(label.cx + 2 * kHorzMargin, TipRect().Width());
    EXPECT_EQ(label.cy + 2 * kVertMargin, TipRect().Height());
    Hide();
  }
}

}  // namespace
