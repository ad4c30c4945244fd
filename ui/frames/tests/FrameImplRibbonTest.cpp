/*
 * Checks which bars the frame implementation picks out as they are added, and that an input mode
 * set on it is passed on to them. The bars are added through the frame and looked up in its
 * implementation.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/frames/tests/FrameImplTestSupport.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

using frametest::FrameImplTest;

using FrameImplRibbon = FrameImplTest;

TEST_F(FrameImplRibbon, TheFrameRemembersItsCaptionRibbonAndItsRibbonStatusBar) {
  CDovoRibbonBar plainRibbon(FALSE);
  CDovoRibbonBar captionRibbon(TRUE);
  CDovoRibbonStatusBar statusBar;
  m_frame->AddControlBar(&plainRibbon);
  EXPECT_EQ(impl().m_pRibbonBar, nullptr) << "a ribbon below the caption is a bar like others";
  m_frame->AddControlBar(&statusBar);
  EXPECT_EQ(impl().m_pRibbonStatusBar, &statusBar);
  EXPECT_EQ(impl().m_pRibbonBar, nullptr) << "the status bar is no caption ribbon";
  m_frame->AddControlBar(&captionRibbon);
  EXPECT_EQ(impl().m_pRibbonBar, &captionRibbon);
  // The bars are locals and die before TearDown destroys the frame, so their pointers must leave
  // the dock manager's list first.
  m_frame->GetDockManager()->m_lstControlBars.RemoveAll();
}

TEST_F(FrameImplRibbon, TheInputModeReachesBothRibbonBars) {
  CDovoRibbonBar ribbon;
  CDovoRibbonStatusBar statusBar;
  m_frame->AddControlBar(&ribbon);
  m_frame->AddControlBar(&statusBar);
  impl().ApplyInputMode(1);
  EXPECT_EQ(impl().m_nInputMode, 1);
  EXPECT_EQ(ribbon.GetInputMode(), 1);
  EXPECT_EQ(statusBar.GetInputMode(), 1);
  m_frame->GetDockManager()->m_lstControlBars.RemoveAll();
}

}  // namespace
