/*
 * The lifetime of dock bars that delete themselves with their windows is checked. One test looks
 * at the flag on the four bars the manager makes; the other adds a counting dock bar to the
 * manager by hand and destroys its window directly or through the frame. Either way the bar must
 * be deleted once.
 */
#include <gtest/gtest.h>

#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/tests/DockingTestFrame.h"

namespace docktest {
namespace {

// A dock bar that counts the deletions of its kind.
class CountedDockBar : public CDovoDockBar {
 public:
  ~CountedDockBar() override { ++deleted; }
  // Static, so the count can still be read after the bar is gone.
  static inline int deleted = 0;
};

TEST(DockBarAutoDeleteTest, TheDockBarsTheManagerMakesAreDeletedWithTheirWindows) {
  auto* frame = new DockingTestFrame;
  ASSERT_TRUE(frame->CreateWithClient(CSize(300, 200)));
  CDovoDockManager& manager = *frame->GetDockManager();
  ASSERT_TRUE(manager.EnableDocking(CBRS_ALIGN_ANY));
  for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
    const CDovoDockBar* dockBar = manager.FindDockBar(side, TRUE);
    ASSERT_NE(dockBar, nullptr) << side;
    EXPECT_TRUE(dockBar->m_bAutoDelete) << side;
  }
  frame->DestroyWindow();
}

// Made and listed as the manager makes its dock bars; the window goes on
// its own, or with its frame.
TEST(DockBarAutoDeleteTest, AnAutoDeletingDockBarIsDeletedOnceAndLeavesTheManager) {
  const struct {
    const char* name;
    bool ownWindowFirst;
  } cases[] = {{"its own window", true}, {"the frame's window", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* frame = new DockingTestFrame;
    ASSERT_TRUE(frame->CreateWithClient(CSize(300, 200)));
    CDovoDockManager& manager = *frame->GetDockManager();
    auto* dockBar = new CountedDockBar;
    ASSERT_TRUE(dockBar->Create(WS_VISIBLE | CBRS_ALIGN_TOP, CRect(), frame, 0));
    dockBar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(manager.AddControlBar(dockBar, FALSE, FALSE, TRUE));
    // The count runs across cases, so it starts anew for each.
    CountedDockBar::deleted = 0;
    if (c.ownWindowFirst) {
      // Deletes the bar, so dockBar must not be used from here on.
      dockBar->DestroyWindow();
      EXPECT_EQ(CountedDockBar::deleted, 1);
      EXPECT_TRUE(manager.GetControlBars().IsEmpty());
      // A layout pass would reach a deleted bar if the manager still listed it.
      frame->RecalcLayout();
    }
    frame->DestroyWindow();
    // In the first case the frame must not delete the bar a second time; in the second this is its
    // only deletion.
    EXPECT_EQ(CountedDockBar::deleted, 1);
  }
}

}  // namespace
}  // namespace docktest
