/*
 * Draws toolbar buttons as rows of a customize list and checks the result in two ways: the calls
 * the look receives are compared as strings, and the drawn image and text are found again by
 * searching the canvas for their colours. Most tests go through drawRow, which clears the canvas
 * and the call log, draws into kRow and returns the width the button reports. The scale test uses
 * canvases of its own because its row is taller. Image lists and scale settings are shared by all
 * buttons, so they have to be set before the draw.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/SolidBitmap.h"
#include "ui/bars/tests/ToolbarButtonTestSupport.h"

namespace {

using buttontest::ButtonCanvas;
using buttontest::ButtonLook;

constexpr COLORREF kImageColour = RGB(0, 160, 0);
const CRect kRow(0, 10, 150, 32);
// The image column: the 16-pixel menu image and 6 pixels of room.
constexpr int kColumnWidth = 22;

// A button that notes whether it shows its text while its label is asked for.
class WatchedButton : public CDovoToolbarButton {
 public:
  CString GetDisplayText() const override {
    m_textShownWhenAsked.push_back(m_bText);
    return CDovoToolbarButton::GetDisplayText();
  }
  // Mutable because GetDisplayText is const; it gets one entry for each call, in call order.
  mutable std::vector<BOOL> m_textShownWhenAsked;
};

class ToolbarButtonCustomizeListTest : public testing::Test {
 protected:
  void SetUp() override { buttontest::FillStrip(CDovoToolBar::SharedImages().normal, 1, kImageColour); }
  // m_pUserImages may point at a list local to a test body, which is gone by now, so the pointer
  // is reset before another test can draw through it.
  void TearDown() override {
    CDovoToolBar::SharedImages().normal.Clear();
    CDovoToolBar::m_pUserImages = nullptr;
  }
  int drawRow(CDovoToolbarButton& button, BOOL selected) {
    m_canvas.clear();
    m_look.m_buttonCalls.clear();
    // GDI may batch drawing calls, so the flush below has to come before a caller reads pixels.
    const int width = button.OnDrawOnCustomizeList(&m_canvas.dc(), kRow, selected);
    ::GdiFlush();
    return width;
  }

  ButtonLook m_look;
  ClassWideToolBarState m_classState;
  // Declared ahead of m_canvas, which is built from it: members are constructed in declaration
  // order.
  wintest::PinnedFont m_font{13};
  ButtonCanvas m_canvas{SIZE{160, 40}, m_font};
};

// Only a selected row with an image, in a look that does not highlight whole rows, is split at x =
// 22: fill and border cover the column and the list background takes the rest. The other rows get
// a single list call, ending in 1 when selected and 0 when not.
TEST_F(ToolbarButtonCustomizeListTest, ASelectedRowHighlightsItsImageColumnAndFillsTheRest) {
  const struct {
    const char* name;
    int image;
    BOOL selected;
    BOOL wholeRow;
    std::vector<std::string> expected;
  } cases[] = {
      {"selected", 0, TRUE, FALSE, {"fill 0,10,22,32 2", "border 0,10,22,32 2", "list 22,10,150,32 1"}},
      {"not selected", 0, FALSE, FALSE, {"list 0,10,150,32 0"}},
      {"selected, look highlights whole rows", 0, TRUE, TRUE, {"list 0,10,150,32 1"}},
      {"selected, no image", -1, TRUE, FALSE, {"list 0,10,150,32 1"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_look.m_highlightWholeRow = test.wholeRow;
    CDovoToolbarButton button;
    buttontest::SetButton(button, test.image, L"Open", FALSE);
    drawRow(button, test.selected);
    EXPECT_EQ(m_look.m_buttonCalls, test.expected);
  }
}

TEST_F(ToolbarButtonCustomizeListTest, TheImageStandsInItsColumnAndTheTextBeyondTheMenuImage) {
  CDovoToolBarImages userImages;
  buttontest::FillStrip(userImages, 1, kImageColour);
  CDovoToolBar::m_pUserImages = &userImages;
  CDovoToolbarButton button;
  buttontest::SetButton(button, -1, L"Open", FALSE);
  button.m_bUserButton = TRUE;
  button.m_iUserImage = 0;
  const int width = drawRow(button, FALSE);

  const CRect image(wintest::boundsOf(m_canvas.canvas(), kImageColour, kRow));
  // The 16 x 15 image leaves 7 pixels of the row's height of 22, 3 of them above it, so it covers
  // 3,13 to 19,28.
  EXPECT_EQ(wintest::RecordingLook::describe(image),
            wintest::RecordingLook::describe(CRect(CPoint(kRow.left + 3, kRow.top + 3), CSize(16, 15))));
  const CRect text(wintest::boundsOf(m_canvas.canvas(), dovoGlobalData.m_colorBarText, kRow));
  ASSERT_FALSE(text.IsRectEmpty());
  // The text's origin is x = 26; the 2 pixels of tolerance allow for the blank edge of the first
  // glyph.
  EXPECT_GE(text.left, kRow.left + 10 + 16);
  EXPECT_LE(text.left, kRow.left + 10 + 16 + 2);
  EXPECT_EQ(width, kColumnWidth + m_font.measure(L"Open").cx);
}

TEST_F(ToolbarButtonCustomizeListTest, TheWidthUsedStopsAtTheRowsEnd) {
  CDovoToolbarButton button;
  buttontest::SetButton(button, 0, L"A label far longer than the row has room for", FALSE);
  // The text has the room from x = 26 to the row's end at 150, so the width is 22 + 124 = 146.
  EXPECT_EQ(drawRow(button, FALSE), kColumnWidth + kRow.Width() - 10 - 16);
}

TEST_F(ToolbarButtonCustomizeListTest, TheRowDrawsWithTheShowTextFlagClearedAndThenRestored) {
  WatchedButton button;
  buttontest::SetButton(button, 0, L"Open", TRUE);
  drawRow(button, TRUE);
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(button.m_textShownWhenAsked.empty());
  for (const BOOL shown : button.m_textShownWhenAsked) EXPECT_FALSE(shown);
  EXPECT_TRUE(button.m_bText);
}

TEST_F(ToolbarButtonCustomizeListTest, AUserToolsRowShowsTheToolsIcon) {
  buttontest::OneUserTool tools;
  CDovoToolbarButton button;
  buttontest::SetButton(button, 0, L"Notes", FALSE);
  button.m_nID = buttontest::OneUserTool::kCommand;
  drawRow(button, FALSE);
  EXPECT_EQ(CRect(wintest::boundsOf(m_canvas.canvas(), SolidIconTool::kColour, kRow)),
            CRect(CPoint(kRow.left + 3, kRow.top + 3), CSize(16, 16)));
  EXPECT_EQ(m_canvas.canvas().countPixels(kImageColour, kRow), 0);
}

// On a scaled screen images grow to the scaled menu image size, unless the
// toolbars keep images unscaled: then they keep their own size, centred in
// the menu image box, and only user images of another size are fitted.
TEST_F(ToolbarButtonCustomizeListTest, ImagesFollowTheScreensScaleUnlessKeptUnscaled) {
  CDovoToolBarImages userImages;
  userImages.SetImageSize(CSize(24, 24));
  HBITMAP userImage = wintest::createSolidBitmap(SIZE{24, 24}, kImageColour);
  userImages.AddImage(userImage, TRUE);
  ::DeleteObject(userImage);
  ASSERT_EQ(userImages.GetCount(), 1);
  CDovoToolBar::m_pUserImages = &userImages;
  const CRect row(0, 10, 150, 52);
  // At scale 2 the image box is 32 x 30 at 3,13 and the column 32 + 6 = 38 wide. An unscaled 16 x
  // 15 image is centred in that box: 3 + 16 / 2 = 11 across, 13 + 15 / 2 = 20 down, the half
  // dropped. The 24 x 24 user image matches neither box, so it is fitted in each case.
  const struct {
    const char* name;
    double scale;
    BOOL keepUnscaled;
    BOOL userImage;
    CRect image;
    int column;
  } cases[] = {
      {"scale 1", 1.0, FALSE, FALSE, CRect(3, 13, 19, 28), 22},
      {"scale 1, kept unscaled", 1.0, TRUE, FALSE, CRect(3, 13, 19, 28), 22},
      {"scale 2", 2.0, FALSE, FALSE, CRect(3, 13, 35, 43), 38},
      {"scale 2, kept unscaled", 2.0, TRUE, FALSE, CRect(11, 20, 27, 35), 38},
      {"user image of another size", 1.0, FALSE, TRUE, CRect(3, 13, 19, 28), 22},
      {"user image, scale 2", 2.0, FALSE, TRUE, CRect(3, 13, 35, 43), 38},
      {"user image, scale 2, kept unscaled", 2.0, TRUE, TRUE, CRect(3, 13, 35, 43), 38},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    dovoGlobalData.m_scaleImagesByDpi = TRUE;
    dovoGlobalData.m_dpiScale = test.scale;
    CDovoToolBar::m_noDpiScale = test.keepUnscaled;
    CDovoToolbarButton button;
    buttontest::SetButton(button, test.userImage ? -1 : 0, L"Open", FALSE);
    button.m_bUserButton = test.userImage;
    button.m_iUserImage = test.userImage ? 0 : -1;
    ButtonCanvas canvas(SIZE{160, 60}, m_font);
    const int width = button.OnDrawOnCustomizeList(&canvas.dc(), row, FALSE);
    ::GdiFlush();
    EXPECT_EQ(CRect(wintest::boundsOf(canvas.canvas(), kImageColour, row)), test.image);
    // Bounds alone would miss holes; the count must equal the full area, so fitting may not leave
    // gaps or blended pixels.
    EXPECT_EQ(canvas.canvas().countPixels(kImageColour, row), test.image.Width() * test.image.Height());
    EXPECT_EQ(width, test.column + m_font.measure(L"Open").cx);
    const CRect text(wintest::boundsOf(canvas.canvas(), dovoGlobalData.m_colorBarText, row));
    // The column less its 6 pixels of room is the image width, so the text starts at x = 26 at
    // scale 1 and at 42 at scale 2.
    EXPECT_GE(text.left, row.left + 10 + test.column - 6);
    EXPECT_LE(text.left, row.left + 10 + test.column - 6 + 2);
  }
}

}  // namespace
