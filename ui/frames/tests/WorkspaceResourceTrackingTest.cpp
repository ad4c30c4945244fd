#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/frames/tests/FrameImplTestSupport.h"

namespace {

using frametest::FrameImplTest;

// A toolbar that notes how the workspace loads it, and says as the test
// tells it whether it takes stored state and whether its resource changed.
class LoadNotingToolBar : public CDovoToolBar {
 public:
  BOOL LoadState(LPCTSTR profileName, int id, UINT subId) override {
    ++m_loads;
    m_registeringWhileLoading = CDovoToolbarButton::m_bRegisterImages;
    return CDovoToolBar::LoadState(profileName, id, subId);
  }
  BOOL RefusesStateLoad() const override { return m_refuses; }
  BOOL IsCustomizedState() const override { return m_resourceChanged; }
  void ResetAllImages() override {
    ++m_imageResets;
    CDovoToolBar::ResetAllImages();
  }

  BOOL m_refuses = FALSE;
  BOOL m_resourceChanged = FALSE;
  int m_loads = 0;
  BOOL m_registeringWhileLoading = TRUE;
  int m_imageResets = 0;
};

constexpr UINT kToolBarId = 0xE900;

// A frame with a toolbar of three buttons, whose state is saved.
class WorkspaceResourceTrackingTest : public FrameImplTest {
 protected:
  void SetUp() override {
    FrameImplTest::SetUp();
    m_toolBar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_toolBar.CWnd::Create(nullptr, L"Standard", WS_CHILD, CRect(0, 0, 300, 30), m_frame, kToolBarId));
    for (UINT command : {101u, 102u, 103u}) m_toolBar.InsertButton(new CDovoToolbarButton(command, -1));
    ASSERT_TRUE(m_application.m_workspace->SaveState(m_frame));
  }
  void TearDown() override {
    m_toolBar.DestroyWindow();
    FrameImplTest::TearDown();
  }
  // The workspace from now on, tracking the toolbars' resources or not.
  CDovoWorkspace& UseWorkspace(BOOL tracking) {
    m_application.m_workspace = std::make_unique<CDovoWorkspace>(tracking);
    return *m_application.m_workspace;
  }

  LoadNotingToolBar m_toolBar;
};

// Stored buttons do not register their images over those the commands
// have from the resources as they are now; after the load they do again.
TEST_F(WorkspaceResourceTrackingTest, ImagesAreNotRegisteredWhileTheBarsLoad) {
  for (const BOOL tracking : {FALSE, TRUE}) {
    SCOPED_TRACE(tracking ? "tracking" : "not tracking");
    ASSERT_TRUE(UseWorkspace(tracking).LoadState(m_frame));
    EXPECT_EQ(m_toolBar.m_registeringWhileLoading, !tracking);
    EXPECT_TRUE(CDovoToolbarButton::m_bRegisterImages);
  }
}

// A bar that refuses keeps the buttons it has.
TEST_F(WorkspaceResourceTrackingTest, ABarThatRefusesKeepsItsButtons) {
  m_toolBar.RemoveButton(2);
  m_toolBar.m_refuses = TRUE;
  ASSERT_TRUE(UseWorkspace(TRUE).LoadState(m_frame));
  EXPECT_EQ(m_toolBar.m_loads, 0);
  EXPECT_EQ(m_toolBar.GetCount(), 2);

  m_toolBar.m_refuses = FALSE;
  ASSERT_TRUE(m_application.m_workspace->LoadState(m_frame));
  EXPECT_EQ(m_toolBar.m_loads, 1);
  EXPECT_EQ(m_toolBar.GetCount(), 3);
}

// A bar whose resource changed since its state was saved has all bars
// take their default images again, when the workspace tracks resources.
TEST_F(WorkspaceResourceTrackingTest, AChangedResourceResetsTheImagesWhenTracked) {
  const struct {
    const char* what;
    BOOL tracking;
    BOOL changed;
    int resets;
  } cases[] = {{"changed, tracked", TRUE, TRUE, 1},
               {"unchanged, tracked", TRUE, FALSE, 0},
               {"changed, not tracked", FALSE, TRUE, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_toolBar.m_resourceChanged = c.changed;
    m_toolBar.m_imageResets = 0;
    ASSERT_TRUE(UseWorkspace(c.tracking).LoadState(m_frame));
    EXPECT_EQ(m_toolBar.m_imageResets, c.resets);
  }
}

}  // namespace
