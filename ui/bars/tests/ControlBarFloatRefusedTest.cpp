#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/tests/ControlBarTestSupport.h"

namespace {

using bartest::DockedBarTest;

class ControlBarFloatRefusedTest : public DockedBarTest {};

// A floating frame whose window is refused: like every frame it deletes
// itself when its window ends, here before the window is made.
class RefusedMiniFrame : public CDovoMiniFrameWnd {
  DECLARE_DYNCREATE(RefusedMiniFrame)

 public:
  static inline int s_deleted = 0;
  ~RefusedMiniFrame() override { ++s_deleted; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};

IMPLEMENT_DYNCREATE(RefusedMiniFrame, CDovoMiniFrameWnd)

TEST_F(ControlBarFloatRefusedTest, AFloatingFrameThatCannotBeMadeLeavesTheBarDockedAndIsDeletedOnce) {
  CreateBar(DOVO_CBRS_FLOAT);
  bar().m_pMiniFrameRTC = RUNTIME_CLASS(RefusedMiniFrame);
  const CRect docked = ScreenRect(bar());
  RefusedMiniFrame::s_deleted = 0;

  EXPECT_FALSE(bar().FloatControlBar(CRect(320, 260, 420, 300)));

  EXPECT_EQ(RefusedMiniFrame::s_deleted, 1);
  EXPECT_EQ(bar().GetParent(), &dockBar());
  EXPECT_EQ(BarMiniFrame(), nullptr);
  EXPECT_EQ(ScreenRect(bar()), docked);
}

}  // namespace
