// What the drag frame draws on the screen: the outline, moved and erased,
// and the tab-shaped outline over a pane. Every drawing is inverted, so the
// screen must come back bit for bit once it is drawn again.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoDragFrameImpl.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/docking/tests/ScreenRegion.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

using docktest::CaptureScreen;
using docktest::ChangedColumns;
using docktest::ChangedPixels;
using docktest::ColumnSpan;
using docktest::SamePixels;

constexpr DWORD kBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;

class DragFrameDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    m_frame->UpdateWindow();
  }
  void TearDown() override {
    CDovoTabbedControlBar::m_tabsOnTop = FALSE;
    m_pane.reset();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }

  // A pane standing in the frame's client area, painted and settled.
  CDovoDockingControlBar& PaneAt(const CRect& client) {
    m_pane = std::make_unique<CDovoDockingControlBar>();
    EXPECT_TRUE(m_pane->Create(L"Pane", m_frame, client, TRUE, 300, WS_CHILD | WS_VISIBLE, 0, kBehaviour));
    m_pane->MoveWindow(client);
    m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    wintest::pumpPendingMessages();
    return *m_pane;
  }

  // Deletes itself with its window.
  docktest::DockingTestFrame* m_frame = nullptr;
  std::unique_ptr<CDovoDockingControlBar> m_pane;
};

TEST_F(DragFrameDrawingTest, AMovedOutlineErasedWithItsWidthLeavesTheScreenAsItWas) {
  const CRect area(150, 150, 450, 400);
  const CRect first(200, 200, 400, 300);
  const CRect second(210, 230, 410, 330);
  const struct {
    int oldWidth;
    int newWidth;
  } cases[] = {{4, 4}, {4, 3}, {3, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "widths " << c.oldWidth << " then " << c.newWidth);
    CDovoDragFrameImpl drag;
    const wintest::MemoryCanvas before = CaptureScreen(area);
    drag.DrawFrameRect(CRect(), first, TRUE, c.oldWidth, c.oldWidth);
    const wintest::MemoryCanvas drawn = CaptureScreen(area);
    // The top edge's band: its rows change from its left to its right end.
    const int top = first.top - area.top;
    EXPECT_EQ(ChangedColumns(before, drawn, top, top + c.oldWidth),
              (ColumnSpan{first.left - area.left, first.right - area.left}));
    EXPECT_EQ(ChangedPixels(before, drawn, CRect(0, 0, area.Width(), top)), 0) << "nothing above the outline";

    drag.DrawFrameRect(first, second, FALSE, c.newWidth, c.oldWidth);
    const wintest::MemoryCanvas moved = CaptureScreen(area);
    // The first outline's top edge, above the second, is gone.
    EXPECT_EQ(ChangedPixels(before, moved, CRect(0, top, area.Width(), second.top - area.top)), 0);
    EXPECT_FALSE(SamePixels(before, moved));

    drag.DrawFrameRect(CRect(), second, TRUE, c.newWidth, c.newWidth);
    EXPECT_TRUE(SamePixels(before, CaptureScreen(area)));
  }
}

TEST_F(DragFrameDrawingTest, TheTabOfATabShapedOutlineStandsOnTheTabsSideAndStopsShortInANarrowPane) {
  ASSERT_EQ(dovoGlobalData.m_dragFrameWidthAlt, 3);
  const int w = 3;
  const int h = dovoGlobalData.m_textHeight;
  ASSERT_GT(h, 2 * w);
  const struct {
    const char* name;
    BOOL tabsOnTop;
    int paneWidth;
    ColumnSpan tab;  // in the pane's window
  } cases[] = {
      {"tabs on top", TRUE, 200, {10, 50}},
      {"tabs on top, narrow pane", TRUE, 40, {10, 40 - w - 4}},
      {"tabs at the bottom", FALSE, 200, {10, 50}},
      {"tabs at the bottom, narrow pane", FALSE, 40, {10, 40 - w - 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoTabbedControlBar::m_tabsOnTop = c.tabsOnTop;
    CDovoDockingControlBar& pane = PaneAt(CRect(100, 60, 100 + c.paneWidth, 260));
    CRect window;
    pane.GetWindowRect(window);
    const int height = window.Height();
    CDovoDragFrameImpl drag;
    const wintest::MemoryCanvas before = CaptureScreen(window);

    drag.DrawTabOutline(&pane, FALSE);
    const wintest::MemoryCanvas drawn = CaptureScreen(window);
    EXPECT_TRUE(drag.m_bTabOutlineDrawn);
    // The tab's outer edge and the body's edge away from the tab.
    const int tabEdge = c.tabsOnTop ? 0 : height - w;
    const int bodyEdge = c.tabsOnTop ? h : 0;
    EXPECT_EQ(ChangedColumns(before, drawn, tabEdge, tabEdge + w), c.tab);
    EXPECT_EQ(ChangedColumns(before, drawn, bodyEdge, bodyEdge + w), (ColumnSpan{0, c.paneWidth}));
    // Tab and body read as one shape: no line between them under the tab.
    const int seam = c.tabsOnTop ? h : height - h;
    EXPECT_EQ(ChangedPixels(before, drawn, CRect(c.tab.begin + w, seam - w, c.tab.end - w, seam + w)), 0);
    if (c.tabsOnTop && c.paneWidth == 200) {
      EXPECT_TRUE(wintest::savePng(drawn, TEST_OUTPUT_DIR "/drag-frame-tab-outline.png"));
    }

    drag.DrawTabOutline(&pane, TRUE);
    EXPECT_FALSE(drag.m_bTabOutlineDrawn);
    EXPECT_TRUE(SamePixels(before, CaptureScreen(window)));
    // A second erase has nothing left to take away.
    drag.DrawTabOutline(&pane, TRUE);
    EXPECT_TRUE(SamePixels(before, CaptureScreen(window)));
  }
}

// A pane's own drag outline is one pixel wide, drawn inverted: moved, the
// old one goes where the new one is not, and drawn again it is gone.
TEST_F(DragFrameDrawingTest, APanesDragOutlineIsOnePixelWideAndDrawnAgainLeavesTheScreenAsItWas) {
  CDovoDockingControlBar& pane = PaneAt(CRect(20, 20, 200, 200));
  const CRect area(150, 150, 450, 400);
  const CRect first(200, 200, 400, 300);
  const CRect second(210, 230, 410, 330);
  const wintest::MemoryCanvas before = CaptureScreen(area);

  pane.DrawDragOutline(first, CRect());
  const wintest::MemoryCanvas drawn = CaptureScreen(area);
  CRect frame = first;
  frame.OffsetRect(-area.TopLeft());
  CRect inside = frame;
  inside.DeflateRect(1, 1);
  EXPECT_GT(ChangedPixels(before, drawn, frame), 0);
  EXPECT_EQ(ChangedPixels(before, drawn, inside), 0) << "one pixel wide";
  EXPECT_EQ(ChangedPixels(before, drawn, CRect(0, 0, area.Width(), frame.top)), 0) << "nothing above it";
  EXPECT_EQ(ChangedPixels(before, drawn, CRect(frame.right, 0, area.Width(), area.Height())), 0)
      << "nothing right of it";

  pane.DrawDragOutline(second, first);
  const wintest::MemoryCanvas moved = CaptureScreen(area);
  // The first outline's top edge, above the second, is gone.
  EXPECT_EQ(ChangedPixels(before, moved, CRect(0, frame.top, area.Width(), second.top - area.top)), 0);
  EXPECT_GT(ChangedPixels(before, moved, CRect(0, second.top - area.top, area.Width(), second.top - area.top + 1)), 0);

  pane.DrawDragOutline(second, CRect());
  EXPECT_TRUE(SamePixels(before, CaptureScreen(area)));
}

}  // namespace
