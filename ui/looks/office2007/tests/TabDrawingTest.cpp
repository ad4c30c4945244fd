/*
 * Draws tabs, tab strips, content areas and tab buttons into a small bitmap and compares the
 * pixels. A test usually takes a loaded look from MakeCurrent, describes the tab's state with a
 * Tabs window and draws through the look. It then draws the expected skin frame directly and
 * compares the two results, so no test depends on what the style's pictures show. Some tests
 * overwrite members of the look or of dovoGlobalData to force a case; the global ones are put back
 * before the test ends.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/CDovoPropSheetTab.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/tests/TabFrameColours.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using TabDrawingTest = RealStyleFixture;

// Larger than kTab on every side, so that drawing outside the tab shows up when whole canvases are
// compared.
constexpr SIZE kCanvas = {80, 30};
// An unusual colour, so that a pixel nobody has drawn on can be told from black, white or a skin.
constexpr COLORREF kBlank = RGB(1, 2, 3);
// 66 pixels wide and 22 high. The positions worked out in the flat tab test rest on these numbers.
const CRect kTab(4, 3, 70, 25);

// Every picture compared is made with the same size and background, so two results can be compared
// as whole vectors.
std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

// Pixels lie row by row from the top: with a width of 80, the point (9, 14) is element 14 * 80 + 9
// = 1129. The point has to be inside the canvas, as nothing checks it here.
std::uint32_t PixelAt(const std::vector<std::uint32_t>& pixels, int x, int y) { return pixels[y * kCanvas.cx + x]; }

// Labels drawn as a tab window draws them, without a text background.
std::vector<std::uint32_t> DrawLabelled(const std::function<void(CDC&)>& draw) {
  // OPAQUE is the mode a new device context starts with, so the callback leaves the mode as it
  // found it.
  return Draw([&](CDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    draw(dc);
    dc.SetBkMode(OPAQUE);
  });
}

int CountOf(const std::vector<std::uint32_t>& pixels, std::uint32_t pixel) {
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), pixel));
}

// A colour as the canvas stores it.
std::uint32_t AsPixel(COLORREF colour) {
  // COLORREF keeps red in the lowest byte, while the canvas keeps blue there. RGB(1, 2, 3) is
  // 0x030201 as a COLORREF and 0x010203 as a pixel.
  return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

// Two tabs, the first active; labels are empty so only the tab's back shows.
struct Tabs : CDovoTabWnd {
  // No window is created; the object only carries the state that the look asks for. The tabs are
  // added before SetActiveTab so that index 0 exists. The tests then use tab 0 as the active tab
  // and tab 1 as the inactive one. Style 1 is drawn with the flat skin, styles 0 and 3 with the 3D
  // one.
  explicit Tabs(int style, Location location = LOCATION_TOP) {
    ModifyTabStyle(style);
    SetLocation(location);
    AddTab(nullptr, L"");
    AddTab(nullptr, L"");
    SetActiveTab(0);
    SetTabsHeight(kTab.Height());
  }
};

// Each channel may be off by up to 12 on its own: a red of 52 is near 40, a red of 53 is not.
bool Near(std::uint32_t pixel, COLORREF colour) {
  const int channels[3][2] = {{static_cast<int>(pixel >> 16 & 0xFF), GetRValue(colour)},
                              {static_cast<int>(pixel >> 8 & 0xFF), GetGValue(colour)},
                              {static_cast<int>(pixel & 0xFF), GetBValue(colour)}};
  for (const auto& channel : channels) {
    if (std::abs(channel[0] - channel[1]) > 12) return false;
  }
  return true;
}

// One row of the test below: the state of a tab and the skin frame it should show.
struct TabState {
  BOOL active;
  BOOL hot;
  CDovoTabWnd::Location location;
  int frame;
};

// The frames run 0 for a plain tab, 1 for a hot one, 3 for the active one and 4 for active and
// hot. The location does not change the frame, it only picks the flipped skin.
TEST_F(TabDrawingTest, ThreeDTabsTakeTheSkinFrameOfTheirStateFlippedAtTheBottom) {
  const TabState cases[] = {
      {FALSE, FALSE, CDovoTabWnd::LOCATION_TOP, 0},   {FALSE, TRUE, CDovoTabWnd::LOCATION_TOP, 1},
      {TRUE, FALSE, CDovoTabWnd::LOCATION_TOP, 3},    {TRUE, TRUE, CDovoTabWnd::LOCATION_TOP, 4},
      {FALSE, TRUE, CDovoTabWnd::LOCATION_BOTTOM, 1}, {TRUE, TRUE, CDovoTabWnd::LOCATION_BOTTOM, 4}};
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    // Frame 4 is the highest one used, so the skin needs at least five.
    ASSERT_GE(look->m_ctrlTab3D[0].GetFrameCount(), 5) << style.name;
    for (const TabState& c : cases) {
      SCOPED_TRACE(testing::Message() << style.name << " active " << c.active << " hot " << c.hot << " location "
                                      << c.location);
      Tabs tabs(3, c.location);
      const int tab = c.active ? 0 : 1;
      if (c.hot) tabs.SetHighlightedTab(tab);
      const auto drawn = Draw([&](CDC& dc) { look->OnDrawTab(&dc, kTab, tab, c.active, &tabs); });
      CDovoControlRenderer& skin = look->m_ctrlTab3D[c.location == CDovoTabWnd::LOCATION_TOP ? 0 : 1];
      EXPECT_EQ(drawn, Draw([&](CDC& dc) { skin.Draw(&dc, kTab, c.frame); }));
      // The frame before has to look different. If a style had two equal pictures, the comparison
      // above would pass even with the wrong frame chosen.
      if (c.hot) {
        EXPECT_NE(drawn, Draw([&](CDC& dc) { skin.Draw(&dc, kTab, c.frame - 1); }));
      }
    }
  }
}

// With m_nType 10 the frame is one lower than with 20: the active hot tab goes from 4 to 3, and
// the plain tab from 0 to -1, which means that nothing is drawn.
TEST_F(TabDrawingTest, FillTabUsesShiftedFramesInOlderStylesAndLeavesAColdTabUnfilled) {
  struct Case {
    int type;
    BOOL active;
    BOOL hot;
    int frame;  // -1: unfilled
  };
  const Case cases[] = {{20, FALSE, FALSE, 0},  {20, FALSE, TRUE, 1}, {20, TRUE, FALSE, 3}, {20, TRUE, TRUE, 4},
                        {10, FALSE, FALSE, -1}, {10, FALSE, TRUE, 0}, {10, TRUE, FALSE, 2}, {10, TRUE, TRUE, 3}};
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const auto blank = Draw([](CDC&) {});
  // The expected pictures hold only the skin or the blank canvas, so any red from this brush would
  // fail the comparison.
  CBrush brush(RGB(200, 0, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " active " << c.active << " hot " << c.hot);
    // Only the type is changed. The skins are still those of the blue style, so both halves of the
    // table can be compared with the same frames.
    look->m_nType = c.type;
    Tabs tabs(0, CDovoTabWnd::LOCATION_BOTTOM);
    const int tab = c.active ? 0 : 1;
    if (c.hot) tabs.SetHighlightedTab(tab);
    const auto drawn = Draw([&](CDC& dc) { look->OnFillTab(&dc, kTab, &brush, tab, c.active, &tabs); });
    if (c.frame < 0) {
      EXPECT_EQ(drawn, blank);
      continue;
    }
    EXPECT_EQ(drawn, Draw([&](CDC& dc) { look->m_ctrlTab3D[1].Draw(&dc, kTab, c.frame); }));
  }
}

// A flat tab is a trapezoid with its right side slanted, so the skin cannot be compared as a whole
// picture. The test samples single points inside, outside and on the slant instead.
TEST_F(TabDrawingTest, FlatTabsAreCutToTheirSlantAndTopTabsKeepTheSlantFreeOfText) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Frames 1 and 2 belong to the tabs, while frame 0 is the back of the whole strip.
  ASSERT_GE(look->m_ctrlTabFlat[0].GetFrameCount(), 3);
  struct Case {
    BOOL active;
    BOOL hot;
    int frame;
  };
  // The active tab and the hot one share frame 2.
  const Case cases[] = {{FALSE, FALSE, 1}, {FALSE, TRUE, 2}, {TRUE, FALSE, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "active " << c.active << " hot " << c.hot);
    Tabs tabs(1);
    const int tab = c.active ? 0 : 1;
    if (c.hot) tabs.SetHighlightedTab(tab);
    const auto drawn = Draw([&](CDC& dc) { look->OnDrawTab(&dc, kTab, tab, c.active, &tabs); });
    const auto skin = Draw([&](CDC& dc) { look->m_ctrlTabFlat[0].Draw(&dc, kTab, c.frame); });
    // Inside the trapezoid the skin shows; past the slant at the top right nothing is drawn.
    const int middle = (kTab.top + kTab.bottom) / 2;
    // The middle row is (3 + 25) / 2 = 14, so the point is (9, 14), well to the left of the slant.
    EXPECT_EQ(PixelAt(drawn, kTab.left + 5, middle), PixelAt(skin, kTab.left + 5, middle));
    // The point (68, 4) is inside the tab's rectangle but beyond the slant, so it has to keep the
    // blank colour.
    EXPECT_EQ(PixelAt(drawn, kTab.right - 2, kTab.top + 1), AsPixel(kBlank));
  }

  // The slant is outlined by the outer pen and, one pixel inside, the inner one.
  const int slantTop = kTab.right - kTab.Height();
  // The value of active is also the index of the pens: 0 for inactive tabs, 1 for the active one.
  for (const BOOL active : {FALSE, TRUE}) {
    LOGPEN outer = {};
    LOGPEN inner = {};
    // GetLogPen returns 0 when it fails. The test has to stop there, since the zeroed LOGPEN would
    // otherwise pass for a black pen.
    ASSERT_NE(look->m_penTabFlatOuter[active].GetLogPen(&outer), 0);
    ASSERT_NE(look->m_penTabFlatInner[active].GetLogPen(&inner), 0);
    Tabs tabs(1);
    const auto drawn = Draw([&](CDC& dc) { look->OnDrawTab(&dc, kTab, active ? 0 : 1, active, &tabs); });
    // The slant spans as much width as the tab has height, so it meets the top edge at x = 70 - 22
    // = 48. The outer pen is looked for at (48, 3) and the inner one at (48, 4).
    EXPECT_EQ(PixelAt(drawn, slantTop, kTab.top), AsPixel(outer.lopnColor)) << active;
    EXPECT_EQ(PixelAt(drawn, slantTop, kTab.top + 1), AsPixel(inner.lopnColor)) << active;
  }

  // Tabs along the bottom take the flipped skin one pixel lower.
  Tabs bottom(1, CDovoTabWnd::LOCATION_BOTTOM);
  const auto drawn = Draw([&](CDC& dc) { look->OnDrawTab(&dc, kTab, 0, TRUE, &bottom); });
  // The same size as kTab, moved from rows 3 to 25 down to rows 4 to 26.
  const CRect lowered(kTab.left, kTab.top + 1, kTab.right, kTab.bottom + 1);
  EXPECT_EQ(PixelAt(drawn, kTab.left + 5, kTab.top + 4),
            PixelAt(Draw([&](CDC& dc) { look->m_ctrlTabFlat[1].Draw(&dc, lowered, 2); }), kTab.left + 5, kTab.top + 4));

  // A label as wide as the tab is centred in what is left of the slant.
  Tabs labelled(1);
  labelled.SetTabTextColor(0, RGB(255, 0, 0));
  // Thirty wide letters do not fit into 66 pixels, so the label has to be cut to the space it is
  // given.
  CString wide(L'W', 30);
  labelled.AddTab(nullptr, wide);
  labelled.SetTabTextColor(2, RGB(255, 0, 0));
  const auto labelDrawn = DrawLabelled([&](CDC& dc) { look->OnDrawTab(&dc, kTab, 2, FALSE, &labelled); });
  // The outer loop runs over x, so the last red pixel found is the one furthest to the right.
  int rightmostRed = -1;
  for (int x = 0; x < kCanvas.cx; x++) {
    for (int y = 0; y < kCanvas.cy; y++) {
      if (PixelAt(labelDrawn, x, y) == AsPixel(RGB(255, 0, 0))) rightmostRed = x;
    }
  }
  // Without this check a label that was not drawn would leave -1 and pass the comparison below.
  ASSERT_GE(rightmostRed, 0) << "no label drawn";
  // The limit is 70 - 22 / 2 = 59, the middle of the slant.
  EXPECT_LT(rightmostRed, kTab.right - kTab.Height() / 2);
}

// The tab's own colour comes first, then the active state, then the hot one. A tab that is both
// active and hot therefore takes the active colour, as the first case shows.
TEST_F(TabDrawingTest, LabelsTakeTheTextColourOfTheTabStateUnlessTheTabHasItsOwn) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  constexpr COLORREF kActive = RGB(255, 0, 0);
  constexpr COLORREF kHot = RGB(0, 255, 0);
  constexpr COLORREF kInactive = RGB(0, 0, 255);
  constexpr COLORREF kOwn = RGB(255, 0, 255);
  // The value that stands for no colour set on the tab, both in the table and in SetTabTextColor.
  constexpr COLORREF kNone = static_cast<COLORREF>(-1);
  // Pure colours written into the look, so that the pixels of a label stand out from the skin
  // behind it.
  look->m_clrTab3DTextActive = look->m_clrTabFlatTextActive = kActive;
  look->m_clrTab3DTextHighlighted = look->m_clrTabFlatTextHighlighted = kHot;
  look->m_clrTab3DTextInactive = look->m_clrTabFlatTextInactive = kInactive;
  struct Case {
    int style;
    BOOL active;
    BOOL hot;
    COLORREF own;
    COLORREF expected;
  };
  const Case cases[] = {{0, TRUE, TRUE, kNone, kActive},     {0, FALSE, TRUE, kNone, kHot},
                        {0, FALSE, FALSE, kNone, kInactive}, {0, FALSE, TRUE, kOwn, kOwn},
                        {1, TRUE, FALSE, kNone, kActive},    {1, FALSE, TRUE, kNone, kHot},
                        {1, FALSE, FALSE, kNone, kInactive}, {1, TRUE, FALSE, kOwn, kOwn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " active " << c.active << " hot " << c.hot);
    Tabs tabs(c.style);
    // This is the third tab, index 2. The window's active tab stays 0, and the look is told the
    // state through the argument c.active.
    const int tab = tabs.AddTab(nullptr, L"WWWW");
    tabs.SetTabTextColor(tab, c.own);
    if (c.hot) tabs.SetHighlightedTab(tab);
    const auto drawn = DrawLabelled([&](CDC& dc) { look->OnDrawTab(&dc, kTab, tab, c.active, &tabs); });
    // The exact number of pixels depends on the font and its smoothing, so the test asks only for
    // more than a handful in the full colour.
    EXPECT_GT(CountOf(drawn, AsPixel(c.expected)), 10);
  }
}

// A flat strip is frame 0 of the flat skin. Other strips get a vertical gradient whose light end
// lies against the content, so it turns round when the tabs move to the bottom.
TEST_F(TabDrawingTest, TabAreaIsTheFlatSkinOrAGradientDarkAlongTheFreeSide) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Without a Windows theme the base look may give both ends one colour.
  look->m_clrBarGradientDark = RGB(40, 60, 90);
  look->m_clrBarGradientLight = RGB(220, 230, 240);
  const CRect area(0, 0, kCanvas.cx, kCanvas.cy);
  Tabs flat(1);
  EXPECT_EQ(Draw([&](CDC& dc) { look->OnEraseTabsArea(&dc, area, &flat); }),
            Draw([&](CDC& dc) { look->m_ctrlTabFlat[0].Draw(&dc, area, 0); }));

  struct Case {
    CDovoTabWnd::Location location;
    int darkRow;
    int lightRow;
  };
  // The rows are the first and last of the canvas, 0 and 29.
  const Case cases[] = {{CDovoTabWnd::LOCATION_TOP, 0, kCanvas.cy - 1},
                        {CDovoTabWnd::LOCATION_BOTTOM, kCanvas.cy - 1, 0}};
  for (const Case& c : cases) {
    Tabs tabs(0, c.location);
    const auto drawn = Draw([&](CDC& dc) { look->OnEraseTabsArea(&dc, area, &tabs); });
    // The gradient steps, so its end rows come near its colours.
    EXPECT_TRUE(Near(PixelAt(drawn, 10, c.darkRow), look->m_clrBarGradientDark)) << c.location;
    EXPECT_TRUE(Near(PixelAt(drawn, 10, c.lightRow), look->m_clrBarGradientLight)) << c.location;
  }
}

// For 3D tabs the look returns FALSE and has to leave the canvas untouched; for flat tabs it
// returns TRUE after filling with the window colour.
TEST_F(TabDrawingTest, ContentAreaIsFilledOnlyUnderFlatTabsWithTheLineBelowTopTabs) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  ASSERT_NE(look->m_clrTabFlatBlack, CLR_DEFAULT);
  const CRect area(0, 0, kCanvas.cx, kCanvas.cy);
  const int height = 10;
  struct Case {
    int style;
    CDovoTabWnd::Location location;
    BOOL filled;
    bool line;
  };
  const Case cases[] = {{0, CDovoTabWnd::LOCATION_TOP, FALSE, false},
                        {1, CDovoTabWnd::LOCATION_TOP, TRUE, true},
                        {1, CDovoTabWnd::LOCATION_BOTTOM, TRUE, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " location " << c.location);
    Tabs tabs(c.style, c.location);
    tabs.SetTabsHeight(height);
    // A canvas of its own and not Draw, because the return value is needed along with the pixels.
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    // Gives the unfilled case a known colour to find afterwards.
    dc.FillSolidRect(area, kBlank);
    BOOL result = FALSE;
    ExpectDcKept(dc, [&] { result = look->OnEraseTabContentArea(&dc, area, &tabs); });
    EXPECT_EQ(result, c.filled);
    const COLORREF expectedBack = c.filled ? dovoGlobalData.m_colorWindow : kBlank;
    EXPECT_EQ(canvas.pixel(5, height + 5), expectedBack);
    // With a tab height of 10 the line is looked for in row 11. Row 15, checked above, lies clear
    // of it and shows the plain fill.
    EXPECT_EQ(canvas.pixel(5, height + 1), c.line ? look->m_clrTabFlatBlack : expectedBack);
  }
}

// Style 8 draws glyph 5 on an idle button even when 3 or 16 is asked for. Only a button under the
// mouse shows the glyph that was passed.
TEST_F(TabDrawingTest, ColourBarTabsShowTheCloseGlyphOnIdleButtonsWhateverWasAsked) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const CRect button(30, 5, 46, 21);
  Tabs tabs(8);
  // The glyph's colour variant depends on the bar face, so it is worked out the same way here and
  // not fixed.
  const int variant = CDovoGlyphImages::GetStateByColor(dovoGlobalData.m_colorBarFace, TRUE);
  const auto close = Draw([&](CDC& dc) { CDovoGlyphImages::DrawCentered(&dc, 5, button, variant); });
  for (const int glyph : {3, 5, 16}) {
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawTabButton(&dc, button, &tabs, glyph, FALSE, FALSE, FALSE); }), close)
        << glyph;
  }
  // Under the mouse the asked glyph shows, on the highlight with its border.
  const auto hot = Draw([&](CDC& dc) { look->OnDrawTabButton(&dc, button, &tabs, 3, TRUE, FALSE, FALSE); });
  EXPECT_NE(hot, close);
  // The flags after the glyph are first the mouse being over the button and then the button being
  // down.
  const auto pressed = Draw([&](CDC& dc) { look->OnDrawTabButton(&dc, button, &tabs, 3, TRUE, TRUE, FALSE); });
  EXPECT_NE(hot, pressed);
  EXPECT_EQ(PixelAt(hot, button.left, button.top), AsPixel(look->m_clrHighlightBorder));
}

// All three channels have to be above 100 for the light grey glyph: 101, 101, 101 is enough, while
// the single 100 in 255, 100, 255 brings back the base one.
TEST_F(TabDrawingTest, IdleGlyphsAreLightGreyOnlyWhenTheTabTextIsLight) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const CRect button(30, 5, 46, 21);
  struct Case {
    COLORREF text;
    int variant;
  };
  const Case cases[] = {{RGB(255, 255, 255), CDovoGlyphImages::kLightGray},
                        {RGB(101, 101, 101), CDovoGlyphImages::kLightGray},
                        {RGB(255, 100, 255), CDovoGlyphImages::kBase},
                        {RGB(0, 0, 0), CDovoGlyphImages::kBase}};
  for (const Case& c : cases) {
    Tabs tabs(0);
    tabs.SetTabTextColor(0, c.text);
    // The look takes the text colour from the tab it is drawing at the moment. The button is drawn
    // on its own here, so the test names that tab itself.
    look->m_nCurrDrawnTab = 0;
    const auto drawn = Draw([&](CDC& dc) { look->OnDrawTabButton(&dc, button, &tabs, 5, FALSE, FALSE, FALSE); });
    // Back to no tab, so that a later button does not take its colour from tab 0.
    look->m_nCurrDrawnTab = -1;
    EXPECT_EQ(drawn, Draw([&](CDC& dc) { CDovoGlyphImages::DrawCentered(&dc, 5, button, c.variant); }))
        << std::hex << c.text;
  }
}

// A result of -1 means that the look names no colour. It comes back for a tab with its own back
// but no text colour, for style 4 without a text colour, and for style 8 even with one.
TEST_F(TabDrawingTest, TabTextColoursFollowTheTabWindowKind) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_clrTabTextActive = RGB(1, 0, 0);
  look->m_clrTabTextInactive = RGB(2, 0, 0);
  constexpr COLORREF kNone = static_cast<COLORREF>(-1);
  constexpr COLORREF kOwnText = RGB(10, 20, 30);
  constexpr COLORREF kOwnBack = RGB(200, 210, 220);
  struct Case {
    const char* name;
    int style;
    COLORREF text;
    COLORREF back;
    BOOL active;
    COLORREF expected;
  };
  const Case cases[] = {{"3D active", 0, kNone, kNone, TRUE, look->m_clrTabTextActive},
                        {"flat inactive", 1, kNone, kNone, FALSE, look->m_clrTabTextInactive},
                        {"own text", 0, kOwnText, kNone, TRUE, kOwnText},
                        {"own back", 0, kNone, kOwnBack, TRUE, kNone},
                        {"style 4", 4, kNone, kNone, TRUE, kNone},
                        {"style 4 own text", 4, kOwnText, kNone, TRUE, kOwnText},
                        {"style 8 own text", 8, kOwnText, kNone, TRUE, kNone}};
  for (const Case& c : cases) {
    Tabs tabs(c.style);
    tabs.SetTabTextColor(1, c.text);
    tabs.SetTabBkColor(1, c.back);
    EXPECT_EQ(look->GetTabTextColor(&tabs, 1, c.active), c.expected) << c.name;
  }
  // A property sheet's strip gets -1 although its tab has a text colour, so the kind of window
  // counts before the tab's own setting.
  CDovoPropSheetTab sheet;
  sheet.AddTab(nullptr, L"");
  sheet.SetTabTextColor(0, kOwnText);
  EXPECT_EQ(look->GetTabTextColor(&sheet, 0, TRUE), kNone);
  Tabs plain(0);
  // This flag is shared by the whole program. EXPECT_EQ does not leave the function when it fails,
  // so the line that clears the flag is reached either way.
  dovoGlobalData.m_highContrastBlack = TRUE;
  EXPECT_EQ(look->GetTabTextColor(&plain, 0, TRUE), kNone);
  dovoGlobalData.m_highContrastBlack = FALSE;
}

// Only OnDrawTab uses the skin for a property sheet. Filling a tab goes to the 2003 look, and the
// strip and frame take the dialog face colours.
TEST_F(TabDrawingTest, PropertySheetStripDrawsItsTabsWithTheSkinButLeavesTheRestToTheBaseLook) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CDovoPropSheetTab sheet;
  sheet.AddTab(nullptr, L"");
  sheet.AddTab(nullptr, L"");
  sheet.SetActiveTab(0);
  // An inactive tab shows frame 0 of the flipped skin, although the test sets no location.
  EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawTab(&dc, kTab, 1, FALSE, &sheet); }),
            Draw([&](CDC& dc) { look->m_ctrlTab3D[1].Draw(&dc, kTab, 0); }));
  // Its labels are in the button text colour, whatever the tab's own colour.
  const int labelled = sheet.AddTab(nullptr, L"WWWW");
  sheet.SetTabTextColor(labelled, RGB(255, 0, 255));
  // Counts pixels in the button text colour. The skin may hold some of that colour itself, so the
  // labelled tab is compared with the unlabelled tab 1 and has to have over 10 more.
  auto textPixels = [&](int tab) {
    const auto drawn = DrawLabelled([&](CDC& dc) { look->OnDrawTab(&dc, kTab, tab, FALSE, &sheet); });
    return CountOf(drawn, AsPixel(dovoGlobalData.m_colorBtnText));
  };
  EXPECT_GT(textPixels(labelled), textPixels(1) + 10);
  CBrush brush(RGB(200, 0, 0));
  // Naming the class in the call gets round the virtual override, so the second picture is what
  // the base look draws by itself.
  EXPECT_EQ(Draw([&](CDC& dc) { look->OnFillTab(&dc, kTab, &brush, 1, FALSE, &sheet); }),
            Draw([&](CDC& dc) { look->CDovoVisualManager2003::OnFillTab(&dc, kTab, &brush, 1, FALSE, &sheet); }));
  const CRect area(0, 0, kCanvas.cx, kCanvas.cy);
  // The strip of a dialog takes the button face.
  EXPECT_EQ(Draw([&](CDC& dc) { look->OnEraseTabsArea(&dc, area, &sheet); }),
            Draw([&](CDC& dc) { dc.FillRect(area, &dovoGlobalData.m_brushFace); }));

  const TabFrameColours colours = TabFrameColoursOf(*look, sheet);
  EXPECT_EQ(colours.face, dovoGlobalData.m_colorFace);
  EXPECT_EQ(colours.black, dovoGlobalData.m_colorBtnText);
  // The brushes are compared by address: the look has to hand out the shared brush, not one of the
  // same colour.
  EXPECT_EQ(colours.faceBrush, &dovoGlobalData.m_brushFace);
}

// The 3D set has a face but no black, and the flat set has both. Each colour falls back on its
// own, so a missing black does not discard the face beside it.
TEST_F(TabDrawingTest, FrameColoursTakeTheStyleSetOfTheTabKindWhereItIsSet) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_clrTab3DFace = RGB(1, 1, 1);
  look->m_clrTab3DBlack = CLR_DEFAULT;
  look->m_clrTabFlatFace = RGB(2, 2, 2);
  look->m_clrTabFlatBlack = RGB(3, 3, 3);
  struct Case {
    int style;
    COLORREF face;
    COLORREF black;
  };
  // CLR_DEFAULT for the 3D black gives way to the global bar text, while the flat black of 3, 3, 3
  // is taken as it is.
  const Case cases[] = {{0, RGB(1, 1, 1), dovoGlobalData.m_colorBarText}, {1, RGB(2, 2, 2), RGB(3, 3, 3)}};
  for (const Case& c : cases) {
    Tabs tabs(c.style);
    const TabFrameColours colours = TabFrameColoursOf(*look, tabs);
    EXPECT_EQ(colours.face, c.face) << c.style;
    EXPECT_EQ(colours.black, c.black) << c.style;
    EXPECT_EQ(colours.faceBrush, &dovoGlobalData.m_brushBarFace) << c.style;
  }
}

// The base look is the 2003 one, itself the XP and classic drawing in the first two cases.
TEST_F(TabDrawingTest, WithoutTheStyleInForceTabsAreLeftToTheBaseLook) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Each row points at a BOOL in the global data or in the look, so one loop can force all three
  // conditions and undo them.
  struct Case {
    const char* name;
    BOOL* field;
    BOOL value;
  };
  const Case cases[] = {{"8 bits", &dovoGlobalData.m_bitsPerPixel, 8},
                        {"high contrast", &dovoGlobalData.m_highContrastWhite, TRUE},
                        {"unloaded", &look->m_bLoaded, FALSE}};
  CBrush brush(RGB(200, 0, 0));
  const CRect area(0, 0, kCanvas.cx, kCanvas.cy);
  Tabs tabs(0);
  // A hot tab is one the style would fill with a skin frame, so a look that missed the condition
  // would differ from the base.
  tabs.SetHighlightedTab(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back at the end of each pass, so that only one condition is in force at a time and none
    // is left for other tests.
    const BOOL saved = *c.field;
    *c.field = c.value;
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnFillTab(&dc, kTab, &brush, 1, FALSE, &tabs); }),
              Draw([&](CDC& dc) { look->CDovoVisualManager2003::OnFillTab(&dc, kTab, &brush, 1, FALSE, &tabs); }));
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnEraseTabsArea(&dc, area, &tabs); }),
              Draw([&](CDC& dc) { look->CDovoVisualManager2003::OnEraseTabsArea(&dc, area, &tabs); }));
    EXPECT_EQ(look->GetTabCloseButtonShift(&tabs), 0);
    *c.field = saved;
  }
}

// The shift applies only where the style draws the tab. An own back colour on the tab, or style 6,
// brings it to 0.
TEST_F(TabDrawingTest, CloseBoxesMoveLeftByHalfTheSlantOrHalfTheSkinSide) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  Tabs flat(1);
  // Tabs sets a height of 22; this replaces it, because the shift of a flat tab depends on the
  // height.
  flat.SetTabsHeight(21);
  EXPECT_EQ(look->GetTabCloseButtonShift(&flat), 8);
  Tabs threeD(0);
  // Half the skin's right side in whole pixels, so an odd width is rounded down.
  EXPECT_EQ(look->GetTabCloseButtonShift(&threeD), look->m_ctrlTab3D[0].GetParams().m_rectSides.right / 2);
  Tabs coloured(0);
  // Tab 0 is the active one, and its colour alone is enough to take the shift away.
  coloured.SetTabBkColor(0, RGB(9, 9, 9));
  EXPECT_EQ(look->GetTabCloseButtonShift(&coloured), 0);
  Tabs rounded(6);
  EXPECT_EQ(look->GetTabCloseButtonShift(&rounded), 0);
}

}  // namespace
