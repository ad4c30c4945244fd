/*
 * Checks that a dock manager asked to refresh non-client areas makes a docked bar recompute its
 * frame once, and does the same for a pane in a multi-pane floating frame but not for one floating
 * alone. The two counting classes tally WM_NCCALCSIZE in their window procedures before passing
 * the message on. Each case builds its own floating frame, pane and docked bar, refreshes once,
 * compares the tallies and takes everything down again, so nothing carries over between the cases.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/tests/DockManagerTestSupport.h"

namespace docktest {
namespace {

// A bar that counts how often its non-client area is computed anew.
class FrameChangeCountingBar : public FixedSizeTestBar {
 public:
  using FixedSizeTestBar::FixedSizeTestBar;
  int m_frameChanges = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Windows sends a nonzero wParam when the frame of an existing window is recalculated; the
    // message sent during creation has zero and stays uncounted.
    if (message == WM_NCCALCSIZE && wParam != 0) ++m_frameChanges;
    return FixedSizeTestBar::WindowProc(message, wParam, lParam);
  }
};

// A docking pane, the kind a frame for several panes holds, that counts the
// same.
class FrameChangeCountingPane : public CDovoDockingControlBar {
 public:
  int m_frameChanges = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCCALCSIZE && wParam != 0) ++m_frameChanges;
    return CDovoDockingControlBar::WindowProc(message, wParam, lParam);
  }
};

using DockManagerNonClientTest = DockManagerTest;

// A pane floating alone takes its caption from its mini frame; panes that
// share a frame draw their own.
TEST_F(DockManagerNonClientTest, RefreshingTheNonClientAreasReachesThePanesOfSharedFloatingFrames) {
  const struct {
    const char* name;
    bool shared;
    int paneFrameChanges;
  } cases[] = {{"alone", false, 0}, {"shared", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoMultiMiniFrameWnd* shared = c.shared ? new CDovoMultiMiniFrameWnd : nullptr;
    CDovoMiniFrameWnd* frame = c.shared ? shared : new CDovoMiniFrameWnd;
    ASSERT_TRUE(frame->Create(L"Floating", WS_POPUP | WS_VISIBLE, CRect(500, 400, 700, 500), m_frame));
    manager().AddMiniFrame(frame);
    auto alone = std::make_unique<FrameChangeCountingBar>(100, 40);
    auto pane = std::make_unique<FrameChangeCountingPane>();
    CWnd* held = nullptr;
    if (shared != nullptr) {
      ASSERT_TRUE(pane->Create(L"Shared", shared, CRect(0, 0, 100, 40), TRUE, 9, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                               DOVO_CBRS_FLOAT));
      shared->AddControlBar(pane.get());
      // Creating and adding the pane can recalculate its frame too, so the tally starts from zero
      // just before the refresh.
      pane->m_frameChanges = 0;
      held = pane.get();
    } else {
      ASSERT_TRUE(alone->CreateIn(frame, 9));
      held = alone.get();
    }
    auto docked = std::make_unique<FrameChangeCountingBar>(100, 20);
    ASSERT_TRUE(docked->CreateIn(m_frame, 10));
    manager().AddControlBar(docked.get());

    manager().RefreshNonClientAreas();
    EXPECT_EQ(docked->m_frameChanges, 1);
    EXPECT_EQ(shared != nullptr ? pane->m_frameChanges : alone->m_frameChanges, c.paneFrameChanges);

    manager().RemoveControlBarFromDockManager(docked.get(), TRUE);
    held->DestroyWindow();
    // The manager forgets the frame first, because the frame deletes itself with its window and
    // the pointer is dead after the next line.
    manager().RemoveMiniFrame(frame);
    frame->DestroyWindow();
  }
}

}  // namespace
}  // namespace docktest
