/*
 * Checks what a toolbar paints: the image strip each button draws from, the button that looks
 * highlighted, and whether a moved or resized bar draws at once. A test adds buttons, fills the
 * image strips that the class shares between bars, sets the state it is about and calls paint. It
 * then reads the buttons noted in m_bar.m_drawn, the calls noted by m_look, or the pixels of the
 * returned canvas. State such as the highlighted index and customize mode is set directly, without
 * mouse or menu input, and has to be put back afterwards.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/tests/ToolBarTestSupport.h"

namespace {

using bartest::DrawnButton;
using bartest::ToolBarTest;

class ToolBarPaintTest : public ToolBarTest {
 protected:
  // Flushes any paint that is still due before clearing both records, so that what they hold
  // afterwards comes from the one rendering below. Without that order a test counting drawn
  // buttons could see some twice.
  wintest::MemoryCanvas paint() {
    m_bar.UpdateWindow();
    m_bar.m_drawn.clear();
    m_look.m_barCalls.clear();
    return wintest::renderClient(m_bar.GetSafeHwnd());
  }
  // Draws what is due and forgets it.
  void settle() {
    m_bar.UpdateWindow();
    m_bar.m_drawn.clear();
  }
  // Gives null for a button that was not drawn. The result points into m_drawn, so it is good only
  // until the next paint or settle clears that list.
  const DrawnButton* drawnButton(UINT id) const {
    for (const DrawnButton& drawn : m_bar.m_drawn) {
      if (drawn.id == id) return &drawn;
    }
    return nullptr;
  }
  static CDovoToolBar::ImageStrips& shared() { return CDovoToolBar::SharedImages(); }
};

TEST_F(ToolBarPaintTest, ABarWithoutANormalBitmapStillDrawsBackgroundSeparatorsAndTexts) {
  create();
  // Buttons without images show their texts.
  add(101, L"Open").m_bText = TRUE;
  // Id 0 makes a separator. It reaches the look as a separator call and is not noted in m_drawn,
  // hence two drawn buttons out of three added.
  add(0);
  add(102, L"Save").m_bText = TRUE;
  // Cold images alone do not make the bar drawable.
  fill(shared().cold, 2, RGB(0, 0, 255));

  const wintest::MemoryCanvas canvas = paint();

  ASSERT_TRUE(canvas.valid());
  EXPECT_EQ(m_look.countBarCalls("background"), 1);
  // The separator is 8 wide, from 24 to 32, between the two text buttons.
  EXPECT_EQ(m_look.countBarCalls("separator 24,1,32,23 across"), 1);
  ASSERT_EQ(m_bar.m_drawn.size(), 2u);
  for (const DrawnButton& drawn : m_bar.m_drawn) EXPECT_EQ(drawn.strip, nullptr) << drawn.id;
  // Index 1 is the separator, which has no text to look for.
  for (int index : {0, 2}) {
    EXPECT_GT(canvas.countPixels(dovoGlobalData.m_colorBarText, m_bar.GetButton(index)->m_rect), 0)
        << "text of button " << index;
  }
}

TEST_F(ToolBarPaintTest, OnlyTheHeldButtonLooksHighlighted) {
  // A held button takes the highlight from the one under the mouse: with 0 held and 2 hot, 0 alone
  // is highlighted.
  const struct {
    const char* name;
    int pressed;
    int hot;
    BOOL expected[3];
  } cases[] = {
      {"nothing", -1, -1, {FALSE, FALSE, FALSE}},
      {"hot only", -1, 1, {FALSE, TRUE, FALSE}},
      {"held and hot", 0, 0, {TRUE, FALSE, FALSE}},
      {"held, mouse over another", 0, 2, {TRUE, FALSE, FALSE}},
  };
  create();
  for (UINT id : {101u, 102u, 103u}) add(id, L"x");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_bar.m_pressedIndex = test.pressed;
    m_bar.m_iHighlighted = test.hot;
    paint();
    ASSERT_EQ(m_bar.m_drawn.size(), 3u);
    for (int index = 0; index < 3; ++index) {
      // Checks both the bar's answer and the flag noted when the button was drawn, since the two
      // must agree.
      EXPECT_EQ(m_bar.IsButtonHighlighted(index), test.expected[index]) << index;
      EXPECT_EQ(m_bar.m_drawn[index].highlighted, test.expected[index]) << index;
    }
  }
  // No real mouse press stands behind these indexes, so they go back to none before the bar is
  // torn down.
  m_bar.m_pressedIndex = m_bar.m_iHighlighted = -1;
}

TEST_F(ToolBarPaintTest, MovingOverAnotherButtonWhileOneIsHeldDoesNotHighlightIt) {
  create();
  add(101, L"x");
  add(102, L"x");
  // The same rule as in the table above, but reached through mouse messages instead of by setting
  // the indexes.
  send(WM_LBUTTONDOWN, centreOf(0), MK_LBUTTON);
  send(WM_MOUSEMOVE, centreOf(1), MK_LBUTTON);
  paint();
  ASSERT_EQ(m_bar.m_drawn.size(), 2u);
  EXPECT_TRUE(drawnButton(101)->highlighted);
  EXPECT_FALSE(drawnButton(102)->highlighted);
  // Ends the hold that the button-down message began, so the bar is not torn down in the middle of
  // a press.
  send(WM_LBUTTONUP, centreOf(1));
}

TEST_F(ToolBarPaintTest, PressedOrOpenButtonsNeverUseTheColdStrip) {
  create();
  fill(shared().normal, 4, RGB(0, 128, 0));
  fill(shared().cold, 4, RGB(128, 128, 128));
  add(101, L"", 0, 0);
  add(102, L"", TBBS_PRESSED, 1);
  add<bartest::DroppedDownButton>(103, L"", 0, 2);
  add(104, L"", 0, 3);
  m_bar.m_iHighlighted = 3;
  paint();
  m_bar.m_iHighlighted = -1;
  // Only 101 is at rest and draws cold. A pressed button, an open one and the hot one, 104, draw
  // from the normal strip; strips are told apart by address.
  const struct {
    UINT id;
    const CDovoToolBarImages* strip;
  } expected[] = {{101, &shared().cold}, {102, &shared().normal}, {103, &shared().normal}, {104, &shared().normal}};
  for (const auto& test : expected) {
    const DrawnButton* drawn = drawnButton(test.id);
    ASSERT_NE(drawn, nullptr) << test.id;
    EXPECT_EQ(drawn->strip, test.strip) << test.id;
  }
}

TEST_F(ToolBarPaintTest, DisabledButtonsDrawFromTheDisabledStripOutsideCustomizeMode) {
  create();
  fill(shared().normal, 2, RGB(0, 128, 0));
  // The cold strip stays empty, so the enabled button 102 draws from the normal strip in both
  // cases.
  fill(shared().disabled, 2, RGB(192, 192, 192));
  add(101, L"", TBBS_DISABLED, 0);
  add(102, L"", 0, 1);
  const struct {
    const char* name;
    BOOL customize;
    const CDovoToolBarImages* strip;
    BOOL fromDisabled;
  } cases[] = {
      {"in use", FALSE, &shared().disabled, TRUE},
      {"customizing", TRUE, &shared().normal, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolBar::m_bCustomizeMode = test.customize;
    paint();
    // Reset straight after painting, because a failing ASSERT_NE below would leave the test with
    // the mode still on.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    ASSERT_NE(drawnButton(101), nullptr);
    EXPECT_EQ(drawnButton(101)->strip, test.strip);
    EXPECT_EQ(drawnButton(101)->fromDisabledStrip, test.fromDisabled);
    EXPECT_EQ(drawnButton(102)->strip, &shared().normal);
  }
}

TEST_F(ToolBarPaintTest, AStaleSelectionIsClearedByTheNextPaint) {
  create();
  add(101, L"x");
  add(102, L"x");
  // With two buttons the valid indexes are 0 and 1. So 1 survives the paint, 2 is the first one
  // past the end and becomes -1, and -1 stays as it is.
  const struct {
    int selected;
    int after;
  } cases[] = {{1, 1}, {2, -1}, {7, -1}, {-1, -1}};
  for (const auto& test : cases) {
    m_bar.m_selectedIndex = test.selected;
    paint();
    EXPECT_EQ(m_bar.m_selectedIndex, test.after) << test.selected;
  }
}

TEST_F(ToolBarPaintTest, LargeIconsWithoutLargeImagesUseTheNormalStrip) {
  create();
  add(101, L"", 0, 0);
  m_bar.m_iHighlighted = 0;
  const struct {
    const char* name;
    BOOL largeIcons;
    int largeImages;
    const CDovoToolBarImages* strip;
  } cases[] = {
      {"small icons", FALSE, 1, &shared().normal},
      {"large icons, no large images", TRUE, 0, &shared().normal},
      {"large icons and images", TRUE, 1, &shared().large},
  };
  fill(shared().normal, 1, RGB(0, 128, 0));
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The strip keeps its images from one round to the next. The first case puts one in, which
    // would spoil the second case, where there must be none.
    shared().large.Clear();
    if (test.largeImages > 0) fill(shared().large, test.largeImages, RGB(0, 0, 128));
    CDovoToolBar::m_bLargeIcons = test.largeIcons;
    paint();
    // Back to small icons before the assertion that may end the test.
    CDovoToolBar::m_bLargeIcons = FALSE;
    ASSERT_EQ(m_bar.m_drawn.size(), 1u);
    EXPECT_EQ(m_bar.m_drawn[0].strip, test.strip);
  }
  m_bar.m_iHighlighted = -1;
}

TEST_F(ToolBarPaintTest, TheBarPaintsItsButtonsImagesAndTexts) {
  create();
  fill(shared().normal, 1, RGB(0, 128, 0));
  fill(shared().cold, 1, RGB(160, 160, 160));
  add(101, L"", 0, 0);
  add(0);
  add(102, L"", TBBS_CHECKBOX | TBBS_CHECKED, 0);
  add(103, L"", 0, 0);
  CDovoToolbarButton& labelled = add(104, L"Export", 0, 0);
  labelled.m_bText = TRUE;
  // Room for the label beside the image; the rectangle is widened by hand.
  labelled.m_rect.right += 40;
  m_bar.m_iHighlighted = 3;

  const wintest::MemoryCanvas canvas = paint();
  m_bar.m_iHighlighted = -1;
  ASSERT_TRUE(canvas.valid());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/toolbar-buttons.png");

  // The hot button's image is green, the cold ones grey; the checked one
  // is sunken, the hot one raised.
  const CRect hot = m_bar.GetButton(3)->m_rect;
  EXPECT_GT(canvas.countPixels(RGB(0, 128, 0), hot), 100);
  EXPECT_EQ(canvas.countPixels(RGB(0, 128, 0), m_bar.GetButton(0)->m_rect), 0);
  EXPECT_GT(canvas.countPixels(RGB(160, 160, 160), m_bar.GetButton(0)->m_rect), 100);
  EXPECT_EQ(m_look.countBarCalls("border " + wintest::RecordingLook::describe(hot) + " 2"), 1);
  EXPECT_EQ(m_look.countBarCalls("border " + wintest::RecordingLook::describe(m_bar.GetButton(2)->m_rect) + " 1"), 1);
  EXPECT_GT(canvas.countPixels(dovoGlobalData.m_colorBarText, m_bar.GetButton(4)->m_rect), 0);
}

// Images stand on the button face: a new face colour becomes the strips'
// transparent colour before they draw.
TEST_F(ToolBarPaintTest, TheStripsFollowANewButtonFaceColour) {
  create();
  fill(shared().normal, 1, RGB(0, 128, 0));
  fill(shared().cold, 1, RGB(160, 160, 160));
  add(101, L"", 0, 0);
  add(102, L"", 0, 0);
  // With 102 hot and 101 at rest, one paint uses both the normal and the cold strip.
  m_bar.m_iHighlighted = 1;
  const COLORREF savedFace = dovoGlobalData.m_colorFace;
  for (const COLORREF face : {savedFace, RGB(10, 20, 30)}) {
    // The bar is not told of the new colour: the paint that follows has to notice it.
    dovoGlobalData.m_colorFace = face;
    paint();
    EXPECT_EQ(shared().normal.GetTransparentColor(), face);
    EXPECT_EQ(shared().cold.GetTransparentColor(), face);
  }
  // The checks in the loop are EXPECTs, which do not leave the test, so the shared colour is
  // restored even when one fails.
  dovoGlobalData.m_colorFace = savedFace;
  m_bar.m_iHighlighted = -1;
}

// Moving alone leaves a bar to its next paint; a bar that grew, or that its
// rebar moved, draws at once. The moves ask the system for no redraw, so
// what is drawn is the bar's own doing.
TEST_F(ToolBarPaintTest, AGrownBarOrABarItsRebarMovesDrawsAtOnce) {
  create(nullptr, CRect(5, 5, 305, 35));
  // Buttons with images: a button without one is as wide as its label.
  add(101, L"", 0, 0);
  add(102, L"", 0, 1);
  fill(shared().normal, 2, RGB(0, 128, 0));
  // Each case starts from the size the one before left, so their order matters. The bar goes from
  // 300 by 30 to 200 by 25, then to 310 by 25, which grows only the width, then to 310 by 35,
  // which grows only the height.
  const struct {
    const char* name;
    CRect rect;
    bool drawn;
  } cases[] = {
      {"moved", CRect(6, 6, 306, 36), false},
      {"smaller", CRect(5, 5, 205, 30), false},
      {"wider", CRect(5, 5, 315, 30), true},
      {"taller", CRect(5, 5, 315, 40), true},
  };
  for (const auto& test : cases) {
    settle();
    m_bar.SetWindowPos(nullptr, test.rect.left, test.rect.top, test.rect.Width(), test.rect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    EXPECT_EQ(!m_bar.m_drawn.empty(), test.drawn) << test.name;
  }

  wintest::TestWindow rebarHost(m_host.handle(), RECT{0, 40, 320, 100});
  CDovoReBar rebar;
  ASSERT_TRUE(rebar.Create(CWnd::FromHandle(rebarHost.handle())));
  REBARBANDINFO band = {};
  // The size the control expects depends on the version of the common controls, so it is asked for
  // instead of taken with sizeof.
  band.cbSize = dovoGlobalData.GetRebarBandInfoSize();
  band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE;
  band.hwndChild = m_bar.GetSafeHwnd();
  // An index of -1 appends the band.
  ASSERT_TRUE(rebar.SendMessage(RB_INSERTBAND, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band)));
  // The band has the bar's size from the next time the rebar places it.
  rebar.MoveWindow(0, 0, 320, 60);
  settle();
  CRect place;
  m_bar.GetWindowRect(place);
  // SetWindowPos takes a child's place in its parent's client coordinates, and the parent is now
  // the rebar. The shift of 3 with SWP_NOSIZE makes this a pure move, which outside a rebar drew
  // nothing.
  rebar.ScreenToClient(place);
  place.OffsetRect(3, 0);
  m_bar.SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  EXPECT_FALSE(m_bar.m_drawn.empty()) << "moved in the rebar";
  // The bar goes first, since destroying the rebar would take its child windows along.
  m_bar.DestroyWindow();
  rebar.DestroyWindow();
}

}  // namespace
