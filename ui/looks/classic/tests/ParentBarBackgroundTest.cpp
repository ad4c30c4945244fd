/*
 * Checks that a child window lying on a bar can be painted with the part of the bar behind it. The
 * tests call OnFillParentBarBackground on a MarkingBarLook, whose own OnFillBarBackground records
 * its arguments and paints a plain colour with one marked pixel. Where that pixel lands on the
 * child's canvas shows whether the drawing was shifted by the child's position. ChildOn supplies
 * the real parent and child windows for this.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDialogBar.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

constexpr COLORREF kBarColour = RGB(70, 80, 90);
constexpr COLORREF kMark = RGB(0, 0, 0);
// The child lies at (30, 20) of its parent; the bar marks its own (35, 25).
constexpr RECT kChildBounds{30, 20, 50, 40};
// Seen from the child this is (35 - 30, 25 - 20) = (5, 5).
constexpr POINT kMarkInBar{35, 25};

// A bar background that shows where it was drawn from: one pixel marks a point of the bar.
class MarkingBarLook : public PlainClassicLook {
 public:
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea) override {
    // Keeps what the base look passed on, so that a test can check the bar, both rectangles and
    // the flag after the call.
    filledBar = pBar;
    client = rectClient;
    clip = rectClip;
    nonClient = bNCArea;
    pDC->FillSolidRect(rectClient, kBarColour);
    pDC->SetPixel(kMarkInBar, kMark);
  }
  CDovoBaseControlBar* filledBar = nullptr;
  CRect client, clip;
  // Starts as TRUE so that a later FALSE proves the call was made with that value.
  BOOL nonClient = TRUE;
};

// A parent window of class Parent with one child control at kChildBounds.
template <typename Parent>
class ChildOn {
 public:
  ChildOn() : m_window(SIZE{80, 60}), m_childWindow(m_window.handle(), kChildBounds) {
    parent.Attach(m_window.handle());
    child.Attach(m_childWindow.handle());
  }
  // The wrappers give up their handles before any member is destroyed. Members go in reverse order
  // of declaration, so the test windows end first, the child before its parent.
  ~ChildOn() {
    child.Detach();
    parent.Detach();
  }
  Parent parent;
  CWnd child;

 private:
  wintest::TestWindow m_window;
  wintest::TestWindow m_childWindow;
};

using ClassicParentBarBackgroundTest = ClassicLookTest;

TEST_F(ClassicParentBarBackgroundTest, AChildOnABarShowsThePartOfTheBarBehindIt) {
  MarkingBarLook look;
  ChildOn<CDovoControlBar> on;
  ClassicCanvas canvas;
  EXPECT_TRUE(look.OnFillParentBarBackground(&on.child, canvas.DC()));
  EXPECT_EQ(&on.parent, look.filledBar);
  CRect barClient;
  on.parent.GetClientRect(barClient);
  EXPECT_EQ(barClient, look.client);
  EXPECT_EQ(barClient, look.clip);
  EXPECT_FALSE(look.nonClient);
  EXPECT_EQ(kBarColour, canvas.At(0, 0));
  EXPECT_EQ(kMark, canvas.At(kMarkInBar.x - kChildBounds.left, kMarkInBar.y - kChildBounds.top));
  // The last pixel of the 20 x 20 child is covered as well.
  EXPECT_EQ(kBarColour, canvas.At(19, 19));
  // The shift of the origin must be undone, or whatever the caller draws next on this DC would be
  // displaced.
  EXPECT_EQ(CPoint(0, 0), canvas.DC()->GetWindowOrg());
}

TEST_F(ClassicParentBarBackgroundTest, AClipRectangleLimitsThePaintAndIsGoneAfterwards) {
  MarkingBarLook look;
  ChildOn<CDovoControlBar> on;
  ClassicCanvas canvas;
  // The clip is in the child's coordinates and leaves out its right and bottom edges: (2, 2) is
  // painted, (8, 8) is not. The mark at (5, 5) shows that clipping does not move the background.
  CRect clip(2, 2, 8, 8);
  EXPECT_TRUE(look.OnFillParentBarBackground(&on.child, canvas.DC(), clip));
  EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(1, 1));
  EXPECT_EQ(kBarColour, canvas.At(2, 2));
  EXPECT_EQ(kMark, canvas.At(5, 5));
  EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(8, 8));
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  // GetClipRgn returns 0 when the DC has no clip region and 1 when it has one. It needs an
  // existing region to copy into, hence the empty one.
  EXPECT_EQ(0, ::GetClipRgn(canvas.DC()->GetSafeHdc(), region));
  ::DeleteObject(region);
}

// The return value tells the caller whether the background was painted. It must be FALSE, with
// nothing drawn, for a parent that is no bar, for a dialog bar with its own background and for a
// null child.
TEST_F(ClassicParentBarBackgroundTest, AChildOffABarOrOnADialogBarWithItsOwnBackgroundIsLeftToItself) {
  MarkingBarLook look;
  ChildOn<CWnd> onDialog;
  ChildOn<CDovoDialogBar> onOwnBackground;
  onOwnBackground.parent.m_bHasOwnBackground = TRUE;
  ChildOn<CDovoDialogBar> onDialogBar;
  const struct {
    const char* name;
    CWnd* child;
    BOOL painted;
  } cases[] = {
      {"plain window", &onDialog.child, FALSE},
      {"dialog bar with its own background", &onOwnBackground.child, FALSE},
      {"no window", nullptr, FALSE},
      {"dialog bar", &onDialogBar.child, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas;
    EXPECT_EQ(c.painted, look.OnFillParentBarBackground(c.child, canvas.DC()));
    // Painted and blank must be opposites; the comparison with FALSE makes both sides a bool.
    EXPECT_EQ(!c.painted, canvas.IsBlank() != FALSE);
  }
}

}  // namespace
