/*
 * Counts what a static two by two splitter paints. The splitter is filled with four panes, sized
 * and laid out, and then redrawn at once, while an overridden draw method tallies the parts by
 * kind before passing them to the base class.
 */
#include <afxext.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <map>

namespace {

// Counts what it is asked to draw, by kind.
class CountingSplitter : public CSplitterWnd {
 public:
  std::map<ESplitType, int> m_drawn;
  void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) override {
    // Called without a device context, the splitter merely invalidates the area, so such calls are
    // not counted as drawing.
    if (pDC != nullptr) ++m_drawn[nType];
    CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
  }
};

TEST(SplitterPaint, AStaticTwoByTwoDrawsBarsIntersectionAndBordersApart) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, nullptr, _T("host"), WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
  CountingSplitter splitter;
  ASSERT_TRUE(splitter.CreateStatic(&host, 2, 2));
  CWnd panes[2][2];
  for (int row = 0; row < 2; ++row) {
    // A static splitter finds its panes by child id, so each cell needs its window before the
    // layout is computed.
    for (int col = 0; col < 2; ++col)
      ASSERT_TRUE(panes[row][col].Create(nullptr, _T("pane"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &splitter,
                                         splitter.IdFromRowCol(row, col)));
  }
  splitter.MoveWindow(0, 0, 400, 300);
  splitter.SetRowInfo(0, 120, 10);
  splitter.SetColumnInfo(0, 150, 10);
  splitter.RecalcLayout();
  // Drops what was painted during creation and layout, leaving just the redraw below.
  splitter.m_drawn.clear();
  splitter.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

  // Two rows and two columns give one horizontal and one vertical bar, one crossing and a border
  // for each of four panes. Split boxes belong to dynamic splitters.
  const struct {
    CSplitterWnd::ESplitType type;
    const char* kind;
    int count;
  } expected[] = {
      {CSplitterWnd::splitBar, "bars", 2},
      {CSplitterWnd::splitIntersection, "intersections", 1},
      {CSplitterWnd::splitBorder, "borders", 4},
      {CSplitterWnd::splitBox, "split boxes", 0},
  };
  for (const auto& e : expected) EXPECT_EQ(splitter.m_drawn[e.type], e.count) << e.kind;
  host.DestroyWindow();
}

}  // namespace
