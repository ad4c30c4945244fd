/*
 * Checks how a layout deals out the frame's client area in strips, one per visible bar, and what
 * rectangle is left for the view. The tests list bars with the manager, let the frame lay itself
 * out, then read the window positions back in client coordinates and compare them as text. Where a
 * layout must not happen, an override of the client area to 200 x 150 serves as a probe, since a
 * layout that ran would leave visibly smaller strips. The last test calls the alignment step
 * directly, without a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/docking/tests/DockManagerTestSupport.h"

namespace docktest {
namespace {

std::string Describe(const CRect& rect) { return wintest::RecordingLook::describe(rect); }

// A bar that gives up thickness where the dock area is thinner, as panes do.
class ResizableTestBar : public FixedSizeTestBar {
 public:
  using FixedSizeTestBar::FixedSizeTestBar;
  BOOL IsResizable() const override { return TRUE; }
};

// A bar whose move handler asks its frame's dock manager for a layout of
// the frame's top left quarter, as a bar that re-lays out on being moved.
class ReenteringTestBar : public FixedSizeTestBar {
 public:
  using FixedSizeTestBar::FixedSizeTestBar;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_WINDOWPOSCHANGED && m_manager != nullptr && !m_reentered) {
      // Set before the nested call, because a layout can move this bar again and send the same
      // message; without the flag that would recurse.
      m_reentered = true;
      // If the nested layout ran, strips would be at most 200 wide. The test expects the full 400,
      // so it would notice.
      m_manager->m_rectClientAreaOverride = CRect(0, 0, 200, 150);
      m_manager->AdjustDockingLayout();
      // An empty override means the whole client area again, which later layouts rely on.
      m_manager->m_rectClientAreaOverride.SetRectEmpty();
    }
    return FixedSizeTestBar::WindowProc(message, wParam, lParam);
  }

 public:
  CDovoDockManager* m_manager = nullptr;
  bool m_reentered = false;
};

// A menu row, a toolbar row and a status bar of fixed thickness, and a
// left pane 100 pixels wide, listed in that order: the list order is the
// nesting order of their strips.
class DockManagerLayoutTest : public DockManagerTest {
 protected:
  void SetUp() override {
    DockManagerTest::SetUp();
    MakeBar(CBRS_ALIGN_TOP, 120, 20, 1, FALSE);
    MakeBar(CBRS_ALIGN_TOP, 150, 26, 2);
    MakeBar(CBRS_ALIGN_BOTTOM, 400, 22, 3, FALSE);
    // The first number is the length along the side and the second the thickness. For a left bar
    // the thickness is its width, so this strip is 100 wide and as high as the bars before it
    // leave free.
    MakeBar(CBRS_ALIGN_LEFT, 50, 100, 4);
    for (auto& bar : m_bars) manager().AddControlBar(bar.get());
  }

  std::vector<std::string> Placed() const {
    std::vector<std::string> places;
    for (const auto& bar : m_bars) places.push_back(Describe(InClient(*bar)));
    return places;
  }
  // The strips in 400 x 300: the top rows end at 20 and at 20 + 26 = 46, the status bar starts at
  // 300 - 22 = 278, and the pane fills 46 to 278.
  static std::vector<std::string> LaidOut() { return {"0,0,400,20", "0,20,400,46", "0,278,400,300", "0,46,100,278"}; }
};

TEST_F(DockManagerLayoutTest, BarsTakeTheirStripsInListOrderAndTheViewGetsTheRest) {
  m_frame->RecalcLayout();
  EXPECT_EQ(Placed(), LaidOut());
  EXPECT_EQ(Describe(manager().m_rectClientAreaBounds), "100,46,400,278");
  EXPECT_EQ(Describe(manager().m_rectOuterEdgeBounds), "100,46,400,278");

  // A hidden control bar takes no strip; the bars inside it move out.
  m_bars[1]->ShowWindow(SW_HIDE);
  m_frame->RecalcLayout();
  EXPECT_EQ(Describe(InClient(*m_bars[3])), "0,20,100,278");
  EXPECT_EQ(Describe(manager().m_rectClientAreaBounds), "100,20,400,278");
}

TEST_F(DockManagerLayoutTest, TheFrameSizeFollowsThroughTheFramesOwnLayout) {
  CRect window;
  m_frame->GetWindowRect(window);
  // No layout is requested here; resizing the window has to trigger it. With 50 more in height the
  // status bar moves from 278 to 328.
  m_frame->SetWindowPos(nullptr, 0, 0, window.Width() + 100, window.Height() + 50,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(Placed(), (std::vector<std::string>{"0,0,500,20", "0,20,500,46", "0,328,500,350", "0,46,100,328"}));
  EXPECT_EQ(Describe(manager().m_rectClientAreaBounds), "100,46,500,328");
}

TEST_F(DockManagerLayoutTest, NothingMovesWhileLayoutIsHeldOff) {
  m_frame->RecalcLayout();
  const struct {
    const char* name;
    // Plain function pointers take lambdas without captures only, so each one receives the fixture
    // as its argument.
    void (*holdOff)(DockManagerLayoutTest&);
    void (*release)(DockManagerLayoutTest&);
  } cases[] = {
      {"suspended process-wide", [](DockManagerLayoutTest&) { CDovoDockManager::m_bDisableRecalcLayout = TRUE; },
       [](DockManagerLayoutTest&) { CDovoDockManager::m_bDisableRecalcLayout = FALSE; }},
      {"layout disabled", [](DockManagerLayoutTest& test) { test.manager().m_bEnableLayout = FALSE; },
       [](DockManagerLayoutTest& test) { test.manager().m_bEnableLayout = TRUE; }},
      {"frame sizing", [](DockManagerLayoutTest& test) { test.manager().m_bSizingFrame = TRUE; },
       [](DockManagerLayoutTest& test) { test.manager().m_bSizingFrame = FALSE; }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    test.holdOff(*this);
    // Gives the held-off layout something to do: had it run, the bars would no longer match
    // LaidOut.
    manager().m_rectClientAreaOverride = CRect(0, 0, 200, 150);
    m_frame->RecalcLayout();
    // Cleared while layout is still held off, so that releasing it cannot place the bars in the
    // small area.
    manager().m_rectClientAreaOverride.SetRectEmpty();
    test.release(*this);
    EXPECT_EQ(Placed(), LaidOut());
    EXPECT_EQ(Describe(manager().m_rectClientAreaBounds), "100,46,400,278");
  }
}

TEST_F(DockManagerLayoutTest, AMinimizedFrameKeepsItsRectangles) {
  m_frame->RecalcLayout();
  m_frame->ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(m_frame->IsIconic());
  // Called directly, because a minimized window has an empty client area and a layout based on it
  // would wipe out the stored rectangles.
  manager().AdjustDockingLayout();
  EXPECT_EQ(Describe(manager().m_rectClientAreaBounds), "100,46,400,278");
  EXPECT_EQ(Describe(manager().m_rectOuterEdgeBounds), "100,46,400,278");
  m_frame->ShowWindow(SW_RESTORE);
  m_frame->RecalcLayout();
  EXPECT_EQ(Placed(), LaidOut());
}

TEST_F(DockManagerLayoutTest, ALayoutAskedForWhileOneRunsReturnsAtOnce) {
  auto reentering = std::make_unique<ReenteringTestBar>(60, 30);
  ASSERT_TRUE(reentering->CreateIn(m_frame, 5));
  reentering->SetBarAlignment(CBRS_ALIGN_TOP);
  // Set only after the window exists, so position messages sent during creation start no nested
  // layout.
  reentering->m_manager = &manager();
  // FALSE puts the bar ahead of those already listed. It gets the strip from 0 to 30, and the pane
  // now starts at 30 + 20 + 26 = 76.
  manager().AddControlBar(reentering.get(), FALSE);
  m_frame->RecalcLayout();
  EXPECT_TRUE(reentering->m_reentered);
  EXPECT_EQ(Describe(InClient(*reentering)), "0,0,400,30");
  EXPECT_EQ(Describe(InClient(*m_bars[3])), "0,76,100,278");
  EXPECT_EQ(Describe(manager().m_rectClientAreaBounds), "100,76,400,278");
  reentering->DestroyWindow();
}

TEST_F(DockManagerLayoutTest, ABarThickerThanTheFreeAreaIsCutOnlyWhenResizable) {
  // The tall bar is listed last and finds only 46 to 278 free, which is 232 high. A thickness of
  // 500 is cut to that if the bar is resizable; otherwise it runs on to 46 + 500 = 546, past the
  // frame's bottom.
  const struct {
    const char* name;
    bool resizable;
    const char* expected;
  } cases[] = {
      {"resizable", true, "100,46,400,278"},
      {"fixed", false, "100,46,400,546"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::unique_ptr<FixedSizeTestBar> tall;
    if (test.resizable) {
      tall = std::make_unique<ResizableTestBar>(300, 500);
    } else {
      tall = std::make_unique<FixedSizeTestBar>(300, 500);
    }
    ASSERT_TRUE(tall->CreateIn(m_frame, 6));
    tall->SetBarAlignment(CBRS_ALIGN_TOP);
    manager().AddControlBar(tall.get());
    m_frame->RecalcLayout();
    EXPECT_EQ(Describe(InClient(*tall)), test.expected);
    // The next row needs the same four bars and the same free area, so this bar must leave the
    // list first.
    manager().RemoveControlBarFromDockManager(tall.get(), TRUE);
  }
}

TEST_F(DockManagerLayoutTest, TheMenuToolbarAndStatusBarFrameIsDrawnAsLaidOut) {
  const wchar_t* names[] = {L"Menu", L"Toolbar", L"Status", L"Pane"};
  for (int i = 0; i < 4; i++) m_bars[i]->SetWindowText(names[i]);
  m_frame->RecalcLayout();
  // RDW_UPDATENOW paints the frame and its children before the call returns, so the capture does
  // not catch half-drawn bars.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_frame->GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  // Only the saving is checked. The picture itself is for a person to look at.
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/dock-manager-layout.png"));
}

TEST(DockManagerAlignTest, ABarSticksToItsSideAndAResizableOneIsCutToTheArea) {
  // The area does not start at 0,0, so a result that forgets its offset shows up. A bottom bar 30
  // high starts at 320 - 30 = 290, and a fixed right bar 500 wide starts at 410 - 500 = -90,
  // outside the area. Without a side the rectangle stays as it is, even for a resizable bar.
  const CRect area(10, 20, 410, 320);
  const struct {
    const char* name;
    CRect bar;
    DWORD alignment;
    BOOL horizontal;
    BOOL resizable;
    const char* expected;
  } cases[] = {
      {"top", CRect(0, 0, 50, 30), CBRS_ALIGN_TOP, TRUE, FALSE, "10,20,410,50"},
      {"bottom", CRect(0, 0, 50, 30), CBRS_ALIGN_BOTTOM, TRUE, FALSE, "10,290,410,320"},
      {"left", CRect(0, 0, 40, 30), CBRS_ALIGN_LEFT, FALSE, FALSE, "10,20,50,320"},
      {"right", CRect(0, 0, 40, 30), CBRS_ALIGN_RIGHT, FALSE, FALSE, "370,20,410,320"},
      {"no side", CRect(1, 2, 3, 4), 0, TRUE, TRUE, "1,2,3,4"},
      {"tall top, fixed", CRect(0, 0, 50, 400), CBRS_ALIGN_TOP, TRUE, FALSE, "10,20,410,420"},
      {"tall top, resizable", CRect(0, 0, 50, 400), CBRS_ALIGN_TOP, TRUE, TRUE, "10,20,410,320"},
      {"tall bottom, resizable", CRect(0, 0, 50, 400), CBRS_ALIGN_BOTTOM, TRUE, TRUE, "10,20,410,320"},
      {"wide left, resizable", CRect(0, 0, 500, 30), CBRS_ALIGN_LEFT, FALSE, TRUE, "10,20,410,320"},
      {"wide right, fixed", CRect(0, 0, 500, 30), CBRS_ALIGN_RIGHT, FALSE, FALSE, "-90,20,410,320"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CRect bar = test.bar;
    CDovoDockManager::AlignByRect(area, bar, test.alignment, test.horizontal, test.resizable);
    EXPECT_EQ(Describe(bar), test.expected);
  }
}

}  // namespace
}  // namespace docktest
