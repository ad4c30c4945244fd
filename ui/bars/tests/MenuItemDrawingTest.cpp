/*
 * Draws single menu rows into memory bitmaps and checks both the pixels and the calls the row
 * makes on the visual look. The fixture's draw() clears the call log, fills a canvas with the bar
 * face colour, and runs DrawMenuItem on it between preparing and ending the image strip. Expected
 * pictures are built with the same canvas, font and text helpers, then compared over a chosen
 * area, so no reference bitmaps are needed. Strips and icons are solid green, blue or red, so
 * counting a colour tells which source an image came from. Tests that set class-wide or global
 * state, or point the item at a local window, put it back before that object goes away.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PaintProbe.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/bars/tests/ToolbarButtonTestSupport.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleDocIPFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

using wintest::MemoryCanvas;
using wintest::RecordingLook;
using ButtonState = CDovoVisualManager::CDovoButtonState;

// The three colours are told apart by exact pixel value, and each test gives every image source
// its own colour. A count above zero in the image column therefore names the source that was
// drawn.
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlue = RGB(0, 0, 160);
constexpr COLORREF kRed = RGB(160, 0, 0);
constexpr int kRowWidth = 200;
constexpr int kRowHeight = 22;
// The classic look's layout of a row 22 high: image margin 2, images 16 wide.
const CRect kRow(0, 0, kRowWidth, kRowHeight);
// The column is 18 wide, the 16 of the image plus 2, and starts after the margin of 2. It spans
// the full row height, while the frame below is a 20 by 20 square inside the row, from 1 to 21
// both ways.
const CRect kImageColumn(2, 0, 20, kRowHeight);
const CRect kFrame(1, 1, 21, kRowHeight - 1);
// Text starts at 28, clear of the image frame that ends at 21, so text checks and image checks
// never look at the same pixels.
const CRect kTextArea(28, 0, kRowWidth, kRowHeight);

// Notes the menu operations a row asks of the look, over the classic drawing.
class MenuLook : public RecordingLook {
 public:
  // Switches the row between two drawing orders: with FALSE the highlight comes last and beside
  // the image frame, with TRUE it comes first and covers the row, and the check is drawn over it.
  BOOL IsHighlightWholeMenuItem() override { return m_wholeRow; }
  BOOL IsOwnerDrawMenuCheck() override { return m_ownerDrawCheck; }
  void OnFillMenuImageRect(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, ButtonState state) override {
    // Each override logs before it calls the base, so the log keeps the order in which the row
    // asked for things. The number at the end is the button state: the tests expect 1 for a
    // checked row, 2 for a hot one and 0 for a plain fill.
    note("fill " + describe(rect) + " " + std::to_string(state));
    RecordingLook::OnFillMenuImageRect(pDC, pButton, rect, state);
  }
  void OnDrawMenuImageRectBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, ButtonState state) override {
    // The marked style is read from the button at the moment of the call. The row sets it only
    // while it draws, so looking at the style afterwards would not show it.
    note("frame " + describe(rect) + " " + std::to_string(state) +
         ((pButton->m_nStyle & TBBS_MARKED) != 0 ? " marked" : ""));
    RecordingLook::OnDrawMenuImageRectBorder(pDC, pButton, rect, state);
  }
  void OnDrawMenuCheck(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, BOOL bHighlight, BOOL bIsRadio) override {
    note("check " + describe(rect) + (bIsRadio ? " radio" : ""));
    RecordingLook::OnDrawMenuCheck(pDC, pButton, rect, bHighlight, bIsRadio);
  }
  void OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override {
    note("highlight " + describe(rect));
    RecordingLook::OnHighlightMenuItem(pDC, pButton, rect, clrText);
  }
  // Returns the base's colour unchanged, because the caller uses the result as the text colour of
  // the label.
  COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override {
    note("label " + describe(rect));
    return RecordingLook::OnDrawMenuLabel(pDC, rect);
  }
  void OnDrawMenuItemButton(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, BOOL bHighlight,
                            BOOL bDisabled) override {
    note("split " + describe(rect));
    RecordingLook::OnDrawMenuItemButton(pDC, pButton, rect, bHighlight, bDisabled);
  }

  // Holds the calls of the latest draw only, since the fixture's draw() empties it first. Tests
  // compare the whole list, so an extra call fails just as a missing one does.
  std::vector<std::string> m_menuCalls;
  BOOL m_wholeRow = FALSE;
  BOOL m_ownerDrawCheck = FALSE;

 private:
  void note(const std::string& call) { m_menuCalls.push_back(call); }
};

// Reaches the toolbar tests' strip filler.
struct Strips : bartest::ToolBarTest {
  using ToolBarTest::fill;
};

// A row whose sub-menu arrow has a command part beside it.
class SplitMenuItem : public CDovoToolbarMenuButton {
 public:
  BOOL IsSplitMenuItem() const override { return TRUE; }
};

// Draws into a canvas through an attached CDC in the regular font.
void drawOn(MemoryCanvas& canvas, const std::function<void(CDC&)>& draw) {
  // The canvas owns the device context and the CDC only borrows it. Detach must come before the
  // CDC goes out of scope, or its destructor would delete the canvas's context.
  CDC dc;
  dc.Attach(canvas.dc());
  CFont* font = dc.SelectObject(&dovoGlobalData.m_fontMain);
  draw(dc);
  // Puts back the font the canvas had at the start, even if the callback selected another one, as
  // textCanvas does. No library font stays selected in the context after the call.
  dc.SelectObject(font);
  dc.Detach();
}

// A canvas the size of the row over the menu's face colour.
MemoryCanvas faceCanvas(CSize size = CSize(kRowWidth, kRowHeight)) {
  MemoryCanvas canvas(SIZE{size.cx, size.cy});
  // The same fill lies under actual and expected pictures alike, so pixels that neither drawing
  // touches compare equal.
  drawOn(canvas, [&](CDC& dc) { dc.FillSolidRect(CRect(CPoint(0, 0), size), dovoGlobalData.m_colorBarFace); });
  return canvas;
}

// Right and bottom edges are exclusive, as in CRect. An empty area counts as equal, and so do two
// blank pictures, which is why several tests also check that the expected picture has ink in it.
// The area must lie inside both canvases, which may differ in size.
bool sameIn(const MemoryCanvas& one, const MemoryCanvas& other, const CRect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (one.pixel(x, y) != other.pixel(x, y)) return false;
    }
  }
  return true;
}

// Text as a row draws it, for comparison.
MemoryCanvas textCanvas(const CString& text, CRect rect, UINT format, COLORREF colour, CFont* font = nullptr) {
  MemoryCanvas canvas = faceCanvas();
  drawOn(canvas, [&](CDC& dc) {
    // The earlier font needs no saving here: drawOn restores the original one when the callback
    // returns.
    if (font != nullptr) dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    dc.DrawText(text, rect, format);
  });
  return canvas;
}

// Gives each test a fresh item with the text Open, command 101 and no image chosen, plus a
// one-image green strip. The look and the item are members, so they outlive every local window or
// menu that a test points the item at.
class MenuItemDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    // Keyboard cues are a library-wide setting, so the old value is kept for TearDown. They are
    // switched on here because that makes the mnemonic underline appear, and the test about cues
    // sets its own value.
    m_cues = dovoGlobalData.m_showKeyboardCues;
    dovoGlobalData.m_showKeyboardCues = TRUE;
    Strips::fill(m_images, 1, kGreen);
    m_item.m_nID = 101;
    m_item.m_strText = _T("Open");
    m_item.m_rect = kRow;
  }
  void TearDown() override {
    dovoGlobalData.m_showKeyboardCues = m_cues;
    // Lets tests add commands to this global list without removing them, even when an assertion
    // ends the test early.
    GetCmdMgr()->m_commandsWithoutImages.RemoveAll();
  }

  // Draws the row as the popup bar does: the strip is prepared around it.
  MemoryCanvas draw(CDovoToolbarMenuButton& item, BOOL highlight = FALSE, CDovoToolBarImages* images = nullptr,
                    BOOL customize = FALSE, BOOL contentOnly = FALSE) {
    // The size is taken from the right and bottom edges, not from width and height, so the row's
    // own coordinates are also canvas coordinates.
    MemoryCanvas canvas = faceCanvas(CSize(item.m_rect.right, item.m_rect.bottom));
    m_look.m_menuCalls.clear();
    drawOn(canvas, [&](CDC& dc) {
      CDovoImageDrawRecord record;
      // Prepare and end must enclose the drawing with the same record. With a null strip both are
      // skipped, and the row is drawn as text only.
      if (images != nullptr) images->PrepareDrawImage(record);
      item.DrawMenuItem(&dc, item.m_rect, images, customize, highlight, TRUE, contentOnly);
      if (images != nullptr) images->EndDrawImage(record);
    });
    return canvas;
  }
  COLORREF textColour(BOOL highlight = FALSE, BOOL disabled = FALSE) {
    // Asks the look for the colour instead of fixing a value, so expected text follows the system
    // colours of the machine running the test.
    return m_look.GetMenuItemTextColor(&m_item, highlight, disabled);
  }

  // As the first data member it is constructed before the look, the strip and the item, and
  // destroyed after them.
  ClassWideToolBarState m_toolBarState;
  MenuLook m_look;
  CDovoToolBarImages m_images;
  CDovoToolbarMenuButton m_item;
  BOOL m_cues = FALSE;
};

TEST_F(MenuItemDrawingTest, ACheckedItemShowsItsMarkOrItsImageInAPressedFrame) {
  const std::string frame = RecordingLook::describe(kFrame);
  const struct {
    const char* name;
    int image;
    BOOL radio;
    std::vector<std::string> calls;
  } cases[] = {
      {"no image", -1, FALSE, {"fill " + frame + " 1", "frame " + frame + " 1", "check " + frame}},
      {"radio, no image", -1, TRUE, {"fill " + frame + " 1", "frame " + frame + " 1", "check " + frame + " radio"}},
      {"image", 0, FALSE, {"fill " + frame + " 1", "frame " + frame + " 1"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The row is not highlighted here, so both the fill and the frame carry state 1. The check
    // call follows only when there is no image to stand in for it.
    m_item.m_nStyle = TBBS_CHECKED;
    m_item.m_iImage = test.image;
    m_item.m_bRadio = test.radio;
    const MemoryCanvas canvas = draw(m_item, FALSE, &m_images);
    EXPECT_EQ(m_look.m_menuCalls, test.calls);
    EXPECT_EQ(canvas.countPixels(kGreen, kImageColumn) > 0, test.image >= 0);
    // The classic look's mark is a black glyph.
    EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), kFrame) > 0, test.image < 0);
  }
}

TEST_F(MenuItemDrawingTest, WindowCommandsWithoutAnImageShowTheirGlyph) {
  const struct {
    // Expected glyph index for each system command. The item has no image index at this point, so
    // the glyph can only have been picked by command.
    UINT command;
    UINT glyph;
  } cases[] = {{SC_CLOSE, 5}, {SC_MINIMIZE, 3}, {SC_MAXIMIZE, 6}, {SC_RESTORE, 4}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.command);
    m_item.m_nID = test.command;
    const MemoryCanvas canvas = draw(m_item, FALSE, &m_images);
    // The image column widened by one and narrowed by the margin.
    MemoryCanvas glyph = faceCanvas();
    // In numbers: the column runs from 2 to 20 across, one more on each side makes 1 to 21, and a
    // margin of 2 off every side leaves 3 to 19 across and 2 to 20 down.
    drawOn(glyph, [&](CDC& dc) { CDovoGlyphImages::DrawCentered(&dc, test.glyph, CRect(3, 2, 19, 20)); });
    // Guards the comparison below: had the expected glyph drawn nothing, two blank areas would
    // match.
    EXPECT_GT(glyph.countPixels(RGB(0, 0, 0), kImageColumn), 0);
    EXPECT_TRUE(sameIn(canvas, glyph, CRect(0, 0, kTextArea.left, kRowHeight)));
    // With an image of its own the command shows the image.
    m_item.m_iImage = 0;
    EXPECT_GT(draw(m_item, FALSE, &m_images).countPixels(kGreen, kImageColumn), 0);
    // Back to no image, or the next command in the loop would show the green image instead of its
    // glyph.
    m_item.m_iImage = -1;
  }
}

TEST_F(MenuItemDrawingTest, TheSubMenuArrowPointsAwayFromTheMenuOrDown) {
  wintest::TestWindow host(SIZE{200, 100});
  CWnd* parent = CWnd::FromHandle(host.handle());
  const struct {
    const char* name;
    BOOL rightToLeft;
    BOOL downArrow;
    const TCHAR* glyph;
  } cases[] = {
      {"left to right", FALSE, FALSE, _T("4")}, {"right to left", TRUE, FALSE, _T("3")}, {"down", TRUE, TRUE, _T("6")}};
  // With this ID the row draws a sub-menu arrow although no popup is attached to it.
  m_item.m_nID = static_cast<UINT>(-1);
  m_item.m_strText = _T("More");
  m_item.m_pWndParent = parent;
  // Only the last 50 pixels are compared. The label More is drawn further left and is absent from
  // the expected picture.
  const CRect arrowArea(150, 0, kRowWidth, kRowHeight);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Direction is read from the parent window's extended style on each draw, so changing the
    // style between draws is enough. The last case is right to left as well, which shows that the
    // down arrow takes precedence over direction.
    const LONG exStyle = test.rightToLeft ? WS_EX_LAYOUTRTL : 0;
    ::SetWindowLongW(host.handle(), GWL_EXSTYLE, exStyle);
    m_item.m_bDownArrow = test.downArrow;
    const MemoryCanvas canvas = draw(m_item);
    const MemoryCanvas expected = textCanvas(test.glyph, kTextArea, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, textColour(),
                                             &dovoGlobalData.m_fontSymbols);
    EXPECT_GT(expected.countPixels(textColour(), arrowArea), 0);
    EXPECT_TRUE(sameIn(canvas, expected, arrowArea));
  }
  // The host window is destroyed when the test body ends, before the item is, so the item must let
  // go of it here.
  m_item.m_pWndParent = nullptr;
}

TEST_F(MenuItemDrawingTest, ASplitRowDrawsItsSplitLineBeforeTheArrow) {
  SplitMenuItem item;
  item.m_nID = 101;
  item.m_bArrow = TRUE;
  item.m_rect = kRow;
  draw(item, TRUE);
  CDC dc;
  dc.Attach(::CreateCompatibleDC(nullptr));
  CFont* font = dc.SelectObject(&dovoGlobalData.m_fontSymbols);
  // The split part is exactly as wide as the arrow glyph in the symbol font, which depends on the
  // font in use, so it is measured. For a glyph 15 wide it would span 185 to 200.
  const int glyphWidth = dc.GetTextExtent(CString(_T("4"))).cx;
  dc.SelectObject(font);
  ::DeleteDC(dc.Detach());
  const CRect split(kRowWidth - glyphWidth, 0, kRowWidth, kRowHeight);
  // The item stores this rectangle while it draws. Nothing in the test sets it, so a match shows
  // that drawing worked it out.
  EXPECT_EQ(item.m_rectSplit, split);
  EXPECT_EQ(m_look.m_menuCalls.back(), "split " + RecordingLook::describe(split));
}

TEST_F(MenuItemDrawingTest, ALabelRowIsBoldIndentedAndHasNoImageColumn) {
  // This ID makes the row a label. The checked style, the image and the highlight are all given on
  // purpose, to show that a label ignores them: the log below has the label call and nothing else.
  m_item.m_nID = 0xFFFFFFFE;
  m_item.m_strText = _T("Recent");
  m_item.m_nStyle = TBBS_CHECKED;
  m_item.m_iImage = 0;
  const MemoryCanvas canvas = draw(m_item, TRUE, &m_images);
  EXPECT_EQ(m_look.m_menuCalls, std::vector<std::string>{"label " + RecordingLook::describe(kRow)});

  // The text keeps 3 clear at both sides and ends 2 above the bottom, so it spans 3 to 197 across
  // and 0 to 20 down.
  const CRect text(3, 0, kRowWidth - 3, kRowHeight - 2);
  const auto labelled = [&](CFont* font) {
    MemoryCanvas expected = faceCanvas();
    drawOn(expected, [&](CDC& dc) {
      // The qualified name calls the base drawing directly and skips the logging override, so
      // building the expected picture adds nothing to the call log.
      const COLORREF colour = m_look.RecordingLook::OnDrawMenuLabel(&dc, kRow);
      dc.SelectObject(font);
      dc.SetBkMode(TRANSPARENT);
      dc.SetTextColor(colour);
      CRect rect = text;
      dc.DrawText(_T("Recent"), rect, DT_SINGLELINE | DT_VCENTER);
    });
    return expected;
  };
  EXPECT_TRUE(sameIn(canvas, labelled(&dovoGlobalData.m_fontMainBold), kRow));
  // Without this check, a comparison blind to font weight would also pass the line above.
  EXPECT_FALSE(sameIn(canvas, labelled(&dovoGlobalData.m_fontMain), kRow));
  EXPECT_EQ(canvas.countPixels(kGreen, kRow), 0);
}

TEST_F(MenuItemDrawingTest, ARowTooNarrowForItsLabelEndsInAnEllipsis) {
  const CString label = _T("Synchronize all mailboxes now");
  m_item.m_strText = label;
  m_item.m_rect = CRect(0, 0, 120, kRowHeight);
  // 92 pixels remain for the text, from 28 to 120. The expected string is shortened by one
  // character at a time until it fits there together with its three dots.
  const CRect text(28, 0, 120, kRowHeight);
  CString shortened = label;
  {
    MemoryCanvas measure = faceCanvas();
    drawOn(measure, [&](CDC& dc) {
      while (dc.GetTextExtent(shortened + _T("...")).cx > text.Width()) shortened.Truncate(shortened.GetLength() - 1);
    });
  }
  // If the label fitted whole, the shortened and full cases would expect nearly the same thing, so
  // the test stops here instead of passing for the wrong reason.
  ASSERT_LT(shortened.GetLength(), label.GetLength());
  const struct {
    BOOL wholeText;
    CString shown;
  } cases[] = {{FALSE, shortened + _T("...")}, {TRUE, label}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.wholeText);
    // With this flag the full label is drawn and simply cut off at the edge of the rectangle, with
    // no dots.
    m_item.m_bWholeText = test.wholeText;
    const MemoryCanvas canvas = draw(m_item);
    EXPECT_TRUE(sameIn(canvas, textCanvas(test.shown, text, DT_SINGLELINE | DT_VCENTER, textColour()), text));
  }
}

TEST_F(MenuItemDrawingTest, DisabledTextIsEmbossedOnlyWhenNotHighlightedAndTheLookAsks) {
  const struct {
    const char* name;
    BOOL highlight;
    BOOL embossOption;
    BOOL embossed;
  } cases[] = {{"classic", FALSE, TRUE, TRUE}, {"highlighted", TRUE, TRUE, FALSE}, {"option off", FALSE, FALSE, FALSE}};
  m_item.m_nStyle = TBBS_DISABLED;
  m_item.m_strText = _T("Export\tCtrl+E");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The option's name speaks of images, but it governs the text too: the first and last cases
    // differ in nothing else. The button highlight colour appears in the text area only as the
    // light edge of embossed letters.
    m_look.m_bEmbossDisabledImage = test.embossOption;
    const MemoryCanvas canvas = draw(m_item, test.highlight);
    EXPECT_EQ(canvas.countPixels(dovoGlobalData.m_colorBtnHighlight, kTextArea) > 0, test.embossed);
  }
}

TEST_F(MenuItemDrawingTest, WithoutKeyboardCuesTheMnemonicIsNotUnderlined) {
  // With cues off, the single ampersand that marks the mnemonic is removed, while a doubled one
  // stays, since it stands for a visible ampersand. Customize mode keeps the underline even with
  // cues off, as the third case shows.
  const struct {
    const TCHAR* text;
    BOOL cues;
    BOOL customize;
    const TCHAR* shown;
  } cases[] = {
      {_T("&Open"), FALSE, FALSE, _T("Open")},
      {_T("&Open"), TRUE, FALSE, _T("&Open")},
      {_T("&Open"), FALSE, TRUE, _T("&Open")},
      {_T("Save && E&xit"), FALSE, FALSE, _T("Save && Exit")},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(CStringA(test.text).GetString());
    dovoGlobalData.m_showKeyboardCues = test.cues;
    m_item.m_strText = test.text;
    const MemoryCanvas canvas = draw(m_item, FALSE, nullptr, test.customize);
    EXPECT_TRUE(sameIn(canvas, textCanvas(test.shown, kTextArea, DT_SINGLELINE | DT_VCENTER, textColour()), kTextArea));
  }
  // The underline is what tells the two apart.
  EXPECT_FALSE(sameIn(textCanvas(_T("&Open"), kTextArea, DT_SINGLELINE | DT_VCENTER, textColour()),
                      textCanvas(_T("Open"), kTextArea, DT_SINGLELINE | DT_VCENTER, textColour()), kTextArea));
}

TEST_F(MenuItemDrawingTest, TheHighlightLeavesAFramedImageItsOwnFrame) {
  const std::string frame = RecordingLook::describe(kFrame);
  // When the whole row is highlighted the check's frame is smaller: 2 to 20 across and 1 to 20
  // down, against 1 to 21 both ways otherwise.
  const std::string wholeRowFrame = RecordingLook::describe(CRect(2, 1, 20, kRowHeight - 2));
  // The highlight starts at 24 when a frame was drawn and at 1 when there was none. In whole-row
  // mode it covers 0 to 200 and comes first, so fill, frame and check land on top of it.
  // Content-only rows lose fill and highlight, but a checked one keeps its frame and mark. A hot
  // checked row is filled with state 2 yet framed with state 1.
  const struct {
    const char* name;
    BOOL wholeRow;
    BOOL ownerDrawCheck;
    BOOL markChecks;
    int image;
    UINT style;
    BOOL contentOnly;
    std::vector<std::string> calls;
  } cases[] = {
      {"image",
       FALSE,
       FALSE,
       FALSE,
       0,
       0,
       FALSE,
       {"fill " + frame + " 2", "frame " + frame + " 2", "highlight 24,1,199,21"}},
      {"no image", FALSE, FALSE, FALSE, -1, 0, FALSE, {"fill " + frame + " 2", "highlight 1,1,199,21"}},
      {"content only", FALSE, FALSE, FALSE, 0, 0, TRUE, {}},
      {"checked, content only",
       FALSE,
       FALSE,
       FALSE,
       -1,
       TBBS_CHECKED,
       TRUE,
       {"frame " + frame + " 1", "check " + frame}},
      {"marked check",
       FALSE,
       FALSE,
       TRUE,
       -1,
       TBBS_CHECKED,
       FALSE,
       {"fill " + frame + " 2", "frame " + frame + " 1 marked", "check " + frame, "highlight 24,1,199,21"}},
      {"whole row", TRUE, FALSE, FALSE, 0, 0, FALSE, {"highlight 0,0,200,22"}},
      {"whole row, checked",
       TRUE,
       FALSE,
       FALSE,
       -1,
       TBBS_CHECKED,
       FALSE,
       {"highlight 0,0,200,22", "fill " + wholeRowFrame + " 2", "frame " + wholeRowFrame + " 1",
        "check " + wholeRowFrame}},
      {"whole row, look draws checks",
       TRUE,
       TRUE,
       FALSE,
       -1,
       TBBS_CHECKED,
       FALSE,
       {"highlight 0,0,200,22", "check " + wholeRowFrame}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_look.m_wholeRow = test.wholeRow;
    m_look.m_ownerDrawCheck = test.ownerDrawCheck;
    m_look.m_bMarkHighlightedMenuCheck = test.markChecks;
    m_item.m_iImage = test.image;
    m_item.m_nStyle = test.style;
    draw(m_item, TRUE, &m_images, FALSE, test.contentOnly);
    EXPECT_EQ(m_look.m_menuCalls, test.calls);
    // In the marked case the style gains a flag while the frame is drawn. This makes sure the flag
    // is gone again afterwards, or it would stay with the item for later draws.
    EXPECT_EQ(m_item.m_nStyle, test.style);
  }
}

TEST_F(MenuItemDrawingTest, ContentOnlyRowsStillTakeTheHighlightedTextColour) {
  const COLORREF highlighted = m_look.GetHighlightedMenuItemTextColor(&m_item);
  // The two counts below would contradict each other if both colours were the same, so the test
  // stops at once in that case.
  ASSERT_NE(highlighted, textColour());
  const MemoryCanvas canvas = draw(m_item, TRUE, nullptr, FALSE, TRUE);
  EXPECT_GT(canvas.countPixels(highlighted, kTextArea), 0);
  EXPECT_EQ(canvas.countPixels(textColour(), kTextArea), 0);
}

TEST_F(MenuItemDrawingTest, AnOpenSubMenuKeepsItsRowLitUntilItIsAboutToClose) {
  CDovoPopupMenu popup;
  m_item.m_pPopupMenu = &popup;
  const struct {
    BOOL closePending;
    std::vector<std::string> calls;
  } cases[] = {{FALSE, {"fill " + RecordingLook::describe(kFrame) + " 2", "highlight 1,1,199,21"}},
               {TRUE, {"fill " + RecordingLook::describe(kFrame) + " 0"}}};
  for (const auto& test : cases) {
    m_item.m_bClosePending = test.closePending;
    // Drawn without the highlight argument, so the lit look of the first case comes from the
    // attached popup alone. Once closing is pending, only the plain fill with state 0 remains.
    draw(m_item);
    EXPECT_EQ(m_look.m_menuCalls, test.calls) << test.closePending;
  }
  // The popup is a local object and ends before the item, so the pointer is cleared first.
  m_item.m_pPopupMenu = nullptr;
}

TEST_F(MenuItemDrawingTest, TheDefaultItemIsBold) {
  CDovoPopupMenuBar menuBar;
  // The bar's default command matches by ID, while an item can also be marked by its own flag, and
  // either one makes it bold. The last case has the matching ID but the always-popup flag, which
  // overrides it.
  menuBar.m_uiDefaultCommand = 102;
  const MemoryCanvas bold =
      textCanvas(_T("Open"), kTextArea, DT_SINGLELINE | DT_VCENTER, textColour(), &dovoGlobalData.m_fontMainBold);
  const struct {
    const char* name;
    UINT id;
    BOOL defaultFlag;
    BOOL alwaysPopup;
    BOOL bold;
  } cases[] = {
      {"the menu's default command", 102, FALSE, FALSE, TRUE},
      {"marked default", 101, TRUE, FALSE, TRUE},
      {"another command", 101, FALSE, FALSE, FALSE},
      {"always a popup", 102, FALSE, TRUE, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_item.m_pWndParent = &menuBar;
    m_item.m_nID = test.id;
    m_item.m_bDefaultItem = test.defaultFlag;
    m_item.m_bAlwaysPopup = test.alwaysPopup;
    const MemoryCanvas canvas = draw(m_item);
    // Cleared right after each draw, because the menu bar is local to the test and the item
    // outlives it.
    m_item.m_pWndParent = nullptr;
    EXPECT_EQ(sameIn(canvas, bold, kTextArea), test.bold);
  }
}

TEST_F(MenuItemDrawingTest, TheAcceleratorStandsAtTheRightBeforeTheArrowColumn) {
  m_item.m_strText = _T("Open\tCtrl+O");
  const MemoryCanvas canvas = draw(m_item);
  // The right edge leaves out the arrow column plus 3. With an arrow glyph 9 wide, the accelerator
  // would end at 188.
  const CRect accelerator(28, 0, kRowWidth - CDovoGlyphImages::Size().cx - 3, kRowHeight);
  // The comparison starts at 100, which leaves out the label Open at the left, and runs to the
  // row's end, so it also shows that the arrow column stays blank.
  EXPECT_TRUE(sameIn(canvas, textCanvas(_T("Ctrl+O"), accelerator, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, textColour()),
                     CRect(100, 0, kRowWidth, kRowHeight)));
}

TEST_F(MenuItemDrawingTest, ImagesComeFromTheStripThatHoldsThem) {
  TestToolBar lockedBar;
  lockedBar.m_locked = TRUE;
  CDovoPopupMenuBar menuBar;
  CDovoToolBarImages userImages;
  Strips::fill(userImages, 2, kRed);
  // A class-wide pointer to a local strip. It is set back to null at the end, since it would
  // dangle once the strip is gone.
  CDovoToolBar::m_pUserImages = &userImages;
  const struct {
    const char* name;
    BOOL related;
    BOOL lockedMenuImages;
    BOOL showImage;
    int image;
    int userImage;
    UINT id;
    COLORREF shown;
  } cases[] = {
      {"given strip", FALSE, FALSE, TRUE, 0, -1, 101, kGreen},
      {"locked bar's menu images", TRUE, TRUE, TRUE, 0, -1, 101, kBlue},
      {"locked bar's own images", TRUE, FALSE, TRUE, 0, -1, 101, kRed},
      {"image switched on", FALSE, FALSE, FALSE, 0, -1, 101, kGreen},
      {"user image switched on", FALSE, FALSE, FALSE, -1, 1, 101, kRed},
      {"command without images", FALSE, FALSE, TRUE, 0, -1, 105, CLR_INVALID},
      {"tasks pane command", FALSE, FALSE, TRUE, 0, -1, 0x427C, CLR_INVALID},
  };
  // Only 105 is entered in the list. The case with 0x427C shows that this command goes without an
  // image although the test never lists it.
  GetCmdMgr()->m_commandsWithoutImages.AddTail(105);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Both locked strips are rebuilt for every case, because whether the menu strip is empty
    // decides the outcome: a filled one gives blue, an empty one falls back to the bar's normal
    // strip and gives red.
    lockedBar.m_lockedImages.menu.Clear();
    lockedBar.m_lockedImages.normal.Clear();
    if (test.lockedMenuImages) Strips::fill(lockedBar.m_lockedImages.menu, 1, kBlue);
    Strips::fill(lockedBar.m_lockedImages.normal, 1, kRed);
    menuBar.m_pRelatedToolBar = test.related ? &lockedBar : nullptr;
    m_item.m_pWndParent = &menuBar;
    m_item.m_nID = test.id;
    m_item.m_bImage = test.showImage;
    // Reset every time because drawing changes it: an item with a user image index comes out as a
    // user button, and that would carry over into the next case.
    m_item.m_bUserButton = FALSE;
    m_item.m_iImage = test.image;
    m_item.m_iUserImage = test.userImage;
    const MemoryCanvas canvas = draw(m_item, FALSE, &m_images);
    m_item.m_pWndParent = nullptr;
    for (COLORREF colour : {kGreen, kBlue, kRed}) {
      // All three colours are checked, so a second image drawn beside the right one fails too.
      // CLR_INVALID equals none of them and therefore means that no image may appear.
      EXPECT_EQ(canvas.countPixels(colour, kImageColumn) > 0, colour == test.shown) << colour;
    }
    // Holds for the cases that start with the flag off as well: drawing turns it on when the item
    // has an image or user image index.
    EXPECT_TRUE(m_item.m_bImage);
    EXPECT_EQ(m_item.m_bUserButton, test.userImage >= 0);
  }
  CDovoToolBar::m_pUserImages = nullptr;
}

TEST_F(MenuItemDrawingTest, AHotImageRisesOverItsShadowAndADisabledOneIsGrey) {
  m_item.m_iImage = 0;
  // An image 16 wide centred in the column from 2 to 20 starts at 3, and raising it moves it one
  // to the left, to 2. A checked image does not rise even when hot. The -1 of the disabled case is
  // never compared, as that case has no green pixels to measure.
  const struct {
    const char* name;
    BOOL shadowOption;
    BOOL highlight;
    UINT style;
    int left;
    BOOL green;
  } cases[] = {
      {"plain", FALSE, TRUE, 0, 3, TRUE},
      {"raised", TRUE, TRUE, 0, 2, TRUE},
      {"raised only when hot", TRUE, FALSE, 0, 3, TRUE},
      {"checked stays", TRUE, TRUE, TBBS_CHECKED, 3, TRUE},
      {"disabled", FALSE, FALSE, TBBS_DISABLED, -1, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_look.m_bShadowHighlightedImage = test.shadowOption;
    m_item.m_nStyle = test.style;
    const MemoryCanvas canvas = draw(m_item, test.highlight, &m_images);
    const RECT bounds = wintest::boundsOf(canvas, kGreen, kImageColumn);
    EXPECT_EQ(canvas.countPixels(kGreen, kImageColumn) > 0, test.green);
    if (test.green) {
      EXPECT_EQ(bounds.left, test.left);
    }
  }
}

// Where a 16 x 16 icon stands, centred in the image column.
const CRect kIconInColumn(3, 3, 19, 19);

// The icons of the open documents' window commands while it lives.
class DocumentIcons {
 public:
  // The map gets the bare handle while this object stays its owner, so the icon is valid only
  // during this object's lifetime.
  DocumentIcons(UINT command, COLORREF colour) : m_icon(wintest::createSolidIcon(SIZE{16, 16}, colour)) {
    CDovoFrameImpl::GetWindowListIcons().SetAt(command, m_icon);
  }
  ~DocumentIcons() {
    // Empties the whole map, including entries a test added under other commands, before the icon
    // is destroyed. In the other order the map would briefly hold a dead handle.
    CDovoFrameImpl::GetWindowListIcons().RemoveAll();
    ::DestroyIcon(m_icon);
  }
  // A copy would destroy the same icon a second time.
  DocumentIcons(const DocumentIcons&) = delete;
  DocumentIcons& operator=(const DocumentIcons&) = delete;

 private:
  HICON m_icon;
};

TEST_F(MenuItemDrawingTest, AToolShowsItsIconAndAnOpenDocumentsCommandItsDocumentIcon) {
  buttontest::OneUserTool tools;
  DocumentIcons documents(101, kRed);
  GetCmdMgr()->m_commandsWithoutImages.AddTail(105);
  // Files the same icon under 105, a command listed as having no images. The entry owns nothing
  // and disappears when the map is emptied.
  CDovoFrameImpl::GetWindowListIcons().SetAt(105, CDovoFrameImpl::GetWindowListIcon(101));
  // A document's icon wins over the item's own image, over a switched-off image flag and over the
  // list of commands without images. A tool's icon replaces the strip image too, but only if the
  // item has an image index: with -1 nothing is shown.
  const struct {
    const char* name;
    UINT id;
    BOOL showImage;
    int image;
    COLORREF shown;
  } cases[] = {
      {"user tool", buttontest::OneUserTool::kCommand, TRUE, 0, SolidIconTool::kColour},
      {"user tool, no image", buttontest::OneUserTool::kCommand, TRUE, -1, CLR_INVALID},
      {"document", 101, TRUE, -1, kRed},
      {"document, command has an image", 101, TRUE, 0, kRed},
      {"document, image not shown", 101, FALSE, 0, kRed},
      {"document, command without images", 105, TRUE, 0, kRed},
      {"plain command", 102, TRUE, 0, kGreen},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_item.m_nID = test.id;
    m_item.m_bImage = test.showImage;
    m_item.m_iImage = test.image;
    const MemoryCanvas canvas = draw(m_item, FALSE, &m_images);
    for (COLORREF colour : {kGreen, kRed, SolidIconTool::kColour}) {
      EXPECT_EQ(canvas.countPixels(colour, kImageColumn) > 0, colour == test.shown) << colour;
    }
    // Position is checked for icons only. The green case comes from the strip, and CLR_INVALID
    // leaves no pixels to measure.
    if (test.shown != CLR_INVALID && test.shown != kGreen) {
      EXPECT_EQ(CRect(wintest::boundsOf(canvas, test.shown, kImageColumn)), kIconInColumn);
    }
    EXPECT_EQ(m_item.m_bImage, test.showImage) << "an item with a document icon keeps its own image flags";
  }
}

// A frame that draws the images of menu items that have none: a blue square
// over the image rectangle.
template <typename Frame>
class ImageDrawingFrame : public Frame {
 public:
  // Returning TRUE tells the item that an image was drawn. It then treats the row like one with an
  // image of its own, so the highlight starts beside the image frame.
  BOOL OnDrawMenuImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuButton, const CRect& rectImage) override {
    m_asked.push_back(pMenuButton);
    m_rect = rectImage;
    pDC->FillSolidRect(rectImage, kBlue);
    return TRUE;
  }
  // The pointers serve only to count the calls and to compare identity.
  std::vector<const CDovoToolbarMenuButton*> m_asked;
  CRect m_rect;
};

// The item's bar is a child of the frame; each kind of frame is asked.
template <typename Frame>
void ExpectTheFrameDrawsTheImage(CDovoToolbarMenuButton& item, const std::function<MemoryCanvas()>& drawRow,
                                 const std::vector<std::string>& calls) {
  // MFC frame windows delete themselves once their window is destroyed, so the frame comes from
  // new and is never deleted here. It must not be touched after DestroyWindow.
  auto* frame = new ImageDrawingFrame<Frame>;
  ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  CWnd bar;
  ASSERT_TRUE(bar.Create(nullptr, L"", WS_CHILD, CRect(0, 0, 200, 22), frame, 1));
  item.m_pWndParent = &bar;
  // drawRow refills the log that calls refers to, so calls must be read after this line.
  const MemoryCanvas canvas = drawRow();
  item.m_pWndParent = nullptr;
  // Every window is destroyed below whatever failed: no ASSERT until then.
  EXPECT_EQ(frame->m_asked.size(), 1u);
  if (!frame->m_asked.empty()) {
    EXPECT_EQ(frame->m_asked[0], &item);
  }
  EXPECT_EQ(frame->m_rect, kImageColumn);
  // Inside the highlighted image frame, which is drawn over it.
  const CRect framed(kImageColumn.left, kFrame.top + 1, kImageColumn.right, kFrame.bottom - 1);
  // The area is 2 to 20 both ways, so 18 by 18 or 324 pixels, and every one has to be blue. The
  // next check adds that no blue lies outside the image column.
  EXPECT_EQ(canvas.countPixels(kBlue, framed), framed.Width() * framed.Height());
  EXPECT_EQ(canvas.countPixels(kBlue, kRow), canvas.countPixels(kBlue, kImageColumn));
  EXPECT_EQ(calls.back(), "highlight 24,1,199,21") << "the highlight leaves the drawn image its frame";
  // The child bar goes before its parent frame, while both objects still exist.
  bar.DestroyWindow();
  frame->DestroyWindow();
}

TEST_F(MenuItemDrawingTest, TheFrameDrawsTheImageOfAnItemThatHasNone) {
  m_item.m_iImage = -1;
  // Wraps the fixture's protected draw(), which the free function template could not call itself.
  const auto drawRow = [this] { return draw(m_item, TRUE, &m_images); };
  {
    SCOPED_TRACE("frame");
    ExpectTheFrameDrawsTheImage<CDovoFrameWnd>(m_item, drawRow, m_look.m_menuCalls);
  }
  {
    SCOPED_TRACE("MDI frame");
    ExpectTheFrameDrawsTheImage<CDovoMDIFrameWnd>(m_item, drawRow, m_look.m_menuCalls);
  }
  {
    SCOPED_TRACE("in-place frame");
    ExpectTheFrameDrawsTheImage<CDovoOleIPFrameWnd>(m_item, drawRow, m_look.m_menuCalls);
  }
  {
    SCOPED_TRACE("document in-place frame");
    ExpectTheFrameDrawsTheImage<CDovoOleDocIPFrameWnd>(m_item, drawRow, m_look.m_menuCalls);
  }
}

TEST_F(MenuItemDrawingTest, TheFrameIsAskedOnlyWhenTheItemDrewNoImage) {
  auto* drawing = new ImageDrawingFrame<CDovoFrameWnd>;
  ASSERT_TRUE(drawing->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  auto* plain = new CDovoFrameWnd;
  ASSERT_TRUE(plain->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  CWnd drawingBar;
  ASSERT_TRUE(drawingBar.Create(nullptr, L"", WS_CHILD, CRect(0, 0, 200, 22), drawing, 1));
  CWnd plainBar;
  ASSERT_TRUE(plainBar.Create(nullptr, L"", WS_CHILD, CRect(0, 0, 200, 22), plain, 1));
  // The count of questions is taken from the drawing frame alone and stays 0 in every case: once
  // because the item has its own image, and otherwise because its bar does not belong to that
  // frame. The highlight starts at 1 when nobody drew an image.
  const struct {
    const char* name;
    CWnd* bar;
    int image;
    size_t asked;
    COLORREF shown;
    const char* highlight;
  } cases[] = {
      {"item with an image", &drawingBar, 0, 0, kGreen, "highlight 24,1,199,21"},
      {"the base frame draws nothing", &plainBar, -1, 0, CLR_INVALID, "highlight 1,1,199,21"},
      {"no frame", nullptr, -1, 0, CLR_INVALID, "highlight 1,1,199,21"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    drawing->m_asked.clear();
    m_item.m_iImage = test.image;
    m_item.m_pWndParent = test.bar;
    const MemoryCanvas canvas = draw(m_item, TRUE, &m_images);
    m_item.m_pWndParent = nullptr;
    EXPECT_EQ(drawing->m_asked.size(), test.asked);
    EXPECT_EQ(canvas.countPixels(kBlue, kImageColumn), 0);
    EXPECT_EQ(canvas.countPixels(kGreen, kImageColumn) > 0, test.shown == kGreen);
    EXPECT_EQ(m_look.m_menuCalls.back(), test.highlight);
  }
  // While the library-wide switch asks for it, the frame draws over the item's own image too.
  CDovoToolbarMenuButton::m_bAlwaysCallOwnerDraw = TRUE;
  drawing->m_asked.clear();
  m_item.m_iImage = 0;
  m_item.m_pWndParent = &drawingBar;
  const MemoryCanvas always = draw(m_item, TRUE, &m_images);
  m_item.m_pWndParent = nullptr;
  // The switch is shared by all menu buttons, so it is turned off as soon as the row is drawn and
  // before anything is checked.
  CDovoToolbarMenuButton::m_bAlwaysCallOwnerDraw = FALSE;
  EXPECT_EQ(drawing->m_asked.size(), 1u);
  EXPECT_GT(always.countPixels(kBlue, kImageColumn), 0);
  drawingBar.DestroyWindow();
  plainBar.DestroyWindow();
  drawing->DestroyWindow();
  plain->DestroyWindow();
}

TEST_F(MenuItemDrawingTest, ADropDownListRowIsDrawnByTheList) {
  CDovoDropDownList list(static_cast<CWnd*>(nullptr));
  // Having the list's bar as parent is what changes the drawing: the log holds a single highlight
  // over the whole row, and the item's image is left out.
  m_item.m_pWndParent = list.GetMenuBar();
  m_item.m_iImage = 0;
  m_item.m_strText = _T("R&D");
  const MemoryCanvas canvas = draw(m_item, TRUE, &m_images);
  m_item.m_pWndParent = nullptr;
  EXPECT_EQ(m_look.m_menuCalls, std::vector<std::string>{"highlight " + RecordingLook::describe(kRow)});
  EXPECT_EQ(canvas.countPixels(kGreen, kRow), 0);
  MemoryCanvas expected = faceCanvas();
  drawOn(expected, [&](CDC& dc) {
    // The colour is passed by reference, so the look may replace it while drawing the highlight.
    // The text has to be drawn with the value it holds after that call.
    COLORREF colour = textColour(TRUE);
    m_look.RecordingLook::OnHighlightMenuItem(&dc, &m_item, kRow, colour);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    // The text keeps 6 clear at each side, from 6 to 194, with no room for an image. DT_NOPREFIX
    // makes the ampersand of R&D a plain character instead of a mnemonic mark.
    CRect text(6, 0, kRowWidth - 6, kRowHeight);
    dc.DrawText(_T("R&D"), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  });
  EXPECT_TRUE(sameIn(canvas, expected, kRow));
}

TEST_F(MenuItemDrawingTest, ASmallMenuLooksRight) {
  // Each row stands for one kind of item: label, plain, hot, checked, radio, disabled, default,
  // sub-menu, system command, tool and document.
  struct Row {
    UINT id;
    const TCHAR* text;
    UINT style;
    int image;
    BOOL radio;
    BOOL highlight;
  };
  const Row rows[] = {
      {0xFFFFFFFE, _T("Mailboxes"), 0, -1, FALSE, FALSE},
      {101, _T("&Open\tCtrl+O"), 0, 0, FALSE, FALSE},
      {102, _T("&Save"), 0, 0, FALSE, TRUE},
      {103, _T("Show &preview"), TBBS_CHECKED, -1, FALSE, FALSE},
      {104, _T("&Large icons"), TBBS_CHECKED, -1, TRUE, FALSE},
      {105, _T("&Export\tCtrl+E"), TBBS_DISABLED, 0, FALSE, FALSE},
      {106, _T("&Default action"), 0, -1, FALSE, FALSE},
      {static_cast<UINT>(-1), _T("&Recent files"), 0, -1, FALSE, FALSE},
      {SC_CLOSE, _T("&Close\tAlt+F4"), 0, -1, FALSE, FALSE},
      {buttontest::OneUserTool::kCommand, _T("&Notes"), 0, 0, FALSE, FALSE},
      {107, _T("&1 Inbox.mbox"), 0, -1, FALSE, FALSE},
  };
  buttontest::OneUserTool tools;
  DocumentIcons documents(107, kRed);
  const int count = static_cast<int>(std::size(rows));
  // One canvas holds all the rows, 11 of 22 pixels, so it is 242 high.
  MemoryCanvas canvas = faceCanvas(CSize(kRowWidth, kRowHeight * count));
  CDovoPopupMenuBar menuBar;
  menuBar.m_uiDefaultCommand = 106;
  drawOn(canvas, [&](CDC& dc) {
    CDovoImageDrawRecord record;
    m_images.PrepareDrawImage(record);
    for (int index = 0; index < count; ++index) {
      // A new item for every row, so no style, image flag or split rectangle carries over from the
      // row above.
      CDovoToolbarMenuButton item;
      item.m_nID = rows[index].id;
      item.m_strText = rows[index].text;
      item.m_nStyle = rows[index].style;
      item.m_iImage = rows[index].image;
      item.m_bRadio = rows[index].radio;
      item.m_pWndParent = &menuBar;
      item.m_rect = CRect(0, index * kRowHeight, kRowWidth, (index + 1) * kRowHeight);
      item.DrawMenuItem(&dc, item.m_rect, &m_images, FALSE, rows[index].highlight, TRUE);
    }
    m_images.EndDrawImage(record);
  });
  // The picture is meant to be looked at. The checks after it cover just two rows: regular text in
  // the second, and the green image of the highlighted third, which lies between 44 and 66.
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/menu-items.png");
  // Every row shows its text, in the regular colour but for the hot and disabled ones.
  EXPECT_GT(canvas.countPixels(textColour(), CRect(28, kRowHeight, kRowWidth, 2 * kRowHeight)), 0);
  EXPECT_GT(canvas.countPixels(kGreen, CRect(0, 2 * kRowHeight, 24, 3 * kRowHeight)), 0);
}

}  // namespace
