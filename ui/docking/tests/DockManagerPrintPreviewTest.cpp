/*
 * Drives the dock manager into and out of print preview and checks which windows it hides and
 * brings back. The fixture mixes shown, closed and auto-hidden bars, a ribbon bar that opts out of
 * hiding, and a shown and a hidden floating frame. Shown() turns their visibility into a string,
 * so one comparison covers them together, while the manager's list of hidden windows is read
 * directly for its order. Entering twice and leaving twice must each act like once.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/DockManagerTestSupport.h"

namespace docktest {
namespace {

// A bar that print preview leaves in place, as the ribbon bars are.
class KeptInPreviewBar : public FixedSizeTestBar {
 public:
  using FixedSizeTestBar::FixedSizeTestBar;
  BOOL HideInPrintPreviewMode() const override { return FALSE; }
};

class DockManagerPrintPreviewTest : public DockManagerTest {
 protected:
  void SetUp() override {
    DockManagerTest::SetUp();
    manager().AddControlBar(&MakeBar(CBRS_ALIGN_TOP, 100, 20, 1));
    manager().AddControlBar(&MakeBar(CBRS_ALIGN_TOP, 100, 26, 2));
    manager().AddControlBar(&MakeBar(CBRS_ALIGN_LEFT, 100, 80, 3));
    // This bar is closed before the manager gets it, so leaving preview must not bring it up: it
    // is the 0 in fourth place of Shown().
    FixedSizeTestBar& closed = MakeBar(CBRS_ALIGN_RIGHT, 100, 80, 4);
    closed.ShowWindow(SW_HIDE);
    manager().AddControlBar(&closed);
    manager().AddControlBar(&MakeBar(CBRS_ALIGN_LEFT, 100, 60, 5), TRUE, TRUE);
    ASSERT_TRUE(m_ribbon.CreateIn(m_frame, 6));
    manager().AddControlBar(&m_ribbon);
    for (int i = 0; i < 2; i++) {
      m_floating[i] = new CDovoMiniFrameWnd;
      // Without WS_VISIBLE both frames start hidden, and the first is shown after the loop. They
      // stand side by side, at x 500 to 600 and 620 to 720.
      ASSERT_TRUE(m_floating[i]->Create(L"Floating", WS_POPUP, CRect(500 + 120 * i, 500, 600 + 120 * i, 560), m_frame));
      manager().AddMiniFrame(m_floating[i]);
    }
    m_floating[0]->ShowWindow(SW_SHOWNOACTIVATE);
  }
  void TearDown() override {
    m_ribbon.DestroyWindow();
    for (CDovoMiniFrameWnd* frame : m_floating) {
      manager().RemoveMiniFrame(frame);
      frame->DestroyWindow();
    }
    DockManagerTest::TearDown();
  }

  // Which windows show, as a string of 0 and 1: the bars in order, the
  // ribbon, then the floating frames.
  std::string Shown() const {
    std::string shown;
    for (const auto& bar : m_bars) shown += bar->IsWindowVisible() ? '1' : '0';
    shown += m_ribbon.IsWindowVisible() ? '1' : '0';
    for (const CDovoMiniFrameWnd* frame : m_floating) shown += frame->IsWindowVisible() ? '1' : '0';
    return shown;
  }

  KeptInPreviewBar m_ribbon{200, 40};
  // They delete themselves with their windows.
  CDovoMiniFrameWnd* m_floating[2] = {};
};

TEST_F(DockManagerPrintPreviewTest, PreviewHidesWhatItCoversAndRestoresExactlyThat) {
  ASSERT_EQ(Shown(),
            "1110111"
            "0");
  manager().SetPrintPreviewMode(TRUE, nullptr);
  EXPECT_TRUE(manager().IsPrintPreviewValid());
  EXPECT_EQ(Shown(),
            "0000010"
            "0");
  // The auto-hidden pane first, then the floating frames, then the bars.
  std::vector<CWnd*> hidden;
  for (POSITION position = manager().m_lstBarsHiddenInPreview.GetHeadPosition(); position != nullptr;) {
    hidden.push_back(manager().m_lstBarsHiddenInPreview.GetNext(position));
  }
  EXPECT_EQ(hidden,
            (std::vector<CWnd*>{m_bars[4].get(), m_floating[0], m_bars[0].get(), m_bars[1].get(), m_bars[2].get()}));

  manager().SetPrintPreviewMode(TRUE, nullptr);
  // The five entries are the auto-hidden pane, one floating frame and three docked bars. The
  // closed bar, the hidden frame and the ribbon are not among them.
  EXPECT_EQ(manager().m_lstBarsHiddenInPreview.GetCount(), 5) << "a second entry hides nothing more";

  manager().SetPrintPreviewMode(FALSE, nullptr);
  EXPECT_FALSE(manager().IsPrintPreviewValid());
  EXPECT_EQ(Shown(),
            "1110111"
            "0");
  // A bar hidden by hand after preview ended shows whether a second leave still replays the old
  // list: the first digit would turn back to 1.
  m_bars[0]->ShowWindow(SW_HIDE);
  manager().SetPrintPreviewMode(FALSE, nullptr);
  EXPECT_EQ(Shown(),
            "0110111"
            "0")
      << "leaving twice shows nothing again";
}

}  // namespace
}  // namespace docktest
