#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/tests/FixedSizeTestBar.h"
#include "ui/frames/CDovoFrameWnd.h"

namespace docktest {

// A frame with a dock bar along the top of its client area, empty until a
// test docks bars into it. The cursor is the test's.
class DockBarTest : public testing::Test {
 protected:
  static constexpr int kFrameClientWidth = 480;

  void SetUp() override;
  void TearDown() override;

  // A bar of the given length and thickness docked with its top-left corner
  // at the dock bar client point; exclusive bars keep a row to themselves,
  // as the menu bar does.
  FixedSizeTestBar& Dock(int length, int thickness, CPoint at, int minimumLength = 1, BOOL exclusive = FALSE);
  // A bar made in the dock bar but not docked yet.
  FixedSizeTestBar& MakeBar(int length, int thickness, int minimumLength = 1);
  // The bar's window in dock bar client coordinates.
  CRect InDockBar(const CWnd& bar) const;
  int RowOf(const CDovoBaseControlBar& bar) const;
  int RowCount() const { return static_cast<int>(dockBar().m_lstRows.GetCount()); }
  CDovoDockBarRow* Row(int index) const;
  int DockBarHeight() const;
  // The frame's client area takes the new width, laid out as the dock
  // manager does: the rows adapt first, then the dock bar moves.
  void ResizeDockBarTo(int width);

  // Drags go through the mouse: press on the bar near its left end, then
  // steps of the cursor.
  void PressOn(CDovoControlBar& bar);
  void DragBy(CDovoControlBar& bar, CSize step);
  void Release(CDovoControlBar& bar);

  CDovoDockBar& dockBar() const { return *m_dockBar; }

  wintest::InputSeam m_seam;
  CPoint m_cursor;
  CDovoFrameWnd* m_frame = nullptr;
  // Deleted by the test; made on the heap as the dock manager makes them.
  CDovoDockBar* m_dockBar = nullptr;
  std::vector<std::unique_ptr<FixedSizeTestBar>> m_bars;
};

}  // namespace docktest
