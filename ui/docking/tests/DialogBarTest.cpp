/*
 * Scrolling, sizing, dragging and floating of a dialog bar are checked with real windows and
 * messages. The fixture creates a bar at the size that shows its whole template, and most tests
 * then shrink it so that content is hidden. Hidden content gives the bar a scroll range and
 * arrows, and scrolling by command, wheel, pan or double click changes the offset and moves the
 * dialog's controls. Arrow rectangles are kept in window coordinates, while mouse messages take
 * client ones, so the helpers convert between them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/docking/CDovoDialogBar.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

constexpr UINT kTemplate = 7601;
constexpr int kFarButton = 1002;
// The values are passed to GetScrollButton as indexes, so their order must follow the bar's.
enum Arrow { kUp, kDown, kLeft, kRight };

// A dialog bar whose minimum size a test can set.
class ProbeDialogBar : public CDovoDialogBar {
 public:
  void SetMinSize(CSize size) { m_minSize = size; }
};

class DialogBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
  }
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }

  BOOL CreateBar(DWORD alignment = CBRS_LEFT, DWORD library = CDovoDialogBar::kDefaultLibraryStyle) {
    if (!m_bar.Create(L"Filters", m_frame, TRUE, kTemplate, WS_CHILD | WS_VISIBLE | alignment, 201, 0, library)) {
      return FALSE;
    }
    // Every pixel of the content shows at the template's size.
    m_full = m_bar.GetFullRect().Size();
    // m_full is a window size with the caption included. Taking CSize(60, 50) from it therefore
    // hides 60 pixels of content across and 50 down.
    m_bar.SetWindowPos(nullptr, 10, 10, m_full.cx, m_full.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
  }
  void Resize(CSize size) { m_bar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER); }
  // Where the far control sits in the bar's client area.
  CPoint FarButtonOrigin() const {
    CRect rect;
    m_bar.GetDlgItem(kFarButton)->GetWindowRect(rect);
    m_bar.ScreenToClient(rect);
    return rect.TopLeft();
  }
  // An arrow that is not needed has an empty rectangle.
  BOOL Shows(Arrow arrow) const { return !m_bar.GetScrollButton(arrow)->GetRect().IsRectEmpty(); }
  // The centre of a shown arrow in the bar's client coordinates.
  CPoint ArrowCentre(Arrow arrow) const {
    CRect window;
    m_bar.GetWindowRect(window);
    // The rectangle counts from the window's corner, so the point goes by way of the screen. An
    // arrow may lie outside the client area, and the result may then be negative or past the
    // client's edge.
    CPoint point = window.TopLeft() + m_bar.GetScrollButton(arrow)->GetRect().CenterPoint();
    m_bar.ScreenToClient(&point);
    return point;
  }

  // Deletes itself with its window.
  docktest::DockingTestFrame* m_frame = nullptr;
  ProbeDialogBar m_bar;
  CSize m_full;
};

TEST_F(DialogBarTest, TheTemplateGivesTheContentSizeAndNothingScrollsAtThatSize) {
  ASSERT_TRUE(CreateBar());
  CRect client;
  m_bar.GetClientRect(client);
  EXPECT_GT(m_bar.GetContentSize().cx, 0);
  // Content as large as the client area leaves a range of zero, hence no arrows.
  EXPECT_EQ(m_bar.GetContentSize(), client.Size());
  for (Arrow arrow : {kUp, kDown, kLeft, kRight}) EXPECT_FALSE(Shows(arrow)) << arrow;
  EXPECT_EQ(m_bar.GetScrollOffset(), CPoint(0, 0));
}

TEST_F(DialogBarTest, AShrunkBarShowsTheArrowsOfHiddenContentAndGrownBackHidesThemAtOffsetZero) {
  ASSERT_TRUE(CreateBar());
  const CPoint farAtRest = FarButtonOrigin();
  Resize(m_full - CSize(60, 50));
  EXPECT_TRUE(Shows(kDown));
  EXPECT_TRUE(Shows(kRight));
  EXPECT_FALSE(Shows(kUp)) << "nothing is hidden above";
  EXPECT_FALSE(Shows(kLeft));

  // This code moves the content down one line. The first step away from the top also makes the up
  // arrow appear, which takes room from the view, so the offset grows by the 5 of a line plus the
  // arrow's size.
  m_bar.ScrollContent(0x01FF);
  const int button = CDovoDockingControlBar::GetScrollButtonSize();
  EXPECT_EQ(m_bar.GetScrollOffset().y, 5 + button) << "a line, and the room of the arrow that appears";
  EXPECT_EQ(FarButtonOrigin().y, farAtRest.y - m_bar.GetScrollOffset().y);
  // The size message has the bar place its arrows anew for the changed offset.
  m_bar.SendMessage(WM_SIZE, SIZE_RESTORED, 0);
  EXPECT_TRUE(Shows(kUp));

  // With nothing hidden there is no arrow left to scroll back with, so the offset must return to
  // zero by itself.
  Resize(m_full);
  EXPECT_EQ(m_bar.GetScrollOffset(), CPoint(0, 0));
  EXPECT_EQ(FarButtonOrigin(), farAtRest);
  for (Arrow arrow : {kUp, kDown, kLeft, kRight}) EXPECT_FALSE(Shows(arrow)) << arrow;
}

TEST_F(DialogBarTest, ARangeUpToOneArrowCountsAsNone) {
  ASSERT_TRUE(CreateBar());
  const int button = CDovoDockingControlBar::GetScrollButtonSize();
  // An arrow costs as much room as it is large, so a smaller or equal range is not worth one.
  // Short by exactly the arrow's size nothing scrolls; one pixel more and both the arrow and the
  // range appear.
  const struct {
    int shortBy;
    BOOL scrolls;
  } cases[] = {{1, FALSE}, {button, FALSE}, {button + 1, TRUE}, {button + 20, TRUE}};
  for (const auto& c : cases) {
    Resize(m_full - CSize(0, c.shortBy));
    EXPECT_EQ(Shows(kDown), c.scrolls) << c.shortBy;
    EXPECT_EQ(m_bar.GetScrollRange().cy > 0, c.scrolls) << c.shortBy;
    // Back to full size, so that the next case starts with no range and no offset.
    Resize(m_full);
  }
}

TEST_F(DialogBarTest, ARightToLeftBarScrollsOnlyUpAndDown) {
  ASSERT_TRUE(CreateBar());
  m_bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  // The resize follows the style change, so the bar works out its arrows as a right-to-left
  // window.
  Resize(m_full - CSize(60, 50));
  EXPECT_FALSE(Shows(kLeft));
  EXPECT_FALSE(Shows(kRight));
  EXPECT_TRUE(Shows(kDown));
  CSize overPan(0, 0);
  EXPECT_FALSE(m_bar.OnGesturePan(CPoint(50, 50), CPoint(40, 50), overPan)) << "a sideways pan does nothing";
  // The pointer goes up by 10, which brings lower content into view, so the vertical offset grows
  // while the horizontal one stays at zero.
  EXPECT_TRUE(m_bar.OnGesturePan(CPoint(50, 50), CPoint(50, 40), overPan));
  EXPECT_EQ(m_bar.GetScrollOffset().x, 0);
  EXPECT_GT(m_bar.GetScrollOffset().y, 0);
}

TEST_F(DialogBarTest, ADoubleClickOnTheDownArrowJumpsToTheEnd) {
  ASSERT_TRUE(CreateBar());
  Resize(m_full - CSize(0, 50));
  ASSERT_TRUE(Shows(kDown));
  // Taken before the double click, because at the end of the content the down arrow is gone and
  // its rectangle empty.
  const CPoint arrow = ArrowCentre(kDown);
  m_bar.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(arrow.x, arrow.y));
  EXPECT_GT(m_bar.GetScrollOffset().y, 0);
  EXPECT_EQ(m_bar.GetScrollOffset().y, m_bar.GetScrollRange().cy);
  EXPECT_FALSE(Shows(kDown));
  EXPECT_TRUE(Shows(kUp));
  EXPECT_FALSE(m_bar.IsFloating()) << "an arrow's double click scrolls; it does not float the pane";
}

TEST_F(DialogBarTest, TheWheelScrollsTheHiddenContentALineAtATime) {
  ASSERT_TRUE(CreateBar());
  Resize(m_full - CSize(0, 50));
  const int button = CDovoDockingControlBar::GetScrollButtonSize();
  // The steps build on one another, so their order matters: the offset goes from 0 to 5 + button,
  // then 10 + button, then back to 5 + button. Going up costs no arrow's room, since the up arrow
  // is still needed. A step the bar leaves alone must answer zero.
  const struct {
    const char* name;
    WORD keys;
    short delta;
    int expectedOffset;
    BOOL handled;
  } steps[] = {
      {"up at the top: nothing to show", 0, WHEEL_DELTA, 0, FALSE},
      {"down with Ctrl: left to others", MK_CONTROL, -WHEEL_DELTA, 0, FALSE},
      {"down with Shift: left to others", MK_SHIFT, -WHEEL_DELTA, 0, FALSE},
      {"down: a line and the room of the up arrow", 0, -WHEEL_DELTA, 5 + button, TRUE},
      {"down again: a line", 0, -WHEEL_DELTA, 10 + button, TRUE},
      {"up: a line", 0, WHEEL_DELTA, 5 + button, TRUE},
  };
  CRect window;
  m_bar.GetWindowRect(window);
  // Unlike the button messages, WM_MOUSEWHEEL carries screen coordinates.
  const CPoint cursor = window.CenterPoint();
  for (const auto& step : steps) {
    const LRESULT handled =
        m_bar.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(step.keys, step.delta), MAKELPARAM(cursor.x, cursor.y));
    EXPECT_EQ(m_bar.GetScrollOffset().y, step.expectedOffset) << step.name;
    EXPECT_EQ(handled != 0, step.handled != 0) << step.name;
  }
  EXPECT_TRUE(Shows(kUp)) << "the wheel re-framed the bar with its up arrow";
}

TEST_F(DialogBarTest, ADoubleClickOnTheCaptionFloatsTheDockedPaneAndOnTheDialogDoesNot) {
  ASSERT_TRUE(CreateBar());
  m_bar.EnableDocking(CBRS_ALIGN_ANY);
  ASSERT_TRUE(m_bar.DockToFrameWindow(CBRS_ALIGN_LEFT));
  // The layout gives the docked bar its final place before the clicks are sent.
  m_frame->RecalcLayout();
  ASSERT_FALSE(m_bar.IsFloating());

  m_bar.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 30));
  EXPECT_FALSE(m_bar.IsFloating()) << "the dialog's surface is its controls'";

  // The caption lies above the client area, so its middle has a negative y in client coordinates.
  // MAKELPARAM keeps the low 16 bits, and these read back as the same negative number when taken
  // as signed.
  const CPoint caption(40, -m_bar.GetCaptionHeight() / 2);
  m_bar.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(caption.x, caption.y));
  EXPECT_TRUE(m_bar.IsFloating());
  EXPECT_NE(m_bar.GetParentMiniFrame(), nullptr);
}

TEST_F(DialogBarTest, AClickOnTheDialogStartsNoDragWhereTheCaptionDoes) {
  ASSERT_TRUE(CreateBar());
  m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 30));
  EXPECT_FALSE(m_bar.m_bDragging);
  EXPECT_NE(::GetCapture(), m_bar.GetSafeHwnd());

  const CPoint caption(40, -m_bar.GetCaptionHeight() / 2);
  m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(caption.x, caption.y));
  EXPECT_TRUE(m_bar.m_bDragging);
  // Ends the drag that the caption click began; releasing the capture as well keeps the mouse from
  // staying with this bar for later tests.
  m_bar.SendMessage(WM_CANCELMODE);
  ::ReleaseCapture();
}

TEST_F(DialogBarTest, ShrinkingStopsAtTheMinimumAcrossTheDockedDirection) {
  constexpr DWORD kFixed = DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE;
  // The minimum is 120 by 90 and 40 by 40 is asked for. On the left only the width is held, giving
  // 120 by 40; at the top only the height, giving 40 by 90. The resize style lifts the limit.
  const struct {
    const char* name;
    DWORD alignment;
    DWORD library;
    CSize asked;
    CSize expected;
  } cases[] = {
      {"left: width held", CBRS_LEFT, kFixed, CSize(40, 40), CSize(120, 40)},
      {"top: height held", CBRS_TOP, kFixed, CSize(40, 40), CSize(40, 90)},
      {"resizable: not held", CBRS_LEFT, kFixed | DOVO_CBRS_RESIZE, CSize(40, 40), CSize(40, 40)},
  };
  for (const auto& c : cases) {
    ProbeDialogBar bar;
    ASSERT_TRUE(
        bar.Create(L"Filters", m_frame, TRUE, kTemplate, WS_CHILD | WS_VISIBLE | c.alignment, 202, 0, c.library))
        << c.name;
    // Set after Create, so that only the resize below meets the minimum.
    bar.SetMinSize(CSize(120, 90));
    bar.SetWindowPos(nullptr, 0, 0, c.asked.cx, c.asked.cy, SWP_NOMOVE | SWP_NOZORDER);
    CRect window;
    bar.GetWindowRect(window);
    EXPECT_EQ(window.Size(), c.expected) << c.name;
    bar.DestroyWindow();
  }
}

TEST_F(DialogBarTest, APanPastTheContentReportsTheOverPan) {
  ASSERT_TRUE(CreateBar());
  Resize(m_full - CSize(0, 50));
  CSize overPan(0, 0);
  EXPECT_TRUE(m_bar.OnGesturePan(CPoint(50, 50), CPoint(50, 40), overPan));
  EXPECT_GT(m_bar.GetScrollOffset().y, 0);
  EXPECT_EQ(overPan, CSize(0, 0));
  // Goes to the end of the content, so the next pan has nowhere left to scroll.
  m_bar.ScrollContent(0x07FF);
  // The pan is still taken as handled, but the report is one line of 5, not the 10 the pointer
  // moved.
  EXPECT_TRUE(m_bar.OnGesturePan(CPoint(50, 50), CPoint(50, 40), overPan));
  EXPECT_EQ(overPan, CSize(0, 5)) << "at the end, one line is reported back";
}

TEST_F(DialogBarTest, TheShrunkBarIsDrawnWithItsArrows) {
  ASSERT_TRUE(CreateBar());
  Resize(m_full - CSize(60, 50));
  // One line both down and to the right hides content on all four sides, so that all four arrows
  // are due.
  m_bar.ScrollContent(0x0101);
  m_bar.SendMessage(WM_SIZE, SIZE_RESTORED, 0);
  CRect window;
  m_bar.GetWindowRect(window);
  wintest::MemoryCanvas canvas(SIZE{window.Width(), window.Height()});
  // As it shows on the screen, with the controls moved by the scroll.
  m_bar.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // The arrow rectangles count from the window's corner, and so does this DC; the copied pixels
  // can be looked up with them unchanged.
  CWindowDC screen(&m_bar);
  ::BitBlt(canvas.dc(), 0, 0, window.Width(), window.Height(), screen.GetSafeHdc(), 0, 0, SRCCOPY);
  // The arrows are drawn over the black canvas: neither of them stays black.
  for (Arrow arrow : {kUp, kDown, kLeft, kRight}) {
    const CRect rect = m_bar.GetScrollButton(arrow)->GetRect();
    // A missing arrow is passed over here and caught by the check that all four show.
    if (rect.IsRectEmpty()) continue;
    // An arrow may hold black pixels of its own, so fewer than half is the limit instead of none.
    EXPECT_LT(canvas.countPixels(RGB(0, 0, 0), rect), rect.Width() * rect.Height() / 2) << arrow;
  }
  EXPECT_TRUE(Shows(kUp) && Shows(kDown) && Shows(kLeft) && Shows(kRight));
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/dialog-bar-arrows.png"));
}

}  // namespace
