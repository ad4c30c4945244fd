#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  mutable std::vector<BOOL> m_textShownWhenAsked;
};

class ToolbarButtonCustomizeListTest : public testing::Test {
 protected:
  void SetUp() override { buttontest::FillStrip(CDovoToolBar::SharedImages().normal, 1, kImageColour); }
  void TearDown() override {
    CDovoToolBar::SharedImages().normal.Clear();
    CDovoToolBar::m_pUserImages = nullptr;
  }
  int drawRow(CDovoToolbarButton& button, BOOL selected) {
    m_canvas.clear();
    m_look.m_buttonCalls.clear();
    const int width = button.OnDrawOnCustomizeList(&m_canvas.dc(), kRow, selected);
    ::GdiFlush();
    return width;
  }

  ButtonLook m_look;
  ClassWideToolBarState m_classState;
  wintest::PinnedFont m_font{13};
  ButtonCanvas m_canvas{SIZE{160, 40}, m_font};
};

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
  EXPECT_EQ(wintest::RecordingLook::describe(image),
            wintest::RecordingLook::describe(CRect(CPoint(kRow.left + 3, kRow.top + 3), CSize(16, 15))));
  const CRect text(wintest::boundsOf(m_canvas.canvas(), dovoGlobalData.m_colorBarText, kRow));
  ASSERT_FALSE(text.IsRectEmpty());
  EXPECT_GE(text.left, kRow.left + 10 + 16);
  EXPECT_LE(text.left, kRow.left + 10 + 16 + 2);
  EXPECT_EQ(width, kColumnWidth + m_font.measure(L"Open").cx);
}

TEST_F(ToolbarButtonCustomizeListTest, TheWidthUsedStopsAtTheRowsEnd) {
  CDovoToolbarButton button;
  buttontest::SetButton(button, 0, L"A label far longer than the row has room for", FALSE);
  EXPECT_EQ(drawRow(button, FALSE), kColumnWidth + kRow.Width() - 10 - 16);
}

TEST_F(ToolbarButtonCustomizeListTest, TheRowDrawsWithTheShowTextFlagClearedAndThenRestored) {
  WatchedButton button;
  buttontest::SetButton(button, 0, L"Open", TRUE);
  drawRow(button, TRUE);
  ASSERT_FALSE(button.m_textShownWhenAsked.empty());
  for (const BOOL shown : button.m_textShownWhenAsked) EXPECT_FALSE(shown);
  EXPECT_TRUE(button.m_bText);
}

}  // namespace
