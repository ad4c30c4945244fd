/*
 * Checks how a look paints header items: background, border, pressed offset, filter bar fill and
 * sort arrow. Headers are mostly bare objects whose flags choose the colours; a real window is
 * attached only where a window style matters. The sort arrow is tested both with the plain look
 * and with a scripted HEADER theme, whose recorded calls show the part, state and rectangle asked
 * for. Win7Plus sets which side of the Windows 7 boundary a case runs on.
 */
#include <gtest/gtest.h>
#include <vssym32.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/core/tests/Win7Plus.h"

namespace {

using HeaderCtrlTest = ClassicLookTest;

const CRect kItem(10, 5, 60, 25);

class Header : public CDovoHeaderCtrl {
 public:
  // Sets the two flags directly, so no dialog or window has to exist for the look to choose its
  // colours.
  Header(BOOL inDialog, BOOL lookStyle) {
    m_bIsDlgControl = inDialog;
    m_bVisualManagerStyle = lookStyle;
  }
};

// The look's own headers outside dialogs take bar colours, the others button colours.
TEST_F(HeaderCtrlTest, ItemsTakeTheirHeadersColoursAndAPressedOneComesBackOnePixelSmallerAtLeftAndTop) {
  Header look(FALSE, TRUE), inDialog(TRUE, TRUE), plain(FALSE, FALSE);
  struct Case {
    const char* name;
    CDovoHeaderCtrl* ctrl;
    BOOL pressed;
    COLORREF background, topLeft, bottomRight;
    CRect after;
  };
  // A pressed border moves the left and top edges by one, from (10, 5, 60, 25) to (11, 6, 60, 25),
  // which shifts the content drawn into the rectangle afterwards.
  const CRect shrunk(kItem.left + 1, kItem.top + 1, kItem.right, kItem.bottom);
  // Bar colours need both the look's style and a header outside a dialog; a null control counts as
  // such a header. Pressing turns the top and left edge to the shadow colour, so all four edges
  // match.
  const Case cases[] = {
      {"look", &look, FALSE, kBarFace, kBarHighlight, kBarShadow, kItem},
      {"look pressed", &look, TRUE, kBarFace, kBarShadow, kBarShadow, shrunk},
      {"no control", nullptr, TRUE, kBarFace, kBarShadow, kBarShadow, shrunk},
      {"in dialog", &inDialog, FALSE, kFace, kBtnHighlight, kShadow, kItem},
      {"in dialog pressed", &inDialog, TRUE, kFace, kShadow, kShadow, shrunk},
      {"without the look's style", &plain, FALSE, kFace, kBtnHighlight, kShadow, kItem},
  };
  for (const Case& c : cases) {
    ClassicCanvas background(70, 30);
    m_look->OnFillHeaderCtrlBackground(c.ctrl, background.DC(), kItem);
    EXPECT_EQ(background.At(kItem.left, kItem.top), c.background) << c.name;
    EXPECT_EQ(background.At(kItem.right - 1, kItem.bottom - 1), c.background) << c.name;
    EXPECT_EQ(background.At(kItem.right, kItem.bottom), ClassicCanvas::kPaper) << c.name;

    // The border gets a canvas of its own, so that the last probe can show it leaves the inside
    // unpainted.
    ClassicCanvas canvas(70, 30);
    // The call changes the rectangle it is given, so it works on a copy and kItem stays usable for
    // the probes.
    CRect rect = kItem;
    m_look->OnDrawHeaderCtrlBorder(c.ctrl, canvas.DC(), rect, c.pressed, TRUE);
    EXPECT_EQ(rect, c.after) << c.name;
    EXPECT_EQ(canvas.At(kItem.left, kItem.top + 5), c.topLeft) << c.name;
    EXPECT_EQ(canvas.At(kItem.left + 5, kItem.top), c.topLeft) << c.name;
    EXPECT_EQ(canvas.At(kItem.right - 1, kItem.top + 5), c.bottomRight) << c.name;
    EXPECT_EQ(canvas.At(kItem.left + 5, kItem.bottom - 1), c.bottomRight) << c.name;
    EXPECT_EQ(canvas.At(kItem.left + 5, kItem.top + 5), ClassicCanvas::kPaper) << c.name;
  }
}

TEST_F(HeaderCtrlTest, FilterBarItemIsFilledWithTheButtonFaceInsideItsFrame) {
  wintest::TestWindow parent(SIZE{100, 40}, {}, WS_OVERLAPPEDWINDOW);
  for (DWORD style : {DWORD{0}, DWORD{HDS_FILTERBAR}}) {
    // The filter bar is a window style, so unlike the other tests this one needs a header with a
    // window behind it.
    wintest::TestWindow window(parent.handle(), {0, 0, 80, 30}, {}, WS_CHILD | style);
    Header header(FALSE, TRUE);
    header.Attach(window.handle());
    ClassicCanvas canvas(70, 30);
    CRect rect = kItem;
    m_look->OnDrawHeaderCtrlBorder(&header, canvas.DC(), rect, FALSE, FALSE);
    // Detached before the end of the loop body, because the header's destructor would otherwise
    // destroy a window that the TestWindow owns.
    header.Detach();
    EXPECT_EQ(canvas.At(kItem.left + 5, kItem.top + 5), style != 0 ? kFace : ClassicCanvas::kPaper) << style;
    EXPECT_EQ(canvas.At(kItem.left, kItem.top + 5), kBarHighlight) << style;
  }
}

TEST_F(HeaderCtrlTest, SortArrowIsTheStandardGlyphWithoutTheHeaderTheme) {
  // With Windows 7 behaviour on, only the lack of a header theme is left as the reason for the
  // standard glyph.
  Win7Plus win7(TRUE);
  CRect rect(20, 5, 30, 15);
  ClassicCanvas up(50, 20), down(50, 20);
  m_look->OnDrawHeaderCtrlSortArrow(nullptr, up.DC(), rect, TRUE);
  m_look->OnDrawHeaderCtrlSortArrow(nullptr, down.DC(), rect, FALSE);
  EXPECT_FALSE(up.IsBlank());
  EXPECT_FALSE(down.IsBlank());
  // One differing pixel is enough to show that the direction flag reaches the glyph; its shape is
  // not pinned.
  bool differ = false;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 50; ++x) differ = differ || up.At(x, y) != down.At(x, y);
  }
  EXPECT_TRUE(differ);
  EXPECT_EQ(rect, CRect(20, 5, 30, 15));
}

TEST_F(HeaderCtrlTest, SortArrowTakesTheHeaderThemesArrowFromWindows7On) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"HEADER"});
  ScriptedThemeLook<CDovoVisualManager> look(TRUE);
  struct Case {
    BOOL win7, up;
    CRect rect;
    std::vector<ScriptedThemeCall> calls;
  };
  // The theme's arrow wants a width of half as much again as its height.
  const Case cases[] = {
      {TRUE, TRUE, CRect(20, 5, 30, 15), {{L"HEADER", HP_HEADERSORTARROW, HSAS_SORTEDUP, CRect(13, 5, 37, 15)}}},
      {TRUE, FALSE, CRect(10, 5, 40, 15), {{L"HEADER", HP_HEADERSORTARROW, HSAS_SORTEDDOWN, CRect(10, 5, 40, 15)}}},
      {FALSE, TRUE, CRect(20, 5, 30, 15), {}},
  };
  for (const Case& c : cases) {
    Win7Plus win7(c.win7);
    // Calls pile up in the shared script, so each case starts from an empty list.
    script.calls.clear();
    ClassicCanvas canvas(50, 20);
    CRect rect = c.rect;
    look.OnDrawHeaderCtrlSortArrow(nullptr, canvas.DC(), rect, c.up);
    // Stops the test on a mismatch, since the loop below indexes both lists by the expected size.
    ASSERT_EQ(script.calls.size(), c.calls.size()) << c.win7 << c.up;
    for (size_t i = 0; i < c.calls.size(); ++i) {
      EXPECT_EQ(script.calls[i].themeClass, c.calls[i].themeClass);
      EXPECT_EQ(script.calls[i].part, c.calls[i].part);
      EXPECT_EQ(script.calls[i].state, c.calls[i].state);
      EXPECT_EQ(script.calls[i].rect, c.calls[i].rect);
    }
    // Both sides are booleans: the top centre pixel, (25, 5) in the first case, has the theme's
    // fill exactly when a theme call was expected. The check after it makes sure that the case
    // without a theme still draws an arrow.
    EXPECT_EQ(canvas.At((c.rect.left + c.rect.right) / 2, c.rect.top) == ScriptedTheme::kFill, !c.calls.empty());
    EXPECT_FALSE(canvas.IsBlank());
  }
}

}  // namespace
