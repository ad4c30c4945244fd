/*
 * Checks the borders of popup windows and the frames and backgrounds of the buttons on them. Plain
 * borders are read from a canvas by pixel; the rounded one is also recorded as shapes, since exact
 * boxes and corner sizes are hard to tell from pixels. The erase test uses a real parent window
 * with its own paint code, because the button's background has to come from there.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoButton.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfGeometryRecording.h"
#include "ui/looks/classic/tests/StateButton.h"

namespace {

using ClassicPopupWindowTest = ClassicLookTest;

// The outer frame is on the rectangle's edge, 0 to 39 across and 0 to 29 down, and the inner one a
// pixel further in. From (2, 2) on nothing is painted.
TEST_F(ClassicPopupWindowTest, TheBorderIsTwoRaisedFrames) {
  ClassicCanvas canvas;
  m_look->OnDrawPopupWindowBorder(canvas.DC(), CRect(0, 0, 40, 30));
  EXPECT_EQ(kBarLight, canvas.At(0, 0));
  EXPECT_EQ(kBarLight, canvas.At(0, 28));
  EXPECT_EQ(kBarDarkShadow, canvas.At(39, 29));
  EXPECT_EQ(kBarDarkShadow, canvas.At(20, 29));
  EXPECT_EQ(kBarHighlight, canvas.At(1, 1));
  EXPECT_EQ(kBarShadow, canvas.At(38, 28));
  EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(2, 2));
}

TEST_F(ClassicPopupWindowTest, TheRoundedBorderIsTwoHollowRoundRectanglesOneInsideTheOther) {
  const auto shapes = EmfGeometryRecording([&](CDC& dc) {
                        m_look->OnDrawPopupWindowRoundedBorder(&dc, CRect(0, 0, 60, 40), 8);
                      }).roundRects;
  ASSERT_EQ(2u, shapes.size());
  // A metafile keeps the box with its right and bottom edges included.
  EXPECT_EQ(CRect(0, 0, 59, 39), shapes[0].box);
  // For the radius 8 passed in, the outer shape has corners of 9 and the inner one of 8, so the
  // curves shrink along with the boxes.
  EXPECT_EQ(CSize(9, 9), shapes[0].corner);
  EXPECT_EQ(kBarShadow, shapes[0].pen);
  EXPECT_EQ(CRect(1, 1, 58, 38), shapes[1].box);
  EXPECT_EQ(CSize(8, 8), shapes[1].corner);
  EXPECT_EQ(kBarLight, shapes[1].pen);
  EXPECT_TRUE(shapes[0].hollow && shapes[1].hollow);

  ClassicCanvas canvas;
  m_look->OnDrawPopupWindowRoundedBorder(canvas.DC(), CRect(0, 0, 40, 30), 8);
  EXPECT_EQ(kBarShadow, canvas.At(20, 0));
  EXPECT_EQ(kBarLight, canvas.At(20, 1));
  // The rounding leaves the corner pixel free, and a hollow shape leaves the middle free.
  EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(0, 0));
  EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(20, 15));
}

// A pushed button with the mouse elsewhere stays raised; it takes both flags to sink it. In high
// contrast a sunken button gets a single frame in the selection colour and no inner one, while a
// raised button looks as usual.
TEST_F(ClassicPopupWindowTest, AButtonIsSunkenOnlyWhilePushedUnderTheMouse) {
  constexpr COLORREF kNone = ClassicCanvas::kPaper;
  const struct {
    const char* name;
    BOOL pushed, highlighted, highContrast;
    COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
  } cases[] = {
      {"normal", FALSE, FALSE, FALSE, kBarLight, kBarDarkShadow, kBarHighlight, kBarShadow},
      {"hot", FALSE, TRUE, FALSE, kBarLight, kBarDarkShadow, kBarHighlight, kBarShadow},
      {"pushed outside", TRUE, FALSE, FALSE, kBarLight, kBarDarkShadow, kBarHighlight, kBarShadow},
      {"pushed", TRUE, TRUE, FALSE, kBarDarkShadow, kBarLight, kBarShadow, kBarHighlight},
      {"pushed, high contrast", TRUE, TRUE, TRUE, kSelection, kSelection, kNone, kNone},
      {"normal, high contrast", FALSE, FALSE, TRUE, kBarLight, kBarDarkShadow, kBarHighlight, kBarShadow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    StateButton button(c.pushed, c.highlighted);
    ClassicCanvas canvas;
    m_look->OnDrawPopupWindowButtonBorder(canvas.DC(), CRect(5, 5, 25, 20), &button);
    // For CRect(5, 5, 25, 20) the outer frame's corners are (5, 5) and (24, 19), the inner ones
    // (6, 6) and (23, 18).
    EXPECT_EQ(c.outerTopLeft, canvas.At(5, 5));
    EXPECT_EQ(c.outerBottomRight, canvas.At(24, 19));
    EXPECT_EQ(c.innerTopLeft, canvas.At(6, 6));
    EXPECT_EQ(c.innerBottomRight, canvas.At(23, 18));
    EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(7, 7));
  }
}

TEST_F(ClassicPopupWindowTest, AButtonIsErasedWithItsParentsBackgroundAtItsOwnOffset) {
  constexpr COLORREF kParentColour = RGB(12, 34, 56);
  // The parent paints a dark square at its own (30, 20): the button at (25, 15) shows it at (5, 5).
  wintest::TestWindow parent(SIZE{80, 60}, [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message != WM_ERASEBKGND) return ::DefWindowProcW(window, message, wParam, lParam);
    // WM_ERASEBKGND carries the DC to paint on in wParam. Here that is how the parent's background
    // gets onto the button's canvas.
    const HDC dc = reinterpret_cast<HDC>(wParam);
    // ExtTextOut with ETO_OPAQUE and no text just fills the rectangle with the background colour.
    // The mark is a single pixel, so its neighbour at (6, 6) on the button must show the parent's
    // colour.
    const RECT whole{0, 0, 80, 60}, mark{30, 20, 31, 21};
    ::SetBkColor(dc, kParentColour);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &whole, nullptr, 0, nullptr);
    ::SetBkColor(dc, RGB(0, 0, 0));
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &mark, nullptr, 0, nullptr);
    // A nonzero result tells the sender that the background has been erased.
    return 1;
  });
  wintest::TestWindow child(parent.handle(), RECT{25, 15, 45, 35});
  CWnd parentWnd;
  parentWnd.Attach(parent.handle());
  StateButton button(FALSE, FALSE);
  button.Attach(child.handle());
  ClassicCanvas canvas;
  m_look->OnErasePopupWindowButton(canvas.DC(), CRect(0, 0, 20, 20), &button);
  EXPECT_EQ(kParentColour, canvas.At(0, 0));
  EXPECT_EQ(RGB(0, 0, 0), canvas.At(5, 5));
  EXPECT_EQ(kParentColour, canvas.At(6, 6));
  EXPECT_EQ(CPoint(0, 0), canvas.DC()->GetWindowOrg());
  // A CWnd that still holds a handle when it is destroyed destroys the window as well. Detached,
  // the wrappers leave that to the test windows, which were declared earlier and end later.
  button.Detach();
  parentWnd.Detach();

  ClassicCanvas untouched;
  // Without a button there is no parent to ask, and the call must return without painting.
  m_look->OnErasePopupWindowButton(untouched.DC(), CRect(0, 0, 20, 20), nullptr);
  EXPECT_TRUE(untouched.IsBlank());
}

}  // namespace
