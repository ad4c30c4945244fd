#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/InputSeam.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/frames/CDovoFrameWnd.h"

namespace bartest {

// A bar as long as its window, as toolbars are.
class SizedBar : public CDovoControlBar {
 public:
  CSize CalcFixedLayout(BOOL /*stretch*/, BOOL /*horizontal*/) override {
    CRect window;
    GetWindowRect(window);
    return window.Size();
  }
};

// A frame with a dock bar of one 30-pixel row across the top of its client
// area, and a 100 x 24 bar docked in it 10 pixels from its left end (once
// CreateBar has made it). The cursor is the test's.
class DockedBarTest : public testing::Test {
 protected:
  static constexpr int kRowHeight = 30;
  static inline const CRect kBarPlace{10, 3, 110, 27};

  void SetUp() override;
  void TearDown() override;

  // Creates the bar in the dock bar and docks it; the behaviour bits given.
  void CreateBar(DWORD behaviour, const CRect& rect = kBarPlace);
  // The cursor goes to the screen point and the bar hears it there.
  void PressAt(CWnd& window, CPoint client, UINT message = WM_LBUTTONDOWN);
  void MoveCursorBy(CWnd& window, CSize offset);
  CRect ScreenRect(const CWnd& window) const;
  CDovoMiniFrameWnd* BarMiniFrame() const { return m_bar->GetParentMiniFrame(); }
  SizedBar& bar() { return *m_bar; }
  CDovoDockBar& dockBar() { return *m_dockBar; }
  // Tables of cases start each case afresh.
  void Restart() {
    TearDown();
    SetUp();
  }

  wintest::InputSeam m_seam;
  CPoint m_cursor;
  CDovoFrameWnd* m_frame = nullptr;
  std::unique_ptr<CDovoDockBar> m_dockBar;
  std::unique_ptr<SizedBar> m_bar;
};

}  // namespace bartest
