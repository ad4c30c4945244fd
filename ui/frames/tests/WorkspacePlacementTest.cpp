/*
 * Checks how a frame's rectangle, flags and show command are stored in the registry and applied
 * again. StoreWindowPlacement and LoadWindowPlacement move the bare values, ReloadWindowPlacement
 * applies them to a frame, and LoadState does so too unless m_bLoadWindowPlacement is off. The
 * tests compare screen rectangles, so the fixture converts what Windows reports.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

class WorkspacePlacementTest : public testing::Test {
 protected:
  void TearDown() override {
    // Destroying the window also deletes the CFrameWnd object, so m_frame must not be deleted or
    // used after this.
    if (m_frame != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }
  CDovoWorkspace& Workspace() { return *m_application.m_workspace; }
  void CreateFrame() {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
  }
  // GetWindowPlacement gives rcNormalPosition relative to the work area for an ordinary top-level
  // window, not in screen coordinates. Adding the work area's origin makes up for it: with a work
  // area that starts at y = 40, a reported top of 50 is 90 on the screen.
  CRect NormalRect() const {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    m_frame->GetWindowPlacement(&placement);
    CRect workArea;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    CRect rect(placement.rcNormalPosition);
    rect.OffsetRect(workArea.left, workArea.top);
    return rect;
  }

  SandboxedApplication m_application;
  CFrameWnd* m_frame = nullptr;
};

TEST_F(WorkspacePlacementTest, ThePlacementComesBackAsStored) {
  ASSERT_TRUE(Workspace().StoreWindowPlacement(CRect(10, 20, 310, 220), WPF_RESTORETOMAXIMIZED, SW_SHOWMAXIMIZED));
  CRect rect;
  int flags = 0;
  int showCmd = SW_SHOWNORMAL;

  ASSERT_TRUE(Workspace().LoadWindowPlacement(rect, flags, showCmd));

  EXPECT_EQ(rect, CRect(10, 20, 310, 220));
  EXPECT_EQ(flags, WPF_RESTORETOMAXIMIZED);
  EXPECT_EQ(showCmd, SW_SHOWMAXIMIZED);
}

TEST_F(WorkspacePlacementTest, APlacementWithoutItsShowCommandIsNotLoaded) {
  ASSERT_TRUE(Workspace().StoreWindowPlacement(CRect(10, 20, 310, 220), 0, SW_SHOWNORMAL));
  HKEY key = nullptr;
  const std::wstring path = std::wstring(Workspace().GetRegSectionPath(L"WindowPlacement"));
  ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  ::RegDeleteValueW(key, L"ShowCmd");
  ::RegCloseKey(key);
  CRect rect;
  int flags = 0;
  // Starts as a value that was not stored, so the last check can tell that a failed load leaves
  // the show command untouched.
  int showCmd = SW_SHOWMINIMIZED;

  EXPECT_FALSE(Workspace().LoadWindowPlacement(rect, flags, showCmd));
  EXPECT_EQ(showCmd, SW_SHOWMINIMIZED);
}

TEST_F(WorkspacePlacementTest, NothingStoredLeavesTheFrameWhereItIs) {
  CreateFrame();
  const CRect before = NormalRect();
  EXPECT_FALSE(Workspace().ReloadWindowPlacement(m_frame));
  EXPECT_EQ(NormalRect(), before);
}

TEST_F(WorkspacePlacementTest, TheFrameGoesToTheStoredScreenRectangle) {
  CreateFrame();
  ASSERT_TRUE(Workspace().StoreWindowPlacement(CRect(120, 90, 520, 390), 0, SW_SHOWNORMAL));

  ASSERT_TRUE(Workspace().ReloadWindowPlacement(m_frame));

  // The frame was created 400 by 300 and the stored rectangle has the same size, so only its
  // position changes here.
  EXPECT_EQ(NormalRect(), CRect(120, 90, 520, 390));
  EXPECT_FALSE(m_frame->IsZoomed());
}

TEST_F(WorkspacePlacementTest, LoadingTheStateMovesTheFrameUnlessTurnedOff) {
  CreateFrame();
  ASSERT_TRUE(Workspace().StoreWindowPlacement(CRect(150, 110, 450, 310), 0, SW_SHOWNORMAL));
  const CRect before = NormalRect();
  // With the switch off LoadState still succeeds; it just leaves the stored placement unused.
  Workspace().m_bLoadWindowPlacement = FALSE;
  ASSERT_TRUE(Workspace().LoadState(m_frame));
  EXPECT_EQ(NormalRect(), before);

  Workspace().m_bLoadWindowPlacement = TRUE;
  ASSERT_TRUE(Workspace().LoadState(m_frame));
  EXPECT_EQ(NormalRect(), CRect(150, 110, 450, 310));
}

}  // namespace
