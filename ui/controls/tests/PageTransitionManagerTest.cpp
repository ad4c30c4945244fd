/*
 * Starts CDovoPageTransitionManager on a host with three stacked pages and checks its state, its
 * captures and the frames it draws. StartTransition captures the pages, hides the old one and
 * takes the first step; OnTimerStep takes the others until the manager resets itself and calls
 * OnPageTransitionFinished. Most tests call OnTimerStep themselves, so a frame depends on the
 * number of steps and not on the clock. Each page has its own body and edge colours, so a single
 * pixel tells which page, and which part of it, was drawn there. The last test leaves the stepping
 * to the manager's real timer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoPageTransitionManager.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

using Manager = CDovoPageTransitionManager;

// A manager whose state the tests read and whose finishing they count.
class ObservedTransition : public Manager {
 public:
  // Effect and duration have to be set before StartTransition, which refuses to start without a
  // usable pair.
  ObservedTransition(int effect, int duration) {
    m_effect = effect;
    m_duration = duration;
  }
  // Only counts, so a test can tell a transition that ran to its end from one that was stopped.
  void OnPageTransitionFinished() override { ++finished; }

  int finished = 0;
  using Manager::m_captures;
  using Manager::m_endPosition;
  using Manager::m_position;
  using Manager::m_step;
  using Manager::m_timer;
  using Manager::m_transitionRect;
};

constexpr RECT kPageBounds = {50, 20, 450, 320};  // 400 x 300 in the host
// The stripe shows where a page begins in a frame, which a plain fill could not.
constexpr int kStripe = 10;                       // marks a page's left and top edges

struct PageColours {
  COLORREF body;
  COLORREF edge;
};
// The first body has only green and the second only blue, so a blend of the two can be checked
// channel by channel.
constexpr PageColours kFirstPage = {RGB(0, 160, 0), RGB(240, 240, 0)};
constexpr PageColours kSecondPage = {RGB(0, 0, 200), RGB(0, 200, 200)};
constexpr PageColours kThirdPage = {RGB(120, 0, 120), RGB(250, 120, 0)};

// Fills the whole client area with the edge colour, then covers all but the left and top 10 pixels
// with the body colour.
void PaintPage(HDC dc, HWND page, const PageColours& colours) {
  RECT client;
  ::GetClientRect(page, &client);
  HBRUSH edge = ::CreateSolidBrush(colours.edge);
  HBRUSH body = ::CreateSolidBrush(colours.body);
  ::FillRect(dc, &client, edge);
  const RECT inner = {kStripe, kStripe, client.right, client.bottom};
  ::FillRect(dc, &inner, body);
  ::DeleteObject(edge);
  ::DeleteObject(body);
}

// The colours are captured by value because the returned procedure outlives this call.
// WM_PRINTCLIENT and WM_PAINT share one painter, so a page printed into a DC looks the same as one
// on screen.
wintest::TestWindow::Procedure PageProcedure(PageColours colours) {
  return [colours](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    switch (message) {
      case WM_ERASEBKGND:
        // Claims the background is erased, as PaintPage covers every pixel anyway.
        return 1;
      case WM_PRINTCLIENT:
        // WM_PRINTCLIENT passes the target DC in wParam.
        PaintPage(reinterpret_cast<HDC>(wParam), window, colours);
        return 0;
      case WM_PAINT: {
        PAINTSTRUCT paint;
        PaintPage(::BeginPaint(window, &paint), window, colours);
        ::EndPaint(window, &paint);
        return 0;
      }
      default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
  };
}

// Reads the page's own style bit. IsWindowVisible would also ask the parents, and answer false for
// every page while the host is hidden.
bool IsShown(HWND window) { return (::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// One channel of `source` blended over `destination` with constant alpha.
int Blend(int destination, int source, int alpha) { return (source * alpha + destination * (255 - alpha)) / 255; }

// A hidden host with three stacked pages, as a sheet holds them.
class PageTransitionManagerTest : public ::testing::Test {
 protected:
  PageTransitionManagerTest()
      : m_host(
            SIZE{500, 400},
            [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
              // Only noted here; the message still goes on to DefWindowProc in the next line.
              if (message == WM_SETREDRAW) m_redraws.push_back(wParam != 0);
              if (message != WM_PAINT) return ::DefWindowProcW(window, message, wParam, lParam);
              // BeginPaint also validates the update region. Without it, Windows would keep
              // sending WM_PAINT.
              PAINTSTRUCT paint;
              ::BeginPaint(window, &paint);
              m_painted.push_back(paint.rcPaint);
              ::EndPaint(window, &paint);
              return LRESULT{0};
            },
            WS_OVERLAPPEDWINDOW),
        m_first(m_host.handle(), kPageBounds, PageProcedure(kFirstPage)),
        m_second(m_host.handle(), kPageBounds, PageProcedure(kSecondPage)),
        m_third(m_host.handle(), kPageBounds, PageProcedure(kThirdPage)) {}

  HWND First() const { return m_first.handle(); }
  HWND Second() const { return m_second.handle(); }
  HWND Third() const { return m_third.handle(); }

  // The frame as a host's paint handler draws it: into the host's whole
  // client area, or into a memory DC of the page rectangle only.
  wintest::MemoryCanvas DrawFrame(Manager& manager, bool intoMemDC) {
    const CRect page(kPageBounds);
    wintest::MemoryCanvas canvas(intoMemDC ? SIZE{page.Width(), page.Height()} : SIZE{500, 400});
    // Moves the origin so that the page's corner, (50, 20) in the host, lands on pixel (0, 0) of
    // the smaller canvas. DrawTransition can then use host coordinates in both modes. The origin
    // is put back before the canvas is returned, so pixels are read from its own corner.
    if (intoMemDC) ::SetViewportOrgEx(canvas.dc(), -page.left, -page.top, nullptr);
    manager.DrawTransition(CDC::FromHandle(canvas.dc()), intoMemDC);
    ::SetViewportOrgEx(canvas.dc(), 0, 0, nullptr);
    return canvas;
  }

  // Both lists stand before the windows, because the host's procedure can write to them while the
  // windows are being created or destroyed.
  std::vector<bool> m_redraws;
  std::vector<CRect> m_painted;  // the host's update rectangles
  wintest::TestWindow m_host;
  wintest::TestWindow m_first;
  wintest::TestWindow m_second;
  wintest::TestWindow m_third;
};

struct RefusedCase {
  const char* name;
  int effect;
  int duration;
  bool withHost;
  int pages;
  CSize margin;
  // Empty when the start is refused before drawing is touched. A margin of 400 leaves nothing of
  // the 400 wide page, which is found only after the host's drawing was switched off, so it must
  // be switched on again: false, then true.
  std::vector<bool> redraws;  // what the host was told about drawing
};

TEST_F(PageTransitionManagerTest, RefusedTransitionsLeaveThePagesAlone) {
  const RefusedCase cases[] = {
      {"no effect", Manager::PageTransitionNone, 300, true, 2, CSize(0, 0), {}},
      {"no duration", Manager::PageTransitionFade, 0, true, 2, CSize(0, 0), {}},
      {"negative duration", Manager::PageTransitionSlide, -5, true, 2, CSize(0, 0), {}},
      {"no host", Manager::PageTransitionFade, 300, false, 2, CSize(0, 0), {}},
      {"one page", Manager::PageTransitionSlide, 300, true, 1, CSize(0, 0), {}},
      {"margin as wide as the page", Manager::PageTransitionSlide, 300, true, 2, CSize(400, 0), {false, true}},
  };
  for (const RefusedCase& test : cases) {
    SCOPED_TRACE(test.name);
    // The list belongs to the fixture and would otherwise carry over from the case before.
    m_redraws.clear();
    ObservedTransition manager(test.effect, test.duration);
    std::vector<HWND> pages = {First(), Second()};
    // A count of 1 drops the second page and leaves nothing to change to.
    pages.resize(test.pages);
    EXPECT_FALSE(
        manager.StartTransition(test.withHost ? m_host.handle() : nullptr, pages, FALSE, test.margin, CSize(0, 0)));
    // A refused start must leave no trace: no timer, rectangle or captures, and the old page still
    // showing.
    EXPECT_EQ(0u, manager.m_timer);
    EXPECT_TRUE(manager.m_transitionRect.IsRectEmpty());
    EXPECT_EQ(0, manager.m_captures.GetCount());
    EXPECT_TRUE(IsShown(First()));
    EXPECT_EQ(test.redraws, m_redraws);
    EXPECT_EQ(0, manager.finished);
  }
}

// The steps in the table fit end * 10 / duration, rounded down but at least 1. A 300 ms slide over
// 400 pixels gives 4000 / 300 = 13 and needs 31 steps, as 30 * 13 = 390 falls short. The slow fade
// gives 2550 / 5000 = 0, so it moves by 1 and takes 255 steps.
struct AnimationCase {
  const char* name;
  int effect;
  int duration;
  bool backwards;
  bool throughThirdPage;
  CSize margin;
  CSize size;
  int step;
  // 255 for a fade, which runs through the alpha values. A slide covers the page's extent after
  // margin and size are applied: 400 - 100 = 300 beside a pane, 200 for the narrowed page. The
  // "through" effects cross two pages, so 2 * 400 = 800 or 2 * 300 = 600.
  int end;
  int ticks;  // timer steps until finished, the one at the start included
};

TEST_F(PageTransitionManagerTest, AnimationStepsToItsEnd) {
  const AnimationCase cases[] = {
      {"fade", Manager::PageTransitionFade, 300, false, false, {0, 0}, {0, 0}, 8, 255, 32},
      {"slow fade", Manager::PageTransitionFade, 5000, false, false, {0, 0}, {0, 0}, 1, 255, 255},
      {"slide", Manager::PageTransitionSlide, 300, false, false, {0, 0}, {0, 0}, 13, 400, 31},
      {"slide backwards", Manager::PageTransitionSlide, 300, true, false, {0, 0}, {0, 0}, -13, 400, 31},
      {"slide beside a pane", Manager::PageTransitionSlide, 300, false, false, {100, 0}, {0, 0}, 10, 300, 30},
      {"slide of a narrowed page", Manager::PageTransitionSlide, 300, false, false, {0, 0}, {200, 0}, 6, 200, 34},
      {"slide through three", Manager::PageTransitionSlideThrough, 300, false, true, {0, 0}, {0, 0}, 26, 800, 31},
      {"slide past the middle", Manager::PageTransitionSlide, 300, false, true, {0, 0}, {0, 0}, 13, 400, 31},
      {"vertical slide", Manager::PageTransitionSlideVert, 300, false, false, {0, 0}, {0, 0}, 10, 300, 30},
      {"up through three", Manager::PageTransitionSlideVertThrough, 300, true, true, {0, 0}, {0, 0}, -20, 600, 30},
      {"zoom", Manager::PageTransitionZoom, 300, false, false, {0, 0}, {0, 0}, 10, 300, 30},
  };
  for (const AnimationCase& test : cases) {
    SCOPED_TRACE(test.name);
    ObservedTransition manager(test.effect, test.duration);
    std::vector<HWND> pages = {First(), Second()};
    if (test.throughThirdPage) pages.push_back(Third());
    // The start hides the first page, so each case shows it again at its end for the next one to
    // capture.
    ASSERT_TRUE(manager.StartTransition(m_host.handle(), pages, test.backwards, test.margin, test.size));
    EXPECT_NE(0u, manager.m_timer);
    EXPECT_EQ(test.step, manager.m_step);
    EXPECT_EQ(test.end, manager.m_endPosition);
    // The start has already taken one step. Forwards that is 0 + 13 = 13; backwards the position
    // counts down from the end, 400 - 13 = 387.
    EXPECT_EQ((test.backwards ? test.end : 0) + test.step, manager.m_position);

    int ticks = 1;
    // The limit keeps a transition that never finishes from hanging the test.
    while (manager.finished == 0 && ticks < 1000) {
      const int before = manager.m_position;
      manager.OnTimerStep();
      ++ticks;
      // The finishing step is left out, because the manager resets its state in that step.
      if (manager.finished == 0) {
        EXPECT_EQ(before + test.step, manager.m_position);
      }
    }
    EXPECT_EQ(test.ticks, ticks);
    // Finishing is reported once, and the manager is left as empty as before the start.
    EXPECT_EQ(1, manager.finished);
    EXPECT_EQ(0u, manager.m_timer);
    EXPECT_EQ(0, manager.m_step);
    EXPECT_TRUE(manager.m_transitionRect.IsRectEmpty());
    EXPECT_EQ(0, manager.m_captures.GetCount());
    ::ShowWindow(First(), SW_SHOW);
  }
}

TEST_F(PageTransitionManagerTest, StartCapturesThePagesAndHidesTheFirst) {
  ObservedTransition manager(Manager::PageTransitionSlideThrough, 300);
  ASSERT_TRUE(manager.StartTransition(m_host.handle(), {First(), Second(), Third()}, FALSE, CSize(0, 0), CSize(0, 0)));
  EXPECT_EQ(CRect(kPageBounds), manager.m_transitionRect);
  EXPECT_EQ(3, manager.m_captures.GetCount());
  // One capture has the size of the page, 400 x 300, not of the whole row.
  EXPECT_EQ(CSize(400, 300), manager.m_captures.GetImageSize());
  EXPECT_FALSE(IsShown(First()));
  EXPECT_TRUE(IsShown(Second()));
  // The host's drawing is switched off while the pages are captured and switched on again before
  // the start returns.
  EXPECT_EQ((std::vector<bool>{false, true}), m_redraws);

  ObservedTransition twoEnds(Manager::PageTransitionSlide, 300);
  ASSERT_TRUE(twoEnds.StartTransition(m_host.handle(), {Second(), First(), Third()}, FALSE, CSize(0, 0), CSize(0, 0)));
  // Without "through", the page in the middle is skipped and only the two ends are captured.
  EXPECT_EQ(2, twoEnds.m_captures.GetCount());
}

TEST_F(PageTransitionManagerTest, PairStartListsThePagesInSlideOrder) {
  // The start positions are those after the first step, 13 forwards and 400 - 13 = 387 backwards.
  // Going backwards the new page stands first in the row, so the slide moves from the end of the
  // row towards it.
  const struct {
    BOOL backwards;
    int start;
    COLORREF leftEdge;  // the first listed page's capture at position 0
  } cases[] = {{FALSE, 13, kFirstPage.edge}, {TRUE, 387, kSecondPage.edge}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.backwards);
    ObservedTransition manager(Manager::PageTransitionSlide, 300);
    ASSERT_TRUE(manager.StartTransition(m_host.handle(), First(), Second(), test.backwards, CSize(0, 0), CSize(0, 0)));
    EXPECT_EQ(test.start, manager.m_position);
    // Position 0 puts the first capture of the row fully in view, so the pixel at its left edge
    // names the page listed first.
    manager.m_position = 0;
    const wintest::MemoryCanvas frame = DrawFrame(manager, true);
    EXPECT_TRUE(wintest::pixelIs(frame, 0, 150, test.leftEdge));
    // Shows both pages, so the next case doesn't depend on which one this start hid.
    for (HWND page : {First(), Second()}) ::ShowWindow(page, SW_SHOW);
  }
}

struct SlideFrameCase {
  const char* name;
  int effect;
  bool intoMemDC;
};

TEST_F(PageTransitionManagerTest, SlideFrameScrollsTheRowOfCaptures) {
  const SlideFrameCase cases[] = {
      {"horizontal, host DC", Manager::PageTransitionSlide, false},
      {"horizontal, memory DC", Manager::PageTransitionSlide, true},
      {"vertical, host DC", Manager::PageTransitionSlideVert, false},
      {"vertical, memory DC", Manager::PageTransitionSlideVert, true},
  };
  for (const SlideFrameCase& test : cases) {
    SCOPED_TRACE(test.name);
    ObservedTransition manager(test.effect, 300);
    ASSERT_TRUE(manager.StartTransition(m_host.handle(), First(), Second(), FALSE, CSize(0, 0), CSize(0, 0)));
    // Nine steps on top of the one at the start give a position of 10 * 13 = 130 across or 10 * 10
    // = 100 down.
    for (int tick = 0; tick < 9; ++tick) manager.OnTimerStep();
    const int position = manager.m_position;
    // The first sample expects the old page's body at the very edge, which holds only once its 10
    // pixel stripe has moved out.
    ASSERT_GT(position, kStripe);
    const wintest::MemoryCanvas frame = DrawFrame(manager, test.intoMemDC);
    // The memory DC holds the page alone, so its corner is (0, 0). In the host's canvas the page
    // starts at (50, 20).
    const CPoint origin = test.intoMemDC ? CPoint(0, 0) : CRect(kPageBounds).TopLeft();
    const bool vertical = test.effect == Manager::PageTransitionSlideVert;
    const int extent = vertical ? 300 : 400;
    // Sample along the direction of the slide, across the middle of the page.
    auto at = [&](int along) {
      return vertical ? CPoint(origin.x + 200, origin.y + along) : CPoint(origin.x + along, origin.y + 150);
    };
    // Samples on both sides of the seam. Across, with 400 - 130 = 270, the old page ends at 269,
    // the new page's stripe starts at 270 and its body at 280. Down, the seam lies at 300 - 100 =
    // 200.
    const struct {
      int along;
      COLORREF colour;
    } samples[] = {
        {0, kFirstPage.body},  // its edge stripe has scrolled out
        {extent - position - 1, kFirstPage.body},
        {extent - position, kSecondPage.edge},
        {extent - position + kStripe, kSecondPage.body},
        {extent - 1, kSecondPage.body},
    };
    for (const auto& sample : samples) {
      const CPoint point = at(sample.along);
      EXPECT_TRUE(wintest::pixelIs(frame, point.x, point.y, sample.colour)) << "at " << sample.along;
    }
    // The pixels just left and right of the page must still be black: captures reach beyond the
    // page on both sides during a slide and have to be clipped to it. The memory DC has no such
    // surroundings.
    if (!test.intoMemDC) {
      EXPECT_TRUE(wintest::pixelIs(frame, origin.x - 1, origin.y + 150, RGB(0, 0, 0)));
      EXPECT_TRUE(wintest::pixelIs(frame, origin.x + 400, origin.y + 150, RGB(0, 0, 0)));
    }
    ::ShowWindow(First(), SW_SHOW);
  }
}

// A page's controls are in its capture, however its system prints children.
TEST_F(PageTransitionManagerTest, CapturesHoldThePagesShownChildrenAndTheirs) {
  constexpr RECT kControl = {100, 100, 220, 180};  // in the first page
  constexpr RECT kInner = {30, 20, 70, 50};        // in the control
  constexpr RECT kHidden = {300, 200, 360, 260};   // in the first page, never shown
  // A child of the first page with a child of its own, each in another page's colours, so a probe
  // can tell which window it hit.
  wintest::TestWindow control(First(), kControl, PageProcedure(kThirdPage));
  wintest::TestWindow inner(control.handle(), kInner, PageProcedure(kSecondPage));
  wintest::TestWindow hidden(First(), kHidden, PageProcedure(kThirdPage));
  ::ShowWindow(hidden.handle(), SW_HIDE);
  ObservedTransition manager(Manager::PageTransitionSlide, 300);
  ASSERT_TRUE(manager.StartTransition(m_host.handle(), First(), Second(), FALSE, CSize(0, 0), CSize(0, 0)));
  // The old page's capture, as the frames draw it.
  wintest::MemoryCanvas frame(SIZE{400, 300});
  // Image 0 is the first page. It is drawn at its own size, so capture and page coordinates match.
  ASSERT_TRUE(manager.m_captures.DrawEx(CDC::FromHandle(frame.dc()), CRect(0, 0, 400, 300), 0));
  // Points are given in the first page's coordinates. The inner child's is 100 + 30 + 20 = 150
  // across and 100 + 20 + 20 = 140 down, which is 20 pixels into that child and so past its
  // stripe. Where the hidden child lies, the page's own body must show.
  const struct {
    const char* what;
    POINT at;
    COLORREF expected;
  } probes[] = {
      {"the page", {60, 60}, kFirstPage.body},
      {"its control's edge", {kControl.left + 2, kControl.top + 2}, kThirdPage.edge},
      {"its control's body", {kControl.right - 5, kControl.bottom - 5}, kThirdPage.body},
      {"the control's own child", {kControl.left + kInner.left + 20, kControl.top + kInner.top + 20}, kSecondPage.body},
      {"where a hidden child lies", {kHidden.left + 30, kHidden.top + 30}, kFirstPage.body},
      {"just past the control", {kControl.right + 2, kControl.bottom + 2}, kFirstPage.body},
  };
  for (const auto& probe : probes) {
    EXPECT_EQ(probe.expected, frame.pixel(probe.at.x, probe.at.y)) << probe.what;
  }
}

TEST_F(PageTransitionManagerTest, FadeFrameBlendsOldIntoNew) {
  ObservedTransition manager(Manager::PageTransitionFade, 300);
  ASSERT_TRUE(manager.StartTransition(m_host.handle(), First(), Second(), FALSE, CSize(0, 0), CSize(0, 0)));
  // With the step at the start this makes five, so alpha is 5 * 8 = 40.
  for (int tick = 0; tick < 4; ++tick) manager.OnTimerStep();
  const int alpha = manager.m_position;
  const wintest::MemoryCanvas frame = DrawFrame(manager, true);
  const COLORREF pixel = frame.pixel(200, 150);
  // The frame is built in two blends: the old page over black with alpha 215, then the new page
  // over that with alpha 40. Green goes from 160 to 134 and then to 112, and blue reaches 200 * 40
  // / 255 = 31.
  const COLORREF oldOverBlack = RGB(0, Blend(0, GetGValue(kFirstPage.body), 255 - alpha), 0);
  // Leaves room for the rounding in each of the two blends.
  const int tolerance = 3;
  EXPECT_NEAR(Blend(GetGValue(oldOverBlack), GetGValue(kSecondPage.body), alpha), GetGValue(pixel), tolerance);
  EXPECT_NEAR(Blend(0, GetBValue(kSecondPage.body), alpha), GetBValue(pixel), tolerance);
  EXPECT_EQ(0, GetRValue(pixel));
}

TEST_F(PageTransitionManagerTest, ZoomFrameGrowsTheNewPageFromTheCentre) {
  ObservedTransition manager(Manager::PageTransitionZoom, 300);
  ASSERT_TRUE(manager.StartTransition(m_host.handle(), First(), Second(), FALSE, CSize(0, 0), CSize(0, 0)));
  // Fifteen steps of 10 with the start, so position 150 of 300 shows the new page at half size,
  // 200 x 150.
  for (int tick = 0; tick < 14; ++tick) manager.OnTimerStep();
  const int width = 400 * manager.m_position / manager.m_endPosition;
  const int height = 300 * manager.m_position / manager.m_endPosition;
  // Centred on (200, 150), the half-size page runs from (100, 75) to (300, 225).
  const CRect grown(CPoint(200 - width / 2, 150 - height / 2), CSize(width, height));
  const wintest::MemoryCanvas frame = DrawFrame(manager, true);
  EXPECT_TRUE(wintest::pixelIs(frame, 200, 150, kSecondPage.body));
  // The stripe shrinks with the page to about 5 pixels, so 2 pixels in is still on it.
  EXPECT_TRUE(wintest::pixelIs(frame, grown.left + 2, grown.top + 2, kSecondPage.edge));
  EXPECT_TRUE(wintest::pixelIs(frame, grown.left - 1, 150, kFirstPage.body));
  // A rectangle's right side is exclusive, so this is the first column past the new page.
  EXPECT_TRUE(wintest::pixelIs(frame, grown.right, 150, kFirstPage.body));
  EXPECT_TRUE(wintest::pixelIs(frame, 2, 2, kFirstPage.edge));
}

TEST_F(PageTransitionManagerTest, EveryTickRepaintsThePageRectangleAtOnce) {
  for (HWND page : {Second(), Third()}) ::ShowWindow(page, SW_HIDE);
  ::ShowWindow(m_host.handle(), SW_SHOWNOACTIVATE);
  // The host is on screen here, unlike in the other tests, so that it gets WM_PAINT. Its first
  // paints are worked off and forgotten before the transition starts.
  wintest::pumpPendingMessages();
  m_painted.clear();
  ObservedTransition manager(Manager::PageTransitionSlide, 300);
  ASSERT_TRUE(manager.StartTransition(m_host.handle(), First(), Second(), FALSE, CSize(0, 0), CSize(0, 0)));
  // No messages are pumped in between, so the paint must have happened inside the call. It covers
  // the page rectangle once and nothing else.
  EXPECT_EQ(std::vector<CRect>{CRect(kPageBounds)}, m_painted);
  while (manager.finished == 0 && m_painted.size() < 1000) {
    m_painted.clear();
    manager.OnTimerStep();
    EXPECT_EQ(std::vector<CRect>{CRect(kPageBounds)}, m_painted);
  }
  EXPECT_EQ(1, manager.finished);
}

TEST_F(PageTransitionManagerTest, RightToLeftHostSlidesTheWholePageWidth) {
  ::SetWindowLongW(m_host.handle(), GWL_EXSTYLE, ::GetWindowLongW(m_host.handle(), GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  ObservedTransition manager(Manager::PageTransitionSlide, 300);
  ASSERT_TRUE(manager.StartTransition(m_host.handle(), First(), Second(), FALSE, CSize(100, 50), CSize(0, 0)));
  // The margin of 50 still comes off the height, 300 - 50 = 250, but the 100 does not come off the
  // width. In a left-to-right host the same margin shortens the slide to 300.
  EXPECT_EQ(CSize(400, 250), manager.m_captures.GetImageSize());
  EXPECT_EQ(400, manager.m_endPosition);
}

TEST_F(PageTransitionManagerTest, StopEndsTheAnimationWithoutFinishing) {
  ObservedTransition manager(Manager::PageTransitionFade, 300);
  ASSERT_TRUE(manager.StartTransition(m_host.handle(), First(), Second(), FALSE, CSize(0, 0), CSize(0, 0)));
  // Clears the same state as finishing does, but without calling OnPageTransitionFinished.
  manager.StopTransition();
  EXPECT_EQ(0u, manager.m_timer);
  EXPECT_EQ(0, manager.m_position);
  EXPECT_EQ(0, manager.m_step);
  EXPECT_EQ(0, manager.m_endPosition);
  EXPECT_EQ(0, manager.m_captures.GetCount());
  EXPECT_EQ(0, manager.finished);
  // With the captures gone, drawing a frame must leave the canvas untouched, so all 200000 pixels
  // stay black.
  const wintest::MemoryCanvas frame = DrawFrame(manager, false);
  EXPECT_EQ(500 * 400, frame.countPixels(RGB(0, 0, 0), CRect(0, 0, 500, 400)));
}

TEST_F(PageTransitionManagerTest, OwnTimerRunsOnlyTheTransitionsStillGoing) {
  ObservedTransition running(Manager::PageTransitionFade, 100);
  ObservedTransition stopped(Manager::PageTransitionFade, 100);
  // Held by pointer so that it can be destroyed in the middle of its transition.
  auto destroyed = std::make_unique<ObservedTransition>(Manager::PageTransitionFade, 100);
  ASSERT_TRUE(stopped.StartTransition(m_host.handle(), First(), Second(), FALSE, CSize(0, 0), CSize(0, 0)));
  ASSERT_TRUE(destroyed->StartTransition(m_host.handle(), First(), Second(), FALSE, CSize(0, 0), CSize(0, 0)));
  ASSERT_TRUE(running.StartTransition(m_host.handle(), First(), Second(), FALSE, CSize(0, 0), CSize(0, 0)));
  stopped.StopTransition();
  // Both the stop and the destruction come before any message is pumped. From here on the timer
  // may step only the transition still running, and must not reach the destroyed object.
  destroyed.reset();
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return running.finished != 0; }));
  EXPECT_EQ(1, running.finished);
  EXPECT_EQ(0u, running.m_timer);
  // Still 0, so no timer message moved the stopped transition while the other one ran to its end.
  EXPECT_EQ(0, stopped.m_position);
  EXPECT_EQ(0, stopped.finished);
}

}  // namespace
