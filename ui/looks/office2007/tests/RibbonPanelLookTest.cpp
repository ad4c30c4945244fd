/*
 * Checks the caption text of ribbon panels and the launch button in their corner. The caption
 * tests let the look draw a name, then draw the same name with plain DrawText into a rectangle
 * worked out by hand and compare the canvases, or count pixels of the text colours. The launch
 * test reads single pixels and has FrameOracle turn them back into the skin image and frame they
 * came from, then repeats the states with a strip of solid colours. Colours and strips are set on
 * the look before each draw.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/SamePixels.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"

namespace {

constexpr SIZE kCanvas = {80, 50};

class LaunchPanel : public CDovoRibbonPanel {
 public:
  // The button gets its ID and rectangle directly, because the test draws the caption without
  // laying the panel out.
  LaunchPanel(LPCTSTR name, const CRect& launch) : CDovoRibbonPanel(name) {
    m_btnLaunch.m_nID = 100;
    m_btnLaunch.SetRect(launch);
  }
};

// The panel's name drawn as DrawText draws it into rect, in the DC's font.
wintest::MemoryCanvas NameDrawnInto(const CString& name, const CRect& rect, COLORREF colour) {
  wintest::MemoryCanvas canvas(kCanvas);
  ::SetTextColor(canvas.dc(), colour);
  // DrawText takes a writable rectangle, so it gets a copy of the const one.
  CRect drawn = rect;
  ::DrawTextW(canvas.dc(), name, -1, &drawn, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  return canvas;
}

// A name whose width in the canvas's font is even, so that one pixel less
// of an even width moves it.
CString NameOfEvenWidth() {
  wintest::MemoryCanvas canvas(kCanvas);
  for (LPCTSTR name : {L"Font", L"Clipboard", L"Editing", L"Paragraph", L"Styles"}) {
    SIZE size;
    ::GetTextExtentPoint32W(canvas.dc(), name, lstrlenW(name), &size);
    // Why parity matters: a name 20 wide centred in 58 pixels starts at 19, in 57 at 18. A name 21
    // wide starts at 18 in both, and the lost pixel would not show.
    if (size.cx % 2 == 0) return name;
  }
  // Empty when each candidate is odd in this font. The caller asserts on that, so the test stops
  // instead of comparing captions without text.
  return L"";
}

TEST(RibbonPanelLookTest, TheCaptionCentresTheNameOnAWholePixel) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  const CString name = NameOfEvenWidth();
  ASSERT_FALSE(name.IsEmpty());
  constexpr COLORREF kText = RGB(0, 0, 200), kTextHighlighted = RGB(200, 0, 0);
  look->m_clrRibbonPanelCaptionText = kText;
  look->m_clrRibbonPanelCaptionTextHighlighted = kTextHighlighted;
  struct Case {
    const char* name;
    CRect caption;
    BOOL highlighted;
    CRect expected;
    CRect wrong;  // one pixel off: where the name must not be
  };
  // The name's rectangle is the caption less one pixel at each side and two at the bottom. For
  // 4..64 that gives 5..63, an even width of 58, which drops one more pixel to end at 62. For
  // 4..65 it gives 5..64, 59 wide, and stays. The second wrong rectangle is a pixel too low
  // instead of too wide.
  const Case cases[] = {
      {"even width loses its last pixel", CRect(4, 30, 64, 46), FALSE, CRect(5, 30, 62, 44), CRect(5, 30, 63, 44)},
      {"odd width keeps it", CRect(4, 30, 65, 46), TRUE, CRect(5, 30, 64, 44), CRect(5, 31, 64, 45)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoRibbonPanel panel(name);
    panel.m_bIsHighlighted = test.highlighted;
    wintest::MemoryCanvas canvas(kCanvas);
    look->OnDrawRibbonPanelCaption(CDC::FromHandle(canvas.dc()), &panel, test.caption);
    const COLORREF colour = test.highlighted ? kTextHighlighted : kText;
    EXPECT_TRUE(SamePixels(canvas, NameDrawnInto(name, test.expected, colour)));
    EXPECT_FALSE(SamePixels(canvas, NameDrawnInto(name, test.wrong, colour)));
  }
}

TEST(RibbonPanelLookTest, ALaunchButtonEndsTheCaptionAndItMovesUpAndLeft) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  look->m_clrRibbonPanelCaptionText = RGB(0, 0, 200);
  // The button starts at 50, so the name has to end at 48. Its rectangle also starts at 4, where a
  // caption without a button starts at 5.
  const LaunchPanel panel(L"Font", CRect(50, 32, 64, 46));
  wintest::MemoryCanvas canvas(kCanvas);
  look->OnDrawRibbonPanelCaption(CDC::FromHandle(canvas.dc()), const_cast<LaunchPanel*>(&panel), CRect(4, 30, 64, 46));
  EXPECT_TRUE(SamePixels(canvas, NameDrawnInto(L"Font", CRect(4, 30, 48, 44), RGB(0, 0, 200))));
}

TEST(RibbonPanelLookTest, AScenicPanelTakesThePanelTextColoursWhileTheLookSaysSo) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  constexpr COLORREF kCaptionText = RGB(0, 0, 200), kPanelText = RGB(0, 150, 0);
  look->m_clrRibbonPanelCaptionText = kCaptionText;
  look->m_clrRibbonPanelText = kPanelText;
  const CRect caption(4, 30, 65, 46);
  for (const BOOL scenicText : {TRUE, FALSE}) {
    SCOPED_TRACE(scenicText ? "scenic caption text" : "caption text");
    look->m_bScenicPanelCaptionText = scenicText;
    CDovoRibbonPanel panel(L"Font");
    panel.m_bScenicLook = TRUE;
    wintest::MemoryCanvas canvas(kCanvas);
    look->OnDrawRibbonPanelCaption(CDC::FromHandle(canvas.dc()), &panel, caption);
    const RECT all = {0, 0, kCanvas.cx, kCanvas.cy};
    // Exact colours are counted: the chosen one must fill at least one pixel and the other must
    // not appear at all, so a mix of both fails too.
    EXPECT_GT(canvas.countPixels(scenicText ? kPanelText : kCaptionText, all), 0);
    EXPECT_EQ(canvas.countPixels(scenicText ? kCaptionText : kPanelText, all), 0);
  }
}

TEST(RibbonPanelLookTest, NoCaptionForANamelessPanelOrTheApplicationMenu) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  CDovoRibbonPanel nameless;
  CDovoRibbonMainPanel applicationMenu;
  const wintest::MemoryCanvas blank(kCanvas);
  // The cast gives both list entries the same pointer type, which the initializer list needs.
  for (CDovoRibbonPanel* panel : {&nameless, static_cast<CDovoRibbonPanel*>(&applicationMenu)}) {
    wintest::MemoryCanvas canvas(kCanvas);
    look->OnDrawRibbonPanelCaption(CDC::FromHandle(canvas.dc()), panel, CRect(4, 30, 64, 46));
    EXPECT_TRUE(SamePixels(canvas, blank));
  }
}

// Three images of solid colours, 8 x 8 each.
void MakeThreeImageStrip(CDovoToolBarImages& strip, const COLORREF (&colours)[3]) {
  BITMAPINFO info = {};
  // The negative height makes the bitmap top-down, so row y starts at pixel y * 24. At 32 bits a
  // pixel the rows have no padding.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 24, -8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 24; ++x) {
      const COLORREF c = colours[x / 8];
      // A DIB pixel holds red in the high colour byte while COLORREF holds it in the low one, so
      // the channels are swapped: RGB(200, 0, 0) becomes 0xFFC80000. Column 17 falls in image 17 /
      // 8 = 2.
      pixels[y * 24 + x] = 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
  }
  strip.Clear();
  // The image size is set before the bitmap is added, so that its 24 pixels count as three images;
  // the caller asserts that number.
  strip.SetImageSize(CSize(8, 8));
  strip.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
}

struct LaunchState {
  const char* name;
  BOOL hot, pressed, disabled;
};
// The order matters: the tables of expected images in the test below are read with the same index.
const LaunchState kLaunchStates[] = {{"idle", FALSE, FALSE, FALSE},          {"hot", TRUE, FALSE, FALSE},
                                     {"hot and pressed", TRUE, TRUE, FALSE}, {"pressed, not hot", FALSE, TRUE, FALSE},
                                     {"disabled", FALSE, FALSE, TRUE},       {"disabled and hot", TRUE, FALSE, TRUE}};

COLORREF DrawLaunch(CDovoVisualManager2007& look, wintest::MemoryCanvas& canvas, const LaunchState& state,
                    const CRect& rect) {
  CDovoRibbonPanel panel(L"Font");
  CDovoRibbonLaunchButton button;
  button.SetRect(rect);
  button.m_bIsHighlighted = state.hot;
  button.m_bIsPressed = state.pressed;
  button.m_bIsDisabled = state.disabled;
  look.OnDrawRibbonLaunchButton(CDC::FromHandle(canvas.dc()), &button, &panel);
  // For the test's rectangle, 10..25 by 10..24, this is (17, 17), a point the icon covers. The
  // canvas stays with the caller, who can read further pixels from it.
  const CPoint middle = rect.CenterPoint();
  return canvas.pixel(middle.x, middle.y);
}

TEST(RibbonPanelLookTest, ALaunchIconShowsItsDisabledImageOnlyInAStripOfFour) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  ASSERT_EQ(look->m_RibbonBtnLaunchIcon.GetCount(), 4);
  const CRect rect(10, 10, 25, 24);
  // The tables differ in the two disabled states: with four images they show image 3, with three
  // they fall back to image 0, hot or not. Pressed counts only together with hot.
  const int fourImages[] = {0, 1, 2, 0, 3, 3};
  const int threeImages[] = {0, 1, 2, 0, 0, 0};
  for (size_t i = 0; i < std::size(kLaunchStates); ++i) {
    SCOPED_TRACE(kLaunchStates[i].name);
    wintest::MemoryCanvas canvas(kCanvas);
    const COLORREF icon = DrawLaunch(*look, canvas, kLaunchStates[i], rect);
    EXPECT_EQ(oracle.Decode(icon), (FrameOracle::Part{"RB_BTN_LAUNCH_ICON", fourImages[i], 4}));
    // The button under the icon takes the same frame, one pixel short at the right and bottom.
    EXPECT_EQ(oracle.Decode(canvas.pixel(rect.left, rect.top)).frame, fourImages[i]);
    // With right at 25 and bottom at 24, the button's last painted pixel is (23, 22), and (24, 23)
    // keeps the black of the empty canvas.
    EXPECT_EQ(oracle.Decode(canvas.pixel(rect.right - 2, rect.bottom - 2)).image, "RB_BTN_LAUNCH");
    EXPECT_EQ(canvas.pixel(rect.right - 1, rect.bottom - 1), RGB(0, 0, 0));
  }
  const COLORREF colours[3] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};
  // The strip is replaced inside the look itself, so the four-image checks have to come first.
  MakeThreeImageStrip(look->m_RibbonBtnLaunchIcon, colours);
  ASSERT_EQ(look->m_RibbonBtnLaunchIcon.GetCount(), 3);
  for (size_t i = 0; i < std::size(kLaunchStates); ++i) {
    SCOPED_TRACE(kLaunchStates[i].name);
    wintest::MemoryCanvas canvas(kCanvas);
    EXPECT_EQ(DrawLaunch(*look, canvas, kLaunchStates[i], rect), colours[threeImages[i]]);
  }
}

}  // namespace
