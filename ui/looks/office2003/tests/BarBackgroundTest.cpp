/*
 * Checks bar backgrounds by painting them into memory canvases and reading pixels back. The
 * fixture gives the look distinct colours, so a pixel tells which gradient painted it, and forces
 * 32 bits per pixel to keep the look out of its fallback. Tests that depend on a bar's place in a
 * frame create real windows through DockedFrame; the others pass bars that have no window. Colour
 * depth is global state, so the fixture saves and restores it around each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/bars/CDovoDropDownToolBar.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// The pairs differ clearly from each other, so a bar shaded with the wrong pair fails the
// comparison.
constexpr COLORREF kToolDark = RGB(0, 40, 160);
constexpr COLORREF kToolLight = RGB(200, 220, 255);
constexpr COLORREF kVertLight = RGB(250, 240, 200);
constexpr COLORREF kVertDark = RGB(120, 80, 0);
constexpr COLORREF kBarDark = RGB(10, 60, 10);
constexpr COLORREF kBarLight = RGB(240, 250, 240);

// The colour a gradient from dark to light shows `offset` pixels into `span`.
COLORREF Along(COLORREF dark, COLORREF light, int offset, int span) {
  // Offset 0 gives the dark colour and an offset equal to the span gives the light one.
  return CDovoDrawManager::InterpolateColors(dark, light, static_cast<double>(offset) / span);
}

// The gradient is measured against the whole virtual screen plus ten pixels, not the bar. On a
// screen 1920 wide that makes 1930, so a 60 pixel bar shows only its first few shades.
int Span() { return dovoGlobalData.m_virtualScreen.Width() + 10; }

class BarBackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    dovoGlobalData.m_bitsPerPixel = 32;
    look.m_clrToolBarGradientDark = kToolDark;
    look.m_clrToolBarGradientLight = kToolLight;
    look.m_clrToolBarGradientVertLight = kVertLight;
    look.m_clrToolBarGradientVertDark = kVertDark;
    look.m_clrBarGradientDark = kBarDark;
    look.m_clrBarGradientLight = kBarLight;
  }
  void TearDown() override {
    // The depth goes back before the system colours are rebuilt, so later tests start from the
    // real display's values.
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.UpdateSysColors();
  }

  // Passes one rectangle as both the bar's area and the clip, so the whole bar is painted.
  void Fill(wintest::MemoryCanvas& canvas, CDovoBaseControlBar& bar, const CRect& rect, BOOL ncArea = FALSE) {
    look.OnFillBarBackground(CDC::FromHandle(canvas.dc()), &bar, rect, rect, ncArea);
  }

  CDovoVisualManager2003 look;
  int m_savedBits = 32;
};

// Each toolbar shades from its own top: the top quarter flat in the light
// colour, the bottom row near the dark one.
TEST_F(BarBackgroundTest, ToolbarsSideBySideEachShowTheirOwnGradient) {
  CDovoToolBar first;
  CDovoToolBar second;
  first.m_dwBarStyle = second.m_dwBarStyle = CBRS_ALIGN_TOP;
  wintest::MemoryCanvas canvas(SIZE{100, 40});
  Fill(canvas, first, CRect(0, 0, 40, 40));
  Fill(canvas, second, CRect(40, 0, 100, 40));
  // The columns are the first and last of each toolbar, including both sides of the seam at 40.
  for (int x : {0, 39, 40, 99}) {
    SCOPED_TRACE(x);
    // A quarter of 40 rows is 10, and the strip is one pixel wide, hence 10 pixels. Row 10 must
    // already have left the light colour.
    EXPECT_EQ(canvas.countPixels(kToolLight, RECT{x, 0, x + 1, 10}), 10);
    EXPECT_NE(canvas.pixel(x, 10), kToolLight);
    // The last row is one step short of the dark colour. Over 30 shaded rows the red channel, 200
    // to 0, is still about 7 away, which the tolerance of 8 allows.
    EXPECT_TRUE(NearColour(canvas.pixel(x, 39), kToolDark, 8));
  }
  // Both toolbars have the same height, so their gradients must meet without a visible seam.
  for (int y = 0; y < 40; ++y) EXPECT_EQ(canvas.pixel(39, y), canvas.pixel(40, y)) << y;
}

TEST_F(BarBackgroundTest, VerticalToolbarShadesFromTheLeftWithAFlatQuarter) {
  CDovoToolBar bar;
  bar.m_dwBarStyle = CBRS_ALIGN_LEFT;
  wintest::MemoryCanvas canvas(SIZE{40, 60});
  Fill(canvas, bar, CRect(0, 0, 40, 60));
  // The flat part is now a quarter of the width, 10 of 40 columns, over the full height.
  EXPECT_EQ(canvas.countPixels(kVertLight, RECT{0, 0, 10, 60}), 10 * 60);
  EXPECT_NE(canvas.pixel(10, 30), kVertLight);
  EXPECT_TRUE(NearColour(canvas.pixel(39, 30), kVertDark));
}

// Menu bars in one row start at their own left edges with one slope,
// whatever their widths, and paint nothing past their right edges.
TEST_F(BarBackgroundTest, MenuBarsInOneRowShareOneSlope) {
  CDovoMenuBar narrow;
  CDovoMenuBar wide;
  narrow.m_dwBarStyle = wide.m_dwBarStyle = CBRS_ALIGN_TOP;
  wintest::MemoryCanvas canvas(SIZE{320, 10});
  Fill(canvas, narrow, CRect(0, 0, 60, 10));
  Fill(canvas, wide, CRect(60, 0, 300, 10));
  // All offsets lie within the narrow bar, so both bars can be compared at the same distance from
  // their own left edge.
  for (int offset : {0, 30, 59}) {
    SCOPED_TRACE(offset);
    EXPECT_EQ(canvas.pixel(offset, 5), canvas.pixel(60 + offset, 5));
    EXPECT_TRUE(NearColour(canvas.pixel(offset, 5), Along(kBarDark, kBarLight, offset, Span())));
  }
  // Column 299 is the wide bar's last, 239 pixels from its start at 60.
  EXPECT_TRUE(NearColour(canvas.pixel(299, 5), Along(kBarDark, kBarLight, 239, Span())));
  // An unpainted canvas is expected to be black, so any other colour here means the bar ran past
  // its edge.
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), RECT{300, 0, 320, 10}), 20 * 10);
}

// A frame with dock bars on its top, left and right edges, each a shown window.
class DockedFrame {
 public:
  DockedFrame() : window_(SIZE{300, 200}) {
    // The frame needs its handle before the bars are created, because it is their parent.
    frame_.Attach(window_.handle());
    Create(top_, CRect(0, 0, 300, 30), CBRS_ALIGN_TOP);
    Create(left_, CRect(0, 30, 24, 200), CBRS_ALIGN_LEFT);
    Create(right_, CRect(276, 30, 300, 200), CBRS_ALIGN_RIGHT);
    // The auto-hide bar stands directly left of the right dock bar, which begins at 276.
    Create(autoHide_, CRect(252, 30, 276, 200), CBRS_ALIGN_RIGHT);
  }
  ~DockedFrame() {
    for (CWnd* bar : {static_cast<CWnd*>(&top_), static_cast<CWnd*>(&left_), static_cast<CWnd*>(&right_),
                      static_cast<CWnd*>(&autoHide_)}) {
      bar->DestroyWindow();
    }
    // A CWnd that still holds a handle destroys that window in its destructor. Detaching first
    // leaves the window to window_.
    frame_.Detach();
  }
  DockedFrame(const DockedFrame&) = delete;
  DockedFrame& operator=(const DockedFrame&) = delete;

  CDovoDockBar top_;
  CDovoDockBar left_;
  CDovoDockBar right_;
  CDovoAutoHideToolBar autoHide_;

 private:
  void Create(CDovoBaseControlBar& bar, const CRect& rect, DWORD alignment) {
    bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, rect, &frame_, 1);
    bar.m_dwBarStyle = alignment;
  }

  // Declared before frame_, so it is destroyed after it.
  wintest::TestWindow window_;
  CFrameWnd frame_;
};

// The dock bars around a frame show one gradient measured from the frame's
// client left edge: the left one starts where the top one does, the bars on
// the right edge continue it where they stand.
TEST_F(BarBackgroundTest, DockBarsAroundAFrameLineUpOnOneGradient) {
  DockedFrame frame;
  ASSERT_NE(frame.right_.GetSafeHwnd(), nullptr);
  wintest::MemoryCanvas top(SIZE{300, 30});
  Fill(top, frame.top_, CRect(0, 0, 300, 30));
  const struct {
    const char* name;
    CDovoBaseControlBar& bar;
    // The bar's left edge in the frame, used to find the matching column of the top bar: column 12
    // of the right bar is compared with column 288.
    int frameLeft;
  } cases[] = {{"left dock bar", frame.left_, 0},
               {"right dock bar", frame.right_, 276},
               {"right auto-hide bar", frame.autoHide_, 252}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas side(SIZE{24, 170});
    // The rectangle starts at zero in the bar's own coordinates, so the look has to work out the
    // bar's place in the frame itself.
    Fill(side, test.bar, CRect(0, 0, 24, 170));
    for (int x : {0, 12, 23}) {
      EXPECT_TRUE(NearColour(side.pixel(x, 80), top.pixel(test.frameLeft + x, 15), 2))
          << x << ": " << std::hex << side.pixel(x, 80) << " against " << top.pixel(test.frameLeft + x, 15);
    }
  }
}

// Docked in a dock bar, a toolbar's rounded non-client frame shows the dock
// bar's colour in its corner, a flat body one pixel in, and edge columns
// that shade without the flat part.
TEST_F(BarBackgroundTest, DockedToolbarFrameShowsTheDockBarInItsCorners) {
  DockedFrame frame;
  CDovoToolBar bar;
  // The bar's corner lies at (100, 2) in the dock bar, so its pixel (59, 0) corresponds to (159,
  // 2) there.
  ASSERT_TRUE(bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(100, 2, 160, 28), &frame.top_, 2));
  bar.m_dwBarStyle = CBRS_ALIGN_TOP;
  wintest::MemoryCanvas canvas(SIZE{60, 26});
  Fill(canvas, bar, CRect(0, 0, 60, 26), TRUE);
  wintest::MemoryCanvas dock(SIZE{300, 30});
  Fill(dock, frame.top_, CRect(0, 0, 300, 30));
  EXPECT_EQ(canvas.pixel(0, 0), dock.pixel(100, 2));
  EXPECT_EQ(canvas.pixel(59, 0), dock.pixel(159, 2));
  // A quarter of 26 rows is about 6, so row 3 is still flat in the body, while the edge column
  // beside it has already begun to shade.
  EXPECT_EQ(canvas.pixel(1, 3), kToolLight);
  EXPECT_NE(canvas.pixel(0, 3), kToolLight);
  EXPECT_TRUE(NearColour(canvas.pixel(0, 25), kToolDark, 8));
  bar.DestroyWindow();
}

constexpr COLORREF kChevronDark = RGB(220, 0, 0);
constexpr COLORREF kChevronLight = RGB(255, 50, 50);

int CountChevronPixels(const wintest::MemoryCanvas& canvas) {
  int count = 0;
  for (int y = 0; y < canvas.size().cy; ++y) {
    for (int x = 0; x < canvas.size().cx; ++x) {
      const COLORREF pixel = canvas.pixel(x, y);
      // Both chevron colours pass, with red of at least 220 and green and blue of at most 50. The
      // toolbar's light colour has enough red but fails on green and blue, and its dark one has no
      // red.
      if (GetRValue(pixel) >= 200 && GetGValue(pixel) <= 60 && GetBValue(pixel) <= 60) ++count;
    }
  }
  return count;
}

// The chevron belongs to the rounded frame of a docked toolbar: a toolbar in
// a rebar, a floating one and a drop-down one show none.
TEST_F(BarBackgroundTest, OnlyADockedToolbarDrawsItsChevron) {
  look.m_clrCustomizeButtonGradientDark = kChevronDark;
  look.m_clrCustomizeButtonGradientLight = kChevronLight;
  DockedFrame frame;
  CDovoReBar rebar;
  ASSERT_TRUE(rebar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 30, 200, 60), frame.top_.GetParent(), 3));
  // The floating case needs a mini frame as parent, so a popup window is attached to one.
  wintest::TestWindow floatingWindow(SIZE{100, 40}, {}, WS_POPUP | WS_VISIBLE);
  CDovoMiniFrameWnd miniFrame;
  miniFrame.Attach(floatingWindow.handle());
  CDovoToolBar docked;
  CDovoDropDownToolBar dropDown;
  CDovoToolBar inRebar;
  CDovoToolBar floating;
  const struct {
    const char* name;
    CDovoToolBar& bar;
    CWnd& host;
    bool chevron;
  } cases[] = {{"docked", docked, frame.top_, true},
               {"drop-down", dropDown, frame.top_, false},
               {"in a rebar", inRebar, rebar, false},
               {"floating", floating, miniFrame, false}};
  CCustomizeButton chevron;
  // The chevron takes the last 12 of the bar's 60 columns over its full height.
  chevron.m_rect = CRect(48, 0, 60, 26);
  chevron.m_uiCustomizeCmdId = 100;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(test.bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 26), &test.host, 4));
    test.bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    // No edges: the whole window is the background the chevron is drawn on.
    test.bar.SetBorders(0, 0, 0, 0);
    // Changed borders take effect only when the window's frame is calculated again, which
    // SWP_FRAMECHANGED forces without moving or resizing it.
    test.bar.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    test.bar.m_Buttons.AddTail(&chevron);
    wintest::MemoryCanvas canvas(SIZE{60, 26});
    Fill(canvas, test.bar, CRect(0, 0, 60, 26), TRUE);
    const int pixels = CountChevronPixels(canvas);
    if (test.chevron) {
      // The full rectangle would be 12 by 26 pixels. The limit of 12 by 15 leaves room for the cut
      // corners and the glyph.
      EXPECT_GT(pixels, 12 * 15);
      // Column 55 lies inside the chevron and column 40 on the plain toolbar before it.
      EXPECT_GE(GetRValue(canvas.pixel(55, 12)), 200);
      EXPECT_LT(GetRValue(canvas.pixel(40, 12)), 200);
    } else {
      EXPECT_EQ(pixels, 0);
    }
    // The list points at the chevron on the stack, which the next case uses again, so it is taken
    // out before the bar is destroyed.
    test.bar.m_Buttons.RemoveAll();
    test.bar.DestroyWindow();
  }
  miniFrame.Detach();
  rebar.DestroyWindow();
}

// The chevron's near end is cut at a slant; the customize glyph sits at its
// far end, the hidden-buttons glyph at its near end.
TEST_F(BarBackgroundTest, ChevronPlacesItsGlyphsAtEitherEnd) {
  look.m_clrCustomizeButtonGradientDark = kChevronDark;
  look.m_clrCustomizeButtonGradientLight = kChevronLight;
  const struct {
    const char* name;
    BOOL command;
    BOOL hidden;
  } cases[] = {{"customize command", TRUE, FALSE}, {"hidden buttons", FALSE, TRUE}, {"neither", FALSE, FALSE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(SIZE{14, 40});
    // The canvas is filled with green first, so that black pixels can only come from a glyph.
    const RECT paper = {0, 0, 14, 40};
    ::SetBkColor(canvas.dc(), RGB(0, 128, 0));
    ::ExtTextOutW(canvas.dc(), 0, 0, ETO_OPAQUE, &paper, nullptr, 0, nullptr);
    look.OnDrawToolBarCustomizeButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 14, 40), TRUE, 0, test.command,
                                      test.hidden);
    // The slant leaves the first column uncovered halfway down, so the green still shows there.
    EXPECT_EQ(canvas.pixel(0, 20), RGB(0, 128, 0));
    EXPECT_GE(GetRValue(canvas.pixel(12, 20)), 200);
    // The customize glyph is looked for in the last 14 rows and the hidden-buttons glyph in the
    // first 14. Each must appear exactly when its flag is set.
    EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), RECT{0, 26, 14, 40}) > 0, test.command != FALSE);
    EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, 14, 14}) > 0, test.hidden != FALSE);
  }
}

TEST_F(BarBackgroundTest, CaptionBarsShadeUpwardsFromTheirColour) {
  const COLORREF own = RGB(60, 100, 140);
  look.m_clrCaptionBarGradientDark = RGB(20, 20, 90);
  look.m_clrCaptionBarGradientLight = RGB(180, 180, 250);
  const struct {
    const char* name;
    COLORREF colour;
    BOOL messageBar;
    // The sample points also fix the direction: the first two cases shade from the bottom row to
    // the top one, the message bar from its left column to its right one.
    CPoint darkAt;
    COLORREF dark;
    CPoint lightAt;
    COLORREF light;
  } cases[] = {
      {"own colour", own, FALSE, {20, 39}, own, {20, 0}, CDovoDrawManager::ScaleColorPercent(own, 150)},
      {"look's colours", static_cast<COLORREF>(-1), FALSE, {20, 39}, RGB(20, 20, 90), {20, 0}, RGB(180, 180, 250)},
      {"message bar", own, TRUE, {0, 20}, kBarDark, {79, 20}, kBarLight},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoCaptionBar bar;
    bar.m_clrBarBackground = test.colour;
    bar.m_bIsMessageBarMode = test.messageBar;
    wintest::MemoryCanvas canvas(SIZE{80, 40});
    Fill(canvas, bar, CRect(0, 0, 80, 40));
    EXPECT_TRUE(NearColour(canvas.pixel(test.darkAt.x, test.darkAt.y), test.dark));
    EXPECT_TRUE(NearColour(canvas.pixel(test.lightAt.x, test.lightAt.y), test.light));
  }
}

TEST_F(BarBackgroundTest, PopupMenuGutterShadesAfterAFlatThird) {
  CDovoPopupMenuBar bar;
  wintest::MemoryCanvas canvas(SIZE{100, 40});
  Fill(canvas, bar, CRect(0, 0, 100, 40));
  const int gutter = bar.GetGutterWidth();
  ASSERT_GT(gutter, 10);
  EXPECT_EQ(canvas.pixel(0, 20), kToolLight);
  // The last flat column comes from the actual gutter width. For a gutter of 24, 35 percent is 8
  // in whole numbers, so column 7 is checked.
  EXPECT_EQ(canvas.pixel(gutter * 35 / 100 - 1, 20), kToolLight);
  EXPECT_TRUE(NearColour(canvas.pixel(gutter - 1, 20), kToolDark, 12));
  EXPECT_NE(canvas.pixel(0, 0), kToolLight);
  // Two pixels past the gutter the menu's own background must show, not the gutter's colour.
  EXPECT_NE(canvas.pixel(gutter + 2, 20), kToolLight);
}

// At 256 colours the bars are the Office XP look's.
TEST_F(BarBackgroundTest, FallbackPaintsAsTheOfficeXPLook) {
  // Eight bits per pixel switches the look to its fallback. TearDown puts the saved depth back.
  dovoGlobalData.m_bitsPerPixel = 8;
  CDovoToolBar toolBar;
  CDovoMenuBar menuBar;
  toolBar.m_dwBarStyle = menuBar.m_dwBarStyle = CBRS_ALIGN_TOP;
  for (CDovoBaseControlBar* bar :
       {static_cast<CDovoBaseControlBar*>(&toolBar), static_cast<CDovoBaseControlBar*>(&menuBar)}) {
    wintest::MemoryCanvas ours(SIZE{40, 20});
    wintest::MemoryCanvas xp(SIZE{40, 20});
    Fill(ours, *bar, CRect(0, 0, 40, 20));
    // The qualified name bypasses the override, so the same object paints the XP version for
    // comparison.
    look.CDovoVisualManagerXP::OnFillBarBackground(CDC::FromHandle(xp.dc()), bar, CRect(0, 0, 40, 20),
                                                   CRect(0, 0, 40, 20), FALSE);
    // One pixel of the XP result is compared with the whole canvas, which also requires the
    // fallback fill to be flat.
    EXPECT_EQ(ours.countPixels(xp.pixel(20, 10), RECT{0, 0, 40, 20}), 40 * 20);
    EXPECT_EQ(ours.countPixels(kToolLight, RECT{0, 0, 40, 20}), 0);
  }
}

}  // namespace
