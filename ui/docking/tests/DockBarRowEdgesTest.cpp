/*
 * Calls a single row's helpers directly: overhang at the ends, the outermost visible bars, placing
 * a bar and repainting bar frames. The row is built outside the dock bar's own row list and the
 * bars are put into it by hand, so a test decides exactly where they stand. Positions are measured
 * along the band, which lets the same numbers serve a horizontal and a vertical row.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/docking/tests/DockBarTestSupport.h"

namespace docktest {
namespace {

// A bar that counts the paints of its non-client frame.
class FramePaintCountingBar : public FixedSizeTestBar {
 public:
  using FixedSizeTestBar::FixedSizeTestBar;
  int m_framePaints = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Counted before the message is passed on, so the bar still handles it as usual.
    if (message == WM_NCPAINT) ++m_framePaints;
    return FixedSizeTestBar::WindowProc(message, wParam, lParam);
  }
};

// A row along a top or a left dock bar of the frame, holding three bars of
// length 100 placed by hand along the band.
class DockBarRowEdgesTest : public DockBarTest {
 protected:
  void SetUp() override {
    // The base class goes first because the bars are made as children of its frame.
    DockBarTest::SetUp();
    for (auto& bar : m_rowBars) {
      bar = std::make_unique<FramePaintCountingBar>(100, 24);
      ASSERT_TRUE(bar->CreateIn(m_frame, 300));
    }
  }
  void TearDown() override {
    // The bars and the side dock bar go before the base class destroys the frame, their parent.
    for (auto& bar : m_rowBars) bar->DestroyWindow();
    if (m_sideDockBar != nullptr) {
      m_sideDockBar->DestroyWindow();
      delete m_sideDockBar;
      // Cleared because TearDown also runs between the alignments of one test and must not delete
      // the dock bar twice.
      m_sideDockBar = nullptr;
    }
    DockBarTest::TearDown();
  }

  // A row of the top dock bar, or of a new left one.
  std::unique_ptr<CDovoDockBarRow> MakeRow(DWORD alignment) {
    CDovoDockBar* owner = &dockBar();
    if (alignment == CBRS_ALIGN_LEFT) {
      m_sideDockBar = new CDovoDockBar;
      EXPECT_TRUE(m_sideDockBar->Create(WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, CRect(), m_frame, 0));
      owner = m_sideDockBar;
    }
    auto row = std::make_unique<CDovoDockBarRow>(owner, alignment, 0, 24);
    // The bars are added to the list directly, so no layout moves them; the row only points to
    // them and the fixture keeps owning them.
    for (auto& bar : m_rowBars) row->m_lstControlBars.AddTail(bar.get());
    return row;
  }

  // Puts the bar at `start` pixels along the band from its start.
  void PlaceAlong(const CDovoDockBarRow& row, CWnd& bar, int start) const {
    // The band is in screen coordinates, and the result is converted to the frame's client area
    // because the frame is the bars' parent.
    const CRect band = row.GetRowRect();
    CRect rect = row.IsHorizontal() ? CRect(band.left + start, band.top, band.left + start + 100, band.top + 24)
                                    : CRect(band.left, band.top + start, band.left + 24, band.top + start + 100);
    m_frame->ScreenToClient(rect);
    bar.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  static int BandLength(const CDovoDockBarRow& row) {
    const CRect band = row.GetRowRect();
    return row.IsHorizontal() ? band.Width() : band.Height();
  }

  std::unique_ptr<FramePaintCountingBar> m_rowBars[3];
  CDovoDockBar* m_sideDockBar = nullptr;
};

constexpr DWORD kAlignments[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_LEFT};

// The sign tells the side: a first bar starting at -30 overhangs by 30, and a last bar ending 5
// pixels before the band end overhangs by -5.
TEST_F(DockBarRowEdgesTest, OverhangIsPositiveForABarStickingOutAtEitherEnd) {
  // Where the first bar starts after the band start, and where the last bar
  // ends before the band end; the middle bar stands at 150.
  const struct {
    const char* name;
    int firstStart;
    int lastEndBeforeEnd;
    int firstOverhang;
    int lastOverhang;
  } cases[] = {
      {"first sticks out", -30, 5, 30, -5},
      {"last sticks out", 10, -20, -10, 20},
      {"both inside", 0, 0, 0, 0},
  };
  for (DWORD alignment : kAlignments) {
    std::unique_ptr<CDovoDockBarRow> row = MakeRow(alignment);
    PlaceAlong(*row, *m_rowBars[1], 150);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", alignment " << alignment);
      PlaceAlong(*row, *m_rowBars[0], c.firstStart);
      // Turns the wanted distance from the band end into a start for a bar of length 100; -20
      // makes the bar end 20 pixels past the band.
      PlaceAlong(*row, *m_rowBars[2], BandLength(*row) - c.lastEndBeforeEnd - 100);
      // Without a bar the row measures its outermost one, so both calls must agree.
      EXPECT_EQ(row->GetOverhang(nullptr, TRUE), c.firstOverhang);
      EXPECT_EQ(row->GetOverhang(m_rowBars[0].get(), TRUE), c.firstOverhang);
      EXPECT_EQ(row->GetOverhang(nullptr, FALSE), c.lastOverhang);
      EXPECT_EQ(row->GetOverhang(m_rowBars[2].get(), FALSE), c.lastOverhang);
      // The middle bar lies well inside at both ends.
      EXPECT_EQ(row->GetOverhang(m_rowBars[1].get(), TRUE), -150);
      // The middle bar covers 150 to 250, so on a band of 480 its overhang at the end is -230.
      EXPECT_EQ(row->GetOverhang(m_rowBars[1].get(), FALSE), 250 - BandLength(*row));
    }
    TearDown();
    SetUp();
  }
  // A row without bars has nothing to measure and reports 0.
  CDovoDockBarRow empty(&dockBar(), CBRS_ALIGN_TOP, 0, 24);
  EXPECT_EQ(empty.GetOverhang(nullptr, TRUE), 0);
}

TEST_F(DockBarRowEdgesTest, TheEdgeVisibleBarsPassOverHiddenOnes) {
  const struct {
    const char* name;
    bool shown[3];
    BOOL showAll;
    int first;
    int last;
  } cases[] = {
      {"all shown", {true, true, true}, FALSE, 0, 2},
      {"ends hidden", {false, true, false}, FALSE, 1, 1},
      {"none shown", {false, false, false}, FALSE, -1, -1},
      {"none shown, all counted", {false, false, false}, TRUE, 0, 2},
  };
  std::unique_ptr<CDovoDockBarRow> row = MakeRow(CBRS_ALIGN_TOP);
  // Turns the returned pointer into an array index; -1 stands for no bar found.
  const auto index = [this](const CDovoBaseControlBar* bar) {
    for (int i = 0; i < 3; ++i) {
      if (bar == m_rowBars[i].get()) return i;
    }
    return -1;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 3; ++i) m_rowBars[i]->ShowWindow(c.shown[i] ? SW_SHOWNOACTIVATE : SW_HIDE);
    // With this flag set hidden bars count as well, so the outermost ones are found although none
    // is shown.
    row->m_bShowAll = c.showAll;
    EXPECT_EQ(index(row->GetEdgeVisibleBar(TRUE)), c.first);
    EXPECT_EQ(index(row->GetEdgeVisibleBar(FALSE)), c.last);
  }
}

TEST_F(DockBarRowEdgesTest, PlacingABarKeepsItsLengthAndItsPlaceAcrossTheRow) {
  for (DWORD alignment : kAlignments) {
    SCOPED_TRACE(alignment);
    std::unique_ptr<CDovoDockBarRow> row = MakeRow(alignment);
    CWnd& bar = *m_rowBars[0];
    PlaceAlong(*row, bar, 50);
    CRect expected;
    bar.GetWindowRect(expected);
    // From 50 to 120 the bar moves 70 pixels along the band only; its size and its other
    // coordinate must not change.
    expected.OffsetRect(row->IsHorizontal() ? 70 : 0, row->IsHorizontal() ? 0 : 70);

    EXPECT_EQ(row->PlaceBarAt(m_rowBars[0].get(), 120), nullptr);
    CRect placed;
    bar.GetWindowRect(placed);
    EXPECT_EQ(placed, expected);

    // In a batch the bar moves when the batch ends.
    HDWP batch = ::BeginDeferWindowPos(1);
    // The returned handle replaces the old one, because deferring a window may reallocate the
    // batch.
    batch = row->PlaceBarAt(m_rowBars[0].get(), 30, batch);
    ASSERT_NE(batch, nullptr);
    bar.GetWindowRect(placed);
    EXPECT_EQ(placed, expected);
    ::EndDeferWindowPos(batch);
    bar.GetWindowRect(placed);
    expected.OffsetRect(row->IsHorizontal() ? -90 : 0, row->IsHorizontal() ? 0 : -90);
    EXPECT_EQ(placed, expected);
    TearDown();
    SetUp();
  }
}

TEST_F(DockBarRowEdgesTest, RedrawingTheBarFramesRepaintsEveryBarsNonClientArea) {
  std::unique_ptr<CDovoDockBarRow> row = MakeRow(CBRS_ALIGN_TOP);
  // Paints still pending from the setup are carried out first, so that they are not counted below.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  for (auto& bar : m_rowBars) bar->m_framePaints = 0;
  row->RedrawBarFrames();
  for (auto& bar : m_rowBars) {
    // RDW_UPDATENOW invalidates nothing by itself; it only delivers what RedrawBarFrames left
    // pending, so the count must be exactly 1.
    bar->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW);
    EXPECT_EQ(bar->m_framePaints, 1);
  }
}

}  // namespace
}  // namespace docktest
